/*
 * Simulates the switch's wall clock as an offset added to the host's clock, which itself is left
 * alone. The offset changes in two ways: a set of the current time, picked up in committed(), or
 * an answer from an SNTP server. beforeRequest() turns the resulting UTC into local time with zone
 * and summer time and writes the readable clock objects. tick() runs the SNTP side as a small
 * state machine with at most one query outstanding, trying the first server, then the second, then
 * waiting for the poll interval. All settings are read from the object store when needed, so no
 * copy of them has to be kept in step.
 */
#include "agent/SwitchClock.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kxt::agent {

using namespace std::chrono;

namespace {

// Capacity bits: system time (0x80), SNTP (0x40), summer time (0x20); the
// switch has no battery-backed real-time clock (0x10), so its clock starts
// again from the host's time at every start.
constexpr const char* kCapacity = "E0";

// These numbers are the ones the scalars below accept in their value lists, so both places have to
// change together.
enum SntpState : int { kSntpDisabled = 2, kSntpEnabled = 3 };
enum SummerStatus : int { kSummerDisable = 0, kSummerRepeating = 1, kSummerAnnual = 2 };

constexpr std::size_t kRepeatRuleBytes = 6;
constexpr std::size_t kAnnualRuleBytes = 4;

// Goes through unsigned char because a plain char may be signed: the low byte of the year 2024 is
// 0xE8 and must read as 232, not -24.
unsigned byteAt(const std::string& octets, std::size_t i) { return static_cast<unsigned char>(octets[i]); }

// Repeating rule: week (0 last, 1-4), weekday (16 bits, 1 Sunday to 7
// Saturday), month (0 none, 1-12), hour, minute.
int checkRepeatRule(const Value& proposed, const RowView&)
{
    const std::string& rule = proposed.octets;
    if (rule.size() != kRepeatRuleBytes)
        return SNMP_ERR_WRONGLENGTH;
    // The weekday is a 16-bit number with the high byte first, so Sunday is 00 01.
    const unsigned weekday = byteAt(rule, 1) << 8 | byteAt(rule, 2);
    // Month 0 passes as a valid value; repeatRuleTime() then yields no time, which leaves summer
    // time off.
    const bool valid = byteAt(rule, 0) <= 4 && weekday >= 1 && weekday <= 7 && byteAt(rule, 3) <= 12 &&
                       byteAt(rule, 4) <= 23 && byteAt(rule, 5) <= 59;
    return valid ? 0 : SNMP_ERR_WRONGVALUE;
}

// Indexed by month number. Entry 0 lets month 0 go only with day 0, and February has 29 so that a
// leap day can be set.
constexpr unsigned kDaysInMonth[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Annual rule: day, month (0 none, 1-12), hour, minute; the day must exist
// in its month in some year.
int checkAnnualRule(const Value& proposed, const RowView&)
{
    const std::string& rule = proposed.octets;
    if (rule.size() != kAnnualRuleBytes)
        return SNMP_ERR_WRONGLENGTH;
    const unsigned day = byteAt(rule, 0);
    const unsigned month = byteAt(rule, 1);
    // The month has to be tested before it is used as an index, or a value above 12 would read
    // past the end of the table.
    const bool valid = month <= 12 && day <= kDaysInMonth[month] && byteAt(rule, 2) <= 23 && byteAt(rule, 3) <= 59;
    return valid ? 0 : SNMP_ERR_WRONGVALUE;
}

// Uses the same parser as takeClockSet(), so a value that passes here can also be turned into a
// clock setting. It also refuses the lengths 9 and 10, which the size range of the object would
// let through.
int checkDateAndTime(const Value& proposed, const RowView&)
{
    return parseDateAndTime(proposed.octets) ? 0 : SNMP_ERR_WRONGVALUE;
}

// Defaults are given as text, with octet strings in hex. The two numbers after the default are a
// range for integers and a length for octet strings. The current clock has no default because
// beforeRequest() writes it. The time zone is in minutes, so its range of -779 to 839 is -12:59 to
// +13:59.
const ObjectDesc kTimeScalars[] = {
    {mib::kTimeCapacity, "timeCapacity", kBitString, kReadOnly, kCapacity},
    {mib::kCurrentClock, "currentClock", kDateTime, kReadWrite, nullptr, 8, 11, nullptr, Role::Plain,
     checkDateAndTime},
    {mib::kClockResetOnReboot, "clockResetOnReboot", kInteger, kReadOnly, "1", 0, 0, "1,2"},
    {mib::kCurrentTimeText, "currentTime", kDisplayString, kReadOnly, ""},
    {mib::kUpTimeText, "systemUpTime", kDisplayString, kReadOnly, ""},
    {mib::kBootTimeText, "systemBootTime", kDisplayString, kReadOnly, ""},
    {mib::kTimeZone, "systemTimeZone", kInteger, kReadWrite, "0", -779, 839},
    {mib::kSntpState, "sntpState", kInteger, kReadWrite, "2", 0, 0, "2,3"},
    {mib::kTimeSource, "timeSource", kInteger, kReadOnly, "0", 0, 0, "0,1,2"},
    {mib::kSntpServer1, "sntpServer1", kIpAddress, kReadWrite, "0.0.0.0"},
    {mib::kSntpServer2, "sntpServer2", kIpAddress, kReadWrite, "0.0.0.0"},
    {mib::kSntpPollInterval, "sntpPollInterval", kInteger, kReadWrite, "720", 30, 99999},
    {mib::kSummerTimeStatus, "summerTimeStatus", kInteger, kReadWrite, "0", 0, 0, "0,1,2"},
    {mib::kSummerTimeOffset, "summerTimeOffset", kInteger, kReadWrite, "60", 0, 0, "30,60,90,120"},
    // Last Sunday of March 2:00 to last Sunday of October 3:00.
    {mib::kRepeatStart, "repeatSummerTimeStart", kOctetString, kReadWrite, "000001030200", 6, 6, nullptr,
     Role::Plain, checkRepeatRule},
    {mib::kRepeatEnd, "repeatSummerTimeEnd", kOctetString, kReadWrite, "0000010A0300", 6, 6, nullptr, Role::Plain,
     checkRepeatRule},
    {mib::kAnnualStart, "annualSummerTimeStart", kOctetString, kReadWrite, "1F030200", 4, 4, nullptr, Role::Plain,
     checkAnnualRule},
    {mib::kAnnualEnd, "annualSummerTimeEnd", kOctetString, kReadWrite, "1F0A0300", 4, 4, nullptr, Role::Plain,
     checkAnnualRule},
};

Oid instanceOf(const char* scalar) { return concat(oidOf(scalar), {0}); }

// A change without a descriptor or one that belongs to a table never matches.
bool isScalar(const Change& change, const char* scalar)
{
    return change.desc && !change.table && oidOf(change.desc->oid) == oidOf(scalar);
}

// Expects a time already shifted to local. The year takes two octets, high byte first (2024 is 07
// E8), and the eighth octet holds tenths of a second, so 987 ms gives 9.
std::string dateAndTimeOf(system_clock::time_point local)
{
    // Rounding down instead of toward zero keeps the time of day positive even for dates before
    // 1970.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{floor<milliseconds>(local - day)};
    const int yearNumber = static_cast<int>(date.year());
    std::string octets;
    octets += static_cast<char>(yearNumber >> 8 & 0xFF);
    octets += static_cast<char>(yearNumber & 0xFF);
    octets += static_cast<char>(static_cast<unsigned>(date.month()));
    octets += static_cast<char>(static_cast<unsigned>(date.day()));
    octets += static_cast<char>(time.hours().count());
    octets += static_cast<char>(time.minutes().count());
    octets += static_cast<char>(time.seconds().count());
    octets += static_cast<char>(time.subseconds().count() / 100);
    // The switch reports its local time without an offset (+0:0).
    octets += '+';
    octets += '\0';
    octets += '\0';
    return octets;
}

std::string textOf(system_clock::time_point local)
{
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(local - day)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(time.hours().count()), static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return text;
}

// For example, 90,061 seconds become "1 days 01:01:01"; the days are not limited.
std::string upTimeText(steady_clock::duration upTime)
{
    const auto total = duration_cast<seconds>(upTime).count();
    char text[40];
    std::snprintf(text, sizeof text, "%lld days %02lld:%02lld:%02lld", total / 86400, total / 3600 % 24,
                  total / 60 % 60, total % 60);
    return text;
}

// When a summer-time rule begins or ends in `y`; nothing for a rule without
// a month or a day that year lacks.
std::optional<sys_seconds> repeatRuleTime(const std::string& rule, year y)
{
    // Month 0 has to be turned away here, before it is used to build a date.
    if (rule.size() != kRepeatRuleBytes || byteAt(rule, 3) == 0)
        return std::nullopt;
    const unsigned week = byteAt(rule, 0);
    // The rule counts weekdays from 1 for Sunday, while the chrono type counts from 0.
    const weekday wd{(byteAt(rule, 1) << 8 | byteAt(rule, 2)) - 1};
    const month m{byteAt(rule, 3)};
    // Weeks 1 to 4 exist in every month, so the date needs no further check. Week 0 with Sunday
    // and March gives 31 March in 2024.
    const sys_days day = week == 0 ? sys_days{y / m / wd[last]} : sys_days{y / m / wd[week]};
    // The result is local standard time although its type says system time; summerMinutesAt()
    // compares it with a time of the same kind.
    return day + hours{byteAt(rule, 4)} + minutes{byteAt(rule, 5)};
}

std::optional<sys_seconds> annualRuleTime(const std::string& rule, year y)
{
    if (rule.size() != kAnnualRuleBytes)
        return std::nullopt;
    const year_month_day date{y, month{byteAt(rule, 1)}, day{byteAt(rule, 0)}};
    // Catches month 0, day 0 and 29 February outside leap years, so an annual rule for that day
    // has no effect in 2023.
    if (!date.ok())
        return std::nullopt;
    return sys_days{date} + hours{byteAt(rule, 2)} + minutes{byteAt(rule, 3)};
}

// NTP time stamps count seconds since 1900 in their upper 32 bits.
constexpr std::uint64_t kNtpEpochOffset = 2208988800ull;

// The lower 32 bits hold the fraction in units of 1/2^32 second, so half a second becomes
// 0x80000000. The nanoseconds stay below 2^30, which leaves room for the shift in 64 bits.
std::uint64_t ntpStampOf(system_clock::time_point time)
{
    const auto since = time.time_since_epoch();
    const auto whole = duration_cast<seconds>(since);
    const auto fraction = duration_cast<nanoseconds>(since - whole).count();
    return (static_cast<std::uint64_t>(whole.count()) + kNtpEpochOffset) << 32 |
           (static_cast<std::uint64_t>(fraction) << 32) / 1'000'000'000ull;
}

system_clock::time_point timeOfNtpStamp(std::uint64_t stamp)
{
    // The subtraction is unsigned, and the cast to a signed type turns times before 1970 into
    // negative seconds.
    const auto whole = seconds{static_cast<std::int64_t>((stamp >> 32) - kNtpEpochOffset)};
    const auto fraction = nanoseconds{static_cast<std::int64_t>(((stamp & 0xFFFFFFFFull) * 1'000'000'000ull) >> 32)};
    return system_clock::time_point{duration_cast<system_clock::duration>(whole + fraction)};
}

// Reads eight bytes, high byte first. The caller must have checked the length: the transmit stamp
// at offset 40 ends exactly at byte 48.
std::uint64_t stampAt(const unsigned char* packet, std::size_t offset)
{
    std::uint64_t stamp = 0;
    for (std::size_t i = 0; i < 8; ++i)
        stamp = stamp << 8 | packet[offset + i];
    return stamp;
}

constexpr std::size_t kNtpPacketBytes = 48;
constexpr std::size_t kOriginStampOffset = 24;
constexpr std::size_t kTransmitStampOffset = 40;
constexpr unsigned char kClientRequest = 0x23;  // no leap warning, version 4, mode 3 (client)
constexpr unsigned kServerMode = 4;

}  // namespace

std::optional<ClockSetting> parseDateAndTime(const std::string& octets)
{
    // Eight octets are a date and time alone; eleven add the direction, hours and minutes of a UTC
    // offset.
    if (octets.size() != 8 && octets.size() != 11)
        return std::nullopt;
    const year_month_day date{year{static_cast<int>(byteAt(octets, 0) << 8 | byteAt(octets, 1))},
                              month{byteAt(octets, 2)}, day{byteAt(octets, 3)}};
    // Second 60 is accepted for leap seconds. The sum below carries it over, so 23:59:60 becomes
    // 00:00:00 of the next day.
    if (!date.ok() || byteAt(octets, 4) > 23 || byteAt(octets, 5) > 59 || byteAt(octets, 6) > 60 ||
        byteAt(octets, 7) > 9)
        return std::nullopt;
    ClockSetting setting;
    setting.fields = sys_days{date} + hours{byteAt(octets, 4)} + minutes{byteAt(octets, 5)} +
                     seconds{byteAt(octets, 6)} + milliseconds{byteAt(octets, 7) * 100};
    if (octets.size() == 11) {
        const char direction = octets[8];
        if ((direction != '+' && direction != '-') || byteAt(octets, 9) > 13 || byteAt(octets, 10) > 59)
            return std::nullopt;
        const int minutesFromUtc = static_cast<int>(byteAt(octets, 9) * 60 + byteAt(octets, 10));
        // An offset of zero is left unset and so means local time. The switch reports its own
        // local time with +0:0, and writing such a value back must not shift the clock by the time
        // zone. An offset of -5:30 gives -330.
        if (minutesFromUtc != 0)
            setting.utcOffsetMinutes = direction == '-' ? -minutesFromUtc : minutesFromUtc;
    }
    return setting;
}

void registerTimeObjects(ObjectStore& store) { store.addScalars(kTimeScalars); }

SwitchClock::SwitchClock(ObjectStore& store, SntpOptions sntp) : store_(store), sntp_(std::move(sntp)) {}

SwitchClock::~SwitchClock()
{
    if (socket_ >= 0)
        ::close(socket_);
}

system_clock::time_point SwitchClock::utcNow() const { return system_clock::now() + offset_; }

// A missing scalar reads as 0, which for the SNTP state means not enabled.
std::int64_t SwitchClock::integerOf(const char* scalar) const
{
    const auto* cell = store_.cell(instanceOf(scalar));
    return cell ? cell->value.integer() : 0;
}

// A missing scalar reads as an empty string, which the rule functions and startQuery() reject by
// its length.
std::string SwitchClock::octetsOf(const char* scalar) const
{
    const auto* cell = store_.cell(instanceOf(scalar));
    return cell ? cell->value.octets : std::string();
}

int SwitchClock::summerMinutesAt(system_clock::time_point localStandard) const
{
    const auto status = integerOf(mib::kSummerTimeStatus);
    if (status != kSummerRepeating && status != kSummerAnnual)
        return 0;
    // Both functions take a rule and a year, so the rest of the method is the same for either kind
    // of rule.
    const auto ruleTime = status == kSummerRepeating ? repeatRuleTime : annualRuleTime;
    const std::string startRule = octetsOf(status == kSummerRepeating ? mib::kRepeatStart : mib::kAnnualStart);
    const std::string endRule = octetsOf(status == kSummerRepeating ? mib::kRepeatEnd : mib::kAnnualEnd);
    const year thisYear = year_month_day{floor<days>(localStandard)}.year();
    // Both ends are taken in the year of the given time. With a start in October and an end in
    // March, 15 January is inside because it lies before the end, and 15 June is outside.
    const auto start = ruleTime(startRule, thisYear);
    const auto end = ruleTime(endRule, thisYear);
    if (!start || !end)
        return 0;
    // A rule whose end comes first in the year (southern summers) spans the new year.
    const bool inside = *start <= *end ? localStandard >= *start && localStandard < *end
                                       : localStandard >= *start || localStandard < *end;
    return inside ? static_cast<int>(integerOf(mib::kSummerTimeOffset)) : 0;
}

void SwitchClock::beforeRequest(steady_clock::duration upTime)
{
    const auto zone = minutes{integerOf(mib::kTimeZone)};
    // Summer time is decided on standard time and added afterwards. With zone 60, summer offset 60
    // and the rule in force, 12:00 UTC becomes 13:00 standard and 14:00 local time.
    const auto localStandard = utcNow() + zone;
    const auto local = localStandard + minutes{summerMinutesAt(localStandard)};
    store_.put(instanceOf(mib::kCurrentClock), Value::ofOctets(kDateTime, dateAndTimeOf(local)));
    store_.put(instanceOf(mib::kCurrentTimeText), Value::ofOctets(kDisplayString, textOf(local)));
    store_.put(instanceOf(mib::kUpTimeText), Value::ofOctets(kDisplayString, upTimeText(upTime)));
    // The boot time is worked back from the present clock, so it moves along when the clock is set
    // or corrected.
    store_.put(instanceOf(mib::kBootTimeText),
               Value::ofOctets(kDisplayString, textOf(local - duration_cast<system_clock::duration>(upTime))));
}

void SwitchClock::takeClockSet()
{
    const auto setting = parseDateAndTime(octetsOf(mib::kCurrentClock));
    if (!setting)
        return;  // the set's own check refused it already
    system_clock::time_point utc;
    if (setting->utcOffsetMinutes) {
        // The fields carry their own offset, so zone and summer time play no part: 12:00 at +2:00
        // is 10:00 UTC.
        utc = setting->fields - minutes{*setting->utcOffsetMinutes};
    } else {
        const auto zone = minutes{integerOf(mib::kTimeZone)};
        // Reverses what beforeRequest() adds: 14:00 with zone 60 and summer time 60 is 12:00 UTC.
        // The fields themselves decide whether summer time applies.
        utc = setting->fields - zone - minutes{summerMinutesAt(setting->fields)};
    }
    // Only the difference is kept, so the set clock goes on running with the host's.
    offset_ = utc - system_clock::now();
}

void SwitchClock::committed(const std::vector<Change>& changes)
{
    for (const auto& change : changes) {
        // Must happen before the next beforeRequest(), which overwrites the cell with the time
        // computed from the old offset.
        if (isScalar(change, mib::kCurrentClock))
            takeClockSet();
        for (const char* sntpSetting : {mib::kSntpState, mib::kSntpServer1, mib::kSntpServer2, mib::kSntpPollInterval})
            if (isScalar(change, sntpSetting)) {
                // A query sent under the old settings is dropped, and a countdown of 0 makes the
                // next tick poll at once. A late answer to the dropped query no longer matches the
                // time stamp of a new one.
                query_.reset();
                secondsToPoll_ = 0;
            }
    }
}

// 0 stands for the switch's own clock, 1 and 2 for the server that last answered.
void SwitchClock::setTimeSource(int source)
{
    store_.put(instanceOf(mib::kTimeSource), Value::ofInteger(source));
}

void SwitchClock::tick()
{
    // Turning SNTP off keeps the offset reached so far; only the reported source changes. The
    // cleared countdown lets polling start on the first tick after it is enabled again.
    if (integerOf(mib::kSntpState) != kSntpEnabled) {
        query_.reset();
        secondsToPoll_ = 0;
        setTimeSource(0);
        return;
    }
    if (query_) {
        // The answer is read before the time limit is counted down, so one that arrives in the
        // last second still counts. Success clears query_, hence the second test.
        receiveAnswer();
        if (query_ && --query_->secondsLeft <= 0)
            queryFailed();
        return;
    }
    // With an interval of 720, the 720th tick after the last result sends the next query.
    if (--secondsToPoll_ <= 0)
        startQuery(1);
}

// Tries the given server and those after it until one query has been sent. Called with 3, as after
// a failure of server 2, it skips the loop and falls back to the own clock.
void SwitchClock::startQuery(int server)
{
    for (; server <= 2; ++server) {
        const std::string address = octetsOf(server == 1 ? mib::kSntpServer1 : mib::kSntpServer2);
        if (address.size() != 4 || address == std::string(4, '\0'))
            continue;
        if (const auto refusal = sntp_.policy.refusalForOctets(address)) {
            snmp_log(LOG_WARNING, "kxt5110-sim: SNTP server %d not queried: %s\n", server, refusal->c_str());
            continue;
        }
        // The octets are already in network byte order, so they are copied without conversion.
        std::uint32_t target;
        std::memcpy(&target, address.data(), 4);
        // The socket is opened on the first query and reused until the destructor closes it.
        // Non-blocking mode keeps a tick from waiting on the network.
        if (socket_ < 0)
            socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socket_ < 0) {
            snmp_log(LOG_ERR, "kxt5110-sim: SNTP socket: %s\n", std::strerror(errno));
            // Leaves the loop instead of trying the other server, which would need the same
            // socket.
            break;
        }
        std::array<unsigned char, kNtpPacketBytes> packet{};
        packet[0] = kClientRequest;
        // The stamp only identifies the query: the server echoes it as the origin stamp. The
        // host's clock is enough for that, as the new offset isn't computed from it.
        const std::uint64_t stamp = ntpStampOf(system_clock::now());
        for (std::size_t i = 0; i < 8; ++i)
            packet[kTransmitStampOffset + i] = static_cast<unsigned char>(stamp >> (56 - 8 * i));
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(static_cast<std::uint16_t>(sntp_.port));
        to.sin_addr.s_addr = target;
        if (::sendto(socket_, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
            snmp_log(LOG_WARNING, "kxt5110-sim: SNTP query to server %d: %s\n", server, std::strerror(errno));
            continue;
        }
        query_ = Query{server, target, stamp, kSntpAnswerSeconds};
        return;
    }
    // Neither server can be asked: the switch keeps its own clock.
    setTimeSource(0);
    // Waits a full interval before starting again with server 1.
    secondsToPoll_ = static_cast<int>(integerOf(mib::kSntpPollInterval));
}

void SwitchClock::receiveAnswer()
{
    std::array<unsigned char, 512> packet;
    // Reads until a matching answer is found or nothing is waiting, so stale or foreign packets
    // don't use up the tick. A match needs at least 48 bytes, server mode in the low three bits
    // and a stratum from 1 to 15.
    for (;;) {
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const auto received = ::recvfrom(socket_, packet.data(), packet.size(), MSG_DONTWAIT,
                                         reinterpret_cast<sockaddr*>(&from), &fromLength);
        // Nothing has arrived yet; the query stays open and tick() counts its time down.
        if (received < 0)
            return;
        // Only the queried server's answer to this very query counts.
        if (from.sin_addr.s_addr != query_->address || ntohs(from.sin_port) != sntp_.port ||
            static_cast<std::size_t>(received) < kNtpPacketBytes || (packet[0] & 7) != kServerMode ||
            packet[1] == 0 || packet[1] > 15 || stampAt(packet.data(), kOriginStampOffset) != query_->sentStamp)
            continue;
        const std::uint64_t serverStamp = stampAt(packet.data(), kTransmitStampOffset);
        // A zero transmit stamp carries no time, so the packet is ignored and the wait goes on.
        if (serverStamp == 0)
            continue;
        querySucceeded(serverStamp);
        return;
    }
}

void SwitchClock::querySucceeded(std::uint64_t serverStamp)
{
    // The server's transmit time is taken as the present moment: a server five seconds ahead of
    // the host gives an offset of +5 seconds.
    offset_ = timeOfNtpStamp(serverStamp) - system_clock::now();
    // Has to come before the reset, since the server number is read from the query.
    setTimeSource(query_->server);
    query_.reset();
    secondsToPoll_ = static_cast<int>(integerOf(mib::kSntpPollInterval));
}

void SwitchClock::queryFailed()
{
    // The number is saved before the query is cleared. After server 1 this asks server 2 within
    // the same tick.
    const int next = query_->server + 1;
    query_.reset();
    startQuery(next);
}

}  // namespace kxt::agent
