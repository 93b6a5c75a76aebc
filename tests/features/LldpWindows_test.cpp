// The LLDP windows, opened through the main window's menu of the real module
// program against the simulated switch and driven by control names; what the
// switch received is read from its request log and with snmpget.
#include "tests/support/SwitchRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using namespace kxt::test;

// A macro and not a helper function, because ASSERT_TRUE returns from the function it stands in:
// inside a helper it would leave just the helper, and the test would go on without a switch.
#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

// These roots carry no leading dot and no trailing one. Tests append column and index themselves,
// so kPortConfig + ".4.2" is column 4 of port 2, and the same string serves as an snmpset argument
// and as the expected text of a logged binding. The later constants are built from this one, so it
// has to stay first.
const std::string kLldp = "1.0.8802.1.1.2.1";
const std::string kPortConfig = kLldp + ".1.6.1";
const std::string kDot3PortConfig = kLldp + ".5.4623.1.1.1.1.1";
const std::string kAgeouts = kLldp + ".2.5.0";

// The opening scripts end in wait-idle, so that the expectations appended to them look at a
// finished read and not at a half-filled window. A test that needs the window while it is still
// reading has to write its own menu line.
const std::string kOpenConfig = "menu 'Layer 2' LLDP Configuration 'Configuration Information'\n  wait-idle\n";
const std::string kOpenPortConfig = "menu 'Layer 2' LLDP Configuration 'Port Configuration'\n  wait-idle\n";
const std::string kOpenDot3PortConfig = "menu 'Layer 2' LLDP LLDP-Dot3 'Port Configuration Table'\n  wait-idle\n";
const std::string kOpenRemote = "menu 'Layer 2' LLDP 'Remote System Data' 'Remote Table'\n  wait-idle\n";

// One inner list per set request, in the order Sets() gives them, with bindings as "oid=value"
// texts. Sets that a test sends itself through SnmpSet() reach the same switch and are counted
// too, which is why tests that prepare a port first look at sets[1] onwards.
std::vector<std::vector<std::string>> SetBindings(ModuleRun &run) {
    std::vector<std::vector<std::string>> sets;
    for (const auto &set : Sets(run))
        sets.push_back(Bindings(set));
    return sets;
}

// Takes OID, type letter and value as three consecutive strings per binding and sends all of them
// in a single request. The result is returned unchecked, so callers compare exitCode themselves
// and can stop the test at their own line.
CommandResult SnmpSet(ModuleRun &run, std::vector<std::string> bindings) {
    std::vector<std::string> argv{"snmpset", "-v2c", "-c", "private", run.agent().peer()};
    argv.insert(argv.end(), bindings.begin(), bindings.end());
    return runCommand(argv);
}

// All ten windows are opened in one module run, one after the other and closed in between, so a
// window that leaves something behind would disturb the next one.
TEST(LldpWindows, EveryHandBuiltEntryOpensWithItsCaption) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    struct Entry {
        const char *path;
        const char *caption;
    };
    // The paths go into the script as they stand, so names with a blank bring their own quotes.
    // Captions are compared with the text as written, including the two blanks in "VLAN  Table".
    const Entry entries[] = {
        {"LLDP Configuration 'Configuration Information'", "LLDP Basic Configuration"},
        {"LLDP Configuration 'Port Configuration'", "Port Configuration Table"},
        {"LLDP LLDP-Dot3 'Port Configuration Table'", "LLDP Dot3 Port Configuration Table"},
        {"LLDP LLDP-Dot1 Configuration 'Protocol Table'", "Configuration Protocol Table"},
        {"LLDP LLDP-Dot1 Configuration 'Protocol VLAN Table'", "Configuration Protocol VLAN  Table"},
        {"LLDP LLDP-Dot1 Configuration 'VLAN Name Table'", "Configuration VLAN Name Table"},
        {"LLDP 'LLDP System Data' 'System Data'", "Local System Data"},
        {"LLDP 'Remote System Data' 'Remote Table'", "LLDP Remote Table"},
        {"LLDP LLDP-Dot3 'Local Data Table' 'Link Aggregation Table'", "Local Link Aggregation Table"},
        {"LLDP LLDP-Dot3 'Remote Table' 'Link Aggregation Table'", "Remote Link Aggregation Table"},
    };
    std::string script;
    // Per entry this yields a check that the menu item is enabled, then the opening, the caption
    // with the switch's address behind it, and a status that begins with "Get: Ok!", which shows
    // that the first read succeeded.
    for (const Entry &e : entries)
        script += std::string("expect-menu-enabled 'Layer 2' ") + e.path + " yes\nmenu 'Layer 2' " + e.path +
                  "\n  wait-idle\n  expect-caption '" + e.caption + ": 127.0.0.1'\n  expect-status 'Get: Ok!*'\n" +
                  "  close\n";
    const auto result = run.Run(script);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    // Opening and closing windows must not write anything to the switch.
    EXPECT_TRUE(Sets(run).empty());
}

