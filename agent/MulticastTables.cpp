/*
 * Defines the switch's IGMP, multicast VLAN and MLD tables as static descriptors and fills the
 * learned ones at run time. A join text reaches learn through committed, is split into a kind and
 * key=value fields, and becomes rows and port bits in the object store. tick then ages what was
 * learned: two IGMP tables count down in their own expiry columns, while host rows, MLD groups and
 * dynamic router ports count down in the maps groupTimers_ and routerTimers_. The descriptors must
 * be registered before anything is learned, and the learning code addresses columns by bare
 * number, so renumbering a column means changing both halves.
 */
#include "agent/MulticastTables.h"

#include "agent/SwitchMib.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <arpa/inet.h>

#include <sstream>
#include <stdexcept>

namespace kxt::agent {

namespace {

// Initial value of the port-list columns, two digits for each of the eight octets that their 8, 8
// length limits demand.
constexpr const char* kNoPorts = "0000000000000000";

// --- IGMP snooping (enterpriseRoot.12.73) ------------------------------------

// Indexed by VID (no column of its own), source and group address.
const ObjectDesc kIgmpGroupColumns[] = {
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.1", "igmpSnoopingGroupSrcAddr", kIpAddress, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.2", "igmpSnoopingGroupGrpAddr", kIpAddress, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.3", "igmpSnoopingGroupIncludePorts", kBitString, kReadOnly, kNoPorts, 8, 8},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.4", "igmpSnoopingGroupExcludePorts", kBitString, kReadOnly, kNoPorts, 8, 8},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.5", "igmpSnoopingGroupRouterPorts", kBitString, kReadOnly, kNoPorts, 8, 8},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.6", "igmpSnoopingGroupUpTime", kInteger, kReadOnly, "0"},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.7", "igmpSnoopingGroupExpiryTime", kInteger, kReadOnly, "0"},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.8", "igmpSnoopingGroupReportCount", kInteger, kReadOnly, "0"},
};
// Key order is VID, source, group; the leading 0 marks a key with no column. clearDynamic and tick
// read the group as decoded part 2, so the order cannot change on its own.
const IndexPart kIgmpGroupIndex[] = {{0, kInteger, 1, 4094}, {1, kIpAddress}, {2, kIpAddress}};

// The column numbers run 5, 10, 15. routerPortsOf, learn and expireRouterPorts use these numbers
// directly.
const ObjectDesc kIgmpRouterPortColumns[] = {
    {ENTERPRISE_ROOT ".12.73.3.1.4.1.5", "igmpRouterStaticPorts", kBitString, kReadWrite, kNoPorts, 8, 8,
     nullptr, Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".12.73.3.1.4.1.10", "igmpRouterDynamicPorts", kBitString, kReadOnly, kNoPorts, 8, 8},
    {ENTERPRISE_ROOT ".12.73.3.1.4.1.15", "igmpRouterForbiddenPorts", kBitString, kReadWrite, kNoPorts, 8, 8,
     nullptr, Role::Plain, checkPortList},
};
// Shared by the IGMP router port table and the MLD query counter table, neither of which has a
// column for the VID.
const IndexPart kVlanIndex[] = {{0, kInteger, 1, 4094}};
// Seeds a single row, for VLAN 1. learn creates the rows of other VLANs when a router is first
// heard there.
const RowSeed kDefaultVlanRow[] = {{"1", {}}};

// committed handles a write of 2 to column 100 by destroying the whole row, so that column needs
// no reset afterwards.
const ObjectDesc kIgmpDataDrivenColumns[] = {
    {ENTERPRISE_ROOT ".12.73.3.1.3.1.1", "igmpDataDrivenGroupAddr", kIpAddress, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".12.73.3.1.3.1.2", "igmpDataDrivenRouterPorts", kBitString, kReadOnly, kNoPorts, 8, 8},
    {ENTERPRISE_ROOT ".12.73.3.1.3.1.3", "igmpDataDrivenUpTime", kInteger, kReadOnly, "0"},
    {ENTERPRISE_ROOT ".12.73.3.1.3.1.4", "igmpDataDrivenExpiryTime", kInteger, kReadOnly, "0"},
    // other (1) reads back; clear (2) removes the group.
    {ENTERPRISE_ROOT ".12.73.3.1.3.1.100", "igmpDataDrivenClearGroup", kInteger, kReadWrite, "1", 0, 0, "1,2",
     Role::Action},
};
// With no source in the key, the group is decoded part 1 here, not part 2 as in the snooping group
// table.
const IndexPart kIgmpDataDrivenIndex[] = {{0, kInteger, 1, 4094}, {1, kIpAddress}};

