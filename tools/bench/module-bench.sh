#!/usr/bin/env bash
# Start-up time and idle CPU of the module against a simulated switch.
#
#   tools/bench/module-bench.sh startup [BUILD_DIR] [RUNS]
#       RUNS times kxt5110-startup-bench: milliseconds from process start to
#       the front panel's first paint; prints each run and the medians.
#   tools/bench/module-bench.sh idle [BUILD_DIR] [SECONDS]
#       starts kxt5110-module (offscreen), lets it settle for 5 s, then reads
#       its CPU time from /proc/PID/stat over SECONDS (default 30) with both
#       front-panel polls running; prints the share of one core.
#
# Like tools/run-module.sh, it writes a registry store and a per-device
# profile for 127.0.0.1 (the module takes the agent port from the profile).
set -euo pipefail
what=${1:?usage: module-bench.sh startup|idle [BUILD_DIR] [RUNS|SECONDS]}
build=$(cd "${2:-build}" && pwd)
work=$(mktemp -d)
sim=
module=
cleanup() {
    [ -n "$module" ] && kill "$module" 2>/dev/null && wait "$module" 2>/dev/null
    [ -n "$sim" ] && kill "$sim" 2>/dev/null && wait "$sim" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$build/kxt5110-sim" --listen 127.0.0.1:0 >"$work/sim.out" 2>&1 &
sim=$!
for _ in $(seq 100); do grep -q '^listening on' "$work/sim.out" && break; sleep 0.05; done
port=$(sed -n 's/^listening on udp:.*:\([0-9]*\)$/\1/p' "$work/sim.out")
[ -n "$port" ] || { echo "simulated switch did not start" >&2; exit 1; }

mkdir -p "$work/profiles"
export KXT_REGISTRY_FILE="$work/registry.ini"
printf '[\\SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile]\nPath=%s/profiles/\n' "$work" >"$KXT_REGISTRY_FILE"
printf '[Program Information]\nVersion=1\nAgentPort=%s\nSecurityModel=2\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n' \
    "$port" >"$work/profiles/127.0.0.1.cfg"
arguments=(/I127.0.0.1 /Rpublic /Wprivate)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
cd "$work" # the module keeps its engine boot counter in the working directory

median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

case "$what" in
startup)
    runs=${3:-7}
    : >"$work/runs"
    for r in $(seq "$runs"); do
        out=$("$build/kxt5110-startup-bench" "${arguments[@]}" 2>/dev/null)
        echo "run $r: $out"
        echo "$out" >>"$work/runs"
    done
    for field in main_ms windows_ms painted_ms; do
        printf '%s median %s\n' "$field" "$(sed -n "s/.*$field=\([0-9.]*\).*/\1/p" "$work/runs" | median)"
    done
    ;;
idle)
    seconds=${3:-30}
    "$build/kxt5110-module" "${arguments[@]}" >/dev/null 2>&1 &
    module=$!
    sleep 5
    ticks() { awk '{print $14 + $15}' "/proc/$module/stat"; }
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    awk -v b="$before" -v a="$after" -v s="$seconds" -v hz="$(getconf CLK_TCK)" \
        'BEGIN {printf "cpu_seconds=%.2f over %d s: %.2f%% of one core\n", (a-b)/hz, s, 100*(a-b)/hz/s}'
    ;;
*)
    echo "usage: module-bench.sh startup|idle [BUILD_DIR] [RUNS|SECONDS]" >&2
    exit 2
    ;;
esac
