/*
 * Describes the layer-2 port objects as scalar and column descriptors, registers them in the
 * ObjectStore and guards them with checks. The checks work at three levels: a single value, a
 * whole trunk row, and a whole set judged by the values it would leave behind.
 * registerL2PortTables has to run first, because the refresh and the counter step write into the
 * per-port rows it creates. Refresh derives the read-only columns from the writable ones and from
 * the interface table, while the counter step adds to the 802.3 counters. All state lives in the
 * store; nothing is kept here between calls.
 */
#include "agent/L2PortTables.h"

#include "agent/SetTransaction.h"
#include "agent/SwitchMib.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <bit>

namespace kxt::agent {

namespace {

// Trunk indexes run from 1 to 5 and CoS classes from 0 to 7. Some of these limits appear both in a
// check and in a descriptor, so a change here moves both.
constexpr unsigned kMaxTrunkGroups = 5;
constexpr std::size_t kMinTrunkMembers = 2;
constexpr std::size_t kMaxTrunkMembers = 8;
constexpr unsigned kCosClasses = 8;
constexpr std::int64_t kMinCosRate = 64;
constexpr std::int64_t kMaxCosRate = 1024000;

// Each value is the last number of that column's OID in kTrunkColumns. checkTrunkMembership
// compares it with that number, so the enum and the descriptors have to change together.
enum TrunkColumn : unsigned {
    kTrunkIndexColumn = 1, kTrunkMaster = 2, kTrunkMembers = 3, kTrunkType = 4, kTrunkActive = 5, kTrunkState = 6,
    kTrunkFlooding = 7,
};

// Adds up the set bits of all octets, one bit per port: C000000000000000 gives 2, FFC0000000000000
// gives 8 + 2 = 10.
std::size_t memberCount(const std::string& list)
{
    std::size_t count = 0;
    // The octets are read as unsigned char because std::popcount takes unsigned types only and a
    // plain char may be signed.
    for (unsigned char byte : list)
        count += static_cast<std::size_t>(std::popcount(byte));
    return count;
}

// ANDs the lists octet by octet over their common length, so an empty list shares nothing. Ports 1
// to 3 (E0) and ports 3 and 4 (30) meet in 0x20, which is port 3.
bool sharesPort(const std::string& a, const std::string& b)
{
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (static_cast<unsigned char>(a[i]) & static_cast<unsigned char>(b[i]))
            return true;
    return false;
}

// A group has 2 to 8 members, its master among them.
int checkTrunkRow(const RowChangeContext& change)
{
    // Without this exit the member and master rules would also apply to a row on its way out.
    if (change.destroyed)
        return 0;
    const Value* members = change.row.column(kTrunkMembers);
    const Value* master = change.row.column(kTrunkMaster);
    if (!members || !master)
        return SNMP_ERR_INCONSISTENTVALUE;
    // A row that still holds the column defaults counts 0 members and is refused here.
    const std::size_t count = memberCount(members->octets);
    if (count < kMinTrunkMembers || count > kMaxTrunkMembers)
        return SNMP_ERR_INCONSISTENTVALUE;
    // The test against 1 comes before the cast, since a negative master would turn into a huge
    // unsigned port number. With members C000000000000000, master 2 passes and master 3 does not.
    if (master->integer() < 1 || !portListHas(members->octets, static_cast<unsigned>(master->integer())))
        return SNMP_ERR_INCONSISTENTVALUE;
    return 0;
}

// A port belongs to one group at most.
std::optional<SetError> checkTrunkMembership(const SetTransaction& set)
{
    // Takes each member list the set writes, passes over rows the set also removes, and compares
    // the list with the other groups in the store. Tables are recognised by address, so
    // kTrunkTable has to stay one single object.
    for (const auto& planned : set.plannedValues()) {
        if (planned.table != &kTrunkTable || oidOf(planned.desc->oid).back() != kTrunkMembers ||
            !set.rowExistsAfter(kTrunkTable, planned.index))
            continue;
        for (const auto& other : set.store().rows(kTrunkTable)) {
            if (other == planned.index)
                continue;
            // The other group is read as the set leaves it, so one request can move a port. If
            // group 1 shrinks from E0 to C0 while group 2 takes 30, port 3 changes hands without a
            // clash.
            const Value* list = set.valueAfter(kTrunkTable, kTrunkMembers, other);
            if (list && sharesPort(planned.value.octets, list->octets))
                return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
        }
    }
    return std::nullopt;
}

// A scalar's value once the set is applied.
std::int64_t scalarAfter(const SetTransaction& set, const char* oid)
{
    const Oid object = oidOf(oid);
    // One local copy makes rbegin and rend belong to the same container. Walking backwards lets
    // the last binding win when a set names the object twice.
    const auto planned = set.plannedValues();
    for (auto value = planned.rbegin(); value != planned.rend(); ++value)
        if (!value->table && oidOf(value->desc->oid) == object)
            return value->value.integer();
    // The set does not touch the object, so the stored value stands. A scalar's instance is its
    // OID followed by 0; a missing cell counts as 0.
    const auto* cell = set.store().cell(concat(object, {0}));
    return cell ? cell->value.integer() : 0;
}

// The first binding of the set that names one of the scalars.
std::size_t firstBindingOf(const SetTransaction& set, std::initializer_list<const char*> oids)
{
    // The result tells the caller which binding to report and, when it is SIZE_MAX, that the set
    // touches none of these scalars and the rule can be skipped.
    for (const auto& planned : set.plannedValues())
        if (!planned.table)
            for (const char* oid : oids)
                if (oidOf(planned.desc->oid) == oidOf(oid))
                    return planned.binding;
    return SIZE_MAX;
}

// 2 x (Forward Delay - 100) >= Max Age >= 2 x (Hello Time + 100), on the
// values the set leaves.
std::optional<SetError> checkStpTimers(const SetTransaction& set)
{
    const std::size_t binding = firstBindingOf(set, {mib::kStpMaxAge, mib::kStpHelloTime, mib::kStpForwardDelay});
    if (binding == SIZE_MAX)
        return std::nullopt;
    // All three timers are needed even if the set writes one, because a single new value can break
    // the relation with the two that stay.
    const std::int64_t maxAge = scalarAfter(set, mib::kStpMaxAge);
    const std::int64_t hello = scalarAfter(set, mib::kStpHelloTime);
    const std::int64_t forwardDelay = scalarAfter(set, mib::kStpForwardDelay);
    // The defaults pass: 2 x (1500 - 100) = 2800 >= 2000 >= 2 x (200 + 100) = 600. Lowering
    // Forward Delay alone to 1000 gives 1800 < 2000 and is refused, but passes if the same set
    // brings Max Age down to 1800.
    if (2 * (forwardDelay - 100) >= maxAge && maxAge >= 2 * (hello + 100))
        return std::nullopt;
    return SetError{SNMP_ERR_INCONSISTENTVALUE, binding};
}

// The mirror's target port receives the copies: it cannot be a source too.
std::optional<SetError> checkMirrorTarget(const SetTransaction& set)
{
    const std::size_t binding =
        firstBindingOf(set, {mib::kMirrorRxPorts, mib::kMirrorTxPorts, mib::kMirrorTarget});
    if (binding == SIZE_MAX)
        return std::nullopt;
    // Same lookup as scalarAfter, but for octets. It returns a copy of the string, since the local
    // list it may come from ends with the call.
    const auto listAfter = [&](const char* oid) {
        const auto planned = set.plannedValues();
        for (auto value = planned.rbegin(); value != planned.rend(); ++value)
            if (!value->table && oidOf(value->desc->oid) == oidOf(oid))
                return value->value.octets;
        const auto* cell = set.store().cell(concat(oidOf(oid), {0}));
        return cell ? cell->value.octets : std::string();
    };
    const auto target = static_cast<unsigned>(scalarAfter(set, mib::kMirrorTarget));
    // With the default target 10, the source list FF80000000000000 (ports 1 to 9) passes and
    // FFC0000000000000 (ports 1 to 10) is refused. Moving the target onto a listed source port is
    // refused in the same way.
    if (portListHas(listAfter(mib::kMirrorRxPorts), target) || portListHas(listAfter(mib::kMirrorTxPorts), target))
        return SetError{SNMP_ERR_INCONSISTENTVALUE, binding};
    return std::nullopt;
}

// Narrows the descriptor's range of 0 to 1024000: 0 stays valid as no limit, while 1 to 63 lie
// inside that range and are refused here.
int checkCosRate(const Value& proposed, const RowView&)
{
    const std::int64_t rate = proposed.integer();
    return rate == 0 || (rate >= kMinCosRate && rate <= kMaxCosRate) ? 0 : SNMP_ERR_WRONGVALUE;
}

// --- trunks -----------------------------------------------------------------

const ObjectDesc kTrunkColumns[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.1", "swL2TrunkIndex", kInteger, kNotAccessible, "1"},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.2", "swL2TrunkMasterPort", kInteger, kReadWrite, "0", 0, kPortCount},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.3", "swL2TrunkMember", kBitString, kReadWrite, "0000000000000000", 8, 8,
     nullptr, Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.4", "swL2TrunkType", kInteger, kReadWrite, "1", 0, 0, "1,2"},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.5", "swL2TrunkActivePort", kBitString, kReadOnly, "0000000000000000", 8,
     8},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.6", "swL2TrunkState", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.7", "swL2TrunkFloodingPort", kInteger, kReadOnly, "0"},
};
// The index range is what holds the number of groups to five.
const IndexPart kTrunkIndex[] = {{kTrunkIndexColumn, kInteger, 1, kMaxTrunkGroups}};

