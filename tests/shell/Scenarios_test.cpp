// End-to-end scenarios: the real module program, driven through
// kxt5110-script, against the simulated switch. Each test is one operator
// task, checked in the window by the script and on the switch through its
// request log or net-snmp's own snmpget.
#include "VnNML/core/VnEnterprise.h"
#include "tests/support/ModuleRun.h"
#include "tests/support/ShownRows.h"
#include "tests/support/SwitchRequests.h"
#include "tests/support/TreePaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using kxt::test::Bindings;
using kxt::test::LogEntries;
using kxt::test::ModuleRun;
using kxt::test::Sets;
using kxt::test::SnmpGetValue;

bool TouchesSubtree(const QJsonObject &request, const std::string &prefix) {
    for (const auto &value : request["bindings"].toArray())
        if (value.toObject()["oid"].toString().toStdString().rfind(prefix + ".", 0) == 0)
            return true;
    return false;
}

// The SNMP versions of the logged requests under `prefix`.
std::vector<std::string> VersionsUnder(ModuleRun &run, const std::string &prefix) {
    std::vector<std::string> versions;
    for (const auto &entry : LogEntries(run))
        if (TouchesSubtree(entry, prefix))
            versions.push_back(entry["version"].toString().toStdString());
    return versions;
}

std::string ReadFile(const std::string &path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

const char *const kTrustedHostEntry = ENTERPRISE_ROOT ".12.1.2.10.1.1";

TEST(Scenarios, TrustedHostRowIsAddedAndDeleted) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu "Basic Configuration" "Agent Management" "Trusted Host" "Trusted Host Table"
  wait-idle
  expect-status 'Get: Ok!*'
  expect-rows LV_Table 3
  click Add
    expect-caption "Trusted Host Table: 127.0.0.1 (Add)"
    expect CB_Row0 on
    expect CBox_Row3 createAndGo
    set ED_Row0 7
    set ED_Row1 10.1.2.3
    check CB_Row1 on
    set ED_Row2 255.255.255.0
    check CB_Row2 on
    click "Set Checked"
  expect-no-message
  wait-idle
  expect-status 'Get: Ok!*'
  expect-rows LV_Table 4
  expect-cell LV_Table 3 0 7
  expect-cell LV_Table 3 1 10.1.2.3
  expect-cell LV_Table 3 2 255.255.255.0
  expect-cell LV_Table 3 3 active
  expect-enabled Button_Delete no
  select LV_Table 3
  expect-enabled Button_Delete yes
  answer OK
  click Delete
  expect-message "Are you sure to delete it?"
  wait-idle
  expect-rows LV_Table 3
  expect-cell LV_Table 2 0 3
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;

    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 2u);
    const std::string entry = kTrustedHostEntry;
    // Add: the key as every column's index, the checked columns, createAndGo.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{entry + ".2.7=10.1.2.3", entry + ".4.7=255.255.255.0",
                                                            entry + ".3.7=4"}));
    // Delete: the row's RowStatus alone, destroy.
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{entry + ".3.7=6"}));
    EXPECT_EQ(sets[0]["error-status"].toInt(), 0);
    EXPECT_EQ(sets[1]["error-status"].toInt(), 0);
}

TEST(Scenarios, ConsoleBaudRateIsWrittenToTheSwitch) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const std::string baudRate = ENTERPRISE_ROOT ".12.1.5.4.0";
    ASSERT_EQ(SnmpGetValue(run, baudRate), "2");
    const auto result = run.Run(R"script(
menu "Basic Configuration" "Agent Management" "Console Mode Control"
  wait-idle
  expect-status 'Get: Ok!*'
  expect CBox_Row3 baudRate-2400
  expect-enabled Button_SetChecked no
  set CBox_Row3 baudRate-115200
  check CB_Row3 on
  click "Set Checked"
  expect-no-message
  expect-status 'Set: Ok!*'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SnmpGetValue(run, baudRate), "7");
    // Only the checked row is written.
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{baudRate + "=7"}));
}

