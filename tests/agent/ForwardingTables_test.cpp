// The switch's rules for static forwarding entries and NLB entries, checked on
// the switch's own object store, plus one round trip through the real agent.
#include "agent/ForwardingTables.h"
#include "agent/StateFile.h"
#include "agent/VlanRules.h"
#include "tests/agent/SnmpTools.h"
#include "tests/agent/SwitchStoreTest.h"
#include "tests/support/TempDir.h"

namespace kxt::agent {
namespace {

// A MAC address is held as six sub-identifiers, one per octet, so it can go straight into a row
// index. The low bit of the first octet decides the kind: 0 makes a host address, 1 makes a group
// address, which is what the unicast and multicast tables tell apart.
const Oid kHostMac{0, 0x1B, 0x21, 0x3C, 0x4D, 0x5E};
const Oid kGroupMac{1, 0, 0x5E, 0, 0, 7};

// Joins the parts with no length prefixes, so the order of the arguments is the order in the OID.
// {{1}, kHostMac, {0}} becomes 1.0.27.33.60.77.94.0, eight sub-identifiers.
Oid indexOf(std::initializer_list<Oid> parts)
{
    Oid index;
    for (const auto& part : parts)
        index.insert(index.end(), part.begin(), part.end());
    return index;
}

// Rows of the four tables: {VLAN, MAC, receive port 0} for the static ones.
Oid staticIndex(std::uint32_t vid, const Oid& mac) { return indexOf({{vid}, mac, {0}}); }
// The index has no receive port, so it is one sub-identifier shorter than staticIndex gives for
// the same VLAN and address.
Oid nlbMulticastIndex(std::uint32_t vid, const Oid& mac) { return indexOf({{vid}, mac}); }

// The column is a parameter because the status sits in a different place in each table: 4 for
// static unicast, 5 for static multicast, 3 for NLB unicast and 4 for NLB multicast.
SetBinding status(const TableDesc& table, unsigned column, const Oid& index, long value)
{
    return integerBinding(table, column, index, value);
}
// The members go out as a bit list with port 1 in the top bit of the first octet, so {3} starts
// with 0x20 and {3, 4} with 0x30.
SetBinding ports(const TableDesc& table, unsigned column, const Oid& index, std::initializer_list<unsigned> members)
{
    return {ObjectStore::cellOid(table, column, index), ASN_OCTET_STR, Value::ofOctets(kOctetString, portListOf(members))};
}

using ForwardingRules = SwitchStoreTest;

struct RuleCase {
    const char* name;
    std::vector<SetBinding> bindings;
    // Otherwise the SNMP error that the check must report for the set as a whole.
    int status;  // 0: accepted
};

// The cases need VLAN 1 to exist and VLAN 20 to be missing in the store that the fixture provides.
TEST_F(ForwardingRules, AddressesPortsAndVlansOfNewEntries)
{
    const auto& su = kStaticUnicastTable;
    const auto& sm = kStaticMulticastTable;
    const auto& nu = kNlbUnicastTable;
    const auto& nm = kNlbMulticastTable;
    // The error tells where the fault lies. Port 11 in the index gives noCreation, since no such
    // row can ever exist, while port 11 in a port list gives wrongValue. A missing VLAN gives
    // inconsistentName, because the same row becomes possible once the VLAN is there.
    const RuleCase cases[] = {
        {"unicast with one port", {ports(su, 3, staticIndex(1, kHostMac), {3}), status(su, 4, staticIndex(1, kHostMac), 3)}, 0},
        {"unicast with no port", {status(su, 4, staticIndex(1, kHostMac), 3)}, 0},
        {"unicast with two ports", {ports(su, 3, staticIndex(1, kHostMac), {3, 4}), status(su, 4, staticIndex(1, kHostMac), 3)},
         SNMP_ERR_INCONSISTENTVALUE},
        {"unicast table, group address", {status(su, 4, staticIndex(1, kGroupMac), 3)}, SNMP_ERR_NOCREATION},
        {"unicast in a missing VLAN", {status(su, 4, staticIndex(20, kHostMac), 3)}, SNMP_ERR_INCONSISTENTNAME},
        {"unicast from port 11", {status(su, 4, indexOf({{1}, kHostMac, {11}}), 3)}, SNMP_ERR_NOCREATION},
        {"status other than invalid or permanent", {status(su, 4, staticIndex(1, kHostMac), 4)}, SNMP_ERR_WRONGVALUE},
        {"ports without status", {ports(su, 3, staticIndex(1, kHostMac), {3})}, SNMP_ERR_NOCREATION},
        {"multicast", {ports(sm, 3, staticIndex(1, kGroupMac), {1, 2}), status(sm, 5, staticIndex(1, kGroupMac), 3)}, 0},
        {"multicast table, host address", {status(sm, 5, staticIndex(1, kHostMac), 3)}, SNMP_ERR_NOCREATION},
        {"multicast in a missing VLAN", {status(sm, 5, staticIndex(20, kGroupMac), 3)}, SNMP_ERR_INCONSISTENTNAME},
        {"multicast forbidding a member",
         {ports(sm, 3, staticIndex(1, kGroupMac), {1, 2}), ports(sm, 4, staticIndex(1, kGroupMac), {2}),
          status(sm, 5, staticIndex(1, kGroupMac), 3)},
         SNMP_ERR_INCONSISTENTVALUE},
        {"multicast to port 11", {ports(sm, 3, staticIndex(1, kGroupMac), {11}), status(sm, 5, staticIndex(1, kGroupMac), 3)},
         SNMP_ERR_WRONGVALUE},
        {"NLB unicast to several ports", {ports(nu, 2, kHostMac, {1, 2, 3}), status(nu, 3, kHostMac, kCreateAndGo)}, 0},
        {"NLB unicast, group address", {status(nu, 3, kGroupMac, kCreateAndGo)}, SNMP_ERR_NOCREATION},
        {"NLB multicast", {status(nm, 4, nlbMulticastIndex(1, kGroupMac), kCreateAndGo)}, 0},
        {"NLB multicast in a missing VLAN", {status(nm, 4, nlbMulticastIndex(20, kGroupMac), kCreateAndGo)},
         SNMP_ERR_INCONSISTENTNAME},
        {"NLB multicast, host address", {status(nm, 4, nlbMulticastIndex(1, kHostMac), kCreateAndGo)}, SNMP_ERR_NOCREATION},
    };
    for (const auto& c : cases) {
        // Since nothing is applied, several cases can create the same row without the earlier ones
        // getting in the way.
        SetTransaction set(store, c.bindings, true);  // checked, never applied
        const auto error = set.check();
        EXPECT_EQ(error ? error->status : 0, c.status) << c.name;
    }
}

// run() gives back an error or nothing, so ASSERT_FALSE here means that the set was accepted.
TEST_F(ForwardingRules, PermanentCreatesInvalidRemovesAndVlansMayBeCreatedFirst)
{
    const auto row = staticIndex(20, kGroupMac);
    ASSERT_EQ(run({status(kStaticMulticastTable, 5, row, 3)})->status, SNMP_ERR_INCONSISTENTNAME);
    // The VLAN has to exist before the entry is tried again; the same row that was refused above
    // is then accepted.
    ASSERT_FALSE(run({status(kVlanStaticTable, 5, {20}, kCreateAndGo)}));
    // Ports and status travel in one set, because a port list alone cannot create a row.
    ASSERT_FALSE(run({ports(kStaticMulticastTable, 3, row, {4}), status(kStaticMulticastTable, 5, row, 3)}));
    EXPECT_TRUE(store.hasRow(kStaticMulticastTable, row));
    // Dense: the forbidden ports have their default in the new row.
    EXPECT_EQ(store.cell(ObjectStore::cellOid(kStaticMulticastTable, 4, row))->value.octets, portListOf({}));
    EXPECT_EQ(store.cell(ObjectStore::cellOid(kStaticMulticastTable, 5, row))->value.integer(), 3);

    // Changing the ports of an entry that exists keeps it.
    ASSERT_FALSE(run({ports(kStaticMulticastTable, 3, row, {4, 5})}));
    EXPECT_EQ(store.cell(ObjectStore::cellOid(kStaticMulticastTable, 3, row))->value.octets, portListOf({4, 5}));

    // Writing invalid removes the whole row, so nothing is left to read back as invalid.
    ASSERT_FALSE(run({status(kStaticMulticastTable, 5, row, kEntryInvalid)}));
    EXPECT_FALSE(store.hasRow(kStaticMulticastTable, row));
    // Removing what is not there leaves the table as asked.
    EXPECT_FALSE(run({status(kStaticMulticastTable, 5, row, kEntryInvalid)}));
}

// The entry goes from one store through the file into a second store, which has its objects
// registered before the load.
TEST_F(ForwardingRules, StaticEntriesSurviveARestart)
{
    const auto row = staticIndex(1, kHostMac);
    ASSERT_FALSE(run({ports(kStaticUnicastTable, 3, row, {7}), status(kStaticUnicastTable, 4, row, 3)}));
    TempDir dir;
    const StateFile state(dir.File("switch-state.conf"));
    state.save(store);
    ObjectStore restarted;
    registerSwitchObjects(restarted);
    ASSERT_TRUE(state.load(restarted));
    // Comparing the whole set of rows also shows that the load brought in no extra entry.
    EXPECT_EQ(restarted.rows(kStaticUnicastTable), (std::set<Oid>{row}));
    EXPECT_EQ(restarted.cell(ObjectStore::cellOid(kStaticUnicastTable, 3, row))->value.octets, portListOf({7}));
}

}  // namespace
}  // namespace kxt::agent

