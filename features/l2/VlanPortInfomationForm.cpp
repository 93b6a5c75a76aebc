/*
 * Lists the VLAN settings of each port and lets the operator change those of the selected one. A
 * single request fills the list and is bound to the edit and combo boxes below it. It runs in
 * blocking mode, so the handlers can use the list as soon as a call returns. Set collects the
 * controls, addresses the row by its port, applies the request and selects the same port again.
 * Both buttons refuse with a message box while the request is busy.
 */
#include "features/l2/VlanPortInfomationForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kFrameTypePairs[] = {{1, "admitAll"}, {2, "admitOnlyVlanTagged"}, {0, nullptr}};
const VnOptionList kFrameTypeOptions(kFrameTypePairs);

// dot1qPortVlanEntry, one row per port.
const VnSNMPVarDesc kPortVlanEntry[] = {
    {"", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "VLAN ID", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kFrameTypeOptions},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kTrueFalseOptions},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {nullptr},
};
// The port is the row index and the first item of kPortVlanEntry; SetBtnClick stores the target
// port there.
constexpr int kVlanPortInfomationPort = 0;

} // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(TForm *owner) : TForm(owner, "VLanPortInfomationForm") {
    SetCaption("VLAN Port Information Form");
    SetClientSize(602, 440);
    SetPosition(poScreenCenter);

    // The status bar must exist before the request is set up, because ShowError writes to its
    // first panel.
    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(*this, "ST_Count", {{"RefreshBtn", "Refresh"}, {"SetBtn", "Set"}});
    ST_Count = column.count;
    RefreshBtn = column.buttons[0];
    SetBtn = column.buttons[1];
    RefreshBtn->OnClick = [this] { RefreshBtnClick(); };
    SetBtn->OnClick = [this] { SetBtnClick(); };

    LV_dot1qPortVlanEntry = new TListView(this, "LV_dot1qPortVlanEntry");
    LV_dot1qPortVlanEntry->SetBounds(4, 4, 490, 270);
    // Keeps the row count in step with the list as rows come and go.
    LV_dot1qPortVlanEntry->OnChange = [this] { ShowRowCount(ST_Count, LV_dot1qPortVlanEntry); };

    AddCaption(this, "Port VLAN ID", 8, 286);
    PortVLanID = new TEdit(this, "PortVLanID");
    PortVLanID->SetBounds(160, 286, 120, 21);
    AddCaption(this, "Acceptable Frame Types", 8, 314);
    AcceptableFrameTypes = new TComboBox(this, "AcceptableFrameTypes");
    AcceptableFrameTypes->SetBounds(160, 314, 160, 21);
    AddCaption(this, "Ingress Filtering", 8, 342);
    IngressFiltering = new TComboBox(this, "IngressFiltering");
    IngressFiltering->SetBounds(160, 342, 120, 21);
    AddCaption(this, "GVRP Status", 8, 370);
    GvrpStatus = new TComboBox(this, "GvrpStatus");
    GvrpStatus->SetBounds(160, 370, 120, 21);

    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        // The 1 matches the single index column, Port, at the head of kPortVlanEntry.
        request_->request.varList = VnSNMPVarList(kPortVlanEntry, MVT_FMV, 1);
        // Blocking: Set re-selects the port once the table has been read again.
        request_->asyncMode = 0;
        request_->BindListView(LV_dot1qPortVlanEntry, true);
        // The numbers in these four bindings are positions in kPortVlanEntry, from VLAN ID at 1 to
        // GVRP Status at 4. The two GVRP columns after them are read only and appear in no edit
        // control.
        request_->BindEdit(1, "%i{}", {PortVLanID});
        request_->BindComboBox(2, AcceptableFrameTypes);
        request_->BindComboBox(3, IngressFiltering);
        request_->BindComboBox(4, GvrpStatus);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->Refresh();
    } catch (const std::exception &e) {
        ShowError(e.what());
    }
    // No row has been chosen yet, so the edit starts empty whatever the first read left in it.
    PortVLanID->SetText({});
    ShowRowCount(ST_Count, LV_dot1qPortVlanEntry);
}

TVLanPortInfomationForm::~TVLanPortInfomationForm() = default;

void TVLanPortInfomationForm::ShowError(const std::string &message) { StatusBar1->Panel(0)->SetText(message); }

// Reads the table again. An exception is shown in the status bar, and the row count is updated
// either way.
void TVLanPortInfomationForm::RefreshBtnClick() {
    if (!request_)
        return;
    if (request_->busy) {
        MessageBox(kRefreshNotCompleteMessage);
        return;
    }
    try {
        // Marks the request as active again before it is reused; SetBtnClick does the same.
        request_->request.active = 1;
        request_->Refresh();
    } catch (const std::exception &e) {
        ShowError(e.what());
    }
    ShowRowCount(ST_Count, LV_dot1qPortVlanEntry);
}

void TVLanPortInfomationForm::SetBtnClick() {
    if (!request_)
        return;
    if (request_->busy) {
        MessageBox(kRefreshNotCompleteMessage);
        return;
    }
    // Without a selected port there is nothing to write to.
    const TListItem *selected = LV_dot1qPortVlanEntry->Selected();
    if (!selected)
        return;
    // Copied as text before the write, because the port is looked up by caption afterwards and the
    // old item may be gone once the list has been filled again.
    const std::string port = selected->Caption();
    try {
        // Collecting comes first and the port second, so that the index is the selected row's
        // whatever the collection stored.
        request_->CollectFromControls();
        request_->request.varList.Item(kVlanPortInfomationPort).value = port;
        request_->request.active = 1;
        request_->Apply(true, false);
    } catch (const std::exception &e) {
        ShowError(e.what());
    }
    // Select the same port again in the table as read back.
    PortVLanID->SetText({});
    // Searches by caption, since the position of a row may have changed. If the port is no longer
    // listed, nothing is selected and the edit stays empty.
    for (int i = 0; i < LV_dot1qPortVlanEntry->ItemCount(); ++i) {
        TListItem *item = LV_dot1qPortVlanEntry->Item(i);
        if (item->Caption() == port) {
            LV_dot1qPortVlanEntry->SetSelected(item);
            break;
        }
    }
    ShowRowCount(ST_Count, LV_dot1qPortVlanEntry);
}
