// The simulated switch as the module meets it: real UDP, net-snmp's own tools
// as the other side, every version and security level.
#include "tests/agent/SnmpTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

namespace kxt::test {
namespace {


// Runs the simulated agent as a real process and judges it by what net-snmp's command-line tools
// print and by their exit codes. Two fixtures take their cases from tables, one of credentials and
// one of refused writes, and the plain tests cover LEDs, interface columns and the VLAN tables.
// The AgentVersions cases share one agent for the whole suite, so a name written by one case is
// still there for the next; every other test starts its own and sees the switch's defaults. Each
// test first asserts that the agent is running, because otherwise the tools would only report
// timeouts.
struct PeerCase {
    const char* name;
    Credentials credentials;
};

// Starting an agent is done once per suite, not once per case, so the SNMPv3 users for all cases
// must be given here up front. A user is written as name, authentication protocol, its pass
// phrase, privacy protocol and its pass phrase, with "none" and an empty last field where there is
// no privacy. A peer added below with a new v3 user needs a matching entry in this list.
class AgentVersions : public testing::TestWithParam<PeerCase> {
protected:
    static void SetUpTestSuite()
    {
        agent = new SimAgent({"--user", "md5user:MD5:md5secret1:none:", "--user",
                              "shaaes:SHA:shasecret1:AES:aessecret1", "--user",
                              "strong:SHA-512:strongauth1:AES-256:strongpriv1"});
    }
    static void TearDownTestSuite() { delete agent; }
    static SimAgent* agent;
};
SimAgent* AgentVersions::agent = nullptr;

// Reads with the peer's own credentials, writes the system name, then reads it back. The name
// holds the case name, for example "sw-v3md5", so a value left in the shared agent by an earlier
// case cannot satisfy the final check.
TEST_P(AgentVersions, ReadsModelIdentityAndWritesName)
{
    ASSERT_TRUE(agent->running()) << agent->failure();
    const auto& peer = GetParam().credentials;
    const auto descr = snmp("snmpget", *agent, peer, {kSysDescr, kSysObjectId});
    ASSERT_EQ(descr.exitCode, 0) << descr.err;
    EXPECT_NE(descr.out.find("KXT-5110"), std::string::npos) << descr.out;
    EXPECT_NE(descr.out.find("OID: .1.3.6.1.4.1.32473.10.113.1"), std::string::npos) << descr.out;

    // For v1 and v2c the reading community may not write, so the third argument, the one after
    // "-c", is replaced by the write community. A v3 user both reads and writes, and its arguments
    // stay as they are.
    Credentials writer = peer;
    if (writer[0] != "-v3")
        writer[2] = "private";
    const std::string name = std::string("sw-") + GetParam().name;
    const auto set = snmp("snmpset", *agent, writer, {kSysName, "s", name});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(valueOf(snmp("snmpget", *agent, peer, {kSysName})), "STRING: \"" + name + "\"");
}

// The v3 pass phrases and protocols must agree with the users created in SetUpTestSuite. The
// agent's option spells the cipher "AES-256" while the net-snmp tool is given "AES256". The last
// argument turns the case name into the test name, and GoogleTest accepts only letters, digits and
// underscores there, so names such as "v3-md5" would not do.
INSTANTIATE_TEST_SUITE_P(
    Peers, AgentVersions,
    testing::Values(PeerCase{"v1", kV1Read}, PeerCase{"v2c", kV2Read},
                    PeerCase{"v3md5", {"-v3", "-u", "md5user", "-l", "authNoPriv", "-a", "MD5", "-A", "md5secret1"}},
                    PeerCase{"v3shaaes",
                             {"-v3", "-u", "shaaes", "-l", "authPriv", "-a", "SHA", "-A", "shasecret1", "-x", "AES",
                              "-X", "aessecret1"}},
                    PeerCase{"v3sha512aes256",
                             {"-v3", "-u", "strong", "-l", "authPriv", "-a", "SHA-512", "-A", "strongauth1", "-x",
                              "AES256", "-X", "strongpriv1"}}),
    [](const testing::TestParamInfo<PeerCase>& info) { return info.param.name; });

// The two refusals look different to a client. A wrong v3 pass phrase is reported back, so the
// tool names an authentication failure at once; an unknown community gets no answer, so the tool
// can only time out.
TEST(AgentSecurity, WrongPassPhraseAndUnknownCommunityGetNoData)
{
    SimAgent agent({"--user", "shaaes:SHA:shasecret1:AES:aessecret1"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto wrongPass = snmp("snmpget", agent,
                                {"-v3", "-u", "shaaes", "-l", "authPriv", "-a", "SHA", "-A", "notthepass", "-x", "AES",
                                 "-X", "aessecret1"},
                                {kSysDescr});
    EXPECT_NE(wrongPass.exitCode, 0);
    EXPECT_NE(wrongPass.err.find("Authentication failure"), std::string::npos) << wrongPass.err;
    const auto wrongCommunity = snmp("snmpget", agent, {"-v2c", "-c", "guess"}, {kSysDescr});
    EXPECT_NE(wrongCommunity.exitCode, 0);
    EXPECT_NE(wrongCommunity.err.find("Timeout"), std::string::npos) << wrongCommunity.err;
}

TEST(AgentObjects, MainWindowObjectsAndFrontPanelLeds)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    // With -Oqv the tool prints bare values, one per line in the order asked, which lets the three
    // answers be compared as one string.
    const auto read = snmp("snmpget", agent, kV2Read, {kRmonState, kStpVersion, kSystemReset}, {"-Oqv"});
    ASSERT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, "2\n1\n1\n");  // RMON disabled, RSTP, no reset pending

    const auto leds = snmp("snmpget", agent, kV2Read, {kLedStatus}, {"-Oqv", "-Ox"});
    ASSERT_EQ(leds.exitCode, 0) << leds.err;
    // The tool prints the octets with spaces and quotes; dropping all but the upper-case hex
    // digits leaves two characters per octet, so every offset below counts digits, not bytes.
    std::string hex = std::regex_replace(leds.out, std::regex("[^0-9A-F]"), "");
    ASSERT_EQ(hex.size(), 52u) << leds.out;  // 26 bytes
    EXPECT_EQ(hex.substr(0, 2), "02");       // power green
    for (int port = 1; port <= 8; ++port) {
        // Each port has two bytes, four digits, starting after the first two bytes. Port 1 is at
        // digits 4 to 7 and port 8 at digits 32 to 35. The accepted pairs are 0100, or 02 or 82
        // followed by 01 or 02.
        const std::string pair = hex.substr(static_cast<std::size_t>(port) * 4, 4);
        EXPECT_TRUE(std::regex_match(pair, std::regex("0100|(02|82)0[12]"))) << "port " << port << ": " << pair;
    }
    // Combo ports: exactly one connector of port 9 and of port 10 may be lit.
    for (std::size_t copper : {18u, 22u}) {
        // The loop values are byte offsets, hence the doubling. Offset 18 gives copper digits 36
        // to 39 and fibre digits 40 to 43; offset 22 ends at digit 51, the last of the 52.
        const std::string copperPair = hex.substr(copper * 2, 4), fibrePair = hex.substr(copper * 2 + 4, 4);
        EXPECT_TRUE(copperPair == "0101" || fibrePair == "0101") << copperPair << " " << fibrePair;
    }
}

TEST(AgentObjects, FixedLedStatusIsServedAsGiven)
{
    // Adjacent literals join, so the agent receives the single argument 8503020200008201. That is
    // 8 bytes, not the usual 26, and the answer is expected to be neither padded nor regenerated.
    SimAgent agent({"--led-status", "8503" "0202" "0000" "8201"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto leds = snmp("snmpget", agent, kV2Read, {kLedStatus}, {"-Oqv", "-Ox"});
    EXPECT_EQ(std::regex_replace(leds.out, std::regex("[^0-9A-F]"), ""), "85030202000082" "01");
}

// Each column is walked on its own, so a gap shows up as a wrong line count for that very column.
// The count is ten because the switch has ten ports, and a column that is not served at all yields
// something other than ten lines.
TEST(AgentObjects, EveryReadableColumnHasEveryRow)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    struct Table { const char* entry; int firstColumn; int lastColumn; };
    for (const Table& table : {Table{"1.3.6.1.2.1.2.2.1", 1, 22}, Table{"1.3.6.1.2.1.31.1.1.1", 1, 19},
                               Table{"1.3.6.1.2.1.17.7.1.4.5.1", 1, 4}}) {
        for (int column = table.firstColumn; column <= table.lastColumn; ++column) {
            const auto walk = snmp("snmpwalk", agent, kV2Read, {std::string(table.entry) + "." + std::to_string(column)});
            EXPECT_EQ(lineCount(walk.out), 10) << table.entry << "." << column << "\n" << walk.out << walk.err;
        }
    }
    // The 64-bit octet counter is asked for over v2c because SNMPv1 has no Counter64 type.
    const auto hc = snmp("snmpget", agent, kV2Read, {"1.3.6.1.2.1.31.1.1.1.6.1"});
    EXPECT_NE(hc.out.find("Counter64"), std::string::npos) << hc.out;
}

// Port lists put port 1 in the highest bit of the first octet. Ten ports therefore fill FF and the
// top two bits of the next octet, C0, and the remaining six octets stay zero. Both the egress and
// the untagged list must read so, and the row status must be 1, active.
TEST(AgentObjects, DefaultVlanHoldsEveryPortInEightOctetLists)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto walk = snmp("snmpwalk", agent, kV2Read, {kVlanStatic}, {"-Oq"});
    ASSERT_EQ(walk.exitCode, 0) << walk.err;
    EXPECT_NE(walk.out.find(".1.3.6.1.2.1.17.7.1.4.3.1.2.1 \"FF C0 00 00 00 00 00 00 \""), std::string::npos) << walk.out;
    EXPECT_NE(walk.out.find(".1.3.6.1.2.1.17.7.1.4.3.1.4.1 \"FF C0 00 00 00 00 00 00 \""), std::string::npos) << walk.out;
    EXPECT_NE(walk.out.find(".1.3.6.1.2.1.17.7.1.4.3.1.5.1 1"), std::string::npos) << walk.out;
}

TEST(AgentTables, VlanRowCreatedWithCreateAndGoAndDestroyed)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    // Row status 4 is createAndGo, sent in the same request as the columns. C0 makes ports 1 and 2
    // members, and 40 makes port 2 alone untagged.
    const auto create = snmp("snmpset", agent, kV2Write,
                             {kVlanStatic + ".1.30", "s", "office", kVlanStatic + ".2.30", "x", "C000000000000000",
                              kVlanStatic + ".4.30", "x", "4000000000000000", kVlanStatic + ".5.30", "i", "4"});
    ASSERT_EQ(create.exitCode, 0) << create.err;

