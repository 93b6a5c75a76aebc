#pragma once
// The front panel view of the KXT-5110: a picture of the switch's front with
// live LEDs, coloured every 5 seconds from the switch's LED status octet
// string, and port markers over the sockets, set from the same string every
// 3 seconds. The main window hosts it in its scroll box; it has no commands.

#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/VnSNMPRequest2Leds.h"
#include "VnNML/core/VnSNMPLedColorMapList.h"
#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "platform/StdControls.h"

#include <QPoint>
#include <QPointer>

#include <array>
#include <memory>
#include <string>

// The LED status object, read with instance "0".
extern const VnSNMPVarDesc kFrontPanelLedStatusVars[];

// The module's three LED colour maps: power and console, ports 1 to 8, and
// the connectors of the combo ports 9 and 10.
const VnSNMPLedColorMapList &SystemLedColorMap();
const VnSNMPLedColorMapList &PortsLedColorMap();
const VnSNMPLedColorMapList &ComboLedColorMap();

class TPanelKXT5110Form : public TForm {
    Q_OBJECT
public:
    // `owner` is the main window: its status bar "StatusBar" panel 0 gets
    // the LED status lines and the view's errors. Polling starts at once.
    explicit TPanelKXT5110Form(TForm *owner);
    ~TPanelKXT5110Form() override;

    // Cuts the port LED panels to triangles; the main window calls it once
    // it has placed the view.
    void ShapeLedPanels();

    TImage *Image1;
    TLabel *portspeedled;
    TTimer *Timer1;

    std::unique_ptr<VnSNMPRequest2Leds> ledBinding;
    std::unique_ptr<VnSNMPRequest2Edits> speedRequest;
    std::array<QPoint, 3> ledTriangleUp;
    std::array<QPoint, 3> ledTriangleDown;

private:
    void FormCreate();
    void FormClose(TCloseAction &action);
    void FormDestroy();
    void Timer1Timer();

    void BuildControls();
    void StartSpeedRequest();
    void StartLedBinding();
    void UpdateMarkers(const std::string &hex);
    void HideAllMarkers();
    // Stops both polls and waits for a read in flight; safe to call twice.
    // `windowsAlive` false: the view is destroyed with its owner, and the
    // wait must not run window messages.
    void StopPolling(bool windowsAlive);
    TStatusPanel *MessageLine() const;
    void ShowMessageLine(const std::string &text);

    // The main window's status bar; gone first when the main window goes.
    QPointer<TStatusBar> statusBar_;
};

// Creates the view for `mainForm`, places it at the top left of `host` (the
// main window's scroll box) and shapes its LED panels: what the main window
// needs from the front panel unit.
TPanelKXT5110Form *CreatePanelKXT5110(TForm &mainForm, TWinControl &host);
