#pragma once
// A DateAndTime value (RFC 2579): the 11 octets and the library's text form
// "2009-3-7,8:5:0.0" with ",+8:0" added when there is an offset from UTC.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class VnDateTime {
public:
    static constexpr size_t kOctets = 11;
    static constexpr size_t kOctetsWithoutZone = 8; // the form without offset

    // The current local date and time, deci-seconds 0, offset +0:0.
    VnDateTime();
    // All fields 0 and '+', then "%d-%d-%d,%d:%d:%d.%d,+%d:%d", the same with
    // '-', or "%d-%d-%d,%d:%d:%d.%d" whose unread fields stay 0. Numbers too
    // big for their field are cut to the field's width.
    explicit VnDateTime(std::string_view text);
    // The same reading, but nothing when a number does not fit its field.
    static std::optional<VnDateTime> FromTextChecked(std::string_view text);
    // 11 octets, or the 8 of a value without offset; other lengths give nothing.
    static std::optional<VnDateTime> FromOctets(std::string_view octets);

    std::string Format() const;
    // The 11 octets, year most significant byte first.
    std::string ToOctets() const;

    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    uint8_t deciSeconds = 0;
    char direction = '+';
    uint8_t utcHours = 0;
    uint8_t utcMinutes = 0;

private:
    struct Zeroed {};
    explicit VnDateTime(Zeroed) {}
};
