#!/usr/bin/env bash
# The real program under a virtual display, as a new user starts it: the
# window appears, the page draws (it reports so over the bridge), the
# configuration folder and database are created, the close
# button hides the window, a second launch exits 0 and shows it again, and
# SIGTERM ends the program with exit code 0.
# Usage: smoke.sh BUILD_DIR  (runs itself again under xvfb-run)
set -euo pipefail
build="$1"

if [[ -z "${TAMRIVO_SMOKE_INNER:-}" ]]; then
  exec env TAMRIVO_SMOKE_INNER=1 xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$@"
fi

home="$(mktemp -d)"
trap '[[ -n "${pid:-}" ]] && kill -TERM "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS  # no tray host: the program must work without one

fail() { echo "FAIL: $*" >&2; cat "$home/tamrivo.log" >&2 || true; exit 1; }
waitfor() {  # waitfor SECONDS COMMAND...
  local limit=$(($1 * 10)); shift
  for ((i = 0; i < limit; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
window() { xdotool search --onlyvisible --name '^Tamrivo$' 2>/dev/null | head -1 || true; }
hasWindow() { [[ -n "$(window)" ]]; }
mapState() { xwininfo -id "$win" | sed -n 's/.*Map State: //p'; }
isMapped() { [[ "$(mapState)" == IsViewable ]]; }
isHidden() { [[ "$(mapState)" == IsUnMapped ]]; }

"$build/tamrivo" >"$home/tamrivo.log" 2>&1 &
pid=$!

waitfor 60 hasWindow || fail "no window titled Tamrivo"
win="$(window)"
echo "window $win titled $(xdotool getwindowname "$win")"
waitfor 20 grep -q 'tamrivo: page drawn [0-9]* ms after start' "$home/tamrivo.log" || fail "the page did not draw"
echo "$(grep -o 'page drawn [0-9]* ms after start' "$home/tamrivo.log")"
waitfor 20 test -s "$XDG_CONFIG_HOME/Tamrivo/tamrivo.db" || fail "database not created"
echo "database at $XDG_CONFIG_HOME/Tamrivo/tamrivo.db"

"$build/close_window" "$win"
waitfor 10 isHidden || fail "the close button did not hide the window ($(mapState))"
kill -0 "$pid" || fail "the close button ended the program"
echo "close button hid the window"

set +e
timeout 10 "$build/tamrivo" >"$home/second.log" 2>&1
second=$?
set -e
[[ $second -eq 0 ]] || fail "second launch exited $second"
waitfor 10 isMapped || fail "the second launch did not show the first window ($(mapState))"
echo "second launch exited 0 and the window is shown again"

kill -TERM "$pid"
set +e
wait "$pid"
code=$?
set -e
pid=
[[ $code -eq 0 ]] || fail "SIGTERM: exit code $code"
sqlite3 "$XDG_CONFIG_HOME/Tamrivo/tamrivo.db" 'PRAGMA integrity_check;' | grep -qx ok || fail "database damaged"
echo "SIGTERM ended the program with exit code 0"
echo "1 passed, 0 failed"
