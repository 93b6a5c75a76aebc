// The "VLAN" menu: 802.1p priorities, 802.1Q VLANs and forwarding, protocol,
// MAC-based and QinQ VLANs.
#include "catalogue/CatalogueAreas.h"
#include "catalogue/CommonOptions.h"

namespace {

// Each pair is an integer the switch sends and the label shown for it, so a status of 3 reads
// "learned". No count goes with the array; the {0, nullptr} entry marks its end and has to stay
// last, here and in the other pair arrays below.
const VnOptionPair kUnicastForwardingInformationStatusPairs[] = {
    {1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}, {0, nullptr}};
// Tables further down store the address of this object, so it must be declared above them and live
// as long as they do. At namespace scope it lasts for the whole run. The other option lists
// defined here follow the same pattern.
const VnOptionList
    kUnicastForwardingInformationStatusOptions(kUnicastForwardingInformationStatusPairs);
// Labels a key column of the protocol group table. The frame type is part of a row's identity, so
// an ethernet and an rfc1042 entry for the same protocol value are two different rows.
const VnOptionPair kTemplateFrameTypePairs[] = {{1, "ethernet"}, {2, "rfc1042"}, {0, nullptr}};
const VnOptionList kTemplateFrameTypeOptions(kTemplateFrameTypePairs);
// The Type column that uses these labels is read-only, so the list only translates values received
// from the switch and none of them is written back.
const VnOptionPair kMacBasedVlanTypePairs[] = {
    {1, "static"}, {2, "mac-based-access-control"}, {3, "ieee8021x"}, {4, "wac"},
    {5, "jwac"},   {6, "multiple-authentication"},  {0, nullptr}};
const VnOptionList kMacBasedVlanTypeOptions(kMacBasedVlanTypePairs);
const VnOptionPair kPortRolePairs[] = {{1, "nni"}, {2, "uni"}, {0, nullptr}};
const VnOptionList kPortRoleOptions(kPortRolePairs);
// SVID Operation is writable, so these numbers are also what the switch is sent: choosing
// "replace" writes 2. Rewording a label changes the display only, while renumbering a pair changes
// the request.
const VnOptionPair kSvidOperationPairs[] = {{1, "add"}, {2, "replace"}, {0, nullptr}};
const VnOptionList kSvidOperationOptions(kSvidOperationPairs);
// Says what happens to the ports in Port List, with three ways of adding them and one of removing
// them. "delete" is 5 here but 4 in the VLAN action list below, so the two lists cannot stand in
// for each other.
const VnOptionPair kPortListActionPairs[] = {{1, "other"},        {2, "add-tagged"},
                                             {3, "add-untagged"}, {4, "add-forbidden"},
                                             {5, "delete"},       {0, nullptr}};
const VnOptionList kPortListActionOptions(kPortListActionPairs);
const VnOptionPair kVlanMultiplyManagementActionPairs[] = {
    {1, "other"}, {2, "create"}, {3, "configure"}, {4, "delete"}, {0, nullptr}};
const VnOptionList kVlanMultiplyManagementActionOptions(kVlanMultiplyManagementActionPairs);

// 802.1p > Basic Configure
const VnSNMPVarDesc kBasicConfigureTable[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {nullptr}};
// Only the table is given, since the two objects are scalars and have no key columns. SNMP reads a
// scalar at instance 0, so Traffic Classes Enabled is fetched as 1.3.6.1.2.1.17.6.1.1.2.0. The
// other fields keep their defaults.
const ConfigList kBasicConfigureLists[] = {{.table = kBasicConfigureTable}};
// Takes an array of lists, though each command in this menu has exactly one. The array is a named
// constant with static storage, so it stays valid for as long as the command can be used.
const ConfigCommand kBasicConfigure{.lists = kBasicConfigureLists};

// 802.1p > Priority Information > Default User Priorities of Each Port
const VnSNMPVarDesc kDefaultUserPrioritiesOfEachPortTable[] = {
    {"", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.6.1.2.1.1.2", "Number Traffic Classes", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr}};
// The first number is a zero-based position in the table: 0 is Port and 1 is Default User
// Priority. The text carries 0 and 7, the ends of the range of the three-bit 802.1p priority.
// Putting a column in front of this one means renumbering the entry.
const ConfigFormat kDefaultUserPrioritiesOfEachPortFormats[] = {{1, "%i{n0x7l1}"}};
// keyCount covers the leading Port row. In each keyed table of this menu the count equals the
// number of VN_ACCESS_NOTACCESS rows at the top, so adding or removing a key column means changing
// both.
const ConfigList kDefaultUserPrioritiesOfEachPortLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_FMV,
     .keyCount = 1,
     .table = kDefaultUserPrioritiesOfEachPortTable,
     .formats = kDefaultUserPrioritiesOfEachPortFormats}};
const ConfigCommand kDefaultUserPrioritiesOfEachPort{.lists =
                                                         kDefaultUserPrioritiesOfEachPortLists};

// 802.1p > Priority Information > User Priorities To Traffic Class
const VnSNMPVarDesc kUserPrioritiesToTrafficClassTable[] = {
    {"", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.3.1.1", "Traffic Class Priority", VN_SYNTAX_INTEGER,
     VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.2.3.1.2", "Traffic Class", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr}};
// Position 2 is Traffic Class, because the two key columns take 0 and 1. The bounds match those of
// the default priority, as traffic classes also run from 0 to 7.
const ConfigFormat kUserPrioritiesToTrafficClassFormats[] = {{2, "%i{n0x7l1}"}};
// A row is identified by port and then priority, so each port can have up to eight rows. The class
// for port 3 and priority 5 is read at 1.3.6.1.2.1.17.6.1.2.3.1.2.3.5, where the last two numbers
// are the keys in table order. Swapping the key rows would swap those numbers.
const ConfigList kUserPrioritiesToTrafficClassLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_FMV,
     .keyCount = 2,
     .table = kUserPrioritiesToTrafficClassTable,
     .formats = kUserPrioritiesToTrafficClassFormats}};
const ConfigCommand kUserPrioritiesToTrafficClass{.lists = kUserPrioritiesToTrafficClassLists};

// 802.1Q > Forwarding/Filtering > Unicast Forwarding Information
const VnSNMPVarDesc kUnicastForwardingInformationTable[] = {
    {"", "FDB ID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kUnicastForwardingInformationStatusOptions},
    {nullptr}};
// keyCount counts key columns, not numbers in the instance. FDB 1 with address 00:11:22:33:44:55
// has the instance 1.0.17.34.51.68.85, seven numbers for two keys, because a MAC address takes one
// number per octet.
const ConfigList kUnicastForwardingInformationLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 2,
     .table = kUnicastForwardingInformationTable}};
