#pragma once
// "Port Trunk Table": the switch's trunk groups (index, master port, 2 to 8
// member ports, static or LACP), added, changed and deleted here; the
// active members and the flooding port are the switch's own.

#include "features/l2/L2PortSupport.h"
#include "platform/Form.h"

#include <memory>
#include <string>
#include <vector>

class TButton;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListItem;
class TListView;
class TPageControl;
class TPortUitForm;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

class TPortTrunkForm : public TForm {
    Q_OBJECT
public:
    explicit TPortTrunkForm(TForm *owner = nullptr);
    ~TPortTrunkForm() override;

    TListView *LV_PortTrunk;
    TLabel *IndexLabel;
    TEdit *ED_Index;
    TEdit *ED_MasterPort;
    TStaticText *ST_FloodingPort;
    TComboBox *Combo_Type;
    TComboBox *Combo_State;
    TGroupBox *GroupBox1;
    TEdit *UnitEdit;
    TEdit *PortEdit;
    TPageControl *PageControl1;
    TButton *BT_Get;
    TButton *BT_Set;
    TButton *BT_Delete;
    TButton *SetBtn;
    TButton *BT_Close;
    TStatusBar *StatusBar1;

    TPortUitForm *memberPorts = nullptr;
    TPortUitForm *activePorts = nullptr;

    void BT_GetClick();
    void BT_SetClick(); // "Add"
    void SetBtnClick(); // "Set"
    void BT_DeleteClick();

private:
    void CreateControls();
    void ResetDetails();
    void RowSelected(TListItem *row, bool selected);
    // The master port typed as unit and port, checked against the unit
    // list; 0 (after "set valid master port") when it is not valid.
    long CheckedMasterPort();
    // 2 to 8 member boxes of the unit ticked; a ninth is unticked.
    bool CheckMemberCount(int unit);
    bool MemberTicked(long globalPort) const;
    bool ReadyForCycle() const;
    // Reads the table and resets the details; after a refused write the
    // refusal stays in the status line.
    void RefreshTable(bool written = true);
    void Refuse(const std::string &message, TEdit *focus);

    std::vector<UnitInformation> units_;
    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
