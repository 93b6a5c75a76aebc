// IGMP/MLD snooping and multicast VLAN tables of the simulated switch: what
// injected joins teach it, how entries age and are cleared, and which
// multicast VLAN rows it accepts.
#include "agent/MulticastTables.h"
#include "tests/agent/SnmpTools.h"
#include "tests/agent/SwitchStoreTest.h"

namespace kxt::agent {
namespace {

const std::string kRoot = ENTERPRISE_ROOT;

// Gives the four octets in network order, the form an SNMP IpAddress has on the wire. The casts
// are needed because a braced list does not allow narrowing from unsigned char to char.
Value ipv4(unsigned char a, unsigned char b, unsigned char c, unsigned char d)
{
    return Value::ofOctets(kIpAddress, std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                                   static_cast<char>(d)});
}

// Forwards unchanged to integerBinding. It is used for row status columns and for the clear column
// of the data-driven table.
SetBinding statusBinding(const TableDesc& table, unsigned column, const Oid& index, long value)
{
    return integerBinding(table, column, index, value);
}

// The OID is given as dotted text and must already contain the column and the index.
SetBinding textBinding(const std::string& oid, const std::string& text)
{
    return {oidOf(oid), ASN_OCTET_STR, Value::ofOctets(kOctetString, text)};
}

// Feeds joins to a MulticastLearning and reads the result from the store that it writes to.
class MulticastLearningTest : public SwitchStoreTest {
protected:
    // Gives null for a missing cell. The tests dereference the result without asking, so a row has
    // to exist before its cells are compared.
    const Value* cell(const TableDesc& table, unsigned column, const Oid& index) const
    {
        const auto* found = store.cell(ObjectStore::cellOid(table, column, index));
        return found ? &found->value : nullptr;
    }
    // Runs a clear request as a set of VID, group address and action. Action 1 clears everything,
    // 2 one VLAN and 3 one group of one VLAN; the callers pass zeros for the fields an action does
    // not use. A failed assertion in here ends only this helper, not the test that called it.
    void clear(long vid, const Value& ip, long action)
    {
        SetTransaction set(store,
                           {{oidOf(kRoot + ".11.113.1.1.2.7.12.2.1.0"), ASN_INTEGER, Value::ofInteger(vid)},
                            {oidOf(kRoot + ".11.113.1.1.2.7.12.2.2.0"), ASN_IPADDRESS, ip},
                            {oidOf(kRoot + ".11.113.1.1.2.7.12.2.3.0"), ASN_INTEGER, Value::ofInteger(action)}},
                           true);
        ASSERT_FALSE(set.check());
        set.apply();
        // The learning side is told of the changes after they are applied, and only for a set that
        // passed its check.
        learning.committed(set.changes());
    }

