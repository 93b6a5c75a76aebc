#pragma once
// "Static Table" of the VLAN menu: the switch's static 802.1Q VLANs with their
// egress, forbidden and untagged ports; VLANs are added, changed and deleted
// here.

#include "configwin/FeatureWrite.h"
#include "platform/Form.h"

#include <functional>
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
class VnSNMPVarList;

inline constexpr const char *kGetDataNotCompleteMessage = "Get data not complete";
inline constexpr const char *kVlanIdRangeMessage = "The VLAN ID must be a number from 1 to 4094.";

class TVlanStaticForm : public TForm {
    Q_OBJECT
public:
    explicit TVlanStaticForm(TForm *owner = nullptr);
    ~TVlanStaticForm() override;

    TListView *LV_dot1qVlanStaticEntry;
    TEdit *ED_VLANID;
    TEdit *ED_VLANName;
    TComboBox *Status;
    TStaticText *NextFreeLocalVlanIndex;
    TPageControl *PageControl1;
    TScrollBox *ScrollBox1;
    TScrollBox *ScrollBox2;
    TScrollBox *ScrollBox3;
    TStaticText *ST_Count2;
    TButton *RefreshBtn;
    TButton *SetBtn;
    TButton *AddBtn;
    TButton *DeleteBtn;
    TButton *btnStop;
    TButton *btnClose;
    TStatusBar *StatusBar1;

    TPortUitForm *egressPorts = nullptr;
    TPortUitForm *forbiddenPorts = nullptr;
    TPortUitForm *untaggedPorts = nullptr;

    // False while a walk of the static table runs.
    bool dataComplete = true;

    void RefreshBtnClick();
    void SetBtnClick();
    void AddBtnClick();
    void DeleteBtnClick();
    void btnStopClick();

private:
    void CreateControls();
    void CreateRequests();
    void RowSelected(bool selected);
    void ClearDetail();
    void ShowSelectionButtons(bool rowSelected);
    // False (after "Get data not complete") while a walk runs or a request is busy.
    bool ReadyToWrite();
    // The VLAN ID of the selected row, or "" without one.
    std::string SelectedVlanId() const;
    // Starts a walk of the table; a walk that cannot start ends the cycle.
    void StartWalk();
    // Runs the writes of one button with the walk marked as not complete;
    // a library error goes to the status line. True when every write passed.
    bool RunWrite(const std::function<bool(VnSNMPVarList &list)> &write);
    // One blocking set request of the collected row without the `withheld`
    // columns; a refusal also goes to the status line, naming `step`.
    bool WriteRow(const std::vector<int> &withheld, const std::string &step = {});
    void ShowError(const std::string &message);
    void FormCloseQuery(bool &canClose);
    void FormClose();

    std::unique_ptr<VnSNMPRequest2Edits> staticRequest_;
    std::unique_ptr<VnSNMPRequest2Edits> nextFreeRequest_;
    // A refused write's message, shown again over the walk that follows it.
    RefusalAfterRead refusal_;
};
