// The IGMP snooping, multicast VLAN and MLD snooping windows, opened through
// the main window's menu of the real module program against the simulated
// switch, driven by control names. Joins are injected into the switch
// through its test hook; what the switch received comes from its request log.
#include "tests/support/SwitchRequests.h"

#include "VnNML/core/VnEnterprise.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using namespace kxt::test;

const std::string kRoot = ENTERPRISE_ROOT;
const std::string kJoinHook = kRoot + ".999.1.1.0";
// Column and VLAN ID follow, so ".2.100" is column 2 of VLAN 100. The group table below is indexed
// by VLAN, first address and last address.
const std::string kMulticastVlan = kRoot + ".11.113.1.1.2.7.8.1";
const std::string kMulticastVlanGroup = kRoot + ".11.113.1.1.2.7.9.1";

#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

// Returns void because ASSERT_EQ needs that. A join that fails ends this function and marks the
// test as failed, but the calling test continues.
void Inject(ModuleRun &run, std::initializer_list<const char *> joins) {
    for (const char *join : joins)
        ASSERT_EQ(runCommand({"snmpset", "-v2c", "-c", "private", run.agent().peer(), kJoinHook, "s", join}).exitCode, 0)
            << join;
}

// The sets the module sent, without the test's own joins.
std::vector<QJsonObject> WindowSets(ModuleRun &run) {
    std::vector<QJsonObject> sets;
    // A request is left out when its first binding begins with the hook's OID. The test for an
    // empty list comes first, since front() must not be called on one. Other sets made by a test,
    // such as a prepared table row, are kept.
    for (const QJsonObject &set : Sets(run))
        if (Bindings(set).empty() || Bindings(set).front().rfind(kJoinHook, 0) != 0)
            sets.push_back(set);
    return sets;
}

// Four joins make two rows, as ports 3 and 4 report the same group, which also gives the report
// count of 2. Port 4 joined in exclude mode and so appears under Exclude and not under Include,
// while the router port comes from a separate join in the same VLAN. Selecting no row must blank
// the boxes again.
TEST(IgmpGroupTable, JoinsShowInTheirTabsAndTheBoxesStayReadOnly) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    Inject(run, {"igmp-router vlan=1 port=5", "igmp vlan=1 group=239.1.1.1 port=3",
                 "igmp vlan=1 group=239.1.1.1 port=4 mode=exclude", "igmp vlan=1 group=239.1.1.2 port=6"});
    const auto result = run.Run(R"script(
menu "Layer 2" "IGMP Snooping" "Group Table"
  wait-idle
  expect-caption "IGMP Snooping Group Table: 127.0.0.1"
  expect-rows ListView1 2
  expect txt_sample 2
  select ListView1 0
  expect stVlanID 1
  expect stGroupAddress 239.1.1.1
  expect txtReportCount 2
  expect Include_3 on
  expect Include_4 off
  expect Exclude_4 on
  expect Router_5 on
  expect-enabled Include_3 no
  expect-enabled Router_5 no
  select ListView1 none
  expect stGroupAddress ''
  expect Include_3 off
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

// Refresh during a walk, Stop then Refresh at once, and Set followed by the
// walk after it: never two walks over one list.
TEST(MulticastWindows, EverySequenceOfRefreshStopAndSetEndsWithEachRowOnce) {
    // The delay keeps a walk running long enough for the following clicks to land inside it.
    ModuleRun run({"--fault", "delay=150"});
    ASSERT_SWITCH_RUNNING(run);
    // Chosen so that the windows have different things to list: three IGMP groups in two VLANs, a
    // router port in VLAN 2 and two MLD groups. A walk run twice over one list would show more
    // rows than that.
    Inject(run, {"igmp vlan=1 group=239.1.1.1 port=3", "igmp vlan=1 group=239.1.1.2 port=3",
                 "igmp vlan=2 group=239.1.1.3 port=3", "igmp-router vlan=2 port=4", "mld vlan=1 group=ff0e::1 port=2",
                 "mld vlan=1 group=ff0e::2 port=2"});
    const auto result = run.Run(R"script(
menu "Layer 2" "IGMP Snooping" "Group Table"
  click btnGet
  click btnGet
  wait-idle
  expect-rows ListView1 3
  click btnGet
  click btn_stop
  click btnGet
  wait-idle
  expect-rows ListView1 3
  close
menu "Layer 2" "IGMP Snooping" "Router Ports"
  click btnGet
  wait-idle
  expect-rows ListView1 2
  select ListView1 0
  check Static_2 on
  click btnSet
  click btnGet
  wait-idle
  expect-rows ListView1 2
  expect-status 'Get: Ok!*'
  close
menu "Layer 2" "MLD Snooping" "Group Information"
  click btnGet
  expect-message 'Get data not complete!'
  click btn_stop
  click btnGet
  wait-idle
  expect-rows ListView1 2
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = WindowSets(run);
    // Of the three windows just one Set was clicked, and the Refresh right behind it must neither
    // swallow nor repeat it.
    ASSERT_EQ(sets.size(), 1u);
    // Port maps are eight octets with port 1 as the highest bit, so port 2 is 40 in the first
    // octet. The forbidden map goes along in the same request even though nothing in it was
    // changed.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kRoot + ".12.73.3.1.4.1.5.1=4000000000000000",
                                                           kRoot + ".12.73.3.1.4.1.15.1=0000000000000000"}));
}

