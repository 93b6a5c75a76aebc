// The main window against the simulated switch, through the real program.
#include "shell/ExternalTools.h"
#include "tests/support/ModuleRun.h"
#include "tests/support/TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <map>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

using kxt::test::ModuleRun;

// Each test starts a ModuleRun, which pairs the program with a simulated switch, feeds it a
// script, then checks the exit code along with whatever the script can't see: the switch's request
// log, the arguments an external tool received, or a dumped JSON catalogue. The switch's state and
// log last as long as the ModuleRun, so a later Run in the same test sees earlier writes. The
// command-line test needs neither program nor switch and calls the builder functions directly. Two
// recursive helpers walk the dumped menu tree, one tallying entries and one looking up a single
// entry.
const char *const kRmonState = "1.3.6.1.4.1.32473.11.113.1.1.2.1.2.16.0";

// Counts set requests, not the values they carry. The log belongs to the switch, so sets sent by
// any other client in the test are counted too.
int CountSets(ModuleRun &run) {
    int sets = 0;
    for (const auto &line : run.agent().logLines())
        sets += line.find("\"operation\":\"set\"") != std::string::npos ? 1 : 0;
    return sets;
}

TEST(MainWindow, RmonItemsFollowTheSwitchsRmonState) {
    ModuleRun run;
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    // The switch starts with RMON disabled.
    auto result = run.Run("expect ST_RmonState disabled\n"
                          "expect-menu-enabled RMON Statistics no\n"
                          "expect-menu-enabled RMON History no\n"
                          "expect-menu-enabled RMON Alarm/Event no\n"
                          "expect ST_Version rstp\n");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;

    // Writes the state from outside the program, so the second run can only learn it by reading
    // the switch. A fresh run is used because an open window keeps its menu state until Refresh.
    const auto set = kxt::test::runCommand(
        {"snmpset", "-v2c", "-c", "private", run.agent().peer(), kRmonState, "i", "3"});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    result = run.Run("expect ST_RmonState enabled\nexpect-menu-enabled RMON Statistics yes\n");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

TEST(MainWindow, RebootAnsweredNoSendsNothing) {
    ModuleRun run;
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    // The answer comes before the menu command because that command raises the question. Expecting
    // the message proves the question was asked, so zero sets means it was refused rather than
    // never reached.
    const auto result = run.Run("answer No\n"
                                "menu \"Basic Configuration\" Reboot\n"
                                "expect-message \"Are you sure to reboot the device?\"\n");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(CountSets(run), 0);
}

TEST(MainWindow, RebootAnsweredYesSendsWarmStart) {
    ModuleRun run;
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    const auto result = run.Run("answer Yes\nmenu \"Basic Configuration\" Reboot\n");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(CountSets(run), 1);
    bool warmStart = false;
    // OID, type and value are matched as one piece of text, so they must belong to the same
    // binding.
    for (const auto &line : run.agent().logLines())
        warmStart |= line.find("\"oid\":\"1.3.6.1.4.1.32473.12.1.2.3.0\",\"type\":\"INTEGER\",\"value\":3") !=
                     std::string::npos;
    EXPECT_TRUE(warmStart);
}

// A stand-in for the platform's tool program: records its arguments.
class FakeTool {
public:
    explicit FakeTool(const std::string &name) {
        // The file takes the program's name because the tool is found by searching PATH.
        file_ = dir_.File(name);
        // Brackets around each argument keep the boundaries visible: an argument containing a
        // blank stays within one pair.
        std::ofstream(file_) << "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]' \"$a\"; done > \"" << dir_.File("args")
                             << "\"\n";
        ::chmod(file_.c_str(), 0755);
    }
    std::string path() const { return dir_.str(); }
    std::string Arguments() const {
        // The tool runs detached and may still be starting when the script ends, so this polls for
        // up to 100 times 20 ms, about two seconds.
        for (int i = 0; i < 100; ++i) {
            if (std::filesystem::exists(dir_.File("args")))
                return dir_.Read("args");
            ::usleep(20000);
        }
        return "(tool did not run)";
    }

private:
    TempDir dir_;
    std::string file_;
};

TEST(MainWindow, ExternalToolGetsTheSessionAsArguments) {
    ModuleRun run;
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    FakeTool tool("MIB");
    // The fake's directory comes first in PATH, so its MIB is found before any other. That name is
    // the part of /TMIB_IFTable between /T and the underscore.
    const auto result = run.Run("menu \"Basic Configuration\" \"MIB II\" \"IF Table\"\n", {},
                                {{"PATH", tool.path() + ":/usr/bin:/bin"}});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(tool.Arguments(), "[/I127.0.0.1][/Rpublic][/Wprivate][/TMIB_IFTable]");
}

TEST(ToolCommandLine, CarriesTheElevenV3Switches) {
    SessionTexts s;
    s.address = "127.0.0.9";
    s.versionText = "3";
    s.portText = "161";
    s.contextEngineId = "";
    s.securityModelText = "3";
    s.securityName = "admin";
    s.securityLevelText = "3";
    s.authProtocolText = "2";
    s.privProtocolText = "19";
    s.authPassword = "auth pass";
    s.privPassword = "priv";
    s.contextName = "ctx";
    EXPECT_EQ(BuildToolCommandLine(s, "/TMIB_IFTable"),
              "MIB /I127.0.0.9 /t161 /v3 /d /m3 /nadmin /l3 /a2 /p19 /Aauth pass /Ppriv /cctx /TMIB_IFTable");
    const ToolCommand command = BuildToolCommand(s, "/TIFMib_LastChangeTable");
    EXPECT_EQ(command.program, "IFMib");
    // Address, eleven v3 switches and the table switch make 13. Counting from 0, the
    // authentication password is at index 9.
    ASSERT_EQ(command.arguments.size(), 13u);
    EXPECT_EQ(command.arguments[9], "/Aauth pass"); // one argument, blanks and all
    // The v3 fields stay filled in, yet version 1 emits only the address, both communities and the
    // table switch; even the port is dropped.
    s.versionText = "1";
    s.readCommunity = "r";
    s.writeCommunity = "w";
    EXPECT_EQ(BuildToolCommandLine(s, "/TRmon_Statistics"), "Rmon /I127.0.0.9 /Rr /Ww /TRmon_Statistics");
}

} // namespace

