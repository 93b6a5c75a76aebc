#pragma once
// Static multicast entries of the forwarding database
// (dot1qStaticMulticastTable): the ports a group address in a VLAN goes to.

#include "features/l2/ForwardingEntryForm.h"

class TMulticastFilterInformationForm : public TForwardingEntryForm {
public:
    explicit TMulticastFilterInformationForm(TForm *owner = nullptr);
};