    // Bound to the store of the base class, which is constructed before this member and destroyed
    // after it.
    MulticastLearning learning{store};
};

// VID, source, group: 1.0.0.0.0.239.1.1.1
const Oid kGroupA{1, 0, 0, 0, 0, 239, 1, 1, 1};
// Differs from the first group in both VLAN and address, so the two can be told apart by either.
const Oid kGroupB{2, 0, 0, 0, 0, 239, 1, 1, 2};

TEST_F(MulticastLearningTest, JoinsFillGroupsHostsAndRouterPorts)
{
    // The router port comes first; port 5 then appears as router port of the group learned after
    // it and as the only port of the data-driven group.
    learning.learn("igmp-router vlan=1 port=5");
    learning.learn("igmp vlan=1 group=239.1.1.1 port=3 host=10.0.0.7");
    // An exclude-mode join goes to the port list in column 4, while the plain join above goes to
    // column 3.
    learning.learn("igmp vlan=1 group=239.1.1.1 port=4 mode=exclude");
    learning.learn("data vlan=1 group=239.2.2.2");
    learning.learn("mld vlan=1 group=ff0e::1 port=2");

    ASSERT_TRUE(store.hasRow(kIgmpGroupTable, kGroupA));
    EXPECT_EQ(cell(kIgmpGroupTable, 3, kGroupA)->octets, portListOf({3}));
    EXPECT_EQ(cell(kIgmpGroupTable, 4, kGroupA)->octets, portListOf({4}));
    EXPECT_EQ(cell(kIgmpGroupTable, 5, kGroupA)->octets, portListOf({5}));
    EXPECT_EQ(cell(kIgmpGroupTable, 8, kGroupA)->integer(), 2);
    EXPECT_EQ(cell(kIgmpRouterPortTable, 10, {1})->octets, portListOf({5}));
    // Host rows: VID, group, port and the host, whose address is readable too.
    const Oid host{1, 239, 1, 1, 1, 3, 10, 0, 0, 7};
    ASSERT_TRUE(store.hasRow(kIgmpHostTable, host));
    EXPECT_EQ(cell(kIgmpHostTable, 4, host)->octets, ipv4(10, 0, 0, 7).octets);
    // No host asked for 239.2.2.2. Its traffic alone creates the row, and the router port is the
    // only place it is forwarded to.
    EXPECT_EQ(cell(kIgmpDataDrivenTable, 2, {1, 239, 2, 2, 2})->octets, portListOf({5}));
    // IPv6 keys: 16 sub-identifiers each, no length.
    Oid mld{1, 0xff, 0x0e};
    // ff0e::1 is ff, 0e, thirteen zeros and 1, together 16 octets.
    mld.insert(mld.end(), 13, 0);
    mld.push_back(1);
    // The source address, all zeros, follows the group here, whereas the IGMP key above has the
    // source before the group.
    mld.insert(mld.end(), 16, 0);
    ASSERT_TRUE(store.hasRow(kMldGroupTable, mld));
    EXPECT_EQ(cell(kMldGroupTable, 4, mld)->octets, portListOf({2}));

    EXPECT_THROW(learning.learn("igmp vlan=1 group=10.1.1.1 port=3"), std::invalid_argument);
    EXPECT_THROW(learning.learn("igmp vlan=1 group=239.1.1.1 port=11"), std::invalid_argument);
}

TEST_F(MulticastLearningTest, EntriesAgeAndExpireAfterTheirTimers)
{
    // Three timers that run out at different ticks: the router port after one, this group after
    // two, the group of VLAN 2 after five.
    learning.learn("igmp vlan=1 group=239.1.1.1 port=3 timer=2");
    learning.learn("igmp vlan=2 group=239.1.1.2 port=3 timer=5");
    learning.learn("igmp-router vlan=1 port=6 timer=1");
    learning.tick();
    // After one tick of a timer of 2, column 6 holds the time left, 2 - 1 = 1, and column 7 the
    // time passed, also 1.
    EXPECT_EQ(cell(kIgmpGroupTable, 6, kGroupA)->integer(), 1);
    EXPECT_EQ(cell(kIgmpGroupTable, 7, kGroupA)->integer(), 1);
    // The expired router port leaves the list, but the row of the VLAN stays with an empty list.
    EXPECT_EQ(cell(kIgmpRouterPortTable, 10, {1})->octets, portListOf({}));
    learning.tick();
    // The second tick brings the time left to 0 and the whole row goes, while the other group
    // still has 3 of its 5 left.
    EXPECT_FALSE(store.hasRow(kIgmpGroupTable, kGroupA));
    EXPECT_TRUE(store.hasRow(kIgmpGroupTable, kGroupB));
}

TEST_F(MulticastLearningTest, TheMaximumEntryCountCapsLearning)
{
    // Lowers the maximum to 2 before anything is learned.
    ASSERT_FALSE(run({{oidOf(kRoot + ".11.113.1.1.2.7.12.1.0"), ASN_INTEGER, Value::ofInteger(2)}}));
    learning.learn("igmp vlan=1 group=239.1.1.1 port=3");
    learning.learn("data vlan=1 group=239.1.1.9");
    // The joined group and the data-driven group have used both places, so the two kinds share one
    // limit. This third group is dropped without an exception.
    learning.learn("igmp vlan=2 group=239.1.1.2 port=3");
    EXPECT_EQ(store.rows(kIgmpGroupTable), (std::set<Oid>{kGroupA}));
    // A known group still learns ports.
    learning.learn("igmp vlan=1 group=239.1.1.1 port=4");
    // The limit is on groups, not ports: port 4 is added to an existing row although both places
    // are taken.
    EXPECT_EQ(cell(kIgmpGroupTable, 3, kGroupA)->octets, portListOf({3, 4}));
}

TEST_F(MulticastLearningTest, ClearActionsRemoveWhatTheyName)
{
    // Leaves three joined groups, one host and one data-driven group, spread over two VLANs so
    // that each clear action has something to spare.
    const auto learnAll = [&] {
        learning.learn("igmp vlan=1 group=239.1.1.1 port=3 host=10.0.0.7");
        learning.learn("igmp vlan=1 group=239.1.1.3 port=3");
        learning.learn("igmp vlan=2 group=239.1.1.2 port=3");
        learning.learn("data vlan=2 group=239.1.1.2");
    };
    learnAll();
    clear(1, ipv4(239, 1, 1, 1), 3);  // one group of one VLAN
    // Three groups minus the named one leaves two. The only host row belonged to the cleared group
    // and has to go with it.
    EXPECT_EQ(store.rows(kIgmpGroupTable).size(), 2u);
    EXPECT_FALSE(store.hasRow(kIgmpGroupTable, kGroupA));
    EXPECT_TRUE(store.rows(kIgmpHostTable).empty());
    EXPECT_EQ(store.cell(oidOf(kRoot + ".11.113.1.1.2.7.12.2.3.0"))->value.integer(), 4) << "reads back other";
    clear(2, ipv4(0, 0, 0, 0), 2);  // one VLAN
    EXPECT_EQ(store.rows(kIgmpGroupTable).size(), 1u);
    EXPECT_TRUE(store.rows(kIgmpDataDrivenTable).empty());
    // Fills the tables again so that clearing everything has rows to remove in both VLANs.
    learnAll();
    clear(0, ipv4(0, 0, 0, 0), 1);  // all
    EXPECT_TRUE(store.rows(kIgmpGroupTable).empty());
    EXPECT_TRUE(store.rows(kIgmpInformationTable).empty());
}

TEST_F(MulticastLearningTest, ClearGroupRemovesOneDataDrivenGroup)
{
    learning.learn("data vlan=1 group=239.1.1.1");
    learning.learn("data vlan=1 group=239.1.1.2");
    // Writing 2 to column 100 of a data-driven row clears that row. It goes through a transaction
    // here because the clear() helper writes only the three scalars.
    SetTransaction set(store, {statusBinding(kIgmpDataDrivenTable, 100, {1, 239, 1, 1, 1}, 2)}, true);
    ASSERT_FALSE(set.check());
    set.apply();
    learning.committed(set.changes());
    EXPECT_EQ(store.rows(kIgmpDataDrivenTable), (std::set<Oid>{{1, 239, 1, 1, 2}}));
}

class MulticastVlanRules : public SwitchStoreTest {};

TEST_F(MulticastVlanRules, RowsAreCreatedWithTheirNameAndDestroyedByStatusAlone)
{
    // Column 2 of the row of VLAN 100 is its name.
    const SetBinding name = textBinding(kRoot + ".11.113.1.1.2.7.8.1.2.100", "mv100");
    // Name and row status come in one request, since the row cannot be created without a name.
    ASSERT_FALSE(run({name, statusBinding(kMulticastVlanTable, 8, {100}, kCreateAndGo)}));
    EXPECT_TRUE(store.hasRow(kMulticastVlanTable, {100}));
    struct Case {
        const char* name;
        std::vector<SetBinding> bindings;
        int status;
    };
    const Case cases[] = {
        {"existing row", {name, statusBinding(kMulticastVlanTable, 8, {100}, kCreateAndGo)},
         SNMP_ERR_INCONSISTENTVALUE},
        {"no name", {statusBinding(kMulticastVlanTable, 8, {200}, kCreateAndGo)}, SNMP_ERR_INCONSISTENTVALUE},
        {"remap priority 8", {integerBinding(kMulticastVlanTable, 10, {100}, 8)}, SNMP_ERR_WRONGVALUE},
        {"range downwards", {statusBinding(kMulticastVlanGroupTable, 4, {100, 239, 1, 1, 9, 239, 1, 1, 1}, kCreateAndGo)},
         SNMP_ERR_INCONSISTENTVALUE},
        {"unicast range", {statusBinding(kMulticastVlanGroupTable, 4, {100, 10, 1, 1, 1, 239, 1, 1, 1}, kCreateAndGo)},
         SNMP_ERR_INCONSISTENTVALUE},
    };
    // All cases use one store. They must all be refused, which keeps VLAN 100 as the first request
    // made it.
    for (const auto& c : cases) {
        const auto error = run(c.bindings);
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->status, c.status) << c.name;
    }
    const Oid range{100, 239, 1, 1, 1, 239, 1, 1, 9};
    ASSERT_FALSE(run({statusBinding(kMulticastVlanGroupTable, 4, range, kCreateAndGo)}));
    // Only the row status was written. The last address in column 3 comes from the end of the
    // index.
    EXPECT_EQ(store.cell(ObjectStore::cellOid(kMulticastVlanGroupTable, 3, range))->value.octets,
              ipv4(239, 1, 1, 9).octets) << "To IP is readable";
    // Destroying needs no name, and the group range just added does not stop it.
    ASSERT_FALSE(run({statusBinding(kMulticastVlanTable, 8, {100}, kDestroy)}));
    EXPECT_FALSE(store.hasRow(kMulticastVlanTable, {100}));
}

}  // namespace
}  // namespace kxt::agent