namespace kxt::test {
namespace {

// Tests append the column and then the index, so ".3" + entry is the port list of a row and ".4" +
// entry its status.
const std::string kStaticUnicast = "1.3.6.1.2.1.17.7.1.3.1.1";
const std::string kNlbUnicast = kEnterprise + ".12.77.3.1.1";

TEST(AgentForwarding, StaticAndNlbEntriesThroughTheAgent)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    const std::string entry = ".1.0.27.33.60.77.94.0";  // VLAN 1, 00:1B:21:3C:4D:5E, receive port 0
    // The octet 20 is 0010 0000 in binary, which is port 3, and status 3 is permanent. Both
    // bindings must be in the same snmpset for the row to be created.
    const auto create = snmp("snmpset", agent, kV2Write,
                             {kStaticUnicast + ".3" + entry, "x", "2000000000000000", kStaticUnicast + ".4" + entry, "i", "3"});
    ASSERT_EQ(create.exitCode, 0) << create.err;
    // The index 2.191.10.0.0.5 is the address 02:BF:0A:00:00:05, and C0 stands for ports 1 and 2.
    // The status comes before the ports here, so the agent has to judge the set as a whole and not
    // binding by binding.
    const auto nlb = snmp("snmpset", agent, kV2Write,
                          {kNlbUnicast + ".3.2.191.10.0.0.5", "i", "4", kNlbUnicast + ".2.2.191.10.0.0.5", "x",
                           "C000000000000000"});
    ASSERT_EQ(nlb.exitCode, 0) << nlb.err;