// Per VLAN: queries received, under the IGMP tree where the switch keeps it.
const ObjectDesc kMldRxQueryColumns[] = {
    {ENTERPRISE_ROOT ".12.73.2.2.3.1.20", "mldVlanCounterTotalRxQuery", kCounter, kReadOnly, "0"},
};

// --- the model's IGMP MIB (enterpriseRoot.11.113.1.1.2.7) ----------------------

const ObjectDesc kIgmpScalars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.12.1", "igmpDynamicIpMulticastMaxEntry", kInteger, kReadWrite, "256", 1, 256},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.1", "igmpClearDynamicVid", kInteger, kReadWrite, "0", 0, 4094},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.2", "igmpClearDynamicIp", kIpAddress, kReadWrite, "0.0.0.0"},
    // all (1), vlan (2), group (3) clear; other (4) reads back.
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.3", "igmpClearDynamicAction", kInteger, kReadWrite, "4", 0, 0,
     "1,2,3,4", Role::Action},
    {kMulticastJoinHook, "simMulticastJoin", kDisplayString, kReadWrite, "", 0, 255, nullptr, Role::Action},
};

// The MAC column has no initial value, so learn writes it right after it makes sure that the row
// exists.
const ObjectDesc kIgmpInformationColumns[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1.1", "igmpInfoVid", kInteger, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1.2", "igmpInfoGroup", kIpAddress, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1.3", "igmpInfoMac", kMacAddress, kReadOnly, nullptr},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1.4", "igmpInfoPortMap", kBitString, kReadOnly, kNoPorts, 8, 8},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1.5", "igmpInfoReportCount", kInteger, kReadOnly, "0"},
};
// The source address is not part of this key, so joins for one group from several sources in a
// VLAN share a row and add to one report count.
const IndexPart kIgmpInformationIndex[] = {{1, kInteger, 1, 4094}, {2, kIpAddress}};

// The host's address is both the last key and a readable column.
const ObjectDesc kIgmpHostColumns[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.13.1.1", "igmpHostVid", kInteger, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.13.1.2", "igmpHostGroup", kIpAddress, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.13.1.3", "igmpHostPort", kInteger, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.13.1.4", "igmpHostIp", kIpAddress, kReadOnly, nullptr},
};
// The port is part of the key: a host heard for the same group on two ports has two rows, each
// with its own timer.
const IndexPart kIgmpHostIndex[] = {{1, kInteger, 1, 4094}, {2, kIpAddress}, {3, kInteger, 1, kPortCount},
                                    {4, kIpAddress}};

// Accepts -1 to 7, both ends included; -1 is also the column's initial value. The limits live here
// because the descriptor leaves its own at 0, 0.
int checkRemapPriority(const Value& proposed, const RowView&)
{
    return proposed.integer() >= -1 && proposed.integer() <= 7 ? 0 : SNMP_ERR_WRONGVALUE;
}

// Column 2, the name, is the one checkMulticastVlanRow insists on; the four port lists that can be
// written go through checkPortList.
const ObjectDesc kMulticastVlanColumns[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.1", "mvlanVid", kInteger, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.2", "mvlanName", kDisplayString, kReadWrite, "", 0, 32},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.3", "mvlanSourcePorts", kBitString, kReadWrite, kNoPorts, 8, 8, nullptr,
     Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.4", "mvlanMemberPorts", kBitString, kReadWrite, kNoPorts, 8, 8, nullptr,
     Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.5", "mvlanTagMemberPorts", kBitString, kReadWrite, kNoPorts, 8, 8,
     nullptr, Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.6", "mvlanState", kInteger, kReadWrite, "2", 0, 0, "1,2"},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.7", "mvlanReplaceSourceIp", kIpAddress, kReadWrite, "0.0.0.0"},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.8", "mvlanRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.9", "mvlanUntagSourcePorts", kBitString, kReadWrite, kNoPorts, 8, 8,
     nullptr, Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.10", "mvlanRemapPriority", kInteger, kReadWrite, "-1", 0, 0, nullptr,
     Role::Plain, checkRemapPriority},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.11", "mvlanReplacePriority", kInteger, kReadWrite, "2", 0, 0, "1,2"},
};
// The range starts at 2, so VLAN 1 cannot be made a multicast VLAN. The group range table below
// uses the same limits.
const IndexPart kMulticastVlanIndex[] = {{1, kInteger, 2, 4094}};

