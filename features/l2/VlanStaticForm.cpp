/*
 * Lists the static VLANs of the switch and creates, changes or deletes them. An asynchronous walk
 * fills the list, and dataComplete is false from the start of a walk or write until the walk ends,
 * is stopped or cannot be sent; meanwhile writing and closing are refused. Set, Add and Delete go
 * through RunWrite and WriteRow, which send blocking requests with chosen columns withheld, and
 * each then starts a new walk. The text of a refused write is held in refusal_ so that it can be
 * shown again after that walk. A second request reads the next free VLAN index.
 */
#include "features/l2/VlanStaticForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <array>
#include <functional>
#include <vector>

namespace {

// dot1qVlanStaticEntry: the VLAN ID is the row index.
const VnSNMPVarDesc kVlanStaticEntry[] = {
    {"", "VLAN Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatusOptions},
    {nullptr},
};
// These are positions in kVlanStaticEntry and must follow its order, as the bindings, the withheld
// columns and kSetOrder all use them.
constexpr int kVlanIndex = 0;
constexpr int kName = 1;
constexpr int kVlanStaticEgress = 2;
constexpr int kForbidden = 3;
constexpr int kVlanStaticUntagged = 4;
constexpr int kRowStatus = 5;
// "Set" writes one column per request, in this order.
constexpr std::array<int, 5> kSetOrder = {kName, kVlanStaticEgress, kForbidden, kVlanStaticUntagged, kRowStatus};

// Items of the Status box (the row status options in order).
constexpr int kVlanStaticCreateAndGoItem = 3;
// Combo box items count from 0, so destroy, the sixth row status with SNMP value 6, is item 5, and
// createAndGo, value 4, is item 3.
constexpr int kVlanStaticDestroyItem = 5;

const VnSNMPVarDesc kNextFreeIndex[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};

constexpr int kMinVlanId = 1;
constexpr int kMaxVlanId = 4094;

// Accepts one to four decimal digits with a value from 1 to 4094: "4094" and "0001" pass, while
// "0", "4095", "-1" and empty text fail.
bool IsVlanId(const std::string &text) {
    // The length and digit tests come before std::stoi, which would throw on empty or non-numeric
    // text and on numbers too large for an int.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int vid = std::stoi(text);
    return vid >= kMinVlanId && vid <= kMaxVlanId;
}

} // namespace

TVlanStaticForm::TVlanStaticForm(TForm *owner) : TForm(owner, "VlanStaticForm") {
    SetCaption("VLAN Static Form");
    SetClientSize(687, 566);
    SetPosition(poScreenCenter);
    // Controls come before requests, because the requests bind to them and report to the status
    // bar.
    CreateControls();
    OnCloseQuery = [this](bool &canClose) { FormCloseQuery(canClose); };
    OnClose = [this](TCloseAction &) { FormClose(); };
    CreateRequests();
}

TVlanStaticForm::~TVlanStaticForm() = default;

void TVlanStaticForm::CreateControls() {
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

    LV_dot1qVlanStaticEntry = new TListView(this, "LV_dot1qVlanStaticEntry");
    LV_dot1qVlanStaticEntry->SetBounds(4, 4, 575, 220);
    LV_dot1qVlanStaticEntry->OnSelectItem = [this](TListItem *, bool selected) { RowSelected(selected); };
    LV_dot1qVlanStaticEntry->OnChange = [this] { ShowRowCount(ST_Count2, LV_dot1qVlanStaticEntry); };

    AddCaption(this, "VLAN ID", 8, 234);
    ED_VLANID = new TEdit(this, "ED_VLANID");
    ED_VLANID->SetBounds(96, 234, 100, 21);
    AddCaption(this, "VLAN Name", 212, 234);
    ED_VLANName = new TEdit(this, "ED_VLANName");
    ED_VLANName->SetBounds(290, 234, 140, 21);
    AddCaption(this, "Status", 8, 262);
    Status = new TComboBox(this, "Status");
    Status->SetBounds(96, 262, 120, 21);
    AddCaption(this, "Next Free Local VLAN Index", 232, 262);
    NextFreeLocalVlanIndex = AddValueText(this, "NextFreeLocalVlanIndex", 420, 262, 80);

    PageControl1 = new TPageControl(this, "PageControl1");
    PageControl1->SetBounds(4, 292, 575, 245);
    const auto boxes = AddScrollBoxPages(PageControl1, {"Egress Ports", "Forbidden Egress Ports", "Untagged Ports"});
    ScrollBox1 = boxes[0];
    ScrollBox2 = boxes[1];
    ScrollBox3 = boxes[2];
}

void TVlanStaticForm::CreateRequests() {
    // Made outside the try block and ahead of the bindings, which take the portBoxes of each
    // selector.
    egressPorts = EmbedPortSelectorIn(this, ScrollBox1, "Egress");
    forbiddenPorts = EmbedPortSelectorIn(this, ScrollBox2, "Forbidden");
    untaggedPorts = EmbedPortSelectorIn(this, ScrollBox3, "Untagged");

    try {
        staticRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        staticRequest_->request.varList = VnSNMPVarList(kVlanStaticEntry, MVT_UMV, 1);
        staticRequest_->BindListView(LV_dot1qVlanStaticEntry, true);
        staticRequest_->BindEdit(kVlanIndex, "%s", {ED_VLANID});
        staticRequest_->BindEdit(kName, "%s", {ED_VLANName});
        staticRequest_->BindCheckBoxes(kVlanStaticEgress, PortBitNames(), egressPorts->portBoxes);
        staticRequest_->BindCheckBoxes(kForbidden, PortBitNames(), forbiddenPorts->portBoxes);
        staticRequest_->BindCheckBoxes(kVlanStaticUntagged, PortBitNames(), untaggedPorts->portBoxes);
        staticRequest_->BindComboBox(kRowStatus, Status);
        staticRequest_->SetStatusTarget(StatusBar1->Panel(0));
        // Runs when a walk ends, with or without an error. It is set before StartWalk so that the
        // first walk can also release the window.
        staticRequest_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
            // Replaces the library's failure report: show it ourselves.
            if (error.code != 0)
                binding.ShowStatus(error.message);
            refusal_.ShowOver(binding, error);
            dataComplete = true;
        };
        StartWalk();
    } catch (const std::exception &e) {
        // StartWalk clears the flag before it sends anything. If it then throws, the flag has to
        // be set again here, or FormCloseQuery would keep the window from closing.
        dataComplete = true;
        ShowError(e.what());
    }
    ShowRowCount(ST_Count2, LV_dot1qVlanStaticEntry);

