// The menu every list view offers: copy the selected or all rows, export
// CSV through the file dialog service. Only the shown columns leave the view.
#include "platform/Automation.h"
#include "platform/FileDialogs.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/ListViewExport.h"
#include "platform/Services.h"
#include "tests/support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each test a list with one hidden and three shown columns, and puts scripted services in
// place of the file dialog and the message box, so that no test waits for a user and each question
// asked can be checked afterwards.
class ListViewTableMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr, "ServersForm");
        form->SetCaption("Servers: 10.0.0.1");
        form->SetClientSize(400, 300);
        view = new TListView(form.get(), "LV_Servers");
        view->SetBounds(0, 0, 380, 200);
        // A key the rows need but the window hides, then what it shows.
        view->AddColumn("Index", 0);
        view->AddColumn("Server", 100);
        view->AddColumn("Key", 80);
        view->AddColumn("Note", 120);
        // Each row tries one rule of the two formats: a comma inside a cell, an empty cell next to
        // double quotes, and a line break inside a cell.
        const char *const rows[][4] = {{"7", "10.1.1.1", "********", "lab, east"},
                                       {"8", "10.1.1.2", "", "say \"hi\""},
                                       {"9", "10.1.1.3", "********", "two\nlines"}};
        for (const auto &row : rows) {
            TListItem *item = view->AddItem();
            item->SetCaption(row[0]);
            // The caption fills column 0 and the sub items follow in order, so row[i] ends up
            // under column i.
            for (int i = 1; i < 4; ++i)
                item->AddSubItem(row[i]);
        }
        ActivateForm(*form);
        dialogs = std::make_shared<ScriptedFileDialogService>();
        // The setter hands back the service that was in place. It is kept because the service is
        // shared by the whole program and TearDown has to restore it for later tests.
        previousDialogs = SetFileDialogService(dialogs);
        messages = std::make_shared<ScriptedMessageService>();
        previousMessages = SetMessageService(messages);
        // The clipboard outlives a single test, so text left by an earlier copy could otherwise
        // pass for this test's result.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override {
        SetFileDialogService(previousDialogs);
        SetMessageService(previousMessages);
    }

    // A right click as the mouse gives it: the press selects the row under
    // it (or clears the selection over empty space), then the menu event.
    QMenu *RightClick(QPoint at) {
        // The viewport, not the view itself, receives the mouse events of a Qt scroll area, and
        // positions are counted from its corner.
        QWidget *viewport = view->viewport();
        const QPoint global = viewport->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &release);
        // Mouse events sent by hand do not bring a context menu event with them, so it is sent
        // separately after the press has settled the selection.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, global);
        QApplication::sendEvent(viewport, &menu);
        // Lets queued work finish before the menu is read.
        ProcessMessages();
        return view->TableMenu();
    }
    QMenu *RightClickRow(int row) { return RightClick(view->visualItemRect(view->Item(row)).center()); }

    // Looks an action up by its object name, so the tests do not depend on the visible text. The
    // result is null when the menu has no such action.
    static QAction *Action(QMenu *menu, const char *name) { return menu->findChild<QAction *>(name); }
    static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

    std::unique_ptr<TForm> form;
    TListView *view = nullptr;
    std::shared_ptr<ScriptedFileDialogService> dialogs;
    std::shared_ptr<FileDialogService> previousDialogs;
    std::shared_ptr<ScriptedMessageService> messages;
    std::shared_ptr<MessageService> previousMessages;
    TempDir dir;
};

// The clipboard form has a header line, tabs between cells and a line feed after each row. The
// line break in the last note becomes a space, because it would otherwise split the row in two;
// quotes and commas stay as they are.
const char kAllRowsTsv[] = "Server\tKey\tNote\n"
                           "10.1.1.1\t********\tlab, east\n"
                           "10.1.1.2\t\tsay \"hi\"\n"
                           "10.1.1.3\t********\ttwo lines\n";
// The CSV form ends rows with CR LF and quotes only the cells that need it. The note say "hi" gets
// its quotes doubled and is wrapped in another pair, and the line break of the last note is kept
// inside quotes.
const char kAllRowsCsv[] = "Server,Key,Note\r\n"
                           "10.1.1.1,********,\"lab, east\"\r\n"
                           "10.1.1.2,,\"say \"\"hi\"\"\"\r\n"
                           "10.1.1.3,********,\"two\nlines\"\r\n";

