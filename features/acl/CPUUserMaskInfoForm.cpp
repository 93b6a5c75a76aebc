// "Layer 2 > CPU Interface Filtering > Packet Content Mask (CPU Interface
// Filtering)": the CPU packet content profiles, five 16-byte offset masks
// typed as up to 32 hexadecimal digits each.
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"

namespace {

// Defines the CPU packet content profile window: one key, five optional masks and a row status,
// handed to TAclForm as a single constant spec. Together the masks cover bytes 0 to 79 of a
// packet, 16 bytes each. No field here has a tick box, so leaving an edit empty is the way to
// leave a mask out. The table has no port column, and the spec accordingly sets no port members.
#define CPU_CONTENT_PROFILE ENTERPRISE_ROOT ".12.9.4.3.1."

// The masks are octet strings: 32 hexadecimal digits at two per byte make the 16 bytes of one row.
// The {nullptr} row marks the end, so new columns go before it.
const VnSNMPVarDesc kCpuPacketContentProfileTable[] = {
    {CPU_CONTENT_PROFILE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_CONTENT_PROFILE "2", "Packet Content Offset Mask (1-15)", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_CONTENT_PROFILE "3", "Packet Content Offset Mask (16-31)", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_CONTENT_PROFILE "4", "Packet Content Offset Mask (32-47)", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_CONTENT_PROFILE "5", "Packet Content Offset Mask (48-63)", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_CONTENT_PROFILE "6", "Packet Content Offset Mask (64-79)", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {CPU_CONTENT_PROFILE "7", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {nullptr},
};

#undef CPU_CONTENT_PROFILE

using K = AclFieldKind;
using C = AclFieldCheck;

// Edit1 is the key, and the mask edits are not numbered in offset order: Edit5 holds bytes 0 to
// 15, Edit3 holds 16 to 31 and Edit4 holds 32 to 47. Go by the entry, not by the widget number.
const AclField kCPUUserMaskInfoKeys[] = {
    {.entry = 0, .value = "Edit1", .caption = "Mask Entry ID", .format = "%i{n1x3}"}};

// An empty offset is not sent; a typed one is at most 32 hexadecimal digits.
const AclField kCPUUserMaskInfoDetailFields[] = {
    {.entry = 1, .value = "Edit5", .caption = "Filtered Port(s) [0 to 15]", .format = "%s{l32}", .check = C::HexUpTo,
     .limit = 32, .checkMessage = "Filtered Port(s) [0 to 15] can not contain invalid character(s)."},
    {.entry = 2, .value = "Edit3", .caption = "Filtered Port(s) [16 to 31]", .format = "%s{l32}", .check = C::HexUpTo,
     .limit = 32, .checkMessage = "Filtered Port(s) [16 to 31] can not contain invalid character(s)."},
    {.entry = 3, .value = "Edit4", .caption = "Filtered Port(s) [32 to 47]", .format = "%s{l32}", .check = C::HexUpTo,
     .limit = 32, .checkMessage = "Filtered Port(s) [32 to 47] can not contain invalid character(s)."},
    {.entry = 4, .value = "Edit6", .caption = "Filtered Port(s) [48 to 63]", .format = "%s{l32}", .check = C::HexUpTo,
     .limit = 32, .checkMessage = "Filtered Port(s) [48 to 63] can not contain invalid character(s)."},
    {.entry = 5, .value = "Edit7", .caption = "Filtered Port(s) [64 to 79]", .format = "%s{l32}", .check = C::HexUpTo,
     .limit = 32, .checkMessage = "Filtered Port(s) [64 to 79] can not contain invalid character(s)."},
    {.entry = 6, .value = "ComboBox1", .caption = "Mask Row Status", .kind = K::Combo, .initialItem = 1},
};
const std::span<const AclField> kCPUUserMaskInfoFields[] = {kCPUUserMaskInfoDetailFields};

// createItem 1 and destroyItem 2 are positions in the Row Status list. The combo starts at item 1,
// so a new window already meets the condition in rowStatusMessage. The edit button is given as
// hiddenEdit, not in the edit slot that the windows with rules changed in place use.
const AclFormSpec kCPUUserMaskInfoSpec{
    .formName = "CPUUserMaskInfoForm",
    .designCaption = "Packet Content Rule (CPU Filter):",
    .createdCaption = "User Mask Information(CPU Filter) :",
    .width = 640,
    .height = 400,
    .table = kCpuPacketContentProfileTable,
    .keys = kCPUUserMaskInfoKeys,
    .fields = kCPUUserMaskInfoFields,
    .rowStatusCombo = "ComboBox1",
    .rowStatusEntry = 6,
    .createItem = 1,
    .destroyItem = 2,
    .buttons = {.refresh = "RefreshButton", .add = "AddButton", .remove = "DeleteButton", .hiddenEdit = "EditButton"},
    .keyMessages = {"Payload Entry ID must be set."},
    .duplicateMessage = "Payload Entry ID must be different.",
    .rowStatusMessage = "Row State must be createAndGo.",
};

} // namespace

TCPUUserMaskInfoForm::TCPUUserMaskInfoForm(TForm *owner) : TAclForm(owner, kCPUUserMaskInfoSpec) {}