// The twins write the static and forbidden ports of the selected VLAN, never
// the learned ones.
TEST(RouterPortWindows, SetSendsStaticAndForbiddenPortsOfTheSelectedVlan) {
    // Both windows use the same control names and differ in menu path and columns, so one script
    // serves them both. The OIDs end in .1, the VLAN of the row selected.
    struct Twin {
        const char *menu;
        std::string staticOid, forbiddenOid;
    };
    const Twin twins[] = {
        {"\"IGMP Snooping\" \"Router Ports\"", kRoot + ".12.73.3.1.4.1.5.1", kRoot + ".12.73.3.1.4.1.15.1"},
        {"\"MLD Snooping\" \"Router Ports\"", kRoot + ".12.34.3.4.1.2.1", kRoot + ".12.34.3.4.1.4.1"},
    };
    for (const Twin &twin : twins) {
        // A new switch and module for each twin, so the log holds the requests of that window
        // alone.
        ModuleRun run;
        ASSERT_SWITCH_RUNNING(run);
        // Port 9 is learned and neither static nor forbidden, which makes it visible if the window
        // mixes learned ports into what it writes.
        Inject(run, {"igmp-router vlan=1 port=9", "mld-router vlan=1 port=9"});
        const auto result = run.Run(std::string("menu \"Layer 2\" ") + twin.menu + R"script(
  wait-idle
  expect-enabled btnSet no
  select ListView1 0
  expect Dynamic_9 on
  expect-enabled Dynamic_9 no
  expect-enabled Static_1 yes
  check Static_1 on
  check Static_2 on
  select PageControl1 "Forbidden Ports"
  check Forbidden_7 on
  click btnSet
  wait-idle
  expect-no-message
  expect Static_1 off
  select ListView1 0
  expect Static_2 on
  expect Forbidden_7 on
  close
)script");
        EXPECT_EQ(result.exitCode, 0) << twin.menu << result.out << result.err;
        const auto sets = WindowSets(run);
        ASSERT_EQ(sets.size(), 1u) << twin.menu;
        // Ports 1 and 2 give 80 + 40 = C0, port 7 gives 02. Port 9 would be 80 in the second
        // octet, which has to remain 00 in both maps.
        EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{twin.staticOid + "=C000000000000000",
                                                               twin.forbiddenOid + "=0200000000000000"}));
    }
}

// The address field is filled from the selected row and cannot be typed into, so the group to
// clear is always the one selected.
TEST(DataDrivenGroups, ClearGroupRemovesExactlyThatGroup) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    Inject(run, {"data vlan=1 group=239.1.1.1", "data vlan=1 group=239.1.1.2"});
    const auto result = run.Run(R"script(
menu "Layer 2" "IGMP Snooping" "Data Driven Learning Group"
  wait-idle
  expect-rows ListView1 2
  expect-enabled btnSet no
  select ListView1 1
  expect edtIPAddress 239.1.1.2
  expect-enabled edtIPAddress no
  set CBoxClear clear
  click btnSet
  wait-idle
  expect-rows ListView1 1
  select ListView1 0
  expect edtIPAddress 239.1.1.1
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = WindowSets(run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kRoot + ".12.73.3.1.3.1.100.1.239.1.1.2=2"}));
}

