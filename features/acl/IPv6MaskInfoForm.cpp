// "Layer 2 > ACL > IPv6 Mask": the IPv6 access profiles.
#include "VnNML/core/VnEnterprise.h"
#include "configwin/FeatureWindowSupport.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"
#include "features/acl/AclRules.h"
#include "platform/StdControls.h"

namespace {

// The macro is undefined after the table, so the prefix cannot leak into later code.
#define IPV6_PROFILE ENTERPRISE_ROOT ".12.9.2.4.1."

// Columns 6 and 8 to 10 are not listed, so positions fall behind the column numbers: Row Status is
// column 7 at position 5, and the protocol type is column 11 at position 6. The withholding below
// works with these positions.
const VnSNMPVarDesc kIpv6ProfileTable[] = {
    {IPV6_PROFILE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {IPV6_PROFILE "2", "Class", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclEnableDisableOptions},
    {IPV6_PROFILE "3", "Flow label", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclEnableDisableOptions},
    {IPV6_PROFILE "4", "IP Address Mask State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclIpv6MaskStateOptions},
    {IPV6_PROFILE "5", "Source IPv6 Mask", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_READWRITE},
    {IPV6_PROFILE "7", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusOptions},
    {IPV6_PROFILE "11", "Use Proto Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclIpv6ProtocolOptions},
    {IPV6_PROFILE "12", "TCP Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclPortOptions},
    {IPV6_PROFILE "13", "UDP Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclPortOptions},
    {IPV6_PROFILE "14", "TCP or UDP Source Port Mask", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {IPV6_PROFILE "15", "TCP or UDP Destination Port Mask", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

#undef IPV6_PROFILE

using K = AclFieldKind;

// An item index in the Row Status box, not the SNMP value. RowStatus numbers createAndGo as 4 and
// destroy as 6, so in a list that starts at active they are the items 3 and 5.
constexpr int kIPv6MaskInfoCreateAndGoItem = 3;

const AclField kIPv6MaskInfoKeys[] = {
    {.entry = 0, .value = "edtMaskID", .caption = "IPv6 Mask ID", .format = "%i{n1x512l3}"}};

// NameEdit, edtDstMask, EntiesEdit and cbxOwner name no entry and so have no column in the table
// above. The source mask takes 32 characters, the hexadecimal digits of a 128-bit address. The
// initial items apply to a new window; ResetIpv6Mask later sets different ones.
const AclField kIPv6MaskInfoDetailFields[] = {
    {.value = "NameEdit", .caption = "IPv6 Mask Name"},
    {.entry = 1, .value = "cbxMaskClass", .caption = "Mask Class", .kind = K::Combo, .initialItem = 1},
    {.entry = 2, .value = "cbxMaskFlowlabel", .caption = "Mask Flow label", .kind = K::Combo, .initialItem = 1},
    {.entry = 3, .value = "cbxMaskState", .caption = "Address Mask State", .kind = K::Combo, .initialItem = 0},
    {.entry = 4, .value = "edtSrcMask", .caption = "Source IPv6 Mask", .format = "%h{l32}"},
    {.value = "edtDstMask", .caption = "Destination Mask"},
    {.entry = 6, .value = "ProtoTypeCombo", .caption = "Protocol Type", .kind = K::Combo, .initialItem = 0},
    {.entry = 7, .value = "TCPOptionCombo", .caption = "TCP Option", .kind = K::Combo, .initialItem = 0},
    {.entry = 8, .value = "UDPOptionCombo", .caption = "UDP Option", .kind = K::Combo, .initialItem = 0},
    {.entry = 9, .value = "SourcePortEdit", .caption = "Source Port Mask", .format = "%s{l4f}"},
    {.entry = 10, .value = "DstPortEdit", .caption = "Destination Port Mask", .format = "%s{l4f}"},
    {.entry = 5, .value = "cbxStatus", .caption = "Row Status", .kind = K::Combo,
     .initialItem = kIPv6MaskInfoCreateAndGoItem},
    {.value = "EntiesEdit", .caption = "Unused Rule Entries", .disabled = true},
    {.value = "cbxOwner", .caption = "Owner", .kind = K::Combo, .disabled = true},
};
const std::span<const AclField> kIPv6MaskInfoFields[] = {kIPv6MaskInfoDetailFields};

// What the protocol and its port option leave out.
void WithholdIpv6Masks(TAclForm &form, ScopedColumnAccess &access) {
    // With "other" neither the mask state nor the source mask is sent, positions 3 and 4.
    if (form.Choice("cbxMaskState") == "other")
        access.Withhold({3, 4});
    const std::string protocol = form.Choice("ProtoTypeCombo");
    // An empty protocol, as the reset leaves it, counts as "none". The range starts at 6, so the
    // protocol type itself is held back together with both options and both port masks.
    if (protocol.empty() || protocol == "none") {
        WithholdEntries(access, "6-10");
        return;
    }
    // From here on "tcp" is the one value tested; other text takes the UDP path.
    const bool tcp = protocol == "tcp";
    // The option of the protocol not in use is held back: position 8, the UDP option, for tcp,
    // otherwise position 7.
    access.Withhold({tcp ? 8 : 7});
    // With tcp and "src-addr", position 8 is already out and 10 follows, so the TCP option at 7
    // and the source port mask at 9 remain. "dst-src-addr" keeps both masks, and an empty option
    // drops both.
    const std::string option = form.Choice(tcp ? "TCPOptionCombo" : "UDPOptionCombo");
    if (option != "src-addr" && option != "dst-src-addr")
        access.Withhold({9});
    if (option != "dst-addr" && option != "dst-src-addr")
        access.Withhold({10});
}

// The protocol decides which option box applies, the option which port
// masks; the mask state whether the source mask does.
void ApplyIpv6MaskRules(TAclForm &form) {
    // This hook changes the controls, while WithholdIpv6Masks decides what is written. Both read
    // the same boxes, so a new protocol or option has to be added to both.
    const std::string protocol = form.Choice("ProtoTypeCombo");
    const bool tcp = protocol == "tcp";
    const bool udp = protocol == "udp";
    TAclForm::SetUsable(form.Field("TCPOptionCombo"), tcp);
    TAclForm::SetUsable(form.Field("UDPOptionCombo"), udp);
    // The option of the other protocol goes back to its first item, so a choice made before
    // switching protocols does not linger in a locked box.
    if (tcp)
        form.ComboOf("UDPOptionCombo")->SetItemIndex(0);
    if (udp)
        form.ComboOf("TCPOptionCombo")->SetItemIndex(0);
    // Without tcp or udp the option is empty, matches none of the names below, and both port masks
    // are locked.
    const std::string option = tcp ? form.Choice("TCPOptionCombo") : udp ? form.Choice("UDPOptionCombo") : "";
    TAclForm::SetUsable(form.Field("DstPortEdit"), option == "dst-addr" || option == "dst-src-addr");
    TAclForm::SetUsable(form.Field("SourcePortEdit"), option == "src-addr" || option == "dst-src-addr");
    // The source mask opens for this one state; an empty choice after a reset keeps it locked.
    TAclForm::SetUsable(form.Field("edtSrcMask"), form.Choice("cbxMaskState") == "src-ipv6-addr");
}

// The name and Row Status can be set while no profile is selected and are locked once one is.
void Ipv6MaskRowSelected(TAclForm &form, bool row) {
    TAclForm::SetUsable(form.Field("NameEdit"), !row);
    TAclForm::SetUsable(form.Field("cbxStatus"), !row);
}

// The reset leaves the choices open and Row Status at createAndGo.
void ResetIpv6Mask(TAclForm &form) {
    // Index -1 means no item is selected, unlike the initial items in the field list. The
    // withholding step then meets an empty protocol and holds back positions 6 to 10.
    for (const char *combo : {"cbxMaskClass", "cbxMaskFlowlabel", "ProtoTypeCombo", "TCPOptionCombo", "UDPOptionCombo",
                              "cbxMaskState"})
        form.ComboOf(combo)->SetItemIndex(-1);
    form.ComboOf("cbxStatus")->SetItemIndex(kIPv6MaskInfoCreateAndGoItem);
}

// Designated initialisers must follow the order in which the members are declared, so a new
// setting goes in its declared place, not at the end. The two fives differ in meaning:
// rowStatusEntry is a table position, destroyItem an item in the Row Status box.
const AclFormSpec kIPv6MaskInfoSpec{
    .formName = "IPv6MaskInfoForm",
    .designCaption = "IPv6 Mask Information",
    .width = 624,
    .height = 399,
    .enlargeOffStandardDpi = true,
    .table = kIpv6ProfileTable,
    .keys = kIPv6MaskInfoKeys,
    .fields = kIPv6MaskInfoFields,
    .rowStatusCombo = "cbxStatus",
    .rowStatusEntry = 5,
    .createItem = kIPv6MaskInfoCreateAndGoItem,
    .destroyItem = 5,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .remove = "DeleteButton", .close = "CloseButton",
                .hiddenEdit = "SetButton", .hiddenEditCaption = "Set"},
    .countText = "Static",
    .keyMessages = {"IPv6 Mask ID must be set."},
    .duplicateMessage = "There is already a record with the same IPv6 Mask ID. Please modify it.",
    .withhold = WithholdIpv6Masks,
    .applyRules = ApplyIpv6MaskRules,
    .rowSelected = Ipv6MaskRowSelected,
    .afterReset = ResetIpv6Mask,
};

} // namespace

TIPv6MaskInfoForm::TIPv6MaskInfoForm(TForm *owner) : TAclForm(owner, kIPv6MaskInfoSpec) {}
