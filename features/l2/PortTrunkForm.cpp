/*
 * Lists the switch's trunk groups and adds, changes or deletes them through controls bound to the
 * table's entries. Selecting a row switches the window from adding to changing, and ResetDetails
 * switches it back. The master port is typed as unit and port, checked, and copied as one global
 * number into the bound ED_MasterPort before a write. Add and Set reload the table only after
 * success, while Delete reloads it either way. The handlers do nothing while a request is running.
 */
#include "features/l2/PortTrunkForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnModuleTexts.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <algorithm>

namespace {

// The pair with a null text ends the list, so new options go before it.
const VnOptionPair kTrunkTypePairs[] = {{1, "static"}, {2, "lacp"}, {0, nullptr}};
const VnOptionList kTrunkTypeOptions(kTrunkTypePairs);
// Order matters as well as value: the combo box is set by position, where item 2 is createAndGo
// (4) and item 3 is destroy (6). Inserting a state before these shifts the item constants below.
const VnOptionPair kTrunkStatePairs[] = {
    {1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
const VnOptionList kTrunkStateOptions(kTrunkStatePairs);

// swL2TrunkCtrlEntry of the model MIB.
const VnSNMPVarDesc kTrunkEntry[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.2", "Master Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.3", "Port List", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.4", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kTrunkTypeOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.5", "Active Port", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.6", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kTrunkStateOptions},
    {ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1.7", "Flooding Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};
// Positions in kTrunkEntry, used for binding, for reading row texts and for withholding entries
// from a write. They must change together with the table.
constexpr int kPortTrunkIndex = 0;
constexpr int kMasterPort = 1;
constexpr int kPortList = 2;
constexpr int kType = 3;
constexpr int kActivePort = 4;
constexpr int kPortTrunkState = 5;
constexpr int kFloodingPort = 6;

// Items of Combo_State.
constexpr int kPortTrunkCreateAndGoItem = 2;
constexpr int kDestroyItem = 3;

// Limits on ticked members in one trunk, applied by CheckMemberCount before Add and Set; the
// master port counts as one of them.
constexpr int kMinMembers = 2;
constexpr int kMaxMembers = 8;
constexpr uint32_t kTrunkTimeout = 300;

} // namespace

TPortTrunkForm::TPortTrunkForm(TForm *owner) : TForm(owner, "PortTrunkForm"), units_(SingleUnitInformation()) {
    SetCaption("Port Trunk Table :" + deviceAddressText);
    SetClientSize(640, 560);
    SetPosition(poMainFormCenter);
    CreateControls();
    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kTrunkEntry, MVT_UMV, 1);
        request_->request.timeout = kTrunkTimeout;
        request_->asyncMode = 0;
        // The index edit stays disabled while a group is selected, and the
        // active ports are the switch's to show: selecting a row enables nothing.
        request_->BindListView(LV_PortTrunk, false);
        request_->BindEdit(kPortTrunkIndex, "%i{n1x5}", {ED_Index});
        request_->BindEdit(kMasterPort, "%i", {ED_MasterPort});
        request_->BindCheckBoxes(kPortList, PortBitNames(), memberPorts->portBoxes);
        request_->BindComboBox(kType, Combo_Type);
        request_->BindCheckBoxes(kActivePort, PortBitNames(), activePorts->portBoxes);
        request_->BindComboBox(kPortTrunkState, Combo_State);
        request_->BindChoice(kFloodingPort, ST_FloodingPort);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        // The window has always read its table once on creation and once
        // more through its Refresh: both stay.
        request_->Refresh();
    } catch (const std::exception &e) {
        ShowStatusText(StatusBar1, e.what());
    }
    // Also runs when the setup above failed. With request_ null the read is skipped and only the
    // details are reset, which leaves the buttons in their starting state.
    RefreshTable();
}

TPortTrunkForm::~TPortTrunkForm() = default;

