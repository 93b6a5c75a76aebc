// The switch's access profiles and rules: rows created with createAndGo and
// removed with destroy, ranges, rules that need a profile of their own type,
// the capacities, the cascades of a deleted profile and "Delete All", and
// the rule counters; the CPU filtering tables keep the same rules.
#include "agent/AclTables.h"
#include "tests/agent/SnmpTools.h"
#include "tests/agent/SwitchStoreTest.h"

namespace kxt::agent {
namespace {

using test::kV2Read;
using test::kV2Write;
using test::snmp;
using test::valueOf;

SetBinding integer(const TableDesc& table, unsigned column, const Oid& index, long value)
{
    return integerBinding(table, column, index, value);
}
// The value goes in as raw octets, so zero bytes count towards its length; the port list case with
// seven zero octets relies on this.
SetBinding octets(const TableDesc& table, unsigned column, const Oid& index, const std::string& bytes)
{
    return {ObjectStore::cellOid(table, column, index), ASN_OCTET_STR, Value::ofOctets(kOctetString, bytes)};
}

// Column numbers of the documented tables the cases use.
constexpr unsigned kEthernetProfileStatus = 8;
constexpr unsigned kIpProfileStatus = 19;
constexpr unsigned kIpProfileProtocol = 7;
constexpr unsigned kEthernetRuleStatus = 15;
constexpr unsigned kEthernetRulePermit = 13;
constexpr unsigned kEthernetRulePort = 14;
constexpr unsigned kIpRuleStatus = 22;
constexpr unsigned kIpRuleProtocol = 7;
constexpr unsigned kOffsetValue = 4;
constexpr unsigned kOffsetStatus = 6;
constexpr unsigned kContentProfileStatus = 9;

// The cases work on the store directly, without a network. A request is a list of bindings given
// to commit, and the result is compared as an SNMP error status.
class AclTables : public SwitchStoreTest {
protected:
    // A set as the agent runs it, with what the switch does after the commit.
    std::optional<SetError> commit(std::vector<SetBinding> bindings)
    {
        SetTransaction set(store, std::move(bindings), true);
        auto error = set.check();
        // A refused set returns before apply, so it leaves the store as it was and the following
        // sets of a case can use the same rows again.
        if (error)
            return error;
        set.apply();
        // The activities run after apply, so they see the store with the new values already in it.
        // Without this loop a case would test the bare write and miss what the switch does in
        // response.
        for (const auto& activity : store.activities())
            activity->committed(store, set.changes());
        return std::nullopt;
    }
    // No error becomes 0, which is SNMP's noError, so success and failure can be compared the same
    // way.
    int statusOf(const std::optional<SetError>& error) const { return error ? error->status : 0; }
    // A scalar is read at its instance, the object's OID with .0 added. The object must exist in
    // the store, because the cell is used without a test.
    std::int64_t scalar(const char* oid) const { return store.cell(concat(oidOf(oid), {0}))->value.integer(); }
};

TEST_F(AclTables, RowsComeWithCreateAndGoAndGoWithDestroy)
{
    ASSERT_EQ(statusOf(commit({integer(kAclEthernetProfileTable, kEthernetProfileStatus, {1}, kCreateAndGo)})), 0);
    // Created active, every column left out at its default.
    const auto row = store.rowView(kAclEthernetProfileTable, {1});
    // createAndGo is an action, not a state: the set writes 4 and the column then reads 1, active.
    EXPECT_EQ(row.column(kEthernetProfileStatus)->integer(), kActive);
    // Column 2 was not in the set, so the 2 read here is its default.
    EXPECT_EQ(row.column(2)->integer(), 2);
    // The row exists by now, so creating it a second time is refused instead of being taken as a
    // no-op.
    EXPECT_EQ(statusOf(commit({integer(kAclEthernetProfileTable, kEthernetProfileStatus, {1}, kCreateAndGo)})),
              SNMP_ERR_INCONSISTENTVALUE);
    // A column of a row that does not exist cannot create it.
    EXPECT_EQ(statusOf(commit({integer(kAclEthernetProfileTable, 2, {2}, 1)})), SNMP_ERR_NOCREATION);
    // Destroy with other columns of the row in the same request is accepted.
    EXPECT_EQ(statusOf(commit({integer(kAclEthernetProfileTable, 2, {1}, 1),
                               integer(kAclEthernetProfileTable, kEthernetProfileStatus, {1}, kDestroy)})),
              0);
    // The write to column 2 in the same request must not keep the row alive or bring it back.
    EXPECT_FALSE(store.hasRow(kAclEthernetProfileTable, {1}));
}

TEST_F(AclTables, RangesOfIndexesValuesAndPortLists)
{
    // The text in what is printed when a case fails, since all cases share one EXPECT.
    struct Case {
        const char* what;
        std::vector<SetBinding> set;
        int status;
    };
    // These parents let the offset cases under profile 3 and the rule cases under profile 1 fail
    // for their range alone. Without them a missing profile could be the reason for the error.
    ASSERT_EQ(statusOf(commit({integer(kAclPacketContentProfileTable, kContentProfileStatus, {3}, kCreateAndGo),
                               integer(kAclEthernetProfileTable, kEthernetProfileStatus, {1}, kCreateAndGo)})),
              0);
    // The expected status depends on what is out of range: an index gives noCreation, a column
    // value wrongValue, and a string of the wrong size wrongLength. Several cases reuse rule {1,
    // 1} or offset {3, 11}, which works because a refused set creates nothing. The bare numbers 8,
    // 7 and 9 are the status columns of the CPU tables.
    const Case cases[] = {
        {"profile 513", {integer(kAclIpv4ProfileTable, kIpProfileStatus, {513}, kCreateAndGo)}, SNMP_ERR_NOCREATION},
        {"profile 0", {integer(kAclIpv4ProfileTable, kIpProfileStatus, {0}, kCreateAndGo)}, SNMP_ERR_NOCREATION},
        {"access 65536", {integer(kAclEthernetRuleTable, kEthernetRuleStatus, {1, 65536}, kCreateAndGo)},
         SNMP_ERR_NOCREATION},
        {"CPU profile 4", {integer(kCpuEthernetProfileTable, 8, {4}, kCreateAndGo)}, SNMP_ERR_NOCREATION},
        {"CPU IPv6 profile 6", {integer(kCpuIpv6ProfileTable, 7, {6}, kCreateAndGo)}, SNMP_ERR_NOCREATION},
        {"CPU access 6", {integer(kCpuEthernetRuleTable, 9, {1, 6}, kCreateAndGo)}, SNMP_ERR_NOCREATION},
        {"offset 12", {integer(kAclPacketContentOffsetTable, kOffsetStatus, {3, 12}, kCreateAndGo)},
         SNMP_ERR_NOCREATION},
        {"offset value 32",
         {integer(kAclPacketContentOffsetTable, kOffsetStatus, {3, 11}, kCreateAndGo),
          integer(kAclPacketContentOffsetTable, kOffsetValue, {3, 11}, 32)},
         SNMP_ERR_WRONGVALUE},
        {"port list of 7 octets",
         {integer(kAclEthernetRuleTable, kEthernetRuleStatus, {1, 1}, kCreateAndGo),
          octets(kAclEthernetRuleTable, kEthernetRulePort, {1, 1}, std::string(7, '\0'))},
         SNMP_ERR_WRONGLENGTH},
        {"port 11",
         {integer(kAclEthernetRuleTable, kEthernetRuleStatus, {1, 1}, kCreateAndGo),
          octets(kAclEthernetRuleTable, kEthernetRulePort, {1, 1}, portListOf({11}))},
         SNMP_ERR_WRONGVALUE},
        {"permit 4",
         {integer(kAclEthernetRuleTable, kEthernetRuleStatus, {1, 1}, kCreateAndGo),
          integer(kAclEthernetRuleTable, kEthernetRulePermit, {1, 1}, 4)},
         SNMP_ERR_WRONGVALUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statusOf(commit(c.set)), c.status) << c.what;
    // The accepted side of the limits: index 11 and value 31 pass, where 12 and 32 were refused
    // above. It also shows that the refused set for {3, 11} left no row behind, as createAndGo
    // would fail on an existing one.
    EXPECT_EQ(statusOf(commit({integer(kAclPacketContentOffsetTable, kOffsetStatus, {3, 11}, kCreateAndGo),
                               integer(kAclPacketContentOffsetTable, kOffsetValue, {3, 11}, 31)})),
              0);
}

TEST_F(AclTables, ARuleNeedsAProfileOfItsOwnTypeAndTakesItsProtocol)
{
    // The protocol is set to 4 on the profile only, so that the rule created below can be seen to
    // take it over.
    ASSERT_EQ(statusOf(commit({integer(kAclIpv4ProfileTable, kIpProfileStatus, {5}, kCreateAndGo),
                               integer(kAclIpv4ProfileTable, kIpProfileProtocol, {5}, 4)})),
              0);
    // Profile 5 exists, but as an IPv4 profile; an Ethernet rule under the same number is still
    // refused.
    EXPECT_EQ(statusOf(commit({integer(kAclEthernetRuleTable, kEthernetRuleStatus, {5, 1}, kCreateAndGo)})),
              SNMP_ERR_INCONSISTENTVALUE);
    // The CPU rule tables refuse a rule without a matching profile in the same way; 16 is the
    // status column here.
    EXPECT_EQ(statusOf(commit({integer(kCpuIpv4RuleTable, 16, {1, 1}, kCreateAndGo)})), SNMP_ERR_INCONSISTENTVALUE);
    ASSERT_EQ(statusOf(commit({integer(kAclIpv4RuleTable, kIpRuleStatus, {5, 1}, kCreateAndGo)})), 0);
    // The set that created the rule held its status alone, so the 4 can only have come from the
    // profile.
    EXPECT_EQ(store.rowView(kAclIpv4RuleTable, {5, 1}).column(kIpRuleProtocol)->integer(), 4) << "tcp, as its profile";
}

TEST_F(AclTables, DeletingAProfileDeletesItsRulesAndOffsets)
{
    // Profile, then offset and rule, then the rule's offset: each parent is committed before its
    // children, so the case does not depend on how one request with both would be treated.
    ASSERT_EQ(statusOf(commit({integer(kAclPacketContentProfileTable, kContentProfileStatus, {2}, kCreateAndGo)})), 0);
    ASSERT_EQ(statusOf(commit({integer(kAclPacketContentOffsetTable, kOffsetStatus, {2, 1}, kCreateAndGo),
                               integer(kAclPacketContentRuleTable, 21, {2, 7}, kCreateAndGo)})),
              0);
    // The index reads profile 2, access 7, offset 3.
    ASSERT_EQ(statusOf(commit({integer(kAclPacketContentRuleOffsetTable, 5, {2, 7, 3}, kCreateAndGo)})), 0);
    // One rule with one offset counts as 1: the rule is counted, its offset is not.
    EXPECT_EQ(scalar(mib::kAclUsedRuleEntries), 1);
    // Profile 2 exists but rule 8 does not, so the missing rule is what refuses this row.
    EXPECT_EQ(statusOf(commit({integer(kAclPacketContentRuleOffsetTable, 5, {2, 8, 3}, kCreateAndGo)})),
              SNMP_ERR_INCONSISTENTVALUE)
        << "an offset needs its rule";

    ASSERT_EQ(statusOf(commit({integer(kAclPacketContentProfileTable, kContentProfileStatus, {2}, kDestroy)})), 0);
    // Offset {1, 1} was not created by this case; it is in the store from the start. The cascade
    // must take the offset of profile 2 and leave this one.
    EXPECT_EQ(store.rows(kAclPacketContentOffsetTable), (std::set<Oid>{{1, 1}})) << "the first profile's offset stays";
    EXPECT_TRUE(store.rows(kAclPacketContentRuleTable).empty());
    EXPECT_TRUE(store.rows(kAclPacketContentRuleOffsetTable).empty());
    EXPECT_EQ(scalar(mib::kAclUsedRuleEntries), 0);
    // The whole capacity is free again, so the cascade gave back the deleted rule's entry as well
    // as removing its row.
    EXPECT_EQ(scalar(mib::kAclUnusedRuleEntries), static_cast<std::int64_t>(kAclRuleCapacity));
}

TEST_F(AclTables, AProfileTakesSoManyRules)
{
    ASSERT_EQ(statusOf(commit({integer(kAclEthernetProfileTable, kEthernetProfileStatus, {1}, kCreateAndGo)})), 0);
    // Fills the profile exactly to its limit, one rule per request; the last access number equals
    // kAclRulesPerProfile and must still be accepted.
    for (unsigned access = 1; access <= kAclRulesPerProfile; ++access)
        ASSERT_EQ(statusOf(commit({integer(kAclEthernetRuleTable, kEthernetRuleStatus, {1, access}, kCreateAndGo)})), 0)
            << access;
    // Access 999 is a new row and well below the refused 65536, so the full profile is the reason
    // for the refusal and not the index.
    EXPECT_EQ(statusOf(commit({integer(kAclEthernetRuleTable, kEthernetRuleStatus, {1, 999}, kCreateAndGo)})),
              SNMP_ERR_RESOURCEUNAVAILABLE);
    // The refused rule is not counted: used stops at the limit, and used and unused still add up
    // to the capacity.
    EXPECT_EQ(scalar(mib::kAclUsedRuleEntries), static_cast<std::int64_t>(kAclRulesPerProfile));
    EXPECT_EQ(scalar(mib::kAclUnusedRuleEntries), static_cast<std::int64_t>(kAclRuleCapacity - kAclRulesPerProfile));
}

TEST_F(AclTables, DeleteAllClearsTheAclProfilesAndRulesButNotTheCpuFilters)
{
    // The Ethernet profile and the CPU profile both have number 1, so the case would notice a
    // delete that went by number across the tables.
    ASSERT_EQ(statusOf(commit({integer(kAclEthernetProfileTable, kEthernetProfileStatus, {1}, kCreateAndGo),
                               integer(kAclIpv4ProfileTable, kIpProfileStatus, {2}, kCreateAndGo),
                               integer(kCpuEthernetProfileTable, 8, {1}, kCreateAndGo)})),
              0);
    ASSERT_EQ(statusOf(commit({integer(kAclIpv4RuleTable, kIpRuleStatus, {2, 1}, kCreateAndGo),
                               integer(kCpuEthernetRuleTable, 9, {1, 1}, kCreateAndGo)})),
              0);
    // The binding is built by hand because this object is a scalar, with instance .0 and no table
    // row, which integer() cannot address. Writing 2 starts the deletion.
    ASSERT_EQ(statusOf(commit({{concat(oidOf(mib::kAclMaskDeleteAll), {0}), ASN_INTEGER, Value::ofInteger(2)}})), 0);
    EXPECT_TRUE(store.rows(kAclEthernetProfileTable).empty());
    EXPECT_TRUE(store.rows(kAclIpv4ProfileTable).empty());
    EXPECT_TRUE(store.rows(kAclIpv4RuleTable).empty());
    // The CPU rule is still there although the ACL profile with its number is gone.
    EXPECT_EQ(store.rows(kCpuEthernetRuleTable).size(), 1u);
    EXPECT_EQ(scalar(mib::kAclMaskDeleteAll), 1) << "the action reads back as none";
}

// The same rules through the agent, as net-snmp's tools see them.
TEST(AclAgent, CpuRuleForAMissingProfileIsRefusedAndRulesGoWithTheirProfile)
{
    test::SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    // The agent's table entries are spelled out as OIDs. In the suffixes below the column comes
    // first and the index after it: .8.2 is column 8 of profile 2, and .9.2.1 is column 9 of
    // access 1 in profile 2. The status values are 4 for createAndGo and 6 for destroy.
    const std::string profile = test::kEnterprise + ".12.9.4.1.1";
    const std::string rule = test::kEnterprise + ".12.9.5.1.1";
    const auto missing = snmp("snmpset", agent, kV2Write, {rule + ".9.2.1", "i", "4"});
    // The error name is looked for in the tool's error output, since a failing exit code alone
    // would not tell which error the agent gave.
    EXPECT_NE(missing.err.find("inconsistentValue"), std::string::npos) << missing.err;

    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {profile + ".8.2", "i", "4"}).exitCode, 0);
    // The same rule row that was refused a moment ago, now accepted because its profile exists.
    // The type x sends the sixteen hex digits as eight raw octets.
    const auto created = snmp("snmpset", agent, kV2Write, {rule + ".9.2.1", "i", "4", rule + ".10.2.1", "x", "C000000000000000"});
    ASSERT_EQ(created.exitCode, 0) << created.err;
    EXPECT_EQ(valueOf(snmp("snmpget", agent, kV2Read, {rule + ".9.2.1"})), "INTEGER: 1");

    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {profile + ".8.2", "i", "6"}).exitCode, 0);
    // Under SNMP v2c a missing instance is an answer and not an error, so the text is expected in
    // the normal output.
    const auto gone = snmp("snmpget", agent, kV2Read, {rule + ".9.2.1"});
    EXPECT_NE(gone.out.find("No Such Instance"), std::string::npos) << gone.out;
}

}  // namespace
}  // namespace kxt::agent
