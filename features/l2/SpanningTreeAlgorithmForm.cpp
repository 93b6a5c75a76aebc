/*
 * Turns the spanning tree on or off through two requests for the same object. One is bound to the
 * combo box, which the user changes and whose choice is sent; the other fills a hidden label that
 * keeps the state last read, so a choice can be compared with it. Set sends the choice, asks first
 * when enabling, and shows a progress window once the switch took it. ReadState then refreshes
 * both box and label.
 */
#include "features/l2/SpanningTreeAlgorithmForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/ProgressForms.h"
#include "features/l2/L2PortSupport.h"
#include "features/l2/StpObjects.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {
constexpr const char *kEnableQuestion = "To enable STP may take a long time. Do you want to go on?";
} // namespace

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(TForm *owner) : TForm(owner, "SpanningTreeAlgorithmForm") {
    SetCaption("Spanning Tree Algorithm");
    SetBorderStyle(bsDialog);
    SetClientSize(361, 115);
    SetPosition(poMainFormCenter);
    AddCaption(this, "Spanning Tree Algorithm", 16, 24);
    ComboBox1 = new TComboBox(this, "ComboBox1");
    ComboBox1->SetBounds(170, 20, 100, 21);
    lbSTPState = new TLabel(this, "lbSTPState");
    lbSTPState->SetBounds(170, 50, 100, 13);
    lbSTPState->Hide();
    GetButton = AddButton(this, "GetButton", "Refresh", 280, 12, [this] { GetButtonClick(); });
    SetButton = AddButton(this, "SetButton", "Set", 280, 44, [this] { SetButtonClick(); });
    StatusBar1 = AddStatusBar(*this);
    OnClose = [this](TCloseAction &) {
        for (VnSNMPRequest2Edits *binding : {request_.get(), stateRequest_.get()})
            if (binding)
                StopAndAwait(*binding);
    };
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kStpStateList, SVT_SV, 0);
        request_->BindComboBox(0, ComboBox1);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        stateRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        stateRequest_->request.varList = VnSNMPVarList(kStpStateList, SVT_SV, 0);
        stateRequest_->asyncMode = 0;
        stateRequest_->BindChoice(0, lbSTPState);
        stateRequest_->SetStatusTarget(StatusBar1->Panel(0));
        ReadState();
    } catch (const std::exception &e) {
        ShowStatusText(StatusBar1, e.what());
    }
}

TSpanningTreeAlgorithmForm::~TSpanningTreeAlgorithmForm() = default;

// The read is skipped while either request is busy. written tells RefreshAfterWrite how the
// preceding write went; a plain refresh passes the default true.
void TSpanningTreeAlgorithmForm::ReadState(bool written) {
    if (!request_ || request_->busy || stateRequest_->busy)
        return;
    RunReportingErrors(*request_, [&] {
        // The hidden state is read again with the box, so that turning the
        // tree off and on again in one window is not taken for no change.
        stateRequest_->Refresh();
        RefreshAfterWrite(*request_, written);
    });
}

void TSpanningTreeAlgorithmForm::GetButtonClick() { ReadState(); }

void TSpanningTreeAlgorithmForm::SetButtonClick() {
    if (!request_ || request_->busy || ComboBox1->ItemIndex() < 0)
        return;
    const std::string chosen = ComboBox1->Text();
    // Stays true when the user cancels the question: ReadState then does a plain reread, which
    // puts the switch's state back in the box.
    bool written = true;
    // Disabling goes out at once, without the question and without comparing the choice with the
    // last state.
    if (chosen == kStpDisabledText) {
        RunReportingErrors(*request_, [&] { written = FeatureWrite(*request_).Send(); });
    } else {
        if (chosen == lbSTPState->Caption())
            return; // already on: nothing to send
        if (MessageBox(kEnableQuestion, {}, mbOKCancel, mtConfirmation) == mrOk) {
            // False until Send reports success, so a write that throws does not open the progress
            // window.
            written = false;
            RunReportingErrors(*request_, [&] { written = FeatureWrite(*request_).Send(); });
            // The wait is for a switch that took the change.
            if (written)
                ShowProgressWindow<TProgressForm>(this, "Enable STP Progress", "Enable STP is doing...");
        }
    }
    ReadState(written);
}
