#pragma once
// "Basic Configure" of the 802.1Q bridge: the switch's 802.1Q version, limits
// and VLAN count, and the global GVRP switch.

#include "platform/Form.h"

#include <memory>

class TButton;
class TComboBox;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

class TVLanGeneralInfoForm : public TForm {
    Q_OBJECT
public:
    explicit TVLanGeneralInfoForm(TForm *owner = nullptr);
    ~TVLanGeneralInfoForm() override;

    TStaticText *VlanVersionNumber;
    TStaticText *MaxVlanId;
    TStaticText *MaxSupportedVlans;
    TStaticText *CurrentNumOfVlans;
    TComboBox *GvrpStatus;
    TButton *RefreshBtn;
    TButton *SetBtn;
    TStatusBar *StatusBar1;

    void RefreshBtnClick();
    void SetBtnClick();

private:
    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
