/*
 * Lists the member switches of a group and lets the operator add or delete one. The list is read
 * through binding_, while both kinds of write go through the binding of the TMSEditForm dialog.
 * Add shows the dialog, whose Set button comes back to DialogSet for checks and the write; Delete
 * uses the same binding without showing the dialog. dialog->mode tells the two apart, and the
 * member ID has to be stored as the instance before each write. Both paths end by reading the list
 * again.
 */
#include "features/security2/MSInformationForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPCodes.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedInputChecks.h"
#include "features/security2/MSEditForm.h"
#include "features/security2/Security2Support.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <exception>

namespace {


// Column order in the list follows this table. The ID must stay first, because IsListedMember and
// DeleteClick take it from column 0.
const VnSNMPVarDesc kMemberTable[] = {
    {ENTERPRISE_ROOT ".12.8.1.3.1.1", "ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.8.1.3.1.2", "Device Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.3.1.3", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.3.1.4", "Firmware Version", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.3.1.5", "Capability", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.3.1.6", "Platform", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.3.1.7", "Hold Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.8.1.3.1.8", "Member Candidate ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.8.1.3.1.9", "Member Password", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.8.1.3.1.10", "Member Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kActiveCreateDestroyOptions},
    {nullptr}};
// Position of Member Password in kMemberTable, counted from 0. The dialog's shorter list has the
// same object at position 2.
constexpr int kMSInformationPasswordItem = 8;
// These two are positions in the row status combo box, not the numbers sent to the switch.
constexpr int kMSInformationCreateAndGoOption = 1;
constexpr int kMSInformationDestroyOption = 2;
// Members are listed and read within five seconds.
constexpr int kTimeout = 500;

} // namespace

TMSInformationForm::TMSInformationForm(TForm *owner) : TForm(owner, "MSInformationForm") {
    SetCaption("Member Switch Information");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetClientSize(582, 310);

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(8, 8, 566, 230);
    // The scope operator is needed because the form's own AddButton member hides the helper
    // function of that name.
    GetButton = ::AddButton(this, "GetButton", "Refresh", 8, 250);
    AddButton = ::AddButton(this, "AddButton", "Add", 96, 250);
    DeleteButton = ::AddButton(this, "DeleteButton", "Delete", 184, 250);
    DeleteButton->SetEnabled(false);
    StatusBar1 = AddStatusBar(*this);

    dialog = new TMSEditForm(this);
    // The dialog has no status bar, so its writes report in this window's.
    dialog->Binding().SetStatusTarget(StatusBar1->Panel(0));
    // DialogSet is called from the dialog's own click handler, so exceptions are caught here and
    // shown while the dialog stays open.
    dialog->OnSet = [this] {
        try {
            DialogSet();
        } catch (const std::exception &e) {
            Report(e);
        }
    };

    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(kMemberTable, MVT_UMV, 1);
    binding_->request.timeout = kTimeout;
    binding_->asyncMode = 0;
    binding_->BindListView(ListView1, true);
    // Keeps the member passwords from being shown in the list.
    binding_->MaskColumn(kMSInformationPasswordItem);
    binding_->SetStatusTarget(StatusBar1->Panel(0));
    // Delete is available only while a row is selected.
    ListView1->OnSelectItem = [this](TListItem *item, bool selected) {
        DeleteButton->SetEnabled(selected && item);
    };

    GetButton->OnClick = [this] { RunReportingErrors(*binding_, [this] { RefreshClick(); }); };
    AddButton->OnClick = [this] { RunReportingErrors(*binding_, [this] { AddClick(); }); };
    DeleteButton->OnClick = [this] { RunReportingErrors(*binding_, [this] { DeleteClick(); }); };
    // Both bindings must be at rest before the window goes, the dialog's as well as the list's.
    OnClose = [this](TCloseAction &) {
        StopAndAwait(dialog->Binding());
        StopAndAwait(*binding_);
    };
    RunReportingErrors(*binding_, [this] { binding_->Refresh(); });
}

TMSInformationForm::~TMSInformationForm() = default;

void TMSInformationForm::Report(const std::exception &e) { StatusBar1->Panel(0)->SetText(e.what()); }

// Delete is switched off because a reread list needs a new selection.
void TMSInformationForm::RefreshClick() {
    RefreshWhenIdle(*binding_, StatusBar1->Panel(0));
    DeleteButton->SetEnabled(false);
}

