#pragma once
// Time ranges (enterpriseRoot.12.50.3.1.1): named weekly schedules, indexed
// by the range name, and the two tables that bind access rules and CPU
// filtering rules to a range by name (enterpriseRoot.12.50.3.2.1 and
// enterpriseRoot.12.50.3.3.1).
//
// Rules: names of 1 to 32 characters; the days text lists day names
// (MON or Mon alike) separated by commas, a leading comma allowed, and is kept
// in the switch's own form ("Mon,Wed,Sun", Monday first); start and end times
// are hh:mm:ss with the start before the end. A rule may be bound only to an
// existing range, or to none (an empty name), and a range cannot be deleted
// while a rule is bound to it (inconsistentValue).
#include "agent/SetTransaction.h"

#include <optional>
#include <string>

namespace kxt::agent {

extern const TableDesc kTimeRangeTable;
extern const TableDesc kAclTimeRangeTable;
extern const TableDesc kCpuAclTimeRangeTable;

void registerTimeRangeTables(ObjectStore& store);

// The days text in the switch's form, or nothing when it names no day or
// something that is not a day.
std::optional<std::string> normalizedDays(const std::string& text);

// After a set: days texts written by the set are stored in the switch's form.
void normalizeTimeRanges(ObjectStore& store, const std::vector<Change>& changes);

}  // namespace kxt::agent
