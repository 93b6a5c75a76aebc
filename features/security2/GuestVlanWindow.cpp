/*
 * Builds and runs a window that reads, writes and deletes a guest VLAN over SNMP, with an optional
 * block of global settings above it. The constructor lays out the controls, Bind ties them to
 * bindings made from the spec's tables, and RefreshClick does the first read. Refresh, Set and
 * Delete clicks pass through Guarded, which drops them while a binding is busy. The hidden Edit1
 * carries the name last read from the switch, and WriteGuestVlan compares the typed name with it.
 * Set and Delete write first, read again, and only then report a refused write.
 */
#include "features/security2/GuestVlanWindow.h"

#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/security2/Security2Support.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <exception>

namespace {

// Entries of the lists.
constexpr int kNameItem = 0;
constexpr int kPortsItem = 1;
// The state entries count within the settings table, not the guest VLAN table, so 0 and 1 occur in
// both sets.
constexpr int kStateItem = 0;
constexpr int kMethodItem = 1;
constexpr int kPasswordItem = 2;
constexpr int kClearAllItem = 3;
// An index into the combo box, not the value sent to the switch.
constexpr int kStartOption = 1; // "start" of the delete state

constexpr int kGuestVlanClientWidth = 560;
constexpr int kEditLeft = 130;

TComboBox *AddCombo(TWinControl *parent, const char *name, const char *caption, int top) {
    return AddCaptionedCombo(parent, name, caption, 16, kEditLeft, top, 150);
}

TEdit *AddEdit(TWinControl *parent, const char *name, const char *caption, int top) {
    return AddCaptionedEdit(parent, name, caption, 16, kEditLeft, top, 150);
}

} // namespace

// spec_ is a reference, so the spec passed in must outlive the window.
TGuestVlanWindow::TGuestVlanWindow(TForm *owner, const GuestVlanSpec &spec)
    : TForm(owner, spec.formName), spec_(spec) {
    SetCaption(spec_.designCaption);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);

    // top is the running vertical position. Without settings the name row sits at 12, the group
    // box at 44 and the buttons at 216, giving a client height of 272; BuildSettings pushes
    // everything down by 116, giving 388.
    int top = 12;
    if (spec_.settings)
        BuildSettings(top);
    edtName = AddEdit(this, "edtName", spec_.nameCaption, top);
    Edit1 = new TEdit(this, "Edit1");
    Edit1->SetBounds(300, top, 150, 21);
    Edit1->Hide();
    cbxDel = new TComboBox(this, "cbxDel");
    cbxDel->SetBounds(300, top, 150, 21);
    cbxDel->Hide();
    top += 32;

    GroupBox_Ports = new TGroupBox(this, "GroupBox_Ports");
    GroupBox_Ports->SetCaption(spec_.portsCaption);
    GroupBox_Ports->SetBounds(8, top, kGuestVlanClientWidth - 16, 164);
    auto *portPanel = new TPanel(GroupBox_Ports, "PortPanel");
    portPanel->SetBevelOuter(bvNone);
    portPanel->SetAlign(alClient);
    portSelector_ = EmbedPortSelectorIn(this, portPanel, "PortSelector");
    top += 172;

    BT_Get = AddButton(this, "BT_Get", "Refresh", 8, top);
    SetBtn = AddButton(this, "SetBtn", "Set", 96, top);
    DelBtn = AddButton(this, "DelBtn", "Delete", 184, top);
    BT_Close = AddButton(this, "BT_Close", "Close", kGuestVlanClientWidth - 88, top);
    BT_Get->OnClick = [this] { Guarded(&TGuestVlanWindow::RefreshClick); };
    SetBtn->OnClick = [this] { Guarded(&TGuestVlanWindow::SetClick); };
    DelBtn->OnClick = [this] { Guarded(&TGuestVlanWindow::DeleteClick); };
    BT_Close->OnClick = [this] { Close(); };
    StatusBar1 = AddStatusBar(*this);
    SetClientSize(kGuestVlanClientWidth, top + 56);
    OnClose = [this](TCloseAction &) { FormClose(); };

    // Bind needs the controls and the status bar to exist already, so it comes last. A failure
    // here becomes status text and the window still opens.
    try {
        Bind();
        RefreshClick();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
}

TGuestVlanWindow::~TGuestVlanWindow() = default;

// Advances top past its four rows, so the caller can go on placing controls below them.
void TGuestVlanWindow::BuildSettings(int &top) {
    Cbox_State = AddCombo(this, "Cbox_State", "State", top);
    Cbox_Method = AddCombo(this, "Cbox_Method", "Method", top + 28);
    edtPassWord = AddEdit(this, "edtPassWord", "Password", top + 56);
    edtPassWord->SetPasswordChar('*');
    Cbox_ClearAllAction = AddCombo(this, "Cbox_ClearAllAction", "Clear All Action", top + 84);
    top += 116;
}

// The status bar must be built before this is called, since each binding reports to its first
// panel.
std::unique_ptr<VnSNMPRequest2Edits> TGuestVlanWindow::MakeBinding(const VnSNMPVarDesc *table) {
    auto binding = std::make_unique<VnSNMPRequest2Edits>(this);
    binding->request.varList = VnSNMPVarList(table, SVT_SV, 0);
    binding->request.timeout = kTimeout;
    binding->asyncMode = 0;
    binding->SetStatusTarget(StatusBar1->Panel(0));
    binding->SetConstraintOwner(this);
    return binding;
}