// The checks run in a fixed order, VLAN first and address second. A VLAN of "abc" is reported as
// empty, whereas 0 is accepted. The two address messages differ in "IP" and "ip": a leading dot
// meets the first, an address with too few parts the second.
TEST(ClearDynamicMulticast, InputIsCheckedAndTheNamedGroupIsCleared) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    Inject(run, {"igmp vlan=1 group=239.1.1.1 port=3", "igmp vlan=1 group=239.1.1.2 port=3"});
    const auto result = run.Run(R"script(
menu "Layer 2" "IGMP Snooping" "Clear Dynamic IP Multicast"
  set edtVID abc
  set edtIPAddr ''
  click Button1
  expect-message "VLAN ID can't be empty."
  set edtVID 0
  click Button1
  expect-message "Multicast IP Address can't be empty."
  set edtIPAddr .1.2.3
  click Button1
  expect-message 'Please input a valid IP'
  set edtIPAddr 1.2.3
  click Button1
  expect-message 'Please input a valid ip'
  set edtIPAddr 239.1.1.2
  set cbMultAction group
  click Button1
  expect-no-message
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = WindowSets(run);
    // Four clicks were refused before the last one, and none of them may have sent anything.
    ASSERT_EQ(sets.size(), 1u);
    // VLAN, address and action go out together, with "group" as 3. The VLAN is the 0 typed
    // earlier, yet the group joined in VLAN 1 is the one that disappears.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kRoot + ".11.113.1.1.2.7.12.2.1.0=0",
                                                           kRoot + ".11.113.1.1.2.7.12.2.2.0=239.1.1.2",
                                                           kRoot + ".11.113.1.1.2.7.12.2.3.0=3"}));
    // Read from the switch's group table and not from a window, so this proves the effect and not
    // just the request.
    const auto groups = runCommand({"snmpwalk", "-On", "-v2c", "-c", "public", run.agent().peer(),
                                    kRoot + ".12.73.2.1.2.1.8"});
    EXPECT_NE(groups.out.find("239.1.1.1 ="), std::string::npos) << groups.out;
    EXPECT_EQ(groups.out.find("239.1.1.2 ="), std::string::npos) << groups.out;
}

// Follows one row from creation to deletion. A refused Add also empties the VLAN ID, which is why
// the script types it again. After a refused or successful Set the row is selected anew before the
// script goes on.
TEST(MulticastVlanTable, AddSetAndDeleteSendWhatTheyShould) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu "Layer 2" "IGMP Snooping" "Multicast VLAN Table"
  wait-idle
  expect-enabled SetBtn no
  expect-enabled edtSourceIP no
  set ED_VLANID 100
  click AddBtn
  expect-message 'Please specify VLAN Name'
  wait-idle
  expect ED_VLANID ''
  set ED_VLANID 100
  set ED_VLANName mv
  click AddBtn
  wait-idle
  expect-no-message
  expect-rows lvISMVLAN 1
  # A refused source address sends nothing and gives every column back.
  select lvISMVLAN 0
  expect-enabled AddBtn no
  expect-enabled edtSourceIP yes
  set edtSourceIP 1.2.3
  click SetBtn
  expect-message 'Please input a valid ip'
  wait-idle
  select lvISMVLAN 0
  set cbxVLANState enabled
  set Edit_RemapPriority 5
  select PageControl1 "Member Ports"
  check Member_2 on
  click SetBtn
  wait-idle
  expect-no-message
  select lvISMVLAN 0
  expect cbxVLANState enabled
  expect Edit_RemapPriority 5
  click DeleteBtn
  wait-idle
  expect-rows lvISMVLAN 0
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = WindowSets(run);
    // Add, Set and Delete once each; the Add without a name and the Set with the short address
    // must not appear.
    ASSERT_EQ(sets.size(), 3u);
    // 6D76 is "mv" in hex. Column 8 is the row status, and 4 is createAndGo.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kMulticastVlan + ".2.100=6D76", kMulticastVlan + ".8.100=4",
                                                           kMulticastVlan + ".11.100=2"}));
    // A Set writes ten columns at once. Their order does not matter here, so the edited ones are
    // looked up one by one: 40 is member port 2, 5 the typed priority, and the row status stays
    // active (1).
    const auto set = Bindings(sets[1]);
    EXPECT_EQ(set.size(), 10u);
    for (const std::string &binding : {kMulticastVlan + ".4.100=4000000000000000", kMulticastVlan + ".6.100=1",
                                       kMulticastVlan + ".10.100=5", kMulticastVlan + ".8.100=1"})
        EXPECT_NE(std::find(set.begin(), set.end(), binding), set.end()) << binding;
    // Deleting needs nothing but the row status, with 6 for destroy.
    EXPECT_EQ(Bindings(sets[2]), (std::vector<std::string>{kMulticastVlan + ".8.100=6"}));
}

