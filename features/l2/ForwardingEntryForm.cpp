/*
 * Lists the forwarding entries of a switch and lets the user add, change and delete them, for
 * several windows that differ only in the spec they pass. The spec gives the table, the position
 * of each item in it, control names and which change is offered; a negative VLAN or receive item
 * means the table has no such column. One binding connects the list, the edits and the port boxes
 * to the table. With no row selected the window is ready to add, and with a row selected its keys
 * are locked and it can be changed or deleted. Each write checks that the binding is idle, sends
 * the items not withheld, has the table read again and returns to the add state.
 */
#include "features/l2/ForwardingEntryForm.h"

#include "configwin/BasicForm.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "configwin/TypedInputChecks.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kStaticEntryStatusPairs[] = {{2, "invalid"}, {3, "permanent"}, {0, nullptr}};

const char *const kForwardingEntryBusyMessage = "Get data not complete";
// Used both for the binding and for the check before an add, so the two cannot accept different
// ranges.
const char *const kVidSpec = "%i{n1x4094}";
const char *const kMacMessage = "Please input a valid MAC Address!";
// Two hex digits per byte, six bytes.
constexpr int kMacDigits = 12;

// Designed layout, shared by the four windows.
constexpr int kClientWidth = 560;
constexpr int kClientHeight = 426;
// The ports frame runs from 216 to 366, which leaves a gap of 8 above the buttons.
constexpr int kButtonTop = 374;
constexpr int kEditTop = 188;
constexpr int kFirstEditLeft = 90;
constexpr int kSecondLabelLeft = 210;
constexpr int kSecondEditLeft = 300;

// The buttons share one row, so only the left edge varies: 80 wide plus a gap of 8 gives steps of
// 88, as in 8, 96, 184, 272.
TButton *MakeButton(TWinControl *parent, const char *name, const char *caption, int left) {
    auto *button = new TButton(parent, name);
    button->SetCaption(caption);
    button->SetBounds(left, kButtonTop, 80, 25);
    return button;
}

TLabel *MakeLabel(TWinControl *parent, const char *name, const char *caption, int left, int top) {
    auto *label = new TLabel(parent, name);
    label->SetCaption(caption);
    label->SetBounds(left, top, 80, 13);
    return label;
}

// Read-only edits of a selected row look like the window, editable ones white.
void SetEditable(TControl *control, bool editable) {
    // Null is accepted so that callers can pass nullptr for the VLAN edit when the table has no
    // VLAN.
    if (!control)
        return;
    control->SetEnabled(editable);
    control->SetColor(editable ? clWindow : clBtnFace);
}

} // namespace

const VnOptionList kStaticEntryStatusOptions(kStaticEntryStatusPairs);

TForwardingEntryForm::TForwardingEntryForm(TForm *owner, const ForwardingFormSpec &spec)
    : TForm(owner, spec.formName), spec_(spec) {
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    if (spec_.enlargeOffStandardDpi)
        SetDesignedSize(*this, kClientWidth, kClientHeight);
    else
        SetClientSize(kClientWidth, kClientHeight);
    BuildControls();
    Bind();
    OnClose = [this](TCloseAction &) { FormClose(); };
    // The bindings must be in place before this first read. The count shown next may still be that
    // of an unfinished read; onAfterGet corrects it.
    binding_->Refresh();
    ShowCount();
    ResetDetails();
}

TForwardingEntryForm::~TForwardingEntryForm() = default;

