#!/usr/bin/env bash
# Times the phases of .ci/run on a clean clone: plain build, plain tests,
# sanitizer build, sanitizer tests. Usage:
#   tools/perf/time-ci.sh CLONE_DIR [COMMIT]
# Clones this repository at COMMIT (default HEAD) into CLONE_DIR (which must not
# exist), runs the same commands as `make test` and `make test-sanitize`, and
# prints one line per phase with its wall time, then the compiler cache's
# statistics for the run. For a cold run point CCACHE_DIR at an empty folder;
# for a warm one, at the folder an earlier run filled. Each tree's .ninja_log
# stays in the clone for a look at where the time went (tools/perf/ninja-top.sh).
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
clone="${1:?clone directory}"
commit="${2:-HEAD}"
[ -e "$clone" ] && { echo "time-ci: $clone exists" >&2; exit 2; }
git clone -q --no-local "$here" "$clone"
git -C "$clone" checkout -q "$(git -C "$here" rev-parse "$commit")"
cd "$clone"
bash tools/install-deps.sh
command -v ccache >/dev/null && ccache -z >/dev/null
# Seconds since $1 (nanoseconds since the epoch), with one decimal.
elapsed() {
  local tenths=$(( ($(date +%s%N) - $1) / 100000000 ))
  printf '%d.%d' $((tenths / 10)) $((tenths % 10))
}
# Runs one phase and prints its time; a failing phase ends the run, as in CI.
phase() {
  local name="$1"; shift
  local t0; t0=$(date +%s%N)
  local rc=0
  "$@" || rc=$?
  printf 'time-ci: %-18s %8s s (exit %d)\n' "$name" "$(elapsed "$t0")" "$rc" | tee -a time-ci.log
  return $rc
}
start=$(date +%s%N)
phase "plain build" make build
phase "plain tests" make test
phase "sanitizer build" make build-sanitize
phase "sanitizer tests" make test-sanitize
printf 'time-ci: %-18s %8s s\n' "whole run" "$(elapsed "$start")" | tee -a time-ci.log
if command -v ccache >/dev/null; then ccache -s | tee -a time-ci.log; fi
