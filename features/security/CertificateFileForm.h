#pragma once
// "SSL Certificate File": loads the SSL certificate and its key file from a
// file server onto the switch. "Set Checked" writes the ticked fields; File
// Control "start" begins the download on the switch, which runs on its own
// for a few seconds: the window then reads File Control again every second
// until it leaves "start" and says how the download ended.
#include "platform/Form.h"

#include <memory>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TStatusBar;
class TTimer;
class VnSNMPRequest2Edits;

inline constexpr const char *kPlainFileNameMessage =
    "Please input a file name without folders, \"..\" or control characters.";
inline constexpr const char *kDownloadRunningText = "Loading the certificate files...";
inline constexpr const char *kDownloadDoneText = "The certificate files were loaded.";
inline constexpr const char *kDownloadFailedText = "Loading the certificate files failed.";

class TCertificateFileForm : public TForm {
    Q_OBJECT
public:
    explicit TCertificateFileForm(TForm *owner = nullptr);
    ~TCertificateFileForm() override;

    TCheckBox *CheckBox_IPAddress;
    TCheckBox *CheckBox_FilePath;
    TCheckBox *CheckBox_KeyFilePath;
    TCheckBox *CheckBox_FileControl;
    TEdit *ED_IPAddress;
    TEdit *ED_FilePath;
    TEdit *ED_KeyFilePath;
    TComboBox *Combox_FileControl;
    TEdit *ED_Status;
    TButton *Button_Refresh;
    TButton *Button_SetChecked;
    TButton *Button_CheckAll;
    TButton *Button_ClearAll;
    TButton *Button_Close;
    TStatusBar *StatusBar1;

    void Button_RefreshClick();
    void Button_SetCheckedClick();
    void CheckAll(bool checked);

private:
    void CreateControls();
    // Reads File Control again while a download runs on the switch.
    void FollowDownload();

    std::unique_ptr<VnSNMPRequest2Edits> request_;
    TTimer *followTimer_ = nullptr;
};
