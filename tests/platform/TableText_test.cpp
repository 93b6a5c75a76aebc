// Rows to tab-separated text and to CSV: what must be quoted or replaced so
// that a spreadsheet reads back exactly the rows that were written.
#include "platform/TableText.h"

#include <gtest/gtest.h>

namespace {

struct CellCase {
    const char *cell;
    const char *csv; // the field as CSV writes it
    const char *tsv; // the cell as the clipboard text holds it
};

const CellCase kCells[] = {
    {"plain", "plain", "plain"},
    {"", "", ""},
    {"with blank", "with blank", "with blank"},
    {"a,b", "\"a,b\"", "a,b"},
    {"say \"hi\"", "\"say \"\"hi\"\"\"", "say \"hi\""},
    {"\"", "\"\"\"\"", "\""},
    {"line\nbreak", "\"line\nbreak\"", "line break"},
    {"carriage\rreturn", "\"carriage\rreturn\"", "carriage return"},
    {"crlf\r\npair", "\"crlf\r\npair\"", "crlf pair"},
    {"tab\there", "tab\there", "tab here"},
    {"semi;colon", "semi;colon", "semi;colon"},
    {" padded ", " padded ", " padded "},
    {"10.1.1.1", "10.1.1.1", "10.1.1.1"},
    {"1-3,5", "\"1-3,5\"", "1-3,5"},
    {"Gr\xC3\xBC\xC3\x9F" "e", "Gr\xC3\xBC\xC3\x9F" "e", "Gr\xC3\xBC\xC3\x9F" "e"},
};

TEST(TableText, EachCellIsQuotedOrCleanedAsItsFormatNeeds) {
    for (const auto &c : kCells) {
        const TableText table{{"Caption"}, {{c.cell}}};
        EXPECT_EQ(ToCsv(table), std::string("Caption\r\n") + c.csv + "\r\n") << c.cell;
        EXPECT_EQ(ToTabSeparated(table), std::string("Caption\n") + c.tsv + "\n") << c.cell;
    }
}

TEST(TableText, HeaderLineThenOneLinePerRow) {
    const TableText table{{"VID", "VLAN Name", "Ports"},
                          {{"1", "default", "1-10"}, {"20", "lab, east", ""}, {"30", "", "2"}}};
    EXPECT_EQ(ToCsv(table), "VID,VLAN Name,Ports\r\n1,default,1-10\r\n20,\"lab, east\",\r\n30,,2\r\n");
    EXPECT_EQ(ToTabSeparated(table), "VID\tVLAN Name\tPorts\n1\tdefault\t1-10\n20\tlab, east\t\n30\t\t2\n");
}

TEST(TableText, CaptionsAreQuotedLikeCellsAndATableWithoutRowsIsItsHeader) {
    const TableText table{{"Name, short", "Tab\tbed"}, {}};
    EXPECT_EQ(ToCsv(table), "\"Name, short\",Tab\tbed\r\n");
    EXPECT_EQ(ToTabSeparated(table), "Name, short\tTab bed\n");
}

} // namespace
