/*
 * Defines the time range table and the two tables that bind rules to a range by name, with the
 * checks a set must pass. Single values are checked by checkDays() and checkTime(), a whole range
 * row by checkRangeRow(), and references between the tables by checkRangeNames(), which looks at
 * the state as it will be after the set. Days texts are accepted in loose form, and
 * normalizeTimeRanges() rewrites them once the set has been applied. registerTimeRangeTables()
 * hands the tables and the cross-table rule to the store.
 */
#include "agent/TimeRangeTables.h"

#include "agent/SwitchMib.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <array>
#include <cctype>

namespace kxt::agent {

namespace {

// The numbers are the last arcs of the column identifiers below and must stay in step with them.
enum RangeColumn : unsigned { kRangeName = 1, kRangeDays, kRangeStart, kRangeEnd, kRangeStatus };
// Both binding tables use these numbers, so their columns must keep the same layout.
enum BindingColumn : unsigned { kBindingProfile = 1, kBindingRule, kBindingRangeName };

constexpr std::size_t kMaxRangeName = 32;
constexpr std::array<const char*, 7> kDayNames = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

bool sameLetters(const std::string& word, const char* day)
{
    // The length is tested first, so the loop reads exactly three characters on both sides.
    if (word.size() != 3)
        return false;
    // tolower is undefined for negative values, hence the casts for bytes above 127.
    for (std::size_t i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(word[i])) != std::tolower(static_cast<unsigned char>(day[i])))
            return false;
    return true;
}

// Seconds since midnight of an hh:mm:ss text; -1 when it is not one.
int secondsOf(const std::string& text)
{
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return -1;
    // With digits proven at all six places, the stoi calls below cannot throw.
    for (std::size_t i : {0, 1, 3, 4, 6, 7})
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return -1;
    const int hour = std::stoi(text.substr(0, 2));
    const int minute = std::stoi(text.substr(3, 2));
    const int second = std::stoi(text.substr(6, 2));
    if (hour > 23 || minute > 59 || second > 59)
        return -1;
    // "08:30:00" gives 8 * 3600 + 30 * 60 = 30600. The largest result is 86399 for "23:59:59";
    // "24:00:00" has already been turned away.
    return hour * 3600 + minute * 60 + second;
}

int checkDays(const Value& proposed, const RowView&)
{
    // Only tells whether the text can be normalized; the proposed value itself is left as written
    // until normalizeTimeRanges() runs.
    return normalizedDays(proposed.octets) ? 0 : SNMP_ERR_WRONGVALUE;
}

int checkTime(const Value& proposed, const RowView&)
{
    return secondsOf(proposed.octets) < 0 ? SNMP_ERR_WRONGVALUE : 0;
}

int checkRangeRow(const RowChangeContext& change)
{
    // A row that is going away needs no valid content, so a deletion is not held up here.
    if (change.destroyed)
        return 0;
    const auto& row = change.row;
    if (row.indexValues.empty() || row.indexValues[0].octets.size() > kMaxRangeName)
        return SNMP_ERR_WRONGVALUE;
    const Value* start = row.column(kRangeStart);
    const Value* end = row.column(kRangeEnd);
    // Equal times are refused too, and a range cannot run past midnight: "22:00:00" to "06:00:00"
    // compares 79200 with 21600. Each time is valid by itself, so the answer is inconsistentValue
    // and not wrongValue.
    if (start && end && secondsOf(start->octets) >= secondsOf(end->octets))
        return SNMP_ERR_INCONSISTENTVALUE;
    return 0;
}

// The days and time columns each carry a check of their own. Start before end needs both cells, so
// that rule sits in checkRangeRow().
const ObjectDesc kRangeColumns[] = {
    {ENTERPRISE_ROOT ".12.50.3.1.1.1", "timeRangeName", kDisplayString, kNotAccessible, ""},
    {ENTERPRISE_ROOT ".12.50.3.1.1.2", "timeRangeDays", kDisplayString, kReadWrite,
     "Mon,Tue,Wed,Thu,Fri,Sat,Sun", 1, 64, nullptr, Role::Plain, checkDays},
    {ENTERPRISE_ROOT ".12.50.3.1.1.3", "timeRangeStart", kDisplayString, kReadWrite, "00:00:00", 0, 8, nullptr,
     Role::Plain, checkTime},
    {ENTERPRISE_ROOT ".12.50.3.1.1.4", "timeRangeEnd", kDisplayString, kReadWrite, "23:59:59", 0, 8, nullptr,
     Role::Plain, checkTime},
    {ENTERPRISE_ROOT ".12.50.3.1.1.5", "timeRangeStatus", kInteger, kReadWrite, "1", 0, 0, nullptr, Role::RowStatus},
};
// Longer names reach the row check, which answers wrongValue.
const IndexPart kRangeIndex[] = {{kRangeName, kDisplayString, 1, 100}};

const ObjectDesc kAclBindingColumns[] = {
    {ENTERPRISE_ROOT ".12.50.3.2.1.1", "aclTimeRangeProfileId", kInteger, kNotAccessible, "1"},
    {ENTERPRISE_ROOT ".12.50.3.2.1.2", "aclTimeRangeAccessId", kInteger, kNotAccessible, "1"},
    {ENTERPRISE_ROOT ".12.50.3.2.1.3", "aclTimeRangeName", kDisplayString, kReadWrite, "", 0, kMaxRangeName},
};
const ObjectDesc kCpuAclBindingColumns[] = {
    {ENTERPRISE_ROOT ".12.50.3.3.1.1", "cpuAclTimeRangeProfileId", kInteger, kNotAccessible, "1"},
    {ENTERPRISE_ROOT ".12.50.3.3.1.2", "cpuAclTimeRangeAccessId", kInteger, kNotAccessible, "1"},
    {ENTERPRISE_ROOT ".12.50.3.3.1.3", "cpuAclTimeRangeName", kDisplayString, kReadWrite, "", 0, kMaxRangeName},
};
// Shared by both binding tables: a rule is found by its profile number followed by its rule
// number.
const IndexPart kBindingIndex[] = {{kBindingProfile, kInteger, 1, 65535}, {kBindingRule, kInteger, 1, 65535}};

// One rule in each of the first three profiles, bound to no range.
const RowSeed kBindingSeeds[] = {{"1.1", {}}, {"2.2", {}}, {"3.3", {}}};

const CellSeed kWorkHours[] = {{kRangeDays, "Mon,Tue,Wed,Thu,Fri"}, {kRangeStart, "08:00:00"}, {kRangeEnd, "18:00:00"}};
// The index is the name's length followed by its character codes, here 9 and the nine letters. It
// has to match what nameIndexOf() builds, or a binding to this range would not find it.
const RowSeed kRangeSeeds[] = {{"9.119.111.114.107.104.111.117.114.115", kWorkHours}};  // "workhours"

Oid nameIndexOf(const std::string& name)
{
    // "lab" becomes 3.108.97.98. The codes are taken as they are, so names that differ only in
    // case are different ranges.
    Oid index{static_cast<std::uint32_t>(name.size())};
    // Reading the bytes as unsigned keeps those above 127 from turning into huge index numbers.
    for (unsigned char c : name)
        index.push_back(c);
    return index;
}

const TableDesc* const kBindingTables[] = {&kAclTimeRangeTable, &kCpuAclTimeRangeTable};

// Whether some rule is still bound to the range once the set is applied.
bool boundAfter(const SetTransaction& set, const std::string& rangeName)
{
    // valueAfter() is used instead of the stored cell, so one set may unbind the last rule and
    // delete the range together.
    for (const auto* table : kBindingTables)
        for (const auto& rule : set.store().rows(*table))
            if (const Value* bound = set.valueAfter(*table, kBindingRangeName, rule); bound && bound->octets == rangeName)
                return true;
    return false;
}

// A binding names an existing range (after the set) or none, and a range
// stays while a rule is bound to it.
std::optional<SetError> checkRangeNames(const SetTransaction& set)
{
    for (const auto& planned : set.plannedValues()) {
        // Only the deletion of a range that exists is examined; destroying an unknown row breaks
        // no binding.
        if (planned.table == &kTimeRangeTable && planned.desc->role == Role::RowStatus &&
            planned.value.integer() == kDestroy && set.store().hasRow(kTimeRangeTable, planned.index)) {
            const auto name = set.store().decodeIndex(kTimeRangeTable, planned.index);
            if (name && boundAfter(set, (*name)[0].octets))
                return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
            continue;
        }
        if (planned.table != &kAclTimeRangeTable && planned.table != &kCpuAclTimeRangeTable)
            continue;
        // Only the name column matters here, and an empty name, which unbinds the rule, needs no
        // range.
        if (oidOf(planned.desc->oid).back() != kBindingRangeName || planned.value.octets.empty())
            continue;
        // The range is looked up as it will be after the set. A set may create a range and bind a
        // rule to it at once, but not bind to a range it deletes.
        if (!set.rowExistsAfter(kTimeRangeTable, nameIndexOf(planned.value.octets)))
            return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
    }
    return std::nullopt;
}

}  // namespace

