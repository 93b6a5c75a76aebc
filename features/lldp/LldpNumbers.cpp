/*
 * Turns typed decimal text into a 64-bit number, or into nothing when the text is refused, and
 * words the refusal.
 */
#include "features/lldp/LldpNumbers.h"

#include <charconv>

std::optional<std::int64_t> ParseLldpNumber(const std::string &text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    if (first == std::string::npos)
        return std::nullopt;
    const char *begin = text.data() + first;
    const char *end = text.data() + last + 1;
    // std::from_chars takes a minus sign but no plus, so a plus is stepped over first.
    if (*begin == '+')
        ++begin;
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value, 10);
    // Stopping short of the end refuses "12a"; a value beyond 64 bits comes back as an error.
    if (error != std::errc() || stop != end || begin == end)
        return std::nullopt;
    return value;
}

std::string NotANumberMessage(const std::string &text) { return "'" + text + "' is not a valid integer value"; }
