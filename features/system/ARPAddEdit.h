#pragma once
// The entry dialog of the ARP window: interface index, IPv4 address (eight
// hexadecimal digits), MAC address and type of one entry. The ARP window
// creates it once, binds its table request to these controls and shows it
// for every Add and Edit; the dialog's button hands the work back.

#include "platform/Form.h"

#include <functional>

class TButton;
class TComboBox;
class TEdit;

class TARPAddEdit : public TForm {
public:
    explicit TARPAddEdit(TForm *owner);

    TEdit *IndexEdit;
    TComboBox *IpTypeComb; // hidden
    TEdit *IPEdit;
    TEdit *MACEdit;
    TComboBox *TypeComb;
    TComboBox *StateComb; // hidden
    TComboBox *RowStatus; // hidden
    TButton *AddBtn;      // "Add" or "Set"
    TButton *CloseBtn;

    // The dialog's button was pressed.
    std::function<void()> OnApply;
};