namespace kxt::test {
namespace {

// The join hook and the walk order as net-snmp's own tools see them.
TEST(MulticastAgent, InjectedJoinsAreWalkedAndClearedOverSnmp)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    // A string written to this object is taken as one join line in the syntax that learn() reads.
    const std::string hook = kEnterprise + ".999.1.1.0";
    for (const char* join : {"igmp vlan=1 group=239.1.1.1 port=3", "mld vlan=1 group=ff0e::1 port=2"})
        ASSERT_EQ(snmp("snmpset", agent, kV2Write, {hook, "s", join}).exitCode, 0);
    const auto igmp = snmp("snmpwalk", agent, kV2Read, {kEnterprise + ".12.73.2.1.2.1.3"});
    EXPECT_NE(igmp.out.find(".12.73.2.1.2.1.3.1.0.0.0.0.239.1.1.1 = Hex-STRING: 20 00"), std::string::npos)
        << igmp.out;
    const auto mld = snmp("snmpwalk", agent, kV2Read, {kEnterprise + ".12.34.3.5.1.4"});
    // The key in decimal: 255.14 is ff0e, then thirteen zeros and 1 complete the group, and the
    // zeros of the source begin.
    EXPECT_NE(mld.out.find(".12.34.3.5.1.4.1.255.14.0.0.0.0.0.0.0.0.0.0.0.0.0.1.0.0.0.0"), std::string::npos)
        << mld.out;
    // Action 1 needs neither VID nor address, so it is sent alone.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kEnterprise + ".11.113.1.1.2.7.12.2.3.0", "i", "1"}).exitCode, 0);
    const auto cleared = snmp("snmpwalk", agent, kV2Read, {kEnterprise + ".12.73.2.1.2.1"});
    EXPECT_EQ(cleared.out.find("239.1.1.1"), std::string::npos) << cleared.out;
}

}  // namespace
}  // namespace kxt::test