void TPortTrunkForm::CreateControls() {
    LV_PortTrunk = new TListView(this, "LV_PortTrunk");
    LV_PortTrunk->SetBounds(8, 8, 540, 150);
    LV_PortTrunk->OnSelectItem = [this](TListItem *item, bool selected) { RowSelected(item, selected); };

    IndexLabel = new TLabel(this, "IndexLabel");
    IndexLabel->SetCaption("Index(1-14)");
    IndexLabel->SetBounds(8, 170, 96, 13);
    // The switch keeps five groups.
    IndexLabel->SetCaption("Index(1-5)");
    ED_Index = new TEdit(this, "ED_Index");
    ED_Index->SetBounds(110, 168, 80, 21);
    AddCaption(this, "Master Port", 210, 170);
    ED_MasterPort = new TEdit(this, "ED_MasterPort");
    ED_MasterPort->SetBounds(300, 168, 60, 21);
    // Holds the global number that is sent. The user types into UnitEdit and PortEdit instead, and
    // the Add and Set handlers fill this edit from them.
    ED_MasterPort->SetReadOnly(true);
    AddCaption(this, "Flooding Port", 380, 170);
    ST_FloodingPort = AddValueText(this, "ST_FloodingPort", 470, 172, 60);
    AddCaption(this, "Trunk Type", 8, 198);
    Combo_Type = new TComboBox(this, "Combo_Type");
    Combo_Type->SetBounds(110, 196, 100, 21);
    AddCaption(this, "Status", 230, 198);
    Combo_State = new TComboBox(this, "Combo_State");
    Combo_State->SetBounds(300, 196, 120, 21);

    GroupBox1 = new TGroupBox(this, "GroupBox1");
    GroupBox1->SetCaption("Master Port");
    GroupBox1->SetBounds(8, 224, 300, 50);
    AddCaption(GroupBox1, "Unit : ", 10, 22);
    UnitEdit = new TEdit(GroupBox1, "UnitEdit");
    UnitEdit->SetBounds(50, 20, 60, 21);
    UnitEdit->SetText("1");
    AddCaption(GroupBox1, "Port : ", 130, 22);
    PortEdit = new TEdit(GroupBox1, "PortEdit");
    PortEdit->SetBounds(170, 20, 60, 21);
    AcceptDigitsOnly(UnitEdit);
    AcceptDigitsOnly(PortEdit);

    PageControl1 = new TPageControl(this, "PageControl1");
    PageControl1->SetBounds(8, 282, 540, 240);
    const auto boxes = AddScrollBoxPages(PageControl1, {"Member Ports", "Active Ports"});
    memberPorts = EmbedPortSelectorIn(this, boxes[0], "Member");
    activePorts = EmbedPortSelectorIn(this, boxes[1], "Active");
    // Active ports are reported by the switch, so these boxes only display and cannot be ticked.
    activePorts->DisableAll();

    BT_Get = AddButton(this, "BT_Get", "Refresh", 556, 8, [this] { BT_GetClick(); });
    BT_Set = AddButton(this, "BT_Set", "Add", 556, 40, [this] { BT_SetClick(); });
    SetBtn = AddButton(this, "SetBtn", "Set", 556, 72, [this] { SetBtnClick(); });
    BT_Delete = AddButton(this, "BT_Delete", "Delete", 556, 104, [this] { BT_DeleteClick(); });
    BT_Close = AddButton(this, "BT_Close", "Close", 556, 136, [this] { Close(); });
    StatusBar1 = AddStatusBar(*this);
}

bool TPortTrunkForm::ReadyForCycle() const { return request_ && !request_->busy; }

// Puts the window in its adding state: the index can be typed, Add is enabled, and Set and Delete
// are disabled until a row is selected. UnitEdit is left empty too, so the Add handler has to fill
// it.
void TPortTrunkForm::ResetDetails() {
    ED_Index->SetText({});
    ED_Index->SetEnabled(true);
    ED_Index->SetColor(clWindow);
    UnitEdit->SetText({});
    PortEdit->SetText({});
    ST_FloodingPort->SetCaption({});
    memberPorts->UncheckAll();
    activePorts->UncheckAll();
    SetBtn->SetEnabled(false);
    BT_Delete->SetEnabled(false);
    BT_Set->SetEnabled(true);
}

// The details are cleared even if a running request prevents the read, so callers that want to
// keep the user's input must not call this.
void TPortTrunkForm::RefreshTable(bool written) {
    if (ReadyForCycle())
        RunReportingErrors(*request_, [&] { RefreshAfterWrite(*request_, written); });
    ResetDetails();
}