void TForwardingEntryForm::BuildControls() {
    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(8, 8, 544, 150);

    Label_Count = MakeLabel(this, "Label_Count", "Total Entries:", 8, 166);
    ST_Count = new TStaticText(this, "ST_Count");
    ST_Count->SetBounds(90, 166, 60, 13);
    ST_Count->SetCaption("0");

    // The NLB unicast window has no VLAN: its MAC edit takes the VLAN ID's place.
    const bool hasVid = spec_.vidEditName != nullptr;
    Label_VID = MakeLabel(this, "Label_VID", "VLAN ID", 8, kEditTop + 4);
    // Created even when there is no VLAN, only hidden, so that code such as ClearDetails can use
    // it without a null test.
    VidEdit = new TEdit(this, hasVid ? spec_.vidEditName : "ED_VID");
    VidEdit->SetBounds(kFirstEditLeft, kEditTop, 100, 21);
    Label_VID->SetVisible(hasVid);
    VidEdit->SetVisible(hasVid);
    Label_MAC = MakeLabel(this, "Label_MAC", "MAC Address", hasVid ? kSecondLabelLeft : 8, kEditTop + 4);
    MacEdit = new TEdit(this, spec_.macEditName);
    MacEdit->SetBounds(hasVid ? kSecondEditLeft : kFirstEditLeft, kEditTop, 140, 21);

    // Hidden, but bound when the table has a receive item, so a new entry carries the 0 kept here
    // unless a selected row changed it; ClearDetails puts the 0 back.
    ReceiveEdit = new TEdit(this, "ReceiveEdit");
    ReceiveEdit->SetBounds(460, kEditTop, 40, 21);
    ReceiveEdit->SetText("0");
    ReceiveEdit->Hide();
    // Never shown: the Add and Delete handlers choose the status in code, and the binding takes it
    // from here.
    StatusCombo = new TComboBox(this, spec_.statusComboName);
    StatusCombo->SetBounds(460, kEditTop, 90, 21);
    StatusCombo->Hide();

    PortPanel = new TPanel(BuildPortsFrame(), "PortPanel");
    PortPanel->SetBevelOuter(bvNone);
    PortPanel->SetAlign(alClient);
    // Must be embedded before Bind, which hands the selector's port boxes to the binding.
    portSelector_ = spec_.stackingSelector
                        ? EmbedPortSelectorIn<TStackingPortUitForm>(this, PortPanel, "PortSelector")
                        : EmbedPortSelectorIn<TPortUitForm>(this, PortPanel, "PortSelector");

    AddButton = MakeButton(this, spec_.addButtonName, "Add", 8);
    AddButton->OnClick = [this] { Guarded(&TForwardingEntryForm::AddClick); };
    // Stays null in a window without a change operation, so later uses test it. The slot at 96 is
    // then left empty and Delete does not move.
    ChangeButton = nullptr;
    if (spec_.change != ForwardingChange::None) {
        const bool edit = spec_.change == ForwardingChange::EditPorts;
        ChangeButton = MakeButton(this, edit ? "Btn_Edit" : "Btn_Set", edit ? "Edit" : "Set", 96);
        ChangeButton->OnClick = [this] { Guarded(&TForwardingEntryForm::ChangeClick); };
    }
    DeleteButton = MakeButton(this, "Btn_Delete", "Delete", 184);
    DeleteButton->OnClick = [this] { Guarded(&TForwardingEntryForm::DeleteClick); };
    RefreshButton = MakeButton(this, "Btn_Refresh", "Refresh", 272);
    RefreshButton->OnClick = [this] { Guarded(&TForwardingEntryForm::RefreshClick); };
    CloseButton = MakeButton(this, "Btn_Close", "Close", 472);
    // Not wrapped in Guarded like the others: closing runs no table operation of its own, and
    // FormClose stops the binding.
    CloseButton->OnClick = [this] { Close(); };

    StatusBar1 = AddStatusBar(*this);
}

// Returns the control that the port panel is to fill: the group box itself, or the egress sheet
// rather than the page control around it.
TWinControl *TForwardingEntryForm::BuildPortsFrame() {
    if (spec_.portsFrame == ForwardingPortsFrame::GroupBox) {
        auto *group = new TGroupBox(this, "GroupBox_Ports");
        group->SetCaption(spec_.portsCaption);
        group->SetBounds(8, 216, 544, 150);
        return group;
    }
    auto *pages = new TPageControl(this, "PageControl_Ports");
    pages->SetBounds(8, 216, 544, 150);
    auto *egress = new TTabSheet(pages, "TabSheet_Egress");
    egress->SetCaption(spec_.portsCaption);
    // The switch's forbidden ports of a static entry are not offered here.
    auto *forbidden = new TTabSheet(pages, "TabSheet_Forbidden");
    forbidden->SetCaption("Forbidden Ports");
    forbidden->SetTabVisible(false);
    pages->SetActivePage(egress);
    return egress;
}

