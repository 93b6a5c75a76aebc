// Configuration windows of the "Layer 2" menu for IGMP and MLD snooping.
#include "catalogue/CommonOptions.h"
#include "catalogue/Layer2Commands.h"

namespace layer2 {

// Describes, as constant data, the windows for IGMP and MLD snooping, from single global settings
// to tables with a row per VLAN or host. Columns, lists and commands refer to each other in that
// order, and a list may add format strings for columns that take typed numbers. Those formats
// refer to columns by position, counted from zero with the key included, so inserting a column
// means renumbering them. The identifiers join ENTERPRISE_ROOT to a suffix by literal
// concatenation, so the macro has to be a string literal and the suffix supplies the dot between
// them.
const VnOptionPair kQuerierNonQuerierPairs[] = {{1, "querier"}, {2, "non-querier"}, {0, nullptr}};
const VnOptionList kQuerierNonQuerierOptions(kQuerierNonQuerierPairs);
const VnOptionPair kVersion1Version2Version3Pairs[] = {
    {1, "version-1"}, {2, "version-2"}, {3, "version-3"}, {0, nullptr}};
// IGMP has three versions and the column is writable, so all three can be chosen. MLD has only two
// and uses its own shorter list, which keeps "version-3" from being offered there.
const VnOptionList kVersion1Version2Version3Options(kVersion1Version2Version3Pairs);
const VnOptionPair kOtherQuerierNonQuerierPairs[] = {
    {1, "other"}, {2, "querier"}, {3, "non-querier"}, {0, nullptr}};
// These numbers are shifted by one against the IGMP list above: 2 means "querier" here but
// "non-querier" there. Using the wrong list would show the opposite role without any error.
const VnOptionList kOtherQuerierNonQuerierOptions(kOtherQuerierNonQuerierPairs);
const VnOptionPair kOtherDisableEnablePairs[] = {{1, "other"}, {2, "disable"}, {3, "enable"}, {0, nullptr}};
// The MLD switches count 1 as "other", so "disable" is 2 and "enable" is 3. A common two-way list
// cannot stand in for this one, as it lacks a third text.
const VnOptionList kOtherDisableEnableOptions(kOtherDisableEnablePairs);
const VnOptionPair kVersion1Version2Pairs[] = {{1, "version-1"}, {2, "version-2"}, {0, nullptr}};
const VnOptionList kVersion1Version2Options(kVersion1Version2Pairs);

// IGMP Snooping > Global Settings
const VnSNMPVarDesc kIgmpSnoopingGlobalSettingsVars[] = {
    {ENTERPRISE_ROOT ".12.73.1.1", "Global State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.73.1.3", "Max Data Driven Learning Count", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};
// The list names no panel, item type or key count, so the defaults apply. These are two single
// settings and not rows, and no column serves as a key.
const ConfigList kIgmpSnoopingGlobalSettingsLists[] = {{.table = kIgmpSnoopingGlobalSettingsVars}};
const ConfigCommand kIgmpSnoopingGlobalSettings{.lists = kIgmpSnoopingGlobalSettingsLists};

// IGMP Snooping > General Information
const VnSNMPVarDesc kIgmpGeneralInformationVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.1", "Max Supported VLANs", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.2", "Max IP Group Number Per VLAN", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {nullptr},
};
const ConfigList kIgmpGeneralInformationLists[] = {{.table = kIgmpGeneralInformationVars}};
const ConfigCommand kIgmpGeneralInformation{.lists = kIgmpGeneralInformationLists};

// IGMP Snooping > Control Table
const VnSNMPVarDesc kIgmpSnoopingControlTableVars[] = {
    {"", "VID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.5", "Query Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.10", "Max Response Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.15", "Robustness Value", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.20", "Last Member Query Interval", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.25", "Querier State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.30", "Querier Role", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kQuerierNonQuerierOptions},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.35", "Querier IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.40", "Querier Expiry Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.45", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.50", "Fast Leave State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.60", "Version", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kVersion1Version2Version3Options},
    {ENTERPRISE_ROOT ".12.73.3.1.1.1.70", "Data DrivenLearning AgedOut State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {nullptr},
};
// Position 0 is the VLAN key, so 1 to 4 are query interval, maximum response time, robustness and
// last member query interval. The number after l is the digit count of the number after x: 65535
// goes with 5 and 25 with 2. Change both together.
const ConfigFormat kIgmpSnoopingControlTableFormats[] = {
    {1, "%i{n1x65535l5}"}, {2, "%i{n1x25l2}"}, {3, "%i{n1x255l3}"}, {4, "%i{n1x25l2}"}};
// The last part of each identifier grows in uneven steps, from 5 up to 70, and says nothing about
// the position in the array. "Version" ends in 60 but is at position 11, and positions are what
// the formats use.
const ConfigList kIgmpSnoopingControlTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kIgmpSnoopingControlTableVars,
     .formats = kIgmpSnoopingControlTableFormats},
};
const ConfigCommand kIgmpSnoopingControlTable{.lists = kIgmpSnoopingControlTableLists};

