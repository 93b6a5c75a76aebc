// The security windows (AAC servers and groups, method lists, SSH users,
// SSL, certificate files, safeguard engine), opened through the main
// window's menu of the real module program against the simulated switch and
// driven by control names; what the switch received comes from its request
// log and snmpget.
#include "tests/support/SwitchRequests.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace kxt::test;

#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

const std::string kEnterprise = "1.3.6.1.4.1.32473";
const std::string kServer = kEnterprise + ".12.5.10.1";
const std::string kMember = kEnterprise + ".12.5.12.1";
const std::string kLoginList = kEnterprise + ".12.5.3.1";
const std::string kSshUser = kEnterprise + ".12.6.4.1.1";
const std::string kSsl = kEnterprise + ".12.7.1";
const std::string kCertificate = kEnterprise + ".12.7.2";
const std::string kSafeguard = kEnterprise + ".12.19.2";

std::string Hex(const std::string &text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char c : text) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

// A text index part: its length, then its characters.
std::string Named(const std::string &text) {
    std::string index = std::to_string(text.size());
    for (const unsigned char c : text)
        index += "." + std::to_string(c);
    return index;
}

std::string ReadFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string kOpenServers = "menu Security \"AAC \" \"Server Information\"\n  wait-idle\n";

TEST(ServerInformationWindow, KeyGoesToTheSwitchAndIsNeverShownOrLogged) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const std::string dump = run.directory() + "/servers.json";
    const auto result = run.Run(kOpenServers + R"script(
  expect-caption "Server Information: 127.0.0.1"
  set IPEdit 10.1.1.1
  set ProtocolComboBox RADIUS
  set PortEdit 1812
  set KeyEdit Sw0rdfish
  set TimeoutEdit 5
  set RetryCEdit 3
  set RowComboBox createAndGo
  click AddButton
  wait-idle
  expect-no-message
  expect-rows ListView1 1
  expect txtStatic1 1
  select ListView1 0
  expect KeyEdit ''
  expect-enabled IPEdit no
  set TimeoutEdit 9
  click EditButton
  wait-idle
  expect-no-message
  dump )script" + dump + R"script(
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 2u);
    const std::string row = ".10.1.1.1.4";
    EXPECT_EQ(Bindings(sets[0]),
              (std::vector<std::string>{kServer + ".3" + row + "=1812", kServer + ".4" + row + "=(hidden)",
                                        kServer + ".5" + row + "=5", kServer + ".6" + row + "=3",
                                        kServer + ".7" + row + "=4"}));
    // The key edit was empty after the row was chosen: the key is kept, not sent again.
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kServer + ".3" + row + "=1812", kServer + ".5" + row + "=9",
                                                           kServer + ".6" + row + "=3"}));
    for (const auto &line : run.agent().logLines())
        EXPECT_EQ(line.find(Hex("Sw0rdfish")), std::string::npos) << line;
    EXPECT_EQ(result.out.find("Sw0rdfish"), std::string::npos);
    EXPECT_EQ(ReadFile(dump).find("Sw0rdfish"), std::string::npos);
    EXPECT_NE(ReadFile(dump).find("10.1.1.1"), std::string::npos);
}

