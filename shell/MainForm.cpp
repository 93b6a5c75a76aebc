#include "shell/MainForm.h"

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnMessageFiles.h"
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
#include "VnNML/VnSNMPRequest.h"
#include "VnNML/VnSNMPRequest2Edits.h"
#include "panel/PanelKXT5110FormUnit.h"
#include "shell/AboutForm.h"
#include "shell/ConfigWindowCommand.h"
#include "shell/ExternalTools.h"
#include "shell/FeatureWindows.h"
#include "catalogue/Catalogue.h"
#include "shell/CommandFinder.h"
#include "shell/JournalForm.h"
#include "shell/help/ManualLocation.h"
#include "shell/help/ManualPlaces.h"
#include "shell/help/ModuleHelp.h"

namespace {

// The platform keeps its configuration next to its programs.
constexpr const char *kProfileDirectoryBelowExePath = "..\\Conf\\MBF\\";

const VnOptionPair kRmonStatePairs[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const VnOptionList kRmonStateOptions(kRmonStatePairs);
const VnSNMPVarDesc kRmonState[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.16", "RMON State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRmonStateOptions},
    {nullptr},
};

const VnOptionPair kStpVersionPairs[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {0, nullptr}};
const VnOptionList kStpVersionOptions(kStpVersionPairs);
const VnSNMPVarDesc kStpVersion[] = {
    {ENTERPRISE_ROOT ".12.15.1.2", "STP Version", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kStpVersionOptions},
    {nullptr},
};

const VnSNMPVarDesc kSystemReset[] = {
    {ENTERPRISE_ROOT ".12.1.2.3", "System Reset", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};
constexpr const char *kWarmStart = "3";
constexpr uint32_t kRebootTimeout = 500;

// The RMON items that follow the switch's RMON state.
const char *const kRmonItems[] = {"Statistics", "History", "Alarm/Event"};
constexpr const char *kStpControlWindow = "TSTP_Info";

std::unique_ptr<VnSNMPRequest2Edits> MakeOneVariableRequest(TForm *owner, const VnSNMPVarDesc *table,
                                                            TControl *target) {
    auto binding = std::make_unique<VnSNMPRequest2Edits>(owner);
    binding->request.varList = VnSNMPVarList(table, SVT_SV, 0);
    binding->BindChoice(0, target);
    binding->asyncMode = 0;
    return binding;
}

} // namespace


ScopedV2cUpgrade::ScopedV2cUpgrade(bool wanted) {
    auto &version = DefaultSessionRecord().security.version;
    if (wanted && version == VN_SNMP_V1) {
        saved_ = version;
        version = VN_SNMP_V2C;
        active_ = true;
    }
}

ScopedV2cUpgrade::~ScopedV2cUpgrade() {
    if (active_)
        DefaultSessionRecord().security.version = saved_;
}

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
    for (const auto &file : kVnMessageFiles)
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
    // F1 works from the first window on; the manual is read when first
    // wanted.
    help_ = std::make_unique<ModuleHelp>(ManualSearchPath(ProgramDirectory()));
    session = SessionTexts{};
    StartUp(arguments);
    FormCreate();
    // Write journal: Ctrl+J shows what this session wrote to the switch.
    InstallWriteJournalShortcut(*this);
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

    // Ctrl+K: find any menu command by part of its caption or path; the
    // command then runs through its menu item, as a click would run it.
    InstallCommandFinder(*this, [this](const MenuLine &line) -> TMenuItem * {
        const auto it = menu_.itemOf.find(&line);
        return it == menu_.itemOf.end() ? nullptr : it->second;
    });
}

void TMainForm::CreateMainMenu() {
    RegisterModuleFeatureWindows();
    menu_ = BuildMainMenu(MainMenu1->Items(), CatalogueAreas(), [this](const MenuLine &line) { RunCommand(line); });
    SNMPV31 = MenuItemAt({"SNMP V3"});
    RMON1 = MenuItemAt({"RMON"});
    Help1 = MenuItemAt({"Help"});
    // Commands whose window this build does not have stay disabled: no
    // placeholder windows.
    for (const auto &[item, line] : menu_.lineOf) {
        const bool available =
            (line->kind == MenuKind::Window && FindFeatureWindow(line->target)) ||
            (line->kind == MenuKind::Config && line->config) ||
            line->kind == MenuKind::External || line->kind == MenuKind::Special ||
            line->kind == MenuKind::Submenu || line->kind == MenuKind::Separator;
        if (!available)
            const_cast<TMenuItem *>(item)->SetEnabled(false);
    }
}

TMenuItem *TMainForm::MenuItemAt(const std::vector<std::string> &captionPath) const {
    TMenuItem *item = &MainMenu1->Items();
    for (const auto &caption : captionPath) {
        item = item->Find(caption);
        if (!item)
            return nullptr;
    }
    return item;
}

const TMenuItem *TMainForm::MenuItemOf(const MenuLine &line) const {
    const auto it = menu_.itemOf.find(&line);
    return it == menu_.itemOf.end() ? nullptr : it->second;
}

