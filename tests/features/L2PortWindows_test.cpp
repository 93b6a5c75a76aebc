// The layer-2 port windows (trunking, mirroring, spanning tree, segmentation,
// CoS bandwidth, 802.3), opened through the main window's menu of the real
// module program against the simulated switch and driven by control names;
// what the switch received is read from its request log and with snmpget.
#include "tests/support/SwitchRequests.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kxt::test;

#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

const std::string kEnterprise = "1.3.6.1.4.1.32473";
// Entry of the trunk group table; a column and the group's index follow. The tests use .2 for the
// master port, .3 for the members, .4 for the type and .6 for the row status.
const std::string kTrunk = kEnterprise + ".11.113.1.1.2.4.3.1";
const std::string kMirror = kEnterprise + ".11.113.1.1.2.6";
// Single values, so the instance is .0. Under .1.0 the switch has 3 for enabled and 2 for
// disabled; under .2.0, 0 is stp, 1 is rstp and 2 is mstp.
const std::string kStp = kEnterprise + ".12.15.1";
const std::string kCos = kEnterprise + ".12.61.3.9.1";
const std::string kSegmentation = kEnterprise + ".11.113.1.1.2.12.1.1";

// Progress windows tick every 5 ms instead of every second.
const std::vector<std::pair<std::string, std::string>> kShortProgress = {{"KXT_PROGRESS_TICK_MS", "5"}};

const std::string kOpenTrunk = "menu \"Layer 2\" \"Port Management\" \"Port Trunk Table\"\n  wait-idle\n";

// Takes triples of OID, type letter and value, as snmpset does on its command line. The request
// lands in the switch's log too, so tests that call this count one set more. The ASSERT marks the
// test as failed but leaves just this helper.
void SnmpSet(ModuleRun &run, const std::vector<std::string> &bindings) {
    std::vector<std::string> command = {"snmpset", "-v2c", "-c", "private", run.agent().peer()};
    command.insert(command.end(), bindings.begin(), bindings.end());
    const auto result = runCommand(command);
    ASSERT_EQ(result.exitCode, 0) << result.err;
}

TEST(PortTrunkWindow, AddSendsMasterMembersTypeAndCreateAndGo) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(kOpenTrunk + R"script(
  expect-caption "Port Trunk: 127.0.0.1"
  expect IndexLabel "Index(1-5)"
  set ED_Index 2
  set PortEdit 3
  set Combo_Type lacp
  check Member_3 on
  check Member_4 on
  check Member_5 on
  click BT_Set
  expect-no-message
  expect-rows LV_PortTrunk 1
  # The details are reset for the next group.
  expect ED_Index ''
  expect Member_3 off
  select LV_PortTrunk 0
  expect UnitEdit 1
  expect PortEdit 3
  expect ST_FloodingPort 3
  expect Member_4 on
  expect-enabled ED_Index no
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    // Stops here on any other count, as the next check reads sets[0].
    ASSERT_EQ(sets.size(), 1u);
    // Ports 3, 4 and 5 are the bits 0x20 + 0x10 + 0x08 = 0x38 of the first byte, port 1 being the
    // highest. Type 2 is lacp and status 4 creates the row, all in one request.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kTrunk + ".2.2=3", kTrunk + ".3.2=3800000000000000",
                                                           kTrunk + ".4.2=2", kTrunk + ".6.2=4"}));
}

