// The switch's SNMP engine objects count what its net-snmp engine really saw.
#include "tests/agent/SnmpTools.h"

#include <gtest/gtest.h>

namespace kxt::test {
namespace {

const std::string kEngineId = "1.3.6.1.6.3.10.2.1.1.0";
const std::string kEngineBoots = "1.3.6.1.6.3.10.2.1.2.0";
const std::string kEngineTime = "1.3.6.1.6.3.10.2.1.3.0";
const std::string kUsmStats = "1.3.6.1.6.3.15.1.1";
const std::string kUsmUnknownUserNames = kUsmStats + ".3.0";
const std::string kUsmUnknownEngineIds = kUsmStats + ".4.0";
const std::string kUsmWrongDigests = kUsmStats + ".5.0";
const std::string kSnmpInPkts = "1.3.6.1.2.1.11.1.0";
const std::string kSnmpInGetRequests = "1.3.6.1.2.1.11.15.0";

const Credentials kUser{"-v3", "-u", "shaaes", "-l", "authPriv", "-a", "SHA", "-A", "shasecret1",
                        "-x", "AES", "-X", "aessecret1"};

// A counter's number, read over v2c so that reading it adds nothing to USM's.
unsigned long counterOf(const SimAgent& agent, const std::string& oid)
{
    const auto result = snmp("snmpget", agent, kV2Read, {oid}, {"-Oqv"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return std::stoul(result.out);
}

Credentials with(Credentials credentials, std::size_t at, const std::string& value)
{
    credentials[at] = value;
    return credentials;
}

TEST(EngineStatistics, UsmCountersCountEveryRefusedRequest)
{
    SimAgent agent({"--user", "shaaes:SHA:shasecret1:AES:aessecret1"});
    ASSERT_TRUE(agent.running()) << agent.failure();
    const unsigned long digests = counterOf(agent, kUsmWrongDigests);
    const unsigned long users = counterOf(agent, kUsmUnknownUserNames);
    const unsigned long engines = counterOf(agent, kUsmUnknownEngineIds);
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(snmp("snmpget", agent, with(kUser, 8, "wrongpass99"), {kSysDescr}).exitCode, 0);
    EXPECT_NE(snmp("snmpget", agent, with(kUser, 2, "nobody"), {kSysDescr}).exitCode, 0);
    EXPECT_EQ(counterOf(agent, kUsmWrongDigests), digests + 3);
    EXPECT_EQ(counterOf(agent, kUsmUnknownUserNames), users + 1);
    // Every one of those command runs discovered the engine first.
    EXPECT_EQ(counterOf(agent, kUsmUnknownEngineIds), engines + 4);
}

TEST(EngineStatistics, EngineGroupAndSnmpGroupAreTheEnginesOwn)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    // net-snmp's own engine id (its enterprise, 8072, in the RFC 3411 form).
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {kEngineId})).rfind("Hex-STRING: 80 00 1F 88", 0), 0u);
    EXPECT_GE(counterOf(agent, kEngineBoots), 1u);
    const unsigned long timeBefore = counterOf(agent, kEngineTime);
    const unsigned long packets = counterOf(agent, kSnmpInPkts);
    const unsigned long gets = counterOf(agent, kSnmpInGetRequests);
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(snmp("snmpget", agent, kV2Read, {kSysDescr}).exitCode, 0);
    // The reads of the counters themselves count as well.
    const unsigned long packetsAfter = counterOf(agent, kSnmpInPkts);
    EXPECT_GE(packetsAfter, packets + 4);
    EXPECT_LE(packetsAfter, packets + 8);
    const unsigned long getsAfter = counterOf(agent, kSnmpInGetRequests);
    EXPECT_GE(getsAfter, gets + 4);
    EXPECT_LE(getsAfter, gets + 8);
    EXPECT_GE(counterOf(agent, kEngineTime), timeBefore);
    // A walk of the group visits its 29 counters in order.
    const auto walk = snmp("snmpwalk", agent, kV2Read, {"1.3.6.1.2.1.11"});
    EXPECT_EQ(walk.exitCode, 0) << walk.err;
    EXPECT_EQ(occurrences(walk.out, "Counter32"), 29) << walk.out;
}

}  // namespace
}  // namespace kxt::test
