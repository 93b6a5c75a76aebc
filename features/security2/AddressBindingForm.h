#pragma once
// The window the three address binding windows share: a list of entries
// that tie an IPv4 address to a MAC address on a set of ports, an address
// edit, a MAC edit, a port selector and the buttons that add, change and
// remove entries. IP-MAC-port binding, ARP spoofing prevention and DHCP
// server screening differ only in data (AddressBindingSpec): their table,
// their messages, how Add treats the port list and which status options
// Add and Delete pick.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Form.h"

#include <memory>

class TButton;
class TComboBox;
class TEdit;
class TListItem;
class TListView;
class TPanel;
class TStackingPortUitForm;
class TStaticText;
class TStatusBar;

// How Add treats the port list.
enum class AddressBindingPorts {
    AsShown,          // sent as ticked, an empty list included
    WithheldIfEmpty,  // left out unless one of the model's visible ports is ticked
    Required,         // one of the first RequiredPortBoxes boxes must be ticked, before any other check
};

struct AddressBindingSpec {
    const VnSNMPVarDesc *table = nullptr;
    int keyCount = 1;
    // Entries of the list; -1 where the table has none.
    int addressItem = 0;
    int macItem = 1;
    int portsItem = 2;
    int statusItem = 3;
    int aclStatusItem = -1;
    int modeItem = -1;

    const char *formName = "";
    const char *designCaption = "";
    bool enlargeOffStandardDpi = false;
    bool hasEdit = false;       // "Edit" shown
    bool showsRowCount = false; // the row count in StaticText1
    // The MAC address is part of the key: its edit is read-only while a row is selected.
    bool macIsKey = false;

    const char *addressSpec = "%s{l16}";
    const char *addressMessage = "";
    const char *addressDotMessage = "";
    AddressBindingPorts addPorts = AddressBindingPorts::AsShown;
    bool deleteWithholdsPorts = false;
    // Indexes in the status option list.
    int createOption = 0;
    int destroyOption = 0;
};

class TAddressBindingForm : public TForm {
public:
    TAddressBindingForm(TForm *owner, const AddressBindingSpec &spec);
    ~TAddressBindingForm() override;

    TListView *ListView1;
    TStaticText *StaticText1;
    TEdit *edtIpAddr;
    TEdit *edtMacAddr;
    TComboBox *cbxMode;
    TComboBox *cbxActive;
    TComboBox *ComboStatus;
    TPanel *StackingPortPanel;
    TButton *btnGet;
    TButton *btnAdd;
    TButton *btnEdit;
    TButton *btnDelete;
    TButton *btnClose;
    TStatusBar *StatusBar1;

    VnSNMPRequest2Edits &Binding() { return *binding_; }

    static constexpr const char *kMacMessage = "Invalid MAC address";
    static constexpr const char *kNoPortsMessage = "Please select a certain portlist to configure!";

private:
    void BuildControls();
    void Bind();
    void RowSelected(TListItem *item, bool selected);
    // The state after a read: no row, empty details, Add available.
    void ResetDetails();
    void ShowCount();

    void RefreshClick();
    void AddClick();
    void EditClick();
    void DeleteClick();
    void FormClose();

    // The address and MAC checks of Add and Edit; false after a message.
    bool DetailsAreValid();
    bool VisiblePortTicked() const;
    // Runs an operation unless the request is busy; an exception is reported
    // in the status line and leaves the details as a read does.
    void Guarded(void (TAddressBindingForm::*operation)());

    const AddressBindingSpec &spec_;
    TStackingPortUitForm *portSelector_ = nullptr;
    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
