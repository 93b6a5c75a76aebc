// "Layer 2 > CPU Interface Filtering > IPv6 Rule(CPU Interface Filtering)":
// the CPU IPv6 rules, a basic window with the stacking port selector whose
// Edit sends the ticked fields whatever Row Status shows.
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"

namespace {

// Builds the CPU IPv6 rule window from a spec written out in full instead of starting from a
// shared window function. A rule is identified by profile ID and access ID, its details have a
// tick box beside them, and its ports come from the stacking selector. The Row Status combo is
// named in both the field list and the spec, and its entry number and item positions appear in
// both as well, so they must change together.
#define CPU_IPV6_RULE ENTERPRISE_ROOT ".12.9.5.4.1."

const VnSNMPVarDesc kCpuIpv6RuleTable[] = {
    {CPU_IPV6_RULE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_IPV6_RULE "2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_IPV6_RULE "3", "Class", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CPU_IPV6_RULE "4", "Flowlabel", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_IPV6_RULE "5", "Source IPv6 Address", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_READWRITE},
    {CPU_IPV6_RULE "6", "Destination IPv6 Address", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_READWRITE},
    {CPU_IPV6_RULE "7", "Permit", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kCpuPermitOptions},
    {CPU_IPV6_RULE "8", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusOptions},
    {CPU_IPV6_RULE "9", "Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

#undef CPU_IPV6_RULE

using K = AclFieldKind;

// Position of createAndGo in kRowStatusOptions, the list this table uses; in the create/destroy
// list of the other windows it is 1. The same constant sets the combo's starting item and the
// spec's createItem, which keeps the two equal.
constexpr int kCreateAndGoItem = 3;

const AclField kCPUFilterIPV6RuleKeys[] = {
    {.entry = 0, .value = "ProfileIDEdit", .caption = "Profile ID", .format = "%i{n1x200}"},
    {.entry = 1, .value = "AccessEdit", .caption = "Access ID", .format = "%i{n1x5}"},
};

// A length of 32 fits an IPv6 address written as bare hexadecimal: 128 bits at four bits a digit.
// The owner combo is given no entry, so it names no column of the table, and it is both hidden and
// disabled.
const AclField kDetailFields[] = {
    {2, "cbxClass", "ClassEdit", "Class", K::Edit, "%i{n0x255}"},
    {3, "cbxFlowLabel", "FlowLabelEdit", "Flow Label", K::Edit, "%h{l8f}"},
    {4, "cbxSource", "SourceIPV6Edit", "Source IPv6 Address", K::Edit, "%h{l32f}"},
    {5, "cbxDestination", "DestIPV6Edit", "Destination IPv6 Address", K::Edit, "%h{l32f}"},
    {6, "cbxPermit", "PermitComboBox", "Permit", K::Combo, "", 1},
    {7, "cbxRow", "RowComboBox", "Row Status", K::Combo, "", kCreateAndGoItem},
    {.value = "RuleOwnerComboBox", .caption = "Owner", .kind = K::Combo, .hidden = true, .disabled = true},
};
const std::span<const AclField> kCPUFilterIPV6RuleFields[] = {kDetailFields};

// keyCount has to match the two keys, and keyMessages follows their order. Items 3 and 5 agree
// with the SNMP RowStatus values counted from zero: createAndGo is value 4 and destroy is value 6.
const AclFormSpec kCPUFilterIPV6RuleSpec{
    .formName = "CPUFilterIPV6RuleForm",
    .designCaption = "Ethernet Information Rule",
    .width = 663,
    .height = 480,
    .table = kCpuIpv6RuleTable,
    .keyCount = 2,
    .keys = kCPUFilterIPV6RuleKeys,
    .fields = kCPUFilterIPV6RuleFields,
    .rowStatusCombo = "RowComboBox",
    .rowStatusEntry = 7,
    .createItem = kCreateAndGoItem,
    .destroyItem = 5,
    .editDestroys = false,
    .ports = AclPorts::Stacking,
    .portEntry = 8,
    .portRule = AclPortRule::Required,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .remove = "DeleteButton", .close = "Button1",
                .edit = "EditButton", .checkAll = "CheckButton", .clearChecks = "UncheckButton"},
    .countText = "StaticText1",
    .keyMessages = {"Profile ID must be set.", "Access ID must be set."},
    .emptyFieldMessage = "Some check field is empty",
    .duplicateMessage =
        "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .rowStatusMessage = "Row State must be checked and set to createAndGo.",
    .permitBox = "cbxPermit",
    // Every write needs a port, Edit as well as Add.
    .validate = [](TAclForm &form) { return form.HasCheckedPort(); },
};

} // namespace

TCPUFilterIPV6RuleForm::TCPUFilterIPV6RuleForm(TForm *owner) : TAclForm(owner, kCPUFilterIPV6RuleSpec) {}