// --- mirror and spanning tree ---------------------------------------------------

const ObjectDesc kL2Scalars[] = {
    {mib::kMirrorRxPorts, "swL2MirrorPortSourceIngress", kBitString, kReadWrite, "0000000000000000", 8, 8, nullptr,
     Role::Plain, checkPortList},
    {mib::kMirrorTxPorts, "swL2MirrorPortSourceEgress", kBitString, kReadWrite, "0000000000000000", 8, 8, nullptr,
     Role::Plain, checkPortList},
    {mib::kMirrorTarget, "swL2MirrorLogicTargetPort", kInteger, kReadWrite, "10", 1, kPortCount},
    {mib::kMirrorState, "swL2MirrorPortState", kInteger, kReadWrite, "2", 0, 0, "2,3"},
    {mib::kStpState, "swMSTPStpAdminState", kInteger, kReadWrite, "2", 0, 0, "2,3"},
    {mib::kStpMaxAge, "swMSTPStpMaxAge", kInteger, kReadWrite, "2000", 600, 4000},
    {mib::kStpHelloTime, "swMSTPStpHelloTime", kInteger, kReadWrite, "200", 100, 200},
    {mib::kStpForwardDelay, "swMSTPStpForwardDelay", kInteger, kReadWrite, "1500", 400, 3000},
    {ENTERPRISE_ROOT ".12.15.1.6", "swMSTPStpMaxHops", kInteger, kReadWrite, "20", 6, 40},
    {ENTERPRISE_ROOT ".12.15.1.7", "swMSTPStpTxHoldCount", kInteger, kReadWrite, "3", 1, 10},
    {ENTERPRISE_ROOT ".12.15.1.8", "swMSTPStpForwardBPDU", kInteger, kReadWrite, "2", 0, 0, "2,3"},
};