    const auto row = snmp("snmpget", agent, kV2Read,
                          {kVlanStatic + ".1.30", kVlanStatic + ".3.30", kVlanStatic + ".5.30",
                           kVlanCurrent + ".4.0.30"},
                          {"-Oqv"});
    // The forbidden list was not sent and reads as eight zero octets, and the status reads 1, not
    // the 4 that was written. The last value comes from the current VLAN table, whose index has a
    // time mark of 0 before the VLAN id.
    EXPECT_EQ(row.out, "\"office\"\n\"00 00 00 00 00 00 00 00 \"\n1\n\"C0 00 00 00 00 00 00 00 \"\n") << row.err;

    // Destroy also succeeds when other columns travel with it.
    const auto destroy = snmp("snmpset", agent, kV2Write, {kVlanStatic + ".5.30", "i", "6", kVlanStatic + ".1.30", "s", "x"});
    ASSERT_EQ(destroy.exitCode, 0) << destroy.err;
    const auto gone = snmp("snmpget", agent, kV2Read, {kVlanStatic + ".1.30", kVlanCurrent + ".3.0.30"});
    EXPECT_EQ(occurrences(gone.out, "No Such Instance"), 2) << gone.out;
}

// Row status 5, createAndWait, makes a row that reads 2, notInService, and has no entry in the
// current VLAN table. Writing 1 activates it, and only then does VLAN 40 appear there.
TEST(AgentTables, CreateAndWaitLeavesRowNotInServiceUntilActivated)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kVlanStatic + ".5.40", "i", "5"}).exitCode, 0);
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {kVlanStatic + ".5.40"})), "INTEGER: 2");
    EXPECT_NE(snmp("snmpget", agent, kV2Read, {kVlanCurrent + ".3.0.40"}).out.find("No Such Instance"), std::string::npos);
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kVlanStatic + ".5.40", "i", "1"}).exitCode, 0);
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {kVlanCurrent + ".3.0.40"})), "Gauge32: 40");
}

