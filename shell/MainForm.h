#pragma once
// The module's main window. Its construction is the module's start-up: it
// starts the SNMP access library, loads the replaceable message files, reads
// the command line and the per-device profile into the library's default
// session record and into `session`, and sets the menus that depend on them.

#include "platform/Form.h"
#include "shell/MainMenuBuilder.h"
#include "shell/StartupParameters.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ModuleHelp;
class VnSNMPRequest2Edits;

class TMainMenu;
class TMenuItem;
class TScrollBox;
class TStaticText;
class TStatusBar;

inline constexpr const char *kHelpPathKey = "\\SOFTWARE\\Vantrel\\Modules\\HelpPath";
inline constexpr const char *kExePathKey = "\\SOFTWARE\\Vantrel\\Orlinq5.1\\ExePath";
inline constexpr const char *kMibFileKey = "\\SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile";
// The help path names a file; this many characters at its end are its name,
// and what stands before them is the base of the message-file names.
inline constexpr std::size_t kHelpFileNameLength = 12;
inline constexpr const char *kNoParameterMessage = "No parameter input";
inline constexpr const char *kRefreshQuestion = "Refresh panel may take a long time. Are you sure?";
inline constexpr const char *kRebootQuestion = "Are you sure to reboot the device?";
inline constexpr const char *kRebootCaption = "Reboot";

// While alive, an SNMPv1 session record is raised to SNMPv2c, for windows
// that read 64-bit counters; the version is put back on every path.
class ScopedV2cUpgrade {
public:
    explicit ScopedV2cUpgrade(bool wanted);
    ~ScopedV2cUpgrade();
    ScopedV2cUpgrade(const ScopedV2cUpgrade &) = delete;
    ScopedV2cUpgrade &operator=(const ScopedV2cUpgrade &) = delete;

private:
    bool active_ = false;
    uint8_t saved_ = 0;
};

class TMainForm : public TForm {
    Q_OBJECT
public:
    // `arguments` are the program's arguments without the program name.
    // Raises EConvertError for a number of the command line or profile that
    // does not convert, and VnSNMPException when the library cannot start.
    explicit TMainForm(const std::vector<std::string> &arguments);
    ~TMainForm() override;

    // ---- controls, named as in the form description ----
    TMainMenu *MainMenu1;
    TMenuItem *SNMPV31; // the whole "SNMP V3" menu: enabled for SNMPv3 sessions only
    TMenuItem *RMON1;
    TMenuItem *Help1;
    TStatusBar *StatusBar;
    TScrollBox *ScrollBox1;
    TStaticText *ST_RmonState;
    TStaticText *ST_Version;

    // The session's parameters as texts, for window titles and the command
    // lines of the platform's tools.
    SessionTexts session;

    // The profile directory start-up used (tests and diagnostics).
    const std::string &ProfileDirectory() const { return profileDirectory_; }
    // Base of the message-file names start-up used.
    const std::string &MessageFileBase() const { return messageFileBase_; }

    // The manual's window and F1 (shell/help/ModuleHelp.h).
    ModuleHelp &Help() const { return *help_; }

    // The front panel window, once created.
    TForm *FrontPanel() const { return frontPanel_; }
    // The menu item of a caption path ("RMON" > "Statistics"), or null.
    TMenuItem *MenuItemAt(const std::vector<std::string> &captionPath) const;
    // The catalogue line behind a menu item, or null; and the reverse.
    const MenuLine *LineOf(const TMenuItem *item) const;
    const TMenuItem *MenuItemOf(const MenuLine &line) const;

    // ---- commands ----
    void RunCommand(const MenuLine &line);
    void HelpClick();
    void RefreshClick();
    void RebootClick();
    void CreateFrontPanel();
    void CloseChildWindows();
    void CheckRmonMenu();

private:
    void CreateControls();
    void CreateMainMenu();
    void StartUp(const std::vector<std::string> &arguments);
    void FormCreate();
    void FormActivate();
    void FormClose(TCloseAction &action);
    void OpenFeatureWindow(const MenuLine &line);
    void ShowError(const std::string &message);

    std::string profileDirectory_;
    std::string messageFileBase_;
    BuiltMenu menu_;
    std::vector<TForm *> childWindows_;
    TForm *frontPanel_ = nullptr;
    std::unique_ptr<VnSNMPRequest2Edits> rmonStateRequest_;
    std::unique_ptr<VnSNMPRequest2Edits> stpVersionRequest_;
    std::unique_ptr<ModuleHelp> help_;
    bool activatedOnce_ = false;
};

// Step by step pieces of the start-up, shared with tests.

// The message-file base from the registry: the help path of the device
// type, less its file name; "" when it cannot be read.
std::string ReadMessageFileBase();
// Loads the seven replaceable message files from `base` plus their names.
void LoadMessageFiles(const std::string &base);
// The platform's profile directory from the registry; "" when not set.
std::string ReadProfileDirectory();
