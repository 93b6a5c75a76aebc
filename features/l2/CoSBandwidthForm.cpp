/*
 * Shows the maximum rate for each port and class in a list and lets the user set the rate of the
 * selected row or lift the limit. An asynchronous request fills the list, and selecting a row
 * copies its rate into the edit box and the No Limit box. Set checks the input, writes in blocking
 * mode and then reads the table again. The ready flag links these steps: it is false while a read
 * runs, and Set and Refresh refuse to start until it is true. The device's rate 0 appears as the
 * no-limit text in the list and is turned back into 0 for a write.
 */
#include "features/l2/CoSBandwidthForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "configwin/BasicForm.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/l2/L2PortSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

// cosBandwidthCtrlEntry of the enterprise MIB, indexed by port and class.
const VnSNMPVarDesc kBandwidthEntry[] = {
    {ENTERPRISE_ROOT ".12.61.3.9.1.1", "CoS Bandwidth Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.61.3.9.1.2", "CoS Bandwidth CoS ID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.61.3.9.1.4", "CoS Bandwidth Maximum Rate", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};
// These are positions in the array above, not columns: the rate is column 4 but stands third, at
// position 2.
constexpr int kPortEntry = 0;
constexpr int kClassEntry = 1;
constexpr int kRateEntry = CoSBrandWidthNewRequest2Edits::kRateEntry;

constexpr long kMinRate = 64;
constexpr long kMaxRate = 1024000;
// Zero lies below kMinRate, so it cannot be mistaken for a typed rate that passed the range check.
constexpr const char *kNoLimitRate = "0";

} // namespace

// Swaps the text in the received row itself, through the reference, before the base class handles
// the row; done afterwards, the base would have worked with "0". Other rates pass unchanged.
void CoSBrandWidthNewRequest2Edits::RowReceived() {
    std::string &rate = request.varList.Item(kRateEntry).value;
    if (rate == kNoLimitRate)
        rate = kNoLimitText;
    VnSNMPRequest2Edits::RowReceived();
}

TCoSBrandwidthctrlForm::TCoSBrandwidthctrlForm(TForm *owner) : TForm(owner, "CoSBrandwidthctrlForm") {
    SetCaption("CoS Brandwidth Control");
    SetDesignedSize(*this, 545, 532);
    SetPosition(poMainFormCenter);
    // The controls must exist before the request is bound to them below.
    CreateControls();
    // The request may be null when its creation failed, hence the test. Otherwise closing waits
    // until it has stopped, since its callbacks use this window's controls.
    OnClose = [this](TCloseAction &) {
        ListView1->SetSelected(nullptr);
        if (request_)
            StopAndAwait(*request_);
    };
    try {
        request_ = std::make_unique<CoSBrandWidthNewRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kBandwidthEntry, MVT_UMV, 2);
        request_->BindListView(ListView1, false);
        request_->BindChoice(kPortEntry, PortText);
        request_->BindChoice(kClassEntry, ClassIDText);
        // The rate is bound to the hidden TXText, not to rateEdit, which RowSelected fills itself.
        request_->BindChoice(kRateEntry, TXText);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        // Set before StartRefresh so that a quick completion finds it. An error also sets ready,
        // so a failed read does not lock the buttons.
        request_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
            if (error.code != 0)
                binding.ShowStatus(error.message);
            ready = true;
            ShowRowCount(StaticText1, ListView1);
        };
        StartRefresh();
    } catch (const std::exception &e) {
        // The window stays open after a failure, with the reason in the status bar.
        ready = true;
        ShowStatusText(StatusBar1, e.what());
    }
    ShowRowCount(StaticText1, ListView1);
    EditButton->SetEnabled(false);
    PortLabel->SetEnabled(false);
}

TCoSBrandwidthctrlForm::~TCoSBrandwidthctrlForm() = default;

void TCoSBrandwidthctrlForm::CreateControls() {
    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(8, 8, 430, 330);
    ListView1->OnSelectItem = [this](TListItem *, bool) { RowSelected(); };
    // The handler looks up StaticText1 when it runs, so the text may be created after this line as
    // long as the list does not change in between.
    ListView1->OnChange = [this] { ShowRowCount(StaticText1, ListView1); };
    AddCaption(this, "Samples", 450, 300);
    StaticText1 = AddValueText(this, "StaticText1", 450, 318, 60);

    PortLabel = AddCaption(this, "Port Number", 16, 352);
    PortText = AddValueText(this, "PortText", 130, 352, 80);
    AddCaption(this, "Class ID", 16, 378);
    ClassIDText = AddValueText(this, "ClassIDText", 130, 378, 80);
    AddCaption(this, "Maximum Rate", 16, 406);
    rateEdit = new TEdit(this, "rateEdit");
    rateEdit->SetBounds(130, 402, 100, 21);
    AddCaption(this, "Kbit/sec", 236, 406);
    NOLIMITRBT = new TCheckBox(this, "NOLIMITRBT");
    NOLIMITRBT->SetCaption("No Limit");
    NOLIMITRBT->SetBounds(300, 404, 100, 17);
    NOLIMITRBT->OnClick = [this] { NOLIMITRBTClick(); };
    TXText = AddValueText(this, "TXText", 0, 0, 10);
    TXText->Hide();

    GetButton = AddButton(this, "GetButton", "Refresh", 450, 8, [this] { GetButtonClick(); });
    EditButton = AddButton(this, "EditButton", "Set", 450, 40, [this] { EditButtonClick(); });
    StopButton = AddButton(this, "StopButton", "Stop", 450, 72, [this] { StopButtonClick(); });
    CloseButton = AddButton(this, "CloseButton", "Close", 450, 104, [this] {
        StopButtonClick();
        Close();
    });
    StatusBar1 = AddStatusBar(*this);
}

