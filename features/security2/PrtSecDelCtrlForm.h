#pragma once
// Removes one learned address from a port's secure address list: VLAN name,
// port and MAC address, then "Set" starts the delete on the switch.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/Form.h"

#include <memory>
#include <string>
#include <vector>

class TButton;
class TComboBox;
class TEdit;
class TStatusBar;

// What the window knows of each unit of the stack: its number, its port
// count and its model.
struct SecurityUnitInfo {
    int unit = 0;
    int portCount = 0;
    std::string model;
};

// Port p of unit u travels as the global port number (u - 1) * 64 + p.
int GlobalPortNumber(int unit, int port);
// The unit and port of a global port number; both 0 for 0.
std::pair<int, int> UnitAndPortOf(int globalPort);

class TPrtSecDelCtrlForm : public TForm {
public:
    explicit TPrtSecDelCtrlForm(TForm *owner = nullptr);
    ~TPrtSecDelCtrlForm() override;

    TEdit *edtVlan;
    TEdit *UnitEdit; // hidden; always unit 1
    TEdit *PortEdit;
    TEdit *edtPort;  // hidden; the global port number that goes out
    TEdit *edtMac;
    TComboBox *cbxOper;
    TButton *btnRefresh;
    TButton *btnSet;
    TStatusBar *StatusBar1;

    static constexpr int kMaxUnit = 12;
    // A unit the window has no record of counts as having this many ports.
    static constexpr int kUnknownUnitPorts = 50;

private:
    void RefreshClick();
    void SetClick();
    // Shows the switch's global port number as unit and port.
    void ShowUnitAndPort();
    void RebuildUnitInfo();
    int PortCountOfUnit(int unit) const;
    // Checks unit and port and fills edtPort; false after the message.
    bool PortIsValid();

    std::unique_ptr<VnSNMPRequest2Edits> binding_;
    std::vector<SecurityUnitInfo> units_;
};
