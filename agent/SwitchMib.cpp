/*
 * Describes the switch's SNMP objects as constant arrays and hands them to an ObjectStore. Each
 * scalar or column entry gives an OID, a name, a type, an access mode and a default, followed
 * where needed by limits, a list of accepted integers and a role. Column arrays are joined with
 * index arrays into table descriptors, and registerSwitchObjects passes the scalars and tables to
 * the store, then calls the other groups' register functions. The port list helpers at the top
 * share one bit layout, and checkPortList judges proposed values against it.
 */
#include "agent/SwitchMib.h"

#include "agent/AclTables.h"
#include "agent/CatalogueMib.h"
#include "agent/EngineStatistics.h"
#include "agent/VlanRules.h"
#include "agent/ForwardingTables.h"
#include "agent/ProtocolVlanTables.h"
#include "agent/L2PortTables.h"
#include "agent/SecurityTables.h"
#include "agent/Security2Tables.h"
#include "agent/MulticastTables.h"
#include "agent/LldpTables.h"
#include "agent/SystemServiceTables.h"
#include "agent/AddressTables.h"
#include "agent/SwitchClock.h"
#include "agent/TimeRangeTables.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <array>

namespace kxt::agent {

// Ports must lie in 1 to 64, because the byte position is computed without a bounds check. The
// order of the ports doesn't matter and a repeated port changes nothing, since bits are only ORed
// in.
std::string portListOf(std::initializer_list<unsigned> ports)
{
    std::string list(kPortListBytes, '\0');
    // Port 10 gives byte (10 - 1) / 8 = 1 and mask 0x80 >> 1 = 0x40, so it is the second highest
    // bit of the second byte.
    for (unsigned port : ports)
        list[(port - 1) / 8] = static_cast<char>(static_cast<unsigned char>(list[(port - 1) / 8]) | (0x80u >> ((port - 1) % 8)));
    return list;
}

// The result is FF C0 followed by six zero bytes. The ports are written out here and don't follow
// kPortCount, so a change of the port count has to be made in both places; checkPortList takes its
// valid bits from this list.
std::string allPortsList()
{
    return portListOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

// A port beyond the end of the list counts as absent, so a list shorter than kPortListBytes can be
// asked about any port.
bool portListHas(const std::string& list, unsigned port)
{
    // The subtraction is unsigned: port 0 wraps to a huge byte position, which the size test below
    // turns into false.
    const std::size_t byte = (port - 1) / 8;
    return byte < list.size() && (static_cast<unsigned char>(list[byte]) & (0x80u >> ((port - 1) % 8))) != 0;
}

// Returns 0 to accept the value or an SNMP error code to refuse it. An empty list passes, and a
// shorter one is judged by the bytes it has.
int checkPortList(const Value& proposed, const RowView&)
{
    const std::string valid = allPortsList();
    // A bit that is set in the proposal but clear in the valid list refuses the whole value. In
    // the second byte the valid mask is 0xC0, so 0x40 (port 10) passes and 0x20 (port 11) gives
    // wrongValue.
    for (std::size_t i = 0; i < proposed.octets.size(); ++i)
        if (static_cast<unsigned char>(proposed.octets[i]) & ~static_cast<unsigned char>(valid[i]))
            return SNMP_ERR_WRONGVALUE;
    return 0;
}

namespace {

// --- column hooks ---------------------------------------------------------

// --- scalars --------------------------------------------------------------

const ObjectDesc kScalars[] = {
    {"1.3.6.1.2.1.1.1", "sysDescr", kDisplayString, kReadOnly, "KXT-5110 10-Port Managed Ethernet Switch"},
    {"1.3.6.1.2.1.1.2", "sysObjectID", kObjectId, kReadOnly, ENTERPRISE_ROOT ".10.113.1"},
    {"1.3.6.1.2.1.1.3", "sysUpTime", kTimeTicks, kReadOnly, "0"},
    {"1.3.6.1.2.1.1.4", "sysContact", kDisplayString, kReadWrite, "", 0, 255},
    {"1.3.6.1.2.1.1.5", "sysName", kDisplayString, kReadWrite, "KXT-5110", 0, 255},
    {"1.3.6.1.2.1.1.6", "sysLocation", kDisplayString, kReadWrite, "", 0, 255},
    {"1.3.6.1.2.1.1.7", "sysServices", kInteger, kReadOnly, "2"},
    {"1.3.6.1.2.1.2.1", "ifNumber", kInteger, kReadOnly, "10"},
    {"1.3.6.1.2.1.17.1.1", "dot1dBaseBridgeAddress", kMacAddress, kReadOnly, "00A0C5511000"},
    {"1.3.6.1.2.1.17.1.2", "dot1dBaseNumPorts", kInteger, kReadOnly, "10"},
    {"1.3.6.1.2.1.17.1.3", "dot1dBaseType", kInteger, kReadOnly, "2"},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.1.5", "swL2DevInfoFrontPanelLedStatus", kOctetString, kReadOnly,
     "0200010001000100010001000100010001000101010101010101"},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.16", "RMON State", kInteger, kReadWrite, "2", 0, 0, "2,3"},
    {ENTERPRISE_ROOT ".12.15.1.2", "STP Version", kInteger, kReadWrite, "1", 0, 0, "0,1,2"},
    // other (1) reads back; cold-start (2) and warm-start (3) reboot the switch.
    {ENTERPRISE_ROOT ".12.1.2.3", "System Reset", kInteger, kReadWrite, "1", 0, 0, "1,2,3", Role::Action},
};

// --- interfaces -----------------------------------------------------------

const ObjectDesc kIfColumns[] = {
    {"1.3.6.1.2.1.2.2.1.1", "ifIndex", kInteger, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.2", "ifDescr", kDisplayString, kReadOnly, ""},
    {"1.3.6.1.2.1.2.2.1.3", "ifType", kInteger, kReadOnly, "6"},
    {"1.3.6.1.2.1.2.2.1.4", "ifMtu", kInteger, kReadOnly, "1500"},
    {"1.3.6.1.2.1.2.2.1.5", "ifSpeed", kGauge, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.6", "ifPhysAddress", kMacAddress, kReadOnly, "000000000000"},
    {"1.3.6.1.2.1.2.2.1.7", "ifAdminStatus", kInteger, kReadWrite, "1", 0, 0, "1,2,3"},
    {"1.3.6.1.2.1.2.2.1.8", "ifOperStatus", kInteger, kReadOnly, "2"},
    {"1.3.6.1.2.1.2.2.1.9", "ifLastChange", kTimeTicks, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.10", "ifInOctets", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.11", "ifInUcastPkts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.12", "ifInNUcastPkts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.13", "ifInDiscards", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.14", "ifInErrors", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.15", "ifInUnknownProtos", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.16", "ifOutOctets", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.17", "ifOutUcastPkts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.18", "ifOutNUcastPkts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.19", "ifOutDiscards", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.20", "ifOutErrors", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.21", "ifOutQLen", kGauge, kReadOnly, "0"},
    {"1.3.6.1.2.1.2.2.1.22", "ifSpecific", kObjectId, kReadOnly, "0.0"},
};
// The leading 1 names the column that holds the index, here ifIndex; the last two numbers bound
// its value.
const IndexPart kIfIndex[] = {{1, kInteger, 1, 2147483647}};

// The octet counters exist here in 64 bits beside the 32-bit ones of ifTable, because at 1 Gbit/s
// a 32-bit octet counter wraps after about 34 seconds.
const ObjectDesc kIfXColumns[] = {
    {"1.3.6.1.2.1.31.1.1.1.1", "ifName", kDisplayString, kReadOnly, ""},
    {"1.3.6.1.2.1.31.1.1.1.2", "ifInMulticastPkts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.3", "ifInBroadcastPkts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.4", "ifOutMulticastPkts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.5", "ifOutBroadcastPkts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.6", "ifHCInOctets", kCounter64, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.7", "ifHCInUcastPkts", kCounter64, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.8", "ifHCInMulticastPkts", kCounter64, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.9", "ifHCInBroadcastPkts", kCounter64, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.10", "ifHCOutOctets", kCounter64, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.11", "ifHCOutUcastPkts", kCounter64, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.12", "ifHCOutMulticastPkts", kCounter64, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.13", "ifHCOutBroadcastPkts", kCounter64, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.14", "ifLinkUpDownTrapEnable", kInteger, kReadWrite, "1", 0, 0, "1,2"},
    {"1.3.6.1.2.1.31.1.1.1.15", "ifHighSpeed", kGauge, kReadOnly, "0"},
    {"1.3.6.1.2.1.31.1.1.1.16", "ifPromiscuousMode", kInteger, kReadWrite, "2", 0, 0, "1,2"},
    {"1.3.6.1.2.1.31.1.1.1.17", "ifConnectorPresent", kInteger, kReadOnly, "1"},
    {"1.3.6.1.2.1.31.1.1.1.18", "ifAlias", kDisplayString, kReadWrite, "", 0, 64},
    {"1.3.6.1.2.1.31.1.1.1.19", "ifCounterDiscontinuityTime", kTimeTicks, kReadOnly, "0"},
};
// Column 0 marks an index that is not a column of this table: rows are numbered by the ifIndex of
// ifTable, so the limits must stay the same as in kIfIndex.
const IndexPart kIfXIndex[] = {{0, kInteger, 1, 2147483647}};

// --- bridge ---------------------------------------------------------------

const ObjectDesc kBasePortColumns[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "dot1dBasePort", kInteger, kReadOnly, "0"},
    {"1.3.6.1.2.1.17.1.4.1.2", "dot1dBasePortIfIndex", kInteger, kReadOnly, "0"},
    {"1.3.6.1.2.1.17.1.4.1.3", "dot1dBasePortCircuit", kObjectId, kReadOnly, "0.0"},
    {"1.3.6.1.2.1.17.1.4.1.4", "dot1dBasePortDelayExceededDiscards", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.17.1.4.1.5", "dot1dBasePortMtuExceededDiscards", kCounter, kReadOnly, "0"},
};
const IndexPart kBasePortIndex[] = {{1, kInteger, 1, 65535}};

// The not-accessible column serves only as the row's index. A manager learns its value from the
// OID of the count column's instance.
const ObjectDesc kFdbColumns[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "dot1qFdbId", kGauge, kNotAccessible, "0"},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "dot1qFdbDynamicCount", kCounter, kReadOnly, "0"},
};
// The range 1 to 4094 is that of usable VLAN IDs; kTpFdbIndex repeats it for its first part, and
// the two must agree.
const IndexPart kFdbIndex[] = {{1, kGauge, 1, 4094}};

// The default status 3 is "learned" in the bridge MIB, and a row's address is readable only
// through its index.
const ObjectDesc kTpFdbColumns[] = {
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "dot1qTpFdbAddress", kMacAddress, kNotAccessible, "000000000000"},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "dot1qTpFdbPort", kInteger, kReadOnly, "0"},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "dot1qTpFdbStatus", kInteger, kReadOnly, "3"},
};
// The order of the parts fixes the instance OID: first the database number, which belongs to
// kFdbTable and so has column 0, then the address from column 1. Database 1 with address
// 00A0C5511000 ends in 1.0.160.197.81.16.0. One address may therefore have a row in several
// databases.
const IndexPart kTpFdbIndex[] = {{0, kGauge, 1, 4094}, {1, kMacAddress}};

}  // namespace