// The bindings are flat triples of OID, type letter and value, passed to snmpset unchanged. The
// failed OID is written without its leading dot, which the test adds.
struct SetErrorCase {
    const char* name;
    Credentials credentials;
    std::vector<std::string> bindings;
    const char* reason;     // as snmpset prints it
    const char* failedOid;  // the binding the error index points at
};

class AgentSetErrors : public testing::TestWithParam<SetErrorCase> {};

TEST_P(AgentSetErrors, AnswersTheErrorAndChangesNothing)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto& param = GetParam();
    // The command is put together here so that it fixes its own options: -On prints the failed
    // object in numbers, the form failedOid has, and -r 0 sends the request just once.
    std::vector<std::string> argv{"snmpset", "-On", "-t", "1", "-r", "0"};
    argv.insert(argv.end(), param.credentials.begin(), param.credentials.end());
    argv.push_back(agent.peer());
    argv.insert(argv.end(), param.bindings.begin(), param.bindings.end());
    const auto result = runCommand(argv);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find(std::string("Reason: ") + param.reason), std::string::npos) << result.err;
    // The dot in front and the line break behind make the match exact; without the line break, an
    // expected OID ending in .5.1 would also match one ending in .5.10.
    EXPECT_NE(result.err.find(std::string("Failed object: .") + param.failedOid + "\n"), std::string::npos) << result.err;
    // Atomic: the name sent first in several cases is still the default.
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {kSysName})), "STRING: \"KXT-5110\"");
    // Only VLAN 1 exists at the start, so one status line proves that no refused request left a
    // row behind, such as VLAN 60 in the egressAndForbidden case.
    EXPECT_EQ(lineCount(snmp("snmpwalk", agent, kV2Read, {kVlanStatic + ".5"}).out), 1);
}