// Needs a valid request_. Stop sets active to 0, so it is raised again before a new read.
void TCoSBrandwidthctrlForm::StartRefresh() {
    ready = false;
    request_->request.active = 1;
    // If the read does not start, no completion will follow to set ready, so it is set here.
    if (!request_->Refresh())
        ready = true;
    ShowRowCount(StaticText1, ListView1);
}

void TCoSBrandwidthctrlForm::RowSelected() {
    if (!ListView1->Selected()) {
        EditButton->SetEnabled(false);
        return;
    }
    EditButton->SetEnabled(true);
    // The binding shows the row after this handler: the rate comes from the row.
    const std::string rate = EntryTextOfRow(*request_, ListView1->Selected(), kRateEntry);
    if (rate == CoSBrandWidthNewRequest2Edits::kNoLimitText) {
        NOLIMITRBT->SetChecked(true);
        // Ticked by code, the box still puts the rate of no limit in place.
        NOLIMITRBTClick();
    } else {
        // The order matters: the click handler empties the edit, so the row's rate has to be
        // written after it.
        NOLIMITRBT->SetChecked(false);
        NOLIMITRBTClick();
        rateEdit->SetText(rate);
    }
}

void TCoSBrandwidthctrlForm::NOLIMITRBTClick() {
    const bool noLimit = NOLIMITRBT->Checked();
    rateEdit->SetEnabled(!noLimit);
    rateEdit->SetColor(noLimit ? clBtnFace : clWindow);
    // Unticking leaves the edit empty, which makes Set ask for a number instead of sending 0.
    rateEdit->SetText(noLimit ? kNoLimitRate : "");
}

void TCoSBrandwidthctrlForm::EditButtonClick() {
    if (!request_ || !ListView1->Selected())
        return;
    if (!ready || request_->busy) {
        MessageBox("Get data not complete");
        return;
    }
    const std::string text = rateEdit->Text();
    if (text.empty()) {
        MessageBox("Please input a rate number!");
        return;
    }
    const long rate = NumberOrMinusOne(text);
    // The helper reports unreadable text as -1, so this test catches that and typed negative
    // numbers alike.
    if (rate < 0) {
        ShowStatusText(StatusBar1, "'" + text + "' is not a valid integer value.");
        return;
    }
    const bool noLimit = NOLIMITRBT->Checked();
    // Without No Limit, 64 and 1024000 pass while 63 and 1024001 are refused. With it the test is
    // skipped, because 0 would fail.
    if (!noLimit && (rate < kMinRate || rate > kMaxRate)) {
        MessageBox("Please input a number between 64 and 1024000!");
        return;
    }
    const std::string sent = noLimit ? kNoLimitRate : std::to_string(rate);
    TXText->SetCaption(sent);
    // Declared outside the lambda so that it stays false if an exception ends the write early.
    bool written = false;
    RunReportingErrors(*request_, [&] {
        ScopedBlockingMode blocking(*request_);
        request_->request.active = 1;
        // The selected row names the port and class; the rate is the one checked here.
        request_->ReadSelectedRow();
        // Must follow ReadSelectedRow, which brings in the row's old rate, possibly as the
        // no-limit text.
        request_->request.varList.Item(kRateEntry).value = sent;
        written = request_->Apply(false, false);
        if (!written)
            request_->ShowStatus(request_->lastWriteError.message);
    });
    // A blocking write has ended here: there is no completion to wait for.
    ready = !ReadAgainAfterWrite(*request_, written);
}

void TCoSBrandwidthctrlForm::GetButtonClick() {
    if (!request_)
        return;
    if (!ready || request_->busy) {
        MessageBox("Get data not complete!");
        return;
    }
    // Set stays off until a row is selected again in the newly read list.
    EditButton->SetEnabled(false);
    PortText->SetCaption(" ");
    RunReportingErrors(*request_, [this] { StartRefresh(); });
}

// Does not wait for the request to end. Set and Refresh also test busy, so ready alone does not
// let them start too early.
void TCoSBrandwidthctrlForm::StopButtonClick() {
    ready = true;
    if (request_)
        request_->request.active = 0;
}
