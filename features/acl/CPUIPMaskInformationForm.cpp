// "Layer 2 > CPU Interface Filtering > IP Mask (CPU Interface Filtering)":
// the twin of the IPv4 profile window over the CPU table, whose user mask
// takes eight hexadecimal digits and whose protocol ID mask is a number.
#include "VnNML/core/VnEnterprise.h"
#include "features/acl/AclFields.h"
#include "features/acl/AclForms.h"
#include "features/acl/AclOptions.h"
#include "features/acl/AclWindowSpecs.h"
#include "features/acl/AclRules.h"

namespace {

// Defines the CPU IPv4 profile window, where the chosen protocol decides which mask columns are
// held back. The spec takes the shared IP profile window, swaps in this table and its fields, and
// hooks in a check and a withholding step that both read kRules. The number strings in those rules
// are zero-based table entries, as in the fields: "7" is the ICMP option, whose column suffix is
// 8. Inserting a column in the middle shifts these strings as well as the field entries.
#define CPU_IP_PROFILE ENTERPRISE_ROOT ".12.9.4.2.1."

const VnSNMPVarDesc kCpuIpProfileTable[] = {
    {CPU_IP_PROFILE "1", "Profile ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {CPU_IP_PROFILE "2", "Use VLAN", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {CPU_IP_PROFILE "3", "Address Mask State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclIpMaskStateOptions},
    {CPU_IP_PROFILE "4", "IP Address Mask Source", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {CPU_IP_PROFILE "5", "IP Address Mask Destination", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {CPU_IP_PROFILE "6", "Use DSCP", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {CPU_IP_PROFILE "7", "Use Protocol Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclProtocolTypeOptions},
    {CPU_IP_PROFILE "8", "ICMP Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclIcmpOptions},
    {CPU_IP_PROFILE "9", "IGMP Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclEnableDisableOptions},
    {CPU_IP_PROFILE "10", "TCP Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclPortOptions},
    {CPU_IP_PROFILE "11", "UDP Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclPortOptions},
    {CPU_IP_PROFILE "12", "TCP or UDP Source Port Mask", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {CPU_IP_PROFILE "13", "TCP or UDP Destination Port Mask", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {CPU_IP_PROFILE "14", "TCP Flag Bit", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclEnableDisableOptions},
    {CPU_IP_PROFILE "15", "TCP Flag Bit Mask", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {CPU_IP_PROFILE "16", "Protocol ID Option", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAclEnableDisableOptions},
    {CPU_IP_PROFILE "17", "Protocol ID Mask", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {CPU_IP_PROFILE "18", "User Mask", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {CPU_IP_PROFILE "19", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {nullptr},
};

#undef CPU_IP_PROFILE

using K = AclFieldKind;

const AclField kCPUIPMaskInformationKeys[] = {
    {.entry = 0, .value = "IPIDEdit", .caption = "IP Mask ID", .format = "%i{n1x3}"}};

// The spelling "ICMPOpetionComboBo" is a widget name that kRules repeats in icmpCombo, so both
// must change together.
const AclField kOptionFields[] = {
    {.entry = 7, .value = "ICMPOpetionComboBo", .caption = "ICMP Opetion", .kind = K::Combo, .initialItem = 0},
    {.entry = 8, .value = "IGMPOpetionComboBo", .caption = "IGMP Opetion", .kind = K::Combo, .initialItem = 0},
};
// The widget names mislead: ProIDMaskEdit feeds entry 17, the user mask, while the protocol ID
// mask at entry 16 comes from ProtoIDEdit.
const AclField kMaskFields[] = {
    {.entry = 16, .value = "ProtoIDEdit", .caption = "Proto ID Mask(0-255)", .format = "%i"},
    {.entry = 17, .value = "ProIDMaskEdit", .caption = "User Mask", .format = "%s{l8}"},
    {.entry = 18, .value = "RowStatusComBo", .caption = "Row Status", .kind = K::Combo, .initialItem = 0},
};
const std::span<const AclField> kCPUIPMaskInformationFields[] = {
    kIpMaskFields, kOptionFields, kIpMaskPortFields, kMaskFields};

// Lists the entries to hold back for each protocol; Row Status at 18 is in none of them. For tcp,
// "7,8,10,15-17" leaves 9 and 11 to 14: the TCP option, both port masks, and the flag bit with its
// mask. For none, entry 6, the protocol type itself, is held back too.
const ChoiceWithholding kByProtocol[] = {
    {"none", "6-17"}, {"icmp", "8-17"}, {"igmp", "7,9-17"}, {"tcp", "7,8,10,15-17"}, {"udp", "7-9,13-17"},
    {"protocolId", "7-14"},
};

// Entries 11 and 12 are the port masks that tcp and udp share, and 17 is the user mask.
// userMaskDigits repeats the length 8 from the format of ProIDMaskEdit, so the two must stay
// equal.
const IpMaskRules kRules{
    .icmpCombo = "ICMPOpetionComboBo",
    .icmpNoneWithholds = "7",
    .tcpOtherWithholds = "11,12",
    .udpOtherWithholds = "11,12",
    .byProtocol = kByProtocol,
    .protoIdDisableWithholds = "17",
    .userMaskDigits = 8,
    .protoIdEdit = true,
};

const AclFormSpec kCPUIPMaskInformationSpec = [] {
    AclFormSpec spec = IpProfileWindow();
    spec.formName = "CPUIPMaskInformationForm";
    spec.designCaption = "CPUIPMaskInformationForm";
    spec.table = kCpuIpProfileTable;
    spec.keys = kCPUIPMaskInformationKeys;
    spec.fields = kCPUIPMaskInformationFields;
    // Neither lambda needs a capture, because kRules has static storage. Passing the same rules to
    // both keeps the check and the withholding in step.
    spec.validate = [](TAclForm &form) { return CheckIpMasks(form, kRules); };
    spec.withhold = [](TAclForm &form, ScopedColumnAccess &access) { WithholdIpMasks(form, access, kRules); };
    return spec;
}();

} // namespace

TCPUIPMaskInformationForm::TCPUIPMaskInformationForm(TForm *owner) : TAclForm(owner, kCPUIPMaskInformationSpec) {}
