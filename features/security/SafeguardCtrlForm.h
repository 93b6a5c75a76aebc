#pragma once
// "Safeguard Control" of the safeguard engine menu: the rising and falling
// thresholds, the mode and the alarm (trap) state, and the engine's current
// status. Each ticked value goes out in a set request of its own; when both
// thresholds change, the requests are ordered so that the falling threshold
// never stands above the rising one in between. A falling threshold above
// the rising one is refused before anything is sent, and the chain stops at
// the first step the switch refuses.
#include "platform/Form.h"

#include <memory>
#include <string>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kRisingRangeMessage = "Rising Threshold should between 20-100";
inline constexpr const char *kFallingRangeMessage = "Falling Threshold should between 20-100";
inline constexpr const char *kFallingAboveRisingMessage =
    "Falling Threshold should not be greater than Rising Threshold";

class TSafeguardCtrlForm : public TForm {
    Q_OBJECT
public:
    explicit TSafeguardCtrlForm(TForm *owner = nullptr);
    ~TSafeguardCtrlForm() override;

    TEdit *edtRising;
    TEdit *edtFalling;
    TComboBox *cbxMode;
    TComboBox *cbxAlarm;
    TComboBox *cbxCurrentState;
    TCheckBox *ckRising;
    TCheckBox *ckFalling;
    TCheckBox *ckMode;
    TCheckBox *ckAlarm;
    TLabel *lbFalling; // the falling threshold as last read (hidden)
    TButton *btnGet;
    TButton *btnSet;
    TButton *btnCheckAll;
    TButton *btnClearCheck;
    TButton *btnClose;
    TStatusBar *stbStatus;

    void btnGetClick();
    void btnSetClick();
    void SetAllChecks(bool checked);

private:
    void CreateControls();
    void ChecksChanged();
    // The thresholds the switch will hold after the set: each ticked one
    // typed, the other as last read. False (after a message) when one is
    // out of range or the falling one would stand above the rising one.
    bool ThresholdsAccepted(int &rising, int &falling);

    std::unique_ptr<VnSNMPRequest2Edits> request_;
    std::string lastRising_;
};
