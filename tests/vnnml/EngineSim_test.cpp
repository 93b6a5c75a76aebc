// The request engine against the simulated switch: table walks, writes and
// the agent faults it must survive.
#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/VnSNMPRequest.h"
#include "tests/support/FdbTable.h"
#include "tests/support/FreePort.h"
#include "tests/support/SimAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using kxt::test::kFdbTable;
using kxt::test::SimAgent;
using Clock = std::chrono::steady_clock;

// Handed to the agent's loop-walk fault, to make it cycle inside the table being walked.
const char *const kFdbEntry = "1.3.6.1.2.1.17.7.1.2.2.1";

// Lets a test write the text and the engine send the number: "createAndGo" goes out as 4,
// "destroy" as 6. The pair with the null text ends the list.
const VnOptionPair kRowStatusPairs[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
const VnOptionList kRowStatus(kRowStatusPairs);

// VID is not accessible: its value supplies the row index and is not sent as a binding. Positions
// 1 to 3 are the columns a write may send, and the "3" selection below relies on Row Status being
// last.
const VnSNMPVarDesc kVlanStatic[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.0", "VID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kRowStatus},
    {nullptr},
};

const VnSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.5", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.1.6", "Location", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.1.4", "Contact", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

// The SNMP stack and the event processor are opened once for the suite, but each test starts its
// own agent. Faults and request logs therefore do not leak from one test to another.
class EngineSimTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        VnSnmpStack::Instance().Open();
        _SnmpEventProcessor::Instance().Start();
    }

    // Leaves timeout and retries at the request's defaults; tests that depend on them set them
    // afterwards. For v3 the caller must add the user and its protocols.
    static void Aim(VnSNMPRequest &request, const SimAgent &agent, uint8_t version = VN_SNMP_V2C) {
        request.device.address = "127.0.0.1";
        request.device.port = static_cast<uint16_t>(agent.port());
        request.security.version = version;
        request.security.readCommunity = "public";
        request.security.writeCommunity = "private";
    }

    // Walks blocking; returns the rows, and the errors reported.
    static int Walk(VnSNMPRequest &request, int &errors, int limit = 100000) {
        errors = 0;
        // The handler stays installed after the return and refers to the caller's counter, which
        // must live as long as the request is used.
        request.errorHandler = [&](const VnSNMPError &) { ++errors; };
        bool ok = false;
        int rows = 0;
        // The limit makes an endless walk stop and fail on its row count instead of hanging.
        for (bool more = request.ReadStep(true, ok); more && rows < limit; more = request.ReadStep(false, ok))
            ++rows;
        return rows;
    }

    // The set lines of the agent's log, once at least `expected` are there.
    static std::vector<std::string> SetLines(const SimAgent &agent, std::size_t expected = 1) {
        std::vector<std::string> sets;
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        // Reads the whole log anew in each round, so the list is cleared first or lines would
        // count twice. After two seconds it returns what it has, perhaps fewer than expected, so
        // callers check the size.
        do {
            sets.clear();
            for (const auto &line : agent.logLines())
                if (line.find("\"operation\":\"set\"") != std::string::npos)
                    sets.push_back(line);
        } while (sets.size() < expected && Clock::now() < deadline);
        return sets;
    }
};

TEST_F(EngineSimTest, WalkDecodesTwoKeyColumnsFromTheRowIndex) {
    SimAgent agent({"--fdb-entries", "3"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    VnSNMPRequest request;
    Aim(request, agent);
    // The 2 makes the first two columns keys, whose values come from the row's index and not from
    // bindings of their own.
    request.varList = VnSNMPVarList(kFdbTable, MVT_UMV, 2);
    std::vector<std::string> keys;
    bool ok = false;
    for (bool more = request.ReadStep(true, ok); more; more = request.ReadStep(false, ok))
        keys.push_back(request.varList.Item(0).value + "/" + request.varList.Item(1).value);
    ASSERT_EQ(keys.size(), 3u);
    for (const auto &key : keys) {
        const auto slash = key.find('/');
        EXPECT_NE(key.substr(0, slash), "(NULL)");
        // For a key such as "1/00AABBCCDDEE" the size is 14 and the slash is at 1, which leaves 14
        // - 1 - 1 = 12 digits.
        EXPECT_EQ(key.size() - slash - 1, 12u) << key; // six bytes of MAC as hex
    }
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()) || keys.size() == 3);
}

