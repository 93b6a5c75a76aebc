#pragma once
// The switch's IP-to-MAC address table (ipNetToPhysicalTable of RFC 4293,
// 1.3.6.1.2.1.4.35.1) and its IPv6 static routes (enterprise IPv6 MIB,
// enterpriseRoot.12.26.3.1.1).
//
// ARP rules: IPv4 entries only (address type ipv4, four address octets); a
// new entry needs its MAC address in the creating set, a unicast one; the
// operator writes static or dynamic entries only. IPv6 routes: a prefix
// length of 0 to 128, an interface name of 1 to 12 characters and a next hop
// other than the destination; createAndGo with the status alone creates a
// route with metric 1, destroy alone removes it.
#include "agent/ObjectStore.h"

namespace kxt::agent {

extern const TableDesc kArpTable;
extern const TableDesc kIpv6StaticRouteTable;

void registerAddressTables(ObjectStore& store);

}  // namespace kxt::agent
