#!/usr/bin/env bash
# The tray menu's texts as the tray host reads them (the item's exported
# dbusmenu layout, on a private session bus with a stand-in tray host): the
# labels it started with, then the English ones once the language changes.
# Usage: tray_labels.sh BUILD_DIR  (runs itself again under xvfb-run)
set -euo pipefail
build="$1"

if [[ -z "${TAMRIVO_TRAY_INNER:-}" ]]; then
  exec env TAMRIVO_TRAY_INNER=1 xvfb-run -a "$0" "$@"
fi

tmp="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
waitfor() {  # waitfor SECONDS COMMAND...
  local limit=$(($1 * 20)); shift
  for ((i = 0; i < limit; i++)); do "$@" && return 0; sleep 0.05; done
  return 1
}

dbus-daemon --session --nofork --print-address=3 3>"$tmp/address" &
pids+=($!)
waitfor 10 test -s "$tmp/address" || fail "no private session bus"
export DBUS_SESSION_BUS_ADDRESS="$(head -1 "$tmp/address")"

"$build/stand_in_watcher" "$tmp/items" >"$tmp/host.out" &
pids+=($!)
waitfor 10 grep -q ready "$tmp/host.out" || fail "the stand-in tray host did not start"

"$build/tray_probe" 30 --english 2>"$tmp/probe.err" &
pids+=($!)
waitfor 10 test -s "$tmp/items" || fail "no item registered"
# The host is told the item's object path (then its owner is the sender) or
# its bus name (then the path is the usual one).
read -r owner item <"$tmp/items"
if [[ "$item" == /* ]]; then path="$item"; else owner="$item" path=/StatusNotifierItem; fi
menu="$(gdbus call --session --dest "$owner" --object-path "$path" \
  --method org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem Menu |
  sed -n "s/.*objectpath '\([^']*\)'.*/\1/p")"
[[ -n "$menu" ]] || fail "the item names no menu"
labels() {
  gdbus call --session --dest "$owner" --object-path "$menu" \
    --method com.canonical.dbusmenu.GetLayout -- 0 -1 "['label']"
}
menuSays() { labels | grep -q "'label': <'$1'>" && labels | grep -q "'label': <'$2'>"; }

waitfor 5 menuSays "הצג" "יציאה" || { labels >&2; fail "the menu does not start in Hebrew"; }
echo "the menu starts with הצג and יציאה"
waitfor 10 menuSays "Show" "Quit" || { labels >&2; fail "the menu did not change to English"; }
echo "after the language change the menu says Show and Quit"
echo "1 passed, 0 failed"
