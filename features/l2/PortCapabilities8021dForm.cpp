/*
 * Shows a read-only table of port capabilities, loaded on creation and again on Refresh. One
 * request object, bound to the list view and the first status panel, does the reading, and the row
 * count is updated as the list changes.
 */
#include "features/l2/PortCapabilities8021dForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "configwin/FeatureWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/StdControls.h"

namespace {

// dot1dPortCapabilitiesEntry, one row per port.
const VnSNMPVarDesc kPortCapabilitiesEntry[] = {
    {"", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Port Capabilities", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {nullptr},
};

} // namespace

TPortCapabilities8021dForm::TPortCapabilities8021dForm(TForm *owner) : TForm(owner, "PortCapabilities8021dForm") {
    SetCaption("Port Capability Form");
    SetClientSize(449, 291);
    SetPosition(poScreenCenter);

    StatusBar1 = AddStatusBar(*this);
    ButtonColumn column = AddButtonColumn(*this, "ST_Count", {{"RefreshBtn", "Refresh"}});
    ST_Count = column.count;
    RefreshBtn = column.buttons[0];
    RefreshBtn->OnClick = [this] { RefreshBtnClick(); };

    LV_dot1dPortCapabilitiesEntry = new TListView(this, "LV_dot1dPortCapabilitiesEntry");
    LV_dot1dPortCapabilitiesEntry->SetBounds(4, 4, 340, 260);
    LV_dot1dPortCapabilitiesEntry->OnChange = [this] { ShowRowCount(ST_Count, LV_dot1dPortCapabilitiesEntry); };

    // A read may still be running when the window closes, so it is stopped and awaited while the
    // controls it fills still exist.
    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };
    // If the request cannot be created, request_ stays null and the error goes to the status line.
    // The window still opens, which is why the handlers test the pointer.
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kPortCapabilitiesEntry, MVT_FMV, 1);
        request_->BindListView(LV_dot1dPortCapabilitiesEntry, true);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
    ShowRowCount(ST_Count, LV_dot1dPortCapabilitiesEntry);
}

// Defined here because the header only forward-declares the request class, and unique_ptr needs
// the complete type to delete it.
TPortCapabilities8021dForm::~TPortCapabilities8021dForm() = default;

void TPortCapabilities8021dForm::RefreshBtnClick() {
    if (!request_)
        return;
    RefreshWhenIdle(*request_, StatusBar1->Panel(0));
    ShowRowCount(ST_Count, LV_dot1dPortCapabilitiesEntry);
}
