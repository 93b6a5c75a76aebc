#pragma once
// "Port Capability" of the 802.1p menu: the 802.1D capabilities of each port,
// read only.

#include "platform/Form.h"

#include <memory>

class TButton;
class TListView;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

class TPortCapabilities8021dForm : public TForm {
    Q_OBJECT
public:
    explicit TPortCapabilities8021dForm(TForm *owner = nullptr);
    ~TPortCapabilities8021dForm() override;

    TListView *LV_dot1dPortCapabilitiesEntry;
    TStaticText *ST_Count;
    TButton *RefreshBtn;
    TStatusBar *StatusBar1;

    void RefreshBtnClick();

private:
    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
