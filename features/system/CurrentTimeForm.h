#pragma once
// "Current Time": the switch's clock, what its clock can do (the capacity
// text) and whether the clock starts again at a reboot. Only the clock is
// written.

#include "platform/Form.h"

#include <memory>
#include <string>

class TButton;
class TComboBox;
class TEdit;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kClockEmptyMessage = "The Current Edit should not be empty!";
inline constexpr const char *kClockInvalidMessage =
    "The Current Clock must be a valid date and time, such as 2007-5-26,15:30:15.0";

// The capacity text of a capacity bit map given as hex digits: a blank, then
// "systemTime" (0x80), ",SNTP" (0x40), ",SummerTime" (0x20) and
// ",realTimeClock" (0x10) for the bits that are set. Empty for an empty text.
std::string TimeCapacityText(const std::string &hexDigits);

// True when `text` is a whole clock text of the forms the library reads
// ("2007-5-26,15:30:15.0", optionally ",+8:0" or ",-5:30") naming a date
// and time that exist (leap years included).
bool IsValidClockText(const std::string &text);

class TCurrentTimeForm : public TForm {
public:
    explicit TCurrentTimeForm(TForm *owner = nullptr);
    ~TCurrentTimeForm() override;

    TEdit *timecapacityEdit;
    TEdit *currentclockEdit;
    TComboBox *cbxReset;
    TStaticText *tempText;
    TButton *GetButton;
    TButton *SetButton;
    TButton *CloseButton;
    TStatusBar *StatusBar1;

    void GetButtonClick();
    void SetButtonClick();

private:
    void CreateControls();
    void ShowCapacity();

    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
