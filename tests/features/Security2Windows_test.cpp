// The address binding, port security, MAC-based access, guest VLAN, member
// switch, 802.1X counter and DHCP relay windows, opened through the main
// window's menu in the real module program against the simulated switch and
// driven by control names; what the switch received is read from its request
// log and with snmpget.
#include "VnNML/core/VnEnterprise.h"
#include "tests/support/ModuleRun.h"
#include "tests/support/SwitchRequests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using kxt::test::ModuleRun;
using kxt::test::SetBindingTexts;
using kxt::test::SnmpGetValue;
using Texts = std::vector<std::string>;

const std::string kIpMacBinding = ENTERPRISE_ROOT ".12.23.4.1.1";
const std::string kArpSpoofing = ENTERPRISE_ROOT ".12.62.3.1.1";
const std::string kMember = ENTERPRISE_ROOT ".12.8.1.3.1";
const std::string kCandidate = ENTERPRISE_ROOT ".12.8.1.4.1";
const std::string kDhcpRelay = ENTERPRISE_ROOT ".12.42.3.1.1";
const std::string kMba = ENTERPRISE_ROOT ".12.35.1";
const std::string kGuestVlan = ENTERPRISE_ROOT ".12.30.1";
const std::string kPortSecurityAddress = ENTERPRISE_ROOT ".11.113.1.1.2.15.4.1";
// "System" with its length, then the server's address.
const std::string kSystemIndex = ".6.83.121.115.116.101.109";

#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

TEST(IpMacBindingWindow, AddsEditsAndDeletesWithoutTheSwitchsOwnColumns) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"(
menu Security "IP-MAC Binding" "Binding Table"
wait-idle
expect-caption "IP-MAC Binding: 127.0.0.1"
expect-rows ListView1 0
set edtIpAddr 10.0.0.256
set edtMacAddr 001B213C4D5E
click btnAdd
expect-message "Please input a valid ip"
set edtIpAddr 10.0.0.5
set edtMacAddr 00-11-22-33-44-55
click btnAdd
expect-message "Invalid MAC address"
set edtMacAddr 001B213C4D5E
check PortSelector_1 on
check PortSelector_10 on
click btnAdd
wait-idle
expect-rows ListView1 1
select ListView1 0
expect edtIpAddr 10.0.0.5
expect-enabled edtIpAddr no
expect PortSelector_10 on
check PortSelector_10 off
click btnEdit
wait-idle
select ListView1 0
click btnDelete
wait-idle
expect-rows ListView1 0
expect-enabled edtIpAddr yes
close
)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string row = ".10.0.0.5";
    const std::string mac = kIpMacBinding + ".2" + row + "=001B213C4D5E";
    const std::string status = kIpMacBinding + ".3" + row;
    const std::string ports = kIpMacBinding + ".4" + row;
    const std::string mode = kIpMacBinding + ".6" + row;
    // The ACL status (.7) never goes out, not even in the write after Add
    // that sends every other column.
    EXPECT_EQ(SetBindingTexts(run),
              (std::vector<Texts>{{mac, ports + "=8040000000000000", status + "=4"},
                                  {mac, ports + "=8000000000000000", mode + "=4", status + "=1"},
                                  {mac, ports + "=8000000000000000", status + "=6"}}));
}

TEST(ScreeningWindows, DhcpPermitNeedsAPortFirstAndArpSpoofingGoesWithout) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"(
menu Security "DHCP Server Screening" "DHCP Offer Permit Entry Settings "
wait-idle
expect-caption "DHCP Offer Permit Entry Settings: 127.0.0.1"
click btnAdd
expect-message "Please select a certain portlist to configure!"
expect-visible btnEdit no
close
menu "Layer 2" "ARP Spoofing Prevent"
wait-idle
expect-caption "ARP Spoofing Prevent Managment Table: 127.0.0.1"
set edtIpAddr 10.1.
set edtMacAddr 001B213C4D5E
click btnAdd
expect-message "Please input a valid   IP"
set edtIpAddr 10.1.1.254
click btnAdd
wait-idle
expect StaticText1 1
select ListView1 0
expect-enabled edtMacAddr no
click btnDelete
wait-idle
expect StaticText1 0
close
)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const std::string status = kArpSpoofing + ".4.10.1.1.254.0.27.33.60.77.94";
    EXPECT_EQ(SetBindingTexts(run), (std::vector<Texts>{{status + "=4"}, {status + "=6"}}));
}

