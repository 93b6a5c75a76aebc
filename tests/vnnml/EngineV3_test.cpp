// SNMPv3 through the request engine against the simulated switch: the four
// credential faults an operator makes, blocking and asynchronous; blocking
// and asynchronous sessions of one user side by side; one engine discovery
// per agent; a credential change that fails the old session's requests.
#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/VnSNMPRequest.h"
#include "VnNML/core/VnSNMPError.h"
#include "tests/support/SimAgent.h"
#include "tests/support/FdbTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using kxt::test::kFdbTable;
using kxt::test::SimAgent;
using Clock = std::chrono::steady_clock;

// The name and both pass phrases go into the simulated switch's arguments (UserArgs) and into the
// request (AimV3). Changed on one side alone, they would turn the correct reads into credential
// faults.
constexpr const char *kUser = "u1";
constexpr const char *kAuthPass = "authpass123";
constexpr const char *kPrivPass = "privpass123";
// A user the switch knows without privacy.
constexpr const char *kAuthOnlyUser = "ops";

// Must end in ".0": ReadCounter cuts the last two characters off before it hands the OID to the
// list.
const char *const kUsmUnknownEngineIds = "1.3.6.1.6.3.15.1.1.4.0";

const VnSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.5", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.1.6", "Location", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

// Joins user, authentication protocol, pass phrase, privacy protocol and pass phrase with colons
// for each --user. Both users share the authentication pass phrase, so a request that swaps only
// the name to "ops" still authenticates and fails on the missing privacy. Extra arguments, such as
// a fault to simulate, follow the users.
std::vector<std::string> UserArgs(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--user", std::string(kUser) + ":SHA:" + kAuthPass + ":AES:" + kPrivPass,
                                     "--user", std::string(kAuthOnlyUser) + ":SHA:" + kAuthPass + ":none:"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

void AimV3(VnSNMPRequest &request, const SimAgent &agent) {
    request.device.address = agent.host();
    request.device.port = static_cast<uint16_t>(agent.port());
    request.security.version = VN_SNMP_V3;
    request.security.securityModel = 3;
    request.security.securityLevel = 3;
    request.security.securityName = kUser;
    request.security.authProtocol = VN_AUTH_SHA;
    request.security.authPassword = kAuthPass;
    request.security.privProtocol = VN_PRIV_AES128;
    request.security.privPassword = kPrivPass;
    // Counted in units of 10 ms, so one second a try; with one retry a silent agent costs about
    // two seconds.
    request.timeout = 100;
    request.retries = 1;
}

// Keeps the pump running until `done` holds or the time is up.
template <class Predicate>
bool PumpUntil(Predicate done, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    // The condition is tested before the clock, so one that already holds returns true without
    // pumping. A condition that cannot become true turns the call into a plain pumping delay.
    while (!done()) {
        if (Clock::now() > deadline)
            return false;
        ProcessPendingMessages();
    }
    return true;
}

// One counter of the switch, read over v2c so that reading it counts nothing in USM.
uint64_t ReadCounter(const SimAgent &agent, const char *instanceOid) {
    VnSNMPRequest request;
    request.device.address = agent.host();
    request.device.port = static_cast<uint16_t>(agent.port());
    request.security.version = VN_SNMP_V2C;
    request.security.readCommunity = "public";
    std::string base = instanceOid;
    // "1.3.6.1.6.3.15.1.1.4.0" becomes "1.3.6.1.6.3.15.1.1.4". Left in place, the suffix would be
    // doubled and the read would ask for another instance.
    base.resize(base.size() - 2); // the list adds ".0" itself
    request.varList.AppendVar(base, "counter", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY);
    request.varList.itemType = SVT_SV;
    bool ok = false;
    request.ReadStep(true, ok);
    EXPECT_TRUE(ok) << "reading " << instanceOid;
    return std::stoull(request.varList.Item(0).value);
}

class EngineV3Test : public ::testing::Test {
protected:
    // Runs once for each suite built on this fixture, the credential suite included, so both
    // singletons are opened and started again when several suites run in one process.
    static void SetUpTestSuite() {
        VnSnmpStack::Instance().Open();
        _SnmpEventProcessor::Instance().Start();
    }
};

struct CredentialFault {
    const char *name;
    void (*spoil)(VnSNMPSecurity &);
    int code;
    const char *message;
};

// Each case changes one field of otherwise correct credentials, so the expected code can be traced
// to that field. The last one names the user without privacy while the request still asks for AES.
const CredentialFault kCredentialFaults[] = {
    {"UnknownUser", [](VnSNMPSecurity &s) { s.securityName = "nobody"; }, -304,
     "(SNMPv3USM) Unknown SecurityName!"},
    {"WrongAuthPassPhrase", [](VnSNMPSecurity &s) { s.authPassword = "wrongpass99"; }, -308,
     "(SNMPv3USM) Authentication failure!"},
    {"WrongPrivPassPhrase", [](VnSNMPSecurity &s) { s.privPassword = "wrongpriv99"; }, -306,
     "(SNMPv3USM) Decryption error!"},
    {"UnsupportedLevel", [](VnSNMPSecurity &s) { s.securityName = kAuthOnlyUser; }, -303,
     "(SNMPv3USM) Unsupported SecurityLevel!"},
};

// Names the case in test listings (CTest shows every parameter).
void PrintTo(const CredentialFault &fault, std::ostream *out) { *out << fault.name; }

class CredentialFaultTest : public EngineV3Test, public ::testing::WithParamInterface<CredentialFault> {
protected:
    // Spoiling comes after AimV3, which would otherwise overwrite the mistake with the right
    // value.
    void SetUp() override {
        ASSERT_TRUE(agent.running()) << agent.failure();
        AimV3(request, agent);
        GetParam().spoil(request.security);
        request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    }

    // Declared before the request and so destroyed after it: the request goes while its agent
    // still exists. Each case gets a fresh switch.
    SimAgent agent{UserArgs()};
    VnSNMPRequest request; // with the operator's mistake
};

TEST_P(CredentialFaultTest, BlockingReadReportsTheCatalogueMessageOnce) {
    std::vector<VnSNMPError> reports;
    request.errorHandler = [&](const VnSNMPError &e) { reports.push_back(e); };
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool ok = true;
        request.ReadStep(true, ok);
        EXPECT_FALSE(ok);
    }
    // Two attempts, two reports: the second failure must be told again, and neither may be
    // reported twice.
    ASSERT_EQ(reports.size(), 2u);
    for (const auto &report : reports) {
        EXPECT_EQ(report.code, GetParam().code);
        EXPECT_EQ(report.message, GetParam().message);
    }
    EXPECT_EQ(request.varList.Item(0).value, "");
}

