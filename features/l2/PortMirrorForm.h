#pragma once
// "Port Mirror Table": the switch's one mirror setting: the target port, the
// source ports whose received (RX) and sent (TX) frames are copied to it, and
// whether mirroring is on.

#include "features/l2/L2PortSupport.h"
#include "platform/Form.h"

#include <memory>
#include <vector>

class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TPortUitForm;
class TStatusBar;
class VnSNMPRequest2Edits;

class TPortMirrorForm : public TForm {
    Q_OBJECT
public:
    explicit TPortMirrorForm(TForm *owner = nullptr);
    ~TPortMirrorForm() override;

    TEdit *UnitEdit;
    TEdit *PortEdit;
    TCheckBox *CK_Status;
    TGroupBox *GB_Ingress;
    TGroupBox *GB_Egress;
    TButton *BT_Refresh;
    TButton *BT_Set;
    TStatusBar *StatusBar1;

    TPortUitForm *ingressPorts = nullptr;
    TPortUitForm *egressPorts = nullptr;

    void BT_RefreshClick();
    void BT_SetClick();

private:
    void CreateControls();

    std::vector<UnitInformation> units_;
    std::unique_ptr<VnSNMPRequest2Edits> request_;
};