// IGMP Snooping > Query Information
const VnSNMPVarDesc kIgmpQueryInformationVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.4.1.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.4.1.2", "Query Count", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.4.1.3", "TX Query Count", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
const ConfigList kIgmpQueryInformationLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kIgmpQueryInformationVars},
};
const ConfigCommand kIgmpQueryInformation{.lists = kIgmpQueryInformationLists};

// IGMP Snooping > Host Table
const VnSNMPVarDesc kIgmpHostTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.13.1.1", "Vid", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.13.1.2", "Host Group", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.13.1.3", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.13.1.4", "IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {nullptr},
};
// All four columns are keys, including the IP, although it is READONLY and not NOTACCESS like the
// other three. Two hosts in the same VLAN and group on one port differ only in their IP, so a
// keyCount of 3 would merge them. The two IP columns take four numbers each, which gives ten in
// the row index.
const ConfigList kIgmpHostTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 4, .table = kIgmpHostTableVars},
};
// No column can be written and each one is part of the key, so there is nothing to edit and the
// button is turned off.
const ConfigCommand kIgmpHostTable{.lists = kIgmpHostTableLists, .noEditButton = true};

// IGMP Snooping > Access Authentication Table
const VnSNMPVarDesc kIgmpAccessAuthenticationTableVars[] = {
    {"", "IGMP Router Port VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.7.1.1", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.7.1.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kDisabledEnabledOptions},
    {nullptr},
};
// The state uses kDisabledEnabledOptions, while the other IGMP switches use
// kEnabledDisabledOptions. They are separate lists, so compare the number behind each text before
// replacing one with the other.
const ConfigList kIgmpAccessAuthenticationTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kIgmpAccessAuthenticationTableVars},
};
const ConfigCommand kIgmpAccessAuthenticationTable{.lists = kIgmpAccessAuthenticationTableLists};

// IGMP Snooping > Dynamic IP Multicast Max Entry
const VnSNMPVarDesc kIgmpDynamicIpMulticastMaxEntryVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.12.1", "IGMP Dynamic IP Multicast Max Entry", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {nullptr},
};
// The single setting is the first column and there is no key in front of it, so its format has
// position 0.
const ConfigFormat kIgmpDynamicIpMulticastMaxEntryFormats[] = {{0, "%i{n1x256l3}"}};
const ConfigList kIgmpDynamicIpMulticastMaxEntryLists[] = {
    {.table = kIgmpDynamicIpMulticastMaxEntryVars, .formats = kIgmpDynamicIpMulticastMaxEntryFormats},
};
const ConfigCommand kIgmpDynamicIpMulticastMaxEntry{.lists = kIgmpDynamicIpMulticastMaxEntryLists};

// MLD Snooping > Global Settings
const VnSNMPVarDesc kMldSnoopingGlobalSettingsVars[] = {
    {ENTERPRISE_ROOT ".12.34.1.1", "MLD Snooping Global State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {nullptr},
};
const ConfigList kMldSnoopingGlobalSettingsLists[] = {{.table = kMldSnoopingGlobalSettingsVars}};
const ConfigCommand kMldSnoopingGlobalSettings{.lists = kMldSnoopingGlobalSettingsLists};

// MLD Snooping > Control Table
const VnSNMPVarDesc kMldSnoopingControlTableVars[] = {
    {ENTERPRISE_ROOT ".12.34.3.2.1.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.34.3.2.1.2", "Query Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.34.3.2.1.3", "Max Response Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.34.3.2.1.4", "Robustness", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.34.3.2.1.5", "Last Member Query Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.34.3.2.1.10", "Current State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kOtherQuerierNonQuerierOptions},
    {ENTERPRISE_ROOT ".12.34.3.2.1.11", "Control State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kOtherDisableEnableOptions},
    {ENTERPRISE_ROOT ".12.34.3.2.1.12", "Fast Done State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kOtherDisableEnableOptions},
    {ENTERPRISE_ROOT ".12.34.3.2.1.13", "Version", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kVersion1Version2Options},
    {nullptr},
};
// The positions and strings equal those of the IGMP table because both begin with the key and the
// same four timing values. They are separate arrays, so a change to one does not reach the other.
const ConfigFormat kMldSnoopingControlTableFormats[] = {
    {1, "%i{n1x65535l5}"}, {2, "%i{n1x25l2}"}, {3, "%i{n1x255l3}"}, {4, "%i{n1x25l2}"}};
// The four formatted columns and the two switches can be written; current state and version are
// READONLY and are shown through their option lists.
const ConfigList kMldSnoopingControlTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kMldSnoopingControlTableVars,
     .formats = kMldSnoopingControlTableFormats},
};
const ConfigCommand kMldSnoopingControlTable{.lists = kMldSnoopingControlTableLists};

// MLD Snooping > Counter Total Rx Query\n Table
const VnSNMPVarDesc kCounterTotalRxQueryTableVars[] = {
    {"", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.73.2.2.3.1.20", "VLAN Counter Total RX Query", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {nullptr},
};
const ConfigList kCounterTotalRxQueryTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kCounterTotalRxQueryTableVars},
};
const ConfigCommand kCounterTotalRxQueryTable{.lists = kCounterTotalRxQueryTableLists};

} // namespace layer2
