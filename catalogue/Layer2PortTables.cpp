// Configuration windows of the "Layer 2" menu for the device-wide settings, the
// multicast filter, port management and trunking, QoS and CoS, packet storm
// control and the IEEE 802.3ad aggregator tables.
#include "catalogue/CommonOptions.h"
#include "catalogue/Layer2Commands.h"

namespace layer2 {

// Option tables come in twos: an array of number and label pairs, then a VnOptionList built from
// it. The array has to stand first, because the list's constructor takes it. The numbers are the
// INTEGER values exchanged with the device, so they must stay as they are even when labels are
// reworded. Here the labels of 2, 3 and 4 each name a reboot, and 4 also names a factory reset, so
// a swapped number would trigger a very different action.
const VnOptionPair kSystemRebootPairs[] = {{1, "other"},
                                           {2, "reboot"},
                                           {3, "save-config-and-reboot"},
                                           {4, "reboot-and-load-factory-default-config"},
                                           {0, nullptr}};
const VnOptionList kSystemRebootOptions(kSystemRebootPairs);
// This pair set serves "Clean All Statistic Counter", where writing 2 ("active") is the request to
// act and 1 ("normal") is the resting choice.
const VnOptionPair kNormalActivePairs[] = {{1, "normal"}, {2, "active"}, {0, nullptr}};
const VnOptionList kNormalActiveOptions(kNormalActivePairs);
// The count starts at 1 for "none", unlike kNonePermitDenyPairs, where "none" is 0. Two multicast
// filter tables use this list for columns that carry an add or delete request rather than a
// lasting setting.
const VnOptionPair kNoneAddDeletePairs[] = {{1, "none"}, {2, "add"}, {3, "delete"}, {0, nullptr}};
const VnOptionList kNoneAddDeleteOptions(kNoneAddDeletePairs);
const VnOptionPair kPermitDenyPairs[] = {{1, "permit"}, {2, "deny"}, {0, nullptr}};
const VnOptionList kPermitDenyOptions(kPermitDenyPairs);
// Zero is a real value here, so the first entry {0, "none"} and the closing {0, nullptr} share the
// same number. What marks the end is the null label, not the zero. Permit and deny keep the codes
// 1 and 2 that kPermitDenyPairs gives them.
const VnOptionPair kNonePermitDenyPairs[] = {{0, "none"}, {1, "permit"}, {2, "deny"}, {0, nullptr}};
const VnOptionList kNonePermitDenyOptions(kNonePermitDenyPairs);
// Medium codes start at 100. Both port tables use this list for their second column, which is part
// of the row key there, so the two windows show the same label for the same medium.
const VnOptionPair kCopperFiberPairs[] = {{100, "copper"}, {101, "fiber"}, {0, nullptr}};
const VnOptionList kCopperFiberOptions(kCopperFiberPairs);
const VnOptionPair kPortLinkStatusPairs[] = {{1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {0, nullptr}};
const VnOptionList kPortLinkStatusOptions(kPortLinkStatusPairs);
// The codes jump from 5 to 7, so a label cannot be found by counting positions: "full-1Gigabps" is
// the sixth entry but has the value 7. Keep the gap when adding speeds.
const VnOptionPair kNwayStatusPairs[] = {{1, "auto"},         {2, "half-10Mbps"},  {3, "full-10Mbps"},
                                         {4, "half-100Mbps"}, {5, "full-100Mbps"}, {7, "full-1Gigabps"},
                                         {0, nullptr}};
const VnOptionList kNwayStatusOptions(kNwayStatusPairs);
// These are the results reported in the read-only "Flow Control Oper Status" column. The writable
// "Flow Control State" column of the port control table uses a plain enable/disable list instead,
// so the two must not share one list.
const VnOptionPair kFlowControlOperPairs[] = {
    {1, "none"}, {2, "ieee8023x"}, {3, "backPressure"}, {0, nullptr}};
const VnOptionList kFlowControlOperOptions(kFlowControlOperPairs);
// Settable counterpart of kNwayStatusPairs. Codes 1 to 5 and 7 stand for the same speed and duplex
// in both, but this set adds 8 and 9, which force gigabit with a fixed master or slave role. For
// example, 5 reads "full-100Mbps" as a status and "nway-disabled-100Mbps-Full" as a setting.
const VnOptionPair kNwayStatePairs[] = {{1, "nway-auto"},
                                        {2, "nway-disabled-10Mbps-Half"},
                                        {3, "nway-disabled-10Mbps-Full"},
                                        {4, "nway-disabled-100Mbps-Half"},
                                        {5, "nway-disabled-100Mbps-Full"},
                                        {7, "nway-disabled-1Gigabps-Full"},
                                        {8, "nway-disabled-1Gigabps-Full-Master"},
                                        {9, "nway-disabled-1Gigabps-Full-Slave"},
                                        {0, nullptr}};
const VnOptionList kNwayStateOptions(kNwayStatePairs);
// The codes begin at 2, with no label for 1. Do not renumber them to start at 1, since the value 2
// is what means forwarding.
const VnOptionPair kUnregisteredGroupsPairs[] = {
    {2, "forward-unregistered-groups"}, {3, "filter-unregistered-groups"}, {0, nullptr}};
const VnOptionList kUnregisteredGroupsOptions(kUnregisteredGroupsPairs);
// The first three choices name the pinout handling and "other" comes last with 4, whereas several
// neighbouring lists put "other" first with 1.
const VnOptionPair kMdixStatePairs[] = {{1, "auto"}, {2, "normal"}, {3, "cross"}, {4, "other"}, {0, nullptr}};
const VnOptionList kMdixStateOptions(kMdixStatePairs);
// Status 2 marks a port that has been put into the error-disabled state; the "Reason" column
// beside it then takes its text from kErrorReasonPairs.
const VnOptionPair kOtherErrDisabledPairs[] = {{1, "other"}, {2, "err-disabled"}, {0, nullptr}};
const VnOptionList kOtherErrDisabledOptions(kOtherErrDisabledPairs);
// Two of the four causes involve storm control: 2 is the storm alone, 3 is storm control combined
// with lbd. They are separate codes, not flags that could be added together.
const VnOptionPair kErrorReasonPairs[] = {
    {1, "stp-lbd"}, {2, "storm-control"}, {3, "storm-control-lbd"}, {4, "loopdetect"}, {0, nullptr}};
const VnOptionList kErrorReasonOptions(kErrorReasonPairs);
// Like the unregistered-groups list, this one starts at 2. The three modes differ in how long a
// learned address is kept: permanently, until a timeout, or until a reset.
const VnOptionPair kPortSecurityModePairs[] = {
    {2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}, {0, nullptr}};
const VnOptionList kPortSecurityModeOptions(kPortSecurityModePairs);
// After "other" the codes run in two groups of three in the same order: source, destination, both.
// Values 2 to 4 use MAC addresses and 5 to 7 use IP addresses, so adding 3 to a MAC choice gives
// its IP equivalent, as in 4 "mac-source-dest" and 7 "ip-source-dest".
const VnOptionPair kTrunkAlgorithmPairs[] = {
    {1, "other"},     {2, "mac-source"},     {3, "mac-destination"}, {4, "mac-source-dest"},
    {5, "ip-source"}, {6, "ip-destination"}, {7, "ip-source-dest"},  {0, nullptr}};
const VnOptionList kTrunkAlgorithmOptions(kTrunkAlgorithmPairs);
// These are the LACP roles. An active port starts the exchange of LACP frames, while a passive one
// waits for its partner, so a link with 2 set at both ends does not negotiate a trunk.
const VnOptionPair kActivePassivePairs[] = {{1, "active"}, {2, "passive"}, {0, nullptr}};
const VnOptionList kActivePassiveOptions(kActivePassivePairs);
// Codes for the device-wide scheduling choice. They do not match the per-class list that follows:
// 2 is "weightfair" here but "roundrobin" there.
const VnOptionPair kStrictWeightfairNonePairs[] = {
    {1, "strict"}, {2, "weightfair"}, {3, "none"}, {0, nullptr}};
const VnOptionList kStrictWeightfairNoneOptions(kStrictWeightfairNonePairs);
// Codes for the read-only "Mechanism" column of the scheduling table. Here "weightfair" is 3, a
// value that means "none" in kStrictWeightfairNonePairs, so exchanging the two lists would show
// wrong text without any compile error.
const VnOptionPair kStrictRoundrobinWeightfairPairs[] = {
    {1, "strict"}, {2, "roundrobin"}, {3, "weightfair"}, {0, nullptr}};
const VnOptionList kStrictRoundrobinWeightfairOptions(kStrictRoundrobinWeightfairPairs);
// In this list 1 means disabled and 2 turns on the use of the 802.1p priority. The IP list below
// also has "disable" as 1 but offers two ways of reading the priority.
const VnOptionPair kEtherPriorityPairs[] = {{1, "disable"}, {2, "Ethernet 802.1p"}, {0, nullptr}};
const VnOptionList kEtherPriorityOptions(kEtherPriorityPairs);
// The two enabled choices, 2 for ToS and 3 for DSCP, correspond to the two mapping windows of the
// CoS menu, kToSPriTable and kCosDscpPriTable.
const VnOptionPair kIpPriorityPairs[] = {{1, "disable"}, {2, "tos"}, {3, "dscp"}, {0, nullptr}};
const VnOptionList kIpPriorityOptions(kIpPriorityPairs);
const VnOptionPair kValidInvalidPairs[] = {{1, "valid"}, {2, "invalid"}, {0, nullptr}};
const VnOptionList kValidInvalidOptions(kValidInvalidPairs);
// These are plain enumeration values, not a bit mask. Both events together are 4, not a
// combination of 2 and 3, so code handling this setting must compare values rather than test bits.
const VnOptionPair kPacketStormTrapControlPairs[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {0, nullptr}};
const VnOptionList kPacketStormTrapControlOptions(kPacketStormTrapControlPairs);
// Reaction to a storm, used by "Action Status" of the storm control table: 1 takes the port down,
// 2 discards the traffic.
const VnOptionPair kShutdownDropPairs[] = {{1, "shutdown"}, {2, "drop"}, {0, nullptr}};
const VnOptionList kShutdownDropOptions(kShutdownDropPairs);

// Layer 2 Device Global Settings
const VnSNMPVarDesc kLayer2DeviceGlobalSettingsVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.1", "System Reboot", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kSystemRebootOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.2", "System IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.3", "Subnet Mask", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.4", "Default Gateway", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.5", "Management VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.7", "IGMP Snooping", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.12", "Clean All Statistic Counter", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kNormalActiveOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.13", "SNMP Authenticate Trap", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.16", "RMON State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.17", "IP Auto Configure", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.19", "MAC Notify State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.20", "MAC Notify History Size", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.21", "MAC Notify Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.22", "LLDP State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.23", "LLDP Forward Message State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.24", "Asymmetric VLAN State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.25", "IGMP Snooping Multicast VLAN State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.26", "VLAN Trunk State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.27", "ARP Aging Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.28", "Password Encryption State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.30.1", "Web State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {nullptr},
};
// The first number of each entry is the zero-based position in the variable array, not the last
// part of the OID. Counting from "System Reboot" as 0, position 4 is "Management VLAN ID" (OID
// ending in 5), 11 is "MAC Notify History Size" (ending in 20) and 12 is "MAC Notify Interval"
// (ending in 21). The strings carry the limits 1 to 4094, 1 to 500 and 1 to 2147483647, with
// lengths of 4, 3 and 10 digits. Inserting or removing a variable earlier in the array shifts
// these positions, so they must be updated with it.
const ConfigFormat kLayer2DeviceGlobalSettingsFormats[] = {
    {4, "%i{n1x4094l4}"}, {11, "%i{n1x500l3}"}, {12, "%i{n1x2147483647l10}"}};
// This window holds single values rather than rows, so panel, itemType and keyCount are not given
// and keep their defaults. The formats are tied to this variable array through this entry, which
// is why their positions have meaning just for it.
const ConfigList kLayer2DeviceGlobalSettingsLists[] = {
    {.table = kLayer2DeviceGlobalSettingsVars, .formats = kLayer2DeviceGlobalSettingsFormats},
};
// A window is built in three layers: the variable array names the OIDs, the list entry says how to
// show them, and the command gathers the lists. Later windows follow the same pattern, so a new
// setting normally needs a change in the variable array alone.
const ConfigCommand kLayer2DeviceGlobalSettings{.lists = kLayer2DeviceGlobalSettingsLists};

// Multicast Filter > Multicast Filter Table
const VnSNMPVarDesc kMulticastFilterTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.2.1.1", "Profile Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.2.1.2", "Profile Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.2.1.3", "Add Or Delete State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNoneAddDeleteOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.2.1.4", "Group List", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.2.1.5", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr},
};
// The rowStatus value 4 is the zero-based position of the "Status" column, the one using
// kRowStatusCreateDestroyOptions: index, name, add/delete state and group list take 0 to 3. If a
// column is added before it, this number has to move too. Designated initializers must follow the
// member order of ConfigList, so rowStatus stays after table.
const ConfigList kMulticastFilterTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kMulticastFilterTableVars,
     .rowStatus = 4},
};
const ConfigCommand kMulticastFilterTable{.lists = kMulticastFilterTableLists};

