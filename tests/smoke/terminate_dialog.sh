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

source "$(dirname "$0")/session.sh"

echo '{"method":"UpsertNote","args":[{"hy":5786,"hm":5,"hd":15,"title":"ט״ו בשבט"}]}' |
  "$build/tamrivo-rpc" --config-dir "$XDG_CONFIG_HOME" | grep -q '"result"' || fail "the note was not stored"

for signal in TERM HUP INT; do
  start
  xdotool windowfocus --sync "$win"
  xdotool key ctrl+p
  waitfor 20 hasWindowNamed 'שמירת לוח PDF' || fail "the save dialog did not open"

  kill -"$signal" "$pid"
  endsCleanly "SIG$signal with the save dialog open"
  [[ ! -e "$db-journal" ]] || fail "SIG$signal: a journal was left beside the database"
  [[ "$(sqlite3 "$db" 'SELECT title FROM notes')" == 'ט״ו בשבט' ]] || fail "SIG$signal: the note is gone"
  echo "SIG$signal with the save dialog open ended the program with exit code 0, the store closed"
done
echo "1 passed, 0 failed"
