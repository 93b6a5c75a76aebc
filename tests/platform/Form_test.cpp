// Form life cycle: modal shows and their results, close query, timers in
// modal loops, message boxes through the service, alignment.
#include "platform/Automation.h"
#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "platform/Menus.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "tests/platform/ModalAnswer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The log pins the order of a button with a modal result: its click handler runs first, and only
// then does the form close. The answer function runs while ShowModal is still waiting, so the form
// counts as the active modal one there and no longer does once the call has returned.
TEST(FormTest, ButtonModalResultEndsTheShowAfterItsClickHandler) {
    TForm form(nullptr, "DialogForm");
    auto *ok = new TButton(&form, "Button_OK");
    ok->SetModalResult(mrOk);
    std::string log;
    ok->OnClick = [&] { log += "click;"; };
    form.OnClose = [&](TCloseAction &) { log += "close;"; };
    ModalAnswer answer([&](TForm &shown) {
        EXPECT_EQ(&shown, &form);
        EXPECT_EQ(ActiveModalForm(), &form);
        ClickControl(*ok);
    });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_EQ(log, "click;close;");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ActiveModalForm(), nullptr);
}

TEST(FormTest, CloseQueryCanRefuseAndTheShowGoesOn) {
    TForm form;
    int queries = 0;
    // The first query gives 1 > 1, which refuses, and the second gives 2 > 1, which allows. The
    // final count of 2 therefore also shows that each Close asks exactly once.
    form.OnCloseQuery = [&](bool &canClose) { canClose = ++queries > 1; };
    ModalAnswer answer([&](TForm &shown) {
        shown.Close(); // refused: the window stays
        // The second Close waits on a timer so that it runs from the modal loop, after the refused
        // one has fully returned. Passing the form as context drops the callback if the form goes
        // first.
        QTimer::singleShot(10, &shown, [&] {
            EXPECT_TRUE(shown.isVisible());
            // A refused close must leave no result behind, as a result is what ends the show.
            EXPECT_EQ(shown.ModalResult(), mrNone);
            shown.Close();
        });
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(queries, 2);
}

TEST(FormTest, TimersKeepFiringDuringAModalShowAndMessageBox) {
    TForm owner(nullptr, "MainForm");
    TTimer timer(&owner, "Timer1");
    timer.SetInterval(5);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    TForm dialog(&owner, "ModalForm");
    ModalAnswer answer([&](TForm &shown) {
        // Sixty milliseconds at an interval of 5 leave room for about twelve ticks. Asking for
        // only three keeps the test steady on a slow machine.
        QTimer::singleShot(60, &shown, [&] { shown.SetModalResult(mrCancel); });
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_GE(ticks, 3);
    timer.SetEnabled(false);
    // Taken after the timer is switched off, so a tick that still arrives while messages are
    // processed shows up as a difference.
    const int stopped = ticks;
    QTimer::singleShot(30, [] {});
    ProcessMessages();
    EXPECT_EQ(ticks, stopped);
}

TEST(FormTest, NestedModalShowsStackAndUnwind) {
    TForm outer(nullptr, "Outer");
    TForm inner(&outer, "Inner");
    std::vector<std::string> seen;
    // The same function answers both shows and is entered again from within itself: the outer call
    // opens the inner form, whose own call ends it with mrYes, and then the outer call goes on and
    // sets mrNo.
    ModalAnswer answer([&](TForm &shown) {
        seen.push_back(shown.Name() + ":" + std::to_string(ModalForms().size()));
        if (&shown == &outer) {
            EXPECT_EQ(inner.ShowModal(), mrYes);
            shown.SetModalResult(mrNo);
        } else {
            shown.SetModalResult(mrYes);
        }
    });
    // Each show gets its own result back, although the inner one ended while the outer one was
    // still running.
    EXPECT_EQ(outer.ShowModal(), mrNo);
    EXPECT_EQ(seen, (std::vector<std::string>{"Outer:1", "Inner:2"}));
}

TEST(FormTest, FormDestroyedInsideItsModalShowEndsTheShow) {
    // The form lives on the heap because caFree makes it delete itself; a local variable would be
    // destroyed a second time at the end of the scope.
    auto *form = new TForm();
    form->OnClose = [](TCloseAction &action) { action = caFree; };
    ModalAnswer answer([](TForm &shown) { shown.Close(); });
    EXPECT_EQ(form->ShowModal(), mrCancel);
    // A QPointer turns null when its object is destroyed. It can still be set after ShowModal
    // because the deletion is only queued at that point.
    QPointer<TForm> watch(form);
    // No event loop runs at this level, so the queued deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull()) << "caFree releases the form once its handlers are done";
}

TEST(FormTest, MessageBoxesGoThroughTheService) {
    auto service = std::make_shared<ScriptedMessageService>();
    ScopedMessageService scope(service);
    SetApplicationTitle("KXT-5100-10Module");
    // Only the first box has a queued answer. The other two get what the scripted service gives by
    // itself: mrYes for a yes/no box and mrOk for the plain one.
    service->QueueAnswer(mrCancel);
    EXPECT_EQ(MessageDlg("Are you sure to delete it?", mtConfirmation, mbOKCancel), mrCancel);
    EXPECT_EQ(MessageBox("Are you sure to reboot the device?", "Reboot", mbYesNo), mrYes);
    EXPECT_EQ(MessageBox("Get data not complete!"), mrOk);
    ASSERT_EQ(service->Asked().size(), 3u);
    // Captions come from three places: the kind of the dialog, the argument of the call, and the
    // application title when no caption is passed.
    EXPECT_EQ(service->Asked()[0].caption, "Confirm");
    EXPECT_EQ(service->Asked()[0].buttons, mbOKCancel);
    EXPECT_EQ(service->Asked()[1].caption, "Reboot");
    EXPECT_EQ(service->Asked()[2].caption, "KXT-5100-10Module");
    EXPECT_EQ(service->Asked()[2].text, "Get data not complete!");
}

TEST(FormTest, AlignedControlsFillTheClientAreaInTheOriginalOrder) {
    TForm form;
    new TMainMenu(&form, "MainMenu1");
    // The status bar gets no alignment here, yet it has to settle at the bottom and take its
    // height away from the panels.
    auto *bar = new TStatusBar(&form, "StatusBar");
    auto *buttons = new TPanel(&form, "ButtonPanel");
    buttons->SetWidth(116);
    buttons->SetAlign(alRight);
    auto *content = new TPanel(&form, "ClientPanel");
    content->SetAlign(alClient);
    form.SetClientSize(500, 300);
    EXPECT_EQ(form.ClientWidth(), 500);
    EXPECT_EQ(form.ClientHeight(), 300);
    EXPECT_GT(form.Height(), 300) << "the menu bar is not part of the client area";
    EXPECT_EQ(bar->Top(), 300 - bar->Height());
    EXPECT_EQ(buttons->Left(), 500 - 116);
    EXPECT_EQ(buttons->Height(), 300 - bar->Height());
    EXPECT_EQ(content->Width(), 500 - 116);
    // Hiding the bar must lay the form out again without a further call: the client panel grows
    // from 300 less the bar's height to the full 300.
    bar->Hide();
    EXPECT_EQ(content->Height(), 300);
}

TEST(FormTest, FindControlReachesEmbeddedWindowsButNotOwnedOnes) {
    TForm main(nullptr, "MainForm");
    auto *box = new TScrollBox(&main, "ScrollBox1");
    // Main owns this form, but until it gets a parent it is a window of its own and its image is
    // not found from main.
    auto *panel = new TForm(&main, "FrontPanel");
    new TImage(panel, "Port1green");
    TForm owned(&main, "Dialog");
    new TEdit(&owned, "ED_Owned");
    EXPECT_EQ(FindControl(main, "Port1green"), nullptr);
    // With the scroll box as parent, the search can go from main through the box and the panel
    // down to the image. Ownership alone, as with the dialog below, is not followed.
    panel->SetParent(box);
    EXPECT_NE(FindControlAs<TImage>(main, "Port1green"), nullptr);
    EXPECT_EQ(FindControl(main, "ED_Owned"), nullptr);
    EXPECT_NE(FindControl(owned, "ED_Owned"), nullptr);
}

TEST(FormTest, MenuItemsNestWithSeparatorsAndStates) {
    TForm form;
    auto *menu = new TMainMenu(&form, "MainMenu1");
    auto *rmon = new TMenuItem(&menu->Items(), "RMON", "RMON1");
    auto *stats = new TMenuItem(rmon, "Statistics", "Statistics1");
    new TMenuItem(rmon, "-", "N1");
    auto *counter = new TMenuItem(rmon, "Counter Total Rx Query\n Table", "CounterTotal1");
    int clicks = 0;
    stats->OnClick = [&] { ++clicks; };
    EXPECT_EQ(rmon->Count(), 3);
    // The caption "-" alone makes an item a separator. It still counts as an item, which is why
    // the total above is 3.
    EXPECT_TRUE(rmon->Item(1)->IsSeparator());
    EXPECT_EQ(rmon->Find("Counter Total Rx Query\n Table"), counter);
    // Find goes by the caption, line break included, while FindMenuItem goes by the item's name
    // and looks below the top level too.
    EXPECT_EQ(FindMenuItem(menu->Items(), "Statistics1"), stats);
    stats->Click();
    stats->SetEnabled(false);
    // A click on a disabled item does nothing, so the count stays at 1.
    stats->Click();
    EXPECT_EQ(clicks, 1);
    stats->SetEnabled(true);
    // Triggering the Qt action is what a pick from the real menu does, and it has to reach the
    // same handler as Click.
    stats->Action()->trigger();
    EXPECT_EQ(clicks, 2);
}

TEST(FormTest, PageControlReportsUserPageChangesOnly) {
    TForm form;
    auto *pages = new TPageControl(&form, "PageControl1");
    auto *first = new TTabSheet(pages, "TabSheet1");
    auto *second = new TTabSheet(pages, "TabSheet2");
    second->SetCaption("Ports");
    int changes = 0;
    pages->OnChange = [&] { ++changes; };
    // A page change made by code stays silent; otherwise a handler would run each time the program
    // itself picks a page.
    pages->SetActivePage(second);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(pages->ActivePage(), second);
    // The second page is active here, so index 0 is a real change and raises OnChange once.
    pages->tabBar()->setCurrentIndex(0); // what clicking the tab does
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(pages->ActivePageIndex(), first->PageIndex());
    EXPECT_EQ(second->Caption(), "Ports");
    second->SetTabVisible(false);
    EXPECT_FALSE(second->TabVisible());
}

TEST(FormTest, TitlesStandExactlyAsGiven) {
    TForm form;
    form.SetCaption("VLAN Static: 10.90.90.90");
    // The titles are compared after the show, so anything that showing the form adds to the text
    // would be noticed.
    form.ShowForm();
    EXPECT_EQ(form.Caption(), "VLAN Static: 10.90.90.90");
    EXPECT_EQ(form.windowTitle(), QStringLiteral("VLAN Static: 10.90.90.90"));
}

} // namespace
