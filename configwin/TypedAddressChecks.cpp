#include "configwin/TypedAddressChecks.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

// The windows have always looked at no more than an address's worth of text
// ("255.255.255.255"); whatever follows is not examined.
constexpr std::size_t kExaminedLength = 15;

// isdigit and isxdigit know only the ASCII digits, whatever the locale.
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)); }

// A part of digits worth 0 to 255; a zero may not be written with two zeros
// in a row ("0" passes, "00" and "000" do not), other values may carry
// leading zeros.
bool IsOctetPart(std::string_view part) {
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value > 255)
        return false;
    return value != 0 || part.find("00") == std::string_view::npos;
}

} // namespace

DottedIPv4Check CheckDottedIPv4(const std::string &text) {
    if (text.empty())
        return DottedIPv4Check::Fail;
    const std::string_view examined = std::string_view(text).substr(0, kExaminedLength);
    std::size_t partStart = 0;
    int dots = 0;
    for (std::size_t i = 0; i < examined.size(); ++i) {
        const char c = examined[i];
        if (IsDigit(c))
            continue;
        if (c != '.')
            return DottedIPv4Check::Fail;
        if (i == 0 || i + 1 >= examined.size() || !IsDigit(examined[i + 1]))
            return DottedIPv4Check::DotFail;
        ++dots;
        const auto part = examined.substr(partStart, i - partStart);
        if (part.size() >= 4 || !IsOctetPart(part))
            return DottedIPv4Check::Fail;
        partStart = i + 1;
    }
    // The last part has no length limit: 1.1.1.0001 is an address.
    if (!IsOctetPart(examined.substr(partStart)) || dots != 3)
        return DottedIPv4Check::Fail;
    return DottedIPv4Check::Ok;
}

bool CheckFixedHex(const std::string &text, std::size_t length) {
    if (text.size() != length)
        return false;
    for (char c : text)
        if (!IsHexDigit(c))
            return false;
    return true;
}
