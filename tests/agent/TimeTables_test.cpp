// The switch's clock, summer-time rules, time ranges, ARP entries and IPv6
// static routes: the rules of a set checked on the store, and the clock as
// net-snmp's tools see it on a running switch.
#include "agent/AddressTables.h"
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include "agent/SwitchClock.h"
#include "agent/TimeRangeTables.h"
#include "tests/agent/SnmpTools.h"
#include "tests/agent/SwitchStoreTest.h"

namespace kxt::agent {
namespace {

// Builds one binding of a set from a complete instance OID, so a scalar's trailing .0 must already
// be there. The bytes are kept as an octet string whatever asnType says; the type travels beside
// the value.
SetBinding octets(const std::string& instance, int asnType, const std::string& bytes)
{
    return {oidOf(instance), static_cast<unsigned char>(asnType), Value::ofOctets(kOctetString, bytes)};
}

// Addresses a table cell by column and row index, where octets() takes a finished OID. The type is
// fixed to ASN_OCTET_STR.
SetBinding text(const TableDesc& table, unsigned column, const Oid& index, const std::string& value)
{
    return {ObjectStore::cellOid(table, column, index), ASN_OCTET_STR, Value::ofOctets(kOctetString, value)};
}

// A name used as a row index is its length followed by one sub-identifier per byte: "lab" becomes
// 3.108.97.98.
Oid nameIndex(const std::string& name)
{
    Oid index{static_cast<std::uint32_t>(name.size())};
    // Read as unsigned char, a byte above 127 stays in 128 to 255 instead of turning negative and
    // widening to a huge sub-identifier.
    for (unsigned char c : name)
        index.push_back(c);
    return index;
}

std::string scalar(const char* oid) { return std::string(oid) + ".0"; }

using TimeRules = SwitchStoreTest;

// Each case is a set of its own against the same store. run() gives nothing for an accepted set,
// which the tests count as status 0, and otherwise an error with its SNMP status.
TEST_F(TimeRules, ClockSetsNameDatesThatExist)
{
    struct Case { const char* name; const char* hex; int status; };
    // The octets are year (two, high byte first), month, day, hour, minute, second and tenths,
    // optionally followed by a sign, offset hours and offset minutes. 07E8 02 1D 0C is 2024, month
    // 2, day 29, hour 12. Lengths of 8 and 11 are accepted here; a wrong length has its own
    // status, apart from a wrong value.
    const Case cases[] = {
        {"2024-02-29, a leap day", "07E8021D0C000000", 0},
        {"2023-02-29", "07E7021D0C000000", SNMP_ERR_WRONGVALUE},
        {"31 April", "07E8041F0C000000", SNMP_ERR_WRONGVALUE},
        {"hour 24", "07E8010118000000", SNMP_ERR_WRONGVALUE},
        {"with offset +8:00", "07E80101000000002B0800", 0},
        {"direction neither + nor -", "07E8010100000000200800", SNMP_ERR_WRONGVALUE},
        {"offset 14 hours", "07E80101000000002B0E00", SNMP_ERR_WRONGVALUE},
        {"nine octets", "07E801010000000000", SNMP_ERR_WRONGLENGTH},
    };
    for (const auto& c : cases) {
        const auto error = run({octets(scalar(mib::kCurrentClock), ASN_OCTET_STR, fromHex(c.hex))});
        EXPECT_EQ(error ? error->status : 0, c.status) << c.name;
    }
}

TEST_F(TimeRules, SummerTimeRulesAndOffsetsInRange)
{
    struct Case { const char* name; const char* object; const char* hex; int status; };
    // A repeating rule has six octets: week first (0 is the last one of the month), then weekday
    // from Sunday as 1 in the third, month, hour and minute. 04 00 07 0C 17 3B is therefore week
    // 4, Saturday, December, 23:59. An annual rule has four: day, month, hour and minute, so 1C 02
    // 02 00 is 28 February 2:00.
    const Case cases[] = {
        {"last Sunday of March 2:00", mib::kRepeatStart, "000001030200", 0},
        {"23:59 on the 4th Saturday of December", mib::kRepeatEnd, "040007 0C173B", 0},
        {"week 5", mib::kRepeatStart, "050001030200", SNMP_ERR_WRONGVALUE},
        {"weekday 0", mib::kRepeatStart, "000000030200", SNMP_ERR_WRONGVALUE},
        {"month 13", mib::kRepeatStart, "0000010D0200", SNMP_ERR_WRONGVALUE},
        {"minute 60", mib::kRepeatStart, "00000103023C", SNMP_ERR_WRONGVALUE},
        {"repeating rule of 4 octets", mib::kRepeatStart, "01030200", SNMP_ERR_WRONGLENGTH},
        {"28 February", mib::kAnnualStart, "1C020200", 0},
        {"31 April", mib::kAnnualEnd, "1F040200", SNMP_ERR_WRONGVALUE},
        {"1 January 0:00", mib::kAnnualEnd, "01010000", 0},
        {"day 32", mib::kAnnualStart, "20010200", SNMP_ERR_WRONGVALUE},
    };
    for (const auto& c : cases) {
        std::string hex = c.hex;
        // The spaces only group the digits for the reader and have to go before the text is
        // decoded as hex.
        hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
        const auto error = run({octets(scalar(c.object), ASN_OCTET_STR, fromHex(hex))});
        EXPECT_EQ(error ? error->status : 0, c.status) << c.name;
    }
    const auto offset45 = run({{oidOf(scalar(mib::kSummerTimeOffset)), ASN_INTEGER, Value::ofInteger(45)}});
    ASSERT_TRUE(offset45);
    EXPECT_EQ(offset45->status, SNMP_ERR_WRONGVALUE);
}

// Day names match in any case, come out in week order from Monday to Sunday, and an empty item
// before a comma is skipped. One unknown name, or no day left at all, refuses the whole list.
TEST(TimeRangeDays, KeptInTheSwitchsOwnForm)
{
    EXPECT_EQ(normalizedDays("MON,WED,SUN"), "Mon,Wed,Sun");
    EXPECT_EQ(normalizedDays(",SAT"), "Sat");
    EXPECT_EQ(normalizedDays("sun,Mon"), "Mon,Sun");
    EXPECT_EQ(normalizedDays(""), std::nullopt);
    EXPECT_EQ(normalizedDays(","), std::nullopt);
    EXPECT_EQ(normalizedDays("MON,FOO"), std::nullopt);
    EXPECT_EQ(normalizedDays("MONDAY"), std::nullopt);
}

TEST_F(TimeRules, TimeRangesAndTheRulesBoundToThem)
{
    const Oid lab = nameIndex("lab");
    // Sends the day, start and end texts and the create status as one set, so the row's values are
    // judged together. That is how a start after the end can be refused although each time is
    // valid alone.
    auto create = [&](const Oid& index, const char* start, const char* end) {
        return run({text(kTimeRangeTable, 2, index, "MON"), text(kTimeRangeTable, 3, index, start),
                    text(kTimeRangeTable, 4, index, end), integerBinding(kTimeRangeTable, 5, index, kCreateAndGo)});
    };
    struct Case { const char* name; Oid index; const char* start; const char* end; int status; };
    // A malformed time or an overlong name is a wrong value, while two good times in the wrong
    // order are an inconsistent one. The accepted "lab" case comes last, and the bindings further
    // down depend on its row.
    const Case cases[] = {
        {"start after end", lab, "10:00:00", "09:00:00", SNMP_ERR_INCONSISTENTVALUE},
        {"time without seconds", lab, "10:00", "11:00:00", SNMP_ERR_WRONGVALUE},
        {"hour 24", lab, "24:00:00", "11:00:00", SNMP_ERR_WRONGVALUE},
        {"name of 33 characters", nameIndex(std::string(33, 'n')), "08:00:00", "09:00:00", SNMP_ERR_WRONGVALUE},
        {"name of 32 characters", nameIndex(std::string(32, 'n')), "08:00:00", "09:00:00", 0},
        {"lab", lab, "08:00:00", "09:00:00", 0},
    };
    for (const auto& c : cases) {
        const auto error = create(c.index, c.start, c.end);
        EXPECT_EQ(error ? error->status : 0, c.status) << c.name;
    }
    EXPECT_TRUE(store.hasRow(kTimeRangeTable, lab));

    for (const auto* table : {&kAclTimeRangeTable, &kCpuAclTimeRangeTable}) {
        // The table's name is part of the range name because each pass ends by creating that
        // range. With one shared name, the second pass would find the range already there and the
        // missing-range check would fail.
        const std::string newRange = std::string("night-") + table->name;
        EXPECT_FALSE(run({text(*table, 3, {1, 1}, "lab")})) << table->name;
        const auto missing = run({text(*table, 3, {1, 1}, newRange)});
        ASSERT_TRUE(missing) << table->name;
        EXPECT_EQ(missing->status, SNMP_ERR_INCONSISTENTVALUE);
        EXPECT_FALSE(run({text(*table, 3, {1, 1}, "")})) << "no range: " << table->name;
        // A range made in the same set may be named at once.
        EXPECT_FALSE(run({text(*table, 3, {2, 2}, newRange),
                          integerBinding(kTimeRangeTable, 5, nameIndex(newRange), kCreateAndGo)}))
            << table->name;
    }
}

TEST_F(TimeRules, ARangeARuleIsBoundToCannotBeDeleted)
{
    // The range is not created in this test: it has to be in the fixture's store already, or there
    // would be nothing to refuse or delete.
    const Oid workhours = nameIndex("workhours");
    // The delete as the time range window sends it: the row's texts with Status destroy last.
    const std::vector<SetBinding> deleteRange{text(kTimeRangeTable, 2, workhours, "Mon,Tue,Wed,Thu,Fri"),
                                              text(kTimeRangeTable, 3, workhours, "08:00:00"),
                                              text(kTimeRangeTable, 4, workhours, "18:00:00"),
                                              integerBinding(kTimeRangeTable, 5, workhours, kDestroy)};
    for (const auto* table : {&kAclTimeRangeTable, &kCpuAclTimeRangeTable}) {
        ASSERT_FALSE(run({text(*table, 3, {2, 2}, "workhours")})) << table->name;
        const auto refused = run(deleteRange);
        ASSERT_TRUE(refused) << table->name;
        EXPECT_EQ(refused->status, SNMP_ERR_INCONSISTENTVALUE);
        // Bindings are counted from 0, so 3 is the fourth one, the destroy status. The error
        // points at the delete itself and not at the texts sent with it.
        EXPECT_EQ(refused->binding, 3u);
        EXPECT_TRUE(store.hasRow(kTimeRangeTable, workhours));
        // The rule is released before the next table is tried, so each refusal comes from the
        // table under test and the last delete is not held back by a rule left from the loop.
        ASSERT_FALSE(run({text(*table, 3, {2, 2}, "")})) << table->name;
    }
    // Unbinding the last rule in the same set frees the range.
    ASSERT_FALSE(run({text(kAclTimeRangeTable, 3, {3, 3}, "workhours")}));
    EXPECT_FALSE(run({text(kAclTimeRangeTable, 3, {3, 3}, ""), integerBinding(kTimeRangeTable, 5, workhours, kDestroy)}));
    EXPECT_FALSE(store.hasRow(kTimeRangeTable, workhours));
}

TEST_F(TimeRules, ArpEntriesNeedAUnicastMacAndAnIpv4Address)
{
    // The index is the interface, the address type (1 for IPv4), the address length and then the
    // address octets: interface 5, 192.168.0.1.
    const Oid entry{5, 1, 4, 192, 168, 0, 1};
    // Creates a row with type 4, static, and adds the MAC column only when one is given, so an
    // empty string stands for a set that leaves it out.
    auto create = [&](const Oid& index, const std::string& mac) {
        std::vector<SetBinding> set{integerBinding(kArpTable, 8, index, kCreateAndGo),
                                    integerBinding(kArpTable, 6, index, 4)};
        if (!mac.empty())
            set.push_back({ObjectStore::cellOid(kArpTable, 4, index), ASN_OCTET_STR, Value::ofOctets(kOctetString, mac)});
        return run(set);
    };
    struct Case { const char* name; Oid index; std::string mac; int status; };
    // An index that cannot name an IPv4 entry on a real interface is refused with noCreation,
    // whatever the MAC. With a good index, a missing or broadcast MAC is inconsistent with
    // creating the row. The accepted entry comes last because the checks after the loop change and
    // delete it.
    const Case cases[] = {
        {"no MAC", entry, "", SNMP_ERR_INCONSISTENTVALUE},
        {"broadcast MAC", entry, fromHex("FFFFFFFFFFFF"), SNMP_ERR_INCONSISTENTVALUE},
        {"IPv6 address type", {5, 2, 4, 192, 168, 0, 1}, fromHex("001B213C4D5E"), SNMP_ERR_NOCREATION},
        {"three address octets", {5, 1, 3, 192, 168, 0}, fromHex("001B213C4D5E"), SNMP_ERR_NOCREATION},
        {"interface 0", {0, 1, 4, 192, 168, 0, 1}, fromHex("001B213C4D5E"), SNMP_ERR_NOCREATION},
        {"static entry", entry, fromHex("001B213C4D5E"), 0},
    };
    for (const auto& c : cases) {
        const auto error = create(c.index, c.mac);
        EXPECT_EQ(error ? error->status : 0, c.status) << c.name;
    }
    const auto local = run({integerBinding(kArpTable, 6, entry, 5)});
    ASSERT_TRUE(local);
    EXPECT_EQ(local->status, SNMP_ERR_WRONGVALUE) << "local entries are the switch's own";
    EXPECT_FALSE(run({integerBinding(kArpTable, 8, entry, kDestroy)}));
    EXPECT_FALSE(store.hasRow(kArpTable, entry));
}

TEST_F(TimeRules, Ipv6RoutesComeAndGoByTheirStatusAlone)
{
    // The row index carries the whole route: 16 destination octets, the prefix length, the
    // interface name with its length in front, and 16 next hop octets, 40 sub-identifiers in all.
    // Zero address and zero length make this the default route.
    Oid route(16, 0);
    route.push_back(0);
    for (std::uint32_t part : {6u, 83u, 121u, 115u, 116u, 101u, 109u})  // "System"
        route.push_back(part);
    // The next hop is fe80::1: two leading octets, zeros up to 16, then the last octet set to 1.
    Oid nextHop{0xFE, 0x80};
    nextHop.resize(16, 0);
    nextHop.back() = 1;
    route.insert(route.end(), nextHop.begin(), nextHop.end());
    ASSERT_FALSE(run({integerBinding(kIpv6StaticRouteTable, 8, route, kCreateAndGo)}));
    // The set carried only the status, so the 1 in column 5 was filled in by the switch when it
    // made the row.
    EXPECT_EQ(store.cell(ObjectStore::cellOid(kIpv6StaticRouteTable, 5, route))->value.integer(), 1);
    ASSERT_FALSE(run({integerBinding(kIpv6StaticRouteTable, 8, route, kDestroy)}));
    EXPECT_FALSE(store.hasRow(kIpv6StaticRouteTable, route));

    // The same layout with 16 zero octets as next hop, equal to the destination. The 0 in front of
    // the 6 is the prefix length.
    Oid toItself(16, 0);
    toItself.insert(toItself.end(), {0, 6, 83, 121, 115, 116, 101, 109});
    toItself.resize(toItself.size() + 16, 0);
    const auto error = run({integerBinding(kIpv6StaticRouteTable, 8, toItself, kCreateAndGo)});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status, SNMP_ERR_INCONSISTENTVALUE) << "a next hop equal to the destination";
}

}  // namespace
}  // namespace kxt::agent

