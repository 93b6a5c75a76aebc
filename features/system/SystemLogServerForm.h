#pragma once
// "Host Table" of the system log menu: the up to four syslog servers the
// switch sends its log to, with facility, severity filter, UDP port and
// state. Servers are added, changed and deleted here.

#include "platform/Form.h"

#include <memory>
#include <string>

class TButton;
class TComboBox;
class TEdit;
class TListView;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kSyslogPortMessage = "The range of Server UDP Port for syslog is 514 or 6000-65535.";
inline constexpr const char *kServerIndexMissingMessage = "Server Index must be set";
inline constexpr const char *kServerIndexTakenMessage = "This Index has already existed. Please Change Server Index.";
inline constexpr const char *kServerAddressMissingMessage = "Server IP Address must be set";

// The syslog UDP port rule: 514, or 6000 to 65535. A text that is not a
// number is refused.
bool IsSyslogPort(const std::string &text);

class TSystemLogServerForm : public TForm {
    Q_OBJECT
public:
    explicit TSystemLogServerForm(TForm *owner = nullptr);
    ~TSystemLogServerForm() override;

    TListView *LV_SystemLogServerEntry;
    TStaticText *ST_Count;
    TEdit *Ed_Index;
    TEdit *Ed_IP;
    TComboBox *CBox_Facility;
    TComboBox *CBox_Severity;
    TEdit *Ed_Port;
    TComboBox *CBox_State;
    TComboBox *CBox_RowStatus;
    TButton *Btn_Refresh;
    TButton *Btn_Edit;
    TButton *Btn_Add;
    TButton *Btn_Del;
    TButton *Button1;
    TStatusBar *StatusBar1;

    void Btn_RefreshClick();
    void Btn_EditClick();
    void Btn_AddClick();
    void Btn_DelClick();

private:
    void CreateControls();
    void CreateRequests();
    void RowSelected(bool selected);
    void ClearDetails();
    // The address and port checks shared by Set and Add; false after the message.
    bool CheckAddressAndPort();
    bool IndexIsListed(const std::string &index) const;
    void ReadAgain(bool written);
    void FormClose();

    std::unique_ptr<VnSNMPRequest2Edits> serverRequest_;
};
