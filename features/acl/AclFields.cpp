/*
 * Holds constant field tables that TAclForm turns into controls. For each row BuildFields creates
 * the controls, Bind ties the value control to the variable list entry given by the row's number,
 * and FieldsValid applies the row's check before a write. The order of rows is the order of cells
 * on the window, filled left to right, while the entry number alone decides which column is read
 * and sent.
 */
#include "features/acl/AclFields.h"

namespace {

using K = AclFieldKind;
using C = AclFieldCheck;

const char *const kInvalidIp = "Please input a valid ip";
const char *const kInvalidMac = "Invalid MAC Address";

} // namespace

// The mask rows name no tick box, so no tick decides whether they are sent: an empty edit or a
// combo box without a choice keeps its entry out of a write.
const AclField kEthernetMaskFields[6] = {
    {.entry = 1, .value = "UseVLanComBo", .caption = "Use VLAN", .kind = K::Combo, .initialItem = 0},
    {.entry = 2, .value = "MacMaskStateComBo", .caption = "MAC Address Mask State", .kind = K::Combo, .initialItem = 0},
    {.entry = 3, .value = "MacAddMaskSourceEdit", .caption = "MAC Address Mask Source"},
    {.entry = 4, .value = "MacMaskDstEdit", .caption = "MAC Address Mask Destination"},
    {.entry = 5, .value = "Use8021pComBo", .caption = "Use 8021p", .kind = K::Combo, .initialItem = 0},
    {.entry = 6, .value = "UseEthTypeCombo", .caption = "Use Ethernet Type", .kind = K::Combo, .initialItem = 0},
};

// Initial choices: Use VLAN enabled, mask state other, DSCP disabled,
// protocol none, TCP and UDP other.
const AclField kIpMaskFields[8] = {
    {.entry = 1, .value = "UseVLANComboBox", .caption = "Use VLAN", .kind = K::Combo, .initialItem = 0},
    {.entry = 2, .value = "IpAddMaskStateComboBox", .caption = "IP Address Mask State", .kind = K::Combo,
     .initialItem = 0},
    {.entry = 3, .value = "IpAddMaskSrcEdit", .caption = "IP Address Mask Source"},
    {.entry = 4, .value = "IpAddMaskDstEdit", .caption = "IP Address Mask Destination"},
    {.entry = 5, .value = "UseDSCPComBo", .caption = "Use DSCP", .kind = K::Combo, .initialItem = 1},
    {.entry = 6, .value = "UseProTypeComBo", .caption = "Use Protocol Type", .kind = K::Combo, .initialItem = 0},
    {.entry = 9, .value = "TCPOptionComBo", .caption = "TCP Option", .kind = K::Combo, .initialItem = 0},
    {.entry = 10, .value = "UDPOptionComBo", .caption = "UDP Option", .kind = K::Combo, .initialItem = 0},
};

// Flag bit and protocol ID option start at "disable".
const AclField kIpMaskPortFields[5] = {
    {.entry = 11, .value = "TCPUDPSrcMaskEdit", .caption = "TCP or UDP Srouce Port Mask"},
    {.entry = 12, .value = "TCPUDPDstPortMaskEdit", .caption = "TCP or UDP Destination Port Mask"},
    {.entry = 13, .value = "TCPFlagBitOptionComBo", .caption = "TCP Flag Bit Option", .kind = K::Combo,
     .initialItem = 1},
    {.entry = 14, .value = "TCPFlagBitMaskEdit", .caption = "TCP Flag Bit Mask (0-63)", .format = "%i"},
    {.entry = 15, .value = "ProOptionComBo", .caption = "Protocol ID Option", .kind = K::Combo, .initialItem = 1},
};

// The rule rows are positional: entry, box, value control, caption, kind, format, initial item,
// check, low, limit, message. For FixedHex the limit is the exact digit count, so a MAC address
// needs 12 digits typed without separators; only the MacMask check strips those.
const AclField kEthernetRuleMatchFields[5] = {
    {2, "cbxVlan", "VlanRuleEdit", "VLAN Rule", K::Edit, "%s{l32}"},
    {3, "cbxSource", "SourceMACEdit", "Source MAC Address Rule", K::Edit, "%s{l12}", -1, C::FixedHex, 0, 12, kInvalidMac},
    {4, "cbxDestination", "DestMACEdit", "Destination MAC Address Rule", K::Edit, "%s{l12}", -1, C::FixedHex, 0, 12,
     kInvalidMac},
    {5, "cbxIEEE802dot1P", "IEEE8021pEdit", "802.1p Rule", K::Edit, "%i{n0x7}"},
    {6, "cbxEtherType", "EthTypeEdit", "Ethernet Type Rule", K::Edit, "%s{l4}", -1, C::FixedHex, 0, 4,
     "Invalid Ethernet Type"},
};

// The two zeros after DottedIPv4 fill the low and limit places, which that check does not read.
const AclField kIpRuleAddressFields[4] = {
    {3, "cbxSourceIP", "SourceIPEdit", "Source IP Address", K::Edit, "%s{l16}", -1, C::DottedIPv4, 0, 0, kInvalidIp},
    {4, "cbxDestIP", "DestIPEdit", "Destination IP address", K::Edit, "%s{l16}", -1, C::DottedIPv4, 0, 0, kInvalidIp},
    {5, "cbxDscp", "DSCPEdit", "DSCP", K::Edit, "%i{n0x63l2}"},
    {6, "cbxProtocol", "ProtocolComboBox", "Rule Protocol", K::Combo, "", 0},
};

// Entries 7 and 8 are in neither IPv4 rule group.
const AclField kIpRulePortFields[4] = {
    {9, "cbxSourcePort", "SourcePortEdit", "Source Port", K::Edit, "%i{n0x65535l5}"},
    {10, "cbxDestPort", "DestPortEdit", "Destination Port", K::Edit, "%i{n0x65535l5}"},
    {11, "cbxFBs", "FlagEdit", "Flag Bits", K::Edit, "%i{n0x63l2}"},
    {12, "cbxProtocolID", "ProtocolIDEdit", "Protocol ID", K::Edit, "%i{n0x255l3}"},
};
