/*
 * Turns tick counts and day counts into text and back. Writing splits a number into units by
 * division and remainder. Reading cuts the text at its separators, parses each part as digits and
 * adds the scaled parts up. Bad input gives an empty optional instead of an exception, and nothing
 * is kept between calls.
 */
#include "VnNML/core/VnTimeText.h"

#include "VnNML/core/VnNumberText.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

// Units are hundredths of a second, so an hour is 3600 * 100. Each unit divides the next larger
// one, which the chained remainders in TimeTicksToText depend on.
constexpr uint64_t kTicksPerHour = 360000;
constexpr uint64_t kTicksPerMinute = 6000;
constexpr uint64_t kTicksPerSecond = 100;

// The parts of a time text are bare digit runs.
std::optional<uint64_t> DigitsOnly(std::string_view text) { return ParseDigitRun(text, UINT32_MAX); }

// Sums stop short of overflow: the caller's range check rejects the result.
std::optional<uint64_t> AddScaled(uint64_t sum, uint64_t count, uint64_t scale) {
    // Tests the sum without computing it, since the multiplication itself could wrap. The scale
    // must not be zero.
    if (count > (UINT64_MAX - sum) / scale)
        return std::nullopt;
    return sum + count * scale;
}

// Fields are assigned from the right: the last is seconds, the one before it minutes, and the
// first of three hours. "1:02:03.04" gives 4 + 300 + 12000 + 360000 = 372304. Minutes and seconds
// have no upper limit of 59, so "90:00" is 540000 ticks.
std::optional<uint64_t> ClockToTicks(std::string_view clock) {
    uint64_t hours = 0, minutes = 0;
    std::string_view fields[3];
    int count = 0;
    while (true) {
        const size_t colon = clock.find(':');
        // Must come before the store below: a fourth field would be written past the end of the
        // array.
        if (count == 3)
            return std::nullopt;
        fields[count++] = clock.substr(0, colon);
        if (colon == std::string_view::npos)
            break;
        clock.remove_prefix(colon + 1);
    }
    // Even an empty clock has produced one field by now, so count - 1 is a valid index.
    std::string_view secondsText = fields[count - 1];
    std::string_view hundredthsText;
    if (const size_t dot = secondsText.find('.'); dot != std::string_view::npos) {
        hundredthsText = secondsText.substr(dot + 1);
        secondsText = secondsText.substr(0, dot);
        // "5." has to fail here, because further down an empty hundredths text means that there
        // was no dot and counts as zero.
        if (hundredthsText.empty())
            return std::nullopt;
    }
    const auto seconds = DigitsOnly(secondsText);
    // The digits are a plain number and not a decimal fraction: "1.5" is 105 ticks, "1.50" is 150.
    const auto hundredths = hundredthsText.empty() ? std::optional<uint64_t>(0) : DigitsOnly(hundredthsText);
    if (!seconds || !hundredths)
        return std::nullopt;
    if (count >= 2) {
        const auto m = DigitsOnly(fields[count - 2]);
        if (!m)
            return std::nullopt;
        minutes = *m;
    }
    if (count == 3) {
        const auto h = DigitsOnly(fields[0]);
        if (!h)
            return std::nullopt;
        hours = *h;
    }
    auto ticks = AddScaled(*hundredths, *seconds, kTicksPerSecond);
    if (ticks)
        ticks = AddScaled(*ticks, minutes, kTicksPerMinute);
    if (ticks)
        ticks = AddScaled(*ticks, hours, kTicksPerHour);
    return ticks;
}

// Exactly three digit runs joined by `separator`.
bool ParseTriple(std::string_view text, char separator, int64_t (&out)[3]) {
    for (int i = 0; i < 3; ++i) {
        const size_t at = text.find(separator);
        // One comparison covers both rules: the first two parts need a separator after them, the
        // third must not have one. "2024/5" fails at the second part and "1/2/3/4" at the third.
        // After a failure, out may already hold the earlier parts.
        if ((i < 2) == (at == std::string_view::npos))
            return false;
        const auto number = DigitsOnly(text.substr(0, at));
        if (!number)
            return false;
        out[i] = static_cast<int64_t>(*number);
        text = i < 2 ? text.substr(at + 1) : std::string_view();
    }
    return true;
}

// The platform's date type counts days from 1899-12-30.
constexpr std::chrono::sys_days kDayCountEpoch = std::chrono::year{1899} / 12 / 30;
constexpr double kFirstDayCount = -693593; // 0001-01-01
constexpr double kLastDayCount = 2958465;  // 9999-12-31
constexpr int64_t kMillisecondsPerDay = 86400000;

} // namespace

