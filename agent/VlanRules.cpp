/*
 * Describes the Q-BRIDGE VLAN objects as constant descriptor tables, enforces the rules that span
 * several cells, and derives the current VLAN view from the static one. registerVlanObjects hands
 * the descriptors and the PVID rule to the store; checkStaticVlanRow judges one changed row, while
 * checkPvids judges a whole set by the state it would leave. CurrentVlans::sync must run again
 * after the static table changes, since it recomputes the current rows, the count and the next
 * free ID. Creation times live in the CurrentVlans object, so the same object has to serve
 * successive syncs.
 */
#include "agent/VlanRules.h"

#include "agent/SwitchMib.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>


namespace kxt::agent {

namespace {

constexpr unsigned kDefaultVlan = 1;
// 802.1Q reserves IDs 0 and 4095. This bounds the VLAN indexes, the PVID column and the search for
// a free ID.
constexpr unsigned kMaxVlanId = 4094;

// Column numbers of the tables below.
enum StaticColumn : unsigned { kStaticName = 1, kStaticEgress = 2, kStaticForbidden = 3, kStaticUntagged = 4, kStaticStatus = 5 };
enum PortVlanColumn : unsigned { kPvid = 1 };

// Bytewise AND with a result of kPortListBytes bytes whatever the input lengths; bytes missing
// from either input count as "no ports". Untagged FF C0 with egress F0 00 gives F0 00.
std::string intersection(const std::string& a, const std::string& b)
{
    std::string both(kPortListBytes, '\0');
    for (std::size_t i = 0; i < kPortListBytes && i < a.size() && i < b.size(); ++i)
        both[i] = static_cast<char>(a[i] & b[i]);
    return both;
}

// VLAN 1 cannot be deleted; no port may be an egress member and forbidden.
int checkStaticVlanRow(const RowChangeContext& change)
{
    const auto& row = change.row;
    // The conditional binds last: a destroy fails only for a row whose first index is 1, and an
    // empty index is accepted.
    if (change.destroyed)
        return !row.indexValues.empty() && row.indexValues[0].number == kDefaultVlan ? SNMP_ERR_INCONSISTENTVALUE : 0;
    const auto* egress = row.column(kStaticEgress);
    const auto* forbidden = row.column(kStaticForbidden);
    // With either list absent there is no pair to compare, so the row passes.
    if (!egress || !forbidden)
        return 0;
    for (unsigned port = 1; port <= kPortCount; ++port)
        if (portListHas(forbidden->octets, port) && portListHas(egress->octets, port))
            return SNMP_ERR_INCONSISTENTVALUE;
    return 0;
}

// A PVID must name a VLAN that exists once the set is applied, and a VLAN
// the set deletes must not stay any port's PVID.
std::optional<SetError> checkPvids(const SetTransaction& set)
{
    // Both tests ask about the state after the whole set, so creating VLAN 20 and assigning PVID
    // 20 in one set passes in either binding order.
    for (const auto& planned : set.plannedValues()) {
        // The last arc of a column's OID is its column number.
        if (planned.table == &kPortVlanTable && oidOf(planned.desc->oid).back() == kPvid) {
            // The static table is indexed by the VLAN ID alone, so PVID 20 becomes the index {20}.
            const Oid vlan{static_cast<std::uint32_t>(planned.value.number)};
            if (!set.rowExistsAfter(kVlanStaticTable, vlan))
                return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
        }
        // A destroy matters only if the row is really gone once the whole set is applied.
        if (planned.table == &kVlanStaticTable && planned.desc->role == Role::RowStatus &&
            planned.value.integer() == kDestroy && !set.rowExistsAfter(kVlanStaticTable, planned.index)) {
            for (const auto& port : set.store().rows(kPortVlanTable)) {
                // Reads the PVID as the set leaves it: moving port 3 from VLAN 20 to 1 while
                // deleting VLAN 20 is accepted.
                const Value* pvid = set.valueAfter(kPortVlanTable, kPvid, port);
                if (pvid && Oid{static_cast<std::uint32_t>(pvid->number)} == planned.index)
                    return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
            }
        }
    }
    return std::nullopt;
}

// The three entries named through mib constants are overwritten by CurrentVlans, so their texts
// here are just starting values.
const ObjectDesc kVlanScalars[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "dot1qVlanVersionNumber", kInteger, kReadOnly, "1"},
    {"1.3.6.1.2.1.17.7.1.1.2", "dot1qMaxVlanId", kInteger, kReadOnly, "4094"},
    {"1.3.6.1.2.1.17.7.1.1.3", "dot1qMaxSupportedVlans", kGauge, kReadOnly, "256"},
    {mib::kNumVlans, "dot1qNumVlans", kGauge, kReadOnly, "1"},
    {"1.3.6.1.2.1.17.7.1.1.5", "dot1qGvrpStatus", kInteger, kReadWrite, "2", 0, 0, "1,2"},
    {mib::kVlanNumDeletes, "dot1qVlanNumDeletes", kCounter, kReadOnly, "0"},
    {mib::kNextFreeLocalVlanIndex, "dot1qNextFreeLocalVlanIndex", kInteger, kReadOnly, "2"},
    {"1.3.6.1.2.1.17.7.1.4.9", "dot1qConstraintSetDefault", kInteger, kReadWrite, "0", 0, 65535},
    {"1.3.6.1.2.1.17.7.1.4.10", "dot1qConstraintTypeDefault", kInteger, kReadWrite, "1", 0, 0, "1,2"},
};

// sync writes columns 3, 4, 5 and 7; dot1qVlanStatus is left at its default 2, permanent.
const ObjectDesc kVlanCurrentColumns[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "dot1qVlanTimeMark", kTimeTicks, kNotAccessible, "0"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "dot1qVlanIndex", kGauge, kNotAccessible, "0"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "dot1qVlanFdbId", kGauge, kReadOnly, "0"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "dot1qVlanCurrentEgressPorts", kBitString, kReadOnly, "0000000000000000", 8, 8},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "dot1qVlanCurrentUntaggedPorts", kBitString, kReadOnly, "0000000000000000", 8, 8},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "dot1qVlanStatus", kInteger, kReadOnly, "2"},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "dot1qVlanCreationTime", kTimeTicks, kReadOnly, "0"},
};
// The leading 1 and 2 match this table's own index columns. The other index lists use 0, as their
// tables have no column for the index.
const IndexPart kVlanCurrentIndex[] = {{1, kTimeTicks}, {2, kGauge, 1, kMaxVlanId}};

