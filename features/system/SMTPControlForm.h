#pragma once
// "Global Settings" of the SMTP menu: the switch's mail server, its own mail
// address and a test mail that the switch sends on request. How the test
// mail went is read in the "SMTP Information Table" window.

#include "platform/Form.h"

#include <memory>

class TButton;
class TComboBox;
class TEdit;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kPleaseInputValueMessage = "Please Input Value!";
inline constexpr const char *kEnableSmtpFirstMessage = "Enable SMTP first if you want send a mail";
inline constexpr const char *kSendMailConfirmMessage = "To Send the mail may take a long time. Do you want to go on?";
inline constexpr const char *kMailTextControlMessage = "Mail addresses and texts must be one line without control characters.";

class TSMTPControlForm : public TForm {
    Q_OBJECT
public:
    explicit TSMTPControlForm(TForm *owner = nullptr);
    ~TSMTPControlForm() override;

    TComboBox *CB_Status;
    TEdit *Ed_SourceAddress;
    TEdit *Ed_SourcePort;
    TEdit *Ed_SelfMailAddress;
    TEdit *ED_Subject;
    TEdit *Ed_Content;
    TComboBox *CB_SendTest;
    TButton *Btn_Refresh;
    TButton *Btn_Set;
    TButton *Button1;
    TStatusBar *StatusBar1;

    void Btn_RefreshClick();
    void Btn_SetClick();

private:
    void CreateControls();
    void CreateRequests();
    // The checks before any write; false when the set stops.
    bool CheckInput();
    // Sends the test mail after the operator's confirmation.
    void SendTestMail();
    void ShowStatus(const std::string &text);
    void FormClose();

    std::unique_ptr<VnSNMPRequest2Edits> smtpRequest_;
};