void TMSInformationForm::AddClick() {
    dialog->mode = TMSEditForm::Mode::Add;
    dialog->Row_Status->SetItemIndex(kMSInformationCreateAndGoOption);
    // Returns once the dialog is closed; a write happens during this call, through OnSet. The list
    // is read again even when nothing was added.
    dialog->ShowModal();
    RefreshClick();
}

// Compares parsed numbers, not text, and a row whose ID does not parse never matches. It knows
// only the rows last read, so a member added elsewhere since then is not found.
bool TMSInformationForm::IsListedMember(int id) const {
    for (int row = 0; row < ListView1->ItemCount(); ++row)
        if (ParseDecimal(ListView1->Item(row)->ColumnText(0)) == id)
            return true;
    return false;
}

// Checks run in a fixed order: duplicate, empty IDs, row status, then range. With member 3 listed,
// typing 3 stops at the duplicate warning; typing 40 gets past that and is stopped by the range
// check, before anything is sent.
void TMSInformationForm::DialogSet() {
    if (dialog->mode != TMSEditForm::Mode::Add)
        return;
    const auto id = ParseDecimal(dialog->MSIDEdit->Text());
    if (id && IsListedMember(*id)) {
        MessageDlg(kDuplicateMessage, mtWarning, mbOK);
        return;
    }
    // Shows the message, then puts the cursor on the field at fault if it can take focus.
    const auto refuse = [](const char *message, TControl *control) {
        MessageBox(message);
        if (control->CanFocus())
            control->SetFocus();
    };
    if (dialog->MSIDEdit->Text().empty())
        return refuse(kNoIdMessage, dialog->MSIDEdit);
    if (dialog->KeyIDEdit->Text().empty())
        return refuse(kNoCandidateMessage, dialog->KeyIDEdit);
    // Compares the label shown, so changing the text of that option would turn every Add away.
    if (dialog->Row_Status->Text() != "createAndGo")
        return refuse(kNotCreateMessage, dialog->Row_Status);
    // Both IDs lie from 1 to 32 whatever reached the edits.
    if (!IsAcceptedInput(TMSEditForm::kIdSpec, dialog->MSIDEdit->Text()) ||
        !IsAcceptedInput(TMSEditForm::kIdSpec, dialog->KeyIDEdit->Text()) || !id)
        return;
    VnSNMPRequest2Edits &write = dialog->Binding();
    // The instance picks the row: with ID 5 the candidate object ending in .8 is addressed as
    // .8.5. A value left from an earlier write would hit another member.
    write.request.varList.instance = std::to_string(*id);
    bool written;
    {
        FeatureWrite set(write);
        written = set.Send();
    }
    if (!written)
        return; // the dialog stays open with the switch's refusal shown
    // Closing wipes the password through the dialog's OnClose and lets AddClick go on to its
    // refresh.
    dialog->Close();
}

// Writes the destroy status for the selected member through the dialog's binding, with the dialog
// itself never shown.
void TMSInformationForm::DeleteClick() {
    TListItem *selected = ListView1->Selected();
    if (!selected) {
        MessageBox(kChooseMessage);
        if (DeleteButton->CanFocus())
            DeleteButton->SetFocus();
        return;
    }
    const auto id = ParseDecimal(selected->ColumnText(0));
    if (!id)
        return;
    // While the mode is Delete, DialogSet returns at once; AddClick sets it back to Add.
    dialog->mode = TMSEditForm::Mode::Delete;
    dialog->Row_Status->SetItemIndex(kMSInformationDestroyOption);
    VnSNMPRequest2Edits &write = dialog->Binding();
    write.request.varList.instance = std::to_string(*id);
    bool written;
    {
        // The row status alone goes out.
        FeatureWrite set(write);
        // The ID entry is not withheld here, being marked as not accessible and carried by the
        // instance instead.
        set.Withhold({TMSEditForm::kCandidateItem, TMSEditForm::kPasswordItem});
        written = set.Send();
    }
    // The list is read again whether or not the delete worked, so a refusal has to be shown after
    // this call.
    binding_->Refresh();
    if (!written) {
        // The read's "Ok!" must not stand for the refused delete.
        binding_->lastOp = 1;
        binding_->ShowStatus(write.lastWriteError.message);
    }
    DeleteButton->SetEnabled(false);
}
