/*
 * Shows the switch's spanning-tree version and bridge timers in a dialog and writes back what the
 * user enters. Three requests share the form: one bound to the visible boxes, one to a hidden list
 * with the MSTP settings, one to a hidden label with the tree's state. The controls must exist
 * before the requests are bound to them. Set checks the input, writes through the list for MSTP or
 * through the boxes otherwise, reads the values back, and then updates the version label in the
 * owner window, which Refresh uses to decide how Hello Time is shown.
 */
#include "features/l2/STPInfoForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnModuleTexts.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/ProgressForms.h"
#include "configwin/TypedInputChecks.h"
#include "features/l2/L2PortSupport.h"
#include "features/l2/StpObjects.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <array>

namespace {

// The texts matter as much as the numbers: the chosen text is compared with kMstpText and stored
// in the owner's version label, so "mstp" must be spelled the same in both places.
const VnOptionPair kStpVersionPairs[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {0, nullptr}};
const VnOptionList kStpVersionOptions(kStpVersionPairs);

#define STP_OID(n) ENTERPRISE_ROOT ".12.15.1." #n
// Positions are used as indexes: CreateRequests binds controls to entries 0 to 6, and kMstp picks
// its entries by position. A new entry in the middle shifts both, along with the columns WriteMstp
// fills.
const VnSNMPVarDesc kBridge[] = {
    {STP_OID(2), "STP Version", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kStpVersionOptions},
    {STP_OID(3), "Max Age", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {STP_OID(4), "Hello Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {STP_OID(5), "Forward Delay", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {STP_OID(6), "Max Hops", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {STP_OID(7), "TX Hold Count", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {STP_OID(8), "Forward BPDU", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {nullptr},
};
// The bridge list without Hello Time.
const VnSNMPVarDesc kMstp[] = {
    kBridge[0], kBridge[1], kBridge[3], kBridge[4], kBridge[5], kBridge[6], {nullptr},
};
#undef STP_OID

// Constraint specs of the bridge edits.
constexpr const char *kMaxAgeSpec = "%i{n600x4000l4a}";
constexpr const char *kHelloTimeSpec = "%i{n100x200l3a}";
constexpr const char *kForwardDelaySpec = "%i{n400x3000l4a}";
constexpr const char *kMaxHopsSpec = "%i{n6x40l2a}";
constexpr const char *kTxHoldCountSpec = "%i{n1x10l2a}";

constexpr const char *kEmptyFieldMessage = "Don't Leave Empty Fileds !";
constexpr const char *kDataErrorMessage = "Data Error !";
constexpr const char *kMaxHopsMessage = "Priority value is wrong!";
constexpr const char *kNotReadMessage = "Get data not complete";
constexpr const char *kMstpText = "mstp";
constexpr const char *kDefaultHelloTime = "200";
constexpr long kMaxHopsLimit = 65535;
constexpr uint32_t kStpTimeout = 300;

} // namespace

TSTP_Info::TSTP_Info(TForm *owner) : TForm(owner, "STP_Info") {
    SetCaption("Spanning Tree Information");
    SetBorderStyle(bsDialog);
    SetClientSize(378, 287);
    SetPosition(poMainFormCenter);
    CreateControls();
    SetCaption("Spanning Tree Control : " + deviceAddressText);
    OnClose = [this](TCloseAction &) {
        for (VnSNMPRequest2Edits *binding : {mstpRequest_.get(), stateRequest_.get(), bridgeRequest_.get()})
            if (binding)
                StopAndAwait(*binding);
    };
    CreateRequests();
}

// Defined here because unique_ptr needs the full VnSNMPRequest2Edits type to delete it, and the
// header only declares that class.
TSTP_Info::~TSTP_Info() = default;

void TSTP_Info::CreateControls() {
    struct Field {
        const char *caption;
        const char *name;
        TEdit **edit;
    };
    AddCaption(this, "STP Version", 16, 14);
    Combo_STPVersion = new TComboBox(this, "Combo_STPVersion");
    Combo_STPVersion->SetBounds(190, 10, 100, 21);
    Combo_STPVersion->OnChange = [this] { Combo_STPVersionChange(); };
    const std::array<Field, 5> fields = {{
        {"Max Age (600-4000ms)", "ET_AgingTime", &ET_AgingTime},
        {"Hello Time (100-200ms)", "ET_HelloTime", &ET_HelloTime},
        {"Forward Delay (400-3000ms)", "ET_ForwardDelay", &ET_ForwardDelay},
        {"Max Hops (6-40)", "ET_Priority", &ET_Priority},
        {"TX Hold Count (1-10)", "ED_TxHoldCount", &ED_TxHoldCount},
    }};
    int top = 38;
    for (const Field &field : fields) {
        AddCaption(this, field.caption, 16, top + 4);
        *field.edit = new TEdit(this, field.name);
        (*field.edit)->SetBounds(190, top, 100, 21);
        top += 28;
    }
    AddCaption(this, "Forwarding BPDU", 16, top + 4);
    Combo_BPDU = new TComboBox(this, "Combo_BPDU");
    Combo_BPDU->SetBounds(190, top, 100, 21);

    for (const char *note : {"Notes : 2*(Forward Delay - 100) >= Max Age", "Max Age>= 2*(Hello Time + 100)"}) {
        top += 22;
        TLabel *label = AddCaption(this, note, 16, top + 6);
        TFont font = label->Font();
        font.Color = clRed;
        label->SetFont(font);
    }

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(0, 0, 10, 10);
    ListView1->Hide();
    lbMSTPState = new TLabel(this, "lbMSTPState");
    lbMSTPState->Hide();
    BT_Get = AddButton(this, "BT_Get", "Refresh", 296, 10, [this] { BT_GetClick(); });
    BT_Set = AddButton(this, "BT_Set", "Set", 296, 42, [this] { BT_SetClick(); });
    StatusBar1 = AddStatusBar(*this);
}

// Builds and reads the three requests in turn; an exception ends the sequence and goes to the
// status bar. bridgeRequest_ is created last, so when it is set the other two are too. The button
// handlers rely on this and test bridgeRequest_ alone.
void TSTP_Info::CreateRequests() {
    try {
        mstpRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        mstpRequest_->request.varList = VnSNMPVarList(kMstp, SVT_SV, 0);
        mstpRequest_->request.timeout = kStpTimeout;
        mstpRequest_->BindListView(ListView1, true);
        mstpRequest_->SetStatusTarget(StatusBar1->Panel(0));
        mstpRequest_->Refresh();

        stateRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        stateRequest_->request.varList = VnSNMPVarList(kStpStateList, SVT_SV, 0);
        stateRequest_->asyncMode = 0;
        stateRequest_->BindChoice(0, lbMSTPState);
        stateRequest_->SetStatusTarget(StatusBar1->Panel(0));
        stateRequest_->Refresh();

        bridgeRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        bridgeRequest_->request.varList = VnSNMPVarList(kBridge, SVT_SV, 0);
        bridgeRequest_->request.timeout = kStpTimeout;
        bridgeRequest_->asyncMode = 0;
        bridgeRequest_->BindComboBox(0, Combo_STPVersion);
        bridgeRequest_->BindEdit(1, kMaxAgeSpec, {ET_AgingTime});
        bridgeRequest_->BindEdit(2, kHelloTimeSpec, {ET_HelloTime});
        bridgeRequest_->BindEdit(3, kForwardDelaySpec, {ET_ForwardDelay});
        bridgeRequest_->BindEdit(4, kMaxHopsSpec, {ET_Priority});
        bridgeRequest_->BindEdit(5, kTxHoldCountSpec, {ED_TxHoldCount});
        bridgeRequest_->BindComboBox(6, Combo_BPDU);
        bridgeRequest_->SetStatusTarget(StatusBar1->Panel(0));
        bridgeRequest_->Refresh();
    } catch (const std::exception &e) {
        ShowStatusText(StatusBar1, e.what());
    }
    // Comes after the reads, because the bridge read also fills Hello Time; under MSTP the box has
    // to end up empty and disabled.
    if (CurrentVersion() == kMstpText)
        ShowHelloTimeFor(kMstpText, false);
}

// Looks the label up by name among the owner's children at every call. Without an owner or such a
// label it returns null, CurrentVersion gives an empty string, and the form behaves as for a
// version other than MSTP.
TStaticText *TSTP_Info::MainVersionText() const {
    return Owner() ? Owner()->findChild<TStaticText *>("ST_Version") : nullptr;
}

std::string TSTP_Info::CurrentVersion() const {
    const TStaticText *version = MainVersionText();
    return version ? version->Caption() : std::string();
}

// Under MSTP the box is emptied, greyed and disabled. For another version it is enabled, and
// resetValue decides whether the text becomes 200 or stays as it is.
void TSTP_Info::ShowHelloTimeFor(const std::string &version, bool resetValue) {
    const bool mstp = version == kMstpText;
    ET_HelloTime->SetEnabled(!mstp);
    ET_HelloTime->SetColor(mstp ? clBtnFace : clWindow);
    if (mstp)
        ET_HelloTime->SetText({});
    else if (resetValue)
        ET_HelloTime->SetText(kDefaultHelloTime);
}

void TSTP_Info::Combo_STPVersionChange() { ShowHelloTimeFor(Combo_STPVersion->Text(), true); }

void TSTP_Info::BT_GetClick() {
    if (!bridgeRequest_ || bridgeRequest_->busy)
        return;
    RunReportingErrors(*bridgeRequest_, [this] {
        bridgeRequest_->Refresh();
        // The owner's version label decides here, not the combo box. The other branch enables
        // Hello Time without touching its text, since the bridge read is what fills it.
        if (CurrentVersion() == kMstpText) {
            RefreshWhenIdle(*mstpRequest_, StatusBar1->Panel(0));
            stateRequest_->Refresh();
            ShowHelloTimeFor(kMstpText, false);
        } else {
            stateRequest_->Refresh();
            ET_HelloTime->SetEnabled(true);
            ET_HelloTime->SetColor(clWindow);
        }
    });
}

// Checks in order: no empty box, the relations between the timers, then each value's own range.
// The first failure ends it. With mstp true Hello Time is left out throughout, since its box is
// empty then.
bool TSTP_Info::CheckBridgeInput(bool mstp) {
    // TX Hold Count is checked with the timers: an empty one would go out as 0.
    for (TEdit *edit : {ET_Priority, ET_AgingTime, ET_ForwardDelay, ED_TxHoldCount})
        if (edit->Text().empty()) {
            MessageBox(kEmptyFieldMessage);
            return false;
        }
    const long maxAge = NumberOrMinusOne(ET_AgingTime->Text());
    const long forwardDelay = NumberOrMinusOne(ET_ForwardDelay->Text());
    // Same as requiring Max Age <= 2*(Forward Delay - 100). A delay of 1500 allows a Max Age up to
    // 2800; with 1000 the limit is 1800, so 2000 is refused.
    if (2 * forwardDelay - 200 < maxAge) {
        MessageBox(kDataErrorMessage);
        return false;
    }
    if (NumberOrMinusOne(ET_Priority->Text()) > kMaxHopsLimit) {
        MessageBox(kMaxHopsMessage);
        return false;
    }
    if (!mstp) {
        if (ET_HelloTime->Text().empty()) {
            MessageBox(kEmptyFieldMessage);
            return false;
        }
        // Same as requiring Max Age >= 2*(Hello Time + 100): a Hello Time of 150 needs a Max Age
        // of at least 500.
        if (maxAge < 2 * NumberOrMinusOne(ET_HelloTime->Text()) + 200) {
            MessageBox(kDataErrorMessage);
            return false;
        }
    }
    // What passed the bounds must still convert and lie in its own range.
    return IsAcceptedInput(kMaxAgeSpec, ET_AgingTime->Text()) &&
           IsAcceptedInput(kForwardDelaySpec, ET_ForwardDelay->Text()) &&
           IsAcceptedInput(kMaxHopsSpec, ET_Priority->Text()) &&
           IsAcceptedInput(kTxHoldCountSpec, ED_TxHoldCount->Text()) &&
           (mstp || IsAcceptedInput(kHelloTimeSpec, ET_HelloTime->Text()));
}

bool TSTP_Info::WriteMstp() {
    // The MSTP settings go out through their row: without a row read from
    // the switch there is nothing to write them into.
    if (mstpRequest_->busy || ListView1->ItemCount() == 0) {
        MessageBox(kNotReadMessage);
        return false;
    }
    // The hidden row is overwritten with the form's values in the column order of kMstp: version
    // as caption, then Max Age, Forward Delay, Max Hops, TX Hold Count and Forward BPDU. Another
    // order would put values under the wrong objects.
    TListItem *row = ListView1->Item(0);
    ListView1->SetSelected(row);
    row->SetCaption(Combo_STPVersion->Text());
    row->SetSubItems({ET_AgingTime->Text(), ET_ForwardDelay->Text(), ET_Priority->Text(), ED_TxHoldCount->Text(),
                      Combo_BPDU->Text()});
    bool written = false;
    // written stays false if Send throws. The reread is a call of its own, so it also runs after a
    // failed write and is told the outcome.
    RunReportingErrors(*mstpRequest_, [&] { written = FeatureWrite(*mstpRequest_).Send(); });
    RunReportingErrors(*mstpRequest_, [&] { RefreshAfterWrite(*mstpRequest_, written); });
    return written;
}

bool TSTP_Info::WriteBridge() {
    bool written = false;
    RunReportingErrors(*bridgeRequest_, [&] { written = FeatureWrite(*bridgeRequest_).Send(); });
    RunReportingErrors(*bridgeRequest_, [&] { RefreshAfterWrite(*bridgeRequest_, written); });
    return written;
}

void TSTP_Info::BT_SetClick() {
    if (!bridgeRequest_ || bridgeRequest_->busy || Combo_STPVersion->ItemIndex() < 0)
        return;
    // Copied before the write, because the reread afterwards can change what the combo box shows.
    const std::string version = Combo_STPVersion->Text();
    const bool mstp = version == kMstpText;
    if (!CheckBridgeInput(mstp))
        return;
    if (!(mstp ? WriteMstp() : WriteBridge()))
        return; // ST_Version keeps the version the switch still runs
    // The wait is shown when the version differs from the recorded one and the tree was last read
    // as enabled. The comparison has to come before the label is updated below, or the two would
    // match. Going from stp to rstp with the tree disabled shows no wait but still updates the
    // label.
    if (version != CurrentVersion() && lbMSTPState->Caption() == kStpEnabledText)
        ShowProgressWindow<TProgressForm2>(this, "Set STP Progress", "Change STP Version is doing...");
    if (TStaticText *record = MainVersionText())
        record->SetCaption(version);
}