// With a TX delay of 8 the smallest interval allowed is 4 * 8 = 32. The first click offers 30 and
// is refused with the message; the second offers 032, which passes only if it is read as decimal
// 32, since octal would make it 26. In the same way 09 is no octal number at all but must arrive
// as 9.
TEST(LldpConfigWindow, IntervalBelowFourTxDelaysIsRefusedBeforeSending) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(kOpenConfig + R"script(
  expect edt0 30
  expect edt1 4
  expect edt2 2
  expect edt3 2
  expect edt4 5
  set edt3 8
  set edt0 30
  click setbtn
  expect-message 'Message TX Interval should be bigger than 4 * TX Delay.'
  # exactly four TX delays pass; typed leading zeros are decimal
  set edt0 032
  set edt2 09
  click setbtn
  wait-idle
  expect-no-message
  expect edt0 32
  expect edt2 9
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run);
    // Two clicks but a single request: the refused one must not have reached the switch.
    ASSERT_EQ(sets.size(), 1u);
    // The five timers travel together in one request, edt0 to edt4 as objects 1 to 5, including
    // those that were not edited (4 and 5 here).
    EXPECT_EQ(sets[0], (std::vector<std::string>{kLldp + ".1.1.0=32", kLldp + ".1.2.0=4", kLldp + ".1.3.0=9",
                                                 kLldp + ".1.4.0=8", kLldp + ".1.5.0=5"}));
}

// The interval 40 satisfies the window's own rule, as 4 * 2 = 8, so the request really goes out
// and it is the switch that refuses it. Afterwards the edit must be back at 30, while the status
// line still tells of the failed Set and not of the read that followed.
TEST(LldpConfigWindow, RefusedSetReadsTheTimersAgainAndKeepsTheRefusal) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(kOpenConfig + R"script(
  set edt0 40
  click setbtn
  expect-message '*'
  wait-idle
  expect edt0 30
  expect-status 'Set: *'
  close
)script",
                                kWritesWithReadCommunity);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto operations = Operations(run);
    // The search for a get starts at the first set, because the reads made while the window opened
    // stand before it in the log and would satisfy the check without any read back.
    const auto set = std::find(operations.begin(), operations.end(), "set");
    ASSERT_NE(set, operations.end());
    EXPECT_NE(std::find(set, operations.end(), "get"), operations.end()) << "no read after the refused write";
    // Asked of the switch directly, so the 30 in the window cannot merely be an edit that was
    // reset locally.
    EXPECT_EQ(SnmpGetValue(run, kLldp + ".1.1.0"), "30");
}

// Walks one port through the dialog and back. The dialog's SetButton changes just the text in
// TLVsEdit; the write happens at EditButton in the table window. Rows count from 0 and ports from
// 1, so row 1 is port 2.
TEST(LldpPortConfigWindow, TlvDialogTicksNamesAndEditWritesTheirOctet) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The bits count from the high end of the octet: 80 is Port Description, 40 System Name, 20
    // System Description and 10 System Capabilities. Port 2 therefore starts with System Name
    // alone and differs from port 1, which has all four.
    ASSERT_EQ(SnmpSet(run, {kPortConfig + ".4.2", "x", "40"}).exitCode, 0);
    const auto result = run.Run(kOpenPortConfig + R"script(
  expect-rows ListView1 10
  expect StaticText1 10
  expect-cell ListView1 0 3 ' Port Description,System Name,System Description,System Capabilities'
  expect-cell ListView1 1 3 ' System Name'
  expect-enabled EditButton no
  select ListView1 1
  expect-enabled EditButton yes
  expect TLVsEdit ' System Name'
  click TLVsEdit
  expect-caption 'Port Configuration Table Setting: 127.0.0.1'
  expect sysNameCBX on
  expect portDescCBX off
  check sysCapCBX on
  check portDescCBX on
  click SetButton
  expect TLVsEdit ' Port Description,System Name,System Capabilities'
  set AdminStateComboBox rxOnly
  click EditButton
  wait-idle
  expect-no-message
  expect-cell ListView1 1 1 rxOnly
  expect-cell ListView1 1 3 ' Port Description,System Name,System Capabilities'
  # Unticking every box writes a single blank, sent as the one octet 00.
  select ListView1 1
  click TLVsEdit
  expect sysNameCBX on
  check portDescCBX off
  check sysNameCBX off
  check sysCapCBX off
  click SetButton
  expect TLVsEdit ' '
  click EditButton
  wait-idle
  expect-cell ListView1 1 3 ' '
  # Close leaves the edit as it was and unticks the boxes.
  select ListView1 0
  click TLVsEdit
  expect sysDescCBX on
  click CloseButton
  expect TLVsEdit ' Port Description,System Name,System Description,System Capabilities'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    auto sets = SetBindings(run);
    // The first set is the test's own preparation, the other two come from the EditButton clicks.
    // A dialog button that wrote by itself would raise the count.
    ASSERT_EQ(sets.size(), 3u);
    // System Name was already ticked and two more boxes were added: 80 + 40 + 10 = D0. The admin
    // state rxOnly goes out as 2 in the same request, along with the unchanged column 3.
    EXPECT_EQ(sets[1], (std::vector<std::string>{kPortConfig + ".2.2=2", kPortConfig + ".3.2=2",
                                                 kPortConfig + ".4.2=D0"}));
    // The empty selection is still sent as one octet. The admin state remains 2 from the edit
    // before, which shows that the row was read back before it was selected again.
    EXPECT_EQ(sets[2], (std::vector<std::string>{kPortConfig + ".2.2=2", kPortConfig + ".3.2=2",
                                                 kPortConfig + ".4.2=00"}));
}

