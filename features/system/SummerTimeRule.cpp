/*
 * Turns summer-time rules from control values into fixed-width hexadecimal text and back. Encoding
 * checks ranges first and then joins padded fields; decoding checks only the total length and cuts
 * at the same offsets. The functions share no state beyond the constant limits.
 */
#include "features/system/SummerTimeRule.h"

#include <cstdio>

namespace {

constexpr int kWeekCount = 5;     // last, 1st to 4th
constexpr int kWeekdayCount = 7;  // Sunday to Saturday
constexpr int kMonthCount = 13;   // none, January to December
// Days per month index, February without its leap day.
constexpr int kMonthDays[kMonthCount] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool IsTimeOfDay(int hour, int minute) { return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59; }

// The width pads with zeros but never cuts, so callers must check ranges first to keep the fields
// aligned.
std::string Hex(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", width, static_cast<unsigned>(value));
    return text;
}

// Needs offset + width within the text; the decoders check the length beforehand.
int HexField(const std::string &text, std::size_t offset, std::size_t width) {
    int value = 0;
    for (std::size_t i = offset; i < offset + width; ++i) {
        const char c = text[i];
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

std::optional<std::string> EncodeRepeatRule(const RepeatRuleFields &f) {
    if (f.weekIndex < 0 || f.weekIndex >= kWeekCount || f.weekdayIndex < 0 || f.weekdayIndex >= kWeekdayCount ||
        f.monthIndex < 0 || f.monthIndex >= kMonthCount || !IsTimeOfDay(f.hour, f.minute))
        return std::nullopt;
    // Last Sunday of March at 02:00 has week 0, weekday index 0 and month 3, giving "00" "0001"
    // "03" "02" "00".
    return Hex(f.weekIndex, 2) + Hex(f.weekdayIndex + 1, 4) + Hex(f.monthIndex, 2) + Hex(f.hour, 2) + Hex(f.minute, 2);
}

std::optional<std::string> EncodeAnnualRule(const AnnualRuleFields &f) {
    // The month is tested before it indexes kMonthDays.
    if (f.monthIndex < 0 || f.monthIndex >= kMonthCount || f.day < 0 || f.day > kMonthDays[f.monthIndex] ||
        !IsTimeOfDay(f.hour, f.minute))
        return std::nullopt;
    return Hex(f.day, 2) + Hex(f.monthIndex, 2) + Hex(f.hour, 2) + Hex(f.minute, 2);
}

std::optional<RepeatRuleFields> DecodeRepeatRule(const std::string &text) {
    if (text.size() != 12)
        return std::nullopt;
    // Ranges are not checked; weekday 0 becomes index -1, none chosen.
    return RepeatRuleFields{HexField(text, 0, 2), HexField(text, 2, 4) - 1, HexField(text, 6, 2), HexField(text, 8, 2),
                            HexField(text, 10, 2)};
}

std::optional<AnnualRuleFields> DecodeAnnualRule(const std::string &text) {
    if (text.size() != 8)
        return std::nullopt;
    return AnnualRuleFields{HexField(text, 0, 2), HexField(text, 2, 2), HexField(text, 4, 2), HexField(text, 6, 2)};
}

int TypedNumber(const std::string &text) {
    // Nine digits at most keep std::stoi within a 32-bit int; signs and spaces give -1.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::stoi(text);
}
