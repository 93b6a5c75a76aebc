#pragma once
// "Multicast VLAN Group": the group address ranges tied to multicast VLANs.
// Ranges are added through a small dialog whose controls are bound to the
// window's own request, and deleted from the list.

#include "platform/Form.h"

#include <memory>
#include <string>

class TButton;
class TComboBox;
class TEdit;
class TListView;
class TStatusBar;
class VnSNMPRequest2Edits;
class TIGMPMulticastVlanForm;

class TIGMPMulticastVLANGroupAddForm : public TForm {
    Q_OBJECT
public:
    TIGMPMulticastVLANGroupAddForm(TIGMPMulticastVlanForm &groupWindow);

    TEdit *edtVID;
    TEdit *edtFormIP;
    TEdit *edtToIP;
    TComboBox *cbxState;
    TButton *btnAdd;
    TButton *btnClose;

    void btnAddClick();
    // Each showing starts empty: the edits cleared and enabled, the state
    // fixed at createAndGo.
    void Activated();

private:
    TIGMPMulticastVlanForm &groupWindow_;
};

class TIGMPMulticastVlanForm : public TForm {
    Q_OBJECT
public:
    explicit TIGMPMulticastVlanForm(TForm *owner = nullptr);
    ~TIGMPMulticastVlanForm() override;

    TListView *ListView1;
    TButton *btnGet;
    TButton *btnAdd;
    TButton *btnDelete;
    TButton *btnClose;
    TStatusBar *StatusBar1;
    TIGMPMulticastVLANGroupAddForm *addForm = nullptr;

    void btnGetClick();
    void btnAddClick();
    void btnDeleteClick();

    // The dialog's write: a walk running now is ended first, then the row
    // goes out and the table is walked again. False when it was refused.
    bool WriteRow();
    void ShowError(const std::string &message);

private:
    // Ends a running walk and waits for it, so the write that follows is sent.
    void EndWalk();
    void FormClose();

    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
