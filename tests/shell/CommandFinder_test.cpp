// The command finder: its ranking over menu lines, and the window that opens
// a found command through the live main menu against the simulated switch.
#include "VnNML/VnActivity.h"
#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/core/VnModuleTexts.h"
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnSNMPSession.h"
#include "catalogue/Catalogue.h"
#include "platform/Application.h"
#include "platform/Automation.h"
#include "platform/ListView.h"
#include "platform/Menus.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "shell/CommandFinder.h"
#include "shell/MainForm.h"
#include "shell/ModuleProgram.h"
#include "tests/support/SimAgent.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// ---- ranking over a small menu of its own --------------------------------

const MenuLine kToolsMenu[] = {
    {.depth = 0, .caption = "Tools"},
    {.depth = 1, .caption = "Port Trunking", .kind = MenuKind::Special},
    {.depth = 1, .caption = "Trunk1", .kind = MenuKind::Special},
    {.depth = 1, .caption = "Links"},
    {.depth = 2, .caption = "Trunk\nTable ", .kind = MenuKind::Special},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2, .caption = "Subtrunk Table", .kind = MenuKind::Special},
    {.depth = 1, .caption = "Trunk"},
    {.depth = 2, .caption = "Members", .kind = MenuKind::Special},
    {.depth = 1, .caption = "Trunks", .kind = MenuKind::Special},
};

std::vector<std::string> RankedPaths(const std::vector<CommandEntry> &commands, const std::string &query) {
    std::vector<std::string> paths;
    for (const CommandEntry *entry : RankCommands(commands, query))
        paths.push_back(entry->pathText);
    return paths;
}

TEST(CommandRanking, CommandsCarryTheirPathOnOneLine) {
    const auto commands = MenuCommands({kToolsMenu});
    std::vector<std::string> paths;
    for (const CommandEntry &entry : commands)
        paths.push_back(entry.pathText);
    // Submenus and separators are no commands; a separator does not end
    // its submenu; a caption's line break and trailing blank do not show.
    EXPECT_EQ(paths, (std::vector<std::string>{"Tools > Port Trunking", "Tools > Trunk1", "Tools > Links > Trunk Table",
                                               "Tools > Links > Subtrunk Table", "Tools > Trunk > Members",
                                               "Tools > Trunks"}));
    EXPECT_EQ(commands[2].line, &kToolsMenu[4]);
}

struct RankingCase {
    const char *query;
    std::vector<std::string> expected;
};