void TPortTrunkForm::BT_GetClick() {
    // Tested here as well as in RefreshTable, because otherwise a click during a running request
    // would clear the details without reading anything.
    if (ReadyForCycle())
        RefreshTable();
}

// Deselection returns to the adding state. For a selected row the index is locked, since it is the
// key of the group being changed, and Add gives way to Set and Delete.
void TPortTrunkForm::RowSelected(TListItem *row, bool selected) {
    if (!selected || !row) {
        ResetDetails();
        return;
    }
    ED_Index->SetEnabled(false);
    ED_Index->SetColor(clBtnFace);
    SetBtn->SetEnabled(true);
    BT_Delete->SetEnabled(true);
    BT_Set->SetEnabled(false);
    // The binding shows the row in the controls after this handler: the
    // master port is taken from the row itself.
    const std::string masterText = EntryTextOfRow(*request_, row, kMasterPort);
    // An unreadable text counts as -1 and is raised to 0, which shows as unit 0, port 0. A master
    // port of 3 shows as unit 1, port 3.
    const UnitAndPort master = SplitGlobalPort(std::max(0L, NumberOrMinusOne(masterText)));
    UnitEdit->SetText(master.unit);
    PortEdit->SetText(master.port);
}

// Returns void so that handlers can write "return Refuse(...)". The focus moves only to an enabled
// edit; ED_Index, for one, is disabled while a row is selected.
void TPortTrunkForm::Refuse(const std::string &message, TEdit *focus) {
    MessageBox(message);
    if (focus && focus->Enabled())
        focus->SetFocus();
}

// Returns the global port, or 0 after a message; 0 is free to mean failure because ports start at
// 1. The port is checked first, so the focus goes to the edit at fault. With ten ports in unit 1,
// port 10 returns 10 and port 11 is refused.
long TPortTrunkForm::CheckedMasterPort() {
    const long unit = NumberOrMinusOne(UnitEdit->Text());
    const long port = NumberOrMinusOne(PortEdit->Text());
    const UnitInformation *info = FindUnit(units_, static_cast<int>(unit));
    if (port <= 0 || (info && port > info->portCount)) {
        Refuse("set valid master port", PortEdit);
        return 0;
    }
    if (!info) {
        Refuse("set valid master port", UnitEdit);
        return 0;
    }
    return GlobalPort(static_cast<int>(unit), static_cast<int>(port));
}

// Box 0 stands for port 1. A port of 0 would wrap to a huge unsigned index, which the size test
// rejects.
bool TPortTrunkForm::MemberTicked(long globalPort) const {
    const auto index = static_cast<std::size_t>(globalPort - 1);
    return index < memberPorts->portBoxes.size() && memberPorts->portBoxes[index]->Checked();
}

// Counts only the boxes of the given unit: unit 1 covers indexes 0 to 63, unit 2 starts at 64. The
// size test ends the loop early when the selector has fewer boxes.
bool TPortTrunkForm::CheckMemberCount(int unit) {
    int ticked = 0;
    const auto first = static_cast<std::size_t>((unit - 1) * kPortsPerUnit);
    for (std::size_t i = first; i < first + kPortsPerUnit && i < memberPorts->portBoxes.size(); ++i) {
        TCheckBox *box = memberPorts->portBoxes[i];
        if (!box->Checked())
            continue;
        // The ninth ticked box in port order is cleared, which need not be the one ticked last.
        // The operation still stops, so the user sees the changed selection before trying again.
        if (++ticked > kMaxMembers) {
            box->SetChecked(false);
            MessageBox("The trunk member can't over eight!");
            return false;
        }
    }
    if (ticked < kMinMembers) {
        MessageBox("You must choose at least two members!");
        return false;
    }
    return true;
}