// A multicast VLAN is created with its name.
int checkMulticastVlanRow(const RowChangeContext& change)
{
    // Changes that do not create a row pass, so this check guards the name at creation and not in
    // later writes.
    if (!change.created)
        return 0;
    // Column 2 is mvlanName. A name that is absent and a name that is empty are refused alike,
    // with inconsistentValue.
    const Value* name = change.row.column(2);
    return name && !name->octets.empty() ? 0 : SNMP_ERR_INCONSISTENTVALUE;
}

// "To IP" is the last key and readable too.
const ObjectDesc kMulticastVlanGroupColumns[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.9.1.1", "mvlanGroupVid", kInteger, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.9.1.2", "mvlanGroupFromIp", kIpAddress, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.9.1.3", "mvlanGroupToIp", kIpAddress, kReadOnly, nullptr},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.9.1.4", "mvlanGroupStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
// Both ends of the range are keys, so the same start with a different end is a separate row.
// checkMulticastVlanGroupRow relies on this order of VID, from, to.
const IndexPart kMulticastVlanGroupIndex[] = {{1, kInteger, 2, 4094}, {2, kIpAddress}, {3, kIpAddress}};

std::uint32_t hostOrder(const Value& address)
{
    std::uint32_t value = 0;
    for (unsigned char byte : address.octets)
        value = value << 8 | byte;
    return value;
}

bool isMulticast(std::uint32_t address) { return (address >> 28) == 0xE; }

// A group range runs upwards over IPv4 multicast addresses.
int checkMulticastVlanGroupRow(const RowChangeContext& change)
{
    // The size test protects the two subscripts below; a row without exactly three decoded keys is
    // passed without a range check.
    if (!change.created || change.row.indexValues.size() != 3)
        return 0;
    const std::uint32_t from = hostOrder(change.row.indexValues[1]);
    const std::uint32_t to = hostOrder(change.row.indexValues[2]);
    return isMulticast(from) && isMulticast(to) && from <= to ? 0 : SNMP_ERR_INCONSISTENTVALUE;
}

// --- MLD snooping (enterpriseRoot.12.34) ----------------------------------------

// IPv6 keys are 16 sub-identifiers, without a length.
const ObjectDesc kMldGroupColumns[] = {
    {ENTERPRISE_ROOT ".12.34.3.5.1.1", "mldGroupVid", kInteger, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".12.34.3.5.1.2", "mldGroupAddress", kIpv6Address, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".12.34.3.5.1.3", "mldGroupSourceAddress", kIpv6Address, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".12.34.3.5.1.4", "mldGroupIncludePorts", kBitString, kReadOnly, kNoPorts, 8, 8},
    {ENTERPRISE_ROOT ".12.34.3.5.1.5", "mldGroupExcludePorts", kBitString, kReadOnly, kNoPorts, 8, 8},
};
// Unlike the IGMP snooping key, the group comes before the source. learn builds its key in this
// same order.
const IndexPart kMldGroupIndex[] = {{1, kInteger, 1, 4094}, {2, kIpv6Address}, {3, kIpv6Address}};

// Dynamic ports are column 3 here but column 10 in the IGMP router port table, which is why learn
// and expireRouterPorts pick the column by table.
const ObjectDesc kMldRouterPortColumns[] = {
    {ENTERPRISE_ROOT ".12.34.3.4.1.1", "mldRouterVid", kInteger, kNotAccessible, nullptr},
    {ENTERPRISE_ROOT ".12.34.3.4.1.2", "mldRouterStaticPorts", kBitString, kReadWrite, kNoPorts, 8, 8, nullptr,
     Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".12.34.3.4.1.3", "mldRouterDynamicPorts", kBitString, kReadOnly, kNoPorts, 8, 8},
    {ENTERPRISE_ROOT ".12.34.3.4.1.4", "mldRouterForbiddenPorts", kBitString, kReadWrite, kNoPorts, 8, 8, nullptr,
     Role::Plain, checkPortList},
};
const IndexPart kMldRouterPortIndex[] = {{1, kInteger, 1, 4094}};

// --- learning -------------------------------------------------------------------

constexpr int kDefaultTimer = 260;

struct Join {
    std::string kind;
    std::map<std::string, std::string> fields;

    // For fields the join cannot do without. The reference points into the map, so it must not
    // outlive the Join.
    const std::string& field(const std::string& name) const
    {
        const auto found = fields.find(name);
        if (found == fields.end())
            throw std::invalid_argument("join text lacks " + name + "=");
        return found->second;
    }
    // Returns a copy, because the fallback is often a temporary built from a literal and a
    // reference to it would dangle.
    std::string fieldOr(const std::string& name, const std::string& otherwise) const
    {
        const auto found = fields.find(name);
        return found == fields.end() ? otherwise : found->second;
    }
    // Reads a required decimal field and checks it against both limits, inclusive. Every failure
    // leaves as a standard exception, including those std::stoul throws for text without digits or
    // for overflow.
    unsigned number(const std::string& name, unsigned min, unsigned max) const
    {
        const std::string& text = field(name);
        std::size_t used = 0;
        const unsigned long value = std::stoul(text, &used);
        // Comparing used with the length rejects trailing text such as "10x", which std::stoul
        // alone would read as 10. A "-1" wraps to a huge value and fails the upper limit.
        if (used != text.size() || value < min || value > max)
            throw std::invalid_argument("join " + name + "=" + text + " out of range");
        return static_cast<unsigned>(value);
    }
    // Counted in calls of tick, since each call takes one off. A timer that is given must lie in 1
    // to 86400; a bad one throws and does not fall back to the default.
    int timer() const
    {
        return fields.count("timer") ? static_cast<int>(number("timer", 1, 86400)) : kDefaultTimer;
    }
};

// Splits on white space, so a value cannot contain a blank. A repeated key keeps its last value,
// and unknown keys are stored without complaint. Empty text yields an empty kind.
Join parseJoin(const std::string& text)
{
    std::istringstream words(text);
    Join join;
    words >> join.kind;
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("join word without '=': " + word);
        // Splits at the first '=', so any further ones belong to the value.
        join.fields[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return join;
}

// Turns address text into octets in network order, 4 for AF_INET and 16 for AF_INET6; the buffer
// is sized for the longer. Text that does not parse in the given family throws.
Value address(int family, const std::string& text)
{
    unsigned char bytes[16];
    if (inet_pton(family, text.c_str(), bytes) != 1)
        throw std::invalid_argument("not an address: " + text);
    const int syntax = family == AF_INET ? kIpAddress : kIpv6Address;
    return Value::ofOctets(syntax, std::string(reinterpret_cast<char*>(bytes), family == AF_INET ? 4 : 16));
}

// Joins the encoded keys into a row index. The parts must come in the order of the table's index
// description and must not outnumber it, since each is encoded by the description at its own
// position.
Oid indexOf(const TableDesc& table, const std::vector<Value>& parts)
{
    Oid index;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Oid part = ObjectStore::encodeIndexPart(table.index[i], parts[i]);
        index.insert(index.end(), part.begin(), part.end());
    }
    return index;
}

// Null means the cell does not exist. Otherwise the pointer leads into the store's cell, so
// callers that modify a value copy it first and write it back with put.
const Value* cellValue(const ObjectStore& store, const TableDesc& table, unsigned column, const Oid& index)
{
    const auto* cell = store.cell(ObjectStore::cellOid(table, column, index));
    return cell ? &cell->value : nullptr;
}

void putInteger(ObjectStore& store, const TableDesc& table, unsigned column, const Oid& index, std::int64_t value)
{
    store.put(ObjectStore::cellOid(table, column, index), Value::ofInteger(value));
}

// Sets one port's bit and keeps the others. Port 1 is the top bit of octet 0; port 10 is octet 9 /
// 8 = 1, mask 0x80 >> 1 = 0x40. The port must be at least 1 and fit in the list; learn checks that
// through Join::number.
void addPort(ObjectStore& store, const TableDesc& table, unsigned column, const Oid& index, unsigned port)
{
    const Value* list = cellValue(store, table, column, index);
    std::string ports = list ? list->octets : std::string(kPortListBytes, '\0');
    // Brings a stored list of another length to the fixed size, so that the subscript below stays
    // inside the string.
    ports.resize(kPortListBytes, '\0');
    ports[(port - 1) / 8] = static_cast<char>(static_cast<unsigned char>(ports[(port - 1) / 8]) |
                                              (0x80u >> ((port - 1) % 8)));
    store.put(ObjectStore::cellOid(table, column, index), Value::ofOctets(kBitString, ports));
}

// Static and dynamic router ports of a VLAN (the forbidden ones never count).
std::string routerPortsOf(const ObjectStore& store, unsigned vid)
{
    std::string ports(kPortListBytes, '\0');
    const Oid index{vid};
    // Columns 5 and 10 are merged before column 15 is masked out, so a forbidden port wins: static
    // 0x80 and dynamic 0x40 give 0xC0, and forbidden 0x80 leaves 0x40. A VLAN without a row yields
    // an empty list.
    for (unsigned column : {5u, 10u})
        if (const Value* list = cellValue(store, kIgmpRouterPortTable, column, index))
            for (std::size_t i = 0; i < ports.size() && i < list->octets.size(); ++i)
                ports[i] = static_cast<char>(ports[i] | list->octets[i]);
    if (const Value* forbidden = cellValue(store, kIgmpRouterPortTable, 15, index))
        for (std::size_t i = 0; i < ports.size() && i < forbidden->octets.size(); ++i)
            ports[i] = static_cast<char>(ports[i] & ~forbidden->octets[i]);
    return ports;
}

// Snooped and data-driven groups draw on one limit. Information, host and MLD rows are not
// counted.
std::size_t learnedIgmpEntries(const ObjectStore& store)
{
    return store.rows(kIgmpGroupTable).size() + store.rows(kIgmpDataDrivenTable).size();
}

// Reads the scalar's instance 0; a scalar that is not in the store reads as 0.
std::int64_t scalarInteger(const ObjectStore& store, const char* oid)
{
    const auto* cell = store.cell(concat(oidOf(oid), {0}));
    return cell ? cell->value.integer() : 0;
}

// The MAC address an IPv4 group maps to: 01:00:5E and its low 23 bits.
Value groupMac(const Value& group)
{
    std::string mac{'\x01', '\x00', '\x5E', static_cast<char>(group.octets[1] & 0x7F), group.octets[2],
                    group.octets[3]};
    return Value::ofOctets(kMacAddress, mac);
}

}  // namespace

