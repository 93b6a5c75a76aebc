#pragma once
// Shared pieces of the binding tests that talk to the simulated switch: a
// fresh agent per test, the stack and event pump running, a window with a
// status bar, and requests pointed at the agent.
#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/VnSNMPRequest2Edits.h"
#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "tests/support/Command.h"
#include "tests/support/SimAgent.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

namespace bindings_test {

// The static VLAN table of the switch (one key column).
inline const VnSNMPVarDesc kVlanStatic[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.0", "VID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE | VN_ACCESS_HIDDEN},
    {nullptr},
};
inline const char kEgressOid[] = "1.3.6.1.2.1.17.7.1.4.3.1.2";

// Counts the hooks a window would use.
class CountingBinding : public VnSNMPRequest2Edits {
public:
    using VnSNMPRequest2Edits::VnSNMPRequest2Edits;
    int rows = 0, afterGets = 0, beforeGets = 0;
    std::function<void()> onRow;
    // Fills the entries as a window's controls would before a write.
    std::function<void(VnSNMPVarList &)> onCollect;

protected:
    void BeforeGet() override {
        ++beforeGets;
        VnSNMPRequest2Edits::BeforeGet();
    }
    void RowReceived() override {
        ++rows;
        VnSNMPRequest2Edits::RowReceived();
        if (onRow) {
            const auto handler = onRow; // it may destroy this binding
            handler();
        }
    }
    void AfterGet() override {
        ++afterGets;
        VnSNMPRequest2Edits::AfterGet();
    }
    void CollectValues() override {
        VnSNMPRequest2Edits::CollectValues();
        if (onCollect)
            onCollect(request.varList);
    }
};

class SimBindingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        VnSnmpStack::Instance().Open();
        _SnmpEventProcessor::Instance().Start();
    }

    void SetUp() override {
        agent_ = std::make_unique<kxt::test::SimAgent>();
        ASSERT_TRUE(agent_->running()) << agent_->failure();
        form_ = std::make_unique<TForm>(nullptr, "F_Test");
        status_ = new TStatusBar(form_.get(), "SB_Status");
        status_->AddPanel(400);
        messages_ = std::make_shared<ScriptedMessageService>();
        scopedMessages_ = std::make_unique<ScopedMessageService>(messages_);
        SetApplicationTitle("KXT-5110 test");
    }

    void TearDown() override {
        scopedMessages_.reset();
        form_.reset();
    }

    void PointAt(VnSNMPRequest &request, uint16_t port = 0) const {
        request.device.address = "127.0.0.1";
        request.device.port = port ? port : static_cast<uint16_t>(agent_->port());
        request.security.version = VN_SNMP_V2C;
        request.security.readCommunity = "public";
        request.security.writeCommunity = "private";
        request.timeout = 100;
        request.retries = 1;
    }

    // Creates VLANs through net-snmp's own snmpset: vid and egress hex.
    void CreateVlan(int vid, const std::string &egressHex) const {
        const std::string id = "." + std::to_string(vid);
        const auto result = kxt::test::runCommand(
            {"snmpset", "-v2c", "-c", "private", agent_->peer(), std::string("1.3.6.1.2.1.17.7.1.4.3.1.1") + id, "s",
             "v" + std::to_string(vid), std::string(kEgressOid) + id, "x", egressHex,
             std::string("1.3.6.1.2.1.17.7.1.4.3.1.5") + id, "i", "4"});
        ASSERT_EQ(result.exitCode, 0) << result.err;
    }

    // Request-log lines of sets that carry a binding for `oid`.
    std::vector<std::string> SetsOf(const std::string &oid) const {
        std::vector<std::string> sets;
        for (const auto &line : agent_->logLines())
            if (line.find("\"operation\":\"set\"") != std::string::npos &&
                line.find("\"oid\":\"" + oid + "\"") != std::string::npos)
                sets.push_back(line);
        return sets;
    }

    std::string Panel() const { return status_->Panel(0)->Text(); }

    static bool LooksLike(const std::string &line, const std::string &before) {
        return std::regex_match(line, std::regex(before + R"( Receive at \d\d:\d\d:\d\d\.)"));
    }

    std::unique_ptr<kxt::test::SimAgent> agent_;
    std::unique_ptr<TForm> form_;
    TStatusBar *status_ = nullptr;
    std::shared_ptr<ScriptedMessageService> messages_;
    std::unique_ptr<ScopedMessageService> scopedMessages_;
};

} // namespace bindings_test
