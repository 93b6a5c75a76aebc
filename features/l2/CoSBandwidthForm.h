#pragma once
// "CoS Bandwidth Control Table": the rate cap of every class of service on
// every port, in Kbit/s; 0 means no limit and is shown as "No Limit".

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Form.h"

#include <memory>

class TButton;
class TCheckBox;
class TEdit;
class TLabel;
class TListView;
class TStaticText;
class TStatusBar;

// The bandwidth table's binding: a received rate of 0 is listed as "No Limit".
class CoSBrandWidthNewRequest2Edits : public VnSNMPRequest2Edits {
public:
    using VnSNMPRequest2Edits::VnSNMPRequest2Edits;
    static constexpr int kRateEntry = 2;
    static constexpr const char *kNoLimitText = "No Limit";

protected:
    void RowReceived() override;
};

class TCoSBrandwidthctrlForm : public TForm {
    Q_OBJECT
public:
    explicit TCoSBrandwidthctrlForm(TForm *owner = nullptr);
    ~TCoSBrandwidthctrlForm() override;

    TListView *ListView1;
    TStaticText *StaticText1; // row count
    TLabel *PortLabel;        // "Port Number"
    TStaticText *PortText;
    TStaticText *ClassIDText;
    TEdit *rateEdit;
    TCheckBox *NOLIMITRBT;
    TStaticText *TXText;      // the rate that is sent, hidden
    TButton *GetButton;
    TButton *EditButton;
    TButton *StopButton;
    TButton *CloseButton;
    TStatusBar *StatusBar1;

    // False while a read or a write runs.
    bool ready = false;

    void GetButtonClick();
    void EditButtonClick();
    void StopButtonClick();
    void NOLIMITRBTClick();

private:
    void CreateControls();
    void RowSelected();
    void StartRefresh();

    std::unique_ptr<CoSBrandWidthNewRequest2Edits> request_;
};
