#pragma once
// MAC-based access: global state, method, password and clear-all action, and
// the MBA guest VLAN with its member ports.

#include "features/security2/GuestVlanWindow.h"

class TMBAControlForm : public TGuestVlanWindow {
public:
    explicit TMBAControlForm(TForm *owner = nullptr);
};