// Multicast Filter > Port Information Table
const VnSNMPVarDesc kMulticastFilterPortInformationTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.5.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.5.1.2", "Profile Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.5.1.3", "Port Information Access", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kPermitDenyOptions},
    {nullptr},
};
// Rows are identified by the port index, hence keyCount 1. The item type is MVT_FMV because there
// is no writable column here; tables in this menu with at least one writable column use MVT_UMV.
// Making a column writable therefore means changing both its access value and this type.
const ConfigList kMulticastFilterPortInformationTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_FMV,
     .keyCount = 1,
     .table = kMulticastFilterPortInformationTableVars},
};
const ConfigCommand kMulticastFilterPortInformationTable{.lists = kMulticastFilterPortInformationTableLists};

// Multicast Filter > Port Table
const VnSNMPVarDesc kMulticastFilterPortTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.3.1.1", "GroupPort Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.3.1.2", "Profile Add Or Delete State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kNoneAddDeleteOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.3.1.3", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.3.1.4", "Port Access", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNonePermitDenyOptions},
    {nullptr},
};
// The add/delete request and the "Profile ID" it applies to are separate columns of the same row,
// so a change needs both. There is no rowStatus, as this table has no row status column: rows are
// edited, not created or destroyed.
const ConfigList kMulticastFilterPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kMulticastFilterPortTableVars},
};
const ConfigCommand kMulticastFilterPortTable{.lists = kMulticastFilterPortTableLists};