// F0 sets four bits: 80 macPhyConfigStatus, 40 powerViaMDI, 20 linkAggregation and 10
// maxFrameSize. The window names three of them and keeps the box for the fourth hidden, so port 3
// looks just like a port without it.
TEST(LldpPortConfigWindow, Dot3PowerViaMdiIsNeverShownNorSent) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The switch reports every 802.3 TLV on port 3, powerViaMDI included.
    ASSERT_EQ(SnmpSet(run, {kDot3PortConfig + ".3", "x", "F0"}).exitCode, 0);
    const auto result = run.Run(kOpenDot3PortConfig + R"script(
  expect-rows ListView1 10
  expect-cell ListView1 0 1 ' macPhyConfigStatus,linkAggregation,maxFrameSize'
  select ListView1 2
  expect TLVsEdit ' macPhyConfigStatus,linkAggregation,maxFrameSize'
  click TLVsEdit
  expect-caption 'LLDP Dot3 Port Configuration Table Setting: 127.0.0.1'
  expect-visible powerViaMDIcbx no
  check linkAggregationcbx off
  click SetButton
  expect TLVsEdit ' macPhyConfigStatus,maxFrameSize'
  click EditButton
  wait-idle
  expect-no-message
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run);
    ASSERT_EQ(sets.size(), 2u);
    // Unticking linkAggregation leaves 80 + 10 = 90. The 40 that the switch had reported is
    // dropped as well, since the octet is built from the names shown and not from the value read.
    EXPECT_EQ(sets[1], (std::vector<std::string>{kDot3PortConfig + ".3=90"}));
}

// After the Set the table is read again, which also drops the selection: the button is disabled
// and IndexText is blank until a row is chosen. The second window checks that Stop on an already
// finished read does not block the next Refresh, and that this Refresh replaces the 20 rows
// instead of adding to them.
TEST(LldpDot1ConfigWindow, SetWritesTheSelectedRowAndReadsTheTableAgain) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu 'Layer 2' LLDP LLDP-Dot1 Configuration 'VLAN Name Table'
  wait-idle
  expect-rows ListView1 10
  expect-enabled SetButton no
  expect-cell ListView1 3 0 4
  expect-cell ListView1 3 1 1
  expect-cell ListView1 3 2 false
  select ListView1 3
  expect-enabled SetButton yes
  expect IndexText 1
  set TXComboBox true
  click SetButton
  wait-idle
  expect-no-message
  expect-cell ListView1 3 2 true
  expect-enabled SetButton no
  expect IndexText ' '
  close
menu 'Layer 2' LLDP LLDP-Dot1 Configuration 'Protocol Table'
  wait-idle
  expect-rows ListView1 20
  expect-cell ListView1 1 1 2
  click StopButton
  click RefreshButton
  wait-idle
  expect-no-message
  expect-rows ListView1 20
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run);
    ASSERT_EQ(sets.size(), 1u);
    // Row 3 is port 4 with VLAN 1, hence the index .4.1, and true is sent as 1. The single request
    // also shows that the Protocol Table window wrote nothing.
    EXPECT_EQ(sets[0], (std::vector<std::string>{kLldp + ".5.32962.1.1.2.1.1.4.1=1"}));
}

