/*
 * Lists the switch's SSH users in a table read over SNMP and lets the chosen user's authentication
 * mode and host be changed in a modal editor. One request object is bound to both the list view
 * and the editor's controls, so the row chosen in the list is the one the editor shows and writes.
 * The editor knows nothing of the request: its Set button calls OnSet, which the list window
 * points at WriteUser. The editor must be built before the request, because the bindings take
 * pointers to its controls.
 */
#include "features/security/SSHUserCtrlForms.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnModuleTexts.h"
#include "configwin/BasicForm.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedInputChecks.h"
#include "features/security/SecurityWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kAuthModePairs[] = {{1, "hostbased"}, {2, "password"}, {3, "publickey"}, {0, nullptr}};
const VnOptionList kAuthModeOptions(kAuthModePairs);

// The rows are addressed by position through SSHUserCtrlEntry, so a row added or moved here needs
// the same change in the enum.
const VnSNMPVarDesc kSshUserEntry[] = {
    {ENTERPRISE_ROOT ".12.6.4.1.1.1", "UserName", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.6.4.1.1.2", "Authtication Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAuthModeOptions},
    {ENTERPRISE_ROOT ".12.6.4.1.1.3", "Host Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.6.4.1.1.4", "Host IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {nullptr},
};
enum SSHUserCtrlEntry : int { kUserName = 0, kAuthMode, kHostName, kHostIp };
// This is the position of "hostbased" in kAuthModePairs, not its SNMP value, which is 1.
// Reordering the pairs would make HostBased() test the wrong mode.
constexpr int kHostBasedItem = 0;
// Shared by the edit's binding and the check in WriteUser, so both apply the same rule to the host
// name.
constexpr const char *kHostNameSpec = "%s{l32}";

} // namespace

TSSHUserCtrlEdit::TSSHUserCtrlEdit(TForm *owner) : TForm(owner, "SSHUserCtrlEdit") {
    SetCaption("SSH User Control Edit Table");
    SetClientSize(320, 190);
    SetPosition(poScreenCenter);
    const auto edit = [this](const char *name, const char *caption, int top) {
        AddCaption(this, caption, 16, top);
        auto *control = new TEdit(this, name);
        control->SetBounds(140, top, 160, 21);
        return control;
    };
    edtUserName = edit("edtUserName", "User Name", 16);
    // An existing user is edited; the name is the switch's.
    edtUserName->SetReadOnly(true);
    AddCaption(this, "Auth Mode", 16, 46);
    cbbAuthMode = new TComboBox(this, "cbbAuthMode");
    cbbAuthMode->SetBounds(140, 46, 160, 21);
    cbbAuthMode->OnChange = [this] { ApplyAuthModeRule(); };
    edtHostName = edit("edtHostName", "Host Name", 76);
    edtHostIPAddr = edit("edtHostIPAddr", "Host IP Address", 106);
    btnSet = new TButton(this, "btnSet");
    btnSet->SetCaption("Set");
    btnSet->SetBounds(60, 146, 75, 25);
    // The editor stays open when no OnSet is assigned or when it returns false, so the typed
    // values are still there to correct.
    btnSet->OnClick = [this] {
        if (OnSet && OnSet())
            SetModalResult(mrOk);
    };
    btnClose = new TButton(this, "btnClose");
    btnClose->SetCaption("Close");
    btnClose->SetBounds(180, 146, 75, 25);
    btnClose->OnClick = [this] { SetModalResult(mrCancel); };
    btnSet->SetDefault(true);
    btnClose->SetCancel(true);
    // Runs last because it reads the combo box and touches both host edits, which must exist by
    // then.
    ApplyAuthModeRule();
}

// With no mode chosen the index is negative, which counts as not host-based and leaves the host
// edits disabled.
bool TSSHUserCtrlEdit::HostBased() const { return cbbAuthMode->ItemIndex() == kHostBasedItem; }

void TSSHUserCtrlEdit::ApplyAuthModeRule() {
    edtHostName->SetEnabled(HostBased());
    edtHostIPAddr->SetEnabled(HostBased());
}

TSSHUserCtrlList::TSSHUserCtrlList(TForm *owner) : TForm(owner, "SSHUserCtrlList") {
    SetCaption("SSHUserCtrlList");
    SetDesignedSize(*this, 520, 330);
    SetPosition(poScreenCenter);
    CreateControls();
    OnClose = [this](TCloseAction &) {
        // request_ is null when its construction threw in CreateRequest; the window can still be
        // closed then.
        if (request_)
            StopAndAwait(*request_);
    };
    CreateRequest();
}

