/*
 * Lets the user clear dynamic multicast entries by writing three scalars: VLAN ID, IP address and
 * action. One request binds them to two edits and a combo box, and reads their present values when
 * the window opens. Set checks the VLAN ID and then the address, and applies the request only if
 * both pass. Errors thrown while setting up or applying are shown in the status bar.
 */
#include "features/multicast/ClearDynamicMulticastForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/TypedInputChecks.h"
#include "features/multicast/MulticastWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kActionPairs[] = {{1, "all"}, {2, "vlan"}, {3, "group"}, {4, "other"}, {0, nullptr}};
const VnOptionList kActionOptions(kActionPairs);

// The bindings in the constructor refer to these entries by position, 0 to 2, so the order here
// and the numbers there have to change together.
const VnSNMPVarDesc kClearDynamicVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.1", "VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.2", "IP", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".11.113.1.1.2.7.12.2.3", "Action", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kActionOptions},
    {nullptr},
};
// Used both for the binding and for the check in Button1Click, so the two cannot disagree on what
// is accepted.
constexpr const char *kVlanIdFormat = "%i{n0x4094l4}";

} // namespace

TIGMPSnoopingClearDnyIpMultForm::TIGMPSnoopingClearDnyIpMultForm(TForm *owner)
    : TForm(owner, "IGMPSnoopingClearDnyIpMultForm") {
    SetCaption("IGMP Snooping Clear Dynamic IP Multicast");
    SetClientSize(303, 193);
    SetPosition(poScreenCenter);

    AddCaption(this, "VLAN ID", 12, 16);
    edtVID = new TEdit(this, "edtVID");
    edtVID->SetBounds(150, 14, 130, 21);
    AddCaption(this, "Multicast IP Address", 12, 46);
    edtIPAddr = new TEdit(this, "edtIPAddr");
    edtIPAddr->SetBounds(150, 44, 130, 21);
    AddCaption(this, "Multicast Action", 12, 76);
    cbMultAction = new TComboBox(this, "cbMultAction");
    cbMultAction->SetBounds(150, 74, 130, 21);
    Button1 = new TButton(this, "Button1");
    Button1->SetCaption("Set");
    Button1->SetBounds(60, 116, 80, 25);
    Button1->OnClick = [this] { Button1Click(); };
    Button2 = new TButton(this, "Button2");
    Button2->SetCaption("Close");
    Button2->SetBounds(160, 116, 80, 25);
    Button2->OnClick = [this] { Close(); };
    StatusBar1 = new TStatusBar(this, "StatusBar1");
    StatusBar1->SetAlign(alBottom);
    StatusBar1->SetSimplePanel(true);

    try {
        binding_ = std::make_unique<VnSNMPRequest2Edits>(this);
        binding_->request.varList = VnSNMPVarList(kClearDynamicVars, SVT_SV, 0);
        binding_->BindEdit(0, kVlanIdFormat, {edtVID});
        binding_->BindEdit(1, "%s{l16}", {edtIPAddr});
        binding_->BindComboBox(2, cbMultAction);
        binding_->SetStatusTarget(StatusBar1);
        // Set ahead of Refresh so that it already applies to the first read.
        binding_->asyncMode = 0;
        binding_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->SetSimpleText(e.what());
    }
}

// Defined here because destroying the unique_ptr needs the complete request type, which this file
// includes.
TIGMPSnoopingClearDnyIpMultForm::~TIGMPSnoopingClearDnyIpMultForm() = default;

// The checks run in order and the first failure ends the click, so nothing is written unless all
// of them pass. Without a binding the button does nothing.
void TIGMPSnoopingClearDnyIpMultForm::Button1Click() {
    if (!binding_)
        return;
    // Tested before the format so that an empty field gets a message of its own.
    if (edtVID->Text().empty()) {
        RefuseInput(edtVID, "VLAN ID can't be empty.");
        return;
    }
    // A VLAN ID that is not a number from 0 to 4094 is never sent as 0.
    if (!IsAcceptedInput(kVlanIdFormat, edtVID->Text())) {
        RefuseInput(edtVID);
        return;
    }
    if (!CheckTypedAddress(edtIPAddr, "Multicast IP Address can't be empty."))
        return;
    // A failed write leaves the window open with the typed values still there and the message in
    // the status bar.
    try {
        binding_->Apply(false, true);
    } catch (const std::exception &e) {
        StatusBar1->SetSimpleText(e.what());
    }
}