TEST(PortTrunkWindow, LocalRefusalsSendNothing) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // Group 1 with master port 1 and members 1 and 2 (0xC0). It has to exist before the window
    // opens, for the index and master port clashes below need something to clash with.
    SnmpSet(run, {kTrunk + ".2.1", "i", "1", kTrunk + ".3.1", "x", "C000000000000000", kTrunk + ".6.1", "i", "4"});
    std::string script = kOpenTrunk + "  set Combo_Type static\n";
    // Nine members: the ninth ticked box is unticked again.
    script += "  set ED_Index 2\n  set PortEdit 2\n";
    for (int port = 2; port <= 10; ++port)
        script += "  check Member_" + std::to_string(port) + " on\n";
    // The order matters, since one input can break several rules at once. Master port 1 and index
    // 1 both clash with group 1, and the index is reported; with index 3 the master port is
    // reported, although box 1 is not ticked either. The last step uses the free port 3, so that
    // the missing tick is what remains to report.
    script += R"script(
  click BT_Set
  expect-message "The trunk member can't over eight!"
  expect Member_10 off
  expect Member_9 on
  set PortEdit 11
  click BT_Set
  expect-message "set valid master port"
  set PortEdit 1
  set ED_Index 1
  click BT_Set
  expect-message "The Index must be different!"
  set ED_Index 3
  click BT_Set
  expect-message "The master port must be different!"
  set PortEdit 3
  check Member_3 off
  click BT_Set
  expect-message "Master port must be checked."
  close
)script";
    const auto result = run.Run(script);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(Sets(run).size(), 1u); // the group made with snmpset
}

// Index 2 and master port 2 pass the window's own checks, so the request goes out; the switch
// refuses it because port 2 is already a member of group 1.
TEST(PortTrunkWindow, PortOfAnotherGroupIsRefusedByTheSwitch) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    SnmpSet(run, {kTrunk + ".2.1", "i", "1", kTrunk + ".3.1", "x", "C000000000000000", kTrunk + ".6.1", "i", "4"});
    const auto result = run.Run(kOpenTrunk + R"script(
  set ED_Index 2
  set PortEdit 2
  set Combo_Type static
  check Member_2 on
  check Member_3 on
  click BT_Set
  expect-message '*'
  expect-status 'Set: *'
  expect-rows LV_PortTrunk 1
  # The refused group stays in the details, to be corrected.
  expect ED_Index 2
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    // Group 1 is unchanged. The text is compared as it is printed, with the blank before the
    // closing quote. The count of two below shows that a refused request is logged as well.
    EXPECT_EQ(SnmpGetValue(run, kTrunk + ".3.1"), "\"C0 00 00 00 00 00 00 00 \"");
    EXPECT_EQ(Sets(run).size(), 2u);
}

TEST(PortMirrorWindow, SetMemberSendsTheSettingThenEachListAlone) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu "Layer 2" "Port Management" "Port Mirror Table"
  expect-caption "Port Mirror: 127.0.0.1"
  check Ingress_2 on
  check Ingress_3 on
  check Egress_4 on
  set PortEdit 9
  check CK_Status on
  click BT_Set
  expect-no-message
  expect-status 'Get: Ok!*'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 3u);
    // Ingress ports 2 and 3 give 0x40 + 0x20 = 0x60, egress port 4 gives 0x10, the target is port
    // 9 and 3 stands for on. The two lists then go out once more, in a request of their own.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kMirror + ".2.0=6000000000000000",
                                                           kMirror + ".3.0=1000000000000000", kMirror + ".4.0=9",
                                                           kMirror + ".5.0=3"}));
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kMirror + ".2.0=6000000000000000"}));
    EXPECT_EQ(Bindings(sets[2]), (std::vector<std::string>{kMirror + ".3.0=1000000000000000"}));
}

// Port 9 is asked for as source and as target at once. The refusal of the first request must keep
// back the two single-list requests, so the log ends at one.
TEST(PortMirrorWindow, RefusedFirstSetStopsTheChainAndSaysSo) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu "Layer 2" "Port Management" "Port Mirror Table"
  check Ingress_9 on
  set PortEdit 9
  click BT_Set
  expect-message '*'
  expect-status '*(mirror setting)*'
  # The window shows the switch's values again.
  expect Ingress_9 off
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(Sets(run).size(), 1u);
}