// Multicast Filter > Port Max Group Table
const VnSNMPVarDesc kMulticastFilterPortMaxGroupTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.4.1.1", "Max Group Port Index", VN_SYNTAX_INTEGER,
     VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.22.4.1.2", "Max Group", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};
// Each row has one editable value, the group limit, beside its port index. No formats are
// attached, so no range for the limit is declared here.
const ConfigList kMulticastFilterPortMaxGroupTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kMulticastFilterPortMaxGroupTableVars},
};
const ConfigCommand kMulticastFilterPortMaxGroupTable{.lists = kMulticastFilterPortMaxGroupTableLists};

// Port Management > Port Information Table
const VnSNMPVarDesc kPortInformationTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.1.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.1.1.2", "Medium Type", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS,
     &kCopperFiberOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.1.1.4", "Link Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPortLinkStatusOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.1.1.5", "Nway Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kNwayStatusOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.1.1.10", "Flow Control Oper Status", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kFlowControlOperOptions},
    {nullptr},
};
// Two key columns are needed because a port number alone may not identify a row. A port 25 with
// both connectors would give the rows (25, 100) for copper and (25, 101) for fiber, which share
// the first key and differ in the second. The key columns have to stay at the front of the
// variable array.
const ConfigList kPortInformationTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 2, .table = kPortInformationTableVars},
};
const ConfigCommand kPortInformationTable{.lists = kPortInformationTableLists};

