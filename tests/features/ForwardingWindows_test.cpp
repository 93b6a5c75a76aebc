// The static forwarding, NLB and protocol-VLAN port windows, opened through
// the main window's menu in the real module program against the simulated
// switch, driven by control names; what the switch received is read from its
// request log.
#include "VnNML/core/VnEnterprise.h"
#include "tests/support/ModuleRun.h"
#include "tests/support/SwitchRequests.h"
#include "tests/support/TreePaths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kxt::test::Bindings;
using kxt::test::ModuleRun;
using kxt::test::Sets;
using Texts = std::vector<std::string>;

// Instances: VLAN 1, the MAC address's six octets, receive port 0.
const std::string kGroupMacIndex = ".1.1.0.94.0.0.7.0";   // 01:00:5E:00:00:07
const std::string kHostMacIndex = ".1.0.27.33.60.77.94.0"; // 00:1B:21:3C:4D:5E
const std::string kStaticMulticast = "1.3.6.1.2.1.17.7.1.3.2.1";
const std::string kStaticUnicast = "1.3.6.1.2.1.17.7.1.3.1.1";
const std::string kNlbUnicast = ENTERPRISE_ROOT ".12.77.3.1.1";
const std::string kNlbMulticast = ENTERPRISE_ROOT ".12.77.3.2.1";
const std::string kProtocolPort = "1.3.6.1.2.1.17.7.1.5.2.1";
// Already a column, where the table constants above are entries: the port and group follow
// directly, the same pair that indexes the protocol port table.
const std::string kGroupPriority = ENTERPRISE_ROOT ".12.16.1.2.1.1";

// Gives one inner list for each set request, in the order sent. Comparing the whole result
// therefore checks the number of requests, their order and the bindings inside them, so an extra
// request fails the test.
std::vector<Texts> SetBindings(ModuleRun &run) {
    std::vector<Texts> sets;
    for (const auto &set : Sets(run))
        sets.push_back(Bindings(set));
    return sets;
}

// A macro because ASSERT_TRUE leaves the function it stands in: inside a helper it would end just
// the helper, and the test would go on to drive the module without a switch.
#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

// The eleven-digit address is refused before anything is sent, so the log holds three requests:
// the add with ports and status, the edit with the port list alone and the delete with the status
// alone. While a row is selected, the address and Btn_Add are locked; the delete frees Btn_Add
// again.
TEST(StaticMulticastWindow, AddsEditsPortsAndDeletesWithTheStatusAlone) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"(
menu VLAN 802.1Q "Static Filtering " "Multicast Information"
wait-idle
expect-caption "Multicast Filter Information: 127.0.0.1"
expect ST_Count 0
set ED_MulticastVID 1
set ED_MACAddress 01005E00000
click Btn_Add
expect-message "Please input a valid MAC Address!"
set ED_MACAddress 01005E000007
check PortSelector_2 on
check PortSelector_3 on
click Btn_Add
wait-idle
expect ST_Count 1
expect-cell ListView1 0 0 1
expect-cell ListView1 0 2 0
select ListView1 0
expect-enabled Btn_Add no
expect-enabled ED_MACAddress no
expect ED_MACAddress 01005E000007
check PortSelector_3 off
click Btn_Edit
wait-idle
expect ST_Count 1
select ListView1 0
click Btn_Delete
wait-idle
expect ST_Count 0
expect-enabled Btn_Add yes
close
)");
    // EXPECT, not ASSERT, so that the request log is still compared when the script has failed.
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string egress = kStaticMulticast + ".3" + kGroupMacIndex;
    const std::string status = kStaticMulticast + ".5" + kGroupMacIndex;
    // The port list is a bit map with port 1 in the highest bit of the first byte: ports 2 and 3
    // give 0x40 + 0x20 = 0x60, and 0x40 is left when port 3 is unticked. Status 3 makes the entry,
    // 2 removes it.
    EXPECT_EQ(SetBindings(run), (std::vector<Texts>{{egress + "=6000000000000000", status + "=3"},
                                                    {egress + "=4000000000000000"},
                                                    {status + "=2"}}));
}

// Two ticked ports are refused, while none at all is accepted and goes out as an all-zero list.
// The script types no receive port; it appears as the closing 0 of kHostMacIndex.
TEST(StaticUnicastWindow, OnePortAtMostAndReceivePortZero) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"(
menu VLAN 802.1Q "Static Filtering " "Unicast Information"
wait-idle
expect-caption "Unicast Filter Information: 127.0.0.1"
click SetBtn
expect-message "Please input VID and MAC Address!"
set ED_UnicastVID 1
set UnicastAddress 001B213C4D5E
check PortSelector_4 on
check PortSelector_5 on
click SetBtn
expect-message "Allow To Go To Port just for one Port."
check PortSelector_4 off
check PortSelector_5 off
click SetBtn
wait-idle
expect ST_Count 1
select ListView1 0
expect ED_UnicastVID 1
expect UnicastAddress 001B213C4D5E
click Btn_Delete
wait-idle
expect ST_Count 0
close
)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string ports = kStaticUnicast + ".3" + kHostMacIndex;
    const std::string status = kStaticUnicast + ".4" + kHostMacIndex;
    EXPECT_EQ(SetBindings(run),
              (std::vector<Texts>{{ports + "=0000000000000000", status + "=3"}, {status + "=2"}}));
}

// The NLB twins differ in their keys: a MAC address alone, or a VLAN and a
// group address.
struct NlbCase {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *name;
    const char *menuItem;
    const char *caption;
    const char *keyLines; // types the keys
    std::string entry;    // the table's entry OID
    std::string index;    // the instance of the keys typed
    // The row status is expected in the column right after this one.
    int egressColumn;
};