TEST(ServerInformationWindow, ProtocolRuleDuplicatesAndAddressChecks) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(kOpenServers + R"script(
  set IPEdit 10.1.1.300
  set ProtocolComboBox RADIUS
  click AddButton
  expect-message 'Please input a valid ip'
  set IPEdit 10.1.1.2
  set KeyEdit typed-before
  set ProtocolComboBox tacacs
  # TACACS carries no key: the typed one is dropped.
  expect KeyEdit ''
  expect-enabled KeyEdit no
  set RowComboBox createAndGo
  click AddButton
  wait-idle
  expect-no-message
  set IPEdit 10.1.1.2
  set ProtocolComboBox tacacs-plus
  expect-enabled RetryCEdit no
  set RowComboBox createAndGo
  click AddButton
  wait-idle
  expect-no-message
  expect-rows ListView1 2
  set IPEdit 10.1.1.2
  set ProtocolComboBox tacacs
  set RowComboBox createAndGo
  click AddButton
  expect-message 'Has already a record with the same Server IP and Protocol.*'
  set ProtocolComboBox xtacacs
  set RowComboBox active
  click AddButton
  expect-message 'Row State must be createAndGo.'
  select ListView1 0
  click DeleteButton
  wait-idle
  expect-rows ListView1 1
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kServer + ".7.10.1.1.2.1=4"}));
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kServer + ".7.10.1.1.2.3=4"}));
    EXPECT_EQ(Bindings(sets[2]).size(), 1u);
    EXPECT_NE(Bindings(sets[2])[0].find("=6"), std::string::npos);
}

TEST(ServerControlWindow, EmptyFieldsAndBadAddressesSendNothing) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    ASSERT_EQ(runCommand({"snmpset", "-v2c", "-c", "private", run.agent().peer(), kServer + ".7.10.2.2.2.4", "i", "4"})
                  .exitCode,
              0);
    const auto result = run.Run(R"script(
menu Security "AAC " "Server Control"
  wait-idle
  expect-caption "AAC Server Control Table: 127.0.0.1"
  expect edtGroupName ''
  set edtIPAddr 10.2.2.2
  set cbAuthProtocol RADIUS
  set cbRowState add
  click btn1
  expect-no-message
  expect-status "Don't Leave Empty Fileds !"
  set edtGroupName radius-grp
  set edtIPAddr 10.2.2
  click btn1
  expect-message 'Please input a valid ip'
  set edtIPAddr 10.2.2.2
  click btn1
  wait-idle
  expect-no-message
  expect-status 'Set: Ok!. Receive at *.'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kMember + ".4." + Named("radius-grp") + ".10.2.2.2.4=1"}));
}

const std::string kOpenLogin = "menu Security \"AAC \" \"Login Method Control\"\n  wait-idle\n";

TEST(MethodListWindows, IneffectiveMethodsAreDroppedOnNo) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(kOpenLogin + R"script(
  expect-caption "Login Method Control: 127.0.0.1"
  expect-rows ListView1 1
  set ListnameEdit console
  set ComboBoxType1 tacacs-plus
  set ComboBoxType2 local
  set ComboBoxType3 RADIUS
  answer No
  click AddButton
  expect-message 'Method(s) after method local and none is(are) ineffective.*'
  wait-idle
  expect-rows ListView1 2
  # Yes stops without sending.
  set ListnameEdit second
  set ComboBoxType1 none
  set ComboBoxType2 tacacs
  answer Yes
  click AddButton
  expect-message 'Method(s) after*'
  expect-rows ListView1 2
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    const std::string row = "." + Named("console");
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kLoginList + ".2" + row + "=3", kLoginList + ".4" + row + "=6",
                                                           kLoginList + ".10" + row + "=4"}));
}

TEST(MethodListWindows, EditWritesOtherForAnEmptiedSlotAndKeepsTheGroups) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const std::string row = "." + Named("ops");
    ASSERT_EQ(runCommand({"snmpset", "-v2c", "-c", "private", run.agent().peer(), kLoginList + ".2" + row, "i", "5",
                          kLoginList + ".3" + row, "s", "radius-grp", kLoginList + ".4" + row, "i", "3",
                          kLoginList + ".10" + row, "i", "4"})
                  .exitCode,
              0);
    const auto result = run.Run(kOpenLogin + R"script(
  select ListView1 ops
  expect ComboBoxType1 server-group
  expect Server1Edit radius-grp
  expect-enabled Server1Edit yes
  expect-enabled DeleteButton yes
  set ComboBoxType2 other
  click EditButton
  wait-idle
  expect-no-message
  # "default" cannot be deleted: no Delete, and Edit with destroy is refused.
  select ListView1 default
  expect-enabled DeleteButton no
  set RowComboBox destroy
  click EditButton
  expect-message 'The method list "default" cannot be deleted.'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(Bindings(sets[1]), (std::vector<std::string>{kLoginList + ".2" + row + "=5",
                                                           kLoginList + ".3" + row + "=" + Hex("radius-grp"),
                                                           kLoginList + ".4" + row + "=9", kLoginList + ".6" + row + "=9",
                                                           kLoginList + ".8" + row + "=9"}));
    EXPECT_EQ(SnmpGetValue(run, kLoginList + ".4" + row), "9");
}

