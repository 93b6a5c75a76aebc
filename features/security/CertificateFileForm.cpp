/*
 * Writes the ticked certificate settings to the switch and follows the download that a "start"
 * sets off. The constructor binds five single values to controls and reads them once.
 * Button_SetCheckedClick sends the ticked fields, and when that write included "start" it turns on
 * a timer whose handler, FollowDownload, reads the values again until the download has ended.
 * Buttons and timer share one request object, so the write handler and the timer handler both
 * return at once while it is busy.
 */
#include "features/security/CertificateFileForm.h"

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnEnterprise.h"
#include "configwin/FeatureWindowSupport.h"
#include "features/security/SecurityWindowSupport.h"
#include "platform/ExtControls.h"
#include "platform/StdControls.h"

#include <array>
#include <vector>

namespace {

// The texts matter as well as the numbers: "start" and "other" are compared with the combo box
// text through kStart and kFailed, so a renamed text must be changed there too.
const VnOptionPair kFileControlPairs[] = {{1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}, {0, nullptr}};
const VnOptionList kFileControlOptions(kFileControlPairs);
const VnOptionPair kShowStatusPairs[] = {{1, "none"}, {2, "rsa"}, {3, "dsa"}, {0, nullptr}};
const VnOptionList kShowStatusOptions(kShowStatusPairs);

const VnSNMPVarDesc kCertificateSettings[] = {
    {ENTERPRISE_ROOT ".12.7.2.1", "Certificate File IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.7.2.2", "Certificate File Path", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.7.2.3", "Certificate Key File Path", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.7.2.4", "Certificate File Control", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kFileControlOptions},
    {ENTERPRISE_ROOT ".12.7.2.5", "Certificate File Show Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kShowStatusOptions},
    {nullptr},
};
// Positions in kCertificateSettings, used both for binding and for naming the entries a write
// leaves out. The order must match the table.
enum CertificateFileEntry : int { kCertificateFileAddress = 0, kFilePath, kKeyFilePath, kFileControl, kShowStatus };
constexpr const char *kStart = "start";
constexpr const char *kFailed = "other";
constexpr int kFollowIntervalMs = 1000;

} // namespace

TCertificateFileForm::TCertificateFileForm(TForm *owner) : TForm(owner, "CertificateFileForm") {
    SetCaption("SSL Certificate File");
    SetClientSize(470, 250);
    SetPosition(poScreenCenter);
    // The controls must exist first, as the bindings below take their pointers.
    CreateControls();
    OnClose = [this](TCloseAction &) {
        // The timer stops first, so that no tick can begin another read while the request is being
        // ended.
        followTimer_->SetEnabled(false);
        if (request_)
            StopAndAwait(*request_);
    };
    try {
        request_ = std::make_unique<VnSNMPRequest2Edits>(this);
        // These are single values rather than table rows, hence no index columns (0).
        request_->request.varList = VnSNMPVarList(kCertificateSettings, SVT_SV, 0);
        request_->BindEdit(kCertificateFileAddress, "%s{l16}", {ED_IPAddress});
        request_->BindEdit(kFilePath, "%s{l64}", {ED_FilePath});
        request_->BindEdit(kKeyFilePath, "%s{l64}", {ED_KeyFilePath});
        request_->BindComboBox(kFileControl, Combox_FileControl);
        request_->BindEdit(kShowStatus, "%s", {ED_Status});
        request_->SetStatusTarget(StatusBar1->Panel(0));
        request_->asyncMode = 0;
        // The first read fills the fields. An exception in this block leaves the window open with
        // the reason in the status bar.
        request_->Refresh();
    } catch (const std::exception &e) {
        StatusBar1->Panel(0)->SetText(e.what());
    }
}

// Defined here, where VnSNMPRequest2Edits is a complete type, as unique_ptr needs it for deletion.
TCertificateFileForm::~TCertificateFileForm() = default;

void TCertificateFileForm::CreateControls() {
    StatusBar1 = AddStatusBar(*this);
    const auto field = [this](const char *boxName, const char *caption, int top) {
        auto *box = new TCheckBox(this, boxName);
        box->SetCaption(caption);
        box->SetBounds(16, top, 120, 21);
        return box;
    };
    const auto edit = [this](const char *name, int top) {
        auto *control = new TEdit(this, name);
        control->SetBounds(150, top, 180, 21);
        return control;
    };
    CheckBox_IPAddress = field("CheckBox_IPAddress", "IP Address", 16);
    ED_IPAddress = edit("ED_IPAddress", 16);
    CheckBox_FilePath = field("CheckBox_FilePath", "File Path", 46);
    ED_FilePath = edit("ED_FilePath", 46);
    CheckBox_KeyFilePath = field("CheckBox_KeyFilePath", "Key File Path", 76);
    ED_KeyFilePath = edit("ED_KeyFilePath", 76);
    CheckBox_FileControl = field("CheckBox_FileControl", "File Control", 106);
    Combox_FileControl = new TComboBox(this, "Combox_FileControl");
    Combox_FileControl->SetBounds(150, 106, 180, 21);
    // Show Status gets a plain caption instead of a check box, because it is only read and never
    // part of a write.
    AddCaption(this, "Show Status", 16, 136);
    ED_Status = edit("ED_Status", 136);
    ED_Status->SetReadOnly(true);

    const std::array<std::pair<const char *, const char *>, 5> buttons = {{{"Button_Refresh", "Refresh"},
                                                                          {"Button_SetChecked", "Set Checked "},
                                                                          {"Button_CheckAll", "Check All"},
                                                                          {"Button_ClearAll", "Clear All"},
                                                                          {"Button_Close", "Close"}}};
    std::array<TButton *, 5> made{};
    // Each button sits 33 below the one before: the tops are 16, 49, 82, 115 and 148, with a gap
    // of 8 between buttons 25 high.
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        made[k] = new TButton(this, buttons[k].first);
        made[k]->SetCaption(buttons[k].second);
        made[k]->SetBounds(360, 16 + 33 * static_cast<int>(k), 90, 25);
    }
    // Assigned by position, so a change in the order of the buttons array must be repeated here.
    Button_Refresh = made[0];
    Button_SetChecked = made[1];
    Button_CheckAll = made[2];
    Button_ClearAll = made[3];
    Button_Close = made[4];
    Button_Refresh->OnClick = [this] { Button_RefreshClick(); };
    Button_SetChecked->OnClick = [this] { Button_SetCheckedClick(); };
    Button_CheckAll->OnClick = [this] { CheckAll(true); };
    Button_ClearAll->OnClick = [this] { CheckAll(false); };
    Button_Close->OnClick = [this] { Close(); };

