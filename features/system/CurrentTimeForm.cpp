/*
 * Shows three clock values of the switch in a dialog and writes back the clock once its text has
 * passed a strict check. The constructor binds one request to the controls and starts the first
 * read. The capacity arrives as hex digits in the hidden tempText, and ShowCapacity turns it into
 * words after each read. SetButtonClick runs IsValidClockText before the write, and closing the
 * dialog stops the same request.
 */
#include "features/system/CurrentTimeForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <cctype>
#include <chrono>
#include <cstdio>

namespace {

// Positions in kCurrentTime, so both have to keep the same order.
enum CurrentTimeItem { kTimeCapacity, kCurrentClock, kClockResetOnReboot };

const VnSNMPVarDesc kCurrentTime[] = {
    {ENTERPRISE_ROOT ".12.10.1", "Time Capacity", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)", VN_SYNTAX_DATETIME,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.10.3", "Clock Reset On Reboot", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kTrueFalseOptions},
    {nullptr}};

// Wide enough for a received clock with its UTC offset ("2007-12-31,23:59:59.9,+13:59").
const char *const kClockSpec = "%s{l30}";

struct CapacityBit {
    unsigned bit;
    const char *text;
};
// The commas belong to the names, so the loop in TimeCapacityText simply appends them in this
// order.
constexpr CapacityBit kCapacityBits[] = {
    {0x80, "systemTime"}, {0x40, ",SNTP"}, {0x20, ",SummerTime"}, {0x10, ",realTimeClock"}};

} // namespace

// Reads the digits up to the first one that is not hex. "C0" gives 12 * 16 + 0 = 192, which has
// 0x80 and 0x40 set, so the result is " systemTime,SNTP". With none of the four bits set a single
// blank remains.
std::string TimeCapacityText(const std::string &hexDigits) {
    if (hexDigits.empty())
        return {};
    unsigned long capacity = 0;
    for (char c : hexDigits) {
        // The cast matters because isxdigit is undefined for negative char values. The test also
        // keeps stoi from throwing on a character that is no digit.
        const int digit = std::isxdigit(static_cast<unsigned char>(c)) ? std::stoi(std::string(1, c), nullptr, 16) : -1;
        if (digit < 0)
            break;
        capacity = capacity * 16 + static_cast<unsigned>(digit);
    }
    std::string text = " ";
    for (const auto &bit : kCapacityBits)
        if (capacity & bit.bit)
            text += bit.text;
    return text;
}

bool IsValidClockText(const std::string &text) {
    using namespace std::chrono;
    int y, mo, d, h, mi, s, ds, oh, om;
    char sign;
    int consumed = 0;
    // %n stores the characters read so far and is not counted in the result.
    // "2007-5-26,15:30:15.0" gives 7 fields and consumed 20; with ",+8:0" added it gives 10 fields
    // and the second %n raises consumed to 25.
    const int fields = std::sscanf(text.c_str(), "%d-%d-%d,%d:%d:%d.%d%n,%c%d:%d%n", &y, &mo, &d, &h, &mi, &s, &ds,
                                   &consumed, &sign, &oh, &om, &consumed);
    if (fields == 7) {
        // Text left over after the last number makes the length differ, so "15:30:15.0abc" is
        // refused. The offset variables are unset in this case and must not be read.
        if (consumed != static_cast<int>(text.size()))
            return false;
    } else if (fields == 10) {
        if (consumed != static_cast<int>(text.size()) || (sign != '+' && sign != '-') || oh < 0 || oh > 13 ||
            om < 0 || om > 59)
            return false;
    } else {
        // Eight or nine fields mean an offset that breaks off halfway.
        return false;
    }
    if (y < 0 || y > 65535 || mo < 1 || mo > 12 || d < 1 || d > 31)
        return false;
    // Month and day are known to be positive here, so the casts to unsigned cannot wrap. ok() then
    // checks the calendar: 2008-2-29 passes and 2007-2-29 does not.
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    return date.ok() && h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59 && ds >= 0 && ds <= 9;
}

