/*
 * Shows the 802.1Q version, limits and VLAN count of the switch as plain text, and lets the
 * operator change the GVRP status through a combo box. One request carries all five scalars: the
 * constructor binds it to the controls and reads once, Refresh reads again, and Set applies it.
 * Errors end up in the status bar.
 */
#include "features/l2/VlanGeneralInfoForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/StdControls.h"

#include <array>

namespace {

const VnSNMPVarDesc kDot1qBase[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.4", "Num VLANs", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {nullptr},
};
// Position of GVRP Status in kDot1qBase, the one writable entry; the four read-only ones before it
// are items 0 to 3.
constexpr int kGvrpStatus = 4;

} // namespace

TVLanGeneralInfoForm::TVLanGeneralInfoForm(TForm *owner) : TForm(owner, "VLanGeneralInfoForm") {
    SetCaption("802.1Q Basic Configure");
    SetClientSize(394, 193);
    SetPosition(poScreenCenter);

    // Listed in the order of kDot1qBase, because the loop that binds the texts uses the same index
    // for both. Reordering one alone would put values under the wrong captions.
    const std::array<std::pair<const char *, const char *>, 4> texts = {{{"VlanVersionNumber", "VLAN Version Number"},
                                                                         {"MaxVlanId", "Max VLAN ID"},
                                                                         {"MaxSupportedVlans", "Max Supported VLANs"},
                                                                         {"CurrentNumOfVlans", "Current Num Of VLANs"}}};
    std::array<TStaticText *, 4> shown{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Rows are 26 pixels apart: the last one, i = 3, has its caption at 90 and its value at
        // 93. The GVRP row at 116 continues the same spacing.
        const int top = 12 + static_cast<int>(i) * 26;
        AddCaption(this, texts[i].second, 12, top);
        shown[i] = AddValueText(this, texts[i].first, 180, top + 3, 100);
    }
    VlanVersionNumber = shown[0];
    MaxVlanId = shown[1];
    MaxSupportedVlans = shown[2];
    CurrentNumOfVlans = shown[3];
    AddCaption(this, "GVRP Status", 12, 116);
    GvrpStatus = new TComboBox(this, "GvrpStatus");
    GvrpStatus->SetBounds(180, 116, 100, 21);

    RefreshBtn = new TButton(this, "RefreshBtn");
    RefreshBtn->SetCaption("Refresh");
    RefreshBtn->SetBounds(300, 12, 75, 25);
    RefreshBtn->OnClick = [this] { RefreshBtnClick(); };
    SetBtn = new TButton(this, "SetBtn");
    SetBtn->SetCaption("Set");
    SetBtn->SetBounds(300, 45, 75, 25);
    SetBtn->OnClick = [this] { SetBtnClick(); };
    StatusBar1 = AddStatusBar(*this);

    // The request is null if its creation threw, and then there is nothing to stop.
    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };
    // A failure here leaves the window open with the message in the status bar.
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kDot1qBase, SVT_SV, 0);
        for (int i = 0; i < 4; ++i)
            request_->BindChoice(i, shown[static_cast<std::size_t>(i)]);
        request_->BindComboBox(kGvrpStatus, GvrpStatus);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
}

TVLanGeneralInfoForm::~TVLanGeneralInfoForm() = default;

// Leaves the busy check to RefreshWhenIdle, while SetBtnClick makes its own.
void TVLanGeneralInfoForm::RefreshBtnClick() {
    if (!request_)
        return;
    RefreshWhenIdle(*request_, StatusBar1->Panel(0));
}

void TVLanGeneralInfoForm::SetBtnClick() {
    // A click during a running request is dropped without a message.
    if (!request_ || request_->busy)
        return;
    try {
        request_->request.active = 1;
        request_->Apply(true, true);
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
}
