/*
 * Describes two address tables, the ARP cache and the IPv6 static routes, as constant data and
 * hands them to the object store. Each table joins column descriptors, index parts, seed rows and
 * a row check that answers 0 or an SNMP error code. Column checks look at one proposed value,
 * while the row checks look at the row as a whole, including its decoded index. The enums number
 * the columns, so they have to agree with the last arc of the column OIDs.
 */
#include "agent/AddressTables.h"

#include "agent/SwitchMib.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

namespace kxt::agent {

namespace {

// --- ARP ------------------------------------------------------------------

enum ArpColumn : unsigned {
    kArpIfIndex = 1, kArpAddressType, kArpAddress, kArpPhysAddress, kArpLastUpdated, kArpType, kArpState, kArpRowStatus,
};
enum ArpType : int { kArpOther = 1, kArpInvalid, kArpDynamic, kArpStatic, kArpLocal };
constexpr int kAddressTypeIpv4 = 1;
constexpr std::size_t kIpv4Bytes = 4;

// The operator can make an entry static or dynamic; local and other entries
// are the switch's own.
int checkArpType(const Value& proposed, const RowView&)
{
    const auto type = proposed.integer();
    return type == kArpStatic || type == kArpDynamic ? 0 : SNMP_ERR_WRONGVALUE;
}

// Expects six raw octets, not hex text. A first octet of 01 or 33 has its lowest bit set and is
// refused; 00A0C5000001 passes.
bool isUsableMac(const std::string& mac)
{
    // All zeros is no address; the group bit marks multicast and broadcast.
    return mac.size() == 6 && mac != std::string(6, '\0') && (static_cast<unsigned char>(mac[0]) & 1) == 0;
}

int checkArpRow(const RowChangeContext& change)
{
    // Deletion is let through before the index and MAC are looked at, so a row that would fail
    // those checks can still be removed.
    if (change.destroyed)
        return 0;
    const auto& row = change.row;
    if (row.indexValues.size() != 3)
        return SNMP_ERR_NOCREATION;
    // A bad index means the row cannot exist, hence noCreation for a new row; for a row already
    // there the answer is inconsistentValue.
    if (row.indexValues[1].integer() != kAddressTypeIpv4 || row.indexValues[2].octets.size() != kIpv4Bytes)
        return change.created ? SNMP_ERR_NOCREATION : SNMP_ERR_INCONSISTENTVALUE;
    // A new row holds the all-zero default until the set supplies an address, so creating one
    // without a MAC ends here with inconsistentValue.
    const Value* mac = row.column(kArpPhysAddress);
    return mac && isUsableMac(mac->octets) ? 0 : SNMP_ERR_INCONSISTENTVALUE;
}

const ObjectDesc kArpColumns[] = {
    {"1.3.6.1.2.1.4.35.1.1", "ipNetToPhysicalIfIndex", kInteger, kNotAccessible, "1"},
    {"1.3.6.1.2.1.4.35.1.2", "ipNetToPhysicalNetAddressType", kInteger, kNotAccessible, "1"},
    {"1.3.6.1.2.1.4.35.1.3", "ipNetToPhysicalNetAddress", kOctetString, kNotAccessible, ""},
    // A new entry starts without an address: the creating set must give one.
    {"1.3.6.1.2.1.4.35.1.4", "ipNetToPhysicalPhysAddress", kMacAddress, kReadWrite, "000000000000"},
    {"1.3.6.1.2.1.4.35.1.5", "ipNetToPhysicalLastUpdated", kTimeTicks, kReadOnly, "0"},
    {"1.3.6.1.2.1.4.35.1.6", "ipNetToPhysicalType", kInteger, kReadWrite, "4", 0, 0, "1,2,3,4,5", Role::Plain,
     checkArpType},
    {"1.3.6.1.2.1.4.35.1.7", "ipNetToPhysicalState", kInteger, kReadOnly, "1", 0, 0, "1,2,3,4,5,6,7"},
    {"1.3.6.1.2.1.4.35.1.8", "ipNetToPhysicalRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr, Role::RowStatus},
};
const IndexPart kArpIndex[] = {{1, kInteger, 1, 65535}, {2, kInteger, 0, 16}, {3, kOctetString, 0, 20}};

// The switch's own address and a learned neighbour on interface 1.
const CellSeed kArpOwn[] = {{kArpPhysAddress, "00A0C5511000"}, {kArpType, "5"}};
const CellSeed kArpGateway[] = {{kArpPhysAddress, "00A0C5000001"}, {kArpType, "3"}, {kArpState, "2"}};
// The index text is interface, address type, octet count, then the address: 1.1.4.10.90.90.90 is
// interface 1, type 1 (ipv4), 4 octets, 10.90.90.90.
const RowSeed kArpSeeds[] = {{"1.1.4.10.90.90.90", kArpOwn}, {"1.1.4.10.90.90.1", kArpGateway}};

// --- IPv6 static routes ---------------------------------------------------

enum RouteColumn : unsigned { kRouteDestination = 1, kRoutePrefix, kRouteInterface, kRouteNextHop };

int checkRouteRow(const RowChangeContext& change)
{
    if (change.destroyed)
        return 0;
    const auto& index = change.row.indexValues;
    if (index.size() != 4)
        return SNMP_ERR_NOCREATION;
    // The whole 16-octet addresses are compared, without applying the prefix length, so a next hop
    // inside the destination prefix is still accepted.
    return index[0].octets == index[3].octets ? SNMP_ERR_INCONSISTENTVALUE : 0;
}

const ObjectDesc kRouteColumns[] = {
    {ENTERPRISE_ROOT ".12.26.3.1.1.1", "ipv6StaticRouteDestination", kIpv6Address, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".12.26.3.1.1.2", "ipv6StaticRoutePrefixLength", kInteger, kNotAccessible, "0"},
    {ENTERPRISE_ROOT ".12.26.3.1.1.3", "ipv6StaticRouteInterfaceName", kDisplayString, kNotAccessible, ""},
    {ENTERPRISE_ROOT ".12.26.3.1.1.4", "ipv6StaticRouteNextHop", kIpv6Address, kReadOnly, nullptr},
    {ENTERPRISE_ROOT ".12.26.3.1.1.5", "ipv6StaticRouteMetric", kInteger, kReadWrite, "1", 1, 65535},
    {ENTERPRISE_ROOT ".12.26.3.1.1.7", "ipv6StaticRouteProtocol", kDisplayString, kReadOnly, "static"},
    {ENTERPRISE_ROOT ".12.26.3.1.1.8", "ipv6StaticRouteStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
// The four parts together are the key, so the same prefix may have several routes that differ in
// interface or next hop.
const IndexPart kRouteIndex[] = {
    {kRouteDestination, kIpv6Address}, {kRoutePrefix, kInteger, 0, 128}, {kRouteInterface, kDisplayString, 1, 12},
    {kRouteNextHop, kIpv6Address}};

// 2001:db8::/32 through fe80::1 on the System interface.
const CellSeed kRouteDocumentation[] = {{5, "2"}};
const RowSeed kRouteSeeds[] = {
    {"32.1.13.184.0.0.0.0.0.0.0.0.0.0.0.0.32.6.83.121.115.116.101.109.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1",
     kRouteDocumentation}};

}  // namespace

const TableDesc kArpTable{"1.3.6.1.2.1.4.35.1", "ipNetToPhysicalTable", kArpColumns, kArpIndex, kArpSeeds,
                          checkArpRow};
const TableDesc kIpv6StaticRouteTable{ENTERPRISE_ROOT ".12.26.3.1.1", "ipv6StaticRouteTable", kRouteColumns,
                                      kRouteIndex, kRouteSeeds, checkRouteRow};

void registerAddressTables(ObjectStore& store)
{
    store.addTable(kArpTable);
    store.addTable(kIpv6StaticRouteTable);
}

}  // namespace kxt::agent
