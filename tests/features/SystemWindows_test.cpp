// The update-file, system log server and SMTP windows, opened through the
// main window's menu of the real module program against the simulated
// switch, with the servers the switch talks to running on loopback.
#include "tests/support/ServicePeers.h"
#include "tests/support/SwitchRequests.h"

#include "VnNML/core/VnEnterprise.h"

#include <gtest/gtest.h>

namespace {

using namespace kxt::test;

// A macro, not a function, so that the return inside ASSERT_TRUE leaves the test body itself. When
// the simulated switch did not start, the test ends here with the agent's own failure text, before
// a script can fail for a less clear reason.
#define ASSERT_SWITCH_RUNNING(run) ASSERT_TRUE((run).agent().running()) << (run).agent().failure()

// Each prefix is completed to a full binding name by a column and an index. For example, kFile +
// ".3.1" is column 3 of file slot 1, and kSmtp + ".7.0" is a scalar, which takes the index 0.
const std::string kFile = ENTERPRISE_ROOT ".12.1.2.1.1";
const std::string kSyslogServer = ENTERPRISE_ROOT ".12.12.2.1";
const std::string kSmtp = ENTERPRISE_ROOT ".12.29.1";
// The opening scripts end with wait-idle, so the first expectation of a test sees the window after
// its first read. The closing newline keeps the appended script from running on in the same line.
const std::string kOpenUpdateFiles =
    "menu \"Basic Configuration\" \"Agent Management\" \"Agent Supported Update Files\"\n  wait-idle\n";
const std::string kOpenLogServers =
    "menu \"Basic Configuration\" \"System Log Management\" \"Host Table\"\n  wait-idle\n";
const std::string kOpenSmtp = "menu \"Basic Configuration\" \"SMTP Management\" \"Global Settings\"\n  wait-idle\n";

TEST(UpdateFilesWindow, StartDownloadsTheFileAndTheWindowFollowsTheTransferToItsEnd) {
    // The peer has to exist before the module starts, because its port is handed over on the
    // command line.
    TftpPeer server;
    ASSERT_TRUE(server.running());
    // The stream is a temporary and closes at the end of the statement, so the whole file is on
    // disk before the switch asks for it.
    std::ofstream(server.file("runtime.had")) << "firmware 2.1";
    // Declared ahead of the run, so it is destroyed after it: the state directory outlasts the
    // program that uses it.
    TempDir state;
    ModuleRun run({"--tftp-port", std::to_string(server.port()), "--state-dir", state.str()});
    ASSERT_SWITCH_RUNNING(run);
    const auto result = run.Run(kOpenUpdateFiles + R"script(
  expect-caption "Agent Supported Update Files: 127.0.0.1"
  expect Static 3
  expect-enabled EditButton no
  select ListView1 0
  expect-enabled EditButton yes
  expect-enabled ED_Index no
  expect ED_Name runtime.had
  check chk_FileAddr on
  set ED_IPAddress 127.0.0.1
  check chk_FileCtrl on
  set CBox_Control start
  click EditButton
  expect-no-message
  wait-for StatusBar1 '*has ended: ok: download of runtime.had from 127.0.0.1*' 20000
  # The outcome shows at once; the table is read again after it.
  wait-idle
  expect-status '*has ended: ok: download of runtime.had from 127.0.0.1*'
  expect chk_FileAddr off
  expect-enabled EditButton no
  expect-cell ListView1 0 7 inactive
  close
)script");
    // The script's expectations surface through the exit code, so both outputs are added to say
    // which step failed.
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    // An ASSERT, because sets[0] must not be read when the window sent nothing.
    ASSERT_EQ(sets.size(), 1u);
    // Only the ticked columns of the selected slot.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kFile + ".3.1=127.0.0.1", kFile + ".8.1=3"}));
    // The status line only reports success; comparing the bytes in the state directory shows that
    // the transfer really delivered the file.
    EXPECT_EQ(ReadWholeFile(state.File("files/runtime.had")), "firmware 2.1");
}

TEST(UpdateFilesWindow, UploadPutsTheSwitchsFileOnTheServer) {
    TftpPeer server(true);
    ASSERT_TRUE(server.running());
    TempDir state;
    // The file stream does not create directories, so without this step the open would fail
    // silently and there would be nothing to upload. Both steps come before the run, so the file
    // is in place when the switch starts.
    std::filesystem::create_directories(state.File("files"));
    std::ofstream(state.File("files/config.cfg")) << "hostname edge";
    ModuleRun run({"--tftp-port", std::to_string(server.port()), "--state-dir", state.str()});
    ASSERT_SWITCH_RUNNING(run);
    // Row 1 is checked to be config.cfg before anything is ticked, so a changed row order fails
    // here and not as a puzzling transfer. The name itself stays unticked: the slot already holds
    // it, and only address, direction and start are chosen.
    const auto result = run.Run(kOpenUpdateFiles + R"script(
  select ListView1 1
  expect ED_Name config.cfg
  check chk_FileAddr on
  set ED_IPAddress 127.0.0.1
  check chk_FileLoadType on
  set CBox_LoadType upload
  check chk_FileCtrl on
  set CBox_Control start
  click EditButton
  wait-for StatusBar1 '*has ended: ok: upload of config.cfg to 127.0.0.1*' 20000
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(ReadWholeFile(server.file("config.cfg")), "hostname edge");
}

TEST(UpdateFilesWindow, TickedFieldsAreCheckedAndNothingTickedSendsNothing) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // One window goes through the refusals in turn, and the ticks of a refused click stay on for
    // the next step. That is why the script unticks all three fields before the last case: only
    // the file name may be left in the set that reaches the switch.
    const auto result = run.Run(kOpenUpdateFiles + R"script(
  select ListView1 0
  click EditButton
  expect-no-message
  expect-status 'No field is ticked: nothing was sent.'
  select ListView1 0
  check chk_FileAddr on
  set ED_IPAddress 10.1.1
  click EditButton
  expect-message 'Please input a valid ip'
  set ED_IPAddress 10.1.1.1
  check chk_File on
  set ED_Name ''
  click EditButton
  expect-message 'Some checked field is empty!'
  expect-focus ED_Name
  set ED_Name image.bin
  check chk_FileIPv6Addr on
  set edt_FileIPv6Addr FE80000000000000020000FFFE00000G
  click EditButton
  expect-message 'Please input a valid IPv6 address: 32 hexadecimal digits.'
  check chk_FileIPv6Addr off
  check chk_FileAddr off
  check chk_File off
  # A name that would leave the switch's file directory: the switch refuses it.
  set ED_Name ../secret
  check chk_File on
  click EditButton
  expect-message '*'
  expect-status '*Wrong Value*'
  expect chk_File off
  expect ED_Name ''
  expect-enabled EditButton no
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    // The window's own refusals leave no trace in the request log, while a set that the switch
    // refuses is still logged. So exactly one set is expected, the one with the bad name.
    ASSERT_EQ(sets.size(), 1u);
    // Text that the switch receives is compared as hexadecimal bytes: '.' is 2E, '/' is 2F and 's'
    // is 73.
    EXPECT_EQ(Bindings(sets[0]), (std::vector<std::string>{kFile + ".5.1=2E2E2F736563726574" /* ../secret */}));
}

TEST(LogServerWindow, AddedServerGetsTheSwitchsLogLinesAndSetAndDeleteActOnTheSelectedRow) {
    SyslogListener listener;
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    const std::string port = std::to_string(listener.port());
    // The listener's port is spliced into the script between two raw strings. Add accepts only 514
    // or 6000-65535, so that port has to lie in the upper range, and 515 is the nearest value that
    // must be refused. The taken index 2 is tried while the row exists, before Delete frees it.
    const auto result = run.Run(kOpenLogServers + R"script(
  expect-caption "System Log Host Table: 127.0.0.1"
  expect ST_Count 0
  expect-enabled Btn_Edit no
  set Ed_Index 2
  set Ed_IP 127.0.0.1
  set CBox_Facility local3
  set CBox_State enabled
  set Ed_Port )script" + port + R"script(
  click Btn_Add
  wait-idle
  expect-no-message
  expect ST_Count 1
  expect-cell LV_SystemLogServerEntry 0 5 enabled
  set Ed_Index 2
  click Btn_Add
  expect-message 'This Index has already existed. Please Change Server Index.'
  set Ed_Index 3
  set Ed_IP 127.0.0.1
  set Ed_Port 515
  click Btn_Add
  expect-message 'The range of Server UDP Port for syslog is 514 or 6000-65535.'
  expect-focus Ed_Port
  select LV_SystemLogServerEntry 0
  expect-enabled Ed_Index no
  set CBox_Severity warning
  click Btn_Edit
  wait-idle
  expect-no-message
  expect ST_Count 1
  expect-cell LV_SystemLogServerEntry 0 3 warning
  select LV_SystemLogServerEntry 0
  click Btn_Del
  wait-idle
  expect-no-message
  expect ST_Count 0
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    // Add, Set and Delete give one set each; the two refused Adds in between give none.
    ASSERT_EQ(sets.size(), 3u);
    // Add: the address, the chosen optional columns, createAndGo; no severity.
    EXPECT_EQ(Bindings(sets[0]),
              (std::vector<std::string>{kSyslogServer + ".2.2=127.0.0.1", kSyslogServer + ".3.2=3",
                                        kSyslogServer + ".5.2=" + port, kSyslogServer + ".6.2=3",
                                        kSyslogServer + ".7.2=4"}));
    // One binding more than Add sent, now that a severity has been chosen.
    EXPECT_EQ(Bindings(sets[1]).size(), 6u);
    // Delete needs the row status alone: 6 is destroy, on the row with index 2.
    EXPECT_EQ(Bindings(sets[2]), (std::vector<std::string>{kSyslogServer + ".7.2=6"}));
    // The switch logged the new server's own creation to it: local3, notice.
    const auto lines = listener.receiveUntil("swSysLogServerTable row created");
    // Guards the call of back(), which is undefined on an empty list.
    ASSERT_FALSE(lines.empty());
    // The number is the syslog priority, facility times 8 plus severity: local3 is 19 and notice
    // is 5, so 19 * 8 + 5 = 157. Searching backwards from position 0 matches only at the start of
    // the line.
    EXPECT_EQ(lines.back().rfind("<157>", 0), 0u) << lines.back();
}

TEST(SmtpWindow, ConfirmedTestMailArrivesAtTheSinkAfterTheProgressWait) {
    SmtpSink sink;
    ASSERT_TRUE(sink.running());
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The answer is given before the click, as the question comes up while the click is being
    // handled. The sleep and wait-idle then let the progress window finish before CB_SendTest is
    // expected back at noAction.
    const auto result = run.Run(kOpenSmtp + R"script(
  expect-caption "SMTP Control Table :127.0.0.1"
  set CB_Status enabled
  set Ed_SourceAddress 127.0.0.1
  set Ed_SourcePort )script" + std::to_string(sink.port()) + R"script(
  set Ed_SelfMailAddress switch@example.net
  set ED_Subject 'Lab switch test'
  set Ed_Content 'The mail road works.'
  set CB_SendTest send
  answer OK
  click Btn_Set
  expect-message 'To Send the mail may take a long time. Do you want to go on?'
  expect-caption "Send the mail Progress"
  sleep 1500
  wait-idle
  expect CB_SendTest noAction
  close
)script",
                                {}, {{"KXT_PROGRESS_TICK_MS", "10"}});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(Bindings(sets[0]).size(), 7u);
    // The send request is the last binding, behind the settings that the mail depends on.
    EXPECT_EQ(Bindings(sets[0]).back(), kSmtp + ".7.0=1");
    // The mail travels apart from the answer to the set, so the sink is waited on instead of being
    // read at once.
    const auto mails = sink.awaitMails(1);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("Subject: Lab switch test"), std::string::npos) << mails[0];
    // The test mail goes to the address entered as the switch's own, Ed_SelfMailAddress.
    EXPECT_NE(mails[0].find("To: switch@example.net"), std::string::npos) << mails[0];
}

TEST(SmtpWindow, ChecksComeBeforeAnyWriteAndNoActionLeavesTheSendOut) {
    ModuleRun run;
    ASSERT_SWITCH_RUNNING(run);
    // The cases run from a missing value through a malformed one to a contradictory pair, and only
    // then reach the question. Cancel must send nothing, so the fields are set once more before
    // the one click that is meant to go out. An empty address is reported in the status line, the
    // others in a message.
    const auto result = run.Run(kOpenSmtp + R"script(
  set Ed_SourceAddress ''
  click Btn_Set
  expect-status 'Please Input Value!'
  set Ed_SourceAddress 10.1.1
  set Ed_SourcePort 25
  click Btn_Set
  expect-message 'Please input a valid ip'
  set Ed_SourceAddress 127.0.0.1
  set CB_Status disabled
  set CB_SendTest send
  click Btn_Set
  expect-message 'Enable SMTP first if you want send a mail'
  set CB_Status enabled
  answer Cancel
  click Btn_Set
  expect-message 'To Send the mail may take a long time. Do you want to go on?'
  wait-idle
  set CB_Status enabled
  set Ed_SourceAddress 127.0.0.1
  set CB_SendTest noAction
  click Btn_Set
  wait-idle
  expect-no-message
  expect-status 'Get: Ok!*'
  close
)script");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    // A single set shows that neither the refused clicks nor the cancelled one wrote anything.
    ASSERT_EQ(sets.size(), 1u);
    const auto bindings = Bindings(sets[0]);
    // Six and not seven: with noAction chosen, the send column is left out altogether.
    ASSERT_EQ(bindings.size(), 6u);
    // The value 3 stands for enabled.
    EXPECT_EQ(bindings[0], kSmtp + ".1.0=3");
    EXPECT_EQ(bindings[1], kSmtp + ".2.0=127.0.0.1");
}

} // namespace
