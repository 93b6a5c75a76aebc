// "Layer 2 > CPU Interface Filtering > IP Rule (CPU Interface Filtering)":
// the twin of the IPv4 rule window over the CPU table, with a user mask and
// rules that change in place ("Edit").
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclFields.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"
#include "features/acl/AclWindowSpecs.h"
#include "features/acl/AclRules.h"

namespace {

// Defines the window for CPU IPv4 rules by adapting the shared IP rule window to this table. A
// withhold hook uses the protocol combo to hold back the match columns that do not belong to the
// chosen protocol. Fields, spec and withholding strings all address the table by zero-based entry,
// so a change in row order touches all three.
#define CPU_IP_RULE ENTERPRISE_ROOT ".12.9.5.2.1."

const VnSNMPVarDesc kCpuIpRuleTable[] = {
    {CPU_IP_RULE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_IP_RULE "2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_IP_RULE "3", "VLAN", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "4", "Source IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "5", "Destination IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "6", "DSCP", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "7", "Protocol", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kAclProtocolTypeOptions},
    {CPU_IP_RULE "8", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "9", "Code", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "10", "Source Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "11", "Destination Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "12", "Flag Bits", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "13", "Protocol ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "14", "User Mask", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_IP_RULE "15", "Permit", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kCpuPermitOptions},
    {CPU_IP_RULE "16", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {CPU_IP_RULE "17", "Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

#undef CPU_IP_RULE

using K = AclFieldKind;
using C = AclFieldCheck;

const AclField kCPUIPRuleKeys[] = {
    {.entry = 0, .value = "IPRuleEdit", .caption = "IP Rule ID", .format = "%i{n1x3}"},
    {.entry = 1, .value = "AccessIDEdit", .caption = "IP Rule Access ID", .format = "%i{n1x5}"},
};

// Being a list of its own lets VLAN stand ahead of the shared address fields in kCPUIPRuleFields.
const AclField kVlanField[] = {
    {2, "cbxVlan", "VLANEdit", "Rule VLAN", K::Edit, "%s{l32}"},
};
// In the user mask row, -1 sits in the slot where the combos give their initial item, and 8 is the
// digit count that FixedHex works with.
const AclField kCPUIPRuleOwnFields[] = {
    {7, "cbxType", "TypeEdit", "Type", K::Edit, "%i{n0x255l3}"},
    {8, "cbxCode", "CodeEdit", "Code", K::Edit, "%i{n0x255l3}"},
    {13, "cbxUserMask", "UserMaskEdit", "User Mask", K::Edit, "%s", -1, C::FixedHex, 0, 8, "Invalid User Mask"},
    {14, "cbxPermit", "PermitComboBox", "Permit", K::Combo, "", 1},
    {15, "cbxRow", "RowStatusComboBox", "Row Status", K::Combo, "", 1},
};
const std::span<const AclField> kCPUIPRuleFields[] = {
    kVlanField, kIpRuleAddressFields, kIpRulePortFields, kCPUIPRuleOwnFields};

// For tcp, "7,8,12,13" leaves 9 to 11, the two ports and the flag bits; udp gives up 11 as well.
// The igmp list equals the one for none, so no protocol-specific column is left for it. Entry 6,
// the protocol, is in no list, and its column is read-only.
const ChoiceWithholding kCPUIPRuleByProtocol[] = {
    {"none", "7-13"}, {"icmp", "9-13"}, {"igmp", "7-13"}, {"tcp", "7,8,12,13"}, {"udp", "7,8,11-13"},
    {"protocolId", "7-11"},
};

// Binds the shared helper to this window's tick box, combo and protocol table, giving a function
// with the two parameters that the spec's withhold hook takes.
void WithholdByProtocol(TAclForm &form, ScopedColumnAccess &access) {
    WithholdByTickedChoice(form, access, "cbxProtocol", "ProtocolComboBox", kCPUIPRuleByProtocol);
}

const AclFormSpec kCPUIPRuleSpec = [] {
    AclFormSpec spec = IpRuleWindow();
    spec.formName = "CPUIPRuleForm";
    spec.height = 560;
    spec.table = kCpuIpRuleTable;
    spec.keys = kCPUIPRuleKeys;
    spec.fields = kCPUIPRuleFields;
    // Must be the same widget name as in the field with entry 15, which is also the value of
    // rowStatusEntry.
    spec.rowStatusCombo = "RowStatusComboBox";
    spec.rowStatusEntry = 15;
    spec.portEntry = 16;
    spec.buttons.edit = "EditButton"; // rules change in place
    spec.withhold = WithholdByProtocol;
    return spec;
}();

} // namespace

TCPUIPRuleForm::TCPUIPRuleForm(TForm *owner) : TAclForm(owner, kCPUIPRuleSpec) {}
