// The switch's 802.1Q rules seen through net-snmp's own tools: the current
// table and the counters follow the static table at once, PVIDs name
// existing VLANs, and a VLAN in use as a PVID stays.
#include "tests/agent/SnmpTools.h"

#include <gtest/gtest.h>

namespace {

using namespace kxt::test;

const std::string kPvid = "1.3.6.1.2.1.17.7.1.4.5.1.1";
const std::string kNumDeletes = "1.3.6.1.2.1.17.7.1.4.1.0";
const std::string kNextFree = "1.3.6.1.2.1.17.7.1.4.4.0";
const std::string kNumVlans = "1.3.6.1.2.1.17.7.1.1.4.0";

CommandResult createVlan(const SimAgent& agent, const std::string& vid, const std::string& egress,
                         const std::string& untagged)
{
    return snmp("snmpset", agent, kV2Write,
                {kVlanStatic + ".2." + vid, "x", egress, kVlanStatic + ".4." + vid, "x", untagged,
                 kVlanStatic + ".5." + vid, "i", "4"});
}

TEST(VlanRules, CurrentTableAndCountersFollowTheStaticTable)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {kNextFree})), "INTEGER: 2");
    // Port 3 untagged but not a member: accepted, and not untagged on the wire.
    ASSERT_EQ(createVlan(agent, "2", "C000000000000000", "6000000000000000").exitCode, 0);

    const auto row = snmp("snmpget", agent, kV2Read,
                          {kVlanCurrent + ".3.0.2", kVlanCurrent + ".4.0.2", kVlanCurrent + ".5.0.2",
                           kVlanCurrent + ".6.0.2", kVlanStatic + ".1.2", kVlanStatic + ".3.2", kNumVlans, kNextFree},
                          {"-Oqv"});
    EXPECT_EQ(row.out, "2\n\"C0 00 00 00 00 00 00 00 \"\n\"40 00 00 00 00 00 00 00 \"\n2\n\"\"\n"
                       "\"00 00 00 00 00 00 00 00 \"\n2\n3\n")
        << row.err;

    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kVlanStatic + ".5.2", "i", "6"}).exitCode, 0);
    const auto after = snmp("snmpget", agent, kV2Read, {kNumDeletes, kNumVlans, kNextFree}, {"-Oqv"});
    EXPECT_EQ(after.out, "1\n1\n2\n") << after.err;
}

TEST(VlanRules, PvidNamesAnExistingVlanThatThenCannotBeDeleted)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto missing = snmp("snmpset", agent, kV2Write, {kPvid + ".3", "u", "20"});
    EXPECT_NE(missing.err.find("inconsistentValue"), std::string::npos) << missing.err;

    // In one set: the VLAN created and the PVID pointing at it.
    const auto together = snmp("snmpset", agent, kV2Write,
                               {kVlanStatic + ".5.20", "i", "4", kPvid + ".3", "u", "20"});
    ASSERT_EQ(together.exitCode, 0) << together.err;
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {kPvid + ".3"})), "Gauge32: 20");

    const auto inUse = snmp("snmpset", agent, kV2Write, {kVlanStatic + ".5.20", "i", "6"});
    EXPECT_NE(inUse.err.find("inconsistentValue"), std::string::npos) << inUse.err;
    // Moving the port back and deleting the VLAN in one set is fine.
    const auto release = snmp("snmpset", agent, kV2Write, {kPvid + ".3", "u", "1", kVlanStatic + ".5.20", "i", "6"});
    EXPECT_EQ(release.exitCode, 0) << release.err;
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {kNumDeletes})), "Counter32: 1");
}

TEST(VlanRules, DefaultVlanStaysAndPortTablesAreDense)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    const auto destroy = snmp("snmpset", agent, kV2Write, {kVlanStatic + ".5.1", "i", "6"});
    EXPECT_NE(destroy.err.find("inconsistentValue"), std::string::npos) << destroy.err;
    // Six columns of ten ports, and the 802.1D capabilities of each port.
    EXPECT_EQ(lineCount(snmp("snmpwalk", agent, kV2Read, {"1.3.6.1.2.1.17.7.1.4.5"}).out), 60);
    EXPECT_EQ(lineCount(snmp("snmpwalk", agent, kV2Read, {"1.3.6.1.2.1.17.6.1.1.4"}).out), 10);
    // A name longer than 32 characters is refused.
    const auto longName = snmp("snmpset", agent, kV2Write, {kVlanStatic + ".1.1", "s", std::string(33, 'n')});
    EXPECT_NE(longName.err.find("wrongLength"), std::string::npos) << longName.err;
}

}  // namespace
