// Every object of the module's configuration windows is served: one agent, one
// bulk walk of the whole view, then every list of every window is checked
// against the walk the way the windows read it (scalars by get, tables column
// by column in step). Rows of catalogue tables are created and destroyed
// through their RowStatus columns.
#include "tests/agent/SnmpTools.h"

#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>

namespace kxt::test {
namespace {

struct Answer {
    std::string type;  // as the tools print it: INTEGER, STRING, Hex-STRING, Gauge32, ...
    std::string value;
};

// "OID = TYPE: value" lines of a walk or get; continuation lines of long hex
// strings are skipped.
std::map<std::string, Answer> parseAnswers(const std::string& output)
{
    std::map<std::string, Answer> answers;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const auto equals = line.find(" = ");
        if (line.empty() || line[0] != '.' || equals == std::string::npos)
            continue;
        std::string rest = line.substr(equals + 3);
        const auto colon = rest.find(": ");
        Answer answer;
        if (rest == "\"\"") {
            answer.type = "STRING";
        } else if (colon != std::string::npos) {
            answer.type = rest.substr(0, colon);
            answer.value = rest.substr(colon + 2);
        } else {
            answer.type = rest;  // exceptions, "No Such Instance ..."
        }
        answers[line.substr(1, equals - 1)] = answer;
    }
    return answers;
}

// The type the tools print for a value of this syntax.
bool typeFits(int syntax, const std::string& type)
{
    switch (syntax) {
    case VN_SYNTAX_INTEGER: return type == "INTEGER";
    case VN_SYNTAX_OBJECTID: return type == "OID";
    case VN_SYNTAX_IPADDRESS: return type == "IpAddress";
    case VN_SYNTAX_COUNTER: return type == "Counter32";
    case VN_SYNTAX_GAUGE: return type == "Gauge32";
    case VN_SYNTAX_TIMETICKS: return type == "Timeticks";
    case VN_SYNTAX_COUNTER64: return type == "Counter64";
    default: return type == "STRING" || type == "Hex-STRING";
    }
}

bool isReadable(const VnSNMPVarDesc& desc) { return *desc.oid && (desc.access & VN_ACCESS_READONLY) != 0; }

struct Window {
    std::string title;
    const ConfigCommand* config;
};

std::vector<Window> configWindows()
{
    std::vector<Window> windows;
    for (const auto& area : CatalogueAreas())
        for (const auto& line : area)
            if (line.kind == MenuKind::Config)
                windows.push_back({line.title ? line.title : line.caption, line.config});
    return windows;
}

const ConfigList& listOf(const std::string& title)
{
    for (const auto& window : configWindows())
        if (window.title == title)
            return window.config->lists.front();
    throw std::runtime_error("no window " + title);
}

std::string columnOid(const ConfigList& list, const char* label)
{
    for (const auto* desc = list.table; desc->oid; ++desc)
        if (std::strcmp(desc->label, label) == 0)
            return desc->oid;
    throw std::runtime_error(std::string("no column ") + label);
}

// Index sub-identifiers of a text: its length, then its characters.
std::string textIndex(const std::string& text, bool implied = false)
{
    std::string index = implied ? "" : std::to_string(text.size());
    for (unsigned char c : text)
        index += (index.empty() ? "" : ".") + std::to_string(c);
    return index;
}

class CatalogueObjects : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(agent_.running()) << agent_.failure(); }

    CommandResult set(std::initializer_list<std::string> arguments) { return snmp("snmpset", agent_, kV2Write, arguments); }
    CommandResult get(std::initializer_list<std::string> arguments) { return snmp("snmpget", agent_, kV2Read, arguments); }

    SimAgent agent_;
};

// Columns of tables the switch starts without rows: the group priorities of
// the protocol-VLAN port entries (rows of another table), the SMTP mail
// receivers (the operator adds them), the hosts IGMP snooping learned (none
// before a host reports), the CPU IPv6 filtering profiles and the packet
// content rules with their offsets, and the authentication server groups
// (made by the operator).
bool startsEmpty(const char* column)
{
    const std::string oid(column);
    for (const char* prefix : {ENTERPRISE_ROOT ".12.29.3.1.1.", ENTERPRISE_ROOT ".12.9.4.4.1.",
                               ENTERPRISE_ROOT ".12.9.3.10.2.1.", ENTERPRISE_ROOT ".12.5.9.1."})
        if (oid.starts_with(prefix))
            return true;
    return oid == ENTERPRISE_ROOT ".12.16.1.2.1.1" || oid == ENTERPRISE_ROOT ".11.113.1.1.2.7.13.1.4";
}

