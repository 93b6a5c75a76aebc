// The help window as the operator meets it: usable beside modal windows
// (typed input reaches it through the window system, where a modal window
// blocks other windows), F1 in a dialog finds the place of the window that
// opened it, and the keyboard reaches every control.
#include "platform/ExtControls.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "shell/help/HelpForm.h"
#include "shell/help/ManualLocation.h"
#include "shell/help/ManualPlaces.h"
#include "shell/help/ModuleHelp.h"
#include "tests/support/TreePaths.h"

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string ManualFolder() { return kxt::test::SourcePath("docs/manual"); }

// Types into a window as the window system delivers keys: a window that a
// modal window blocks does not get them.
void TypeInto(QWidget &window, const char *text) {
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window.windowHandle(), *c);
}

void PressKey(QWidget &window, Qt::Key key) { QTest::keyClick(window.windowHandle(), key); }

// A window of the module with an edit, shown modally while `inside` runs
// in its modal loop; the window then closes.
class ModalWindow {
public:
    explicit ModalWindow(TForm *owner = nullptr) : form_(owner, "ModalWindow") {
        edit_ = new TEdit(&form_, "ED_Modal");
        edit_->SetBounds(8, 8, 200, 21);
    }
    TForm &Form() { return form_; }
    TEdit &Edit() { return *edit_; }

    void RunModal(const std::function<void()> &inside) {
        ModalShowHook previous = SetModalShowHook([&](TForm &shown) {
            if (&shown != &form_)
                return;
            QTest::qWait(20);
            inside();
            form_.SetModalResult(mrOk);
        });
        form_.ShowModal();
        SetModalShowHook(std::move(previous));
    }

private:
    TForm form_;
    TEdit *edit_;
};

class HelpWindow : public ::testing::Test {
protected:
    THelpForm &Help() {
        if (!help_)
            help_ = std::make_unique<THelpForm>(std::make_unique<Manual>(ManualFolder()));
        return *help_;
    }
    // The help window typed into: its search box has the focus.
    void TypeIntoSearch(const char *text) {
        Help().ED_Search->SetFocus();
        TypeInto(Help(), text);
    }

    std::unique_ptr<THelpForm> help_;
};

TEST_F(HelpWindow, TakesInputWhileAModalWindowOpenedAfterItRuns) {
    Help().ShowPlace({kManualContentsPage, {}});
    TForm beside(nullptr, "Beside");
    auto *besideEdit = new TEdit(&beside, "ED_Beside");
    beside.ShowForm();
    besideEdit->SetFocus();

    ModalWindow modal;
    modal.RunModal([&] {
        // The modal window blocks an ordinary window: the check can fail.
        TypeInto(beside, "x");
        EXPECT_EQ(besideEdit->Text(), "");
        TypeIntoSearch("vlan");
        EXPECT_EQ(Help().ED_Search->Text(), "vlan");
        PressKey(Help(), Qt::Key_Return);
        EXPECT_FALSE(Help().Hits().empty());
        // And the modal window itself still takes its input.
        modal.Edit().SetFocus();
        TypeInto(modal.Form(), "42");
        EXPECT_EQ(modal.Edit().Text(), "42");
    });
}

TEST_F(HelpWindow, TakesInputWhenOpenedAboveNestedModalWindows) {
    ModalWindow outer;
    outer.RunModal([&] {
        ModalWindow inner(&outer.Form());
        inner.RunModal([&] {
            Help().ShowPlace({"vlan.md", {"802.1Q", "802.1Q VLAN", "Static Table"}});
            QTest::qWait(20);
            TypeIntoSearch("trunk");
            EXPECT_EQ(Help().ED_Search->Text(), "trunk");
        });
        // Back in the outer modal window, the help window still reads and
        // searches.
        QTest::qWait(20);
        Help().ED_Search->clear();
        TypeIntoSearch("mirror");
        EXPECT_EQ(Help().ED_Search->Text(), "mirror");
    });
}

TEST_F(HelpWindow, OpensAtTheHeadingOfThePlace) {
    Help().ShowPlace({"layer-2.md", {"ACL", "IP Rule"}});
    EXPECT_EQ(Help().CurrentPlace(), (ManualPlace{"layer-2.md", {"ACL", "IP Rule"}}));
    EXPECT_EQ(Help().Label_Place->Caption(), "Layer 2 > ACL > IP Rule");
    EXPECT_EQ(Help().HelpText->textCursor().block().text(), QStringLiteral("IP Rule"));
    ASSERT_NE(Help().LV_Contents->Selected(), nullptr);
    EXPECT_EQ(Help().LV_Contents->Selected()->Caption(), "Layer 2");

    // A section the page lacks: its top, and the status line says why.
    Help().ShowPlace({"layer-2.md", {"ACL", "No Such Window"}});
    EXPECT_EQ(Help().CurrentPlace(), (ManualPlace{"layer-2.md", {}}));
    EXPECT_EQ(Help().StatusBar->ShownText(), "No section \"ACL > No Such Window\" on the page \"Layer 2\".");
    // A page the manual lacks: the reader stays where he was and is told.
    Help().ShowPlace({"no-such-page.md", {}});
    EXPECT_EQ(Help().CurrentPlace().page, "layer-2.md");
    EXPECT_NE(Help().StatusBar->ShownText().find("no-such-page.md"), std::string::npos);
}

