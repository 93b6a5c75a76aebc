/*
 * Shows the ARP table and adds, changes or deletes its entries through one request binding. The
 * list and the entry dialog are bound to the same request, so the dialog's controls are both the
 * display of a row and the source of a write. Add and Edit prepare the dialog and show it;
 * DialogApply then validates, waits for a running cycle, writes and refreshes. Delete writes
 * directly from the selected row. Button actions pass through Guarded, which reports exceptions.
 */
#include "features/system/ARPConfigForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnModuleTexts.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "configwin/TypedInputChecks.h"
#include "features/system/ARPAddEdit.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"

namespace {

// These are positions in kArpTable, not the last number of the object identifier: kType is 4
// although its object ends in .6. Both must keep the same order.
enum ARPConfigItem { kIfIndex, kIpType, kAddress, kMac, kType, kState, kRowStatus };

// The value 0 is a real option here, so only the null text sets the closing pair apart.
const VnOptionPair kIpTypePairs[] = {{0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"},
                                     {4, "ipv6z"},   {16, "dns"}, {0, nullptr}};
const VnOptionList kIpTypeOptions(kIpTypePairs);
const VnOptionPair kArpTypePairs[] = {{1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}, {5, "local"},
                                      {0, nullptr}};
const VnOptionList kArpTypeOptions(kArpTypePairs);
const VnOptionPair kArpStatePairs[] = {{1, "reachable"}, {2, "stale"},   {3, "delay"},      {4, "probe"},
                                       {5, "invalid"},   {6, "unknown"}, {7, "incomplete"}, {0, nullptr}};
const VnOptionList kArpStateOptions(kArpStatePairs);

const VnSNMPVarDesc kArpTable[] = {
    {"1.3.6.1.2.1.4.35.1.1", "Interface Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.4.35.1.2", "IP Type", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS, &kIpTypeOptions},
    {"1.3.6.1.2.1.4.35.1.3", "IP", VN_SYNTAX_OCTETSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.4.35.1.4", "MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.4.35.1.6", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kArpTypeOptions},
    {"1.3.6.1.2.1.4.35.1.7", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kArpStateOptions},
    {"1.3.6.1.2.1.4.35.1.8", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {nullptr}};

const char *const kIndexSpec = "%i{n1x65535}";
// The check before a write: the index must be there.
const char *const kIndexCheck = "%i{n1x65535l5n}";
// Four octets of an IPv4 address at two digits each; the MAC address below has six.
constexpr std::size_t kIpv4HexDigits = 8;
constexpr std::size_t kMacHexDigits = 12;

// Selecting by text keeps callers independent of an option's position in the list. The text must
// match the option exactly.
void SelectText(TComboBox *combo, const std::string &text) { combo->SetItemIndex(combo->Items().IndexOf(text)); }

} // namespace

// The order is fixed: Bind needs the list, the status bar and the dialog's controls, and the first
// refresh needs the binding.
TARPConfigForm::TARPConfigForm(TForm *owner) : TForm(owner, "ARPConfigForm") {
    SetCaption("ARP");
    SetPosition(poScreenCenter);
    SetClientSize(590, 295);
    CreateControls();
    dialog_ = new TARPAddEdit(this);
    dialog_->OnApply = [this] { Guarded(&TARPConfigForm::DialogApply); };
    OnClose = [this](TCloseAction &) { FormClose(); };
    // A stale "Edit" is set right whenever the window comes back.
    OnActivate = [this] { EditBtn->SetEnabled(ListView1->Selected() != nullptr); };
    EditBtn->SetEnabled(false);
    Bind();
    RefreshWhenIdle(*binding_, StatusBar1->Panel(0));
}

TARPConfigForm::~TARPConfigForm() = default;

void TARPConfigForm::CreateControls() {
    StatusBar1 = AddStatusBar(*this);
    // The buttons come back in the order listed here, and the indexes below rely on it.
    ButtonColumn column = AddButtonColumn(*this, "StaticText",
                                          {{"RefreshBtn", "Refresh"},
                                           {"AddBtn", "Add"},
                                           {"EditBtn", "Edit"},
                                           {"DelBtn", "Delete"},
                                           {"CloseBtn", "Close"}});
    StaticText = column.count;
    RefreshBtn = column.buttons[0];
    AddBtn = column.buttons[1];
    EditBtn = column.buttons[2];
    DelBtn = column.buttons[3];
    CloseBtn = column.buttons[4];
    RefreshBtn->OnClick = [this] { Guarded(&TARPConfigForm::RefreshBtnClick); };
    AddBtn->OnClick = [this] { Guarded(&TARPConfigForm::AddBtnClick); };
    EditBtn->OnClick = [this] { Guarded(&TARPConfigForm::EditBtnClick); };
    DelBtn->OnClick = [this] { Guarded(&TARPConfigForm::DelBtnClick); };
    CloseBtn->OnClick = [this] { Close(); };

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, 478, 262);
    ListView1->OnSelectItem = [this](TListItem *, bool selected) { RowSelected(selected); };
    ListView1->OnChange = [this] { ShowRowCount(StaticText, ListView1); };
    // A double click on empty space has no selected row and is ignored.
    ListView1->OnDblClick = [this] {
        if (ListView1->Selected())
            Guarded(&TARPConfigForm::EditBtnClick);
    };
}

void TARPConfigForm::Bind() {
    binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
    // The 3 counts the leading key columns: interface index, IP type and address.
    binding_->request.varList = VnSNMPVarList(kArpTable, MVT_UMV, 3);
    binding_->BindListView(ListView1, true);
    binding_->BindEdit(kIfIndex, kIndexSpec, {dialog_->IndexEdit});
    binding_->BindComboBox(kIpType, dialog_->IpTypeComb);
    binding_->BindEdit(kAddress, "%s", {dialog_->IPEdit});
    binding_->BindEdit(kMac, "%s{M}", {dialog_->MACEdit});
    binding_->BindComboBox(kType, dialog_->TypeComb);
    binding_->BindComboBox(kState, dialog_->StateComb);
    binding_->BindComboBox(kRowStatus, dialog_->RowStatus);
    binding_->SetStatusTarget(StatusBar1->Panel(0));
    // The bound edits live in the dialog, so the dialog is named as constraint owner, not this
    // window.
    binding_->SetConstraintOwner(dialog_);
}

// A change of selection makes the remembered contents obsolete; without the reset, Edit would put
// an earlier row's values into the dialog.
void TARPConfigForm::RowSelected(bool selected) {
    EditBtn->SetEnabled(selected);
    rememberedSet_ = false;
}

void TARPConfigForm::RefreshBtnClick() {
    binding_->request.active = 1;
    RefreshWhenIdle(*binding_, StatusBar1->Panel(0));
}

// The field order must match DialogContents. The IP type is left out, since Add selects it anew
// and Edit withholds it from the write.
TARPConfigForm::DialogContents TARPConfigForm::SaveDialog() const {
    return {dialog_->IndexEdit->Text(),      dialog_->IPEdit->Text(),        dialog_->MACEdit->Text(),
            dialog_->TypeComb->ItemIndex(), dialog_->StateComb->ItemIndex(), dialog_->RowStatus->ItemIndex()};
}

void TARPConfigForm::RestoreDialog(const DialogContents &contents) {
    dialog_->IndexEdit->SetText(contents.index);
    dialog_->IPEdit->SetText(contents.address);
    dialog_->MACEdit->SetText(contents.mac);
    dialog_->TypeComb->SetItemIndex(contents.type);
    dialog_->StateComb->SetItemIndex(contents.state);
    dialog_->RowStatus->SetItemIndex(contents.rowStatus);
}

// The dialog's contents are saved before they are cleared. The same row can stay selected after
// Add, and Edit then needs those values back, because no new selection refills the controls.
void TARPConfigForm::AddBtnClick() {
    dialog_->SetCaption("ARP Add:" + deviceAddressText);
    dialog_->AddBtn->SetCaption("Add");
    dialog_->IndexEdit->SetEnabled(true);
    dialog_->IPEdit->SetEnabled(true);
    mode_ = DialogMode::Add;
    remembered_ = SaveDialog();
    rememberedSet_ = true;
    dialog_->IndexEdit->Clear();
    dialog_->IPEdit->Clear();
    dialog_->MACEdit->Clear();
    SelectText(dialog_->TypeComb, "static");
    SelectText(dialog_->IpTypeComb, "ipv4");
    dialog_->ShowModal();
}

// The index and address identify the row, so they are locked; only the MAC address and type can be
// changed. The contents are restored only if Add has used the dialog since the last selection
// change.
void TARPConfigForm::EditBtnClick() {
    if (!ListView1->Selected())
        return;
    dialog_->SetCaption("ARP Edit:" + deviceAddressText);
    dialog_->AddBtn->SetCaption("Set");
    dialog_->IndexEdit->SetEnabled(false);
    dialog_->IPEdit->SetEnabled(false);
    mode_ = DialogMode::Edit;
    if (rememberedSet_) {
        RestoreDialog(remembered_);
        // Restoring sets only the chosen item, so the combo box is enabled separately.
        dialog_->TypeComb->SetEnabled(true);
    }
    dialog_->ShowModal();
}

// Index and address are checked only for Add, as Edit does not send them. The index must lie
// between 1 and 65535 and is tested first, so a bad index stops the check before the address is
// looked at.
bool TARPConfigForm::DialogInputIsValid() {
    if (mode_ == DialogMode::Add &&
        (!IsAcceptedInput(kIndexCheck, dialog_->IndexEdit->Text()) ||
         !IsFixedHex(dialog_->IPEdit->Text(), kIpv4HexDigits, kArpAddressMessage)))
        return false;
    // The switch takes the address's twelve digits; separators are the operator's.
    const std::string mac = MacDigits(dialog_->MACEdit->Text());
    if (!IsFixedHex(mac, kMacHexDigits, kArpMacMessage))
        return false;
    // The bound edit is what the write reads, so the bare digits go back into it. This happens
    // only after the check, leaving a refused text as it was typed.
    dialog_->MACEdit->SetText(mac);
    return true;
}

// Runs while AddBtnClick or EditBtnClick is still inside ShowModal. Each early return leaves the
// dialog open with its contents.
void TARPConfigForm::DialogApply() {
    if ((mode_ == DialogMode::Edit && !ListView1->Selected()) || !DialogInputIsValid())
        return;
    // One cycle at a time: a write waits until the table has arrived; when
    // the walk does not end in time the operator is told so.
    if (!binding_->AwaitCycleInFlight())
        return;
    // The row status tells the switch what to do: "createAndGo" makes a new row, "active" keeps an
    // existing one in use while its values change.
    SelectText(dialog_->RowStatus, mode_ == DialogMode::Add ? "createAndGo" : "active");
    bool written;
    {
        // The inner block ends the FeatureWrite before the refresh below starts another cycle on
        // the same binding.
        FeatureWrite write(*binding_);
        // A changed entry is the selected row, whatever the key edits hold.
        if (mode_ == DialogMode::Edit)
            write.Withhold({kIfIndex, kIpType, kAddress});
        written = write.Send();
    }
    // A refused entry stays in the dialog, to be corrected.
    if (!written)
        return;
    // Ends the pending ShowModal call. It is set only after a successful write.
    dialog_->SetModalResult(mrOk);
    binding_->Refresh();
}

// The selection is tested first, so nothing is waited for when there is no row to delete.
void TARPConfigForm::DelBtnClick() {
    if (!ListView1->Selected() || !binding_->AwaitCycleInFlight())
        return;
    SelectText(dialog_->RowStatus, "destroy");
    bool written;
    {
        FeatureWrite write(*binding_);
        // The selected row's own index, not the dialog's texts, names the entry.
        write.Withhold({kIfIndex, kIpType, kAddress, kMac, kType, kState});
        written = write.Send();
    }
    RefreshAfterWrite(*binding_, written);
}

// Takes a member function so that every button shares one way of reporting errors. The binding
// must exist by the time an operation runs.
void TARPConfigForm::Guarded(void (TARPConfigForm::*operation)()) {
    RunReportingErrors(*binding_, [this, operation] { (this->*operation)(); });
}

void TARPConfigForm::FormClose() {
    // With the selection gone, the next activation finds no selected row and keeps Edit disabled.
    ListView1->SetSelected(nullptr);
    StopAndAwait(*binding_);
}
