/*
 * Reads and writes the switch's network time settings through one SNMP binding whose items are
 * tied to the window's fields. The constructor creates the controls, binds them and then asks for
 * the first refresh, an order the binding depends on. A write carries just the ticked fields:
 * Button_SetCheckedClick checks them, withholds the others and then has the settings read again.
 * The tick boxes are cleared by the Refresh button or a successful write, and stay ticked when a
 * write fails.
 */
#include "features/system/NetworkTimeForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "configwin/TypedInputChecks.h"
#include "features/system/SystemFormSupport.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <algorithm>
#include <utility>

namespace {

// Positions in kNetworkTime, used for binding and for Withhold; the table must keep the same
// order.
enum NetworkTimeItem { kTimeState, kTimeSource, kServer1, kServer2, kPollInterval };

// The pair with a null text ends the list; its 0 is not a second value.
const VnOptionPair kTimeSourcePairs[] = {{0, "system"}, {1, "server1"}, {2, "server2"}, {0, nullptr}};
const VnOptionList kTimeSourceOptions(kTimeSourcePairs);

const VnSNMPVarDesc kNetworkTime[] = {
    {ENTERPRISE_ROOT ".12.10.11.1", "Network Time State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.10.11.2", "Time Source", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kTimeSourceOptions},
    {ENTERPRISE_ROOT ".12.10.11.3", "Server1 IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.10.11.4", "Server2 IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.10.11.5", "Poll Interval (30-99999 sec)", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr}};

// Shared by the binding and by the check before a write, so that both work from the same range.
const char *const kPollIntervalSpec = "%i{n30x99999l5}";

} // namespace

TfrmNetwroktime::TfrmNetwroktime(TForm *owner) : TForm(owner, "frmNetwroktime") {
    SetCaption("Netwrok Time");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(444, 226);
    CreateControls();
    // The lambda reads binding_ when the window closes, not here, so it may be set before the
    // binding exists.
    OnClose = [this](TCloseAction &) { StopAndAwait(*binding_); };

    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(kNetworkTime, SVT_SV, 0);
    binding_->BindComboBox(kTimeState, CBox_TimeSate);
    binding_->BindEdit(kTimeSource, "%s", {ED_TimeSource});
    binding_->BindEdit(kServer1, "%s{l16}", {ED_Server1IPAddress});
    binding_->BindEdit(kServer2, "%s{l16}", {ED_ServerIPAddress2});
    binding_->BindEdit(kPollInterval, kPollIntervalSpec, {ED_PollInterval});
    binding_->SetStatusTarget(StatusBar1->Panel(0));
    RefreshWhenIdle(*binding_, StatusBar1->Panel(0));
    ED_TimeSource->SetEnabled(false);
}

// The unique_ptr member needs the complete binding class at this point, which the header does not
// have.
TfrmNetwroktime::~TfrmNetwroktime() = default;

void TfrmNetwroktime::CreateControls() {
    struct Row {
        TCheckBox **box;
        const char *boxName;
        const char *caption;
    };
    // Time Source is read-only and so has no box; its null entry still takes up a row. The rows
    // start at 12, 40, 68, 96 and 124, and the field bounds below repeat these numbers, so a
    // change of spacing has to be made in both places.
    const Row rows[] = {{&CheckBox_TimeState, "CheckBox_TimeState", "Network Time State"},
                        {nullptr, nullptr, "Time Source"},
                        {&CheckBox_Server1IP, "CheckBox_Server1IP", "Server1 IP Address"},
                        {&CheckBox_Server2IP, "CheckBox_Server2IP", "Server2 IP Address"},
                        {&CheckBox_PollInterval, "CheckBox_PollInterval", "Poll Interval[30-99999(sec)]"}};
    int top = 12;
    for (const Row &row : rows) {
        if (row.box) {
            *row.box = new TCheckBox(this, row.boxName);
            (*row.box)->SetBounds(12, top + 2, 17, 17);
        }
        AddCaption(this, row.caption, 36, top + 4);
        top += 28;
    }
    CBox_TimeSate = new TComboBox(this, "CBox_TimeSate");
    CBox_TimeSate->SetBounds(220, 12, 200, 21);
    ED_TimeSource = new TEdit(this, "ED_TimeSource");
    ED_TimeSource->SetBounds(220, 40, 200, 21);
    ED_TimeSource->SetColor(clBtnFace); // the menu colour: a value to read, not to type
    ED_Server1IPAddress = new TEdit(this, "ED_Server1IPAddress");
    ED_Server1IPAddress->SetBounds(220, 68, 200, 21);
    ED_ServerIPAddress2 = new TEdit(this, "ED_ServerIPAddress2");
    ED_ServerIPAddress2->SetBounds(220, 96, 200, 21);
    ED_PollInterval = new TEdit(this, "ED_PollInterval");
    ED_PollInterval->SetBounds(220, 124, 200, 21);

    struct ButtonSpec {
        TButton **button;
        const char *name;
        const char *caption;
    };
    const ButtonSpec buttons[] = {{&Button_Refresh, "Button_Refresh", "Refresh"},
                                  {&Button_SetChecked, "Button_SetChecked", "Set Checked "},
                                  {&Button_CheckAll, "Button_CheckAll", "Check All"},
                                  {&Button_ClearAll, "Button_ClearAll", "Clear All"},
                                  {&Button_Close, "Button_Close", "Close"}};
    int left = 8;
    for (const ButtonSpec &spec : buttons) {
        *spec.button = new TButton(this, spec.name);
        (*spec.button)->SetCaption(spec.caption);
        (*spec.button)->SetBounds(left, 160, 80, 25);
        left += 86;
    }
    Button_Refresh->OnClick = [this] { Button_RefreshClick(); };
    Button_SetChecked->OnClick = [this] { Button_SetCheckedClick(); };
    Button_CheckAll->OnClick = [this] { TickAll(true); };
    Button_ClearAll->OnClick = [this] { TickAll(false); };
    Button_Close->OnClick = [this] { Close(); };
    StatusBar1 = AddStatusBar(*this);
}