namespace {

// Adds to the counts passed in, so the caller starts with an empty map. Submenu entries are
// tallied as well as their children.
void CountKinds(const QJsonArray &items, std::map<std::string, int> &counts) {
    for (const auto &value : items) {
        const QJsonObject entry = value.toObject();
        ++counts[entry["kind"].toString().toStdString()];
        if (entry.contains("items"))
            CountKinds(entry["items"].toArray(), counts);
    }
}

// The path must not be empty. The first entry with a matching caption decides the search, with no
// return to later siblings of the same name. A path that isn't found gives an empty object, whose
// fields read as empty text, 0 or false.
QJsonObject Find(const QJsonArray &items, const std::vector<std::string> &path) {
    for (const auto &value : items) {
        const QJsonObject entry = value.toObject();
        if (entry["caption"].toString().toStdString() != path.front())
            continue;
        if (path.size() == 1)
            return entry;
        return Find(entry["items"].toArray(), {path.begin() + 1, path.end()});
    }
    return {};
}

TEST(MainWindow, DumpCatalogueDescribesTheWholeMenu) {
    ModuleRun run;
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    const std::string file = run.directory() + "/catalogue.json";
    const auto result = run.Run("dump-catalogue " + file + "\n");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    EXPECT_EQ(root["enterpriseRoot"].toString(), "1.3.6.1.4.1.32473");
    const QJsonArray menu = root["menu"].toArray();
    std::map<std::string, int> counts;
    CountKinds(menu, counts);
    // The C and E totals equal the Config and External command counts in the menu walk test, so a
    // catalogue change that alters them affects both places.
    EXPECT_EQ(counts["C"], 211);
    EXPECT_EQ(counts["E"], 17);
    EXPECT_EQ(counts["S"], 3);
    EXPECT_EQ(counts["W"], 78);

    const QJsonObject trusted = Find(menu, {"Basic Configuration", "Agent Management", "Trusted Host", "Trusted Host Table"});
    EXPECT_EQ(trusted["kind"].toString(), "C");
    EXPECT_EQ(trusted["rowStatus"].toInt(), 3);
    EXPECT_TRUE(trusted["noEdit"].toBool());
    const QJsonArray entries = trusted["lists"].toArray()[0].toObject()["entries"].toArray();
    // Stops here on a wrong size, because the next lines index up to entry 3.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[1].toObject()["oid"].toString(), "1.3.6.1.4.1.32473.12.1.2.10.1.1.2");
    EXPECT_EQ(entries[3].toObject()["options"].toArray()[3].toArray()[1].toString(), "createAndGo");

    const QJsonObject ifx = Find(menu, {"Basic Configuration", "IF-MIB", "IfX Table"});
    EXPECT_TRUE(ifx["v2c"].toBool());
    EXPECT_EQ(ifx["height"].toInt(), 450);
    const QJsonObject tool = Find(menu, {"Basic Configuration", "MIB II", "IF Table"});
    EXPECT_EQ(tool["tool"].toString(), "/TMIB_IFTable");
    // The default session isn't SNMPv3, which leaves this menu disabled.
    EXPECT_FALSE(Find(menu, {"SNMP V3"})["enabled"].toBool());
}

} // namespace