// --- 802.3 (EtherLike-MIB) ------------------------------------------------------

enum PauseColumn : unsigned { kPauseAdmin = 1, kPauseOper = 2, kPauseIn = 3, kPauseOut = 4 };

// These columns include no index; kDot3Index marks that with column 0.
const ObjectDesc kDot3ControlColumns[] = {
    // Bit 0, PAUSE, is the one function the ports support.
    {"1.3.6.1.2.1.10.7.9.1.1", "dot3ControlFunctionsSupported", kBitString, kReadOnly, "80", 1, 1},
    {"1.3.6.1.2.1.10.7.9.1.2", "dot3ControlInUnknownOpcodes", kCounter, kReadOnly, "0"},
};
// A manager writes column 1, refreshL2PortState copies it to column 2, and advanceL2PortCounters
// moves columns 3 and 4. The two modes therefore have to accept the same values.
const ObjectDesc kDot3PauseColumns[] = {
    {"1.3.6.1.2.1.10.7.10.1.1", "dot3PauseAdminMode", kInteger, kReadWrite, "4", 0, 0, "1,2,3,4"},
    {"1.3.6.1.2.1.10.7.10.1.2", "dot3PauseOperMode", kInteger, kReadOnly, "4", 0, 0, "1,2,3,4"},
    {"1.3.6.1.2.1.10.7.10.1.3", "dot3InPauseFrames", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.10.7.10.1.4", "dot3OutPauseFrames", kCounter, kReadOnly, "0"},
};
// dot3StatsIndex, of the statistics table.
const IndexPart kDot3Index[] = {{0, kInteger, 1, kPortCount}};

// --- segmentation and CoS --------------------------------------------------------

const ObjectDesc kSegmentationColumns[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.12.1.1.1", "swL2TrafficSegPort", kInteger, kNotAccessible, "1"},
    {ENTERPRISE_ROOT ".11.113.1.1.2.12.1.1.2", "swL2TrafficSegForwardPorts", kBitString, kReadWrite,
     "FFC0000000000000", 8, 8, nullptr, Role::Plain, checkPortList},
};
const IndexPart kSegmentationIndex[] = {{1, kInteger, 1, kPortCount}};

// Port and class can be read here, unlike the index columns of the trunk and segmentation tables.
const ObjectDesc kCosBandwidthColumns[] = {
    {ENTERPRISE_ROOT ".12.61.3.9.1.1", "cosBandwidthCtrlPortIndex", kInteger, kReadOnly, "1"},
    {ENTERPRISE_ROOT ".12.61.3.9.1.2", "cosBandwidthCtrlClassIndex", kInteger, kReadOnly, "0"},
    {ENTERPRISE_ROOT ".12.61.3.9.1.4", "cosBandwidthMaxRate", kInteger, kReadWrite, "0", 0, kMaxCosRate, nullptr,
     Role::Plain, checkCosRate},
};
const IndexPart kCosBandwidthIndex[] = {{1, kInteger, 1, kPortCount}, {2, kInteger, 0, kCosClasses - 1}};

// Column 8 of the interface table is ifOperStatus, with 1 for up and 2 for down. A port without
// that cell counts as down.
unsigned operStatus(const ObjectStore& store, unsigned port)
{
    const auto* cell = store.cell(ObjectStore::cellOid(kIfTable, 8, {port}));
    return cell ? static_cast<unsigned>(cell->value.integer()) : 2;
}

// The mask keeps the sum in 32 bits, as a Counter32 wraps: 4294967295 plus 2 becomes 1. An absent
// cell starts from 0.
void addToCounter(ObjectStore& store, const TableDesc& table, unsigned column, unsigned port, std::uint64_t step)
{
    const Oid instance = ObjectStore::cellOid(table, column, {port});
    const auto* cell = store.cell(instance);
    const std::uint64_t now = cell ? cell->value.number : 0;
    store.put(instance, Value::ofNumber(kCounter, (now + step) & 0xFFFFFFFFull));
}

}  // namespace

