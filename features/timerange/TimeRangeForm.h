#pragma once
// "Time Range Management": named weekly schedules (days of the week and a
// daily start and end time) that access rules and CPU filtering rules can be
// bound to. Ranges are added, changed and deleted here.

#include "platform/Form.h"

#include <array>
#include <memory>
#include <string>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TListView;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kSelectWeekdaysMessage = "Please select the weekdays";
inline constexpr const char *kSelectStartMessage = "Please select the daily start time";
inline constexpr const char *kSelectEndMessage = "Please select the daily end time";
inline constexpr const char *kRangeDataNotCompleteMessage = "Get data not complete";

// The days text the window writes for the ticked days, Monday first: "MON",
// then ",TUE" … ",SUN" (a selection without Monday begins with a comma).
std::string DaysText(const std::array<bool, 7> &mondayToSunday);
// The days a received text names: "Mon" … "Sun", compared case-sensitively.
std::array<bool, 7> DaysOf(const std::string &text);

class TTimeRangeForm : public TForm {
public:
    explicit TTimeRangeForm(TForm *owner = nullptr);
    ~TTimeRangeForm() override;

    TListView *ListView1;
    TEdit *edtName;
    TComboBox *cbxStatus;
    TGroupBox *GroupBox1; // "Weekdays"
    TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7;
    TGroupBox *GroupBox2; // "Daily"
    TEdit *edtStart;
    TEdit *edtEnd;
    TStaticText *tempText;
    TButton *btnGet, *btnAdd, *btnSet, *btnDelete, *btnClose;
    TStatusBar *StatusBar1;

    // False while a walk of the table runs.
    bool dataComplete = true;

    void btnGetClick();
    void btnAddClick();
    void btnSetClick();
    void btnDeleteClick();

private:
    void CreateControls();
    std::array<TCheckBox *, 7> DayBoxes() const;
    void RowSelected(bool selected);
    void ShowRowButtons(bool rowSelected);
    void Reset();
    bool ReadyToWrite();
    bool CommonChecksPass();
    void TakeDays();
    // One write; true when the switch took it.
    bool Write();
    // The table read again: a walk after a write the switch took, else a
    // read that keeps the refusal in the status line.
    void RefreshAfter(bool written);
    void AfterRowWrite();
    void FormClose();

    std::unique_ptr<VnSNMPRequest2Edits> binding_;
    // The message of the last write refused before sending; empty when the
    // switch heard of it.
    std::string localRefusal_;
};