const ObjectDesc kVlanStaticColumns[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "dot1qVlanStaticName", kDisplayString, kReadWrite, "", 0, 32},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "dot1qVlanStaticEgressPorts", kBitString, kReadWrite, "0000000000000000", 8, 8,
     nullptr, Role::Plain, checkPortList},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "dot1qVlanForbiddenEgressPorts", kBitString, kReadWrite, "0000000000000000", 8, 8,
     nullptr, Role::Plain, checkPortList},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "dot1qVlanStaticUntaggedPorts", kBitString, kReadWrite, "0000000000000000", 8, 8,
     nullptr, Role::Plain, checkPortList},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "dot1qVlanStaticRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
const IndexPart kVlanStaticIndex[] = {{0, kGauge, 1, kMaxVlanId}};
const CellSeed kDefaultVlanCells[] = {
    {kStaticName, "default"}, {kStaticEgress, "FFC0000000000000"}, {kStaticUntagged, "FFC0000000000000"},
};
// FFC0 is ten one bits, highest bit first, so VLAN 1 starts with ports 1 to 10. The forbidden list
// and row status are not seeded and have defaults above.
const RowSeed kVlanStaticSeeds[] = {{"1", kDefaultVlanCells}};

// The range only limits the number; whether the VLAN exists is checked by checkPvids.
const ObjectDesc kPortVlanColumns[] = {
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "dot1qPvid", kGauge, kReadWrite, "1", 1, kMaxVlanId},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "dot1qPortAcceptableFrameTypes", kInteger, kReadWrite, "1", 0, 0, "1,2"},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "dot1qPortIngressFiltering", kInteger, kReadWrite, "2", 0, 0, "1,2"},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "dot1qPortGvrpStatus", kInteger, kReadWrite, "2", 0, 0, "1,2"},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "dot1qPortGvrpFailedRegistrations", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "dot1qPortGvrpLastPduOrigin", kMacAddress, kReadOnly, "000000000000"},
};
const IndexPart kPortVlanIndex[] = {{0, kInteger, 1, 65535}};
// One row per port, shared by both per-port tables. The default PVID of 1 relies on the seeded
// VLAN 1.
const RowSeed kPortRows[] = {{"1", {}}, {"2", {}}, {"3", {}}, {"4", {}}, {"5", {}},
                             {"6", {}}, {"7", {}}, {"8", {}}, {"9", {}}, {"10", {}}};

// dot1qDot1qTagging, dot1qConfigurableAcceptableFrameTypes and
// dot1qIngressFiltering (bits 0 to 2) on every port.
const ObjectDesc kPortCapabilitiesColumns[] = {
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "dot1dPortCapabilities", kOctetString, kReadOnly, "E0"},
};
const IndexPart kPortCapabilitiesIndex[] = {{0, kInteger, 1, 65535}};

}  // namespace

