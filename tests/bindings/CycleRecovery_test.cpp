// A binding never stays busy after a failure, a write asked for during a
// walk is never dropped without a word, and a message box opened from a
// completion does not stop the other requests' time-outs.
#include "tests/bindings/SimBinding.h"
#include "tests/support/FdbTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace bindings_test {
namespace {

const VnSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.5", "sysName", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.1.6", "sysLocation", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

using kxt::test::kFdbTable;

const char kVlanName[] = "1.3.6.1.2.1.17.7.1.4.3.1.1";

// Runs window events (never the SNMP stack directly) until `done` holds.
bool RunEventsUntil(const std::function<bool()> &done, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// A message box as the desktop shows it: a modal loop that runs the window
// thread's events until the operator answers, here until `answerWhen`
// holds (or 3 s have passed).
class ModalLoopMessages : public MessageService {
public:
    int Ask(const MessageRequest &request) override {
        asked.push_back(request);
        heldWhileOpen = RunEventsUntil(answerWhen, 3000);
        return mrOk;
    }
    std::function<bool()> answerWhen = [] { return true; };
    std::vector<MessageRequest> asked;
    bool heldWhileOpen = false;
};

// Write the name of VLAN 2, whatever the walk left in the entries.
void NameVlan2(VnSNMPVarList &list) {
    list.Item(0).value = "2";
    list.Item(1).value = "renamed";
    list.Item(2).access |= VN_ACCESS_INVALID;
    list.Item(3).access |= VN_ACCESS_INVALID;
}

class CycleRecoveryTest : public SimBindingTest {};

TEST_F(CycleRecoveryTest, FirstSendThatRaisesIsAFailedReadAndLeavesTheBindingIdle) {
    struct Case {
        const char *name;
        std::function<void(VnSNMPRequest &)> spoil;
        std::string message;
    };
    const std::string longOid = "1.3.6.1" + [] {
        std::string tail;
        for (int i = 0; i < 200; ++i)
            tail += ".1";
        return tail;
    }();
    const Case cases[] = {
        {"unresolvable address", [](VnSNMPRequest &r) { r.device.address = "no.such.host.invalid"; },
         "Invalid IP Address or DNS name!"},
        {"OID the stack refuses", [&](VnSNMPRequest &r) { r.varList.Item(1).oid = longOid; }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool withStatus : {true, false}) {
            messages_->ClearAsked();
            CountingBinding binding(form_.get());
            PointAt(binding.request);
            binding.request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
            c.spoil(binding.request);
            if (withStatus)
                binding.SetStatusTarget(status_->Panel(0));
            else
                binding.SetStatusTarget(static_cast<TStatusPanel *>(nullptr));
            status_->Panel(0)->SetText("before");

            EXPECT_FALSE(binding.Refresh());
            EXPECT_EQ(binding.busy, 0);
            EXPECT_EQ(binding.request.errorCounter, 1u);
            std::string shown = withStatus ? Panel() : "";
            if (!withStatus) {
                ASSERT_EQ(messages_->Asked().size(), 1u);
                shown = messages_->Asked()[0].text;
            } else {
                EXPECT_TRUE(messages_->Asked().empty());
                EXPECT_EQ(shown.rfind("Get: ", 0), 0u) << shown;
            }
            if (!c.message.empty()) {
                EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
            }
            EXPECT_EQ(shown.find("Ok!"), std::string::npos) << shown;

            // Mended, the same binding reads again at once.
            PointAt(binding.request);
            binding.request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
            ASSERT_TRUE(binding.Refresh());
            ASSERT_TRUE(binding.WaitUntilIdle(5000));
            EXPECT_GE(binding.rows, 1);
        }
    }
}

TEST_F(CycleRecoveryTest, WriteAskedForDuringAWalkGoesOutAfterIt) {
    agent_ = std::make_unique<kxt::test::SimAgent>(std::vector<std::string>{"--fault", "delay=60"});
    ASSERT_TRUE(agent_->running()) << agent_->failure();
    CreateVlan(2, "8000000000000000");
    CreateVlan(3, "4000000000000000");
    for (const int async : {1, 0}) {
        SCOPED_TRACE(async ? "asynchronous write" : "blocking write");
        CountingBinding binding(form_.get());
        PointAt(binding.request);
        binding.request.varList = VnSNMPVarList(kVlanStatic, MVT_UMV, 1);
        binding.SetStatusTarget(status_->Panel(0));
        binding.onCollect = NameVlan2;
        const size_t setsBefore = SetsOf(std::string(kVlanName) + ".2").size();

        ASSERT_TRUE(binding.Refresh()); // asynchronous: four steps of 60 ms
        binding.asyncMode = static_cast<uint8_t>(async);
        ASSERT_TRUE(binding.Apply(false, true));
        // The walk ended first, whole.
        EXPECT_EQ(binding.rows, 3);
        EXPECT_EQ(binding.afterGets, 1);
        ASSERT_TRUE(binding.WaitUntilIdle(5000));
        const auto sets = SetsOf(std::string(kVlanName) + ".2");
        ASSERT_EQ(sets.size(), setsBefore + 1) << "the write was dropped";
        EXPECT_NE(sets.back().find("72656E616D6564"), std::string::npos) << sets.back(); // "renamed"
        EXPECT_TRUE(messages_->Asked().empty());
        EXPECT_TRUE(LooksLike(Panel(), "Set: Ok!")) << Panel();
    }
}

TEST_F(CycleRecoveryTest, WriteThatCannotGoOutTellsTheOperatorWhy) {
    agent_ = std::make_unique<kxt::test::SimAgent>(
        std::vector<std::string>{"--fdb-entries", "20", "--fault", "delay=40"});
    ASSERT_TRUE(agent_->running()) << agent_->failure();
    const std::string expected = VnSNMPRequest2Controls::kWriteNotSent;

    // A walk longer than one exchange may last: the write waits that long.
    CountingBinding walking(form_.get());
    PointAt(walking.request);
    walking.request.timeout = 20;
    walking.request.retries = 1; // 400 ms for the walk of 21 steps of 40 ms
    walking.request.varList = VnSNMPVarList(kFdbTable, MVT_UMV, 2);
    walking.SetStatusTarget(status_->Panel(0));
    ASSERT_TRUE(walking.Refresh());
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(walking.Apply(false, false));
    EXPECT_GE(clock.elapsed(), 350);
    EXPECT_LT(clock.elapsed(), 1200);
    ASSERT_EQ(messages_->Asked().size(), 1u);
    EXPECT_EQ(messages_->Asked()[0].text, expected);
    EXPECT_TRUE(LooksLike(Panel(), "Set: " + std::regex_replace(expected, std::regex(R"([.])"), R"(\$&)")))
        << Panel();
    ASSERT_TRUE(walking.WaitUntilIdle(10000));
    EXPECT_EQ(walking.rows, 20) << "the walk goes on";

    // A write from inside the binding's own blocking walk cannot wait for it.
    messages_->ClearAsked();
    CountingBinding nested(form_.get());
    PointAt(nested.request);
    nested.asyncMode = 0;
    nested.request.varList = VnSNMPVarList(kFdbTable, MVT_UMV, 2);
    bool written = true;
    nested.onRow = [&] {
        if (nested.rows == 1)
            written = nested.Apply(false, false);
    };
    ASSERT_TRUE(nested.Refresh());
    EXPECT_FALSE(written);
    ASSERT_EQ(messages_->Asked().size(), 1u);
    EXPECT_EQ(messages_->Asked()[0].text, expected);
    EXPECT_EQ(nested.rows, 20);

    // A stopped request refuses the write and says so.
    messages_->ClearAsked();
    CountingBinding stopped(form_.get());
    PointAt(stopped.request);
    stopped.request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    stopped.request.active = 0;
    EXPECT_FALSE(stopped.Apply(false, false));
    ASSERT_EQ(messages_->Asked().size(), 1u);
    EXPECT_EQ(messages_->Asked()[0].text, "Stop, SNMP Request is not active.");
}

TEST_F(CycleRecoveryTest, MessageBoxOpenedFromACompletionKeepsOtherRequestsTiming) {
    const uint16_t silent = static_cast<uint16_t>(agent_->port());
    agent_.reset(); // nothing answers there any more
    auto boxes = std::make_shared<ModalLoopMessages>();
    ScopedMessageService scoped(boxes);

    // Without a status target, the first time-out comes in a box.
    CountingBinding first(form_.get());
    PointAt(first.request, silent);
    first.request.timeout = 10;
    first.request.retries = 0;
    first.request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    CountingBinding second(form_.get());
    PointAt(second.request, silent);
    second.request.timeout = 30;
    second.request.retries = 1;
    second.request.varList = VnSNMPVarList(kSystem, SVT_SV, 0);
    int secondCode = 0;
    bool secondDone = false;
    second.onGetDone = [&](VnSNMPRequest2Controls &, const VnSNMPError &error) {
        secondCode = error.code;
        secondDone = true;
    };
    boxes->answerWhen = [&] { return secondDone; };

    ASSERT_TRUE(first.Refresh());
    ASSERT_TRUE(second.Refresh());
    // Only the window's own event loop drives the pump here.
    ASSERT_TRUE(RunEventsUntil([&] { return !first.busy && !second.busy; }));
    ASSERT_EQ(boxes->asked.size(), 1u);
    EXPECT_EQ(boxes->asked[0].text, "(SNMPClass) SNMP request timed out!");
    EXPECT_TRUE(boxes->heldWhileOpen) << "the second request timed out only after the box was closed";
    EXPECT_EQ(secondCode, -405);
}

TEST_F(CycleRecoveryTest, BlockingReadOfAnotherEchoedOidShowsTheError) {
    // A v1 agent answers the first step of an empty table with noSuchName,
    // echoing the columns asked for: not the last OIDs of a walk.
    agent_ = std::make_unique<kxt::test::SimAgent>(
        std::vector<std::string>{"--fdb-entries", "0", "--fault", "v1-echo"});
    ASSERT_TRUE(agent_->running()) << agent_->failure();
    const std::string noSuchName = TranslateResult(2).message;
    for (const int async : {0, 1}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        CountingBinding binding(form_.get());
        PointAt(binding.request);
        binding.request.security.version = VN_SNMP_V1;
        binding.asyncMode = static_cast<uint8_t>(async);
        binding.request.varList = VnSNMPVarList(kFdbTable, MVT_UMV, 2);
        binding.SetStatusTarget(status_->Panel(0));
        status_->Panel(0)->SetText("");
        const bool result = binding.Refresh();
        ASSERT_TRUE(binding.WaitUntilIdle(5000));
        if (!async) {
            EXPECT_FALSE(result);
        }
        EXPECT_EQ(binding.request.errorCounter, 1u);
        EXPECT_EQ(binding.rows, 0);
        EXPECT_EQ(Panel().rfind("Get: " + noSuchName, 0), 0u) << Panel();
    }
}

} // namespace
} // namespace bindings_test
