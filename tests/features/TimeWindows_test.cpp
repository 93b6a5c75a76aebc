// The time windows, the ARP table, the IPv6 static routes and the time
// ranges, opened through the main window's menu of the real module program
// against the simulated switch and driven by control names; what the switch
// received is read from its request log and with snmpget. The rule and text
// codecs the windows use are checked on their own first.
#include "features/system/CurrentTimeForm.h"
#include "features/system/Ipv6StaticRouteForm.h"
#include "features/system/SummerTimeRule.h"
#include "features/timerange/TimeRangeForm.h"
#include "tests/support/SwitchRequests.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kxt::test;

// Ends the test with the agent's failure text when the simulated switch is not up. It has to be a
// macro, since the return in ASSERT_TRUE would otherwise leave only a helper function.
#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

// Tests append the rest of the object name, and the scalars of the time windows end in index 0.
const std::string kEnterprise = "1.3.6.1.4.1.32473";

// ---- codecs ---------------------------------------------------------------------

TEST(SummerTimeRuleTexts, RepeatingRulesRoundTrip) {
    // Last Sunday of March 2:00 to last Sunday of October 3:00.
    EXPECT_EQ(EncodeRepeatRule({0, 0, 3, 2, 0}), "000001030200");
    // The fields are written as hexadecimal bytes, so month 10 becomes 0A, not 10.
    EXPECT_EQ(EncodeRepeatRule({0, 0, 10, 3, 0}), "0000010A0300");
    // The last value of each field, byte by byte: 04 is the week index, 00 is constant here, 07 is
    // weekday index 6 plus one, 0C is month 12, 17 is hour 23 and 3B is minute 59.
    EXPECT_EQ(EncodeRepeatRule({4, 6, 12, 23, 59}), "0400070C173B") << "23:59 is 173B";
    // The same rule in lower case, so decoding must not depend on the case of the digits.
    const auto decoded = DecodeRepeatRule("0000010a0300");
    ASSERT_TRUE(decoded);
    // The weekday byte 01 comes back as index 0, undoing the one added when encoding; month and
    // hour are taken as they are.
    EXPECT_EQ(decoded->weekdayIndex, 0);
    EXPECT_EQ(decoded->monthIndex, 10);
    EXPECT_EQ(decoded->hour, 3);
    // Characters that are not hexadecimal digits count 0.
    EXPECT_EQ(DecodeRepeatRule("0x0001030200")->weekIndex, 0);
    // Eleven characters, one short of six whole bytes, give no rule at all, whereas a bad digit in
    // a text of the right length is tolerated.
    EXPECT_FALSE(DecodeRepeatRule("00000103020"));
    struct Case {
        const char *name;
        RepeatRuleFields fields;
    };
    // -1 marks a field with no usable value, be it a box without a choice or an edit without a
    // number. Hour 24 and minute 60 lie just past the last valid values.
    const Case refused[] = {{"no weekday chosen", {0, -1, 3, 2, 0}}, {"no month chosen", {0, 0, -1, 2, 0}},
                            {"hour 24", {0, 0, 3, 24, 0}},          {"minute 60", {0, 0, 3, 2, 60}},
                            {"hour not a number", {0, 0, 3, -1, 0}}};
    for (const auto &c : refused)
        EXPECT_FALSE(EncodeRepeatRule(c.fields)) << c.name;
}

TEST(SummerTimeRuleTexts, AnnualRulesKnowTheLengthOfEachMonth) {
    // The annual rule has four bytes, day, month, hour and minute: 28 is 1C, followed by 02, 02
    // and 00.
    EXPECT_EQ(EncodeAnnualRule({28, 2, 2, 0}), "1C020200");
    // The upper end of every field: 31 is 1F, 12 is 0C, 23 is 17 and 59 is 3B.
    EXPECT_EQ(EncodeAnnualRule({31, 12, 23, 59}), "1F0C173B");
    EXPECT_FALSE(EncodeAnnualRule({31, 4, 2, 0})) << "31 April";
    EXPECT_FALSE(EncodeAnnualRule({29, 2, 2, 0})) << "29 February: the rule has no leap years";
    EXPECT_FALSE(EncodeAnnualRule({1, 0, 2, 0})) << "a day of no month";
    EXPECT_FALSE(EncodeAnnualRule({1, -1, 2, 0})) << "no month chosen";
    const auto decoded = DecodeAnnualRule("1F0A0300");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->day, 31);
    // The month has no offset, so byte 0A is month 10 and 0 stays free for "no month", which the
    // encoder refuses.
    EXPECT_EQ(decoded->monthIndex, 10);
    // The whole text has to be a number. "1a" does not count as 1, nor an empty edit as 0; both
    // become -1, which the encoders above refuse, so a field left empty cannot go out as midnight.
    EXPECT_EQ(TypedNumber("12"), 12);
    EXPECT_EQ(TypedNumber("1a"), -1);
    EXPECT_EQ(TypedNumber(""), -1);
}

