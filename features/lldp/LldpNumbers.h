#pragma once
// Numbers typed into the LLDP windows. They are decimal, leading zeros
// included ("030" is thirty, never an octal 24); anything that is not a
// decimal number is refused with the platform's conversion message.

#include <cstdint>
#include <optional>
#include <string>

std::optional<std::int64_t> ParseLldpNumber(const std::string &text);

// "'TEXT' is not a valid integer value"
std::string NotANumberMessage(const std::string &text);
