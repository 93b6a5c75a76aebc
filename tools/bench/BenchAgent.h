#pragma once
// The "--agent ADDR:PORT" argument shared by the benchmark programs.

#include <cstdint>
#include <string>

// Splits ADDR:PORT (the last colon separates the port); false when the text
// has no port.
inline bool ParseAgentArgument(const std::string &text, std::string &address, uint16_t &port) {
    const auto colon = text.rfind(':');
    if (colon == std::string::npos)
        return false;
    address = text.substr(0, colon);
    port = static_cast<uint16_t>(std::stoi(text.substr(colon + 1)));
    return true;
}
