/*
 * Maps syntax codes to their SNMP wire types and lengths, and converts values to and from text.
 * parseValue() reads the readable form, while toStateText() and fromStateText() form a pair for
 * saved state in which octets are always hex. The conversions branch on wireKind(), so a syntax
 * code has to be classified there before its values can be parsed or written correctly. Malformed
 * numbers, hex and IPv4 texts raise std::invalid_argument.
 */
#include "agent/Value.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <charconv>
#include <stdexcept>

namespace kxt::agent {

// The functions below treat a code they do not list as octets, so this is the one place that tells
// an unknown code from an octet type. A new syntax must be added here too.
bool isKnownSyntax(int syntax)
{
    switch (syntax) {
    case kInteger: case kBitString: case kOctetString: case kObjectId: case kIpAddress:
    case kCounter: case kGauge: case kTimeTicks: case kCounter64: case kMacAddress:
    case kDateTime: case kDisplayString: case kIpv6Address:
        return true;
    default:
        return false;
    }
}

WireKind wireKind(int syntax)
{
    switch (syntax) {
    case kInteger: return WireKind::Integer;
    case kCounter: case kGauge: case kTimeTicks: return WireKind::Unsigned;
    case kCounter64: return WireKind::Counter64;
    case kObjectId: return WireKind::ObjectId;
    case kIpAddress: return WireKind::IpAddress;
    // Bit strings, MAC and IPv6 addresses, dates and display strings all travel as plain octets.
    default: return WireKind::Octets;
    }
}

unsigned char asnType(int syntax)
{
    switch (syntax) {
    case kInteger: return ASN_INTEGER;
    case kObjectId: return ASN_OBJECT_ID;
    case kIpAddress: return ASN_IPADDRESS;
    case kCounter: return ASN_COUNTER;
    case kGauge: return ASN_GAUGE;
    case kTimeTicks: return ASN_TIMETICKS;
    case kCounter64: return ASN_COUNTER64;
    // Must agree with wireKind(): what is Octets there has to be an octet string here.
    default: return ASN_OCTET_STR;
    }
}

LengthRange naturalLength(int syntax)
{
    switch (syntax) {
    case kMacAddress: return {6, 6};
    case kIpv6Address: return {16, 16};
    // An SNMP DateAndTime has 8 bytes without a time zone and 11 with one. The range also lets 9
    // and 10 through.
    case kDateTime: return {8, 11};
    case kIpAddress: return {4, 4};
    case kDisplayString: return {0, 255};
    default: return {0, 65535};
    }
}

std::string toHex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The unsigned type keeps the shift from working on a negative number, which would index
    // outside the digits. Byte 10 gives "0A", so each byte takes two characters.
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

static int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string fromHex(std::string_view hex)
{
    std::string bytes;
    // Holds the first digit of a byte until its second one arrives; -1 means that none is waiting.
    int high = -1;
    for (char c : hex) {
        // Separators are skipped wherever they stand, so "00:1a-2B" and "001A2B" give the same
        // three bytes.
        if (c == ' ' || c == ':' || c == '-')
            continue;
        const int digit = hexDigit(c);
        if (digit < 0)
            throw std::invalid_argument("not a hex digit in \"" + std::string(hex) + "\"");
        if (high < 0) {
            high = digit;
        } else {
            bytes += static_cast<char>(high << 4 | digit);
            high = -1;
        }
    }
    // A digit still waiting at the end means half a byte, which is refused instead of being
    // padded.
    if (high >= 0)
        throw std::invalid_argument("odd number of hex digits in \"" + std::string(hex) + "\"");
    return bytes;
}

static std::uint64_t parseNumber(std::string_view text, bool allowSign)
{
    std::uint64_t value = 0;
    std::int64_t signedValue = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    std::from_chars_result result{};
    if (allowSign && !text.empty() && text.front() == '-') {
        result = std::from_chars(first, last, signedValue);
        // A negative number travels in the unsigned result as its two's complement, and
        // parseValue() casts it back: "-5" returns as -5.
        value = static_cast<std::uint64_t>(signedValue);
    } else {
        result = std::from_chars(first, last, value);
    }
    // The whole text has to be used up, so "12x" fails, and so does a number too large for 64
    // bits. A minus sign where none is allowed fails as well, because from_chars takes no sign for
    // unsigned types.
    if (result.ec != std::errc() || result.ptr != last || text.empty())
        throw std::invalid_argument("not a number: \"" + std::string(text) + "\"");
    return value;
}

static std::string parseIpv4(std::string_view text)
{
    // A dotted address has the shape of an object identifier with four numbers, so the same parser
    // splits it. Each part then has to fit in one byte, and the bytes keep the written order.
    const auto parts = parseOid(text);
    if (!parts || parts->size() != 4)
        throw std::invalid_argument("not an IPv4 address: \"" + std::string(text) + "\"");
    std::string bytes;
    for (auto part : *parts) {
        if (part > 255)
            throw std::invalid_argument("not an IPv4 address: \"" + std::string(text) + "\"");
        bytes += static_cast<char>(part);
    }
    return bytes;
}

Value parseValue(int syntax, std::string_view text)
{
    // Without this test an unknown code would pass through wireKind() as octets and be read as
    // hex.
    if (!isKnownSyntax(syntax))
        throw std::invalid_argument("unknown syntax code " + std::to_string(syntax));
    switch (wireKind(syntax)) {
    case WireKind::Integer:
        return Value::ofInteger(static_cast<std::int64_t>(parseNumber(text, true)));
    case WireKind::Unsigned:
    case WireKind::Counter64:
        return Value::ofNumber(syntax, parseNumber(text, false));
    case WireKind::ObjectId:
        return Value::ofOid(oidOf(text));
    case WireKind::IpAddress:
        return Value::ofOctets(syntax, parseIpv4(text));
    case WireKind::Octets:
        break;
    }
    // Display strings are taken literally, and the other octet types are read as hex: "4D" is two
    // characters for the first and one byte for the others.
    if (syntax == kDisplayString)
        return Value::ofOctets(syntax, std::string(text));
    return Value::ofOctets(syntax, fromHex(text));
}

std::string toStateText(const Value& value)
{
    switch (wireKind(value.syntax)) {
    case WireKind::Integer:
        return std::to_string(value.integer());
    case WireKind::Unsigned:
    case WireKind::Counter64:
        return std::to_string(value.number);
    case WireKind::ObjectId:
        return toString(value.oid);
    case WireKind::IpAddress:
    case WireKind::Octets:
        break;
    }
    // Display strings are written as hex as well, so control characters and line breaks cannot
    // disturb the text: "Mon" becomes "4D6F6E".
    return toHex(value.octets);
}

Value fromStateText(int syntax, std::string_view text)
{
    // Octets and IP addresses must not go to parseValue(), which would take a display string's hex
    // digits as its text and expect a dotted IP address.
    if (wireKind(syntax) == WireKind::Octets || wireKind(syntax) == WireKind::IpAddress)
        return Value::ofOctets(syntax, fromHex(text));
    return parseValue(syntax, text);
}

}  // namespace kxt::agent
