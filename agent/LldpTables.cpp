/*
 * Publishes the LLDP objects of the switch, with the 802.1 and 802.3 extensions, and plays a fixed
 * set of neighbours against them. registerLldpObjects adds scalars and tables and fills the local
 * per-port rows; it has to run before LldpNeighbours, whose rows and counters live in those
 * tables. populate then inserts each fixture into the remote tables, and tick keeps talking
 * neighbours fresh and removes silent ones. What ties the remote tables together is the index
 * prefix of time mark, port and remote index, which ageOut uses to find a neighbour's rows. The
 * objects sit in the store, while learnt_ remembers who was heard and when.
 */
#include "agent/LldpTables.h"

#include "agent/SetTransaction.h"
#include "agent/SwitchMib.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <algorithm>
#include <string>

namespace kxt::agent {

namespace {

// Descriptors take their defaults as text, hence strings. SNMP's TruthValue uses 1 for true and 2
// for false, not 0.
constexpr const char* kTrue = "1";
constexpr const char* kFalse = "2";
constexpr const char* kTruthValues = "1,2";
// The largest signed 32-bit integer, 2^31 - 1.
constexpr std::int64_t kMaxIndex = 2147483647;

// A BITS value of one octet may name only the bits its MIB defines.
template <unsigned char Defined>
int checkDefinedBits(const Value& proposed, const RowView&)
{
    // Looks at the first octet alone; bit 0 of a BITS value is the highest bit, so 0xF0 stands for
    // bits 0 to 3. With that mask 90 passes and 08 gives wrongValue. An empty value skips the loop
    // and is accepted, which leaves all bits clear.
    for (unsigned char byte : proposed.octets.substr(0, 1))
        if (byte & ~Defined)
            return SNMP_ERR_WRONGVALUE;
    // Length is judged after the bits, so F000 gives wrongLength but 0800 already failed with
    // wrongValue.
    return proposed.octets.size() > 1 ? SNMP_ERR_WRONGLENGTH : 0;
}

// portDesc(0), sysName(1), sysDesc(2), sysCap(3)
constexpr auto checkBasicTlvs = checkDefinedBits<0xF0>;
// macPhyConfigStatus(0), powerViaMDI(1), linkAggregation(2), maxFrameSize(3)
constexpr auto checkDot3Tlvs = checkDefinedBits<0xF0>;

// --- lldpConfiguration ------------------------------------------------------

const ObjectDesc kConfigScalars[] = {
    {lldp::kTxInterval, "lldpMessageTxInterval", kInteger, kReadWrite, "30", 5, 32768},
    {lldp::kTxHoldMultiplier, "lldpMessageTxHoldMultiplier", kInteger, kReadWrite, "4", 2, 10},
    {"1.0.8802.1.1.2.1.1.3", "lldpReinitDelay", kInteger, kReadWrite, "2", 1, 10},
    {lldp::kTxDelay, "lldpTxDelay", kInteger, kReadWrite, "2", 1, 8192},
    {"1.0.8802.1.1.2.1.1.5", "lldpNotificationInterval", kInteger, kReadWrite, "5", 5, 3600},
};

// lldpPortConfigEntry: INDEX { lldpPortConfigPortNum }
const ObjectDesc kPortConfigColumns[] = {
    {"1.0.8802.1.1.2.1.1.6.1.1", "lldpPortConfigPortNum", kInteger, kNotAccessible, "0"},
    {"1.0.8802.1.1.2.1.1.6.1.2", "lldpPortConfigAdminStatus", kInteger, kReadWrite, "3", 0, 0, "1,2,3,4"},
    {"1.0.8802.1.1.2.1.1.6.1.3", "lldpPortConfigNotificationEnable", kInteger, kReadWrite, kFalse, 0, 0,
     kTruthValues},
    {"1.0.8802.1.1.2.1.1.6.1.4", "lldpPortConfigTLVsTxEnable", kOctetString, kReadWrite, "F0", 0, 1, nullptr,
     Role::Plain, checkBasicTlvs},
};
// For tables that carry the port number as their own column 1.
const IndexPart kPortIndex[] = {{1, kInteger, 1, kPortCount}};
// Tables indexed by lldpLocPortNum, which lives in lldpLocPortTable.
const IndexPart kLocPortIndex[] = {{0, kInteger, 1, kPortCount}};

// --- lldpStatistics ----------------------------------------------------------

const ObjectDesc kStatsScalars[] = {
    {lldp::kRemTablesLastChangeTime, "lldpStatsRemTablesLastChangeTime", kTimeTicks, kReadOnly, "0"},
    {lldp::kRemTablesInserts, "lldpStatsRemTablesInserts", kGauge, kReadOnly, "0"},
    {lldp::kRemTablesDeletes, "lldpStatsRemTablesDeletes", kGauge, kReadOnly, "0"},
    {lldp::kRemTablesDrops, "lldpStatsRemTablesDrops", kGauge, kReadOnly, "0"},
    {lldp::kRemTablesAgeouts, "lldpStatsRemTablesAgeouts", kGauge, kReadOnly, "0"},
};

// Registered with one row per port; the transmit counter starts at 0 and LldpNeighbours does not
// move it.
const ObjectDesc kStatsTxPortColumns[] = {
    {"1.0.8802.1.1.2.1.2.6.1.1", "lldpStatsTxPortNum", kInteger, kNotAccessible, "0"},
    {"1.0.8802.1.1.2.1.2.6.1.2", "lldpStatsTxPortFramesTotal", kCounter, kReadOnly, "0"},
};
// Column numbers of the two receive statistics that LldpNeighbours moves. They have to match the
// last number of the OIDs in kStatsRxPortColumns.
constexpr unsigned kRxFramesTotal = 4;
constexpr unsigned kRxAgeoutsTotal = 7;
// Frames are counted in column 4 on insert and on each refresh, ageouts in column 7. Ageouts are a
// gauge and the others counters, a difference addTo preserves.
const ObjectDesc kStatsRxPortColumns[] = {
    {"1.0.8802.1.1.2.1.2.7.1.1", "lldpStatsRxPortNum", kInteger, kNotAccessible, "0"},
    {"1.0.8802.1.1.2.1.2.7.1.2", "lldpStatsRxPortFramesDiscardedTotal", kCounter, kReadOnly, "0"},
    {"1.0.8802.1.1.2.1.2.7.1.3", "lldpStatsRxPortFramesErrors", kCounter, kReadOnly, "0"},
    {"1.0.8802.1.1.2.1.2.7.1.4", "lldpStatsRxPortFramesTotal", kCounter, kReadOnly, "0"},
    {"1.0.8802.1.1.2.1.2.7.1.5", "lldpStatsRxPortTLVsDiscardedTotal", kCounter, kReadOnly, "0"},
    {"1.0.8802.1.1.2.1.2.7.1.6", "lldpStatsRxPortTLVsUnrecognizedTotal", kCounter, kReadOnly, "0"},
    {"1.0.8802.1.1.2.1.2.7.1.7", "lldpStatsRxPortAgeoutsTotal", kGauge, kReadOnly, "0"},
};

// --- lldpLocalSystemData ------------------------------------------------------

// The chassis is named by the bridge address; the switch is a bridge that
// could route.
const ObjectDesc kLocalScalars[] = {
    {"1.0.8802.1.1.2.1.3.1", "lldpLocChassisIdSubtype", kInteger, kReadOnly, "4"},
    {"1.0.8802.1.1.2.1.3.2", "lldpLocChassisId", kOctetString, kReadOnly, "00A0C5511000"},
    {"1.0.8802.1.1.2.1.3.3", "lldpLocSysName", kDisplayString, kReadOnly, "KXT-5110"},
    {"1.0.8802.1.1.2.1.3.4", "lldpLocSysDesc", kDisplayString, kReadOnly, "KXT-5110 10-Port Managed Ethernet Switch"},
    {"1.0.8802.1.1.2.1.3.5", "lldpLocSysCapSupported", kOctetString, kReadOnly, "28"},
    {"1.0.8802.1.1.2.1.3.6", "lldpLocSysCapEnabled", kOctetString, kReadOnly, "20"},
};

// lldpLocPortEntry: port ids are local (7) port numbers.
const ObjectDesc kLocPortColumns[] = {
    {"1.0.8802.1.1.2.1.3.7.1.1", "lldpLocPortNum", kInteger, kNotAccessible, "0"},
    {"1.0.8802.1.1.2.1.3.7.1.2", "lldpLocPortIdSubtype", kInteger, kReadOnly, "7"},
    {"1.0.8802.1.1.2.1.3.7.1.3", "lldpLocPortId", kOctetString, kReadOnly, ""},
    {"1.0.8802.1.1.2.1.3.7.1.4", "lldpLocPortDesc", kDisplayString, kReadOnly, ""},
};

// lldpLocManAddrEntry: INDEX { lldpLocManAddrSubtype, lldpLocManAddr }
const ObjectDesc kLocManAddrColumns[] = {
    {"1.0.8802.1.1.2.1.3.8.1.1", "lldpLocManAddrSubtype", kInteger, kNotAccessible, "1"},
    {"1.0.8802.1.1.2.1.3.8.1.2", "lldpLocManAddr", kOctetString, kNotAccessible, ""},
    {"1.0.8802.1.1.2.1.3.8.1.3", "lldpLocManAddrLen", kInteger, kReadOnly, "5"},
    {"1.0.8802.1.1.2.1.3.8.1.4", "lldpLocManAddrIfSubtype", kInteger, kReadOnly, "2"},
    {"1.0.8802.1.1.2.1.3.8.1.5", "lldpLocManAddrIfId", kInteger, kReadOnly, "1"},
    {"1.0.8802.1.1.2.1.3.8.1.6", "lldpLocManAddrOID", kObjectId, kReadOnly, "1.3.6.1.2.1.2.2.1.1"},
};
// The address is a string of variable length, so in the index its length precedes its octets:
// 1.4.10.90.90.90 reads as subtype 1, length 4 and four address octets.
const IndexPart kManAddrIndex[] = {{1, kInteger, 0, 65535}, {2, kOctetString, 1, 31}};
// The length column counts the subtype octet as well as the address: 1 + 4 = 5.
const CellSeed kLocManAddrCells[] = {{3, "5"}};
// ipV4 (1), 10.90.90.90: the switch's management address.
const RowSeed kLocManAddrSeeds[] = {{"1.4.10.90.90.90", kLocManAddrCells}};

// --- lldpRemoteSystemsData ------------------------------------------------------

// Every remote table starts with lldpRemTimeMark, lldpRemLocalPortNum, lldpRemIndex.
const IndexPart kRemIndex[] = {{1, kTimeTicks, 0, 4294967295}, {2, kInteger, 1, kPortCount}, {3, kInteger, 1, kMaxIndex}};
// The same three parts as kRemIndex, with column 0 because these tables do not hold the columns
// themselves. Keep ranges and order equal to kRemIndex, since ageOut matches rows of all the
// remote tables by this common prefix.
const IndexPart kRemOtherIndex[] = {{0, kTimeTicks, 0, 4294967295}, {0, kInteger, 1, kPortCount}, {0, kInteger, 1, kMaxIndex}};

// insert does not write the two subtype columns, so their defaults apply to every fixture: 4 says
// the chassis id is a MAC address and 5 says the port id is an interface name.
const ObjectDesc kRemColumns[] = {
    {"1.0.8802.1.1.2.1.4.1.1.1", "lldpRemTimeMark", kTimeTicks, kNotAccessible, "0"},
    {"1.0.8802.1.1.2.1.4.1.1.2", "lldpRemLocalPortNum", kInteger, kNotAccessible, "0"},
    {"1.0.8802.1.1.2.1.4.1.1.3", "lldpRemIndex", kInteger, kNotAccessible, "0"},
    {"1.0.8802.1.1.2.1.4.1.1.4", "lldpRemChassisIdSubtype", kInteger, kReadOnly, "4"},
    {"1.0.8802.1.1.2.1.4.1.1.5", "lldpRemChassisId", kOctetString, kReadOnly, ""},
    {"1.0.8802.1.1.2.1.4.1.1.6", "lldpRemPortIdSubtype", kInteger, kReadOnly, "5"},
    {"1.0.8802.1.1.2.1.4.1.1.7", "lldpRemPortId", kOctetString, kReadOnly, ""},
    {"1.0.8802.1.1.2.1.4.1.1.8", "lldpRemPortDesc", kDisplayString, kReadOnly, ""},
    {"1.0.8802.1.1.2.1.4.1.1.9", "lldpRemSysName", kDisplayString, kReadOnly, ""},
    {"1.0.8802.1.1.2.1.4.1.1.10", "lldpRemSysDesc", kDisplayString, kReadOnly, ""},
    {"1.0.8802.1.1.2.1.4.1.1.11", "lldpRemSysCapSupported", kOctetString, kReadOnly, "00"},
    {"1.0.8802.1.1.2.1.4.1.1.12", "lldpRemSysCapEnabled", kOctetString, kReadOnly, "00"},
};

// insert creates rows here without writing a column, so the defaults stand for each neighbour. The
// address itself can be read from the index alone.
const ObjectDesc kRemManAddrColumns[] = {
    {"1.0.8802.1.1.2.1.4.2.1.1", "lldpRemManAddrSubtype", kInteger, kNotAccessible, "1"},
    {"1.0.8802.1.1.2.1.4.2.1.2", "lldpRemManAddr", kOctetString, kNotAccessible, ""},
    {"1.0.8802.1.1.2.1.4.2.1.3", "lldpRemManAddrIfSubtype", kInteger, kReadOnly, "2"},
    {"1.0.8802.1.1.2.1.4.2.1.4", "lldpRemManAddrIfId", kInteger, kReadOnly, "1"},
    {"1.0.8802.1.1.2.1.4.2.1.5", "lldpRemManAddrOID", kObjectId, kReadOnly, "1.3.6.1.2.1.2.2.1.1"},
};
// Five parts: the shared neighbour prefix, then address subtype and address. kRemOtherIndex has to
// be defined above, because its parts are copied here.
const IndexPart kRemManAddrIndex[] = {kRemOtherIndex[0], kRemOtherIndex[1], kRemOtherIndex[2],
                                      {1, kInteger, 0, 65535},     {2, kOctetString, 1, 31}};

// The type is part of the index, and insert fills the info column.
const ObjectDesc kRemUnknownTlvColumns[] = {
    {"1.0.8802.1.1.2.1.4.3.1.1", "lldpRemUnknownTLVType", kInteger, kNotAccessible, "9"},
    {"1.0.8802.1.1.2.1.4.3.1.2", "lldpRemUnknownTLVInfo", kOctetString, kReadOnly, ""},
};
// LLDP defines types 0 to 8 and gives 127 to organisations, which leaves 9 to 126 as unknown
// types.
const IndexPart kRemUnknownTlvIndex[] = {kRemOtherIndex[0], kRemOtherIndex[1], kRemOtherIndex[2],
                                         {1, kInteger, 9, 126}};

// --- IEEE 802.1 extension (lldpXdot1MIB) ------------------------------------------

#define DOT1 "1.0.8802.1.1.2.1.5.32962.1"

// This and the next three tables hold one switch each, all off at start, so a manager has to
// enable every 802.1 TLV explicitly.
const ObjectDesc kDot1ConfigPortVlanColumns[] = {
    {DOT1 ".1.1.1.1", "lldpXdot1ConfigPortVlanTxEnable", kInteger, kReadWrite, kFalse, 0, 0, kTruthValues},
};
// Has one row per port and VLAN name, so sending can be enabled for a single VLAN.
const ObjectDesc kDot1ConfigVlanNameColumns[] = {
    {DOT1 ".1.2.1.1", "lldpXdot1ConfigVlanNameTxEnable", kInteger, kReadWrite, kFalse, 0, 0, kTruthValues},
};
// Has one row per port and protocol VLAN, taken from the local protocol VLAN table.
const ObjectDesc kDot1ConfigProtoVlanColumns[] = {
    {DOT1 ".1.3.1.1", "lldpXdot1ConfigProtoVlanTxEnable", kInteger, kReadWrite, kFalse, 0, 0, kTruthValues},
};
// Has one row per port and protocol index, taken from the local protocol table.
const ObjectDesc kDot1ConfigProtocolColumns[] = {
    {DOT1 ".1.4.1.1", "lldpXdot1ConfigProtocolTxEnable", kInteger, kReadWrite, kFalse, 0, 0, kTruthValues},
};

// The default 1 agrees with the VLAN name row that registerLldpObjects creates for each port;
// change both together.
const ObjectDesc kDot1LocColumns[] = {
    {DOT1 ".2.1.1.1", "lldpXdot1LocPortVlanId", kInteger, kReadOnly, "1"},
};
// The defaults describe a port that supports protocol VLANs but has none enabled.
const ObjectDesc kDot1LocProtoVlanColumns[] = {
    {DOT1 ".2.2.1.1", "lldpXdot1LocProtoVlanId", kInteger, kNotAccessible, "0"},
    {DOT1 ".2.2.1.2", "lldpXdot1LocProtoVlanSupported", kInteger, kReadOnly, kTrue},
    {DOT1 ".2.2.1.3", "lldpXdot1LocProtoVlanEnabled", kInteger, kReadOnly, kFalse},
};
// The range starts at 0, unlike the VLAN name index, because the row for a port without a protocol
// VLAN uses id 0.
const IndexPart kDot1LocProtoVlanIndex[] = {kLocPortIndex[0], {1, kInteger, 0, 4094}};
// The name default belongs to VLAN 1, the one VLAN that gets a row per port.
const ObjectDesc kDot1LocVlanNameColumns[] = {
    {DOT1 ".2.3.1.1", "lldpXdot1LocVlanId", kInteger, kNotAccessible, "1"},
    {DOT1 ".2.3.1.2", "lldpXdot1LocVlanName", kDisplayString, kReadOnly, "default"},
};
// VLAN ids start at 1 here; 0 is no VLAN that could have a name.
const IndexPart kDot1LocVlanNameIndex[] = {kLocPortIndex[0], {1, kInteger, 1, 4094}};
// The protocols a port knows: the 802.1D spanning tree BPDU (index 1) and
// LACP (index 2), as their protocol identity octets.
const ObjectDesc kDot1LocProtocolColumns[] = {
    {DOT1 ".2.4.1.1", "lldpXdot1LocProtocolIndex", kInteger, kNotAccessible, "1"},
    {DOT1 ".2.4.1.2", "lldpXdot1LocProtocolId", kOctetString, kReadOnly, "0026424203000000"},
};
// Port first, then the protocol's index: 3.2 is the second protocol of port 3.
const IndexPart kDot1LocProtocolIndex[] = {kLocPortIndex[0], {1, kInteger, 1, kMaxIndex}};
// The configuration tables that augment them hold no index column of their own.
const IndexPart kDot1ConfigProtoVlanIndex[] = {kLocPortIndex[0], {0, kInteger, 0, 4094}};
// Same range as kDot1LocVlanNameIndex, whose rows this table shares; only the column reference
// differs.
const IndexPart kDot1ConfigVlanNameIndex[] = {kLocPortIndex[0], {0, kInteger, 1, 4094}};
// Has to accept the same indexes as kDot1LocProtocolIndex, for the same reason.
const IndexPart kDot1ConfigProtocolIndex[] = {kLocPortIndex[0], {0, kInteger, 1, kMaxIndex}};

// insert overwrites the default with the fixture's port VLAN.
const ObjectDesc kDot1RemColumns[] = {
    {DOT1 ".3.1.1.1", "lldpXdot1RemPortVlanId", kInteger, kReadOnly, "1"},
};
// Both flags keep their defaults for every neighbour, as insert creates the row and writes nothing
// to it.
const ObjectDesc kDot1RemProtoVlanColumns[] = {
    {DOT1 ".3.2.1.1", "lldpXdot1RemProtoVlanId", kInteger, kNotAccessible, "0"},
    {DOT1 ".3.2.1.2", "lldpXdot1RemProtoVlanSupported", kInteger, kReadOnly, kTrue},
    {DOT1 ".3.2.1.3", "lldpXdot1RemProtoVlanEnabled", kInteger, kReadOnly, kFalse},
};
// Neighbour prefix, then the protocol VLAN id; insert uses 0.
const IndexPart kDot1RemProtoVlanIndex[] = {kRemOtherIndex[0], kRemOtherIndex[1], kRemOtherIndex[2],
                                            {1, kInteger, 0, 4094}};
// insert writes the name at the index that carries the fixture's VLAN id.
const ObjectDesc kDot1RemVlanNameColumns[] = {
    {DOT1 ".3.3.1.1", "lldpXdot1RemVlanId", kInteger, kNotAccessible, "1"},
    {DOT1 ".3.3.1.2", "lldpXdot1RemVlanName", kDisplayString, kReadOnly, "default"},
};
// Since 1 is the lowest id allowed, a fixture with portVlanId 0 would fall outside this index.
const IndexPart kDot1RemVlanNameIndex[] = {kRemOtherIndex[0], kRemOtherIndex[1], kRemOtherIndex[2],
                                           {1, kInteger, 1, 4094}};
// Each neighbour gets a single row, index 1, which keeps the default identity.
const ObjectDesc kDot1RemProtocolColumns[] = {
    {DOT1 ".3.4.1.1", "lldpXdot1RemProtocolIndex", kInteger, kNotAccessible, "1"},
    {DOT1 ".3.4.1.2", "lldpXdot1RemProtocolId", kOctetString, kReadOnly, "0026424203000000"},
};
// Neighbour prefix, then the protocol index, so one neighbour can have several protocols.
const IndexPart kDot1RemProtocolIndex[] = {kRemOtherIndex[0], kRemOtherIndex[1], kRemOtherIndex[2],
                                           {1, kInteger, 1, kMaxIndex}};

#undef DOT1

// --- IEEE 802.3 extension (lldpXdot3MIB) ------------------------------------------

#define DOT3 "1.0.8802.1.1.2.1.5.4623.1"

// The default B0 is binary 1011 0000, which sets bits 0, 2 and 3: all defined TLVs but powerViaMDI
// are on. checkDot3Tlvs refuses any bit beyond those four.
const ObjectDesc kDot3PortConfigColumns[] = {
    {DOT3 ".1.1.1.1", "lldpXdot3PortConfigTLVsTxEnable", kOctetString, kReadWrite, "B0", 0, 1, nullptr, Role::Plain,
     checkDot3Tlvs},
};

// Auto-negotiation supported and enabled; advertised 10/100 half and full,
// 1000 full (ifMauAutoNegCapAdvertisedBits); operational MAU 1000BASE-T full (30).
const ObjectDesc kDot3LocPortColumns[] = {
    {DOT3 ".2.1.1.1", "lldpXdot3LocPortAutoNegSupported", kInteger, kReadOnly, kTrue},
    {DOT3 ".2.1.1.2", "lldpXdot3LocPortAutoNegEnabled", kInteger, kReadOnly, kTrue},
    {DOT3 ".2.1.1.3", "lldpXdot3LocPortAutoNegAdvertisedCap", kOctetString, kReadOnly, "6C01"},
    {DOT3 ".2.1.1.4", "lldpXdot3LocPortOperMauType", kInteger, kReadOnly, "30"},
};
// Power over the cable is reported as neither supported nor enabled, and nothing here changes that
// later.
const ObjectDesc kDot3LocPowerColumns[] = {
    {DOT3 ".2.2.1.1", "lldpXdot3LocPowerPortClass", kInteger, kReadOnly, "1"},
    {DOT3 ".2.2.1.2", "lldpXdot3LocPowerMDISupported", kInteger, kReadOnly, kFalse},
    {DOT3 ".2.2.1.3", "lldpXdot3LocPowerMDIEnabled", kInteger, kReadOnly, kFalse},
    {DOT3 ".2.2.1.4", "lldpXdot3LocPowerPairControlable", kInteger, kReadOnly, kFalse},
    {DOT3 ".2.2.1.5", "lldpXdot3LocPowerPairs", kInteger, kReadOnly, "1"},
    {DOT3 ".2.2.1.6", "lldpXdot3LocPowerClass", kInteger, kReadOnly, "1"},
};
// Every port could aggregate; none is in a trunk.
const ObjectDesc kDot3LocLinkAggColumns[] = {
    {DOT3 ".2.3.1.1", "lldpXdot3LocLinkAggStatus", kOctetString, kReadOnly, "80"},
    {DOT3 ".2.3.1.2", "lldpXdot3LocLinkAggPortId", kInteger, kReadOnly, "0"},
};
// Fixed at 1536 for every local port, the size that the fixture on port 1 also reports.
const ObjectDesc kDot3LocMaxFrameSizeColumns[] = {
    {DOT3 ".2.4.1.1", "lldpXdot3LocMaxFrameSize", kInteger, kReadOnly, "1536"},
};

// insert leaves these columns alone, so all neighbours show the same link abilities. 6C01 sets
// bits 1, 2, 4, 5 and 15.
const ObjectDesc kDot3RemPortColumns[] = {
    {DOT3 ".3.1.1.1", "lldpXdot3RemPortAutoNegSupported", kInteger, kReadOnly, kTrue},
    {DOT3 ".3.1.1.2", "lldpXdot3RemPortAutoNegEnabled", kInteger, kReadOnly, kTrue},
    {DOT3 ".3.1.1.3", "lldpXdot3RemPortAutoNegAdvertisedCap", kOctetString, kReadOnly, "6C01"},
    {DOT3 ".3.1.1.4", "lldpXdot3RemPortOperMauType", kInteger, kReadOnly, "30"},
};
// Same values as the local power table except for the port class, 2 here and 1 there.
const ObjectDesc kDot3RemPowerColumns[] = {
    {DOT3 ".3.2.1.1", "lldpXdot3RemPowerPortClass", kInteger, kReadOnly, "2"},
    {DOT3 ".3.2.1.2", "lldpXdot3RemPowerMDISupported", kInteger, kReadOnly, kFalse},
    {DOT3 ".3.2.1.3", "lldpXdot3RemPowerMDIEnabled", kInteger, kReadOnly, kFalse},
    {DOT3 ".3.2.1.4", "lldpXdot3RemPowerPairControlable", kInteger, kReadOnly, kFalse},
    {DOT3 ".3.2.1.5", "lldpXdot3RemPowerPairs", kInteger, kReadOnly, "1"},
    {DOT3 ".3.2.1.6", "lldpXdot3RemPowerClass", kInteger, kReadOnly, "1"},
};
// Both defaults are placeholders that insert replaces from the fixture. In the status, 80 means
// able to aggregate and C0 means also aggregated.
const ObjectDesc kDot3RemLinkAggColumns[] = {
    {DOT3 ".3.3.1.1", "lldpXdot3RemLinkAggStatus", kOctetString, kReadOnly, "00"},
    {DOT3 ".3.3.1.2", "lldpXdot3RemLinkAggPortId", kInteger, kReadOnly, "0"},
};
// The default is replaced for each fixture by its maxFrameSize.
const ObjectDesc kDot3RemMaxFrameSizeColumns[] = {
    {DOT3 ".3.4.1.1", "lldpXdot3RemMaxFrameSize", kInteger, kReadOnly, "1518"},
};

#undef DOT3

// The MIB's rule across two timers: lldpTxDelay <= 0.25 * lldpMessageTxInterval.
std::optional<SetError> checkTxDelay(const SetTransaction& set)
{
    const Oid interval = oidOf(lldp::kTxInterval);
    const Oid delay = oidOf(lldp::kTxDelay);
    // Stays empty when the set names neither timer, which turns the rule off for unrelated sets.
    std::optional<std::size_t> binding;
    // Gives a scalar's value after the set and, as a side effect, notes the binding that supplies
    // it.
    auto after = [&](const Oid& oid) {
        for (const auto& planned : set.plannedValues())
            if (!planned.table && oidOf(planned.desc->oid) == oid) {
                binding = planned.binding;
                return planned.value.integer();
            }
        // Not in the set, so the stored instance, the OID followed by 0, still applies; binding
        // stays untouched.
        const auto* cell = set.store().cell(concat(oid, {0}));
        return cell ? cell->value.integer() : std::int64_t{0};
    };
    const std::int64_t delayAfter = after(delay);
    // Looked up second, so when a set writes both timers an error points at the interval.
    const std::int64_t intervalAfter = after(interval);
    // Multiplying by 4 avoids the fraction. With the default interval of 30 a delay of 7 passes
    // (28) and 8 is refused (32). The range limits fit the same rule, as 4 x 8192 = 32768.
    if (binding && intervalAfter < 4 * delayAfter)
        return SetError{SNMP_ERR_INCONSISTENTVALUE, *binding};
    return std::nullopt;
}

// The neighbours on the switch's ports. Two keep talking; the workstation on
// port 8 was unplugged at start and ages out once its time to live has run out.
struct NeighbourFixture {
    // Second part of the row index, and the port whose receive statistics move for this neighbour.
    unsigned port;
    // Third part of the row index; keeping it distinct keeps neighbours on one port apart.
    unsigned remIndex;
    const char* chassisId;      // MAC address, hex
    const char* portId;         // interface name
    const char* portDesc;
    const char* sysName;
    const char* sysDesc;
    const char* capSupported;   // hex
    const char* capEnabled;
    // Appended as it stands to the neighbour's index, so the length has to match the number of
    // octets after it: 4 for an IPv4 address.
    const char* manAddrIndex;   // subtype, length, address
    // Used twice: as the value of the port VLAN column and as the VLAN id in the index of the VLAN
    // name row.
    unsigned portVlanId;
    const char* vlanName;
    const char* linkAggStatus;  // hex
    unsigned linkAggPortId;
    unsigned maxFrameSize;
    // True makes tick renew the neighbour at each transmit interval; false leaves it to run into
    // its time to live.
    bool talking;
};

// learnt_ stores positions in this array, so the position is a neighbour's identity for as long as
// the program runs.
const NeighbourFixture kNeighbours[] = {
    {1, 1, "00A0C5622000", "Port 10", "uplink to core", "KXT-5110-B", "KXT-5110 10-Port Managed Ethernet Switch",
     "28", "20", "1.4.10.90.90.91", 1, "default", "C0", 9, 1536, true},
    {2, 2, "0019B9A1C2D3", "ge-0/0/3", "branch router", "edge-router", "Edge router, release 4.2", "08", "08",
     "1.4.10.90.90.1", 1, "default", "80", 0, 1518, true},
    {8, 3, "3C970E112233", "eth0", "desk 14", "ws-desk14", "Workstation", "01", "01", "1.4.10.90.90.120", 1,
     "default", "00", 0, 1518, false},
};

}  // namespace

// Other tables augment this one through its address, so it is defined ahead of them.
const TableDesc kLldpPortConfigTable{"1.0.8802.1.1.2.1.1.6.1", "lldpPortConfigTable", kPortConfigColumns, kPortIndex};
const TableDesc kLldpStatsTxPortTable{"1.0.8802.1.1.2.1.2.6.1", "lldpStatsTxPortTable", kStatsTxPortColumns,
                                      kPortIndex};
const TableDesc kLldpStatsRxPortTable{"1.0.8802.1.1.2.1.2.7.1", "lldpStatsRxPortTable", kStatsRxPortColumns,
                                      kPortIndex};
const TableDesc kLldpLocPortTable{"1.0.8802.1.1.2.1.3.7.1", "lldpLocPortTable", kLocPortColumns, kPortIndex};
// The one table here whose row comes from a seed; registerLldpObjects creates none for it.
const TableDesc kLldpLocManAddrTable{"1.0.8802.1.1.2.1.3.8.1", "lldpLocManAddrTable", kLocManAddrColumns,
                                     kManAddrIndex, kLocManAddrSeeds};
// The main row of a neighbour; the other remote tables repeat its index as their prefix.
const TableDesc kLldpRemTable{"1.0.8802.1.1.2.1.4.1.1", "lldpRemTable", kRemColumns, kRemIndex};

namespace {

// These tables are used by this code alone and therefore stay in the unnamed namespace.
const TableDesc kRemManAddrTable{"1.0.8802.1.1.2.1.4.2.1", "lldpRemManAddrTable", kRemManAddrColumns,
                                 kRemManAddrIndex};
const TableDesc kRemUnknownTlvTable{"1.0.8802.1.1.2.1.4.3.1", "lldpRemUnknownTLVTable", kRemUnknownTlvColumns,
                                    kRemUnknownTlvIndex};

const TableDesc kDot1LocTable{"1.0.8802.1.1.2.1.5.32962.1.2.1.1", "lldpXdot1LocTable", kDot1LocColumns, kLocPortIndex};
const TableDesc kDot1LocProtoVlanTable{"1.0.8802.1.1.2.1.5.32962.1.2.2.1", "lldpXdot1LocProtoVlanTable",
                                       kDot1LocProtoVlanColumns, kDot1LocProtoVlanIndex};
const TableDesc kDot1LocVlanNameTable{"1.0.8802.1.1.2.1.5.32962.1.2.3.1", "lldpXdot1LocVlanNameTable",
                                      kDot1LocVlanNameColumns, kDot1LocVlanNameIndex};
const TableDesc kDot1LocProtocolTable{"1.0.8802.1.1.2.1.5.32962.1.2.4.1", "lldpXdot1LocProtocolTable",
                                      kDot1LocProtocolColumns, kDot1LocProtocolIndex};
// The last argument names the table being augmented. registerLldpObjects creates no rows here,
// because they follow those of kLldpPortConfigTable, one per port.
const TableDesc kDot1ConfigPortVlanTable{"1.0.8802.1.1.2.1.5.32962.1.1.1.1", "lldpXdot1ConfigPortVlanTable",
                                         kDot1ConfigPortVlanColumns, kLocPortIndex, {}, nullptr,
                                         &kLldpPortConfigTable};
// Follows the local VLAN names, so each port starts with one row, for VLAN 1.
const TableDesc kDot1ConfigVlanNameTable{"1.0.8802.1.1.2.1.5.32962.1.1.2.1", "lldpXdot1ConfigVlanNameTable",
                                         kDot1ConfigVlanNameColumns, kDot1ConfigVlanNameIndex, {}, nullptr,
                                         &kDot1LocVlanNameTable};
// Follows the local protocol VLANs, so each port starts with one row, for id 0.
const TableDesc kDot1ConfigProtoVlanTable{"1.0.8802.1.1.2.1.5.32962.1.1.3.1", "lldpXdot1ConfigProtoVlanTable",
                                          kDot1ConfigProtoVlanColumns, kDot1ConfigProtoVlanIndex, {}, nullptr,
                                          &kDot1LocProtoVlanTable};
// Follows the local protocols, so each port starts with two rows, for indexes 1 and 2.
const TableDesc kDot1ConfigProtocolTable{"1.0.8802.1.1.2.1.5.32962.1.1.4.1", "lldpXdot1ConfigProtocolTable",
                                         kDot1ConfigProtocolColumns, kDot1ConfigProtocolIndex, {}, nullptr,
                                         &kDot1LocProtocolTable};
const TableDesc kDot1RemTable{"1.0.8802.1.1.2.1.5.32962.1.3.1.1", "lldpXdot1RemTable", kDot1RemColumns,
                              kRemOtherIndex};
const TableDesc kDot1RemProtoVlanTable{"1.0.8802.1.1.2.1.5.32962.1.3.2.1", "lldpXdot1RemProtoVlanTable",
                                       kDot1RemProtoVlanColumns, kDot1RemProtoVlanIndex};
const TableDesc kDot1RemVlanNameTable{"1.0.8802.1.1.2.1.5.32962.1.3.3.1", "lldpXdot1RemVlanNameTable",
                                      kDot1RemVlanNameColumns, kDot1RemVlanNameIndex};
const TableDesc kDot1RemProtocolTable{"1.0.8802.1.1.2.1.5.32962.1.3.4.1", "lldpXdot1RemProtocolTable",
                                      kDot1RemProtocolColumns, kDot1RemProtocolIndex};

// Shares the rows of kLldpPortConfigTable with the 802.1 port VLAN switch.
const TableDesc kDot3PortConfigTable{"1.0.8802.1.1.2.1.5.4623.1.1.1.1", "lldpXdot3PortConfigTable",
                                     kDot3PortConfigColumns, kLocPortIndex, {}, nullptr, &kLldpPortConfigTable};
const TableDesc kDot3LocPortTable{"1.0.8802.1.1.2.1.5.4623.1.2.1.1", "lldpXdot3LocPortTable", kDot3LocPortColumns,
                                  kLocPortIndex};
const TableDesc kDot3LocPowerTable{"1.0.8802.1.1.2.1.5.4623.1.2.2.1", "lldpXdot3LocPowerTable", kDot3LocPowerColumns,
                                   kLocPortIndex};
const TableDesc kDot3LocLinkAggTable{"1.0.8802.1.1.2.1.5.4623.1.2.3.1", "lldpXdot3LocLinkAggTable",
                                     kDot3LocLinkAggColumns, kLocPortIndex};
const TableDesc kDot3LocMaxFrameSizeTable{"1.0.8802.1.1.2.1.5.4623.1.2.4.1", "lldpXdot3LocMaxFrameSizeTable",
                                          kDot3LocMaxFrameSizeColumns, kLocPortIndex};
const TableDesc kDot3RemPortTable{"1.0.8802.1.1.2.1.5.4623.1.3.1.1", "lldpXdot3RemPortTable", kDot3RemPortColumns,
                                  kRemOtherIndex};
const TableDesc kDot3RemPowerTable{"1.0.8802.1.1.2.1.5.4623.1.3.2.1", "lldpXdot3RemPowerTable", kDot3RemPowerColumns,
                                   kRemOtherIndex};
const TableDesc kDot3RemLinkAggTable{"1.0.8802.1.1.2.1.5.4623.1.3.3.1", "lldpXdot3RemLinkAggTable",
                                     kDot3RemLinkAggColumns, kRemOtherIndex};
const TableDesc kDot3RemMaxFrameSizeTable{"1.0.8802.1.1.2.1.5.4623.1.3.4.1", "lldpXdot3RemMaxFrameSizeTable",
                                          kDot3RemMaxFrameSizeColumns, kRemOtherIndex};

// Tables with one row per port (their augmenting tables follow them).
const TableDesc* const kPerPortTables[] = {
    &kLldpPortConfigTable, &kLldpStatsTxPortTable, &kLldpStatsRxPortTable, &kLldpLocPortTable, &kDot1LocTable,
    &kDot3LocPortTable,    &kDot3LocPowerTable,    &kDot3LocLinkAggTable,  &kDot3LocMaxFrameSizeTable,
};

// Every table whose rows belong to one neighbour (index starting time mark, port, remote index).
const TableDesc* const kRemoteTables[] = {
    &kLldpRemTable,         &kRemManAddrTable,      &kRemUnknownTlvTable,  &kDot1RemTable,
    &kDot1RemProtoVlanTable, &kDot1RemVlanNameTable, &kDot1RemProtocolTable, &kDot3RemPortTable,
    &kDot3RemPowerTable,    &kDot3RemLinkAggTable,  &kDot3RemMaxFrameSizeTable,
};

// Reads a scalar's instance 0. A missing scalar gives 0, which tick would take as an interval or
// time to live of no length.
std::uint32_t integerAt(const ObjectStore& store, const char* oid)
{
    const auto* cell = store.cell(concat(oidOf(oid), {0}));
    return cell ? static_cast<std::uint32_t>(cell->value.integer()) : 0;
}

// Appends dotted text to an index: 500.1.1 and 1.4.10.90.90.91 give 500.1.1.1.4.10.90.90.91.
Oid dotted(const Oid& head, const std::string& tail) { return concat(head, oidOf(tail)); }

// Writes one cell of a row; callers create the row first, so that the columns they leave out hold
// their defaults.
void put(ObjectStore& store, const TableDesc& table, unsigned column, const Oid& index, Value value)
{
    store.put(ObjectStore::cellOid(table, column, index), std::move(value));
}

}  // namespace

// Adds all tables first and creates rows afterwards, as a row needs its table.
void registerLldpObjects(ObjectStore& store)
{
    store.addScalars(kConfigScalars);
    store.addScalars(kStatsScalars);
    store.addScalars(kLocalScalars);
    for (const auto* table : kPerPortTables)
        store.addTable(*table);
    // These need their own list because they do not get exactly one plain row per port: their rows
    // come from a seed, from an augmented table or from the calls below.
    for (const auto* table : {&kLldpLocManAddrTable, &kDot1LocProtoVlanTable, &kDot1LocVlanNameTable,
                              &kDot1LocProtocolTable, &kDot1ConfigPortVlanTable, &kDot1ConfigVlanNameTable,
                              &kDot1ConfigProtoVlanTable, &kDot1ConfigProtocolTable, &kDot3PortConfigTable})
        store.addTable(*table);
    // The remote tables stay empty until populate runs.
    for (const auto* table : kRemoteTables)
        store.addTable(*table);
    store.addSetRule(checkTxDelay);

    for (unsigned port = 1; port <= kPortCount; ++port) {
        // The same list serves to add the tables and to fill them, so a table put into
        // kPerPortTables gets its rows without further code.
        for (const auto* table : kPerPortTables)
            store.createRow(*table, {port});
        // Ports 9 and up are named as combo ports: port 8 is Port 8, port 9 is Combo Port 9.
        const std::string name = port >= 9 ? "Combo Port " + std::to_string(port) : "Port " + std::to_string(port);
        // The id is the number as text, in line with the local subtype 7 in column 2.
        put(store, kLldpLocPortTable, 3, {port}, Value::ofOctets(kOctetString, std::to_string(port)));
        put(store, kLldpLocPortTable, 4, {port}, Value::ofOctets(kDisplayString, name));
        // Every port is in the default VLAN, with no protocol VLAN, and knows two protocols.
        store.createRow(kDot1LocVlanNameTable, {port, 1});
        // Id 0 stands for having no protocol VLAN, and the row also gives the augmenting
        // configuration table its row.
        store.createRow(kDot1LocProtoVlanTable, {port, 0});
        store.createRow(kDot1LocProtocolTable, {port, 1});
        store.createRow(kDot1LocProtocolTable, {port, 2});
        // Index 1 keeps the column's default identity; index 2 needs its own octets written over
        // that default.
        put(store, kDot1LocProtocolTable, 2, {port, 2}, Value::ofOctets(kOctetString, fromHex("888E0101")));
    }
}

// Meant to run once after registerLldpObjects: each call appends to learnt_ and counts the inserts
// again. All fixtures get the same time mark, so at 500 ticks the indexes are 500.1.1, 500.2.2 and
// 500.8.3.
void LldpNeighbours::populate(std::uint32_t uptimeTicks)
{
    for (std::size_t i = 0; i < std::size(kNeighbours); ++i)
        insert(i, uptimeTicks);
}

// Creates the neighbour's rows in every remote table under one index prefix, then records it in
// learnt_ and in the statistics. A remote table added later needs its row here and an entry in
// kRemoteTables, or ageOut would leave the row behind.
void LldpNeighbours::insert(std::size_t fixture, std::uint32_t uptimeTicks)
{
    const NeighbourFixture& n = kNeighbours[fixture];
    // The time mark is fixed at insertion; later refreshes change lastHeardTicks and not the
    // index.
    const Oid index{uptimeTicks, n.port, n.remIndex};
    // Creating the row first supplies the defaults, among them both subtypes, which the writes
    // below leave alone.
    store_.createRow(kLldpRemTable, index);
    put(store_, kLldpRemTable, 5, index, Value::ofOctets(kOctetString, fromHex(n.chassisId)));
    put(store_, kLldpRemTable, 7, index, Value::ofOctets(kOctetString, n.portId));
    put(store_, kLldpRemTable, 8, index, Value::ofOctets(kDisplayString, n.portDesc));
    put(store_, kLldpRemTable, 9, index, Value::ofOctets(kDisplayString, n.sysName));
    put(store_, kLldpRemTable, 10, index, Value::ofOctets(kDisplayString, n.sysDesc));
    put(store_, kLldpRemTable, 11, index, Value::ofOctets(kOctetString, fromHex(n.capSupported)));
    put(store_, kLldpRemTable, 12, index, Value::ofOctets(kOctetString, fromHex(n.capEnabled)));
    // The address lives in the index, so no column has to be written.
    store_.createRow(kRemManAddrTable, dotted(index, n.manAddrIndex));
    // An organisation-less TLV type the switch does not know.
    store_.createRow(kRemUnknownTlvTable, concat(index, {9}));
    // The system name serves as the content, so each neighbour's unknown TLV can be told apart.
    put(store_, kRemUnknownTlvTable, 2, concat(index, {9}), Value::ofOctets(kOctetString, n.sysName));
    store_.createRow(kDot1RemTable, index);
    put(store_, kDot1RemTable, 1, index, Value::ofInteger(n.portVlanId));
    store_.createRow(kDot1RemProtoVlanTable, concat(index, {0}));
    // The VLAN id is part of the index, so the name has to be written under exactly the same
    // extended index.
    store_.createRow(kDot1RemVlanNameTable, concat(index, {n.portVlanId}));
    put(store_, kDot1RemVlanNameTable, 2, concat(index, {n.portVlanId}), Value::ofOctets(kDisplayString, n.vlanName));
    store_.createRow(kDot1RemProtocolTable, concat(index, {1}));
    // These four use the bare neighbour index. The port and power rows keep their defaults; the
    // other two are filled below.
    for (const auto* table : {&kDot3RemPortTable, &kDot3RemPowerTable, &kDot3RemLinkAggTable, &kDot3RemMaxFrameSizeTable})
        store_.createRow(*table, index);
    put(store_, kDot3RemLinkAggTable, 1, index, Value::ofOctets(kOctetString, fromHex(n.linkAggStatus)));
    put(store_, kDot3RemLinkAggTable, 2, index, Value::ofInteger(n.linkAggPortId));
    put(store_, kDot3RemMaxFrameSizeTable, 1, index, Value::ofInteger(n.maxFrameSize));

    // Keeps the full index, because ageOut later finds the rows by it. Insertion counts as the
    // moment the neighbour was last heard.
    learnt_.push_back(Learnt{fixture, index, uptimeTicks});
    addToScalar(lldp::kRemTablesInserts, 1);
    store_.put(concat(oidOf(lldp::kRemTablesLastChangeTime), {0}), Value::ofNumber(kTimeTicks, uptimeTicks));
    // The frame that announced the neighbour counts as received on its port.
    addTo(ObjectStore::cellOid(kLldpStatsRxPortTable, kRxFramesTotal, {n.port}), 1);
}

// Interval times multiplier gives seconds, and 100 turns them into ticks: 30 x 4 x 100 = 12000, or
// two minutes. The largest settings, 32768 x 10 x 100, still fit in 32 bits.
std::uint32_t LldpNeighbours::timeToLiveTicks() const
{
    return integerAt(store_, lldp::kTxInterval) * integerAt(store_, lldp::kTxHoldMultiplier) * 100;
}

void LldpNeighbours::tick(std::uint32_t uptimeTicks)
{
    // Both times are read afresh on each call, so a manager's change to a timer takes effect at
    // the next tick, also for neighbours already learnt.
    const std::uint32_t interval = integerAt(store_, lldp::kTxInterval) * 100;
    const std::uint32_t timeToLive = timeToLiveTicks();
    // The step is left to the branches because erase already returns the next element.
    for (auto it = learnt_.begin(); it != learnt_.end();) {
        // After a reboot the clock starts again: a neighbour counts as heard at boot.
        it->lastHeardTicks = std::min(it->lastHeardTicks, uptimeTicks);
        if (kNeighbours[it->fixture].talking) {
            // The clamp above keeps this unsigned subtraction from wrapping; a clock behind
            // lastHeardTicks would otherwise give a huge age and drop a silent neighbour at once.
            if (uptimeTicks - it->lastHeardTicks >= interval) {
                // Set to the present and not moved on by one interval, so a late tick counts one
                // frame and does not catch up on the missed ones.
                it->lastHeardTicks = uptimeTicks;
                addTo(ObjectStore::cellOid(kLldpStatsRxPortTable, kRxFramesTotal, {kNeighbours[it->fixture].port}), 1);
            }
            ++it;
        } else if (uptimeTicks - it->lastHeardTicks > timeToLive) {
            // The comparison is strict: with the default 12000 ticks, a neighbour heard at 500 is
            // still there at 12500 and goes at 12501. ageOut reads the entry, so it has to run
            // before erase.
            ageOut(*it, uptimeTicks);
            it = learnt_.erase(it);
        } else {
            ++it;
        }
    }
}

// Removes all rows of one neighbour and updates the statistics; taking it out of learnt_ is left
// to the caller.
void LldpNeighbours::ageOut(const Learnt& neighbour, std::uint32_t uptimeTicks)
{
    for (const auto* table : kRemoteTables)
        for (const Oid& index : std::set<Oid>(store_.rows(*table)))
            if (startsWith(index, neighbour.index))
                store_.destroyRow(*table, index);
    // An ageout is also a delete, so both scalars grow.
    addToScalar(lldp::kRemTablesDeletes, 1);
    addToScalar(lldp::kRemTablesAgeouts, 1);
    store_.put(concat(oidOf(lldp::kRemTablesLastChangeTime), {0}), Value::ofNumber(kTimeTicks, uptimeTicks));
    // The index is time mark, port, remote index, so element 1 is the port.
    addTo(ObjectStore::cellOid(kLldpStatsRxPortTable, kRxAgeoutsTotal, {neighbour.index[1]}), 1);
}

void LldpNeighbours::addToScalar(const char* oid, std::uint64_t amount)
{
    addTo(concat(oidOf(oid), {0}), amount);
}

// Keeps the cell's own syntax, so a gauge stays a gauge and a counter a counter. An instance that
// does not exist is passed over, not created.
void LldpNeighbours::addTo(const Oid& instance, std::uint64_t amount)
{
    if (const auto* cell = store_.cell(instance))
        store_.put(instance, Value::ofNumber(cell->value.syntax, cell->value.number + amount));
}

}  // namespace kxt::agent
