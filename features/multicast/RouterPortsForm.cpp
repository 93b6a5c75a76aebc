/*
 * Shows and writes the router ports of one VLAN at a time, for IGMP and for MLD, from a list
 * filled by a table walk. The constructor lays out the controls from a spec, binds list, VID text
 * and port boxes to one request, then starts the first walk. Selecting a row lets the binding fill
 * the boxes, Set sends them, and the table is walked again. The ready flag ties this together: it
 * is false from the start of a walk until WalkDone, and Refresh and Set do nothing to the table
 * while it is false.
 */
#include "features/multicast/RouterPortsForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/multicast/MulticastWindowSupport.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

// These are positions in the entry tables below, not values from the switch. Both tables must keep
// this order, since the constructor binds either of them by the same four numbers.
constexpr int kRouterPortsVid = 0;
constexpr int kStatic = 1;
constexpr int kDynamic = 2;
constexpr int kRouterPortsForbidden = 3;

const VnSNMPVarDesc kIgmpRouterPortEntry[] = {
    {" ", "VID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.73.3.1.4.1.5", "Static Router Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.73.3.1.4.1.10", "Dynamic Router Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.3.1.4.1.15", "Forbidden Router Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

const VnSNMPVarDesc kMldRouterPortEntry[] = {
    {ENTERPRISE_ROOT ".12.34.3.4.1.1", "Router Ports VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.34.3.4.1.2", "Router Static Port List", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.34.3.4.1.3", "Dynamic Port List", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.34.3.4.1.4", "Router Forbidden Port List", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

// With no stopName the window gets three buttons, and with no busyMessage it can be closed during
// a walk, which FormClose then ends.
const RouterPortsSpec kIgmpRouterPortsSpec{
    .formName = "IGMPRouterPortsForm",
    .caption = "IGMP Router Ports",
    .width = 608,
    .height = 349,
    .table = kIgmpRouterPortEntry,
    .stopName = nullptr,
    .closeName = "btn_Close",
    .hasVlanName = true,
    .busyMessage = nullptr,
};

const RouterPortsSpec kMldRouterPortsSpec{
    .formName = "MLD_SnoopingRouterPortsForm",
    .caption = "MLD Snooping Router Ports",
    .width = 671,
    .height = 472,
    .table = kMldRouterPortEntry,
    .stopName = "btnStop",
    .closeName = "btnClose",
    .hasVlanName = false,
    .busyMessage = kGetDataNotComplete,
};

} // namespace

// The spec is kept by reference, so it must outlive the window; the two specs above are namespace
// constants and do. Controls come before the binding because the binding is given pointers to
// them.
TRouterPortsForm::TRouterPortsForm(TForm *owner, const RouterPortsSpec &spec) : TForm(owner, spec.formName), spec_(spec) {
    SetCaption(spec.caption);
    SetClientSize(spec.width, spec.height);
    SetPosition(poScreenCenter);

    StatusBar1 = AddStatusBar(*this);
    // The order fixes the indexes used below: Refresh is 0, Set is 1, and Stop is 2 when there is
    // one. Close is therefore at 2 or 3 and is fetched with back().
    std::vector<std::pair<std::string, std::string>> buttons = {{"btnGet", "Refresh"}, {"btnSet", "Set"}};
    if (spec.stopName)
        buttons.emplace_back(spec.stopName, "Stop");
    buttons.emplace_back(spec.closeName, "Close");
    ButtonColumn column = AddButtonColumn(*this, "StaticText1", buttons);
    StaticText1 = column.count;
    btnGet = column.buttons[0];
    btnSet = column.buttons[1];
    if (spec.stopName)
        stopButton = column.buttons[2];
    closeButton = column.buttons.back();
    btnGet->OnClick = [this] { RefreshClick(); };
    btnSet->OnClick = [this] { SetClick(); };
    if (stopButton)
        stopButton->OnClick = [this] { StopClick(); };
    closeButton->OnClick = [this] { Close(); };

    // The list takes a third of the height and the pages what is left above the status bar. For
    // the IGMP size of 608 by 349 the list is 496 by 116, the VID line is at 126, and the pages
    // start at 154 with a height of 167.
    const int listWidth = spec.width - 112;
    const int listHeight = spec.height / 3;
    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, listWidth, listHeight);
    ListView1->OnChange = [this] { ShowRowCount(StaticText1, ListView1); };
    // After the binding has shown the row: the learned ports stay read only.
    ListView1->OnSelectItem = [this](TListItem *, bool selected) { RowSelected(selected); };

    const int detailTop = listHeight + 10;
    AddCaption(this, "VID", 8, detailTop);
    stVlanID = AddValueText(this, "stVlanID", 60, detailTop, 80);
    if (spec.hasVlanName) {
        TLabel *caption = AddCaption(this, "VLAN Name", 160, detailTop);
        caption->Hide();
        stVlanName = AddValueText(this, "stVlanName", 240, detailTop, 120);
        stVlanName->Hide();
    }

    PageControl1 = new TPageControl(this, "PageControl1");
    const int pagesTop = detailTop + 28;
    PageControl1->SetBounds(4, pagesTop, listWidth, spec.height - pagesTop - 28);
    const auto boxes = AddScrollBoxPages(PageControl1, {"Static Ports", "Dynamic Ports", "Forbidden Ports"});
    staticPorts = EmbedPortSelectorIn(this, boxes[0], "Static");
    dynamicPorts = EmbedPortSelectorIn(this, boxes[1], "Dynamic");
    forbiddenPorts = EmbedPortSelectorIn(this, boxes[2], "Forbidden");

    OnCloseQuery = [this](bool &canClose) { FormCloseQuery(canClose); };
    OnClose = [this](TCloseAction &) { FormClose(); };

    try {
        binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
        binding_->request.varList = VnSNMPVarList(spec.table, MVT_FMV, 1);
        binding_->BindListView(ListView1, true, VnSNMPRequest2Edits::WindowHandler::AfterBinding);
        binding_->BindChoice(kRouterPortsVid, stVlanID);
        const std::string &bitNames = PortBitNames();
        binding_->BindCheckBoxes(kStatic, bitNames, staticPorts->portBoxes);
        binding_->BindCheckBoxes(kDynamic, bitNames, dynamicPorts->portBoxes);
        binding_->BindCheckBoxes(kRouterPortsForbidden, bitNames, forbiddenPorts->portBoxes);
        binding_->SetStatusTarget(StatusBar1->Panel(0));
        // A failed walk ends here too: its message is shown, and WalkDone still runs so that the
        // window does not stay busy.
        binding_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
            if (error.code != 0)
                binding.ShowStatus(error.message);
            WalkDone();
        };
        Walk();
    } catch (const std::exception &e) {
        // No walk will report back after an exception. Left false, ready would keep Refresh
        // blocked and the MLD window from closing.
        ready = true;
        ShowError(e.what());
    }
    ClearDetails();
}

// Defined here, where VnSNMPRequest2Edits is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
TRouterPortsForm::~TRouterPortsForm() = default;

// Callers catch exceptions and set ready themselves. If StartWalk returns false while the binding
// is still busy, ready stays false until onGetDone brings WalkDone.
void TRouterPortsForm::Walk() {
    ready = false;
    // A walk that could not start has ended: nothing will call WalkDone.
    if (!StartWalk(*binding_) && !binding_->busy)
        WalkDone();
}

// Common end of a walk, whether it completed, failed or never started. Static and forbidden boxes
// become editable again; dynamic ones stay locked.
void TRouterPortsForm::WalkDone() {
    ready = true;
    staticPorts->EnableAll();
    forbiddenPorts->EnableAll();
    dynamicPorts->DisableAll();
}

void TRouterPortsForm::RefreshClick() {
    if (!binding_ || !ready)
        return;
    try {
        Walk();
    } catch (const std::exception &e) {
        ready = true;
        ShowError(e.what());
    }
    ClearDetails();
}

// Needs a selected row and no walk in progress. The boxes are sent first and cleared only
// afterwards, because they hold the operator's input for the write.
void TRouterPortsForm::SetClick() {
    if (!binding_ || !ListView1->Selected())
        return;
    // The write and the walk after it share the list: never during a walk.
    if (!ready) {
        if (spec_.busyMessage)
            MessageBox(spec_.busyMessage);
        return;
    }
    try {
        // Stop leaves this flag at 0, so it is raised again before the write and once more before
        // the walk that follows.
        binding_->request.active = 1;
        // Static and forbidden ports of the selected VLAN; the learned ones
        // are the switch's and never sent.
        const bool written = FeatureWrite(*binding_).Send();
        // This also disables Set, so another write needs a new selection.
        ClearDetails();
        ready = false;
        binding_->request.active = 1;
        // A refused write keeps its message in the status line.
        RefreshAfterWrite(*binding_, written);
        // When no walk is in flight after the refresh, no callback will come, so the cycle is
        // ended here.
        if (!binding_->busy)
            WalkDone();
    } catch (const std::exception &e) {
        ready = true;
        ShowError(e.what());
    }
}

// Only asks the walk to end. The ready flag is left alone, so Refresh and Set wait for WalkDone.
void TRouterPortsForm::StopClick() {
    if (binding_)
        binding_->request.active = 0;
}

// A deselection clears the details only if the list has no selected row left, so that moving from
// one row to another does not wipe what is shown for the new one.
void TRouterPortsForm::RowSelected(bool selected) {
    btnSet->SetEnabled(selected);
    if (selected)
        dynamicPorts->DisableAll();
    else if (!ListView1->Selected())
        ClearDetails();
}

void TRouterPortsForm::ClearDetails() {
    staticPorts->UncheckAll();
    dynamicPorts->UncheckAll();
    forbiddenPorts->UncheckAll();
    dynamicPorts->DisableAll();
    stVlanID->SetCaption({});
    // Null in the MLD window, whose spec has no VLAN name.
    if (stVlanName)
        stVlanName->SetCaption({});
    btnSet->SetEnabled(false);
    ShowRowCount(StaticText1, ListView1);
}

void TRouterPortsForm::ShowError(const std::string &message) {
    ShowInStatusBar(StatusBar1, message);
}

// Only a spec with a busyMessage holds the window open during a walk. Otherwise canClose is left
// as it came and FormClose deals with the walk.
void TRouterPortsForm::FormCloseQuery(bool &canClose) {
    if (ready || !spec_.busyMessage)
        return;
    canClose = false;
    MessageBox(spec_.busyMessage);
}

void TRouterPortsForm::FormClose() {
    ListView1->SetSelected(nullptr);
    // The binding is null if its construction threw. A walk is ended before the window goes, since
    // the onGetDone callback captures this window.
    if (binding_)
        StopAndAwait(*binding_);
}

TIGMPRouterPortsForm::TIGMPRouterPortsForm(TForm *owner) : TRouterPortsForm(owner, kIgmpRouterPortsSpec) {}

TMLD_SnoopingRouterPortsForm::TMLD_SnoopingRouterPortsForm(TForm *owner)
    : TRouterPortsForm(owner, kMldRouterPortsSpec) {}