// Port Management > Port Control Table
const VnSNMPVarDesc kPortControlTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.2.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.2.1.2", "Medium Type", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kCopperFiberOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.2.1.3", "Admin State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.2.1.4", "Nway State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNwayStateOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.2.1.5", "Flow Control State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.2.1.6", "Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.2.1.7", "Address Learning", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.2.1.8", "MAC Notify State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.2.1.9", "Multicast filter", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kUnregisteredGroupsOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.2.1.10", "MDIX State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kMdixStateOptions},
    {nullptr},
};
// The key is again port plus medium, as in the port information window, so settings for the copper
// and the fiber side are kept apart. Here the key columns are marked read-only instead of not
// accessible, and the editable columns start at position 2 with "Admin State".
const ConfigList kPortControlTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 2, .table = kPortControlTableVars},
};
// This command also sets a timeout of 500, which the other commands in this menu leave at its
// default. Keep it when copying or restructuring the entry.
const ConfigCommand kPortControlTable{.lists = kPortControlTableLists, .timeout = 500};

// Port Management > Error Port Table
const VnSNMPVarDesc kErrorPortTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.3.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.3.1.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.3.1.3", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kOtherErrDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.3.1.4", "Reason", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kErrorReasonOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.3.1.5", "Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// Purely a report: state, status, reason and description are read-only, so MVT_FMV applies. Unlike
// the two port tables above, the port index alone is the key, with no medium column.
const ConfigList kErrorPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kErrorPortTableVars},
};
const ConfigCommand kErrorPortTable{.lists = kErrorPortTableLists};