    // Has its own try block, so a failure in the table request does not stop the next free index
    // from being read.
    try {
        nextFreeRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        nextFreeRequest_->request.varList = VnSNMPVarList(kNextFreeIndex, SVT_SV, 0);
        nextFreeRequest_->BindChoice(0, NextFreeLocalVlanIndex);
        nextFreeRequest_->SetStatusTarget(StatusBar1->Panel(0));
        // This single value is read in blocking mode, unlike the table walk started above.
        nextFreeRequest_->asyncMode = 0;
        nextFreeRequest_->Refresh();
    } catch (const std::exception &e) {
        ShowError(e.what());
    }
    // The window opens in the state for a new VLAN: Add is enabled, Set and Delete are not, and
    // the VLAN ID can be typed.
    ShowSelectionButtons(false);
}

// Starts reading the table and returns without waiting for the end; onGetDone sets dataComplete
// later. Callers must have made sure that staticRequest_ exists.
void TVlanStaticForm::StartWalk() {
    dataComplete = false;
    staticRequest_->request.active = 1;
    // A walk that could not be sent has ended: the window must stay usable.
    if (!staticRequest_->Refresh()) {
        // No answer will come to call onGetDone, so the flag is restored here and the held refusal
        // is dropped.
        dataComplete = true;
        refusal_.Drop();
    }
}

void TVlanStaticForm::ShowError(const std::string &message) {
    if (StatusBar1->Panel(0))
        StatusBar1->Panel(0)->SetText(message);
}

