#pragma once
// "Multicast VLAN Table": the multicast VLANs with their name, state, the
// four port roles and the source-address and priority rewriting; added, set
// and deleted here.

#include "platform/Form.h"

#include <memory>
#include <string>
#include <vector>

class TButton;
class TComboBox;
class TEdit;
class TListView;
class TPageControl;
class TPortUitForm;
class TScrollBox;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;
class ScopedColumnAccess;

class TISMVLANForm : public TForm {
    Q_OBJECT
public:
    explicit TISMVLANForm(TForm *owner = nullptr);
    ~TISMVLANForm() override;

    TListView *lvISMVLAN;
    TEdit *ED_VLANID;
    TEdit *ED_VLANName;
    TComboBox *cbxVLANState;
    TEdit *edtSourceIP;
    TComboBox *ComboBox_ReplacePriority;
    TEdit *Edit_RemapPriority;
    TComboBox *cbxStatus;
    TPageControl *PageControl1;
    std::vector<TScrollBox *> scrollBoxes; // ScrollBox1 to ScrollBox4
    std::vector<TPortUitForm *> selectors;
    TStaticText *ST_Count2;
    TButton *RefreshBtn;
    TButton *SetBtn;
    TButton *AddBtn;
    TButton *DeleteBtn;
    TButton *btnStop;
    TButton *btnClose;
    TStatusBar *StatusBar1;

    // False while a walk runs (and before the first has completed).
    bool ready = false;

    void RefreshBtnClick();
    void AddBtnClick();
    void SetBtnClick();
    void DeleteBtnClick();
    void btnStopClick();

private:
    void Walk();
    void RowSelected(bool selected);
    void IdleState();
    void ClearDetails();
    // False (after "Get data not complete") while a walk runs.
    bool ReadyToWrite();
    // Leaves the optional columns the operator left empty out of the write;
    // false (nothing to send) when the replace source address is not one.
    bool DecideOptionalColumns(ScopedColumnAccess &access);
    // One blocking write; a library error goes to the status line.
    void Write(ScopedColumnAccess &access);
    void AfterWrite();
    void Failed(const std::string &message);
    void FormCloseQuery(bool &canClose);
    void FormClose();

    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