TEST(CommandRanking, CaptionPrefixBeatsWordStartBeatsSubstring) {
    const auto commands = MenuCommands({kToolsMenu});
    const RankingCase cases[] = {
        // Prefixes of the caption first, fewer levels before more, equal
        // keys in menu order; then a word of the caption, a word of the
        // path, and last the query inside a word.
        {"trunk",
         {"Tools > Trunk1", "Tools > Trunks", "Tools > Links > Trunk Table", "Tools > Port Trunking",
          "Tools > Trunk > Members", "Tools > Links > Subtrunk Table"}},
        // Case does not matter; every word must match.
        {"TRUNK table", {"Tools > Links > Trunk Table", "Tools > Links > Subtrunk Table"}},
        // A path typed as the finder shows it.
        {"links > trunk", {"Tools > Links > Trunk Table", "Tools > Links > Subtrunk Table"}},
        {"trunk members", {"Tools > Trunk > Members"}},
        {"trunking port", {"Tools > Port Trunking"}},
        {"vlan", {}},
        // Nothing typed: every command in menu order.
        {"  ", {"Tools > Port Trunking", "Tools > Trunk1", "Tools > Links > Trunk Table",
                "Tools > Links > Subtrunk Table", "Tools > Trunk > Members", "Tools > Trunks"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RankedPaths(commands, c.query), c.expected) << "query \"" << c.query << "\"";
}

// ---- ranking over the module's own menu ----------------------------------

struct CatalogueCase {
    const char *query;
    const char *first;
    std::vector<const char *> absent;
};

TEST(CommandRanking, FindsTheModulesCommandsByCaptionOrPath) {
    const auto commands = MenuCommands(CatalogueAreas());
    const CatalogueCase cases[] = {
        {"trunk", "Layer 2 > Port Management > Trunk VLAN Table", {"Layer 2 > Port Management > Port Mirror Table"}},
        {"port trunk", "Layer 2 > Port Management > Port Trunk Table", {"Layer 2 > Port Management > Port Mirror Table"}},
        {"802.1Q static", "VLAN > 802.1Q > 802.1Q VLAN > Static Table", {"VLAN > 802.1Q > 802.1Q VLAN > Current Table"}},
        {"lldp remote", "Layer 2 > LLDP > Remote System Data > Remote Table", {"Layer 2 > LLDP > LLDP System Data > Port Table"}},
        {"ifx", "Basic Configuration > IF-MIB > IfX Table", {}},
        {"about", "Help > About", {"Help > Help"}},
    };
    for (const auto &c : cases) {
        const auto paths = RankedPaths(commands, c.query);
        ASSERT_FALSE(paths.empty()) << "query \"" << c.query << "\"";
        EXPECT_EQ(paths.front(), c.first) << "query \"" << c.query << "\"";
        for (const char *absent : c.absent)
            EXPECT_EQ(std::count(paths.begin(), paths.end(), absent), 0)
                << "query \"" << c.query << "\" lists " << absent;
    }
}

TEST(CommandRanking, ListsEveryMenuCommandOnce) {
    const auto commands = MenuCommands(CatalogueAreas());
    int expected = 0;
    for (MenuKind kind : {MenuKind::Special, MenuKind::External, MenuKind::Window, MenuKind::Config})
        expected += CountCatalogueEntries(kind);
    EXPECT_EQ(static_cast<int>(commands.size()), expected);
    EXPECT_EQ(RankCommands(commands, "").size(), commands.size());
}

// ---- the window, on the module's main window -----------------------------

// What a window opened from the main window looked like while it was open.
struct OpenedWindow {
    std::string className;
    std::string caption;
    uint8_t version;
    bool operator==(const OpenedWindow &) const = default;
};

std::ostream &operator<<(std::ostream &out, const OpenedWindow &w) {
    return out << w.className << " \"" << w.caption << "\" version " << int(w.version);
}

void WaitIdle() {
    QElapsedTimer timer;
    timer.start();
    while (IsSnmpActivityPending() && timer.elapsed() < 5000)
        ProcessMessages();
}

// The module's main window on a simulated switch whose profile starts the
// session on SNMPv1; every window opened from it is recorded and closed, and
// the finder is driven by the test's `finder` routine.
class CommandFinderWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool installed = (InstallSnmpStack(), true);
        (void)installed;
        ASSERT_TRUE(agent_.running()) << agent_.failure();
        previousDirectory_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
        dir_.Write("registry.ini", "[\\SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile]\nPath=" + dir_.str() + "/\n");
        dir_.Write("127.0.0.1.cfg", "[Program Information]\r\nAgentPort=" + std::to_string(agent_.port()) +
                                        "\r\nVersion=0\r\nSecurityModel=1\r\nSecurityLevel=0\r\n"
                                        "AuthProtocol=0\r\nPrivProtocol=0\r\n");
        ::setenv("KXT_REGISTRY_FILE", dir_.File("registry.ini").c_str(), 1);
        ResetMessageTables();
        ResetApplicationTerminated();
        deviceAddressText.clear();
        previousHook_ = SetModalShowHook([this](TForm &form) { Answer(form); });
        form_ = CreateModuleWindows({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
        ASSERT_TRUE(form_);
        ActivateForm(*form_);
        WaitIdle();
    }
    void TearDown() override {
        delete form_.data();
        SetModalShowHook(previousHook_);
        ::unsetenv("KXT_REGISTRY_FILE");
        ResetMessageTables();
        ResetApplicationTerminated();
        std::filesystem::current_path(previousDirectory_);
    }

    void Answer(TForm &form) {
        if (auto *finder = dynamic_cast<TCommandFinderForm *>(&form)) {
            ++findersShown_;
            finder_(*finder);
            return;
        }
        WaitIdle();
        opened_.push_back({form.metaObject()->className(), form.Caption(), DefaultSessionRecord().security.version});
        // A table window refuses to close while its walk runs; ask again
        // until it has finished.
        QPointer<TForm> window(&form);
        for (int attempt = 0; attempt < 20 && window && std::count(ModalForms().begin(), ModalForms().end(), window.data());
             ++attempt) {
            window->Close();
            ProcessMessages();
            WaitIdle();
        }
    }

    // Ctrl+K in the main window, as the keyboard would press it.
    void PressFindKey() { PressKey(*form_, Qt::Key_K, ssCtrl); }

    // Clicks the menu item of the command with that path.
    void ClickMenuCommand(const std::string &pathText) {
        for (const CommandEntry &entry : MenuCommands(CatalogueAreas()))
            if (entry.pathText == pathText)
                return const_cast<TMenuItem *>(form_->MenuItemOf(*entry.line))->Click();
        ADD_FAILURE() << "no command " << pathText;
    }

    kxt::test::SimAgent agent_;
    TempDir dir_;
    std::filesystem::path previousDirectory_;
    std::shared_ptr<ScriptedMessageService> messages_ = std::make_shared<ScriptedMessageService>();
    ScopedMessageService scope_{messages_};
    ModalShowHook previousHook_;
    QPointer<TMainForm> form_;
    std::function<void(TCommandFinderForm &)> finder_ = [](TCommandFinderForm &finder) {
        finder.SetModalResult(mrCancel);
    };
    int findersShown_ = 0;
    std::vector<OpenedWindow> opened_;
};

struct OpenCase {
    const char *query;
    const char *path; // the first row
    const char *caption;
    uint8_t version; // of the session while the window is open
};

TEST_F(CommandFinderWindowTest, EnterOpensTheFirstRowAsTheMenuWould) {
    const OpenCase cases[] = {
        // A generated window, a hand-built one with its title, one that
        // needs SNMPv2c while it is open, and one with a caption of its own.
        {"trunk vlan", "Layer 2 > Port Management > Trunk VLAN Table", "Trunk VLAN Table: 127.0.0.1", VN_SNMP_V1},
        {"port trunk", "Layer 2 > Port Management > Port Trunk Table", "Port Trunk: 127.0.0.1", VN_SNMP_V1},
        {"ifx", "Basic Configuration > IF-MIB > IfX Table", "IfX Table: 127.0.0.1", VN_SNMP_V2C},
        {"about", "Help > About", "About KXT-5100-10 Module", VN_SNMP_V1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        opened_.clear();
        ClickMenuCommand(c.path);
        std::string firstRow;
        finder_ = [&](TCommandFinderForm &finder) {
            TypeText(*finder.FindEdit, c.query);
            firstRow = finder.FindResults->ItemCount() > 0 ? finder.FindResults->Item(0)->Caption() : "";
            PressKey(*finder.FindEdit, Qt::Key_Return);
        };
        PressFindKey();
        EXPECT_EQ(firstRow, c.path);
        ASSERT_EQ(opened_.size(), 2u);
        EXPECT_EQ(opened_[0].caption, c.caption);
        EXPECT_EQ(opened_[0].version, c.version);
        EXPECT_EQ(opened_[1], opened_[0]);
        // The session is back on SNMPv1 whichever way the window opened.
        EXPECT_EQ(DefaultSessionRecord().security.version, VN_SNMP_V1);
    }
}

TEST_F(CommandFinderWindowTest, CommandUnderADisabledMenuIsMarkedAndNotOpened) {
    // A v1 session cannot use the "SNMP V3" menu; its items themselves are
    // enabled, only the menu above them is not.
    std::string marker, hint;
    bool stillOpen = false;
    finder_ = [&](TCommandFinderForm &finder) {
        TypeText(*finder.FindEdit, "snmp engine");
        if (finder.FindResults->ItemCount() == 0) {
            ADD_FAILURE() << "no row for \"snmp engine\"";
            finder.SetModalResult(mrCancel);
            return;
        }
        EXPECT_EQ(finder.FindResults->Item(0)->Caption(), "SNMP V3 > SNMP Engine");
        marker = finder.FindResults->Item(0)->SubItem(0);
        PressKey(*finder.FindEdit, Qt::Key_Return);
        hint = finder.FindHint->Caption();
        stillOpen = std::count(ModalForms().begin(), ModalForms().end(), &finder) == 1 && finder.isVisible();
        PressKey(*finder.FindEdit, Qt::Key_Escape);
    };
    PressFindKey();
    EXPECT_EQ(findersShown_, 1);
    EXPECT_EQ(marker, "disabled");
    EXPECT_EQ(hint, "\"SNMP V3 > SNMP Engine\" is disabled.");
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(CommandFinderWindowTest, ArrowsMoveTheChoiceAndEscapeOpensNothing) {
    std::vector<std::string> chosen;
    finder_ = [&](TCommandFinderForm &finder) {
        TypeText(*finder.FindEdit, "trunk");
        auto selected = [&] { chosen.push_back(finder.FindResults->Selected()->Caption()); };
        selected();
        PressKey(*finder.FindEdit, Qt::Key_Down);
        selected();
        PressKey(*finder.FindEdit, Qt::Key_Up);
        PressKey(*finder.FindEdit, Qt::Key_Up); // stays on the first row
        selected();
        EXPECT_TRUE(finder.FindEdit->Focused());
        PressKey(*finder.FindEdit, Qt::Key_Escape);
    };
    PressFindKey();
    ASSERT_EQ(chosen.size(), 3u);
    EXPECT_NE(chosen[1], chosen[0]);
    EXPECT_EQ(chosen[2], chosen[0]);
    EXPECT_TRUE(opened_.empty());

    // A double click opens the row clicked.
    finder_ = [](TCommandFinderForm &finder) {
        TypeText(*finder.FindEdit, "port trunk");
        DoubleClickListRow(*finder.FindResults, 0);
    };
    PressFindKey();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_[0].caption, "Port Trunk: 127.0.0.1");
}

} // namespace
