/*
 * Runs the common window of the address binding tables, with an AddressBindingSpec deciding
 * columns, messages and special cases. The constructor builds the controls, binds them to the
 * table's columns, reads the table and resets the details. Refresh, Add, Edit and Delete all pass
 * through Guarded, which drops a click while the request is busy and catches exceptions. Add and
 * Delete put their command into the hidden status box. Each write then goes out through a
 * FeatureWrite, which can hold back columns, and is followed by a new read and a reset.
 */
#include "features/security2/AddressBindingForm.h"

#include "configwin/BasicForm.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "features/security2/Security2Support.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <exception>

namespace {

constexpr int kAddressBindingClientWidth = 560;
constexpr int kAddressBindingClientHeight = 430;
constexpr int kAddressBindingButtonTop = 378;
constexpr int kAddressBindingEditTop = 176;
// Six bytes of two hex digits each, without separators; the MAC edit's binding spec in Bind has
// the same limit of 12.
constexpr int kAddressBindingMacDigits = 12;
// The DHCP screening window looks at the boxes of the ports a stack of
// switches could have, never at the last byte of the list.
constexpr int kRequiredPortBoxes = 56;
constexpr int kActionActiveOption = 1; // "active" of the ACL status

TButton *MakeBindingButton(TWinControl *parent, const char *name, const char *caption, int left) {
    return AddButton(parent, name, caption, left, kAddressBindingButtonTop);
}

// These boxes are never shown, so they can share one position. They give the binding a control to
// take a column's value from when the user has no say in it.
TComboBox *MakeHiddenCombo(TWinControl *parent, const char *name) {
    auto *combo = new TComboBox(parent, name);
    combo->SetBounds(460, kAddressBindingEditTop, 90, 21);
    combo->Hide();
    return combo;
}

} // namespace

