/*
 * Declares the window that lists and changes the VLAN settings of each port; it owns one SNMP
 * request that serves both buttons.
 */
#pragma once
// "Ports Information" of the 802.1Q bridge: each port's PVID, acceptable frame
// types, ingress filtering and GVRP state.

#include "platform/Form.h"

#include <memory>
#include <string>

class TButton;
class TComboBox;
class TEdit;
class TListView;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;

// Shown by both button handlers when a click comes while the request is busy.
inline constexpr const char *kRefreshNotCompleteMessage = "Refresh Not Complete";

class TVLanPortInfomationForm : public TForm {
    Q_OBJECT
public:
    explicit TVLanPortInfomationForm(TForm *owner = nullptr);
    ~TVLanPortInfomationForm() override;

    TListView *LV_dot1qPortVlanEntry;
    TEdit *PortVLanID;
    TComboBox *AcceptableFrameTypes;
    TComboBox *IngressFiltering;
    TComboBox *GvrpStatus;
    TStaticText *ST_Count;
    TButton *RefreshBtn;
    TButton *SetBtn;
    TStatusBar *StatusBar1;

    void RefreshBtnClick();
    void SetBtnClick();

private:
    void ShowError(const std::string &message);

    // Stays null if creating the request throws in the constructor, so the handlers test it before
    // use.
    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