TEST(TimeTexts, CapacityClockAndAddressChecks) {
    // The capacities are bits counted from the top of the byte: 80 is systemTime, 40 SNTP, 20
    // SummerTime and 10 realTimeClock. E0 therefore names the first three.
    EXPECT_EQ(TimeCapacityText("E0"), " systemTime,SNTP,SummerTime");
    // The leading space stays and SNTP brings its comma along even when systemTime is missing, so
    // the text begins with a space and a comma.
    EXPECT_EQ(TimeCapacityText("40"), " ,SNTP");
    EXPECT_EQ(TimeCapacityText("F0"), " systemTime,SNTP,SummerTime,realTimeClock");
    // Without a byte even the leading space is absent.
    EXPECT_EQ(TimeCapacityText(""), "");

    // 2024 is a leap year, so 29 February exists; the same day in 2023 is among the refused texts
    // below. Month, hour and minute need no leading zeros.
    EXPECT_TRUE(IsValidClockText("2024-2-29,12:0:0.0"));
    EXPECT_TRUE(IsValidClockText("2007-5-26,15:30:15.0,+8:0"));
    EXPECT_TRUE(IsValidClockText("2007-5-26,15:30:15.0,-5:30"));
    // Each text breaks one rule: a day the month lacks, hour 24, missing seconds, no time, a zone
    // without minutes, trailing characters, and a zone sign that is neither plus nor minus.
    for (const char *text : {"2023-2-29,12:0:0.0", "2024-4-31,12:0:0.0", "2024-1-1,24:0:0.0", "2024-1-1,12:0",
                             "2024-1-1", "2024-1-1,12:0:0.0,+8", "2024-1-1,12:0:0.0x", "2024-1-1,12:0:0.0,*8:0"})
        EXPECT_FALSE(IsValidClockText(text)) << text;

    // Exactly 32 hexadecimal digits in either case pass. One digit fewer, one more, or a colon as
    // in the usual notation is refused.
    EXPECT_TRUE(IsIpv6HexText("FE800000000000000000000000000001"));
    EXPECT_TRUE(IsIpv6HexText("fe800000000000000000000000000001"));
    EXPECT_FALSE(IsIpv6HexText("FE80000000000000000000000000001"));
    EXPECT_FALSE(IsIpv6HexText("FE8000000000000000000000000000011"));
    EXPECT_FALSE(IsIpv6HexText("FE80:000000000000000000000000001"));
}

TEST(TimeRangeDays, WrittenUpperCaseAndReadCaseSensitively) {
    // Index 0 is Monday and 6 is Sunday. Monday is written without a comma, while a later day
    // brings its own, so Saturday alone gives ",SAT".
    EXPECT_EQ(DaysText({true, false, true, false, false, false, true}), "MON,WED,SUN");
    EXPECT_EQ(DaysText({false, false, false, false, false, true, false}), ",SAT");
    // Reading expects the mixed-case names that the switch answers with. The upper-case form that
    // the window sends matches no day and gives seven times false.
    EXPECT_EQ(DaysOf("Mon,Tue,Wed,Thu,Fri"), (std::array<bool, 7>{true, true, true, true, true, false, false}));
    EXPECT_EQ(DaysOf("MON,TUE"), (std::array<bool, 7>{}));
}

// ---- windows --------------------------------------------------------------------

const std::string kOpenCurrentTime = "menu \"Basic Configuration\" \"Time Management\" \"Current Time\"\n  wait-idle\n";

