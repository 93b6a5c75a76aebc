#pragma once
// "Clear Dynamic IP Multicast": removes what the switch learned by IGMP
// snooping, all of it, one VLAN's, or one group's.

#include "platform/Form.h"

#include <memory>

class TButton;
class TComboBox;
class TEdit;
class TStatusBar;
class VnSNMPRequest2Edits;

class TIGMPSnoopingClearDnyIpMultForm : public TForm {
    Q_OBJECT
public:
    explicit TIGMPSnoopingClearDnyIpMultForm(TForm *owner = nullptr);
    ~TIGMPSnoopingClearDnyIpMultForm() override;

    TEdit *edtVID;
    TEdit *edtIPAddr;
    TComboBox *cbMultAction;
    TButton *Button1;
    TButton *Button2;
    TStatusBar *StatusBar1;

    void Button1Click();

private:
    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
