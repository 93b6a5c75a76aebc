#pragma once
// IEEE 802.1v protocol-based VLANs on ports: dot1vProtocolPortTable (which
// VLAN a port gives untagged frames of a protocol group) and the maker's
// group-priority table, which augments it with a priority per entry.
//   - an entry created without a VID gets VID 1;
//   - the priority is -1 (none, what a new entry gets) or 0 to 7;
//   - the priority table has exactly the rows of the protocol-port table, so
//     one request may create an entry and give it its priority, in any order;
//   - base ports are the switch's ports 1 to 10.
#include "agent/ObjectStore.h"

namespace kxt::agent {

extern const TableDesc kProtocolPortTable;
extern const TableDesc kProtocolPortPriorityTable;

void registerProtocolVlanTables(ObjectStore& store);

}  // namespace kxt::agent
