/*
 * Defines four tables of static forwarding entries, two for unicast and two for multicast
 * addresses, and the conditions their rows must meet. Each table descriptor carries a small check
 * function that passes the table's ForwardingRule to checkForwardingRow(), which answers 0 or an
 * SNMP error. kRuledTables pairs the tables with the same rules for registration and for the
 * commit rule, which removes entries once their VLAN's row is destroyed. Three tables depend on
 * kVlanStaticTable in this way; the NLB unicast table has no VLAN in its index.
 */
#include "agent/ForwardingTables.h"

#include "agent/SetTransaction.h"
#include "agent/SwitchMib.h"
#include "agent/VlanRules.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <optional>

namespace kxt::agent {

namespace {

// What a forwarding table's rows must satisfy, as data: where the VLAN and the
// MAC address sit in its index, which kind of address it holds, and which
// columns carry its ports.
struct ForwardingRule {
    std::optional<std::size_t> vlanPart;  // index part naming a VLAN, if any
    std::size_t macPart;                  // index part holding the MAC address
    bool groupAddress;                    // multicast table: the group bit must be set
    unsigned portsColumn;
    unsigned maxPorts = kPortCount;
    unsigned forbiddenColumn = 0;         // 0: the table has none
};

// The group bit is the lowest bit of the first octet: 0x01 and 0x33 are group addresses, 0x02 is
// not. An empty address counts as not being one.
bool isGroupAddress(const std::string& mac) { return !mac.empty() && (static_cast<unsigned char>(mac[0]) & 0x01) != 0; }

// Looks at ports 1 to kPortCount only, so bits for higher ports do not add to the count.
unsigned portCount(const std::string& list)
{
    unsigned count = 0;
    for (unsigned port = 1; port <= kPortCount; ++port)
        count += portListHas(list, port);
    return count;
}

bool sharesPort(const std::string& a, const std::string& b)
{
    for (unsigned port = 1; port <= kPortCount; ++port)
        if (portListHas(a, port) && portListHas(b, port))
            return true;
    return false;
}

// The address and VLAN are checked only on creation, because they belong to the index, which
// identifies the row; the port checks run on later changes as well. A row being destroyed passes,
// so an entry can be removed whatever it holds.
int checkForwardingRow(const ForwardingRule& rule, const RowChangeContext& change)
{
    if (change.destroyed)
        return 0;
    const auto& row = change.row;
    if (change.created) {
        // The size test guards the MAC subscript, and the VLAN subscript below as well, because in
        // each rule that has a VLAN its part comes before the MAC part. Keep that order in new
        // rules.
        if (row.indexValues.size() <= rule.macPart || isGroupAddress(row.indexValues[rule.macPart].octets) != rule.groupAddress)
            return SNMP_ERR_NOCREATION;  // this table can never hold that address
        // The entry's VLAN may come to exist later: not now, but not never.
        if (rule.vlanPart &&
            !change.store.hasRow(kVlanStaticTable, {static_cast<std::uint32_t>(row.indexValues[*rule.vlanPart].number)}))
            return SNMP_ERR_INCONSISTENTNAME;
    }
    const auto* ports = row.column(rule.portsColumn);
    // Only the static unicast rule sets a lower limit, 1; the others allow kPortCount, which
    // portCount() cannot exceed.
    if (ports && portCount(ports->octets) > rule.maxPorts)
        return SNMP_ERR_INCONSISTENTVALUE;
    if (rule.forbiddenColumn) {
        const auto* forbidden = row.column(rule.forbiddenColumn);
        // Egress ports 1 and 2 with forbidden ports 2 and 3 share port 2, so the change is
        // refused.
        if (ports && forbidden && sharesPort(ports->octets, forbidden->octets))
            return SNMP_ERR_INCONSISTENTVALUE;
    }
    return 0;
}

// The first two values are positions in the table's index array, counted from 0, whereas the port
// columns are column numbers. The NLB multicast MAC address is thus part 1 here although it is
// column 2.
constexpr ForwardingRule kStaticUnicastRule{0, 1, false, 3, 1};
constexpr ForwardingRule kStaticMulticastRule{0, 1, true, 3, kPortCount, 4};
constexpr ForwardingRule kNlbUnicastRule{std::nullopt, 0, false, 2};
constexpr ForwardingRule kNlbMulticastRule{0, 1, true, 3};

// A check function receives only the change, so each table needs its own to supply the rule.
int checkStaticUnicastRow(const RowChangeContext& change) { return checkForwardingRow(kStaticUnicastRule, change); }
int checkStaticMulticastRow(const RowChangeContext& change) { return checkForwardingRow(kStaticMulticastRule, change); }
int checkNlbUnicastRow(const RowChangeContext& change) { return checkForwardingRow(kNlbUnicastRule, change); }
int checkNlbMulticastRow(const RowChangeContext& change) { return checkForwardingRow(kNlbMulticastRule, change); }

// Sixteen hex digits make the 8 octets that the port list columns require.
constexpr const char* kNoPorts = "0000000000000000";

// dot1qStaticUnicastEntry: INDEX { dot1qFdbId, dot1qStaticUnicastAddress, dot1qStaticUnicastReceivePort }
const ObjectDesc kStaticUnicastColumns[] = {
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "dot1qStaticUnicastAddress", kMacAddress, kNotAccessible, "000000000000"},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "dot1qStaticUnicastReceivePort", kInteger, kNotAccessible, "0"},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "dot1qStaticUnicastAllowedToGoTo", kBitString, kReadWrite, kNoPorts, 8, 8,
     nullptr, Role::Plain, checkPortList},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "dot1qStaticUnicastStatus", kInteger, kReadWrite, "3", 0, 0, "2,3",
     Role::EntryStatus},
};
// Receive port 0 means "from any port"; the switch has ten.
const IndexPart kStaticUnicastIndex[] = {{0, kGauge, 1, 4094}, {1, kMacAddress}, {2, kInteger, 0, kPortCount}};