TCurrentTimeForm::TCurrentTimeForm(TForm *owner) : TForm(owner, "CurrentTimeForm") {
    SetCaption("Current Time");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(543, 168);
    CreateControls();
    // Uses binding_ only when the dialog closes, by which time the lines below have created it.
    OnClose = [this](TCloseAction &) { StopAndAwait(*binding_); };

    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(kCurrentTime, SVT_SV, 0);
    binding_->BindChoice(kTimeCapacity, tempText);
    binding_->BindEdit(kCurrentClock, kClockSpec, {currentclockEdit});
    binding_->BindComboBox(kClockResetOnReboot, cbxReset);
    binding_->SetStatusTarget(StatusBar1->Panel(0));
    // Has to be in place before the first read at the end of the constructor, or that read would
    // leave the capacity field blank.
    binding_->onAfterGet = [this](VnSNMPRequest2Edits &) { ShowCapacity(); };
    GetButtonClick();
}

// Defined here, where VnSNMPRequest2Edits is complete, as unique_ptr needs for deleting it.
TCurrentTimeForm::~TCurrentTimeForm() = default;

void TCurrentTimeForm::CreateControls() {
    AddCaption(this, "Time Capacity", 16, 16);
    timecapacityEdit = new TEdit(this, "timecapacityEdit");
    timecapacityEdit->SetBounds(300, 12, 225, 21);
    timecapacityEdit->SetEnabled(false);
    AddCaption(this, "Current Clock(Example  2007-5-26,15:30:15.0)", 16, 44);
    currentclockEdit = new TEdit(this, "currentclockEdit");
    currentclockEdit->SetBounds(300, 40, 225, 21);
    AddCaption(this, "Clock Reset On Reboot", 16, 72);
    cbxReset = new TComboBox(this, "cbxReset");
    cbxReset->SetBounds(300, 68, 225, 21);
    cbxReset->SetStyle(csDropDownList);
    cbxReset->SetEnabled(false);
    // Never visible: it only receives the raw digits from the binding for ShowCapacity to
    // translate.
    tempText = new TStaticText(this, "tempText");
    tempText->SetBounds(16, 100, 40, 13);
    tempText->Hide();

    GetButton = new TButton(this, "GetButton");
    GetButton->SetCaption("Refresh");
    GetButton->SetBounds(150, 104, 75, 25);
    GetButton->OnClick = [this] { GetButtonClick(); };
    SetButton = new TButton(this, "SetButton");
    SetButton->SetCaption("Set");
    SetButton->SetBounds(234, 104, 75, 25);
    SetButton->OnClick = [this] { SetButtonClick(); };
    CloseButton = new TButton(this, "CloseButton");
    CloseButton->SetCaption("Close");
    CloseButton->SetBounds(318, 104, 75, 25);
    CloseButton->OnClick = [this] { Close(); };
    StatusBar1 = AddStatusBar(*this);
}

void TCurrentTimeForm::ShowCapacity() {
    const std::string capacity = tempText->Caption();
    // Without digits the field keeps the text it had.
    if (!capacity.empty())
        timecapacityEdit->SetText(TimeCapacityText(capacity));
}

void TCurrentTimeForm::GetButtonClick() { RefreshWhenIdle(*binding_, StatusBar1->Panel(0)); }

void TCurrentTimeForm::SetButtonClick() {
    const std::string clock = currentclockEdit->Text();
    if (clock.empty()) {
        MessageBox(kClockEmptyMessage);
        currentclockEdit->SetFocus();
        return;
    }
    // The library would read a clock it cannot parse as zeros.
    if (!IsValidClockText(clock)) {
        MessageBox(kClockInvalidMessage);
        currentclockEdit->SetFocus();
        return;
    }
    // A click while a request is still running is dropped without a message, and the typed clock
    // stays in the field.
    if (binding_->busy)
        return;
    RunReportingErrors(*binding_, [this] {
        FeatureWrite write(*binding_);
        if (!write.Send()) {
            timecapacityEdit->SetEnabled(false);
            cbxReset->SetEnabled(false);
        }
    });
}
