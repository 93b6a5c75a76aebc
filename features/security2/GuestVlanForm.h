#pragma once
// The 802.1X guest VLAN and its ports.

#include "features/security2/GuestVlanWindow.h"

class TGuestVlanForm : public TGuestVlanWindow {
public:
    explicit TGuestVlanForm(TForm *owner = nullptr);
};
