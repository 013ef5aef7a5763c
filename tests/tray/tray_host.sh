#!/usr/bin/env bash
# The tray icon against a stand-in tray host on a private session bus: every
# one of many launches registers its item, a launch made before the host
# appears registers once the host is there, and an item the host missed is
# registered again.
# Usage: tray_host.sh BUILD_DIR [LAUNCHES]  (runs itself again under xvfb-run)
set -euo pipefail
build="$1"
launches="${2:-30}"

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
registered() { [[ -f "$tmp/items" ]] && (($(wc -l <"$tmp/items") >= $1)); }

dbus-daemon --session --nofork --print-address=3 3>"$tmp/address" &
pids+=($!)
waitfor 10 test -s "$tmp/address" || fail "no private session bus"
export DBUS_SESSION_BUS_ADDRESS="$(head -1 "$tmp/address")"

startHost() {  # startHost [--refuse-first]
  rm -f "$tmp/host.out"
  "$build/stand_in_watcher" "$tmp/items" "$@" >"$tmp/host.out" &
  host=$!
  pids+=("$host")
  waitfor 10 grep -q ready "$tmp/host.out" || fail "the stand-in tray host did not start"
}

startHost
missed=0
for ((n = 1; n <= launches; n++)); do
  "$build/tray_probe" 30 2>>"$tmp/probe.err" &
  probe=$!
  if ! waitfor 10 registered "$n"; then
    missed=$((missed + 1))
    echo "launch $n: no item registered" >&2
    echo "x" >>"$tmp/items"  # keep the count in step with the launches
  fi
  kill "$probe"
  wait "$probe" 2>/dev/null || true
done
((missed == 0)) || { cat "$tmp/probe.err" >&2; fail "$missed of $launches launches registered no item"; }
echo "$launches of $launches launches registered their item"

kill "$host"
wait "$host" 2>/dev/null || true
"$build/tray_probe" 60 2>>"$tmp/probe.err" &
probe=$!
pids+=("$probe")
sleep 1
startHost
waitfor 20 registered $((launches + 1)) || { cat "$tmp/probe.err" >&2; fail "no item registered after the host appeared"; }
echo "a launch before the host appeared registered once it did"
kill "$probe" "$host"
wait "$probe" "$host" 2>/dev/null || true

startHost --refuse-first
"$build/tray_probe" 60 2>>"$tmp/probe.err" &
probe=$!
pids+=("$probe")
waitfor 20 registered $((launches + 2)) || { cat "$tmp/probe.err" >&2; fail "an item the host missed was not registered again"; }
echo "an item the host missed was registered again"
echo "3 passed, 0 failed"
