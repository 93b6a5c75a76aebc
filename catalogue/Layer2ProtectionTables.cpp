// Configuration windows of the "Layer 2" menu for loopback detection, BPDU
// tunnelling and protection, ERPS rings and PPPoE circuit ID insertion.
#include "catalogue/CommonOptions.h"
#include "catalogue/Layer2Commands.h"

namespace layer2 {

// In each pair the number is the integer exchanged over SNMP and the text is only its label. A
// label can be reworded freely, but renumbering a pair would write or show a different setting.
// Every choice array here starts at 1 and leaves 0 to the closing {0, nullptr} pair, which has to
// stay last.
const VnOptionPair kVlanBasedPortBasedPairs[] = {{1, "vlan-based"}, {2, "port-based"}, {0, nullptr}};
const VnOptionList kVlanBasedPortBasedOptions(kVlanBasedPortBasedPairs);
// Each choice is a single integer, so wanting both traps is its own value: 4 selects "both",
// rather than a combination of 2 and 3.
const VnOptionPair kLoopTrapModePairs[] = {
    {1, "none"}, {2, "loop_detected"}, {3, "loop_cleared"}, {4, "both"}, {0, nullptr}};
const VnOptionList kLoopTrapModeOptions(kLoopTrapModePairs);
// Used only by the read-only Status column of the loop detect port table, so these labels
// translate values that are read and are never offered for writing.
const VnOptionPair kLoopStatusPairs[] = {{1, "normal"}, {2, "loop"}, {3, "error"}, {4, "none"}, {0, nullptr}};
const VnOptionList kLoopStatusOptions(kLoopStatusPairs);
// The three port roles exclude one another: a port stores 1, 2 or 3 in its Port Type column, so
// choosing "uplink" replaces "tunnel" on that port.
const VnOptionPair kNoneTunnelUplinkPairs[] = {{1, "none"}, {2, "tunnel"}, {3, "uplink"}, {0, nullptr}};
const VnOptionList kNoneTunnelUplinkOptions(kNoneTunnelUplinkPairs);
// These are the choices for the writable Mode column of the BPDU protection port table; the result
// of the protection is reported separately through the read-only Status column.
const VnOptionPair kDropBlockShutdownPairs[] = {{1, "drop"}, {2, "block"}, {3, "shutdown"}, {0, nullptr}};
const VnOptionList kDropBlockShutdownOptions(kDropBlockShutdownPairs);
const VnOptionPair kNormalUnderAttackPairs[] = {{1, "normal"}, {2, "underAttack"}, {0, nullptr}};
const VnOptionList kNormalUnderAttackOptions(kNormalUnderAttackPairs);
// Shared by the West Port State and East Port State columns, so a change to a label or number here
// affects both sides of the ring at once.
const VnOptionPair kRingPortStatePairs[] = {
    {1, "fowarding"}, {2, "blocking"}, {3, "signalfail"}, {0, nullptr}};
const VnOptionList kRingPortStateOptions(kRingPortStatePairs);
// Names the RPL port by ring side instead of by port number. With West Port set to 5, for example,
// the RPL Port value for that port is 2 ("west"), not 5.
const VnOptionPair kNoneWestEastPairs[] = {{1, "none"}, {2, "west"}, {3, "east"}, {0, nullptr}};
const VnOptionList kNoneWestEastOptions(kNoneWestEastPairs);
// Ring State is a read-only column, so this list only turns a reported number into text: a value
// of 3 is shown as "idle".
const VnOptionPair kRingStatePairs[] = {
    {1, "begin"}, {2, "init"}, {3, "idle"}, {4, "protection"}, {0, nullptr}};
const VnOptionList kRingStateOptions(kRingStatePairs);
// Has three outcomes because it reports an operational status. The writable RPL Owner column
// beside it uses the plain enabled/disabled list instead.
const VnOptionPair kActiveInactiveDisabledPairs[] = {
    {1, "active"}, {2, "inactive"}, {3, "disabled"}, {0, nullptr}};
const VnOptionList kActiveInactiveDisabledOptions(kActiveInactiveDisabledPairs);
// Choice 3 refers to the text held in the separate UDF String column of the same row, so the two
// columns are meant to be read together.
const VnOptionPair kSwitchIpSwitchMacUdfStringPairs[] = {
    {1, "switch-ip"}, {2, "switch-mac"}, {3, "udf-string"}, {0, nullptr}};
const VnOptionList kSwitchIpSwitchMacUdfStringOptions(kSwitchIpSwitchMacUdfStringPairs);

// Loopback Detection  > Loop Detect Control
const VnSNMPVarDesc kLoopDetectControlVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.21.1.1", "Admin State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.21.1.2", "Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.21.1.3", "Recover Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.21.1.4", "Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kVlanBasedPortBasedOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.21.1.5", "Trap Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kLoopTrapModeOptions},
    {nullptr},
};
// The first number is the zero-based position in the variable table, not the last part of the OID:
// 1 is Interval (OID ending in 2) and 2 is Recover Time (ending in 3). Inserting a variable above
// them means renumbering these entries. The bounds are 1 to 32767 and 0 to 1000000, and the number
// after "l" equals the digit count of the upper bound, 5 and 7, so change them together.
const ConfigFormat kLoopDetectControlFormats[] = {{1, "%i{n1x32767l5}"}, {2, "%i{n0x1000000l7}"}};
// Names neither a panel kind nor a key count because the group consists of scalars, with one value
// each for the whole device. Designated initializers must follow the member order of the struct,
// so keep that order when adding fields.
const ConfigList kLoopDetectControlLists[] = {
    {.table = kLoopDetectControlVars, .formats = kLoopDetectControlFormats},
};
const ConfigCommand kLoopDetectControl{.lists = kLoopDetectControlLists};

