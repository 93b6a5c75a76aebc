// The request engine against net-snmp's own snmpd, a peer no one here wrote.
#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/VnSNMPRequest.h"
#include "tests/support/SnmpdPeer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// The tests address these by position, so the order matters: 0 and 2 have values fixed by the
// peer's configuration, 1 changes with time, and 3 is write-only. The entry with a null OID ends
// the list.
const VnSNMPVarDesc kSystemScalars[] = {
    {"1.3.6.1.2.1.1.1", "sysDescr", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.1.3", "sysUpTime", VN_SYNTAX_TIMETICKS, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.1.6", "sysLocation", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.1.4", "sysContact", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_WRITEONLY},
    {nullptr},
};

// WalkRows() takes its descriptions from position 1, so ifDescr must stay second.
const VnSNMPVarDesc kIfTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "ifIndex", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.2.2.1.2", "ifDescr", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.2.2.1.3", "ifType", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};

// One snmpd serves the whole suite, because starting it is slow. Each test builds its own request
// and aims it with UseV2c() or UseV3(), but values written to the agent stay there for later
// tests.
class EnginePeerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        peer_ = new SnmpdPeer;
        VnSnmpStack::Instance().Open();
        _SnmpEventProcessor::Instance().Start();
    }
    static void TearDownTestSuite() {
        delete peer_;
        peer_ = nullptr;
    }
    // An assertion that fails in SetUp() keeps the test body from running, so a missing snmpd is
    // reported as such and not as a row of timeouts.
    void SetUp() override { ASSERT_TRUE(peer_->running()) << "snmpd did not start"; }

    static void UseV2c(VnSNMPRequest &request) {
        request.device.address = "127.0.0.1";
        request.device.port = peer_->port();
        request.security.version = VN_SNMP_V2C;
        request.security.readCommunity = "peer-ro";
        request.security.writeCommunity = "peer-rw";
        request.timeout = 100;
        request.retries = 1;
    }
    // The name and pass phrases must match the createUser line in SnmpdPeer. Only authPass can be
    // replaced, for the test that needs a wrong one.
    static void UseV3(VnSNMPRequest &request, const std::string &authPass = SnmpdPeer::kAuthPass) {
        request.device.address = "127.0.0.1";
        request.device.port = peer_->port();
        request.security.version = VN_SNMP_V3;
        request.security.securityModel = 3;
        // Level 3 is authentication with encryption, which the peer's "rwuser peeruser priv" line
        // demands.
        request.security.securityLevel = 3;
        request.security.securityName = SnmpdPeer::kUser;
        request.security.authProtocol = VN_AUTH_SHA;
        request.security.authPassword = authPass;
        request.security.privProtocol = VN_PRIV_AES128;
        request.security.privPassword = SnmpdPeer::kPrivPass;
    }
    // Reads a table to its end. The first step passes true to start the walk, later ones false to
    // go on from the last row. The step that returns false is not counted: with two interfaces the
    // steps give true, true, false, and the result is 2. The list needs at least two columns.
    static int WalkRows(VnSNMPRequest &request, std::vector<std::string> &descriptions, bool &ok) {
        int rows = 0;
        for (bool more = request.ReadStep(true, ok); more; more = request.ReadStep(false, ok)) {
            ++rows;
            descriptions.push_back(request.varList.Item(1).value);
        }
        return rows;
    }

    static SnmpdPeer *peer_;
};

SnmpdPeer *EnginePeerTest::peer_ = nullptr;

TEST_F(EnginePeerTest, ScalarGetSkipsWriteOnlyEntries) {
    VnSNMPRequest request;
    UseV2c(request);
    request.varList = VnSNMPVarList(kSystemScalars, SVT_SV, 0);
    request.varList.Item(3).value = "untouched";
    bool ok = false;
    // The return value tells whether another row follows, and ok whether the request succeeded. A
    // scalar list has no next row, so false together with ok is the good outcome.
    EXPECT_FALSE(request.ReadStep(true, ok));
    EXPECT_TRUE(ok);
    EXPECT_EQ(request.varList.Item(0).value, "KXT test peer");
    EXPECT_EQ(request.varList.Item(0).instanceOid, "1.3.6.1.2.1.1.1.0");
    // The uptime differs on every run, so only its clock-like form is checked.
    EXPECT_NE(request.varList.Item(1).value.find(':'), std::string::npos);
    EXPECT_EQ(request.varList.Item(2).value, "lab");
    EXPECT_EQ(request.varList.Item(3).value, "untouched");
}

