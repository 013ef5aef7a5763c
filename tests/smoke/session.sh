# Sourced by the window's test scripts once under xvfb-run: a fresh home for
# the program, no session bus, and the helpers they share. The program's log
# is $home/tamrivo.log; whatever is started is put in `pids` and ended on exit.
home="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -TERM "$p" 2>/dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" TMPDIR="$home/tmp"
export GSETTINGS_BACKEND=memory GTK_USE_PORTAL=0
mkdir -p "$XDG_RUNTIME_DIR" "$TMPDIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS  # no session bus: no tray host either
db="$XDG_CONFIG_HOME/Tamrivo/tamrivo.db"

fail() { echo "FAIL: $*" >&2; cat "$home/tamrivo.log" >&2 || true; exit 1; }
waitfor() {  # waitfor SECONDS COMMAND...
  local limit=$(($1 * 10)); shift
  for ((i = 0; i < limit; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
windowNamed() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
hasWindowNamed() { [[ -n "$(windowNamed "$1")" ]]; }
running() { kill -0 "$pid" 2>/dev/null; }
ended() { ! running; }

start() {  # start [COMMAND...]: the program (run by COMMAND when given) until its page draws
  "$@" "$build/tamrivo" >"$home/tamrivo.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  waitfor 60 hasWindowNamed '^Tamrivo$' || fail "no window titled Tamrivo"
  win="$(windowNamed '^Tamrivo$')"
  waitfor 20 grep -q 'tamrivo: page drawn [0-9]* ms after start' "$home/tamrivo.log" ||
    fail "the page did not draw"
}
# A private session bus of our own, for the stand-in services a test starts.
privateBus() {
  dbus-daemon --session --nofork --print-address=3 3>"$home/bus" &
  pids+=($!)
  waitfor 10 test -s "$home/bus" || fail "no private session bus"
  export DBUS_SESSION_BUS_ADDRESS="$(head -1 "$home/bus")"
}
# Waits for the program to end and checks its exit code and the database.
endsCleanly() {  # endsCleanly WHAT
  waitfor 10 ended || fail "$1: the program still runs"
  set +e
  wait "$pid"
  local code=$?
  set -e
  [[ $code -eq 0 ]] || fail "$1: exit code $code"
  sqlite3 "$db" 'PRAGMA integrity_check;' | grep -qx ok || fail "$1: database damaged"
}
