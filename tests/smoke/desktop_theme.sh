#!/usr/bin/env bash
# The theme "system" in the real window, against a stand-in settings portal on
# a private session bus: a first start with no saved theme takes the desktop's
# preference (light here, where the built-in choice is dark), and the window
# and its page change with the desktop while running, to dark and back. The
# brightness is read from the virtual display's frame buffer.
# Usage: desktop_theme.sh BUILD_DIR  (runs itself again under xvfb-run)
set -euo pipefail
build="$1"

if [[ -z "${TAMRIVO_THEME_INNER:-}" ]]; then
  fb="$(mktemp -d)"
  trap 'rm -rf "$fb"' EXIT
  env TAMRIVO_THEME_INNER=1 TAMRIVO_FB="$fb" \
    xvfb-run -a -s "-screen 0 1400x1000x24 -fbdir $fb" "$0" "$@"
  exit
fi

source "$(dirname "$0")/session.sh"

# The mean brightness (0-255) of the window's pixels, every 8th in each direction.
brightness() {
  local geometry
  geometry="$(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')"
  python3 - "$TAMRIVO_FB/Xvfb_screen0" $geometry <<'PY'
import struct, sys
path, x0, y0, w, h = sys.argv[1], *map(int, sys.argv[2:])
f = open(path, 'rb').read()
header, = struct.unpack_from('>I', f, 0)
big = struct.unpack_from('>I', f, 28)[0] == 1
line, = struct.unpack_from('>I', f, 48)
colours, = struct.unpack_from('>I', f, 76)
start, total, n = header + colours * 12, 0, 0
for y in range(y0, y0 + h, 8):
    for x in range(x0, x0 + w, 8):
        v, = struct.unpack_from('>I' if big else '<I', f, start + y * line + x * 4)
        total += 0.299 * (v >> 16 & 255) + 0.587 * (v >> 8 & 255) + 0.114 * (v & 255)
        n += 1
print(int(total / n))
PY
}
isLight() { (($(brightness) > 150)); }
isDark() { (($(brightness) < 100)); }

privateBus

mkfifo "$home/commands"
"$build/stand_in_portal" 2 <"$home/commands" >"$home/portal.out" &
pids+=($!)
exec 4>"$home/commands"
waitfor 10 grep -q ready "$home/portal.out" || fail "the stand-in portal did not start"

start
waitfor 10 isLight || fail "a first start on a light desktop is not light (brightness $(brightness))"
echo "a first start on a light desktop is light (brightness $(brightness))"

echo "set 1" >&4
waitfor 10 isDark || fail "the window did not follow the desktop to dark (brightness $(brightness))"
echo "the desktop turned dark, and so did the window (brightness $(brightness))"
echo "set 2" >&4
waitfor 10 isLight || fail "the window did not follow the desktop back to light (brightness $(brightness))"
echo "and back to light (brightness $(brightness))"

kill -TERM "$pid"
endsCleanly "SIGTERM"
echo "1 passed, 0 failed"
