#pragma once
// The entry dialog of the protocol-VLAN port window: base port, group ID,
// VLAN and priority of one entry. The port window creates it once, binds its
// request to these controls and shows it for every Add and Edit; "Set" hands
// the work back to the port window.

#include "platform/Form.h"

#include <functional>

class TButton;
class TComboBox;
class TEdit;
class TLabel;

class Tdot1vProtocolPortEdit : public TForm {
public:
    explicit Tdot1vProtocolPortEdit(TForm *owner);

    TLabel *Label_BasePort;
    TLabel *Label_GroupID;
    TLabel *Label_GroupVID;
    TLabel *Label_GroupPriority;
    TEdit *edt_baseport;
    TEdit *edt_groupid;
    TEdit *edt_groupvid;
    TComboBox *edt_grouppri;
    TComboBox *state;  // row status, hidden
    TButton *btn_Set;
    TButton *btn_Close;

    // "Set" was pressed.
    std::function<void()> OnSet;
};
