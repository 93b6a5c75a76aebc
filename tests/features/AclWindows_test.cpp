// The ACL and CPU interface filtering windows, opened through the main
// window's menu in the real module program against the simulated switch,
// driven by control names; what the switch received is read from its
// request log, what it holds with snmpget.
#include "VnNML/core/VnEnterprise.h"
#include "tests/support/ModuleRun.h"
#include "tests/support/SwitchRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kxt::test::Bindings;
using kxt::test::ModuleRun;
using kxt::test::Sets;
using kxt::test::SnmpGetValue;
using Texts = std::vector<std::string>;

// Each of these ends where the column number follows, and the instance comes after that.
// kIpProfile + ".19.7" is column 19 of profile 7; rules have two instance parts, so kIpRule +
// ".20.1.3" is column 20 of access ID 3 in profile 1.
const std::string kIpProfile = ENTERPRISE_ROOT ".12.9.2.2.1";
const std::string kEthernetProfile = ENTERPRISE_ROOT ".12.9.2.1.1";
const std::string kEthernetRule = ENTERPRISE_ROOT ".12.9.3.1.1";
const std::string kIpv6Rule = ENTERPRISE_ROOT ".12.9.3.4.1";
const std::string kIpv6Profile = ENTERPRISE_ROOT ".12.9.2.4.1";
const std::string kCpuEthernetProfile = ENTERPRISE_ROOT ".12.9.4.1.1";
const std::string kCpuEthernetRule = ENTERPRISE_ROOT ".12.9.5.1.1";
const std::string kCpuIpv6Profile = ENTERPRISE_ROOT ".12.9.4.4.1";
const std::string kCpuIpv6Rule = ENTERPRISE_ROOT ".12.9.5.4.1";
const std::string kCpuContentProfile = ENTERPRISE_ROOT ".12.9.4.3.1";
const std::string kCpuIpProfile = ENTERPRISE_ROOT ".12.9.4.2.1";
const std::string kContentProfile = ENTERPRISE_ROOT ".12.9.2.10.1.1";
const std::string kContentRule = ENTERPRISE_ROOT ".12.9.3.10.1.1";
const std::string kIpRule = ENTERPRISE_ROOT ".12.9.3.2.1";
const std::string kCpuIpRule = ENTERPRISE_ROOT ".12.9.5.2.1";
// Eight octets as sixteen hex digits, one bit for each port with port 1 as the highest. Port 1
// alone is 8000000000000000, port 2 alone 4000000000000000, and ports 1 and 3 together begin with
// A, binary 1010.
const std::string kNoPorts = "0000000000000000";

// The bindings of each set the switch received, from set `first` on: the
// sets before it are another manager's, not the window's.
std::vector<Texts> SetBindings(ModuleRun &run, std::size_t first = 0) {
    // Splits each logged set into its bindings and keeps the order of arrival, so that index 0 is
    // the window's first write. If nothing was logged from `first` on, the result is empty.
    const auto all = Sets(run);
    std::vector<Texts> sets;
    for (std::size_t i = first; i < all.size(); ++i)
        sets.push_back(Bindings(all[i]));
    return sets;
}

// Creates rows before the window opens, as another manager would; returns
// how many sets the switch has received by then, where the window's begin.
std::size_t Create(ModuleRun &run, const std::vector<std::string> &rowStatusOids) {
    // Rows are created in the order given, so list a profile before a rule that belongs to it. The
    // value 4 is createAndGo, which makes and activates the row in one set.
    for (const auto &oid : rowStatusOids) {
        const auto result =
            kxt::test::runCommand({"snmpset", "-v2c", "-c", "private", run.agent().peer(), oid, "i", "4"});
        // EXPECT is used because googletest's ASSERT macros cannot stand in a function that
        // returns a value. A failed row is reported and the test goes on.
        EXPECT_EQ(result.exitCode, 0) << oid << ": " << result.err;
    }
    // The returned offset is right only if each row left exactly one entry in the log, so this is
    // checked before a test relies on it.
    const std::size_t created = Sets(run).size();
    EXPECT_EQ(created, rowStatusOids.size()) << "one logged set for each row created";
    return created;
}

