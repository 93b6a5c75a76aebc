#pragma once
// Static unicast entries of the forwarding database
// (dot1qStaticUnicastTable): the one port a host address in a VLAN goes to.

#include "features/l2/ForwardingEntryForm.h"

class TUnicastFilterInformationForm : public TForwardingEntryForm {
public:
    explicit TUnicastFilterInformationForm(TForm *owner = nullptr);
};
