#pragma once
// "User Control Table" of the SSH menu: how each of the switch's SSH users
// authenticates (host-based, password, public key). The list window owns its
// editor, TSSHUserCtrlEdit, for its whole life; the editor's controls are
// bound to the list's request. Users are made at the switch, never here, so
// the editor shows an existing user's name read only.
#include "platform/Form.h"

#include <functional>
#include <memory>

class TButton;
class TComboBox;
class TEdit;
class TListView;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

class TSSHUserCtrlEdit : public TForm {
    Q_OBJECT
public:
    explicit TSSHUserCtrlEdit(TForm *owner = nullptr);

    TEdit *edtUserName;
    TComboBox *cbbAuthMode;
    TEdit *edtHostName;
    TEdit *edtHostIPAddr;
    TButton *btnSet;
    TButton *btnClose;

    // Host name and address matter only for host-based authentication.
    void ApplyAuthModeRule();
    bool HostBased() const;

    // Run by "Set"; true closes the editor.
    std::function<bool()> OnSet;
};

class TSSHUserCtrlList : public TForm {
    Q_OBJECT
public:
    explicit TSSHUserCtrlList(TForm *owner = nullptr);
    ~TSSHUserCtrlList() override;

    TListView *lvData;
    TStaticText *StaticText;
    TButton *btnRefresh;
    TButton *btnEdit;
    TButton *btnClose;
    TStatusBar *statBar;
    // Owned by this window.
    TSSHUserCtrlEdit *editor = nullptr;

    void btnRefreshClick();
    void btnEditClick();

private:
    void CreateControls();
    void CreateRequest();
    // The editor's "Set": the chosen user's mode (and host, for host-based).
    bool WriteUser();

    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
