/*
 * Both public functions run one line builder and differ in the separator, the line ending and the
 * function that makes a cell fit the format. The captions go through the same path as the rows, so
 * they are cleaned or quoted like other cells.
 */
#include "platform/TableText.h"

namespace {

// A CR LF pair is one line break and becomes one blank.
std::string TabSafe(const std::string &cell) {
    std::string text;
    text.reserve(cell.size());
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        // Skipping the CR leaves the LF to write the blank, so "a\r\nb" gives "a b"; a lone CR
        // becomes a blank itself.
        if (c == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n')
            continue;
        text += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
    }
    return text;
}

std::string CsvField(const std::string &cell) {
    if (cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string field = "\"";
    for (const char c : cell) {
        if (c == '"')
            field += '"';
        field += c;
    }
    return field + '"';
}

template <class Field>
std::string Lines(const TableText &table, char separator, const char *lineEnd, Field field) {
    std::string text;
    const auto append = [&](const std::vector<std::string> &cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0)
                text += separator;
            text += field(cells[i]);
        }
        text += lineEnd;
    };
    append(table.captions);
    for (const auto &row : table.rows)
        append(row);
    return text;
}

} // namespace

std::string ToTabSeparated(const TableText &table) { return Lines(table, '\t', "\n", TabSafe); }

std::string ToCsv(const TableText &table) { return Lines(table, ',', "\r\n", CsvField); }