TEST(CurrentTimeWindow, ShowsTheCapacityAndSetsOnlyDatesThatExist) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The two dates differ only in the year, so the refusal of 2023 can only come from the
    // calendar check. After Get the seconds are left open, because the switch's clock runs on
    // between the set and the read.
    const auto result = run.Run(kOpenCurrentTime + R"script(
  expect-caption "Current Time: 127.0.0.1"
  expect timecapacityEdit ' systemTime,SNTP,SummerTime'
  expect cbxReset true
  set currentclockEdit ''
  click SetButton
  expect-message 'The Current Edit should not be empty!'
  set currentclockEdit 2023-2-29,12:0:0.0
  click SetButton
  expect-message 'The Current Clock must be a valid date and time*'
  set currentclockEdit 2024-2-29,12:0:0.0
  click SetButton
  wait-idle
  expect-no-message
  click GetButton
  wait-idle
  expect currentclockEdit '2024-2-29,12:0:*'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    // The eleven bytes of a DateAndTime: 07E8 is 2024, 02 the month, 1D day 29, 0C hour 12, then
    // minutes, seconds and tenths as 00. 2B is the plus sign of a zone of 0:0, sent although no
    // zone was typed.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kEnterprise + ".12.10.2.0=07E8021D0C0000002B0000"}));
    // Fourteen characters are the opening quote and the text up to the hour, so the minutes that
    // pass during the test do not matter.
    EXPECT_EQ(SnmpGetValue(run, kEnterprise + ".12.10.10.1.0").substr(0, 14), "\"2024-02-29 12");
}

const std::string kOpenNetworkTime = "menu \"Basic Configuration\" \"Time Management\" \"Network Time\"\n  wait-idle\n";

TEST(NetworkTimeWindow, SendsOnlyTheTickedFieldsAndChecksTickedServers) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(kOpenNetworkTime + R"script(
  expect-caption "Network Time: 127.0.0.1"
  expect CBox_TimeSate disabled
  expect ED_TimeSource system
  expect-enabled ED_TimeSource no
  # Nothing ticked: nothing to send.
  click Button_SetChecked
  expect-no-message
  set ED_Server1IPAddress 10.1.1.300
  set ED_PollInterval 60
  check CheckBox_Server1IP on
  check CheckBox_PollInterval on
  click Button_SetChecked
  expect-message 'Please input a valid ip'
  check CheckBox_Server1IP off
  click Button_SetChecked
  wait-idle
  expect-no-message
  expect CheckBox_PollInterval off
  expect ED_PollInterval 60
  click Button_CheckAll
  expect CheckBox_TimeState on
  expect CheckBox_Server2IP on
  click Button_ClearAll
  expect CheckBox_TimeState off
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    // The poll interval alone: the server address was unticked, so it must not show up here.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kEnterprise + ".12.10.11.5.0=60"}));
}

TEST(NetworkTimeWindow, SetCheckedThatCannotSendSaysWhy) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // An empty selection is explained in the status line only, while a ticked but empty interval
    // raises a message and takes the focus.
    const auto result = run.Run(kOpenNetworkTime + R"script(
  click Button_SetChecked
  expect-status '*nothing was sent*'
  check CheckBox_PollInterval on
  set ED_PollInterval ''
  click Button_SetChecked
  expect-message 'Please input a poll interval from 30 to 99999 seconds.'
  expect-focus ED_PollInterval
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_TRUE(Sets(run).empty());
}

const std::string kOpenSummerTime = "menu \"Basic Configuration\" \"Time Management\" \"Summer Time\"\n  wait-idle\n";