// A macro because ASSERT_TRUE leaves only the function it stands in. Expanded in the test body, it
// ends the test itself when the simulated switch did not start.
#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

TEST(IpProfileWindow, WithholdsByProtocolAndSendsTheUserMaskAsItsNumber) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"kxs(
menu "Layer 2" ACL "IP Mask"
wait-idle
expect-caption "IP Mask: 127.0.0.1"
click BT_Add
expect-message "IP Mask ID must be set."
set IPIDEdit 7
set IpAddMaskStateComboBox dst-src-ip-addr
set IpAddMaskSrcEdit 10.00.0.1
click BT_Add
expect-message "Please input a valid ip"
set IpAddMaskSrcEdit 255.255.0.0
set UseProTypeComBo tcp
set TCPOptionComBo dst-addr
set TCPUDPSrcMaskEdit 1234
set TCPUDPDstPortMaskEdit 00-FF
click BT_Add
expect-message "Invalid Mask!"
set TCPUDPDstPortMaskEdit 00FF
click BT_Add
expect-message "Row Status must be createAndGo."
set RowStatusComBo createAndGo
click BT_Add
wait-idle
expect-no-message
expect-cell ListView1 0 0 7
set IPIDEdit 7
set RowStatusComBo createAndGo
click BT_Add
expect-message "There is already a record with the same IP Mask ID. Please modified it."
set IPIDEdit 8
set UseProTypeComBo protocolId
set ProOptionComBo enable
set ProIDMaskEdit 0G
click BT_Add
expect-message "Invalid Mask!"
set ProIDMaskEdit FF
click BT_Add
wait-idle
expect-no-message
select ListView1 0
expect-enabled BT_Add no
click BT_Delete
wait-idle
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string id7 = ".7", id8 = ".8";
    // tcp with TCP option dst-addr: the destination port mask goes, the
    // source mask, the UDP option, ICMP, IGMP and protocol ID do not.
    const Texts tcp = {kIpProfile + ".2.7=1",      kIpProfile + ".3.7=4",  kIpProfile + ".4.7=255.255.0.0",
                       kIpProfile + ".6.7=2",      kIpProfile + ".7.7=4",  kIpProfile + ".10.7=2",
                       kIpProfile + ".13.7=00FF",  kIpProfile + ".14.7=2", kIpProfile + ".19.7=4"};
    // protocolId: the user mask FF is the INTEGER 255.
    const Texts protocolId = {kIpProfile + ".2.8=1",  kIpProfile + ".3.8=4",  kIpProfile + ".6.8=2",
                              kIpProfile + ".7.8=6",  kIpProfile + ".16.8=1", kIpProfile + ".17.8=255",
                              kIpProfile + ".19.8=4"};
    const auto sets = SetBindings(run);
    // Two Adds and one Delete. The six clicks on Add that were answered with a message sent
    // nothing.
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0], tcp);
    EXPECT_EQ(sets[1], protocolId);
    EXPECT_EQ(sets[2], (Texts{kIpProfile + ".19.7=6"})) << "Delete sends the row status alone";
    // Read back from the switch to show that 255 arrived as a number and that deleting profile 7
    // left profile 8 alone.
    EXPECT_EQ(SnmpGetValue(run, kIpProfile + ".17.8"), "255");
}

// With tcp and dst-addr the protocol rule would let the destination port mask through, so here
// only its being empty keeps it out of the set.
TEST(IpProfileWindow, AnEmptyPortMaskIsNeverSentWhateverTheProtocolRule) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"kxs(
menu "Layer 2" ACL "IP Mask"
wait-idle
set IPIDEdit 9
set UseProTypeComBo tcp
set TCPOptionComBo dst-addr
set RowStatusComBo createAndGo
click BT_Add
wait-idle
expect-no-message
expect-cell ListView1 0 0 9
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run);
    ASSERT_EQ(sets.size(), 1u);
    // rfind with position 0 looks only at the start of the text, so npos means that the binding
    // does not belong to column 13.
    for (const std::string &binding : sets[0])
        EXPECT_EQ(binding.rfind(kIpProfile + ".13.", 0), std::string::npos) << "empty mask sent: " << binding;
    // createAndGo is sent as 4, and the switch then holds the row as 1, which is active.
    EXPECT_EQ(SnmpGetValue(run, kIpProfile + ".19.9"), "1") << "the profile is made and active";
}