    // The walk goes column by column, so the port list (3) comes before the status (4). The exact
    // comparison also fails if any other static entry turns up.
    const auto walk = snmp("snmpwalk", agent, kV2Read, {"1.3.6.1.2.1.17.7.1.3.1"}, {"-Oq"});
    EXPECT_EQ(walk.out, "." + kStaticUnicast + ".3" + entry + " \"20 00 00 00 00 00 00 00 \"\n." + kStaticUnicast +
                            ".4" + entry + " 3\n")
        << walk.err;
    const auto nlbWalk = snmp("snmpwalk", agent, kV2Read, {kNlbUnicast}, {"-Oq"});
    // The status was written as 4, createAndGo, but reads back as 1, active.
    EXPECT_EQ(nlbWalk.out, "." + kNlbUnicast + ".2.2.191.10.0.0.5 \"C0 00 00 00 00 00 00 00 \"\n." + kNlbUnicast +
                               ".3.2.191.10.0.0.5 1\n")
        << nlbWalk.err;

    // 30 is ports 3 and 4. The one-port rule for unicast entries holds for changes to an existing
    // row as well as for new rows.
    const auto twoPorts = snmp("snmpset", agent, kV2Write, {kStaticUnicast + ".3" + entry, "x", "3000000000000000"});
    EXPECT_NE(twoPorts.err.find("Reason: inconsistentValue"), std::string::npos) << twoPorts.err;
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kStaticUnicast + ".4" + entry, "i", "2"}).exitCode, 0);
    // Both columns share this index text, so its absence shows that the ports went together with
    // the status.
    EXPECT_EQ(snmp("snmpwalk", agent, kV2Read, {"1.3.6.1.2.1.17.7.1.3.1"}).out.find(entry), std::string::npos);
}

