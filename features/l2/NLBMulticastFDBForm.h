#pragma once
// Multicast forwarding entries the switch keeps for network load balancing
// clusters: a cluster's group MAC address in a VLAN and its ports.

#include "features/l2/ForwardingEntryForm.h"

class TNLBMulticastFDBForm : public TForwardingEntryForm {
public:
    explicit TNLBMulticastFDBForm(TForm *owner = nullptr);
};
