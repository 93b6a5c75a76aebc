#pragma once
// Test host for the front panel view: a window standing in for the main
// window (status bar "StatusBar" with panel 0, scroll box "ScrollBox1"), the
// simulated switch the session points at, and waits that keep the event
// loop and the SNMP event pump running.

#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/VnSnmpStack.h"
#include "VnNML/core/VnSNMPSession.h"
#include "panel/PanelKXT5110FormUnit.h"
#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "tests/support/SimAgent.h"

#include <QElapsedTimer>

#include <memory>
#include <string>
#include <vector>

namespace kxt::test {

// Keeps the window thread running until `done` holds or `ms` have passed.
template <class Predicate>
bool WaitFor(Predicate done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        ProcessPendingMessages();
    }
    return true;
}

inline void Pause(int ms) {
    WaitFor([] { return false; }, ms);
}

// Points the library's default session at the agent, as the module's
// command line would.
inline void AimSessionAt(const SimAgent &agent) {
    VnSnmpStack::Instance().Open();
    _SnmpEventProcessor::Instance().Start();
    ResetDefaultSessionRecord();
    auto &record = DefaultSessionRecord();
    record.device.address = agent.host();
    record.device.port = static_cast<uint16_t>(agent.port());
    record.security.version = VN_SNMP_V2C;
    record.security.readCommunity = "public";
    record.security.writeCommunity = "private";
    record.timeout = 50;
}

// The main window's part in hosting the view.
class PanelHost {
public:
    PanelHost() : window(nullptr, "MainForm") {
        statusBar = new TStatusBar(&window, "StatusBar");
        statusBar->AddPanel(50);
        scrollBox = new TScrollBox(&window, "ScrollBox1");
        scrollBox->SetAlign(alClient);
        scrollBox->SetAutoScroll(false);
    }

    // Creates the view and places it as the main window does.
    TPanelKXT5110Form *CreatePanel() {
        panel = CreatePanelKXT5110(window, *scrollBox);
        window.SetClientSize(panel->ClientWidth() + 3, panel->ClientHeight() + statusBar->Height() + 3);
        panel->Show();
        return panel;
    }

    std::string StatusLine() const { return statusBar->Panel(0)->Text(); }

    TForm window;
    TStatusBar *statusBar;
    TScrollBox *scrollBox;
    TPanelKXT5110Form *panel = nullptr;
};

// Get requests the agent has logged so far.
inline int GetRequestsIn(const SimAgent &agent) {
    int gets = 0;
    for (const auto &line : agent.logLines())
        gets += line.find("\"operation\":\"get\"") != std::string::npos;
    return gets;
}

// 26 bytes of LED status from "power console pair1 ... pair12" hex groups.
inline std::string LedStatusHex(const std::vector<std::string> &groups) {
    std::string hex;
    for (const auto &group : groups)
        hex += group;
    return hex;
}

} // namespace kxt::test
