#pragma once
// "STP Control": the spanning-tree version (STP, RSTP or MSTP) and the bridge
// timers with their mutual bounds. MSTP takes its settings without Hello
// Time, through a hidden one-row list. A version change waits while the
// switch reconverges, and the main window's ST_Version follows a version the
// switch took.

#include "platform/Form.h"

#include <memory>
#include <string>

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

class TSTP_Info : public TForm {
    Q_OBJECT
public:
    explicit TSTP_Info(TForm *owner = nullptr);
    ~TSTP_Info() override;

    TComboBox *Combo_STPVersion;
    TEdit *ET_AgingTime;    // Max Age
    TEdit *ET_HelloTime;
    TEdit *ET_ForwardDelay;
    TEdit *ET_Priority;     // Max Hops
    TEdit *ED_TxHoldCount;
    TComboBox *Combo_BPDU;
    TListView *ListView1;   // the MSTP settings, hidden
    TLabel *lbMSTPState;    // the spanning tree's state, hidden
    TButton *BT_Get;
    TButton *BT_Set;
    TStatusBar *StatusBar1;

    void BT_GetClick();
    void BT_SetClick();
    void Combo_STPVersionChange();

private:
    void CreateControls();
    void CreateRequests();
    // Hello Time does not apply to MSTP.
    void ShowHelloTimeFor(const std::string &version, bool resetValue);
    // The main window's record of the switch's version ("stp", "rstp", "mstp").
    TStaticText *MainVersionText() const;
    std::string CurrentVersion() const;
    bool CheckBridgeInput(bool mstp);
    bool WriteMstp();
    bool WriteBridge();

    std::unique_ptr<VnSNMPRequest2Edits> bridgeRequest_;
    std::unique_ptr<VnSNMPRequest2Edits> mstpRequest_;
    std::unique_ptr<VnSNMPRequest2Edits> stateRequest_;
};
