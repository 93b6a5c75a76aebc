/*
 * Reads the safeguard engine's thresholds, mode, alarm state and status, and writes back only the
 * values whose boxes are ticked. After each read btnGetClick keeps a copy of both thresholds, in
 * the hidden label lbFalling and in lastRising_. btnSetClick depends on these copies:
 * ThresholdsAccepted uses them for a threshold that is not ticked, and the order of the writes is
 * chosen by comparing the new falling value with the old one. Every set that gets as far as
 * sending ends in a new read, which renews the copies for the next one.
 */
#include "features/security/SafeguardCtrlForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/security/SecurityWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <array>
#include <optional>
#include <vector>

namespace {

const VnOptionPair kModePairs[] = {{1, "strict"}, {2, "fuzzy"}, {0, nullptr}};
const VnOptionList kModeOptions(kModePairs);
const VnOptionPair kCurrentStatusPairs[] = {{1, "normal"}, {2, "exhausted"}, {0, nullptr}};
const VnOptionList kCurrentStatusOptions(kCurrentStatusPairs);

const VnSNMPVarDesc kSafeguardSettings[] = {
    {ENTERPRISE_ROOT ".12.19.2.1", "Rising Threshold", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.19.2.2", "Falling Threshold", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.19.2.3", "Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kModeOptions},
    {ENTERPRISE_ROOT ".12.19.2.4", "Alarm Admin State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.19.2.5", "Current Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kCurrentStatusOptions},
    {ENTERPRISE_ROOT ".12.19.2.6", "Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// Positions of the rows in kSafeguardSettings; the two must keep the same order.
enum SafeguardCtrlEntry : int { kRising = 0, kFalling, kMode, kAlarm, kCurrentStatus, kInterval };
// The entries a set may send. The current status and the interval are read-only and stay out; a
// new writable entry belongs here, or it would not be withheld from the other entries' requests.
constexpr std::array<int, 4> kSettable = {kRising, kFalling, kMode, kAlarm};
constexpr const char *kThresholdSpec = "%i{n20x100l3}";
// Threshold() tests these limits, and the range messages in the header spell out the same 20-100,
// so they have to change together.
constexpr int kMinThreshold = 20;
constexpr int kMaxThreshold = 100;

// Parses a threshold, giving nullopt for anything but one to three digits worth 20 to 100. "20"
// and "020" both give 20; "19", "101", "+50" and an empty text are refused. Checking length and
// digits first means std::stoi meets neither text it cannot convert nor a number too large for
// int.
std::optional<int> Threshold(const std::string &text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < kMinThreshold || value > kMaxThreshold)
        return std::nullopt;
    return value;
}

} // namespace

TSafeguardCtrlForm::TSafeguardCtrlForm(TForm *owner) : TForm(owner, "SafeguardCtrlForm") {
    SetCaption("Safeguard Control");
    SetClientSize(420, 260);
    SetPosition(poScreenCenter);
    CreateControls();
    // Closing stops the request and waits while it is busy.
    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };
    // No box is ticked yet, so there is nothing to set; ChecksChanged enables the button later.
    btnSet->SetEnabled(false);
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kSafeguardSettings, SVT_SV, 0);
        request_->BindEdit(kRising, kThresholdSpec, {edtRising});
        request_->BindEdit(kFalling, kThresholdSpec, {edtFalling});
        request_->BindComboBox(kMode, cbxMode);
        request_->BindComboBox(kAlarm, cbxAlarm);
        request_->BindComboBox(kCurrentStatus, cbxCurrentState);
        request_->SetStatusTarget(stbStatus->Panel(0));
        // btnGetClick copies the edits as soon as RefreshWhenIdle returns, so the read has to be
        // finished by then. An asynchronous read would leave it copying the old texts.
        request_->asyncMode = 0;
    } catch (const std::exception &e) {
        stbStatus->Panel(0)->SetText(e.what());
    }
    // Stands outside the try block, but btnGetClick returns at once when request_ is null, so the
    // text of a failed construction stays in the status bar.
    btnGetClick();
}

