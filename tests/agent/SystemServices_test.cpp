// The switch acting on its own over the network, against real peers on
// loopback: TFTP transfers of the update-file slots (Debian's in.tftpd),
// the SMTP test mail (aiosmtpd) and the system log (a UDP listener).
#include "tests/agent/SnmpTools.h"
#include "agent/AgentOptions.h"
#include "tests/support/ServicePeers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kxt::test {
namespace {

const std::string kFile = kEnterprise + ".12.1.2.1.1";
const std::string kSyslogServer = kEnterprise + ".12.12.2.1";
const std::string kSmtp = kEnterprise + ".12.29.1";
const std::string kSmtpTestStatus = kEnterprise + ".12.29.2.1.0";
const std::string kMailReceiver = kEnterprise + ".12.29.3.1.1";

std::string column(const std::string& table, int column, int row)
{
    return table + "." + std::to_string(column) + "." + std::to_string(row);
}

// Reads an object until `done` holds for its value, at most `timeoutMs`.
template <typename Done>
std::string pollValue(const SimAgent& agent, const std::string& oid, Done done, int timeoutMs = 15000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string value = valueOf(snmp("snmpget", agent, kV2Read, {oid}));
    while (!done(value) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        value = valueOf(snmp("snmpget", agent, kV2Read, {oid}));
    }
    return value;
}

bool transferEnded(const std::string& value) { return value == "INTEGER: 2"; }

class FileTransfer : public ::testing::Test {
protected:
    TempDir state;
    std::string switchFile(const std::string& name) const { return state.File("files/" + name); }
};

TEST_F(FileTransfer, DownloadStoresTheServersFileAndUploadPutsTheSwitchsFileOnTheServer)
{
    TftpPeer server(true);
    ASSERT_TRUE(server.running());
    std::ofstream(server.file("runtime.had"), std::ios::binary) << std::string("KXT\0image", 9);
    SimAgent agent({"--tftp-port", std::to_string(server.port()), "--state-dir", state.str()});
    ASSERT_TRUE(agent.running()) << agent.failure();

    // Slot 1: download (the default load type) of runtime.had.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {column(kFile, 3, 1), "a", "127.0.0.1", column(kFile, 5, 1), "s", "runtime.had",
                    column(kFile, 8, 1), "i", "3"})
                  .exitCode,
              0);
    EXPECT_EQ(pollValue(agent, column(kFile, 8, 1), transferEnded), "INTEGER: 2");
    EXPECT_EQ(ReadWholeFile(switchFile("runtime.had")), std::string("KXT\0image", 9));
    EXPECT_NE(valueOf(snmp("snmpget", agent, kV2Read, {column(kFile, 11, 1)})).find("ok: download"),
              std::string::npos);

    // Slot 2: upload of the same file under the switch's name for it.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {column(kFile, 3, 2), "a", "127.0.0.5", column(kFile, 5, 2), "s", "runtime.had",
                    column(kFile, 7, 2), "i", "2"})
                  .exitCode,
              0);
    std::filesystem::remove(server.file("runtime.had"));
    // The server listens on 127.0.0.1 only; point the slot there now.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {column(kFile, 3, 2), "a", "127.0.0.1", column(kFile, 8, 2), "i", "3"})
                  .exitCode,
              0);
    EXPECT_EQ(pollValue(agent, column(kFile, 8, 2), transferEnded), "INTEGER: 2");
    EXPECT_EQ(ReadWholeFile(server.file("runtime.had")), std::string("KXT\0image", 9));
}

TEST_F(FileTransfer, AFailedDownloadKeepsTheSwitchsCopyAndSaysWhy)
{
    TftpPeer server;
    ASSERT_TRUE(server.running());
    SimAgent agent({"--tftp-port", std::to_string(server.port()), "--state-dir", state.str()});
    ASSERT_TRUE(agent.running()) << agent.failure();
    std::filesystem::create_directories(state.File("files"));
    std::ofstream(switchFile("config.cfg")) << "good copy";
    // Slot 2 names config.cfg, which the server does not have.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {column(kFile, 3, 2), "a", "127.0.0.1", column(kFile, 8, 2), "i", "3"})
                  .exitCode,
              0);
    EXPECT_EQ(pollValue(agent, column(kFile, 8, 2), transferEnded), "INTEGER: 2");
    EXPECT_NE(valueOf(snmp("snmpget", agent, kV2Read, {column(kFile, 11, 2)})).find("failed: download"),
              std::string::npos);
    EXPECT_EQ(ReadWholeFile(switchFile("config.cfg")), "good copy");
    EXPECT_FALSE(std::filesystem::exists(switchFile("config.cfg.part")));
}

