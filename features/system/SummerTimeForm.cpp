/*
 * Shows and sets the switch's summer time: a status with an offset, and start and end rules that
 * are either repeating or annual. status_ is bound to visible controls, while repeat_ and annual_
 * are bound to hidden edits that hold encoded rule texts. A refresh reads the status first, which
 * picks the rule to read, decode and show in the rows. A set encodes the ticked rows into the
 * hidden edits, writes the status before the rule and then reads again. Neither starts while one
 * of the three bindings is busy.
 */
#include "features/system/SummerTimeForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/system/SummerTimeRule.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// Positions in kStatusList. The two rule tables have no enum: in both, item 0 is the start and
// item 1 the end.
enum StatusItem { kSummerTimeStatus, kOffset };

// cbxTimeStatusChange and ShowRules compare these texts literally, so a text changed here must
// change there too.
const VnOptionPair kStatusPairs[] = {{0, "disable"}, {1, "repeating"}, {2, "annual"}, {0, nullptr}};
const VnOptionList kStatusOptions(kStatusPairs);

const VnSNMPVarDesc kStatusList[] = {
    {ENTERPRISE_ROOT ".12.10.12.1", "Summer Time Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kStatusOptions},
    {ENTERPRISE_ROOT ".12.10.12.2", "Summer Time Offset", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr}};
const VnSNMPVarDesc kRepeatList[] = {
    {ENTERPRISE_ROOT ".12.10.12.3", "Repeat Summer Time Start", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.10.12.4", "Repeat Summer Time End", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {nullptr}};
const VnSNMPVarDesc kAnnualList[] = {
    {ENTERPRISE_ROOT ".12.10.12.5", "Annual Summer Time Start", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.10.12.6", "Annual Summer Time End", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {nullptr}};

// "none" takes position 0, so the others stand at their month number: "Mar" is 3. The rules carry
// this position as monthIndex, so the order must stay.
const std::vector<std::string> kMonths = {"none", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul",  "Aug", "Sep", "Oct", "Nov", "Dec"};
// "last" comes first and has index 0, with "1st" to "4th" at 1 to 4. weekIndex rests on this
// order, as weekdayIndex rests on "Sun" being 0.
const std::vector<std::string> kWeeks = {"last", "1st", "2nd", "3rd", "4th"};
const std::vector<std::string> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// The only offsets a set accepts: 45 lies between 30 and 120 but is not listed, so btnSetClick
// refuses it.
constexpr int kOffsets[] = {30, 60, 90, 120};

constexpr int kRepeatStartTop = 88;
constexpr int kRepeatEndTop = 120;
constexpr int kAnnualStartTop = 152;
constexpr int kAnnualEndTop = 184;
// Left edges of a repeating row: tick box, caption, month, week, weekday, hour, ":", minute.
const std::vector<int> kRepeatLefts = {8, 32, 202, 270, 338, 406, 449, 454};
// Left edges of an annual row: tick box, caption, day, month, hour, ":", minute.
const std::vector<int> kAnnualLefts = {8, 32, 202, 280, 360, 403, 408};

TComboBox *MakeList(TWinControl *parent, const char *name, const std::vector<std::string> &items, int width) {
    auto *combo = new TComboBox(parent, name);
    // This style allows no typed text, so ItemIndex names the choice, or is -1 when nothing is
    // chosen.
    combo->SetStyle(csDropDownList);
    combo->Items().Assign(items);
    combo->SetWidth(width);
    combo->SetHeight(21);
    return combo;
}

TEdit *MakeNumberEdit(TWinControl *parent, const char *name) {
    auto *edit = new TEdit(parent, name);
    edit->SetWidth(40);
    edit->SetHeight(21);
    return edit;
}

TCheckBox *MakeTickBox(TWinControl *parent, const char *name) {
    auto *box = new TCheckBox(parent, name);
    box->SetWidth(17);
    box->SetHeight(17);
    return box;
}

TLabel *MakeSummerTimeLabel(TWinControl *parent, const std::string &caption, int width) {
    auto *label = new TLabel(parent);
    label->SetCaption(caption);
    label->SetWidth(width);
    label->SetHeight(13);
    return label;
}

} // namespace

void TfrmSummerTime::RuleRow::Show(bool shown) const {
    for (TControl *control : controls)
        control->SetVisible(shown);
}

// Pairs controls with lefts by index, so lefts needs an entry for each control. Index 1 is the
// caption and the last but one is the ":" label; both sit 4 lower than the boxes and fields beside
// them. In a repeating row of 8 controls the colon is index 6, in an annual row of 7 it is index
// 5. Width and height stay as they were.
void TfrmSummerTime::RuleRow::MoveTo(int top) const {
    for (std::size_t i = 0; i < controls.size(); ++i)
        controls[i]->SetBounds(lefts[i], top + (i == 1 || controls.size() - i == 2 ? 4 : 0), controls[i]->Width(),
                               controls[i]->Height());
}

TfrmSummerTime::TfrmSummerTime(TForm *owner) : TForm(owner, "frmSummerTime") {
    SetCaption("Summer Time ");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(520, 272);
    CreateControls();
    OnClose = [this](TCloseAction &) {
        for (auto *binding : {status_.get(), repeat_.get(), annual_.get()})
            StopAndAwait(*binding);
    };
    // The edits and the status bar must exist before the bindings take them, and all three
    // bindings before the first refresh, because AnyBusy reads each one.
    CreateRequests();
    btnRefreshClick();
}

TfrmSummerTime::~TfrmSummerTime() = default;

// The control parameters are references to pointers, so the call fills the form's members as well
// as the returned row. Both then point to the same controls: the members for reading values, the
// row for moving and showing them as a group.
TfrmSummerTime::RuleRow TfrmSummerTime::MakeRepeatRow(int top, const char *caption, TCheckBox *&box,
                                                      const char *boxName, TComboBox *&month, const char *monthName,
                                                      TComboBox *&week, const char *weekName, TComboBox *&weekday,
                                                      const char *weekdayName, TEdit *&hour, const char *hourName,
                                                      TEdit *&minute, const char *minuteName) {
    box = MakeTickBox(this, boxName);
    month = MakeList(this, monthName, kMonths, 64);
    week = MakeList(this, weekName, kWeeks, 64);
    weekday = MakeList(this, weekdayName, kWeekdays, 64);
    hour = MakeNumberEdit(this, hourName);
    minute = MakeNumberEdit(this, minuteName);
    // The order must match kRepeatLefts, with the caption second and the colon last but one,
    // because MoveTo knows them only by position.
    RuleRow row{{box, MakeSummerTimeLabel(this, caption, 165), month, week, weekday, hour,
                 MakeSummerTimeLabel(this, ":", 5), minute},
                kRepeatLefts};
    row.MoveTo(top);
    return row;
}

// Works like MakeRepeatRow, but the day is a typed number and stands before the month.
TfrmSummerTime::RuleRow TfrmSummerTime::MakeAnnualRow(int top, const char *caption, TCheckBox *&box,
                                                      const char *boxName, TEdit *&day, const char *dayName,
                                                      TComboBox *&month, const char *monthName, TEdit *&hour,
                                                      const char *hourName, TEdit *&minute, const char *minuteName) {
    box = MakeTickBox(this, boxName);
    day = MakeNumberEdit(this, dayName);
    month = MakeList(this, monthName, kMonths, 64);
    hour = MakeNumberEdit(this, hourName);
    minute = MakeNumberEdit(this, minuteName);
    RuleRow row{{box, MakeSummerTimeLabel(this, caption, 165), day, month, hour,
                 MakeSummerTimeLabel(this, ":", 5), minute},
                kAnnualLefts};
    row.MoveTo(top);
    return row;
}

void TfrmSummerTime::CreateControls() {
    CheckBox1 = MakeTickBox(this, "CheckBox1");
    CheckBox1->SetLeft(8);
    CheckBox1->SetTop(16);
    AddCaption(this, "Time Status", 32, 20);
    cbxTimeStatus = MakeList(this, "cbxTimeStatus", {}, 120);
    cbxTimeStatus->SetLeft(202);
    cbxTimeStatus->SetTop(16);
    cbxTimeStatus->OnChange = [this] { cbxTimeStatusChange(); };
    CheckBox2 = MakeTickBox(this, "CheckBox2");
    CheckBox2->SetLeft(8);
    CheckBox2->SetTop(48);
    AddCaption(this, "Time Offset [30,60,90,120]", 32, 52);
    edtTimeOffset = new TEdit(this, "edtTimeOffset");
    edtTimeOffset->SetBounds(202, 48, 120, 21);

    repeatStart_ = MakeRepeatRow(kRepeatStartTop, "Repeat Summer Time Start", CheckBox3, "CheckBox3", cbxRepeatMonthS,
                                 "cbxRepeatMonthS", cbxRepeatWeekS, "cbxRepeatWeekS", cbxRepeatWeekdayS,
                                 "cbxRepeatWeekdayS", edtRepeatHS, "edtRepeatHS", edtRepeatMS, "edtRepeatMS");
    repeatEnd_ = MakeRepeatRow(kRepeatEndTop, "Repeat Summer Time End", CheckBox4, "CheckBox4", cbxRepeatMonthE,
                               "cbxRepeatMonthE", cbxRepeatWeekE, "cbxRepeatWeekE", cbxRepeatWeekdayE,
                               "cbxRepeatWeekdayE", edtRepeatHE, "edtRepeatHE", edtRepeatME, "edtRepeatME");
    annualStart_ = MakeAnnualRow(kAnnualStartTop, "Annual Summer Time Start", CheckBox5, "CheckBox5", edtAnnualDayS,
                                 "edtAnnualDayS", cbxAnnualMonthS, "cbxAnnualMonthS", edtAnnualHS, "edtAnnualHS",
                                 edtAnnualMS, "edtAnnualMS");
    annualEnd_ = MakeAnnualRow(kAnnualEndTop, "Annual Summer Time End", CheckBox6, "CheckBox6", edtAnnualDayE,
                               "edtAnnualDayE", cbxAnnualMonthE, "cbxAnnualMonthE", edtAnnualHE, "edtAnnualHE",
                               edtAnnualME, "edtAnnualME");

    // The rule texts as the switch holds them; the rows above are their face.
    int left = 8;
    // These give repeat_ and annual_ something to bind to. A refresh leaves the raw texts here for
    // the decoders, and PrepareRule puts the encoded texts here for the write.
    const std::pair<TEdit **, const char *> ruleTexts[] = {{&edt_RepeatStart, "edt_RepeatStart"},
                                                           {&edt_RepeatEnd, "edt_RepeatEnd"},
                                                           {&edt_AnnualStart, "edt_AnnualStart"},
                                                           {&edt_AnnualEnd, "edt_AnnualEnd"}};
    for (auto [edit, name] : ruleTexts) {
        *edit = new TEdit(this, name);
        (*edit)->SetBounds(left, 216, 100, 21);
        (*edit)->Hide();
        left += 108;
    }

    left = 8;
    const std::tuple<TButton **, const char *, const char *> buttons[] = {
        {&btnRefresh, "btnRefresh", "Refresh"}, {&btnSet, "btnSet", "Set Checked"},
        {&btnCheckAll, "btnCheckAll", "Check All"}, {&btnClearChecks, "btnClearChecks", "Clear Checks"},
        {&btnClose, "btnClose", "Close"}};
    for (auto [button, name, caption] : buttons) {
        *button = new TButton(this, name);
        (*button)->SetCaption(caption);
        (*button)->SetBounds(left, 222, 90, 25);
        left += 100;
    }
    btnRefresh->OnClick = [this] { btnRefreshClick(); };
    btnSet->OnClick = [this] { btnSetClick(); };
    btnCheckAll->OnClick = [this] { TickAll(true); };
    btnClearChecks->OnClick = [this] { TickAll(false); };
    btnClose->OnClick = [this] { Close(); };
    StatusBar1 = AddStatusBar(*this);
}

void TfrmSummerTime::CreateRequests() {
    auto make = [this](const VnSNMPVarDesc *table) {
        auto binding = std::make_unique<VnSNMPRequest2Edits>(this);
        binding->request.varList = VnSNMPVarList(table, SVT_SV, 0);
        // btnRefreshClick and ShowRules use the bound texts as soon as Refresh returns, so the
        // read has to be finished by then.
        binding->asyncMode = 0;
        binding->SetStatusTarget(StatusBar1->Panel(0));
        return binding;
    };
    status_ = make(kStatusList);
    status_->BindComboBox(kSummerTimeStatus, cbxTimeStatus);
    status_->BindEdit(kOffset, "%i{n30x120l3}", {edtTimeOffset});
    repeat_ = make(kRepeatList);
    repeat_->BindEdit(0, "%s", {edt_RepeatStart});
    repeat_->BindEdit(1, "%s", {edt_RepeatEnd});
    annual_ = make(kAnnualList);
    annual_->BindEdit(0, "%s", {edt_AnnualStart});
    annual_->BindEdit(1, "%s", {edt_AnnualEnd});
}

// Leaves out CheckBox1 and CheckBox2, so that picking another status clears the rule ticks but
// keeps those for the status and the offset.
std::vector<TCheckBox *> TfrmSummerTime::RuleBoxes() const { return {CheckBox3, CheckBox4, CheckBox5, CheckBox6}; }

void TfrmSummerTime::TickAll(bool ticked) {
    for (TCheckBox *box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6})
        box->SetChecked(ticked);
}

// Runs when the operator picks a status and also after each status read. The rule ticks are
// cleared so that a row about to be hidden cannot stay ticked and be sent by PrepareRule.
void TfrmSummerTime::cbxTimeStatusChange() {
    const std::string status = cbxTimeStatus->Text();
    for (TCheckBox *box : RuleBoxes())
        box->SetChecked(false);
    // At most one of these is true. With "disable" both are false, and all four rows are hidden.
    const bool repeating = status == "repeating";
    const bool annual = status == "annual";
    repeatStart_.Show(repeating);
    repeatEnd_.Show(repeating);
    // The annual rows take the repeating rows' place when they are shown.
    annualStart_.MoveTo(annual ? kRepeatStartTop : kAnnualStartTop);
    annualEnd_.MoveTo(annual ? kRepeatEndTop : kAnnualEndTop);
    annualStart_.Show(annual);
    annualEnd_.Show(annual);
}

bool TfrmSummerTime::AnyBusy() const { return status_->busy || repeat_->busy || annual_->busy; }

void TfrmSummerTime::btnRefreshClick() {
    if (AnyBusy())
        return;
    RunReportingErrors(*status_, [this] {
        const bool read = status_->Refresh();
        // Called even when the read failed, so that the visible rows match the status box. The
        // rules are read only after a good read, since an old status could pick the wrong table.
        cbxTimeStatusChange();
        if (read)
            ShowRules();
    });
}

void TfrmSummerTime::ShowRules() {
    const std::string status = cbxTimeStatus->Text();
    if (status == "disable")
        return;
    if (status == "repeating") {
        if (repeat_->Refresh())
            ShowRepeatRule();
    } else if (status == "annual") {
        if (annual_->Refresh())
            ShowAnnualRule();
    } else {
        // Any text outside the three in kStatusPairs, an empty one included, ends up here.
        MessageBox(kTimeStatusErrorMessage);
    }
}

// Both texts are decoded before a control changes. If either fails, the rows keep what they showed
// instead of mixing a new start with an old end.
void TfrmSummerTime::ShowRepeatRule() {
    const auto start = DecodeRepeatRule(edt_RepeatStart->Text());
    const auto end = DecodeRepeatRule(edt_RepeatEnd->Text());
    if (!start || !end)
        return;
    auto show = [](const RepeatRuleFields &rule, TComboBox *week, TComboBox *weekday, TComboBox *month, TEdit *hour,
                   TEdit *minute) {
        week->SetItemIndex(rule.weekIndex);
        weekday->SetItemIndex(rule.weekdayIndex);
        month->SetItemIndex(rule.monthIndex);
        hour->SetText(std::to_string(rule.hour));
        minute->SetText(std::to_string(rule.minute));
    };
    // The lists go in as week, weekday, month, while the row on screen starts with the month. All
    // three are TComboBox, so a swapped pair would still compile.
    show(*start, cbxRepeatWeekS, cbxRepeatWeekdayS, cbxRepeatMonthS, edtRepeatHS, edtRepeatMS);
    show(*end, cbxRepeatWeekE, cbxRepeatWeekdayE, cbxRepeatMonthE, edtRepeatHE, edtRepeatME);
}

void TfrmSummerTime::ShowAnnualRule() {
    const auto start = DecodeAnnualRule(edt_AnnualStart->Text());
    const auto end = DecodeAnnualRule(edt_AnnualEnd->Text());
    if (!start || !end)
        return;
    auto show = [](const AnnualRuleFields &rule, TEdit *day, TComboBox *month, TEdit *hour, TEdit *minute) {
        day->SetText(std::to_string(rule.day));
        month->SetItemIndex(rule.monthIndex);
        hour->SetText(std::to_string(rule.hour));
        minute->SetText(std::to_string(rule.minute));
    };
    show(*start, edtAnnualDayS, cbxAnnualMonthS, edtAnnualHS, edtAnnualMS);
    show(*end, edtAnnualDayE, cbxAnnualMonthE, edtAnnualHE, edtAnnualME);
}

// Returns false, after a message, when the set must stop. On true, rule points to the binding to
// write, or is null when no rule row is ticked; the form keeps ownership. The hidden edits change
// only after both ends have been encoded, so a refused time leaves them as they were.
bool TfrmSummerTime::PrepareRule(VnSNMPRequest2Edits *&rule) {
    rule = nullptr;
    if (!CheckBox3->Checked() && !CheckBox4->Checked()) {
        if (!CheckBox5->Checked() && !CheckBox6->Checked())
            return true;
        // Start and end go out in one write, so a single tick is not enough.
        if (!CheckBox5->Checked() || !CheckBox6->Checked()) {
            MessageBox(kAnnualTogetherMessage);
            return false;
        }
        const auto start = EncodeAnnualRule({TypedNumber(edtAnnualDayS->Text()), cbxAnnualMonthS->ItemIndex(),
                                             TypedNumber(edtAnnualHS->Text()), TypedNumber(edtAnnualMS->Text())});
        const auto end = EncodeAnnualRule({TypedNumber(edtAnnualDayE->Text()), cbxAnnualMonthE->ItemIndex(),
                                           TypedNumber(edtAnnualHE->Text()), TypedNumber(edtAnnualME->Text())});
        if (!start || !end) {
            MessageBox(kTimeErrorMessage);
            return false;
        }
        edt_AnnualStart->SetText(*start);
        edt_AnnualEnd->SetText(*end);
        rule = annual_.get();
        return true;
    }
    // A ticked repeating row decides, whatever the annual boxes say.
    if (!CheckBox3->Checked() || !CheckBox4->Checked()) {
        MessageBox(kRepeatTogetherMessage);
        return false;
    }
    const auto start = EncodeRepeatRule({cbxRepeatWeekS->ItemIndex(), cbxRepeatWeekdayS->ItemIndex(),
                                         cbxRepeatMonthS->ItemIndex(), TypedNumber(edtRepeatHS->Text()),
                                         TypedNumber(edtRepeatMS->Text())});
    const auto end = EncodeRepeatRule({cbxRepeatWeekE->ItemIndex(), cbxRepeatWeekdayE->ItemIndex(),
                                       cbxRepeatMonthE->ItemIndex(), TypedNumber(edtRepeatHE->Text()),
                                       TypedNumber(edtRepeatME->Text())});
    if (!start || !end) {
        MessageBox(kTimeErrorMessage);
        return false;
    }
    edt_RepeatStart->SetText(*start);
    edt_RepeatEnd->SetText(*end);
    rule = repeat_.get();
    return true;
}

void TfrmSummerTime::btnSetClick() {
    if (AnyBusy())
        return;
    // Status and offset share one binding, so a tick on either is enough to send it.
    const bool statusTicked = CheckBox1->Checked() || CheckBox2->Checked();
    if (CheckBox2->Checked()) {
        const int offset = TypedNumber(edtTimeOffset->Text());
        if (std::find(std::begin(kOffsets), std::end(kOffsets), offset) == std::end(kOffsets)) {
            MessageBox(kTimeOffsetErrorMessage);
            return;
        }
    }
    // Every ticked part is checked before the first of them is sent.
    VnSNMPRequest2Edits *rule = nullptr;
    if (!PrepareRule(rule))
        return;
    if (!statusTicked && !rule)
        return;
    bool written = false;
    // The status goes first, and a refused status write keeps the rule from being sent. sent
    // starts as true so that a rule ticked alone still goes out. written is set at the very end,
    // so an exception on the way leaves it false.
    RunReportingErrors(*status_, [&] {
        bool sent = true;
        if (statusTicked) {
            FeatureWrite write(*status_);
            // A ticked item is replaced by -1 and so not withheld: with only the offset ticked the
            // list is {0, -1}, and just kOffset is sent.
            write.Withhold({CheckBox1->Checked() ? -1 : kSummerTimeStatus, CheckBox2->Checked() ? -1 : kOffset});
            sent = write.Send();
        }
        if (sent && rule) {
            FeatureWrite write(*rule);
            sent = write.Send();
        }
        written = sent;
    });
    // A refusal stays in the status line, and the boxes stay ticked for another try.
    if (!written)
        return;
    // Reached only when everything ticked was written. If the rule is refused after the status
    // went through, all ticks stay, and another try sends the status again as well.
    TickAll(false);
    btnRefreshClick();
}