namespace kxt::test {
namespace {

// These OIDs go straight to the command line tools, so they already end in the instance .0 and
// must not pass through scalar().
const std::string kClock = kEnterprise + ".12.10.2.0";
const std::string kClockText = kEnterprise + ".12.10.10.1.0";
const std::string kZone = kEnterprise + ".12.10.10.4.0";
const std::string kSummerStatus = kEnterprise + ".12.10.12.1.0";
const std::string kAnnualStart = kEnterprise + ".12.10.12.5.0";
const std::string kAnnualEnd = kEnterprise + ".12.10.12.6.0";

// The date and hour of the clock text ("2024-02-29 12:00:03" gives "2024-02-29 12").
std::string clockHour(const SimAgent& agent)
{
    // The prefix before the date is 9 characters and the date with its hour is 13, hence the test
    // for more than 22. Anything shorter is returned whole, so an error text shows up in the
    // failed comparison. Minutes and seconds are left out because the clock runs on between the
    // set and the read.
    const std::string value = valueOf(snmp("snmpget", agent, kV2Read, {kClockText}));
    return value.size() > 22 ? value.substr(9, 13) : value;  // after STRING: "
}

TEST(SwitchClock, KeepsTheSetTimeInItsZoneAndSummerTime)
{
    SimAgent agent;
    ASSERT_TRUE(agent.running()) << agent.failure();
    // Taken as local time when it carries no offset.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kClock, "x", "07E8021D0C000000"}).exitCode, 0);
    EXPECT_EQ(clockHour(agent), "2024-02-29 12");
    // 12:00 at UTC-1 is 13:00 in the switch's zone (UTC).
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kClock, "x", "07E8021D0C0000002D0100"}).exitCode, 0);
    EXPECT_EQ(clockHour(agent), "2024-02-29 13");
    // The zone moves the local time; the clock itself keeps running in UTC.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kZone, "i", "120"}).exitCode, 0);
    EXPECT_EQ(clockHour(agent), "2024-02-29 15");
    // An annual rule from 1 February to 1 March adds its 60 minutes.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {kAnnualStart, "x", "01020000", kAnnualEnd, "x", "01030000", kSummerStatus, "i", "2"})
                  .exitCode,
              0);
    EXPECT_EQ(clockHour(agent), "2024-02-29 16");
    // The clock reads back as local time without an offset.
    const std::string clock = valueOf(snmp("snmpget", agent, kV2Read, {kClock}));
    // The prefix and five octets make 26 characters; the fifth octet, hex 10, is the hour 16
    // reached above.
    EXPECT_EQ(clock.substr(0, 26), "Hex-STRING: 07 E8 02 1D 10") << clock;
    EXPECT_NE(clock.find("2B 00 00"), std::string::npos) << clock;
}

