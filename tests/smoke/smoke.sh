#!/usr/bin/env bash
# The real program under a virtual display, as a new user starts it: the
# window appears, the page draws (it reports so over the bridge) in a
# sandboxed web process (unsandboxed, with a warning, where bubblewrap cannot
# start), the configuration folder and database are created
# for their owner alone, and a second launch exits 0 and shows the window.
# Without a tray host (a bare session, as on a stock GNOME) the close button
# ends the program; with a stand-in tray host on a private session bus it
# hides the window, the icon is found where the host is told to look, and
# SIGTERM ends the program with exit code 0 leaving nothing in the temporary
# folder. The database is sound after every end.
# Usage: smoke.sh BUILD_DIR  (runs itself again under xvfb-run)
set -euo pipefail
build="$1"

if [[ -z "${TAMRIVO_SMOKE_INNER:-}" ]]; then
  exec env TAMRIVO_SMOKE_INNER=1 xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$@"
fi

source "$(dirname "$0")/session.sh"
mapState() { xwininfo -id "$win" | sed -n 's/.*Map State: //p'; }
isMapped() { [[ "$(mapState)" == IsViewable ]]; }
isHidden() { [[ "$(mapState)" == IsUnMapped ]]; }
descendants() {  # descendants PID: every process below it
  local c
  for c in $(ps -o pid= --ppid "$1"); do echo "$c"; descendants "$c"; done
}

# --- No tray host ---
start
echo "window $win titled $(xdotool getwindowname "$win"), $(grep -o 'page drawn [0-9]* ms after start' "$home/tamrivo.log")"
waitfor 20 test -s "$db" || fail "database not created"
[[ "$(stat -c %a "$XDG_CONFIG_HOME/Tamrivo")" == 700 && "$(stat -c %a "$db")" == 600 ]] ||
  fail "folder $(stat -c %a "$XDG_CONFIG_HOME/Tamrivo"), database $(stat -c %a "$db"): not the owner's alone"
echo "database at $db, 0600 in a 0700 folder"

web=""
for p in $(descendants "$pid"); do
  [[ "$(cat "/proc/$p/comm" 2>/dev/null)" == WebKitWebProces ]] && web="$p"
done
[[ -n "$web" ]] || fail "no web process below the program"
[[ "$(readlink "/proc/$web/ns/mnt")" != "$(readlink "/proc/$pid/ns/mnt")" ]] ||
  fail "the web process shares the program's mount namespace: not sandboxed"
echo "the page draws in a sandboxed web process"

set +e
timeout 10 "$build/tamrivo" >"$home/second.log" 2>&1
second=$?
set -e
[[ $second -eq 0 ]] || fail "second launch exited $second"
isMapped || fail "the window is not shown after a second launch ($(mapState))"
echo "second launch exited 0 and the window is shown"

"$build/close_window" "$win"
endsCleanly "close button without a tray host"
echo "without a tray host the close button ended the program with exit code 0"

# --- No sandbox to be had ---
# In a user namespace of its own the program's user is mapped to none outside
# it, so bubblewrap can make no namespace, as where a kernel allows no
# unprivileged user namespaces.
start unshare --user
grep -q 'the web process runs without its sandbox: .*bwrap' "$home/tamrivo.log" ||
  fail "no warning that the sandbox could not start"
kill -TERM "$pid"
endsCleanly "SIGTERM without a sandbox"
echo "where bubblewrap cannot start, the page draws unsandboxed and a warning says why"

# --- A tray host on a private session bus ---
privateBus
"$build/stand_in_watcher" "$home/items" >"$home/host.out" &
pids+=($!)
waitfor 10 grep -q ready "$home/host.out" || fail "the stand-in tray host did not start"

start
waitfor 20 test -s "$home/items" || fail "the tray host lists no item"
read -r owner path <"$home/items"
item() {  # item PROPERTY: a property of the registered item, as text
  gdbus call --session --dest "$owner" --object-path "$path" \
    --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem "$1" |
    sed -E "s/^\(<'(.*)'>,\)$/\1/"
}
icon="$(item IconName)"
folder="$(item IconThemePath)"
[[ -f "$folder/$icon.png" ]] || fail "the host is pointed at '$folder' for '$icon', which is not there"
echo "the tray host finds the icon $icon in $folder"

"$build/close_window" "$win"
waitfor 10 isHidden || fail "with a tray host the close button did not hide the window ($(mapState))"
sleep 1
running || fail "with a tray host the close button ended the program"
echo "with a tray host the close button hid the window"

timeout 10 "$build/tamrivo" >"$home/second.log" 2>&1 || fail "second launch failed"
waitfor 10 isMapped || fail "the second launch did not show the hidden window ($(mapState))"
echo "a second launch showed the hidden window"

kill -TERM "$pid"
endsCleanly "SIGTERM"
left="$(find "$TMPDIR" -mindepth 1 -maxdepth 1 -name 'tamrivo-*')"
[[ -z "$left" ]] || fail "left behind: $left"
echo "SIGTERM ended the program with exit code 0, nothing left in the temporary folder"
echo "1 passed, 0 failed"
