#pragma once
// Program entry of the module, in pieces that the module program and the
// script runner share, so both start the module the same way.

#include <QPointer>

#include <string>
#include <vector>

class QApplication;
class TMainForm;

inline constexpr const char *kModuleTitle = "KXT-5100-10Module";

// Sets up the application object for the module: the window kit's look and
// the SNMP stack's part of the library start.
void InitializeModuleApplication(QApplication &app);

// Sets the application title and creates the module's windows: the main
// window, whose construction runs the start-up, then the generic
// configuration window and the waiting window, hidden and owned by the main
// window. An exception on the way is shown in the standard exception box and
// gives null: no window remains.
QPointer<TMainForm> CreateModuleWindows(const std::vector<std::string> &arguments);

// The whole program entry; returns the program's exit status (0).
int RunModule(int argc, char **argv);
