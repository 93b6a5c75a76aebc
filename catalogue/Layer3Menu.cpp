// The "Layer 3" menu: IP interfaces, IPv6 neighbours and static routes, DHCP relay.
#include "catalogue/CatalogueAreas.h"
#include "catalogue/CommonOptions.h"

namespace {

// Describes a switch's IP interface, IPv6 and DHCP relay settings as constant data. Option lists
// give labels to integer values, variable tables pair SNMP object identifiers with a label, syntax
// and access, a ConfigList lays out one table, and a ConfigCommand is what a menu line points to.
// The links are addresses of objects with static storage, so they hold for the whole run.
// rowStatus and format numbers refer to rows of a variable table by position from 0, and keyCount
// covers its leading rows, so inserting or moving a row means rechecking them.
const VnOptionPair kIPv6NeighborCacheDeleteActionPairs[] = {
    {1, "all"}, {2, "static"}, {3, "dynamic"}, {4, "other"}, {0, nullptr}};
const VnOptionList kIPv6NeighborCacheDeleteActionOptions(kIPv6NeighborCacheDeleteActionPairs);
// The numbers are the values of the Reach State column, so 3 is labelled stale. The entry with the
// null label closes the list; a new state has to go in front of it.
const VnOptionPair kReachStatePairs[] = {{1, "incomplete"}, {2, "reachable"}, {3, "stale"}, {4, "delay"},
                                         {5, "probe"},      {6, "static"},    {0, nullptr}};
const VnOptionList kReachStateOptions(kReachStatePairs);
const VnOptionPair kReplaceDropKeepPairs[] = {{1, "replace"}, {2, "drop"}, {3, "keep"}, {0, nullptr}};
const VnOptionList kReplaceDropKeepOptions(kReplaceDropKeepPairs);
const VnOptionPair kDefaultUserDefinedPairs[] = {{1, "default"}, {2, "user-defined"}, {0, nullptr}};
const VnOptionList kDefaultUserDefinedOptions(kDefaultUserDefinedPairs);

// IP Managment > IP Control Table
const VnSNMPVarDesc kIpControlTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.3.1.1", "Interface Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.3.1.14", "IPv6 Link Local Address", VN_SYNTAX_IPV6ADDRESS,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.3.1.15", "IPv6 Link Local Prefix Length", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.3.1.17", "IPv6 Link Local Auto State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kOtherEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.3.1.22", "DHCP Option12 State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.3.1.23", "DHCP Option12 Host Name", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {nullptr},
};
// keyCount = 1 makes the leading Interface Name row the index that tells one interface from
// another. A row's position is unrelated to its OID column: the columns here run 1, 14, 15, 17,
// 22, 23 while the positions run 0 to 5.
const ConfigList kIpControlTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kIpControlTableVars},
};
const ConfigCommand kIpControlTable{.lists = kIpControlTableLists};

// IP Managment > IPv6 Control Table
const VnSNMPVarDesc kIPv6ControlTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.4.1.1", "Interface Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.4.1.2", "Max Reassmbly Size", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.4.1.3", "NS Retrans Timer", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {nullptr},
};
const ConfigList kIPv6ControlTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kIPv6ControlTableVars},
};
const ConfigCommand kIPv6ControlTable{.lists = kIPv6ControlTableLists};

// IP Managment > IPv6 Address Control Table
const VnSNMPVarDesc kIPv6AddressControlTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.5.1.1", "Interface Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.5.1.2", "IPv6 Address", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.5.1.3", "Prefix Lenghth", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.5.1.8", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr},
};
// The first three rows together form the key, so one address may appear again under another
// interface or prefix length. rowStatus = 3 is a position, not an OID column: the keys are rows 0
// to 2 and State is row 3, although its OID ends in 8. Writing 8 here would point beyond the end
// of the table.
const ConfigList kIPv6AddressControlTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 3,
     .table = kIPv6AddressControlTableVars,
     .rowStatus = 3},
};
const ConfigCommand kIPv6AddressControlTable{.lists = kIPv6AddressControlTableLists};

// IP Managment > All IP Interface State Settings
const VnSNMPVarDesc kAllIpInterfaceStateSettingsVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.3.2.1.7", "All IP Interface State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kOtherEnabledDisabledOptions},
    {nullptr},
};
// This object is a scalar, with no rows to index, so panel, itemType and keyCount are left out and
// take the defaults of ConfigList.
const ConfigList kAllIpInterfaceStateSettingsLists[] = {{.table = kAllIpInterfaceStateSettingsVars}};
const ConfigCommand kAllIpInterfaceStateSettings{.lists = kAllIpInterfaceStateSettingsLists};

// IPv6 Management > Neighbor Cache Delete Settings
const VnSNMPVarDesc kNeighborCacheDeleteSettingsVars[] = {
    {ENTERPRISE_ROOT ".12.26.4.2", "IPv6 Neighbor Cache Delete Action", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kIPv6NeighborCacheDeleteActionOptions},
    {nullptr},
};
const ConfigList kNeighborCacheDeleteSettingsLists[] = {{.table = kNeighborCacheDeleteSettingsVars}};
const ConfigCommand kNeighborCacheDeleteSettings{.lists = kNeighborCacheDeleteSettingsLists};

