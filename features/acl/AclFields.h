#pragma once
// Groups of detail-area fields that an ACL window and its CPU filtering twin
// share: the same controls bound the same way to the same entries.

#include "features/acl/AclForm.h"

// Ethernet profiles, entries 1 to 6: Use VLAN, MAC mask state, both MAC
// masks, Use 802.1p, Use Ethernet Type.
extern const AclField kEthernetMaskFields[6];
// IPv4 profiles, entries 1 to 6, 9 and 10: Use VLAN, address mask state, both
// address masks, Use DSCP, protocol type, TCP and UDP options.
extern const AclField kIpMaskFields[8];
// IPv4 profiles, entries 11 to 15: both port masks, the TCP flag bit option
// and mask, the protocol ID option.
extern const AclField kIpMaskPortFields[5];
// Ethernet rules, entries 2 to 6: VLAN, both MAC addresses, 802.1p, Ethernet type.
extern const AclField kEthernetRuleMatchFields[5];
// IPv4 rules, entries 3 to 6: both addresses, DSCP, protocol.
extern const AclField kIpRuleAddressFields[4];
// IPv4 rules, entries 9 to 12: both ports, flag bits, protocol ID.
extern const AclField kIpRulePortFields[4];