// TickAll and the nothing-ticked test both work from this list. A new writable field needs its box
// here and an entry of its own in the Withhold list.
std::vector<TCheckBox *> TfrmNetwroktime::TickBoxes() const {
    return {CheckBox_TimeState, CheckBox_Server1IP, CheckBox_Server2IP, CheckBox_PollInterval};
}

void TfrmNetwroktime::TickAll(bool ticked) {
    for (TCheckBox *box : TickBoxes())
        box->SetChecked(ticked);
}

void TfrmNetwroktime::Button_RefreshClick() {
    RefreshWhenIdle(*binding_, StatusBar1->Panel(0));
    TickAll(false);
}

void TfrmNetwroktime::Button_SetCheckedClick() {
    // With nothing ticked there is nothing to send.
    const auto boxes = TickBoxes();
    if (std::none_of(boxes.begin(), boxes.end(), [](TCheckBox *box) { return box->Checked(); })) {
        binding_->lastOp = 1;
        binding_->ShowStatus(kNothingTickedMessage);
        return;
    }
    const std::pair<TCheckBox *, TEdit *> servers[] = {{CheckBox_Server1IP, ED_Server1IPAddress},
                                                       {CheckBox_Server2IP, ED_ServerIPAddress2}};
    // Only ticked servers are checked, so a bad address beside an unticked box does not block the
    // write. The first bad one ends the click.
    for (auto [box, edit] : servers) {
        if (box->Checked() && !IsDottedIPv4(edit->Text(), kInvalidIpMessage, kInvalidIpMessage)) {
            if (edit->Enabled())
                edit->SetFocus();
            return;
        }
    }
    if (CheckBox_PollInterval->Checked()) {
        // Empty text gets its own message here and never reaches IsAcceptedInput.
        if (ED_PollInterval->Text().empty()) {
            MessageBox(kPollIntervalEmptyMessage);
            if (ED_PollInterval->CanFocus())
                ED_PollInterval->SetFocus();
            return;
        }
        if (!IsAcceptedInput(kPollIntervalSpec, ED_PollInterval->Text()))
            return;
    }
    // Not while the fields are being read: that read would overwrite what the
    // operator typed before it went out.
    if (!IdleOrSaySo(*binding_))
        return;
    // Set only once Send has returned, so it stays false if Send throws, and the ticks then
    // survive for another try.
    bool written = false;
    RunReportingErrors(*binding_, [&] {
        FeatureWrite write(*binding_);
        // Withhold takes the items to leave out. A ticked box puts -1 in its place, which matches
        // no item because they count from 0. With just Server1 ticked the list is {0, -1, 3, 4},
        // so kServer1 goes out. kTimeSource is not listed, being read-only.
        write.Withhold({CheckBox_TimeState->Checked() ? -1 : kTimeState, CheckBox_Server1IP->Checked() ? -1 : kServer1,
                        CheckBox_Server2IP->Checked() ? -1 : kServer2,
                        CheckBox_PollInterval->Checked() ? -1 : kPollInterval});
        written = write.Send();
    });
    RefreshAfterWrite(*binding_, written);
    if (written)
        TickAll(false);
}
