#!/usr/bin/env bash
# The Qt scenario run of cmake/RunScenario.cmake with stand-ins for the two
# drivers (each writes a given list of procedures, or none, and ends with a
# given status): the same procedures pass; where they differ, the run fails
# at the first script line that differs, naming it and what each driver ran
# for it; a driver that fails fails the run even with the same procedures; a
# list that is missing, or empty for a script that plays a line, fails it,
# and a list left by an earlier run is never taken for this run's.
# Usage: ScenarioCompareTest.sh CMAKE RUNSCENARIO
set -uo pipefail
CMAKE=$1
RUNNER=$2
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vz-compare-test.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0

printf 'type x.wb1 a\n\nkey x.wb1 Enter\ntype x.wb2 B\n' >"$WORK/s.vzs"

printf '# only a comment\n\n   # and another\n' >"$WORK/comments.vzs"

# driver NAME STATUS PROCEDURES [SAYS]: a stand-in that writes PROCEDURES
# (printf's escapes; "none": no file at all) to the file after -P, prints
# SAYS and ends with STATUS.
driver() {
  cat >"$WORK/$1" <<EOF
#!/usr/bin/env bash
while [ \$# -gt 0 ]; do
  if [ "\$1" = -P ] && [ '$3' != none ]; then printf '$3' >"\$2"; shift; fi
  shift
done
echo '${4:-}'
exit $2
EOF
  chmod +x "$WORK/$1"
}

# play CASE [SCRIPT]: runs the Qt scenario run with the two stand-ins, in the
# folder run-CASE; its output in $out, its status in $rc.
play() {
  out=$("$CMAKE" -DDRIVE="$WORK/qt" -DMODEL_DRIVE="$WORK/model" -DSCRIPT="$WORK/${2:-s.vzs}" \
    -DWORK="$WORK/run-$1" -P "$RUNNER" 2>&1)
  rc=$?
}

# expect CASE WANTED-STATUS TEXT...: the run failed or not, and said each
# TEXT (cmake indents the lines of an error message by two blanks).
expect() {
  local name=$1 want=$2
  shift 2
  if { [ "$want" = 0 ] && [ "$rc" != 0 ]; } || { [ "$want" != 0 ] && [ "$rc" = 0 ]; }; then
    echo "FAILED: $name: status $rc" >&2
    failures=$((failures + 1))
  fi
  for text in "$@"; do
    if [[ "$out" != *"$text"* ]]; then
      echo "FAILED: $name: no \"$text\" in:" >&2
      echo "$out" >&2
      failures=$((failures + 1))
    fi
  done
}

model='1\tx.wb1.KeyDown 65 0\n3\tx.wb1.KeyDown 13 0\n4\tx.wb2.KeyDown 66 1\n'
driver model 0 "$model"

driver qt 0 "$model"
play same
expect same 0

driver qt 0 '1\tx.wb1.KeyDown 65 0\n3\tx.wb1.KeyDown 13 0\n4\tx.wb2.KeyDown 16 1\n4\tx.wb2.KeyDown 66 1\n'
play extra
expect extra 1 "differ from the model driver's at line 4: type x.wb2 B" \
  $'the model driver ran:\n      x.wb2.KeyDown 66 1\n    the Qt player ran:\n      x.wb2.KeyDown 16 1\n      x.wb2.KeyDown 66 1\n'

driver qt 0 '1\tx.wb1.KeyDown 65 0\n4\tx.wb2.KeyDown 66 1\n'
play missing
expect missing 1 "at line 3: key x.wb1 Enter" $'the Qt player ran:\n      (none)\n'

driver qt 0 '1\tx.wb1.KeyDown 65 0\n3\tx.wb1.KeyDown 13 0\n'
play shorter
expect shorter 1 "at line 4: type x.wb2 B"

driver qt 2 "$model"
play failed
expect failed 1 "scenario failed (exit 2)"

# A form's procedure that ran under one player only, at the program's start.
driver qt 0 "0\tx.Form_Activate\n$model"
play form
expect form 1 "differ from the model driver's at line 0: (the program's" \
  $'the model driver ran:\n      (none)\n    the Qt player ran:\n      x.Form_Activate\n'

# The model driver's run failed: the run fails with its status and what it
# said, whatever the lists hold.
driver qt 0 "$model"
driver model 2 "$model" "CANNOT PLAY line 3: key x.wb1 Enter"
play model-failed
expect model-failed 1 "the model driver's run failed (exit 2)" "CANNOT PLAY line 3: key x.wb1 Enter"
driver model 0 "$model"

# Lists missing or empty: nothing compared is no pass. A script of comments
# alone plays nothing, and its lists may be empty (not missing).
driver qt 0 ''
play empty
expect empty 1 "the Qt player ran no procedures"
driver model 0 ''
play both-empty
expect both-empty 1 "the model driver ran no procedures" "the Qt player ran no procedures"
play comments comments.vzs
expect comments 0
driver qt 0 none
play comments-missing comments.vzs
expect comments-missing 1 "the Qt player wrote no list of procedures"
driver model 0 none
play missing-lists
expect missing-lists 1 "the model driver wrote no list of procedures" "the Qt player wrote no list of procedures"

# Lists left by an earlier run in the same folder are not read: the same
# folder played again by drivers that write none fails.
driver model 0 "$model"
driver qt 0 "$model"
play again
expect again 0
driver model 0 none
driver qt 0 none
play again
expect again 1 "the model driver wrote no list of procedures" "the Qt player wrote no list of procedures"

[ "$failures" = 0 ] || exit 1
echo "all cases passed"
