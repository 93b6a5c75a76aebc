/*
 * Shows the switch's own LLDP system data, read through one request over six scalars. The request
 * fills the two chassis labels directly and puts the other four values into hidden labels;
 * ShowDecoded then carries these into the visible read-only edits, turning the capability bits
 * into names on the way. That step runs whenever a get reports completion, and again at the end of
 * construction and after the Refresh button. Closing the window stops the request first.
 */
#include "features/lldp/LldpLocSysDataForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "configwin/FeatureWindowSupport.h"
#include "features/lldp/LldpBitSets.h"
#include "features/lldp/LldpOptions.h"
#include "platform/ExtControls.h"
#include "platform/StdControls.h"

namespace {


// lldpLocalSystemData scalars.
const VnSNMPVarDesc kLocalSystemData[] = {
    {"1.0.8802.1.1.2.1.3.1", "Local Chassis ID Subtype", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kLldpChassisIdSubtypeOptions},
    {"1.0.8802.1.1.2.1.3.2", "Local Chassis ID", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.3.3", "Local System Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.3.4", "Local System Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.3.5", "Local System Capabilities Supported", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.2.1.3.6", "Local System Capabilities Enabled", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {nullptr},
};

// The system colour of scroll bars, which the value edits are painted in.
constexpr TColor clScrollBar = RGBColor(200, 200, 200);

} // namespace

TLLDPLocSysDataForm::TLLDPLocSysDataForm(TForm *owner) : TForm(owner, "LLDPLocSysDataForm") {
    SetCaption("Local System Data");
    SetClientSize(571, 228);
    SetPosition(poScreenCenter);
    StatusBar1 = AddStatusBar(*this);

    AddCaption(this, "Local Chassis ID Subtype", 12, 12);
    subtypeText = AddValueText(this, "subtypeText", 290, 12, 180);
    AddCaption(this, "Local Chassis ID", 12, 38);
    IDText = AddValueText(this, "IDText", 290, 38, 180);
    // Builds one caption and edit pair per row, so the rows differ only in name, caption and top.
    // The edits are read-only because the window offers no write.
    auto valueEdit = [this](const char *name, const char *caption, int top) {
        AddCaption(this, caption, 12, top);
        auto *edit = new TEdit(this, name);
        edit->SetBounds(290, top, 180, 21);
        edit->SetReadOnly(true);
        edit->SetColor(clScrollBar);
        return edit;
    };
    sysNameText = valueEdit("sysNameText", "Local System Name", 64);
    sysDescText = valueEdit("sysDescText", "Local System Description", 92);
    CapSupportEdit = valueEdit("CapSupportEdit", "Local System Capabilities Supported", 120);
    capEnableEdit = valueEdit("capEnableEdit", "Local System Capabilities Enabled", 148);
    auto hidden = [this](const char *name) {
        auto *text = new TStaticText(this, name);
        text->Hide();
        return text;
    };
    // The hidden labels are not numbered in request order: tempText3 and tempText4 take items 2
    // and 3 (name and description), tempText1 and tempText2 take items 4 and 5 (the capabilities).
    tempText3 = hidden("tempText3");
    tempText4 = hidden("tempText4");
    tempText1 = hidden("tempText1");
    tempText2 = hidden("tempText2");

    GetButton = new TButton(this, "GetButton");
    GetButton->SetCaption("Refresh");
    GetButton->SetBounds(484, 12, 75, 25);
    CloseButton = new TButton(this, "CloseButton");
    CloseButton->SetCaption("Close");
    CloseButton->SetBounds(484, 44, 75, 25);
    GetButton->OnClick = [this] { GetButtonClick(); };
    CloseButton->OnClick = [this] { Close(); };

    OnClose = [this](TCloseAction &) {
        if (request_)
            StopAndAwait(*request_);
    };

    // If creating the request throws, request_ stays null, the message goes to the status bar and
    // the window still opens; the close handler and GetButtonClick test for that null.
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        request_->request.varList = VnSNMPVarList(kLocalSystemData, SVT_SV, 0);
        request_->BindChoice(0, subtypeText);
        request_->BindChoice(1, IDText);
        request_->BindChoice(2, tempText3);
        request_->BindChoice(3, tempText4);
        request_->BindChoice(4, tempText1);
        request_->BindChoice(5, tempText2);
        // The error argument is ignored here, so the edits are rebuilt from whatever the hidden
        // labels hold at that moment. The handler is set before Refresh so that the first read
        // finds it in place.
        request_->onGetDone = [this](VnSNMPRequest2Controls &, const VnSNMPError &) { ShowDecoded(); };
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
    ShowDecoded();
}

TLLDPLocSysDataForm::~TLLDPLocSysDataForm() = default;

// Reads only the hidden labels, never the request, so it can be called at any time. Item 4, for
// example, travels through tempText1 and the codec into CapSupportEdit.
void TLLDPLocSysDataForm::ShowDecoded() {
    CapSupportEdit->SetText(kLldpCapabilityBits.Decode(tempText1->Caption()));
    capEnableEdit->SetText(kLldpCapabilityBits.Decode(tempText2->Caption()));
    sysNameText->SetText(tempText3->Caption());
    sysDescText->SetText(tempText4->Caption());
}

void TLLDPLocSysDataForm::GetButtonClick() {
    if (!request_)
        return;
    RefreshWhenIdle(*request_, StatusBar1->Panel(0));
    ShowDecoded();
}
