/*
 * Walks a table of learned multicast groups into a list and shows the selected group's fields and
 * port maps below it, without any way to write them. Two constant specs describe the IGMP and MLD
 * windows, and the constructor turns either into controls and bindings. Detail fields and tabs
 * refer to the entry table by position, so tables and specs must be changed together. Refresh,
 * Stop and closing coordinate through the ready flag, the request's active flag and the binding's
 * busy state.
 */
#include "features/multicast/SnoopingGroupForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "configwin/BasicForm.h"
#include "configwin/FeatureWindowSupport.h"
#include "features/multicast/MulticastWindowSupport.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

// ---- IGMP snooping groups, indexed by VID, source and group -----------------------

const VnSNMPVarDesc kIgmpGroupEntry[] = {
    {" ", "VID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.1", "SrcAddr", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.2", "GrpAddr", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.3", "Include Member Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.4", "Exclude Member Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.5", "Router Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.6", "Up Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.7", "Expiry Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.2.1.2.1.8", "Report Count", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};

// The number is the position in kIgmpGroupEntry: 0 to 2 are the three keys and 6 to 8 the times
// and the report count. Positions 3 to 5 are port maps and appear as tabs instead. A null format
// makes each field a static text.
const SnoopingDetailField kIgmpDetails[] = {
    {"stVlanID", "VID", 0, nullptr},
    {"stSourceAddress", "Source Address", 1, nullptr},
    {"stGroupAddress", "Group Address", 2, nullptr},
    {"InputUpTime", "Up Time", 6, nullptr},
    {"InputExpiryTime", "Expiry Time", 7, nullptr},
    {"txtReportCount", "Report Count", 8, nullptr},
};

// The last number is again a position in kIgmpGroupEntry; it must name a bit string entry, as it
// is bound to check boxes.
const SnoopingPortTab kIgmpTabs[] = {
    {"Include Ports", "ScrollBox1", "Include", 3},
    {"Exclude Ports", "ScrollBox2", "Exclude", 4},
    {"Router Ports", "ScrollBox3", "Router", 5},
};

// The box count of 32 also selects the stacking port selector in the constructor. The three keys
// are the first three table entries.
const SnoopingGroupSpec kIgmpGroupSpec{
    .formName = "IGMP_SnoopingGroupTableForm",
    .caption = "IGMP Snooping Group Table",
    .width = 754,
    .height = 461,
    .scaledAwayFrom96 = true,
    .table = kIgmpGroupEntry,
    .itemType = MVT_FMV,
    .keyCount = 3,
    .boxCount = 32,
    .details = kIgmpDetails,
    .tabs = kIgmpTabs,
    .countName = "txt_sample",
    .stopName = "btn_stop",
    .closeName = "btn_Close",
    .statusOnBarItself = true,
    .busyMessage = nullptr,
};

// ---- MLD snooping groups, indexed by VID, group and source (IPv6) -----------------

const VnSNMPVarDesc kMldGroupEntry[] = {
    {ENTERPRISE_ROOT ".12.34.3.5.1.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.34.3.5.1.2", "Group Address", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.34.3.5.1.3", "Source Address", VN_SYNTAX_IPV6ADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.34.3.5.1.4", "Include Port Map", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.34.3.5.1.5", "Exclude Port Map", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {nullptr},
};

// A format makes each of these a read-only edit. Despite its name, edtMAC shows entry 2, the IPv6
// source address.
const SnoopingDetailField kMldDetails[] = {
    {"VIDEdit", "VID", 0, "%i"},
    {"edtIPAddress", "Group Address", 1, "%s{l32}"},
    {"edtMAC", "Source Address", 2, "%s"},
};

// Exclude comes first here, so entry 4 precedes entry 3 and ScrollBox1 holds the excluded ports,
// the reverse of the IGMP window.
const SnoopingPortTab kMldTabs[] = {
    {"Exclude Port", "ScrollBox1", "Exclude", 4},
    {"Include Port", "ScrollBox2", "Include", 3},
};

// Unlike the IGMP window, this one shows errors in panel 0 of the status bar and answers a Refresh
// during a walk with a message box.
const SnoopingGroupSpec kMldGroupSpec{
    .formName = "MLD_SnoopingGroupForm",
    .caption = "MLD Snooping Group Information",
    .width = 679,
    .height = 454,
    .scaledAwayFrom96 = false,
    .table = kMldGroupEntry,
    .itemType = MVT_UMV,
    .keyCount = 3,
    .boxCount = 64,
    .details = kMldDetails,
    .tabs = kMldTabs,
    .countName = "txt_sample",
    .stopName = "btn_stop",
    .closeName = "btn_close",
    .statusOnBarItself = false,
    .busyMessage = kGetDataNotCompleteBang,
};

constexpr int kSnoopingGroupListHeight = 190;
constexpr int kDetailRowHeight = 26;

} // namespace

// Controls are created before the binding, which is given pointers to them. If binding or the
// first walk throws, the window still opens, with the error in its status bar.
TSnoopingGroupForm::TSnoopingGroupForm(TForm *owner, const SnoopingGroupSpec &spec)
    : TForm(owner, spec.formName), spec_(spec) {
    SetCaption(spec.caption);
    if (spec.scaledAwayFrom96)
        SetDesignedSize(*this, spec.width, spec.height);
    else
        SetClientSize(spec.width, spec.height);
    SetPosition(poScreenCenter);

    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column =
        AddButtonColumn(*this, spec.countName, {{"btnGet", "Refresh"}, {spec.stopName, "Stop"}, {spec.closeName, "Close"}});
    countText = column.count;
    countText->SetCaption("0");
    btnGet = column.buttons[0];
    stopButton = column.buttons[1];
    closeButton = column.buttons[2];
    btnGet->OnClick = [this] { RefreshClick(); };
    stopButton->OnClick = [this] { StopClick(); };
    closeButton->OnClick = [this] { Close(); };

    const int listWidth = spec.width - 112;
    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, listWidth, kSnoopingGroupListHeight);
    ListView1->OnChange = [this] { ShowRowCount(countText, ListView1); };
    // Runs after the binding has shown (and enabled) the row: the port maps
    // are shown, never edited.
    ListView1->OnSelectItem = [this](TListItem *, bool) { DisableBoxes(); };
    // A click beside the rows leaves nothing selected, and ListClick then empties the details.
    ListView1->OnClick = [this] { ListClick(); };

    int top = kSnoopingGroupListHeight + 12;
    // Fields fill a grid of three columns, row by row. In the IGMP window listWidth is 642, so a
    // column is 214 wide; field 4 lands in column 1 of row 1, with left at 222 and row at 202 + 26
    // = 228.
    for (std::size_t i = 0; i < spec.details.size(); ++i) {
        const SnoopingDetailField &field = spec.details[i];
        const int left = 8 + static_cast<int>(i % 3) * (listWidth / 3);
        const int row = top + static_cast<int>(i / 3) * kDetailRowHeight;
        AddCaption(this, field.caption, left, row);
        if (field.editFormat) {
            auto *edit = new TEdit(this, field.name);
            edit->SetBounds(left + 90, row, listWidth / 3 - 100, 21);
            edit->SetReadOnly(true);
            edit->SetColor(clBtnFace);
            detailControls.push_back(edit);
        } else {
            detailControls.push_back(AddValueText(this, field.name, left + 90, row, listWidth / 3 - 100));
        }
    }
    // Adding 2 before dividing rounds up to whole rows: six fields take 2 rows and put the pages
    // at 258, three fields take 1 row and put them at 232.
    top += static_cast<int>((spec.details.size() + 2) / 3) * kDetailRowHeight + 4;

    PageControl1 = new TPageControl(this, "PageControl1");
    PageControl1->SetBounds(4, top, listWidth, spec.height - top - 28);
    std::vector<std::string> captions;
    for (const SnoopingPortTab &tab : spec.tabs)
        captions.push_back(tab.caption);
    const auto boxes = AddScrollBoxPages(PageControl1, captions);
    // Tabs, boxes and selectors share one index, which the binding loop below relies on to match
    // each selector with its entry.
    for (std::size_t i = 0; i < spec.tabs.size(); ++i) {
        boxes[i]->SetName(spec.tabs[i].scrollBoxName);
        selectors.push_back(spec.boxCount == 32
                                ? EmbedPortSelectorIn<TStackingPortUitForm>(this, boxes[i], spec.tabs[i].selectorName,
                                                                            spec.boxCount)
                                : EmbedPortSelectorIn(this, boxes[i], spec.tabs[i].selectorName, spec.boxCount));
    }

    // No close query is set, so a running walk does not hold the window open; FormClose ends it.
    OnClose = [this](TCloseAction &) { FormClose(); };

    try {
        binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
        binding_->request.varList = VnSNMPVarList(spec.table, spec.itemType, spec.keyCount);
        binding_->BindListView(ListView1, true, VnSNMPRequest2Edits::WindowHandler::AfterBinding);
        for (std::size_t i = 0; i < spec.details.size(); ++i) {
            // The cast to TEdit holds because the layout loop created an edit for exactly the
            // fields with a format, in the same order.
            const SnoopingDetailField &field = spec.details[i];
            if (field.editFormat)
                binding_->BindEdit(field.entry, field.editFormat, {static_cast<TEdit *>(detailControls[i])});
            else
                binding_->BindChoice(field.entry, detailControls[i]);
        }
        const std::string bitNames = PortBitNames();
        for (std::size_t i = 0; i < spec.tabs.size(); ++i)
            binding_->BindCheckBoxes(spec.tabs[i].entry, bitNames, selectors[i]->portBoxes);
        // Must agree with ShowError, which makes the same choice for messages that do not come
        // from the binding.
        if (spec.statusOnBarItself)
            binding_->SetStatusTarget(StatusBar1);
        else
            binding_->SetStatusTarget(StatusBar1->Panel(0));
        binding_->asyncMode = 1;
        // The window becomes ready again after a failed walk as well as a complete one.
        binding_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
            if (error.code != 0)
                binding.ShowStatus(error.message);
            ready = true;
        };
        Walk();
    } catch (const std::exception &e) {
        ready = true;
        ShowError(e.what());
    }
    ShowRowCount(countText, ListView1);
    DisableBoxes();
}

