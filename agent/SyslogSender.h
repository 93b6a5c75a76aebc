#pragma once
// The switch's log lines as BSD syslog datagrams (RFC 3164) over UDP:
// "<PRI>Mmm dd hh:mm:ss HOST TAG: MESSAGE", PRI = facility * 8 + severity.
#include <cstdint>
#include <string>

namespace kxt::agent {

// Syslog severities the switch logs with (RFC 5424 numbers).
enum class LogSeverity : int { Error = 3, Warning = 4, Notice = 5, Informational = 6 };

// local0 .. local7 are facilities 16 to 23.
inline constexpr int kLocalFacilityBase = 16;

std::string syslogDatagram(int facility, LogSeverity severity, const std::string& host, const std::string& message);

class SyslogSender {
public:
    SyslogSender();
    ~SyslogSender();
    SyslogSender(const SyslogSender&) = delete;
    SyslogSender& operator=(const SyslogSender&) = delete;

    // Sends one datagram to `address` (numeric IPv4 text); empty on success,
    // otherwise the system's message.
    std::string send(const std::string& address, std::uint16_t port, const std::string& datagram);

private:
    int socket_ = -1;
};

}  // namespace kxt::agent