// The tables stand outside the unnamed namespace because the header declares them extern; the
// checks above already refer to kTrunkTable through that declaration.
const TableDesc kTrunkTable{ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1", "swL2TrunkCtrlTable", kTrunkColumns, kTrunkIndex,
                            {}, checkTrunkRow};
const TableDesc kDot3ControlTable{"1.3.6.1.2.1.10.7.9.1", "dot3ControlTable", kDot3ControlColumns, kDot3Index};
const TableDesc kDot3PauseTable{"1.3.6.1.2.1.10.7.10.1", "dot3PauseTable", kDot3PauseColumns, kDot3Index};
const TableDesc kSegmentationTable{ENTERPRISE_ROOT ".11.113.1.1.2.12.1.1", "swL2TrafficSegTable",
                                   kSegmentationColumns, kSegmentationIndex};
const TableDesc kCosBandwidthTable{ENTERPRISE_ROOT ".12.61.3.9.1", "cosBandwidthCtrlTable", kCosBandwidthColumns,
                                   kCosBandwidthIndex};

// Adds the tables before creating rows in them. The trunk table gets no rows, so the switch starts
// without groups.
void registerL2PortTables(ObjectStore& store)
{
    store.addScalars(kL2Scalars);
    for (const auto* table :
         {&kTrunkTable, &kDot3ControlTable, &kDot3PauseTable, &kSegmentationTable, &kCosBandwidthTable})
        store.addTable(*table);
    for (unsigned port = 1; port <= kPortCount; ++port) {
        store.createRow(kDot3ControlTable, {port});
        store.createRow(kDot3PauseTable, {port});
        store.createRow(kSegmentationTable, {port});
        // One row per port and class, so ten ports make 80 rows.
        for (unsigned cos = 0; cos < kCosClasses; ++cos)
            store.createRow(kCosBandwidthTable, {port, cos});
    }
    store.addSetRule(checkTrunkMembership);
    store.addSetRule(checkStpTimers);
    store.addSetRule(checkMirrorTarget);
}

