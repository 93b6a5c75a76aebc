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
phase() {
  local name="$1"; shift
  local t0; t0=$(date +%s.%N)
  "$@"
  local rc=$?
  printf 'time-ci: %-18s %8.1f s (exit %d)\n' "$name" "$(echo "$(date +%s.%N) - $t0" | bc)" "$rc" | tee -a time-ci.log
  return $rc
}
start=$(date +%s.%N)
phase "plain build" make build
phase "plain tests" make test
phase "sanitizer build" make build-sanitize
phase "sanitizer tests" make test-sanitize
printf 'time-ci: %-18s %8.1f s\n' "whole run" "$(echo "$(date +%s.%N) - $start" | bc)" | tee -a time-ci.log
command -v ccache >/dev/null && ccache -s | tee -a time-ci.log || true
