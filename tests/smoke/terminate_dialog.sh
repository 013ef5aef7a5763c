#!/usr/bin/env bash
# A termination request ends the program at once even while a modal dialog is
# open, as at logout: for each of SIGTERM, SIGHUP and SIGINT the real program
# under a virtual display opens the export's save dialog (Ctrl+P on the page,
# through the bridge), gets the signal, and exits 0 with its database closed:
# sound, no journal left, and the note stored before it started still there.
# Usage: terminate_dialog.sh BUILD_DIR  (runs itself again under xvfb-run)
set -euo pipefail
build="$1"

if [[ -z "${TAMRIVO_TERM_INNER:-}" ]]; then
  exec env TAMRIVO_TERM_INNER=1 xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$@"
fi

home="$(mktemp -d)"
trap '[[ -n "${pid:-}" ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
export GSETTINGS_BACKEND=memory GTK_USE_PORTAL=0
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
db="$XDG_CONFIG_HOME/Tamrivo/tamrivo.db"

fail() { echo "FAIL: $*" >&2; cat "$home/tamrivo.log" >&2 || true; exit 1; }
waitfor() {  # waitfor SECONDS COMMAND...
  local limit=$(($1 * 10)); shift
  for ((i = 0; i < limit; i++)); do "$@" && return 0; sleep 0.1; done
  return 1
}
window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }
hasWindow() { [[ -n "$(window "$1")" ]]; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

echo '{"method":"UpsertNote","args":[{"hy":5786,"hm":5,"hd":15,"title":"ט״ו בשבט"}]}' |
  "$build/tamrivo-rpc" --config-dir "$XDG_CONFIG_HOME" | grep -q '"result"' || fail "the note was not stored"

for signal in TERM HUP INT; do
  "$build/tamrivo" >"$home/tamrivo.log" 2>&1 &
  pid=$!
  waitfor 60 hasWindow '^Tamrivo$' || fail "no window titled Tamrivo"
  win="$(window '^Tamrivo$')"
  waitfor 20 grep -q 'tamrivo: page drawn' "$home/tamrivo.log" || fail "the page did not draw"
  xdotool windowfocus --sync "$win"
  xdotool key ctrl+p
  waitfor 20 hasWindow 'שמירת לוח PDF' || fail "the save dialog did not open"

  kill -"$signal" "$pid"
  waitfor 10 ended || fail "SIG$signal: the program still waits with the save dialog open"
  set +e
  wait "$pid"
  code=$?
  set -e
  pid=
  [[ $code -eq 0 ]] || fail "SIG$signal: exit code $code"
  sqlite3 "$db" 'PRAGMA integrity_check;' | grep -qx ok || fail "SIG$signal: database damaged"
  [[ ! -e "$db-journal" ]] || fail "SIG$signal: a journal was left beside the database"
  [[ "$(sqlite3 "$db" 'SELECT title FROM notes')" == 'ט״ו בשבט' ]] || fail "SIG$signal: the note is gone"
  echo "SIG$signal with the save dialog open ended the program with exit code 0, the store closed"
done
echo "1 passed, 0 failed"
