#pragma once
// DHCP server screening: the offers of a DHCP server permitted for a client MAC address on a set of ports.

#include "features/security2/AddressBindingForm.h"

class TFilterDHCPPermitForm : public TAddressBindingForm {
public:
    explicit TFilterDHCPPermitForm(TForm *owner = nullptr);
};
