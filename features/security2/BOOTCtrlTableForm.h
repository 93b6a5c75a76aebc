#pragma once
// DHCP relay: the servers each interface relays DHCP (BOOTP) requests to, at
// most four per interface; added through TNewBootpCtrlForm.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Form.h"

#include <memory>
#include <string>

class TButton;
class TComboBox;
class TListView;
class TNewBootpCtrlForm;
class TStatusBar;

class TBOOTCtrlTableForm : public TForm {
public:
    explicit TBOOTCtrlTableForm(TForm *owner = nullptr);
    ~TBOOTCtrlTableForm() override;

    TListView *ListView1;
    TButton *RefreshBtn;
    TButton *DeleteBtn;
    TButton *AddBtn;
    TButton *CloseBtn;
    TComboBox *ComboBox1; // hidden: the row status of each write
    TStatusBar *StatusBar1;
    TNewBootpCtrlForm *dialog = nullptr;

    static constexpr int kServersPerInterface = 4;
    static constexpr const char *kNoInterfaceMessage = "Interface Name is needed.";
    static constexpr const char *kAddressMessage = "Please input a valid ip";
    static constexpr const char *kAddressAgainMessage = "Please input a valid IP address.";
    static constexpr const char *kTooManyMessage = "One interface can support four bootp servers at most.";
    static constexpr const char *kChooseMessage = "Choose the item first.";

private:
    void RefreshClick();
    void AddClick();
    void DeleteClick();
    void DialogSet();
    int ServersOf(const std::string &interfaceName) const;

    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};