// Tables are told apart by address, both in committed and in the timer keys, so code must refer to
// these objects and not to copies of them.
const TableDesc kIgmpGroupTable{ENTERPRISE_ROOT ".12.73.2.1.2.1", "igmpSnoopingGroupTable", kIgmpGroupColumns,
                                kIgmpGroupIndex};
const TableDesc kIgmpRouterPortTable{ENTERPRISE_ROOT ".12.73.3.1.4.1", "igmpRouterPortTable",
                                     kIgmpRouterPortColumns, kVlanIndex, kDefaultVlanRow};
const TableDesc kIgmpDataDrivenTable{ENTERPRISE_ROOT ".12.73.3.1.3.1", "igmpDataDrivenLearningGroupTable",
                                     kIgmpDataDrivenColumns, kIgmpDataDrivenIndex};
const TableDesc kMldRxQueryTable{ENTERPRISE_ROOT ".12.73.2.2.3.1", "mldVlanCounterTable", kMldRxQueryColumns,
                                 kVlanIndex, kDefaultVlanRow};
const TableDesc kIgmpInformationTable{ENTERPRISE_ROOT ".11.113.1.1.2.7.5.1", "igmpInformationTable",
                                      kIgmpInformationColumns, kIgmpInformationIndex};
const TableDesc kIgmpHostTable{ENTERPRISE_ROOT ".11.113.1.1.2.7.13.1", "igmpSnoopingHostTable", kIgmpHostColumns,
                               kIgmpHostIndex};
