/*
 * Holds the objects for address binding, port security, guest VLANs, single IP, MAC-based 802.1X
 * counters and DHCP relay, and what the switch does with them. registerSecurity2Objects hands
 * descriptors, seeded rows and set rules to the store. A rule judges a set before it is applied,
 * from planned and stored values together, so that Security2Behaviour::committed can act on values
 * already checked. committed runs the started actions, moves switches between the candidate and
 * member tables and blanks secrets, while tick moves the counters. members_ carries the member
 * rows from one commit to the next.
 */
#include "agent/Security2Tables.h"

#include "agent/SwitchMib.h"
#include "agent/VlanRules.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <optional>

namespace kxt::agent {

namespace {

// Sixteen hex digits make the eight octets that the port list columns demand as their size, so
// this text serves as their default and, through fromHex, as the value a cleared list gets.
constexpr const char* kNoPorts = "0000000000000000";
constexpr unsigned kStaticVlanName = 1;  // dot1qVlanStaticName
constexpr std::int64_t kStart = 2;       // the "start" of every delete and clear action
constexpr std::int64_t kNoAction = 1;

// A MAC address whose first octet has its group bit set is no host's.
int checkUnicastMac(const Value& proposed, const RowView&)
{
    // The length test comes first because octets[0] does not exist in an empty value. Then
    // 01:00:5E:00:00:01 is refused, as 0x01 & 0x01 is 1, while 00:1B:21:00:10:01 passes.
    if (proposed.octets.size() != 6)
        return SNMP_ERR_WRONGLENGTH;
    return static_cast<unsigned char>(proposed.octets[0]) & 0x01 ? SNMP_ERR_WRONGVALUE : 0;
}

int checkRecoveryTime(const Value& proposed, const RowView&)
{
    const std::int64_t seconds = proposed.integer();
    // Zero or 60 to 1000000 has a gap that one minimum and maximum cannot express, hence a check
    // function: 0 and 60 pass, 59 and 1000001 do not.
    return seconds == 0 || (seconds >= 60 && seconds <= 1000000) ? 0 : SNMP_ERR_WRONGVALUE;
}

// --- address binding and screening ------------------------------------------

const ObjectDesc kIpMacBindingColumns[] = {
    {ENTERPRISE_ROOT ".12.23.4.1.1.1", "ipMacBindingIpIndex", kIpAddress, kNotAccessible, "0.0.0.0"},
    {ENTERPRISE_ROOT ".12.23.4.1.1.2", "ipMacBindingMac", kMacAddress, kReadWrite, "000000000000", 6, 6, nullptr,
     Role::Plain, checkUnicastMac},
    {ENTERPRISE_ROOT ".12.23.4.1.1.3", "ipMacBindingRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
    {ENTERPRISE_ROOT ".12.23.4.1.1.4", "ipMacBindingPorts", kOctetString, kReadWrite, kNoPorts, 8, 8, nullptr,
     Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".12.23.4.1.1.6", "ipMacBindingMode", kInteger, kReadWrite, "4", 0, 0, "1,2,3,4"},
    // inactive (1) until the switch has an ACL entry for it, which it makes on its own.
    {ENTERPRISE_ROOT ".12.23.4.1.1.7", "ipMacBindingAclStatus", kInteger, kReadOnly, "1", 0, 0, "1,2"},
};
const IndexPart kIpMacBindingIndex[] = {{1, kIpAddress}};

const ObjectDesc kArpSpoofingColumns[] = {
    {ENTERPRISE_ROOT ".12.62.3.1.1.1", "arpSpoofingGatewayIp", kIpAddress, kNotAccessible, "0.0.0.0"},
    {ENTERPRISE_ROOT ".12.62.3.1.1.2", "arpSpoofingGatewayMac", kMacAddress, kNotAccessible, "000000000000"},
    {ENTERPRISE_ROOT ".12.62.3.1.1.3", "arpSpoofingPorts", kBitString, kReadWrite, kNoPorts, 8, 8, nullptr,
     Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".12.62.3.1.1.4", "arpSpoofingRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
const IndexPart kArpSpoofingIndex[] = {{1, kIpAddress}, {2, kMacAddress}};

const ObjectDesc kDhcpPermitColumns[] = {
    {ENTERPRISE_ROOT ".12.37.1.1.1.1", "dhcpPermitServerIp", kIpAddress, kNotAccessible, "0.0.0.0"},
    {ENTERPRISE_ROOT ".12.37.1.1.1.2", "dhcpPermitClientMac", kMacAddress, kNotAccessible, "000000000000"},
    {ENTERPRISE_ROOT ".12.37.1.1.1.3", "dhcpPermitPorts", kBitString, kReadWrite, kNoPorts, 8, 8, nullptr,
     Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".12.37.1.1.1.4", "dhcpPermitRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
const IndexPart kDhcpPermitIndex[] = {{1, kIpAddress}, {2, kMacAddress}};

// --- port security ----------------------------------------------------------

// One learned address is deleted at a time: VLAN name, global port number
// ((unit - 1) * 64 + port) and MAC address, then "start".
const ObjectDesc kScalars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.3.1", "portSecDelVlanName", kDisplayString, kReadWrite, "", 0, 32},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.3.2", "portSecDelPort", kInteger, kReadWrite, "0", 0, 768},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.3.3", "portSecDelMac", kMacAddress, kReadWrite, "000000000000", 6, 6},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.3.4", "portSecDelActivity", kInteger, kReadWrite, "1", 0, 0, "1,2",
     Role::Action},
    // MAC-based access: global settings and its guest VLAN.
    {ENTERPRISE_ROOT ".12.35.1.1", "mbaState", kInteger, kReadWrite, "1", 0, 0, "1,2"},
    {ENTERPRISE_ROOT ".12.35.1.2", "mbaMethod", kInteger, kReadWrite, "1", 0, 0, "1,2"},
    {ENTERPRISE_ROOT ".12.35.1.3", "mbaPassword", kDisplayString, kReadWrite, "", 0, 16, nullptr, Role::Plain,
     nullptr, true},
    {ENTERPRISE_ROOT ".12.35.1.4", "mbaGuestVlanName", kDisplayString, kReadWrite, "", 0, 32},
    {ENTERPRISE_ROOT ".12.35.1.5", "mbaGuestVlanPorts", kBitString, kReadWrite, kNoPorts, 8, 8, nullptr,
     Role::Plain, checkPortList},
    {ENTERPRISE_ROOT ".12.35.1.7", "mbaGuestVlanDelete", kInteger, kReadWrite, "1", 0, 0, "1,2", Role::Action},
    {ENTERPRISE_ROOT ".12.35.1.8", "mbaClearAll", kInteger, kReadWrite, "1", 0, 0, "1,2", Role::Action},
    // 802.1X guest VLAN.
    {ENTERPRISE_ROOT ".12.30.1.1", "guestVlanName", kDisplayString, kReadWrite, "", 0, 32},
    {ENTERPRISE_ROOT ".12.30.1.2", "guestVlanPorts", kBitString, kReadWrite, kNoPorts, 8, 8, nullptr, Role::Plain,
     checkPortList},
    {ENTERPRISE_ROOT ".12.30.1.3", "guestVlanDelete", kInteger, kReadWrite, "1", 0, 0, "1,2", Role::Action},
    // BPDU protection.
    {mib::kRecoveryTime, "bpduProtectionRecoveryTime", kInteger, kReadWrite, "60", 0, 0, nullptr, Role::Plain,
     checkRecoveryTime},
};

const ObjectDesc kPortSecurityAddressColumns[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.4.1.1", "portSecAddrPort", kInteger, kNotAccessible, "0"},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.4.1.2", "portSecAddrMac", kMacAddress, kNotAccessible, "000000000000"},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.4.1.3", "portSecAddrVlanName", kDisplayString, kReadOnly, "default"},
};
// The upper bound is the same 768 as for portSecDelPort: (12 - 1) * 64 + 64, the last port of a
// twelfth unit.
const IndexPart kPortSecurityAddressIndex[] = {{1, kInteger, 1, 768}, {2, kMacAddress}};
// Each seed is a port and the six octets of a MAC address in decimal: 1.0.27.33.0.16.1 is port 1
// with 00:1B:21:00:10:01. With no cells given, the VLAN name stays at the column's default,
// "default", which a delete has to name.
const RowSeed kPortSecurityAddressSeeds[] = {
    {"1.0.27.33.0.16.1", {}}, {"3.0.27.33.0.16.3", {}}, {"7.0.27.33.0.16.7", {}},
};

// --- single IP ---------------------------------------------------------------

// Columns 2 to 7 mean the same in both tables.
constexpr unsigned kFirstSharedColumn = 2;
// memberCreated and rememberMembers copy columns 2 through this one by number, so the two tables
// must keep them at equal numbers with equal syntax. Columns 8 to 10 exist only for members.
constexpr unsigned kLastSharedColumn = 7;
constexpr unsigned kMemberCandidateId = 8;
constexpr unsigned kMemberPassword = 9;

const ObjectDesc kMemberColumns[] = {
    {ENTERPRISE_ROOT ".12.8.1.3.1.1", "msId", kInteger, kNotAccessible, "0"},
    {ENTERPRISE_ROOT ".12.8.1.3.1.2", "msDeviceName", kDisplayString, kReadOnly, ""},
    {ENTERPRISE_ROOT ".12.8.1.3.1.3", "msMacAddress", kMacAddress, kReadOnly, "000000000000"},
    {ENTERPRISE_ROOT ".12.8.1.3.1.4", "msFirmwareVersion", kDisplayString, kReadOnly, ""},
    {ENTERPRISE_ROOT ".12.8.1.3.1.5", "msCapability", kDisplayString, kReadOnly, ""},
    {ENTERPRISE_ROOT ".12.8.1.3.1.6", "msPlatform", kDisplayString, kReadOnly, ""},
    {ENTERPRISE_ROOT ".12.8.1.3.1.7", "msHoldTime", kInteger, kReadOnly, "100"},
    {ENTERPRISE_ROOT ".12.8.1.3.1.8", "msCandidateId", kInteger, kReadWrite, "1", 1, 32},
    {ENTERPRISE_ROOT ".12.8.1.3.1.9", "msPassword", kDisplayString, kReadWrite, "", 0, 20, nullptr, Role::Plain,
     nullptr, true},
    {ENTERPRISE_ROOT ".12.8.1.3.1.10", "msRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr, Role::RowStatus},
};
// Member and candidate ids have the same range, 1 to 32, but are separate numbers: member 5 may be
// made from candidate 2, which its column 8 then names.
const IndexPart kMemberIndex[] = {{1, kInteger, 1, 32}};

const ObjectDesc kCandidateColumns[] = {
    {ENTERPRISE_ROOT ".12.8.1.4.1.1", "csId", kInteger, kNotAccessible, "0"},
    {ENTERPRISE_ROOT ".12.8.1.4.1.2", "csDeviceName", kDisplayString, kReadOnly, ""},
    {ENTERPRISE_ROOT ".12.8.1.4.1.3", "csMacAddress", kMacAddress, kReadOnly, "000000000000"},
    {ENTERPRISE_ROOT ".12.8.1.4.1.4", "csFirmwareVersion", kDisplayString, kReadOnly, "1.10.005"},
    {ENTERPRISE_ROOT ".12.8.1.4.1.5", "csCapability", kDisplayString, kReadOnly, "L2 Switch"},
    {ENTERPRISE_ROOT ".12.8.1.4.1.6", "csPlatform", kDisplayString, kReadOnly, "KXT-5110"},
    {ENTERPRISE_ROOT ".12.8.1.4.1.7", "csHoldTime", kInteger, kReadOnly, "100"},
};
const IndexPart kCandidateIndex[] = {{1, kInteger, 1, 32}};
// Only what differs from the column defaults is listed. Candidate 1 gets firmware 1.10.005 and
// hold time 100 from them, while candidate 3 overrides column 4 with 1.00.012.
const CellSeed kCandidate1[] = {{2, "Lab-Switch-A"}, {3, "00A0C5620001"}};
const CellSeed kCandidate2[] = {{2, "Lab-Switch-B"}, {3, "00A0C5620002"}, {6, "KXT-5120"}};
const CellSeed kCandidate3[] = {{2, "Floor-2"}, {3, "00A0C5620003"}, {4, "1.00.012"}};
const RowSeed kCandidateSeeds[] = {{"1", kCandidate1}, {"2", kCandidate2}, {"3", kCandidate3}};

// --- MAC-based 802.1X counters ---------------------------------------------

#define COUNTER(table, n, name) {ENTERPRISE_ROOT ".12.3.6." table ".1." #n, name, kCounter, kReadOnly, "0"}

// The last two columns are written out because they are no counters; their syntax also makes
// tick() leave them alone. COUNTER("2", 3, ...) yields the OID tail .12.3.6.2.1.3.
const ObjectDesc kEapolStatsColumns[] = {
    COUNTER("2", 1, "macEapolFramesRx"),
    COUNTER("2", 2, "macEapolFramesTx"),
    COUNTER("2", 3, "macEapolStartFramesRx"),
    COUNTER("2", 4, "macEapolLogoffFramesRx"),
    COUNTER("2", 5, "macEapolRespIdFramesRx"),
    COUNTER("2", 6, "macEapolRespFramesRx"),
    COUNTER("2", 7, "macEapolReqIdFramesTx"),
    COUNTER("2", 8, "macEapolReqFramesTx"),
    COUNTER("2", 9, "macInvalidEapolFramesRx"),
    COUNTER("2", 10, "macEapLengthErrorFramesRx"),
    {ENTERPRISE_ROOT ".12.3.6.2.1.11", "macLastEapolFrameVersion", kGauge, kReadOnly, "1"},
    {ENTERPRISE_ROOT ".12.3.6.2.1.12", "macLastEapolFrameSource", kMacAddress, kReadOnly, "000000000000"},
};
const ObjectDesc kDiagnosticsColumns[] = {
    COUNTER("3", 1, "macEntersConnecting"),
    COUNTER("3", 2, "macEapLogoffsWhileConnecting"),
    COUNTER("3", 3, "macEntersAuthenticating"),
    COUNTER("3", 4, "macAuthSuccessWhileAuthenticating"),
    COUNTER("3", 5, "macAuthTimeoutsWhileAuthenticating"),
    COUNTER("3", 6, "macAuthFailWhileAuthenticating"),
    COUNTER("3", 7, "macAuthReauthsWhileAuthenticating"),
    COUNTER("3", 8, "macAuthEapStartsWhileAuthenticating"),
    COUNTER("3", 9, "macAuthEapLogoffWhileAuthenticating"),
    COUNTER("3", 10, "macAuthReauthsWhileAuthenticated"),
    COUNTER("3", 11, "macAuthEapStartsWhileAuthenticated"),
    COUNTER("3", 12, "macAuthEapLogoffWhileAuthenticated"),
    COUNTER("3", 13, "macBackendResponses"),
    COUNTER("3", 14, "macBackendAccessChallenges"),
    COUNTER("3", 15, "macBackendOtherRequestsToSupplicant"),
    COUNTER("3", 16, "macBackendNonNakResponsesFromSupplicant"),
    COUNTER("3", 17, "macBackendAuthSuccesses"),
    COUNTER("3", 18, "macBackendAuthFails"),
};

#undef COUNTER

// The hosts' MAC address (six octets, no length) and their port.
const IndexPart kMacHostIndex[] = {{0, kMacAddress}, {0, kInteger, 1, kPortCount}};
// Column 12 repeats the MAC address from the row's index: 001B21001001 is 0.27.33.0.16.1 in the
// seed below, followed by port 2.
const CellSeed kHost1Source[] = {{12, "001B21001001"}};
const CellSeed kHost2Source[] = {{12, "001B21001002"}};
const RowSeed kEapolStatsSeeds[] = {{"0.27.33.0.16.1.2", kHost1Source}, {"0.27.33.0.16.2.5", kHost2Source}};
const RowSeed kDiagnosticsSeeds[] = {{"0.27.33.0.16.1.2", {}}, {"0.27.33.0.16.2.5", {}}};

// --- DHCP relay ------------------------------------------------------------

constexpr std::size_t kServersPerInterface = 4;
constexpr const char* kRelayInterface = "System";

const ObjectDesc kDhcpRelayColumns[] = {
    {ENTERPRISE_ROOT ".12.42.3.1.1.1", "dhcpRelayInterfaceName", kDisplayString, kNotAccessible, "", 1, 12},
    {ENTERPRISE_ROOT ".12.42.3.1.1.2", "dhcpRelayServerIp", kIpAddress, kNotAccessible, "0.0.0.0"},
    {ENTERPRISE_ROOT ".12.42.3.1.1.3", "dhcpRelayRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
const IndexPart kDhcpRelayIndex[] = {{1, kDisplayString, 1, 12}, {2, kIpAddress}};

// --- set rules -------------------------------------------------------------

Oid scalarOid(const char* root, unsigned n) { return concat(oidOf(root), {n, 0}); }

// A scalar's value once the set is applied.
std::optional<Value> scalarAfter(const SetTransaction& set, const char* root, unsigned n)
{
    // The stored cell sits at the instance OID ending in .0, whereas a descriptor holds the object
    // OID without it, so the two lookups below need one form each.
    const Oid instance = scalarOid(root, n);
    const Oid object = concat(oidOf(root), {n});
    std::optional<Value> value;
    if (const auto* cell = set.store().cell(instance))
        value = cell->value;
    // A planned value replaces the stored one, and with several for the same scalar the last one
    // wins. The result is empty only when the scalar is neither stored nor planned.
    for (const auto& planned : set.plannedValues())
        if (!planned.table && oidOf(planned.desc->oid) == object)
            value = planned.value;
    return value;
}

bool isStaticVlanName(const ObjectStore& store, const std::string& name)
{
    // The rows are ordered by index and not by name, so finding a name means going through them
    // until one matches. A VLAN without a name cell is passed over.
    for (const auto& vid : store.rows(kVlanStaticTable))
        if (const auto* cell = store.cell(ObjectStore::cellOid(kVlanStaticTable, kStaticVlanName, vid));
            cell && cell->value.octets == name)
            return true;
    return false;
}

// A guest VLAN is named after an existing static VLAN, and a name once set is
// cleared through its delete state before another is given.
std::optional<SetError> checkGuestVlanNames(const SetTransaction& set)
{
    static const Oid names[] = {concat(oidOf(mib::kMbaGlobal), {4}), concat(oidOf(mib::kGuestVlan), {1})};
    for (const auto& planned : set.plannedValues()) {
        if (planned.table)
            continue;
        const Oid object = oidOf(planned.desc->oid);
        if (object != names[0] && object != names[1])
            continue;
        const std::string& name = planned.value.octets;
        const auto* current = set.store().cell(concat(object, {0}));
        // With "lab" stored, writing "lab" again is no rename and "guest" is. An empty new name
        // skips both tests below, while a repeated name must still belong to a static VLAN.
        const bool renamed = current && !current->value.octets.empty() && current->value.octets != name;
        if (!name.empty() && (renamed || !isStaticVlanName(set.store(), name)))
            return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
    }
    return std::nullopt;
}

// A port security delete names an address the port has learned.
std::optional<SetError> checkPortSecurityDelete(const SetTransaction& set)
{
    const Oid activity = concat(oidOf(mib::kPortSecurityDelete), {4});
    for (const auto& planned : set.plannedValues()) {
        if (planned.table || oidOf(planned.desc->oid) != activity || planned.value.integer() != kStart)
            continue;
        // Name, port and MAC address may come in the same request as the start or have been
        // written earlier; scalarAfter covers both. A port below 1, such as the default 0, is
        // refused before the cast to unsigned.
        const auto vlan = scalarAfter(set, mib::kPortSecurityDelete, 1);
        const auto port = scalarAfter(set, mib::kPortSecurityDelete, 2);
        const auto mac = scalarAfter(set, mib::kPortSecurityDelete, 3);
        if (!vlan || !port || !mac || port->integer() < 1)
            return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
        const Oid index = concat({static_cast<unsigned>(port->integer())},
                                 ObjectStore::encodeIndexPart(kPortSecurityAddressIndex[1], *mac));
        // Port 3 and 00:1B:21:00:10:03 lead to the row 3.0.27.33.0.16.3. A missing row gives no
        // cell, and an address learned in a different VLAN fails on the name, so neither reaches
        // the delete that follows the commit.
        const auto* learned = set.store().cell(ObjectStore::cellOid(kPortSecurityAddressTable, 3, index));
        if (!learned || learned->value.octets != vlan->octets)
            return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
    }
    return std::nullopt;
}

// A member is made from an existing candidate.
std::optional<SetError> checkNewMembers(const SetTransaction& set)
{
    for (const auto& planned : set.plannedValues()) {
        if (planned.table != &kMemberSwitchTable || planned.desc->role != Role::RowStatus ||
            planned.value.integer() != kCreateAndGo)
            continue;
        // The candidate id is read as the set would leave it, so it may stand before or after the
        // row status in the request. Its row has to be in the candidate table already, because
        // memberCreated copies from there.
        const auto* candidate = set.valueAfter(kMemberSwitchTable, kMemberCandidateId, planned.index);
        if (!candidate || candidate->integer() < 1 ||
            !set.store().hasRow(kCandidateSwitchTable, {static_cast<unsigned>(candidate->integer())}))
            return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
    }
    return std::nullopt;
}

// The switch's one IP interface, with at most four servers.
std::optional<SetError> checkRelayServers(const SetTransaction& set)
{
    std::map<std::string, std::size_t> added;
    for (const auto& planned : set.plannedValues()) {
        if (planned.table != &kDhcpRelayServerTable || planned.desc->role != Role::RowStatus ||
            set.store().hasRow(kDhcpRelayServerTable, planned.index) ||
            !set.rowExistsAfter(kDhcpRelayServerTable, planned.index))
            continue;
        const auto parts = set.store().decodeIndex(kDhcpRelayServerTable, planned.index);
        if (!parts || (*parts)[0].octets != kRelayInterface)
            return SetError{SNMP_ERR_INCONSISTENTNAME, planned.binding};
        // Counts the rows this set has added so far plus the stored ones that survive it. With
        // three stored, one of them removed and two added, the second addition reaches 2 + 2 = 4
        // and passes; without the removal it would reach 2 + 3 = 5 and be refused.
        std::size_t servers = ++added[(*parts)[0].octets];
        for (const auto& row : set.store().rows(kDhcpRelayServerTable)) {
            const auto existing = set.store().decodeIndex(kDhcpRelayServerTable, row);
            if (existing && (*existing)[0].octets == (*parts)[0].octets &&
                set.rowExistsAfter(kDhcpRelayServerTable, row))
                ++servers;
        }
        if (servers > kServersPerInterface)
            return SetError{SNMP_ERR_RESOURCEUNAVAILABLE, planned.binding};
    }
    return std::nullopt;
}

}  // namespace

const TableDesc kIpMacBindingTable{ENTERPRISE_ROOT ".12.23.4.1.1", "ipMacBindingTable", kIpMacBindingColumns,
                                   kIpMacBindingIndex};
const TableDesc kArpSpoofingTable{ENTERPRISE_ROOT ".12.62.3.1.1", "arpSpoofingPreventTable", kArpSpoofingColumns,
                                  kArpSpoofingIndex};
const TableDesc kDhcpPermitTable{ENTERPRISE_ROOT ".12.37.1.1.1", "dhcpServerPermitTable", kDhcpPermitColumns,
                                 kDhcpPermitIndex};
const TableDesc kPortSecurityAddressTable{ENTERPRISE_ROOT ".11.113.1.1.2.15.4.1", "portSecurityAddressTable",
                                          kPortSecurityAddressColumns, kPortSecurityAddressIndex,
                                          kPortSecurityAddressSeeds};
// The table has no seeds, so there is no member to remember before the first commit.
const TableDesc kMemberSwitchTable{ENTERPRISE_ROOT ".12.8.1.3.1", "memberSwitchTable", kMemberColumns, kMemberIndex};
const TableDesc kCandidateSwitchTable{ENTERPRISE_ROOT ".12.8.1.4.1", "candidateSwitchTable", kCandidateColumns,
                                      kCandidateIndex, kCandidateSeeds};
const TableDesc kMacEapolStatsTable{ENTERPRISE_ROOT ".12.3.6.2.1", "macEapolStatsTable", kEapolStatsColumns,
                                    kMacHostIndex, kEapolStatsSeeds};
const TableDesc kMacDiagnosticsTable{ENTERPRISE_ROOT ".12.3.6.3.1", "macDiagnosticsTable", kDiagnosticsColumns,
                                     kMacHostIndex, kDiagnosticsSeeds};
const TableDesc kDhcpRelayServerTable{ENTERPRISE_ROOT ".12.42.3.1.1", "dhcpRelayServerTable", kDhcpRelayColumns,
                                      kDhcpRelayIndex};

void registerSecurity2Objects(ObjectStore& store)
{
    store.addScalars(kScalars);
    // The store keeps pointers to these descriptors, and rules and behaviour compare them by
    // address, as in planned.table != &kMemberSwitchTable. They therefore have to be the
    // namespace-level objects, which outlive the store's use of them, and not copies.
    for (const auto* table : {&kIpMacBindingTable, &kArpSpoofingTable, &kDhcpPermitTable, &kPortSecurityAddressTable,
                              &kMemberSwitchTable, &kCandidateSwitchTable, &kMacEapolStatsTable,
                              &kMacDiagnosticsTable, &kDhcpRelayServerTable})
        store.addTable(*table);
    store.addSetRule(checkGuestVlanNames);
    store.addSetRule(checkPortSecurityDelete);
    store.addSetRule(checkNewMembers);
    store.addSetRule(checkRelayServers);
}

// --- behaviour ----------------------------------------------------------------

void Security2Behaviour::tick()
{
    // Hosts keep authenticating: every counter of every host moves a little,
    // each at its own pace.
    ++ticks_;
    for (const auto* table : {&kMacEapolStatsTable, &kMacDiagnosticsTable}) {
        for (const auto& index : store_.rows(*table)) {
            for (const auto& column : table->columns) {
                if (column.syntax != kCounter)
                    continue;
                const unsigned n = oidOf(column.oid).back();
                // A column moves on one tick in three, and then by its own number: when ticks_ is
                // 1, columns such as 2, 5 and 8 qualify and grow by 2, 5 and 8. The same column
                // moves alike for different hosts.
                if ((ticks_ + n) % 3 != 0)
                    continue;
                const Oid cell = ObjectStore::cellOid(*table, n, index);
                // The mask keeps the sum within 32 bits, where an SNMP Counter32 wraps: 4294967295
                // plus 2 becomes 1.
                if (const auto* current = store_.cell(cell))
                    store_.put(cell, Value::ofNumber(kCounter, (current->value.number + n) & 0xFFFFFFFFu));
            }
        }
    }
}

// Goes through the changes in order, and only then resets the actions and takes the new member
// snapshot. started() reads the stored action, so an earlier reset would hide it;
// memberDestroyed() needs the snapshot of the previous commit, so an earlier one would have lost
// the removed rows.
void Security2Behaviour::committed(const std::vector<Change>& changes)
{
    for (const auto& change : changes) {
        if (change.kind == Change::RowCreated && change.table == &kMemberSwitchTable) {
            memberCreated(change.index);
            continue;
        }
        if (change.kind == Change::RowDestroyed && change.table == &kMemberSwitchTable) {
            memberDestroyed(change.index);
            continue;
        }
        if (change.kind != Change::ValueChanged || !change.desc)
            continue;
        if (change.desc->secret) {
            keepSecret(change);
            continue;
        }
        const Oid object = oidOf(change.desc->oid);
        const auto started = [&](const char* root, unsigned n) {
            if (object != concat(oidOf(root), {n}))
                return false;
            // The change only tells that the scalar was written; the stored value tells whether it
            // was start (2) rather than no action (1).
            const auto* cell = store_.cell(scalarOid(root, n));
            return cell && cell->value.integer() == kStart;
        };
        if (started(mib::kPortSecurityDelete, 4))
            deleteLearnedAddress();
        else if (started(mib::kMbaGlobal, 7))
            clearGuestVlan(mib::kMbaGlobal, 4);
        else if (started(mib::kGuestVlan, 3))
            clearGuestVlan(mib::kGuestVlan, 1);
        // MBA clear-all forgets the hosts the switch authenticated; none are kept here.
    }
    // Actions read back as "none" once done.
    for (const auto& [root, n] : {std::pair{mib::kPortSecurityDelete, 4u}, std::pair{mib::kMbaGlobal, 7u},
                                  std::pair{mib::kMbaGlobal, 8u}, std::pair{mib::kGuestVlan, 3u}})
        store_.put(scalarOid(root, n), Value::ofInteger(kNoAction));
    rememberMembers();
}

void Security2Behaviour::keepSecret(const Change& change)
{
    // A table cell is named by the column number, taken from the end of the column's OID, and the
    // row index; a scalar ends in .0. This instance OID is also the key in secrets_, and
    // memberDestroyed has to build the same one to drop a member's password.
    const Oid instance = change.table ? ObjectStore::cellOid(*change.table, oidOf(change.desc->oid).back(), change.index)
                                      : concat(oidOf(change.desc->oid), {0});
    const auto* cell = store_.cell(instance);
    if (!cell)
        return;
    // The copy has to come before the blanking: afterwards the value is only in secrets_, and a
    // get reads an empty string. Writing another password replaces the kept one.
    secrets_[instance] = cell->value.octets;
    store_.put(instance, Value::ofOctets(change.desc->syntax, ""));
}

void Security2Behaviour::deleteLearnedAddress()
{
    // The values are read from the store, which by now holds what the set wrote. The VLAN name is
    // not compared again, as checkPortSecurityDelete did that before the commit.
    const auto* port = store_.cell(scalarOid(mib::kPortSecurityDelete, 2));
    const auto* mac = store_.cell(scalarOid(mib::kPortSecurityDelete, 3));
    if (!port || !mac || port->value.integer() < 1)
        return;
    const Oid index = concat({static_cast<unsigned>(port->value.integer())},
                             ObjectStore::encodeIndexPart(kPortSecurityAddressIndex[1], mac->value));
    if (store_.hasRow(kPortSecurityAddressTable, index))
        store_.destroyRow(kPortSecurityAddressTable, index);
}

void Security2Behaviour::clearGuestVlan(const char* scalarRoot, unsigned name)
{
    // The member ports follow the name.
    store_.put(scalarOid(scalarRoot, name), Value::ofOctets(kDisplayString, ""));
    // In both groups the port list is the scalar right after the name: 4 and 5 for MAC-based
    // access, 1 and 2 for 802.1X.
    store_.put(scalarOid(scalarRoot, name + 1), Value::ofOctets(kBitString, fromHex(kNoPorts)));
}

void Security2Behaviour::memberCreated(const Oid& index)
{
    const auto* candidateId = store_.cell(ObjectStore::cellOid(kMemberSwitchTable, kMemberCandidateId, index));
    if (!candidateId)
        return;
    const Oid candidate{static_cast<unsigned>(candidateId->value.integer())};
    if (!store_.hasRow(kCandidateSwitchTable, candidate))
        return;
    // Copies columns 2 to 7 before the candidate's row is destroyed, since the values go with it.
    // The switch is then listed as a member only, and its candidate id stays in column 8 for the
    // way back.
    for (unsigned n = kFirstSharedColumn; n <= kLastSharedColumn; ++n)
        if (const auto* cell = store_.cell(ObjectStore::cellOid(kCandidateSwitchTable, n, candidate)))
            store_.put(ObjectStore::cellOid(kMemberSwitchTable, n, index), cell->value);
    store_.destroyRow(kCandidateSwitchTable, candidate);
}

void Security2Behaviour::memberDestroyed(const Oid& index)
{
    // Dropping the password keeps a later member with the same index from inheriting it.
    secrets_.erase(ObjectStore::cellOid(kMemberSwitchTable, kMemberPassword, index));
    // The member's row is gone from the store by now, so its id and columns come from the snapshot
    // taken at the end of the previous commit.
    const auto member = members_.find(index);
    if (member == members_.end())
        return;
    const Oid candidate{static_cast<unsigned>(member->second.id)};
    // createRow fills in the defaults first and the remembered values then replace columns 2 to 7;
    // the other way round the defaults would overwrite them.
    store_.createRow(kCandidateSwitchTable, candidate);
    for (const auto& [n, value] : member->second.columns)
        store_.put(ObjectStore::cellOid(kCandidateSwitchTable, n, candidate), value);
    members_.erase(member);
}

void Security2Behaviour::rememberMembers()
{
    members_.clear();
    for (const auto& index : store_.rows(kMemberSwitchTable)) {
        const auto* candidateId = store_.cell(ObjectStore::cellOid(kMemberSwitchTable, kMemberCandidateId, index));
        // Should column 8 have no cell, the member's own index stands in as the candidate id.
        Candidate record{candidateId ? candidateId->value.integer() : static_cast<std::int64_t>(index.front()), {}};
        for (unsigned n = kFirstSharedColumn; n <= kLastSharedColumn; ++n)
            if (const auto* cell = store_.cell(ObjectStore::cellOid(kMemberSwitchTable, n, index)))
                record.columns[n] = cell->value;
        members_[index] = std::move(record);
    }
}

}  // namespace kxt::agent