// IPv6 Management > Neighbor Cache Table
const VnSNMPVarDesc kNeighborCacheTableVars[] = {
    {ENTERPRISE_ROOT ".12.26.4.1.1.1", "IPv6 Address", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.26.4.1.1.2", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.26.4.1.1.3", "Interface Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.26.4.1.1.4", "Reach State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kReachStateOptions},
    {ENTERPRISE_ROOT ".12.26.4.1.1.5", "Cache Route Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr},
};
// The access flag does not show where the key ends: Interface Name is the third key row yet is
// read-only, so keyCount has to say it. rowStatus = 4 is Cache Route Status, after the address at
// 0, the MAC at 1, the interface at 2 and the reach state at 3.
const ConfigList kNeighborCacheTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 3,
     .table = kNeighborCacheTableVars,
     .rowStatus = 4},
};
// Apart from the row status no column is writable, so an existing neighbour entry has no other
// value to edit.
const ConfigCommand kNeighborCacheTable{.lists = kNeighborCacheTableLists, .noEdit = true};

// DHCP Relay > DHCP Relay Management
const VnSNMPVarDesc kDhcpRelayManagementVars[] = {
    {ENTERPRISE_ROOT ".12.42.1.1", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.42.1.2", "Hop Count", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.42.1.3", "Time Threshold", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.42.3.2.1", "Option 82 State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.42.3.2.2", "Option 82 Check State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.42.3.2.3", "Option 82 Policy", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kReplaceDropKeepOptions},
    {ENTERPRISE_ROOT ".12.42.3.2.4", "Option 82 Remote ID Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kDefaultUserDefinedOptions},
    {ENTERPRISE_ROOT ".12.42.3.2.5", "Option 82 Remote ID", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};
// The first number is a position in the variable table: State is 0, so 1 is Hop Count and 2 is
// Time Threshold. In the pattern, the number after l is the digit count of the number after x, 2
// for 16 and 5 for 65535. Raising a limit to one with more digits means changing both.
const ConfigFormat kDhcpRelayManagementFormats[] = {{1, "%i{n1x16l2}"}, {2, "%i{n0x65535l5}"}};
const ConfigList kDhcpRelayManagementLists[] = {
    {.table = kDhcpRelayManagementVars, .formats = kDhcpRelayManagementFormats},
};
const ConfigCommand kDhcpRelayManagement{.lists = kDhcpRelayManagementLists};

// DHCP Relay > DHCP Local Relay State
const VnSNMPVarDesc kDhcpLocalRelayStateVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.24.1", "DHCP Local Relay State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {nullptr},
};
const ConfigList kDhcpLocalRelayStateLists[] = {{.table = kDhcpLocalRelayStateVars}};
const ConfigCommand kDhcpLocalRelayState{.lists = kDhcpLocalRelayStateLists};

// DHCP Relay > DHCP Local Relay VLAN Table
const VnSNMPVarDesc kDhcpLocalRelayVlanTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.24.2.1.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.24.2.1.2", "VLAN State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {nullptr},
};
// VLAN State uses the same option list as the global DHCP Local Relay State, so a change to that
// list relabels both pages.
const ConfigList kDhcpLocalRelayVlanTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kDhcpLocalRelayVlanTableVars},
};
const ConfigCommand kDhcpLocalRelayVlanTable{.lists = kDhcpLocalRelayVlanTableLists};

// The tree is stored flat and in order: a line belongs under the nearest earlier line of smaller
// depth, so moving a heading without its lines gives them a new parent. Config lines carry a
// config address, which the compiler checks; Window lines carry a form name as a string, which it
// does not. title is given where the page heading differs from the caption, as with Neighbor Cache
// Table.
const MenuLine kLayer3MenuLines[] = {
    {.depth = 0, .caption = "Layer 3"},
    {.depth = 1, .caption = "IP Managment"},
    {.depth = 2, .caption = "IP Control Table", .kind = MenuKind::Config, .config = &kIpControlTable},
    {.depth = 2, .caption = "IPv6 Control Table", .kind = MenuKind::Config, .config = &kIPv6ControlTable},
    {.depth = 2,
     .caption = "IPv6 Address Control Table",
     .kind = MenuKind::Config,
     .config = &kIPv6AddressControlTable},
    {.depth = 2,
     .caption = "All IP Interface State Settings",
     .kind = MenuKind::Config,
     .config = &kAllIpInterfaceStateSettings},
    {.depth = 1, .caption = "IPv6 Management"},
    {.depth = 2,
     .caption = "IPv6 Static Route Table",
     .kind = MenuKind::Window,
     .target = "TIpv6StaticRouteForm",
     .title = "IPV6 Static Route Table"},
    {.depth = 2,
     .caption = "Neighbor Cache Delete Settings",
     .kind = MenuKind::Config,
     .title = "IPv6 Neighbor Cache Delete Action",
     .config = &kNeighborCacheDeleteSettings},
    {.depth = 2,
     .caption = "Neighbor Cache Table",
     .kind = MenuKind::Config,
     .title = "IPv6 Neighbor Cache Table",
     .config = &kNeighborCacheTable},
    {.depth = 1, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 1, .caption = "DHCP Relay"},
    {.depth = 2,
     .caption = "DHCP Relay Management",
     .kind = MenuKind::Config,
     .config = &kDhcpRelayManagement},
    {.depth = 2, .caption = "DHCP Relay Control", .kind = MenuKind::Window, .target = "TBOOTCtrlTableForm"},
    {.depth = 2,
     .caption = "DHCP Local Relay State",
     .kind = MenuKind::Config,
     .config = &kDhcpLocalRelayState},
    {.depth = 2,
     .caption = "DHCP Local Relay VLAN Table",
     .kind = MenuKind::Config,
     .config = &kDhcpLocalRelayVlanTable},
};

} // namespace

// The array lives as long as the program, so the result stays usable even if MenuArea refers to
// the lines instead of copying them.
MenuArea Layer3Menu() { return kLayer3MenuLines; }