TEST(SummerTimeWindow, RepeatingRuleGoesOutAsItsTextsAndReadsBack) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The rule fields stay hidden until the status box calls for them, so the status has to be
    // chosen before they are filled in. After the set the window is refreshed, so the last
    // expectations compare what the switch stored, not what was typed.
    const auto result = run.Run(kOpenSummerTime + R"script(
  expect cbxTimeStatus disable
  expect-visible cbxRepeatMonthS no
  expect-visible edtAnnualDayS no
  set cbxTimeStatus repeating
  expect-visible cbxRepeatMonthS yes
  check CheckBox1 on
  check CheckBox3 on
  check CheckBox4 on
  set cbxRepeatMonthS Mar
  set cbxRepeatWeekS last
  set cbxRepeatWeekdayS Sun
  set edtRepeatHS 2
  set edtRepeatMS 0
  set cbxRepeatMonthE Oct
  set cbxRepeatWeekE last
  set cbxRepeatWeekdayE Sun
  set edtRepeatHE 3
  set edtRepeatME 0
  click btnSet
  wait-idle
  expect-no-message
  expect CheckBox3 off
  click btnRefresh
  wait-idle
  expect cbxTimeStatus repeating
  expect cbxRepeatMonthE Oct
  expect edtRepeatHE 3
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    // The status goes out in a set of its own, ahead of the rules.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kEnterprise + ".12.10.12.1.0=1"}));
    // Start and end share one set, as the window insists on having both. Month 3 at 2:00 ends in
    // 030200 and month 10 at 3:00 in 0A0300.
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kEnterprise + ".12.10.12.3.0=000001030200",
                                                           kEnterprise + ".12.10.12.4.0=0000010A0300"}));
}

TEST(SummerTimeWindow, RefusalsSendNothing) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // Each refusal leaves the window open for the next. A start without its end is refused before
    // the dates are looked at; with both ticked, 31 April and 29 February fail in the encoder's
    // month check. The last click has both repeat boxes ticked but fields that the script never
    // filled.
    const auto result = run.Run(kOpenSummerTime + R"script(
  check CheckBox2 on
  set edtTimeOffset 45
  click btnSet
  expect-message 'Time Offset error!'
  check CheckBox2 off
  set cbxTimeStatus annual
  check CheckBox5 on
  click btnSet
  expect-message 'The Annual Summer Time Start and Annual Summer Time End should be set together!'
  check CheckBox6 on
  set edtAnnualDayS 31
  set cbxAnnualMonthS Apr
  set edtAnnualHS 2
  set edtAnnualMS 0
  set edtAnnualDayE 1
  set cbxAnnualMonthE Oct
  set edtAnnualHE 3
  set edtAnnualME 0
  click btnSet
  expect-message 'time error!!'
  set edtAnnualDayS 29
  set cbxAnnualMonthS Feb
  click btnSet
  expect-message 'time error!!'
  # The status box's change unticks the rule boxes.
  set cbxTimeStatus repeating
  expect CheckBox5 off
  check CheckBox3 on
  click btnSet
  expect-message 'The Repeat Summer Time Start and Repeat Summer Time End should be set together!'
  check CheckBox4 on
  click btnSet
  expect-message 'time error!!'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    // The status box was changed twice on the way, so this also shows that a change in the window
    // alone writes nothing.
    EXPECT_TRUE(Sets(run).empty());
}

const std::string kArp = "1.3.6.1.2.1.4.35.1";
const std::string kOpenArp = "menu \"Basic Configuration\" \"MIB II\" \"ARP Table\"\n  wait-idle\n";

TEST(ArpWindow, AddSendsTheRowWithItsMacAndDeleteHitsTheSelectedRow) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // AddBtn is first the table window's button and then the dialog's button of the same name.
    // C0A8001 has seven digits, one too few. The dashes in the MAC address are accepted and
    // removed before sending. Closing an unused Add dialog must not change which row Edit and
    // Delete act on, and row 0 is 0A5A5A01, that is 10.90.90.1.
    const auto result = run.Run(kOpenArp + R"script(
  expect-caption "ARP: 127.0.0.1"
  expect-rows ListView1 2
  expect StaticText 2
  expect-enabled EditBtn no
  click AddBtn
  expect-caption "ARP Add:127.0.0.1"
  set IndexEdit 5
  set IPEdit C0A8001
  set MACEdit 00-1B-21-3C-4D-5E
  click AddBtn
  expect-message 'Please input the IP address as 8 hexadecimal digits*'
  set IPEdit C0A80001
  click AddBtn
  wait-idle
  expect-no-message
  expect-rows ListView1 3
  # Select a row, open Add and close it: Edit and Delete still mean the selected row.
  select ListView1 0
  expect-enabled EditBtn yes
  click AddBtn
  click CloseBtn
  click EditBtn
  expect-caption "ARP Edit:127.0.0.1"
  expect IPEdit 0A5A5A01
  expect-enabled IPEdit no
  click CloseBtn
  click DelBtn
  wait-idle
  expect-rows ListView1 2
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 2u);
    // The row's index: interface 5, address type 1 for IPv4, length 4, then the address C0A80001
    // as 192.168.0.1.
    const std::string row = ".5.1.4.192.168.0.1";
    // Column 4 is the MAC address, column 6 the type with 4 for static, and column 8 the row
    // status with 4 for createAndGo.
    EXPECT_EQ(Bindings(sets[0]),
              (std::vector<std::string>{kArp + ".4" + row + "=001B213C4D5E", kArp + ".6" + row + "=4",
                                        kArp + ".8" + row + "=4"}));
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kArp + ".8.1.1.4.10.90.90.1=6"}));
}

