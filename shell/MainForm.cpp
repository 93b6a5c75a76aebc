#include "shell/MainForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnModuleTexts.h"
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnSNMPLibrary.h"
#include "VnNML/core/VnSNMPSession.h"
#include "platform/Application.h"
#include "platform/ExtControls.h"
#include "platform/Menus.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "platform/system/Paths.h"
#include "platform/system/Registry.h"
#include "shell/AboutForm.h"

namespace {

struct MessageFile {
    VnMessageTable table;
    const char *name;
};

// In the order they are loaded.
const MessageFile kMessageFiles[] = {
    {VnMessageTable::Common, "errmsg\\common.err"},
    {VnMessageTable::SnmpStatus, "errmsg\\snmp.err"},
    {VnMessageTable::SnmpV3, "errmsg\\snmpv3.err"},
    {VnMessageTable::Usm, "errmsg\\snmpusm.err"},
    {VnMessageTable::StackClass, "errmsg\\snmpclass.err"},
    {VnMessageTable::Library, "errmsg\\vnsnmp.err"},
    {VnMessageTable::StatusTemplates, "errmsg\\snmp.msg"},
};

// The platform keeps its configuration next to its programs.
constexpr const char *kProfileDirectoryBelowExePath = "..\\Conf\\MBF\\";

} // namespace

std::string ReadMessageFileBase() {
    std::string helpPath;
    try {
        TRegistry registry;
        if (registry.OpenKey(kHelpPathKey, true))
            helpPath = registry.ReadString(kDeviceTypeOid);
    } catch (const std::exception &) {
        // Without the platform's help path the module still runs on its
        // built-in messages; nothing to tell the operator.
        helpPath.clear();
    }
    if (helpPath.size() <= kHelpFileNameLength)
        return {};
    return helpPath.substr(0, helpPath.size() - kHelpFileNameLength);
}

void LoadMessageFiles(const std::string &base) {
    // A missing file keeps that table's built-in texts.
    for (const auto &file : kMessageFiles)
        LoadMessageTable(file.table, LocalPath(base + file.name));
}

std::string ReadProfileDirectory() {
    std::string directory;
    TRegistry registry;
    if (registry.OpenKey(kExePathKey, false))
        directory = registry.ReadString("Path") + kProfileDirectoryBelowExePath;
    // The platform's MIB file path, when set, names the directory outright.
    if (registry.OpenKey(kMibFileKey, false))
        directory = registry.ReadString("Path");
    return directory;
}

TMainForm::TMainForm(const std::vector<std::string> &arguments) : TForm(nullptr, "MainForm") {
    CreateControls();
    session = SessionTexts{};
    StartUp(arguments);
    FormCreate();
}

TMainForm::~TMainForm() = default;

void TMainForm::CreateControls() {
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    // The front panel sets the final size when it arrives.
    SetClientSize(652, 240);

    MainMenu1 = new TMainMenu(this, "MainMenu1");
    CreateMainMenu();

    StatusBar = new TStatusBar(this, "StatusBar");
    StatusBar->AddPanel(50);

    ScrollBox1 = new TScrollBox(this, "ScrollBox1");
    ScrollBox1->SetAlign(alClient);
    ScrollBox1->SetAutoScroll(false);

    ST_RmonState = new TStaticText(this, "ST_RmonState");
    ST_RmonState->SetCaption("ST_RmonState");
    ST_RmonState->Hide();
    ST_Version = new TStaticText(this, "ST_Version");
    ST_Version->SetCaption("ST_Version");
    ST_Version->Hide();

    OnClose = [this](TCloseAction &action) { FormClose(action); };
}

void TMainForm::CreateMainMenu() {
    TMenuItem &root = MainMenu1->Items();
    SNMPV31 = new TMenuItem(&root, "SNMP V3", "SNMPV31");
    Help1 = new TMenuItem(&root, "Help", "Help1");
    Help2 = new TMenuItem(Help1, "Help", "Help2");
    Help2->OnClick = [this] { Help2Click(); };
    About1 = new TMenuItem(Help1, "About", "About1");
    About1->OnClick = [this] { About1Click(); };
}

void TMainForm::StartUp(const std::vector<std::string> &arguments) {
    StartSnmpLibrary("");
    auto &record = DefaultSessionRecord();
    record.security.version = VN_SNMP_V1;

    messageFileBase_ = ReadMessageFileBase();
    LoadMessageFiles(messageFileBase_);
    profileDirectory_ = ReadProfileDirectory();

    if (arguments.empty()) {
        // The platform always passes the switch; started by hand without
        // one there is nothing to manage.
        MessageBox(kNoParameterMessage);
        TerminateApplication();
    } else {
        ApplyStartupArguments(arguments, profileDirectory_, record, session);
    }
    deviceAddressText = session.address;
    SNMPV31->SetEnabled(IsSnmpV3Session(record));
}

void TMainForm::FormCreate() { SetCaption(session.address); }

void TMainForm::FormClose(TCloseAction &action) {
    // Closing the main window ends the module; nothing is kept.
    action = caFree;
}

void TMainForm::Help2Click() { OpenHelpFile(ProgramDirectory() + kHelpFileName); }

void TMainForm::About1Click() {
    TAboutForm about;
    about.ShowModal();
}