// Defined here because deleting request_ needs the complete VnSNMPRequest2Edits type, which the
// header only declares.
TSafeguardCtrlForm::~TSafeguardCtrlForm() = default;

void TSafeguardCtrlForm::CreateControls() {
    stbStatus = AddNamedStatusBar(this, "stbStatus", 420);
    const auto check = [this](const char *name, const char *caption, int top) {
        auto *box = new TCheckBox(this, name);
        box->SetCaption(caption);
        box->SetBounds(16, top, 140, 21);
        box->OnClick = [this] { ChecksChanged(); };
        return box;
    };
    ckRising = check("ckRising", "Rising Threshold", 16);
    edtRising = new TEdit(this, "edtRising");
    edtRising->SetBounds(170, 16, 120, 21);
    ckFalling = check("ckFalling", "Falling Threshold", 46);
    edtFalling = new TEdit(this, "edtFalling");
    edtFalling->SetBounds(170, 46, 120, 21);
    ckMode = check("ckMode", "Mode", 76);
    cbxMode = new TComboBox(this, "cbxMode");
    cbxMode->SetBounds(170, 76, 120, 21);
    ckAlarm = check("ckAlarm", "Alarm State", 106);
    cbxAlarm = new TComboBox(this, "cbxAlarm");
    cbxAlarm->SetBounds(170, 106, 120, 21);
    AddCaption(this, "Current State", 36, 136);
    cbxCurrentState = new TComboBox(this, "cbxCurrentState");
    cbxCurrentState->SetBounds(170, 136, 120, 21);
    // The status is read-only on the switch, so its combo box only displays.
    cbxCurrentState->SetEnabled(false);
    lbFalling = new TLabel(this, "lbFalling");
    lbFalling->SetVisible(false);

    const std::array<std::pair<const char *, const char *>, 5> buttons = {{{"btnGet", "Refresh"},
                                                                          {"btnSet", "Set Chekced"},
                                                                          {"btnCheckAll", "Check All"},
                                                                          {"btnClearCheck", "Clear Checks"},
                                                                          {"btnClose", "Close"}}};
    std::array<TButton *, 5> made{};
    // The rows of the table above fix both the position and the member each button is assigned to
    // below. The fifth, Close, has k = 4 and sits at 16 + 132 = 148.
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        made[k] = new TButton(this, buttons[k].first);
        made[k]->SetCaption(buttons[k].second);
        made[k]->SetBounds(310, 16 + 33 * static_cast<int>(k), 95, 25);
    }
    btnGet = made[0];
    btnSet = made[1];
    btnCheckAll = made[2];
    btnClearCheck = made[3];
    btnClose = made[4];
    btnGet->OnClick = [this] { btnGetClick(); };
    btnSet->OnClick = [this] { btnSetClick(); };
    btnCheckAll->OnClick = [this] { SetAllChecks(true); };
    btnClearCheck->OnClick = [this] { SetAllChecks(false); };
    btnClose->OnClick = [this] { Close(); };
}

void TSafeguardCtrlForm::ChecksChanged() {
    btnSet->SetEnabled(ckRising->Checked() || ckFalling->Checked() || ckMode->Checked() || ckAlarm->Checked());
}

void TSafeguardCtrlForm::SetAllChecks(bool checked) {
    for (TCheckBox *box : {ckRising, ckFalling, ckMode, ckAlarm})
        box->SetChecked(checked);
    // Called directly, so the state of Set does not depend on whether SetChecked raises OnClick.
    ChecksChanged();
}

void TSafeguardCtrlForm::btnGetClick() {
    if (!request_ || !RefreshWhenIdle(*request_, stbStatus->Panel(0)))
        return;
    // These copies must be taken right after the read, before the user can type over the edits.
    lbFalling->SetCaption(edtFalling->Text());
    lastRising_ = edtRising->Text();
}

