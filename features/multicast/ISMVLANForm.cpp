/*
 * Builds a window that walks the multicast VLAN table into a list and adds, changes or deletes
 * rows through one shared SNMP binding. The fields and the four port selectors are bound by column
 * position, so they serve both as the view of the selected row and as the source of a write. Each
 * write first withholds the columns that must not go out, sends the rest in blocking mode, then
 * walks the table again and clears the fields. `ready` and the binding's busy flag keep a refresh
 * or a write from starting during a walk. With no row selected the window is set up for adding,
 * with a row selected for Set and Delete.
 */
#include "features/multicast/ISMVLANForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/TypedAddressChecks.h"
#include "configwin/TypedInputChecks.h"
#include "features/multicast/MulticastWindowSupport.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kEnabledPairs[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const VnOptionList kEnabledOptions(kEnabledPairs);

// Bindings, port roles and withheld columns all refer to these entries by position. Inserting one
// in the middle means renumbering the constants below, the entries in kPortRoles and the literal
// list in DeleteBtnClick.
const VnSNMPVarDesc kMulticastVlanEntry[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.2", "VLAN Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.3", "Source Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.4", "Member Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.5", "Tag Member Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.6", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.7", "Replace Source IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.8", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.9", "Untag Source Port", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.10", "Remap Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.8.1.11", "Replace Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledOptions},
    {nullptr},
};
constexpr int kVlanId = 0;
constexpr int kISMVLANName = 1;
constexpr int kISMVLANState = 5;
constexpr int kSourceIp = 6;
constexpr int kISMVLANRowStatus = 7;
constexpr int kRemapPriority = 9;
constexpr int kReplacePriority = 10;

// The four port roles: tab caption, selector name (box n is "<name>_<n>")
// and the entry each selector shows.
struct PortRole {
    const char *caption;
    const char *selectorName;
    int entry;
};
// The index in this array is also the index of the tab page and of the selector, so the three stay
// in step. The entry is stored separately because the columns are not adjacent: the fourth role is
// column 8, not 5, which is State.
constexpr PortRole kPortRoles[] = {{"Source Ports", "Source", 2},
                                   {"Member Ports", "Member", 3},
                                   {"Tag Member Port", "TagMember", 4},
                                   {"Untag Source Port", "UntagSource", 8}};

// Items of cbxStatus (the row status options in order).
constexpr int kISMVLANCreateAndGoItem = 3;
// Items count from 0 while row status values count from 1, so destroy, value 6, is item 5 and
// createAndGo, value 4, is item 3.
constexpr int kISMVLANDestroyItem = 5;
// An item of ComboBox_ReplacePriority, not of cbxStatus: kEnabledPairs lists enabled first, so
// disabled, value 2, is item 1.
constexpr int kISMVLANDisabledItem = 1;

// Accepts a number from 2 to 4094 with at most four characters, so 1 and 4095 are refused.
constexpr const char *kISMVLANVlanIdFormat = "%i{n2x4094l4}";
// Accepts -1 to 7. The length of 2 leaves room for the sign in -1.
constexpr const char *kRemapPriorityFormat = "%i{n-1x7l2}";

} // namespace

