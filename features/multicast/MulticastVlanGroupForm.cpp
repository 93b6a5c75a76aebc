/*
 * Shows a table of address ranges per multicast VLAN and adds or deletes rows, using a main window
 * and a modal add dialog. The dialog's fields are bound to the main window's SNMP binding, so they
 * feed a write whether the operator typed the values or Delete filled them from the selected row.
 * Both actions choose a row status in the dialog's combo box and end in WriteRow. A running walk
 * is stopped before the dialog opens and again before a write, since both use the same request.
 */
#include "features/multicast/MulticastVlanGroupForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPSession.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/TypedInputChecks.h"
#include "features/multicast/MulticastWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

// Indexed by VLAN ID, From IP and To IP; To IP is readable too.
const VnSNMPVarDesc kMulticastVlanGroupEntry[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.9.1.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.9.1.2", "From IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.9.1.3", "To IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.9.1.4", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusOptions},
    {nullptr},
};
// Positions in kMulticastVlanGroupEntry. The first three are the keys, matching the 3 passed to
// VnSNMPVarList.
constexpr int kMulticastVlanGroupVid = 0;
constexpr int kFromIp = 1;
constexpr int kToIp = 2;
constexpr int kStatus = 3;

// Items of cbxState (the row status options in order).
constexpr int kMulticastVlanGroupCreateAndGoItem = 3;
// Items count from 0 and row status values from 1, so destroy, value 6, is item 5.
constexpr int kMulticastVlanGroupDestroyItem = 5;

constexpr const char *kMulticastVlanGroupVlanIdFormat = "%i{n2x4094l4}";

TEdit *AddLabelledEdit(TForm *form, const char *name, const char *caption, int top) {
    AddCaption(form, caption, 16, top + 2);
    auto *edit = new TEdit(form, name);
    edit->SetBounds(120, top, 180, 21);
    return edit;
}

} // namespace

// ---- the add dialog ---------------------------------------------------------------

TIGMPMulticastVLANGroupAddForm::TIGMPMulticastVLANGroupAddForm(TIGMPMulticastVlanForm &groupWindow)
    : TForm(&groupWindow, "IGMPMulticastVLANGroupAddForm"), groupWindow_(groupWindow) {
    SetClientSize(331, 186);
    SetPosition(poScreenCenter);
    edtVID = AddLabelledEdit(this, "edtVID", "VLAN ID", 12);
    edtFormIP = AddLabelledEdit(this, "edtFormIP", "Form IP", 42);
    edtToIP = AddLabelledEdit(this, "edtToIP", "To IP", 72);
    AddCaption(this, "Status", 16, 104);
    cbxState = new TComboBox(this, "cbxState");
    cbxState->SetBounds(120, 102, 180, 21);
    btnAdd = new TButton(this, "btnAdd");
    btnAdd->SetCaption("Add");
    btnAdd->SetBounds(80, 144, 75, 25);
    btnAdd->OnClick = [this] { btnAddClick(); };
    btnClose = new TButton(this, "btnClose");
    btnClose->SetCaption("Close");
    btnClose->SetBounds(176, 144, 75, 25);
    btnClose->OnClick = [this] { Close(); };
    btnAdd->SetDefault(true);
    btnClose->SetCancel(true);
    // Clears the fields on activation, so a new entry does not start with the keys of the last row
    // added or deleted.
    OnActivate = [this] { Activated(); };
}

void TIGMPMulticastVLANGroupAddForm::Activated() {
    // The status is fixed to createAndGo and greyed, because this dialog only creates rows; Delete
    // uses the same combo box without opening the dialog.
    cbxState->SetItemIndex(kMulticastVlanGroupCreateAndGoItem);
    cbxState->SetEnabled(false);
    for (TEdit *edit : {edtVID, edtFormIP, edtToIP}) {
        edit->SetText({});
        edit->SetEnabled(true);
    }
}

void TIGMPMulticastVLANGroupAddForm::btnAddClick() {
    // Tested apart from the range check below, so that a missing ID gets its own message.
    if (edtVID->Text().empty()) {
        RefuseInput(edtVID, "VLAN ID can't be empty.");
        return;
    }
    // Text that is no VLAN ID from 2 to 4094 is refused, never sent as 0.
    if (!IsAcceptedInput(kMulticastVlanGroupVlanIdFormat, edtVID->Text())) {
        RefuseInput(edtVID);
        return;
    }
    // The second address is checked only if the first passes, so one message appears at a time.
    if (!CheckTypedAddress(edtFormIP, "Form IP can't be empty.") ||
        !CheckTypedAddress(edtToIP, "To IP can't be empty."))
        return;
    cbxState->SetItemIndex(kMulticastVlanGroupCreateAndGoItem);
    // The row is written while the fields still hold the typed values. The dialog then closes
    // whatever WriteRow returns; an exception caught there is shown in the main window's status
    // bar.
    groupWindow_.WriteRow();
    Close();
}

// ---- the group window -------------------------------------------------------------

