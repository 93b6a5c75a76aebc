// The switch's rules for address binding, guest VLANs, recovery time, port
// security deletes, single-IP members, 802.1X counters and DHCP relay
// servers, run on its object store the way the agent runs a set.
#include "agent/Security2Tables.h"
#include "agent/SwitchMib.h"
#include "agent/VlanRules.h"
#include "tests/agent/SwitchStoreTest.h"

namespace kxt::agent {
namespace {

const Oid kMbaPassword = oidOf(ENTERPRISE_ROOT ".12.35.1.3.0");
const Oid kMbaGuestName = oidOf(ENTERPRISE_ROOT ".12.35.1.4.0");
const Oid kGuestName = oidOf(ENTERPRISE_ROOT ".12.30.1.1.0");
const Oid kGuestPorts = oidOf(ENTERPRISE_ROOT ".12.30.1.2.0");
const Oid kGuestDelete = oidOf(ENTERPRISE_ROOT ".12.30.1.3.0");
const Oid kRecoveryTime = oidOf(ENTERPRISE_ROOT ".12.76.1.2.0");
// The four objects of a port security delete: VLAN name, port and MAC address select the entry,
// and the activity starts the delete. The test sends them in one request.
const Oid kSecDelVlan = oidOf(ENTERPRISE_ROOT ".11.113.1.1.2.15.3.1.0");
const Oid kSecDelPort = oidOf(ENTERPRISE_ROOT ".11.113.1.1.2.15.3.2.0");
const Oid kSecDelMac = oidOf(ENTERPRISE_ROOT ".11.113.1.1.2.15.3.3.0");
const Oid kSecDelActivity = oidOf(ENTERPRISE_ROOT ".11.113.1.1.2.15.3.4.0");

SetBinding text(const Oid& oid, const std::string& value) { return {oid, ASN_OCTET_STR, Value::ofOctets(kOctetString, value)}; }
SetBinding number(const Oid& oid, long value) { return {oid, ASN_INTEGER, Value::ofInteger(value)}; }
// Addresses a table cell by column and index and writes it as an octet string, which serves for
// names, MAC addresses and port lists alike.
SetBinding cellText(const TableDesc& table, unsigned column, const Oid& index, const std::string& value)
{
    return text(ObjectStore::cellOid(table, column, index), value);
}

// Runs sets through check, apply and the reaction of Security2Behaviour, and reads back what the
// store then holds.
class Security2Rules : public SwitchStoreTest {
protected:
    // A set as the agent runs it, the switch's own reaction included.
    std::optional<SetError> commit(std::vector<SetBinding> bindings)
    {
        SetTransaction set(store, std::move(bindings), true);
        auto error = set.check();
        // A refused set is neither applied nor reported to the behaviour. For an accepted one the
        // order matters: the reaction comes after the new values are in the store.
        if (!error) {
            set.apply();
            behaviour.committed(set.changes());
        }
        return error;
    }
    int status(std::vector<SetBinding> bindings)
    {
        const auto error = commit(std::move(bindings));
        return error ? error->status : 0;
    }
    // Gives a reference into the store, not a copy, and needs the instance to exist.
    const Value& value(const Oid& instance) const { return store.cell(instance)->value; }
    const Value& cell(const TableDesc& table, unsigned column, const Oid& index) const
    {
        return value(ObjectStore::cellOid(table, column, index));
    }