TEST(ArpWindow, AddPressedWhileTheTableIsReadGoesOutOnceAfterTheWalk) {
    // Slow answers: the dialog's Add comes while the first walk still runs.
    ModuleRun run({"--fault", "delay=300"});
    ASSERT_SWITCH_RUNNING(run);
    // The menu line is written out here because kOpenArp would wait for the walk to end, and the
    // click has to come before that.
    const auto result = run.Run(R"script(
menu "Basic Configuration" "MIB II" "ARP Table"
  click AddBtn
  set IndexEdit 5
  set IPEdit C0A80001
  set MACEdit 001B213C4D5E
  click AddBtn
  wait-idle
  expect-no-message
  expect-rows ListView1 3
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    // One set, so the held-back Add is neither lost nor sent twice. It also makes sure that the
    // search below finds a set.
    ASSERT_EQ(Sets(run).size(), 1u);
    // The walk had ended (its answers came first) before the row went out.
    const auto operations = Operations(run);
    const auto set = std::find(operations.begin(), operations.end(), "set");
    // Only the requests ahead of the set are counted. Had Add cut into the walk, fewer than three
    // would come before it.
    EXPECT_GE(std::count(operations.begin(), set, "getnext"), 3) << "two rows and the end of the table";
}

const std::string kRoute = "1.3.6.1.4.1.32473.12.26.3.1.1";
const std::string kOpenRoutes = "menu \"Layer 3\" \"IPv6 Management\" \"IPv6 Static Route Table\"\n  wait-idle\n";

TEST(Ipv6RouteWindow, DefaultRouteWithoutMetricSendsOnlyItsStatus) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The script is kept in a string because the loop below adds a group of steps for each bad
    // address.
    std::string script = kOpenRoutes + R"script(
  expect-caption "IPV6 Static Route Table: 127.0.0.1"
  expect-rows ListView1 1
  expect-enabled btnDelete no
  click btnAddDefault
  expect-caption "IPV6 Static Route(Add default): 127.0.0.1"
  expect edtDst 00000000000000000000000000000000
  expect-enabled edtPrefix no
  click btnSet
  expect-message 'Please Set Next Hop Address'
  set edtInterface System
)script";
    // A 33rd digit cannot be typed into the edit; 31 digits and a colon reach the check.
    for (const char *nextHop : {"FE80000000000000000000000000001", "FE80:000000000000000000000000001"})
        script += std::string("  set edtNextHop ") + nextHop +
                  "\n  click btnSet\n  expect-message 'Please input a valid IPv6 address'\n";
    // A next hop equal to the all-zero destination is well formed, so it passes the format check
    // and is caught by the comparison that follows.
    script += "  set edtNextHop 00000000000000000000000000000000\n  click btnSet\n"
              "  expect-message 'Duplicate IP address, Please input a valid Next Hop'\n"
              "  set edtNextHop FE800000000000000000000000000001\n";
    // The metric is emptied on purpose: an optional value left blank must be left out of the set,
    // not sent as 0. The new route has the lowest index, so it is row 0 when it is deleted.
    script += R"script(
  set edtMetric ''
  click btnSet
  wait-idle
  expect-no-message
  expect-rows ListView1 2
  select ListView1 0
  click btnDelete
  wait-idle
  expect-rows ListView1 1
  expect-enabled btnDelete no
  close
)script";
    const auto result = run.Run(script);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 2u);
    // The index in order: sixteen zero bytes of destination, prefix length 0, the interface name
    // as its length 6 and the character codes of "System", then the next hop with FE as 254 and 80
    // as 128.
    const std::string route = ".0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.6.83.121.115.116.101.109"
                              ".254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1";
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kRoute + ".8" + route + "=4"}));
    // The same index with status 6, so Delete removed the added route and not the one the table
    // began with.
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kRoute + ".8" + route + "=6"}));
}

