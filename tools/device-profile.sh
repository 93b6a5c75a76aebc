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