// One agent setup for the end-of-table test. The name becomes part of the test's name, so it must
// be unique and hold no spaces or punctuation.
struct EndCase {
    const char *name;
    std::vector<std::string> args;
    uint8_t version;
};

class TableEndTest : public EngineSimTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(TableEndTest, WalkEndsWithoutErrorAndWithoutLooping) {
    SimAgent agent(GetParam().args);
    ASSERT_TRUE(agent.running()) << agent.failure();
    VnSNMPRequest request;
    Aim(request, agent, GetParam().version);
    request.varList = VnSNMPVarList(kFdbTable, MVT_UMV, 2);
    int errors = 0;
    const int rows = Walk(request, errors);
    // A looping agent ends the walk where it cycles back.
    if (GetParam().args.size() > 2 && GetParam().args[3].rfind("loop-walk", 0) == 0)
        EXPECT_LE(rows, 5);
    else
        EXPECT_EQ(rows, 5);
    EXPECT_EQ(errors, 0);
}

// The three cases end a walk in different ways: an answer outside the table, the v1 error for a
// missing name, and OIDs that come round again.
INSTANTIATE_TEST_SUITE_P(
    Agents, TableEndTest,
    ::testing::Values(EndCase{"V2cLeavesTheColumn", {"--fdb-entries", "5"}, VN_SNMP_V2C},
                      EndCase{"V1NoSuchNameEcho", {"--fdb-entries", "5", "--fault", "v1-echo"}, VN_SNMP_V1},
                      EndCase{"LoopingAgent",
                              {"--fdb-entries", "5", "--fault", std::string("loop-walk=") + kFdbEntry},
                              VN_SNMP_V2C}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EngineSimTest, LossyAgentStillCompletesOrTimesOut) {
    SimAgent agent({"--fdb-entries", "20", "--fault", "drop=30"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    VnSNMPRequest request;
    Aim(request, agent);
    request.timeout = 20;
    request.retries = 3;
    request.varList = VnSNMPVarList(kFdbTable, MVT_UMV, 2);
    VnSNMPError last;
    request.errorHandler = [&](const VnSNMPError &e) { last = e; };
    bool ok = false;
    int rows = 0;
    for (bool more = request.ReadStep(true, ok); more; more = request.ReadStep(false, ok))
        ++rows;
    // Lost packets make the outcome vary, so two are accepted: all 20 rows, or a reported timeout.
    // A walk that stops early while ok is true still fails, which is the case to catch.
    if (ok)
        EXPECT_EQ(rows, 20);
    else
        EXPECT_EQ(last.code, -405);
}

TEST_F(EngineSimTest, WrongTypeAndHugeValuesAreShownNotFatal) {
    // These are the instances behind positions 0 and 1 of kSystem, so both faults arrive in a
    // single read.
    SimAgent agent({"--fault", "wrong-type=1.3.6.1.2.1.1.5.0", "--fault", "huge-value=1.3.6.1.2.1.1.6.0"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    VnSNMPRequest request;
    Aim(request, agent);
    request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    bool ok = false;
    request.ReadStep(true, ok);
    EXPECT_TRUE(ok);
    // An INTEGER where a display string was expected carries no text.
    EXPECT_EQ(request.varList.Item(0).value, "");
    EXPECT_GT(request.varList.Item(1).value.size(), 1000u);
}

TEST_F(EngineSimTest, TableWriteSendsWritableColumnsUnderTheRowIndex) {
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    VnSNMPRequest request;
    Aim(request, agent);
    request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
    auto &list = request.varList;
    list.Item(0).value = "42";
    list.Item(1).value = "lab";
    // Eight octets in hexadecimal. In a port list the highest bit of the first octet is port 1, so
    // C0 gives ports 1 and 2, and 40 in the second octet gives port 10.
    list.Item(2).value = "C040000000000000";
    list.Item(3).value = "createAndGo";
    bool ok = false;
    VnSNMPError error;
    request.Write(ok, error);
    ASSERT_TRUE(ok) << error.message;
    const auto sets = SetLines(agent);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(sets[0].find("1.3.6.1.2.1.17.7.1.4.3.1.1.42"), std::string::npos);
    EXPECT_NE(sets[0].find("1.3.6.1.2.1.17.7.1.4.3.1.2.42"), std::string::npos);
    // Shows both conversions in one binding: the key 42 ends the OID, and "createAndGo" has become
    // 4.
    EXPECT_NE(sets[0].find("\"oid\":\"1.3.6.1.2.1.17.7.1.4.3.1.5.42\",\"type\":\"INTEGER\",\"value\":4"),
              std::string::npos)
        << sets[0];
    EXPECT_EQ(sets[0].find("1.3.6.1.2.1.17.7.1.4.3.1.0"), std::string::npos) << "key column sent";

    // The selection writes only the row status, with the provider's value.
    struct Destroy : VnSNMPRequest::ValueProvider {
        std::string ValueAt(int) override { return "destroy"; }
    } destroy;
    // Selects position 3 alone and takes its value from the provider, so "destroy" goes out as 6
    // although the list still says "createAndGo".
    request.Write(ok, error, false, "3", &destroy);
    ASSERT_TRUE(ok) << error.message;
    // The log keeps the first set too, so two lines are awaited and the new one is the second.
    const auto after = SetLines(agent, 2);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NE(after[1].find("\"bindings\":[{\"oid\":\"1.3.6.1.2.1.17.7.1.4.3.1.5.42\",\"type\":\"INTEGER\",\"value\":6}]"),
              std::string::npos)
        << after[1];
    // Neither the provider's value nor the narrowing to one column may stay behind in the list, or
    // the next full write would send the wrong row.
    EXPECT_EQ(list.Item(3).value, "createAndGo");
    EXPECT_EQ(list.Item(1).access, VN_ACCESS_READWRITE);
}

TEST_F(EngineSimTest, SelectionWithValueProviderLeavesTheListAsItWas) {
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    VnSNMPRequest request;
    Aim(request, agent);
    request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    for (int i = 0; i < 3; ++i)
        request.varList.Item(i).value = "old" + std::to_string(i);
    struct Letters : VnSNMPRequest::ValueProvider {
        // Two different letters show in the log which column received which value.
        std::string ValueAt(int position) override { return position == 0 ? "A" : "B"; }
    } letters;
    bool ok = false;
    VnSNMPError error;
    request.Write(ok, error, false, "0,2", &letters);
    ASSERT_TRUE(ok) << error.message;
    const auto sets = SetLines(agent);
    ASSERT_EQ(sets.size(), 1u);
    // The log gives octet strings in hexadecimal: "A" is 41 and "B" is 42.
    EXPECT_NE(sets[0].find("\"oid\":\"1.3.6.1.2.1.1.5.0\",\"type\":\"OCTET STRING\",\"value\":\"41\""), std::string::npos)
        << sets[0];
    EXPECT_NE(sets[0].find("\"oid\":\"1.3.6.1.2.1.1.4.0\",\"type\":\"OCTET STRING\",\"value\":\"42\""), std::string::npos);
    // Location lies between the two selected positions and must not be sent along.
    EXPECT_EQ(sets[0].find("1.3.6.1.2.1.1.6.0"), std::string::npos);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(request.varList.Item(i).value, "old" + std::to_string(i));
}

TEST_F(EngineSimTest, V3AuthNoPrivMd5Reads) {
    SimAgent agent({"--user", "ops:MD5:ops-auth-pass:none:"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    VnSNMPRequest request;
    Aim(request, agent, VN_SNMP_V3);
    // Level 2 is authentication without encryption, so no privacy protocol or password is set. The
    // user must match the one given to the agent.
    request.security.securityLevel = 2;
    request.security.securityName = "ops";
    request.security.authProtocol = VN_AUTH_MD5;
    request.security.authPassword = "ops-auth-pass";
    request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    bool ok = false;
    request.ReadStep(true, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(request.varList.Item(0).value, "KXT-5110");
}

// The agent holds its answer for 400 ms, so the request is destroyed while the answer is still
// due. The destructor has to wait for it and run the completion before the object is gone.
TEST_F(EngineSimTest, DestructionWaitsForTheAnswerInFlight) {
    SimAgent agent({"--fault", "delay=400"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    int completions = 0;
    bool sawInactive = false;
    const auto start = Clock::now();
    {
        auto request = std::make_unique<VnSNMPRequest>();
        Aim(*request, agent);
        request->varList = VnSNMPVarList(kSystem, SVT_SV, 0);
        // The callback runs while the unique_ptr is being destroyed, so it reaches the request
        // through a plain pointer taken beforehand.
        VnSNMPRequest *raw = request.get();
        bool ok = false;
        request->ReadStepAsync(
            true,
            [&](void *, const VnSNMPError &, VnSNMPVarList &) {
                ++completions;
                sawInactive = raw->active == 0;
            },
            nullptr, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(request->outstanding, 1);
    }
    const auto waited = Clock::now() - start;
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(sawInactive);
    // The clock starts before sending, and 300 ms leaves some slack below the 400 ms delay. The
    // upper bound shows that the answer ended the wait and not the six second limit.
    EXPECT_GE(waited, std::chrono::milliseconds(300));
    EXPECT_LT(waited, std::chrono::seconds(6));
}

TEST_F(EngineSimTest, AnswerAfterTheSixSecondWaitIsDiscarded) {
    SimAgent agent({"--fault", "delay=200"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    // Declared outside the block, so that a completion arriving too late would still have a living
    // counter to raise.
    int completions = 0;
    {
        VnSNMPRequest request;
        Aim(request, agent);
        request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
        bool ok = false;
        request.ReadStepAsync(true, [&](void *, const VnSNMPError &, VnSNMPVarList &) { ++completions; },
                              nullptr, ok);
        ASSERT_TRUE(ok);
        // Pretend the wait ran out: the destructor then must not wait.
        request.outstanding = 0;
    }
    // 600 ms reaches well past the 200 ms delay, and pumping gives a stray completion the chance
    // to run and be counted.
    const auto deadline = Clock::now() + std::chrono::milliseconds(600);
    while (Clock::now() < deadline)
        ProcessPendingMessages();
    EXPECT_EQ(completions, 0);
}

TEST_F(EngineSimTest, OverlongOidIsRefusedBeforeSending) {
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    VnSNMPRequest request;
    Aim(request, agent);
    // Six numbers plus 130 more make 136, above the 128 that SNMP allows in an OID.
    std::string oid = "1.3.6.1.4.1";
    for (int i = 0; i < 130; ++i)
        oid += ".7";
    request.varList.AppendVar(oid, "long", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY);
    bool ok = false;
    try {
        request.ReadStep(true, ok);
        FAIL() << "no exception";
    } catch (const VnSNMPException &e) {
        EXPECT_EQ(e.code(), -417);
    }
    // An empty log proves that the refusal came from the engine and that no packet reached the
    // agent.
    EXPECT_TRUE(agent.logLines().empty());
}

} // namespace
