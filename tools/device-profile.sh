# Sourced by scripts that point the module at the simulated switch.
#
# write_sim_profile FILE PORT: writes the per-device profile FILE for a
# switch that answers SNMPv2c on UDP port PORT (keys in kxt5110-module(1)).
write_sim_profile() {
  cat >"$1" <<PROFILE
[Program Information]
Version=1
AgentPort=$2
SecurityModel=2
SecurityLevel=0
AuthProtocol=0
PrivProtocol=0
PROFILE
}

# start_sim PROGRAM DIR [ARGS...]: starts the simulated switch PROGRAM on a
# free loopback port (the system picks it and the switch says which), with
# its output in DIR and ARGS as further options. Sets sim_pid and
# sim_address (127.0.0.1:PORT); when the switch does not start, prints its
# error output and returns 1.
start_sim() {
  local program=$1 dir=$2
  shift 2
  "$program" --listen 127.0.0.1:0 "$@" >"$dir/sim.out" 2>"$dir/sim.err" &
  sim_pid=$!
  for _ in $(seq 100); do
    if grep -q '^listening on ' "$dir/sim.out" 2>/dev/null; then break; fi
    if ! kill -0 "$sim_pid" 2>/dev/null; then break; fi
    sleep 0.1
  done
  sim_address=$(sed -n 's/^listening on //p' "$dir/sim.out" | head -n1)
  if [ -z "$sim_address" ]; then
    echo "the simulated switch did not start:" >&2
    cat "$dir/sim.err" >&2
    return 1
  fi
}