// Test names in CTest carry the case's name, not its bytes.
void PrintTo(const NlbCase &c, std::ostream *out) { *out << c.name; }

class NlbWindows : public testing::TestWithParam<NlbCase> {};

TEST_P(NlbWindows, AddSetAndDeleteWithCreateAndGoActiveAndDestroy) {
    const NlbCase &c = GetParam();
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // keyLines has to end with a newline, or its last command would run into the check that
    // follows it.
    const auto result = run.Run(std::string("menu \"Layer 2\" NLB \"") + c.menuItem + "\"\n" +
                                "wait-idle\n"
                                "expect-caption \"" + c.caption + ": 127.0.0.1\"\n" + c.keyLines +
                                "check PortSelector_1 on\n"
                                "click Btn_Add\n"
                                "wait-idle\n"
                                "expect ST_Count 1\n"
                                "select ListView1 0\n"
                                "check PortSelector_2 on\n"
                                "click Btn_Set\n"
                                "wait-idle\n"
                                "select ListView1 0\n"
                                "click Btn_Delete\n"
                                "wait-idle\n"
                                "expect ST_Count 0\n"
                                "close\n");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string egress = c.entry + "." + std::to_string(c.egressColumn) + c.index;
    const std::string status = c.entry + "." + std::to_string(c.egressColumn + 1) + c.index;
    // Selecting the row brings port 1 (0x80) back into the boxes, so ticking port 2 sends the full
    // list, 0x80 + 0x40 = 0xC0, and not just the new port. The status is 4 to create, 1 with the
    // changed list and 6 to delete.
    EXPECT_EQ(SetBindings(run), (std::vector<Texts>{{egress + "=8000000000000000", status + "=4"},
                                                    {egress + "=C000000000000000", status + "=1"},
                                                    {status + "=6"}}));
}

// The typed address turns into decimal octets: 02BF0A000005 becomes 2.191.10.0.0.5. The multicast
// index puts VLAN 1 in front, and its egress list is one column further on.
INSTANTIATE_TEST_SUITE_P(
    Twins, NlbWindows,
    testing::Values(NlbCase{"Unicast", "Unicast FDB Settings", "NLB Unicast FDB Settings",
                            "expect-visible ED_VID no\nset UnicastAddress 02BF0A000005\n", kNlbUnicast,
                            ".2.191.10.0.0.5", 2},
                    NlbCase{"Multicast", "Multicast FDB Settings", "NLB Multicast FDB Settings",
                            "set ED_MulticastVID 1\nset MulticastAddress 03BF0A000005\n", kNlbMulticast,
                            ".1.3.191.10.0.0.5", 3}),
    [](const testing::TestParamInfo<NlbCase> &info) { return info.param.name; });

// Adding takes two requests: one creates the row with priority -1, shown as a dash, and the next
// writes the VLAN and the priority. The second add repeats port 3 and group 2, so its create is
// refused and VLAN 200 must not appear in the log.
TEST(ProtocolVlanPortWindow, AddCreatesThenWritesTheVlanAndStopsWhenTheCreateIsRefused) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"(
menu VLAN "Protocol VLAN" "Port Table"
wait-idle
expect-caption "Protocol VLAN Port Table: 127.0.0.1"
expect StaticText1 0
expect-enabled Btu_Edit no
click Btn_Add
  expect-caption "Protocol VLAN Port Add Table"
  set edt_baseport 3
  set edt_groupid 2
  set edt_groupvid 100
  expect edt_grouppri -
  click btn_Set
wait-idle
expect StaticText1 1
select ListView1 0
click Btu_Edit
  expect-caption "Protocol VLAN Port Edit Table"
  expect-enabled edt_groupvid no
  set edt_grouppri 5
  click btn_Set
wait-idle
click Btn_Add
  expect edt_baseport ''
  expect-enabled edt_baseport yes
  set edt_baseport 3
  set edt_groupid 2
  set edt_groupvid 200
  click btn_Set
expect-message '*'
wait-idle
select ListView1 0
click Btn_Delete
wait-idle
expect StaticText1 0
close
)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string entry = ".3.2";
    const std::string vid = kProtocolPort + ".2" + entry, status = kProtocolPort + ".3" + entry;
    const std::string priority = kGroupPriority + entry;
    // The edit sends the VLAN again, although its field is locked, next to the new priority.
    EXPECT_EQ(SetBindings(run), (std::vector<Texts>{{priority + "=-1", status + "=4"},
                                                    {vid + "=100", priority + "=-1"},
                                                    {vid + "=100", priority + "=5"},
                                                    {priority + "=-1", status + "=4"}, // refused: nothing follows
                                                    {status + "=6"}}));
}

// A file that cannot be opened gives an empty string, with no error reported here.
std::string ReadFile(const std::string &path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(ForwardingScenario, ScriptRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(ReadFile(kxt::test::SourcePath("tests/scripts/forwarding.kxs")));
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    // The second byte is 0x40, so the port is 8 + 2 = 10. The value is compared as text, with its
    // quotes and the blank before the closing one.
    EXPECT_EQ(kxt::test::SnmpGetValue(run, kStaticUnicast + ".3" + kHostMacIndex), "\"00 40 00 00 00 00 00 00 \"");
    EXPECT_EQ(kxt::test::SnmpGetValue(run, kGroupPriority + ".4.1"), "6");
}

} // namespace
