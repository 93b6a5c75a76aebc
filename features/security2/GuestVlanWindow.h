#pragma once
// The window the two guest VLAN windows share: the guest VLAN's name and its
// member ports, the name as the switch holds it, and the delete of that name.
// The MAC-based access window adds its global settings above them (state,
// method, password, clear-all action); the 802.1X guest VLAN window has the
// guest VLAN alone. A guest VLAN is named once; after that only its ports
// change, and another name needs the old one deleted first.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Form.h"

#include <memory>

class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TPortUitForm;
class TStatusBar;

struct GuestVlanSpec {
    const char *formName = "";
    const char *designCaption = "";
    const char *nameCaption = "";
    const char *portsCaption = "";
    // Name and ports, the name alone (the switch's current name), the delete state.
    const VnSNMPVarDesc *guestVlan = nullptr;
    const VnSNMPVarDesc *currentName = nullptr;
    const VnSNMPVarDesc *nameDelete = nullptr;
    // MAC-based access only: state, method, password, clear-all action.
    const VnSNMPVarDesc *settings = nullptr;
    // With a name on the switch, another typed name is refused here with
    // kRenameMessage (MAC-based access); otherwise it is written and the
    // switch decides. Without one, an empty name leaves name and ports out.
    bool refusesRename = false;
};

class TGuestVlanWindow : public TForm {
public:
    TGuestVlanWindow(TForm *owner, const GuestVlanSpec &spec);
    ~TGuestVlanWindow() override;

    // MAC-based access settings; null in the 802.1X window.
    TComboBox *Cbox_State = nullptr;
    TComboBox *Cbox_Method = nullptr;
    TEdit *edtPassWord = nullptr;
    TComboBox *Cbox_ClearAllAction = nullptr;

    TEdit *edtName;
    TGroupBox *GroupBox_Ports;
    TEdit *Edit1;      // hidden: the name the switch holds
    TComboBox *cbxDel; // hidden: the delete state
    TButton *BT_Get;
    TButton *SetBtn;
    TButton *DelBtn;
    TButton *BT_Close;
    TStatusBar *StatusBar1;

    static constexpr const char *kNoPasswordMessage = "The Pssword can't be NULL!";
    static constexpr const char *kRenameMessage = "Can't change the VLAN name,delete previous name first!";
    // Reads and writes of these objects wait longer than the usual second.
    static constexpr int kTimeout = 300;

private:
    void BuildSettings(int &top);
    void Bind();
    std::unique_ptr<VnSNMPRequest2Edits> MakeBinding(const VnSNMPVarDesc *table);

    void RefreshClick();
    void SetClick();
    void DeleteClick();
    void FormClose();
    // The guest VLAN part of "Set"; false when the switch refused it.
    bool WriteGuestVlan();
    // Shows a failed step of a chain of writes with the switch's message.
    void ReportStep(VnSNMPRequest2Edits &binding, const char *step);
    void Guarded(void (TGuestVlanWindow::*operation)());
    bool AnyBusy() const;

    const GuestVlanSpec &spec_;
    TPortUitForm *portSelector_ = nullptr;
    std::unique_ptr<VnSNMPRequest2Edits> guestVlan_;
    std::unique_ptr<VnSNMPRequest2Edits> nameDelete_;
    std::unique_ptr<VnSNMPRequest2Edits> currentName_;
    std::unique_ptr<VnSNMPRequest2Edits> settings_;
};
