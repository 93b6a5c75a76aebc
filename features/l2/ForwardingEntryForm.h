#pragma once
// The window the four forwarding-entry windows share: a list view of the
// table, an entry editor below it (VLAN ID, MAC address, a port selector) and
// the buttons that add, change and remove entries. The static unicast and
// multicast windows and the two NLB windows differ only in data: their
// descriptor tables, control names, which buttons they have and which checks
// come before a write (ForwardingFormSpec).

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/core/VnOptionList.h"
#include "platform/Form.h"

#include <memory>
#include <string>

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListItem;
class TListView;
class TPanel;
class TPortUitForm;
class TStaticText;
class TStatusBar;
class TWinControl;

// What changes the entry of a selected row.
enum class ForwardingChange {
    None,
    EditPorts,      // "Edit": the ports alone
    SetPortsStatus, // "Set": the ports and the status shown
};

// How the port selector is framed.
enum class ForwardingPortsFrame {
    GroupBox, // a group box captioned `portsCaption`
    Tabs,     // a page with a tab `portsCaption` and a hidden tab "Forbidden Ports"
};

// 2 invalid (removes the entry), 3 permanent: the status of static entries.
extern const VnOptionList kStaticEntryStatusOptions;

struct ForwardingFormSpec {
    const VnSNMPVarDesc *table = nullptr;
    int keyCount = 0;
    // Entries of the list; -1 where the window has none.
    int vidItem = -1;
    int macItem = 0;
    int receiveItem = -1;
    int portsItem = 0;
    int statusItem = 0;

    const char *formName = "";
    const char *vidEditName = nullptr; // null without a VLAN ID
    const char *macEditName = "";
    const char *statusComboName = "UStatus";
    const char *addButtonName = "Btn_Add";
    ForwardingChange change = ForwardingChange::None;
    ForwardingPortsFrame portsFrame = ForwardingPortsFrame::GroupBox;
    const char *portsCaption = "Egress Ports";
    bool stackingSelector = false; // TStackingPortUitForm rather than TPortUitForm

    // The status options Add and Delete select (indexes in the option list).
    int addStatusOption = 1;
    int deleteStatusOption = 0;

    // Before Add: the text when the VLAN ID or MAC edit is empty, and the
    // largest number of ticked ports with the text beyond it (0: any number).
    const char *missingKeysMessage = "";
    int maxPorts = 0;
    const char *tooManyPortsMessage = "";

    // The Q-BRIDGE windows keep the Receive Port key as a list-view column of width 0.
    bool hideReceivePortColumn = false;
    // The NLB windows grow by 1.25 on screens that are not at 96 pixels per inch.
    bool enlargeOffStandardDpi = false;
};

class TForwardingEntryForm : public TForm {
public:
    TForwardingEntryForm(TForm *owner, const ForwardingFormSpec &spec);
    ~TForwardingEntryForm() override;

    TListView *ListView1;
    TLabel *Label_Count;
    TStaticText *ST_Count;
    TLabel *Label_VID;
    TEdit *VidEdit;      // ED_UnicastVID / ED_MulticastVID, hidden in NLB unicast
    TLabel *Label_MAC;
    TEdit *MacEdit;      // UnicastAddress / ED_MACAddress / MulticastAddress
    TEdit *ReceiveEdit;  // hidden; the receive port of new static entries, "0"
    TComboBox *StatusCombo;
    TPanel *PortPanel;
    TButton *AddButton;
    TButton *ChangeButton; // "Edit" or "Set"; null without one
    TButton *DeleteButton;
    TButton *RefreshButton;
    TButton *CloseButton;
    TStatusBar *StatusBar1;

    VnSNMPRequest2Edits &Binding() { return *binding_; }

private:
    void BuildControls();
    TWinControl *BuildPortsFrame();
    void Bind();
    void RowSelected(TListItem *item, bool selected);
    // No row selected, every detail empty, Add available.
    void ResetDetails();
    void ClearDetails();
    void ShowCount();

    void AddClick();
    void ChangeClick();
    void DeleteClick();
    void RefreshClick();
    void FormClose();

    // Checks of Add; false after a message.
    bool NewEntryIsValid();
    bool RequestIdle();
    // Runs an operation, reporting an exception in the status line.
    void Guarded(void (TForwardingEntryForm::*operation)());

    const ForwardingFormSpec &spec_;
    TPortUitForm *portSelector_ = nullptr;
    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
