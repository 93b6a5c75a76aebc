// The switch's layer-2 port rules: trunk groups, the mirror, the spanning
// tree timers, the CoS caps and segmentation, run on the object store as the
// agent runs sets; objects named by their documented OIDs.
#include "agent/L2PortTables.h"
#include "tests/agent/SwitchStoreTest.h"

namespace kxt::agent {
namespace {

// The constants below are bases to which the tests append the rest. For a table that is column and
// index, so kTrunk + ".3.2" is the member list of group 2; for a scalar it is the object and 0, as
// in kMirror + ".4.0".
const std::string kEnterprise = ENTERPRISE_ROOT;
const std::string kTrunk = kEnterprise + ".11.113.1.1.2.4.3.1";
const std::string kMirror = kEnterprise + ".11.113.1.1.2.6";
const std::string kStp = kEnterprise + ".12.15.1";
const std::string kCos = kEnterprise + ".12.61.3.9.1";
const std::string kSegmentation = kEnterprise + ".11.113.1.1.2.12.1.1";

SetBinding integer(const std::string& oid, long value)
{
    return {oidOf(oid), ASN_INTEGER, Value::ofInteger(value)};
}

SetBinding ports(const std::string& oid, std::initializer_list<unsigned> list)
{
    return {oidOf(oid), ASN_OCTET_STR, Value::ofOctets(kOctetString, portListOf(list))};
}

// Builds a complete row in one set, so that the master and the members are judged together.
// trunk(2, 3, {3, 4, 5}) writes master 3 to column 2, the ports to column 3, the value 2 to column
// 4 and the status to column 6, all for group 2.
std::vector<SetBinding> trunk(unsigned index, long master, std::initializer_list<unsigned> members,
                              long status = kCreateAndGo)
{
    const std::string i = "." + std::to_string(index);
    return {integer(kTrunk + ".2" + i, master), ports(kTrunk + ".3" + i, members), integer(kTrunk + ".4" + i, 2),
            integer(kTrunk + ".6" + i, status)};
}

class L2PortRules : public SwitchStoreTest {
protected:
    // The object must exist, because the cell is used without a check.
    const Value& valueAt(const std::string& oid) const { return store.cell(oidOf(oid))->value; }
};

TEST_F(L2PortRules, TrunkGroupShowsLinkedMembersAsActiveAndFloodsThroughItsMaster)
{
    // Puts the link states straight into the store, without the rules for sets: port 4 is down
    // (2), the others are up (1).
    for (unsigned port = 1; port <= kPortCount; ++port)
        store.put(oidOf("1.3.6.1.2.1.2.2.1.8." + std::to_string(port)), Value::ofInteger(port == 4 ? 2 : 1));
    ASSERT_FALSE(run(trunk(2, 3, {3, 4, 5})));
    // The active ports in column 5 are worked out here from the members and the link states: {3,
    // 4, 5} without port 4, which is down, leaves {3, 5}. The configured list in column 3 must
    // stay as it was written.
    refreshL2PortState(store);
    EXPECT_EQ(valueAt(kTrunk + ".3.2").octets, portListOf({3, 4, 5}));
    EXPECT_EQ(valueAt(kTrunk + ".5.2").octets, portListOf({3, 5}));
    EXPECT_EQ(valueAt(kTrunk + ".7.2").integer(), 3);
    EXPECT_EQ(valueAt(kTrunk + ".4.2").integer(), 2);
}

TEST_F(L2PortRules, TrunkRefusalsLeaveTheGroupsAlone)
{
    // Group 1 holds ports 1 and 2, which the case of a port already taken relies on.
    ASSERT_FALSE(run(trunk(1, 1, {1, 2})));
    struct Case {
        const char* name;
        std::vector<SetBinding> bindings;
        int status;
    };
    const Case cases[] = {
        {"nine members", trunk(2, 3, {2, 3, 4, 5, 6, 7, 8, 9, 10}), SNMP_ERR_INCONSISTENTVALUE},
        {"one member", trunk(2, 3, {3}), SNMP_ERR_INCONSISTENTVALUE},
        {"master outside the group", trunk(2, 6, {3, 4}), SNMP_ERR_INCONSISTENTVALUE},
        {"master 11", trunk(2, 11, {3, 4}), SNMP_ERR_WRONGVALUE},
        {"port already in group 1", trunk(2, 3, {2, 3}), SNMP_ERR_INCONSISTENTVALUE},
        {"sixth group", trunk(6, 3, {3, 4}), SNMP_ERR_NOCREATION},
        {"group 1 takes port 11", {ports(kTrunk + ".3.1", {1, 2, 11})}, SNMP_ERR_WRONGVALUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlike a mere check, run() would apply a set that passes, so the comparisons after the
        // loop prove that the refusals changed nothing.
        const auto error = run(c.bindings);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->status, c.status);
    }
    EXPECT_EQ(store.rows(kTrunkTable), (std::set<Oid>{{1}}));
    EXPECT_EQ(valueAt(kTrunk + ".3.1").octets, portListOf({1, 2}));
    // Moving a port between groups works once it has left the first.
    ASSERT_FALSE(run({ports(kTrunk + ".3.1", {1, 3})}));
    // Port 2 became free when group 1 changed to {1, 3}, so group 2 may now have it, even as its
    // master.
    EXPECT_FALSE(run(trunk(2, 2, {2, 4})));
    EXPECT_FALSE(run({integer(kTrunk + ".6.1", kDestroy)}));
    EXPECT_EQ(store.rows(kTrunkTable), (std::set<Oid>{{2}}));
}

// The rule is tried from both sides: a source list that takes in the target, and a target moved
// onto a source port.
TEST_F(L2PortRules, MirrorTargetIsNeverASourcePort)
{
    ASSERT_FALSE(run({ports(kMirror + ".2.0", {2, 3}), ports(kMirror + ".3.0", {4}), integer(kMirror + ".4.0", 9),
                      integer(kMirror + ".5.0", 3)}));
    EXPECT_EQ(valueAt(kMirror + ".4.0").integer(), 9);
    const auto error = run({ports(kMirror + ".3.0", {4, 9})});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status, SNMP_ERR_INCONSISTENTVALUE);
    // Port 2 is a valid port but is in the list at .2, hence inconsistentValue. Ports 11 and 0 do
    // not exist at all, hence wrongValue.
    EXPECT_EQ(run({integer(kMirror + ".4.0", 2)})->status, SNMP_ERR_INCONSISTENTVALUE);
    EXPECT_EQ(run({integer(kMirror + ".4.0", 11)})->status, SNMP_ERR_WRONGVALUE);
    EXPECT_EQ(run({integer(kMirror + ".4.0", 0)})->status, SNMP_ERR_WRONGVALUE);
    EXPECT_EQ(valueAt(kMirror + ".3.0").octets, portListOf({4}));
}

TEST_F(L2PortRules, StpTimersKeepTheirRangesAndTheirMutualBounds)
{
    struct Case {
        const char* name;
        long maxAge, hello, forwardDelay;
        int status;
    };
    // The mutual bound is max age <= 2 * (forward delay - 100). A forward delay of 1500 allows
    // 2800, so 2000 passes; 1000 allows only 1800, so 2000 is refused. At the upper end 2100
    // allows exactly 4000, while 2000 allows 3800.
    const Case cases[] = {
        {"forward delay 1500, max age 2000", 2000, 200, 1500, 0},
        {"forward delay 1000, max age 2000", 2000, 200, 1000, SNMP_ERR_INCONSISTENTVALUE},
        {"max age 600 with hello 200", 600, 200, 1500, 0},
        {"max age 599", 599, 100, 1500, SNMP_ERR_WRONGVALUE},
        {"max age 700 with hello 300", 700, 300, 1500, SNMP_ERR_WRONGVALUE},
        {"max age 700 with hello 200", 700, 200, 1500, 0},
        {"max age 500 with hello 200", 500, 200, 1500, SNMP_ERR_WRONGVALUE},
        {"forward delay 3001", 2000, 200, 3001, SNMP_ERR_WRONGVALUE},
        {"max age 4000 with forward delay 2100", 4000, 200, 2100, 0},
        {"max age 4000 with forward delay 2000", 4000, 200, 2000, SNMP_ERR_INCONSISTENTVALUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes all three timers, so what an earlier accepted case left behind does not
        // affect the result.
        const auto error = run({integer(kStp + ".3.0", c.maxAge), integer(kStp + ".4.0", c.hello),
                                integer(kStp + ".5.0", c.forwardDelay)});
        EXPECT_EQ(error ? error->status : 0, c.status);
    }
    // The bound holds against the values in force, too: an MSTP write
    // leaves Hello Time out, and a lone Forward Delay is checked as well.
    ASSERT_FALSE(run({integer(kStp + ".3.0", 2000), integer(kStp + ".4.0", 200), integer(kStp + ".5.0", 1500)}));
    EXPECT_EQ(run({integer(kStp + ".5.0", 1000)})->status, SNMP_ERR_INCONSISTENTVALUE);
    // Lowering the max age in the same set makes the delay of 1000 acceptable, as 1800 is exactly
    // the limit it allows.
    EXPECT_FALSE(run({integer(kStp + ".3.0", 1800), integer(kStp + ".5.0", 1000)}));
    EXPECT_EQ(run({integer(kStp + ".6.0", 41)})->status, SNMP_ERR_WRONGVALUE);
    EXPECT_EQ(run({integer(kStp + ".7.0", 0)})->status, SNMP_ERR_WRONGVALUE);
    EXPECT_EQ(run({integer(kStp + ".1.0", 1)})->status, SNMP_ERR_WRONGVALUE);
    EXPECT_FALSE(run({integer(kStp + ".1.0", 3), integer(kStp + ".2.0", 2)}));
}

TEST_F(L2PortRules, CosRateIsZeroOrSixtyFourToOneMegabit)
{
    // 80 rows are ten ports with eight classes each, numbered 0 to 7, so the row 10.7 used below
    // is the last one.
    EXPECT_EQ(store.rows(kCosBandwidthTable).size(), 80u);
    const struct {
        long rate;
        int status;
    } cases[] = {{0, 0}, {63, SNMP_ERR_WRONGVALUE}, {64, 0}, {1024000, 0}, {1024001, SNMP_ERR_WRONGVALUE},
                 {-1, SNMP_ERR_WRONGVALUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        const auto error = run({integer(kCos + ".4.10.7", c.rate)});
        EXPECT_EQ(error ? error->status : 0, c.status);
    }
    // The last accepted rate is still there, so the refused 1024001 and -1 left no trace.
    EXPECT_EQ(valueAt(kCos + ".4.10.7").integer(), 1024000);
    EXPECT_TRUE(run({integer(kCos + ".4.11.0", 64)}));
}

TEST_F(L2PortRules, SegmentationListsAreEightOctetsOfTheTenPorts)
{
    EXPECT_EQ(valueAt(kSegmentation + ".2.10").octets, allPortsList());
    ASSERT_FALSE(run({ports(kSegmentation + ".2.10", {})}));
    // An empty list still has its full length, with all bits clear.
    EXPECT_EQ(valueAt(kSegmentation + ".2.10").octets, std::string(8, '\0'));
    EXPECT_EQ(run({ports(kSegmentation + ".2.3", {1, 11})})->status, SNMP_ERR_WRONGVALUE);
    // Built by hand because portListOf gives eight octets. The single octet fails on its length,
    // whereas port 11 above has the right length and fails on its value.
    const SetBinding shortList{oidOf(kSegmentation + ".2.3"), ASN_OCTET_STR, Value::ofOctets(kOctetString, "\xFF")};
    EXPECT_EQ(run({shortList})->status, SNMP_ERR_WRONGLENGTH);
}

TEST_F(L2PortRules, PauseCountersMoveAndTheOperationalModeFollowsTheAdministrative)
{
    const std::string inPause = "1.3.6.1.2.1.10.7.10.1.3.5";
    const std::uint64_t before = valueAt(inPause).number;
    // The counters move only when this is called, so the value before it can be compared with the
    // one after.
    advanceL2PortCounters(store);
    EXPECT_GT(valueAt(inPause).number, before);
    ASSERT_FALSE(run({integer("1.3.6.1.2.1.10.7.10.1.1.5", 2)}));
    // The set changes just the administrative mode; the refresh then carries it over to the
    // operational one.
    refreshL2PortState(store);
    EXPECT_EQ(valueAt("1.3.6.1.2.1.10.7.10.1.2.5").integer(), 2);
    EXPECT_EQ(run({integer("1.3.6.1.2.1.10.7.10.1.1.5", 5)})->status, SNMP_ERR_WRONGVALUE);
    EXPECT_EQ(valueAt("1.3.6.1.2.1.10.7.9.1.1.1").octets, std::string("\x80"));
}

}  // namespace
}  // namespace kxt::agent