// Only a reference to the spec is stored, so the caller's spec must live as long as the window.
TAddressBindingForm::TAddressBindingForm(TForm *owner, const AddressBindingSpec &spec)
    : TForm(owner, spec.formName), spec_(spec) {
    SetCaption(spec_.designCaption);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    if (spec_.enlargeOffStandardDpi)
        SetDesignedSize(*this, kAddressBindingClientWidth, kAddressBindingClientHeight);
    else
        SetClientSize(kAddressBindingClientWidth, kAddressBindingClientHeight);
    BuildControls();
    OnClose = [this](TCloseAction &) { FormClose(); };
    // A failure to bind or read becomes status text and the window still opens. ResetDetails then
    // runs in either case, as it needs the controls but not the binding.
    try {
        Bind();
        binding_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
    ResetDetails();
}

TAddressBindingForm::~TAddressBindingForm() = default;

void TAddressBindingForm::BuildControls() {
    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(8, 8, 544, 140);

    // The count and its label show or hide together.
    TLabel *totalLabel = AddCaption(this, "Total Entries:", 8, 154);
    StaticText1 = AddValueText(this, "StaticText1", 90, 154, 60);
    StaticText1->SetVisible(spec_.showsRowCount);
    totalLabel->SetVisible(spec_.showsRowCount);

    AddCaption(this, "IP Address", 8, kAddressBindingEditTop + 4);
    edtIpAddr = new TEdit(this, "edtIpAddr");
    edtIpAddr->SetBounds(90, kAddressBindingEditTop, 120, 21);
    AddCaption(this, "MAC Address", 230, kAddressBindingEditTop + 4);
    edtMacAddr = new TEdit(this, "edtMacAddr");
    edtMacAddr->SetBounds(320, kAddressBindingEditTop, 120, 21);

    cbxMode = MakeHiddenCombo(this, "cbxMode");
    cbxActive = MakeHiddenCombo(this, "cbxActive");
    cbxActive->SetEnabled(false);
    ComboStatus = MakeHiddenCombo(this, "ComboStatus");

    auto *ports = new TGroupBox(this, "GroupBox_Ports");
    ports->SetCaption("Ports");
    ports->SetBounds(8, 206, 544, 164);
    StackingPortPanel = new TPanel(ports, "StackingPortPanel");
    StackingPortPanel->SetBevelOuter(bvNone);
    StackingPortPanel->SetAlign(alClient);
    // Bind needs the selector's port boxes, so this must have run before it.
    portSelector_ = EmbedPortSelectorIn<TStackingPortUitForm>(this, StackingPortPanel, "PortSelector");

    btnGet = MakeBindingButton(this, "btnGet", "Refresh", 8);
    btnGet->OnClick = [this] { Guarded(&TAddressBindingForm::RefreshClick); };
    btnAdd = MakeBindingButton(this, "btnAdd", "Add", 96);
    btnAdd->OnClick = [this] { Guarded(&TAddressBindingForm::AddClick); };
    btnEdit = MakeBindingButton(this, "btnEdit", "Edit", 184);
    btnEdit->OnClick = [this] { Guarded(&TAddressBindingForm::EditClick); };
    btnEdit->SetVisible(spec_.hasEdit);
    btnDelete = MakeBindingButton(this, "btnDelete", "Delete", 272);
    btnDelete->OnClick = [this] { Guarded(&TAddressBindingForm::DeleteClick); };
    btnClose = MakeBindingButton(this, "btnClose", "Close", 472);
    // Does not go through Guarded, so the window can be closed while a request is busy; FormClose
    // then stops that request.
    btnClose->OnClick = [this] { Close(); };

    StatusBar1 = AddStatusBar(*this);
}

void TAddressBindingForm::Bind() {
    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(spec_.table, MVT_UMV, spec_.keyCount);
    binding_->asyncMode = 0;
    // The window enables its edits itself: a selected row's keys stay read-only.
    ListView1->OnSelectItem = [this](TListItem *item, bool selected) { RowSelected(item, selected); };
    binding_->BindListView(ListView1, false);
    binding_->BindEdit(spec_.addressItem, spec_.addressSpec, {edtIpAddr});
    binding_->BindEdit(spec_.macItem, "%s{l12}", {edtMacAddr});
    binding_->BindComboBox(spec_.statusItem, ComboStatus);
    binding_->BindCheckBoxes(spec_.portsItem, PortBitNames(), portSelector_->portBoxes);
    // A position of -1 means that the table has no such column, and the box stays unbound. The
    // option is chosen after the binding, because nothing in this window fills the box itself.
    if (spec_.aclStatusItem >= 0) {
        binding_->BindComboBox(spec_.aclStatusItem, cbxActive);
        cbxActive->SetItemIndex(kActionActiveOption);
    }
    binding_->SetStatusTarget(StatusBar1->Panel(0));
    binding_->SetConstraintOwner(this);
    // Tied to the read itself, so the count follows the list whoever started the read.
    binding_->onAfterGet = [this](VnSNMPRequest2Edits &) { ShowCount(); };
}

void TAddressBindingForm::ShowCount() { ShowRowCount(StaticText1, ListView1); }

// Add is available only without a selected row, Edit and Delete only with one. A MAC address
// outside the key stays editable while a row is selected, so that Edit can change it.
void TAddressBindingForm::RowSelected(TListItem *item, bool selected) {
    const bool row = selected && item;
    btnEdit->SetEnabled(row);
    btnDelete->SetEnabled(row);
    btnAdd->SetEnabled(!row);
    edtIpAddr->SetEnabled(!row);
    if (spec_.macIsKey)
        edtMacAddr->SetEnabled(!row);
    // A row deselected on the way to another one is cleared here and the
    // binding then shows the new one.
    if (!row) {
        edtIpAddr->Clear();
        edtMacAddr->Clear();
        // Needed even if the MAC is part of the key: the line above has locked the edit for a
        // selected row, and a new entry must be able to fill it.
        edtMacAddr->SetEnabled(true);
    }
}

// Calls RowSelected itself, because with no row selected there is no selection change to trigger
// it. This also puts the buttons right after a failed operation.
void TAddressBindingForm::ResetDetails() {
    if (ListView1->Selected())
        ListView1->SetSelected(nullptr);
    RowSelected(nullptr, false);
    portSelector_->UncheckAll();
    cbxActive->SetEnabled(false);
    ShowCount();
}

// Ports count from 1. On a model with 28 ports a tick on port 28 counts and one on port 30 does
// not, so ticks beyond the model's ports are the same as an empty list to Add.
bool TAddressBindingForm::VisiblePortTicked() const {
    const int visible = PortCountOfModel(kSwitchModel);
    for (const int port : portSelector_->CheckedPorts())
        if (port <= visible)
            return true;
    return false;
}

// Stops at the first bad field, so one click reports one problem, and moves the focus there.
bool TAddressBindingForm::DetailsAreValid() {
    if (!IsDottedIPv4(edtIpAddr->Text(), spec_.addressMessage, spec_.addressDotMessage)) {
        // Edit runs this check while a row is selected, when RowSelected has disabled the address
        // edit; a disabled edit cannot take the focus.
        if (edtIpAddr->CanFocus())
            edtIpAddr->SetFocus();
        return false;
    }
    if (!IsFixedHex(edtMacAddr->Text(), kAddressBindingMacDigits, kMacMessage)) {
        if (edtMacAddr->CanFocus())
            edtMacAddr->SetFocus();
        return false;
    }
    return true;
}

void TAddressBindingForm::RefreshClick() {
    binding_->Refresh();
    ResetDetails();
}

void TAddressBindingForm::AddClick() {
    if (spec_.addPorts == AddressBindingPorts::Required) {
        bool ticked = false;
        // A tick on box 56 is enough, while one on box 57 alone still counts as no port.
        for (const int port : portSelector_->CheckedPorts())
            ticked = ticked || port <= kRequiredPortBoxes;
        if (!ticked) {
            MessageBox(kNoPortsMessage);
            return;
        }
    }
    if (!DetailsAreValid())
        return;
    // Must be set before the write, which takes the row status from this hidden box.
    ComboStatus->SetItemIndex(spec_.createOption);
    bool written;
    {
        // The block ends the life of the FeatureWrite before the table is read again; the result
        // is declared outside so that it outlasts the block. Edit and Delete follow the same
        // pattern.
        FeatureWrite write(*binding_);
        // The switch keeps the ACL status and the binding mode itself.
        write.Withhold({spec_.aclStatusItem, spec_.modeItem});
        // Leaves the port column out altogether instead of sending an empty list.
        if (spec_.addPorts == AddressBindingPorts::WithheldIfEmpty && !VisiblePortTicked())
            write.Withhold({spec_.portsItem});
        written = write.Send();
    }
    RefreshAfterWrite(*binding_, written);
    ResetDetails();
}

// Withholds nothing and leaves the status box alone, unlike Add and Delete. The button is visible
// only if the spec has hasEdit set.
void TAddressBindingForm::EditClick() {
    if (!ListView1->Selected() || !DetailsAreValid())
        return;
    bool written;
    {
        // Every entry the switch lets the window write, for the selected row:
        // the address edit is read-only while a row is selected.
        FeatureWrite write(*binding_);
        written = write.Send();
    }
    RefreshAfterWrite(*binding_, written);
    ResetDetails();
}

// Skips the address and MAC checks, since the details come from a row the switch already has.
void TAddressBindingForm::DeleteClick() {
    if (!ListView1->Selected())
        return;
    ComboStatus->SetItemIndex(spec_.destroyOption);
    bool written;
    {
        FeatureWrite write(*binding_);
        write.Withhold({spec_.aclStatusItem, spec_.modeItem});
        // Depends only on the spec, not on the ticks: with the flag set, even a row with ports is
        // deleted without sending them.
        if (spec_.deleteWithholdsPorts)
            write.Withhold({spec_.portsItem});
        written = write.Send();
    }
    RefreshAfterWrite(*binding_, written);
    ResetDetails();
}

// The binding is null if Bind failed before creating it, and a click then does nothing. Taking a
// member pointer lets the four buttons share this one test and one catch block.
void TAddressBindingForm::Guarded(void (TAddressBindingForm::*operation)()) {
    if (!binding_ || binding_->busy)
        return;
    try {
        (this->*operation)();
    } catch (const std::exception &e) {
        binding_->ShowStatus(e.what());
        // The operation may have stopped halfway, for instance with the status box already on
        // destroy, so the selection and the details are cleared.
        ResetDetails();
    }
}

// Drops the selection first, then stops a running request and waits for it. The null test covers a
// window whose Bind failed early.
void TAddressBindingForm::FormClose() {
    if (ListView1->Selected())
        ListView1->SetSelected(nullptr);
    if (binding_)
        StopAndAwait(*binding_);
}