TSSHUserCtrlList::~TSSHUserCtrlList() {
    // The request's bindings point into the editor: they go first.
    request_.reset();
}

void TSSHUserCtrlList::CreateControls() {
    statBar = AddNamedStatusBar(this, "statBar", 520);
    ButtonColumn column = AddButtonColumn(*this, "StaticText",
                                          {{"btnRefresh", "Refresh"}, {"btnEdit", "Edit"}, {"btnClose", "Close"}});
    StaticText = column.count;
    btnRefresh = column.buttons[0];
    btnEdit = column.buttons[1];
    btnClose = column.buttons[2];
    btnRefresh->OnClick = [this] { btnRefreshClick(); };
    btnEdit->OnClick = [this] { btnEditClick(); };
    btnClose->OnClick = [this] { Close(); };
    lvData = new TListView(this, "lvData");
    lvData->SetBounds(4, 4, 410, 290);
    lvData->OnChange = [this] { ShowRowCount(StaticText, lvData); };
    // Goes through the same handler as the button, so its guards also hold for a double-click
    // while Edit is disabled.
    lvData->OnDblClick = [this] { btnEditClick(); };
    editor = new TSSHUserCtrlEdit(this);
    editor->OnSet = [this] { return WriteUser(); };
}

void TSSHUserCtrlList::CreateRequest() {
    // Edit stays off until a row is shown. If an exception ends the setup, it remains off and the
    // window opens with the error in its status bar.
    btnEdit->SetEnabled(false);
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kSshUserEntry, MVT_UMV, 1);
        request_->BindListView(lvData, true);
        request_->BindEdit(kUserName, "%s", {editor->edtUserName});
        request_->BindComboBox(kAuthMode, editor->cbbAuthMode);
        request_->BindEdit(kHostName, kHostNameSpec, {editor->edtHostName});
        request_->BindEdit(kHostIp, "%s{I}", {editor->edtHostIPAddr});
        request_->SetStatusTarget(statBar->Panel(0));
        // A newly shown row can bring another mode into the combo box, so the host edits are
        // enabled or disabled again here, besides the combo box's own OnChange.
        AfterBindingShowsRow(lvData, [this](bool chosen) {
            btnEdit->SetEnabled(chosen);
            editor->ApplyAuthModeRule();
        });
        // Comes last, when the controls, the status panel and the row callback are all in place to
        // receive the result.
        request_->Refresh();
    } catch (const std::exception &e) {
        statBar->Panel(0)->SetText(e.what());
    }
}

void TSSHUserCtrlList::btnRefreshClick() {
    // Edit is switched off only when RefreshWhenIdle returns true; otherwise the rows and the
    // selection stand as they were.
    if (request_ && RefreshWhenIdle(*request_, statBar->Panel(0)))
        btnEdit->SetEnabled(false);
}

void TSSHUserCtrlList::btnEditClick() {
    if (!request_ || request_->busy || !lvData->Selected())
        return;
    editor->ApplyAuthModeRule();
    editor->ShowModal();
}

// Needs no null check on request_, because btnEditClick opens the editor only when the request
// exists. Busy state and selection are tested again, since they may change while the editor is
// open.
bool TSSHUserCtrlList::WriteUser() {
    if (request_->busy || !lvData->Selected())
        return false;
    // An empty address is allowed and skips the check; a filled one must be a dotted IPv4 address.
    // For the other modes neither host field is checked, as both are withheld from the write.
    if (editor->HostBased() && !editor->edtHostIPAddr->Text().empty() && !CheckIpEdit(editor->edtHostIPAddr))
        return false;
    if (editor->HostBased() && !IsAcceptedInput(kHostNameSpec, editor->edtHostName->Text()))
        return false;
    // Turns true only through Send, so leaving the lambda early counts as not written.
    bool written = false;
    RunReportingErrors(*request_, [&] {
        FeatureWrite write(*request_);
        // Host name and address only go with host-based authentication.
        if (!editor->HostBased())
            write.Withhold({kHostName, kHostIp});
        written = write.Send();
    });
    // A refused user stays in the editor, to be corrected.
    if (written)
        RunReportingErrors(*request_, [&] { RefreshAfterWrite(*request_, true); });
    // Reports the write alone: a failed read afterwards does not keep the editor open.
    return written;
}
