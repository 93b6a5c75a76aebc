#pragma once
// "Server Control" of the AAC menu: puts an authentication server into a
// server group (Row State add) or takes it out (delete). The membership
// table is written, never listed: the window starts with empty fields.
#include "platform/Form.h"

#include <memory>

class TButton;
class TComboBox;
class TEdit;
class TStatusBar;
class VnSNMPRequest2Edits;

inline constexpr const char *kDontLeaveEmptyMessage = "Don't Leave Empty Fileds !";
inline constexpr const char *kSetEntryFailedMessage = "Set entry failed!";

class TfrmACCServerCtrl : public TForm {
    Q_OBJECT
public:
    explicit TfrmACCServerCtrl(TForm *owner = nullptr);
    ~TfrmACCServerCtrl() override;

    TEdit *edtGroupName;
    TEdit *edtIPAddr;
    TComboBox *cbAuthProtocol;
    TComboBox *cbRowState;
    TButton *btn1;
    TButton *btn2;
    TStatusBar *StatusBar1;

    void btn1Click();

private:
    void CreateControls();
    void ClearFields();

    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
