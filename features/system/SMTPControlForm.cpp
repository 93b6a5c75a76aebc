/*
 * Edits the switch's mail settings and can ask it for a test mail, all through one SNMP binding.
 * The constructor creates the controls, then CreateRequests binds them and reads the first values.
 * Btn_SetClick runs CheckInput and then branches on the test choice: "send" asks for confirmation
 * and writes with no item held back, while "noAction" writes the settings without the test item.
 * After either branch the settings are read again, unless the click stopped early with a message.
 */
#include "features/system/SMTPControlForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnModuleTexts.h"
#include "catalogue/CommonOptions.h"
#include "configwin/FeatureWindowSupport.h"
#include "configwin/FeatureWrite.h"
#include "configwin/ProgressForms.h"
#include "configwin/TypedAddressChecks.h"
#include "configwin/TypedInputChecks.h"
#include "features/system/SystemFormSupport.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

namespace {

const VnOptionPair kSendTestPairs[] = {{1, "send"}, {2, "noAction"}, {0, nullptr}};
const VnOptionList kSendTestOptions(kSendTestPairs);

#define SMTP_CONTROL ENTERPRISE_ROOT ".12.29.1"
const VnSNMPVarDesc kSmtpControl[] = {
    {SMTP_CONTROL ".1", "SMTP Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {SMTP_CONTROL ".2", "SMTP Server Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {SMTP_CONTROL ".3", "SMTP Server Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {SMTP_CONTROL ".4", "SMTP Self Mail Address", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {SMTP_CONTROL ".5", "SMTP Test Messsage Subject", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {SMTP_CONTROL ".6", "SMTP Test Message Content", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {SMTP_CONTROL ".7", "SMTP Send Test Message", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kSendTestOptions},
    {nullptr},
};
#undef SMTP_CONTROL

// Positions in kSmtpControl. They count from 0 while the OIDs count from 1: kSendTest is 6 and its
// row ends in .7.
enum SMTPControlEntry : int { kSMTPControlStatus, kServerAddress, kServerPort, kSelfMailAddress, kSubject, kContent,
                             kSendTest };

// The binding and CheckInput share this, so the field and the check follow the same rule.
constexpr const char *kSMTPControlPortSpec = "%i{n0x65535l5a}";
constexpr int kSmtpTimeout = 500; // hundredths of a second

} // namespace

TSMTPControlForm::TSMTPControlForm(TForm *owner) : TForm(owner, "SMTPControlForm") {
    SetCaption("SMTP Control Table :" + deviceAddressText);
    SetClientSize(448, 310);
    SetPosition(poScreenCenter);
    // A fixed dialog frame: the system menu and minimise box, no resizing.
    SetBorderStyle(bsSingle);
    CreateControls();
    OnClose = [this](TCloseAction &) { FormClose(); };
    CreateRequests();
}

// Defaulted here, where the class held by the unique_ptr member is complete.
TSMTPControlForm::~TSMTPControlForm() = default;

void TSMTPControlForm::CreateControls() {
    StatusBar1 = AddStatusBar(*this);
    // This helper and the next place caption and field from one top value and return the new
    // control, so the caller can keep it in its member.
    auto edit = [this](const char *caption, const char *name, int top, int width) {
        AddCaption(this, caption, 16, top);
        auto *control = new TEdit(this, name);
        control->SetBounds(180, top, width, 21);
        return control;
    };
    auto combo = [this](const char *caption, const char *name, int top) {
        AddCaption(this, caption, 16, top);
        auto *control = new TComboBox(this, name);
        control->SetStyle(csDropDownList);
        control->SetBounds(180, top, 150, 21);
        return control;
    };
    CB_Status = combo("SMTP Status", "CB_Status", 12);
    Ed_SourceAddress = edit("Source Address", "Ed_SourceAddress", 42, 150);
    Ed_SourcePort = edit("Source Port", "Ed_SourcePort", 72, 150);
    Ed_SelfMailAddress = edit("Self Mail Address ", "Ed_SelfMailAddress", 102, 250);
    ED_Subject = edit("Test Message Subject", "ED_Subject", 132, 250);
    Ed_Content = edit("Test Message Content", "Ed_Content", 162, 250);
    CB_SendTest = combo("SMTP Send Test Message", "CB_SendTest", 192);

    auto button = [this](const char *name, const char *caption, int left) {
        auto *control = new TButton(this, name);
        control->SetCaption(caption);
        control->SetBounds(left, 240, 90, 25);
        return control;
    };
    Btn_Refresh = button("Btn_Refresh", "Refresh", 140);
    Btn_Set = button("Btn_Set", "Set", 240);
    Button1 = button("Button1", "Close", 340);
    Btn_Refresh->OnClick = [this] { Btn_RefreshClick(); };
    Btn_Set->OnClick = [this] { Btn_SetClick(); };
    Button1->OnClick = [this] { Close(); };
}

void TSMTPControlForm::CreateRequests() {
    // An exception leaving the constructor would mean no window at all; caught here, it leaves the
    // window open with the error in the status bar. If make_unique itself threw, smtpRequest_ is
    // still null afterwards, which is why the handlers test it before use.
    try {
        smtpRequest_ = std::make_unique<VnSNMPRequest2Edits>(this);
        smtpRequest_->request.varList = VnSNMPVarList(kSmtpControl, SVT_SV, 0);
        smtpRequest_->BindComboBox(kSMTPControlStatus, CB_Status);
        smtpRequest_->BindEdit(kServerAddress, "%s", {Ed_SourceAddress});
        smtpRequest_->BindEdit(kServerPort, kSMTPControlPortSpec, {Ed_SourcePort});
        smtpRequest_->BindEdit(kSelfMailAddress, "%s{l64}", {Ed_SelfMailAddress});
        smtpRequest_->BindEdit(kSubject, "%s{l128}", {ED_Subject});
        smtpRequest_->BindEdit(kContent, "%s{l512}", {Ed_Content});
        smtpRequest_->BindComboBox(kSendTest, CB_SendTest);
        smtpRequest_->request.timeout = kSmtpTimeout;
        smtpRequest_->SetStatusTarget(StatusBar1->Panel(0));
        // Runs last, once the items have their controls and the status target is set.
        smtpRequest_->Refresh();
    } catch (const std::exception &e) {
        ShowStatus(e.what());
    }
}

void TSMTPControlForm::ShowStatus(const std::string &text) {
    if (StatusBar1->Panel(0))
        StatusBar1->Panel(0)->SetText(text);
}

void TSMTPControlForm::Btn_RefreshClick() {
    if (smtpRequest_)
        RunReportingErrors(*smtpRequest_, [this] { RefreshWhenIdle(*smtpRequest_, StatusBar1->Panel(0)); });
}

bool TSMTPControlForm::CheckInput() {
    // Both are needed even when the operator changed only another field: there are no tick boxes
    // here, so a write carries the whole form. The other texts are not tested for being empty.
    if (Ed_SourceAddress->Text().empty() || Ed_SourcePort->Text().empty()) {
        ShowStatus(kPleaseInputValueMessage);
        return false;
    }
    if (!IsDottedIPv4(Ed_SourceAddress->Text(), kInvalidIpText, kInvalidIpText)) {
        FocusWhenEnabled(Ed_SourceAddress);
        return false;
    }
    if (!IsAcceptedInput(kSMTPControlPortSpec, Ed_SourcePort->Text())) {
        FocusWhenEnabled(Ed_SourcePort);
        return false;
    }
    // Each of these ends up in a line of the mail's envelope or header.
    for (TEdit *text : {Ed_SelfMailAddress, ED_Subject, Ed_Content})
        if (!IsPlainText(text->Text())) {
            MessageBox(kMailTextControlMessage);
            FocusWhenEnabled(text);
            return false;
        }
    return true;
}

void TSMTPControlForm::Btn_SetClick() {
    if (!smtpRequest_ || !CheckInput())
        return;
    // Any text other than the two below, an empty one included, writes nothing and goes straight
    // on to the refresh.
    const std::string sendTest = CB_SendTest->Text();
    if (sendTest == "send") {
        // The test looks at the box, not at the switch's last answer. The write that follows
        // carries that status as well, so enabling SMTP and asking for a mail can go out in one
        // write.
        if (CB_Status->Text() == "disabled") {
            MessageBox(kEnableSmtpFirstMessage);
            return;
        }
        // Cancel sends nothing, the other fields included; control then goes on to the refresh
        // below.
        if (MessageBox(kSendMailConfirmMessage, {}, mbOKCancel, mtConfirmation) == mrOk)
            SendTestMail();
    } else if (sendTest == "noAction") {
        RunReportingErrors(*smtpRequest_, [this] {
            FeatureWrite write(*smtpRequest_);
            // Without the test item this write saves the settings and leaves the mail request
            // alone.
            write.Withhold({kSendTest});
            write.Send();
        });
    }
    RunReportingErrors(*smtpRequest_, [this] { RefreshWhenIdle(*smtpRequest_, StatusBar1->Panel(0)); });
}

void TSMTPControlForm::SendTestMail() {
    // No item is withheld below, so the mail settings go out together with the send request. If
    // Send throws, written stays false and no progress window appears.
    bool written = false;
    RunReportingErrors(*smtpRequest_, [&] { written = FeatureWrite(*smtpRequest_).Send(); });
    // The wait stands for a mail under way: only when the switch took the request.
    if (written)
        ShowProgressWindow<TProgressForm>(this, "Send the mail Progress", "Send the mail is doing...");
}

void TSMTPControlForm::FormClose() {
    if (smtpRequest_)
        StopAndAwait(*smtpRequest_);
}
