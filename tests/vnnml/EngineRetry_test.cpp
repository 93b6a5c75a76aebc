// Asynchronous requests that need their retries: net-snmp reports each
// retry through the completion callback before the real outcome.
#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/VnSNMPRequest.h"
#include "VnNML/core/VnSNMPError.h"
#include "tests/support/FreePort.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

const VnSNMPVarDesc kSysName[] = {
    {"1.3.6.1.2.1.1.5", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {nullptr},
};

TEST(EngineRetryTest, RetriedReadOfASilentAgentCompletesOnceWithTimeOut) {
    VnSnmpStack::Instance().Open();
    _SnmpEventProcessor::Instance().Start();
    VnSNMPRequest request;
    request.device.address = "127.0.0.1";
    request.device.port = FreeUdpPort();
    request.security.version = VN_SNMP_V2C;
    request.security.readCommunity = "public";
    request.timeout = 20;
    request.retries = 2;
    request.varList = VnSNMPVarList(kSysName, SVT_SV, 0);

    std::vector<int> codes;
    bool ok = false;
    request.ReadStepAsync(
        true, [&](void *, const VnSNMPError &error, VnSNMPVarList &) { codes.push_back(error.code); }, nullptr, ok);
    ASSERT_TRUE(ok);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline && request.outstanding > 0)
        ProcessPendingMessages();
    // Let a stray second report show itself, were there one.
    for (int i = 0; i < 20; ++i)
        ProcessPendingMessages();
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0], TranslateResult(VN_STACK_TIMEOUT).code);
}

} // namespace
