#!/usr/bin/env bash
# The real program as the login autostart entry starts it, on a private
# session bus with a stand-in notification service: the window stays hidden,
# a reminder whose time passed while the program was not running is notified
# with its title and marked late, a second login start leaves the window
# hidden, clicking the notification shows it, and a copy run from the build
# tree writes no autostart entry of its own.
# Usage: login_start.sh BUILD_DIR  (runs itself again under xvfb-run)
set -euo pipefail
build="$1"

if [[ -z "${TAMRIVO_LOGIN_INNER:-}" ]]; then
  exec env TAMRIVO_LOGIN_INNER=1 xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$@"
fi

source "$(dirname "$0")/session.sh"
shown() { hasWindowNamed '^Tamrivo$'; }
notified() { [[ -s "$home/notifications" ]]; }

privateBus

mkfifo "$home/commands"
"$build/stand_in_notifier" "$home/notifications" <"$home/commands" >"$home/notifier.out" &
pids+=($!)
exec 4>"$home/commands"
waitfor 10 grep -q ready "$home/notifier.out" || fail "the stand-in notification service did not start"

# A reminder due yesterday, stored while the program was not running.
yesterday="$(date -u -d yesterday +%Y-%m-%dT%H:%M:%S.000Z)"
echo "{\"method\":\"CreateReminder\",\"args\":[{\"title\":\"להתקשר לדנה\",\"fireAt\":\"$yesterday\"}]}" |
  "$build/tamrivo-rpc" --config-dir "$XDG_CONFIG_HOME" | grep -q '"result"' || fail "the reminder was not stored"

"$build/tamrivo" --hidden >"$home/tamrivo.log" 2>&1 &
pid=$!
pids+=("$pid")

# The first pass of the reminder loop comes one period (30 s) after the start.
waitfor 60 notified || fail "no notification for the missed reminder"
shown && fail "the window showed at a login start"
kill -0 "$pid" || fail "the program ended"
echo "started hidden; notified: $(head -1 "$home/notifications")"
IFS=$'\t' read -r id summary body actions <"$home/notifications"
[[ "$summary" == "להתקשר לדנה" ]] || fail "summary: $summary"
[[ "$body" == "תזכורת (באיחור)" ]] || fail "body: $body"
[[ "$actions" == *"snooze=הזכר שוב בעוד 10 דקות"* ]] || fail "actions: $actions"

timeout 10 "$build/tamrivo" --hidden >"$home/second.log" 2>&1 || fail "a second login start exited $?"
sleep 1
shown && fail "a second login start showed the window"
echo "a second login start exited 0 and left the window hidden"

# The desktop's activation token comes with the click. On X11 it is a startup
# notification id ending in the time of the click, which GTK makes the window's
# user time, what the window manager's focus-stealing prevention compares.
echo "invoke $id default tamrivo-click_TIME1234" >&4
waitfor 10 shown || fail "clicking the notification did not show the window"
win="$(windowNamed '^Tamrivo$')"
# GDK writes it on the window itself or on its user-time window.
timeWindow="$(xprop -id "$win" _NET_WM_USER_TIME_WINDOW | grep -o '0x[0-9a-f]*' || echo "$win")"
userTime="$(xprop -id "$win" _NET_WM_USER_TIME; xprop -id "$timeWindow" _NET_WM_USER_TIME)"
[[ "$userTime" == *"= 1234"* ]] || fail "the window was not raised with the token: $userTime"
echo "clicking the notification showed the window, raised with the desktop's token"

[[ ! -e "$XDG_CONFIG_HOME/autostart" ]] || fail "a build-tree copy wrote an autostart entry"
echo "no autostart entry from the build tree"

kill -TERM "$pid"
endsCleanly "SIGTERM"
echo "1 passed, 0 failed"