// One rule to add and what the switch must hold afterwards. The access ID is different in each
// case, because it is the last part of the instance and equal ones would name the same rule.
struct PermitCase {
    const char *choice; // "" leaves Permit unticked
    const char *access;
    const char *held;   // the rule's Permit column on the switch
};

TEST(IpRuleWindows, AddCreatesRulesWithEveryPermitValue) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // Profile 1 is made first, because all four rules below are added to it.
    const std::size_t windowSets = Create(run, {kIpProfile + ".19.1"});
    const PermitCase cases[] = {
        {"deny", "1", "1"}, {"permit", "2", "2"}, {"mirror", "3", "3"}, {"", "4", nullptr},
    };
    // The script is put together in a loop, since the four Adds differ only in their access ID and
    // Permit choice. All of them run in one window, so a tick left over from one Add would show up
    // in the next.
    std::string script = "menu \"Layer 2\" ACL \"IP Rule\"\nwait-idle\n";
    for (const PermitCase &c : cases) {
        script += "set IPRuleEdit 1\nset AccessIDEdit " + std::string(c.access) + "\n";
        if (*c.choice)
            script += "check cbxPermit on\nset PermitComboBox " + std::string(c.choice) + "\n";
        // The smallest Add: the two IDs and Row Status.
        script += "check cbxRow on\nset RowComboBox createAndGo\nclick Add\nwait-idle\nexpect-no-message\n";
    }
    // The 4 is the number of cases; change it together with the table above.
    script += "expect-rows ListView1 4\nclose\n";
    const auto result = run.Run(script);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run, windowSets);
    // Stops the test on a wrong count, because the loop below uses the same index for cases and
    // sets.
    ASSERT_EQ(sets.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const PermitCase &c = cases[i];
        SCOPED_TRACE(c.access);
        // Profile 1, then the access ID: the mirror case has instance .1.3, and column 20 there
        // must hold 3.
        const std::string instance = ".1." + std::string(c.access);
        EXPECT_EQ(SnmpGetValue(run, kIpRule + ".22" + instance), "1") << "the rule is active";
        if (c.held)
            EXPECT_EQ(SnmpGetValue(run, kIpRule + ".20" + instance), c.held);
        // Checked only for the case without a Permit choice, where column 20 must not appear in
        // the set at all. It is the last case, so it also shows that the earlier ticks have not
        // carried over.
        for (const std::string &binding : sets[i])
            if (!c.held)
                EXPECT_EQ(binding.rfind(kIpRule + ".20.", 0), std::string::npos) << "unticked Permit sent";
    }
}

TEST(CpuIpRuleWindow, IcmpTypeAndCodeGoOutAndAPlainAddIsSent) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // This is the row status of profile 2 in the table of kCpuIpProfile, the profile both rules
    // below belong to.
    const std::size_t windowSets = Create(run, {ENTERPRISE_ROOT ".12.9.4.2.1.19.2"});
    const auto result = run.Run(R"kxs(
menu "Layer 2" "CPU Interface Filtering" "IP Rule (CPU Interface Filtering)"
wait-idle
set IPRuleEdit 2
set AccessIDEdit 1
check cbxProtocol on
set ProtocolComboBox icmp
check cbxType on
set TypeEdit 8
check cbxCode on
set CodeEdit 0
check cbxRow on
set RowStatusComboBox createAndGo
click Add
wait-idle
expect-no-message
set IPRuleEdit 2
set AccessIDEdit 2
check cbxRow on
set RowStatusComboBox createAndGo
click Add
wait-idle
expect-no-message
expect-rows ListView1 2
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    ASSERT_EQ(SetBindings(run, windowSets).size(), 2u);
    // Column 8, profile 2, access ID 1. The second rule differs only in its access ID and so ends
    // in .2.2.
    EXPECT_EQ(SnmpGetValue(run, kCpuIpRule + ".8.2.1"), "8");
    // A code of 0 is a value like any other and must not be taken for an empty field.
    EXPECT_EQ(SnmpGetValue(run, kCpuIpRule + ".9.2.1"), "0");
    EXPECT_EQ(SnmpGetValue(run, kCpuIpRule + ".16.2.2"), "1") << "the plain rule is made too";
}