TEST(Scenarios, IfXTableReadsOnV2cFromAV1SessionAndTheSessionStaysV1) {
    ModuleRun run({}, /*profileVersion=*/0);
    ASSERT_SWITCH_RUNNING(run);
    const std::string dump = run.directory() + "/ifx.json";
    const auto result = run.Run(R"script(
menu "Basic Configuration" "IF-MIB" "IfX Table"
  wait-idle
  expect-status 'Get: Ok!*'
  expect-rows LV_Table 10
  dump )script" + dump + R"script(
  close
menu "Basic Configuration" "Agent Management" "Console Mode Control"
  wait-idle
  expect-status 'Get: Ok!*'
  close
)script");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;

    // 64-bit counters show in full: some start above 2^32 on the switch.
    const QJsonObject window = QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(dump))).object();
    QJsonArray rows;
    for (const auto &control : window["controls"].toArray())
        if (control.toObject()["name"].toString() == "LV_Table")
            rows = control.toObject()["rows"].toArray();
    ASSERT_EQ(rows.size(), 10);
    bool above32Bits = false;
    for (const auto &row : rows)
        for (int column = 6; column <= 13; ++column) // the Counter64 columns
            above32Bits |= row.toArray()[column].toString().toULongLong() > 0xFFFFFFFFull;
    EXPECT_TRUE(above32Bits);

    const auto ifXVersions = VersionsUnder(run, "1.3.6.1.2.1.31.1.1.1");
    ASSERT_FALSE(ifXVersions.empty());
    for (const auto &version : ifXVersions)
        EXPECT_EQ(version, "v2c");
    // The window opened after it copies the session as the profile set it.
    const auto consoleVersions = VersionsUnder(run, ENTERPRISE_ROOT ".12.1.5");
    ASSERT_FALSE(consoleVersions.empty());
    for (const auto &version : consoleVersions)
        EXPECT_EQ(version, "v1");
}

TEST(Scenarios, RmonItemsFollowRmonControlAfterRefresh) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
expect-menu-enabled RMON Statistics no
expect-menu-enabled RMON History no
expect-menu-enabled RMON Alarm/Event no
menu RMON "RMON Control"
  expect-caption "RMON State: 127.0.0.1"
  wait-idle
  expect CBox_Row0 disabled
  set CBox_Row0 enabled
  click Set
  expect-no-message
  expect-status 'Set: Ok!*'
  close
# The menu follows the switch only when asked to.
expect-menu-enabled RMON Statistics no
answer Cancel
menu Refresh
expect-message "Refresh panel may take a long time. Are you sure?"
expect ST_RmonState disabled
expect-menu-enabled RMON Statistics no
answer OK
menu Refresh
expect-message "Refresh panel may take a long time. Are you sure?"
expect ST_RmonState enabled
expect-menu-enabled RMON Statistics yes
expect-menu-enabled RMON History yes
expect-menu-enabled RMON Alarm/Event yes
expect-menu-enabled RMON "RMON Control" yes
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string rmonState = ENTERPRISE_ROOT ".11.113.1.1.2.1.2.16.0";
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{rmonState + "=3"}));
    EXPECT_EQ(SnmpGetValue(run, rmonState), "3");
}

TEST(Scenarios, EditConstraintDemoRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/edit-constraint-demo.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("beep 1000 Hz 200 ms\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("message box [KXT-5100-10Module]  Please enter a number between 1 and 65535! -> OK"),
              std::string::npos)
        << result.out;
    // Refused input never reaches the switch: the one write carries the
    // last accepted text.
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{ENTERPRISE_ROOT ".12.1.3.5.0=12345"}));
}

// The VLAN walk-through of tests/scripts/vlan.kxs; the switch ends as it began.
TEST(Scenarios, VlanScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/vlan.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SnmpGetValue(run, "1.3.6.1.2.1.17.7.1.4.5.1.1.3"), "1");
    EXPECT_EQ(SnmpGetValue(run, "1.3.6.1.2.1.17.7.1.1.4.0"), "1");
    EXPECT_EQ(SnmpGetValue(run, "1.3.6.1.2.1.17.7.1.4.1.0"), "1");
}

// The security walk-through of tests/scripts/security.kxs: the server, its
// group membership and the method list are gone again at the end.
TEST(Scenarios, SecurityScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/security.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out.find("radius-secret"), std::string::npos);
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".12.19.2.2.0"), "60");
    EXPECT_NE(SnmpGetValue(run, ENTERPRISE_ROOT ".12.5.10.1.7.10.1.1.1.4").find("No Such Instance"), std::string::npos);
}

// The security and maintenance walk-through of tests/scripts/security2.kxs;
// the switch ends as it began.
TEST(Scenarios, Security2ScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/security2.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".12.30.1.1.0"), "\"\"");
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".12.8.1.4.1.2.2"), "\"Lab-Switch-B\"");
    EXPECT_EQ(result.out.find("secret-b"), std::string::npos);
}

// The multicast walk-through of tests/scripts/multicast.kxs, after the switch
// has heard a group and a query router.
TEST(Scenarios, MulticastScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    for (const char *join : {"igmp-router vlan=1 port=5", "igmp vlan=1 group=239.1.1.1 port=3",
                             "igmp vlan=1 group=239.1.1.1 port=4 mode=exclude"})
        ASSERT_EQ(kxt::test::runCommand({"snmpset", "-v2c", "-c", "private", run.agent().peer(), ENTERPRISE_ROOT ".999.1.1.0",
                              "s", join})
                      .exitCode,
                  0);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/multicast.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".11.113.1.1.2.7.9.1.4.100.239.10.0.1.239.10.0.99"), "1");
}

