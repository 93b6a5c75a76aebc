// Protocol-VLAN port entries and their group priorities: one request creates
// an entry with its priority, the priority rows follow the entries.
#include "agent/ProtocolVlanTables.h"
#include "agent/StateFile.h"
#include "tests/agent/SnmpTools.h"
#include "tests/agent/SwitchStoreTest.h"
#include "tests/support/TempDir.h"

namespace kxt::agent {
namespace {

// The priority sits in a table of its own, under the same index of port and group as the entry it
// belongs to.
SetBinding priority(const Oid& index, long value) { return integerBinding(kProtocolPortPriorityTable, 1, index, value); }
SetBinding vid(const Oid& index, long value) { return integerBinding(kProtocolPortTable, 2, index, value); }
// Creating, reading and destroying an entry all go through this column; the priority table has no
// such column in these tests.
SetBinding rowStatus(const Oid& index, long value) { return integerBinding(kProtocolPortTable, 3, index, value); }

class ProtocolVlanRules : public SwitchStoreTest {
protected:
    // The entry must exist, since the found cell is dereferenced directly; the same holds for
    // vidOf().
    std::int64_t priorityOf(const Oid& index) const
    {
        return store.cell(ObjectStore::cellOid(kProtocolPortPriorityTable, 1, index))->value.integer();
    }
    std::int64_t vidOf(const Oid& index) const
    {
        return store.cell(ObjectStore::cellOid(kProtocolPortTable, 2, index))->value.integer();
    }
};

TEST_F(ProtocolVlanRules, CreateWithPriorityInEitherOrderThenChangeAndDestroy)
{
    // Both use group 2 on different ports, so destroying one shows whether the other is touched.
    const Oid first{3, 2}, second{4, 2};
    // Priority before the row status, no VID: the entry gets VID 1.
    ASSERT_FALSE(run({priority(first, -1), rowStatus(first, kCreateAndGo)}));
    EXPECT_EQ(vidOf(first), 1);
    EXPECT_EQ(priorityOf(first), -1);
    // Here the row status comes first and both other values follow it, the reverse of the request
    // above.
    ASSERT_FALSE(run({rowStatus(second, kCreateAndGo), vid(second, 100), priority(second, 6)}));
    EXPECT_EQ(vidOf(second), 100);
    EXPECT_EQ(priorityOf(second), 6);

    // One request can also change existing rows in both tables; no row status is needed for that.
    ASSERT_FALSE(run({vid(first, 100), priority(first, 5)}));
    EXPECT_EQ(vidOf(first), 100);
    EXPECT_EQ(priorityOf(first), 5);

    ASSERT_FALSE(run({rowStatus(first, kDestroy)}));
    // The priority rows must have exactly the indexes of the entries, so destroying the entry
    // removed its priority too.
    EXPECT_EQ(store.rows(kProtocolPortPriorityTable), store.rows(kProtocolPortTable));
    EXPECT_EQ(store.rows(kProtocolPortTable), (std::set<Oid>{second}));
}

TEST_F(ProtocolVlanRules, RefusalsLeaveBothTablesAlone)
{
    // An existing entry for the cases that need one. It is created without a priority, which the
    // last check of this test expects to read as -1.
    ASSERT_FALSE(run({rowStatus({1, 1}, kCreateAndGo)}));
    struct Case { const char* name; std::vector<SetBinding> bindings; int status; };
    // Priorities run from -1 to 7 and VIDs end at 4094. A priority for a missing entry is accepted
    // only if the same request creates that very entry; creating 5.1 does not help 2.1. A bad port
    // or group in the index gives "no creation", because such a row can never exist.
    const Case cases[] = {
        {"priority 8", {priority({2, 1}, 8), rowStatus({2, 1}, kCreateAndGo)}, SNMP_ERR_WRONGVALUE},
        {"priority -2", {priority({1, 1}, -2)}, SNMP_ERR_WRONGVALUE},
        {"priority of a missing entry", {priority({2, 1}, 3)}, SNMP_ERR_NOCREATION},
        {"priority while another entry is created", {priority({2, 1}, 3), rowStatus({5, 1}, kCreateAndGo)},
         SNMP_ERR_NOCREATION},
        {"VID 4095", {rowStatus({2, 1}, kCreateAndGo), vid({2, 1}, 4095)}, SNMP_ERR_WRONGVALUE},
        {"port 11", {rowStatus({11, 1}, kCreateAndGo)}, SNMP_ERR_NOCREATION},
        {"group 0", {rowStatus({2, 0}, kCreateAndGo)}, SNMP_ERR_NOCREATION},
        {"existing entry created again", {rowStatus({1, 1}, kCreateAndGo)}, SNMP_ERR_INCONSISTENTVALUE},
    };
    for (const auto& c : cases) {
        const auto error = run(c.bindings);
        EXPECT_EQ(error ? error->status : 0, c.status) << c.name;
    }
    // Some cases hold a valid creation next to a bad binding. That only 1.1 is left shows that a
    // request is taken as a whole or not at all.
    EXPECT_EQ(store.rows(kProtocolPortTable), (std::set<Oid>{{1, 1}}));
    EXPECT_EQ(store.rows(kProtocolPortPriorityTable), (std::set<Oid>{{1, 1}}));
    EXPECT_EQ(priorityOf({1, 1}), -1);
}

TEST_F(ProtocolVlanRules, UndoOfADestroyGivesThePriorityBack)
{
    ASSERT_FALSE(run({rowStatus({1, 4}, kCreateAndGo), priority({1, 4}, 7)}));
    // The transaction is run by hand because undo() has to be called on the same object that
    // applied the change.
    SetTransaction set(store, {rowStatus({1, 4}, kDestroy)}, true);
    ASSERT_FALSE(set.check());
    set.apply();
    EXPECT_FALSE(store.hasRow(kProtocolPortPriorityTable, {1, 4}));
    set.undo();
    // The priority row was removed only as a result of destroying the entry, yet undo has to
    // restore it with its old value of 7 and not the default of -1.
    EXPECT_EQ(priorityOf({1, 4}), 7);
}

TEST_F(ProtocolVlanRules, EntriesAndPrioritiesSurviveARestart)
{
    ASSERT_FALSE(run({rowStatus({2, 9}, kCreateAndGo), vid({2, 9}, 30), priority({2, 9}, 4)}));
    TempDir dir;
    const StateFile state(dir.File("switch-state.conf"));
    state.save(store);
    // The restart is a second store: its objects are registered first, then the saved state is
    // loaded into it.
    ObjectStore restarted;
    registerSwitchObjects(restarted);
    ASSERT_TRUE(state.load(restarted));
    // The loaded priority must meet its entry again, with both values as set and not the defaults
    // of -1 and 1.
    EXPECT_EQ(restarted.rows(kProtocolPortPriorityTable), (std::set<Oid>{{2, 9}}));
    EXPECT_EQ(restarted.cell(ObjectStore::cellOid(kProtocolPortPriorityTable, 1, {2, 9}))->value.integer(), 4);
    EXPECT_EQ(restarted.cell(ObjectStore::cellOid(kProtocolPortTable, 2, {2, 9}))->value.integer(), 30);
}

}  // namespace
}  // namespace kxt::agent