// Switches between editing an existing row and adding a new one, so Add is never enabled together
// with Set and Delete.
void TVlanStaticForm::ShowSelectionButtons(bool rowSelected) {
    SetBtn->SetEnabled(rowSelected);
    DeleteBtn->SetEnabled(rowSelected);
    AddBtn->SetEnabled(!rowSelected);
    // A selected row's VLAN ID is the row's own; a new one is typed.
    ED_VLANID->SetReadOnly(rowSelected);
}

void TVlanStaticForm::RowSelected(bool selected) {
    // Only a lost selection empties the details.
    if (!selected)
        ClearDetail();
    ShowSelectionButtons(selected);
}

void TVlanStaticForm::ClearDetail() {
    // CreateControls installs the selection handler before CreateRequests makes the selectors,
    // hence the null test.
    for (TPortUitForm *selector : {egressPorts, forbiddenPorts, untaggedPorts})
        if (selector)
            selector->UncheckAll();
    ED_VLANID->SetText({});
    ED_VLANName->SetText({});
    Status->SetItemIndex(-1);
}

// Reads the VLAN ID from the list row rather than from the edit box. Returns empty text when no
// row is selected, there is no request, or the list has no column for the VLAN index.
std::string TVlanStaticForm::SelectedVlanId() const {
    const TListItem *item = LV_dot1qVlanStaticEntry->Selected();
    if (!item || !staticRequest_)
        return {};
    // ColumnEntries gives the table item shown in each list column. If entry k is kVlanIndex,
    // column k of the row holds the ID.
    const auto &columns = staticRequest_->ColumnEntries();
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k] == kVlanIndex)
            return item->ColumnText(static_cast<int>(k));
    return {};
}

// Needs both tests: after Stop, dataComplete is already true although the request may still be
// busy with its last answer.
bool TVlanStaticForm::ReadyToWrite() {
    if (staticRequest_ && dataComplete && !staticRequest_->busy)
        return true;
    MessageBox(kGetDataNotCompleteMessage);
    return false;
}

// Ignores the click while a walk runs. Otherwise it reads the next free index, then starts a new
// walk and returns the window to the state without a selection.
void TVlanStaticForm::RefreshBtnClick() {
    if (!dataComplete || !staticRequest_)
        return;
    try {
        if (nextFreeRequest_ && !nextFreeRequest_->busy) {
            nextFreeRequest_->request.active = 1;
            nextFreeRequest_->Refresh();
        }
        // Possible just after Stop, when the flag is set but the old walk has not ended yet; the
        // list and details then stay as they are.
        if (staticRequest_->busy)
            return;
        StartWalk();
        ShowRowCount(ST_Count2, LV_dot1qVlanStaticEntry);
        ClearDetail();
    } catch (const std::exception &e) {
        // Undoes what StartWalk did to the flag if it threw before a walk was under way.
        dataComplete = true;
        ShowError(e.what());
    }
    ShowRowCount(ST_Count2, LV_dot1qVlanStaticEntry);
    ShowSelectionButtons(false);
}

// Runs a write with the window marked as not complete and turns an exception into a status message
// and false. It does not set dataComplete again, so every caller must follow it with StartWalk.
bool TVlanStaticForm::RunWrite(const std::function<bool(VnSNMPVarList &list)> &write) {
    dataComplete = false;
    staticRequest_->request.active = 1;
    try {
        return write(staticRequest_->request.varList);
    } catch (const std::exception &e) {
        ShowError(e.what());
        return false;
    }
}

// Sends the collected row without the withheld columns and returns whether the switch took it. The
// step, if given, names the part that failed: a refusal of column 2 in Set ends with "(Egress
// Ports)".
bool TVlanStaticForm::WriteRow(const std::vector<int> &withheld, const std::string &step) {
    // The result of Apply is needed at once to decide whether to go on, so the request must block
    // for this call.
    ScopedBlockingMode blocking(*staticRequest_);
    ScopedColumnAccess access(staticRequest_->request.varList);
    access.Withhold(withheld);
    if (staticRequest_->Apply(false, false))
        return true;
    // The library has shown the refusal in a box; the status line keeps it.
    const std::string &message = staticRequest_->lastWriteError.message;
    const std::string refusal = step.empty() ? message : message + " (" + step + ")";
    staticRequest_->ShowStatus(refusal);
    // The walk that follows a write reports to the same status line. Holding the text lets
    // onGetDone pass it on to ShowOver when that walk ends.
    refusal_.Hold(refusal);
    return false;
}