const TableDesc kIfTable{"1.3.6.1.2.1.2.2.1", "ifTable", kIfColumns, kIfIndex};
const TableDesc kIfXTable{"1.3.6.1.2.1.31.1.1.1", "ifXTable", kIfXColumns, kIfXIndex};
const TableDesc kBasePortTable{"1.3.6.1.2.1.17.1.4.1", "dot1dBasePortTable", kBasePortColumns, kBasePortIndex};
const TableDesc kFdbTable{"1.3.6.1.2.1.17.7.1.2.1.1", "dot1qFdbTable", kFdbColumns, kFdbIndex};
const TableDesc kTpFdbTable{"1.3.6.1.2.1.17.7.1.2.2.1", "dot1qTpFdbTable", kTpFdbColumns, kTpFdbIndex};

// A descriptor array has no effect until it reaches the store through this function or one that it
// calls.
void registerSwitchObjects(ObjectStore& store)
{
    store.addScalars(kScalars);
    store.addScalars(snmpGroupScalars());
    registerVlanObjects(store);
    // A new table in this source needs its descriptor in this list as well. The list holds
    // pointers, since a list of the descriptors themselves would copy each one.
    for (const auto* table : {&kIfTable, &kIfXTable, &kBasePortTable, &kFdbTable, &kTpFdbTable})
        store.addTable(*table);
    // The groups from here on keep their descriptors in their own sources, so a new group needs
    // its register call added here.
    registerForwardingTables(store);
    registerProtocolVlanTables(store);
    registerL2PortTables(store);
    registerSecurityTables(store);
    registerSecurity2Objects(store);
    registerMulticastTables(store);
    registerLldpObjects(store);
    registerSystemServiceObjects(store);
    registerTimeObjects(store);
    registerAddressTables(store);
    registerTimeRangeTables(store);
    registerAclTables(store);
    // Everything else the module's windows read comes from their own descriptor tables.
    registerCatalogueObjects(store);
}

}  // namespace kxt::agent
