#pragma once
// The router-port windows of IGMP and MLD snooping: per VLAN, the ports the
// operator made router ports (static), the ones the switch learned
// (dynamic) and the ones that may never become router ports (forbidden).
// Static and forbidden ports of the selected VLAN are set here. One class,
// told apart by a RouterPortsSpec.

#include "platform/Form.h"

#include <memory>
#include <string>
#include <vector>

class TButton;
class TListView;
class TPageControl;
class TPortUitForm;
class TStaticText;
class TStatusBar;
class VnSNMPRequest2Edits;
struct VnSNMPVarDesc;

struct RouterPortsSpec {
    const char *formName;
    const char *caption;
    int width, height;
    const VnSNMPVarDesc *table; // VID key, static, dynamic, forbidden
    const char *stopName;       // null: the window has no Stop
    const char *closeName;
    bool hasVlanName;           // the hidden "VLAN Name" text
    // Set and closing while a walk runs: the message, or null to ignore a
    // Set quietly and close at once.
    const char *busyMessage;
};

class TRouterPortsForm : public TForm {
    Q_OBJECT
public:
    TRouterPortsForm(TForm *owner, const RouterPortsSpec &spec);
    ~TRouterPortsForm() override;

    TListView *ListView1;
    TStaticText *stVlanID;
    TStaticText *stVlanName = nullptr;
    TPageControl *PageControl1;
    TStaticText *StaticText1;
    TButton *btnGet;
    TButton *btnSet;
    TButton *stopButton = nullptr;
    TButton *closeButton;
    TStatusBar *StatusBar1;
    TPortUitForm *staticPorts = nullptr;
    TPortUitForm *dynamicPorts = nullptr;
    TPortUitForm *forbiddenPorts = nullptr;

    // False while a walk runs (and before the first has completed).
    bool ready = false;

    void RefreshClick();
    void SetClick();
    void StopClick();

private:
    void Walk();
    void WalkDone();
    void RowSelected(bool selected);
    void ClearDetails();
    void ShowError(const std::string &message);
    void FormCloseQuery(bool &canClose);
    void FormClose();

    const RouterPortsSpec &spec_;
    std::unique_ptr<VnSNMPRequest2Edits> binding_;
};

class TIGMPRouterPortsForm : public TRouterPortsForm {
    Q_OBJECT
public:
    explicit TIGMPRouterPortsForm(TForm *owner = nullptr);
};

class TMLD_SnoopingRouterPortsForm : public TRouterPortsForm {
    Q_OBJECT
public:
    explicit TMLD_SnoopingRouterPortsForm(TForm *owner = nullptr);
};