TEST(EthernetRuleWindow, SendsTheTickedFieldsAndShowsTheSwitchRefusal) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // Only profile 1 is made. The later Add for profile 9 therefore has no profile behind it, and
    // the switch refuses it with Inconsistent Value.
    const std::size_t windowSets = Create(run, {kEthernetProfile + ".8.1"});
    // The source address is first typed with eleven digits and the Ethernet type with three, each
    // one short, and the window refuses both before sending. The mask address may contain
    // separators, which the source field's correct entry does without.
    const auto result = run.Run(R"kxs(
menu "Layer 2" ACL "Ethernet Rule"
wait-idle
expect-caption "Ethernet Rule: 127.0.0.1"
set MaskIDEdit 1
set AccessEdit 2
check cbxRow on
click AddButton
wait-idle
expect-no-message
expect StaticText1 1
set MaskIDEdit 1
set AccessEdit 3
check cbxSource on
set SourceMACEdit 001B213C4D5
check cbxRow on
click AddButton
expect-message "Invalid MAC Address"
set SourceMACEdit 001B213C4D5E
check cbxEtherType on
set EthTypeEdit 080
click AddButton
expect-message "Invalid Ethernet Type"
set EthTypeEdit 0800
check chk_MaskSrcMac on
set edt_MaskSrcMac 00-1B-21-3C-4D-5E
check PortSelector_2 on
click AddButton
wait-idle
expect StaticText1 2
set MaskIDEdit 9
set AccessEdit 1
check cbxRow on
click AddButton
wait-idle
expect-message '*Inconsistent Value*'
expect-status 'Set: *Inconsistent Value*'
expect StaticText1 2
select ListView1 0
click DeleteButton
wait-idle
expect StaticText1 1
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run, windowSets);
    // Two good Adds, the one for profile 9 and the Delete. The switch logs a set even when it
    // refuses it, so the refused one counts, while clicks stopped by the window's own messages do
    // not.
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets[0], (Texts{kEthernetRule + ".14.1.2=" + kNoPorts, kEthernetRule + ".15.1.2=4"}))
        << "only Row Status ticked: the keys, the port list and Row Status";
    // Only port 2 was ticked, which is the second highest bit: binary 0100, so the port list
    // begins with 4.
    EXPECT_EQ(sets[1], (Texts{kEthernetRule + ".4.1.3=001B213C4D5E", kEthernetRule + ".7.1.3=0800",
                              kEthernetRule + ".14.1.3=4000000000000000", kEthernetRule + ".15.1.3=4",
                              kEthernetRule + ".23.1.3=001B213C4D5E"}))
        << "the separators of the mask go, never as zero digits";
    EXPECT_EQ(sets[2], (Texts{kEthernetRule + ".14.9.1=" + kNoPorts, kEthernetRule + ".15.9.1=4"}));
    // The first row in the list is access ID 2, the rule added first. Its row status is set to 6,
    // destroy.
    EXPECT_EQ(sets[3], (Texts{kEthernetRule + ".15.1.2=6"}));
    // The other rule must still be active after its neighbour was deleted.
    EXPECT_EQ(SnmpGetValue(run, kEthernetRule + ".15.1.3"), "1");
}

