// Where the simulated switch may send on its own: loopback only, unless
// it was started with --allow-remote.
#include "agent/AgentOptions.h"
#include "agent/OutboundPolicy.h"

#include <gtest/gtest.h>

namespace kxt::agent {
namespace {

// The address with two expected answers: whether it is loopback, and whether it is a numeric
// address at all.
struct TargetCase {
    const char* address;
    bool loopback;
    bool numeric;
};

const TargetCase kTargets[] = {
    {"127.0.0.1", true, true},
    {"127.0.0.2", true, true},
    {"127.255.255.254", true, true},
    {"::1", true, true},
    {"::ffff:127.0.0.5", true, true},
    {"128.0.0.1", false, true},
    {"126.255.255.255", false, true},
    {"0.0.0.0", false, true},
    {"192.168.0.1", false, true},
    {"::", false, true},
    {"fe80::1", false, true},
    {"::ffff:10.0.0.1", false, true},
    {"localhost", false, false},
    {"127.0.0.1.example.com", false, false},
    {"", false, false},
    {"127.1", false, false},  // inet_pton takes dotted quads only
};

TEST(OutboundPolicy, LoopbackOnlyWithoutAllowRemote)
{
    // The default policy does not permit remote targets.
    const OutboundPolicy policy;
    for (const auto& target : kTargets) {
        SCOPED_TRACE(target.address);
        EXPECT_EQ(isLoopbackAddress(target.address), target.loopback);
        EXPECT_EQ(policy.permits(target.address), target.loopback);
    }
    // The refusal text must name the option that would permit the address.
    EXPECT_NE(policy.refusal("192.168.0.1")->find("--allow-remote"), std::string::npos);
}

TEST(OutboundPolicy, AllowRemotePermitsEveryNumericAddressButNoNames)
{
    const OutboundPolicy policy(true);
    for (const auto& target : kTargets) {
        SCOPED_TRACE(target.address);
        // Even "localhost" is refused here, since a name is not a numeric address.
        EXPECT_EQ(policy.permits(target.address), target.numeric);
    }
}

TEST(OutboundPolicy, FollowsTheCommandLine)
{
    EXPECT_FALSE(OutboundPolicy::from(parseAgentOptions({})).permits("10.0.0.1"));
    EXPECT_TRUE(OutboundPolicy::from(parseAgentOptions({"--allow-remote"})).permits("10.0.0.1"));
}

TEST(OutboundPolicy, RawOctetsOfIpAddressValues)
{
    const OutboundPolicy policy;
    // The length is given explicitly because the octets contain zeros, where a plain C string
    // would end. An empty result means permitted.
    EXPECT_FALSE(policy.refusalForOctets(std::string("\x7F\x00\x00\x09", 4)));
    EXPECT_TRUE(policy.refusalForOctets(std::string("\xC0\xA8\x00\x01", 4)));
    std::string ipv6Loopback(16, '\0');
    ipv6Loopback[15] = 1;
    EXPECT_FALSE(policy.refusalForOctets(ipv6Loopback));
    EXPECT_EQ(addressTextOf(ipv6Loopback), "::1");
    // Only 4 and 16 octets form an address; three are refused and have no text form.
    EXPECT_TRUE(policy.refusalForOctets("abc"));
    EXPECT_EQ(addressTextOf("abc"), "");
}

}  // namespace
}  // namespace kxt::agent