// Many cases put a valid name write first, so that the error must point past it and the name must
// still be undone. FFC000 is three octets where eight are needed, and FFE0 sets an eleventh port
// bit. VLAN 50 gets a name but no row status, so nothing creates it. VLAN 60 has port 1 in both
// the egress and the forbidden list. Over v1, a write to a read-only object comes back as
// noSuchName, since that version has no notWritable.
INSTANTIATE_TEST_SUITE_P(
    Cases, AgentSetErrors,
    testing::Values(
        SetErrorCase{"noAccess", kV2Read, {kSysName, "s", "x"}, "noAccess", "1.3.6.1.2.1.1.5.0"},
        SetErrorCase{"notWritable", kV2Write, {kSysName, "s", "x", kSysDescr, "s", "x"}, "notWritable",
                     "1.3.6.1.2.1.1.1.0"},
        SetErrorCase{"wrongType", kV2Write, {kSysName, "s", "x", kRmonState, "s", "3"}, "wrongType",
                     "1.3.6.1.4.1.32473.11.113.1.1.2.1.2.16.0"},
        SetErrorCase{"wrongValue", kV2Write, {kSysName, "s", "x", kRmonState, "i", "7"}, "wrongValue",
                     "1.3.6.1.4.1.32473.11.113.1.1.2.1.2.16.0"},
        SetErrorCase{"wrongLength", kV2Write, {kVlanStatic + ".2.1", "x", "FFC000"}, "wrongLength",
                     "1.3.6.1.2.1.17.7.1.4.3.1.2.1"},
        SetErrorCase{"portBeyondTen", kV2Write, {kVlanStatic + ".2.1", "x", "FFE0000000000000"}, "wrongValue",
                     "1.3.6.1.2.1.17.7.1.4.3.1.2.1"},
        SetErrorCase{"noCreation", kV2Write, {kSysName, "s", "x", kVlanStatic + ".1.50", "s", "x"}, "noCreation",
                     "1.3.6.1.2.1.17.7.1.4.3.1.1.50"},
        SetErrorCase{"createExisting", kV2Write, {kSysName, "s", "x", kVlanStatic + ".5.1", "i", "4"},
                     "inconsistentValue", "1.3.6.1.2.1.17.7.1.4.3.1.5.1"},
        SetErrorCase{"egressAndForbidden", kV2Write,
                     {kSysName, "s", "x", kVlanStatic + ".2.60", "x", "8000000000000000", kVlanStatic + ".3.60", "x",
                      "8000000000000000", kVlanStatic + ".5.60", "i", "4"},
                     "inconsistentValue", "1.3.6.1.2.1.17.7.1.4.3.1.5.60"},
        SetErrorCase{"vlanIdOutOfRange", kV2Write, {kVlanStatic + ".5.4095", "i", "4"}, "noCreation",
                     "1.3.6.1.2.1.17.7.1.4.3.1.5.4095"},
        SetErrorCase{"v1ReadOnly", {"-v1", "-c", "private"}, {kSysName, "s", "x", kSysDescr, "s", "x"},
                     "(noSuchName)", "1.3.6.1.2.1.1.1.0"}),
    [](const testing::TestParamInfo<SetErrorCase>& info) { return info.param.name; });

}  // namespace
}  // namespace kxt::test