TEST_F(ListViewTableMenuTest, RightClickOnARowOffersItsCopyAndEveryRowsCopy) {
    QMenu *menu = RightClickRow(1);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The press selected the row before the menu opened, so Copy works on the row under the mouse.
    EXPECT_EQ(view->ItemIndex(), 1);
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->text().toStdString(), "Copy");
    EXPECT_EQ(menu->actions()[1]->text().toStdString(), "Copy All");
    EXPECT_EQ(menu->actions()[2]->text(), QStringLiteral("Export CSV\u2026"));
    for (QAction *action : menu->actions())
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();

    Action(menu, "Action_Copy")->trigger();
    EXPECT_EQ(Clipboard(), "Server\tKey\tNote\n10.1.1.2\t\tsay \"hi\"\n");
    // The click moves the selection to the last row, yet Copy All still delivers all three.
    Action(RightClickRow(2), "Action_CopyAll")->trigger();
    EXPECT_EQ(Clipboard(), kAllRowsTsv);
    menu->close();
}

TEST_F(ListViewTableMenuTest, OverEmptySpaceNothingIsSelectedToCopy) {
    view->SetItemIndex(0);
    // Five pixels above the lower edge lies below the three rows. A row is selected beforehand, so
    // the test sees the click clear it.
    QMenu *menu = RightClick(QPoint(10, view->viewport()->height() - 5));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(view->ItemIndex(), -1);
    EXPECT_FALSE(Action(menu, "Action_Copy")->isEnabled());
    EXPECT_TRUE(Action(menu, "Action_CopyAll")->isEnabled());
    menu->close();
}

TEST_F(ListViewTableMenuTest, KeyboardCopiesTheSelectedRowsAndOpensTheMenu) {
    view->SetItemIndex(2);
    PressKey(*view, Qt::Key_C, ssCtrl);
    // Not the focused cell alone, which could be the hidden key.
    EXPECT_EQ(Clipboard(), "Server\tKey\tNote\n10.1.1.3\t********\ttwo lines\n");
    // Both the menu key and Shift+F10 must open the menu. It is closed after each round, so the
    // second key cannot profit from the first.
    for (const auto &[key, shift] : {std::pair{int(Qt::Key_Menu), TShiftState(0)}, {int(Qt::Key_F10), ssShift}}) {
        PressKey(*view, key, shift);
        ASSERT_NE(view->TableMenu(), nullptr);
        EXPECT_TRUE(view->TableMenu()->isVisible());
        view->TableMenu()->close();
    }
}

TEST_F(ListViewTableMenuTest, ExportWritesTheShownColumnsToTheChosenFile) {
    const std::string path = dir.File("servers.csv");
    dialogs->QueueAnswer(path);
    Action(RightClickRow(0), "Action_ExportCsv")->trigger();
    ASSERT_EQ(dialogs->Asked().size(), 1u);
    EXPECT_EQ(dialogs->Asked()[0].suggestedName, "Servers.csv");
    EXPECT_EQ(dir.Read("servers.csv"), kAllRowsCsv);
    // The file holds exactly what ListViewCsv returns, with no byte order mark or other addition.
    EXPECT_EQ(ListViewCsv(*view), kAllRowsCsv);
    EXPECT_TRUE(messages->Asked().empty());
}

TEST_F(ListViewTableMenuTest, CancelledExportWritesNothingAndAFailedOneSaysWhy) {
    // With no answer queued the scripted dialog acts as cancelled: the question is recorded, the
    // export returns false and no message appears.
    EXPECT_FALSE(AskAndExportListViewCsv(*view));
    EXPECT_EQ(dialogs->Asked().size(), 1u);
    EXPECT_TRUE(messages->Asked().empty());

    // The folder does not exist, so the file cannot be opened. The last check makes sure the
    // export did not create the folder to get around that.
    dialogs->QueueAnswer(dir.File("missing/servers.csv"));
    EXPECT_FALSE(AskAndExportListViewCsv(*view));
    ASSERT_EQ(messages->Asked().size(), 1u);
    EXPECT_EQ(messages->Asked()[0].kind, mtError);
    // Only the fixed beginning with the path is compared; the reason after the colon is left open.
    EXPECT_NE(messages->Asked()[0].text.find("Cannot write " + dir.File("missing/servers.csv") + ": "),
              std::string::npos)
        << messages->Asked()[0].text;
    EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
}

} // namespace
