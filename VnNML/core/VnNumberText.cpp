/*
 * Strict conversions between text and numbers, IPv4 addresses and object identifiers. The parsers
 * trim outer blanks, except ParseDigitRun, and give nothing unless the whole remaining text fits.
 * Integers and address parts go through ParseDigits, so signs are dealt with by the callers and an
 * empty part is refused.
 */
#include "VnNML/core/VnNumberText.h"

#include <charconv>
#include <cstdio>

std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

namespace {

// The whole text as one number, or nothing (overflow included).
template <typename Number>
std::optional<Number> FromWholeText(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    Number value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" converts without error;
    // comparing end with the text's end refuses it.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Digits only: from_chars takes no '+' and, for unsigned numbers, no '-'.
std::optional<uint64_t> ParseDigits(std::string_view digits) { return FromWholeText<uint64_t>(digits); }

} // namespace

std::optional<uint64_t> ParseDigitRun(std::string_view digits, uint64_t max) {
    const auto value = ParseDigits(digits);
    if (!value || *value > max)
        return std::nullopt;
    return value;
}

std::optional<int64_t> ParseSignedText(std::string_view text, int64_t min, int64_t max) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto magnitude = ParseDigits(text);
    if (!magnitude)
        return std::nullopt;
    // Compare in the unsigned domain so that INT64_MIN stays reachable.
    if (negative) {
        // Subtracting from 0 in unsigned arithmetic gives the size of min: for -128 it is 128, so
        // "-128" passes and "-129" does not.
        if (min >= 0 ? *magnitude != 0 : *magnitude > 0 - static_cast<uint64_t>(min))
            return std::nullopt;
        // Negating before the cast avoids signed overflow for 9223372036854775808, whose positive
        // value int64_t cannot hold.
        return static_cast<int64_t>(0 - *magnitude);
    }
    // A negative max must be caught first, since the cast would turn it into a huge limit.
    if (max < 0 || *magnitude > static_cast<uint64_t>(max))
        return std::nullopt;
    return static_cast<int64_t>(*magnitude);
}

std::optional<uint64_t> ParseUnsignedText(std::string_view text, uint64_t max) {
    text = TrimBlanks(text);
    // A '-' is left in place and makes the digit parser refuse the text.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return ParseDigitRun(text, max);
}

std::optional<double> ParseRealText(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return FromWholeText<double>(text);
}

std::string RealToText(double value) {
    char buffer[64];
    // Without a format or precision, to_chars writes the shortest text that reads back as the same
    // double, independent of the locale.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::optional<std::array<uint8_t, 4>> ParseDottedIPv4(std::string_view text) {
    text = TrimBlanks(text);
    std::array<uint8_t, 4> address{};
    for (size_t i = 0; i < address.size(); ++i) {
        const size_t dot = text.find('.');
        const bool last = i + 1 == address.size();
        // The first three parts need a dot after them and the fourth must have none, which refuses
        // both "1.2.3" and "1.2.3.4.5".
        if (last != (dot == std::string_view::npos))
            return std::nullopt;
        const std::string_view part = last ? text : text.substr(0, dot);
        // Leading zeros are allowed within three digits and read as decimal: "010" is 10, while
        // "0010" is refused.
        if (part.size() > 3)
            return std::nullopt;
        const auto number = ParseDigits(part);
        if (!number || *number > 255)
            return std::nullopt;
        address[i] = static_cast<uint8_t>(*number);
        if (!last)
            text.remove_prefix(dot + 1);
    }
    return address;
}

std::string DottedIPv4(std::string_view bytes) {
    // Requires at least four bytes, as the size is not checked. The casts keep bytes above 127
    // from printing as negative numbers.
    const auto b = [&](size_t i) { return static_cast<unsigned>(static_cast<uint8_t>(bytes[i])); };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%u.%u.%u.%u", b(0), b(1), b(2), b(3));
    return buffer;
}

std::optional<std::vector<uint32_t>> ParseDottedOid(std::string_view text) {
    text = TrimBlanks(text);
    // One leading dot is accepted, so ".1.3.6" equals "1.3.6"; a second one leaves an empty part
    // and is refused.
    if (!text.empty() && text.front() == '.')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::vector<uint32_t> oid;
    while (true) {
        const size_t dot = text.find('.');
        // With no dot left, substr takes the rest of the text as the last sub-identifier.
        const auto number = ParseDigits(text.substr(0, dot));
        if (!number || *number > UINT32_MAX)
            return std::nullopt;
        oid.push_back(static_cast<uint32_t>(*number));
        if (dot == std::string_view::npos)
            return oid;
        text.remove_prefix(dot + 1);
    }
}

void FormatDottedOid(const std::vector<uint32_t> &oid, std::string &text) {
    // Every binding of every row of a walk passes here: the text is written
    // into the caller's buffer in one go, not built from a string per
    // sub-identifier.
    text.resize(oid.size() * 11);
    char *out = text.data();
    char *const end = out + text.size();
    for (size_t i = 0; i < oid.size(); ++i) {
        if (i)
            *out++ = '.';
        out = std::to_chars(out, end, oid[i]).ptr;
    }
    // Cuts the text to what was written: {1, 3, 6} reserves 33 characters and keeps 5. An empty
    // identifier gives an empty text.
    text.resize(static_cast<size_t>(out - text.data()));
}

std::string DottedOid(const std::vector<uint32_t> &oid) {
    std::string text;
    FormatDottedOid(oid, text);
    return text;
}
