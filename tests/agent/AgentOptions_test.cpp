#include "agent/AgentOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kxt::agent::parseAgentOptions;
using kxt::agent::UsageError;

// Asked for help, the switch prints its usage whatever else the line holds,
// even options it would refuse.
TEST(AgentOptionsHelp, HelpWinsOverTheRestOfTheLine) {
    const std::vector<std::vector<std::string>> lines = {
        {"--help"},
        {"-h"},
        {"--listen", "192.0.2.1:161", "--help"},
        {"--help", "--no-such-option"},
    };
    for (const auto &line : lines) {
        SCOPED_TRACE(line.front() + " ... " + line.back());
        EXPECT_TRUE(parseAgentOptions(line).help);
    }
    EXPECT_FALSE(parseAgentOptions({}).help);
    // As a value, "--help" is only a community.
    EXPECT_EQ(parseAgentOptions({"--read-community", "--help"}).readCommunity, "--help");
    EXPECT_THROW(parseAgentOptions({"--no-such-option", "--help"}), UsageError);
}

} // namespace
