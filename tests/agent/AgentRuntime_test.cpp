// The simulated switch's own features: request log, saved state, faults, large
// tables, reboot, start and stop.
#include "tests/agent/SnmpTools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace kxt::test {
namespace {


// Starts agents with chosen options and checks, through the net-snmp tools and the files the
// agents write, how they behave beyond answering single requests. Log tests send requests and then
// compare the agent's lines in the order sent; the restart test gives one scratch directory to two
// agents in turn, the first stopped before the second starts. Fault, counter and reset tests
// depend on real time, so their sleeps and limits belong together. A file that cannot be opened
// reads as empty text.
std::string readFile(const std::string& path)
{
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Owns a uniquely named directory and removes it with its contents when the object goes out of
// scope. An empty path means that it could not be created, so a test checks for that before using
// it.
class ScratchDir {
public:
    ScratchDir()
    {
        // mkdtemp writes the chosen letters over the six X's in place, so it needs a writable
        // buffer, and the finished name is then read from that same string.
        std::string pattern = (std::filesystem::temp_directory_path() / "kxt-agent-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~ScratchDir()
    {
        // The overload with an error code is used so that a failed removal cannot throw out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Sends five requests, of which the first two succeed and the last three are refused, then expects
// five log lines in the same order. The communities and pass phrases are unusual words so that
// finding one in the log can only mean that it leaked.
TEST(AgentLog, OneJsonLinePerRequestWithoutSecrets)
{
    SimAgent agent({"--read-community", "peekaboo", "--write-community", "topsecret", "--user",
                    "auditor:SHA:authphrase42:AES:privphrase42"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    ASSERT_EQ(snmp("snmpget", agent, {"-v2c", "-c", "peekaboo"}, {kSysDescr}).exitCode, 0);
    ASSERT_EQ(snmp("snmpset", agent, {"-v2c", "-c", "topsecret"}, {kSysName, "s", "core"}).exitCode, 0);
    ASSERT_EQ(snmp("snmpset", agent,
                   {"-v3", "-u", "auditor", "-l", "authPriv", "-a", "SHA", "-A", "authphrase42", "-x", "AES", "-X",
                    "privphrase42"},
                   {kSysDescr, "s", "x"})
                  .exitCode == 0,
              false);
    ASSERT_EQ(snmp("snmpget", agent, {"-v1", "-c", "peekaboo"}, {"1.3.6.1.2.1.1.99.0"}).exitCode == 0, false);

    // The user exists with authentication and privacy keys but asks here without using either. The
    // agent must refuse and still log the request, with status 16, authorizationError, and index 0
    // because no single binding is at fault.
    ASSERT_NE(snmp("snmpget", agent, {"-v3", "-u", "auditor", "-l", "noAuthNoPriv"}, {kSysDescr}).exitCode, 0);

    const auto lines = agent.logLines();
    // The v3 commands also exchange discovery messages before their real request; five lines for
    // five commands shows that those are not logged as requests.
    ASSERT_EQ(lines.size(), 5u) << readFile(agent.logPath());
    const std::string timeField = R"("time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z")";
    // The whole line must match, so the order of the fields is fixed too, and a field added to the
    // log format needs a change here. The time is UTC with milliseconds; the request id and the
    // value differ from run to run and are matched by shape only.
    EXPECT_TRUE(std::regex_match(lines[0], std::regex("\\{" + timeField +
                                                      R"(,"version":"v2c","operation":"get","request-id":\d+,)"
                                                      R"("bindings":\[\{"oid":"1\.3\.6\.1\.2\.1\.1\.1\.0","type":"OCTET STRING","value":"[0-9A-F]+"\}\],)"
                                                      R"("error-status":0,"error-index":0\})")))
        << lines[0];
    EXPECT_NE(lines[1].find(R"("operation":"set")"), std::string::npos) << lines[1];
    // Text values are logged as hex octets: 63 6F 72 65 spells "core".
    EXPECT_NE(lines[1].find(R"("type":"OCTET STRING","value":"636F7265")"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(R"("version":"v3","security-name":"auditor","operation":"set")"), std::string::npos);
    EXPECT_NE(lines[2].find(R"("error-status":17,"error-index":1)"), std::string::npos) << lines[2];  // notWritable
    EXPECT_NE(lines[3].find(R"("version":"v1","operation":"get")"), std::string::npos) << lines[3];
    EXPECT_NE(lines[3].find(R"("error-status":2,"error-index":1)"), std::string::npos) << lines[3];  // noSuchName

    EXPECT_NE(lines[4].find(R"("security-name":"auditor","operation":"get")"), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find(R"("error-status":16,"error-index":0)"), std::string::npos) << lines[4];

    const std::string log = readFile(agent.logPath());
    for (const char* secret : {"peekaboo", "topsecret", "authphrase42", "privphrase42"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// The first agent stores a name and a VLAN and is stopped; a second one on the same directory must
// show both. The user keeps its name but has a new pass phrase, which must win over whatever was
// saved for that user.
TEST(AgentState, SetsAndUsersSurviveARestart)
{
    ScratchDir state;
    ASSERT_FALSE(state.path().empty());
    const Credentials oldUser{"-v3", "-u", "admin", "-l", "authNoPriv", "-a", "MD5", "-A", "firstphrase"};
    const Credentials newUser{"-v3", "-u", "admin", "-l", "authNoPriv", "-a", "MD5", "-A", "secondphrase"};
    {
        SimAgent agent({"--state-dir", state.path(), "--user", "admin:MD5:firstphrase:none:"});
        ASSERT_TRUE(agent.running()) << agent.failure();
        ASSERT_EQ(snmp("snmpset", agent, oldUser, {kSysName, "s", "rack 4"}).exitCode, 0);
        // 03 sets the two lowest bits of the first octet, which are ports 7 and 8.
        ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                       {kVlanStatic + ".1.77", "s", "lab", kVlanStatic + ".2.77", "x", "0300000000000000",
                        kVlanStatic + ".5.77", "i", "4"})
                      .exitCode,
                  0);
        // Stopping must end the process with exit code 0 before the next agent starts, so that the
        // two do not use the directory together.
        EXPECT_EQ(agent.stop(), 0);
    }
    // The pass phrase changed on the command line: the old one must stop working.
    SimAgent agent({"--state-dir", state.path(), "--user", "admin:MD5:secondphrase:none:"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    EXPECT_EQ(valueOf(snmp("snmpget", agent, newUser, {kSysName})), "STRING: \"rack 4\"");
    EXPECT_NE(snmp("snmpget", agent, oldUser, {kSysName}).exitCode, 0);
    const auto vlan = snmp("snmpget", agent, kV2Read, {kVlanStatic + ".1.77", kVlanStatic + ".2.77"}, {"-Oqv"});
    EXPECT_EQ(vlan.out, "\"lab\"\n\"03 00 00 00 00 00 00 00 \"\n") << vlan.err;
    EXPECT_EQ(readFile(state.path() + "/switch-state.conf").find("firstphrase"), std::string::npos);
}

TEST(AgentFaults, DropAndDelay)
{
    // Every request is dropped, so the client times out, and a dropped request leaves no line in
    // the log.
    SimAgent dropping({"--fault", "drop=100"});
    ASSERT_TRUE(dropping.running()) << dropping.failure();
    const auto dropped = snmp("snmpget", dropping, kV2Read, {kSysDescr});
    EXPECT_NE(dropped.err.find("Timeout"), std::string::npos) << dropped.err;
    EXPECT_TRUE(dropping.logLines().empty());

    SimAgent slow({"--fault", "delay=1500"});
    ASSERT_TRUE(slow.running()) << slow.failure();
    // This works only while the helper's own timeout is shorter than the 1500 ms delay; raising
    // that timeout would make the request succeed.
    EXPECT_NE(snmp("snmpget", slow, kV2Read, {kSysDescr}).err.find("Timeout"), std::string::npos);
    const auto start = std::chrono::steady_clock::now();
    // Waits up to four seconds and does not retry, so the time measured belongs to one request.
    // The limit of 1400 ms leaves 100 ms of slack below the delay.
    const auto patient = runCommand({"snmpget", "-t", "4", "-r", "0", "-v2c", "-c", "public", slow.peer(), kSysDescr});
    EXPECT_EQ(patient.exitCode, 0) << patient.err;
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
}

TEST(AgentFaults, BrokenWalksAndValues)
{
    SimAgent agent({"--fault", "loop-walk=" + kIfIndex, "--fault", "wrong-type=1.3.6.1.2.1.1.5", "--fault",
                    "huge-value=" + kSysLocation, "--fault", "v1-echo"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto loop = snmp("snmpwalk", agent, kV2Read, {kIfIndex});
    EXPECT_NE(loop.err.find("OID not increasing"), std::string::npos) << loop.out << loop.err;

    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {kSysName})), "INTEGER: 1");
    const auto huge = snmp("snmpget", agent, kV2Read, {kSysLocation}, {"-Oqv"});
    EXPECT_GT(huge.out.size(), 1000u);

    // v1 column end: noSuchName with the request echoed instead of the next column.
    const std::string lastRow = kVlanStatic + ".5.1";
    // VLAN 1 is the only row and column 5 the last column, so there is nothing left in the table
    // to step to. The same request is sent over v1 and v2c: the first must get the fault, the
    // second the real next object.
    const auto end = snmp("snmpgetnext", agent, kV1Read, {lastRow});
    EXPECT_NE(end.err.find("(noSuchName)"), std::string::npos) << end.out << end.err;
    EXPECT_NE(end.err.find("Failed object: ." + lastRow), std::string::npos) << end.err;
    const auto v2 = snmp("snmpgetnext", agent, kV2Read, {lastRow});
    // The next object of the switch: dot1qNextFreeLocalVlanIndex.
    EXPECT_NE(v2.out.find(".1.3.6.1.2.1.17.7.1.4.4.0 ="), std::string::npos) << v2.out;
}

// The 1500 entries are fetched 50 at a time, so the walk needs at least 30 answers to return them
// all. The status column must then read 3 for every entry, and the dynamic count of the first
// filtering database must agree with the number asked for.
TEST(AgentTables, ForwardingTableFilledOnRequest)
{
    SimAgent agent({"--fdb-entries", "1500"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto walk = snmp("snmpbulkwalk", agent, kV2Read, {kTpFdbPort}, {"-Cr50"});
    ASSERT_EQ(walk.exitCode, 0) << walk.err;
    EXPECT_EQ(lineCount(walk.out), 1500);
    const auto status = snmp("snmpwalk", agent, kV2Read, {"1.3.6.1.2.1.17.7.1.2.2.1.3"}, {"-Oqv", "-Cc"});
    EXPECT_EQ(occurrences(status.out, "3\n"), 1500);  // learned
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {"1.3.6.1.2.1.17.7.1.2.1.1.2.1"})), "Counter32: 1500");
}

TEST(AgentBehaviour, CountersMoveAndResetRestartsTheSwitch)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    // Traffic is random per port and second; all ports together always move.
    auto octets = [&] {
        const auto walk = snmp("snmpwalk", agent, kV2Read, {"1.3.6.1.2.1.31.1.1.1.6"}, {"-Oqv"});
        unsigned long long sum = 0;
        std::istringstream lines(walk.out);
        // With -Oqv each line is a bare number, so it converts directly; a line holding an error
        // text would make stoull throw and fail the test.
        for (std::string line; std::getline(lines, line);)
            sum += std::stoull(line);
        return sum;
    };
    const auto before = octets();
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    EXPECT_GT(octets(), before);

    // After 3.5 seconds of sleep the old uptime is at least 350 hundredths. Reading less than 150
    // after the write therefore proves that the clock began again, and the reset object must be
    // back at 1, no reset pending. Changing either sleep means checking this limit again.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kSystemReset, "i", "3"}).exitCode, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // The added t prints the uptime as raw hundredths of a second instead of days and hours, so
    // the first line can be read as a number.
    const auto uptime = snmp("snmpget", agent, kV2Read, {kSysUpTime, kSystemReset}, {"-Oqvt"});
    const auto newline = uptime.out.find('\n');
    ASSERT_NE(newline, std::string::npos) << uptime.err;
    EXPECT_LT(std::stoul(uptime.out.substr(0, newline)), 150u);
    EXPECT_EQ(uptime.out.substr(newline + 1), "1\n");
}

// Writing 2, down, to the administrative status of port 1 must also bring its operational status
// to 2 and its LED pair, digits 4 to 7, to 0100.
TEST(AgentBehaviour, AdministrativelyDownPortLosesLinkAndLed)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {"1.3.6.1.2.1.2.2.1.7.1", "i", "2"}).exitCode, 0);
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {"1.3.6.1.2.1.2.2.1.8.1"})), "INTEGER: 2");
    const auto leds = snmp("snmpget", agent, kV2Read, {kLedStatus}, {"-Oqvx"});
    EXPECT_EQ(std::regex_replace(leds.out, std::regex("[^0-9A-F]"), "").substr(4, 4), "0100") << leds.out;
}

TEST(AgentCommandLine, StartsStopsAndRefusesRemoteListening)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    EXPECT_GT(agent.port(), 0u);
    EXPECT_EQ(agent.stop(), 0);

    // runCommand waits for the process, so each refused option must make the agent exit by itself,
    // here with code 2, and name the option that would permit the address.
    const auto remote = runCommand({SimAgent::binary(), "--listen", "0.0.0.0:0"});
    EXPECT_EQ(remote.exitCode, 2);
    EXPECT_NE(remote.err.find("--allow-remote"), std::string::npos) << remote.err;
    const auto badUser = runCommand({SimAgent::binary(), "--user", "x:SHA:short:none:"});
    EXPECT_EQ(badUser.exitCode, 2);
    // The community holds a quote and a line break followed by a net-snmp rwuser directive.
    // Written unchanged into a configuration file, it would end its own line and add another, so
    // the agent must refuse it at the start.
    const auto injected = runCommand({SimAgent::binary(), "--write-community", "a\" default\nrwuser x"});
    EXPECT_EQ(injected.exitCode, 2);
}

}  // namespace
}  // namespace kxt::test
