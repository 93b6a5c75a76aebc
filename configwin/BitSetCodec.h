#pragma once
// A BITS value of a MIB shown as the names of its set bits.
//
// The switch sends such a value as an octet string whose value text is hex
// (two digits per octet). The windows show it as one blank followed by the
// names of the set bits joined by commas, in the table's order (" bridge,router");
// with no bit set the text is the single blank.
//
// Only the first octet is read: every named bit lives there, and a value of
// two or more octets ("2800") reads as its first octet (0x28), not as one
// large number. Writing turns the names back into one octet, so an empty
// selection writes "00".

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// One named bit of the first octet; 0x80 is the first bit of the MIB's BITS.
struct BitName {
    std::uint8_t mask;
    std::string_view name;
};

class BitSetCodec {
public:
    BitSetCodec(std::initializer_list<BitName> names) : names_(names) {}

    // The first octet of a hex value text (0 when the text starts with no hex digit).
    static std::uint8_t FirstOctet(std::string_view hexText);

    // Value text to name text: " name1,name2" or " ".
    std::string Decode(std::string_view hexText) const;

    // Name text to value text: every name occurring anywhere in the text sets
    // its bit; the result is the one octet as two hex digits ("F0", "00").
    std::string Encode(std::string_view nameText) const;

    // The name text of the given names in the table's order, whichever order
    // they come in; names not in the table are dropped.
    std::string Join(const std::vector<std::string> &names) const;

    // True when `name` occurs in the name text.
    static bool Contains(std::string_view nameText, std::string_view name);

    const std::vector<BitName> &Names() const { return names_; }

private:
    std::string JoinMask(std::uint8_t bits) const;

    std::vector<BitName> names_;
};