TEST_F(EnginePeerTest, BlockingWalkEndsAtTableEnd) {
    VnSNMPRequest request;
    UseV2c(request);
    request.varList = VnSNMPVarList(kIfTable, MVT_UMV, 0);
    std::vector<std::string> descriptions;
    bool ok = false;
    const int rows = WalkRows(request, descriptions, ok);
    EXPECT_TRUE(ok);
    ASSERT_GE(rows, 1);
    // The loopback interface comes first in the table on Linux.
    EXPECT_EQ(descriptions.front(), "lo");
    // The step that finds the end leaves this marker in the first column, so the list no longer
    // holds a row when the walk is over.
    EXPECT_EQ(request.varList.Item(0).value, "(NOTDONE)");
}

// SNMPv1 has no exception value for the end of the data, so an agent can only answer with an error
// status or an object outside the table. Neither may reach the error handler or the counter.
TEST_F(EnginePeerTest, V1WalkEndsWithoutAnErrorReport) {
    VnSNMPRequest request;
    UseV2c(request);
    request.security.version = VN_SNMP_V1;
    request.varList = VnSNMPVarList(kIfTable, MVT_UMV, 0);
    int errors = 0;
    request.errorHandler = [&](const VnSNMPError &) { ++errors; };
    std::vector<std::string> descriptions;
    bool ok = false;
    EXPECT_GE(WalkRows(request, descriptions, ok), 1);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(request.errorCounter, 0u);
}

TEST_F(EnginePeerTest, AsynchronousWalkDeliversEveryRowThenDone) {
    VnSNMPRequest request;
    UseV2c(request);
    request.varList = VnSNMPVarList(kIfTable, MVT_UMV, 0);
    int rows = 0;
    bool finished = false;
    VnSNMPError last;
    // Each completion asks for the next row by passing itself on again. It captures locals by
    // reference, so the test has to pump until finished is set before it returns.
    VnSNMPRequest::Completion step = [&](void *, const VnSNMPError &error, VnSNMPVarList &) {
        last = error;
        // Code 0 without done is a row, code 0 with done is the regular end, and another code is a
        // failure. If the next step cannot be started, control falls through to finished, so the
        // loop below does not wait for a callback that will not come.
        if (error.code == 0 && !error.done) {
            ++rows;
            bool ok = false;
            request.ReadStepAsync(false, step, nullptr, ok);
            if (ok)
                return;
        }
        finished = true;
    };
    bool ok = false;
    request.ReadStepAsync(true, step, nullptr, ok);
    ASSERT_TRUE(ok);
    // The deadline turns a lost completion into a failed assertion instead of a hanging test.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!finished && std::chrono::steady_clock::now() < deadline)
        ProcessPendingMessages();
    ASSERT_TRUE(finished);
    EXPECT_EQ(last.code, 0) << last.message;
    EXPECT_GE(rows, 1);
    EXPECT_EQ(last.agentAddress, "127.0.0.1");
    EXPECT_EQ(last.agentPort, peer_->port());
}

