/*
 * Turns the shown part of a list view into a table of text and sends it to the clipboard or to a
 * CSV file. Both routes go through ShownTable, which picks the columns once and reads captions and
 * cells by that one list. The interactive export asks for a path first and builds the table
 * afterwards, so the file holds what the view shows once the dialog has closed.
 */
#include "platform/ListViewExport.h"

#include "platform/FileDialogs.h"
#include "platform/ListView.h"
#include "platform/Services.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSaveFile>

namespace {

// The numbers are logical ones, so a column moved in the header keeps its old place in the result.
// Widths 80, 0 and 50 give columns 0 and 2.
std::vector<int> ShownColumns(const TListView &view) {
    std::vector<int> columns;
    const QHeaderView *header = view.header();
    for (int column = 0; column < view.ColumnCount(); ++column)
        if (!header->isSectionHidden(column) && header->sectionSize(column) > 0)
            columns.push_back(column);
    return columns;
}

// The window's title without the switch address, as a file name.
std::string SuggestedFileName(const TListView &view) {
    QString title = view.window()->windowTitle();
    // Cuts at the first colon followed by a space: "Log: x" becomes "Log.csv". A colon without a
    // space survives this step and turns into an underscore below, as in "A:B" to "A_B.csv".
    if (const qsizetype colon = title.indexOf(QLatin1String(": ")); colon >= 0)
        title.truncate(colon);
    title = title.trimmed();
    for (QChar &c : title)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    if (title.isEmpty())
        title = view.objectName().isEmpty() ? QStringLiteral("table") : view.objectName();
    return QFile::encodeName(title + QLatin1String(".csv")).toStdString();
}

} // namespace

TableText ShownTable(const TListView &view, ListRows rows) {
    TableText table;
    const std::vector<int> columns = ShownColumns(view);
    const QTreeWidgetItem *header = view.headerItem();
    for (const int column : columns)
        table.captions.push_back(header->text(column).toStdString());
    for (int index = 0; index < view.ItemCount(); ++index) {
        const TListItem *item = view.Item(index);
        if (rows == ListRows::Selected && !item->Selected())
            continue;
        std::vector<std::string> cells;
        cells.reserve(columns.size());
        for (const int column : columns)
            cells.push_back(item->text(column).toStdString());
        table.rows.push_back(std::move(cells));
    }
    return table;
}

void CopyListRows(const TListView &view, ListRows rows) {
    // With no row selected the table still carries its captions, and the clipboard's old content
    // is replaced all the same.
    QGuiApplication::clipboard()->setText(QString::fromStdString(ToTabSeparated(ShownTable(view, rows))));
}

std::string ListViewCsv(const TListView &view) { return ToCsv(ShownTable(view, ListRows::All)); }

std::string ExportListViewCsv(const TListView &view, const std::string &path) {
    QSaveFile file(QFile::decodeName(path.c_str()));
    const std::string csv = ListViewCsv(view);
    // Until commit succeeds the data sits in a temporary file that QSaveFile discards, so a failed
    // write leaves an earlier file at this path as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), static_cast<qint64>(csv.size())) < 0 ||
        !file.commit())
        return file.errorString().toStdString();
    return {};
}

bool AskAndExportListViewCsv(TListView &view) {
    const std::string path = AskSaveFileName(
        {"Export CSV", SuggestedFileName(view), "CSV files (*.csv);;All files (*)", view.window()});
    if (path.empty())
        return false;
    if (const std::string error = ExportListViewCsv(view, path); !error.empty()) {
        MessageBox("Cannot write " + FromQ(QFile::decodeName(path.c_str())) + ": " + FromQ(QString::fromStdString(error)),
                   {}, mbOK, mtError);
        return false;
    }
    return true;
}
