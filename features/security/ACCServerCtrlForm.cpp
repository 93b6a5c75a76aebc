/*
 * Sends one row of the server group membership table to the switch. The constructor creates the
 * controls and then a request object that ties each table column to one of them. From there the
 * button handler checks the fields and has the request write what they hold. A null request_ means
 * that setup failed early, so the handlers test it first.
 */
#include "features/security/ACCServerCtrlForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "configwin/FeatureWindowSupport.h"
#include "features/security/SecurityWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <QTime>

namespace {

const VnOptionPair kRowStatePairs[] = {{1, "add"}, {2, "delete"}, {0, nullptr}};
const VnOptionList kRowStateOptions(kRowStatePairs);

// Server group membership: group name, address and protocol are the index.
const VnSNMPVarDesc kServerGroupMemberEntry[] = {
    {ENTERPRISE_ROOT ".12.5.12.1.1", "Group Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.5.12.1.2", "IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.5.12.1.3", "Auth Protocol", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS, &kAuthProtocolOptions},
    {ENTERPRISE_ROOT ".12.5.12.1.4", "Row State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStateOptions},
    {nullptr},
};
// Positions in kServerGroupMemberEntry, counted from 0. The bindings use them as indexes, so both
// must keep the same order.
enum Entry : int { kGroupName = 0, kAddress, kProtocol, kRowState };

} // namespace

TfrmACCServerCtrl::TfrmACCServerCtrl(TForm *owner) : TForm(owner, "frmACCServerCtrl") {
    SetCaption("AAC Servr Control");
    SetClientSize(330, 200);
    SetPosition(poScreenCenter);
    CreateControls();
    OnClose = [this](TCloseAction &) {
        // request_ is null here when its construction threw. Otherwise an exchange still running
        // is ended before the window goes.
        if (request_)
            StopAndAwait(*request_);
    };
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        // The 3 stands for the leading index columns: group name, address and protocol.
        request_->request.varList = VnSNMPVarList(kServerGroupMemberEntry, MVT_UMV, 3);
        // Group names are 1 to 15 characters on the switch.
        request_->BindEdit(kGroupName, "%s{l15}", {edtGroupName});
        request_->BindEdit(kAddress, "%s{l16}", {edtIPAddr});
        request_->BindComboBox(kProtocol, cbAuthProtocol);
        request_->BindComboBox(kRowState, cbRowState);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->asyncMode = 0;
        request_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
    // Placed after the try block so that the fields start empty whether or not the setup
    // succeeded.
    ClearFields();
}

// Defined here because the header only forward-declares VnSNMPRequest2Edits, and unique_ptr needs
// the complete type to delete it.
TfrmACCServerCtrl::~TfrmACCServerCtrl() = default;

void TfrmACCServerCtrl::CreateControls() {
    StatusBar1 = AddStatusBar(*this);
    const auto row = [this](const char *caption, int top) { AddCaption(this, caption, 16, top); };
    row("Group Name", 16);
    edtGroupName = new TEdit(this, "edtGroupName");
    edtGroupName->SetBounds(130, 16, 170, 21);
    row("IP Address", 46);
    edtIPAddr = new TEdit(this, "edtIPAddr");
    edtIPAddr->SetBounds(130, 46, 170, 21);
    row("Auth Protocol", 76);
    cbAuthProtocol = new TComboBox(this, "cbAuthProtocol");
    cbAuthProtocol->SetBounds(130, 76, 170, 21);
    row("Row State", 106);
    cbRowState = new TComboBox(this, "cbRowState");
    cbRowState->SetBounds(130, 106, 170, 21);
    btn1 = new TButton(this, "btn1");
    btn1->SetCaption("Set");
    btn1->SetBounds(70, 142, 75, 25);
    btn1->OnClick = [this] { btn1Click(); };
    btn2 = new TButton(this, "btn2");
    btn2->SetCaption("Close");
    btn2->SetBounds(180, 142, 75, 25);
    btn2->OnClick = [this] { Close(); };
}

void TfrmACCServerCtrl::ClearFields() {
    edtGroupName->SetText({});
    edtIPAddr->SetText({});
    // Index -1 means nothing chosen, which btn1Click refuses, so the operator has to pick both
    // values.
    cbAuthProtocol->SetItemIndex(-1);
    cbRowState->SetItemIndex(-1);
}

void TfrmACCServerCtrl::btn1Click() {
    if (!request_ || request_->busy)
        return;
    // All four values are needed: three identify the row and the fourth says what happens to it.
    // With Row State still at -1 nothing is sent.
    if (edtGroupName->Text().empty() || edtIPAddr->Text().empty() || cbAuthProtocol->ItemIndex() < 0 ||
        cbRowState->ItemIndex() < 0) {
        StatusBar1->Panel(0)->SetText(kDontLeaveEmptyMessage);
        return;
    }
    if (!CheckIpEdit(edtIPAddr))
        return;
    try {
        // The switch's answer decides; the fields keep what was sent.
        bool written = false;
        {
            // The inner block ends blocking mode before the result is shown; written is declared
            // outside it to outlive it.
            ScopedBlockingMode blocking(*request_);
            written = request_->Apply(false, true);
        }
        // The time comes from this computer's clock after Apply returns, for example "Receive at
        // 14:05:09."
        if (written)
            StatusBar1->Panel(0)->SetText("Set: Ok!. Receive at " + QTime::currentTime().toString("hh:mm:ss").toStdString() +
                                          ".");
        else
            request_->ShowStatus(request_->lastWriteError.message);
    } catch (const std::exception &) {
        // A refused write shows its error in the status bar; only an exception leads to this box.
        MessageBox(kSetEntryFailedMessage);
    }
}
