/*
 * Shows the table of time ranges and writes one row at a time through binding_, which ties the
 * table's columns to the controls. The weekdays take a detour: their column is bound to the hidden
 * label tempText, and the window converts between its text and seven check boxes. Selecting a row
 * fills the controls and switches the buttons from adding to editing and deleting. An add or edit
 * passes the checks, builds the days text, writes, and then has the table read again. While a walk
 * of the table runs, dataComplete is false and holds back further walks and writes.
 */
#include "features/timerange/TimeRangeForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <algorithm>
#include <tuple>

namespace {

// The values are positions in kTimeRangeTable and name the columns in the bindings and in
// Withhold, so both lists must keep the same order.
enum TimeRangeItem { kName, kDays, kStart, kEnd, kTimeRangeStatus };

const VnSNMPVarDesc kTimeRangeTable[] = {
    {ENTERPRISE_ROOT ".12.50.3.1.1.1", "Range Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.50.3.1.1.2", "Select Days", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.50.3.1.1.3", "Start Time", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.50.3.1.1.4", "End Time", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.50.3.1.1.5", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr}};

// Items of the status box: active, createAndGo, destroy.
constexpr int kTimeRangeCreateAndGoItem = 1;
constexpr int kTimeRangeDestroyItem = 2;

// Each comma belongs to the name after it, so the texts are simply joined: Monday and Wednesday
// give "MON,WED". DaysOf finds no day in this form, because it looks for the mixed-case names
// below.
constexpr const char *kWrittenDays[] = {"MON", ",TUE", ",WED", ",THU", ",FRI", ",SAT", ",SUN"};
constexpr const char *kReadDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr const char *kDayCaptions[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

} // namespace

std::string DaysText(const std::array<bool, 7> &mondayToSunday) {
    std::string text;
    for (std::size_t day = 0; day < mondayToSunday.size(); ++day)
        if (mondayToSunday[day])
            text += kWrittenDays[day];
    return text;
}

// A plain substring search, so separators and order do not matter: "Mon,Wed" sets entries 0 and 2,
// and an empty text sets none.
std::array<bool, 7> DaysOf(const std::string &text) {
    std::array<bool, 7> days{};
    for (std::size_t day = 0; day < days.size(); ++day)
        days[day] = text.find(kReadDays[day]) != std::string::npos;
    return days;
}

TTimeRangeForm::TTimeRangeForm(TForm *owner) : TForm(owner, "TimeRangeForm") {
    SetCaption("Time Range Form");
    SetPosition(poScreenCenter);
    SetClientSize(467, 386);
    CreateControls();
    OnClose = [this](TCloseAction &) { FormClose(); };

    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(kTimeRangeTable, MVT_UMV, 1);
    binding_->BindListView(ListView1, true);
    // The window decides itself which detail controls a selected row enables.
    binding_->enableOnSelect = 0;
    binding_->BindEdit(kName, "%s", {edtName});
    binding_->BindChoice(kDays, tempText);
    binding_->BindEdit(kStart, "%s", {edtStart});
    binding_->BindEdit(kEnd, "%s", {edtEnd});
    binding_->BindComboBox(kTimeRangeStatus, cbxStatus);
    binding_->SetStatusTarget(StatusBar1->Panel(0));
    binding_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
        // Replaces the library's failure report: show it ourselves.
        if (error.code != 0)
            binding.ShowStatus(error.message);
        // Set after a failed read as well; otherwise ReadyToWrite and btnGetClick would refuse
        // from then on.
        dataComplete = true;
        for (TCheckBox *box : DayBoxes())
            box->SetEnabled(true);
    };
    ShowRowButtons(false);
    // Comes last because the read needs the controls, the bindings and the callback in place.
    btnGetClick();
}

TTimeRangeForm::~TTimeRangeForm() = default;

void TTimeRangeForm::CreateControls() {
    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(8, 8, 451, 150);
    ListView1->OnSelectItem = [this](TListItem *, bool selected) { RowSelected(selected); };

    AddCaption(this, "Name", 8, 172);
    edtName = new TEdit(this, "edtName");
    edtName->SetBounds(60, 168, 160, 21);
    AddCaption(this, "Status", 240, 172);
    cbxStatus = new TComboBox(this, "cbxStatus");
    cbxStatus->SetBounds(290, 168, 120, 21);

    GroupBox1 = new TGroupBox(this, "GroupBox1");
    GroupBox1->SetCaption("Weekdays");
    GroupBox1->SetBounds(8, 198, 451, 70);
    // Pointers to the members let the loop fill them, Monday first as in kDayCaptions. Four boxes
    // fit a row: Saturday, day 5, lands in column 1 of the second row, at x 120 and y 44.
    TCheckBox **boxes[] = {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7};
    for (std::size_t day = 0; day < 7; ++day) {
        *boxes[day] = new TCheckBox(GroupBox1, "CheckBox" + std::to_string(day + 1));
        (*boxes[day])->SetCaption(kDayCaptions[day]);
        (*boxes[day])->SetBounds(12 + static_cast<int>(day % 4) * 108, 20 + static_cast<int>(day / 4) * 24, 100, 17);
    }

    GroupBox2 = new TGroupBox(this, "GroupBox2");
    GroupBox2->SetCaption("Daily");
    GroupBox2->SetBounds(8, 272, 451, 50);
    AddCaption(GroupBox2, "Start Time(Time hh:mm:ss )", 12, 22);
    edtStart = new TEdit(GroupBox2, "edtStart");
    edtStart->SetBounds(160, 18, 70, 21);
    AddCaption(GroupBox2, "End Time(Time hh:mm:ss )", 240, 22);
    edtEnd = new TEdit(GroupBox2, "edtEnd");
    edtEnd->SetBounds(372, 18, 70, 21);

    // Never visible: it carries the days text between the binding and the check boxes.
    tempText = new TStaticText(this, "tempText");
    tempText->SetBounds(8, 330, 100, 13);
    tempText->Hide();

    int left = 8;
    const std::tuple<TButton **, const char *, const char *> buttons[] = {
        {&btnGet, "btnGet", "Refresh"}, {&btnAdd, "btnAdd", "Add"}, {&btnSet, "btnSet", "Edit"},
        {&btnDelete, "btnDelete", "Delete"}, {&btnClose, "btnClose", "Close"}};
    for (auto [button, name, caption] : buttons) {
        *button = new TButton(this, name);
        (*button)->SetCaption(caption);
        (*button)->SetBounds(left, 332, 80, 25);
        left += 92;
    }
    btnGet->OnClick = [this] { btnGetClick(); };
    btnAdd->OnClick = [this] { btnAddClick(); };
    btnSet->OnClick = [this] { btnSetClick(); };
    btnDelete->OnClick = [this] { btnDeleteClick(); };
    btnClose->OnClick = [this] { Close(); };
    StatusBar1 = AddStatusBar(*this);
}

// Monday first, so an index here means the same day as in DaysText and DaysOf.
std::array<TCheckBox *, 7> TTimeRangeForm::DayBoxes() const {
    return {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
}

// Switches between two modes. With a row selected, only Edit and Delete work, and name and status
// are locked because the row supplies them; without one, only Add works and both can be entered.
void TTimeRangeForm::ShowRowButtons(bool rowSelected) {
    btnSet->SetEnabled(rowSelected);
    btnDelete->SetEnabled(rowSelected);
    btnAdd->SetEnabled(!rowSelected);
    edtName->SetEnabled(!rowSelected);
    cbxStatus->SetEnabled(!rowSelected);
}

void TTimeRangeForm::RowSelected(bool selected) {
    ShowRowButtons(selected);
    if (!selected) {
        Reset();
        return;
    }
    // The row reaches the controls first, so the days text can tick the boxes.
    binding_->ReadSelectedRow();
    // Fills tempText along with the edits, so it must run before DaysOf reads the caption.
    binding_->ShowValues();
    const auto days = DaysOf(tempText->Caption());
    const auto boxes = DayBoxes();
    for (std::size_t day = 0; day < boxes.size(); ++day)
        boxes[day]->SetChecked(days[day]);
}

// Empties what the user sees; tempText keeps its old text until a row is shown or TakeDays runs.
void TTimeRangeForm::Reset() {
    cbxStatus->SetItemIndex(-1);
    edtStart->Clear();
    edtEnd->Clear();
    edtName->Clear();
    for (TCheckBox *box : DayBoxes())
        box->SetChecked(false);
}

void TTimeRangeForm::btnGetClick() {
    if (!binding_ || !dataComplete || binding_->busy)
        return;
    // Cleared before the call: if the callback ran inside Refresh, clearing afterwards would undo
    // its true and lock the window.
    dataComplete = false;
    try {
        if (!binding_->Refresh())
            dataComplete = true;
    } catch (const std::exception &e) {
        // Refresh threw, so the flag is restored here, as it is above when Refresh returns false.
        dataComplete = true;
        binding_->ShowStatus(e.what());
    }
}

bool TTimeRangeForm::ReadyToWrite() {
    if (dataComplete && !binding_->busy)
        return true;
    MessageBox(kRangeDataNotCompleteMessage);
    return false;
}

// Stops at the first missing entry, so the user gets one message at a time. The times need only be
// non-empty here.
bool TTimeRangeForm::CommonChecksPass() {
    const auto boxes = DayBoxes();
    if (std::none_of(boxes.begin(), boxes.end(), [](TCheckBox *box) { return box->Checked(); })) {
        MessageBox(kSelectWeekdaysMessage);
        return false;
    }
    if (edtStart->Text().empty()) {
        MessageBox(kSelectStartMessage);
        return false;
    }
    if (edtEnd->Text().empty()) {
        MessageBox(kSelectEndMessage);
        return false;
    }
    return true;
}

// Must run before Write, which takes the days from tempText and not from the boxes.
void TTimeRangeForm::TakeDays() {
    std::array<bool, 7> days{};
    const auto boxes = DayBoxes();
    for (std::size_t day = 0; day < boxes.size(); ++day)
        days[day] = boxes[day]->Checked();
    tempText->SetCaption(DaysText(days));
}

bool TTimeRangeForm::Write() {
    // Forget the previous refusal, or RefreshAfter would show it again after this write.
    localRefusal_.clear();
    try {
        FeatureWrite write(*binding_);
        // A changed or deleted range is the selected row, whatever the name edit holds.
        if (ListView1->Selected())
            write.Withhold({kName});
        return write.Send();
    } catch (const std::exception &e) {
        // Refused before anything was sent, such as a name too long for the
        // row's OID: the library's message.
        localRefusal_ = e.what();
        binding_->ShowStatus(localRefusal_);
        return false;
    }
}

void TTimeRangeForm::RefreshAfter(bool written) {
    if (written) {
        btnGetClick();
        return;
    }
    // A blocking read that keeps the refusal in the status line: the
    // switch's, or the one made here, which the switch never heard of.
    RefreshAfterWrite(*binding_, false);
    if (!localRefusal_.empty())
        binding_->ShowStatus(localRefusal_);
}

void TTimeRangeForm::btnAddClick() {
    if (!ReadyToWrite())
        return;
    // Set ahead of the checks, so the box stays on this item when one of them fails.
    cbxStatus->SetItemIndex(kTimeRangeCreateAndGoItem);
    if (!CommonChecksPass())
        return;
    TakeDays();
    RefreshAfter(Write());
}

void TTimeRangeForm::btnSetClick() {
    // The order matters: without a selected row the click is ignored silently, and only then can
    // the other two show their messages.
    if (!ListView1->Selected() || !ReadyToWrite() || !CommonChecksPass())
        return;
    TakeDays();
    // An edited range keeps its status; the selected row names it.
    cbxStatus->SetItemIndex(0);
    // The result is kept because AfterRowWrite has to come between: Write still needs the
    // selection and the control values, while the new read should start with neither.
    const bool written = Write();
    AfterRowWrite();
    RefreshAfter(written);
}

// Skips the weekday and time checks, which a row about to be destroyed does not need.
void TTimeRangeForm::btnDeleteClick() {
    if (!ListView1->Selected() || !ReadyToWrite())
        return;
    cbxStatus->SetItemIndex(kTimeRangeDestroyItem);
    const bool written = Write();
    AfterRowWrite();
    RefreshAfter(written);
}

// Sets the buttons and fields itself, giving the same state as RowSelected(false), so the result
// does not depend on the list reporting the deselection.
void TTimeRangeForm::AfterRowWrite() {
    ListView1->SetSelected(nullptr);
    ShowRowButtons(false);
    Reset();
}

void TTimeRangeForm::FormClose() {
    ListView1->SetSelected(nullptr);
    StopAndAwait(*binding_);
}
