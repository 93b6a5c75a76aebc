/*
 * Gives the ACL and CPU filtering windows the numbers and names behind their combo box choices.
 * The pair tables stay private to this unit; other code sees only the option lists built from them
 * at the end.
 */
#include "features/acl/AclOptions.h"

namespace {

// Every table ends with a {0, nullptr} row, so a new option goes in front of it.
const VnOptionPair kEnableDisablePairs[] = {{1, "enable"}, {2, "disable"}, {0, nullptr}};
const VnOptionPair kMacMaskStatePairs[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {0, nullptr}};
const VnOptionPair kIpMaskStatePairs[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {0, nullptr}};
// Numbers are written out rather than counted, so src-ipv6-addr keeps 3 although 2 is absent.
const VnOptionPair kIpv6MaskStatePairs[] = {{1, "other"}, {3, "src-ipv6-addr"}, {0, nullptr}};
const VnOptionPair kProtocolTypePairs[] = {{1, "none"}, {2, "icmp"},       {3, "igmp"},  {4, "tcp"},
                                           {5, "udp"},  {6, "protocolId"}, {0, nullptr}};
// tcp is 2 here but 4 in kProtocolTypePairs, so the two lists are not interchangeable.
const VnOptionPair kIpv6ProtocolPairs[] = {{1, "none"}, {2, "tcp"}, {3, "udp"}, {0, nullptr}};
const VnOptionPair kIcmpPairs[] = {{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {0, nullptr}};
const VnOptionPair kPortOptionPairs[] = {
    {1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {0, nullptr}};
const VnOptionPair kPermitPairs[] = {{1, "deny"}, {2, "permit"}, {3, "mirror"}, {0, nullptr}};
const VnOptionPair kCpuPermitPairs[] = {{1, "deny"}, {2, "permit"}, {0, nullptr}};

} // namespace

// A const object at namespace scope is local to its unit by default; the extern declarations in
// the header are what let other units link to these lists.
const VnOptionList kAclEnableDisableOptions(kEnableDisablePairs);
const VnOptionList kAclMacMaskStateOptions(kMacMaskStatePairs);
const VnOptionList kAclIpMaskStateOptions(kIpMaskStatePairs);
const VnOptionList kAclIpv6MaskStateOptions(kIpv6MaskStatePairs);
const VnOptionList kAclProtocolTypeOptions(kProtocolTypePairs);
const VnOptionList kAclIpv6ProtocolOptions(kIpv6ProtocolPairs);
const VnOptionList kAclIcmpOptions(kIcmpPairs);
const VnOptionList kAclPortOptions(kPortOptionPairs);
const VnOptionList kAclPermitOptions(kPermitPairs);
const VnOptionList kCpuPermitOptions(kCpuPermitPairs);