// The empty braces stand for no seeded rows and hold the place before the row check.
const TableDesc kMulticastVlanTable{ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1", "multicastVlanTable",
                                    kMulticastVlanColumns, kMulticastVlanIndex, {}, checkMulticastVlanRow};
const TableDesc kMulticastVlanGroupTable{ENTERPRISE_ROOT ".11.113.1.1.2.7.9.1", "multicastVlanGroupTable",
                                         kMulticastVlanGroupColumns, kMulticastVlanGroupIndex, {},
                                         checkMulticastVlanGroupRow};
const TableDesc kMldGroupTable{ENTERPRISE_ROOT ".12.34.3.5.1", "mldSnoopingGroupTable", kMldGroupColumns,
                               kMldGroupIndex};
const TableDesc kMldRouterPortTable{ENTERPRISE_ROOT ".12.34.3.4.1", "mldRouterPortTable", kMldRouterPortColumns,
                                    kMldRouterPortIndex, kDefaultVlanRow};

// Must run before learning: without the scalars the entry limit reads as 0, and learn would drop
// every new IGMP or data-driven group.
void registerMulticastTables(ObjectStore& store)
{
    store.addScalars(kIgmpScalars);
    for (const auto* table : {&kIgmpGroupTable, &kIgmpRouterPortTable, &kIgmpDataDrivenTable, &kMldRxQueryTable,
                              &kIgmpInformationTable, &kIgmpHostTable, &kMulticastVlanTable,
                              &kMulticastVlanGroupTable, &kMldGroupTable, &kMldRouterPortTable})
        store.addTable(*table);
}

