// "Layer 2 > ACL > IPv6 Rule": the rules of the IPv6 access profiles, read
// asynchronously (Stop ends a read).
#include "VnNML/core/VnEnterprise.h"
#include "configwin/FeatureWindowSupport.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"
#include "platform/StdControls.h"

namespace {

// Adjacent string literals are joined at compile time, so each row below gets a complete constant
// OID.
#define IPV6_RULE ENTERPRISE_ROOT ".12.9.3.4.1."

// Gaps in the column numbers, such as the missing 6, 13 and 14, move the positions: Enable
// Priority is column 7 at position 5, and Protocol is column 20 at position 13. Fields,
// withholding and the spec's entry numbers all use positions.
const VnSNMPVarDesc kIpv6RuleTable[] = {
    {IPV6_RULE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {IPV6_RULE "2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {IPV6_RULE "3", "Class", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IPV6_RULE "4", "Flow label", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {IPV6_RULE "5", "Source IPv6 Address", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_READWRITE},
    {IPV6_RULE "7", "Enable Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {IPV6_RULE "8", "Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IPV6_RULE "9", "Replace Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {IPV6_RULE "10", "Permit", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclPermitOptions},
    {IPV6_RULE "11", "Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {IPV6_RULE "12", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusOptions},
    {IPV6_RULE "15", "Enable Replace DSCP", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {IPV6_RULE "16", "Replace DSCP", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IPV6_RULE "20", "Protocol", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclIpv6ProtocolOptions},
    {IPV6_RULE "21", "Source Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IPV6_RULE "22", "Destination Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IPV6_RULE "23", "Mask Sourec IPv6 Address", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_READWRITE},
    {IPV6_RULE "25", "Mask Source Port", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {IPV6_RULE "26", "Mask Destination Port", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

#undef IPV6_RULE

using K = AclFieldKind;
using C = AclFieldCheck;

// The four constants are item indexes, counted from 0, each for its own list. That three of them
// are 1 is a coincidence of those lists, so they must stay separate.
constexpr int kDisabledItem = 1;
constexpr int kPermitItem = 1;
constexpr int kTcpItem = 1;
constexpr int kIpv6RuleCreateAndGoItem = 3;

const AclField kIpv6RuleKeys[] = {
    {.entry = 0, .value = "edtRuleID", .caption = "IPv6 Rule ID", .format = "%i{n1x512l3}"},
    {.entry = 1, .value = "edtRuleAccessID", .caption = "IPv6 Rule Access ID", .format = "%i{n1x65535l5}"},
};

// FixedHex is given 8 for the flow label and 32 for the address: eight hexadecimal digits make 4
// bytes, thirty-two make the 16 bytes of an IPv6 address. Position 9, the port bit string, has no
// row here and is named by portEntry in the spec. The initial items are the ones ResetIpv6Rule
// puts back, so both places have to change together.
const AclField kIpv6RuleDetailFields[] = {
    {2, "cbxRuleClass", "edtRuleClass", "IPv6 Rule Class (0-255)", K::Edit, "%i{n0x255l3}"},
    {3, "cbxRuleFlowlabel", "edtRuleFlowlabel", "IPv6 Rule Flowlabel", K::Edit, "%s", -1, C::FixedHex, 0, 8,
     "Invalid data!"},
    {4, "cbxRuleSrcIpv6addr", "edtRuleSrcIpv6addr", "Rule Source IPv6 Address", K::Edit, "%s{l32}", -1, C::FixedHex, 0,
     32, "Invalid Ipv6 Address value"},
    {5, "cbxEnablePriority", "PriorityComboBox", "Enable Priority", K::Combo, "", kDisabledItem},
    {6, "cbxPriority", "PriorityEdit", "Priority", K::Edit, "%i{n0x7l1}"},
    {7, "cbxReplacePriority", "ReplaceComboBox", "Replace Priority", K::Combo, "", kDisabledItem},
    {8, "cbxPermit", "PermitComboBox", "Permit", K::Combo, "", kPermitItem},
    {10, "cbxRow", "RowComboBox", "Row Status", K::Combo, "", kIpv6RuleCreateAndGoItem},
    {11, "cbxEnableReplaceDSCP", "EnableReplaceDSCPComboBox", " Enable Replace DSCP", K::Combo, "", kDisabledItem},
    {12, "cbxEnableDSCPValue", "DSCPEdit", " Replace DSCP Value", K::Edit, "%i{n0x63l2}"},
    {13, "RuleProtoChx", "RuleProtoCombox", " Rule Protocol", K::Combo, "", kTcpItem},
    {14, "SrcPortChx", "SrcPortEdit", " Source Port", K::Edit, "%i{n0x65535l5}"},
    {15, "DesPortChx", "DesPortEdit", " Destination Port", K::Edit, "%i{n0x65535l5}"},
    {16, "chk_MaskSrcIp", "edt_MaskSrcIp", " Mask Source IPv6 Address", K::Edit, "%s{l32f}"},
    {17, "chk_MaskSrcPort", "edt_MaskSrcPort", " Mask Source Port", K::Edit, "%s{l4f}"},
    {18, "chk_MaskDstPort", "edt_MaskDstPort", " Mask Destination Port", K::Edit, "%s{l4f}"},
};
const std::span<const AclField> kIpv6RuleFields[] = {kIpv6RuleDetailFields};

// Priority and its replacement go out only with Enable Priority ticked and "enabled".
void WithholdPriority(TAclForm &form, ScopedColumnAccess &access) {
    // Positions 6 and 7 are Priority and Replace Priority. Unticking the box is enough to hold
    // them back, even while the combo shows "enabled". Enable Priority itself, position 5, is not
    // touched here and can still be sent to switch priority off.
    if (!form.Ticked("cbxEnablePriority") || form.Choice("PriorityComboBox") == "disabled")
        access.Withhold({6, 7});
}

// Three independent switches, each driving the controls that depend on it. The driving combos are
// left out of the lists, so the user can change them back.
void ApplyIpv6RuleRules(TAclForm &form) {
    // Priority needs the exact text "enabled"; an empty choice locks its controls.
    const bool priority = form.Choice("PriorityComboBox") == "enabled";
    for (const char *name : {"cbxPriority", "PriorityEdit", "cbxReplacePriority", "ReplaceComboBox"})
        TAclForm::SetUsable(form.Field(name), priority, !priority);
    // The test is the other way round here: everything but "disabled", including an empty choice,
    // keeps the DSCP value open.
    const bool dscp = form.Choice("EnableReplaceDSCPComboBox") != "disabled";
    for (const char *name : {"DSCPEdit", "cbxEnableDSCPValue"})
        TAclForm::SetUsable(form.Field(name), dscp, !dscp);
    // A port number has no meaning without a protocol, so "none" closes both ports with their tick
    // boxes. The starting item tcp leaves them open.
    const bool ports = form.Choice("RuleProtoCombox") != "none";
    for (const char *name : {"SrcPortChx", "DesPortChx", "SrcPortEdit", "DesPortEdit"})
        TAclForm::SetUsable(form.Field(name), ports, !ports);
}

// Puts back the combos that have an initial item; typed values and tick boxes are not touched
// here. With priority and DSCP replacement at "disabled", the rules above then lock their
// dependent controls.
void ResetIpv6Rule(TAclForm &form) {
    for (const char *combo : {"PriorityComboBox", "ReplaceComboBox", "EnableReplaceDSCPComboBox"})
        form.ComboOf(combo)->SetItemIndex(kDisabledItem);
    form.ComboOf("PermitComboBox")->SetItemIndex(kPermitItem);
    form.ComboOf("RuleProtoCombox")->SetItemIndex(kTcpItem);
    form.ComboOf("RowComboBox")->SetItemIndex(kIpv6RuleCreateAndGoItem);
}

// Row Status is position 10 and the ports position 9, next to each other in the table. The key
// messages stand in the order of the keys: the first belongs to edtRuleID, the second to
// edtRuleAccessID. As reads are asynchronous, this window also names a Stop button, which the IPv6
// mask window does not. The designators have to keep the order of the member declarations.
const AclFormSpec kIpv6RuleSpec{
    .formName = "Ipv6RuleForm",
    .designCaption = "Ipv6 Rule Form",
    .width = 667,
    .height = 615,
    .enlargeOffStandardDpi = true,
    .table = kIpv6RuleTable,
    .keyCount = 2,
    .keys = kIpv6RuleKeys,
    .fields = kIpv6RuleFields,
    .rowStatusCombo = "RowComboBox",
    .rowStatusEntry = 10,
    .createItem = kIpv6RuleCreateAndGoItem,
    .destroyItem = 5,
    .ports = AclPorts::Single,
    .portEntry = 9,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .remove = "DeleteButton", .close = "CloseButton",
                .hiddenEdit = "EditButton", .stop = "StopButton", .checkAll = "CheckButton",
                .clearChecks = "UncheckButton"},
    .countText = "StaticText1",
    .async = true,
    .keyMessages = {"Rule ID must be set.", "Rule Access ID must be set."},
    .emptyFieldMessage = "Some checked field is empty",
    .duplicateMessage =
        "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them.",
    .rowStatusMessage = "Row State must be checked and set to createAndGo.",
    .permitBox = "cbxPermit",
    .withhold = WithholdPriority,
    .applyRules = ApplyIpv6RuleRules,
    .afterReset = ResetIpv6Rule,
};

} // namespace

// The window adds no code of its own: whatever sets it apart from other ACL windows is in the spec
// and its three hooks.
TIpv6RuleForm::TIpv6RuleForm(TForm *owner) : TAclForm(owner, kIpv6RuleSpec) {}
