// The VLAN and port capability windows, opened through the main window's
// menu of the real module program against the simulated switch, driven by
// control names; what the switch received is read from its request log and
// with snmpget.
#include "tests/support/SwitchRequests.h"

#include <gtest/gtest.h>

namespace {

using namespace kxt::test;

// Row prefix of the static VLAN table. Column and VLAN ID follow it, so ".2.100" is the egress
// port list of VLAN 100. The columns used here are 1 name, 2 egress, 3 forbidden, 4 untagged and 5
// row status.
const std::string kStatic = "1.3.6.1.2.1.17.7.1.4.3.1";
// The blank at the end of "802.1Q VLAN " belongs to the menu caption. The wait lets the first walk
// finish, since the window refuses Add and close until then.
const std::string kOpenStatic = "menu VLAN 802.1Q \"802.1Q VLAN \" \"Static Table\"\n  wait-idle\n";

// A macro and not a function, because a failed ASSERT only returns from the function it stands in;
// expanded here it ends the test itself.
#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

// Gives text the form in which the request log shows octet strings, two capital digits a byte:
// "lab" becomes 6C6162.
std::string Hex(const std::string &text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    // Unsigned, so that a byte above 127 cannot become a negative index into the digits.
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

TEST(VlanStaticWindow, AddSendsOneRequestAndDeleteOnlyTheRowStatus) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(kOpenStatic + R"script(
  set ED_VLANID 100
  select PageControl1 "Egress Ports"
  check Egress_1 on
  check Egress_2 on
  select PageControl1 "Untagged Ports"
  check Untagged_2 on
  click AddBtn
  wait-idle
  expect-no-message
  expect-cell LV_dot1qVlanStaticEntry 1 1 VLAN100
  # The details were cleared for the next VLAN.
  expect ED_VLANID ''
  expect Untagged_2 off
  select LV_dot1qVlanStaticEntry 1
  click DeleteBtn
  wait-idle
  expect-no-message
  expect-rows LV_dot1qVlanStaticEntry 1
  close
)script");
    // The script's own expectations count through the exit code; the output tells which of them
    // failed.
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 2u);
    // The highest bit of the first octet is port 1: ports 1 and 2 give C0, port 2 alone gives 40.
    // The name was not typed, so the window made it from the ID. Row status 4 is createAndGo, and
    // the empty forbidden list is not sent at all.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kStatic + ".1.100=" + Hex("VLAN100"),
                                                           kStatic + ".2.100=C000000000000000",
                                                           kStatic + ".4.100=4000000000000000", kStatic + ".5.100=4"}));
    // 6 is destroy, which removes the whole row, so no other column goes with it.
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kStatic + ".5.100=6"}));
}

TEST(VlanStaticWindow, VlanIdOfAddIsCheckedBeforeAnythingIsSent) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    std::string script = kOpenStatic;
    // 0 and 4095 lie just outside the range, and "12x" would pass a conversion that stops at the
    // first non-digit.
    for (const char *vid : {"abc", "0", "4095", "''", "12x"})
        script += std::string("  set ED_VLANID ") + vid + "\n  click AddBtn\n" +
                  "  expect-message 'The VLAN ID must be a number from 1 to 4094.'\n";
    script += "  close\n";
    const auto result = run.Run(script);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_TRUE(Sets(run).empty());
}

TEST(VlanStaticWindow, SetStopsAtTheFirstRefusalKeepsItShownAndGivesTheColumnsBack) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // VLAN 100 with port 1 as member and port 5 forbidden.
    ASSERT_EQ(runCommand({"snmpset", "-v2c", "-c", "private", run.agent().peer(), kStatic + ".2.100", "x",
                          "8000000000000000", kStatic + ".3.100", "x", "0800000000000000", kStatic + ".5.100", "i",
                          "4"})
                  .exitCode,
              0);
    // Name and egress ports both change, and port 5 is forbidden to this VLAN, so the second write
    // is the one to be refused. Row 1 is VLAN 100, as rows count from 0 and the default VLAN comes
    // first.
    const auto result = run.Run(kOpenStatic + R"script(
  select LV_dot1qVlanStaticEntry 1
  set ED_VLANName lab
  select PageControl1 "Egress Ports"
  check Egress_5 on
  click SetBtn
  expect-message '*'
  wait-idle
  expect-cell LV_dot1qVlanStaticEntry 1 1 lab
  # The walk after the refusal does not report the write as a success.
  expect-status 'Set: *(Egress Ports)*'
  # Every column is writable again: Add sends all but the forbidden ports.
  set ED_VLANID 200
  select PageControl1 "Egress Ports"
  check Egress_3 on
  click AddBtn
  wait-idle
  expect-no-message
  expect-rows LV_dot1qVlanStaticEntry 3
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    auto sets = Sets(run);
    // The snmpset above, the name, the refused port list and the later Add.
    ASSERT_EQ(sets.size(), 4u);
    sets.erase(sets.begin()); // the test's own snmpset that made VLAN 100
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kStatic + ".1.100=" + Hex("lab")}));
    // 88 is port 1 (80) together with port 5 (08).
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kStatic + ".2.100=8800000000000000"}));
    EXPECT_EQ(sets[1]["error-status"].toInt(), 12) << "inconsistentValue";
    // Name, egress, untagged and row status. Had the refusal left a column locked, fewer would
    // arrive.
    EXPECT_EQ(Bindings(sets[2]).size(), 4u);
    // The refused write changed nothing: port 1 is still the only member. The quotes and the last
    // blank are part of what snmpget prints.
    EXPECT_EQ(SnmpGetValue(run, kStatic + ".2.100"), "\"80 00 00 00 00 00 00 00 \"");
}

