// "Layer 2 > ACL > IP Rule": the rules of the IPv4 access profiles.
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclFields.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"
#include "features/acl/AclWindowSpecs.h"
#include "features/acl/AclRules.h"
#include "platform/StdControls.h"

namespace {

// This prefix also ends in a dot, so the quoted number after it becomes the last part of the
// column's OID.
#define IP_RULE ENTERPRISE_ROOT ".12.9.3.2.1."

// Positions and columns drift apart here because column numbers are skipped: position 12 is column
// 13, position 13 is column 15 and position 22 is column 30. Fields, withholding lists,
// rowStatusEntry and portEntry count positions, so a new row is least disruptive just before the
// closing null row.
const VnSNMPVarDesc kIpRuleTable[] = {
    {IP_RULE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {IP_RULE "2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {IP_RULE "3", "Rule VLAN", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {IP_RULE "4", "Source IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {IP_RULE "5", "Destination IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {IP_RULE "6", "DSCP", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_RULE "7", "Protocol", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kAclProtocolTypeOptions},
    {IP_RULE "8", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_RULE "9", "Code", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_RULE "10", "Source Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_RULE "11", "Destination Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_RULE "12", "Flag Bits", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_RULE "13", "Protocol ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_RULE "15", "Enable Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {IP_RULE "16", "Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_RULE "17", "Replace Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {IP_RULE "18", "Enable Replace DSCP", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {IP_RULE "19", "Replace DSCP", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_RULE "20", "Permit", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclPermitOptions},
    {IP_RULE "21", "Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {IP_RULE "22", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {IP_RULE "24", "RX Rate", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_RULE "30", "Mask VLAN", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {IP_RULE "31", "Mask Source IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {IP_RULE "32", "Mask Destination IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {IP_RULE "33", "Mask Source Port", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {IP_RULE "34", "Mask Destination Port", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

#undef IP_RULE

using K = AclFieldKind;
using C = AclFieldCheck;

// A rule needs both numbers: the profile it belongs to and its own access ID within that profile.
// They are the table's two not-accessible columns, positions 0 and 1.
const AclField kIPRuleKeys[] = {
    {.entry = 0, .value = "IPRuleEdit", .caption = "IP Rule ID", .format = "%i{n1x512l3}"},
    {.entry = 1, .value = "AccessIDEdit", .caption = "IP Rule Access ID", .format = "%i{n1x65535l5}"},
};

// Positional rows give the entry, tick box, value control, caption, kind and format, then
// optionally the initial item, the check, its two numbers and its message.
const AclField kIPRuleVlanField[] = {
    {2, "cbxVlan", "VlanEdit", "Rule VLAN", K::Edit, "%s{l16}"},
};
// The order of the rows is free, since the first number ties a field to its table position: Permit
// comes first but is position 18. RX Rate has a bare "%i" without bounds, so its limits come from
// the Range check, where 0 and 156249 are the numbers named in the message. Type and Code have -1
// as their lower bound, one below the byte range.
const AclField kIPRuleOwnFields[] = {
    {18, "cbxPermit", "PermitComboBox", "Permit", K::Combo, "", 1},
    {7, "chk_Type", "edt_Type", "Type", K::Edit, "%i{n-1x255l3}"},
    {8, "chk_Code", "edt_Code", " Code", K::Edit, "%i{n-1x255l3}"},
    {13, "cbxEnabledPriority", "EnablePriorityComboBox", " Enable Priority", K::Combo},
    {14, "cbxPriority", "PriorityEdit", "Priority", K::Edit, "%i{n0x7l1}"},
    {15, "cbxReplacePriority", "ReplaceComboBox", "Replace Priority", K::Combo},
    {16, "chkEnableReplaceDscp", "cbbEnableReplaceDscp", "Replace Dscp State", K::Combo, "", 0},
    {17, "chkRepDscp", "edtReplaceDscp", "Replace Dscp", K::Edit, "%i{n0x63l2}"},
    {21, "cbxRxRate", "RxRateEdit", "RX Rate", K::Edit, "%i", -1, C::Range, 0, 156249,
     "RX Rate should between 0-156249"},
    {22, "chk_maskvlan", "edt_maskvlan", "Mask VLAN", K::Edit, "%s{l4f}"},
    {23, "chk_maskSrcIP", "edt_maskSrcIP", "Mask Source IP", K::Edit, "%s{I}"},
    {24, "chk_maskDstIP", "edt_maskDstIP", "Mask Destination IP", K::Edit, "%s{I}"},
    {25, "chk_maskSrcPort", "edt_maskSrcPort", "Mask Source Port", K::Edit, "%s{l4f}"},
    {26, "chk_maskDstPort", "edt_maskDstPort", "Mask Destination Port", K::Edit, "%s{l4f}"},
    {20, "cbxRow", "RowComboBox", "Row Status", K::Combo, "", 1},
};
// The address and port groups come from the shared ACL fields; the VLAN field is a group of its
// own so that it can stand before them.
const std::span<const AclField> kIPRuleFields[] = {
    kIPRuleVlanField, kIpRuleAddressFields, kIpRulePortFields, kIPRuleOwnFields};

// With "Rule Protocol" ticked, the protocol leaves out the fields that do
// not apply to it ("Protocol" itself is read-only and never written).
const ChoiceWithholding kIPRuleByProtocol[] = {
    {"none", "6-10"}, {"icmp", "9-12"}, {"igmp", "9-12"}, {"tcp", "12"}, {"udp", "11,12"}, {"protocolId", "9-11"},
};

// Runs as the withhold hook of the spec. For "udp" the list names positions 11 and 12, Flag Bits
// and Protocol ID, and leaves the two port numbers at 9 and 10 alone; for "icmp" it names 9 to 12
// and leaves Type and Code.
void WithholdIpRuleByProtocol(TAclForm &form, ScopedColumnAccess &access) {
    WithholdByTickedChoice(form, access, "cbxProtocol", "ProtocolComboBox", kIPRuleByProtocol);
}

// Priority and its replacement apply only with Enable Priority "enabled".
void ApplyPriorityRule(TAclForm &form) {
    // The text must match exactly, so an empty choice counts as not enabled.
    const bool enabled = form.Choice("EnablePriorityComboBox") == "enabled";
    // The tick boxes are switched along with their values. EnablePriorityComboBox is not in the
    // list, because once locked it could not be used to turn the others on again.
    for (const char *name : {"PriorityEdit", "ReplaceComboBox", "cbxReplacePriority", "cbxPriority"})
        TAclForm::SetUsable(form.Field(name), enabled);
}

// A rule's protocol comes from its profile: a selected rule's cannot change.
void IpRuleSelected(TAclForm &form, bool row) {
    // With row false, when no rule is selected, the protocol opens again so that a new rule can be
    // described.
    TAclForm::SetUsable(form.Field("ProtocolComboBox"), !row);
    TAclForm::SetUsable(form.Field("cbxProtocol"), !row, true);
    // This happens for both values of row, so a tick made for one rule is not carried over to the
    // next selection or to a new rule. The protocol withholding reads this same box.
    form.BoxOf("cbxProtocol")->SetChecked(false);
}

// The shared rule window supplies the base, and this window overrides its name, size, table,
// fields and hooks. The spec is filled at static initialisation, before the first form may be
// built.
const AclFormSpec kIPRuleSpec = [] {
    AclFormSpec spec = IpRuleWindow();
    spec.formName = "IPRuleForm";
    spec.height = 707;
    spec.table = kIpRuleTable;
    spec.keys = kIPRuleKeys;
    spec.fields = kIPRuleFields;
    spec.rowStatusCombo = "RowComboBox";
    // Positions again: 20 is Row Status, column 22, and has to agree with the entry of the
    // RowComboBox field above.
    spec.rowStatusEntry = 20;
    // Position 19 is the port bit string, column 21. It is named here and has no row among this
    // window's own fields.
    spec.portEntry = 19;
    // Just this one button name is replaced; the others stay as the shared window set them.
    spec.buttons.hiddenEdit = "EditButton";
    spec.withhold = WithholdIpRuleByProtocol;
    spec.applyRules = ApplyPriorityRule;
    spec.rowSelected = IpRuleSelected;
    return spec;
}();

} // namespace

TIPRuleForm::TIPRuleForm(TForm *owner) : TAclForm(owner, kIPRuleSpec) {}