// Four clicks, two requests: an unchanged value sends nothing, disabling goes out unasked, and
// enabling asks first, where a Cancel puts the box back to disabled. The answer stands before the
// click because it must be in place when the question opens.
TEST(SpanningTreeAlgorithmWindow, DisableThenEnableInOneWindowSendsBoth) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    SnmpSet(run, {kStp + ".1.0", "i", "3"});
    const auto result = run.Run(R"script(
menu Bridge "Spanning Tree Algorithm"
  wait-idle
  expect-caption "Spanning Tree Algorithm: 127.0.0.1"
  expect ComboBox1 enabled
  # Already on: nothing is sent, nothing is asked.
  click SetButton
  expect-no-message
  set ComboBox1 disabled
  click SetButton
  wait-idle
  expect-no-message
  expect ComboBox1 disabled
  set ComboBox1 enabled
  answer Cancel
  click SetButton
  expect-message "To enable STP may take a long time. Do you want to go on?"
  wait-idle
  expect ComboBox1 disabled
  set ComboBox1 enabled
  click SetButton
    expect-caption "Enable STP Progress"
    expect LB_Prompt "Enable STP is doing..."
    sleep 1500
  expect-message "To enable STP may take a long time. Do you want to go on?"
  wait-idle
  expect ComboBox1 enabled
  close
)script",
                                {}, kShortProgress);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 3u); // snmpset, off, on
    // sets[0] is the snmpset above, so the window's own requests start at 1.
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kStp + ".1.0=2"}));
    EXPECT_EQ(Bindings(sets[2]), (std::vector<std::string>{kStp + ".1.0=3"}));
}

// Both refusals send nothing, so the one request in the log comes from the last click. Choosing
// mstp empties and locks the hello time, and going back to stp fills in 200 again.
TEST(StpControlWindow, TimerBoundsAreCheckedBeforeSending) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu Bridge "Spanning Tree" "STP Control "
  wait-idle
  expect-caption "STP Control: 127.0.0.1"
  expect Combo_STPVersion rstp
  expect ET_AgingTime 2000
  set ET_ForwardDelay 1000
  click BT_Set
  expect-message "Data Error !"
  set ET_ForwardDelay 1500
  key ED_TxHoldCount End
  key ED_TxHoldCount Backspace
  click BT_Set
  expect-message "Don't Leave Empty Fileds !"
  set ED_TxHoldCount 4
  set Combo_STPVersion mstp
  expect ET_HelloTime ''
  expect-enabled ET_HelloTime no
  set Combo_STPVersion stp
  expect ET_HelloTime 200
  set ET_ForwardDelay 1500
  click BT_Set
  expect-no-message
  close
expect ST_Version stp
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    // Seven bindings, one more than for mstp. The first is the version, 0 for stp, and the sixth
    // is the hold count typed as 4.
    EXPECT_EQ(Bindings(sets[0]).size(), 7u);
    EXPECT_EQ(Bindings(sets[0])[0], kStp + ".2.0=0");
    EXPECT_EQ(Bindings(sets[0])[5], kStp + ".7.0=4");
}

// The progress window belongs to a version change while spanning tree is on, which is why .1.0 is
// set to 3 first.
TEST(StpControlWindow, MstpSendsSixBindingsAndWaitsWhileTheTreeRuns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    SnmpSet(run, {kStp + ".1.0", "i", "3"});
    const auto result = run.Run(R"script(
menu Bridge "Spanning Tree" "STP Control "
  wait-idle
  set Combo_STPVersion mstp
  set ET_Priority 30
  click BT_Set
    expect-caption "Set STP Progress"
    expect LB_Prompt "Change STP Version is doing..."
    sleep 1500
  expect-no-message
  close
expect ST_Version mstp
)script",
                                {}, kShortProgress);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 2u);
    // .4.0 is missing from the six, in line with the hello time field, which is locked under mstp.
    // Priority 30 is the one number the script typed.
    EXPECT_EQ(Bindings(sets[1]),
              (std::vector<std::string>{kStp + ".2.0=2", kStp + ".3.0=2000", kStp + ".5.0=1500", kStp + ".6.0=30",
                                        kStp + ".7.0=3", kStp + ".8.0=2"}));
    EXPECT_EQ(SnmpGetValue(run, kStp + ".2.0"), "2");
}