// Defined here because deleting the binding through unique_ptr needs its complete type, which the
// header does not have.
TSnoopingGroupForm::~TSnoopingGroupForm() = default;

void TSnoopingGroupForm::Walk() {
    ready = false;
    // When nothing was started, the window is ready only if the binding is idle. If an earlier
    // walk still runs, ready stays false until onGetDone sets it.
    if (!StartWalk(*binding_))
        ready = !binding_->busy;
}

// Refused only while a walk is running and has not been stopped. After Stop the active flag is 0,
// so the request goes through to StartWalk, which waits for the last step in flight.
void TSnoopingGroupForm::RefreshClick() {
    if (!binding_)
        return;
    // One walk at a time: a second would fill the list twice.
    if (!ready && binding_->request.active) {
        if (spec_.busyMessage)
            MessageBox(spec_.busyMessage);
        return;
    }
    try {
        Walk();
    } catch (const std::exception &e) {
        ready = true;
        ShowError(e.what());
    }
    // The new walk replaces the rows, so details of the old selection are emptied, also when the
    // walk failed to start.
    ClearDetails();
}

// Sets ready at once, although the binding may still be busy with its last step; StartWalk copes
// with that on the next Refresh.
void TSnoopingGroupForm::StopClick() {
    if (binding_)
        binding_->request.active = 0;
    ready = true;
}