    followTimer_ = new TTimer(this, "FollowTimer");
    followTimer_->SetInterval(kFollowIntervalMs);
    // Idle until Button_SetCheckedClick has written a "start".
    followTimer_->SetEnabled(false);
    followTimer_->OnTimer = [this] { FollowDownload(); };
}

void TCertificateFileForm::CheckAll(bool checked) {
    for (TCheckBox *box : {CheckBox_IPAddress, CheckBox_FilePath, CheckBox_KeyFilePath, CheckBox_FileControl})
        box->SetChecked(checked);
}

void TCertificateFileForm::Button_RefreshClick() {
    // The ticks go only when the read succeeded; otherwise the operator's selection stays.
    if (request_ && RefreshWhenIdle(*request_, StatusBar1->Panel(0)))
        CheckAll(false);
}

void TCertificateFileForm::Button_SetCheckedClick() {
    if (!request_ || request_->busy)
        return;
    const bool anyTicked = CheckBox_IPAddress->Checked() || CheckBox_FilePath->Checked() ||
                           CheckBox_KeyFilePath->Checked() || CheckBox_FileControl->Checked();
    // With no tick there is nothing to write, so the click ends without a message.
    if (!anyTicked)
        return;
    // Only ticked fields are checked, since the others are not sent: a half-typed address does not
    // block writing a file path alone.
    if (CheckBox_IPAddress->Checked() && !CheckIpEdit(ED_IPAddress))
        return;
    // The names travel to a file server: plain names only.
    for (const auto &[box, edit] : {std::pair{CheckBox_FilePath, ED_FilePath}, std::pair{CheckBox_KeyFilePath, ED_KeyFilePath}})
        if (box->Checked() && !CheckFileNameEdit(edit, kPlainFileNameMessage))
            return;
    // Lists the entries to leave out of the write, starting with the read-only one. With only File
    // Path ticked it becomes {4, 0, 2, 3}, and entry 1 alone is sent.
    std::vector<int> withheld = {kShowStatus};
    const std::array<std::pair<TCheckBox *, int>, 4> fields = {{{CheckBox_IPAddress, kCertificateFileAddress},
                                                                {CheckBox_FilePath, kFilePath},
                                                                {CheckBox_KeyFilePath, kKeyFilePath},
                                                                {CheckBox_FileControl, kFileControl}}};
    for (const auto &[box, entry] : fields)
        if (!box->Checked())
            withheld.push_back(entry);
    // Noted before the write, because the refresh that follows can change the combo box text and
    // CheckAll(false) removes the tick.
    const bool starting = CheckBox_FileControl->Checked() && Combox_FileControl->Text() == kStart;
    const bool written = WriteThenRefresh(*request_, withheld);
    // Runs after a failed write too, so a second attempt needs its fields ticked again.
    CheckAll(false);
    // Followed only once the switch has taken the start.
    if (written && starting) {
        StatusBar1->Panel(0)->SetText(kDownloadRunningText);
        followTimer_->SetEnabled(true);
    }
}

void TCertificateFileForm::FollowDownload() {
    // A tick that meets a busy request is skipped. The timer stays on, and the next tick tries
    // again.
    if (!request_ || request_->busy)
        return;
    // A failed read ends the following without a verdict on the download.
    if (!RefreshWhenIdle(*request_, StatusBar1->Panel(0))) {
        followTimer_->SetEnabled(false);
        return;
    }
    // The read has just put the switch's value into the bound combo box, so its text is the
    // current state of the download.
    const std::string control = Combox_FileControl->Text();
    if (control == kStart) {
        // Set on each pass, as the read was given the same panel for its own messages.
        StatusBar1->Panel(0)->SetText(kDownloadRunningText);
        return;
    }
    followTimer_->SetEnabled(false);
    // Any state but "start" ends the wait: "other" is reported as failed, while "inactive", for
    // example, is reported as loaded.
    StatusBar1->Panel(0)->SetText(control == kFailed ? kDownloadFailedText : kDownloadDoneText);
}