TEST_F(HelpWindow, ResultsOpenTheirPageAtTheWordFound) {
    Help().ShowPlace({kManualContentsPage, {}});
    Help().ED_Search->SetText("aggregator port list");
    Help().Button_SearchClick();
    ASSERT_EQ(Help().Hits().size(), 1u) << Help().StatusBar->ShownText();
    EXPECT_EQ(Help().StatusBar->ShownText(), "1 place on 1 page for \"aggregator port list\".");
    Help().LV_Results->SetItemIndex(0);
    EXPECT_EQ(Help().CurrentPlace(), (ManualPlace{"layer-2.md", {"802.3 ad", "Aggregator Port List"}}));
    EXPECT_EQ(Help().HelpText->textCursor().selectedText().toLower(), QStringLiteral("aggregator"));

    Help().ED_Search->SetText("qwertyuiop");
    Help().Button_SearchClick();
    EXPECT_EQ(Help().LV_Results->ItemCount(), 0);
    EXPECT_EQ(Help().StatusBar->ShownText(), "Nothing found for \"qwertyuiop\".");
}

TEST_F(HelpWindow, TabReachesEveryControlAndEscapeCloses) {
    Help().ShowPlace({"rmon.md", {}});
    Help().activateWindow();
    QTest::qWait(20);
    Help().ED_Search->SetFocus();
    std::vector<std::string> visited;
    for (int i = 0; i < 5; ++i) {
        PressKey(Help(), Qt::Key_Tab);
        TControl *focused = ControlOf(QApplication::focusWidget());
        visited.push_back(focused ? focused->Name() : "(none)");
    }
    EXPECT_EQ(visited,
              (std::vector<std::string>{"Button_Search", "LV_Contents", "LV_Results", "HelpText", "ED_Search"}));
    PressKey(Help(), Qt::Key_Escape);
    EXPECT_FALSE(Help().isVisible());
}

// F1 through the module's help service and the kit's hook.
class HelpRequests : public ::testing::Test {
protected:
    ModuleHelp help_{{"/no/such/folder", ManualFolder()}};
};

TEST_F(HelpRequests, DialogsOpenThePlaceOfTheWindowThatOpenedThem) {
    TForm window(nullptr, "IPRuleWindow");
    SetHelpPlace(window, PlaceOfMenuPath({"Layer 2", "ACL", "IP Rule"}));
    // A dialog the window owns, and a dialog without an owner shown above
    // it while it runs modally.
    ModalWindow windowRun(&window);
    SetHelpPlace(windowRun.Form(), PlaceOfMenuPath({"Layer 2", "ACL", "IP Rule"}));
    windowRun.RunModal([&] {
        ModalWindow owned(&windowRun.Form());
        owned.RunModal([&] {
            PressKey(owned.Form(), Qt::Key_F1);
            ASSERT_NE(help_.Window(), nullptr);
            EXPECT_EQ(help_.Window()->CurrentPlace(), (ManualPlace{"layer-2.md", {"ACL", "IP Rule"}}));
            EXPECT_TRUE(help_.Window()->isVisible());
        });
        help_.Window()->Close();
        ModalWindow ownerless;
        ownerless.RunModal([&] {
            PressKey(ownerless.Form(), Qt::Key_F1);
            EXPECT_EQ(help_.Window()->CurrentPlace(), (ManualPlace{"layer-2.md", {"ACL", "IP Rule"}}));
            EXPECT_TRUE(help_.Window()->isVisible());
        });
    });
    // A window that nothing marks: the main window's page; the help window
    // itself: the section on Help.
    TForm plain(nullptr, "Plain");
    plain.ShowForm();
    PressKey(plain, Qt::Key_F1);
    EXPECT_EQ(help_.Window()->CurrentPlace(), (ManualPlace{kMainWindowPage, {}}));
    PressKey(*help_.Window(), Qt::Key_F1);
    EXPECT_EQ(help_.Window()->CurrentPlace(), (ManualPlace{"help.md", {"Help"}}));
}

TEST(HelpWithoutManual, SaysWhereItLooked) {
    auto messages = std::make_shared<ScriptedMessageService>();
    ScopedMessageService scoped(messages);
    ModuleHelp help({"/no/such/folder", "/nor/this/one"});
    help.ShowContents();
    EXPECT_EQ(help.Window(), nullptr);
    ASSERT_EQ(messages->Asked().size(), 1u);
    EXPECT_EQ(messages->Asked()[0].text,
              std::string(kManualMissingMessage) + "\n/no/such/folder\n/nor/this/one");
}

} // namespace