// Checks the pair the switch would end up with, not just the typed texts. With 80 and 40 last read
// and only a rising threshold of 30 ticked, the pair is 30 and 40, and the set is refused. Text in
// an unticked edit is ignored.
bool TSafeguardCtrlForm::ThresholdsAccepted(int &rising, int &falling) {
    const auto typedRising = Threshold(edtRising->Text());
    if (ckRising->Checked() && !typedRising) {
        MessageBox(kRisingRangeMessage);
        return false;
    }
    const auto typedFalling = Threshold(edtFalling->Text());
    if (ckFalling->Checked() && !typedFalling) {
        MessageBox(kFallingRangeMessage);
        return false;
    }
    const auto risingAfter = ckRising->Checked() ? typedRising : Threshold(lastRising_);
    const auto fallingAfter = ckFalling->Checked() ? typedFalling : Threshold(lbFalling->Caption());
    // Equal thresholds pass. The comparison is skipped when neither threshold is ticked, so mode
    // or alarm can be set alone, and when the last read value of the other one is unusable.
    if ((ckRising->Checked() || ckFalling->Checked()) && risingAfter && fallingAfter && *fallingAfter > *risingAfter) {
        MessageBox(kFallingAboveRisingMessage);
        return false;
    }
    // 0 stands for a threshold that is not known; it lies below the allowed minimum, so it cannot
    // be mistaken for a real one.
    rising = risingAfter.value_or(0);
    falling = fallingAfter.value_or(0);
    return true;
}

void TSafeguardCtrlForm::btnSetClick() {
    if (!request_ || request_->busy)
        return;
    int rising = 0, falling = 0;
    if (!ThresholdsAccepted(rising, falling))
        return;
    // Lowering the falling threshold first keeps it below the rising one
    // when both move down; otherwise the rising one goes first.
    const auto lastFalling = Threshold(lbFalling->Caption());
    // Going from 80/60 to 50/30, falling first passes through 80/30, while rising first would pass
    // through 50/60. Going from 50/30 to 80/60, rising first passes through 80/30. With both boxes
    // ticked, falling is a checked typed value and not the 0 for unknown.
    const bool fallingFirst = ckRising->Checked() && ckFalling->Checked() && lastFalling && falling < *lastFalling;
    std::vector<int> order;
    const std::array<std::pair<TCheckBox *, int>, 4> steps = {
        {{fallingFirst ? ckFalling : ckRising, fallingFirst ? kFalling : kRising},
         {fallingFirst ? ckRising : ckFalling, fallingFirst ? kRising : kFalling},
         {ckMode, kMode},
         {ckAlarm, kAlarm}}};
    for (const auto &[box, entry] : steps)
        if (box->Checked())
            order.push_back(entry);
    bool completed = false;
    RunReportingErrors(*request_, [&] {
        for (const int entry : order) {
            FeatureWrite write(*request_);
            // Holds back the other three settable entries, so this request changes one value and
            // the chosen order takes effect at the switch.
            for (const int other : kSettable)
                if (other != entry)
                    write.Withhold({other});
            // Steps already sent stay in force on the switch; nothing is rolled back. The label
            // added to the message, such as "(Mode)", tells the user which step was refused.
            if (!write.Send()) {
                request_->ShowStatus(request_->lastWriteError.message + " (" +
                                     request_->request.varList.Item(entry).label + ")");
                return;
            }
        }
        completed = true;
    });
    // Refresh shows the switch's values; a refusal stays in the status line.
    const std::string outcome = stbStatus->Panel(0)->Text();
    // Reads even after a refusal, because earlier steps may have changed the switch. The read
    // reports to the same status panel, which is why its text is saved first and put back
    // afterwards.
    btnGetClick();
    if (!completed)
        stbStatus->Panel(0)->SetText(outcome);
}
