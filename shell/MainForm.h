#pragma once
// The module's main window. Its construction is the module's start-up: it
// starts the SNMP access library, loads the replaceable message files, reads
// the command line and the per-device profile into the library's default
// session record and into `session`, and sets the menus that depend on them.

#include "platform/Form.h"
#include "shell/StartupParameters.h"

#include <string>
#include <vector>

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
inline constexpr const char *kHelpFileName = "KXT-5100-28F 1-2 20100115.hlp";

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
    TMenuItem *Help1;
    TMenuItem *Help2;
    TMenuItem *About1;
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

    // ---- menu commands ----
    void Help2Click();
    void About1Click();

private:
    void CreateControls();
    void CreateMainMenu();
    void StartUp(const std::vector<std::string> &arguments);
    void FormCreate();
    void FormClose(TCloseAction &action);

    std::string profileDirectory_;
    std::string messageFileBase_;
};

// Step by step pieces of the start-up, shared with tests.

// The message-file base from the registry: the help path of the device
// type, less its file name; "" when it cannot be read.
std::string ReadMessageFileBase();
// Loads the seven replaceable message files from `base` plus their names.
void LoadMessageFiles(const std::string &base);
// The platform's profile directory from the registry; "" when not set.
std::string ReadProfileDirectory();
