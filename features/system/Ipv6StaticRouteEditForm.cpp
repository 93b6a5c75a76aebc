/*
 * Builds a modal dialog of fixed size whose rows hold the values of one route, and leaves all
 * route logic to its owner. The owner fills the status list, calls PrepareDefaultRoute each time
 * before the operator types, and supplies OnSet. That handler reads the edits and ends the dialog.
 */
#include "features/system/Ipv6StaticRouteEditForm.h"

#include "configwin/FeatureWindowSupport.h"
#include "platform/StdControls.h"

#include <tuple>

namespace {

constexpr const char *kDefaultDestination = "00000000000000000000000000000000";

} // namespace

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(TForm *owner) : TForm(owner, "Ipv6StaticRouteEditForm") {
    SetCaption("IPV6 Static Route");
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientSize(456, 255);

    int top = 16;
    // Each entry holds the address of a member pointer, so the loop can store the new control in
    // it. The rows land at 16, 46, 76, 106 and 136, which leaves top at 166 for the status row.
    const std::tuple<TEdit **, const char *, const char *> fields[] = {
        {&edtDst, "edtDst", "Destination"}, {&edtPrefix, "edtPrefix", "Prefix Length"},
          {&edtInterface, "edtInterface", "Interface Name"}, {&edtNextHop, "edtNextHop", "Next Hop"},
        {&edtMetric, "edtMetric", "Metric"}};
    for (auto [edit, name, caption] : fields) {
        AddCaption(this, caption, 16, top + 4);
        *edit = new TEdit(this, name);
        (*edit)->SetBounds(130, top, 300, 21);
        top += 30;
    }
    AddCaption(this, "Status", 16, top + 4);
    cbxStatus = new TComboBox(this, "cbxStatus");
    cbxStatus->SetBounds(130, top, 150, 21);
    cbxStatus->SetEnabled(false);
    edtProtocol = new TEdit(this, "edtProtocol");
    edtProtocol->SetBounds(300, top, 100, 21);
    edtProtocol->Hide();

    btnSet = new TButton(this, "btnSet");
    btnSet->SetCaption("Set");
    btnSet->SetBounds(130, 216, 75, 25);
    // Calling an empty std::function throws, hence the test. The button has no modal result, so
    // the dialog stays open until the handler sets one.
    btnSet->OnClick = [this] {
        if (OnSet)
            OnSet();
    };
    btnClose = new TButton(this, "btnClose");
    btnClose->SetCaption("Close");
    btnClose->SetBounds(250, 216, 75, 25);
    btnClose->SetModalResult(mrCancel);
    btnClose->SetCancel(true);
    btnSet->SetDefault(true);
}

void TIpv6StaticRouteEditForm::PrepareDefaultRoute() {
    cbxStatus->SetItemIndex(cbxStatus->Items().IndexOf("createAndGo"));
    cbxStatus->SetEnabled(false);
    edtDst->SetText(kDefaultDestination);
    edtDst->SetEnabled(false);
    edtPrefix->SetText("0");
    edtPrefix->SetEnabled(false);
    edtInterface->Clear();
    edtNextHop->Clear();
    edtMetric->Clear();
}