TEST(GuestVlanWindows, GuestVlanNamesAnExistingVlanAndMbaKeepsItsPasswordHidden) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"(
menu Security 802.1X "Guest VLAN"
wait-idle
expect-caption "Guest VLAN: 127.0.0.1"
set edtName nosuch
click SetBtn
wait-idle
expect-message "*"
expect-status "Set: Guest VLAN: *"
set edtName default
check PortSelector_3 on
click SetBtn
wait-idle
expect Edit1 default
close
menu Security "MBA Management" "Port Global Settings"
wait-idle
expect-caption "MBA Port Global Settings: 127.0.0.1"
set Cbox_State enabled
click SetBtn
expect-message "The Pssword can't be NULL!"
set edtPassWord s3cret
set edtName default
check PortSelector_2 on
click SetBtn
wait-idle
expect edtPassWord ""
expect Edit1 default
set edtPassWord s3cret
set edtName other
click SetBtn
expect-message "Can't change the VLAN name,delete previous name first!"
click DelBtn
wait-idle
expect Edit1 ""
close
)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SnmpGetValue(run, kGuestVlan + ".1.0"), "\"default\"");
    EXPECT_EQ(SnmpGetValue(run, kMba + ".1.0"), "2");
    EXPECT_EQ(SnmpGetValue(run, kMba + ".3.0"), "\"\"");
    EXPECT_EQ(SnmpGetValue(run, kMba + ".4.0"), "\"\"");
    // The password reached the switch, and its value appears nowhere.
    bool passwordSent = false;
    for (const auto &set : SetBindingTexts(run))
        for (const auto &binding : set) {
            EXPECT_EQ(binding.find("s3cret"), std::string::npos) << binding;
            passwordSent = passwordSent || binding.rfind(kMba + ".3.0=", 0) == 0;
        }
    EXPECT_TRUE(passwordSent);
    EXPECT_EQ(result.out.find("s3cret"), std::string::npos);
}

TEST(MemberSwitchWindow, AddsACandidateWithItsPasswordAndDeletesItBackToACandidate) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"(
menu "Single IP" "Member Switch"
wait-idle
expect-caption "Member Switch Information: 127.0.0.1"
expect-enabled DeleteButton no
click AddButton
expect-caption "MS Add"
set MSIDEdit 03
set KeyIDEdit 2
set MS_Password pw-of-b
click SetButton
expect-message "Member Row State must be createAndGo."
set Row_Status createAndGo
click SetButton
wait-idle
expect-rows ListView1 1
expect-cell ListView1 0 0 3
expect-cell ListView1 0 1 Lab-Switch-B
expect-cell ListView1 0 8 ""
click AddButton
expect MS_Password ""
set MSIDEdit 3
set KeyIDEdit 1
set Row_Status createAndGo
click SetButton
expect-message "There is already a record with the same Member Switch ID. Please modified it."
close
expect-enabled DeleteButton no
select ListView1 0
click DeleteButton
wait-idle
expect-rows ListView1 0
close
)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(SetBindingTexts(run), (std::vector<Texts>{{kMember + ".8.3=2", kMember + ".9.3=(hidden)", kMember + ".10.3=4"},
                                                    {kMember + ".10.3=6"}}));
    EXPECT_EQ(SnmpGetValue(run, kCandidate + ".2.2"), "\"Lab-Switch-B\"");
}

