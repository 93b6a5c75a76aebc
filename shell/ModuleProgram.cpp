#include "shell/ModuleProgram.h"

#include "VnNML/VnSNMPEventPump.h"
#include "configwin/ConfigForm.h"
#include "configwin/GUIWaitingForm.h"
#include "platform/Application.h"
#include "platform/Services.h"
#include "shell/MainForm.h"

#include <QApplication>

void InitializeModuleApplication(QApplication &app) {
    InitializeKit(app);
    InstallSnmpStack();
}

QPointer<TMainForm> CreateModuleWindows(const std::vector<std::string> &arguments) {
    SetApplicationTitle(kModuleTitle);
    try {
        auto *mainForm = new TMainForm(arguments);
        SetMainForm(mainForm);
        // Both stay hidden for the life of the module (menu commands make
        // configuration windows of their own) and go with the main window.
        new TConfigForm(mainForm);
        new TGUIWaitingForm(mainForm);
        return mainForm;
    } catch (const std::exception &error) {
        ShowException(error);
        return nullptr;
    }
}

int RunModule(int argc, char **argv) {
    QApplication app(argc, argv);
    try {
        InitializeModuleApplication(app);
        QPointer<TMainForm> mainForm = CreateModuleWindows(std::vector<std::string>(argv + 1, argv + argc));
        if (mainForm) {
            RunApplication(*mainForm);
            // Closing frees the window itself; otherwise it goes here.
            delete mainForm.data();
        }
    } catch (const std::exception &error) {
        ShowException(error);
    }
    return 0;
}
