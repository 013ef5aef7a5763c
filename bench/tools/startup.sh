#!/usr/bin/env bash
# Start-up time and memory of the developer tools, measured from outside as a
# script uses them. tamrivo-rpc: the wall time from starting it to its first
# answer line, for one {"method":"Today"} call followed by the end of input, on
# a configuration folder whose database a first, untimed run created.
# tamrivo-html2pdf: the wall time of turning a one-paragraph HTML file into a
# PDF. Each is run RUNS times (21 unless given); prints the median, minimum and
# maximum, and the median peak resident set size (GNU time's %M).
# Usage: startup.sh BUILD_DIR [RUNS]
#        TAMRIVO_RPC=path/to/tamrivo-rpc startup.sh - [RUNS]   (one binary alone)
set -euo pipefail
build="${1:-build}"
runs="${2:-21}"
rpc="${TAMRIVO_RPC:-$build/tamrivo-rpc}"
html2pdf="${TAMRIVO_HTML2PDF:-$build/tamrivo-html2pdf}"
[[ -n "${TAMRIVO_RPC:-}" && -z "${TAMRIVO_HTML2PDF:-}" ]] && html2pdf=""

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

report() {  # NAME, then "microseconds kilobytes" lines on standard input
  local name="$1" lines
  lines="$(cat)"
  local us kb
  us="$(awk '{ print $1 }' <<<"$lines")"
  kb="$(awk '{ print $2 }' <<<"$lines")"
  printf '%s: median %.1f ms, min %.1f ms, max %.1f ms; median peak RSS %.1f MiB (%s runs)\n' "$name" \
    "$(median <<<"$us" | awk '{ print $1 / 1000 }')" \
    "$(sort -n <<<"$us" | head -1 | awk '{ print $1 / 1000 }')" \
    "$(sort -n <<<"$us" | tail -1 | awk '{ print $1 / 1000 }')" \
    "$(median <<<"$kb" | awk '{ print $1 / 1024 }')" "$runs"
}

# The clock is bash's own (EPOCHREALTIME, in microseconds), read without
# starting a process, so the figure is the tool's start and answer plus one
# fork and exec. The peak memory comes from a second, untimed run under GNU time.
peakKB() { /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null; tail -1 "$work/rss"; }

# One call; prints "microseconds-to-first-line peak-kilobytes".
rpcRun() {
  local args=(--config-dir "$work/config") start end line
  start="${EPOCHREALTIME/./}"
  coproc RPC { exec "$rpc" "${args[@]}"; }
  local in="${RPC[1]}" out="${RPC[0]}" pid="$RPC_PID"
  printf '%s\n' '{"method":"Today","args":[]}' >&"$in"
  exec {in}>&-
  IFS= read -r line <&"$out"
  end="${EPOCHREALTIME/./}"
  wait "$pid"
  [[ "$line" == '{"result":'* ]] || { echo "tamrivo-rpc answered: $line" >&2; exit 1; }
  echo "$((10#$end - 10#$start)) $(peakKB "$rpc" "${args[@]}" <<<'{"method":"Today","args":[]}')"
}

html2pdfRun() {
  local args=("$work/tiny.html" "$work/tiny.pdf") start end
  start="${EPOCHREALTIME/./}"
  "$html2pdf" "${args[@]}"
  end="${EPOCHREALTIME/./}"
  [[ -s "$work/tiny.pdf" ]] || { echo "tamrivo-html2pdf wrote no PDF" >&2; exit 1; }
  echo "$((10#$end - 10#$start)) $(peakKB "$html2pdf" "${args[@]}")"
}

if [[ -x "$rpc" ]]; then
  echo "tamrivo-rpc: $(ldd "$rpc" | wc -l) shared objects"
  rpcRun >/dev/null  # creates the database
  for ((run = 1; run <= runs; run++)); do rpcRun; done | report "tamrivo-rpc, start to first answer"
fi

if [[ -n "$html2pdf" && -x "$html2pdf" ]]; then
  echo "tamrivo-html2pdf: $(ldd "$html2pdf" | wc -l) shared objects"
  printf '<!DOCTYPE html><html lang="he" dir="rtl"><body><p>שלום, world</p></body></html>\n' >"$work/tiny.html"
  html2pdfRun >/dev/null
  for ((run = 1; run <= runs; run++)); do html2pdfRun; done | report "tamrivo-html2pdf, tiny page"
fi
