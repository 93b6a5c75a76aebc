// The main menu's bar wraps its entries onto further lines instead of hiding
// them behind an extension button; the lines sit above the client area,
// whose size stays as the window set it.
#include "platform/Form.h"
#include "platform/Menus.h"
#include "platform/Services.h"

#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Asks whether a button would show if the bar itself were shown, so the answer also holds while
// the window is not on screen, where isVisible would be false throughout.
bool ExtensionButtonShown(TMenuBar &bar) {
    for (auto *button : bar.findChildren<QToolButton *>())
        if (button->isVisibleTo(&bar))
            return true;
    return false;
}

class MenuBarTest : public ::testing::Test {
protected:
    // The menu is built on form_, which works because form_ is declared before menu_ and members
    // are constructed in that order.
    MenuBarTest() : menu_(new TMainMenu(&form_, "MainMenu1")) {}

    void AddEntries(const std::vector<std::string> &captions) {
        for (const auto &caption : captions) {
            auto *entry = new TMenuItem(&menu_->Items(), caption);
            // Each entry gets one sub item, so it is a real drop-down menu on the bar.
            new TMenuItem(entry, caption + " Settings");
            entries_.push_back(entry);
        }
    }

    void ExpectEveryEntryShown() {
        for (TMenuItem *entry : entries_) {
            if (!entry->Visible())
                continue;
            // The rectangle is in the bar's coordinates. It must not be empty and must lie inside
            // an area as wide as the form and as high as the menu, so an entry pushed off the
            // right edge or below the last line fails.
            const QRect rect = menu_->Bar()->EntryRect(entry->Action());
            EXPECT_FALSE(rect.isEmpty()) << entry->Caption() << " is not on any line";
            EXPECT_TRUE(QRect(0, 0, form_.Width(), MenuHeight()).contains(rect))
                << entry->Caption() << " lies outside the menu area";
        }
        EXPECT_FALSE(ExtensionButtonShown(*menu_->Bar()));
    }

    // The part of the outer height that the client area does not use, which is the height of the
    // menu lines.
    int MenuHeight() { return form_.Height() - form_.ClientHeight(); }

    TForm form_{nullptr, "MainForm"};
    TMainMenu *menu_;
    // Plain pointers to the top-level entries. A test that deletes one must also erase it here, or
    // ExpectEveryEntryShown would read a dead item.
    std::vector<TMenuItem *> entries_;
};

// Top-level captions as long as the module's own.
const std::vector<std::string> kEntries = {"Basic Configuration", "Layer 2", "Layer 3", "Bridge", "VLAN",
                                           "Security", "RMON", "SNMP V3", "Single IP", "Help", "Refresh"};

TEST_F(MenuBarTest, EntriesThatDoNotFitMoveToAnotherLineAboveTheClientArea) {
    AddEntries(kEntries);
    form_.SetClientSize(618, 125);
    form_.ShowForm();
    EXPECT_GE(menu_->Bar()->LineCount(), 2);
    EXPECT_EQ(form_.ClientWidth(), 618);
    EXPECT_EQ(form_.ClientHeight(), 125);
    EXPECT_EQ(MenuHeight(), menu_->Bar()->height());
    // The client area begins right where the last menu line ends, with neither overlap nor gap.
    EXPECT_EQ(form_.ClientWidget()->mapTo(&form_, QPoint(0, 0)).y(), menu_->Bar()->height());
    ExpectEveryEntryShown();
}

TEST_F(MenuBarTest, TheOuterHeightFollowsTheLinesAndTheClientAreaKeepsItsSize) {
    AddEntries(kEntries);
    form_.ShowForm();
    // Sized after the first show, which fits a window to the screen.
    form_.SetClientSize(2000, 125);
    EXPECT_EQ(menu_->Bar()->LineCount(), 1);
    const int oneLine = MenuHeight();

    // A narrower window needs more lines, and the outer height has to grow by them while the
    // client height stays at 125.
    form_.SetWidth(300);
    EXPECT_GE(menu_->Bar()->LineCount(), 3);
    EXPECT_EQ(form_.ClientHeight(), 125);
    EXPECT_EQ(form_.Height(), 125 + MenuHeight());
    EXPECT_GT(MenuHeight(), 2 * oneLine);
    ExpectEveryEntryShown();

    form_.SetWidth(2000);
    EXPECT_EQ(menu_->Bar()->LineCount(), 1);
    EXPECT_EQ(form_.ClientHeight(), 125);
    // Back at the full width, the height must return to the exact first value, leaving no room
    // behind from the extra lines.
    EXPECT_EQ(MenuHeight(), oneLine);
}

TEST_F(MenuBarTest, EntriesThatComeGoOrHideLayTheLinesOutAgain) {
    AddEntries({"Basic Configuration", "Layer 2"});
    form_.SetClientSize(300, 125);
    form_.ShowForm();
    EXPECT_EQ(menu_->Bar()->LineCount(), 1);

    // These entries arrive while the window is shown, so the bar must lay itself out again without
    // a resize.
    AddEntries({"Layer 3", "Bridge", "VLAN", "Security"});
    EXPECT_GE(menu_->Bar()->LineCount(), 2);
    EXPECT_EQ(form_.ClientHeight(), 125);
    ExpectEveryEntryShown();

    for (std::size_t i = 2; i < entries_.size(); ++i)
        entries_[i]->SetVisible(false);
    EXPECT_EQ(menu_->Bar()->LineCount(), 1) << "hidden entries take no room";
    EXPECT_EQ(form_.ClientHeight(), 125);

    // Index 4 is "VLAN". With its long new caption it no longer fits beside the first two entries,
    // so a second line appears.
    entries_[4]->SetVisible(true);
    entries_[4]->SetCaption("Access Control Lists and Profiles");
    EXPECT_EQ(menu_->Bar()->LineCount(), 2);
    ExpectEveryEntryShown();

    // Deleting the item takes its entry off the bar. The other added entries are still hidden, so
    // one line is enough again.
    delete entries_[4];
    entries_.erase(entries_.begin() + 4);
    EXPECT_EQ(menu_->Bar()->LineCount(), 1);
    EXPECT_EQ(form_.ClientHeight(), 125);
}

TEST_F(MenuBarTest, AnEmptyBarKeepsTheHeightOfOneLine) {
    form_.SetClientSize(300, 125);
    // Measured before any entry exists, as the reference for the height after the first one is
    // added.
    const int empty = MenuHeight();
    EXPECT_GT(empty, 0);
    AddEntries({"Help"});
    EXPECT_EQ(MenuHeight(), empty) << "the client area must not jump when the first entry arrives";
    EXPECT_EQ(form_.ClientHeight(), 125);
}

} // namespace