TEST(Ipv6RuleWindow, AsynchronousReadsStopAndWritesNeverShowOkAfterAFailure) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // Only profile 4 exists, so the second Add, for profile 5, is refused by the switch and not by
    // the window.
    const std::size_t windowSets = Create(run, {kIpv6Profile + ".7.4"});
    // The flow label needs eight digits, so 1234567 is refused and 12345678 goes out. After the
    // failed write the script stops and restarts the read, and the table must still show the
    // single good rule.
    const auto result = run.Run(R"kxs(
menu "Layer 2" ACL "IPv6 Rule"
wait-idle
expect-caption "IPv6 Rule: 127.0.0.1"
set edtRuleID 4
set edtRuleAccessID 1
check cbxRow on
click AddButton
expect-message "Permit option must be checked."
check cbxPermit on
check cbxRuleFlowlabel on
set edtRuleFlowlabel 1234567
click AddButton
expect-message "Invalid data!"
set edtRuleFlowlabel 12345678
click AddButton
wait-idle
expect-no-message
expect StaticText1 1
set edtRuleID 5
set edtRuleAccessID 1
check cbxRow on
check cbxPermit on
click AddButton
wait-idle
expect-message '*Inconsistent Value*'
expect-status 'Set: *Inconsistent Value*'
click StopButton
click GetButton
wait-idle
expect StaticText1 1
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run, windowSets);
    ASSERT_EQ(sets.size(), 2u);
    // Permit and Row Status were ticked without picking a value, and go out as 2 in column 10 and
    // 4 in column 12. The port list is sent although no port was chosen.
    EXPECT_EQ(sets[0], (Texts{kIpv6Rule + ".4.4.1=12345678", kIpv6Rule + ".10.4.1=2", kIpv6Rule + ".11.4.1=" + kNoPorts,
                              kIpv6Rule + ".12.4.1=4"}));
}

// Covers both uses of Edit in the CPU windows: with destroy ticked it deletes the rule, otherwise
// it writes the ticked fields into the existing row.
TEST(CpuRuleWindows, EditChangesInPlaceOrDeletesWithDestroyTicked) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The Ethernet rule is made along with its profile, because the first window starts by editing
    // a rule and not by adding one. Profile 3 is for the IPv6 window.
    const std::size_t windowSets =
        Create(run, {kCpuEthernetProfile + ".8.2", kCpuEthernetRule + ".9.2.1", kCpuIpv6Profile + ".7.3"});
    const auto result = run.Run(R"kxs(
menu "Layer 2" "CPU Interface Filtering" "Ethernet Rule (CPU Interface Filtering)"
wait-idle
expect StaticText1 1
select ListView1 0
check cbxIEEE802dot1P on
set IEEE8021pEdit 5
click EditButton
wait-idle
select ListView1 0
check cbxRow on
set RowComboBox destroy
click EditButton
wait-idle
expect StaticText1 0
close
menu "Layer 2" "CPU Interface Filtering" "IPv6 Rule(CPU Interface Filtering)"
wait-idle
set ProfileIDEdit 3
set AccessEdit 2
check cbxRow on
check cbxPermit on
click AddButton
expect-message "You must choose at least 1 port!"
check portSelector_1 on
click AddButton
wait-idle
expect StaticText1 1
select ListView1 0
check cbxClass on
set ClassEdit 7
check portSelector_3 on
click EditButton
wait-idle
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run, windowSets);
    // At least four sets are required because the checks below index them; a larger number would
    // not fail the test.
    ASSERT_GE(sets.size(), 4u);
    EXPECT_EQ(sets[0], (Texts{kCpuEthernetRule + ".6.2.1=5", kCpuEthernetRule + ".10.2.1=" + kNoPorts}))
        << "the ticked field and the port list, which has no tick box";
    EXPECT_EQ(sets[1], (Texts{kCpuEthernetRule + ".9.2.1=6"})) << "destroy ticked: the row status alone";
    // The first Add without a port was refused by the window, so this set has port 1 in its list:
    // highest bit set, first digit 8.
    EXPECT_EQ(sets[2], (Texts{kCpuIpv6Rule + ".7.3.2=2", kCpuIpv6Rule + ".8.3.2=4",
                              kCpuIpv6Rule + ".9.3.2=8000000000000000"}));
    // Port 3 was ticked after the row had been selected, and port 1 is still in the list. Bits
    // 1000 and 0010 together give 1010, the digit A.
    EXPECT_EQ(sets[3], (Texts{kCpuIpv6Rule + ".3.3.2=7", kCpuIpv6Rule + ".9.3.2=A000000000000000"}))
        << "Edit sends the ticked fields and the ports in one request";
}

