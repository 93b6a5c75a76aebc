// Configuration windows of the "Layer 2" menu for LLDP and its IEEE 802.1 and
// 802.3 extensions. Remote rows are keyed by the time mark, the local port
// and the neighbour index, which come from the row index, not from columns.
#include "catalogue/CommonOptions.h"
#include "catalogue/Layer2Commands.h"

namespace layer2 {

// Describes, as constant data, the windows that show LLDP objects over SNMP and let the user
// change two of them. Each window is a chain of three parts: an array of columns with object
// identifier, label, syntax and access, a one-element list that adds panel kind, item type and key
// count, and a command that refers to the list. Option lists give the texts for enumerated numbers
// and are attached to a column by address. Column order matters, because the key count refers to
// the leading columns. Nothing runs here except the construction of these constants, so a window
// changes when its data changes.
const VnOptionPair kAddressFamilyPairs[] = {{0, "other"},
                                            {1, "ipV4"},
                                            {2, "ipV6"},
                                            {3, "nsap"},
                                            {4, "hdlc"},
                                            {5, "bbn1822"},
                                            {6, "all802"},
                                            {7, "e163"},
                                            {8, "e164"},
                                            {9, "f69"},
                                            {10, "x121"},
                                            {11, "ipx"},
                                            {12, "appleTalk"},
                                            {13, "decnetIV"},
                                            {14, "banyanVines"},
                                            {15, "e164withNsap"},
                                            {16, "dns"},
                                            {17, "distinguishedName"},
                                            {18, "asNumber"},
                                            {19, "xtpOverIpv4"},
                                            {20, "xtpOverIpv6"},
                                            {21, "xtpNativeModeXTP"},
                                            {22, "fibreChannelWWPN"},
                                            {23, "fibreChannelWWNN"},
                                            {24, "gwid"},
                                            {25, "afi"},
                                            {65535, "reserved"},
                                            {0, nullptr}};
// Only the null text sets the closing pair apart, since its number 0 is also the real value of
// "other". Entries have to be matched by value and not by position: the two agree from 0 up to
// "afi" at 25, but the next entry, at position 26, stands for 65535.
const VnOptionList kAddressFamilyOptions(kAddressFamilyPairs);
// Numbering starts at 1, so a column value of 0 has no text here; the one pair that holds 0 is the
// closing one. New pairs belong in front of it, because anything placed behind it lies past the
// end mark.
const VnOptionPair kIfSubtypePairs[] = {
    {1, "unknown"}, {2, "ifIndex"}, {3, "systemPortNumber"}, {0, nullptr}};
const VnOptionList kIfSubtypeOptions(kIfSubtypePairs);
const VnOptionPair kPowerPortClassPairs[] = {{1, "pClassPSE"}, {2, "pClassPD"}, {0, nullptr}};
// The local and the remote power window both point at this one list, so a changed text or number
// shows up in both. The columns hold just its address, which is why it is a namespace-scope object
// that lives as long as they do.
const VnOptionList kPowerPortClassOptions(kPowerPortClassPairs);

// LLDP > Configuration > Address Configuration
const VnSNMPVarDesc kLldpAddressConfigurationVars[] = {
    {"", "Management Address Subtype", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Management Address", VN_SYNTAX_OCTETSTR, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.1.7.1.1", "Management Address Ports TX Enable", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {nullptr},
};
const ConfigFormat kLldpAddressConfigurationFormats[] = {{0, "%i{n0x512l3}"}};
// Subtype and address together identify a row, so keyCount is 2 and the writable port setting is
// the third column. The two windows here with a writable column use MVT_UMV, while the read-only
// row tables below use MVT_FMV. The designators must keep the order in which the struct declares
// its members, otherwise C++20 rejects the initializer; members left out take their defaults.
const ConfigList kLldpAddressConfigurationLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 2,
     .table = kLldpAddressConfigurationVars,
     .formats = kLldpAddressConfigurationFormats},
};
// A const object at namespace scope is local to its source file unless an earlier declaration
// makes it extern. A command that other source files use therefore needs such a declaration in an
// included header, seen before this definition.
const ConfigCommand kLldpAddressConfiguration{.lists = kLldpAddressConfigurationLists};

