#pragma once
// Text forms of time values: SNMP time ticks (hundredths of a second) and the
// day count of the "bcdatetime" syntax (days since 1899-12-30, the fraction
// being the time of day, as the platform's date type counts them).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

constexpr uint64_t kTicksPerDay = 8640000;

// "h:mm:ss.cc" below one day, "1 day h:mm:ss.cc", "N days, h:mm:ss.cc" above.
std::string TimeTicksToText(uint64_t ticks);
// Reads the forms above back: an optional day count followed by "day" or
// "days" and an optional ",", then "h:m:s.c", "m:s.c" or "s.c" (".c" optional,
// c counted in hundredths as written). Anything else, or an empty text, gives
// nothing; the caller checks the range of the result.
std::optional<uint64_t> TextToTimeTicks(std::string_view text);

// "yyyy/mm/dd hh:nn:ss"; nothing for a day count outside the years 1..9999.
std::optional<std::string> DayCountToText(double dayCount);
// Reads "yyyy/mm/dd hh:nn:ss" or "yyyy/mm/dd" of a real calendar date.
std::optional<double> TextToDayCount(std::string_view text);
