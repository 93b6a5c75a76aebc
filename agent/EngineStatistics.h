#pragma once
// The switch's SNMP engine as net-snmp runs it: snmpEngineID, boots, time and
// message size (SNMP-FRAMEWORK-MIB), the message-processing and USM statistics
// (SNMP-MPD-MIB, SNMP-USER-BASED-SM-MIB) and the snmp group of MIB-II, all
// read from the agent library's own counters when they are answered, so that
// a wrong pass phrase or an engine discovery shows up where a switch counts it.
#include "agent/ObjectModel.h"

#include <optional>
#include <span>

namespace kxt::agent {

// The live value of `oid` when it names one of those objects, else nothing.
std::optional<Value> engineStatistic(const Oid& oid);

// The snmp group's scalars, so that the store walks them in order.
std::span<const ObjectDesc> snmpGroupScalars();

}  // namespace kxt::agent