// Port Management > Jumbo Frame Settings
const VnSNMPVarDesc kJumboFrameSettingsVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.4", "Jumbo Frame State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.2.5", "Max Size", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// The two values are single objects numbered 4 and 5 in the same OID group whose branches 1 to 3
// hold the port tables. They need no key, so just the variable array is given. The state can be
// changed, while "Max Size" is for reading.
const ConfigList kJumboFrameSettingsLists[] = {{.table = kJumboFrameSettingsVars}};
const ConfigCommand kJumboFrameSettings{.lists = kJumboFrameSettingsLists};

// Port Management > Port Security Table > Port Security Trap Log State
const VnSNMPVarDesc kPortSecurityTrapLogStateVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.2", "Port Security Trap Log State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminEnableDisableOptions},
    {nullptr},
};
// The trap log switch is one value for the whole device, kept in branch 2 next to the per-port
// table in branch 1. That is why it has its own window instead of being a column of
// kPortSecurityControl.
const ConfigList kPortSecurityTrapLogStateLists[] = {{.table = kPortSecurityTrapLogStateVars}};
const ConfigCommand kPortSecurityTrapLogState{.lists = kPortSecurityTrapLogStateLists};

// Port Management > Port Security Table > Port Security Control
const VnSNMPVarDesc kPortSecurityControlVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.1.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.1.1.2", "Max Learn Address", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.1.1.3", "Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kPortSecurityModeOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.1.1.4", "Admin State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminEnableDisableOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.15.1.1.5", "Clear Control", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kOtherStartOptions},
    {nullptr},
};
// One row per port index. "Clear Control" takes kOtherStartOptions and so acts as a trigger among
// ordinary settings. The enable/disable column uses kAdminEnableDisableOptions, a different object
// from kAdminDisabledEnabledOptions used in the port control table; check the numbers in both
// before replacing one with the other.
const ConfigList kPortSecurityControlLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kPortSecurityControlVars},
};
const ConfigCommand kPortSecurityControl{.lists = kPortSecurityControlLists};

