// "Layer 2 > ACL > Packet Content Rule > Control Table": the rules of the
// packet content access profiles (their offsets live in a generated window).
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"

namespace {

// The prefix ends in two ones, so the columns lie one level deeper than those of the other rule
// tables.
#define CONTENT_RULE ENTERPRISE_ROOT ".12.9.3.10.1.1."

// Up to position 12 the column is the position plus one: Port is column 13 at position 12. Then
// the numbering jumps, and Row Status is column 21 at position 13. From there the difference is
// eight, so Mask STag at position 17 is column 25. Entry numbers below are positions, and a row
// added in the middle would shift them.
const VnSNMPVarDesc kPacketContentRuleTable[] = {
    {CONTENT_RULE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CONTENT_RULE "2", "Access ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CONTENT_RULE "3", "Source MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {CONTENT_RULE "4", "Destination MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {CONTENT_RULE "5", "CTag", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CONTENT_RULE "6", "STag", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CONTENT_RULE "7", "Enable Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {CONTENT_RULE "8", "Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CONTENT_RULE "9", "Replace Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {CONTENT_RULE "10", "Enable Replace DSCP", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {CONTENT_RULE "11", "Replace DSCP", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CONTENT_RULE "12", "Permit", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclPermitOptions},
    {CONTENT_RULE "13", "Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {CONTENT_RULE "21", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusOptions},
    {CONTENT_RULE "22", "Mask Source MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {CONTENT_RULE "23", "Mask Destination MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {CONTENT_RULE "24", "Mask CTag", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CONTENT_RULE "25", "Mask STag", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

#undef CONTENT_RULE

using K = AclFieldKind;
using C = AclFieldCheck;

// Four fields share this text: the two addresses and their two masks.
const char *const kPacketContentRuleInvalidMac = "Invalid MAC Address";
// Item 3 is createAndGo when the list starts at active, since RowStatus gives it the value 4. The
// spec uses it as createItem.
constexpr int kPacketContentRuleCreateAndGoItem = 3;

// The access ID may be 0 here, whereas the IPv4 and IPv6 rule windows start at 1. The profile ID
// has a bare "%i", so its format sets no bounds.
const AclField kPacketContentRuleKeys[] = {
    {.entry = 0, .value = "edtProfileID", .caption = "Profile ID", .format = "%i"},
    {.entry = 1, .value = "edtAccessID", .caption = "Access ID", .format = "%i{n0x65535l5}"},
};

// The MacMask rows carry 0 and 0 where a Range check has its limits; the zeros are there because
// the message comes after them in a positional list. The combos give no initial item, in contrast
// to the IPv6 rule window. Position 12, the port list, is absent because the spec names it as
// portEntry.
const AclField kPacketContentRuleDetailFields[] = {
    {2, "chkSourceMac", "edtSrcMac", "Source MAC", K::Edit, "%s{M}", -1, C::MacMask, 0, 0,
     kPacketContentRuleInvalidMac},
    {3, "chkDstMac", "edtDstMac", "Destination MAC", K::Edit, "%s{M}", -1, C::MacMask, 0, 0,
     kPacketContentRuleInvalidMac},
    {4, "chkCTag", "edtCTag", "CTag", K::Edit, "%s{l4f}"},
    {5, "chkSTag", "edtSTag", "STag", K::Edit, "%s{l4f}"},
    {6, "chk_EnablePrio", "cbb_EnablePrio", "Enable Priority", K::Combo},
    {7, "chkPriority", "edtPriorityEdit", "Priority", K::Edit, "%i{n0x7}"},
    {8, "chkReplacePriority", "cbbReplaceComboBox", "Replace Priority", K::Combo},
    {9, "chkEnableReplaceDSCP", "cbbEnableReplaceDSCPComboBox", "Enable Replace DSCP", K::Combo},
    {10, "chkEnableDSCPValue", "edtDSCPEdit", "Replace DSCP", K::Edit, "%i{n0x63}"},
    {11, "chkPermit", "cbbPermitComboBox", "Permit", K::Combo},
    {13, "chkRow", "cbbRowComboBox", "Row Status", K::Combo},
    {14, "chk_maskSrMAC", "edt_maskSrcMask", "Mask Source MAC", K::Edit, "%s{M}", -1, C::MacMask, 0, 0,
     kPacketContentRuleInvalidMac},
    {15, "chk_MaskDstMac", "edt_maskDstMAC", "Mask Destination MAC", K::Edit, "%s{M}", -1, C::MacMask, 0, 0,
     kPacketContentRuleInvalidMac},
    {16, "chk_MaskCTag", "edt_MaskCTag", "Mask CTag", K::Edit, "%s{l4f}"},
    {17, "chk_MaskSTag", "edt_MaskSTag", "Mask STag", K::Edit, "%s{l4f}"},
};
const std::span<const AclField> kPacketContentRuleFields[] = {kPacketContentRuleDetailFields};

// Priority applies unless Enable Priority shows "disabled", the DSCP value
// unless its replacement does.
void ApplyPacketContentRules(TAclForm &form) {
    // Comparing with "disabled" instead of "enabled" matters after a reset: a cleared combo gives
    // neither text, and the priority then stays open. Replace Priority is not governed by this
    // switch.
    const bool priority = form.Choice("cbb_EnablePrio") != "disabled";
    TAclForm::SetUsable(form.Field("edtPriorityEdit"), priority);
    TAclForm::SetUsable(form.Field("chkPriority"), priority);
    // The DSCP value follows its own combo and does not depend on the priority above: "disabled"
    // locks the edit and its tick box, other text opens both.
    const bool dscp = form.Choice("cbbEnableReplaceDSCPComboBox") != "disabled";
    TAclForm::SetUsable(form.Field("edtDSCPEdit"), dscp);
    TAclForm::SetUsable(form.Field("chkEnableDSCPValue"), dscp);
}

// The reset leaves every choice open.
void ResetPacketContentRule(TAclForm &form) { TBasicForm::ClearControls(form.Pairs().Values()); }

// This spec has no withhold hook, so what the rules above lock is a matter of the controls alone.
// portEntry 12 and rowStatusEntry 13 are neighbouring positions although their columns are 13 and
// 21. The port rule is Required, which the IPv6 rule spec does not set, and the ports are of the
// Stacking kind instead of Single. The key messages follow the order of the two keys.
const AclFormSpec kPacketContentRuleSpec{
    .formName = "PacketContentRuleForm",
    .designCaption = "Packet Content Rule",
    .width = 675,
    .height = 526,
    .enlargeOffStandardDpi = true,
    .table = kPacketContentRuleTable,
    .keyCount = 2,
    .keys = kPacketContentRuleKeys,
    .fields = kPacketContentRuleFields,
    .rowStatusCombo = "cbbRowComboBox",
    .rowStatusEntry = 13,
    .createItem = kPacketContentRuleCreateAndGoItem,
    .destroyItem = 5,
    .ports = AclPorts::Stacking,
    .portEntry = 12,
    .portRule = AclPortRule::Required,
    .buttons = {.refresh = "btnGetButton", .add = "btnAddButton", .remove = "btnDeleteButton",
                .close = "btnCloseButton", .hiddenEdit = "btnEditButton"},
    .countText = "txt1",
    .statusBarName = "stat1",
    .async = true,
    .keyMessages = {"Profile ID must be set.", "Access ID must be set."},
    .emptyFieldMessage = "Some check field is empty",
    .duplicateMessage =
        "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .rowStatusMessage = "Row State must be checked and set to createAndGo.",
    .permitBox = "chkPermit",
    .applyRules = ApplyPacketContentRules,
    .afterReset = ResetPacketContentRule,
};

} // namespace

// The base class receives the spec by name from this unit's unnamed namespace, so other units
// cannot reach or change it.
TPacketContentRuleForm::TPacketContentRuleForm(TForm *owner) : TAclForm(owner, kPacketContentRuleSpec) {}