// LLDP > LLDP Statistics > Statistics Information
const VnSNMPVarDesc kLldpStatisticsInformationVars[] = {
    {"1.0.8802.1.1.2.1.2.1", "Last Change Time", VN_SYNTAX_TIMETICKS, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.2.2", "Inserts", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.2.3", "Deletes", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.2.4", "Drops", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.2.5", "Ageouts", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {nullptr},
};
// The five objects are single values and not rows, so the item type is SVT_SV and keyCount keeps
// its default, although the panel is still a table. Inserts, deletes, drops and ageouts are gauges
// because their MIB type, ZeroBasedCounter32, is built on Gauge32. Changing them to
// VN_SYNTAX_COUNTER would no longer match the type that an agent sends.
const ConfigList kLldpStatisticsInformationLists[] = {
    {.panel = PanelKind::Table, .itemType = SVT_SV, .table = kLldpStatisticsInformationVars},
};
const ConfigCommand kLldpStatisticsInformation{.lists = kLldpStatisticsInformationLists};

// LLDP > LLDP Statistics > TX Port Table
const VnSNMPVarDesc kLldpTxPortTableVars[] = {
    {"1.0.8802.1.1.2.1.2.6.1.1", "TX Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.2.6.1.2", "TX Port Total Frames", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {nullptr},
};
// The port number is marked NOTACCESS, which means an agent does not return it as a value; it has
// to be taken from the end of the row's object identifier. For port 3 the frame total is object
// 1.0.8802.1.1.2.1.2.6.1.2.3, and the last number is the key.
const ConfigList kLldpTxPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kLldpTxPortTableVars},
};
const ConfigCommand kLldpTxPortTable{.lists = kLldpTxPortTableLists};

// LLDP > LLDP Statistics > RX Port Table
const VnSNMPVarDesc kLldpRxPortTableVars[] = {
    {"1.0.8802.1.1.2.1.2.7.1.1", "RX Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.2.7.1.2", "RX Port Frames Discarded Total", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.3", "RX Port Frames Errors", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.4", "RX Port Frames Total", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.5", "RX Port TLVs Discarded Total", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.6", "RX Port TLVs Unrecognized Total", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.2.7.1.7", "RX Port Ageouts Total", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {nullptr},
};
// The five frame and TLV counts are counters, but the ageouts in column 7 are a gauge, for the
// same reason as in the statistics window above. Keep that difference when copying rows between
// tables.
const ConfigList kLldpRxPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kLldpRxPortTableVars},
};
const ConfigCommand kLldpRxPortTable{.lists = kLldpRxPortTableLists};

// LLDP > LLDP System Data > Port Table
const VnSNMPVarDesc kLldpLocalPortTableVars[] = {
    {"1.0.8802.1.1.2.1.3.7.1.1", "Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.3.7.1.2", "Local Port ID Subtype", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.3.7.1.3", "Local Port ID", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.3.7.1.4", "Local Port Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// The subtype tells how the bytes of the port ID are to be read: they may be text such as an
// interface name or raw bytes such as a MAC address. The ID is therefore an octet string, while
// the description is always text and can be a display string.
const ConfigList kLldpLocalPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kLldpLocalPortTableVars},
};
const ConfigCommand kLldpLocalPortTable{.lists = kLldpLocalPortTableLists};

// LLDP > LLDP System Data > Management Address Table
const VnSNMPVarDesc kLldpLocalManagementAddressTableVars[] = {
    {"1.0.8802.1.1.2.1.3.8.1.1", "Local Management Address Subtype", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS,
     &kAddressFamilyOptions},
    {"1.0.8802.1.1.2.1.3.8.1.2", "Local Management Address", VN_SYNTAX_OCTETSTR, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.3.8.1.3", "Local Management Address Length", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.3.8.1.4", "Local Management Address If Subtype", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kIfSubtypeOptions},
    {"1.0.8802.1.1.2.1.3.8.1.5", "Local Management Address If ID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.3.8.1.6", "Local Management Address OID", VN_SYNTAX_OBJECTID, VN_ACCESS_READONLY},
    {nullptr},
};
// keyCount counts columns, not the numbers they take up in the row index. An address of variable
// length is preceded there by its length, so an IPv4 row ends in six numbers: 1 for the subtype, 4
// for the length and the four address bytes. Both columns are needed as keys, since one device can
// have several management addresses of the same subtype.
const ConfigList kLldpLocalManagementAddressTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_FMV,
     .keyCount = 2,
     .table = kLldpLocalManagementAddressTableVars},
};
const ConfigCommand kLldpLocalManagementAddressTable{.lists = kLldpLocalManagementAddressTableLists};