// The refusal has to show in three places: the window in front is still STP Control and no
// progress window, ST_Version keeps rstp, and the switch answers 1. The snmpset before it works
// because it brings its own community.
TEST(StpControlWindow, RefusedVersionChangeKeepsTheRecordedVersionAndShowsNoWait) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    SnmpSet(run, {kStp + ".1.0", "i", "3"});
    // The write community is the read one: the switch refuses every set.
    const auto result = run.Run(R"script(
wait-idle
expect ST_Version rstp
menu Bridge "Spanning Tree" "STP Control "
  wait-idle
  set Combo_STPVersion stp
  click BT_Set
  expect-message '*'
  expect-caption "STP Control: 127.0.0.1"
  close
expect ST_Version rstp
)script",
                                {"/I127.0.0.1", "/Rpublic", "/Wpublic"}, kShortProgress);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SnmpGetValue(run, kStp + ".2.0"), "1");
}

// Row 9 is port 10. The first click sends the list as it was shown, the second an empty one, which
// is accepted too. The row is selected again in between because BT_Set clears the details.
TEST(TrafficSegmentationWindow, SetSendsTheSelectedPortsList) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu "Layer 2" "Traffic Segmentation Table "
  wait-idle
  expect-caption "Traffic Segmentation Table: 127.0.0.1"
  expect-rows LV_TrafficForward 10
  expect-enabled BT_Set no
  select LV_TrafficForward 9
  expect Combo_Port 10
  expect Forward_10 on
  click BT_Set
  wait-idle
  select LV_TrafficForward 9
  check Forward_1 off
  check Forward_2 off
  check Forward_3 off
  check Forward_4 off
  check Forward_5 off
  check Forward_6 off
  check Forward_7 off
  check Forward_8 off
  check Forward_9 off
  check Forward_10 off
  click BT_Set
  expect Combo_Port ''
  wait-idle
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 2u);
    // Ten ports fill the first byte, 0xFF, and the two highest bits of the second, 0xC0.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kSegmentation + ".2.10=FFC0000000000000"}));
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kSegmentation + ".2.10=0000000000000000"}));
}

// Eighty rows are ten ports with eight classes each. The rate 63 is refused without a request,
// while 64 and 1024000, the two ends of the range, are sent.
TEST(CosBandwidthWindow, RateIsCheckedAndNoLimitSendsZero) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu "Layer 2" QoS "CoS Bandwidth Control Table"
  wait-idle
  expect-caption "CoS Bandwidth Control Table: 127.0.0.1"
  expect-rows ListView1 80
  expect-cell ListView1 0 2 "No Limit"
  select ListView1 0
  expect NOLIMITRBT on
  expect rateEdit 0
  check NOLIMITRBT off
  set rateEdit 63
  click EditButton
  expect-message "Please input a number between 64 and 1024000!"
  set rateEdit 64
  click EditButton
  expect-no-message
  wait-idle
  expect-cell ListView1 0 2 64
  select ListView1 79
  check NOLIMITRBT off
  set rateEdit 1024000
  click EditButton
  expect-no-message
  wait-idle
  select ListView1 0
  expect NOLIMITRBT off
  expect rateEdit 64
  check NOLIMITRBT on
  click EditButton
  wait-idle
  expect-cell ListView1 0 2 "No Limit"
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 3u);
    // The instance is port and class: row 0 is 1.0 and row 79 is 10.7. In the last request the
    // rate 0 stands for No Limit.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kCos + ".4.1.0=64"}));
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kCos + ".4.10.7=1024000"}));
    EXPECT_EQ(Bindings(sets[2]), (std::vector<std::string>{kCos + ".4.1.0=0"}));
}

// Each request the switch received, in order, as "operation OID" of its first
// binding.
std::vector<std::string> RequestsInOrder(ModuleRun &run) {
    std::vector<std::string> requests;
    // The log covers reads as well as sets, and the polling test depends on those reads.
    for (const auto &entry : LogEntries(run))
        requests.push_back(entry["operation"].toString().toStdString() + " " +
                           entry["bindings"].toArray()[0].toObject()["oid"].toString().toStdString());
    return requests;
}

