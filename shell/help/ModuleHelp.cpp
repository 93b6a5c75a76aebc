/*
 * Opens the manual's window for the menu and for F1 and moves it to the requested place. Each
 * request passes through ShowPlace, which has the window made on demand and does nothing more when
 * there is no manual.
 */
#include "shell/help/ModuleHelp.h"

#include "shell/help/HelpForm.h"
#include "shell/help/ManualLocation.h"

#include <memory>

ModuleHelp::ModuleHelp(std::vector<std::string> manualSearchPath) : searchPath_(std::move(manualSearchPath)) {
    // The hook holds `this`, so it must not stay installed after the object is gone; the
    // destructor puts the former hook back.
    previousHook_ = SetHelpRequestHook([this](TForm &window) { ShowHelpFor(window); });
}

ModuleHelp::~ModuleHelp() { SetHelpRequestHook(std::move(previousHook_)); }

THelpForm *ModuleHelp::Window() const { return window_.get(); }

void ModuleHelp::ShowContents() { ShowPlace({kManualContentsPage, {}}); }

void ModuleHelp::ShowHelpFor(const TForm &window) { ShowPlace(HelpPlaceOf(window)); }

void ModuleHelp::ShowPlace(const ManualPlace &place) {
    if (THelpForm *window = OpenWindow())
        window->ShowPlace(place);
}

THelpForm *ModuleHelp::OpenWindow() {
    if (window_)
        return window_.get();
    const std::string directory = FindManualDirectory(searchPath_);
    // window_ stays null here, so the next request searches the folders again.
    if (directory.empty()) {
        std::string folders;
        for (const std::string &folder : searchPath_)
            folders += "\n" + folder;
        MessageBox(kManualMissingMessage + folders, {}, mbOK, mtError);
        return nullptr;
    }
    // An unreadable contents page raises with the file and the reason; the
    // kit shows it like any error of a command.
    window_ = std::make_unique<THelpForm>(std::make_unique<Manual>(directory));
    return window_.get();
}