// These constants have external linkage only because the header declares them extern first; a
// plain const at namespace scope would be local to this file.
const TableDesc kTimeRangeTable{ENTERPRISE_ROOT ".12.50.3.1.1", "timeRangeTable", kRangeColumns, kRangeIndex,
                                kRangeSeeds, checkRangeRow};
const TableDesc kAclTimeRangeTable{ENTERPRISE_ROOT ".12.50.3.2.1", "aclTimeRangeTable", kAclBindingColumns,
                                   kBindingIndex, kBindingSeeds};
const TableDesc kCpuAclTimeRangeTable{ENTERPRISE_ROOT ".12.50.3.3.1", "cpuAclTimeRangeTable", kCpuAclBindingColumns,
                                      kBindingIndex, kBindingSeeds};

std::optional<std::string> normalizedDays(const std::string& text)
{
    // One flag per day gives both the Monday-first order and the removal of duplicates:
    // ",SUN,mon,Mon" comes out as "Mon,Sun".
    std::array<bool, 7> chosen{};
    std::size_t begin = 0;
    // The comparison includes the end of the text, so an empty last word after a trailing comma is
    // still visited, and then skipped like other empty words.
    while (begin <= text.size()) {
        std::size_t end = text.find(',', begin);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(begin, end - begin);
        if (!word.empty()) {
            std::size_t day = 0;
            while (day < kDayNames.size() && !sameLetters(word, kDayNames[day]))
                ++day;
            // One unknown word rejects the whole text. Blanks are not trimmed, so "Mon, Tue" fails
            // on " Tue".
            if (day == kDayNames.size())
                return std::nullopt;
            chosen[day] = true;
        }
        // After the last word, end equals the text's size, so begin moves past it and the loop
        // stops.
        begin = end + 1;
    }
    std::string days;
    for (std::size_t day = 0; day < kDayNames.size(); ++day)
        if (chosen[day])
            days += (days.empty() ? "" : ",") + std::string(kDayNames[day]);
    // A text that is empty or holds only commas names no day and is refused.
    if (days.empty())
        return std::nullopt;
    return days;
}

void normalizeTimeRanges(ObjectStore& store, const std::vector<Change>& changes)
{
    for (const auto& change : changes) {
        if (change.table != &kTimeRangeTable)
            continue;
        const Oid cell = ObjectStore::cellOid(kTimeRangeTable, kRangeDays, change.index);
        const auto* days = store.cell(cell);
        // The change may have removed the row, which leaves no cell to rewrite.
        if (!days)
            continue;
        // Text already in the switch's form is not written again, so repeated changes to one row
        // cost at most one rewrite here.
        if (const auto normalized = normalizedDays(days->value.octets); normalized && *normalized != days->value.octets)
            store.put(cell, Value::ofOctets(kDisplayString, *normalized));
    }
}

void registerTimeRangeTables(ObjectStore& store)
{
    store.addTable(kTimeRangeTable);
    store.addTable(kAclTimeRangeTable);
    store.addTable(kCpuAclTimeRangeTable);
    // The rule reads the range table and both binding tables, so it is registered once for the
    // store and not with a single table.
    store.addSetRule(checkRangeNames);
}

}  // namespace kxt::agent
