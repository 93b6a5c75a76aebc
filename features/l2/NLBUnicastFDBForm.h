#pragma once
// Unicast forwarding entries the switch keeps for network load balancing
// clusters: a cluster's shared MAC address and the ports it goes to.

#include "features/l2/ForwardingEntryForm.h"

class TNLBUnicastFDBForm : public TForwardingEntryForm {
public:
    explicit TNLBUnicastFDBForm(TForm *owner = nullptr);
};