// LLDP > Remote System Data > Management Address Table
const VnSNMPVarDesc kLldpRemoteManagementAddressTableVars[] = {
    {"", "Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"", "Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.2.1.1", "Remote Management Address Subtype", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.2.1.2", "Remote Management Address", VN_SYNTAX_OCTETSTR, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.2.1.3", "Remote Management Address If Subtype", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.4.2.1.4", "Remote Management Address If ID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.4.2.1.5", "Remote Management Address OID", VN_SYNTAX_OBJECTID, VN_ACCESS_READONLY},
    {nullptr},
};
// The three neighbour keys come first, then subtype and address, which makes five key columns and
// leaves three values. For an IPv4 address the row index has nine numbers: three for the
// neighbour, one for the subtype, one for the length and four for the bytes. The order of the key
// columns must match the order in the index, or a number would be shown under the wrong label.
const ConfigList kLldpRemoteManagementAddressTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_FMV,
     .keyCount = 5,
     .table = kLldpRemoteManagementAddressTableVars},
};
const ConfigCommand kLldpRemoteManagementAddressTable{.lists = kLldpRemoteManagementAddressTableLists};

// LLDP > Remote System Data > Unknown TLV Table
const VnSNMPVarDesc kLldpRemoteUnknownTlvTableVars[] = {
    {"", "Remote Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"", "Remote Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Remote Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.3.1.1", "Remote Unknown TLV Type", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.4.3.1.2", "Remote Unknown TLV Information", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// The TLV type is the fourth key because one neighbour can send several TLVs that the device does
// not know. Types 10 and 12 from the same neighbour give two rows that agree in the first three
// keys; with a keyCount of 3 they could not be told apart.
const ConfigList kLldpRemoteUnknownTlvTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 4, .table = kLldpRemoteUnknownTlvTableVars},
};
const ConfigCommand kLldpRemoteUnknownTlvTable{.lists = kLldpRemoteUnknownTlvTableLists};

// LLDP > LLDP-Dot1 > Configuration > Port VLAN Table
const VnSNMPVarDesc kDot1PortVlanTableVars[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.1.1.1.1", "Port VLAN TX Enabled", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {nullptr},
};
// This is the one window of the 802.1 group with a writable column. The object is an SNMP
// TruthValue, where true is 1 and false is 2, so the usual 0 for false is not a legal value to
// write.
const ConfigList kDot1PortVlanTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kDot1PortVlanTableVars},
};
const ConfigCommand kDot1PortVlanTable{.lists = kDot1PortVlanTableLists};

// LLDP > LLDP-Dot1 > Local Data > Local Data Table
const VnSNMPVarDesc kDot1LocalPortVlanTableVars[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.1.1.1", "Port VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// In both extension groups the identifiers continue with 1.2 for local data and 1.3 for remote
// data after the arc of the group, which is 32962 for 802.1 and 4623 for 802.3. A port has one
// port VLAN ID, so the port number alone is enough as the key.
const ConfigList kDot1LocalPortVlanTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kDot1LocalPortVlanTableVars},
};
const ConfigCommand kDot1LocalPortVlanTable{.lists = kDot1LocalPortVlanTableLists};

// LLDP > LLDP-Dot1 > Local Data > VLAN Name Table
const VnSNMPVarDesc kDot1LocalVlanNameTableVars[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.3.1.2", "VLAN Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// A port can carry many VLANs, so the VLAN ID has to join the port number in the key. Port 3 with
// VLANs 10 and 20 gives the index endings 3.10 and 3.20. The names are in table 3 of the local
// branch and the protocol VLANs in table 2, the reverse of the order of the windows, which is easy
// to mix up when identifiers are edited.
const ConfigList kDot1LocalVlanNameTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 2, .table = kDot1LocalVlanNameTableVars},
};
const ConfigCommand kDot1LocalVlanNameTable{.lists = kDot1LocalVlanNameTableLists};