// Takes one join, creates the row it needs or refreshes the one there, and restarts its timer. It
// throws on text it cannot use, and its caller must catch that; a full table is no error and
// simply returns.
void MulticastLearning::learn(const std::string& joinText)
{
    const Join join = parseJoin(joinText);
    const unsigned vid = join.number("vlan", 1, 4094);
    const int timer = join.timer();
    if (join.kind == "igmp-router" || join.kind == "mld-router") {
        const bool igmp = join.kind == "igmp-router";
        const TableDesc& table = igmp ? kIgmpRouterPortTable : kMldRouterPortTable;
        const unsigned port = join.number("port", 1, kPortCount);
        if (!store_.hasRow(table, {vid}))
            store_.createRow(table, {vid});
        // Only the dynamic list is touched, so configured static and forbidden ports stay as they
        // were set.
        addPort(store_, table, igmp ? 10 : 3, {vid}, port);
        // The key includes the port, so each router port ages separately, and hearing the router
        // again restarts its countdown.
        routerTimers_[{&table, vid, port}] = timer;
        if (!igmp) {
            if (!store_.hasRow(kMldRxQueryTable, {vid}))
                store_.createRow(kMldRxQueryTable, {vid});
            // An MLD router join counts as one received query. The row was ensured just above, so
            // the counter cell can be read without a null test.
            const Oid counter = ObjectStore::cellOid(kMldRxQueryTable, 20, {vid});
            store_.put(counter, Value::ofNumber(kCounter, store_.cell(counter)->value.number + 1));
        }
        return;
    }
    if (join.kind == "mld") {
        // A join without a source is stored under "::", which makes it a row of its own beside
        // those with a source.
        const Oid index = indexOf(kMldGroupTable, {Value::ofInteger(vid), address(AF_INET6, join.field("group")),
                                                   address(AF_INET6, join.fieldOr("source", "::"))});
        if (!store_.hasRow(kMldGroupTable, index))
            store_.createRow(kMldGroupTable, index);
        addPort(store_, kMldGroupTable, join.fieldOr("mode", "include") == "exclude" ? 5 : 4, index,
                join.number("port", 1, kPortCount));
        // The MLD table has no timer column: it ages like the IGMP groups.
        groupTimers_[{&kMldGroupTable, index}] = timer;
        return;
    }
    const Value group = address(AF_INET, join.field("group"));
    if (!isMulticast(hostOrder(group)))
        throw std::invalid_argument("not a multicast group: " + join.field("group"));
    // Read on each join, so a changed limit applies from the next one. Rows above a lowered limit
    // are not removed; they leave as they age.
    const std::size_t maximum = static_cast<std::size_t>(scalarInteger(store_, ENTERPRISE_ROOT ".11.113.1.1.2.7.12.1"));
    if (join.kind == "data") {
        const Oid index = indexOf(kIgmpDataDrivenTable, {Value::ofInteger(vid), group});
        if (!store_.hasRow(kIgmpDataDrivenTable, index)) {
            // The limit is tested for new rows alone, so known groups are still refreshed when the
            // table is full. With a limit of 256 and 256 entries held, another group is dropped
            // without a message.
            if (learnedIgmpEntries(store_) >= maximum)
                return;
            store_.createRow(kIgmpDataDrivenTable, index);
        }
        // This is a snapshot: a router port that appears or expires later shows up here at the
        // group's next join.
        store_.put(ObjectStore::cellOid(kIgmpDataDrivenTable, 2, index),
                   Value::ofOctets(kBitString, routerPortsOf(store_, vid)));
        // Restarts the expiry column and leaves the up-time column to run on.
        putInteger(store_, kIgmpDataDrivenTable, 4, index, timer);
        return;
    }
    if (join.kind != "igmp")
        throw std::invalid_argument("unknown join kind: " + join.kind);
    const unsigned port = join.number("port", 1, kPortCount);
    const Oid index = indexOf(kIgmpGroupTable,
                              {Value::ofInteger(vid), address(AF_INET, join.fieldOr("source", "0.0.0.0")), group});
    if (!store_.hasRow(kIgmpGroupTable, index)) {
        if (learnedIgmpEntries(store_) >= maximum)
            return;
        store_.createRow(kIgmpGroupTable, index);
    }
    // Any mode other than "exclude" is taken as include.
    addPort(store_, kIgmpGroupTable, join.fieldOr("mode", "include") == "exclude" ? 4 : 3, index, port);
    store_.put(ObjectStore::cellOid(kIgmpGroupTable, 5, index), Value::ofOctets(kBitString, routerPortsOf(store_, vid)));
    putInteger(store_, kIgmpGroupTable, 7, index, timer);
    // The row exists by now and its count starts at "0", so the cell can be read directly.
    putInteger(store_, kIgmpGroupTable, 8, index, cellValue(store_, kIgmpGroupTable, 8, index)->integer() + 1);

    // The per-group summary is updated after the limit test, so a join refused there leaves no
    // information or host row behind.
    const Oid information = indexOf(kIgmpInformationTable, {Value::ofInteger(vid), group});
    if (!store_.hasRow(kIgmpInformationTable, information))
        store_.createRow(kIgmpInformationTable, information);
    store_.put(ObjectStore::cellOid(kIgmpInformationTable, 3, information), groupMac(group));
    addPort(store_, kIgmpInformationTable, 4, information, port);
    putInteger(store_, kIgmpInformationTable, 5, information,
               cellValue(store_, kIgmpInformationTable, 5, information)->integer() + 1);

    if (join.fields.count("host")) {
        const Oid host = indexOf(kIgmpHostTable, {Value::ofInteger(vid), group, Value::ofInteger(port),
                                                  address(AF_INET, join.field("host"))});
        if (!store_.hasRow(kIgmpHostTable, host))
            store_.createRow(kIgmpHostTable, host);
        // The host table has no expiry column, so its countdown is kept in groupTimers_ and tick
        // removes the row when it runs out.
        groupTimers_[{&kIgmpHostTable, host}] = timer;
    }
}