TISMVLANForm::TISMVLANForm(TForm *owner) : TForm(owner, "ISMVLANForm") {
    SetCaption("IGMP Multicast VLAN Table");
    SetClientSize(663, 549);
    SetPosition(poScreenCenter);

    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(*this, "ST_Count2",
                                          {{"RefreshBtn", "Refresh"},
                                           {"SetBtn", "Set"},
                                           {"AddBtn", "Add"},
                                           {"DeleteBtn", "Delete"},
                                           {"btnStop", "Stop"},
                                           {"btnClose", "Close"}});
    ST_Count2 = column.count;
    RefreshBtn = column.buttons[0];
    SetBtn = column.buttons[1];
    AddBtn = column.buttons[2];
    DeleteBtn = column.buttons[3];
    btnStop = column.buttons[4];
    btnClose = column.buttons[5];
    RefreshBtn->OnClick = [this] { RefreshBtnClick(); };
    SetBtn->OnClick = [this] { SetBtnClick(); };
    AddBtn->OnClick = [this] { AddBtnClick(); };
    DeleteBtn->OnClick = [this] { DeleteBtnClick(); };
    btnStop->OnClick = [this] { btnStopClick(); };
    btnClose->OnClick = [this] { Close(); };

    lvISMVLAN = new TListView(this, "lvISMVLAN");
    lvISMVLAN->SetBounds(4, 4, 551, 200);
    lvISMVLAN->OnChange = [this] { ShowRowCount(ST_Count2, lvISMVLAN); };
    // Runs before the binding shows the row, which then enables its controls.
    lvISMVLAN->OnSelectItem = [this](TListItem *, bool) { RowSelected(lvISMVLAN->Selected() != nullptr); };

    const auto addEdit = [this](const char *name, const char *caption, int left, int top) {
        AddCaption(this, caption, left, top + 2);
        auto *edit = new TEdit(this, name);
        edit->SetBounds(left + 120, top, 140, 21);
        return edit;
    };
    const auto addCombo = [this](const char *name, const char *caption, int left, int top) {
        TLabel *label = AddCaption(this, caption, left, top + 2);
        auto *combo = new TComboBox(this, name);
        combo->SetBounds(left + 120, top, 140, 21);
        return std::pair{label, combo};
    };
    ED_VLANID = addEdit("ED_VLANID", "VLAN ID", 8, 212);
    ED_VLANName = addEdit("ED_VLANName", "VLAN Name", 284, 212);
    cbxVLANState = addCombo("cbxVLANState", "VLAN State", 8, 240).second;
    edtSourceIP = addEdit("edtSourceIP", "Replace Source IP", 284, 240);
    ComboBox_ReplacePriority = addCombo("ComboBox_ReplacePriority", "Replace Priority", 8, 268).second;
    Edit_RemapPriority = addEdit("Edit_RemapPriority", "Remap Priority", 284, 268);
    auto [statusLabel, status] = addCombo("cbxStatus", "Status", 8, 296);
    cbxStatus = status;
    // The operator never picks a row status. The combo box exists because the binding takes the
    // value from it: Add and Delete choose the item in code before they write.
    statusLabel->Hide();
    cbxStatus->Hide();

    PageControl1 = new TPageControl(this, "PageControl1");
    PageControl1->SetBounds(4, 300, 551, 220);
    std::vector<std::string> captions;
    for (const PortRole &role : kPortRoles)
        captions.push_back(role.caption);
    scrollBoxes = AddScrollBoxPages(PageControl1, captions);
    // Filled in kPortRoles order; the binding loop below pairs selectors[i] with
    // kPortRoles[i].entry and relies on it.
    for (std::size_t i = 0; i < scrollBoxes.size(); ++i)
        selectors.push_back(EmbedPortSelectorIn(this, scrollBoxes[i], kPortRoles[i].selectorName));

    OnCloseQuery = [this](bool &canClose) { FormCloseQuery(canClose); };
    OnClose = [this](TCloseAction &) { FormClose(); };

    try {
        binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
        binding_->request.varList = VnSNMPVarList(kMulticastVlanEntry, MVT_UMV, 1);
        binding_->BindListView(lvISMVLAN, true);
        // Bound as plain text without a range, so AddBtnClick checks the typed ID against
        // kISMVLANVlanIdFormat before it writes.
        binding_->BindEdit(kVlanId, "%s", {ED_VLANID});
        binding_->BindEdit(kISMVLANName, "%s", {ED_VLANName});
        binding_->BindComboBox(kISMVLANState, cbxVLANState);
        binding_->BindEdit(kSourceIp, "%s{l16}", {edtSourceIP});
        binding_->BindComboBox(kReplacePriority, ComboBox_ReplacePriority);
        binding_->BindEdit(kRemapPriority, kRemapPriorityFormat, {Edit_RemapPriority});
        binding_->BindComboBox(kISMVLANRowStatus, cbxStatus);
        const std::string &bitNames = PortBitNames();
        for (std::size_t i = 0; i < selectors.size(); ++i)
            binding_->BindCheckBoxes(kPortRoles[i].entry, bitNames, selectors[i]->portBoxes);
        binding_->SetStatusTarget(StatusBar1->Panel(0));
        binding_->asyncMode = 1;
        // In place before the first walk starts. It raises `ready` after an error as well, since
        // otherwise writes and closing would stay blocked after a failed walk.
        binding_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
            if (error.code != 0)
                binding.ShowStatus(error.message);
            ready = true;
        };
        Walk();
    } catch (const std::exception &e) {
        ready = true;
        Failed(e.what());
    }
    ShowRowCount(ST_Count2, lvISMVLAN);
    // Comes after the bindings are made, so the window starts out ready for adding whatever state
    // the binding gave the controls.
    IdleState();
    cbxStatus->SetItemIndex(kISMVLANCreateAndGoItem);
}

