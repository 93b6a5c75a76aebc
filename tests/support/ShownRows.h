#pragma once
// What a list view showed, read back from the script runner's `dump` of its
// window: the columns of non-zero width with their captions and cells, in
// the form the CSV export is built from, so a test compares an exported file
// with the rows the operator saw.

#include "platform/TableText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>
#include <sstream>
#include <string>

namespace kxt::test {

// The view's object; empty when the dump has no control of that name.
inline QJsonObject DumpedControl(const std::string &dumpFile, const std::string &name) {
    std::ifstream in(dumpFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const QJsonObject window = QJsonDocument::fromJson(QByteArray::fromStdString(text.str())).object();
    for (const auto &control : window["controls"].toArray())
        if (control.toObject()["name"].toString().toStdString() == name)
            return control.toObject();
    return {};
}

inline TableText ShownRowsOfDump(const QJsonObject &view) {
    TableText table;
    const QJsonArray widths = view["widths"].toArray();
    const QJsonArray captions = view["columns"].toArray();
    for (qsizetype c = 0; c < captions.size(); ++c)
        if (widths[c].toInt() > 0)
            table.captions.push_back(captions[c].toString().toStdString());
    for (const auto &row : view["rows"].toArray()) {
        std::vector<std::string> cells;
        for (qsizetype c = 0; c < captions.size(); ++c)
            if (widths[c].toInt() > 0)
                cells.push_back(row.toArray()[c].toString().toStdString());
        table.rows.push_back(std::move(cells));
    }
    return table;
}

} // namespace kxt::test
