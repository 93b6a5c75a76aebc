/*
 * Shows the write journal as a snapshot: records are read when the window is built and again on
 * Refresh, not as writes happen. JournalRows flattens them into text rows, which
 * Button_RefreshClick turns into list items. Ctrl+J creates a new window each time.
 */
#include "shell/JournalForm.h"

#include "VnNML/core/VnModuleTexts.h"
#include "platform/FormShortcut.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "shell/help/ManualPlaces.h"

#include <QDateTime>

#include <chrono>

namespace {

constexpr int kColumnWidths[] = {128, 170, 130, 200, 130, 170};
// Widths and titles are paired by index, so a title added without a width stops the build here.
static_assert(std::size(kColumnWidths) == std::size(kJournalColumns));

std::string TimeText(std::chrono::system_clock::time_point time) {
    // Qt counts in milliseconds since the epoch and converts to local time by default.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

} // namespace

std::vector<std::vector<std::string>> JournalRows(const std::vector<VnJournalRecord> &records) {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(records.size());
    for (const VnJournalRecord &record : records) {
        const std::string time = TimeText(record.time);
        // A record without varbinds still gets one row, with three blank cells, so the write stays
        // visible. One with 3 varbinds gives 3 rows that repeat time, window and outcome.
        if (record.varbinds.empty())
            rows.push_back({time, record.window, {}, {}, {}, record.outcome});
        for (const VnJournalVarbind &varbind : record.varbinds)
            rows.push_back({time, record.window, varbind.label, varbind.oid, varbind.value, record.outcome});
    }
    return rows;
}

TJournalForm::TJournalForm(TForm *owner) : TForm(owner, "JournalForm") {
    SetCaption(std::string(kJournalTitle) + ": " + deviceAddressText);
    SetPosition(poMainFormCenter);
    SetClientSize(940, 440);
    SetHelpPlace(*this, {kKeyboardPage, {kWriteJournalSection}});

    JournalList = new TListView(this, "JournalList");
    JournalList->SetBounds(8, 8, 924, 386);
    JournalList->SetGridLines(true);
    for (std::size_t c = 0; c < std::size(kJournalColumns); ++c)
        JournalList->AddColumn(kJournalColumns[c], kColumnWidths[c]);

    Label_Count = new TLabel(this, "Label_Count");
    Label_Count->SetBounds(8, 408, 300, 13);

    Button_Refresh = new TButton(this, "Button_Refresh");
    Button_Refresh->SetBounds(776, 404, 75, 25);
    Button_Refresh->SetCaption("Refresh");
    Button_Refresh->OnClick = [this] { Button_RefreshClick(); };

    Button_Close = new TButton(this, "Button_Close");
    Button_Close->SetBounds(857, 404, 75, 25);
    Button_Close->SetCaption("Close");
    Button_Close->SetModalResult(mrOk);
    Button_Close->SetCancel(true);

    // The first fill needs the list and the count label, so it comes last.
    Button_RefreshClick();
}

void TJournalForm::Button_RefreshClick() {
    const std::vector<VnJournalRecord> records = VnWriteJournal::Instance().Records();
    // Rows are filled before they join the view, and join it at once: a
    // full journal holds tens of thousands of rows.
    QList<QTreeWidgetItem *> items;
    for (const auto &row : JournalRows(records)) {
        auto *item = new TListItem();
        // JournalRows gives each row six cells: the first becomes the caption, the other five the
        // sub-items.
        item->SetCaption(row.front());
        item->SetSubItems({row.begin() + 1, row.end()});
        items.append(item);
    }
    // Without this, a refresh would list the earlier records twice.
    JournalList->ClearItems();
    JournalList->addTopLevelItems(items);
    // Counts records, not rows: a single write with 3 varbinds shows three rows and "1 write".
    Label_Count->SetCaption(std::to_string(records.size()) + (records.size() == 1 ? " write" : " writes"));
}

void InstallWriteJournalShortcut(TForm &mainWindow) {
    AddFormShortcut(mainWindow, Qt::Key_J, ssCtrl, [&mainWindow] {
        // ShowModal returns once the window is closed, so a local object lives long enough.
        TJournalForm journal(&mainWindow);
        journal.ShowModal();
    });
}
