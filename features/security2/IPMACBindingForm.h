#pragma once
// IP-MAC-port binding: an IPv4 address bound to a MAC address and a set of ports.

#include "features/security2/AddressBindingForm.h"

class TIPMACBindingForm : public TAddressBindingForm {
public:
    explicit TIPMACBindingForm(TForm *owner = nullptr);
};
