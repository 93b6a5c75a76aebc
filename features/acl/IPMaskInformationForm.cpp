// "Layer 2 > ACL > IP Mask": the IPv4 access profiles.
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclFields.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"
#include "features/acl/AclWindowSpecs.h"
#include "features/acl/AclRules.h"

namespace {

// The trailing dot lets a column number join on by literal pasting: IP_PROFILE "24" gives the root
// followed by .12.9.2.2.1.24.
#define IP_PROFILE ENTERPRISE_ROOT ".12.9.2.2.1."

// Entry numbers below are zero-based positions in this array, not column numbers: position 16 is
// column 17, position 17 is column 24 and position 18 is column 19. A row inserted in the middle
// shifts the fields, the withholding lists and the hexadecimal entry, so they must change
// together. The null row ends the list.
const VnSNMPVarDesc kIpProfileTable[] = {
    {IP_PROFILE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {IP_PROFILE "2", "Use VLAN", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {IP_PROFILE "3", "Address Mask State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclIpMaskStateOptions},
    {IP_PROFILE "4", "Source IP Address Mask", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {IP_PROFILE "5", "Destination IP Address Mask", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {IP_PROFILE "6", "Use DSCP", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {IP_PROFILE "7", "Use Protocol Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclProtocolTypeOptions},
    {IP_PROFILE "8", "ICMP Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclIcmpOptions},
    {IP_PROFILE "9", "IGMP Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclEnableDisableOptions},
    {IP_PROFILE "10", "TCP Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclPortOptions},
    {IP_PROFILE "11", "UDP Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclPortOptions},
    {IP_PROFILE "12", "TCP or UDP Source Port Mask", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {IP_PROFILE "13", "TCP or UDP Destination Port Mask", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {IP_PROFILE "14", "TCP Flag Bit", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclEnableDisableOptions},
    {IP_PROFILE "15", "TCP Flag Bit Mask", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_PROFILE "16", "Protocol ID Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclEnableDisableOptions},
    {IP_PROFILE "17", "Protocol ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {IP_PROFILE "24", "VLAN Mask", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {IP_PROFILE "19", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {nullptr},
};

#undef IP_PROFILE

using K = AclFieldKind;

const AclField kIPMaskInformationKeys[] = {
    {.entry = 0, .value = "IPIDEdit", .caption = "IP Mask ID", .format = "%i{n1x512l3}"}};

// ICMP none, IGMP enable, Row Status active.
const AclField kIPMaskInformationOptionFields[] = {
    {.entry = 7, .value = "cbb_icmp", .caption = "ICMP Option", .kind = K::Combo, .initialItem = 0},
    {.entry = 8, .value = "cbb_igmp", .caption = "IGMP Option", .kind = K::Combo, .initialItem = 0},
};
// ProtoIDEdit names no entry, so nothing here ties it to a table column; the rules below set
// protoIdEdit to false to match.
const AclField kIPMaskInformationMaskFields[] = {
    {.entry = 16, .value = "ProIDMaskEdit", .caption = "User Mask"},
    {.entry = 17, .value = "edt_VLANMask", .caption = "VLAN Mask", .format = "%s{l4f}"},
    {.entry = 18, .value = "RowStatusComBo", .caption = "Row Status", .kind = K::Combo, .initialItem = 0},
    {.value = "ProtoIDEdit", .caption = "Proto ID (0-255)", .hidden = true},
};
// These are views, not copies, so the arrays behind them need static storage, which namespace
// scope gives them.
const std::span<const AclField> kIPMaskInformationFields[] = {
    kIpMaskFields, kIPMaskInformationOptionFields, kIpMaskPortFields, kIPMaskInformationMaskFields};

// Before the write: what the mask state, the port options, the flag bit
// option and the protocol type leave out (a later step may send again what
// an earlier one withheld).
const ChoiceWithholding kIPMaskInformationByProtocol[] = {
    {"none", "7-16"}, {"icmp", "8-16"}, {"igmp", "7,9-16"}, {"tcp", "7,8,10,15,16"}, {"udp", "7-9,13-16"},
    {"protocolId", "7-14"},
};

// The number lists are table positions. For "udp" the protocol list names 7-9 and 13-16, so of 7
// to 16 it spares 10, 11 and 12: the UDP option and the two port masks. udpOtherWithholds names
// exactly those three.
const IpMaskRules kIPMaskInformationRules{
    .icmpCombo = "cbb_icmp",
    .icmpNoneWithholds = nullptr,
    .tcpOtherWithholds = "9,11,12",
    .udpOtherWithholds = "10,11,12",
    .byProtocol = kIPMaskInformationByProtocol,
    .protoIdDisableWithholds = nullptr,
    .userMaskDigits = 2,
    .protoIdEdit = false,
};

// The user mask is typed as two hexadecimal digits; "Protocol ID" is an INTEGER.
const int kHexIntegerEntries[] = {16};

// The lambda runs once, during static initialisation, so a form must not be built from another
// unit's static object, which could run before the spec is filled.
const AclFormSpec kIPMaskInformationSpec = [] {
    // The shared profile window supplies the starting values; what is not assigned below stays as
    // it came.
    AclFormSpec spec = IpProfileWindow();
    spec.formName = "IPMaskInformationForm";
    spec.designCaption = "IP Mask Information Form";
    spec.table = kIpProfileTable;
    spec.keys = kIPMaskInformationKeys;
    spec.fields = kIPMaskInformationFields;
    // Position 16 is the user mask. Two hexadecimal digits reach FF, which is 255, the top of the
    // one-byte protocol range.
    spec.hexIntegerEntries = kHexIntegerEntries;
    // The check and the withholding share one rules object, so a changed rule reaches both. It has
    // static storage, which is why neither lambda needs a capture.
    spec.validate = [](TAclForm &form) { return CheckIpMasks(form, kIPMaskInformationRules); };
    spec.withhold = [](TAclForm &form, ScopedColumnAccess &access) {
        WithholdIpMasks(form, access, kIPMaskInformationRules);
    };
    return spec;
}();

} // namespace

TIPMaskInformationForm::TIPMaskInformationForm(TForm *owner) : TAclForm(owner, kIPMaskInformationSpec) {}
