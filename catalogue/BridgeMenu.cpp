// The "Bridge" menu: spanning tree and the 802.1D bridge objects.
#include "catalogue/CatalogueAreas.h"
#include "catalogue/CommonOptions.h"

namespace {

// Each pair maps an integer read from the device to the label shown for it, so bridge type 2 reads
// "transparent-only". The closing entry is told apart by its null label, not by its 0, because
// other lists here use 0 as a real value. Keep it last when adding pairs.
const VnOptionPair kBridgeTypePairs[] = {
    {1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}, {0, nullptr}};
// The variable tables below hold the address of this object rather than a copy, so it must live as
// long as they do. Static storage at namespace scope ensures that.
const VnOptionList kBridgeTypeOptions(kBridgeTypePairs);
// Here 0 is a valid value, "cist", and shares its number with the end entry. A loop that stopped
// at value 0 would find no labels at all; only the null label marks the end.
const VnOptionPair kMstpInstanceControlTypePairs[] = {{0, "cist"}, {1, "msti"}, {0, nullptr}};
const VnOptionList kMstpInstanceControlTypeOptions(kMstpInstanceControlTypePairs);
// Numbering starts at 1 here but at 0 in the point-to-point list below. The value 2 means "false"
// for an edge port and "auto" for a point-to-point port, so the two lists can't be merged even
// though their labels match.
const VnOptionPair kAdminEdgePortPairs[] = {{1, "true"}, {2, "false"}, {3, "auto"}, {0, nullptr}};
const VnOptionList kAdminEdgePortOptions(kAdminEdgePortPairs);
const VnOptionPair kAdminP2pPairs[] = {{0, "true"}, {1, "false"}, {2, "auto"}, {0, nullptr}};
// Both the Admin P2P and the Operate P2P columns point at this list, so a changed label or number
// shows up in both.
const VnOptionList kAdminP2pOptions(kAdminP2pPairs);
// Port states count from 1, while the roles in the next list count from 0. A raw 4 is therefore
// "learning" as a status but "designated" as a role.
const VnOptionPair kPortMstpInformationStatusPairs[] = {
    {1, "other"},  {2, "disabled"},       {3, "discarding"},   {4, "learning"}, {5, "forwarding"},
    {6, "broken"}, {7, "no-stp-enabled"}, {8, "err-disabled"}, {0, nullptr}};
const VnOptionList kPortMstpInformationStatusOptions(kPortMstpInformationStatusPairs);
const VnOptionPair kPortMstpInformationRolePairs[] = {
    {0, "disable"}, {1, "alternate"}, {2, "backup"},   {3, "root"}, {4, "designated"},
    {5, "master"},  {6, "nonstp"},    {7, "loopback"}, {0, nullptr}};
const VnOptionList kPortMstpInformationRoleOptions(kPortMstpInformationRolePairs);

// 802.1D > Information
const VnSNMPVarDesc kDot1dInformationTable[] = {
    {"1.3.6.1.2.1.17.1.1", "Bridge Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.1.2", "Number Ports", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.1.3", "Bridge Type", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kBridgeTypeOptions},
    {"1.3.6.1.2.1.17.4.1", "Learned Entry Discards", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.4.2", "MAC Address Aging Time (10-1000000 sec)", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {nullptr}};
// The first member is a zero-based row position in the variable table, not the last part of the
// OID. Position 4 is the fifth row, the MAC address aging time, which is the only writable row of
// that table. Inserting a row above it means raising this number too.
const ConfigFormat kDot1dInformationFormats[] = {{4, "%i{n10x65535l5}"}};
// Designated initialisers must follow the member order of ConfigList, and members left out take
// their defaults. The panel kind, item type and key count are omitted here because these are
// single objects, not the columns of a keyed table.
const ConfigList kDot1dInformationLists[] = {
    {.table = kDot1dInformationTable, .formats = kDot1dInformationFormats}};
// A command is the end of a chain of addresses: menu line to command, command to lists, list to
// variable table, variable to option list. Each link must be defined before the one that names it,
// which is why the menu comes last.
const ConfigCommand kDot1dInformation{.lists = kDot1dInformationLists};

// 802.1D > Port Table
const VnSNMPVarDesc kDot1dPortTableTable[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.1.4.1.2", "IF Index", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.1.4.1.3", "Circuit", VN_SYNTAX_OBJECTID, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.1.4.1.4", "Delay Exceeded Discards", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.1.4.1.5", "Maximum Transmission Unit Exceeded Discards", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {nullptr}};
// The key count covers the leading rows marked not-accessible, here just the port index. SNMP
// carries such an index in the instance part of the OID instead of returning it as a column, so
// key rows must stay first and in step with this count. This list uses MVT_FMV and has no writable
// column; the MVT_UMV tables below each have some.
const ConfigList kDot1dPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kDot1dPortTableTable}};
const ConfigCommand kDot1dPortTable{.lists = kDot1dPortTableLists, .height = 450};

// Spanning Tree > Configuration Identification
const VnSNMPVarDesc kConfigurationIdentificationTable[] = {
    {ENTERPRISE_ROOT ".12.15.2.1", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.2", "Revision Level (0-65535)", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {nullptr}};
// The OIDs in this table are formed by joining adjacent string literals, so ENTERPRISE_ROOT has to
// be a macro that expands to a literal. A constant char pointer in its place would not compile.
const ConfigList kConfigurationIdentificationLists[] = {
    {.table = kConfigurationIdentificationTable}};
const ConfigCommand kConfigurationIdentification{.lists = kConfigurationIdentificationLists};

// Spanning Tree > MSTP Instance Control
const VnSNMPVarDesc kMstpInstanceControlTable[] = {
    {ENTERPRISE_ROOT ".12.15.2.3.1.1", "MSTP Instance ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.15.2.3.1.2", "VLAN Range (1-64)", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.3.1.3", "VLAN Range (65-128)", VN_SYNTAX_BITSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.3.1.4", "VLAN Range (129-192)", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.3.1.5", "VLAN Range (193-256)", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.3.1.6", "VLAN Range (257-320)", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.3.1.7", "VLAN Range (321-384)", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.3.1.8", "VLAN Range (385-448)", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.3.1.9", "VLAN Range (449-512)", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.3.1.10", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kMstpInstanceControlTypeOptions},
    {ENTERPRISE_ROOT ".12.15.2.3.1.11", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.15.2.3.1.12", "Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.3.1.13", "Designated Root Bridge", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.14", "External Root Cost", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.15", "Regional Root Bridge", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.16", "Internal Root Cost", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.17", "Designated Bridge", VN_SYNTAX_OCTETSTR,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.18", "Root Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.19", "Max Age", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.20", "Forward Delay", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.21", "Last Topology Change", VN_SYNTAX_TIMETICKS,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.22", "Topology Changes Count", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.23", "Remain Hops", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.3.1.24", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr}};
// Position 11, counted from zero, is the Priority row, whose OID ends in .12 because columns are
// numbered from one. Its upper figure, 61440, is 15 x 4096, the highest bridge priority in the
// 802.1D scheme.
const ConfigFormat kMstpInstanceControlFormats[] = {{2, "%s{l128}"}, {11, "%i{n0x61440l5}"}};
// The row status position is zero-based as well: 23 is the Row Status row, OID suffix .24, the
// last before the end entry. This is the only list here that sets it, and the column is the one
// through which SNMP rows are created and destroyed. Adding or removing any row above it shifts
// both this number and the format positions. The eight VLAN range columns cover 64 VLANs each, 512
// in total.
const ConfigList kMstpInstanceControlLists[] = {{.panel = PanelKind::Table,
                                                 .itemType = MVT_UMV,
                                                 .keyCount = 1,
                                                 .table = kMstpInstanceControlTable,
                                                 .rowStatus = 23,
                                                 .formats = kMstpInstanceControlFormats}};
const ConfigCommand kMstpInstanceControl{.lists = kMstpInstanceControlLists};

// Spanning Tree > Port State Information
const VnSNMPVarDesc kPortStateInformationTable[] = {
    {ENTERPRISE_ROOT ".12.15.2.4.1.1", "MST Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.15.2.4.1.2", "Operate Hello Time(ms)", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.4.1.3", "Admin Hello Time(ms)", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.4.1.4", "STP Port Enable", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.15.2.4.1.5", "External Path Cost", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.4.1.6", "Migration", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {ENTERPRISE_ROOT ".12.15.2.4.1.7", "Admin Edge Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminEdgePortOptions},
    {ENTERPRISE_ROOT ".12.15.2.4.1.8", "Operate Edge Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {ENTERPRISE_ROOT ".12.15.2.4.1.9", "Admin P2P", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminP2pOptions},
    {ENTERPRISE_ROOT ".12.15.2.4.1.10", "Operate P2P", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kAdminP2pOptions},
    {ENTERPRISE_ROOT ".12.15.2.4.1.12", "BPDU Filtering", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kOtherDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.15.2.4.1.13", "Restricted Role", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {ENTERPRISE_ROOT ".12.15.2.4.1.14", "Restricted TCN", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {nullptr}};
// The column OIDs jump from .10 to .12, so position and suffix stop differing by one after Operate
// P2P: BPDU Filtering is position 10 but ends in .12. Any format added for this table must count
// rows, not read the suffix.
const ConfigList kPortStateInformationLists[] = {{.panel = PanelKind::Table,
                                                  .itemType = MVT_UMV,
                                                  .keyCount = 1,
                                                  .table = kPortStateInformationTable}};
const ConfigCommand kPortStateInformation{.lists = kPortStateInformationLists};

// Spanning Tree > Port MSTP Information
const VnSNMPVarDesc kPortMstpInformationTable[] = {
    {ENTERPRISE_ROOT ".12.15.2.5.1.1", "MST Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.15.2.5.1.2", "Instance ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.15.2.5.1.3", "Designated Bridge", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.15.2.5.1.4", "Internal Path Cost", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.5.1.5", "Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.15.2.5.1.6", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPortMstpInformationStatusOptions},
    {ENTERPRISE_ROOT ".12.15.2.5.1.7", "Role", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPortMstpInformationRoleOptions},
    {nullptr}};
// Two keys are needed because a port has a separate status, role, priority and path cost in each
// spanning tree instance. They match the two not-accessible rows at the top of the table, port
// first and instance second.
const ConfigList kPortMstpInformationLists[] = {{.panel = PanelKind::Table,
                                                 .itemType = MVT_UMV,
                                                 .keyCount = 2,
                                                 .table = kPortMstpInformationTable}};
const ConfigCommand kPortMstpInformation{.lists = kPortMstpInformationLists};

// The tree is implied by order and depth: a line belongs to the nearest earlier line with a
// smaller depth. "Port Table" at depth 2 thus falls under "802.1D" at depth 1, which falls under
// "Bridge" at 0, and moving a line can change its parent. Lines without a kind are headings.
// Config lines carry the address of a command from above, while Window and External lines name
// their target as a string, which the compiler can't check.
const MenuLine kBridgeMenuLines[] = {
    {.depth = 0, .caption = "Bridge"},
    {.depth = 1,
     .caption = "Spanning Tree Algorithm",
     .kind = MenuKind::Window,
     .target = "TSpanningTreeAlgorithmForm"},
    {.depth = 1, .caption = "802.1D"},
    {.depth = 2, .caption = "Information", .kind = MenuKind::Config, .config = &kDot1dInformation},
    {.depth = 2, .caption = "Port Table", .kind = MenuKind::Config, .config = &kDot1dPortTable},
    {.depth = 1, .caption = "Spanning Tree"},
    {.depth = 2,
     .caption = "STP Control ",
     .kind = MenuKind::Window,
     .target = "TSTP_Info",
     .title = "STP Control"},
    {.depth = 2,
     .caption = "Configuration Identification",
     .kind = MenuKind::Config,
     .config = &kConfigurationIdentification},
    {.depth = 2,
     .caption = "MSTP Instance Control",
     .kind = MenuKind::Config,
     .config = &kMstpInstanceControl},
    {.depth = 2,
     .caption = "Port State Information",
     .kind = MenuKind::Config,
     .config = &kPortStateInformation},
    {.depth = 2,
     .caption = "Port MSTP Information",
     .kind = MenuKind::Config,
     .config = &kPortMstpInformation},
    {.depth = 1, .caption = "Transparent Bridge"},
    {.depth = 2,
     .caption = "Forwarding Table",
     .kind = MenuKind::External,
     .target = "/TBridge_Forwarding"},
    {.depth = 2,
     .caption = "Port Counters",
     .kind = MenuKind::External,
     .target = "/TBridge_TpPortInfo"},
};

} // namespace

// This is the only name the file exports; everything else sits in the unnamed namespace. The menu
// array has no end entry, so its length must come from the array type when it converts to
// MenuArea. Passing it through a plain pointer first would lose that count.
MenuArea BridgeMenu() { return kBridgeMenuLines; }
