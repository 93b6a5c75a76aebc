#pragma once
// "Network Time": the switch's SNTP client: on or off, its two servers and
// how often it asks them; the time source shows where the clock was last
// set from. A tick box beside each writable field selects it for the next
// "Set Checked ".

#include "platform/Form.h"

#include <memory>
#include <vector>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kInvalidIpMessage = "Please input a valid ip";
// A ticked poll interval left empty: the set would carry nothing for it.
inline constexpr const char *kPollIntervalEmptyMessage = "Please input a poll interval from 30 to 99999 seconds.";

class TfrmNetwroktime : public TForm {
public:
    explicit TfrmNetwroktime(TForm *owner = nullptr);
    ~TfrmNetwroktime() override;

    TComboBox *CBox_TimeSate;
    TEdit *ED_TimeSource;
    TEdit *ED_Server1IPAddress;
    TEdit *ED_ServerIPAddress2;
    TEdit *ED_PollInterval;
    TCheckBox *CheckBox_TimeState;
    TCheckBox *CheckBox_Server1IP;
    TCheckBox *CheckBox_Server2IP;
    TCheckBox *CheckBox_PollInterval;
    TButton *Button_Refresh;
    TButton *Button_SetChecked;
    TButton *Button_CheckAll;
    TButton *Button_ClearAll;
    TButton *Button_Close;
    TStatusBar *StatusBar1;

    void Button_RefreshClick();
    void Button_SetCheckedClick();

private:
    void CreateControls();
    std::vector<TCheckBox *> TickBoxes() const;
    void TickAll(bool ticked);

    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
