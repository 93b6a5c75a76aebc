#pragma once
// "System Data" of the LLDP menu: the switch's own chassis, name,
// description and system capabilities, the capabilities shown by name.

#include "platform/Form.h"

#include <memory>

class TButton;
class TEdit;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

class TLLDPLocSysDataForm : public TForm {
    Q_OBJECT
public:
    explicit TLLDPLocSysDataForm(TForm *owner = nullptr);
    ~TLLDPLocSysDataForm() override;

    TStaticText *subtypeText;
    TStaticText *IDText;
    TEdit *sysNameText;
    TEdit *sysDescText;
    TEdit *CapSupportEdit;
    TEdit *capEnableEdit;
    // The raw values the shown texts are made from.
    TStaticText *tempText1;
    TStaticText *tempText2;
    TStaticText *tempText3;
    TStaticText *tempText4;
    TButton *GetButton;
    TButton *CloseButton;
    TStatusBar *StatusBar1;

    void GetButtonClick();

private:
    void ShowDecoded();

    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
