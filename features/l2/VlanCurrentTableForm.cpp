/*
 * Shows the VLANs now active on the switch in a list, with the egress and untagged ports of a row
 * as check boxes and the deletion count as text. The constructor lays out the controls, then binds
 * two SNMP requests to them, one for the scalars and one for the table, and starts both. Refresh
 * runs both again and empties the details. Both requests report to the same status panel, and
 * closing the window stops them.
 */
#include "features/l2/VlanCurrentTableForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "configwin/FeatureWindowSupport.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kVlanStatusPairs[] = {{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {0, nullptr}};
const VnOptionList kVlanStatusOptions(kVlanStatusPairs);
const VnOptionPair kConstraintTypePairs[] = {{1, "independent"}, {2, "shared"}, {0, nullptr}};
const VnOptionList kConstraintTypeOptions(kConstraintTypePairs);

// The VLAN scalars; the window shows the first.
const VnSNMPVarDesc kVlanScalars[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Number Deletes", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.9", "Constraint Set Default", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.10", "Constraint Type Default", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kConstraintTypeOptions},
    {nullptr},
};

// dot1qVlanCurrentEntry, indexed by time mark and VLAN ID.
const VnSNMPVarDesc kVlanCurrentEntry[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "Time Mark", VN_SYNTAX_TIMETICKS, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "Current Egress Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "Current Untagged Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kVlanStatusOptions},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", VN_SYNTAX_TIMETICKS, VN_ACCESS_READONLY},
    {nullptr},
};
// These are positions in kVlanCurrentEntry. Time Mark is item 0, so the VLAN ID is item 1;
// inserting a column above them shifts all three.
constexpr int kVlanCurrentTableIndex = 1;
constexpr int kEgress = 3;
constexpr int kUntagged = 4;

} // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(TForm *owner) : TForm(owner, "VLanCurrentTableForm") {
    SetCaption("VLAN Current Table");
    SetClientSize(704, 519);
    SetPosition(poScreenCenter);

    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(*this, "ST_Count2", {{"RefreshBtn", "Refresh"}, {"SetBtn", "Set"}});
    ST_Count2 = column.count;
    RefreshBtn = column.buttons[0];
    SetBtn = column.buttons[1];
    // No column of either table is written from here, so the Set button of the common column stays
    // hidden and gets no handler.
    SetBtn->Hide();
    RefreshBtn->OnClick = [this] { RefreshBtnClick(); };

    LV_dot1qVlanCurrentEntry = new TListView(this, "LV_dot1qVlanCurrentEntry");
    LV_dot1qVlanCurrentEntry->SetBounds(4, 4, 592, 220);
    LV_dot1qVlanCurrentEntry->OnChange = [this] { ShowRowCount(ST_Count2, LV_dot1qVlanCurrentEntry); };
    // A click that leaves no row selected must empty the details, or they would go on showing the
    // ports of the row selected before.
    LV_dot1qVlanCurrentEntry->OnClick = [this] {
        if (!LV_dot1qVlanCurrentEntry->Selected())
            ClearDetail();
    };

    AddCaption(this, "VLAN Index", 8, 234);
    StaticText1 = AddValueText(this, "StaticText1", 100, 234, 80);
    AddCaption(this, "VLAN Delete Numbers", 220, 234);
    VlanNumDeletes = AddValueText(this, "VlanNumDeletes", 370, 234, 80);

    PageControl1 = new TPageControl(this, "PageControl1");
    PageControl1->SetBounds(4, 264, 592, 230);
    const auto boxes = AddScrollBoxPages(PageControl1, {"Egress Port", "Untagged Port"});
    ScrollBox1 = boxes[0];
    ScrollBox2 = boxes[1];
    // The selectors have to exist before the requests are set up, because BindCheckBoxes takes
    // their portBoxes.
    egressPorts = EmbedPortSelectorIn(this, ScrollBox1, "Egress");
    untaggedPorts = EmbedPortSelectorIn(this, ScrollBox2, "Untagged");

    OnClose = [this](TCloseAction &) { FormClose(); };

    // Setup can throw at any step. The window then still opens with the error in its status bar,
    // and one or both request pointers may be null, which the later handlers check.
    try {
        scalarRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        scalarRequest_->request.varList = VnSNMPVarList(kVlanScalars, SVT_SV, 0);
        // Only item 0, the deletion count, gets a control; the other scalars are requested but not
        // bound.
        scalarRequest_->BindChoice(0, VlanNumDeletes);
        scalarRequest_->SetStatusTarget(StatusBar1->Panel(0));
        tableRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        // The 2 matches the two index columns, Time Mark and Index, at the head of
        // kVlanCurrentEntry.
        tableRequest_->request.varList = VnSNMPVarList(kVlanCurrentEntry, MVT_UMV, 2);
        tableRequest_->BindListView(LV_dot1qVlanCurrentEntry, true);
        tableRequest_->BindChoice(kVlanCurrentTableIndex, StaticText1);
        tableRequest_->BindCheckBoxes(kEgress, PortBitNames(), egressPorts->portBoxes);
        tableRequest_->BindCheckBoxes(kUntagged, PortBitNames(), untaggedPorts->portBoxes);
        tableRequest_->SetStatusTarget(StatusBar1->Panel(0));
        // Comes last, so that the list, text and check boxes are already bound when the first
        // answers arrive.
        RefreshBoth();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
}

TVLanCurrentTableForm::~TVLanCurrentTableForm() = default;

// Asks for the scalars first and then the table. Each request is checked for itself, so a busy one
// does not keep the other from starting.
void TVLanCurrentTableForm::RefreshBoth() {
    // One cycle at a time: a walk still running is not started again.
    RefreshWhenIdle(*scalarRequest_, StatusBar1->Panel(0));
    RefreshWhenIdle(*tableRequest_, StatusBar1->Panel(0));
    ShowRowCount(ST_Count2, LV_dot1qVlanCurrentEntry);
}

// Does nothing unless both requests were created, since RefreshBoth dereferences both pointers.
void TVLanCurrentTableForm::RefreshBtnClick() {
    if (!scalarRequest_ || !tableRequest_)
        return;
    RefreshBoth();
    ClearDetail();
}

// Resets only the controls that describe one row; the deletion count belongs to the whole switch
// and stays.
void TVLanCurrentTableForm::ClearDetail() {
    egressPorts->UncheckAll();
    untaggedPorts->UncheckAll();
    StaticText1->SetCaption("");
}

void TVLanCurrentTableForm::FormClose() {
    LV_dot1qVlanCurrentEntry->SetSelected(nullptr);
    // Either pointer is null if the constructor failed before creating it, so each is tested
    // before it is stopped.
    for (VnSNMPRequest2Edits *binding : {scalarRequest_.get(), tableRequest_.get()})
        if (binding)
            StopAndAwait(*binding);
}
