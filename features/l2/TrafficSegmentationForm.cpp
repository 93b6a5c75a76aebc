/*
 * Shows a table with the forward ports of each port and lets the user change them one row at a
 * time. StartWalk fills the list, selecting a row shows its port and forward boxes, and Set writes
 * the boxes for that row and reads again. The ready flag goes false when a read starts and comes
 * back when onGetDone reports its end; together with the request's busy flag it keeps a second
 * cycle from starting. ClearDetails disables Set, so a row has to be selected again after a
 * refresh or write.
 */
#include "features/l2/TrafficSegmentationForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnModuleTexts.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/l2/L2PortSupport.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <algorithm>

namespace {

// swL2TrafficSegEntry of the model MIB.
const VnSNMPVarDesc kSegmentationEntry[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.12.1.1.1", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.12.1.1.2", "Forward Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {nullptr},
};
// Positions in kSegmentationEntry, used for the bindings and for reading the port out of a row;
// they must follow its order.
constexpr int kPort = 0;
constexpr int kForwardPorts = 1;

constexpr const char *kTrafficSegmentationNotCompleteMessage = "Refresh not complete";

} // namespace

TTrafficSegmentationForm::TTrafficSegmentationForm(TForm *owner) : TForm(owner, "TrafficSegmentationForm") {
    SetCaption("Traffic Segmentation Form");
    SetClientSize(649, 462);
    SetPosition(poMainFormCenter);
    CreateControls();
    SetCaption("Traffic Segmentation Table:" + deviceAddressText);
    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kSegmentationEntry, MVT_UMV, 1);
        request_->BindListView(LV_TrafficForward, false);
        request_->BindChoice(kPort, ST_Port);
        request_->BindCheckBoxes(kForwardPorts, PortBitNames(), forwardPorts->portBoxes);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        // Runs when a read ends, also with an error: ready has to come back then, or Refresh and
        // Set would be refused until Stop is pressed.
        request_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
            if (error.code != 0)
                binding.ShowStatus(error.message);
            ready = true;
        };
        StartWalk();
    } catch (const std::exception &e) {
        ready = true;
        ShowStatusText(StatusBar1, e.what());
    }
    BT_Set->SetEnabled(false);
}

TTrafficSegmentationForm::~TTrafficSegmentationForm() = default;

void TTrafficSegmentationForm::CreateControls() {
    LV_TrafficForward = new TListView(this, "LV_TrafficForward");
    LV_TrafficForward->SetBounds(8, 8, 530, 180);
    LV_TrafficForward->OnSelectItem = [this](TListItem *, bool) { RowSelected(); };
    LV_TrafficForward->OnChange = [this] { ShowRowCount(StaticText1, LV_TrafficForward); };
    AddCaption(this, "Samples", 556, 160);
    StaticText1 = AddValueText(this, "StaticText1", 556, 176, 60);
    ST_Port = AddValueText(this, "ST_Port", 0, 0, 10);
    ST_Port->Hide();

    auto *group = new TGroupBox(this, "GroupBox1");
    group->SetCaption("Port : ");
    group->SetBounds(8, 196, 200, 48);
    Combo_Unit = new TEdit(group, "Combo_Unit");
    Combo_Unit->SetReadOnly(true);
    Combo_Unit->Hide();
    Combo_Port = new TEdit(group, "Combo_Port");
    Combo_Port->SetBounds(10, 18, 80, 21);
    Combo_Port->SetReadOnly(true);

    Panel4 = new TPanel(this, "Panel4");
    Panel4->SetBounds(8, 252, 543, 180);
    forwardPorts = EmbedPortSelectorIn(this, Panel4, "Forward");

    BT_Get = AddButton(this, "BT_Get", "Refresh", 556, 8, [this] { BT_GetClick(); });
    BT_Set = AddButton(this, "BT_Set", "Set", 556, 40, [this] { BT_SetClick(); });
    StopBtn = AddButton(this, "StopBtn", "Stop", 556, 72, [this] { StopBtnClick(); });
    StatusBar1 = AddStatusBar(*this);
}

void TTrafficSegmentationForm::StartWalk() {
    // Cleared before Refresh, so that an end reported by onGetDone is not overwritten. active goes
    // back to 1 because StopBtnClick leaves it at 0, and a Refresh that does not start gives ready
    // back at once.
    ready = false;
    request_->request.active = 1;
    if (!request_->Refresh())
        ready = true;
}

void TTrafficSegmentationForm::ClearDetails() {
    forwardPorts->UncheckAll();
    Combo_Unit->SetText({});
    Combo_Port->SetText({});
    BT_Set->SetEnabled(false);
}

void TTrafficSegmentationForm::RowSelected() {
    if (!LV_TrafficForward->Selected()) {
        ClearDetails();
        return;
    }
    // The binding shows the row after this handler: the port comes from the row.
    const std::string globalPort = EntryTextOfRow(*request_, LV_TrafficForward->Selected(), kPort);
    // max turns the -1 for text that is no number into 0, so SplitGlobalPort gets no negative
    // port.
    const UnitAndPort port = SplitGlobalPort(std::max(0L, NumberOrMinusOne(globalPort)));
    Combo_Unit->SetText(port.unit);
    Combo_Port->SetText(port.port);
    BT_Set->SetEnabled(true);
}

bool TTrafficSegmentationForm::ReadyForCycle() {
    // A write leaves the ready flag alone: the busy binding refuses too, so
    // that a second cycle never starts over a running one.
    if (request_ && ready && !request_->busy)
        return true;
    MessageBox(kTrafficSegmentationNotCompleteMessage);
    return false;
}

void TTrafficSegmentationForm::BT_GetClick() {
    if (!ReadyForCycle())
        return;
    RunReportingErrors(*request_, [this] { StartWalk(); });
    ClearDetails();
}

void TTrafficSegmentationForm::BT_SetClick() {
    // The selection is tested first: with no row selected the click does nothing, and no message
    // appears.
    if (!LV_TrafficForward->Selected() || !ReadyForCycle())
        return;
    bool written = false;
    RunReportingErrors(*request_, [&] {
        request_->request.active = 1;
        written = FeatureWrite(*request_).Send();
    });
    // Must follow Send, which takes the forward ports from the boxes cleared here.
    ClearDetails();
    // ready is false while the reread runs, until onGetDone sets it; with no reread started it is
    // true at once.
    ready = !ReadAgainAfterWrite(*request_, written);
}

// Makes the form ready again without waiting for the request to end. ReadyForCycle still refuses
// while the request is busy, so Refresh works once it has stopped.
void TTrafficSegmentationForm::StopBtnClick() {
    ready = true;
    if (request_)
        request_->request.active = 0;
}
