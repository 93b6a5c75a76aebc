#pragma once
// "Agent Supported Update Files": the switch's file slots (firmware images,
// configuration files) with the server, file name and direction of each.
// "Set" writes only the ticked columns of the selected slot; a "File Control"
// of "start" makes the switch transfer the file, and the window follows that
// transfer in its status line until the switch reports how it ended.

#include "configwin/BasicForm.h"
#include "features/system/SystemFormSupport.h"

#include <memory>
#include <string>
#include <vector>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TListView;
class TStaticText;
class TStatusBar;
class TTimer;
class VnSNMPRequest2Edits;

inline constexpr const char *kCheckedFieldEmptyMessage = "Some checked field is empty!";
inline constexpr const char *kInvalidIpv6Message = "Please input a valid IPv6 address: 32 hexadecimal digits.";
inline constexpr const char *kControlCharacterMessage =
    "File names and descriptions must not contain control characters.";

class TfrmAgentSupportedUpdateFiles : public TBasicForm {
    Q_OBJECT
public:
    explicit TfrmAgentSupportedUpdateFiles(TForm *owner = nullptr);
    ~TfrmAgentSupportedUpdateFiles() override;

    // How often a running transfer's slot is read again.
    static constexpr int kTransferPollMs = 2000;

    TListView *ListView1;
    TStaticText *Static;
    TEdit *ED_Index;
    TEdit *ED_Description;
    TEdit *ED_IPAddress;
    TComboBox *CBox_TransferType;
    TEdit *ED_Name;
    TEdit *ED_LocateID;
    TComboBox *CBox_LoadType;
    TComboBox *CBox_Control;
    TComboBox *CBox_FileBIncrement;
    TEdit *ED_MultipleImageControlID;
    TEdit *edt_FileIPv6Addr;
    TCheckBox *chk_FileDscr;
    TCheckBox *chk_FileAddr;
    TCheckBox *chk_FileTransferType;
    TCheckBox *chk_File;
    TCheckBox *chk_FileLocateId;
    TCheckBox *chk_FileLoadType;
    TCheckBox *chk_FileCtrl;
    TCheckBox *chk_FileBIncrement;
    TCheckBox *chk_FileCtrlID;
    TCheckBox *chk_FileIPv6Addr;
    TButton *GetButton;
    TButton *EditButton;
    TButton *Button1;
    TStatusBar *StatusBar1;
    TTimer *TransferTimer;

    void GetButtonClick();
    void EditButtonClick();

private:
    void CreateControls();
    void CreateRequests();
    void RowSelected(bool selected);
    void ClearAllFields();
    void UntickAll();
    // The checks before a set; false (after the message) stops it.
    bool ValidateTickedFields();
    // Follows the transfer of `slot` while its control reads "start".
    void WatchTransfer(const std::string &slot);
    void TransferTimerTimer();
    void TransferRead();
    void ShowStatus(const std::string &text);
    void FormClose();

    std::vector<TCheckBox *> TickBoxes() const;
    std::unique_ptr<VnSNMPRequest2Edits> fileRequest_;
    std::unique_ptr<VnSNMPRequest2Edits> transferRequest_;
    std::string watchedSlot_;
    // Shown once the running walk of the table has ended.
    std::string statusAfterWalk_;
};
