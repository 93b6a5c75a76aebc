#pragma once
// Where the simulated switch may open connections of its own (file transfer,
// mail, system log, time servers). A switch started for tests or demonstrations
// must never reach out of the machine by accident: every outbound target is
// refused unless it is a loopback address (127.0.0.0/8, ::1), or the switch
// was started with --allow-remote.
#include <optional>
#include <string>
#include <string_view>

namespace kxt::agent {

struct AgentOptions;

class OutboundPolicy {
public:
    explicit OutboundPolicy(bool allowRemote = false) : allowRemote_(allowRemote) {}
    static OutboundPolicy from(const AgentOptions& options);

    // Empty when the switch may send to `address` (numeric IPv4 or IPv6 text);
    // otherwise the reason it may not, ready for the switch's log. Host names
    // are always refused: what they resolve to is outside the switch's control.
    std::optional<std::string> refusal(std::string_view address) const;
    bool permits(std::string_view address) const { return !refusal(address); }
    // The same for an IpAddress (4 octets) or InetAddressIPv6 (16 octets) value.
    std::optional<std::string> refusalForOctets(std::string_view octets) const;

    bool allowsRemote() const { return allowRemote_; }

private:
    bool allowRemote_;
};

// True for any address of 127.0.0.0/8, ::1 and IPv4-mapped 127.x.y.z.
bool isLoopbackAddress(std::string_view address);
// "192.168.0.1" or "fe80::1" from 4 or 16 raw octets; empty for any other length.
std::string addressTextOf(std::string_view octets);

}  // namespace kxt::agent