TEST(MethodListWindows, EnableWindowNamesItsOwnControlsAndLimitsNames) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu Security "AAC " "Enable Method Control"
  wait-idle
  expect-caption "Enable Method Control: 127.0.0.1"
  click AddButton
  expect-message 'Enable MethodList Name must be set.'
  set NameEdit abcdefghijklmnopq
  expect NameEdit abcdefghijklmno
  set Type1ComboBox local-enable
  set Type2ComboBox other
  click AddButton
  expect-no-message
  wait-idle
  expect-rows ListView1 2
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    const std::string row = "." + Named("abcdefghijklmno");
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kEnterprise + ".12.5.4.1.2" + row + "=7",
                                                           kEnterprise + ".12.5.4.1.10" + row + "=4"}));
}

TEST(SshUserWindows, PasswordModeSendsNoHost) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu Security SSH "User Control Table"
  wait-idle
  expect-caption "SSH User Control Table: 127.0.0.1"
  expect-rows lvData 3
  expect-enabled btnEdit no
  select lvData backup
  click btnEdit
    expect edtUserName backup
    expect edtHostName backup-host
    set cbbAuthMode password
    expect-enabled edtHostName no
    click btnSet
  wait-idle
  expect-no-message
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kSshUser + ".2." + Named("backup") + "=2"}));
}

const std::string kOpenSsl = "menu Security SSL \"SSL Management\"\n  wait-idle\n";

// The switch offers the first and third suites (octet A0) before the window opens.
void OfferFirstAndThirdSuites(ModuleRun &run) {
    ASSERT_EQ(runCommand({"snmpset", "-v2c", "-c", "private", run.agent().peer(), kSsl + ".2.0", "x", "A0"}).exitCode,
              0);
}

TEST(SslManagementWindow, CipherSuitesTravelAsOneOctet) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    OfferFirstAndThirdSuites(run);
    const auto result = run.Run(kOpenSsl + R"script(
  expect cbxciphersuites1 enabled
  expect cbxciphersuites2 disabled
  expect cbxciphersuites3 enabled
  expect cbxciphersuites4 disabled
  set cbxciphersuites3 disabled
  set cbxciphersuites4 enabled
  set cbxSSLVersion enabled
  click btnSet
  wait-idle
  expect-no-message
  expect cbxciphersuites1 enabled
  expect cbxciphersuites4 enabled
  expect cbxciphersuites3 disabled
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(Bindings(sets[1]),
              (std::vector<std::string>{kSsl + ".1.0=3", kSsl + ".2.0=90", kSsl + ".3.0=600"}));
}

TEST(SslManagementWindow, RefusedSetShowsTheSwitchsWholeStateAgain) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    OfferFirstAndThirdSuites(run);
    const auto result = run.Run(kOpenSsl + R"script(
  set cbxciphersuites3 disabled
  set cbxciphersuites4 enabled
  set edtCacheTimeOut 700
  click btnSet
  expect-message '*'
  wait-idle
  expect cbxciphersuites3 enabled
  expect cbxciphersuites4 disabled
  expect edtCacheTimeOut 600
  expect-status 'Set: *'
  close
)script",
                                kWritesWithReadCommunity);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(Sets(run).size(), 2u); // the test's own snmpset and the refused one
    EXPECT_EQ(SnmpGetValue(run, kSsl + ".2.0"), "\"A0 \"");
}

