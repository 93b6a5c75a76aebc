// "Layer 2 > CPU Interface Filtering > Ethernet Rule (CPU Interface
// Filtering)": the twin of the Ethernet rule window over the CPU table,
// whose rules also change in place ("Edit").
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclFields.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"
#include "features/acl/AclWindowSpecs.h"

namespace {

// Defines the window for CPU Ethernet rules, keyed by profile ID and access ID together, by
// adapting the rule window that the ACL side also starts from. The match fields come from a shared
// list, while Permit and Row Status come from the list here. The port bitmap has no entry in the
// list here: the spec points at its column through portEntry.
#define CPU_ETHERNET_RULE ENTERPRISE_ROOT ".12.9.5.1.1."

// Adjacent string literals merge, so the prefix with its closing dot and "3" give one OID that
// ends in .12.9.5.1.1.3.
const VnSNMPVarDesc kCpuEthernetRuleTable[] = {
    {CPU_ETHERNET_RULE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_ETHERNET_RULE "2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_ETHERNET_RULE "3", "VLAN", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {CPU_ETHERNET_RULE "4", "Rule Source MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {CPU_ETHERNET_RULE "5", "Rule Destination MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {CPU_ETHERNET_RULE "6", "802.1p", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CPU_ETHERNET_RULE "7", "Ethernet Type", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_ETHERNET_RULE "8", "Permit", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kCpuPermitOptions},
    {CPU_ETHERNET_RULE "9", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {CPU_ETHERNET_RULE "10", "Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

#undef CPU_ETHERNET_RULE

using K = AclFieldKind;
const AclField kCPUEthernetInformationRuleKeys[] = {
    {.entry = 0, .value = "MaskIDEdit", .caption = "Mask ID", .format = "%i{n1x3}"},
    {.entry = 1, .value = "AccessEdit", .caption = "Access ID", .format = "%i{n1x5}"},
};

// The values are positional, so the empty string is there to fill the format slot and reach the
// last value, the combo's initial item.
const AclField kCPUEthernetInformationRuleOwnFields[] = {
    {7, "cbxPermit", "PermitComboBox", "Permit", K::Combo, "", 1},
    {8, "cbxRow", "RowComboBox", "Row Status Rule", K::Combo, "", 1},
};
const std::span<const AclField> kCPUEthernetInformationRuleFields[] = {
    kEthernetRuleMatchFields, kCPUEthernetInformationRuleOwnFields};

const AclFormSpec kCPUEthernetInformationRuleSpec = [] {
    AclFormSpec spec = EthernetRuleWindow();
    spec.formName = "CPUEthernetInformationRuleForm";
    spec.height = 520;
    spec.table = kCpuEthernetRuleTable;
    spec.keys = kCPUEthernetInformationRuleKeys;
    spec.fields = kCPUEthernetInformationRuleFields;
    // Row Status is the ninth row, hence 8, and Port the tenth, hence 9. The ACL rule table has
    // these two the other way round, so the numbers cannot be copied across.
    spec.rowStatusEntry = 8;
    spec.portEntry = 9;
    spec.buttons.edit = "EditButton"; // rules change in place
    return spec;
}();

} // namespace

TCPUEthernetInformationRuleForm::TCPUEthernetInformationRuleForm(TForm *owner)
    : TAclForm(owner, kCPUEthernetInformationRuleSpec) {}