// No row status and no edit flag are set: the keys are not accessible and both remaining columns
// are read-only, so the window has nothing to write.
const ConfigCommand kUnicastForwardingInformation{.lists = kUnicastForwardingInformationLists};

// 802.1Q > Forwarding/Filtering > Filtering Database
const VnSNMPVarDesc kFilteringDatabaseTable[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.1.1.2", "FDB Dynamic Count", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {nullptr}};
// One row per filtering database, where the unicast table has one per address inside it. The FDB
// ID is the first key there, so an ID found here picks out the matching rows of that table.
const ConfigList kFilteringDatabaseLists[] = {{.panel = PanelKind::Table,
                                               .itemType = MVT_FMV,
                                               .keyCount = 1,
                                               .table = kFilteringDatabaseTable}};
const ConfigCommand kFilteringDatabase{.lists = kFilteringDatabaseLists};

// Protocol VLAN > Group Table
const VnSNMPVarDesc kProtocolVlanGroupTableTable[] = {
    {"1.3.6.1.2.1.17.7.1.5.1.1.1", "Template Frame Type", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS,
     &kTemplateFrameTypeOptions},
    {"1.3.6.1.2.1.17.7.1.5.1.1.2", "Template Protocol Value", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.5.1.1.3", "Group ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.5.1.1.4", "Group Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// The protocol value varies in length, so its octet count comes before it in the instance:
// ethernet (1) with protocol value 08 00 gives 1.2.8.0. rowStatus is a zero-based position like
// those in the formats, and 3 is Group Row Status, the fourth row. It has to follow that row if
// columns move.
const ConfigList kProtocolVlanGroupTableLists[] = {{.panel = PanelKind::Table,
                                                    .itemType = MVT_UMV,
                                                    .keyCount = 2,
                                                    .table = kProtocolVlanGroupTableTable,
                                                    .rowStatus = 3}};
// Frame type and protocol value form the key, so neither can be changed in an existing row; a
// different value means deleting the row and creating another.
const ConfigCommand kProtocolVlanGroupTable{.lists = kProtocolVlanGroupTableLists,
                                            .noEditButton = true};

// Protocol VLAN > Protocol Port Group Priority
const VnSNMPVarDesc kProtocolPortGroupPriorityTable[] = {
    {"", "Base Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"", "Group ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.16.1.2.1.1", "Group Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kGroupPriorityOptions},
    {nullptr}};
// There is no rowStatus because the table has no status column. Group Priority is the only
// writable value, set separately for each pair of base port and group.
const ConfigList kProtocolPortGroupPriorityLists[] = {{.panel = PanelKind::Table,
                                                       .itemType = MVT_UMV,
                                                       .keyCount = 2,
                                                       .table = kProtocolPortGroupPriorityTable}};
const ConfigCommand kProtocolPortGroupPriority{.lists = kProtocolPortGroupPriorityLists};

// MAC-based VLAN
const VnSNMPVarDesc kMacBasedVlanTable[] = {
    {ENTERPRISE_ROOT ".12.56.3.2.1.1", "MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.56.3.2.1.2", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.56.3.2.1.3", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kMacBasedVlanTypeOptions},
    {ENTERPRISE_ROOT ".12.56.3.2.1.4", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr}};
// Positions 0 and 1 are MAC and VLAN ID. Both are keys, yet they need formats because their values
// have to be supplied when an entry is created.
const ConfigFormat kMacBasedVlanFormats[] = {{0, "%s{M}"}, {1, "%i{n1x4095l4}"}};
// The VLAN ID is part of the key, so moving a MAC address from VLAN 10 to VLAN 20 makes a new row
// instead of altering the old one. rowStatus = 3 is the Status column.
const ConfigList kMacBasedVlanLists[] = {{.panel = PanelKind::Table,
                                          .itemType = MVT_UMV,
                                          .keyCount = 2,
                                          .table = kMacBasedVlanTable,
                                          .rowStatus = 3,
                                          .formats = kMacBasedVlanFormats}};
// Status is the only writable column, which leaves nothing to edit in an existing entry: it is
// created or destroyed as a whole.
const ConfigCommand kMacBasedVlan{.lists = kMacBasedVlanLists, .noEditButton = true};

// QinQ > Global State Settings
const VnSNMPVarDesc kGlobalStateSettingsTable[] = {{ENTERPRISE_ROOT ".12.57.1.1", "QinQ State",
                                                    VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
                                                    &kEnabledDisabledOptions},
                                                   {nullptr}};
// A scalar that applies to the whole switch, so no key is given, unlike the port table that
// follows.
const ConfigList kGlobalStateSettingsLists[] = {{.table = kGlobalStateSettingsTable}};
const ConfigCommand kGlobalStateSettings{.lists = kGlobalStateSettingsLists};

// QinQ > Port Table
const VnSNMPVarDesc kQinQPortTableTable[] = {
    {ENTERPRISE_ROOT ".12.57.3.1.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.57.3.1.1.2", "Port Role", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kPortRoleOptions},
    {ENTERPRISE_ROOT ".12.57.3.1.1.4", "Tpid", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.57.3.1.1.8", "Trust CVID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.57.3.1.1.9", "Vlan Translation", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr}};
// Positions in this table differ from the last number of the OIDs: Tpid is at position 2 although
// its OID ends in 4, and Trust CVID is at 3 although its OID ends in 8. Any format added here has
// to use the position.
const ConfigList kQinQPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kQinQPortTableTable}};
const ConfigCommand kQinQPortTable{.lists = kQinQPortTableLists};

// QinQ > VLAN Translation CVID Table
const VnSNMPVarDesc kVlanTranslationCvidTableTable[] = {
    {ENTERPRISE_ROOT ".12.57.4.3.1.1", "CVID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.57.4.3.1.2", "SVID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.57.4.3.1.3", "SVID Operation", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kSvidOperationOptions},
    {ENTERPRISE_ROOT ".12.57.4.3.1.4", "CVID Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr}};
// CVID is the only key, so a CVID has at most one translation: a second entry for CVID 10 would
// address the same row, whatever its SVID. rowStatus = 3 is CVID Row Status.
const ConfigList kVlanTranslationCvidTableLists[] = {{.panel = PanelKind::Table,
                                                      .itemType = MVT_UMV,
                                                      .keyCount = 1,
                                                      .table = kVlanTranslationCvidTableTable,
                                                      .rowStatus = 3}};
// This is noEdit, a separate field from the noEditButton of the protocol group and MAC-based
// tables. SVID and SVID Operation stay writable in the table because a new row needs values for
// them.
const ConfigCommand kVlanTranslationCvidTable{.lists = kVlanTranslationCvidTableLists,
                                              .noEdit = true};

// PVID Auto Assignment
const VnSNMPVarDesc kPvidAutoAssignmentTable[] = {{ENTERPRISE_ROOT ".11.113.1.1.2.23.3",
                                                   "PVID Auto Assignment State", VN_SYNTAX_INTEGER,
                                                   VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
                                                  {nullptr}};
// A scalar beside the advertisement table, not a column of it: its OID ends in .23.3, while that
// table's columns lie under .23.1.
const ConfigList kPvidAutoAssignmentLists[] = {{.table = kPvidAutoAssignmentTable}};
const ConfigCommand kPvidAutoAssignment{.lists = kPvidAutoAssignmentLists};

// VLAN Advertisement Table
const VnSNMPVarDesc kVlanAdvertisementTableTable[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.23.1.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.23.1.1.2", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.23.1.1.3", "Advertise State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kOtherDisabledEnabledOptions},
    {nullptr}};
// Advertise State is the only writable column. It uses kOtherDisabledEnabledOptions, while
// Advertisement in the table below uses kOtherEnabledDisabledOptions; they are separate lists, so
// keep each with its own column.
const ConfigList kVlanAdvertisementTableLists[] = {{.panel = PanelKind::Table,
                                                    .itemType = MVT_UMV,
                                                    .keyCount = 1,
                                                    .table = kVlanAdvertisementTableTable}};
const ConfigCommand kVlanAdvertisementTable{.lists = kVlanAdvertisementTableLists};

// VLAN Multiply Management\n
const VnSNMPVarDesc kVlanMultiplyManagementTable[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.23.2.1", "VLAN List", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.23.2.2", "Advertisement", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kOtherEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.23.2.3", "Port List", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.23.2.4", "Port List Action", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kPortListActionOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.23.2.5", "Action", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kVlanMultiplyManagementActionOptions},
    {nullptr}};
// Five scalars that together describe one operation: the VLANs, their advertisement, the ports,
// what to do with the ports and what to do with the VLANs. No keyCount is given because the VLANs
// are named inside the VLAN List text and not by row.
const ConfigList kVlanMultiplyManagementLists[] = {{.table = kVlanMultiplyManagementTable}};
const ConfigCommand kVlanMultiplyManagement{.lists = kVlanMultiplyManagementLists};

// The tree is written as a flat list in display order. A line belongs to the nearest earlier line
// of smaller depth: "Static Table" (3) lies under "802.1Q VLAN " (2), then "802.1Q" (1), then
// "VLAN" (0), so moving a line can change its parent. Lines without a kind are headings. Config
// lines point at a command defined above; Window lines name their form as a string, which the
// compiler cannot check. The initializers must keep the member order of MenuLine. A title is given
// where a caption such as "Port Table" would be ambiguous alone, among other places.
const MenuLine kVlanMenuLines[] = {
    {.depth = 0, .caption = "VLAN"},
    {.depth = 1, .caption = "802.1p"},
    {.depth = 2,
     .caption = "Basic Configure",
     .kind = MenuKind::Config,
     .title = "802.1p Basic Configure",
     .config = &kBasicConfigure},
    {.depth = 2, .caption = "Priority Information"},
    {.depth = 3,
     .caption = "Default User Priorities of Each Port",
     .kind = MenuKind::Config,
     .config = &kDefaultUserPrioritiesOfEachPort},
    {.depth = 3,
     .caption = "User Priorities To Traffic Class",
     .kind = MenuKind::Config,
     .config = &kUserPrioritiesToTrafficClass},
    {.depth = 2,
     .caption = "Port Capability",
     .kind = MenuKind::Window,
     .target = "TPortCapabilities8021dForm",
     .title = "Port Capability Form"},
    {.depth = 1, .caption = "802.1Q"},
    {.depth = 2, .caption = "802.1Q Bridge"},
    {.depth = 3,
     .caption = "Basic Configure",
     .kind = MenuKind::Window,
     .target = "TVLanGeneralInfoForm",
     .title = "802.1Q Basic Configure"},
    {.depth = 3,
     .caption = "Ports Information",
     .kind = MenuKind::Window,
     .target = "TVLanPortInfomationForm",
     .title = "VLAN Port Information Form"},
    {.depth = 2, .caption = "Forwarding/Filtering"},
    {.depth = 3,
     .caption = "Unicast Forwarding Information",
     .kind = MenuKind::Config,
     .config = &kUnicastForwardingInformation},
    {.depth = 3,
     .caption = "Filtering Database",
     .kind = MenuKind::Config,
     .config = &kFilteringDatabase},
    {.depth = 2, .caption = "802.1Q VLAN "},
    {.depth = 3,
     .caption = "Static Table",
     .kind = MenuKind::Window,
     .target = "TVlanStaticForm",
     .title = "VLAN Static"},
    {.depth = 3,
     .caption = "Current Table",
     .kind = MenuKind::Window,
     .target = "TVLanCurrentTableForm",
     .title = "VLAN Current"},
    {.depth = 2, .caption = "Static Filtering "},
    {.depth = 3,
     .caption = "Unicast Information",
     .kind = MenuKind::Window,
     .target = "TUnicastFilterInformationForm",
     .title = "Unicast Filter Information"},
    {.depth = 3,
     .caption = "Multicast Information",
     .kind = MenuKind::Window,
     .target = "TMulticastFilterInformationForm",
     .title = "Multicast Filter Information"},
    {.depth = 1, .caption = "Protocol VLAN"},
    {.depth = 2,
     .caption = "Group Table",
     .kind = MenuKind::Config,
     .title = "Protocol VLAN Group Table",
     .config = &kProtocolVlanGroupTable},
    {.depth = 2,
     .caption = "Port Table",
     .kind = MenuKind::Window,
     .target = "Tdot1vProtocolPortForm",
     .title = "Protocol VLAN Port Table"},
    {.depth = 2,
     .caption = "Protocol Port Group Priority",
     .kind = MenuKind::Config,
     .title = "Protocol VLAN Port Group Priority Table",
     .config = &kProtocolPortGroupPriority},
    {.depth = 1, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 1, .caption = "MAC-based VLAN", .kind = MenuKind::Config, .config = &kMacBasedVlan},
    {.depth = 1, .caption = "QinQ"},
    {.depth = 2,
     .caption = "Global State Settings",
     .kind = MenuKind::Config,
     .title = "QinQ Global State Settings",
     .config = &kGlobalStateSettings},
    {.depth = 2,
     .caption = "Port Table",
     .kind = MenuKind::Config,
     .title = "QinQ Port Table",
     .config = &kQinQPortTable},
    {.depth = 2,
     .caption = "VLAN Translation CVID Table",
     .kind = MenuKind::Config,
     .config = &kVlanTranslationCvidTable},
    {.depth = 1,
     .caption = "PVID Auto Assignment",
     .kind = MenuKind::Config,
     .title = "PVID Auto Assignment State Settings",
     .config = &kPvidAutoAssignment},
    {.depth = 1,
     .caption = "VLAN Advertisement Table",
     .kind = MenuKind::Config,
     .config = &kVlanAdvertisementTable},
    {.depth = 1,
     .caption = "VLAN Multiply Management\n",
     .kind = MenuKind::Config,
     .config = &kVlanMultiplyManagement},
};

} // namespace

// The only name here visible outside the file. The array converts to MenuArea on return, and its
// static storage keeps it valid after the call.
MenuArea VlanMenu() { return kVlanMenuLines; }