namespace kxt::test {
namespace {

// Without a column: the tests append column, port and group, so ".3.3.2" is the row status of port
// 3, group 2.
const std::string kProtocolPort = "1.3.6.1.2.1.17.7.1.5.2.1";
const std::string kGroupPriority = kEnterprise + ".12.16.1.2.1.1";

TEST(AgentProtocolVlan, OneRequestCreatesTheEntryWithItsPriority)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    // The priority is sent before the row status, so its entry does not exist yet when the agent
    // reaches that binding. Status 4 is createAndGo.
    const auto create = snmp("snmpset", agent, kV2Write,
                             {kGroupPriority + ".3.2", "i", "-1", kProtocolPort + ".3.3.2", "i", "4"});
    ASSERT_EQ(create.exitCode, 0) << create.err;
    const auto change = snmp("snmpset", agent, kV2Write, {kProtocolPort + ".2.3.2", "i", "100", kGroupPriority + ".3.2", "i", "5"});
    ASSERT_EQ(change.exitCode, 0) << change.err;

    // -Oq prints only OID and value. Comparing the whole output also proves there are no other
    // rows; the status was written as 4 and reads back as 1, active.
    EXPECT_EQ(snmp("snmpwalk", agent, kV2Read, {kProtocolPort}, {"-Oq"}).out,
              "." + kProtocolPort + ".2.3.2 100\n." + kProtocolPort + ".3.3.2 1\n");
    EXPECT_EQ(snmp("snmpwalk", agent, kV2Read, {kGroupPriority}, {"-Oq"}).out, "." + kGroupPriority + ".3.2 5\n");

    // Status 6 is destroy; the priority row must disappear from the walk without a request of its
    // own.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kProtocolPort + ".3.3.2", "i", "6"}).exitCode, 0);
    EXPECT_EQ(snmp("snmpwalk", agent, kV2Read, {kGroupPriority}).out.find(".3.2 "), std::string::npos);
}

}  // namespace
}  // namespace kxt::test