// The first click on btnAdd turns the window into its Add form while the opening walk is still
// running; further clicks on the same button submit the form. The three refused inputs must send
// nothing, and the accepted one goes out exactly once despite the walk.
TEST(MulticastVlanGroup, AddDuringAWalkGoesOutOnceAndDeleteSendsDestroy) {
    ModuleRun run({"--fault", "delay=150"});
    ASSERT_SWITCH_RUNNING(run);
    const std::string row = ".100.239.1.1.1.239.1.1.9";
    // Gives the walk a row to read and the list a second entry that Delete must leave alone. VLAN
    // 100 sorts before 200, so the added range is row 0.
    ASSERT_EQ(runCommand({"snmpset", "-v2c", "-c", "private", run.agent().peer(), kMulticastVlanGroup + ".4.200.239.2.2.1.239.2.2.2",
                          "i", "4"})
                  .exitCode,
              0);
    const auto result = run.Run(R"script(
menu "Layer 2" "IGMP Snooping" "Multicast VLAN Group"
  click btnAdd
  expect-caption "IGMP Multicast VLAN Group (Add): 127.0.0.1"
  expect cbxState createAndGo
  expect-enabled cbxState no
  set edtVID 100
  set edtFormIP .1.2.3
  click btnAdd
  expect-message 'Please input a valid IP'
  set edtFormIP 1.2.3
  click btnAdd
  expect-message 'Please input a valid ip'
  set edtFormIP 239.1.1.1
  click btnAdd
  expect-message "To IP can't be empty."
  set edtToIP 239.1.1.9
  click btnAdd
  expect-no-message
  expect-caption "IGMP Multicast VLAN Group: 127.0.0.1"
  wait-idle
  expect-rows ListView1 2
  expect-enabled btnDelete no
  select ListView1 0
  expect-enabled btnDelete yes
  click btnDelete
  wait-idle
  expect-rows ListView1 1
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    auto sets = WindowSets(run);
    ASSERT_EQ(sets.size(), 3u);
    // WindowSets() filters joins, not ordinary table writes, so the preparation above is still
    // first in the list.
    sets.erase(sets.begin()); // the test's own range of VLAN 200
    // The same instance is created with 4 and destroyed with 6, so the row selected in the list
    // leads back to exactly the range that was typed.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kMulticastVlanGroup + ".4" + row + "=4"}));
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kMulticastVlanGroup + ".4" + row + "=6"}));
}

// Two joins for one group make one row, with port 2 under Include and port 7 under Exclude. The
// address ff0e::1 is shown written out, as 32 hex digits without colons.
TEST(MldGroupInformation, GroupsShowWithTheirPortMapsReadOnly) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    Inject(run, {"mld vlan=1 group=ff0e::1 port=2", "mld vlan=1 group=ff0e::1 port=7 mode=exclude"});
    const auto result = run.Run(R"script(
menu "Layer 2" "MLD Snooping" "Group Information"
  wait-idle
  expect-caption "MLD Snooping Group Information: 127.0.0.1"
  expect-rows ListView1 1
  select ListView1 0
  expect VIDEdit 1
  expect edtIPAddress FF0E0000000000000000000000000001
  expect Include_2 on
  expect Exclude_7 on
  expect-enabled Include_2 no
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

} // namespace