TEST_F(CatalogueObjects, EveryListOfEveryWindowIsServed)
{
    const auto walk = snmp("snmpbulkwalk", agent_, kV2Read, {".1"}, {"-Cr60"});
    ASSERT_EQ(walk.exitCode, 0) << walk.err;
    const auto answers = parseAnswers(walk.out);

    // Rows of one column: the index suffixes that follow its OID.
    auto rowsOf = [&](const std::string& column) {
        std::set<std::string> rows;
        const std::string prefix = column + ".";
        for (auto it = answers.lower_bound(prefix); it != answers.end() && it->first.starts_with(prefix); ++it)
            rows.insert(it->first.substr(prefix.size()));
        return rows;
    };

    std::vector<std::pair<std::string, int>> scalars;  // instance, syntax
    int windows = 0, tables = 0, columns = 0;
    for (const auto& window : configWindows()) {
        ++windows;
        for (const auto& list : window.config->lists) {
            if (!IsTableItemType(list.itemType)) {
                for (const auto* desc = list.table; desc->oid; ++desc)
                    if (isReadable(*desc))
                        scalars.emplace_back(std::string(desc->oid) + ".0", desc->syntax);
                continue;
            }
            ++tables;
            std::optional<std::set<std::string>> firstRows;
            std::string firstLabel;
            int position = 0;
            for (const auto* desc = list.table; desc->oid; ++desc, ++position) {
                if (!isReadable(*desc) || startsEmpty(desc->oid))
                    continue;
                ++columns;
                const auto rows = rowsOf(desc->oid);
                EXPECT_FALSE(rows.empty()) << window.title << ": no rows in column " << desc->label << " "
                                           << desc->oid;
                if (rows.empty())
                    continue;
                const auto& sample = answers.at(std::string(desc->oid) + "." + *rows.begin());
                EXPECT_TRUE(typeFits(desc->syntax, sample.type))
                    << window.title << ": " << desc->label << " answers " << sample.type;
                if (desc->syntax == VN_SYNTAX_BITSTR) {
                    EXPECT_EQ(sample.value.size(), 8u * 3) << window.title << ": " << desc->label << " "
                                                           << sample.value;  // "00 00 ... " : 8 octets
                }
                // The window walks all columns in step: every row has every column.
                if (!firstRows) {
                    firstRows = rows;
                    firstLabel = desc->label;
                } else {
                    EXPECT_EQ(rows, *firstRows) << window.title << ": rows of " << desc->label << " and "
                                                << firstLabel << " differ";
                }
            }
        }
    }
    EXPECT_GT(windows, 0);
    EXPECT_GT(tables, 0);
    EXPECT_GT(columns, tables);
    EXPECT_FALSE(scalars.empty());

    // Scalars are read with get, several per request as the windows do.
    constexpr std::size_t kPerRequest = 30;
    for (std::size_t first = 0; first < scalars.size(); first += kPerRequest) {
        std::vector<std::string> argv{"snmpget", "-On", "-t", "2", "-r", "0", "-v2c", "-c", "public", agent_.peer()};
        for (std::size_t i = first; i < std::min(scalars.size(), first + kPerRequest); ++i)
            argv.push_back(scalars[i].first);
        const auto result = runCommand(argv);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const auto got = parseAnswers(result.out);
        for (std::size_t i = first; i < std::min(scalars.size(), first + kPerRequest); ++i) {
            const auto found = got.find(scalars[i].first);
            ASSERT_NE(found, got.end()) << scalars[i].first << "\n" << result.out;
            EXPECT_TRUE(typeFits(scalars[i].second, found->second.type))
                << scalars[i].first << " answers " << found->second.type;
        }
    }
}