TIGMPMulticastVlanForm::TIGMPMulticastVlanForm(TForm *owner) : TForm(owner, "IGMPMulticastVlanForm") {
    SetCaption("IGMP Multicast VLAN Group");
    SetClientSize(511, 250);
    SetPosition(poScreenCenter);

    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(
        *this, "ST_Count", {{"btnGet", "Refresh"}, {"btnAdd", "Add"}, {"btnDelete", "Delete"}, {"btnClose", "Close"}});
    column.HideCount();
    btnGet = column.buttons[0];
    btnAdd = column.buttons[1];
    btnDelete = column.buttons[2];
    btnClose = column.buttons[3];
    btnGet->OnClick = [this] { btnGetClick(); };
    btnAdd->OnClick = [this] { btnAddClick(); };
    btnDelete->OnClick = [this] { btnDeleteClick(); };
    btnClose->OnClick = [this] { Close(); };

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, 399, 210);
    ListView1->OnSelectItem = [this](TListItem *, bool) { btnDelete->SetEnabled(ListView1->Selected() != nullptr); };
    ListView1->OnClick = [this] { btnDelete->SetEnabled(ListView1->Selected() != nullptr); };

    // Created before the binding, because the BindEdit and BindComboBox calls below need its
    // controls. It is kept for the life of this window and shown again for each Add.
    addForm = new TIGMPMulticastVLANGroupAddForm(*this);
    OnClose = [this](TCloseAction &) { FormClose(); };

    try {
        binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
        // With three keys a row is one complete range: two ranges in the same VLAN with the same
        // From IP but different To IP are separate rows.
        binding_->request.varList = VnSNMPVarList(kMulticastVlanGroupEntry, MVT_FMV, 3);
        binding_->BindListView(ListView1, true);
        binding_->BindEdit(kMulticastVlanGroupVid, kMulticastVlanGroupVlanIdFormat, {addForm->edtVID});
        binding_->BindEdit(kFromIp, "%s", {addForm->edtFormIP});
        binding_->BindEdit(kToIp, "%s", {addForm->edtToIP});
        binding_->BindComboBox(kStatus, addForm->cbxState);
        binding_->SetStatusTarget(StatusBar1->Panel(0));
        btnDelete->SetEnabled(false);
        binding_->request.active = 1;
        binding_->Refresh();
    } catch (const std::exception &e) {
        btnDelete->SetEnabled(false);
        ShowError(e.what());
    }
}

TIGMPMulticastVlanForm::~TIGMPMulticastVlanForm() = default;

void TIGMPMulticastVlanForm::ShowError(const std::string &message) { ShowInStatusBar(StatusBar1, message); }

void TIGMPMulticastVlanForm::btnGetClick() {
    // A click while the request is busy is ignored, so a second walk cannot start on top of the
    // first.
    if (!binding_ || binding_->busy)
        return;
    try {
        binding_->request.active = 1;
        binding_->Refresh();
    } catch (const std::exception &e) {
        ShowError(e.what());
    }
}

// Does nothing when idle. The request may still be busy on return, which is why WriteRow tests
// `busy` again.
void TIGMPMulticastVlanForm::EndWalk() {
    if (binding_ && binding_->busy)
        StopAndAwait(*binding_);
}

void TIGMPMulticastVlanForm::btnAddClick() {
    if (!binding_)
        return;
    EndWalk();
    addForm->SetCaption("IGMP Multicast VLAN Group (Add): " + DefaultSessionRecord().device.address);
    // Called here as well as from OnActivate, so the fields are already empty when the dialog is
    // shown.
    addForm->Activated();
    addForm->ShowModal();
}

// Sends what the dialog's controls hold, so callers must fill them and choose the status first.
// binding_ must not be null: btnAddClick and btnDeleteClick check it before they lead here.
// Returns false if the walk could not be ended or an exception was caught, otherwise the result of
// Apply.
bool TIGMPMulticastVlanForm::WriteRow() {
    try {
        EndWalk();
        if (binding_->busy) {
            ShowError("The table is still being read; nothing was sent.");
            return false;
        }
        // Stopping the walk left the request inactive; the write must go out.
        binding_->request.active = 1;
        return binding_->Apply(true, true);
    } catch (const std::exception &e) {
        ShowError(e.what());
        return false;
    }
}

void TIGMPMulticastVlanForm::btnDeleteClick() {
    if (!binding_ || !ListView1->Selected())
        return;
    // The selected row's keys, not what the dialog last held.
    binding_->ReadSelectedRow();
    // Puts the row's values into the hidden dialog's controls. The status is chosen after this,
    // because ShowValues would replace destroy with the row's current status.
    binding_->ShowValues();
    addForm->cbxState->SetItemIndex(kMulticastVlanGroupDestroyItem);
    WriteRow();
}

// Waits for the request to end before the window goes, since the binding still refers to the list
// and the dialog's fields.
void TIGMPMulticastVlanForm::FormClose() {
    ListView1->SetSelected(nullptr);
    if (binding_)
        StopAndAwait(*binding_);
}
