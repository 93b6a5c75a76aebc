/*
 * Converts a date and time between text, octets and separate fields. Both text readers go through
 * ScanDateTimeText, which tries the layout with '+', then the one with '-', then the one without
 * offset, and takes its numbers from ScanNumbers as wide integers. Narrowing to the field widths
 * comes last, so FromTextChecked can test the numbers before the constructor cuts them. Format and
 * ToOctets write the fields as they stand, without comparing them with the calendar.
 */
#include "VnNML/core/VnDateTime.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace {

using Numbers = std::array<int64_t, 9>;

// A reading of scanf's "%d" and literal characters that cannot overflow:
// numbers saturate, so a range check still sees that they are too big.
int ScanNumbers(std::string_view text, std::string_view pattern, Numbers &out) {
    int read = 0;
    size_t t = 0;
    for (size_t p = 0; p < pattern.size(); ++p) {
        if (pattern[p] != '%') {
            if (t >= text.size() || text[t] != pattern[p])
                return read;
            ++t;
            continue;
        }
        ++p; // the 'd' of "%d"
        while (t < text.size() && (text[t] == ' ' || text[t] == '\t'))
            ++t;
        bool negative = false;
        if (t < text.size() && (text[t] == '-' || text[t] == '+'))
            negative = text[t++] == '-';
        if (t >= text.size() || text[t] < '0' || text[t] > '9')
            return read;
        int64_t value = 0;
        // Growth stops once the value has passed 100000000000, far below the 64-bit limit yet far
        // above what a field can hold.
        for (; t < text.size() && text[t] >= '0' && text[t] <= '9'; ++t)
            value = value > 100000000000LL ? value : value * 10 + (text[t] - '0');
        out[read++] = negative ? -value : value;
    }
    // Both offset patterns end in a number, so a count of 9 means the whole pattern matched; text
    // left over after it is ignored.
    return read;
}

template <typename Field>
bool Fits(int64_t value) {
    // ~Field{0} is promoted to int and gives -1; the cast back to Field turns that into 255 or
    // 65535.
    return value >= 0 && value <= static_cast<int64_t>(static_cast<Field>(~Field{0}));
}

} // namespace

VnDateTime::VnDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    year = static_cast<uint16_t>(local.tm_year + 1900);
    month = static_cast<uint8_t>(local.tm_mon + 1);
    day = static_cast<uint8_t>(local.tm_mday);
    hour = static_cast<uint8_t>(local.tm_hour);
    minutes = static_cast<uint8_t>(local.tm_min);
    seconds = static_cast<uint8_t>(local.tm_sec);
}

namespace {

struct Scanned {
    Numbers numbers{};
    char direction = '+';
};

Scanned ScanDateTimeText(std::string_view text) {
    Scanned s;
    if (ScanNumbers(text, "%d-%d-%d,%d:%d:%d.%d,+%d:%d", s.numbers) == 9)
        return s;
    s.numbers = {};
    if (ScanNumbers(text, "%d-%d-%d,%d:%d:%d.%d,-%d:%d", s.numbers) == 9) {
        s.direction = '-';
        return s;
    }
    // A text ending in ",-8" stops after eight numbers, and the next pattern reads seven; without
    // this reset the 8 would survive as an hour offset.
    s.numbers = {};
    ScanNumbers(text, "%d-%d-%d,%d:%d:%d.%d", s.numbers);
    return s;
}

} // namespace

VnDateTime::VnDateTime(std::string_view text) : VnDateTime(Zeroed{}) {
    const Scanned s = ScanDateTimeText(text);
    const auto &n = s.numbers;
    year = static_cast<uint16_t>(n[0]);
    month = static_cast<uint8_t>(n[1]);
    day = static_cast<uint8_t>(n[2]);
    hour = static_cast<uint8_t>(n[3]);
    minutes = static_cast<uint8_t>(n[4]);
    seconds = static_cast<uint8_t>(n[5]);
    deciSeconds = static_cast<uint8_t>(n[6]);
    direction = s.direction;
    utcHours = static_cast<uint8_t>(n[7]);
    utcMinutes = static_cast<uint8_t>(n[8]);
}

std::optional<VnDateTime> VnDateTime::FromTextChecked(std::string_view text) {
    const Scanned s = ScanDateTimeText(text);
    if (!Fits<uint16_t>(s.numbers[0]))
        return std::nullopt;
    // Width is tested here, not the calendar: a month of 13 passes, and an empty text gives a
    // value with all numbers 0.
    for (size_t i = 1; i < s.numbers.size(); ++i)
        if (!Fits<uint8_t>(s.numbers[i]))
            return std::nullopt;
    return VnDateTime(text);
}

std::optional<VnDateTime> VnDateTime::FromOctets(std::string_view octets) {
    if (octets.size() != kOctets && octets.size() != kOctetsWithoutZone)
        return std::nullopt;
    const auto b = [&](size_t i) { return static_cast<uint8_t>(octets[i]); };
    VnDateTime t{Zeroed{}};
    // Octets pass through uint8_t because a plain char may be negative: 07 D9 gives 7 * 256 + 217
    // = 2009.
    t.year = static_cast<uint16_t>(b(0) << 8 | b(1));
    t.month = b(2);
    t.day = b(3);
    t.hour = b(4);
    t.minutes = b(5);
    t.seconds = b(6);
    t.deciSeconds = b(7);
    if (octets.size() == kOctets) {
        t.direction = octets[8];
        t.utcHours = b(9);
        t.utcMinutes = b(10);
    }
    return t;
}

std::string VnDateTime::Format() const {
    char buffer[96];
    int n = std::snprintf(buffer, sizeof buffer, "%d-%d-%d,%d:%d:%d.%d", year, month, day, hour,
                          minutes, seconds, deciSeconds);
    // n is the length already written, so the offset overwrites the terminating null. The widest
    // field values need 38 characters, well within the buffer.
    if ((utcHours != 0 || utcMinutes != 0) && (direction == '+' || direction == '-'))
        std::snprintf(buffer + n, sizeof buffer - n, ",%c%d:%d", direction, utcHours, utcMinutes);
    return buffer;
}

std::string VnDateTime::ToOctets() const {
    const uint8_t octets[kOctets] = {
        static_cast<uint8_t>(year >> 8), static_cast<uint8_t>(year & 0xFF), month, day, hour,
        minutes, seconds, deciSeconds, static_cast<uint8_t>(direction), utcHours, utcMinutes,
    };
    // The explicit length keeps octets that are 0, which would otherwise end the string.
    return std::string(reinterpret_cast<const char *>(octets), kOctets);
}
