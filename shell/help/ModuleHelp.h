#pragma once
// The module's help: "Help > Help" opens the manual's window at its
// contents, and F1 in any window of the module opens it at that window's
// place (ManualPlaces.h). The window is made on first use and kept, hidden
// when closed, so the reader finds it as it was left.

#include "platform/Services.h"
#include "shell/help/ManualPlaces.h"

#include <memory>
#include <string>
#include <vector>

class TForm;
class THelpForm;

inline constexpr const char *kManualMissingMessage = "The manual is not installed. It was looked for in:";

class ModuleHelp {
public:
    // Installs the F1 hook for the life of the object; `manualSearchPath`
    // lists the folders the manual is looked for in, in order
    // (ManualLocation.h). The help window lives as long as this object.
    explicit ModuleHelp(std::vector<std::string> manualSearchPath);
    ~ModuleHelp();
    ModuleHelp(const ModuleHelp &) = delete;
    ModuleHelp &operator=(const ModuleHelp &) = delete;

    void ShowContents();
    void ShowHelpFor(const TForm &window);
    void ShowPlace(const ManualPlace &place);

    // The help window once made (null before, or when it could not be).
    THelpForm *Window() const;

private:
    // The window, made on first use; null after a message box when there
    // is no manual to show.
    THelpForm *OpenWindow();

    std::vector<std::string> searchPath_;
    std::unique_ptr<THelpForm> window_;
    HelpRequestHook previousHook_;
};