// A small SNTP server of the test's own on a loopback port: it answers every
// client query with a fixed time, 2030-01-01 00:00:00 UTC, and counts them.
class SntpServer {
public:
    SntpServer()
    {
        socket_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Receiving gives up after 100 ms so that serve() looks at stop_ again. Without this
        // time-out the thread could wait for a packet forever and the destructor would hang in
        // join().
        timeval wait{0, 100'000};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            socklen_t length = sizeof address;
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
            // The chosen port is known only after the bind. If the bind fails, port_ stays 0,
            // which a test can check.
            port_ = ntohs(address.sin_port);
        }
        thread_ = std::thread([this] { serve(); });
    }
    ~SntpServer()
    {
        // The order matters: the flag ends the loop, join() waits for it to finish, and only then
        // is the socket closed, so the thread does not use a closed descriptor.
        stop_ = true;
        thread_.join();
        ::close(socket_);
    }
    unsigned port() const { return port_; }
    int queries() const { return queries_; }

    // 2,208,988,800 seconds from 1900 to 1970 plus 1,893,456,000 from 1970 to 2030. The sum fits
    // 32 bits only when unsigned.
    static constexpr std::uint32_t kServedSeconds = 4'102'444'800u;  // 2030-01-01 00:00:00 UTC in NTP seconds (since 1900)

private:
    void serve()
    {
        while (!stop_) {
            unsigned char packet[48];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const auto received = ::recvfrom(socket_, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &length);
            // A time-out returns -1, which is not 48 either, so it takes the same way back to the
            // stop_ check. The low three bits of the first octet are the mode, and 3 marks a
            // client.
            if (received != sizeof packet || (packet[0] & 7) != 3)
                continue;
            // Counted before the answer leaves, so a test that sees the switch using this time
            // also finds the query counted.
            ++queries_;
            unsigned char answer[48] = {0x24, 2};  // version 4, server; stratum 2
            // A client can compare the echoed time with the one it sent to tell that the answer
            // belongs to its own query.
            std::copy(packet + 40, packet + 48, answer + 24);  // the client's transmit time, echoed
            // Writes the seconds high byte first, as F4 86 57 00, into octets 40 to 43. The
            // fraction in octets 44 to 47 stays zero.
            for (int i = 0; i < 4; ++i)
                answer[40 + i] = static_cast<unsigned char>(kServedSeconds >> (24 - 8 * i));
            ::sendto(socket_, answer, sizeof answer, 0, reinterpret_cast<sockaddr*>(&from), length);
        }
    }

