#!/usr/bin/env bash
# Walk benchmark in one run: starts a simulated switch with a 5000-entry
# forwarding table and, ROUNDS times interleaved (the machine is shared, so
# neighbours' load spreads over every contender alike), measures
#   - net-snmp's snmpwalk -v2c of the table (one request per value),
#   - kxt5110-bench walk, blocking and async (one get-next per row),
#   - kxt5110-bench rtt, the loopback round trip of one such get-next,
#   - kxt5110-configwin-bench, the table window walking the same table,
#   - the same three walks and the round trip over SNMPv3 authPriv (SHA/AES),
#     against snmpwalk -v3 -l authPriv of the same columns.
# Prints every sample and then the medians and the target ratios.
#
#   tools/bench/walk-bench.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
build=${1:-build}
rounds=${2:-7}
table=1.3.6.1.2.1.17.7.1.2.2.1
entries=5000

log=$(mktemp)
user=bench user_auth=benchauth123 user_priv=benchpriv123
"$build/kxt5110-sim" --listen 127.0.0.1:0 --fdb-entries "$entries" \
    --user "$user:SHA:$user_auth:AES:$user_priv" >"$log" 2>&1 &
sim=$!
trap 'kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null; rm -f "$log"' EXIT
for _ in $(seq 100); do
    grep -q '^listening on' "$log" && break
    sleep 0.05
done
agent=$(sed -n 's/^listening on udp:\(.*\)$/\1/p' "$log")
[ -n "$agent" ] || { echo "simulated switch did not start" >&2; exit 1; }

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p"; }
median() { sort -g | awk '{v[NR]=$1} END {print (NR%2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}'; }

v3_user="$user:SHA:$user_auth:AES:$user_priv"
# rows/s of one snmpwalk run, given its arguments before the agent.
time_snmpwalk() {
    local start end values
    start=$(date +%s.%N)
    values=$(snmpwalk "$@" -Cc "$agent" "$table" | wc -l)
    end=$(date +%s.%N)
    [ "$values" -eq $((2 * entries)) ] || { echo "snmpwalk $* read $values values" >&2; exit 1; }
    echo "$entries $start $end" | awk '{printf "%.1f", $1/($3-$2)}'
}
# rows/s of one kxt5110-bench walk, given its extra arguments.
time_walk() {
    local out
    out=$("$build/kxt5110-bench" walk --agent "$agent" --table "$table" --columns 2,3 "$@")
    [ "$(echo "$out" | field rows)" -eq "$entries" ] || { echo "walk $*: $out" >&2; exit 1; }
    echo "$out" | field rows_per_s
}

declare -a snmpwalk blocking async rtt window snmpwalk3 blocking3 async3 rtt3
for r in $(seq "$rounds"); do
    start=$(date +%s.%N)
    values=$(snmpwalk -v2c -c public -Cc "$agent" "$table" | wc -l)
    end=$(date +%s.%N)
    snmpwalk+=("$(echo "$entries $start $end" | awk '{printf "%.1f", $1/($3-$2)}')")
    [ "$values" -eq $((2 * entries)) ] || { echo "snmpwalk read $values values" >&2; exit 1; }
    for mode in blocking async; do
        out=$("$build/kxt5110-bench" walk --agent "$agent" --community public --table "$table" \
              --columns 2,3 --mode "$mode")
        [ "$(echo "$out" | field rows)" -eq "$entries" ] || { echo "$mode walk: $out" >&2; exit 1; }
        if [ "$mode" = blocking ]; then blocking+=("$(echo "$out" | field rows_per_s)")
        else async+=("$(echo "$out" | field rows_per_s)"); fi
    done
    rtt+=("$("$build/kxt5110-bench" rtt --agent "$agent" --community public --table "$table" \
             --columns 2,3 --repeat 2000 | field mean_us)")
    window+=("$("$build/kxt5110-configwin-bench" --agent "$agent" | field seconds)")
    snmpwalk3+=("$(time_snmpwalk -v3 -l authPriv -u "$user" -a SHA -A "$user_auth" -x AES -X "$user_priv")")
    blocking3+=("$(time_walk --user "$v3_user" --mode blocking)")
    async3+=("$(time_walk --user "$v3_user" --mode async)")
    rtt3+=("$("$build/kxt5110-bench" rtt --agent "$agent" --user "$v3_user" --table "$table" \
              --columns 2,3 --repeat 2000 | field mean_us)")
    echo "round $r: snmpwalk=${snmpwalk[-1]} blocking=${blocking[-1]} async=${async[-1]} rows/s;" \
         "rtt=${rtt[-1]} us; window=${window[-1]} s"
    echo "  v3 authPriv: snmpwalk=${snmpwalk3[-1]} blocking=${blocking3[-1]} async=${async3[-1]} rows/s;" \
         "rtt=${rtt3[-1]} us"
