/*
 * Lists the DHCP servers that each interface relays to, and adds or deletes them. The edits bound
 * to the interface and server columns belong to the New dialog, so that dialog must exist before
 * the binding is set up. Add only opens it; the dialog's OnSet leads back to DialogSet, which
 * checks the input and writes the row. Delete borrows the same edits to name the selected row. A
 * hidden box carries the row status, and the table is read again after each write.
 */
#include "features/security2/BOOTCtrlTableForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "features/security2/NewBootpCtrlForm.h"
#include "features/security2/Security2Support.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "VnNML/core/VnModuleTexts.h"

namespace {


const VnSNMPVarDesc kRelayServerTable[] = {
    {ENTERPRISE_ROOT ".12.42.3.1.1.1", "Interface Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.42.3.1.1.2", "DHCP Server IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.42.3.1.1.3", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAllRowStatusOptions},
    {nullptr}};
constexpr int kInterfaceItem = 0;
constexpr int kServerItem = 1;
constexpr int kStatusItem = 2;
// Positions in the full row status list, counted from 0. The SNMP RowStatus values createAndGo (4)
// and destroy (6) therefore stand at 3 and 5.
constexpr int kBOOTCtrlTableCreateAndGoOption = 3;
constexpr int kBOOTCtrlTableDestroyOption = 5;

} // namespace

TBOOTCtrlTableForm::TBOOTCtrlTableForm(TForm *owner) : TForm(owner, "BOOTCtrlTableForm") {
    SetCaption("DHCP Relay Control");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(543, 251);

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(8, 8, 430, 210);
    RefreshBtn = AddButton(this, "RefreshBtn", "Refresh", 452, 8);
    DeleteBtn = AddButton(this, "DeleteBtn", "Delete", 452, 40);
    AddBtn = AddButton(this, "AddBtn", "Add", 452, 72);
    CloseBtn = AddButton(this, "CloseBtn", "Close", 452, 104);
    ComboBox1 = new TComboBox(this, "ComboBox1");
    ComboBox1->SetBounds(452, 136, 80, 21);
    ComboBox1->Hide();
    StatusBar1 = AddStatusBar(*this);

    dialog = new TNewBootpCtrlForm(this);
    // The lambda looks up binding_ only when it runs, so it can be set before the binding is
    // created a few lines below.
    dialog->OnSet = [this] { RunReportingErrors(*binding_, [this] { DialogSet(); }); };

    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(kRelayServerTable, MVT_FMV, 2);
    binding_->asyncMode = 0;
    binding_->BindListView(ListView1, true);
    binding_->BindEdit(kInterfaceItem, "%s", {dialog->Edit1});
    binding_->BindEdit(kServerItem, "%s", {dialog->Edit2});
    binding_->BindComboBox(kStatusItem, ComboBox1);
    binding_->SetStatusTarget(StatusBar1->Panel(0));

    RefreshBtn->OnClick = [this] { RunReportingErrors(*binding_, [this] { RefreshClick(); }); };
    AddBtn->OnClick = [this] { RunReportingErrors(*binding_, [this] { AddClick(); }); };
    DeleteBtn->OnClick = [this] { RunReportingErrors(*binding_, [this] { DeleteClick(); }); };
    CloseBtn->OnClick = [this] { Close(); };
    OnClose = [this](TCloseAction &) { StopAndAwait(*binding_); };
    RunReportingErrors(*binding_, [this] { binding_->Refresh(); });
}

TBOOTCtrlTableForm::~TBOOTCtrlTableForm() = default;

void TBOOTCtrlTableForm::RefreshClick() { RefreshWhenIdle(*binding_, StatusBar1->Panel(0)); }

// ShowModal returns once the dialog is closed, so DialogSet runs inside this call, perhaps several
// times if an input is refused. Prepare comes first, as the edits may still hold values from a
// Delete.
void TBOOTCtrlTableForm::AddClick() {
    dialog->SetCaption("New DHCP Control: " + deviceAddressText);
    dialog->Prepare();
    dialog->ShowModal();
}

// Counts rows of the last read whose interface column has exactly this text; an interface not in
// the list gives 0.
int TBOOTCtrlTableForm::ServersOf(const std::string &interfaceName) const {
    int servers = 0;
    for (int row = 0; row < ListView1->ItemCount(); ++row)
        if (ListView1->Item(row)->ColumnText(0) == interfaceName)
            ++servers;
    return servers;
}

// The tests run from cheap to dependent: the interface must be filled in before its servers can be
// counted. Each refusal leaves the dialog open with its input.
void TBOOTCtrlTableForm::DialogSet() {
    if (binding_->busy)
        return;
    if (dialog->Edit1->Text().empty()) {
        MessageBox(kNoInterfaceMessage);
        if (dialog->Edit1->CanFocus())
            dialog->Edit1->SetFocus();
        return;
    }
    if (!IsDottedIPv4(dialog->Edit2->Text(), kAddressMessage, kAddressMessage)) {
        MessageBox(kAddressAgainMessage);
        if (dialog->Edit2->CanFocus())
            dialog->Edit2->SetFocus();
        return;
    }
    // The new row would be one more, so a count that has already reached the limit is refused.
    if (ServersOf(dialog->Edit1->Text()) >= kServersPerInterface) {
        MessageDlg(kTooManyMessage, mtWarning, mbOK);
        return;
    }
    // A row selected before keeps its place in the view, not in this write.
    if (ListView1->Selected())
        ListView1->SetSelected(nullptr);
    ComboBox1->SetItemIndex(kBOOTCtrlTableCreateAndGoOption);
    bool written;
    {
        FeatureWrite write(*binding_);
        written = write.Send();
    }
    // The table is read again after a refused write too, so this comes before the test of the
    // result.
    RefreshAfterWrite(*binding_, written);
    if (!written)
        return; // the refusal is shown; the dialog stays open to correct it
    dialog->Edit1->Clear();
    dialog->Edit2->Clear();
    dialog->Close();
}

void TBOOTCtrlTableForm::DeleteClick() {
    if (binding_->busy)
        return;
    if (!ListView1->Selected()) {
        MessageBox(kChooseMessage);
        return;
    }
    // The selected row, whatever the dialog's edits were left holding.
    binding_->ReadSelectedRow();
    // Fills the bound controls from the row, the status box among them, so destroy has to be
    // chosen after this call or it would be overwritten.
    binding_->ShowValues();
    ComboBox1->SetItemIndex(kBOOTCtrlTableDestroyOption);
    bool written;
    {
        FeatureWrite write(*binding_);
        written = write.Send();
    }
    RefreshAfterWrite(*binding_, written);
}
