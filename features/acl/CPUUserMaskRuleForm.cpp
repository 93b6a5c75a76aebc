// "Layer 2 > CPU Interface Filtering > Packet Content Rule (CPU Interface
// Filtering)": the CPU packet content rules, five offset patterns of up to
// 32 hexadecimal digits each; rules change in place ("Edit").
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"

namespace {

// Defines the window for CPU packet content rules, in which the five patterns, Permit and Row
// Status have a tick box each, and profile ID and access ID together form the key. The spec is
// written out in full: it names the buttons, the messages, the port selector and the row status
// positions that TAclForm receives. Widget names tie the parts together, so StatusComboBox must
// read the same in the field list and in rowStatusCombo.
#define CPU_CONTENT_RULE ENTERPRISE_ROOT ".12.9.5.3.1."

const VnSNMPVarDesc kCpuPacketContentRuleTable[] = {
    {CPU_CONTENT_RULE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_CONTENT_RULE "2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_CONTENT_RULE "3", "Payload Offset (1-15)", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_CONTENT_RULE "4", "Payload Offset (16-31)", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_CONTENT_RULE "5", "Payload Offset (32-47)", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_CONTENT_RULE "6", "Payload Offset (48-63)", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_CONTENT_RULE "7", "Payload Offset (64-79)", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_CONTENT_RULE "8", "Permit", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kCpuPermitOptions},
    {CPU_CONTENT_RULE "9", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {CPU_CONTENT_RULE "10", "Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

#undef CPU_CONTENT_RULE

using K = AclFieldKind;
using C = AclFieldCheck;

// Uniqueness is a matter of the pair: profile 1 with access 2 and profile 2 with access 2 are
// different rules, while a second 1 and 2 is the case duplicateMessage describes. Three profile
// IDs and five access IDs allow 15 pairs.
const AclField kCPUUserMaskRuleKeys[] = {
    {.entry = 0, .value = "ProfileID_Edit", .caption = "Profile ID", .format = "%i{n1x3}"},
    {.entry = 1, .value = "AccessID_Edit", .caption = "Access ID", .format = "%i{n1x5}"},
};

// A row reads: entry, tick box, widget, caption, kind, format, initial item, check, two limits,
// message. With HexUpTo and 32, a pattern such as "0A1B" is acceptable, while "0G" has an invalid
// character and is what the message is for. Combos stop after the initial item and take defaults
// for the rest.
const AclField kCPUUserMaskRuleDetailFields[] = {
    {2, "CheckBox1", "Edit1", "Packet(s) Offset [0 to 15]", K::Edit, "%s{l32}", -1, C::HexUpTo, 0, 32,
     "Packet(s) Offset [0 to 15] can not contain invalid character(s)."},
    {3, "CheckBox2", "Edit2", "Packet(s) Offset [16 to 31]", K::Edit, "%s{l32}", -1, C::HexUpTo, 0, 32,
     "Packet(s) Offset [16 to 31] can not contain invalid character(s)."},
    {4, "CheckBox3", "Edit3", "Packet(s) Offset [32 to 47]", K::Edit, "%s{l32}", -1, C::HexUpTo, 0, 32,
     "Packet(s) Offset [32 to 47] can not contain invalid character(s)."},
    {5, "CheckBox4", "Edit4", "Packet(s) Offset [48 to 63]", K::Edit, "%s{l32}", -1, C::HexUpTo, 0, 32,
     "Packet(s) Offset [48 to 63] can not contain invalid character(s)."},
    {6, "CheckBox5", "Edit5", "Packet(s) Offset [64 to 79]", K::Edit, "%s{l32}", -1, C::HexUpTo, 0, 32,
     "Packet(s) Offset [64 to 79] can not contain invalid character(s)."},
    {7, "PermitCBox", "PermitComboBox", "Permit", K::Combo, "", 1},
    {8, "StatusCBox", "StatusComboBox", "Row Status", K::Combo, "", 1},
};
const std::span<const AclField> kCPUUserMaskRuleFields[] = {kCPUUserMaskRuleDetailFields};

// With WithheldIfNone, a rule without a ticked port leaves out entry 9 instead of being turned
// down, unlike the IPv6 rules, where a port is required. The widget in the edit slot is called
// OperButton here, not EditButton as in the other CPU rule windows.
const AclFormSpec kCPUUserMaskRuleSpec{
    .formName = "CPUUserMaskRuleForm",
    .designCaption = "Packet Content Rule (CPU Filter)",
    .width = 663,
    .height = 520,
    .table = kCpuPacketContentRuleTable,
    .keyCount = 2,
    .keys = kCPUUserMaskRuleKeys,
    .fields = kCPUUserMaskRuleFields,
    .rowStatusCombo = "StatusComboBox",
    .rowStatusEntry = 8,
    .createItem = 1,
    .destroyItem = 2,
    .ports = AclPorts::Single,
    .portEntry = 9,
    .portRule = AclPortRule::WithheldIfNone,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .remove = "DeleteButton", .close = "btnClose",
                .edit = "OperButton", .checkAll = "CheckButton", .clearChecks = "UncheckButton"},
    .countText = "StaticText1",
    .keyMessages = {"Profile ID must be set.", "Access ID must be set."},
    .emptyFieldMessage = "Some check field is empty",
    .duplicateMessage =
        "Has already a record with the same Profile Rule ID and Access ID. Please change eithor of them.",
    .rowStatusMessage = "Row State must be checked and set to createAndGo.",
};

} // namespace

TCPUUserMaskRuleForm::TCPUUserMaskRuleForm(TForm *owner) : TAclForm(owner, kCPUUserMaskRuleSpec) {}
