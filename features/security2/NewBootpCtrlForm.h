#pragma once
// The dialog that adds a DHCP relay server: the interface (always "System")
// and the server's address. Its edits are bound to the relay window's
// request, so a selected row shows its interface and server in them.

#include "platform/Form.h"

#include <functional>

class TButton;
class TEdit;

class TNewBootpCtrlForm : public TForm {
public:
    explicit TNewBootpCtrlForm(TForm *owner);

    TEdit *Edit1; // "Interface Name", not editable
    TEdit *Edit2; // "DHCP Server IP"
    TButton *SetButton;
    TButton *CloseButton;

    std::function<void()> OnSet;

    // Empty and ready for a new server; done on every show.
    void Prepare();

    static constexpr const char *kInterface = "System";
};