// Destroying a VLAN must take along the rows whose index names it, in the static unicast, static
// multicast and NLB multicast tables alike.
TEST(AgentForwarding, EntriesGoWithTheVlanTheyName)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    const std::string kStaticMulticast = "1.3.6.1.2.1.17.7.1.3.2.1";
    const std::string kNlbMulticast = kEnterprise + ".12.77.3.2.1";
    const std::string host = ".0.27.33.60.77.94";  // 00:1B:21:3C:4D:5E
    const std::string group = ".1.0.94.0.0.7";     // 01:00:5E:00:00:07
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kVlanStatic + ".5.20", "i", "4"}).exitCode, 0);
    // The same host address is entered in VLAN 20 and in VLAN 1, so only the VLAN can decide which
    // of the two rows goes.
    const auto entries = snmp("snmpset", agent, kV2Write,
                              {kStaticUnicast + ".4.20" + host + ".0", "i", "3", kStaticUnicast + ".4.1" + host + ".0",
                               "i", "3", kStaticMulticast + ".5.20" + group + ".0", "i", "3",
                               kNlbMulticast + ".4.20" + group, "i", "4", kNlbUnicast + ".3" + host, "i", "4"});
    ASSERT_EQ(entries.exitCode, 0) << entries.err;

    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kVlanStatic + ".5.20", "i", "6"}).exitCode, 0);
    // Only the entries of VLAN 1 and the NLB unicast entry, which names no VLAN, are left.
    const auto walk = snmp("snmpwalk", agent, kV2Read, {"1.3.6.1.2.1.17.7.1.3"}, {"-Oq"});
    // The entry was created without a port list, so column 3 shows its default of eight zero
    // octets.
    EXPECT_EQ(walk.out, "." + kStaticUnicast + ".3.1" + host + ".0 \"00 00 00 00 00 00 00 00 \"\n." + kStaticUnicast +
                            ".4.1" + host + ".0 3\n")
        << walk.err;
    const auto nlbWalk = snmp("snmpwalk", agent, kV2Read, {kEnterprise + ".12.77.3"}, {"-Oqn"});
    // The search is for the table's prefix, so a leftover in any column would be found.
    EXPECT_EQ(nlbWalk.out.find(kNlbMulticast), std::string::npos) << nlbWalk.out;
    EXPECT_NE(nlbWalk.out.find(kNlbUnicast + ".3" + host), std::string::npos) << nlbWalk.out;
}

}  // namespace
}  // namespace kxt::test