// Recomputes everything from the current cells and keeps no memory of the last run, so it can be
// repeated at will.
void refreshL2PortState(ObjectStore& store)
{
    for (const auto& index : store.rows(kTrunkTable)) {
        const RowView row = store.rowView(kTrunkTable, index);
        const Value* members = row.column(kTrunkMembers);
        const Value* master = row.column(kTrunkMaster);
        // Starts from an empty list each time, so a member whose link went down drops out. Port 10
        // lands in octet 1 as 0x80 >> 1 = 0x40; a row without a member column keeps the list
        // empty.
        std::string active(kPortListBytes, '\0');
        for (unsigned port = 1; members && port <= kPortCount; ++port)
            if (portListHas(members->octets, port) && operStatus(store, port) == 1)
                active[(port - 1) / 8] = static_cast<char>(static_cast<unsigned char>(active[(port - 1) / 8]) |
                                                           (0x80u >> ((port - 1) % 8)));
        store.put(ObjectStore::cellOid(kTrunkTable, kTrunkActive, index), Value::ofOctets(kBitString, active));
        store.put(ObjectStore::cellOid(kTrunkTable, kTrunkFlooding, index),
                  Value::ofInteger(master ? master->integer() : 0));
    }
    for (unsigned port = 1; port <= kPortCount; ++port) {
        const auto* admin = store.cell(ObjectStore::cellOid(kDot3PauseTable, kPauseAdmin, {port}));
        if (admin)
            store.put(ObjectStore::cellOid(kDot3PauseTable, kPauseOper, {port}), admin->value);
    }
}

// The steps differ by port: each call adds 3 received PAUSE frames on port 1, 4 on port 2 and 2 on
// port 3. Unknown opcodes grow on odd ports alone, since port % 2 is 0 for the even ones.
void advanceL2PortCounters(ObjectStore& store)
{
    for (unsigned port = 1; port <= kPortCount; ++port) {
        addToCounter(store, kDot3PauseTable, kPauseIn, port, 2 + port % 3);
        addToCounter(store, kDot3PauseTable, kPauseOut, port, 1);
        addToCounter(store, kDot3ControlTable, 2, port, port % 2);
    }
}

}  // namespace kxt::agent