// The update-file, log server and SMTP walk-through of tests/scripts/system-files.kxs.
TEST(Scenarios, SystemFilesScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/system-files.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".12.1.2.1.1.3.1"), "10.1.1.1");
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".12.29.1.4.0"), "\"switch@example.net\"");
}

// The LLDP walk-through of tests/scripts/lldp.kxs.
TEST(Scenarios, LldpScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/lldp.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SnmpGetValue(run, "1.0.8802.1.1.2.1.1.1.0"), "32");
    EXPECT_EQ(SnmpGetValue(run, "1.0.8802.1.1.2.1.1.6.1.4.2"), "\"D0 \"");
}

// The time walk-through of tests/scripts/time.kxs: clock, summer time, a time range.
TEST(Scenarios, TimeScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/time.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".12.10.12.3.0"), "\"00 00 01 03 02 00 \"");
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".12.10.10.1.0").substr(0, 12), "\"2024-02-29 ");
}

// The layer-2 port walk-through of tests/scripts/l2ports.kxs: what the
// switch holds afterwards.
TEST(Scenarios, L2PortScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/l2ports.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string trunk = ENTERPRISE_ROOT ".11.113.1.1.2.4.3.1";
    EXPECT_EQ(SnmpGetValue(run, trunk + ".2.1"), "3");
    EXPECT_EQ(SnmpGetValue(run, trunk + ".3.1"), "\"38 00 00 00 00 00 00 00 \"");
    EXPECT_EQ(SnmpGetValue(run, trunk + ".3.2"), "No Such Instance currently exists at this OID");
    const std::string mirror = ENTERPRISE_ROOT ".11.113.1.1.2.6";
    EXPECT_EQ(SnmpGetValue(run, mirror + ".2.0"), "\"C0 00 00 00 00 00 00 00 \"");
    EXPECT_EQ(SnmpGetValue(run, mirror + ".3.0"), "\"40 00 00 00 00 00 00 00 \"");
    EXPECT_EQ(SnmpGetValue(run, mirror + ".4.0"), "10");
    const std::string stp = ENTERPRISE_ROOT ".12.15.1";
    EXPECT_EQ(SnmpGetValue(run, stp + ".3.0"), "1800");
    EXPECT_EQ(SnmpGetValue(run, stp + ".5.0"), "1000");
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".12.61.3.9.1.4.1.0"), "512");
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".11.113.1.1.2.12.1.1.2.10"), "\"80 00 00 00 00 00 00 00 \"");
}

// The access-list walk-through of tests/scripts/acl.kxs; the switch ends
// without profiles or rules, and its counters say so.
TEST(Scenarios, AclScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/acl.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SnmpGetValue(run, ENTERPRISE_ROOT ".12.9.1.2.0"), "0");
}

// The command finder of tests/scripts/find-command.kxs: Ctrl+K, a search,
// Enter opens the command as the menu would; a disabled one stays closed.
TEST(Scenarios, FindCommandScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/find-command.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

// "System Reset" reads a value none of its options name, so its combo box
// shows no choice; that must neither stop the write of another row nor hide
// a checked empty row behind a collection error.
TEST(Scenarios, EmptyInputsOfBasicManagementAreJudgedPerRow) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu "Basic Configuration" "Agent Management" "Basic Management"
  wait-idle
  expect-status 'Get: Ok!*'
  expect CBox_Row1 ''
  key ED_Row4 End
  key ED_Row4 Backspace
  expect ED_Row4 ''
  check CB_Row4 on
  click "Set Checked"
  expect-message "Some items are empty."
  set CBox_Row3 dhcp
  check CB_Row3 on
  check CB_Row4 off
  click "Set Checked"
  expect-no-message
  expect-status 'Set: Ok!*'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{ENTERPRISE_ROOT ".12.1.3.3.0=4"}));
}

// The table copy and export walk-through of tests/scripts/table-export.kxs:
// the exported file holds exactly the rows and shown columns of the window.
TEST(Scenarios, TableExportScenarioWritesTheRowsShown) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The script writes to the working directory; here, the run's own.
    std::string script = ReadFile(kxt::test::SourcePath("tests/scripts/table-export.kxs"));
    for (auto at = script.find(" table-export."); at != std::string::npos; at = script.find(" table-export.", at + 1))
        script.insert(at + 1, run.directory() + "/");
    const auto result = run.Run(script);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    const TableText shown =
        kxt::test::ShownRowsOfDump(kxt::test::DumpedControl(run.directory() + "/table-export.json", "LV_Table"));
    ASSERT_EQ(shown.rows.size(), 3u);
    EXPECT_EQ(ReadFile(run.directory() + "/table-export.csv"), ToCsv(shown));
}

// The journal walk-through of tests/scripts/write-journal.kxs: a trusted host
// added and deleted, then Ctrl+J shows both writes, newest first.
TEST(Scenarios, WriteJournalScenarioRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/write-journal.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(Sets(run).size(), 2u);
}

} // namespace
