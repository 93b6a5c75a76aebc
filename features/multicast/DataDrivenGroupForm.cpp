/*
 * Builds a window that walks a table of multicast groups into a list, shows the selected row in
 * greyed fields and port boxes, and offers one column, Clear Group, for writing. A single binding
 * ties the list, the fields and the SNMP request together. A walk runs asynchronously and reports
 * its end through onGetDone; until then `ready` is false and Refresh and Set answer with a message
 * instead of starting. Stop and the error paths raise the flag again, and closing waits for the
 * request to end.
 */
#include "features/multicast/DataDrivenGroupForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "configwin/BasicForm.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "features/multicast/MulticastWindowSupport.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kClearGroupPairs[] = {{1, "other"}, {2, "clear"}, {0, nullptr}};
const VnOptionList kClearGroupOptions(kClearGroupPairs);

// The bindings pick columns by position, so this order must match the constants below. The first
// two columns are the row's keys, which is the 2 passed to VnSNMPVarList; a new key column would
// change that count as well.
const VnSNMPVarDesc kDataDrivenEntry[] = {
    {" ", "VID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.73.3.1.3.1.1", "Group Addr", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.73.3.1.3.1.2", "Router Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.3.1.3.1.3", "Up Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.3.1.3.1.4", "Expiry Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.73.3.1.3.1.100", "Clear Group", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kClearGroupOptions},
    {nullptr},
};
constexpr int kVid = 0;
constexpr int kGroup = 1;
constexpr int kRouterPorts = 2;
constexpr int kUpTime = 3;
constexpr int kExpiry = 4;
constexpr int kClearGroup = 5;

TEdit *AddGreyEdit(TForm *form, const std::string &name, int left, int top) {
    auto *edit = new TEdit(form, name);
    edit->SetBounds(left, top, 130, 21);
    edit->SetReadOnly(true);
    edit->SetColor(clBtnFace);
    edit->SetEnabled(false);
    return edit;
}

} // namespace

TIGMPSnoopingDataDrivenLearingGroupForm::TIGMPSnoopingDataDrivenLearingGroupForm(TForm *owner)
    : TForm(owner, "IGMPSnoopingDataDrivenLearingGroupForm") {
    SetCaption("IGMP Snooping Data Driven Learning Group Table");
    SetDesignedSize(*this, 633, 439);
    SetPosition(poScreenCenter);

    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(
        *this, "StaticText1", {{"btnGet", "Refresh"}, {"btnSet", "Set"}, {"btn_stop", "Stop"}, {"btnClose", "Close"}});
    StaticText1 = column.count;
    btnGet = column.buttons[0];
    btnSet = column.buttons[1];
    btn_stop = column.buttons[2];
    btnClose = column.buttons[3];
    btnGet->OnClick = [this] { btnGetClick(); };
    btnSet->OnClick = [this] { btnSetClick(); };
    btn_stop->OnClick = [this] { btn_stopClick(); };
    btnClose->OnClick = [this] { Close(); };

    ListView1 = new TListView(this, "ListView1");
    ListView1->SetBounds(4, 4, 517, 170);
    ListView1->OnChange = [this] { ShowRowCount(StaticText1, ListView1); };
    ListView1->OnSelectItem = [this](TListItem *, bool) { ListClick(); };
    ListView1->OnClick = [this] { ListClick(); };

    AddCaption(this, "VLAN ID", 8, 184);
    stVID = AddValueText(this, "stVID", 110, 184, 80);
    AddCaption(this, "Group IP Address", 260, 184);
    edtIPAddress = AddGreyEdit(this, "edtIPAddress", 380, 182);
    AddCaption(this, "Up Time", 8, 212);
    edtUptime = AddGreyEdit(this, "edtUptime", 110, 210);
    AddCaption(this, "Expiry Time", 260, 212);
    edtExpiryTime = AddGreyEdit(this, "edtExpiryTime", 380, 210);
    AddCaption(this, "Clear Group", 8, 240);
    CBoxClear = new TComboBox(this, "CBoxClear");
    CBoxClear->SetBounds(110, 238, 130, 21);

    StackingPortPanel = new TPanel(this, "StackingPortPanel");
    StackingPortPanel->SetBounds(4, 268, 517, 140);
    StackingPortPanel->SetEnabled(false);
    routerPorts = EmbedPortSelectorIn<TStackingPortUitForm>(this, StackingPortPanel, "RouterPorts");
    routerPorts->DisableAll();

    OnClose = [this](TCloseAction &) { FormClose(); };

    try {
        binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
        binding_->request.varList = VnSNMPVarList(kDataDrivenEntry, MVT_UMV, 2);
        // AfterBinding places this window's select handler after the binding's own. ListClick then
        // has the last word and greys the fields that the binding may have enabled while showing
        // the row.
        binding_->BindListView(ListView1, true, VnSNMPRequest2Edits::WindowHandler::AfterBinding);
        binding_->BindChoice(kVid, stVID);
        binding_->BindEdit(kGroup, "%s{I}", {edtIPAddress});
        binding_->BindEdit(kUpTime, "%i", {edtUptime});
        binding_->BindEdit(kExpiry, "%i", {edtExpiryTime});
        binding_->BindComboBox(kClearGroup, CBoxClear);
        binding_->BindCheckBoxes(kRouterPorts, PortBitNames(), routerPorts->portBoxes);
        binding_->SetStatusTarget(StatusBar1->Panel(0));
        binding_->asyncMode = 1;
        // Set before Walk so that even a very short walk finds its handler. An error raises
        // `ready` too, because a failed walk is also over and Refresh must work again.
        binding_->onGetDone = [this](VnSNMPRequest2Controls &binding, const VnSNMPError &error) {
            if (error.code != 0)
                binding.ShowStatus(error.message);
            ready = true;
        };
        Walk();
    } catch (const std::exception &e) {
        // If the binding could not be built, binding_ stays null; the click handlers and FormClose
        // test it for that reason.
        ready = true;
        Failed(e.what());
    }
    btnSet->SetEnabled(false);
    ShowRowCount(StaticText1, ListView1);
}

