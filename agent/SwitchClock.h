#pragma once
// The switch's clock (enterprise time group enterpriseRoot.12.10): the date
// and time it keeps, its time zone and summer-time rule, and its SNTP client.
//
// The clock runs as an offset from the host's clock. Setting the current
// clock moves the offset; a reply from a configured SNTP server moves it too
// and names that server as the time source. Reads see the local time: the
// kept UTC time plus the zone and, inside the summer-time rule, its offset.
//
// The SNTP client never blocks the agent: a query goes out on one tick and
// its answer is taken on a later one; a server that stays silent for
// kSntpAnswerSeconds gives way to the second server, and the clock keeps
// running on its own when neither answers.
#include "agent/OutboundPolicy.h"
#include "agent/SetTransaction.h"
#include "VnNML/core/VnEnterprise.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kxt::agent {

namespace mib {
inline constexpr const char* kTimeCapacity = ENTERPRISE_ROOT ".12.10.1";
inline constexpr const char* kCurrentClock = ENTERPRISE_ROOT ".12.10.2";
inline constexpr const char* kClockResetOnReboot = ENTERPRISE_ROOT ".12.10.3";
inline constexpr const char* kCurrentTimeText = ENTERPRISE_ROOT ".12.10.10.1";
inline constexpr const char* kUpTimeText = ENTERPRISE_ROOT ".12.10.10.2";
inline constexpr const char* kBootTimeText = ENTERPRISE_ROOT ".12.10.10.3";
inline constexpr const char* kTimeZone = ENTERPRISE_ROOT ".12.10.10.4";
inline constexpr const char* kSntpState = ENTERPRISE_ROOT ".12.10.11.1";
inline constexpr const char* kTimeSource = ENTERPRISE_ROOT ".12.10.11.2";
inline constexpr const char* kSntpServer1 = ENTERPRISE_ROOT ".12.10.11.3";
inline constexpr const char* kSntpServer2 = ENTERPRISE_ROOT ".12.10.11.4";
inline constexpr const char* kSntpPollInterval = ENTERPRISE_ROOT ".12.10.11.5";
inline constexpr const char* kSummerTimeStatus = ENTERPRISE_ROOT ".12.10.12.1";
inline constexpr const char* kSummerTimeOffset = ENTERPRISE_ROOT ".12.10.12.2";
inline constexpr const char* kRepeatStart = ENTERPRISE_ROOT ".12.10.12.3";
inline constexpr const char* kRepeatEnd = ENTERPRISE_ROOT ".12.10.12.4";
inline constexpr const char* kAnnualStart = ENTERPRISE_ROOT ".12.10.12.5";
inline constexpr const char* kAnnualEnd = ENTERPRISE_ROOT ".12.10.12.6";
}  // namespace mib

// Registers the time group's scalars.
void registerTimeObjects(ObjectStore& store);

// A DateAndTime value (8 or 11 octets) as set: its fields read as a time
// point, and the UTC offset it gives. An offset of +0:0 counts as none: the
// time is then the switch's local time. Nothing when a field is out of range
// or the date does not exist (31 April, 29 February outside leap years).
struct ClockSetting {
    std::chrono::system_clock::time_point fields;
    std::optional<int> utcOffsetMinutes;
};
std::optional<ClockSetting> parseDateAndTime(const std::string& octets);

struct SntpOptions {
    unsigned port = 123;  // the servers' port; real servers listen on 123
    OutboundPolicy policy;  // which servers the switch may ask
};

class SwitchClock {
public:
    SwitchClock(ObjectStore& store, SntpOptions sntp);
    ~SwitchClock();
    SwitchClock(const SwitchClock&) = delete;
    SwitchClock& operator=(const SwitchClock&) = delete;

    // Before every request: the clock and the time texts read now.
    void beforeRequest(std::chrono::steady_clock::duration upTime);
    // After a set: a new clock, zone or summer-time rule is taken over, and a
    // changed SNTP setting queries the server at the next tick.
    void committed(const std::vector<Change>& changes);
    // Once a second: the SNTP exchange.
    void tick();

    static constexpr int kSntpAnswerSeconds = 2;

private:
    using SystemTime = std::chrono::system_clock::time_point;
    struct Query {
        int server;              // 1 or 2
        std::uint32_t address;   // network byte order
        std::uint64_t sentStamp; // our transmit time stamp, which the answer must echo
        int secondsLeft;
    };

    SystemTime utcNow() const;
    std::int64_t integerOf(const char* scalar) const;
    std::string octetsOf(const char* scalar) const;
    // Minutes the summer-time rule adds at the local standard time `local`.
    int summerMinutesAt(SystemTime localStandard) const;
    void takeClockSet();
    void startQuery(int server);
    void receiveAnswer();
    void querySucceeded(std::uint64_t serverStamp);
    void queryFailed();
    void setTimeSource(int source);

    ObjectStore& store_;
    SntpOptions sntp_;
    std::chrono::system_clock::duration offset_{};  // switch UTC minus host UTC
    int socket_ = -1;
    std::optional<Query> query_;
    int secondsToPoll_ = 0;  // 0: poll at the next tick
};

}  // namespace kxt::agent
