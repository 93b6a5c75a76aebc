#pragma once
// "Summer Time": the switch's daylight-saving rule. The status says whether
// a rule applies and which kind: one that repeats every year on a weekday of
// a week of the month ("repeating"), or one on fixed dates ("annual"); the
// offset is what the clock moves by. Status, repeating rule and annual rule
// are three requests; the tick boxes choose what "Set Checked" writes.

#include "platform/Form.h"

#include <memory>
#include <vector>

class TButton;
class TCheckBox;
class TComboBox;
class TControl;
class TEdit;
class TLabel;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kTimeOffsetErrorMessage = "Time Offset error!";
inline constexpr const char *kTimeErrorMessage = "time error!!";
inline constexpr const char *kRepeatTogetherMessage =
    "The Repeat Summer Time Start and Repeat Summer Time End should be set together!";
inline constexpr const char *kAnnualTogetherMessage =
    "The Annual Summer Time Start and Annual Summer Time End should be set together!";
inline constexpr const char *kTimeStatusErrorMessage = "Get time status error!";

class TfrmSummerTime : public TForm {
public:
    explicit TfrmSummerTime(TForm *owner = nullptr);
    ~TfrmSummerTime() override;

    TComboBox *cbxTimeStatus;
    TEdit *edtTimeOffset;
    TCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
    TComboBox *cbxRepeatMonthS, *cbxRepeatWeekS, *cbxRepeatWeekdayS;
    TComboBox *cbxRepeatMonthE, *cbxRepeatWeekE, *cbxRepeatWeekdayE;
    TEdit *edtRepeatHS, *edtRepeatMS, *edtRepeatHE, *edtRepeatME;
    TEdit *edtAnnualDayS, *edtAnnualDayE;
    TComboBox *cbxAnnualMonthS, *cbxAnnualMonthE;
    TEdit *edtAnnualHS, *edtAnnualMS, *edtAnnualHE, *edtAnnualME;
    TEdit *edt_RepeatStart, *edt_RepeatEnd, *edt_AnnualStart, *edt_AnnualEnd;
    TButton *btnRefresh, *btnSet, *btnCheckAll, *btnClearChecks, *btnClose;
    TStatusBar *StatusBar1;

    void btnRefreshClick();
    void btnSetClick();
    void cbxTimeStatusChange();

private:
    // One rule row: its tick box, caption and value controls, placed by
    // their left edges on a common top.
    struct RuleRow {
        std::vector<TControl *> controls;
        std::vector<int> lefts;
        void Show(bool shown) const;
        void MoveTo(int top) const;
    };

    void CreateControls();
    RuleRow MakeRepeatRow(int top, const char *caption, TCheckBox *&box, const char *boxName, TComboBox *&month,
                          const char *monthName, TComboBox *&week, const char *weekName, TComboBox *&weekday,
                          const char *weekdayName, TEdit *&hour, const char *hourName, TEdit *&minute,
                          const char *minuteName);
    RuleRow MakeAnnualRow(int top, const char *caption, TCheckBox *&box, const char *boxName, TEdit *&day,
                          const char *dayName, TComboBox *&month, const char *monthName, TEdit *&hour,
                          const char *hourName, TEdit *&minute, const char *minuteName);
    void CreateRequests();
    std::vector<TCheckBox *> RuleBoxes() const;
    void TickAll(bool ticked);
    void ShowRules();
    void ShowRepeatRule();
    void ShowAnnualRule();
    bool AnyBusy() const;
    // Checks the ticked rule and puts its texts into the rule edits; the
    // binding to write, null when no rule is ticked. False after a refusal.
    bool PrepareRule(VnSNMPRequest2Edits *&rule);

    RuleRow repeatStart_, repeatEnd_, annualStart_, annualEnd_;
    std::unique_ptr<VnSNMPRequest2Edits> status_;
    std::unique_ptr<VnSNMPRequest2Edits> repeat_;
    std::unique_ptr<VnSNMPRequest2Edits> annual_;
};