// Port Management > Trunk Basic Information
const VnSNMPVarDesc kTrunkBasicInformationVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.1", "Max Entries", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.2", "Max Port Members", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.4", "Trunk Algorithm", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrunkAlgorithmOptions},
    {nullptr},
};
// Two read-only limits are shown above the single editable choice, the algorithm. The OIDs end in
// 1, 2 and 4, so positions in the array and OID numbers part ways after the second entry.
const ConfigList kTrunkBasicInformationLists[] = {{.table = kTrunkBasicInformationVars}};
const ConfigCommand kTrunkBasicInformation{.lists = kTrunkBasicInformationLists};

// Port Management > Trunk LACP Port Table
const VnSNMPVarDesc kTrunkLacpPortTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.5.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.5.1.2", "Port State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kActivePassiveOptions},
    {nullptr},
};
// The row index is the key and the LACP role is the one editable column, which is enough to make
// this an MVT_UMV table.
const ConfigList kTrunkLacpPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kTrunkLacpPortTableVars},
};
const ConfigCommand kTrunkLacpPortTable{.lists = kTrunkLacpPortTableLists};

// Port Management > Trunk VLAN Table
const VnSNMPVarDesc kTrunkVlanTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.6.1.1", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.6.1.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr},
};
// Its layout equals that of the LACP port table: a key and one switch. It reads the neighbouring
// branch 6 instead of 5 and uses kEnabledDisabledOptions for the state.
const ConfigList kTrunkVlanTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kTrunkVlanTableVars},
};
const ConfigCommand kTrunkVlanTable{.lists = kTrunkVlanTableLists};

// QoS > QoS Scheduling Mechanism Control
const VnSNMPVarDesc kQoSSchedulingMechanismControlVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.5", "QoS Scheduling Mechanism Control", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kStrictWeightfairNoneOptions},
    {nullptr},
};
// This single value sits in branch 5, beside the four QoS tables in branches 1 to 4. It is where
// the mechanism is chosen; the scheduling table shows a mechanism per class but does not let it be
// edited.
const ConfigList kQoSSchedulingMechanismControlLists[] = {{.table = kQoSSchedulingMechanismControlVars}};
const ConfigCommand kQoSSchedulingMechanismControl{.lists = kQoSSchedulingMechanismControlLists};

// QoS > Bandwidth Control Table
const VnSNMPVarDesc kBandwidthControlTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.1.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.1.1.2", "RX Rate", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.1.1.3", "TX Rate", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.1.1.4", "RADIUS RX Rate", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.1.1.5", "RADIUS TX Rate", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// Receive and transmit rates can be set by hand, while the two RADIUS rates beside them are
// read-only. Showing both in one row lets an operator compare the configured rate with the RADIUS
// one. The rates have no format entry, so no unit or limit is stated here.
const ConfigList kBandwidthControlTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kBandwidthControlTableVars},
};
const ConfigCommand kBandwidthControlTable{.lists = kBandwidthControlTableLists};

// QoS > Scheduling Table
const VnSNMPVarDesc kSchedulingTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.2.1.1", "Class Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.2.1.4", "Max Weight", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.2.1.5", "Mechanism", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kStrictRoundrobinWeightfairOptions},
    {nullptr},
};
// The key is the class, not a port. Columns 1, 4 and 5 of the device table are listed, so "Max
// Weight" is at position 1 and "Mechanism" at position 2, which matters if formats are ever added.
// "Max Weight" is the sole editable column.
const ConfigList kSchedulingTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kSchedulingTableVars},
};
const ConfigCommand kSchedulingTable{.lists = kSchedulingTableLists};