TISMVLANForm::~TISMVLANForm() = default;

void TISMVLANForm::Walk() {
    // Lowered before the start, so that a walk which ends at once can raise it again without being
    // overwritten.
    ready = false;
    // A walk that could not start has ended: no completion will come.
    if (!StartWalk(*binding_) && !binding_->busy)
        ready = true;
}

// Raises the flag as well as showing the text: after an exception no completion can be counted on,
// and FormCloseQuery would keep the window open.
void TISMVLANForm::Failed(const std::string &message) {
    ready = true;
    ShowInStatusBar(StatusBar1, message);
}

// The state for adding: the key can be typed, Add is on, Set and Delete are off. The port pages
// are disabled because AddBtnClick withholds the port columns; ports are set once the row exists
// and is selected.
void TISMVLANForm::IdleState() {
    edtSourceIP->SetText({});
    edtSourceIP->SetEnabled(false);
    edtSourceIP->SetColor(clBtnFace);
    cbxVLANState->SetItemIndex(-1);
    cbxVLANState->SetEnabled(false);
    cbxVLANState->SetColor(clBtnFace);
    for (TScrollBox *box : scrollBoxes)
        box->SetEnabled(false);
    SetBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
    ED_VLANID->SetReadOnly(false);
}

void TISMVLANForm::ClearDetails() {
    for (TPortUitForm *selector : selectors)
        selector->UncheckAll();
    ShowRowCount(ST_Count2, lvISMVLAN);
    for (TEdit *edit : {ED_VLANID, ED_VLANName, edtSourceIP, Edit_RemapPriority})
        edit->SetText({});
    cbxVLANState->SetItemIndex(-1);
    ComboBox_ReplacePriority->SetItemIndex(-1);
}

// The counterpart of IdleState. Losing the selection clears the fields first and then disables
// them; gaining one leaves their contents to the binding, which fills them after this handler has
// run.
void TISMVLANForm::RowSelected(bool selected) {
    if (!selected) {
        ClearDetails();
        IdleState();
        return;
    }
    SetBtn->SetEnabled(true);
    DeleteBtn->SetEnabled(true);
    AddBtn->SetEnabled(false);
    edtSourceIP->SetEnabled(true);
    edtSourceIP->SetColor(clWindow);
    cbxVLANState->SetColor(clWindow);
    for (TScrollBox *box : scrollBoxes)
        box->SetEnabled(true);
    // Set and Delete act on the selected row, never on a retyped key.
    ED_VLANID->SetReadOnly(true);
}

void TISMVLANForm::RefreshBtnClick() {
    // A click during a walk is ignored without a message, unlike the write buttons, which go
    // through ReadyToWrite.
    if (!binding_ || !ready || binding_->busy)
        return;
    try {
        Walk();
        ClearDetails();
        IdleState();
    } catch (const std::exception &e) {
        Failed(e.what());
    }
}

bool TISMVLANForm::ReadyToWrite() {
    // Both flags are tested: `ready` follows this window's walks, `busy` the binding itself, which
    // can still be at work after Failed has raised `ready`.
    if (binding_ && ready && !binding_->busy)
        return true;
    MessageBox(kGetDataNotComplete);
    return false;
}

// Shared by Add and Set. An empty field means the column is left out rather than sent as an empty
// or zero value; a filled one must pass its check. A remap priority of 7 goes out, 8 stops the
// write, and an empty one is withheld while the other columns are still sent. Withheld marks last
// as long as the caller's `access`, so the caller must keep it alive through Write.
bool TISMVLANForm::DecideOptionalColumns(ScopedColumnAccess &access) {
    const std::string sourceIp = edtSourceIP->Text();
    if (sourceIp.empty()) {
        access.Withhold({kSourceIp});
    } else if (!IsDottedIPv4(sourceIp, "Please input a valid ip", "Please input a valid ip")) {
        return RefuseInput(edtSourceIP);
    }
    if (cbxVLANState->Text().empty())
        access.Withhold({kISMVLANState});
    if (Edit_RemapPriority->Text().empty())
        access.Withhold({kRemapPriority});
    else if (!IsAcceptedInput(kRemapPriorityFormat, Edit_RemapPriority->Text()))
        return false;
    return true;
}