// 9012304 ticks are one day plus 372304 and give "1 day 1:02:03.04".
std::string TimeTicksToText(uint64_t ticks) {
    const uint64_t days = ticks / kTicksPerDay;
    const unsigned long hours = static_cast<unsigned long>(ticks % kTicksPerDay / kTicksPerHour);
    const unsigned long minutes = static_cast<unsigned long>(ticks % kTicksPerHour / kTicksPerMinute);
    const unsigned long seconds = static_cast<unsigned long>(ticks % kTicksPerMinute / kTicksPerSecond);
    const unsigned long hundredths = static_cast<unsigned long>(ticks % kTicksPerSecond);
    char buffer[80];
    if (days == 0)
        std::snprintf(buffer, sizeof buffer, "%lu:%02lu:%02lu.%02lu", hours, minutes, seconds, hundredths);
    else if (days == 1)
        std::snprintf(buffer, sizeof buffer, "1 day %lu:%02lu:%02lu.%02lu", hours, minutes, seconds, hundredths);
    else
        std::snprintf(buffer, sizeof buffer, "%llu days, %lu:%02lu:%02lu.%02lu",
                      static_cast<unsigned long long>(days), hours, minutes, seconds, hundredths);
    return buffer;
}

std::optional<uint64_t> TextToTimeTicks(std::string_view text) {
    text = TrimBlanks(text);
    uint64_t dayTicks = 0;
    // Finding "day" also finds "days"; the optional "s" is removed separately below.
    if (const size_t word = text.find("day"); word != std::string_view::npos) {
        const auto days = DigitsOnly(TrimBlanks(text.substr(0, word)));
        if (!days)
            return std::nullopt;
        // With the day count held to UINT32_MAX by DigitsOnly, the product stays near 3.7e16 and
        // can't overflow 64 bits.
        dayTicks = *days * kTicksPerDay;
        text.remove_prefix(word + 3);
        if (!text.empty() && text.front() == 's')
            text.remove_prefix(1);
        text = TrimBlanks(text);
        if (!text.empty() && text.front() == ',')
            text = TrimBlanks(text.substr(1));
        // A day count without a clock is complete: "3 days" gives 25920000.
        if (text.empty())
            return dayTicks;
    }
    const auto clockTicks = ClockToTicks(text);
    if (!clockTicks)
        return std::nullopt;
    // A scale of 1 makes this a plain addition with the overflow check.
    return AddScaled(*clockTicks, dayTicks, 1);
}

std::optional<std::string> DayCountToText(double dayCount) {
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too. The
    // upper bound is exclusive and one day further on, which lets in any time of day on the last
    // date.
    if (!(dayCount >= kFirstDayCount && dayCount < kLastDayCount + 1))
        return std::nullopt;
    // Before the epoch the whole days count backwards while the fraction is
    // still the time of day, as the platform's date type has it.
    const double wholeDays = std::trunc(dayCount);
    // Rounding to milliseconds first absorbs the binary error of the fraction, which could
    // otherwise cut a time down to the second before. Example: -1.25 has whole days -1 and
    // fraction 0.25, so it is 1899/12/29 06:00:00.
    int64_t milliseconds = std::llround(std::fabs(dayCount - wholeDays) * kMillisecondsPerDay);
    // A fraction just below 1 can round up to a full day. Holding it back gives 23:59:59 instead
    // of 24:00:00 on the same date.
    if (milliseconds >= kMillisecondsPerDay)
        milliseconds = kMillisecondsPerDay - 1;
    const std::chrono::year_month_day date{kDayCountEpoch + std::chrono::days{static_cast<int64_t>(wholeDays)}};
    const int64_t secondsOfDay = milliseconds / 1000;
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d/%02u/%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(secondsOfDay / 3600), static_cast<int>(secondsOfDay / 60 % 60),
                  static_cast<int>(secondsOfDay % 60));
    return std::string(buffer);
}

std::optional<double> TextToDayCount(std::string_view text) {
    text = TrimBlanks(text);
    const size_t blank = text.find(' ');
    const std::string_view dateText = text.substr(0, blank);
    const std::string_view timeText = blank == std::string_view::npos ? std::string_view() : TrimBlanks(text.substr(blank));

    int64_t parts[3] = {};
    if (!ParseTriple(dateText, '/', parts))
        return std::nullopt;
    // The ranges are checked on the 64-bit numbers, before the casts below could narrow a large
    // one into a valid-looking date.
    if (parts[0] < 1 || parts[0] > 9999 || parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{static_cast<int>(parts[0])},
                                           std::chrono::month{static_cast<unsigned>(parts[1])},
                                           std::chrono::day{static_cast<unsigned>(parts[2])}};
    // Catches days that the month doesn't have, such as 2023/02/30.
    if (!date.ok())
        return std::nullopt;

    int64_t clock[3] = {};
    if (!timeText.empty()) {
        if (!ParseTriple(timeText, ':', clock))
            return std::nullopt;
        if (clock[0] > 23 || clock[1] > 59 || clock[2] > 59)
            return std::nullopt;
    }
    const double days = static_cast<double>((std::chrono::sys_days{date} - kDayCountEpoch).count());
    const double fraction = static_cast<double>(clock[0] * 3600 + clock[1] * 60 + clock[2]) / 86400.0;
    // Mirrors DayCountToText: before the epoch the time of day moves the number away from zero, so
    // 1899/12/29 06:00:00 becomes -1 - 0.25 = -1.25. The epoch day itself counts as positive.
    return days < 0 ? days - fraction : days + fraction;
}
