#!/usr/bin/env bash
# The devserver's resident memory over a long run of mixed calls from four
# clients, by quarter, and the peak of one listing of 50 notes of 1 MB.
# Usage: long_run.sh BUILD_DIR [CALLS] [CLIENTS]
#        TAMRIVO_DEVSERVER=path/to/tamrivo-devserver long_run.sh BUILD_DIR   (another build's)
set -euo pipefail
build="${1:-build}"
"$build/bench/tools/long_run" "${2:-20000}" "${3:-4}"
