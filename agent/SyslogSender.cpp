/*
 * Builds syslog datagrams and sends them over one UDP socket, which the constructor opens and the
 * destructor closes. Formatting and sending are separate steps: send transmits the bytes it is
 * given unchanged.
 */
#include "agent/SyslogSender.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace kxt::agent {

std::string syslogDatagram(int facility, LogSeverity severity, const std::string& host, const std::string& message)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    // %e pads a one-digit day with a space, as RFC 3164 asks, so the stamp keeps its width.
    std::strftime(stamp, sizeof stamp, "%b %e %H:%M:%S", &local);
    // Facility 16 with severity Warning gives 16 * 8 + 4 = 132.
    const int priority = facility * 8 + static_cast<int>(severity);
    // The host part is one word in RFC 3164.
    std::string word = host.empty() ? "switch" : host;
    // A space would end the host field early, so "core switch" becomes "core_switch".
    for (char& c : word)
        if (c == ' ' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    return "<" + std::to_string(priority) + ">" + stamp + " " + word + " kxt5110: " + message;
}

// A failed open leaves a negative descriptor, which send reports on each call.
SyslogSender::SyslogSender() : socket_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}

SyslogSender::~SyslogSender()
{
    if (socket_ >= 0)
        ::close(socket_);
}

std::string SyslogSender::send(const std::string& address, std::uint16_t port, const std::string& datagram)
{
    if (socket_ < 0)
        return "no UDP socket for the system log";
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &target.sin_addr) != 1)
        return "not an IPv4 address: " + address;
    // MSG_DONTWAIT makes a full send buffer an error instead of a wait.
    if (::sendto(socket_, datagram.data(), datagram.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&target),
                 sizeof target) < 0)
        return std::strerror(errno);
    return {};
}

}  // namespace kxt::agent
