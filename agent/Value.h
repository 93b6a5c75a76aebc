#pragma once
// Values held by the simulated switch, tagged with the module's syntax codes so
// that object tables can be shared with the module's own descriptor tables.
#include "agent/Oid.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kxt::agent {

// The module's syntax codes (the SNMP application tags where one exists).
enum Syntax : int {
    kInteger = 2,
    kBitString = 3,
    kOctetString = 4,
    kObjectId = 6,
    kIpAddress = 64,
    kCounter = 65,
    kGauge = 66,
    kTimeTicks = 67,
    kCounter64 = 70,
    kMacAddress = 73,
    kDateTime = 74,
    kDisplayString = 76,
    kIpv6Address = 77,
};

enum class WireKind { Integer, Unsigned, Counter64, Octets, ObjectId, IpAddress };

struct Value {
    int syntax = kInteger;
    std::uint64_t number = 0;  // integers are kept as two's complement of int64
    std::string octets;         // octet-string syntaxes and IpAddress (4 bytes)
    Oid oid;                    // object identifiers

    std::int64_t integer() const { return static_cast<std::int64_t>(number); }
    bool operator==(const Value&) const = default;

    static Value ofInteger(std::int64_t v) { return Value{kInteger, static_cast<std::uint64_t>(v), {}, {}}; }
    static Value ofNumber(int syntax, std::uint64_t v) { return Value{syntax, v, {}, {}}; }
    static Value ofOctets(int syntax, std::string bytes) { return Value{syntax, 0, std::move(bytes), {}}; }
    static Value ofOid(Oid oid) { return Value{kObjectId, 0, {}, std::move(oid)}; }
};

bool isKnownSyntax(int syntax);
WireKind wireKind(int syntax);
// The ASN.1 / application tag this syntax travels as (net-snmp's ASN_* values).
unsigned char asnType(int syntax);

// Length range of an octet-string syntax when a table gives none.
struct LengthRange { std::size_t min, max; };
LengthRange naturalLength(int syntax);

// Text form used in the object tables and the state file: decimal numbers,
// dotted identifiers and IPv4 addresses, hex (separators allowed) for octet
// strings, the plain characters for display strings.
Value parseValue(int syntax, std::string_view text);
// Inverse of parseValue for the state file, where display strings go as hex too
// so that spaces and line ends survive.
std::string toStateText(const Value& value);
Value fromStateText(int syntax, std::string_view text);

std::string toHex(std::string_view bytes);
std::string fromHex(std::string_view hex);  // throws std::invalid_argument

}  // namespace kxt::agent
