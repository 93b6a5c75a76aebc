/*
 * Decides from numeric address text, without any name lookup, whether the switch may open a
 * connection to a target. refusal() parses first and applies the loopback test only when remote
 * targets are not allowed; refusalForOctets() turns raw octets into text and hands it to
 * refusal(), so both forms follow one rule.
 */
#include "agent/OutboundPolicy.h"

#include "agent/AgentOptions.h"

#include <arpa/inet.h>
#include <cstring>

namespace kxt::agent {

namespace {

enum class Family { None, V4, V6 };

// Parses numeric text only; inet_pton never resolves names.
Family parseAddress(std::string_view text, unsigned char (&bytes)[16])
{
    const std::string copy(text);
    if (copy.find('\0') != std::string::npos)
        return Family::None;
    if (inet_pton(AF_INET, copy.c_str(), bytes) == 1)
        return Family::V4;
    if (inet_pton(AF_INET6, copy.c_str(), bytes) == 1)
        return Family::V6;
    return Family::None;
}

bool isLoopbackV6(const unsigned char (&bytes)[16])
{
    static const unsigned char loopback[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    static const unsigned char mappedPrefix[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    return std::memcmp(bytes, loopback, 16) == 0 ||
           (std::memcmp(bytes, mappedPrefix, 12) == 0 && bytes[12] == 127);
}

}  // namespace

bool isLoopbackAddress(std::string_view address)
{
    unsigned char bytes[16];
    switch (parseAddress(address, bytes)) {
    case Family::V4:
        return bytes[0] == 127;
    case Family::V6:
        return isLoopbackV6(bytes);
    case Family::None:
        break;
    }
    return false;
}

std::string addressTextOf(std::string_view octets)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (octets.size() == 4)
        return inet_ntop(AF_INET, octets.data(), text, sizeof text) ? text : "";
    if (octets.size() == 16)
        return inet_ntop(AF_INET6, octets.data(), text, sizeof text) ? text : "";
    return {};
}

OutboundPolicy OutboundPolicy::from(const AgentOptions& options)
{
    return OutboundPolicy(options.allowRemote);
}

std::optional<std::string> OutboundPolicy::refusal(std::string_view address) const
{
    unsigned char bytes[16];
    // The parse comes before the allowRemote_ test, so a host name is refused even when remote
    // targets are allowed.
    if (parseAddress(address, bytes) == Family::None)
        return "outbound target \"" + std::string(address) + "\" is not a numeric IP address";
    if (allowRemote_ || isLoopbackAddress(address))
        return std::nullopt;
    return "outbound target " + std::string(address) +
           " is not a loopback address; the switch was not started with --allow-remote";
}

std::optional<std::string> OutboundPolicy::refusalForOctets(std::string_view octets) const
{
    const std::string text = addressTextOf(octets);
    if (text.empty())
        return "outbound target of " + std::to_string(octets.size()) + " octets is not an IP address";
    return refusal(text);
}

}  // namespace kxt::agent
