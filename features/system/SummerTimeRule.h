#pragma once
// The summer-time rule texts of the switch: each field of a rule is an
// upper-case hexadecimal number of fixed width, the fields one after the
// other without separators.
//
// Repeating rule (12 digits): week of the month (2: 0 last, 1 to 4),
// weekday (4: 1 Sunday to 7 Saturday), month (2: 0 none, 1 to 12), hour (2),
// minute (2). Annual rule (8 digits): day of the month, month, hour, minute,
// two digits each.

#include <optional>
#include <string>

// The fields as the window's controls hold them: combo box indexes (-1 for
// none chosen) and the numbers typed into the edits (-1 for no number).
struct RepeatRuleFields {
    int weekIndex = -1;    // "last", "1st" … "4th"
    int weekdayIndex = -1; // "Sun" … "Sat"
    int monthIndex = -1;   // "none", "Jan" … "Dec"
    int hour = -1;
    int minute = -1;
};

struct AnnualRuleFields {
    int day = -1;
    int monthIndex = -1;
    int hour = -1;
    int minute = -1;
};

// The rule text of valid fields, or nothing: every combo box chosen, hour 0
// to 23, minute 0 to 59; an annual day must exist in its month, counted
// without leap years (29 February is refused), and "none" has no days.
std::optional<std::string> EncodeRepeatRule(const RepeatRuleFields &fields);
std::optional<std::string> EncodeAnnualRule(const AnnualRuleFields &fields);

// The fields of a rule text of the right length (12 and 8 digits), or
// nothing; characters that are not hexadecimal digits count 0.
std::optional<RepeatRuleFields> DecodeRepeatRule(const std::string &text);
std::optional<AnnualRuleFields> DecodeAnnualRule(const std::string &text);

// A typed decimal number, or -1 when the text is not one.
int TypedNumber(const std::string &text);
