// The switch's LLDP agent: timer ranges and the TX delay rule, per-port TLV
// bits, the neighbours and their ageing, checked on the switch's own object
// store; plus the standard objects read through the real agent with snmpwalk.
#include "agent/LldpTables.h"
#include "tests/agent/SnmpTools.h"
#include "tests/agent/SwitchStoreTest.h"

namespace kxt::agent {
namespace {

// A scalar is addressed by its OID plus the instance sub-identifier 0, so the callers pass only
// the object's own OID.
SetBinding timer(const char* oid, long value)
{
    return {concat(oidOf(oid), {0}), ASN_INTEGER, Value::ofInteger(value)};
}

// Writes column 4 of the row of one port. The hex text is turned into raw octets first, so "F0" is
// one octet and "F000" two, which lets the cases test the length of the value as well as its bits.
SetBinding tlvs(unsigned port, const std::string& hex)
{
    return {ObjectStore::cellOid(kLldpPortConfigTable, 4, {port}), ASN_OCTET_STR,
            Value::ofOctets(kOctetString, fromHex(hex))};
}

using LldpRules = SwitchStoreTest;

// One set request and the answer it must get. The bindings of a case are checked together, so a
// rule over two objects sees both new values.
struct RuleCase {
    const char* name;
    std::vector<SetBinding> bindings;
    int status;  // 0: accepted
};

TEST_F(LldpRules, TimersAndTlvBits)
{
    // The interval must be at least four times the delay, judged on the values the whole request
    // would leave behind. With delay 8 the limit is 4 x 8 = 32, so 30 is refused and 32 accepted,
    // whichever binding comes first. An object the request does not name counts with its current
    // value: delay 9 alone needs 36, more than the default interval of 30. Interval 7 is within
    // its own range and fails only this rule (inconsistent value), while 4 is out of range (wrong
    // value).
    const RuleCase cases[] = {
        // TX delay 2 by default: an interval of 8 is exactly four delays.
        {"interval four delays", {timer(lldp::kTxInterval, 8)}, 0},
        {"interval below four delays", {timer(lldp::kTxInterval, 7)}, SNMP_ERR_INCONSISTENTVALUE},
        {"interval 30 with delay 8", {timer(lldp::kTxInterval, 30), timer(lldp::kTxDelay, 8)},
         SNMP_ERR_INCONSISTENTVALUE},
        {"interval 32 with delay 8", {timer(lldp::kTxDelay, 8), timer(lldp::kTxInterval, 32)}, 0},
        {"delay alone too long", {timer(lldp::kTxDelay, 9)}, SNMP_ERR_INCONSISTENTVALUE},
        {"interval below range", {timer(lldp::kTxInterval, 4)}, SNMP_ERR_WRONGVALUE},
        {"hold multiplier above range", {timer(lldp::kTxHoldMultiplier, 11)}, SNMP_ERR_WRONGVALUE},
        {"every basic TLV", {tlvs(3, "F0")}, 0},
        {"no TLV", {tlvs(3, "00")}, 0},
        {"undefined TLV bits", {tlvs(3, "08")}, SNMP_ERR_WRONGVALUE},
        {"two octets", {tlvs(3, "F000")}, SNMP_ERR_WRONGLENGTH},
        {"port 11", {{ObjectStore::cellOid(kLldpPortConfigTable, 4, {11}), ASN_OCTET_STR,
                      Value::ofOctets(kOctetString, fromHex("80"))}},
         SNMP_ERR_NOCREATION},
    };
    for (const auto& c : cases) {
        // Every case starts from a switch with its default timers.
        ObjectStore fresh;
        registerSwitchObjects(fresh);
        SetTransaction set(fresh, c.bindings, true);
        // Only the check runs and nothing is applied; an empty result means accepted and is mapped
        // to status 0 for the comparison.
        const auto error = set.check();
        EXPECT_EQ(error ? error->status : 0, c.status) << c.name;
    }
}

TEST_F(LldpRules, RefusedTimersLeaveTheOldValues)
{
    // A true result from run() is an error. The refused interval equals the default of 30, so the
    // delay, still 2 and not 8, is the reading that proves nothing was written.
    ASSERT_TRUE(run({timer(lldp::kTxInterval, 30), timer(lldp::kTxDelay, 8)}));
    EXPECT_EQ(store.cell(concat(oidOf(lldp::kTxInterval), {0}))->value.integer(), 30);
    EXPECT_EQ(store.cell(concat(oidOf(lldp::kTxDelay), {0}))->value.integer(), 2);
}

// Reads what LldpNeighbours leaves in the store. The helpers dereference the found cell directly,
// so they are only for objects and rows that exist.
class LldpNeighbourAgeing : public SwitchStoreTest {
protected:
    std::uint64_t scalar(const char* oid) { return store.cell(concat(oidOf(oid), {0}))->value.number; }
    std::size_t remoteRows() { return store.rows(kLldpRemTable).size(); }
    // Column 7 of the per-port receive statistics counts the neighbours aged out on that port.
    std::uint64_t rxAgeouts(unsigned port)
    {
        return store.cell(ObjectStore::cellOid(kLldpStatsRxPortTable, 7, {port}))->value.number;
    }
};

TEST_F(LldpNeighbourAgeing, QuietNeighbourAgesOutAfterIntervalTimesHoldMultiplier)
{
    LldpNeighbours neighbours(store);
    // The argument is the current time in hundredths of a second. It becomes the time mark of the
    // rows and the start of their time to live.
    neighbours.populate(100);
    ASSERT_EQ(remoteRows(), 3u);
    EXPECT_EQ(scalar(lldp::kRemTablesInserts), 3u);
    // 30 s x 4 = 120 s to live.
    neighbours.tick(100 + 12000);
    EXPECT_EQ(remoteRows(), 3u);
    // Age 12000 is exactly 120 s and the row is still there one step earlier; the neighbour goes
    // only when its age exceeds the time to live.
    neighbours.tick(100 + 12001);
    ASSERT_EQ(remoteRows(), 2u);
    // The index is time mark, local port and neighbour number, so element 1 is the port.
    for (const auto& index : store.rows(kLldpRemTable))
        EXPECT_NE(index[1], 8u) << "the quiet neighbour was on port 8";
    // One lost neighbour counts once as an ageout and once as a delete, however many tables it had
    // rows in. The last change time is that of the tick that removed it, 12101.
    EXPECT_EQ(scalar(lldp::kRemTablesAgeouts), 1u);
    EXPECT_EQ(scalar(lldp::kRemTablesDeletes), 1u);
    EXPECT_EQ(scalar(lldp::kRemTablesLastChangeTime), 100u + 12001);
    EXPECT_EQ(rxAgeouts(8), 1u);
    EXPECT_EQ(rxAgeouts(1), 0u);
    // Every table of the neighbour lost its rows, not only lldpRemTable.
    for (const auto* prefix : {"1.0.8802.1.1.2.1.4.2.1.3.100.8", "1.0.8802.1.1.2.1.5.4623.1.3.3.1.1.100.8"}) {
        // The prefixes end in time mark 100 and port 8. The next cell after such a prefix must be
        // missing or lie outside it, which shows that no cell of that neighbour remains below it.
        const auto* next = store.next(oidOf(prefix));
        EXPECT_TRUE(!next || !startsWith(next->first, oidOf(prefix))) << prefix;
    }
    // The talking neighbours are refreshed and stay, however long it runs.
    for (std::uint32_t t = 12100; t < 100000; t += 100)
        neighbours.tick(t);
    // The loop before this moves on in steps of one second, far past the 120 s that removed the
    // quiet neighbour.
    EXPECT_EQ(remoteRows(), 2u);
}

TEST_F(LldpNeighbourAgeing, ShorterTimersAgeSooner)
{
    // The three values have to go in one request: interval 5 is allowed with delay 1 (4 x 1 = 4)
    // but not with the default delay of 2, which needs 8. The time to live becomes 5 s x 2 = 10 s,
    // or 1000 hundredths, so the neighbour is still there at 1000 and gone at 1001.
    ASSERT_FALSE(run({timer(lldp::kTxDelay, 1), timer(lldp::kTxInterval, 5), timer(lldp::kTxHoldMultiplier, 2)}));
    LldpNeighbours neighbours(store);
    neighbours.populate(0);
    neighbours.tick(1000);
    EXPECT_EQ(remoteRows(), 3u);
    neighbours.tick(1001);
    EXPECT_EQ(remoteRows(), 2u);
}

}  // namespace
}  // namespace kxt::agent

