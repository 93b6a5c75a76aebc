// Row mechanics of the object model on a table defined here as data, the way
// later tables are added.
#include "agent/SetTransaction.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <gtest/gtest.h>

namespace kxt::agent {
namespace {

int rejectReservedName(const Value& proposed, const RowView&)
{
    return proposed.octets == "reserved" ? SNMP_ERR_INCONSISTENTVALUE : 0;
}

const ObjectDesc kJobColumns[] = {
    {"1.3.6.1.4.1.32473.99.1.1", "jobIndex", kInteger, kNotAccessible, "0"},
    {"1.3.6.1.4.1.32473.99.1.2", "jobName", kDisplayString, kReadWrite, "unnamed", 0, 16, nullptr, Role::Plain,
     rejectReservedName},
    {"1.3.6.1.4.1.32473.99.1.3", "jobStart", kInteger, kReadWrite, "1", 0, 0, "1,2", Role::Action},
    {"1.3.6.1.4.1.32473.99.1.4", "jobRuns", kCounter, kReadOnly, "0"},
    {"1.3.6.1.4.1.32473.99.1.5", "jobRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr, Role::RowStatus},
};
const IndexPart kJobIndex[] = {{1, kInteger, 1, 100}};
const CellSeed kFirstJob[] = {{2, "backup"}};
const RowSeed kJobSeeds[] = {{"7", kFirstJob}};
const TableDesc kJobTable{"1.3.6.1.4.1.32473.99.1", "jobTable", kJobColumns, kJobIndex, kJobSeeds};

Oid cell(unsigned column, unsigned row) { return ObjectStore::cellOid(kJobTable, column, {row}); }

SetBinding integer(const Oid& oid, long value) { return {oid, ASN_INTEGER, Value::ofInteger(value)}; }
SetBinding text(const Oid& oid, std::string value) { return {oid, ASN_OCTET_STR, Value::ofOctets(kOctetString, std::move(value))}; }

class SetTransactionTest : public testing::Test {
protected:
    SetTransactionTest() { store.addTable(kJobTable); }

    std::optional<SetError> run(std::vector<SetBinding> bindings, std::vector<Change>* changes = nullptr)
    {
        SetTransaction set(store, std::move(bindings), true);
        auto error = set.check();
        if (!error) {
            set.apply();
            if (changes)
                *changes = set.changes();
        }
        return error;
    }
    std::string textAt(const Oid& oid) const { return store.cell(oid) ? store.cell(oid)->value.octets : "(none)"; }

    ObjectStore store;
};

TEST_F(SetTransactionTest, CreateAndGoGivesUnsentColumnsTheirDefaults)
{
    ASSERT_FALSE(run({integer(cell(5, 3), kCreateAndGo)}));
    EXPECT_EQ(textAt(cell(2, 3)), "unnamed");
    EXPECT_EQ(store.cell(cell(4, 3))->value.number, 0u);
    EXPECT_EQ(store.cell(cell(5, 3))->value.integer(), kActive);
    EXPECT_EQ(store.cell(cell(1, 3)), nullptr);  // the index column is not an instance
}

TEST_F(SetTransactionTest, ActionColumnIsAppliedAfterTheOtherValues)
{
    std::vector<Change> changes;
    ASSERT_FALSE(run({integer(cell(3, 7), 2), text(cell(2, 7), "nightly")}, &changes));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].desc->name, std::string("jobName"));
    EXPECT_EQ(changes[1].desc->name, std::string("jobStart"));
}

TEST_F(SetTransactionTest, ColumnHookRejectsAndPointsAtItsBinding)
{
    const auto error = run({text(cell(2, 7), "fine"), text(cell(2, 7), "reserved")});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status, SNMP_ERR_INCONSISTENTVALUE);
    EXPECT_EQ(error->binding, 1u);
    EXPECT_EQ(textAt(cell(2, 7)), "backup");
}

TEST_F(SetTransactionTest, UndoRestoresCreatedDestroyedAndChangedRows)
{
    ASSERT_FALSE(run({integer(cell(5, 9), kCreateAndGo), text(cell(2, 9), "ninth")}));
    SetTransaction set(store,
                       {integer(cell(5, 7), kDestroy), text(cell(2, 9), "changed"), integer(cell(5, 11), kCreateAndWait)},
                       true);
    ASSERT_FALSE(set.check());
    set.apply();
    EXPECT_FALSE(store.hasRow(kJobTable, {7}));
    EXPECT_EQ(store.cell(cell(5, 11))->value.integer(), kNotInService);
    set.undo();
    EXPECT_EQ(store.rows(kJobTable), (std::set<Oid>{{7}, {9}}));
    EXPECT_EQ(textAt(cell(2, 7)), "backup");
    EXPECT_EQ(textAt(cell(2, 9)), "ninth");
}

TEST_F(SetTransactionTest, RowStateErrors)
{
    struct Case { std::vector<SetBinding> bindings; int status; };
    const Case cases[] = {
        {{text(cell(2, 50), "x")}, SNMP_ERR_NOCREATION},
        {{integer(cell(5, 50), kActive)}, SNMP_ERR_INCONSISTENTVALUE},
        {{integer(cell(5, 7), kCreateAndWait)}, SNMP_ERR_INCONSISTENTVALUE},
        {{integer(cell(5, 7), kNotReady)}, SNMP_ERR_WRONGVALUE},
        {{integer(cell(5, 101), kCreateAndGo)}, SNMP_ERR_NOCREATION},  // index beyond 100
        {{integer(cell(4, 7), 1)}, SNMP_ERR_NOTWRITABLE},
        {{integer(cell(3, 7), 3)}, SNMP_ERR_WRONGVALUE},
        {{text(cell(2, 7), std::string(17, 'x'))}, SNMP_ERR_WRONGLENGTH},
    };
    for (const auto& c : cases) {
        const auto error = run(c.bindings);
        ASSERT_TRUE(error) << toString(c.bindings[0].oid);
        EXPECT_EQ(error->status, c.status) << toString(c.bindings[0].oid);
    }
    EXPECT_TRUE(run({integer(cell(5, 50), kDestroy)}) == std::nullopt);  // destroying nothing is fine
}

}  // namespace
}  // namespace kxt::agent