TIGMPSnoopingDataDrivenLearingGroupForm::~TIGMPSnoopingDataDrivenLearingGroupForm() = default;

void TIGMPSnoopingDataDrivenLearingGroupForm::Walk() {
    // The flag drops before the start, so a completion that comes early is not overwritten. When
    // StartWalk returns false and the binding is not busy, nothing is left that would call
    // onGetDone, so the flag is raised here; otherwise Refresh and Set would stay refused. Needs a
    // non-null binding_.
    ready = false;
    if (!StartWalk(*binding_) && !binding_->busy)
        ready = true;
}

void TIGMPSnoopingDataDrivenLearingGroupForm::btnGetClick() {
    if (!binding_)
        return;
    if (!ready) {
        MessageBox(kGetDataNotCompleteBang);
        return;
    }
    try {
        Walk();
        ClearDetails();
    } catch (const std::exception &e) {
        ready = true;
        Failed(e.what());
    }
}

void TIGMPSnoopingDataDrivenLearingGroupForm::btnSetClick() {
    if (!binding_ || !ListView1->Selected())
        return;
    if (!ready) {
        MessageBox(kGetDataNotCompleteBang);
        return;
    }
    try {
        // The chosen "Clear Group" of the selected group, sent blocking; the
        // walk after it starts only once the answer is in.
        binding_->request.active = 1;
        const bool written = FeatureWrite(*binding_).Send();
        // The details are bound to the request, so they are emptied only after Send has used it.
        // This also greys Set until a row is selected again.
        ClearDetails();
        ready = false;
        // Stop leaves `active` at 0, so it is raised for the walk just as it was for the write.
        binding_->request.active = 1;
        RefreshAfterWrite(*binding_, written);
        // If the binding is idle here, no walk is under way whose end would raise the flag.
        if (!binding_->busy)
            ready = true;
    } catch (const std::exception &e) {
        ready = true;
        Failed(e.what());
    }
}

void TIGMPSnoopingDataDrivenLearingGroupForm::btn_stopClick() {
    // Clearing `active` asks the request to stop without waiting for it. The flag is raised at
    // once, so Refresh can be used without waiting for onGetDone.
    if (binding_)
        binding_->request.active = 0;
    ready = true;
}

// Runs on selection and on plain clicks, so a click that leaves no row selected also empties the
// details and greys Set.
void TIGMPSnoopingDataDrivenLearingGroupForm::ListClick() {
    const bool selected = ListView1->Selected() != nullptr;
    btnSet->SetEnabled(selected);
    if (!selected)
        ClearDetails();
    // The group's address, timers and router ports are shown, never edited.
    routerPorts->DisableAll();
    for (TEdit *edit : {edtIPAddress, edtUptime, edtExpiryTime})
        edit->SetEnabled(false);
}

void TIGMPSnoopingDataDrivenLearingGroupForm::ClearDetails() {
    routerPorts->UncheckAll();
    stVID->SetCaption({});
    for (TEdit *edit : {edtIPAddress, edtUptime, edtExpiryTime})
        edit->SetText({});
    btnSet->SetEnabled(false);
}

void TIGMPSnoopingDataDrivenLearingGroupForm::Failed(const std::string &message) {
    ClearDetails();
    ShowInStatusBar(StatusBar1, message);
}

// StopAndAwait holds the close until the request has ended, because onGetDone captures `this` and
// must not run on a window that is gone.
void TIGMPSnoopingDataDrivenLearingGroupForm::FormClose() {
    ListView1->SetSelected(nullptr);
    if (binding_)
        StopAndAwait(*binding_);
}