// Runs the actions behind written values once they are in the store: the join hook, the clear
// action and the per-row clear. It reads the values back from the store, and changes that are not
// value changes are passed over.
void MulticastLearning::committed(const std::vector<Change>& changes)
{
    for (const auto& change : changes) {
        if (!change.desc || change.kind != Change::ValueChanged)
            continue;
        const Oid oid = oidOf(change.desc->oid);
        if (oid == oidOf(kMulticastJoinHook)) {
            const auto* join = store_.cell(concat(oid, {0}));
            if (join && !join->value.octets.empty()) {
                try {
                    learn(join->value.octets);
                } catch (const std::exception&) {
                    // A join the switch cannot parse is a packet it drops.
                }
            }
            // Emptied whether or not the join was usable, so the text does not stay readable after
            // it has been handled.
            store_.put(concat(oid, {0}), Value::ofOctets(kDisplayString, ""));
        } else if (oid == oidOf(ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.3")) {
            // The VID and address scalars are read at this point, so they must hold the wanted
            // target by the time the action is written.
            clearDynamic();
        } else if (change.table == &kIgmpDataDrivenTable && ObjectStore::columnDesc(kIgmpDataDrivenTable, 100) ==
                                                                 change.desc) {
            // Writing 1 (other) changes nothing; 2 removes this row alone.
            const Value* clear = cellValue(store_, kIgmpDataDrivenTable, 100, change.index);
            if (clear && clear->integer() == 2)
                store_.destroyRow(kIgmpDataDrivenTable, change.index);
        }
    }
}

// Removes the learned IPv4 entries the clear action names: all of them, those
// of one VLAN, or one group (of one VLAN, or of every VLAN with VID 0).
void MulticastLearning::clearDynamic()
{
    const std::int64_t action = scalarInteger(store_, ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.3");
    const auto vid = static_cast<std::uint64_t>(scalarInteger(store_, ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.1"));
    const auto* ipCell = store_.cell(concat(oidOf(ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.2"), {0}));
    const std::string ip = ipCell ? ipCell->value.octets : std::string();
    // Action 4 is the resting value and clears nothing.
    if (action < 1 || action > 3)
        return;
    // Where the VID and the group address lie in each table's index.
    struct Keys {
        const TableDesc* table;
        std::size_t groupPart;
    };
    // The group is part 2 in the snooping table, where the source precedes it, and part 1 in the
    // other three.
    for (const Keys keys : {Keys{&kIgmpGroupTable, 2}, Keys{&kIgmpDataDrivenTable, 1},
                            Keys{&kIgmpInformationTable, 1}, Keys{&kIgmpHostTable, 1}}) {
        // Walks a copy of the index set, because destroying rows changes the set the store keeps.
        for (const Oid& index : std::set<Oid>(store_.rows(*keys.table))) {
            const auto parts = store_.decodeIndex(*keys.table, index);
            if (!parts)
                continue;
            // VID 0 acts as a wildcard for action 3 only. With action 2 it matches no row, since
            // the indexes start at VLAN 1.
            const bool vlanMatches = (*parts)[0].number == vid || (action == 3 && vid == 0);
            const bool named = action == 1 || (action == 2 && vlanMatches) ||
                               (action == 3 && vlanMatches && (*parts)[keys.groupPart].octets == ip);
            if (named) {
                store_.destroyRow(*keys.table, index);
                // Dropping the timer keeps an old countdown from applying to a row learned again
                // under the same index. Of these four tables, learn sets such timers for host
                // rows; for the others the erase finds nothing.
                groupTimers_.erase({keys.table, index});
            }
        }
    }
    store_.put(concat(oidOf(ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.3"), {0}), Value::ofInteger(4));
}

// Ages everything by one step. The order matters: groups expire first, so that an information row
// can go in the same step as the last group that held it.
void MulticastLearning::tick()
{
    // Tables with their own up-time and expiry columns.
    struct Timed {
        const TableDesc* table;
        // Column numbers within the table; they differ between the two.
        unsigned upTime, expiry;
    };
    for (const Timed timed : {Timed{&kIgmpGroupTable, 6, 7}, Timed{&kIgmpDataDrivenTable, 3, 4}}) {
        for (const Oid& index : std::set<Oid>(store_.rows(*timed.table))) {
            const std::int64_t left = cellValue(store_, *timed.table, timed.expiry, index)->integer() - 1;
            // A timer of 3 shows 2 and then 1, and the third call removes the row.
            if (left <= 0) {
                store_.destroyRow(*timed.table, index);
                continue;
            }
            putInteger(store_, *timed.table, timed.expiry, index, left);
            putInteger(store_, *timed.table, timed.upTime, index,
                       cellValue(store_, *timed.table, timed.upTime, index)->integer() + 1);
        }
    }
    // IGMP information rows live while their VLAN has the group.
    for (const Oid& index : std::set<Oid>(store_.rows(kIgmpInformationTable))) {
        const auto parts = store_.decodeIndex(kIgmpInformationTable, index);
        bool held = false;
        // Any source will do: one snooping row with the same VID and group keeps the summary. An
        // index that cannot be decoded is never held, so its row is removed.
        for (const Oid& group : store_.rows(kIgmpGroupTable)) {
            const auto groupParts = store_.decodeIndex(kIgmpGroupTable, group);
            held = held || (groupParts && parts && (*groupParts)[0] == (*parts)[0] && (*groupParts)[2] == (*parts)[1]);
        }
        if (!held)
            store_.destroyRow(kIgmpInformationTable, index);
    }
    for (auto at = groupTimers_.begin(); at != groupTimers_.end();) {
        // The count drops before it is tested, so a timer of 1 ends on the first call. An entry
        // whose row has already gone, for example through a clear, is dropped early.
        if (--at->second > 0 && store_.hasRow(*at->first.first, at->first.second)) {
            ++at;
            continue;
        }
        if (store_.hasRow(*at->first.first, at->first.second))
            store_.destroyRow(*at->first.first, at->first.second);
        // erase returns the following entry, which keeps the loop valid after a removal.
        at = groupTimers_.erase(at);
    }
    expireRouterPorts();
}

// Counts down each router port and clears its bit at zero. The VLAN's row stays, with its other
// ports untouched.
void MulticastLearning::expireRouterPorts()
{
    for (auto at = routerTimers_.begin(); at != routerTimers_.end();) {
        if (--at->second > 0) {
            ++at;
            continue;
        }
        const auto& [table, vid, port] = at->first;
        const unsigned column = table == &kIgmpRouterPortTable ? 10 : 3;
        // If the row no longer exists, there is no bit to clear and only the timer goes.
        if (const Value* list = cellValue(store_, *table, column, {vid})) {
            std::string ports = list->octets;
            // Skips a port beyond the stored list's length. For port 10 the mask is ~0x40 on octet
            // 1, the reverse of addPort.
            if ((port - 1) / 8 < ports.size())
                ports[(port - 1) / 8] = static_cast<char>(ports[(port - 1) / 8] & ~(0x80u >> ((port - 1) % 8)));
            store_.put(ObjectStore::cellOid(*table, column, {vid}), Value::ofOctets(kBitString, ports));
        }
        // Must come last, because table, vid and port are references into the entry being erased.
        at = routerTimers_.erase(at);
    }
}

}  // namespace kxt::agent