TEST_F(CatalogueObjects, PortTablesHaveTenPortsAndOtherTablesAFewTypedRows)
{
    const auto& portConfiguration = listOf("802.1X Port Configuration");
    const auto walk = snmp("snmpwalk", agent_, kV2Read, {columnOid(portConfiguration, "Port Control")});
    ASSERT_EQ(walk.exitCode, 0) << walk.err;
    EXPECT_EQ(lineCount(walk.out), 10) << walk.out;

    // Two text keys, each with its length.
    const auto& ping = listOf("Ping Control Table");
    const std::string owner1 = textIndex("owner1") + "." + textIndex("test1");
    EXPECT_EQ(get({columnOid(ping, "Admin Status") + "." + owner1}).exitCode, 0);
    // An IMPLIED text key goes without its length.
    const auto& community = listOf("SNMP Community Table");
    const auto implied = get({columnOid(community, "Name") + "." + textIndex("index1", true)});
    EXPECT_EQ(implied.exitCode, 0) << implied.err;
    EXPECT_EQ(valueOf(implied).find("No Such"), std::string::npos) << implied.out;
}

TEST_F(CatalogueObjects, RowsAreCreatedAndDestroyedThroughRowStatus)
{
    const auto& trusted = listOf("Trusted Host Table");
    const std::string status = trusted.table[trusted.rowStatus].oid;
    const std::string address = columnOid(trusted, "IP Address");

    auto create = set({status + ".9", "i", "4", address + ".9", "a", "192.0.2.7"});
    ASSERT_EQ(create.exitCode, 0) << create.err;
    EXPECT_EQ(valueOf(get({address + ".9"})), "IpAddress: 192.0.2.7");
    EXPECT_EQ(valueOf(get({status + ".9"})), "INTEGER: 1");
    create = set({status + ".9", "i", "4"});
    EXPECT_NE(create.err.find("Reason: inconsistentValue"), std::string::npos) << create.err;
    ASSERT_EQ(set({status + ".9", "i", "6"}).exitCode, 0);
    EXPECT_NE(valueOf(get({address + ".9"})).find("No Such Instance"), std::string::npos);
    const auto missing = set({address + ".9", "a", "192.0.2.8"});
    EXPECT_NE(missing.err.find("Reason: noCreation"), std::string::npos) << missing.err;

    // Two text keys; the columns not sent take their defaults.
    const auto& ping = listOf("Ping Control Table");
    const std::string row = textIndex("lab") + "." + textIndex("uplink");
    ASSERT_EQ(set({std::string(ping.table[ping.rowStatus].oid) + "." + row, "i", "4",
                   columnOid(ping, "Target Address") + "." + row, "s", "192.0.2.1"})
                  .exitCode,
              0);
    EXPECT_EQ(valueOf(get({columnOid(ping, "Target Address") + "." + row})), "STRING: \"192.0.2.1\"");
    EXPECT_EQ(valueOf(get({columnOid(ping, "Admin Status") + "." + row})), "INTEGER: 1");
    ASSERT_EQ(set({std::string(ping.table[ping.rowStatus].oid) + "." + row, "i", "6"}).exitCode, 0);

    // A key with no object of its own (the maintenance domain) comes only from the index.
    const auto& net = listOf("CFM MA Net Table");
    const std::string netStatus = net.table[net.rowStatus].oid;
    ASSERT_EQ(set({netStatus + ".5.7", "i", "4"}).exitCode, 0);
    EXPECT_EQ(valueOf(get({columnOid(net, "Net Format") + ".5.7"})).rfind("INTEGER: ", 0), 0u);
    ASSERT_EQ(set({netStatus + ".5.7", "i", "6"}).exitCode, 0);
}

TEST_F(CatalogueObjects, AccessAndOptionListsAreHonoured)
{
    const auto& results = listOf("Ping Results Table");
    const std::string row = textIndex("owner1") + "." + textIndex("test1");
    const auto readOnly = set({columnOid(results, "Operational Status") + "." + row, "i", "1"});
    EXPECT_NE(readOnly.err.find("Reason: notWritable"), std::string::npos) << readOnly.err;

    const auto& ping = listOf("Ping Control Table");
    const auto outside = set({columnOid(ping, "Admin Status") + "." + row, "i", "7"});
    EXPECT_NE(outside.err.find("Reason: wrongValue"), std::string::npos) << outside.err;
    EXPECT_EQ(set({columnOid(ping, "Admin Status") + "." + row, "i", "2"}).exitCode, 0);

    // Key columns that are not accessible are not readable either.
    const auto key = get({columnOid(ping, "Owner Index") + "." + row});
    EXPECT_NE(valueOf(key).find("No Such"), std::string::npos) << key.out;
}

}  // namespace
}  // namespace kxt::test
