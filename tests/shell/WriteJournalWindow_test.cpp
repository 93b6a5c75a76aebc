// The "Write Journal" window of the real module: writes made from real
// feature windows against the simulated switch show in it after Ctrl+J in
// the main window, and the secrets typed into those windows never do.
#include "shell/JournalForm.h"
#include "tests/support/ModuleRun.h"
#include "tests/support/SwitchRequests.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kxt::test::ModuleRun;
using kxt::test::Sets;

using Row = std::vector<std::string>;

// The rows of a list view in a window description written by "dump".
std::vector<Row> DumpedRows(const std::string &file, const std::string &listName) {
    QFile dump(QString::fromStdString(file));
    // An unreadable dump yields no rows, so the test's count check fails instead of this helper.
    if (!dump.open(QIODevice::ReadOnly))
        return {};
    std::vector<Row> rows;
    // Text that is not valid JSON, or has no "controls", gives an empty array here and so no rows.
    for (const auto &control : QJsonDocument::fromJson(dump.readAll()).object()["controls"].toArray()) {
        if (control.toObject()["name"].toString().toStdString() != listName)
            continue;
        for (const auto &row : control.toObject()["rows"].toArray()) {
            Row cells;
            for (const auto &cell : row.toArray())
                cells.push_back(cell.toString().toStdString());
            rows.push_back(cells);
        }
    }
    return rows;
}

TEST(WriteJournalWindow, WritesOfFeatureWindowsShowNewestFirstWithTheirSecretsHidden) {
    ModuleRun run;
    ASSERT_TRUE(run.agent().running()) << run.agent().failure();
    const std::string dump = run.directory() + "/journal.json";
    // The server is added before the member switch, and the order checks below depend on that. The
    // dump path is spliced in between two raw strings; it lies in the run's own directory, so it
    // must be read while `run` is alive.
    const auto result = run.Run(R"script(
menu Security "AAC " "Server Information"
  wait-idle
  set IPEdit 10.1.1.1
  set ProtocolComboBox RADIUS
  set PortEdit 1812
  set KeyEdit Sw0rdfish
  set TimeoutEdit 5
  set RetryCEdit 2
  set RowComboBox createAndGo
  click AddButton
  wait-idle
  expect-no-message
  close
menu "Single IP" "Member Switch"
  wait-idle
  click AddButton
    set MSIDEdit 4
    set KeyIDEdit 2
    set MS_Password Tr0ub4dor
    set Row_Status createAndGo
    click SetButton
  wait-idle
  expect-no-message
  close
key StatusBar ctrl+J
  expect-caption "Write Journal: 127.0.0.1"
  dump )script" + dump + R"script(
  click Button_Close
expect-caption "127.0.0.1"
)script");
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    const auto sets = Sets(run);
    ASSERT_GE(sets.size(), 2u);

    const std::vector<Row> rows = DumpedRows(dump, "JournalList");
    // One row per variable the switch received, newest write first.
    std::size_t bindings = 0;
    // One request can carry several variables, so the rows are compared with the sum of bindings,
    // not with the number of requests.
    for (const auto &set : sets)
        bindings += set["bindings"].toArray().size();
    ASSERT_EQ(rows.size(), bindings);
    // Returns the first match on the object column, which is the latest write because the newest
    // comes first. No match gives an empty row, so callers assert that it is not empty before they
    // index it.
    const auto rowOf = [&rows](const std::string &object) -> Row {
        for (const auto &row : rows)
            if (row.size() == std::size(kJournalColumns) && row[2] == object)
                return row;
        return {};
    };
    const Row memberPassword = rowOf("Member Password");
    ASSERT_FALSE(memberPassword.empty());
    EXPECT_EQ(memberPassword[1], "MS Add");
    EXPECT_EQ(memberPassword[4], "(hidden)");
    EXPECT_EQ(memberPassword[5], "Set: Ok!");
    // The member switch was written last, so its window is named in the first row, and the
    // server's window in the last.
    EXPECT_EQ(rows.front()[1], "MS Add");

    const Row serverKey = rowOf("Authtication Key");
    ASSERT_FALSE(serverKey.empty());
    EXPECT_EQ(serverKey[1], "Server Information: 127.0.0.1");
    EXPECT_EQ(serverKey[3], "1.3.6.1.4.1.32473.12.5.10.1.4.10.1.1.1.4");
    EXPECT_EQ(serverKey[4], "(hidden)");
    EXPECT_EQ(serverKey[5], "Set: Ok!");
    // A value that is not secret stays readable, so hiding is shown to be selective.
    EXPECT_EQ(rowOf("Authtication Port")[4], "1812");
    EXPECT_EQ(rows.back()[1], "Server Information: 127.0.0.1");

    // Searches all columns, not just the value column, so a secret that slipped into a caption or
    // result would fail too.
    for (const auto &row : rows)
        for (const auto &cell : row)
            for (const std::string secret : {"Sw0rdfish", "Tr0ub4dor"})
                EXPECT_EQ(cell.find(secret), std::string::npos) << cell;
    EXPECT_EQ(result.out.find("Sw0rdfish"), std::string::npos);
}

} // namespace
