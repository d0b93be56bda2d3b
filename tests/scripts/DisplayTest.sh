#!/usr/bin/env bash
# The private display of scripts/run, started with a stand-in Xvnc (it notes
# its arguments and the password file it was given, then serves a socket):
# no display without a password, a one-time password readable by its owner
# alone and gone when the display stops, a given password file used and kept.
set -uo pipefail
ROOT="$(cd "$(dirname "$0")/../.." && pwd)"
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vz-display-test.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
failures=0
passes=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    passes=$((passes + 1))
  else
    echo "FAILED: $what" >&2
    failures=$((failures + 1))
  fi
}

mkdir -p "$WORK/bin" "$WORK/x/.X11-unix" "$WORK/home"
# Xvnc stand-in: notes its arguments and the password file's mode and bytes,
# then listens on the display's socket until it is stopped.
cat >"$WORK/bin/Xvnc" <<'EOF'
#!/usr/bin/env bash
printf '%s\n' "$@" >"$VZ_TEST_NOTES/args"
file=""
while [ $# -gt 0 ]; do
  if [ "$1" = -PasswordFile ]; then file=$2; fi
  shift
done
if [ -n "$file" ]; then
  stat -c %a "$file" >"$VZ_TEST_NOTES/mode"
  stat -c %a "$(dirname "$file")" >"$VZ_TEST_NOTES/dirmode"
  cat "$file" >"$VZ_TEST_NOTES/content"
fi
n=$(sed -n 1p "$VZ_TEST_NOTES/args")
exec perl -e 'use Socket; socket(S, PF_UNIX, SOCK_STREAM, 0) or die; bind(S, pack_sockaddr_un($ARGV[0])) or die; listen(S, 1); sleep 60' \
  "$VZ_X_TMP/.X11-unix/X${n#:}"
EOF
# vncpasswd stand-in: "-f" turns the password on standard input into the
# file's bytes (here: the password behind a mark).
cat >"$WORK/bin/vncpasswd" <<'EOF'
#!/usr/bin/env bash
[ "${1:-}" = -f ] || exit 2
[ -n "${VZ_TEST_VNCPASSWD_FAILS:-}" ] && exit 1
read -r pw
printf 'obfuscated:%s' "$pw"
EOF
printf '#!/bin/sh\nexec sleep 60\n' >"$WORK/bin/openbox"
chmod +x "$WORK/bin/"*

# One run of the display start and stop in a shell of its own, as scripts/run
# does; prints what the start printed, then "dir=FOLDER" and "gone=yes|no" for
# the private folder after the stop.
run_display() {
  env -i PATH="$WORK/bin:/usr/bin:/bin" HOME="$WORK/home" TMPDIR="$WORK" \
    VZ_X_TMP="$WORK/x" VZ_TEST_NOTES="$WORK/notes" "$@" \
    bash -c '
      set -euo pipefail
      . "$0/scripts/display.sh"
      trap vz_display_stop EXIT
      vz_display_start
      echo "dir=$VZ_DISPLAY_DIR"
      dir=$VZ_DISPLAY_DIR
      vz_display_stop
      if [ -e "$dir" ]; then echo gone=no; else echo gone=yes; fi' "$ROOT"
}

fresh_notes() { rm -rf "$WORK/notes" "$WORK/x/.X11-unix/"*; mkdir -p "$WORK/notes"; }

# 1. No password file anywhere: a one-time password.
fresh_notes
out=$(run_display)
check "the display starts with a one-time password" [ $? -eq 0 ]
args=$(cat "$WORK/notes/args" 2>/dev/null)
check "authentication is VncAuth only" grep -qx VncAuth <<<"$args"
check "no display without authentication" bash -c '! grep -qx None <<<"$0"' "$args"
check "the display listens on the loopback address only" grep -qx -- -localhost <<<"$args"
check "the one-time password file is mode 600" [ "$(cat "$WORK/notes/mode")" = 600 ]
check "its folder is mode 700" [ "$(cat "$WORK/notes/dirmode")" = 700 ]
password=$(sed -n 's/^  Password for this run: //p' <<<"$out")
check "the password is printed" [ ${#password} -eq 8 ]
check "the file holds the printed password" [ "$(cat "$WORK/notes/content")" = "obfuscated:$password" ]
dir=$(sed -n 's/^dir=//p' <<<"$out")
file=$(grep -A1 -x -- -PasswordFile <<<"$args" | tail -1)
check "the password file lies in the display's private folder" [ "$(dirname "$file")" = "$dir" ]
check "the way to connect with it is printed" grep -q "vncviewer -passwd $file localhost:1" <<<"$out"
check "the password file is removed when the display stops" [ ! -e "$file" ]
check "and the private folder with it" grep -qx gone=yes <<<"$out"

# 2. Another run makes another password.
fresh_notes
out2=$(run_display)
password2=$(sed -n 's/^  Password for this run: //p' <<<"$out2")
check "each run has its own password" [ -n "$password2" ] && [ "$password2" != "$password" ]

# 3. A password file given: used as it is, never removed, not printed.
fresh_notes
printf 'given' >"$WORK/given"
out=$(run_display VZ_VNC_PASSWD="$WORK/given")
args=$(cat "$WORK/notes/args" 2>/dev/null)
check "a given password file is used" grep -qx "$WORK/given" <<<"$args"
check "a given password file stays" [ -f "$WORK/given" ]
check "no one-time password is printed" bash -c '! grep -q "Password for this run" <<<"$0"' "$out"

# 4. ~/.vnc/passwd is taken when nothing is set.
fresh_notes
mkdir -p "$WORK/home/.vnc" && printf 'home' >"$WORK/home/.vnc/passwd"
run_display >/dev/null
check "~/.vnc/passwd is used" grep -qx "$WORK/home/.vnc/passwd" "$WORK/notes/args"
rm -rf "$WORK/home/.vnc"

# 5. No password to be had: the display is not started.
fresh_notes
out=$(run_display VZ_TEST_VNCPASSWD_FAILS=1 2>&1)
status=$?
check "without a password the start stops" [ "$status" -ne 0 ]
check "and no display is started" [ ! -e "$WORK/notes/args" ]
check "and it says why" grep -q "the display is not started" <<<"$out"
fresh_notes
out=$(run_display VZ_VNC_PASSWD="$WORK/missing" 2>&1)
check "an unreadable password file stops the start" grep -q "cannot read the VNC password file $WORK/missing" <<<"$out"
check "before any display is started" [ ! -e "$WORK/notes/args" ]
check "and leaves no private folder" bash -c '! ls -d "$0"/vozuziru-display.* 2>/dev/null' "$WORK"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
