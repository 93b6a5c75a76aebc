// The module as a keyboard-only operator and a reader meet it: every window
// passes the layout check, Tab walks a feature window in reading order
// through each port box, and a VLAN is added and the window closed without
// the mouse.
#include "tests/support/ModuleRun.h"
#include "tests/support/SwitchRequests.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

namespace {

using kxt::test::ModuleRun;
using kxt::test::SnmpGetValue;

// The lines of the tour's report that name a problem or a window not shown.
std::string Problems(const std::string &out) {
    std::istringstream lines(out);
    std::string line, problems;
    while (std::getline(lines, line))
        if (line.rfind("layout ", 0) == 0 || line.rfind("missed ", 0) == 0 || line.rfind("line ", 0) == 0)
            problems += line + "\n";
    return problems;
}

TEST(LayoutCheck, EveryWindowAndDialogReadsInFull) {
    // An SNMPv3 session, so that the "SNMP V3" menu is open too.
    ModuleRun run({"--user", "walker:SHA:walker-auth:AES:walker-priv"});
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    run.WriteProfile("Version=3\r\nAgentPort=[PORT]\r\nSecurityModel=3\r\nSecurityLevel=2\r\n"
                     "SecurityName=walker\r\nAuthProtocol=2\r\nPrivProtocol=18\r\n"
                     "AuthPassword=walker-auth\r\nPrivPassword=walker-priv\r\n");
    const auto result = run.Run("tour\n", {"/I127.0.0.1", "/v3"}, {}, 110000);
    EXPECT_EQ(result.exitCode, 0) << Problems(result.out) << result.err;
    // The main window, the 289 windows of the menu, the command finder and
    // the journal at least, and the dialogs besides.
    std::smatch counted;
    ASSERT_TRUE(std::regex_search(result.out, counted, std::regex(R"(tour: (\d+) windows)"))) << result.out;
    EXPECT_GT(std::stoi(counted[1]), 1 + 289 + 2);
}

TEST(Keyboard, VlanWithMemberPortsIsAddedAndTheWindowClosedWithoutTheMouse) {
    ModuleRun run;
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    const auto result = run.Run(R"script(
menu "VLAN" "802.1Q" "802.1Q VLAN " "Static Table"
  wait-idle
  expect-focus LV_dot1qVlanStaticEntry
  press Tab
  expect-focus ED_VLANID
  press 3
  press 0
  press Tab
  expect-focus ED_VLANName
  press Tab
  expect-focus Status
  press Tab
  press Tab
  expect-focus Egress_1
  press Space
  press Right
  press Right
  expect-focus Egress_3
  press Space
  press shift+Tab
  expect-focus Egress_2
  expect Egress_2 off
  press Tab
  press Tab
  press Tab
  press Tab
  press Tab
  press Tab
  press Tab
  press Tab
  expect-focus Egress_10
  press Tab
  expect-focus RefreshBtn
  press Tab
  expect-focus AddBtn
  press Space
  wait-idle
  expect-no-message
  press Escape
expect-caption "127.0.0.1"
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string vlan = ".1.3.6.1.2.1.17.7.1.4.3.1";
    EXPECT_EQ(SnmpGetValue(run, vlan + ".1.30"), "\"VLAN30\"");
    // Ports 1 and 3: the first octet's bits 7 and 5, as net-snmp prints
    // an octet string in hexadecimal.
    EXPECT_EQ(SnmpGetValue(run, vlan + ".2.30").substr(0, 6), "\"A0 00");
}

} // namespace
