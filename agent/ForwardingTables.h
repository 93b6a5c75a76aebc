#pragma once
// Static forwarding entries of the Q-BRIDGE MIB (dot1qStaticUnicastTable,
// dot1qStaticMulticastTable) and the forwarding entries the switch keeps for
// network load balancing clusters (the NLB unicast and multicast tables of
// the maker's MIB), with the switch's rules for them:
//   - a unicast table takes only unicast MAC addresses, a multicast table only
//     group addresses (first octet with bit 0 set): noCreation otherwise;
//   - an entry that names a VLAN needs that VLAN to exist in the static VLAN
//     table: inconsistentName otherwise;
//   - a static unicast entry goes to at most one port (inconsistentValue);
//   - a static multicast entry cannot forward to a port it forbids (inconsistentValue);
//   - port lists are 8 octets with the bits of ports 11 to 64 clear (wrongValue).
// An entry that names a VLAN goes with it: deleting the VLAN deletes its
// static unicast, static multicast and NLB multicast entries.
// The static tables have no RowStatus: writing Status permanent (3) creates an
// entry, invalid (2) removes it. The NLB tables create with createAndGo and
// remove with destroy.
#include "agent/ObjectStore.h"

namespace kxt::agent {

extern const TableDesc kStaticUnicastTable;
extern const TableDesc kStaticMulticastTable;
extern const TableDesc kNlbUnicastTable;
extern const TableDesc kNlbMulticastTable;

void registerForwardingTables(ObjectStore& store);

}  // namespace kxt::agent