// Connects items to controls by the spec's positions, so a wrong position would show and send one
// column through another's control.
void TForwardingEntryForm::Bind() {
    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    binding_->request.varList = VnSNMPVarList(spec_.table, MVT_UMV, spec_.keyCount);
    // The window enables its edits itself: a selected row's keys stay read-only.
    ListView1->OnSelectItem = [this](TListItem *item, bool selected) { RowSelected(item, selected); };
    binding_->BindListView(ListView1, false);
    if (spec_.hideReceivePortColumn)
        binding_->KeepColumnHidden(spec_.receiveItem);
    if (spec_.vidItem >= 0)
        binding_->BindEdit(spec_.vidItem, kVidSpec, {VidEdit});
    binding_->BindEdit(spec_.macItem, "%h", {MacEdit});
    if (spec_.receiveItem >= 0)
        binding_->BindEdit(spec_.receiveItem, "%i", {ReceiveEdit});
    binding_->BindCheckBoxes(spec_.portsItem, PortBitNames(), portSelector_->portBoxes);
    binding_->BindComboBox(spec_.statusItem, StatusCombo);
    binding_->SetStatusTarget(StatusBar1->Panel(0));
    binding_->SetConstraintOwner(this);
    // Keeps the count right for reads that finish after the call that started them, including
    // those that follow a write.
    binding_->onAfterGet = [this](VnSNMPRequest2Edits &) { ShowCount(); };
}

void TForwardingEntryForm::ShowCount() { ShowRowCount(ST_Count, ListView1); }

// The keys identify an existing entry, so they are locked while it is selected; editing them would
// not rename it. Add and the pair Change and Delete are enabled in opposite states, so an
// operation always has the context it needs.
void TForwardingEntryForm::RowSelected(TListItem *item, bool selected) {
    const bool row = selected && item;
    SetEditable(spec_.vidItem >= 0 ? VidEdit : nullptr, !row);
    SetEditable(MacEdit, !row);
    StatusCombo->SetEnabled(!row);
    AddButton->SetEnabled(!row);
    if (ChangeButton)
        ChangeButton->SetEnabled(row);
    DeleteButton->SetEnabled(row);
    // A row deselected on the way to another one is cleared here and the
    // binding then shows the new one.
    if (!row)
        ClearDetails();
}

// Clears explicitly after deselecting, because with no row selected there is no selection event to
// reach RowSelected.
void TForwardingEntryForm::ResetDetails() {
    if (ListView1->Selected())
        ListView1->SetSelected(nullptr);
    ClearDetails();
}

// Leaves the window ready for a new entry: empty keys that can be edited, no ports, no status, Add
// enabled and the row operations disabled. It does not touch the selection, which makes it usable
// from RowSelected itself.
void TForwardingEntryForm::ClearDetails() {
    portSelector_->UncheckAll();
    VidEdit->Clear();
    MacEdit->Clear();
    ReceiveEdit->SetText("0");
    StatusCombo->SetItemIndex(-1);
    SetEditable(spec_.vidItem >= 0 ? VidEdit : nullptr, true);
    SetEditable(MacEdit, true);
    StatusCombo->SetEnabled(true);
    AddButton->SetEnabled(true);
    if (ChangeButton)
        ChangeButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    ShowCount();
}

// Tells the user when it refuses, so callers simply return on false.
bool TForwardingEntryForm::RequestIdle() {
    if (!binding_->busy)
        return true;
    MessageBox(kForwardingEntryBusyMessage, ApplicationTitle(), mbOK);
    return false;
}