// Handles the button captioned "Add"; SetBtnClick is the one for "Set". The checks run from empty
// fields to conflicts with listed groups, and nothing is sent until they have all passed.
void TPortTrunkForm::BT_SetClick() {
    if (!ReadyForCycle())
        return;
    // ResetDetails empties this edit, so it is filled before the checks. It also replaces a typed
    // unit, which makes the global master port equal to the port number.
    UnitEdit->SetText("1");
    const std::string index = ED_Index->Text();
    if (index.empty())
        return Refuse("The index should not be empty.", ED_Index);
    if (AnyRowShows(*request_, LV_PortTrunk, kPortTrunkIndex, index))
        return Refuse("The Index must be different!", ED_Index);
    if (UnitEdit->Text().empty())
        return Refuse("The Unit should not be empty.", UnitEdit);
    if (PortEdit->Text().empty())
        return Refuse("The Port should not be empty.", PortEdit);
    const long master = CheckedMasterPort();
    if (master == 0)
        return;
    if (Combo_Type->ItemIndex() < 0) {
        MessageBox("Please choose trunk type.");
        if (Combo_Type->Enabled())
            Combo_Type->SetFocus();
        return;
    }
    // The list shows global numbers, so the joined number is compared, not the text of PortEdit.
    if (AnyRowShows(*request_, LV_PortTrunk, kMasterPort, std::to_string(master)))
        return Refuse("The master port must be different!", UnitEdit);
    if (!MemberTicked(master))
        return Refuse("Master port must be checked.", PortEdit);
    // The write takes its values from the bound controls, so the master port and the createAndGo
    // state must be in place before Send.
    ED_MasterPort->SetText(std::to_string(master));
    Combo_State->SetItemIndex(kPortTrunkCreateAndGoItem);
    if (!CheckMemberCount(static_cast<int>(NumberOrMinusOne(UnitEdit->Text()))))
        return;
    bool written = false;
    RunReportingErrors(*request_, [&] {
        FeatureWrite write(*request_);
        written = write.Send();
    });
    // A refused group stays in the details, to be corrected.
    if (written)
        RefreshTable();
}

// Changes the selected group. Unlike Add, it leaves Combo_State alone, so the state shown there is
// sent along with the ports and type.
void TPortTrunkForm::SetBtnClick() {
    if (!ReadyForCycle() || !LV_PortTrunk->Selected())
        return;
    UnitEdit->SetText("1");
    if (ED_Index->Text().empty())
        return Refuse("Please select trunk group.", ED_Index);
    if (UnitEdit->Text().empty())
        return Refuse("The Unit Edit should not be empty", UnitEdit);
    if (PortEdit->Text().empty())
        return Refuse("The Port Edit should not be empty", PortEdit);
    const long master = CheckedMasterPort();
    if (master == 0)
        return;
    ED_MasterPort->SetText(std::to_string(master));
    if (!MemberTicked(master))
        return Refuse("Master port must be checked.", PortEdit);
    if (!CheckMemberCount(static_cast<int>(NumberOrMinusOne(UnitEdit->Text()))))
        return;
    // Taken from the selected row before the write starts, so that the key matches a listed group.
    const std::string index = EntryTextOfRow(*request_, LV_PortTrunk->Selected(), kPortTrunkIndex);
    bool written = false;
    RunReportingErrors(*request_, [&] {
        // The group written is the selected row's, whatever the index edit holds.
        ED_Index->SetText(index);
        FeatureWrite write(*request_);
        written = write.Send();
    });
    // After a refusal the table is not read again, so the row stays selected and the entered
    // values can be corrected.
    if (written)
        RefreshTable();
}

void TPortTrunkForm::BT_DeleteClick() {
    if (!ReadyForCycle())
        return;
    if (ED_Index->Text().empty() || !LV_PortTrunk->Selected())
        return Refuse("Please select trunk group.", ED_Index);
    // The row's own index is put back into the bound edit, so the group destroyed is the one
    // selected.
    ED_Index->SetText(EntryTextOfRow(*request_, LV_PortTrunk->Selected(), kPortTrunkIndex));
    Combo_State->SetItemIndex(kDestroyItem);
    bool written = false;
    RunReportingErrors(*request_, [&] {
        FeatureWrite write(*request_);
        // Leaves the index as key and the state as the only value to write. Unfinished edits to
        // the ports or type therefore cannot get a deletion refused.
        write.Withhold({kMasterPort, kPortList, kType, kActivePort, kFloodingPort});
        written = write.Send();
    });
    // Reloads and clears the details even after a refusal; passing the result on lets the refresh
    // tell the two cases apart.
    RefreshTable(written);
}