TEST_P(CredentialFaultTest, AsynchronousReadCompletesOnceWithTheCatalogueMessage) {
    std::vector<VnSNMPError> completions;
    // Three reads one after the other, each from the last one's completion:
    // a report ends its request while net-snmp still holds it.
    std::function<void()> readNext = [&] {
        bool ok = false;
        request.ReadStepAsync(
            true,
            [&](void *, const VnSNMPError &error, VnSNMPVarList &) {
                // Counts before it decides: completions one and two start another read, the third
                // ends the chain, which makes three reads in all.
                completions.push_back(error);
                if (completions.size() < 3)
                    readNext();
            },
            nullptr, ok);
        ASSERT_TRUE(ok);
    };
    readNext();
    // The third completion raises the size from inside the request's callback, so the outstanding
    // count is awaited as well before either is judged.
    ASSERT_TRUE(PumpUntil([&] { return completions.size() == 3 && request.outstanding == 0; },
                          std::chrono::seconds(10)));
    // Whatever net-snmp still says about them afterwards changes nothing.
    PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    // A late second verdict on one of the reads would show here as a fourth completion.
    ASSERT_EQ(completions.size(), 3u);
    for (const auto &error : completions) {
        EXPECT_EQ(error.code, GetParam().code);
        EXPECT_EQ(error.message, GetParam().message);
        EXPECT_EQ(error.done, 1);
    }
    EXPECT_EQ(request.outstanding, 0);
    EXPECT_EQ(VnSnmpStack::Instance().PendingCount(), 0);

    // The right credentials afterwards work on the same agent.
    VnSNMPRequest right;
    // For the two pass phrase cases this is the same user name with other keys, so the keys of the
    // failed attempts must not be reused.
    AimV3(right, agent);
    right.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    bool ok = false;
    right.ReadStep(true, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(right.varList.Item(0).value, "KXT-5110");
}

INSTANTIATE_TEST_SUITE_P(Faults, CredentialFaultTest, ::testing::ValuesIn(kCredentialFaults),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EngineV3Test, BlockingGetFromAnAsynchronousWalksRowHandlerKeepsTheWalkGoing) {
    SimAgent agent(UserArgs({"--fdb-entries", "200", "--fault", "delay=2"}));
    ASSERT_TRUE(agent.running()) << agent.failure();
    VnSNMPRequest walk;
    AimV3(walk, agent);
    walk.varList = VnSNMPVarList(kFdbTable, MVT_UMV, 2);
    VnSNMPRequest scalar;
    AimV3(scalar, agent);
    scalar.varList = VnSNMPVarList(kSystem, SVT_SV, 0);

    int rows = 0, blockingOk = 0;
    bool finished = false;
    VnSNMPError last;
    std::function<void(bool)> step = [&](bool first) {
        bool ok = false;
        walk.ReadStepAsync(
            first,
            [&](void *, const VnSNMPError &error, VnSNMPVarList &) {
                // The end of the walk arrives as a completion of its own, without a row, so it is
                // not counted and asks for no further step.
                if (error.done) {
                    last = error;
                    finished = true;
                    return;
                }
                ++rows;
                // Must precede the blocking read. The other way round nothing of the walk would be
                // under way while the scalar is read, and the test would prove nothing about the
                // two running side by side.
                step(false);
                // A window reading a scalar while its table fills: the walk's
                // next request is in flight meanwhile.
                bool readOk = false;
                scalar.ReadStep(true, readOk);
                blockingOk += readOk ? 1 : 0;
            },
            nullptr, ok);
        ASSERT_TRUE(ok);
    };
    step(true);
    ASSERT_TRUE(PumpUntil([&] { return finished; }, std::chrono::seconds(60)));
    EXPECT_EQ(last.code, 0) << last.message;
    EXPECT_EQ(rows, 200);
    EXPECT_EQ(blockingOk, 200);
}

TEST_F(EngineV3Test, MixedBlockingAndAsynchronousRequestsDiscoverTheEngineOnce) {
    SimAgent agent(UserArgs());
    ASSERT_TRUE(agent.running()) << agent.failure();
    // An agent raises this counter for a message with an engine id it does not know, which is how
    // discovery starts, so the difference counts discoveries.
    const uint64_t before = ReadCounter(agent, kUsmUnknownEngineIds);
    for (int round = 0; round < 5; ++round) {
        // A new request each round: what was learned about the engine has to live outside the
        // request to survive.
        VnSNMPRequest reader;
        AimV3(reader, agent);
        reader.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
        bool ok = false;
        reader.ReadStep(true, ok);
        ASSERT_TRUE(ok) << "blocking read, round " << round;
        // Stands for no completion yet; success is 0 and the error codes expected in these tests
        // are negative.
        int code = 1;
        reader.ReadStepAsync(true, [&](void *, const VnSNMPError &error, VnSNMPVarList &) { code = error.code; },
                             nullptr, ok);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(PumpUntil([&] { return code != 1; }, std::chrono::seconds(5)));
        ASSERT_EQ(code, 0) << "asynchronous read, round " << round;
        reader.varList.Item(1).value = "rack " + std::to_string(round);
        reader.varList.Item(0).access |= VN_ACCESS_INVALID;
        VnSNMPError error;
        reader.Write(ok, error);
        ASSERT_TRUE(ok) << error.message;
    }
    // Fifteen operations, at most one discovery; zero is allowed too. The values are unsigned, so
    // a counter that fell would give a huge difference and fail.
    EXPECT_LE(ReadCounter(agent, kUsmUnknownEngineIds) - before, 1u);
}

TEST_F(EngineV3Test, CredentialChangeFailsTheOldSessionsRequestsInFlight) {
    SimAgent agent(UserArgs({"--fault", "delay=300"}));
    ASSERT_TRUE(agent.running()) << agent.failure();
    VnSNMPRequest old;
    AimV3(old, agent);
    // Raised to three seconds a try, to leave room for the agent's delayed answers.
    old.timeout = 300;
    old.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    // Open the session (and learn the engine) first.
    bool ok = false;
    old.ReadStep(true, ok);
    ASSERT_TRUE(ok);
    std::vector<VnSNMPError> completions;
    old.ReadStepAsync(true, [&](void *, const VnSNMPError &error, VnSNMPVarList &) { completions.push_back(error); },
                      nullptr, ok);
    ASSERT_TRUE(ok);

    // The operator corrects the pass phrase while the read is under way.
    VnSNMPRequest changed;
    AimV3(changed, agent);
    changed.timeout = 300;
    changed.security.authPassword = "another-pass";
    changed.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    VnSNMPError reported;
    changed.errorHandler = [&](const VnSNMPError &e) { reported = e; };
    // Same user and agent with another pass phrase: the session kept for the old credentials is
    // closed, which is what ends the read in flight.
    changed.ReadStep(true, ok);
    EXPECT_EQ(reported.code, -308) << reported.message;

    ASSERT_TRUE(PumpUntil([&] { return old.outstanding == 0; }, std::chrono::seconds(5)));
    // The old read ends once, by the closing; a late answer must not complete it again.
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_EQ(completions[0].code, TranslateResult(VN_STACK_SESSION_CLOSED).code);
    EXPECT_EQ(completions[0].message, "(SNMPClass) Closing session with outstanding requests!");
    EXPECT_EQ(completions[0].done, 1);
}

} // namespace