// The delay fault slows the switch's answers, so the first click falls into the read that opening
// the window started; there is deliberately no wait-idle before it. Once that read has ended, the
// same click is accepted.
TEST(LldpDot1ConfigWindow, RefreshWhileAReadRunsIsRefused) {
    ModuleRun run({"--fault", "delay=400"});
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu 'Layer 2' LLDP LLDP-Dot1 Configuration 'Protocol VLAN Table'
  click RefreshButton
  expect-message 'Get data not complete!'
  wait-idle
  expect-rows ListView1 10
  click RefreshButton
  expect-no-message
  wait-idle
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

// Capability names are joined by commas behind one leading blank, and the MAC address is shown as
// bare hex digits. The read at GetButton must replace these texts: a decoder that appended would
// show the names twice.
TEST(LldpLocSysDataWindow, ShowsTheCapabilitiesByName) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu 'Layer 2' LLDP 'LLDP System Data' 'System Data'
  wait-idle
  expect subtypeText macAddress
  expect IDText 00A0C5511000
  expect sysNameText KXT-5110
  expect sysDescText 'KXT-5110 10-Port Managed Ethernet Switch'
  expect CapSupportEdit ' bridge,router'
  expect capEnableEdit ' bridge'
  click GetButton
  wait-idle
  expect CapSupportEdit ' bridge,router'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

// A neighbour with no status bit set shows a single blank, as in row 2, and not an empty cell.
TEST(LldpLinkAggregationWindows, StatusIsShownByName) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu 'Layer 2' LLDP LLDP-Dot3 'Local Data Table' 'Link Aggregation Table'
  wait-idle
  expect-rows ListView1 10
  expect-cell ListView1 0 1 ' aggCapable'
  close
menu 'Layer 2' LLDP LLDP-Dot3 'Remote Table' 'Link Aggregation Table'
  wait-idle
  expect-rows ListView1 3
  expect StaticText1 3
  expect-cell ListView1 0 3 ' aggCapable,aggEnabled'
  expect-cell ListView1 0 4 9
  expect-cell ListView1 1 3 ' aggCapable'
  expect-cell ListView1 2 3 ' '
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

// The neighbour on port 8 has gone quiet: with the shortest timers (TX
// interval 5 s, hold multiplier 2) it ages out ten seconds after the switch
// started, while the two talking neighbours stay.
TEST(LldpRemoteWindow, AgedOutNeighbourLeavesTheTableAndCountsAsAgeout) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // Taken when the switch is already up, so a deadline counted from here can fall later than one
    // counted from the switch's own start, but not earlier.
    const auto started = std::chrono::steady_clock::now();
    // The TX delay has to come down with the interval: an interval of 5 satisfies the four-delays
    // rule with a delay of 1 (4), but not with the default of 2 (8). The hold time then is 5 * 2 =
    // 10 seconds.
    ASSERT_EQ(SnmpSet(run, {kLldp + ".1.4.0", "i", "1", kLldp + ".1.1.0", "i", "5", kLldp + ".1.2.0", "i", "2"})
                  .exitCode,
              0);
    // This run has to be over before the ten seconds are, because it still expects all three
    // neighbours and the counter is checked for 0 right after it.
    const auto first = run.Run(kOpenRemote + R"script(
  expect-rows ListView1 3
  expect-cell ListView1 0 1 1
  expect-cell ListView1 0 8 KXT-5110-B
  expect-cell ListView1 0 10 ' bridge,router'
  expect-cell ListView1 0 11 ' bridge'
  expect-cell ListView1 1 10 ' router'
  expect-cell ListView1 2 1 8
  expect-cell ListView1 2 10 ' stationOnly'
  close
)script");
    EXPECT_EQ(first.exitCode, 0) << first.out << first.err;
    EXPECT_EQ(SnmpGetValue(run, kAgeouts), "0");

    // An absolute deadline, so the time the first run took counts towards the twelve seconds.
    std::this_thread::sleep_until(started + std::chrono::seconds(12));
    // Allows for ageing that comes a little late: up to 30 more looks with 200 ms between them,
    // about six seconds plus the queries, ending as soon as the counter moves.
    for (int i = 0; i < 30 && SnmpGetValue(run, kAgeouts) == "0"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(SnmpGetValue(run, kAgeouts), "1");
    // The same event counted for port 8 alone, which ties the ageout to the quiet neighbour and
    // not to one of the others.
    EXPECT_EQ(SnmpGetValue(run, kLldp + ".2.7.1.7.8"), "1");
    // A fresh run of the module against the same switch; the rows left are the neighbours on ports
    // 1 and 2.
    const auto second = run.Run(kOpenRemote + R"script(
  expect-rows ListView1 2
  expect-cell ListView1 0 1 1
  expect-cell ListView1 1 1 2
  close
)script");
    EXPECT_EQ(second.exitCode, 0) << second.out << second.err;
}

} // namespace
