#include "tests/support/Command.h"
#include "tests/support/SimAgent.h"

#include <gtest/gtest.h>

using kxt::test::runCommand;
using kxt::test::SimAgent;

TEST(SimAgentSmoke, AnswersSysDescr)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto result = runCommand({"snmpget", "-v2c", "-c", "public", "-On", agent.peer(), "1.3.6.1.2.1.1.1.0"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("KXT-5110"), std::string::npos) << result.out;
}