const std::string kRange = "1.3.6.1.4.1.32473.12.50.3.1.1";
const std::string kOpenRanges = "menu \"Layer 2\" \"Time Range\" \"Time Range Management\"\n  wait-idle\n";

// Gives the form in which the request log shows text, two upper-case digits for a byte: ",SAT"
// becomes 2C534154. Going through unsigned char keeps the index within the table for bytes above
// 7F, which could be negative as plain char.
std::string Hex(const std::string &text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

TEST(TimeRangeWindow, DaysGoOutUpperCaseAndComeBackInTheSwitchsForm) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The window asks for weekdays, start and end in that order, so each refused Add fills in just
    // the next field. Selecting a row locks the name and Add, since the name is the row's index.
    // The window does not compare start with end, so the range "late" is sent and the switch's
    // refusal has to reach both message and status line.
    const auto result = run.Run(kOpenRanges + R"script(
  expect-caption "Time Range: 127.0.0.1"
  expect-rows ListView1 1
  expect-enabled btnSet no
  click btnAdd
  expect-message 'Please select the weekdays'
  set edtName lab
  check CheckBox1 on
  check CheckBox3 on
  check CheckBox7 on
  click btnAdd
  expect-message 'Please select the daily start time'
  set edtStart 08:00:00
  click btnAdd
  expect-message 'Please select the daily end time'
  set edtEnd 09:30:00
  click btnAdd
  wait-idle
  expect-no-message
  expect-rows ListView1 2
  select ListView1 lab
  expect CheckBox1 on
  expect CheckBox2 off
  expect CheckBox3 on
  expect CheckBox7 on
  expect-enabled edtName no
  expect-enabled btnAdd no
  # Only Saturday: the days text begins with a comma.
  check CheckBox1 off
  check CheckBox3 off
  check CheckBox7 off
  check CheckBox6 on
  click btnSet
  wait-idle
  expect-no-message
  expect CheckBox6 off
  select ListView1 lab
  expect CheckBox6 on
  expect CheckBox1 off
  click btnDelete
  wait-idle
  expect-rows ListView1 1
  # A start after the end is the switch's to refuse.
  set edtName late
  check CheckBox2 on
  set edtStart 10:00:00
  set edtEnd 09:00:00
  click btnAdd
  expect-message '*Inconsistent Value!*'
  wait-idle
  expect-status '*Inconsistent Value!*'
  expect-rows ListView1 1
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    // Add, Set, Delete and the refused Add; the three clicks that the window stopped itself leave
    // none.
    ASSERT_EQ(sets.size(), 4u);
    // The name is the index: its length 3, then the codes of 'l', 'a' and 'b'.
    const std::string lab = ".3.108.97.98";
    // Days, start and end go out as text, shown in hexadecimal, together with the row status 4,
    // createAndGo.
    EXPECT_EQ(Bindings(sets[0]),
              (std::vector<std::string>{kRange + ".2" + lab + "=" + Hex("MON,WED,SUN"),
                                        kRange + ".3" + lab + "=" + Hex("08:00:00"),
                                        kRange + ".4" + lab + "=" + Hex("09:30:00"), kRange + ".5" + lab + "=4"}));
    // Without Monday the text keeps its leading comma on the way to the switch. The delete below
    // carries "Sat" instead, the form read back from the switch.
    EXPECT_EQ(Bindings(sets[1])[0], kRange + ".2" + lab + "=" + Hex(",SAT"));
    // Delete sends every column of the selected range, its status destroy.
    EXPECT_EQ(Bindings(sets[2]),
              (std::vector<std::string>{kRange + ".2" + lab + "=" + Hex("Sat"),
                                        kRange + ".3" + lab + "=" + Hex("08:00:00"),
                                        kRange + ".4" + lab + "=" + Hex("09:30:00"), kRange + ".5" + lab + "=6"}));
    // A refused set is logged like the others, with the error in its answer; 12 is SNMP's number
    // for inconsistentValue.
    EXPECT_EQ(sets[3]["error-status"].toInt(), 12) << "inconsistentValue";
}

} // namespace