    // Uses the store of the base class, which is constructed earlier.
    Security2Behaviour behaviour{store};
};

TEST_F(Security2Rules, IpMacBindingTakesUnicastMacsAndTheSwitchPortsOnly)
{
    // The row index is just the IPv4 address of the host.
    const Oid host{10, 0, 0, 5};
    EXPECT_EQ(status({integerBinding(kIpMacBindingTable, 3, host, kCreateAndGo),
                      cellText(kIpMacBindingTable, 2, host, fromHex("001B213C4D5E")),
                      cellText(kIpMacBindingTable, 4, host, portListOf({1, 10}))}),
              0);
    // Port 1 is the highest bit of the first octet (80) and port 10 the second highest of the
    // second octet (40); the list is always eight octets here.
    EXPECT_EQ(toHex(cell(kIpMacBindingTable, 4, host).octets), "8040000000000000");
    EXPECT_EQ(cell(kIpMacBindingTable, 6, host).integer(), 4); // static
    EXPECT_EQ(cell(kIpMacBindingTable, 7, host).integer(), 1); // inactive

    struct Case { const char* name; std::vector<SetBinding> bindings; int status; };
    // The lowest bit of the first MAC octet marks a group address, so 01 is refused where 00 was
    // accepted. Port 11 does not exist, and the ACL status can be read but not written.
    const Case cases[] = {
        {"group MAC", {cellText(kIpMacBindingTable, 2, host, fromHex("011B213C4D5E"))}, SNMP_ERR_WRONGVALUE},
        {"port 11", {cellText(kIpMacBindingTable, 4, host, portListOf({11}))}, SNMP_ERR_WRONGVALUE},
        {"ACL status", {integerBinding(kIpMacBindingTable, 7, host, 2)}, SNMP_ERR_NOTWRITABLE},
        {"mode 5", {integerBinding(kIpMacBindingTable, 6, host, 5)}, SNMP_ERR_WRONGVALUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(status(c.bindings), c.status) << c.name;

    EXPECT_EQ(status({integerBinding(kIpMacBindingTable, 3, host, kDestroy)}), 0);
    EXPECT_TRUE(store.rows(kIpMacBindingTable).empty());
}

TEST_F(Security2Rules, ScreeningTablesAreKeyedByAddressAndMac)
{
    // The two tables share column layout and key, so one loop covers both.
    for (const auto* table : {&kArpSpoofingTable, &kDhcpPermitTable}) {
        const Oid key{192, 168, 0, 1, 0, 27, 33, 60, 77, 94};
        EXPECT_EQ(status({integerBinding(*table, 4, key, kCreateAndGo)}), 0) << table->name;
        // A row created without ports starts with an empty list and can be given ports later.
        EXPECT_EQ(toHex(cell(*table, 3, key).octets), "0000000000000000") << table->name;
        EXPECT_EQ(status({cellText(*table, 3, key, portListOf({2, 3}))}), 0) << table->name;
        EXPECT_EQ(status({integerBinding(*table, 4, key, kDestroy)}), 0) << table->name;
        EXPECT_TRUE(store.rows(*table).empty()) << table->name;
    }
}

TEST_F(Security2Rules, GuestVlanNamesAStaticVlanOnceUntilDeleted)
{
    for (const auto& name : {kGuestName, kMbaGuestName})
        EXPECT_EQ(status({text(name, "nosuch")}), SNMP_ERR_INCONSISTENTVALUE);
    // "default" is an existing VLAN, so name and ports are taken together.
    EXPECT_EQ(status({text(kGuestName, "default"), text(kGuestPorts, portListOf({4}))}), 0);
    EXPECT_EQ(value(kGuestName).octets, "default");

    // Another name needs the first deleted; the same name with new ports is fine.
    ASSERT_EQ(status({integerBinding(kVlanStaticTable, 5, {20}, kCreateAndGo), cellText(kVlanStaticTable, 1, {20}, "guests")}), 0);
    // VLAN "guests" exists by now, so this refusal comes from the guest VLAN already being set and
    // not from an unknown name.
    EXPECT_EQ(status({text(kGuestName, "guests")}), SNMP_ERR_INCONSISTENTVALUE);
    EXPECT_EQ(status({text(kGuestName, "default"), text(kGuestPorts, portListOf({4, 5}))}), 0);

    // Writing 2 deletes the guest VLAN. Name and ports are emptied and the object itself reads 1
    // again, after which another name is accepted.
    EXPECT_EQ(status({number(kGuestDelete, 2)}), 0);
    EXPECT_EQ(value(kGuestName).octets, "");
    EXPECT_EQ(toHex(value(kGuestPorts).octets), "0000000000000000");
    EXPECT_EQ(value(kGuestDelete).integer(), 1);
    EXPECT_EQ(status({text(kGuestName, "guests")}), 0);
}

TEST_F(Security2Rules, RecoveryTimeIsZeroOrSixtyToAMillionSeconds)
{
    for (const long seconds : {0L, 60L, 1000000L})
        EXPECT_EQ(status({number(kRecoveryTime, seconds)}), 0) << seconds;
    // 59 and 1000001 lie one step outside the range. Zero is allowed although 1 to 59 are not.
    for (const long seconds : {59L, 1000001L, -1L})
        EXPECT_EQ(status({number(kRecoveryTime, seconds)}), SNMP_ERR_WRONGVALUE) << seconds;
    // The last accepted value remains after the three refusals.
    EXPECT_EQ(value(kRecoveryTime).integer(), 1000000);
}

TEST_F(Security2Rules, MbaPasswordIsTakenAndNeverReadBack)
{
    EXPECT_EQ(status({text(kMbaPassword, "s3cret")}), 0);
    // The set succeeds, but a read gives an empty string instead of the password.
    EXPECT_EQ(value(kMbaPassword).octets, "");
}

TEST_F(Security2Rules, PortSecurityDeleteRemovesALearnedAddressOnly)
{
    const auto remove = [&](const char* vlan, long port, const char* mac) {
        return status({text(kSecDelVlan, vlan), number(kSecDelPort, port), text(kSecDelMac, fromHex(mac)),
                       number(kSecDelActivity, 2)});
    };
    // The key is port 3 followed by the MAC 00-1B-21-00-10-03, the same address the calls below
    // give in hex.
    const Oid learned{3, 0, 27, 33, 0, 16, 3};
    ASSERT_TRUE(store.hasRow(kPortSecurityAddressTable, learned));
    EXPECT_EQ(remove("default", 4, "001B21001003"), SNMP_ERR_INCONSISTENTVALUE); // another port
    EXPECT_EQ(remove("v2", 3, "001B21001003"), SNMP_ERR_INCONSISTENTVALUE);      // another VLAN
    // Port, VLAN and MAC must all match. The two wrong requests before this left the row in place,
    // or this one could not succeed.
    EXPECT_EQ(remove("default", 3, "001B21001003"), 0);
    EXPECT_FALSE(store.hasRow(kPortSecurityAddressTable, learned));
    // The activity was written as 2 and reads 1 once the delete is done; the two other learned
    // addresses stay.
    EXPECT_EQ(value(kSecDelActivity).integer(), 1);
    EXPECT_EQ(store.rows(kPortSecurityAddressTable).size(), 2u);
}

TEST_F(Security2Rules, MembersAreMadeFromCandidatesAndBecomeCandidatesAgain)
{
    const Oid member{5};
    // Makes member 5 from a candidate: column 8 names the candidate and column 9 carries the
    // password.
    const auto create = [&](long candidate) {
        return status({integerBinding(kMemberSwitchTable, 10, member, kCreateAndGo),
                       integerBinding(kMemberSwitchTable, 8, member, candidate),
                       cellText(kMemberSwitchTable, 9, member, "pw")});
    };
    // There is no candidate 9.
    EXPECT_EQ(create(9), SNMP_ERR_INCONSISTENTVALUE);
    // Member number 33 is refused through its index, although candidate 1 exists.
    EXPECT_EQ(status({integerBinding(kMemberSwitchTable, 10, {33}, kCreateAndGo),
                      integerBinding(kMemberSwitchTable, 8, {33}, 1)}),
              SNMP_ERR_NOCREATION);
    ASSERT_EQ(create(2), 0);
    // Name and model were not in the request; they are taken over from candidate 2, which then
    // leaves the candidate table. The password reads back empty.
    EXPECT_EQ(cell(kMemberSwitchTable, 2, member).octets, "Lab-Switch-B");
    EXPECT_EQ(cell(kMemberSwitchTable, 6, member).octets, "KXT-5120");
    EXPECT_EQ(cell(kMemberSwitchTable, 9, member).octets, "");
    EXPECT_EQ(store.rows(kCandidateSwitchTable), (std::set<Oid>{{1}, {3}}));

    ASSERT_EQ(status({integerBinding(kMemberSwitchTable, 10, member, kDestroy)}), 0);
    EXPECT_TRUE(store.rows(kMemberSwitchTable).empty());
    // Destroying the member returns the candidate under its old number 2, with its name.
    EXPECT_EQ(store.rows(kCandidateSwitchTable), (std::set<Oid>{{1}, {2}, {3}}));
    EXPECT_EQ(cell(kCandidateSwitchTable, 2, {2}).octets, "Lab-Switch-B");
}

TEST_F(Security2Rules, RelayServesFourServersOfTheSystemInterface)
{
    // The index is the length of the interface name, its characters and the server address:
    // "System" with server 1 gives 6, 83, 121, 115, 116, 101, 109, 10, 0, 0, 1.
    const auto server = [](const char* interfaceName, std::uint32_t last) {
        Oid index{static_cast<std::uint32_t>(std::string(interfaceName).size())};
        for (const char c : std::string(interfaceName))
            index.push_back(static_cast<unsigned char>(c));
        index.insert(index.end(), {10, 0, 0, last});
        return integerBinding(kDhcpRelayServerTable, 3, index, kCreateAndGo);
    };
    for (std::uint32_t n = 1; n <= 4; ++n)
        EXPECT_EQ(status({server("System", n)}), 0) << n;
    // The fifth server fails for lack of room, not because its index or value is wrong.
    EXPECT_EQ(status({server("System", 5)}), SNMP_ERR_RESOURCEUNAVAILABLE);
    // The table is full here too, yet the unknown interface is what gets reported, so the name is
    // judged ahead of the limit.
    EXPECT_EQ(status({server("Other", 1)}), SNMP_ERR_INCONSISTENTNAME);
    EXPECT_EQ(store.rows(kDhcpRelayServerTable).size(), 4u);
}

TEST_F(Security2Rules, MacBasedCountersMoveEverySecond)
{
    ASSERT_EQ(store.rows(kMacDiagnosticsTable).size(), 2u);
    // Here the MAC comes first and the port last, the opposite of the port security key.
    const Oid host{0, 27, 33, 0, 16, 1, 2};
    // Copies the number, so the ticks cannot change it along with the cell.
    const auto before = cell(kMacDiagnosticsTable, 1, host).number;
    for (int second = 0; second < 3; ++second)
        behaviour.tick();
    EXPECT_GT(cell(kMacDiagnosticsTable, 1, host).number, before);
    EXPECT_GT(cell(kMacEapolStatsTable, 2, host).number, 0u);
    // Column 12 holds the host's MAC address, the same six octets that begin the index.
    EXPECT_EQ(toHex(cell(kMacEapolStatsTable, 12, host).octets), "001B21001001");
}

}  // namespace
}  // namespace kxt::agent