// Entry numbers must match the row order of the spec's tables. The name object is bound twice: to
// edtName for typing, and to Edit1 as a record of what the switch holds.
void TGuestVlanWindow::Bind() {
    guestVlan_ = MakeBinding(spec_.guestVlan);
    guestVlan_->BindEdit(kNameItem, "%s", {edtName});
    guestVlan_->BindCheckBoxes(kPortsItem, PortBitNames(), portSelector_->portBoxes);
    nameDelete_ = MakeBinding(spec_.nameDelete);
    nameDelete_->BindComboBox(0, cbxDel);
    currentName_ = MakeBinding(spec_.currentName);
    currentName_->BindEdit(kNameItem, "%s", {Edit1});
    // The same condition guards BuildSettings, so the four settings controls exist whenever they
    // are bound here.
    if (spec_.settings) {
        settings_ = MakeBinding(spec_.settings);
        settings_->BindComboBox(kStateItem, Cbox_State);
        settings_->BindComboBox(kMethodItem, Cbox_Method);
        settings_->BindEdit(kPasswordItem, "%s{l16}", {edtPassWord});
        settings_->BindComboBox(kClearAllItem, Cbox_ClearAllAction);
    }
}

bool TGuestVlanWindow::AnyBusy() const {
    // settings_ stays null in a window without settings, hence the null test.
    for (const auto *binding : {guestVlan_.get(), nameDelete_.get(), currentName_.get(), settings_.get()})
        if (binding && binding->busy)
            return true;
    return false;
}

void TGuestVlanWindow::RefreshClick() {
    // In this order, each only when idle: a busy one ends the round.
    for (auto *binding : {guestVlan_.get(), nameDelete_.get(), currentName_.get(), settings_.get()}) {
        if (!binding)
            continue;
        if (binding->busy)
            return;
        binding->Refresh();
    }
}

// Call this after RefreshClick, or the status of the reads would replace the message.
void TGuestVlanWindow::ReportStep(VnSNMPRequest2Edits &binding, const char *step) {
    binding.lastOp = 1; // a write's status line, after the read that followed it
    binding.ShowStatus(std::string(step) + ": " + binding.lastWriteError.message);
}

// Returns false only when a write was sent and failed; a rename stopped here, or nothing to write,
// counts as true because the operator needs no switch error. With "guest" on the switch, typing
// "guest" sends the ports alone, while typing "lab" brings up kRenameMessage if the spec refuses
// renames and is otherwise sent.
bool TGuestVlanWindow::WriteGuestVlan() {
    // This is the name from the last read, not a fresh query.
    const std::string current = Edit1->Text();
    const std::string name = edtName->Text();
    FeatureWrite write(*guestVlan_);
    if (!current.empty()) {
        if (name == current) {
            // Named already: only the member ports change.
            write.Withhold({kNameItem});
        } else if (spec_.refusesRename) {
            MessageBox(kRenameMessage);
            return true;
        }
    } else if (name.empty() && spec_.refusesRename) {
        return true; // no guest VLAN to write
    }
    return write.Send();
}

// Settings go first and the guest VLAN second, each as its own write. An empty password stops both
// before anything is sent.
void TGuestVlanWindow::SetClick() {
    if (settings_) {
        if (edtPassWord->Text().empty()) {
            MessageBox(kNoPasswordMessage);
            return;
        }
        bool written;
        {
            // The inner scope ends this write object before RefreshClick reads through the same
            // binding.
            FeatureWrite write(*settings_);
            written = write.Send();
        }
        if (!written) {
            // The guest VLAN is not written after a refused step.
            RefreshClick();
            ReportStep(*settings_, "Global settings");
            return;
        }
    }
    const bool written = WriteGuestVlan();
    // Reads back what the switch now holds, which also brings Edit1 up to date for the next
    // comparison of names.
    RefreshClick();
    if (!written)
        ReportStep(*guestVlan_, "Guest VLAN");
}

// Deleting means writing "start" to the delete state object; the hidden combo box supplies that
// value. The refresh afterwards reloads the name, the ports and the delete state.
void TGuestVlanWindow::DeleteClick() {
    cbxDel->SetItemIndex(kStartOption);
    bool written;
    {
        FeatureWrite write(*nameDelete_);
        written = write.Send();
    }
    RefreshClick();
    if (!written)
        ReportStep(*nameDelete_, "Guest VLAN delete");
}

// Common entry for the button operations: a click does nothing before the bindings exist or while
// one is busy, and an exception ends as status text instead of leaving the click handler.
void TGuestVlanWindow::Guarded(void (TGuestVlanWindow::*operation)()) {
    if (!guestVlan_ || AnyBusy())
        return;
    try {
        (this->*operation)();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
}

// Each binding is stopped and waited for at close, so no request is left running on controls that
// are about to go.
void TGuestVlanWindow::FormClose() {
    for (auto *binding : {guestVlan_.get(), nameDelete_.get(), currentName_.get(), settings_.get()})
        if (binding)
            StopAndAwait(*binding);
}