// QoS > 802.1p User Priority Table
const VnSNMPVarDesc k8021pUserPriorityTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.3.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.3.1.2", "Class", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};
// A mapping table: the key is the 802.1p priority, and the editable value is the class it is sent
// to. Several priorities may share one class, so the class is not part of the key.
const ConfigList k8021pUserPriorityTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = k8021pUserPriorityTableVars},
};
const ConfigCommand k8021pUserPriorityTable{.lists = k8021pUserPriorityTableLists};

// QoS > 802.1p Default Priority Table
const VnSNMPVarDesc k8021pDefaultPriorityTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.4.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.4.1.2", "Default Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.3.4.1.3", "RADIUS Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// The editable default priority stands next to a read-only RADIUS priority, the same split between
// local and RADIUS values as in the bandwidth table.
const ConfigList k8021pDefaultPriorityTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = k8021pDefaultPriorityTableVars},
};
const ConfigCommand k8021pDefaultPriorityTable{.lists = k8021pDefaultPriorityTableLists};

// CoS Management > Priority Table\n
const VnSNMPVarDesc kPriorityTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.17.3.1.1.1", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.17.3.1.1.3", "Ether PRI", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEtherPriorityOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.17.3.1.1.4", "IP PRI", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kIpPriorityOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.17.3.1.1.5", "None", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kValidInvalidOptions},
    {nullptr},
};
// Each port has separate settings for the Ethernet and the IP priority, so one row can hold, for
// example, 2 for "Ethernet 802.1p" and 3 for "dscp". The OIDs here are one level deeper than those
// of the ToS and DSCP tables, and column 2 is left out, so do not derive them from those
// neighbours.
const ConfigList kPriorityTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kPriorityTableVars},
};
const ConfigCommand kPriorityTable{.lists = kPriorityTableLists};

// CoS Management > ToS PRI Table\n
const VnSNMPVarDesc kToSPriTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.17.3.4.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.17.3.4.1.2", "Class", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};
// Maps a ToS value, the key, to a class. It belongs with the "tos" choice of the "IP PRI" column
// in the priority table.
const ConfigList kToSPriTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kToSPriTableVars},
};
const ConfigCommand kToSPriTable{.lists = kToSPriTableLists};

// CoS Management > DSCP PRI Table
const VnSNMPVarDesc kCosDscpPriTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.17.3.5.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.17.3.5.1.2", "Class", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};
// Same shape as the ToS mapping but in branch 5 and keyed by DSCP. DSCP is a six-bit field, so its
// values run from 0 to 63, far more rows than the 802.1p mapping with its 0 to 7.
const ConfigList kCosDscpPriTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kCosDscpPriTableVars},
};
const ConfigCommand kCosDscpPriTable{.lists = kCosDscpPriTableLists};

// Packet Storm > Global Settings
const VnSNMPVarDesc kPacketStormGlobalSettingsVars[] = {
    {ENTERPRISE_ROOT ".12.25.1.2", "Packet Storm Trap Control", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kPacketStormTrapControlOptions},
    {nullptr},
};
// The storm control objects are under ".12.25", outside the ".11.113.1.1.2" branch used by the
// windows above. The OID prefix therefore cannot be assumed from the menu a window belongs to.
const ConfigList kPacketStormGlobalSettingsLists[] = {{.table = kPacketStormGlobalSettingsVars}};
const ConfigCommand kPacketStormGlobalSettings{.lists = kPacketStormGlobalSettingsLists};