TEST(VlanStaticWindow, WritesAndCloseWaitForTheFirstWalk) {
    // The delay keeps the first walk running while the script clicks, which is also why the menu
    // line below has no wait-idle after it.
    ModuleRun run({"--fault", "delay=400"});
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu VLAN 802.1Q "802.1Q VLAN " "Static Table"
  set ED_VLANID 100
  click AddBtn
  expect-message 'Get data not complete'
  close
  expect-message 'Get data not complete'
  expect-caption "VLAN Static: 127.0.0.1"
  # Stop ends the walk; the window closes at once.
  click btnStop
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    // The refused Add is dropped, not kept back and sent once the walk has ended.
    EXPECT_TRUE(Sets(run).empty());
}

TEST(VlanWindows, BasicConfigureWritesOnlyGvrpStatus) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu VLAN 802.1Q "802.1Q Bridge" "Basic Configure"
  wait-idle
  expect-caption "802.1Q Basic Configure: 127.0.0.1"
  expect MaxVlanId 4094
  expect CurrentNumOfVlans 1
  expect GvrpStatus disabled
  set GvrpStatus enabled
  click SetBtn
  wait-idle
  expect-no-message
  expect-status 'Set: Ok!*'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    // A scalar, hence the instance .0; 1 is enabled. The two read-only values shown beside it must
    // not be in the request.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{"1.3.6.1.2.1.17.7.1.1.5.0=1"}));
}

TEST(VlanWindows, PortInformationSetWithoutSelectedPortSendsNothing) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // Rows count from 0, so row 4 is port 5. After the refusal the edit must go back to the PVID
    // the switch still holds.
    const auto result = run.Run(R"script(
menu VLAN 802.1Q "802.1Q Bridge" "Ports Information"
  expect-rows LV_dot1qPortVlanEntry 10
  expect PortVLanID ''
  click SetBtn
  expect-no-message
  # A PVID naming no VLAN is refused by the switch and shown.
  select LV_dot1qPortVlanEntry 4
  set PortVLanID 77
  click SetBtn
  expect-message '*'
  expect LV_dot1qPortVlanEntry 5
  expect PortVLanID 1
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    // The one request is the refused PVID; the first click, with no port selected, added none.
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bindings(sets[0])[0], "1.3.6.1.2.1.17.7.1.4.5.1.1.5=77");
    EXPECT_EQ(SnmpGetValue(run, "1.3.6.1.2.1.17.7.1.4.5.1.1.5"), "1");
}

TEST(VlanWindows, PortCapabilityListsEveryPort) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // Row 9, the last of ten, must show port 10. The count is checked again after the refresh
    // because a reload that appended would give 20 rows.
    const auto result = run.Run(R"script(
expect-menu-enabled VLAN 802.1p "Port Capability" yes
menu VLAN 802.1p "Port Capability"
  wait-idle
  expect-caption "Port Capability Form: 127.0.0.1"
  expect-status 'Get: Ok!*'
  expect-rows LV_dot1dPortCapabilitiesEntry 10
  expect ST_Count 10
  expect-cell LV_dot1dPortCapabilitiesEntry 9 0 10
  expect-cell LV_dot1dPortCapabilitiesEntry 0 1 '*E0*'
  click RefreshBtn
  wait-idle
  expect-rows LV_dot1dPortCapabilitiesEntry 10
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

} // namespace