namespace kxt::test {
namespace {

TEST(LldpAgent, ServesTheStandardObjectsToNetSnmpTools)
{
    // Starts the real agent, so these requests pass through SNMP encoding and access by community,
    // which the store tests above do not touch.
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    const std::string lldp = "1.0.8802.1.1.2.1";
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {lldp + ".1.1.0"})), "INTEGER: 30");
    // -Ox forces hexadecimal output; without it the tool could print the octet 0x28 as the
    // printable character it also is.
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {lldp + ".3.5.0"}, {"-Ox"})), "Hex-STRING: 28");
    // The walk prints one line per instance, so ten lines mean one row for each of the ten ports.
    const auto ports = snmp("snmpwalk", agent, kV2Read, {lldp + ".1.6.1.4"});
    EXPECT_EQ(lineCount(ports.out), 10) << ports.out;
    const auto remote = snmp("snmpwalk", agent, kV2Read, {lldp + ".4.1.1.9"});
    EXPECT_EQ(lineCount(remote.out), 3) << remote.out;
    // Counting occurrences instead of searching once also catches a name that is served for two
    // neighbours.
    EXPECT_EQ(occurrences(remote.out, "KXT-5110-B"), 1);
    // The 802.1 configuration rows follow the local VLAN names they augment.
    const auto vlanNames = snmp("snmpwalk", agent, kV2Read, {lldp + ".5.32962.1.1.2.1.1"});
    EXPECT_EQ(lineCount(vlanNames.out), 10) << vlanNames.out;
    // The switch refuses what the MIB refuses.
    const auto refused = snmp("snmpset", agent, kV2Write, {lldp + ".1.4.0", "i", "8", lldp + ".1.1.0", "i", "30"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find("inconsistentValue"), std::string::npos) << refused.err;
    // The same request with 32 passes, so the refusal above came from the pair of values and not
    // from access rights or types.
    EXPECT_EQ(snmp("snmpset", agent, kV2Write, {lldp + ".1.4.0", "i", "8", lldp + ".1.1.0", "i", "32"}).exitCode, 0);
}

}  // namespace
}  // namespace kxt::test
