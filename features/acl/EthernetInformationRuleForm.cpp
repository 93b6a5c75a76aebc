// "Layer 2 > ACL > Ethernet Rule": the rules of the Ethernet access profiles.
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclFields.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"
#include "features/acl/AclWindowSpecs.h"

namespace {

// Defines the window for the ACL Ethernet rules on top of the same shared rule window as its CPU
// twin. It adds priority and DSCP replacement, a receive rate, and VLAN and MAC masks that belong
// to the rule itself. Fields and spec refer to columns by zero-based position in the table, and
// here the column suffixes have gaps, so position and suffix drift apart towards the end.
#define ETHERNET_RULE ENTERPRISE_ROOT ".12.9.3.1.1."

// Up to suffix 15 an entry is the suffix less one; after that the gaps show: entry 15 is suffix
// 17, and entries 16 to 18 are suffixes 22 to 24. A column inserted in numeric order would move
// the entries behind it. Entries 2 to 6 match the CPU rule table, because both windows use
// kEthernetRuleMatchFields.
const VnSNMPVarDesc kEthernetRuleTable[] = {
    {ETHERNET_RULE "1", "Mask ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ETHERNET_RULE "2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ETHERNET_RULE "3", "Rule VLAN", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "4", "Rule Source MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "5", "Rule Destination MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "6", "Rule 802.1p", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "7", "Rule Ethernet Type", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "8", "Rule Enable Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ETHERNET_RULE "9", "Rule Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "10", "Rule Replace Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ETHERNET_RULE "11", "Rule Enable Replace Dscp", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ETHERNET_RULE "12", "Rule Replace Dscp", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "13", "Permit Rule", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclPermitOptions},
    {ETHERNET_RULE "14", "Rule Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "15", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {ETHERNET_RULE "17", "Rule RX Rate", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "22", "Mask VLAN", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "23", "Mask Source MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {ETHERNET_RULE "24", "Mask Destination MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {nullptr},
};

#undef ETHERNET_RULE

using K = AclFieldKind;
using C = AclFieldCheck;

// Shared by the source and destination mask fields, so both report a bad address in the same
// words.
const char *const kEthernetInformationRuleInvalidMac = "Invalid MAC Address";

const AclField kEthernetInformationRuleKeys[] = {
    {.entry = 0, .value = "MaskIDEdit", .caption = "Mask ID", .format = "%i{n1x512l3}"},
    {.entry = 1, .value = "AccessEdit", .caption = "Access ID", .format = "%i{n1x65535l5}"},
};

// The replacement DSCP runs to 63 because a DSCP has six bits. For the two MAC masks, the zeros
// fill the limit slots so that the message can follow. Row Status stands last although its entry,
// 14, is lower than those before it: place in this list and entry are independent.
const AclField kEthernetInformationRuleOwnFields[] = {
    {7, "cbxEablePriority", "EnablePriorityComboBox", "Enable Priority", K::Combo},
    {8, "cbxPriority", "PriorityEdit", "Priority Rule", K::Edit, "%i{n0x7}", -1, C::Range, 0, 7,
     "Priority value should between 0-7"},
    {9, "cbxReplacePriority", "ReplacePriorityComboBox", "Replace Priority Rule", K::Combo},
    {10, "cbxEnableReplaceDscp", "cbbEnableReplaceDscp", "Replace DSCP State", K::Combo},
    {11, "cbxRuleRepDscp", "edtReplaceDscp", "Replace DSCP", K::Edit, "%i{n0x63l2}"},
    {12, "cbxPermit", "PermitComboBox", "Permit", K::Combo, "", 1},
    {15, "cbxRxRate", "RxRateEdit", "RX Rate", K::Edit, "%s{n64x1024000}", -1, C::Range, 0, 156249,
     "Rx Rate should between 0-156249"},
    {16, "chk_MaskVlan", "edt_MaskVlan", "Mask VLAN", K::Edit, "%s{l4f}"},
    {17, "chk_MaskSrcMac", "edt_MaskSrcMac", "Mask Source MAC", K::Edit, "%s{M}", -1, C::MacMask, 0, 0,
     kEthernetInformationRuleInvalidMac},
    {18, "chk_MaskDstMac", "edt_MaskDstMac", "Mask Destination MAC", K::Edit, "%s{M}", -1, C::MacMask, 0, 0,
     kEthernetInformationRuleInvalidMac},
    {14, "cbxRow", "RowComboBox", "Row Status Rule", K::Combo, "", 1},
};
const std::span<const AclField> kEthernetInformationRuleFields[] = {
    kEthernetRuleMatchFields, kEthernetInformationRuleOwnFields};

// Works on a copy of the shared window, so the changes do not reach the CPU twin. rowStatusCombo
// is not set here, which means that RowComboBox in the field list has to agree with the name
// EthernetRuleWindow() supplies.
const AclFormSpec kEthernetInformationRuleSpec = [] {
    AclFormSpec spec = EthernetRuleWindow();
    spec.formName = "EthernetInformationRuleForm";
    spec.height = 600;
    spec.table = kEthernetRuleTable;
    spec.keys = kEthernetInformationRuleKeys;
    spec.fields = kEthernetInformationRuleFields;
    spec.rowStatusEntry = 14;
    spec.portEntry = 13;
    // Goes in the hiddenEdit slot, where the CPU twin fills edit to let its rules change in place.
    spec.buttons.hiddenEdit = "EditButton";
    return spec;
}();

} // namespace

TEthernetInformationRuleForm::TEthernetInformationRuleForm(TForm *owner)
    : TAclForm(owner, kEthernetInformationRuleSpec) {}