// dot1qStaticMulticastEntry: INDEX { dot1qVlanIndex, dot1qStaticMulticastAddress, dot1qStaticMulticastReceivePort }
const ObjectDesc kStaticMulticastColumns[] = {
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "dot1qStaticMulticastAddress", kMacAddress, kNotAccessible, "000000000000"},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "dot1qStaticMulticastReceivePort", kInteger, kNotAccessible, "0"},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "dot1qStaticMulticastStaticEgressPorts", kBitString, kReadWrite, kNoPorts, 8, 8,
     nullptr, Role::Plain, checkPortList},
    {"1.3.6.1.2.1.17.7.1.3.2.1.4", "dot1qStaticMulticastForbiddenEgressPorts", kBitString, kReadWrite, kNoPorts, 8,
     8, nullptr, Role::Plain, checkPortList},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "dot1qStaticMulticastStatus", kInteger, kReadWrite, "3", 0, 0, "2,3",
     Role::EntryStatus},
};
const IndexPart kStaticMulticastIndex[] = {{0, kGauge, 1, 4094}, {1, kMacAddress}, {2, kInteger, 0, kPortCount}};

// NLB unicast entry: INDEX { MAC address }
const ObjectDesc kNlbUnicastColumns[] = {
    {ENTERPRISE_ROOT ".12.77.3.1.1.1", "nlbUnicastMacAddress", kMacAddress, kNotAccessible, "000000000000"},
    {ENTERPRISE_ROOT ".12.77.3.1.1.2", "nlbUnicastEgressPorts", kBitString, kReadWrite, kNoPorts, 8, 8, nullptr,
     Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".12.77.3.1.1.3", "nlbUnicastRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
const IndexPart kNlbUnicastIndex[] = {{1, kMacAddress}};

// NLB multicast entry: INDEX { VLAN ID, MAC address }
const ObjectDesc kNlbMulticastColumns[] = {
    {ENTERPRISE_ROOT ".12.77.3.2.1.1", "nlbMulticastVlanId", kGauge, kNotAccessible, "0"},
    {ENTERPRISE_ROOT ".12.77.3.2.1.2", "nlbMulticastMacAddress", kMacAddress, kNotAccessible, "000000000000"},
    {ENTERPRISE_ROOT ".12.77.3.2.1.3", "nlbMulticastEgressPorts", kBitString, kReadWrite, kNoPorts, 8, 8, nullptr,
     Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".12.77.3.2.1.4", "nlbMulticastRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
// An index part begins with its column number in this table. The two dot1q tables above give 0 for
// their first part, since the VLAN or FDB number is not among their columns.
const IndexPart kNlbMulticastIndex[] = {{1, kGauge, 1, 4094}, {2, kMacAddress}};

}  // namespace

const TableDesc kStaticUnicastTable{"1.3.6.1.2.1.17.7.1.3.1.1", "dot1qStaticUnicastTable", kStaticUnicastColumns,
                                    kStaticUnicastIndex, {}, checkStaticUnicastRow};
const TableDesc kStaticMulticastTable{"1.3.6.1.2.1.17.7.1.3.2.1", "dot1qStaticMulticastTable",
                                      kStaticMulticastColumns, kStaticMulticastIndex, {}, checkStaticMulticastRow};
const TableDesc kNlbUnicastTable{ENTERPRISE_ROOT ".12.77.3.1.1", "nlbUnicastTable", kNlbUnicastColumns,
                                 kNlbUnicastIndex, {}, checkNlbUnicastRow};
const TableDesc kNlbMulticastTable{ENTERPRISE_ROOT ".12.77.3.2.1", "nlbMulticastTable", kNlbMulticastColumns,
                                   kNlbMulticastIndex, {}, checkNlbMulticastRow};

namespace {

// A table's rule is named twice, here and in its check function, and both must name the same one;
// otherwise creation and VLAN deletion would follow different rules.
struct RuledTable {
    const TableDesc* table;
    const ForwardingRule* rule;
};
const RuledTable kRuledTables[] = {{&kStaticUnicastTable, &kStaticUnicastRule},
                                   {&kStaticMulticastTable, &kStaticMulticastRule},
                                   {&kNlbUnicastTable, &kNlbUnicastRule},
                                   {&kNlbMulticastTable, &kNlbMulticastRule}};

// An entry lives in its VLAN: deleting the VLAN deletes the entries that name it.
void dropEntriesOfDeletedVlans(ObjectStore& store, const std::vector<Change>& changes)
{
    for (const auto& change : changes) {
        if (change.kind != Change::RowDestroyed || change.table != &kVlanStaticTable || change.index.size() != 1)
            continue;
        const std::uint64_t vid = change.index[0];
        for (const auto& [table, rule] : kRuledTables) {
            if (!rule->vlanPart)
                continue;
            // Walks a copy of the row indexes, because destroyRow() changes the set of rows while
            // the loop is running.
            for (const Oid& index : std::vector<Oid>(store.rows(*table).begin(), store.rows(*table).end())) {
                const auto parts = store.decodeIndex(*table, index);
                // When VLAN 20 goes, each row whose VLAN part decodes to 20 is destroyed, whatever
                // its address or receive port; a row whose index cannot be decoded stays. For the
                // static unicast table the FDB number is taken as the VLAN number.
                if (parts && (*parts)[*rule->vlanPart].number == vid)
                    store.destroyRow(*table, index);
            }
        }
    }
}

}  // namespace

// kVlanStaticTable is not added here, yet entries in the tables with a VLAN part can be created
// only while their VLAN has a row in it.
void registerForwardingTables(ObjectStore& store)
{
    for (const auto& ruled : kRuledTables)
        store.addTable(*ruled.table);
    store.addCommitRule(dropEntriesOfDeletedVlans);
}

}  // namespace kxt::agent