    int socket_ = -1;
    unsigned port_ = 0;
    // The test's thread writes this flag and the serving thread reads it, while queries_ goes the
    // other way; both are atomic for that reason. port_ needs no such care because it is set
    // before the thread starts.
    std::atomic<bool> stop_{false};
    std::atomic<int> queries_{0};
    std::thread thread_;
};

const std::string kSntpState = kEnterprise + ".12.10.11.1.0";
const std::string kTimeSource = kEnterprise + ".12.10.11.2.0";
const std::string kServer1 = kEnterprise + ".12.10.11.3.0";
const std::string kServer2 = kEnterprise + ".12.10.11.4.0";

// Reads the time source until it is `source`, at most `seconds`.
bool awaitTimeSource(const SimAgent& agent, const std::string& source, int seconds)
{
    // A steady clock keeps the deadline independent of changes to the system time. The deadline is
    // checked before each read, so the wait can run over by one read and one pause.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (valueOf(snmp("snmpget", agent, kV2Read, {kTimeSource})) == "INTEGER: " + source)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

TEST(SwitchSntpClient, TakesTheTimeOfTheFirstServerThatAnswers)
{
    // Declared before the agent, the server is destroyed after it and can answer for as long as
    // the switch runs.
    SntpServer server;
    ASSERT_NE(server.port(), 0u);
    // The one port applies to both configured servers, so only their addresses tell them apart.
    SimAgent agent({"--sntp-port", std::to_string(server.port())});
    ASSERT_TRUE(agent.running()) << agent.failure();
    // Server 1 is a loopback address nobody answers on; server 2 is ours.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {kServer1, "a", "127.0.0.2", kServer2, "a", "127.0.0.1", kSntpState, "i", "3"})
                  .exitCode,
              0);
    // Source "2" means the time came from server 2. The 8 seconds leave room for the switch to
    // give up on server 1 first.
    ASSERT_TRUE(awaitTimeSource(agent, "2", 8));
    EXPECT_EQ(clockHour(agent), "2030-01-01 00");
    // Exactly one query: the switch neither asked again after the answer nor sent its request
    // twice.
    EXPECT_EQ(server.queries(), 1);

    // Switched off, the clock keeps running from where the server set it.
    ASSERT_EQ(snmp("snmpset", agent, kV2Write, {kSntpState, "i", "2"}).exitCode, 0);
    // Source 0 shows that no server is in use any more, so the hour read next comes from the
    // switch's own running clock.
    EXPECT_TRUE(awaitTimeSource(agent, "0", 3));
    EXPECT_EQ(clockHour(agent), "2030-01-01 00");
}

TEST(SwitchSntpClient, SkipsAServerOutsideTheMachine)
{
    SntpServer server;
    SimAgent agent({"--sntp-port", std::to_string(server.port())});
    ASSERT_TRUE(agent.running()) << agent.failure();
    // Server 1 is not a loopback address: the switch refuses it and asks
    // server 2. (The broadcast address: even a switch that ignored the
    // policy could not send to it without asking for broadcast.)
    ASSERT_EQ(snmp("snmpset", agent, kV2Write,
                   {kServer1, "a", "255.255.255.255", kServer2, "a", "127.0.0.1", kSntpState, "i", "3"})
                  .exitCode,
              0);
    ASSERT_TRUE(awaitTimeSource(agent, "2", 8));
    // The count shows that server 2 was asked just once, after server 1 had been passed over.
    EXPECT_EQ(server.queries(), 1);
}

}  // namespace
}  // namespace kxt::test
