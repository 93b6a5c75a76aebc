// The "Single IP" menu: the switch's role in a single-IP management group.
#include "catalogue/CatalogueAreas.h"
#include "catalogue/CommonOptions.h"

namespace {

// Builds the Single IP branch of the menu entirely from constant data. Each config page is layered
// from the bottom up: a table of SNMP variables, some with an option list for their values, then a
// ConfigList that says how to show the table, then a ConfigCommand, and last a menu line pointing
// at that command. A layer refers to the one before it, so definitions must stay above their first
// use. The anonymous namespace keeps the names private, and SingleIpMenu() is the only way out.
const VnOptionPair kCsCasMsPairs[] = {{1, "cs"}, {2, "cas"}, {3, "ms"}, {0, nullptr}};
const VnOptionList kCsCasMsOptions(kCsCasMsPairs);
// Labels the same values 1 to 3 as the list above but in other words. Neighbor Switch uses this
// list for its Role State and Global Settings uses the other, so changing one leaves the other
// page as it was.
const VnOptionPair kCommanderCandidateMemberPairs[] = {
    {1, "commander"}, {2, "candidate"}, {3, "member"}, {0, nullptr}};
const VnOptionList kCommanderCandidateMemberOptions(kCommanderCandidateMemberPairs);

// Global Settings
const VnSNMPVarDesc kGlobalSettingsVars[] = {
    {ENTERPRISE_ROOT ".12.8.1.2.1", "Admin", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.8.1.2.2", "Role State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kCsCasMsOptions},
    {ENTERPRISE_ROOT ".12.8.1.2.3", "Hold Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.8.1.2.4", "Time Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.8.1.2.5", "Group Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};
// The first number is the zero-based position in kGlobalSettingsVars, not the last arc of the OID:
// 2 is Hold Time (arc 3), 3 is Time Interval and 4 is Group Name. Inserting or moving a variable
// means renumbering these entries. The two integer rows take %i and the string row %s.
const ConfigFormat kGlobalSettingsFormats[] = {{2, "%i{n100x255l3}"}, {3, "%i{n30x90l2}"}, {4, "%s{l64}"}};
const ConfigList kGlobalSettingsLists[] = {{.table = kGlobalSettingsVars, .formats = kGlobalSettingsFormats}};
const ConfigCommand kGlobalSettings{.lists = kGlobalSettingsLists};

// Information
const VnSNMPVarDesc kInformationVars[] = {
    {ENTERPRISE_ROOT ".12.8.1.1.1", "Version", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.1.2", "Capability", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.1.3", "Platform", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr},
};
const ConfigList kInformationLists[] = {{.table = kInformationVars}};
const ConfigCommand kInformation{.lists = kInformationLists};

// Candidate Switch
const VnSNMPVarDesc kCandidateSwitchVars[] = {
    {ENTERPRISE_ROOT ".12.8.1.4.1.1", "ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.8.1.4.1.2", "Device Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.4.1.3", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.4.1.4", "Firmware Version", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.4.1.5", "Capability", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.4.1.6", "Platform", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.4.1.7", "Hold Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// The first keyCount rows of the variable table are the index, here just ID, and they carry
// VN_ACCESS_NOTACCESS. An index column must therefore stay ahead of the readable ones.
const ConfigList kCandidateSwitchLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kCandidateSwitchVars},
};
const ConfigCommand kCandidateSwitch{.lists = kCandidateSwitchLists};

// Group Information
const VnSNMPVarDesc kGroupInformationVars[] = {
    {ENTERPRISE_ROOT ".12.8.1.5.1.1", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.8.1.5.1.2", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.5.1.3", "Device Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.5.1.4", "MS Number", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.5.1.5", "Firmware Version", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.5.1.6", "Capability", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.5.1.7", "Platform", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.5.1.8", "Hold Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// The MAC address alone identifies a row, so Name and Device Name can repeat between rows without
// clashing.
const ConfigList kGroupInformationLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kGroupInformationVars},
};
const ConfigCommand kGroupInformation{.lists = kGroupInformationLists};

// Neighbor Switch
const VnSNMPVarDesc kNeighborSwitchVars[] = {
    {ENTERPRISE_ROOT ".12.8.1.6.1.1", "Received Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.8.1.6.1.2", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.8.1.6.1.3", "Role State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kCommanderCandidateMemberOptions},
    {nullptr},
};
// Port and MAC address together form the key, so two neighbors heard on the same port still get
// separate rows.
const ConfigList kNeighborSwitchLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 2, .table = kNeighborSwitchVars},
};
const ConfigCommand kNeighborSwitch{.lists = kNeighborSwitchLists};

// Depth 0 is the branch heading and the depth 1 lines that follow are its children, so order
// matters. Config lines carry a config pointer, while Member Switch has kind Window and names its
// form in target instead. The array has no end marker, unlike the variable tables.
const MenuLine kSingleIpMenuLines[] = {
    {.depth = 0, .caption = "Single IP"},
    {.depth = 1,
     .caption = "Global Settings",
     .kind = MenuKind::Config,
     .title = "Single IP Control",
     .config = &kGlobalSettings},
    {.depth = 1,
     .caption = "Information",
     .kind = MenuKind::Config,
     .title = "My Information",
     .config = &kInformation},
    {.depth = 1,
     .caption = "Member Switch",
     .kind = MenuKind::Window,
     .target = "TMSInformationForm",
     .title = "Member Switch Information"},
    {.depth = 1,
     .caption = "Candidate Switch",
     .kind = MenuKind::Config,
     .title = "Single IP Candidate Switch Management",
     .config = &kCandidateSwitch},
    {.depth = 1,
     .caption = "Group Information",
     .kind = MenuKind::Config,
     .title = "Single IP Group Management",
     .config = &kGroupInformation},
    {.depth = 1, .caption = "Neighbor Switch", .kind = MenuKind::Config, .config = &kNeighborSwitch},
};

} // namespace

// The array has static storage, so it outlives the call.
MenuArea SingleIpMenu() { return kSingleIpMenuLines; }
