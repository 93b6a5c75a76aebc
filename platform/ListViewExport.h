#pragma once
// Copying and exporting what a list view shows. Only the shown columns are
// taken: a column of width 0 (a key the rows need but the window hides, a
// write-only entry) never leaves the view, and a masked secret leaves as the
// mask the view holds, because the view is all that is read.

#include "platform/TableText.h"

#include <string>

class TListView;

enum class ListRows { Selected, All };

// The shown columns' captions and the rows' texts, in the view's order.
TableText ShownTable(const TListView &view, ListRows rows);

// Puts the rows on the clipboard as tab-separated text with a header line.
void CopyListRows(const TListView &view, ListRows rows);

// The whole view as CSV.
std::string ListViewCsv(const TListView &view);

// Writes ListViewCsv to `path` (local file name encoding), replacing the
// file only once it is complete. Returns "" or why the file was not written.
std::string ExportListViewCsv(const TListView &view, const std::string &path);

// "Export CSV…": asks for a file through the file dialog service, then
// exports; a failure is shown in a message box. False when nothing was
// written (cancelled or failed).
bool AskAndExportListViewCsv(TListView &view);