// The header declares these tables extern, which gives the const objects external linkage; the
// rules compare tables by address.
const TableDesc kVlanCurrentTable{"1.3.6.1.2.1.17.7.1.4.2.1", "dot1qVlanCurrentTable", kVlanCurrentColumns,
                                  kVlanCurrentIndex};
const TableDesc kVlanStaticTable{"1.3.6.1.2.1.17.7.1.4.3.1", "dot1qVlanStaticTable", kVlanStaticColumns,
                                 kVlanStaticIndex, kVlanStaticSeeds, checkStaticVlanRow};
const TableDesc kPortVlanTable{"1.3.6.1.2.1.17.7.1.4.5.1", "dot1qPortVlanTable", kPortVlanColumns, kPortVlanIndex,
                               kPortRows};
const TableDesc kPortCapabilitiesTable{"1.3.6.1.2.1.17.6.1.1.4.1", "dot1dPortCapabilitiesTable",
                                       kPortCapabilitiesColumns, kPortCapabilitiesIndex, kPortRows};

void registerVlanObjects(ObjectStore& store)
{
    store.addScalars(kVlanScalars);
    for (const auto* table : {&kVlanCurrentTable, &kVlanStaticTable, &kPortVlanTable, &kPortCapabilitiesTable})
        store.addTable(*table);
    store.addSetRule(checkPvids);
}

// Collects the active static VLANs, drops stale current rows, then creates or refreshes the rest
// and updates two scalars.
std::set<unsigned> CurrentVlans::sync(ObjectStore& store, std::uint32_t uptimeTicks)
{
    std::set<unsigned> active;
    for (const auto& index : store.rows(kVlanStaticTable)) {
        const auto row = store.rowView(kVlanStaticTable, index);
        if (const auto* status = row.column(kStaticStatus); status && status->integer() == kActive)
            active.insert(index[0]);
    }
    // Walks a copy, because destroyRow changes the set of rows being visited.
    for (const auto& index : std::set<Oid>(store.rows(kVlanCurrentTable)))
        if (!active.count(index[1])) {
            store.destroyRow(kVlanCurrentTable, index);
            // Forgetting the time lets a VLAN that returns later get a new one.
            creationTimes_.erase(index[1]);
        }
    for (unsigned vid : active) {
        // The time mark is always 0, so the VLAN ID is arc 1 of the index.
        const Oid current{0, vid};
        if (!store.hasRow(kVlanCurrentTable, current)) {
            store.createRow(kVlanCurrentTable, current);
            creationTimes_[vid] = uptimeTicks;
        }
        const auto row = store.rowView(kVlanStaticTable, {vid});
        // Dereferenced unchecked: an active static row must have its egress cell, and likewise the
        // untagged cell below.
        const Value& egress = *row.column(kStaticEgress);
        store.put(ObjectStore::cellOid(kVlanCurrentTable, 3, current), Value::ofNumber(kGauge, vid));
        store.put(ObjectStore::cellOid(kVlanCurrentTable, 4, current), egress);
        store.put(ObjectStore::cellOid(kVlanCurrentTable, 5, current),
                  Value::ofOctets(kBitString, intersection(row.column(kStaticUntagged)->octets, egress.octets)));
        store.put(ObjectStore::cellOid(kVlanCurrentTable, 7, current),
                  Value::ofNumber(kTimeTicks, creationTimes_[vid]));
    }
    store.put(concat(oidOf(mib::kNumVlans), {0}), Value::ofNumber(kGauge, active.size()));

    // Finds the lowest ID without a static row, active or not: with 1, 2 and 5 present it is 3. It
    // stays 0 when all 4094 are taken.
    unsigned nextFree = 0;
    for (unsigned vid = 1; vid <= kMaxVlanId && !nextFree; ++vid)
        if (!store.hasRow(kVlanStaticTable, {vid}))
            nextFree = vid;
    store.put(concat(oidOf(mib::kNextFreeLocalVlanIndex), {0}), Value::ofInteger(nextFree));
    return active;
}

void CurrentVlans::committed(ObjectStore& store, const std::vector<Change>& changes)
{
    std::uint64_t deleted = 0;
    for (const auto& change : changes)
        deleted += change.kind == Change::RowDestroyed && change.table == &kVlanStaticTable ? 1 : 0;
    if (!deleted)
        return;
    const Oid counter = concat(oidOf(mib::kVlanNumDeletes), {0});
    const auto* cell = store.cell(counter);
    // A Counter32 wraps at 2^32, so 4294967295 plus one deletion becomes 0; a missing cell counts
    // as 0.
    store.put(counter, Value::ofNumber(kCounter, ((cell ? cell->value.number : 0) + deleted) % (1ull << 32)));
}

}  // namespace kxt::agent