// LLDP > LLDP-Dot1 > Local Data > Protocol VLAN Table
const VnSNMPVarDesc kDot1LocalProtocolVlanTableVars[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.2", "VLAN Supported", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.32962.1.2.2.1.3", "VLAN Enabled", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {nullptr},
};
// The VLAN ID is a key and cannot be read as a value, so the two flags are the only objects a
// request can fetch. They describe different things: a port may support protocol VLANs while they
// are not enabled on it.
const ConfigList kDot1LocalProtocolVlanTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 2, .table = kDot1LocalProtocolVlanTableVars},
};
const ConfigCommand kDot1LocalProtocolVlanTable{.lists = kDot1LocalProtocolVlanTableLists};

// LLDP > LLDP-Dot1 > Local Data > Protocol Table
const VnSNMPVarDesc kDot1LocalProtocolTableVars[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.1", "Protocol Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.2.4.1.2", "Protocol ID", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// The protocol index is just a local number that separates the rows of one port. The protocol
// itself is identified by the bytes in the ID column, so the same index on two devices need not
// mean the same protocol.
const ConfigList kDot1LocalProtocolTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 2, .table = kDot1LocalProtocolTableVars},
};
const ConfigCommand kDot1LocalProtocolTable{.lists = kDot1LocalProtocolTableLists};

// LLDP > LLDP-Dot1 > Remote Data > Remote Data Table
const VnSNMPVarDesc kDot1RemotePortVlanTableVars[] = {
    {"", "Remote Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"", "Remote Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Remote Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.1.1.1", "Remote Port VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// Compared with the local table the key grows from one column to three, because a port may have
// several neighbours. With time mark 5000, port 3 and neighbour index 7 the row index ends in
// 5000.3.7. The port number is that of the device being queried, not that of the neighbour.
const ConfigList kDot1RemotePortVlanTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 3, .table = kDot1RemotePortVlanTableVars},
};
const ConfigCommand kDot1RemotePortVlanTable{.lists = kDot1RemotePortVlanTableLists};

// LLDP > LLDP-Dot1 > Remote Data > VLAN Name Table
const VnSNMPVarDesc kDot1RemoteVlanNameTableVars[] = {
    {"", "Remote Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"", "Remote Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Remote Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.1", "Remote VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.3.1.2", "Remote VLAN Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// The three neighbour keys are followed by the VLAN ID, as one neighbour can announce several
// names. The name is therefore the fifth column here but the third in the local table, which
// matters for any setting that refers to a column by position.
const ConfigList kDot1RemoteVlanNameTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 4, .table = kDot1RemoteVlanNameTableVars},
};
const ConfigCommand kDot1RemoteVlanNameTable{.lists = kDot1RemoteVlanNameTableLists};

// LLDP > LLDP-Dot1 > Remote Data > Protocol VLAN Table
const VnSNMPVarDesc kDot1RemoteProtocolVlanTableVars[] = {
    {"", "Remote Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"", "Remote Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Remote Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.1", "Remote Protocol VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.2", "Remote Protocol VLAN Supported", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.32962.1.3.2.1.3", "Remote Protocol VLAN Enabled", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {nullptr},
};
// The table number 2 is the same as in the local branch, and only the branch changes from 1.2 to
// 1.3. Four key columns leave the two flags as values.
const ConfigList kDot1RemoteProtocolVlanTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_FMV,
     .keyCount = 4,
     .table = kDot1RemoteProtocolVlanTableVars},
};
const ConfigCommand kDot1RemoteProtocolVlanTable{.lists = kDot1RemoteProtocolVlanTableLists};

// LLDP > LLDP-Dot1 > Remote Data > Protocol Table
const VnSNMPVarDesc kDot1RemoteProtocolTableVars[] = {
    {"", "Remote Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"", "Remote Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Remote Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.1", "Remote Protocol Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.32962.1.3.4.1.2", "Remote Protocol ID", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// The index in the fourth key tells apart the protocols announced by one neighbour. Without it,
// two protocol IDs from the same neighbour would fall on the same key.
const ConfigList kDot1RemoteProtocolTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 4, .table = kDot1RemoteProtocolTableVars},
};
const ConfigCommand kDot1RemoteProtocolTable{.lists = kDot1RemoteProtocolTableLists};

