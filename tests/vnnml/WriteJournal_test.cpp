// The journal of writes against the simulated switch: every set the request
// engine sends, blocking or asynchronous, accepted or refused, is recorded
// with its variables and outcome; secrets are recorded hidden; the journal
// keeps only its newest writes.
#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/VnSNMPRequest.h"
#include "VnNML/VnSNMPRequest2Edits.h"
#include "VnNML/WriteJournal.h"
#include "platform/Form.h"
#include "tests/support/FreePort.h"
#include "tests/support/SimAgent.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using kxt::test::SimAgent;
using Clock = std::chrono::steady_clock;

const VnSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.5", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.1.6", "Location", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

// sysDescr is read-only on every agent: a set of it is refused.
const VnSNMPVarDesc kDescription[] = {
    {"1.3.6.1.2.1.1.1", "Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

// The same writable objects under the labels a credential would carry.
const VnSNMPVarDesc kCredentials[] = {
    {"1.3.6.1.2.1.1.5", "Member Password", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.1.6", "Location", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.1.4", "Contact", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

// A table whose key column is a key: its value is in every row index.
const VnSNMPVarDesc kKeyedTable[] = {
    {"1.3.6.1.4.1.32473.99.1.1", "Server Key", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.32473.99.1.2", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr},
};

class WriteJournalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        VnSnmpStack::Instance().Open();
        _SnmpEventProcessor::Instance().Start();
    }

    void SetUp() override {
        ASSERT_TRUE(agent_.running()) << agent_.failure();
        // The journal is one object for the whole process; records of an earlier test would break
        // the counts and the newest-first positions checked below.
        Journal().Clear();
    }
    // One test shrinks the journal to a single record, and that limit would outlast it.
    void TearDown() override { Journal().SetCapacity(VnWriteJournal::kDefaultCapacity); }

    static VnWriteJournal &Journal() { return VnWriteJournal::Instance(); }

    void Aim(VnSNMPRequest &request) const {
        request.device.address = "127.0.0.1";
        request.device.port = static_cast<uint16_t>(agent_.port());
        request.security.version = VN_SNMP_V2C;
        request.security.readCommunity = "public";
        request.security.writeCommunity = "private";
    }

    // Pumps events until the newest record has its outcome, or 3 s passed.
    static VnJournalRecord AwaitNewestOutcome() {
        // Needs at least one record, since it looks at the front of the list. The journal is asked
        // anew on each turn to see the outcome arrive. After three seconds the record is returned
        // as it stands, so a missing answer fails the caller's comparison instead of hanging the
        // test.
        const auto deadline = Clock::now() + std::chrono::seconds(3);
        while (Journal().Records().front().outcome == kJournalNoAnswerYet && Clock::now() < deadline)
            ProcessPendingMessages();
        return Journal().Records().front();
    }

    SimAgent agent_;
};

std::vector<std::string> Values(const VnJournalRecord &record) {
    std::vector<std::string> values;
    for (const auto &varbind : record.varbinds)
        values.push_back(varbind.value);
    return values;
}

TEST_F(WriteJournalTest, AcceptedAndRefusedBlockingWritesAreRecordedWithTheirOutcome) {
    const auto before = std::chrono::system_clock::now();
    VnSNMPRequest accepted;
    Aim(accepted);
    accepted.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    accepted.varList.Item(0).value = "core-1";
    accepted.varList.Item(1).value = "rack 4";
    bool ok = false;
    VnSNMPError error;
    accepted.Write(ok, error);
    ASSERT_TRUE(ok) << error.message;

    VnSNMPRequest refused;
    Aim(refused);
    refused.varList = VnSNMPVarList(kDescription, SVT_SV, 0);
    refused.varList.Item(0).value = "not mine to change";
    refused.Write(ok, error);
    ASSERT_FALSE(ok);
    ASSERT_NE(error.code, 0);

    const auto records = Journal().Records();
    ASSERT_EQ(records.size(), 2u);
    // Newest first: the refusal, with the library's message and code.
    EXPECT_EQ(records[0].outcome, "Set: " + error.message + " (" + std::to_string(error.code) + ")");
    ASSERT_EQ(records[0].varbinds.size(), 1u);
    // The table entry has no instance; the ".0" is added for the set, and the journal records the
    // OID with it.
    EXPECT_EQ(records[0].varbinds[0].oid, "1.3.6.1.2.1.1.1.0");
    EXPECT_EQ(records[0].varbinds[0].value, "not mine to change");

    // A success carries no code in parentheses, unlike the refusal above.
    EXPECT_EQ(records[1].outcome, "Set: Ok!");
    ASSERT_EQ(records[1].varbinds.size(), 2u);
    EXPECT_EQ(records[1].varbinds[0].label, "Name");
    EXPECT_EQ(records[1].varbinds[0].oid, "1.3.6.1.2.1.1.5.0");
    EXPECT_EQ(records[1].varbinds[1].label, "Location");
    EXPECT_EQ(Values(records[1]), (std::vector<std::string>{"core-1", "rack 4"}));
    EXPECT_GE(records[1].time, before);
    // Equal times are allowed, as two writes may fall within one tick of the clock.
    EXPECT_LE(records[1].time, records[0].time);
    // No window is open in this program: nothing to name.
    EXPECT_EQ(records[1].window, "");
}

TEST_F(WriteJournalTest, AsynchronousWriteGetsItsOutcomeWhenTheAnswerComesEvenAfterItsRequestIsGone) {
    // On the heap so that the test can end the request's life while an answer is still due.
    auto request = std::make_unique<VnSNMPRequest>();
    Aim(*request);
    request->varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    request->varList.Item(0).value = "async-1";
    request->varList.Item(1).value = "hall";
    bool ok = false;
    int completions = 0;
    request->WriteAsync(ok, [&](void *, const VnSNMPError &, VnSNMPVarList &) { ++completions; }, nullptr);
    ASSERT_TRUE(ok);
    // Checked before this test pumps any events: the record exists as soon as the set is sent and
    // is completed later by the answer.
    EXPECT_EQ(Journal().Records().front().outcome, kJournalNoAnswerYet);
    EXPECT_EQ(AwaitNewestOutcome().outcome, "Set: Ok!");
    EXPECT_EQ(completions, 1);

    // The window closed before the answer came: nobody waits for it, but
    // the switch applied it, and the journal says so.
    request->varList.Item(0).value = "async-2";
    // No completion handler is given, so the outcome in the journal cannot depend on one.
    request->WriteAsync(ok, {}, nullptr);
    ASSERT_TRUE(ok);
    // A limit of now keeps the destructor from waiting for the answer. Otherwise the answer could
    // arrive during the destruction, and the case of a vanished request would not be tested.
    request->LimitDestructionWait(Clock::now());
    request.reset();
    const VnJournalRecord orphan = AwaitNewestOutcome();
    EXPECT_EQ(orphan.outcome, "Set: Ok!");
    // "hall" was set for the first write and is still in the list, so the second write carries
    // both entries again.
    EXPECT_EQ(Values(orphan), (std::vector<std::string>{"async-2", "hall"}));
    EXPECT_EQ(Journal().Size(), 2u);
}

TEST_F(WriteJournalTest, WriteNobodyAnswersIsRecordedAsTimedOut) {
    VnSNMPRequest request;
    Aim(request);
    request.device.port = FreeUdpPort();
    request.timeout = 10; // 100 ms, one try
    request.retries = 0;
    request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    request.varList.Item(0).value = "lost";
    bool ok = true;
    VnSNMPError error;
    request.Write(ok, error);
    ASSERT_FALSE(ok);
    const auto records = Journal().Records();
    ASSERT_EQ(records.size(), 1u);
    // Compares with the formatting function itself; the next line looks for the code separately,
    // so that a text without it could not pass by agreeing with itself.
    EXPECT_EQ(records[0].outcome, WriteOutcomeText(error));
    EXPECT_NE(records[0].outcome.find("(" + std::to_string(error.code) + ")"), std::string::npos);
}

TEST_F(WriteJournalTest, SecretsAreRecordedHidden) {
    // A masked column of a window's binding, and a label that names a
    // password; the contact is no secret.
    TForm window;
    VnSNMPRequest2Edits binding(&window);
    Aim(binding.request);
    binding.request.varList = VnSNMPVarList(kCredentials, SVT_SV, 0);
    // Index 1 is "Location", a harmless label, so its hiding rests on the mask. Index 0 is not
    // masked and is hidden by its label.
    binding.MaskColumn(1);
    binding.request.varList.Item(0).value = "Tr0ub4dor";
    binding.request.varList.Item(1).value = "Sw0rdfish";
    binding.request.varList.Item(2).value = "noc@example.net";
    bool ok = false;
    VnSNMPError error;
    binding.request.Write(ok, error);
    ASSERT_TRUE(ok) << error.message;

    // A secret key column hides the row index it would show in the OID.
    VnSNMPRequest keyed;
    Aim(keyed);
    // One key entry precedes the columns: its value forms the row index and is not sent as a
    // varbind, hence the single varbind expected below.
    keyed.varList = VnSNMPVarList(kKeyedTable, MVT_UMV, 1);
    keyed.varList.Item(0).value = "Sw0rdfish";
    keyed.varList.Item(1).value = "1812";
    // The result is not checked: what counts here is how the set is recorded, whatever the switch
    // says to it.
    keyed.Write(ok, error);

    const auto records = Journal().Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(Values(records[1]), (std::vector<std::string>{"(hidden)", "(hidden)", "noc@example.net"}));
    ASSERT_EQ(records[0].varbinds.size(), 1u);
    EXPECT_EQ(records[0].varbinds[0].oid, "1.3.6.1.4.1.32473.99.1.2.(hidden)");
    EXPECT_EQ(records[0].varbinds[0].value, "1812");
    // Searches OID and value together. The third text is the start of the key as decimal character
    // codes, the form in which a string key is written into a row index.
    for (const auto &record : records)
        for (const auto &varbind : record.varbinds)
            for (const std::string secret : {"Sw0rdfish", "Tr0ub4dor", "83.119.48"})
                EXPECT_EQ((varbind.oid + varbind.value).find(secret), std::string::npos) << varbind.oid;
}

TEST_F(WriteJournalTest, JournalKeepsOnlyTheNewestWrites) {
    Journal().SetCapacity(3);
    VnSNMPRequest request;
    Aim(request);
    request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    for (const char *name : {"w1", "w2", "w3", "w4", "w5"}) {
        request.varList.Item(0).value = name;
        bool ok = false;
        VnSNMPError error;
        request.Write(ok, error);
        ASSERT_TRUE(ok) << error.message;
    }
    const auto records = Journal().Records();
    // Five writes at a capacity of three: w1 and w2 have been dropped, leaving w5, w4 and w3 in
    // that order.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].varbinds[0].value, "w5");
    EXPECT_EQ(records[2].varbinds[0].value, "w3");
    Journal().SetCapacity(1);
    // Lowering the capacity takes effect at once, without waiting for the next write, and again
    // the oldest go.
    EXPECT_EQ(Journal().Size(), 1u);
    EXPECT_EQ(Journal().Records()[0].varbinds[0].value, "w5");
}

struct NameCase {
    const char *label;
    int32_t syntax;
    bool secret;
};

// The syntax decides as well as the label: "Actor Admin Key" stays visible as a number, while
// "Shared Secret" is hidden as a text. Among texts, a label containing "Key" can still be plain,
// as the file path and "KeyIDEdit" show.
TEST(WriteJournalSecrecy, NameRuleHidesCredentialTextsButNotNumbersOrPaths) {
    const NameCase cases[] = {
        {"Authtication Key", VN_SYNTAX_DISPLAYSTR, true},
        {"Member Password", VN_SYNTAX_DISPLAYSTR, true},
        {"PrivPassword", VN_SYNTAX_OCTETSTR, true},
        {"Auth Pass Phrase", VN_SYNTAX_DISPLAYSTR, true},
        {"Shared Secret", VN_SYNTAX_DISPLAYSTR, true},
        {"Privacy Key Change", VN_SYNTAX_DISPLAYSTR, true},
        {"Actor Admin Key", VN_SYNTAX_INTEGER, false},
        {"Password Encryption State", VN_SYNTAX_INTEGER, false},
        {"Certificate Key File Path", VN_SYNTAX_DISPLAYSTR, false},
        {"Host Name", VN_SYNTAX_DISPLAYSTR, false},
        {"KeyIDEdit", VN_SYNTAX_DISPLAYSTR, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsSecretName(c.label, c.syntax), c.secret) << c.label;
}

// The labels "Name" and "Change" give nothing away, so a positive answer has to come from the OID.
TEST(WriteJournalSecrecy, CredentialColumnsOfTheStandardMibsAreSecretWhateverTheirLabel) {
    VnSNMPVarList list;
    list.AppendVar("1.3.6.1.6.3.18.1.1.1.2", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE);
    list.AppendVar("1.3.6.1.6.3.15.1.2.2.1.9", "Change", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE);
    // As text this begins with the first entry's OID, since ".20" starts with ".2", but the last
    // number is another one.
    list.AppendVar("1.3.6.1.6.3.18.1.1.1.20", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE);
    EXPECT_TRUE(IsSecretEntry(list.Item(0)));
    EXPECT_TRUE(IsSecretEntry(list.Item(1)));
    // Whole sub-identifiers: another column that only starts alike is not.
    EXPECT_FALSE(IsSecretEntry(list.Item(2)));
    // Appends the instance to the OIDs in the list; the column is then just the leading part of
    // the OID and must still be recognised.
    list.AddInstanceToOids("5.112.117.98");
    EXPECT_TRUE(IsSecretEntry(list.Item(0)));
}

} // namespace
