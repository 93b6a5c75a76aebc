#pragma once
// Option lists the ACL and CPU filtering windows share (the two- and
// six-state lists common to every area live in catalogue/CommonOptions.h).

#include "catalogue/CommonOptions.h"

// 1 enable, 2 disable
extern const VnOptionList kAclEnableDisableOptions;
// 1 other, 2 dst-mac-addr, 3 src-mac-addr, 4 dst-src-mac-addr
extern const VnOptionList kAclMacMaskStateOptions;
// 1 other, 2 dst-ip-addr, 3 src-ip-addr, 4 dst-src-ip-addr
extern const VnOptionList kAclIpMaskStateOptions;
// 1 other, 3 src-ipv6-addr
extern const VnOptionList kAclIpv6MaskStateOptions;
// 1 none, 2 icmp, 3 igmp, 4 tcp, 5 udp, 6 protocolId
extern const VnOptionList kAclProtocolTypeOptions;
// 1 none, 2 tcp, 3 udp
extern const VnOptionList kAclIpv6ProtocolOptions;
// 1 none, 2 type, 3 code, 4 type-code
extern const VnOptionList kAclIcmpOptions;
// 1 other, 2 dst-addr, 3 src-addr, 4 dst-src-addr
extern const VnOptionList kAclPortOptions;
// 1 deny, 2 permit, 3 mirror
extern const VnOptionList kAclPermitOptions;
// 1 deny, 2 permit (CPU interface filtering)
extern const VnOptionList kCpuPermitOptions;