// LLDP > LLDP-Dot3 > Local Data Table > Port Table
const VnSNMPVarDesc kDot3LocalPortTableVars[] = {
    {"", "Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.1", "Port Auto-negotiation Supported", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.2", "Port Auto-negotiation Enabled", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kTrueFalseOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.3", "Port Auto-negotiation Advertised Capability", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.2.1.1.4", "Port Operational MAU Type", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// The advertised capabilities are a set of bit flags packed into bytes, so the column is an octet
// string and not a number with an option list. Several flags can be set at once, which an option
// list with one text per value cannot express.
const ConfigList kDot3LocalPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kDot3LocalPortTableVars},
};
const ConfigCommand kDot3LocalPortTable{.lists = kDot3LocalPortTableLists};

// LLDP > LLDP-Dot3 > Local Data Table > Power Table
const VnSNMPVarDesc kDot3LocalPowerTableVars[] = {
    {"", "Loccal Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.1", "Power Port Class", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPowerPortClassOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.2", "Power MDI Supported", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.3", "Power MDI Enabled", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.4", "Power Pair Controlable", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.5", "Power Pairs", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.2.2.1.6", "Power Class", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// One key and six values put the power class at position 6. The remote power table has the same
// six values behind three keys, so there it is at position 8.
const ConfigList kDot3LocalPowerTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kDot3LocalPowerTableVars},
};
const ConfigCommand kDot3LocalPowerTable{.lists = kDot3LocalPowerTableLists};

// LLDP > LLDP-Dot3 > Local Data Table > Max Frame Size Table
const VnSNMPVarDesc kDot3LocalMaxFrameSizeTableVars[] = {
    {"", "lldpLocPortNum", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.2.4.1.1", "MaxFrameSize", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// The table number jumps from 2 for power to 4 for frame size, here and in the remote branch. No
// window in this group uses table 3, so numbers must not be derived by counting the windows.
const ConfigList kDot3LocalMaxFrameSizeTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kDot3LocalMaxFrameSizeTableVars},
};
const ConfigCommand kDot3LocalMaxFrameSizeTable{.lists = kDot3LocalMaxFrameSizeTableLists};

// LLDP > LLDP-Dot3 > Remote Table > Port Table
const VnSNMPVarDesc kDot3RemotePortTableVars[] = {
    {"", "Remote TimeMark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"", "Remote Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Remote Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.1", "Port Auto-negotiation Supported", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.2", "Port Auto-negotiation Enabled", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kTrueFalseOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.3", "Port Auto-negotiation Advertised Capability", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.1.1.4", "Port Operational MAU Type", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// The four values carry the same labels as in the local port table, although they describe the
// neighbour. What tells the windows apart is the branch 1.3 in the identifiers and the three
// neighbour keys.
const ConfigList kDot3RemotePortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 3, .table = kDot3RemotePortTableVars},
};
const ConfigCommand kDot3RemotePortTable{.lists = kDot3RemotePortTableLists};

// LLDP > LLDP-Dot3 > Remote Table > Power Table
const VnSNMPVarDesc kDot3RemotePowerTableVars[] = {
    {"", "Remote Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"", "Remote Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Remote Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.1", "Power Port Class", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPowerPortClassOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.2", "Power MDI Supported", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.3", "Power MDI Enabled", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.4", "Power Pair Controlable", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.5", "Power Pairs", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.5.4623.1.3.2.1.6", "Power Class", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// The port class is shown through the same option list as on the local side, so the two ends of a
// link can be compared by text. Each class value describes the role of the port that announced it.
const ConfigList kDot3RemotePowerTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 3, .table = kDot3RemotePowerTableVars},
};
const ConfigCommand kDot3RemotePowerTable{.lists = kDot3RemotePowerTableLists};

// LLDP > LLDP-Dot3 > Remote Table > Max Frame Size Table
const VnSNMPVarDesc kDot3RemoteMaxFrameSizeTableVars[] = {
    {"", "Remote Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"", "Remote Local Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Remote Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.2.1.5.4623.1.3.4.1.1", "Remote Max Frame Size", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// There is one frame size per neighbour, so the three neighbour keys are enough. Two neighbours on
// port 3 differ in the index, and one entry may also appear under another time mark, so the port
// alone would not be unique.
const ConfigList kDot3RemoteMaxFrameSizeTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_FMV,
     .keyCount = 3,
     .table = kDot3RemoteMaxFrameSizeTableVars},
};
const ConfigCommand kDot3RemoteMaxFrameSizeTable{.lists = kDot3RemoteMaxFrameSizeTableLists};

} // namespace layer2