TEST(CpuProfileWindows, CheckIdsAndOffsetMasksBeforeSending) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The messages are matched as patterns, as the asterisks in other scripts show, so the square
    // brackets need a backslash to stand for themselves. The first mask fails on its last
    // character, G; FFFF is then accepted, so a mask may be shorter than sixteen digits.
    const auto result = run.Run(R"kxs(
menu "Layer 2" "CPU Interface Filtering" "Packet Content Mask (CPU Interface Filtering)"
wait-idle
set Edit1 1
set Edit5 0123456789ABCDEG
click AddButton
expect-message 'Filtered Port(s) \[0 to 15\] can not contain invalid character(s).'
set Edit5 FFFF
set Edit4 00G0
click AddButton
expect-message 'Filtered Port(s) \[32 to 47\] can not contain invalid character(s).'
set Edit4 ""
click AddButton
wait-idle
expect-no-message
expect-cell ListView1 0 0 1
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run);
    // Both refused clicks sent nothing, and the field emptied before the last click leaves no
    // binding behind.
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0], (Texts{kCpuContentProfile + ".2.1=FFFF", kCpuContentProfile + ".7.1=4"}))
        << "empty offsets are not sent";
}

TEST(CpuIpProfileWindow, UserMaskMustBeEightHexDigits) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // 0000000G has the required eight characters, so it is the G that gets it refused and not the
    // length.
    const auto result = run.Run(R"kxs(
menu "Layer 2" "CPU Interface Filtering" "IP Mask (CPU Interface Filtering)"
wait-idle
set IPIDEdit 1
set UseProTypeComBo protocolId
set ProOptionComBo enable
set ProIDMaskEdit 0000000G
set RowStatusComBo createAndGo
click BT_Add
expect-message "Invalid Mask!"
set ProIDMaskEdit 000000FF
click BT_Add
wait-idle
expect-no-message
expect-cell ListView1 0 0 1
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(Sets(run).size(), 1u) << "the refused mask sends nothing";
    // The quotes show that the switch holds this mask as text. In the IP Mask window tested first,
    // the same kind of mask is an INTEGER and reads back as 255.
    EXPECT_EQ(SnmpGetValue(run, kCpuIpProfile + ".18.1"), "\"000000FF\"");
}

TEST(Ipv6ProfileWindow, FirstAddSendsOnlyTheChoicesMade) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"kxs(
menu "Layer 2" ACL "IPv6 Mask"
wait-idle
expect-caption "IPv6 Mask Information: 127.0.0.1"
set edtMaskID 6
set cbxMaskClass enable
click AddButton
wait-idle
expect-no-message
expect-cell ListView1 0 0 6
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run);
    ASSERT_EQ(sets.size(), 1u);
    // The script makes no choice for the row status, yet it goes out as 4 in column 7; the other
    // binding is the enabled class.
    EXPECT_EQ(sets[0], (Texts{kIpv6Profile + ".2.6=1", kIpv6Profile + ".7.6=4"}))
        << "the boxes left without a choice are not sent as 0";
}

