// kxt5110-script SCRIPT_FILE [module arguments...]: starts the module with the
// arguments, as kxt5110-module would, and runs the script against its windows.
#include "VnNML/VnSNMPEventPump.h"
#include "platform/Application.h"
#include "platform/Automation.h"
#include "shell/MainForm.h"
#include "shell/ModuleProgram.h"
#include "shell/script/ScriptRunner.h"

#include <QApplication>

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: kxt5110-script SCRIPT_FILE [module arguments...]\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "kxt5110-script: cannot read " << argv[1] << '\n';
        return 2;
    }
    std::ostringstream text;
    text << file.rdbuf();

    std::vector<ScriptLine> lines;
    try {
        lines = ParseScript(text.str());
    } catch (const ScriptFailure &failure) {
        std::cout << failure.what() << std::endl;
        return 1;
    }

    int status = 1;
    {
        ScriptRunner runner(std::move(lines), std::cout);
        InitializeModuleApplication(app);
        QPointer<TMainForm> mainForm = CreateModuleWindows(std::vector<std::string>(argv + 2, argv + argc));
        // The module's loop would end at once after a request to terminate:
        // its window never comes up, but the script still checks what was
        // shown on the way.
        if (mainForm && !ApplicationTerminated()) {
            mainForm->ShowForm();
            ActivateForm(*mainForm);
        }
        status = runner.Run(mainForm);
        delete mainForm.data();
    }
    return status;
}
