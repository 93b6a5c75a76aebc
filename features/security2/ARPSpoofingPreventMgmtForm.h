#pragma once
// ARP spoofing prevention: a gateway's IPv4 and MAC addresses on a set of ports.

#include "features/security2/AddressBindingForm.h"

class TARPSpoofingPreventMgmtForm : public TAddressBindingForm {
public:
    explicit TARPSpoofingPreventMgmtForm(TForm *owner = nullptr);
};
