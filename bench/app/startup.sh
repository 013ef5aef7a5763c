#!/usr/bin/env bash
# Start-up time and memory of the real program, as a new user starts it: runs
# BUILD_DIR/tamrivo under a virtual display RUNS times (5 unless given), each
# with a fresh configuration folder; reads the "page drawn N ms after start"
# line it logs; a second after the page drew, adds up the proportional set size
# (Pss of /proc/PID/smaps_rollup) of tamrivo and its WebKit processes; ends it
# with SIGTERM. Prints each run and the medians.
# Usage: startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
runs="${2:-5}"

if [[ -z "${TAMRIVO_BENCH_INNER:-}" ]]; then
  exec env TAMRIVO_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1400x1000x24" "$0" "$build" "$runs"
fi

home=""
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [[ -n "$home" ]] && rm -rf "$home"
  return 0
}
trap cleanup EXIT
unset DBUS_SESSION_BUS_ADDRESS

descendants() {
  local child
  for child in $(pgrep -P "$1" || true); do
    echo "$child"
    descendants "$child"
  done
}
pssKB() { awk '/^Pss:/ { print $2 }' "/proc/$1/smaps_rollup" 2>/dev/null || echo 0; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

times=()
memory=()
for ((run = 1; run <= runs; run++)); do
  home="$(mktemp -d)"
  mkdir -p "$home/run" && chmod 700 "$home/run"
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
    "$build/tamrivo" >"$home/tamrivo.log" 2>&1 &
  pid=$!
  drawn=""
  for ((i = 0; i < 200; i++)); do
    drawn="$(sed -n 's/.*tamrivo: page drawn \([0-9]*\) ms after start.*/\1/p' "$home/tamrivo.log" | head -1)"
    [[ -n "$drawn" ]] && break
    sleep 0.1
  done
  if [[ -z "$drawn" ]]; then
    echo "run $run: the page did not draw within 20 s" >&2
    cat "$home/tamrivo.log" >&2
    exit 1
  fi
  sleep 1
  total=$(pssKB "$pid")
  parts="tamrivo $((total / 1024)) MB"
  for child in $(descendants "$pid"); do
    name="$(cat "/proc/$child/comm" 2>/dev/null || true)"
    [[ "$name" == WebKit* ]] || continue
    kb=$(pssKB "$child")
    total=$((total + kb))
    parts+=", $name $((kb / 1024)) MB"
  done
  kill -TERM "$pid"
  code=0
  wait "$pid" || code=$?
  pid=""
  rm -rf "$home"
  home=""
  ((code == 0)) || { echo "run $run: exit code $code after SIGTERM" >&2; exit 1; }
  echo "run $run: page drawn after $drawn ms; PSS $((total / 1024)) MB ($parts)"
  times+=("$drawn")
  memory+=("$total")
done

echo "median start-up to page drawn: $(printf '%s\n' "${times[@]}" | median) ms"
echo "median PSS, tamrivo and its WebKit processes: $(printf '%s\n' "${memory[@]}" | median | awk '{ printf "%.1f", $1 / 1024 }') MB"
