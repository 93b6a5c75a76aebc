#pragma once
// A table as text: the captions and rows a list view shows, turned into
// tab-separated text for the clipboard or into CSV for a file. Plain data in,
// plain text out, so the quoting rules can be checked without a window.

#include <string>
#include <vector>

// Cell texts are UTF-8; every row has one text per caption.
struct TableText {
    std::vector<std::string> captions;
    std::vector<std::vector<std::string>> rows;
};

// One line per row, the captions first, cells separated by tabs, each line
// ended by "\n". A tab or line break inside a cell becomes a blank, so a
// spreadsheet or a ticket receives the rows as rows.
std::string ToTabSeparated(const TableText &table);

// RFC 4180: the captions as the header record, records ended by CRLF; a
// field holding a comma, a double quote, CR or LF is quoted with its quotes
// doubled, every other field is written as it is.
std::string ToCsv(const TableText &table);