TEST(FileSlots, FileNamesThatCouldLeaveTheFileDirectoryAreRefused)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    for (const char* name : {"../etc/passwd", "a/b", "..", "a\\b", "dir/../x"}) {
        SCOPED_TRACE(name);
        const auto result = snmp("snmpset", agent, kV2Write, {column(kFile, 5, 1), "s", name});
        EXPECT_NE(result.exitCode, 0);
        EXPECT_NE(result.err.find("wrongValue"), std::string::npos) << result.err;
    }
    EXPECT_NE(snmp("snmpset", agent, kV2Write, {column(kFile, 5, 1), "x", "41 0D 0A 42"}).exitCode, 0);
    EXPECT_EQ(snmp("snmpset", agent, kV2Write, {column(kFile, 5, 1), "s", "image-2.1.bin"}).exitCode, 0);
}

TEST(FileSlots, ARemoteServerIsRefusedWithoutAllowRemote)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {column(kFile, 3, 1), "a", "192.0.2.7", column(kFile, 8, 1), "i", "3"})
                  .exitCode,
              0);
    EXPECT_EQ(pollValue(agent, column(kFile, 8, 1), transferEnded), "INTEGER: 2");
    EXPECT_NE(valueOf(snmp("snmpget", agent, kV2Read, {column(kFile, 11, 1)})).find("--allow-remote"),
              std::string::npos);
}

// Takes a second: the switch waits that long (--tftp-timeout 1) for a server that never answers.
TEST(FileSlots, AServerThatNeverAnswersFailsTheTransferAfterTheTimeout)
{
    SyslogListener silent;  // a UDP port that takes datagrams and never answers
    SimAgent agent({"--tftp-port", std::to_string(silent.port()), "--tftp-timeout", "1"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {column(kFile, 3, 1), "a", "127.0.0.1", column(kFile, 5, 1), "s", "runtime.had",
                    column(kFile, 8, 1), "i", "3"})
                  .exitCode,
              0);
    const auto requests = silent.receiveUntil("runtime.had", 3000);
    ASSERT_FALSE(requests.empty()) << "no read request reached the server";
    EXPECT_EQ(pollValue(agent, column(kFile, 8, 1), transferEnded, 10000), "INTEGER: 2");
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    const auto result = valueOf(snmp("snmpget", agent, kV2Read, {column(kFile, 11, 1)}));
    EXPECT_NE(result.find("failed: download of runtime.had"), std::string::npos) << result;
    EXPECT_NE(result.find("did not answer for 1 s"), std::string::npos) << result;
    EXPECT_NE(result.find("libcurl code 28"), std::string::npos) << result;
}

TEST(FileSlots, TheTftpTimeoutNeedsAtLeastOneSecond)
{
    EXPECT_THROW(agent::parseAgentOptions({"--tftp-timeout", "0"}), agent::UsageError);
    EXPECT_EQ(agent::parseAgentOptions({"--tftp-timeout", "3"}).tftpTimeout, 3u);
    EXPECT_EQ(agent::parseAgentOptions({}).tftpTimeout, 15u);
}

TEST(TestMail, ArrivesAtTheSinkWithSubjectReceiverAndContent)
{
    SmtpSink sink;
    ASSERT_TRUE(sink.running());
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {column(kMailReceiver, 2, 1), "s", "ops@example.net", column(kMailReceiver, 3, 1), "i", "4"})
                  .exitCode,
              0);
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {kSmtp + ".1.0", "i", "3", kSmtp + ".2.0", "a", "127.0.0.1", kSmtp + ".3.0", "i",
                    std::to_string(sink.port()), kSmtp + ".4.0", "s", "switch@example.net", kSmtp + ".5.0", "s",
                    "Hello from the lab", kSmtp + ".6.0", "s", "The switch can mail.", kSmtp + ".7.0", "i", "1"})
                  .exitCode,
              0);
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {kSmtp + ".7.0"})), "INTEGER: 2") << "noAction again";
    EXPECT_EQ(pollValue(agent, kSmtpTestStatus, [](const std::string& v) { return v != "INTEGER: 3"; }),
              "INTEGER: 1");
    const auto mails = sink.awaitMails(1);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(mails[0].find("Subject: Hello from the lab"), std::string::npos) << mails[0];
    EXPECT_NE(mails[0].find("To: ops@example.net"), std::string::npos) << mails[0];
    EXPECT_NE(mails[0].find("The switch can mail."), std::string::npos) << mails[0];
}

