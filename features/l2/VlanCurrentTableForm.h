#pragma once
// "Current Table" of the VLAN menu: the VLANs the switch runs now, read only,
// with their egress and untagged ports and the count of VLAN deletions.

#include "platform/Form.h"

#include <memory>

class TButton;
class TListView;
class TPageControl;
class TPortUitForm;
class TScrollBox;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

class TVLanCurrentTableForm : public TForm {
    Q_OBJECT
public:
    explicit TVLanCurrentTableForm(TForm *owner = nullptr);
    ~TVLanCurrentTableForm() override;

    TListView *LV_dot1qVlanCurrentEntry;
    TStaticText *StaticText1;
    TStaticText *VlanNumDeletes;
    TPageControl *PageControl1;
    TScrollBox *ScrollBox1;
    TScrollBox *ScrollBox2;
    TStaticText *ST_Count2;
    TButton *RefreshBtn;
    TButton *SetBtn;
    TStatusBar *StatusBar1;

    TPortUitForm *egressPorts = nullptr;
    TPortUitForm *untaggedPorts = nullptr;

    void RefreshBtnClick();

private:
    void RefreshBoth();
    void ClearDetail();
    void FormClose();

    std::unique_ptr<VnSNMPRequest2Edits> scalarRequest_;
    std::unique_ptr<VnSNMPRequest2Edits> tableRequest_;
};