void TVlanStaticForm::SetBtnClick() {
    const std::string vid = SelectedVlanId();
    // The selection is tested first, so a click without a row does nothing, while a click during a
    // walk brings up the message.
    if (vid.empty() || !ReadyToWrite())
        return;
    RunWrite([&](VnSNMPVarList &list) {
        // The controls are collected once for all five requests. The VLAN ID is then set from the
        // selected row, so the write goes to that row.
        staticRequest_->CollectFromControls();
        list.Item(kVlanIndex).value = vid;
        // One column per request, stopping at the first refusal; what went
        // out before it stays written.
        for (int column : kSetOrder) {
            // Everything in kSetOrder except the current column is withheld; for Name, item 1,
            // that is items 2 to 5.
            std::vector<int> others;
            for (int other : kSetOrder)
                if (other != column)
                    others.push_back(other);
            if (!WriteRow(others, list.Item(column).label))
                return false;
        }
        return true;
    });
    // Done after a refusal too: as some columns may already be written, the new walk shows what
    // the switch holds now.
    ClearDetail();
    StartWalk();
    ShowSelectionButtons(false);
}

// Creates a VLAN from the typed details in one request, unlike Set, which sends its columns one by
// one.
void TVlanStaticForm::AddBtnClick() {
    if (!ReadyToWrite())
        return;
    const std::string vid = ED_VLANID->Text();
    if (!IsVlanId(vid)) {
        MessageBox(kVlanIdRangeMessage);
        return;
    }
    // Set before the controls are collected, so that createAndGo goes out as the row status
    // whatever the box showed.
    Status->SetItemIndex(kVlanStaticCreateAndGoItem);
    // An empty name gets a default made from the ID as typed: 12 becomes "VLAN12".
    if (ED_VLANName->Text().empty())
        ED_VLANName->SetText("VLAN" + vid);
    const bool written = RunWrite([&](VnSNMPVarList &) {
        staticRequest_->CollectFromControls();
        // A new VLAN starts without forbidden ports.
        return WriteRow({kForbidden});
    });
    // A refused VLAN stays in the details, to be corrected.
    if (written)
        ClearDetail();
    StartWalk();
    ShowRowCount(ST_Count2, LV_dot1qVlanStaticEntry);
}

// Deletes the selected VLAN by writing destroy to its row status.
void TVlanStaticForm::DeleteBtnClick() {
    const std::string vid = SelectedVlanId();
    if (vid.empty() || !ReadyToWrite())
        return;
    Status->SetItemIndex(kVlanStaticDestroyItem);
    RunWrite([&](VnSNMPVarList &list) {
        // The row status is the only column this write needs from the controls; the index comes
        // from the selected row.
        staticRequest_->CollectFromControls(kRowStatus);
        list.Item(kVlanIndex).value = vid;
        // With the other four columns withheld, Row Status is the only writable one left in the
        // request.
        return WriteRow({kName, kVlanStaticEgress, kForbidden, kVlanStaticUntagged});
    });
    ClearDetail();
    StartWalk();
    ShowSelectionButtons(false);
}

void TVlanStaticForm::btnStopClick() {
    if (!staticRequest_)
        return;
    // Clears the flag that StartWalk and RunWrite set before they use the request.
    staticRequest_->request.active = 0;
    // The walk ends with its next answer; the window may write and close again.
    dataComplete = true;
}

// Refuses to close during a walk or a write. Stop is the way out, since it sets dataComplete at
// once.
void TVlanStaticForm::FormCloseQuery(bool &canClose) {
    if (dataComplete)
        return;
    MessageBox(kGetDataNotCompleteMessage);
    canClose = false;
}

void TVlanStaticForm::FormClose() {
    LV_dot1qVlanStaticEntry->SetSelected(nullptr);
    // A stopped walk may still be waiting for an answer, so both requests are ended while the
    // controls they are bound to still exist. A pointer is null if its creation failed.
    for (VnSNMPRequest2Edits *binding : {staticRequest_.get(), nextFreeRequest_.get()})
        if (binding)
            StopAndAwait(*binding);
}