TEST_F(EnginePeerTest, V3AuthPrivReadsAndWrites) {
    VnSNMPRequest request;
    UseV3(request);
    request.varList = VnSNMPVarList(kSystemScalars, SVT_SV, 0);
    bool ok = false;
    request.ReadStep(true, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(request.varList.Item(0).value, "KXT test peer");

    VnSNMPRequest writer;
    UseV3(writer);
    // snmpd refuses writes to a system object that its configuration sets. The peer's
    // configuration leaves sysName out, so this one can be written.
    writer.varList.AppendVar("1.3.6.1.2.1.1.5", "sysName", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE);
    writer.varList.Item(0).value = "renamed-by-test";
    VnSNMPError error;
    writer.Write(ok, error);
    EXPECT_TRUE(ok) << error.message;
    // Emptied first, so that the text found afterwards can only come from the agent's answer.
    writer.varList.Item(0).value.clear();
    writer.ReadStep(true, ok);
    EXPECT_EQ(writer.varList.Item(0).value, "renamed-by-test");
}

TEST_F(EnginePeerTest, WrongV3PassPhraseGivesTheCatalogueMessage) {
    VnSNMPRequest request;
    UseV3(request, "not-the-pass-phrase");
    request.varList = VnSNMPVarList(kSystemScalars, SVT_SV, 0);
    VnSNMPError reported;
    request.errorHandler = [&](const VnSNMPError &e) { reported = e; };
    // Starts as true to show that the failed read clears it; the other failure tests do the same.
    bool ok = true;
    request.ReadStep(true, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(reported.code, -308);
    EXPECT_EQ(reported.message, "(SNMPv3USM) Authentication failure!");
    EXPECT_EQ(request.varList.Item(0).value, "");

    // The right pass phrase afterwards works: the stale user was dropped.
    VnSNMPRequest again;
    UseV3(again);
    again.varList = VnSNMPVarList(kSystemScalars, SVT_SV, 0);
    again.ReadStep(true, ok);
    EXPECT_TRUE(ok);
}

// An unknown name has its own code, -304, apart from the -308 of a wrong pass phrase.
TEST_F(EnginePeerTest, UnknownUserGivesTheCatalogueMessage) {
    VnSNMPRequest request;
    UseV3(request);
    request.security.securityName = "nobody-here";
    request.varList = VnSNMPVarList(kSystemScalars, SVT_SV, 0);
    VnSNMPError reported;
    request.errorHandler = [&](const VnSNMPError &e) { reported = e; };
    bool ok = true;
    request.ReadStep(true, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(reported.code, -304);
    EXPECT_EQ(reported.message, "(SNMPv3USM) Unknown SecurityName!");
}

TEST_F(EnginePeerTest, WriteErrorIsReportedToTheCaller) {
    VnSNMPRequest request;
    UseV2c(request);
    request.varList = VnSNMPVarList(kSystemScalars, SVT_SV, 0);
    // The added VN_ACCESS_INVALID flag takes sysLocation and sysContact out of the write, and
    // sysUpTime is read-only already. That leaves sysDescr alone in the request.
    request.varList.Item(2).access = VN_ACCESS_INVALID | VN_ACCESS_READWRITE;
    request.varList.Item(3).access = VN_ACCESS_INVALID | VN_ACCESS_WRITEONLY;
    // sysDescr is read-only on the agent: writing it must fail, and say so.
    request.varList.Item(0).access = VN_ACCESS_READWRITE;
    request.varList.Item(0).value = "new description";
    bool ok = true;
    VnSNMPError error;
    request.Write(ok, error);
    EXPECT_FALSE(ok);
    EXPECT_LT(error.code, 0);
    EXPECT_EQ(error.sequence, 1u);
    EXPECT_EQ(request.errorCounter, 1u);
}

TEST_F(EnginePeerTest, UnusedPortTimesOut) {
    VnSNMPRequest request;
    UseV2c(request);
    // Nothing is expected to listen on a port that was just found free, and without retries the
    // timeout comes quickly.
    request.device.port = FreeUdpPort();
    request.timeout = 20;
    request.retries = 0;
    request.varList = VnSNMPVarList(kSystemScalars, SVT_SV, 0);
    VnSNMPError reported;
    request.errorHandler = [&](const VnSNMPError &e) { reported = e; };
    bool ok = true;
    request.ReadStep(true, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(reported.code, -405);
    EXPECT_EQ(reported.message, "(SNMPClass) SNMP request timed out!");
    // After a timeout a display string reads as empty, while the time ticks show "(NULL)".
    EXPECT_EQ(request.varList.Item(0).value, "");
    EXPECT_EQ(request.varList.Item(1).value, "(NULL)");
}

TEST_F(EnginePeerTest, UnresolvableAddressRaisesMessage9) {
    VnSNMPRequest request;
    UseV2c(request);
    // The top-level name "invalid" is reserved and never resolves, so the result does not depend
    // on the network.
    request.device.address = "no.such.host.invalid";
    request.varList = VnSNMPVarList(kSystemScalars, SVT_SV, 0);
    bool ok = true;
    // A bad address is thrown as an exception and does not go through ok, so FAIL() marks the case
    // where the read returns normally.
    try {
        request.ReadStep(true, ok);
        FAIL() << "no exception";
    } catch (const VnSNMPException &e) {
        EXPECT_EQ(e.code(), -509);
        EXPECT_STREQ(e.what(), "Invalid IP Address or DNS name!");
    }
}

} // namespace
