# The private display of scripts/run: a TigerVNC Xvnc X server reachable from
# this machine only, always behind a password, with a small window manager
# for title bars. Sourced; the caller runs `trap vz_display_stop EXIT` first,
# then vz_display_start, which exports DISPLAY and prints how to connect.
#
# Settings (environment):
#   VZ_VNC_GEOMETRY   size of the display (default 1920x1080)
#   VZ_VNC_PASSWD     a VNC password file (made with `vncpasswd FILE`); when it
#                     is not set, ~/.config/tigervnc/passwd or ~/.vnc/passwd is
#                     used if present, otherwise a one-time random password is
#                     made for this run and removed when the display stops
#   VZ_X_TMP          where X servers keep their lock files and sockets
#                     (default /tmp; the tests point it elsewhere)

VZ_DISPLAY_DIR=""   # the display's private folder (mode 0700): logs, one-time password
VZ_XVNC_PID=""
VZ_WM_PID=""

vz_port_busy() {
  # true when something listens on TCP port $1 (any address)
  local hex
  hex=$(printf ':%04X ' "$1")
  grep -qi "$hex" /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

# Eight characters from 32 that cannot be taken for one another (no 0/O, 1/I);
# VNC passwords count their first eight characters only.
vz_random_password() {
  local alphabet=ABCDEFGHJKLMNPQRSTUVWXYZ23456789 pw="" b
  for b in $(od -An -N8 -tu1 /dev/urandom); do
    pw+=${alphabet:$((b % 32)):1}
  done
  printf '%s' "$pw"
}

vz_display_stop() {
  if [ -n "$VZ_WM_PID" ]; then kill "$VZ_WM_PID" 2>/dev/null || true; fi
  if [ -n "$VZ_XVNC_PID" ]; then
    kill "$VZ_XVNC_PID" 2>/dev/null || true
    wait "$VZ_XVNC_PID" 2>/dev/null || true
  fi
  VZ_WM_PID=""
  VZ_XVNC_PID=""
  # The folder holds the one-time password: it goes with the display.
  if [ -n "$VZ_DISPLAY_DIR" ]; then rm -rf "$VZ_DISPLAY_DIR"; fi
  VZ_DISPLAY_DIR=""
}

vz_display_start() {
  local xtmp=${VZ_X_TMP:-/tmp} n N="" port passwd_file one_time="" password="" f
  for n in $(seq 1 99); do
    if [ ! -e "$xtmp/.X$n-lock" ] && [ ! -e "$xtmp/.X11-unix/X$n" ] && ! vz_port_busy $((5900 + n)); then
      N=$n
      break
    fi
  done
  if [ -z "$N" ]; then
    echo "no free display number between :1 and :99" >&2
    exit 1
  fi
  port=$((5900 + N))

  VZ_DISPLAY_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vozuziru-display.XXXXXX")
  chmod 700 "$VZ_DISPLAY_DIR"

  passwd_file="${VZ_VNC_PASSWD:-}"
  if [ -z "$passwd_file" ]; then
    for f in "$HOME/.config/tigervnc/passwd" "$HOME/.vnc/passwd"; do
      if [ -f "$f" ]; then passwd_file="$f"; break; fi
    done
  fi
  if [ -n "$passwd_file" ]; then
    if [ ! -r "$passwd_file" ] || [ ! -s "$passwd_file" ]; then
      echo "cannot read the VNC password file $passwd_file" >&2
      exit 1
    fi
  else
    # No password file: one for this run only, readable by this user alone.
    password=$(vz_random_password)
    one_time="$VZ_DISPLAY_DIR/passwd"
    if ! (umask 077 && printf '%s\n' "$password" | vncpasswd -f >"$one_time") || [ ! -s "$one_time" ]; then
      echo "cannot make a VNC password with vncpasswd; the display is not started" >&2
      exit 1
    fi
    chmod 600 "$one_time"
    passwd_file="$one_time"
  fi

  # -localhost: the VNC port accepts loopback connections only;
  # -nolisten tcp: the X server itself takes no network clients either;
  # VncAuth only: no way in without the password.
  Xvnc ":$N" -localhost -rfbport "$port" -nolisten tcp \
    -SecurityTypes VncAuth -PasswordFile "$passwd_file" \
    -geometry "${VZ_VNC_GEOMETRY:-1920x1080}" -depth 24 -desktop vozuziru \
    -AlwaysShared >"$VZ_DISPLAY_DIR/Xvnc.log" 2>&1 &
  VZ_XVNC_PID=$!

  for _ in $(seq 1 100); do
    [ -S "$xtmp/.X11-unix/X$N" ] && break
    if ! kill -0 "$VZ_XVNC_PID" 2>/dev/null; then
      echo "the VNC display did not start:" >&2
      cat "$VZ_DISPLAY_DIR/Xvnc.log" >&2
      exit 1
    fi
    sleep 0.1
  done
  if [ ! -S "$xtmp/.X11-unix/X$N" ]; then
    echo "the VNC display :$N did not come up in time" >&2
    exit 1
  fi

  export DISPLAY=":$N"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$VZ_DISPLAY_DIR/runtime"
    export XDG_RUNTIME_DIR="$VZ_DISPLAY_DIR/runtime"
  fi
  if command -v openbox >/dev/null; then
    openbox >"$VZ_DISPLAY_DIR/openbox.log" 2>&1 &
    VZ_WM_PID=$!
  fi

  cat <<EOF
vozuziru is running on a private VNC display (:$N), reachable from this machine only.
  On this machine:      vncviewer localhost:$N
  From another machine: ssh -L $port:localhost:$port $(id -un)@$(hostname)
                        then, on that machine: vncviewer localhost:$N
EOF
  if [ -n "$one_time" ]; then
    echo "  Password for this run: $password"
    echo "  (or, as $(id -un) on this machine: vncviewer -passwd $one_time localhost:$N)"
    echo "  It is removed when the display stops. For a lasting one, run vncpasswd once"
    echo "  (it writes ~/.vnc/passwd) or set VZ_VNC_PASSWD to a password file."
  else
    echo "  Password: the one in $passwd_file"
  fi
  echo "The display stops when the program ends (close its window or press Ctrl+C here)."
}