TEST(TestMail, FailsWhenSmtpIsDisabledOrNothingListens)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kSmtp + ".4.0", "s", "me@example.net", kSmtp + ".7.0", "i", "1"})
                  .exitCode,
              0);
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {kSmtpTestStatus})), "INTEGER: 2");
    // Enabled, but no server on the port: the connection is refused at once.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {kSmtp + ".1.0", "i", "3", kSmtp + ".2.0", "a", "127.0.0.1", kSmtp + ".3.0", "i",
                    std::to_string(FreeTcpPort()), kSmtp + ".7.0", "i", "1"})
                  .exitCode,
              0);
    EXPECT_EQ(pollValue(agent, kSmtpTestStatus, [](const std::string& v) { return v != "INTEGER: 3"; }),
              "INTEGER: 2");
}

TEST(TestMail, MailTextsWithLineBreaksAreRefused)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    // "Hi\r\nBcc: x@example.net" would add a header line.
    for (const std::string& object : {kSmtp + ".4.0", kSmtp + ".5.0", kSmtp + ".6.0"}) {
        SCOPED_TRACE(object);
        EXPECT_NE(snmp("snmpset", agent, kV2Write, {object, "x", "48 69 0D 0A 42 63 63 3A 20 78"}).exitCode, 0);
    }
}

TEST(SystemLog, LinesReachEnabledServersWithTheirFacilityAndSeverityFilter)
{
    SyslogListener everything;
    SyslogListener warningsOnly;
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    // Server 1: local3, all severities. Server 2: local0, warnings only.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {column(kSyslogServer, 2, 1), "a", "127.0.0.1", column(kSyslogServer, 3, 1), "i", "3",
                    column(kSyslogServer, 5, 1), "i", std::to_string(everything.port()),
                    column(kSyslogServer, 6, 1), "i", "3", column(kSyslogServer, 7, 1), "i", "4"})
                  .exitCode,
              0);
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {column(kSyslogServer, 2, 2), "a", "127.0.0.1", column(kSyslogServer, 3, 2), "i", "0",
                    column(kSyslogServer, 4, 2), "i", "2", column(kSyslogServer, 5, 2), "i",
                    std::to_string(warningsOnly.port()), column(kSyslogServer, 6, 2), "i", "3",
                    column(kSyslogServer, 7, 2), "i", "4"})
                  .exitCode,
              0);
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kSysName, "s", "edge-7"}).exitCode, 0);
    const auto lines = everything.receiveUntil("sysName");
    ASSERT_FALSE(lines.empty());
    // local3 (19) * 8 + notice (5) = 157; the host is the switch's name.
    EXPECT_EQ(lines.back().rfind("<157>", 0), 0u) << lines.back();
    EXPECT_NE(lines.back().find(" edge-7 kxt5110: Configuration changed through SNMP: sysName"), std::string::npos)
        << lines.back();

    // A failed test mail is a warning: server 2 gets that, and nothing before it.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kSmtp + ".7.0", "i", "1"}).exitCode, 0);
    const auto warnings = warningsOnly.receiveUntil("Test mail");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("<132>", 0), 0u) << warnings[0];  // local0 (16) * 8 + warning (4)

    // Disabled servers get nothing.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {column(kSyslogServer, 6, 1), "i", "2"}).exitCode, 0);
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kSysName, "s", "edge-8"}).exitCode, 0);
    for (const auto& line : everything.receiveUntil("edge-8", 300))
        EXPECT_EQ(line.find("edge-8"), std::string::npos) << line;
}

TEST(SystemLog, UdpPortIs514OrFrom6000)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    for (const auto& [port, accepted] : std::vector<std::pair<const char*, bool>>{
             {"514", true}, {"6000", true}, {"65535", true}, {"515", false}, {"5999", false}, {"65536", false}}) {
        SCOPED_TRACE(port);
        EXPECT_EQ(snmp("snmpset", agent, kV2Write,
                       {column(kSyslogServer, 5, 3), "i", port, column(kSyslogServer, 7, 3), "i", "4"})
                          .exitCode == 0,
                  accepted);
        if (accepted)
            snmp("snmpset", agent, kV2Write, {column(kSyslogServer, 7, 3), "i", "6"});
    }
}

}  // namespace
}  // namespace kxt::test