TEST(PacketContentRuleWindow, DeleteGivesTheKeysTheirAccessBack) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const std::size_t windowSets = Create(run, {kContentProfile + ".9.2"});
    // Adds a rule, deletes it and adds another in the same window, because the effect of Delete on
    // the key columns can only be seen in a later Add.
    const auto result = run.Run(R"kxs(
menu "Layer 2" ACL "Packet Content Rule" "Control Table"
wait-idle
set edtProfileID 2
set edtAccessID 1
check chkPermit on
set cbbPermitComboBox permit
check chkRow on
set cbbRowComboBox createAndGo
check portSelector_1 on
click btnAddButton
wait-idle
expect-no-message
expect txt1 1
select ListView1 0
click btnDeleteButton
wait-idle
expect txt1 0
set edtProfileID 2
set edtAccessID 3
check chkPermit on
set cbbPermitComboBox permit
check chkRow on
set cbbRowComboBox createAndGo
check portSelector_2 on
click btnAddButton
wait-idle
expect-no-message
expect txt1 1
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run, windowSets);
    ASSERT_EQ(sets.size(), 3u);
    // Delete withholds every other column, the two keys included, and sends destroy for the row
    // status alone.
    EXPECT_EQ(sets[1], (Texts{kContentRule + ".21.2.1=6"}));
    // Had Delete left the key columns writable, the second Add would send
    // the profile and access IDs as values of their own columns.
    EXPECT_EQ(sets[2], (Texts{kContentRule + ".12.2.3=2", kContentRule + ".13.2.3=4000000000000000",
                              kContentRule + ".21.2.3=4"}));
}

// The generated profile window binds its MAC masks with "%s{M}": the typed
// address goes out as its twelve digits, or not at all (the refusal is the
// window's status line; the dialog stays open).
TEST(PacketContentMaskWindow, MacMasksGoOutAsTypedOrAreRefused) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The first address has three digits in its fifth group, 4D5, and is refused. The corrected
    // one goes out from the same dialog, together with a second mask typed in lower case with
    // dots.
    const auto result = run.Run(R"kxs(
menu "Layer 2" ACL "Packet Content Mask"
wait-idle
# Both pages have their own buttons: the shown page's, by caption.
click Add
set ED_Row0 3
check CB_Row1 on
set ED_Row1 00-1B-21-3C-4D5-5E
click Button_SetChecked
expect-no-message
expect-caption '*(Add)'
set ED_Row1 00-1B-21-3C-4D-5E
check CB_Row2 on
set ED_Row2 00.1b.21.3c.4d.5f
click Button_SetChecked
wait-idle
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindings(run);
    ASSERT_EQ(sets.size(), 1u) << "the refused mask sends nothing";
    // Dashes and dots are both dropped and the letters sent in upper case, so the two ways of
    // typing give the same form. The row status 4 comes from Add itself, as the script does not
    // set it.
    EXPECT_EQ(sets[0], (Texts{kContentProfile + ".2.3=001B213C4D5E", kContentProfile + ".3.3=001B213C4D5F",
                              kContentProfile + ".9.3=4"}));
    // snmpget prints the octets as pairs with a space after each one, including the last, hence
    // the space before the closing quote.
    EXPECT_EQ(SnmpGetValue(run, kContentProfile + ".2.3"), "\"00 1B 21 3C 4D 5E \"") << "read back as typed";
}

// The switch answers late so that the first walk is still running when Add
// is clicked: the two walks of two requests each make this test take about
// two seconds more.
TEST(TimeRangeWindow, RefusesWritesDuringAWalkAndNamesTooLongForTheRowIndex) {
    // Each answer is held back by 300 ms, which leaves time to fill in the fields and click Add
    // before the first walk ends.
    ModuleRun run({"--fault", "delay=300"});
    ASSERT_SWITCH_RUNNING(run);
    // 13 sub-identifiers of the column, the name's length and one per
    // character: 115 characters make 129, one more than an OID may have.
    const std::string tooLong(115, 'n');
    // There is no wait-idle between opening the window and the first Add, and that is what puts
    // the click into the running walk. The one row in the list comes from the switch itself. The
    // overlong name is reported in the status line, where the write fails before anything is sent.
    const auto result = run.Run(R"kxs(
menu "Layer 2" "Time Range" "Time Range Management"
set edtName lab
check CheckBox2 on
set edtStart 08:00:00
set edtEnd 09:00:00
click btnAdd
expect-message 'Get data not complete'
wait-idle
expect-rows ListView1 1
set edtName )kxs" + tooLong + R"kxs(
click btnAdd
wait-idle
expect-status '*Invalid Object Identifier*'
expect-rows ListView1 1
close
)kxs");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_TRUE(Sets(run).empty()) << "neither write reached the switch";
}

} // namespace
