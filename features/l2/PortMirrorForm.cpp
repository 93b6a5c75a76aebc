/*
 * Edits the switch's single mirror setting through controls bound to four table entries. Creation
 * builds the controls, binds them and reads the current values. Set Member sends the setting in
 * three ordered writes, stops at the first refusal and then reads the switch again, so the
 * controls show what it holds.
 */
#include "features/l2/PortMirrorForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnModuleTexts.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/StdControls.h"

#include <array>

namespace {

// swL2MirrorMgmt of the model MIB.
const VnSNMPVarDesc kMirror[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.6.2", "RX Port List", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.6.3", "TX Port List", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.6.4", "Target Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.6.5", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {nullptr},
};
// These are positions in kMirror. The bindings and the withheld lists both use them, so they must
// follow its row order.
constexpr int kRxPorts = 0;
constexpr int kTxPorts = 1;
constexpr int kTargetPort = 2;
constexpr int kState = 3;

// "Set Member" writes the whole setting, then the RX list alone, then the
// TX list alone, as the switch has always been sent it.
struct MirrorStep {
    // Appended in brackets to the error text, so the user can tell which of the three writes was
    // refused.
    const char *name;
    std::initializer_list<int> withheld;
};
// Each step names what it leaves out. The first withholds nothing and sends all four entries; the
// second leaves only entry 0, the RX list, and the third only entry 1, the TX list.
const std::array<MirrorStep, 3> kSetSteps = {{
    {"mirror setting", {}},
    {"RX Port List", {kTxPorts, kTargetPort, kState}},
    {"TX Port List", {kRxPorts, kTargetPort, kState}},
}};

} // namespace

TPortMirrorForm::TPortMirrorForm(TForm *owner) : TForm(owner, "PortMirrorForm"), units_(SingleUnitInformation()) {
    SetCaption("Port Mirror Table:" + deviceAddressText);
    SetClientSize(711, 443);
    SetPosition(poMainFormCenter);
    // Must come before the bindings, which take the port boxes, PortEdit, CK_Status and the status
    // panel created there.
    CreateControls();
    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kMirror, SVT_SV, 0);
        request_->asyncMode = 0;
        request_->BindCheckBoxes(kRxPorts, PortBitNames(), ingressPorts->portBoxes);
        request_->BindCheckBoxes(kTxPorts, PortBitNames(), egressPorts->portBoxes);
        // The port edit is bound directly to the global target port. This works because the only
        // unit is 1: (1 - 1) x 64 + p is simply p. A second unit would need a conversion here.
        request_->BindEdit(kTargetPort, "%i", {PortEdit});
        request_->BindChoice(kState, CK_Status);
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->Refresh();
    } catch (const std::exception &e) {
        ShowStatusText(StatusBar1, e.what());
    }
}

TPortMirrorForm::~TPortMirrorForm() = default;

void TPortMirrorForm::CreateControls() {
    AddCaption(this, "Target Port ", 16, 16);
    auto *target = new TGroupBox(this, "GB_Target");
    target->SetBounds(110, 4, 300, 48);
    AddCaption(target, "Unit : ", 10, 20);
    UnitEdit = new TEdit(target, "UnitEdit");
    UnitEdit->SetBounds(50, 18, 60, 21);
    UnitEdit->SetText(std::to_string(units_.front().unit));
    // Shown for information only: the unit is fixed to the first in the list and is not bound to
    // an entry.
    UnitEdit->SetEnabled(false);
    AddCaption(target, "Port : ", 130, 20);
    PortEdit = new TEdit(target, "PortEdit");
    PortEdit->SetBounds(170, 18, 60, 21);
    CK_Status = new TCheckBox(this, "CK_Status");
    CK_Status->SetCaption("Mirroring Status");
    CK_Status->SetBounds(440, 20, 160, 17);

    auto *source = new TGroupBox(this, "GB_Source");
    source->SetCaption("Source Port");
    source->SetBounds(8, 60, 600, 350);
    GB_Ingress = new TGroupBox(source, "GB_Ingress");
    GB_Ingress->SetCaption("Ingress Port");
    GB_Ingress->SetBounds(8, 18, 584, 160);
    GB_Egress = new TGroupBox(source, "GB_Egress");
    GB_Egress->SetCaption("Egress Port");
    GB_Egress->SetBounds(8, 182, 584, 160);
    ingressPorts = EmbedPortSelectorIn(this, GB_Ingress, "Ingress");
    egressPorts = EmbedPortSelectorIn(this, GB_Egress, "Egress");

    BT_Refresh = AddButton(this, "BT_Refresh", "Refresh", 620, 70, [this] { BT_RefreshClick(); });
    BT_Set = AddButton(this, "BT_Set", "Set Member", 620, 104, [this] { BT_SetClick(); });
    StatusBar1 = AddStatusBar(*this);
}

void TPortMirrorForm::BT_RefreshClick() {
    if (request_)
        RefreshWhenIdle(*request_, StatusBar1->Panel(0));
}

void TPortMirrorForm::BT_SetClick() {
    // A second click while a request runs is ignored, so two write sequences cannot overlap.
    if (!request_ || request_->busy)
        return;
    // Becomes true only after all three steps; a refusal or an exception leaves it false.
    bool written = false;
    RunReportingErrors(*request_, [&] {
        for (const MirrorStep &step : kSetSteps) {
            FeatureWrite write(*request_);
            write.Withhold(step.withheld);
            if (!write.Send()) {
                // What went out before stays on the switch; the rest is not sent.
                request_->ShowStatus(request_->lastWriteError.message + " (" + step.name + ")");
                return;
            }
        }
        written = true;
    });
    // The failure text is saved before the refresh and put back after it, so the reason stays
    // visible whatever the refresh writes to the panel.
    const std::string failure = written ? std::string() : StatusBar1->Panel(0)->Text();
    // Runs after a failure too, since earlier steps may already have changed the switch. If the TX
    // step is refused, for example, the first two writes remain in effect.
    RunReportingErrors(*request_, [&] { RefreshAfterWrite(*request_, written); });
    if (!written)
        ShowStatusText(StatusBar1, failure);
}
