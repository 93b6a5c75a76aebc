// Configuration windows of the "Layer 2" menu for access profiles and rules,
// CPU interface filtering and the time-range bindings of rules.
#include "catalogue/CommonOptions.h"
#include "catalogue/Layer2Commands.h"

namespace layer2 {

// A label is tied to its number, not to its position: "remark-dscp" is second here but stands for
// 4. Being const without an extern declaration, the pair and option objects here are local to this
// unit, so other units can reuse their names.
const VnOptionPair kDropPacketRemarkDscpPairs[] = {{2, "drop-packet"}, {4, "remark-dscp"}, {0, nullptr}};
// Descriptor entries store the address of this object, so it needs static lifetime. Lists from
// CommonOptions.cpp can be used the same way, because taking an address does not depend on which
// unit is initialised first.
const VnOptionList kDropPacketRemarkDscpOptions(kDropPacketRemarkDscpPairs);
const VnOptionPair kOtherOnlyPairs[] = {{1, "other"}, {0, nullptr}};
const VnOptionList kOtherOnlyOptions(kOtherOnlyPairs);
// Same numbers as the shared kOtherStartOptions, but 1 reads "none" instead of "other".
const VnOptionPair kNoneStartPairs[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
const VnOptionList kNoneStartOptions(kNoneStartPairs);
const VnOptionPair kL2L3L4Pairs[] = {{1, "l2"}, {2, "l3"}, {3, "l4"}, {0, nullptr}};
const VnOptionList kL2L3L4Options(kL2L3L4Pairs);
// Not interchangeable with kAdminEnableDisableOptions: there "enable" is 2, which means "disable"
// in this list.
const VnOptionPair kEnableDisablePairs[] = {{1, "enable"}, {2, "disable"}, {0, nullptr}};
const VnOptionList kEnableDisableOptions(kEnableDisablePairs);
// The values are plain choices, not bits to combine: destination is 2, source is 3 and both
// together are 4, whereas 2 | 3 would give 3.
const VnOptionPair kIpv6MaskStatePairs[] = {
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {4, "dst-src-ipv6-addr"}, {0, nullptr}};
const VnOptionList kIpv6MaskStateOptions(kIpv6MaskStatePairs);

// ACL > ACL Information
const VnSNMPVarDesc kAclInformationVars[] = {
    {ENTERPRISE_ROOT ".12.9.1.2", "Total Used Rule Entries", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.9.1.3", "Total Unused Rule Entries", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// The omitted fields take the ConfigList defaults: an editor panel with SVT_SV items, no keys and
// no row status.
const ConfigList kAclInformationLists[] = {{.table = kAclInformationVars}};
// The extern declaration in Layer2Commands.h is what makes this const object visible to other
// units, so that include must stay. The command holds only a span, so the list array above has to
// live as long as the command does.
const ConfigCommand kAclInformation{.lists = kAclInformationLists};

// ACL > Flow Meter Table
const VnSNMPVarDesc kAclFlowMeterTableVars[] = {
    {ENTERPRISE_ROOT ".12.9.6.1.1.1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.9.6.1.1.2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.9.6.1.1.3", "Rate", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.6.1.1.4", "Action For Rate Exceed", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kDropPacketRemarkDscpOptions},
    {ENTERPRISE_ROOT ".12.9.6.1.1.5", "Remark Dscp", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.6.1.1.6", "Burst Size", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.6.1.1.7", "Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kOtherOnlyOptions},
    {ENTERPRISE_ROOT ".12.9.6.1.1.35", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr},
};
// Indexes count table entries from 0, so 4 is "Remark Dscp", although its OID ends in 5. Inserting
// a descriptor above that entry would move the constraint to another column unless this index
// changes too.
const ConfigFormat kAclFlowMeterTableFormats[] = {{4, "%i{n0x63l2}"}};
// The row status is given by its position in the array, 7, and not by the last number of its OID,
// 35. The two keys are the profile ID and access ID at the front of the table.
const ConfigList kAclFlowMeterTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 2,
     .table = kAclFlowMeterTableVars,
     .rowStatus = 7,
     .formats = kAclFlowMeterTableFormats},
};
// Hides the button only; noEdit would also disable the double click on a row.
const ConfigCommand kAclFlowMeterTable{.lists = kAclFlowMeterTableLists, .noEditButton = true};

// ACL > Metering Information
const VnSNMPVarDesc kAclMeteringInformationVars[] = {
    {ENTERPRISE_ROOT ".12.9.6.2", "Metering Number Of Entry In Use", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
const ConfigList kAclMeteringInformationLists[] = {{.table = kAclMeteringInformationVars}};
const ConfigCommand kAclMeteringInformation{.lists = kAclMeteringInformationLists};

// ACL > Counter Table
const VnSNMPVarDesc kAclCounterTableVars[] = {
    {ENTERPRISE_ROOT ".12.9.3.8.1.1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.9.3.8.1.2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.9.3.8.1.3", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.9.3.8.1.5", "Green Counter", VN_SYNTAX_COUNTER64, VN_ACCESS_READONLY},
    {nullptr},
};
// With rowStatus left at -1, rows can be neither added nor deleted here; "State" is the one column
// that can be written.
const ConfigList kAclCounterTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 2, .table = kAclCounterTableVars},
};
const ConfigCommand kAclCounterTable{.lists = kAclCounterTableLists};

// ACL > ACL Mask Delete All State
const VnSNMPVarDesc kAclMaskDeleteAllStateVars[] = {
    {ENTERPRISE_ROOT ".12.9.2.5", "ACL Mask Delete All State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNoneStartOptions},
    {nullptr},
};
const ConfigList kAclMaskDeleteAllStateLists[] = {{.table = kAclMaskDeleteAllStateVars}};
const ConfigCommand kAclMaskDeleteAllState{.lists = kAclMaskDeleteAllStateLists};

// ACL > Packet Content Mask
const VnSNMPVarDesc kAclPacketContentMaskVars[] = {
    {ENTERPRISE_ROOT ".12.9.2.10.1.1.1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.9.2.10.1.1.2", "Source MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.2.10.1.1.3", "Destination MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.2.10.1.1.4", "CTag", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.2.10.1.1.5", "STag", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.2.10.1.1.9", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr},
};
// Entries 1 and 2, the MAC addresses, share one spec, and entries 3 and 4, the tags, share
// another. The key at 0 and the row status at 5 have none.
const ConfigFormat kAclPacketContentMaskFormats[] = {
    {1, "%s{M}"}, {2, "%s{M}"}, {3, "%s{l4f}"}, {4, "%s{l4f}"}};
const VnSNMPVarDesc kAclPacketContentMaskOffsetsVars[] = {
    {ENTERPRISE_ROOT ".12.9.2.10.2.1.1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.9.2.10.2.1.2", "Offsets Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.9.2.10.2.1.3", "Reference", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kL2L3L4Options},
    {ENTERPRISE_ROOT ".12.9.2.10.2.1.4", "Value", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.2.10.2.1.5", "Mask", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.2.10.2.1.6", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr},
};
// Index 1 is the second key, so a constraint can sit on a key column as well as on a value. Index
// 2, "Reference", has an option list instead.
const ConfigFormat kAclPacketContentMaskOffsetsFormats[] = {
    {1, "%i{n1x11}"}, {3, "%i{n0x31}"}, {4, "%s{l4f}"}};
// The offsets page reads the profile ID from its own column, so the ID shows
// in every row although the row index already carries it.
const ConfigAccess kAclPacketContentMaskOffsetsAccess[] = {{0, VN_ACCESS_READONLY}};
// Each list needs a pageName because the command sets pages. The first table has one row per
// profile ID; the second adds the offsets number as a key, so one profile can have several offset
// rows. Both row status entries are at position 5, although their OIDs end in 9 and 6. For the
// second list AccessInUse returns VN_ACCESS_READONLY for entry 0, while entry 1 keeps the
// VN_ACCESS_NOTACCESS of its descriptor.
const ConfigList kAclPacketContentMaskLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_FMV,
     .keyCount = 1,
     .table = kAclPacketContentMaskVars,
     .rowStatus = 5,
     .formats = kAclPacketContentMaskFormats,
     .pageName = "Packet Content Mask"},
    {.panel = PanelKind::Table,
     .itemType = MVT_FMV,
     .keyCount = 2,
     .table = kAclPacketContentMaskOffsetsVars,
     .rowStatus = 5,
     .formats = kAclPacketContentMaskOffsetsFormats,
     .pageName = "Packet Content Offsets",
     .accessAtRunTime = kAclPacketContentMaskOffsetsAccess},
};
// noEdit belongs to the command and not to a list, so it covers both pages; their row status
// entries still allow rows to be added and deleted.
const ConfigCommand kAclPacketContentMask{.lists = kAclPacketContentMaskLists, .pages = true, .noEdit = true};

// ACL > Packet Content Rule > Offsets Table
const VnSNMPVarDesc kAclPacketContentRuleOffsetsVars[] = {
    {ENTERPRISE_ROOT ".12.9.3.10.2.1.1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.9.3.10.2.1.2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.9.3.10.2.1.3", "Offsets Number", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.9.3.10.2.1.4", "Offsets Data", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.3.10.2.1.5", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {ENTERPRISE_ROOT ".12.9.3.10.2.1.6", "Mask", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {nullptr},
};
// Index 4 is skipped because "Row Status" stands between the two constrained columns: 3 is
// "Offsets Data" and 5 is "Mask".
const ConfigFormat kAclPacketContentRuleOffsetsFormats[] = {{3, "%s{l4f}"}, {5, "%s{l4f}"}};
// The third key, "Offsets Number", is already read-only in its descriptor, so it needs no
// accessAtRunTime entry like the one the profile ID has on the offsets page above.
const ConfigList kAclPacketContentRuleOffsetsLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 3,
     .table = kAclPacketContentRuleOffsetsVars,
     .rowStatus = 4,
     .formats = kAclPacketContentRuleOffsetsFormats},
};
const ConfigCommand kAclPacketContentRuleOffsets{.lists = kAclPacketContentRuleOffsetsLists, .noEdit = true};

// CPU Interface Filtering > Global Settings
const VnSNMPVarDesc kCpuFilteringGlobalSettingsVars[] = {
    {ENTERPRISE_ROOT ".12.9.1.1", "CPU Interface filter State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnableDisableOptions},
    {nullptr},
};
const ConfigList kCpuFilteringGlobalSettingsLists[] = {{.table = kCpuFilteringGlobalSettingsVars}};
const ConfigCommand kCpuFilteringGlobalSettings{.lists = kCpuFilteringGlobalSettingsLists};

// CPU Interface Filtering > IPv6 Mask(CPU Interface Filtering)
const VnSNMPVarDesc kCpuIpv6MaskVars[] = {
    {ENTERPRISE_ROOT ".12.9.4.4.1.1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.9.4.4.1.2", "Class", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnableDisableOptions},
    {ENTERPRISE_ROOT ".12.9.4.4.1.3", "Flowlabel", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnableDisableOptions},
    {ENTERPRISE_ROOT ".12.9.4.4.1.4", "Mask State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kIpv6MaskStateOptions},
    {ENTERPRISE_ROOT ".12.9.4.4.1.5", "Source IPv6 Mask", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.4.4.1.6", "Destination IPv6 Mask", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.9.4.4.1.7", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr},
};
// Index 0 is the profile ID, the only key. Indexes 4 and 5 are the source and destination masks in
// column order, whereas "Mask State" numbers destination before source.
const ConfigFormat kCpuIpv6MaskFormats[] = {{0, "%i{n1x5l1}"}, {4, "%s{l32}"}, {5, "%s{l32}"}};
// One key means at most one row per profile ID. The row status is at position 6, while its OID
// ends in 7.
const ConfigList kCpuIpv6MaskLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kCpuIpv6MaskVars,
     .rowStatus = 6,
     .formats = kCpuIpv6MaskFormats},
};
const ConfigCommand kCpuIpv6Mask{.lists = kCpuIpv6MaskLists, .noEdit = true};

// Time Range > ACL Table
const VnSNMPVarDesc kTimeRangeAclTableVars[] = {
    {ENTERPRISE_ROOT ".12.50.3.2.1.1", "ACL Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.50.3.2.1.2", "ACL Acces sID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.50.3.2.1.3", "ACL Time Range Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};
// No rowStatus is given, so this window cannot add or delete a row; it can only write the time
// range name of a row that exists.
const ConfigList kTimeRangeAclTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 2, .table = kTimeRangeAclTableVars},
};
const ConfigCommand kTimeRangeAclTable{.lists = kTimeRangeAclTableLists};

// Time Range > CPU ACL Table
const VnSNMPVarDesc kTimeRangeCpuAclTableVars[] = {
    {ENTERPRISE_ROOT ".12.50.3.3.1.1", "CPU ACL Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.50.3.3.1.2", "CPU ACL AccessI D", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.50.3.3.1.3", "CPU ACL Time Range Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};
// Same shape as the table above but under .12.50.3.3 instead of .12.50.3.2, so profile 1 with
// access 1 here is a different row from profile 1 with access 1 there.
const ConfigList kTimeRangeCpuAclTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 2, .table = kTimeRangeCpuAclTableVars},
};
const ConfigCommand kTimeRangeCpuAclTable{.lists = kTimeRangeCpuAclTableLists};

} // namespace layer2