TEST(CertificateFileWindow, DownloadIsFollowedUntilItEnds) {
    TempDir state;
    std::filesystem::create_directories(state.path() / "file-server");
    state.Write("file-server/switch.crt", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n");
    state.Write("file-server/switch.key", "-----BEGIN DSA PRIVATE KEY-----\nMIIE\n-----END DSA PRIVATE KEY-----\n");
    ModuleRun run({"--state-dir", state.str()});
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(R"script(
menu Security SSL "SSL Certificate File"
  wait-idle
  expect ED_Status none
  click Button_SetChecked
  expect-no-message
  click Button_CheckAll
  set ED_IPAddress 10.90.90.1
  set ED_FilePath ../switch.crt
  set ED_KeyFilePath switch.key
  set Combox_FileControl start
  click Button_SetChecked
  expect-message 'Please input a file name without folders*'
  set ED_FilePath switch.crt
  click Button_SetChecked
  expect-no-message
  expect CheckBox_IPAddress off
  expect-status 'Loading the certificate files...'
  wait-for StatusBar1 'The certificate files were loaded.' 15000
  expect ED_Status dsa
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{
                                     kCertificate + ".1.0=10.90.90.1", kCertificate + ".2.0=" + Hex("switch.crt"),
                                     kCertificate + ".3.0=" + Hex("switch.key"), kCertificate + ".4.0=3"}));
}

const std::string kOpenSafeguard = "menu Security Safeguard_Engine \"Safeguard Control\"\n  wait-idle\n";

TEST(SafeguardWindow, ThresholdsAreCheckedAndOrdered) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    ASSERT_EQ(runCommand({"snmpset", "-v2c", "-c", "private", run.agent().peer(), kSafeguard + ".1.0", "i", "90",
                          kSafeguard + ".2.0", "i", "70"})
                  .exitCode,
              0);
    const auto result = run.Run(kOpenSafeguard + R"script(
  expect-caption "Safeguard Control: 127.0.0.1"
  expect edtRising 90
  expect-enabled btnSet no
  click btnCheckAll
  set edtRising ''
  click btnSet
  expect-message 'Rising Threshold should between 20-100'
  set edtRising 50
  set edtFalling 60
  click btnSet
  expect-message 'Falling Threshold should not be greater than Rising Threshold'
  set edtRising 60
  set edtFalling 40
  set cbxMode fuzzy
  set cbxAlarm enabled
  click btnSet
  wait-idle
  expect-no-message
  expect edtFalling 40
  # Back up: the rising threshold goes first.
  click btnClearCheck
  check ckRising on
  check ckFalling on
  set edtRising 100
  set edtFalling 100
  click btnSet
  wait-idle
  expect-no-message
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 7u);
    sets.erase(sets.begin());
    std::vector<std::string> sent;
    for (const auto &set : sets) {
        ASSERT_EQ(Bindings(set).size(), 1u);
        sent.push_back(Bindings(set)[0]);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{kSafeguard + ".2.0=40", kSafeguard + ".1.0=60", kSafeguard + ".3.0=2",
                                              kSafeguard + ".4.0=3", kSafeguard + ".1.0=100", kSafeguard + ".2.0=100"}));
}

TEST(SafeguardWindow, TheChainStopsAtTheFirstRefusal) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // Writes with the read community: the switch refuses the first one.
    const auto result = run.Run(kOpenSafeguard + R"script(
  check ckRising on
  check ckMode on
  set edtRising 80
  set cbxMode fuzzy
  click btnSet
  wait-idle
  expect-message '*'
  expect-status '*(Rising Threshold)*'
  close
)script",
                                {"/I127.0.0.1", "/Rpublic", "/Wpublic"});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kSafeguard + ".1.0=80"}));
}

} // namespace