// Packet Storm > Control Table
const VnSNMPVarDesc kPacketStormControlTableVars[] = {
    {ENTERPRISE_ROOT ".12.25.3.1.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.25.3.1.1.2", "threshold", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.25.3.1.1.3", "Broadcast Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.25.3.1.1.4", "Multicast Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.25.3.1.1.5", "Unicast Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.25.3.1.1.6", "Action Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kShutdownDropOptions},
    {ENTERPRISE_ROOT ".12.25.3.1.1.7", "Count Down", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.25.3.1.1.8", "Time Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};
// One threshold per port is shared by three separate switches for broadcast, multicast and unicast
// traffic; there is no threshold for each kind. The switches use kDisabledEnabledOptions, while
// the action uses the shutdown/drop list. "Count Down" and "Time Interval" are plain numbers
// without a declared range.
const ConfigList kPacketStormControlTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kPacketStormControlTableVars},
};
const ConfigCommand kPacketStormControlTable{.lists = kPacketStormControlTableLists};

// 802.3 ad > Aggregator Table
const VnSNMPVarDesc kAggregatorTableVars[] = {
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.2", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.3", "Actor System Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.4", "Actor System ID", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.5", "Aggregate Or Individual", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.6", "Actor Admin Value Key", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.7", "Actor Operational Value Key", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.8", "Partner System ID", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.9", "Partner System Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.10", "Partner Operational Value Key", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.11", "Collector Max Delay", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// The aggregator's own index is the key. It is a reporting window: the remaining columns are
// read-only, including the admin key, so MVT_FMV is used. System IDs are declared as MAC
// addresses, which is why they use VN_SYNTAX_MACADDRESS rather than an integer type.
const ConfigList kAggregatorTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kAggregatorTableVars},
};
const ConfigCommand kAggregatorTable{.lists = kAggregatorTableLists};

// 802.3 ad > Aggregator Port List
const VnSNMPVarDesc kAggregatorPortListVars[] = {
    {ENTERPRISE_ROOT ".12.4.1.1.1.1.1", "    Index ", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.4.1.1.2.1.1", "     Ports    ", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// The two columns come from different device tables: the index from the aggregator table and the
// port list from the one beside it. This works because in the 802.3ad MIB both are indexed by the
// aggregator, so the rows match one to one. The ports arrive as a bit string, where each bit
// stands for a port, hence VN_SYNTAX_BITSTR.
const ConfigList kAggregatorPortListLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kAggregatorPortListVars},
};
const ConfigCommand kAggregatorPortList{.lists = kAggregatorPortListLists};

// 802.3 ad > Aggregator Port Table
const VnSNMPVarDesc kAggregatorPortTableVars[] = {
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.2", "Actor System Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.3", "Actor System ID", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.4", "Actor Admin Key", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.5", "Actor Oper Key", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.6", "Partner Admin System Priority", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.7", "Partner Oper System Priority", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.8", "Partner Admin System ID", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.9", "Partner Oper System ID", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.10", "Partner Admin Key", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.11", "Partner Oper Key", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.12", "Selected Agg ID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.13", "Attached Agg ID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.14", "Actor Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.15", "Actor Port Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.16", "Partner Admin Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.17", "Partner Oper Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.18", "Partner Admin Port Priority", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.19", "Partner Oper Port Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.20", "Actor Admin State", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.21", "Actor Oper State", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.22", "Partner Admin State", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.23", "Partner Oper State", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.4.1.2.1.1.24", "Aggregate Or Individual", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// Rows are keyed by port here, not by aggregator; the link back is made by the "Selected Agg ID"
// and "Attached Agg ID" columns, whose values refer to the index of the aggregator table. Partner
// values come in pairs, Admin for the configured fallback and Oper for what is in use, so both are
// needed to see whether a partner has answered. The four state columns are bit strings because
// each packs several LACP flags.
const ConfigList kAggregatorPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kAggregatorPortTableVars},
};
const ConfigCommand kAggregatorPortTable{.lists = kAggregatorPortTableLists};

} // namespace layer2
