#pragma once
// "Data Driven Learning Group": the groups the switch learned from multicast
// data (not from reports), with their router ports and timers; a selected
// group can be cleared.

#include "platform/Form.h"

#include <memory>
#include <string>

class TButton;
class TComboBox;
class TEdit;
class TListView;
class TPanel;
class TStackingPortUitForm;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

class TIGMPSnoopingDataDrivenLearingGroupForm : public TForm {
    Q_OBJECT
public:
    explicit TIGMPSnoopingDataDrivenLearingGroupForm(TForm *owner = nullptr);
    ~TIGMPSnoopingDataDrivenLearingGroupForm() override;

    TListView *ListView1;
    TStaticText *stVID;
    TEdit *edtIPAddress;
    TEdit *edtUptime;
    TEdit *edtExpiryTime;
    TComboBox *CBoxClear;
    TPanel *StackingPortPanel;
    TStaticText *StaticText1;
    TButton *btnGet;
    TButton *btnSet;
    TButton *btn_stop;
    TButton *btnClose;
    TStatusBar *StatusBar1;
    TStackingPortUitForm *routerPorts = nullptr;

    // False while a walk runs.
    bool ready = false;

    void btnGetClick();
    void btnSetClick();
    void btn_stopClick();

private:
    void Walk();
    void ListClick();
    void ClearDetails();
    void Failed(const std::string &message);
    void FormClose();

    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
