#!/usr/bin/env bash
# One program per data folder, with the script driver as the program:
#   FolderLockTest.sh DRIVE SCENARIO TAKER
# A driver that holds a folder (it waits on its standard input) keeps a
# second one out: the second prints the message, ends with status 3 and
# leaves every file byte for byte as it was. Once the first has ended, in
# order or killed with SIGKILL, the next one works; drivers on two folders
# work at once. SCENARIO (a started data set with vouchers) fills the folder.
# A folder taken while a driver restarts ends that driver there, as at its
# start: TAKER, a library preloaded into it, takes the folder in the moment
# the restart has let it go.
set -uo pipefail
DRIVE=$1
SCENARIO=$2
TAKER=$3
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vz-lock-test.XXXXXX")
holder=""
trap '[ -n "$holder" ] && kill -9 "$holder" 2>/dev/null; rm -rf "$WORK"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if ! "$@"; then
    echo "FAILED: $what" >&2
    failures=$((failures + 1))
  fi
}

DATA=财务数据库
MESSAGE="数据文件夹“财务数据库”正由另一个程序使用，请先关闭它。"
# Logs in, which writes (the start-up), and leaves in order.
LOGIN=$'expect-visible qvz1\nkey qvz1.mm3 Enter\nexpect-visible qvz2\nanswer yes\nmenu 退出\n'

snapshot() {  # every entry of the data folder with its mode, size and checksum
  (cd "$1/$DATA" && find . -printf '%p %m %s\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum)
}

# Starts a driver on folder $1 that holds it until fd 3 is written and closed.
hold() {
  rm -f "$WORK/in"
  mkfifo "$WORK/in"
  "$DRIVE" -C "$1" <"$WORK/in" >"$WORK/holder.out" 2>&1 &
  holder=$!
  exec 3>"$WORK/in"
  # Until the lock is taken: seen in /proc/locks, for a probe that took the
  # lock itself could keep the holder out.
  local inode
  for _ in $(seq 1 600); do
    inode=$(stat -c %i "$1/$DATA" 2>/dev/null) &&
      grep -Eq "FLOCK +ADVISORY +WRITE +$holder [0-9a-f]+:[0-9a-f]+:$inode " /proc/locks && return 0
    kill -0 "$holder" 2>/dev/null || break
    sleep 0.05
  done
  echo "the holding driver never locked $1" >&2
  return 1
}
release() {  # in order: the rest of its script, then the end of its input
  printf '%s' "$LOGIN" >&3
  exec 3>&-
  wait "$holder"
  local rc=$?
  holder=""
  return $rc
}

run_second() {  # run_second FOLDER [SCRIPT]: a second driver (logging in); its status
  printf '%s' "${2:-$LOGIN}" >"$WORK/login.vzs"
  "$DRIVE" -C "$1" "$WORK/login.vzs" >"$WORK/second.out" 2>"$WORK/second.err"
}

one="$WORK/one" two="$WORK/two"
mkdir -p "$one" "$two"
check "the scenario fills the folder" "$DRIVE" -C "$one" "$SCENARIO" >/dev/null

# A second driver on a held folder is refused and writes nothing.
hold "$one" || exit 1
before=$(snapshot "$one")
run_second "$one"
rc=$?
check "the second driver ends with status 3 (it was $rc)" test "$rc" -eq 3
check "the second driver names the folder: $(cat "$WORK/second.err")" grep -qF "$MESSAGE" "$WORK/second.err"
check "the second driver played nothing" test ! -s "$WORK/second.out"
check "every file byte for byte as it was" test "$before" = "$(snapshot "$one")"

# Drivers on two folders at once.
# (It stays at the main window: leaving a data set never started would
# remove the folder.)
run_second "$two" $'key qvz1.mm3 Enter\nexpect-visible qvz2\n'
rc=$?
check "a driver on another folder works meanwhile ($(cat "$WORK/second.out"))" test "$rc" -eq 0
check "the other folder was made for its owner alone" test "$(stat -c %a "$two/$DATA")" = 700

# The first ends in order: the next one works.
release
rc=$?
check "the holding driver ended in order ($(cat "$WORK/holder.out"))" test "$rc" -eq 0
run_second "$one"
rc=$?
check "after the first ended, the next works ($(cat "$WORK/second.out"))" test "$rc" -eq 0

# The first is killed: nothing it leaves keeps the next one out.
hold "$one" || exit 1
kill -9 "$holder"
wait "$holder" 2>/dev/null
holder=""
exec 3>&-
run_second "$one"
rc=$?
check "after the first was killed, the next works ($(cat "$WORK/second.out"))" test "$rc" -eq 0
check "no file was added to the data folder" test -z "$(find "$one/$DATA" -name '*lock*')"

# Taken while the driver restarts: status 3 and the message; the line after
# the restart is not played and no file changes.
before=$(snapshot "$one")
printf 'expect-visible qvz1\nrestart\nshow qvz1\n' >"$WORK/restart.vzs"
# (A driver built with the address checker wants its runtime first among the
# libraries; the preloaded shim comes before it here, which it is told to allow.)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  LD_PRELOAD=$TAKER "$DRIVE" -C "$one" "$WORK/restart.vzs" >"$WORK/second.out" 2>"$WORK/second.err"
rc=$?
check "a driver whose folder was taken at its restart ends with status 3 (it was $rc)" test "$rc" -eq 3
check "it names the folder: $(cat "$WORK/second.err")" grep -qF "$MESSAGE" "$WORK/second.err"
check "it played nothing after the restart: $(cat "$WORK/second.out")" test ! -s "$WORK/second.out"
check "every file byte for byte as it was" test "$before" = "$(snapshot "$one")"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "all checks passed"
