#pragma once
// "Traffic Segmentation Table": for every port, the ports the switch may
// forward its frames to; one port is changed at a time.

#include "platform/Form.h"

#include <memory>

class TButton;
class TEdit;
class TListView;
class TPanel;
class TPortUitForm;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

class TTrafficSegmentationForm : public TForm {
    Q_OBJECT
public:
    explicit TTrafficSegmentationForm(TForm *owner = nullptr);
    ~TTrafficSegmentationForm() override;

    TListView *LV_TrafficForward;
    TStaticText *StaticText1; // row count
    TStaticText *ST_Port;     // the selected row's global port, hidden
    TEdit *Combo_Unit;        // hidden
    TEdit *Combo_Port;
    TPanel *Panel4;
    TButton *BT_Get;
    TButton *BT_Set;
    TButton *StopBtn;
    TStatusBar *StatusBar1;

    TPortUitForm *forwardPorts = nullptr;

    // False while a walk of the table runs.
    bool ready = false;

    void BT_GetClick();
    void BT_SetClick();
    void StopBtnClick();

private:
    void CreateControls();
    void RowSelected();
    void ClearDetails();
    // Refuses ("Refresh not complete") while a walk or a write runs.
    bool ReadyForCycle();
    void StartWalk();

    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