// Takes the caller's marks only to show that they must be set first; they
// are given back when the caller's scope ends.
void TISMVLANForm::Write(ScopedColumnAccess &) {
    // The window normally works asynchronously. The write blocks for this scope so that its answer
    // is in before AfterWrite starts the next walk on the same binding.
    ScopedBlockingMode blocking(*binding_);
    // btnStopClick leaves `active` at 0, and a write after a stopped walk needs it raised.
    binding_->request.active = 1;
    if (!binding_->Apply(false, true))
        binding_->ShowStatus(binding_->lastWriteError.message);
}

// Runs after refused and failed writes too, so the list again shows what the switch holds. The
// typed values are cleared in each case, and the window returns to the adding state.
void TISMVLANForm::AfterWrite() {
    try {
        Walk();
    } catch (const std::exception &e) {
        Failed(e.what());
    }
    ClearDetails();
    IdleState();
}

void TISMVLANForm::AddBtnClick() {
    if (!ReadyToWrite())
        return;
    // Replace Priority is not among the columns DecideOptionalColumns can withhold, so an
    // untouched combo box gets a definite value, disabled, before the row is created.
    if (ComboBox_ReplacePriority->ItemIndex() < 0)
        ComboBox_ReplacePriority->SetItemIndex(kISMVLANDisabledItem);
    cbxStatus->SetItemIndex(kISMVLANCreateAndGoItem);
    try {
        // The marks of this write are given back however it ends, refusals
        // by the checks below included.
        ScopedColumnAccess access(binding_->request.varList);
        // A new row is created without ports. The four selectors are disabled in the adding state,
        // and their empty boxes should not be sent as port lists.
        for (const PortRole &role : kPortRoles)
            access.Withhold({role.entry});
        const std::string vid = ED_VLANID->Text();
        // The checks run from the required fields to the optional ones, and the first that fails
        // ends the chain, so the operator sees one message at a time and Write is not reached.
        if (vid.empty()) {
            MessageBox("Please specify VLAN ID");
        } else if (!IsAcceptedInput(kISMVLANVlanIdFormat, vid)) {
            // Not a VLAN ID: never sent as VLAN 0.
        } else if (ED_VLANName->Text().empty()) {
            MessageBox("Please specify VLAN Name");
        } else if (DecideOptionalColumns(access)) {
            Write(access);
        }
    } catch (const std::exception &e) {
        Failed(e.what());
    }
    AfterWrite();
}

void TISMVLANForm::SetBtnClick() {
    // The selection is tested first, so without a row the click does nothing and no message about
    // a running walk appears.
    if (!lvISMVLAN->Selected() || !ReadyToWrite())
        return;
    try {
        ScopedColumnAccess access(binding_->request.varList);
        if (DecideOptionalColumns(access))
            Write(access);
    } catch (const std::exception &e) {
        Failed(e.what());
    }
    AfterWrite();
}

void TISMVLANForm::DeleteBtnClick() {
    if (!lvISMVLAN->Selected() || !ReadyToWrite())
        return;
    cbxStatus->SetItemIndex(kISMVLANDestroyItem);
    try {
        // The row status alone goes out.
        ScopedColumnAccess access(binding_->request.varList);
        // Withholds each column except 0 and 7. Column 0 is the key that names the row, and 7 is
        // the row status, now set to destroy. A writable column added to the table must be added
        // here too, or it would go out with the delete.
        access.Withhold({1, 2, 3, 4, 5, 6, 8, 9, 10});
        Write(access);
    } catch (const std::exception &e) {
        Failed(e.what());
    }
    AfterWrite();
}

void TISMVLANForm::btnStopClick() {
    // Only asks the request to stop. `ready` is left as it is, so writes and closing stay refused
    // until onGetDone reports the end of the walk.
    if (binding_)
        binding_->request.active = 0;
}

void TISMVLANForm::FormCloseQuery(bool &canClose) {
    // Without a binding there is no walk to wait for, so the window may close even if `ready` were
    // false.
    if (ready || !binding_)
        return;
    canClose = false;
    MessageBox(kGetDataNotComplete);
}

void TISMVLANForm::FormClose() {
    // Dropping the selection runs RowSelected(false) while the controls still exist. The wait then
    // makes sure that onGetDone, which captures `this`, does not run after the close.
    lvISMVLAN->SetSelected(nullptr);
    if (binding_)
        StopAndAwait(*binding_);
}