done

# Each round's ratios, then their medians: the load of the shared machine
# changes between rounds far more than within one.
ratios=$(for i in "${!snmpwalk[@]}"; do
    echo "${snmpwalk[$i]} ${blocking[$i]} ${async[$i]} ${rtt[$i]} ${window[$i]}"
done | awk -v n="$entries" '{print $2/$1, $3/$1, (1e6/$4)/$2, (1e6/$4)/$3, $5/(n/$3)}')
column_median() { echo "$ratios" | awk -v c="$1" '{print $c}' | median; }
m_walk=$(printf '%s\n' "${snmpwalk[@]}" | median)
m_block=$(printf '%s\n' "${blocking[@]}" | median)
m_async=$(printf '%s\n' "${async[@]}" | median)
m_rtt=$(printf '%s\n' "${rtt[@]}" | median)
m_window=$(printf '%s\n' "${window[@]}" | median)
printf 'medians: snmpwalk %.0f rows/s, blocking %.0f rows/s, async %.0f rows/s, rtt %.1f us (bound %.0f rows/s), window %.3f s\n' \
    "$m_walk" "$m_block" "$m_async" "$m_rtt" "$(echo "$m_rtt" | awk '{print 1e6/$1}')" "$m_window"
echo "median of the rounds' ratios:"
printf '  blocking: %.2fx snmpwalk (target >= 2), %.2fx the round-trip bound (target <= 1.3)\n' \
    "$(column_median 1)" "$(column_median 3)"
printf '  async:    %.2fx snmpwalk (target >= 2), %.2fx the round-trip bound (target <= 1.3)\n' \
    "$(column_median 2)" "$(column_median 4)"
printf '  window:   %.2fx the async walk (target <= 1.5)\n' "$(column_median 5)"

ratios3=$(for i in "${!snmpwalk3[@]}"; do
    echo "${snmpwalk3[$i]} ${blocking3[$i]} ${async3[$i]} ${rtt3[$i]}"
done | awk '{print $2/$1, $3/$1, (1e6/$4)/$2, (1e6/$4)/$3}')
column_median3() { echo "$ratios3" | awk -v c="$1" '{print $c}' | median; }
m_rtt3=$(printf '%s\n' "${rtt3[@]}" | median)
printf 'v3 authPriv medians: snmpwalk %.0f rows/s, blocking %.0f rows/s, async %.0f rows/s, rtt %.1f us (bound %.0f rows/s)\n' \
    "$(printf '%s\n' "${snmpwalk3[@]}" | median)" "$(printf '%s\n' "${blocking3[@]}" | median)" \
    "$(printf '%s\n' "${async3[@]}" | median)" "$m_rtt3" "$(echo "$m_rtt3" | awk '{print 1e6/$1}')"
printf '  v3 blocking: %.2fx snmpwalk -v3 (target >= 2), %.2fx the v3 round-trip bound (target <= 1.3)\n' \
    "$(column_median3 1)" "$(column_median3 3)"
printf '  v3 async:    %.2fx snmpwalk -v3 (target >= 2), %.2fx the v3 round-trip bound (target <= 1.3)\n' \
    "$(column_median3 2)" "$(column_median3 4)"