TEST(DhcpRelayWindow, FourServersPerInterfaceAndDeleteNeedsARow) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"(
menu "Layer 3" "DHCP Relay" "DHCP Relay Control"
wait-idle
expect-caption "DHCP Relay Control: 127.0.0.1"
click DeleteBtn
expect-message "Choose the item first."
click AddBtn
expect-caption "New DHCP Control: 127.0.0.1"
expect Edit1 System
set Edit2 10.1.1
click SetButton
expect-message "Please input a valid IP address."
set Edit2 10.0.0.5
click SetButton
wait-idle
click AddBtn
set Edit2 10.0.0.6
click SetButton
wait-idle
click AddBtn
set Edit2 10.0.0.7
click SetButton
wait-idle
click AddBtn
set Edit2 10.0.0.8
click SetButton
wait-idle
expect-rows ListView1 4
click AddBtn
set Edit2 10.0.0.9
click SetButton
expect-message "One interface can support four bootp servers at most."
close
select ListView1 0
click DeleteBtn
wait-idle
expect-rows ListView1 3
close
)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindingTexts(run);
    ASSERT_EQ(sets.size(), 5u);
    EXPECT_EQ(sets[0], (Texts{kDhcpRelay + ".3" + kSystemIndex + ".10.0.0.5=4"}));
    EXPECT_EQ(sets[4], (Texts{kDhcpRelay + ".3" + kSystemIndex + ".10.0.0.5=6"}));
}

TEST(PortSecurityDeleteWindow, RefusesPortsBeyondTheModelAndDeletesALearnedAddress) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"(
menu "Layer 2" "Port Management" "Port Security Table" "Port Security Delete Table"
wait-idle
expect-caption "Port Security Delete: 127.0.0.1"
click btnSet
expect-message "You should input VLAN name."
set edtVlan default
set PortEdit 11
click btnSet
expect-message "You should input valid port."
expect PortEdit 0
set PortEdit 03
set edtMac 001B2100100
click btnSet
expect-message "You should input valid MAC address."
set edtMac 001B21001003
click btnSet
wait-idle
expect PortEdit 3
close
)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = SetBindingTexts(run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].back(), ENTERPRISE_ROOT ".11.113.1.1.2.15.3.4.0=2");
    EXPECT_NE(std::find(sets[0].begin(), sets[0].end(), ENTERPRISE_ROOT ".11.113.1.1.2.15.3.2.0=3"), sets[0].end());
    EXPECT_EQ(SnmpGetValue(run, kPortSecurityAddress + ".3.3.0.27.33.0.16.3").rfind("No Such Instance", 0), 0u);
}

TEST(PortSecurityDeleteWindow, FailedDeleteKeepsWhatTheOperatorTyped) {
    struct Case {
        const char *name;
        std::vector<std::string> agentArgs;
        std::vector<std::string> moduleArgs;
        std::size_t setsAnswered;
    };
    const Case cases[] = {
        {"refused (read community)", {}, kxt::test::kWritesWithReadCommunity, 1},
        {"timed out", {"--fault", "drop=100"}, {}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ModuleRun run(c.agentArgs);
        ASSERT_SWITCH_RUNNING(run);
        const auto result = run.Run(R"(
menu "Layer 2" "Port Management" "Port Security Table" "Port Security Delete Table"
wait-idle
set edtVlan default
set PortEdit 3
set edtMac 001B21001003
click btnSet
expect-message "*"
wait-idle
expect edtVlan default
expect PortEdit 3
expect edtMac 001B21001003
expect-status "Set: *"
close
)",
                                    c.moduleArgs);
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_EQ(Sets(run).size(), c.setsAnswered);
    }
}

TEST(MacCounterWindows, ListHostsByMacAddressAndPort) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"(
menu Security 802.1X "MAC_Based Authentication" "Diagnostics Information"
wait-idle
expect-caption "Diagnostics Information: 127.0.0.1"
expect-rows ListView1 2
expect-cell ListView1 0 0 001B21001001
expect-cell ListView1 0 1 2
expect-status "Get: Ok!*"
close
menu Security 802.1X "MAC_Based Authentication" "EAP Over Land  Frames Statistic Table"
wait-idle
expect-caption "MAC Statistic: 127.0.0.1"
expect-cell ListView1 1 0 001B21001002
expect-cell ListView1 1 13 001B21001002
click Button1
wait-idle
expect-rows ListView1 2
close
)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

} // namespace