// The boxes are disabled on both paths, so a click never leaves them editable.
void TSnoopingGroupForm::ListClick() {
    if (!ListView1->Selected())
        ClearDetails();
    DisableBoxes();
}

void TSnoopingGroupForm::ClearDetails() {
    for (TPortUitForm *selector : selectors)
        selector->UncheckAll();
    // The list holds edits or static texts depending on the spec, so the actual type decides how a
    // control is emptied.
    for (TControl *control : detailControls) {
        if (auto *edit = dynamic_cast<TEdit *>(control))
            edit->SetText({});
        else if (auto *text = dynamic_cast<TStaticText *>(control))
            text->SetCaption({});
    }
    ShowRowCount(countText, ListView1);
}

// Called after construction, selection and clicks, because showing a row through the binding
// enables the boxes.
void TSnoopingGroupForm::DisableBoxes() {
    for (TPortUitForm *selector : selectors)
        selector->DisableAll();
}

void TSnoopingGroupForm::ShowError(const std::string &message) {
    if (spec_.statusOnBarItself)
        StatusBar1->SetSimpleText(message);
    else
        ShowInStatusBar(StatusBar1, message);
}

// Drops the selection and then ends any walk, as the onGetDone callback refers to this window. The
// binding is null if creating it threw.
void TSnoopingGroupForm::FormClose() {
    ready = true;
    ListView1->SetSelected(nullptr);
    if (binding_)
        StopAndAwait(*binding_);
}

// The base class keeps a reference to the spec, which is a constant that lives as long as the
// program.
TIGMP_SnoopingGroupTableForm::TIGMP_SnoopingGroupTableForm(TForm *owner)
    : TSnoopingGroupForm(owner, kIgmpGroupSpec) {}

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(TForm *owner) : TSnoopingGroupForm(owner, kMldGroupSpec) {}