// Checks in order that the keys are present, the VLAN ID is acceptable, the MAC has its full
// length and the port count is within the limit; the first failure ends the check and nothing is
// sent.
bool TForwardingEntryForm::NewEntryIsValid() {
    const bool hasVid = spec_.vidItem >= 0;
    if ((hasVid && VidEdit->Text().empty()) || MacEdit->Text().empty()) {
        MessageBox(spec_.missingKeysMessage, ApplicationTitle(), mbOK);
        return false;
    }
    if (hasVid && !IsAcceptedInput(kVidSpec, VidEdit->Text()))
        return false;
    // The key takes the first six bytes of the text: a MAC of any other
    // length would address another entry.
    const std::string mac = MacDigits(MacEdit->Text());
    // "001122334455" has the 12 digits required; "0011223344" has 10 and is refused.
    if (!IsFixedHex(mac, kMacDigits, kMacMessage))
        return false;
    // The binding sends what the edit holds, so the checked digits go back into it.
    MacEdit->SetText(mac);
    // A limit of 0 or less means no limit. With a limit of 1, one checked port passes and two are
    // refused.
    if (spec_.maxPorts > 0) {
        if (static_cast<int>(portSelector_->CheckedPorts().size()) > spec_.maxPorts) {
            MessageBox(spec_.tooManyPortsMessage, ApplicationTitle(), mbOK);
            return false;
        }
    }
    return true;
}

void TForwardingEntryForm::AddClick() {
    if (!NewEntryIsValid())
        return;
    // The spec's status options are positions in the combo box, not the values sent: in
    // kStaticEntryStatusPairs, "permanent" is at position 1 and has the value 3.
    StatusCombo->SetItemIndex(spec_.addStatusOption);
    if (!RequestIdle())
        return;
    bool written;
    {
        // The block ends this object's life before RefreshAfterWrite uses the same binding. The
        // other two writes follow the same pattern.
        FeatureWrite write(*binding_);
        written = write.Send();
    }
    RefreshAfterWrite(*binding_, written);
    ResetDetails();
}

void TForwardingEntryForm::ChangeClick() {
    if (!ListView1->Selected() || !RequestIdle())
        return;
    bool written;
    {
        FeatureWrite write(*binding_);
        // The keys address the selected row, whatever the edits hold.
        write.Withhold({spec_.vidItem, spec_.macItem, spec_.receiveItem});
        // For EditPorts the status is held back too, which leaves the port list as the change; the
        // other kind of change also sends the status shown for the row.
        if (spec_.change == ForwardingChange::EditPorts)
            write.Withhold({spec_.statusItem});
        written = write.Send();
    }
    RefreshAfterWrite(*binding_, written);
    ResetDetails();
}

// An entry is deleted by writing a status to it, not by a separate request. Without a selected row
// there are no keys to address, so nothing happens.
void TForwardingEntryForm::DeleteClick() {
    if (!ListView1->Selected())
        return;
    StatusCombo->SetItemIndex(spec_.deleteStatusOption);
    if (!RequestIdle())
        return;
    bool written;
    {
        // Only the status goes out, for the selected row's keys.
        FeatureWrite write(*binding_);
        write.Withhold({spec_.vidItem, spec_.macItem, spec_.receiveItem, spec_.portsItem});
        written = write.Send();
    }
    RefreshAfterWrite(*binding_, written);
    ResetDetails();
}

void TForwardingEntryForm::RefreshClick() {
    binding_->Refresh();
    // Drops the selection and the details, which came from rows that the read replaces.
    ResetDetails();
}

// Runs a button's handler so that an exception from the binding or a write is reported instead of
// leaving the click handler. A new operation button should go through here as well.
void TForwardingEntryForm::Guarded(void (TForwardingEntryForm::*operation)()) {
    RunReportingErrors(*binding_, [this, operation] { (this->*operation)(); });
}

void TForwardingEntryForm::FormClose() {
    if (ListView1->Selected())
        ListView1->SetSelected(nullptr);
    // Waits for a running request to end, so that it does not go on working with the controls of a
    // closed window.
    StopAndAwait(*binding_);
}