const MenuLine *TMainForm::LineOf(const TMenuItem *item) const {
    const auto it = menu_.lineOf.find(item);
    return it == menu_.lineOf.end() ? nullptr : it->second;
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

void TMainForm::FormCreate() {
    SetCaption(session.address);
    OnActivate = [this] { FormActivate(); };
    if (ApplicationTerminated())
        return;
    try {
        rmonStateRequest_ = MakeOneVariableRequest(this, kRmonState, ST_RmonState);
        rmonStateRequest_->Refresh();
        stpVersionRequest_ = MakeOneVariableRequest(this, kStpVersion, ST_Version);
        stpVersionRequest_->Refresh();
    } catch (const std::exception &e) {
        // The window still opens; a request that was not made is not used.
        ShowError(e.what());
    }
}

void TMainForm::FormActivate() {
    if (activatedOnce_)
        return;
    activatedOnce_ = true;
    CreateFrontPanel();
    CheckRmonMenu();
}

void TMainForm::FormClose(TCloseAction &action) {
    // Closing the main window ends the module; nothing is kept. The panel
    // is owned by the main window and goes with it.
    childWindows_.clear();
    action = caFree;
}

void TMainForm::ShowError(const std::string &message) { StatusBar->Panel(0)->SetText(message); }

void TMainForm::CreateFrontPanel() {
    TForm *panel = CreatePanelKXT5110(*this, *ScrollBox1);
    SetClientWidth(panel->ClientWidth() + 3);
    SetClientHeight(panel->ClientHeight() + StatusBar->Height() + static_cast<int>(childWindows_.size()) + 3);
    ScrollBox1->SetAlign(alClient);
    ScrollBox1->SetAutoScroll(false);
    panel->Show();
    if (Width() < panel->Width())
        SetBounds(Left(), Top(), panel->Width() + 4, Height());
    frontPanel_ = panel;
    childWindows_.push_back(panel);
}

void TMainForm::CloseChildWindows() {
    for (TForm *child : childWindows_) {
        child->Close();
        delete child;
    }
    childWindows_.clear();
}

void TMainForm::CheckRmonMenu() {
    if (!rmonStateRequest_)
        return;
    try {
        rmonStateRequest_->Refresh();
    } catch (const std::exception &e) {
        ShowError(e.what());
        return;
    }
    const std::string state = ST_RmonState->Caption();
    if (state != "disabled" && state != "enabled")
        return;
    for (const char *caption : kRmonItems)
        if (TMenuItem *item = MenuItemAt({"RMON", caption}))
            item->SetEnabled(state == "enabled");
}

void TMainForm::RunCommand(const MenuLine &line) {
    const std::string caption = line.caption;
    switch (line.kind) {
    case MenuKind::Special:
        if (caption == "Help")
            HelpClick();
        else if (caption == "Refresh")
            RefreshClick();
        else if (caption == "Reboot")
            RebootClick();
        break;
    case MenuKind::External:
        LaunchExternalTool(session, line.target, "");
        break;
    case MenuKind::Window:
        OpenFeatureWindow(line);
        break;
    case MenuKind::Config: {
        if (!line.config)
            break;
        session.featureTitle = line.title ? line.title : line.caption;
        // Windows that read 64-bit counters need SNMPv2c at least; the
        // session's version comes back however the window ends.
        ScopedV2cUpgrade upgrade(line.config && line.config->v2c);
        OpenConfigWindow(line, session.featureTitle, *this);
        break;
    }
    default:
        break;
    }
}

void TMainForm::OpenFeatureWindow(const MenuLine &line) {
    const FeatureWindowFactory *factory = FindFeatureWindow(line.target);
    if (!factory)
        return;
    if (std::string(line.target) == kStpControlWindow && stpVersionRequest_) {
        // The spanning-tree windows read ST_Version: make it current.
        try {
            stpVersionRequest_->Refresh();
        } catch (const std::exception &e) {
            ShowError(e.what());
        }
    }
    session.featureTitle = line.title ? line.title : line.caption;
    std::unique_ptr<TForm> window = (*factory)(this);
    if (!line.ownCaption)
        window->SetCaption(session.featureTitle + ": " + session.address);
    SetHelpPlace(*window, PlaceOfCommand(line));
    window->ShowModal();
}

void TMainForm::HelpClick() { help_->ShowContents(); }

void TMainForm::RefreshClick() {
    if (MessageDlg(kRefreshQuestion, mtConfirmation, mbOKCancel) != mrOk)
        return;
    CloseChildWindows();
    frontPanel_ = nullptr;
    CreateFrontPanel();
    CheckRmonMenu();
}

void TMainForm::RebootClick() {
    VnSNMPRequest request;
    request.varList = VnSNMPVarList(kSystemReset, SVT_SV, 0);
    request.varList.Item(0).value = kWarmStart;
    // Only an explicit Yes reboots the switch: a box closed any other way
    // must not take the switch down.
    if (MessageBox(kRebootQuestion, kRebootCaption, mbYesNo) != mrYes)
        return;
    request.timeout = kRebootTimeout;
    bool ok = false;
    VnSNMPError error;
    try {
        request.Write(ok, error);
    } catch (...) {
        // A switch that reboots may not answer; the operator sees it go
        // down on the front panel, so the set's outcome, whatever error
        // ended it, is not reported.
    }
}