bool StartsWith(const std::string &text, const std::string &prefix) { return text.rfind(prefix, 0) == 0; }

const std::string kInPauseFrames = "1.3.6.1.2.1.10.7.10.1.3";
const std::string kControlTable = "1.3.6.1.2.1.10.7.9.1";
const std::string kOpenPause = "menu \"Basic Configuration\" EtherLike-MIB \"Dot3 Pause Table\"\n  wait-idle\n";

// With an interval of 2s, a sleep of 4500 ms has room for polls at 2 and 4 seconds. The last sleep
// comes after the window is closed, so that a timer still running would leave a read in the log.
TEST(Dot3Windows, CounterPollFollowsTheSelectedPortAndStopsWhenTheWindowCloses) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(kOpenPause + R"script(
  expect-caption "Dot3 Pause Table: 127.0.0.1"
  expect-rows ListView1 10
  select ListView1 2
  expect edtIndex 3
  expect-no-message
  expect-cell ListView2 0 1 '[0-9]*'
  set cbxInterval 2s
  sleep 4500
  # The polls move to the port chosen next; the interval stays.
  select ListView1 3
  expect edtIndex 4
  expect cbxInterval 2s
  sleep 4500
  expect-no-message
  close
# The control window's table walk marks the moment the pause window closed.
menu "Basic Configuration" EtherLike-MIB "Dot3 Control Table"
  wait-idle
  close
sleep 4500
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;

    // The ports whose counters were read, up to the control window's walk;
    // then no counter read at all.
    std::vector<std::string> ports;
    // Becomes true with the first request under the control table and stays so; from then on a
    // counter read is an error.
    bool closed = false;
    for (const auto &request : RequestsInOrder(run)) {
        // The blank after get keeps out operations with longer names, and the final dot leaves the
        // port as the rest of the OID.
        const bool counterRead = StartsWith(request, "get " + kInPauseFrames + ".");
        if (closed) {
            EXPECT_FALSE(counterRead) << request << " after the window closed";
            continue;
        }
        closed = request.find(" " + kControlTable + ".") != std::string::npos;
        if (counterRead)
            ports.push_back(request.substr(request.rfind('.') + 1));
    }
    // Without this, the check for late reads could pass by not having run.
    EXPECT_TRUE(closed);
    // Port 3 on selection and at 2 s and 4 s, then port 4 likewise; a
    // loaded machine may lose the last poll of each.
    const auto firstOf4 = std::find(ports.begin(), ports.end(), "4");
    // Has to stop here: with no read of port 4, the ranges below would not separate the two
    // selections.
    ASSERT_NE(firstOf4, ports.end());
    EXPECT_GE(std::count(ports.begin(), firstOf4, "3"), 2) << ::testing::PrintToString(ports);
    EXPECT_GE(std::count(firstOf4, ports.end(), "4"), 2) << ::testing::PrintToString(ports);
    EXPECT_EQ(std::count(firstOf4, ports.end(), "3"), 0) << ::testing::PrintToString(ports);
    EXPECT_EQ(ports.front(), "3");
}

// The interval is set while port 4 is selected, so that its fall back to none on port 5 can be
// seen. Both cells are emptied, although the fault names one counter, and port 6 then reads
// normally.
TEST(Dot3Windows, UnreadableCounterOfOnePortIsAnErrorForThatPortOnly) {
    // The fault gives port 5's counter a wrong type; row 4 of the list is port 5.
    ModuleRun run({"--fault", "wrong-type=" + kInPauseFrames + ".5"});
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(kOpenPause + R"script(
  select ListView1 3
  expect-no-message
  expect-cell ListView2 0 1 '[0-9]*'
  set cbxInterval 5s
  select ListView1 4
  expect-message "Get data not completed."
  expect cbxInterval none
  expect-cell ListView2 0 1 ''
  expect-cell ListView2 1 1 ''
  select ListView1 5
  expect-no-message
  expect edtIndex 6
  expect-cell ListView2 0 1 '[0-9]*'
  expect-cell ListView2 1 1 '[0-9]*'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

} // namespace