// Loopback Detection  > Loop Detect Port Table
const VnSNMPVarDesc kLoopDetectPortTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.21.2.1.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.21.2.1.1.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.21.2.1.1.3", "Loop VLAN", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.21.2.1.1.4", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kLoopStatusOptions},
    {nullptr},
};
// The single key is the first entry, Index, which is marked not accessible. Under SNMP rules such
// a column is not read as a value; its number comes from the instance part of the other columns'
// OIDs. Key columns therefore have to stay at the front of the variable table, in step with
// keyCount.
const ConfigList kLoopDetectPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kLoopDetectPortTableVars},
};
const ConfigCommand kLoopDetectPortTable{.lists = kLoopDetectPortTableLists};

// BPDU Tunnel > Global Settings
const VnSNMPVarDesc kBpduTunnelGlobalSettingsVars[] = {
    {ENTERPRISE_ROOT ".12.60.1.1", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {nullptr},
};
const ConfigList kBpduTunnelGlobalSettingsLists[] = {{.table = kBpduTunnelGlobalSettingsVars}};
const ConfigCommand kBpduTunnelGlobalSettings{.lists = kBpduTunnelGlobalSettingsLists};

// BPDU Tunnel > Information
const VnSNMPVarDesc kBpduTunnelInformationVars[] = {
    {ENTERPRISE_ROOT ".12.60.2.1", "STP Multicast Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.60.2.2", "GVRP Multicast Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {nullptr},
};
const ConfigList kBpduTunnelInformationLists[] = {{.table = kBpduTunnelInformationVars}};
const ConfigCommand kBpduTunnelInformation{.lists = kBpduTunnelInformationLists};

// BPDU Tunnel > Tunnel Table
const VnSNMPVarDesc kBpduTunnelTableVars[] = {
    {ENTERPRISE_ROOT ".12.60.3.1.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.60.3.1.1.2", "Port Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNoneTunnelUplinkOptions},
    {ENTERPRISE_ROOT ".12.60.3.1.1.3", "STP State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.60.3.1.1.4", "GVRP State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr},
};
// Keyed by Port Index alone, so a row is one port, and its role and its STP and GVRP switches are
// separate columns that can differ from port to port.
const ConfigList kBpduTunnelTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kBpduTunnelTableVars},
};
const ConfigCommand kBpduTunnelTable{.lists = kBpduTunnelTableLists};

// BPDU Protection > Global Settings
// Only the recovery time is described for this group; the other three
// scalars are named after the state, trap and log switches of the sibling
// protection groups and show their raw values. The recovery time (0, or 60
// to 1000000 seconds) is checked by the recovery-time routine, which the
// window path attaches to entry 1 as the validator its format asks for.
const VnSNMPVarDesc kBpduProtectionGlobalSettingsVars[] = {
    {ENTERPRISE_ROOT ".12.76.1.1", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.76.1.2", "Recovery Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.76.1.3", "Trap State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.76.1.4", "Log State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};
// The accepted values have a gap, which one minimum and maximum pair cannot express: a range of 0
// to 1000000 would let 30 through, although 1 to 59 are not valid. That is why this entry names a
// check, unlike the plain range given to the loop detection Recover Time.
const ConfigFormat kBpduProtectionGlobalSettingsFormats[] = {{1, "%i{Z}", FormatCheck::RecoveryTime}};
const ConfigList kBpduProtectionGlobalSettingsLists[] = {
    {.table = kBpduProtectionGlobalSettingsVars, .formats = kBpduProtectionGlobalSettingsFormats},
};
const ConfigCommand kBpduProtectionGlobalSettings{.lists = kBpduProtectionGlobalSettingsLists};

// BPDU Protection > Port Table
const VnSNMPVarDesc kBpduProtectionPortTableVars[] = {
    {ENTERPRISE_ROOT ".12.76.3.1.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.76.3.1.1.2", "State ", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.76.3.1.1.3", "Mode ", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kDropBlockShutdownOptions},
    {ENTERPRISE_ROOT ".12.76.3.1.1.4", "Status  ", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kNormalUnderAttackOptions},
    {nullptr},
};
// State and Mode can be set per port, while Status is only read. The recovery time is not a column
// here; it is a single value in the global settings group.
const ConfigList kBpduProtectionPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kBpduProtectionPortTableVars},
};
const ConfigCommand kBpduProtectionPortTable{.lists = kBpduProtectionPortTableLists};

// ERPS > Global Settings
const VnSNMPVarDesc kErpsGlobalSettingsVars[] = {
    {ENTERPRISE_ROOT ".12.78.1.1", "Admin State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.78.1.2", "Log State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.78.1.3", "Trap State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr},
};
const ConfigList kErpsGlobalSettingsLists[] = {{.table = kErpsGlobalSettingsVars}};
const ConfigCommand kErpsGlobalSettings{.lists = kErpsGlobalSettingsLists};

// ERPS > VLAN Table
const VnSNMPVarDesc kErpsVlanTableVars[] = {
    {ENTERPRISE_ROOT ".12.78.3.1.1.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.78.3.1.1.2", "West Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.3", "West Port State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kRingPortStateOptions},
    {ENTERPRISE_ROOT ".12.78.3.1.1.4", "East Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.5", "East Port State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kRingPortStateOptions},
    {ENTERPRISE_ROOT ".12.78.3.1.1.6", "RPL Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNoneWestEastOptions},
    {ENTERPRISE_ROOT ".12.78.3.1.1.7", "RPL Owner", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.78.3.1.1.9", "Ring MEL", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.10", "Holdoff Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.11", "Guard Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.12", "WTR Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.13", "Ring State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kRingStateOptions},
    {ENTERPRISE_ROOT ".12.78.3.1.1.15", "R-APS RPL Owner Operation Status", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kActiveInactiveDisabledOptions},
    {ENTERPRISE_ROOT ".12.78.3.1.1.16", "R-APS Protection VLAN Range List 1to64", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.17", "R-APS Protection VLAN Range List 65to128", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.18", "R-APS Protection VLAN Range List 129to192", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.19", "R-APS Protection VLAN Range List 193to256", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.20", "R-APS Protection VLAN Range List 257to320", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.21", "R-APS Protection VLAN Range List 321to384", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.22", "R-APS Protection VLAN Range List 385to448", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.23", "R-APS Protection VLAN Range List 449to512", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.78.3.1.1.100", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr},
};
// rowStatus is the zero-based position of the Row Status entry, not its OID number. Counting from
// VLAN ID as 0, the eight VLAN range lists take positions 13 to 20 and Row Status is 21, although
// its column number is 100. The OID numbers also skip 8 and 14, so they cannot be used for
// counting. Adding or removing a variable above Row Status requires changing this number, or it
// will point at another column.
const ConfigList kErpsVlanTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kErpsVlanTableVars,
     .rowStatus = 21},
};
const ConfigCommand kErpsVlanTable{.lists = kErpsVlanTableLists};

// PPPoE Circuit ID Insertion
const VnSNMPVarDesc kPppoeCircuitIdInsertionGlobalVars[] = {
    {ENTERPRISE_ROOT ".12.79.1.1", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {nullptr},
};
// Each OID is formed by joining adjacent string literals at compile time, so the suffix must begin
// with its own dot. The {nullptr} entry marks the end of the table, and new columns go before it.
const VnSNMPVarDesc kPppoeCircuitIdInsertionPortsVars[] = {
    {ENTERPRISE_ROOT ".12.79.1.2.1.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.79.1.2.1.1.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.79.1.2.1.1.3", "Circuit ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kSwitchIpSwitchMacUdfStringOptions},
    {ENTERPRISE_ROOT ".12.79.1.2.1.1.4", "UDF String", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};
// The one command here with two lists: a scalar group followed by a per-port table. Each list
// carries its own pageName to tell the two apart, and the key count applies only to the table.
const ConfigList kPppoeCircuitIdInsertionLists[] = {
    {.table = kPppoeCircuitIdInsertionGlobalVars, .pageName = "Global State"},
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kPppoeCircuitIdInsertionPortsVars,
     .pageName = "Port Settings"},
};
// Turns on pages because it has two lists to show; the commands with a single list leave pages,
// height and caption at their defaults.
const ConfigCommand kPppoeCircuitIdInsertion{.lists = kPppoeCircuitIdInsertionLists,
                                             .height = 450,
                                             .pages = true,
                                             .caption = "PPPoE Circuit ID Insertion Settings"};

} // namespace layer2
