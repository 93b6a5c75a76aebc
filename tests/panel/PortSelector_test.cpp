// Port selectors as the feature windows prepare them, offscreen.
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/StdControls.h"
#include "tests/support/TempDir.h"

#include <QTabBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

// A feature window with one panel that a selector fills.
struct SelectorHost {
    // The panel covers the whole client area, so the width a selector takes from it is the
    // window's full 543. It is created with the window as owner and never deleted here.
    SelectorHost() {
        panel = new TPanel(&window, "Panel1");
        panel->SetBounds(0, 0, 543, 252);
        window.SetClientSize(543, 252);
    }
    // "Egress" becomes the prefix of the box names, so box 3 is called "Egress_3".
    TPortUitForm *Embed() { return EmbedPortSelectorIn(&window, panel, "Egress"); }
    TForm window;
    TPanel *panel;
};

// Turns indexes into port numbers: the box at index 0 is port 1. No test here shows its window, so
// they count on Visible() giving the box's own setting and not whether it can be seen on screen.
std::vector<int> VisibleBoxes(const TPortUitForm &selector) {
    std::vector<int> visible;
    for (std::size_t i = 0; i < selector.portBoxes.size(); ++i)
        if (selector.portBoxes[i]->Visible())
            visible.push_back(static_cast<int>(i) + 1);
    return visible;
}

// Expects the layout used when the working directory has no DeviceInfo.ini; with that file a row
// holds ten boxes and box 11 would already start the second one.
TEST(PortSelector, UsualPreparationShowsTenBoxesInOneRowWithoutTabs) {
    SelectorHost host;
    TPortUitForm *selector = host.Embed();
    ASSERT_EQ(selector->portBoxes.size(), 64u);
    EXPECT_EQ(VisibleBoxes(*selector), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int i = 0; i < 10; ++i) {
        TCheckBox *box = selector->portBoxes[static_cast<std::size_t>(i)];
        EXPECT_EQ(box->Caption(), std::to_string(i + 1));
        EXPECT_EQ(box->Top(), 4);
        // Boxes stand 40 apart from 20 on, so box 10 is at 20 + 40 * 9 = 380.
        EXPECT_EQ(box->Left(), 20 + 40 * i);
        EXPECT_EQ(box->Name(), "Egress_" + std::to_string(i + 1));
        EXPECT_FALSE(box->Checked());
        EXPECT_TRUE(box->Enabled());
    }
    // Box 13 starts the second row (twelve to a row).
    EXPECT_EQ(selector->portBoxes[12]->Left(), 20);
    EXPECT_GT(selector->portBoxes[12]->Top(), 4);
    // isVisibleTo asks whether the tab bar would show if the selector did, which gives a real
    // answer although the window stays hidden.
    EXPECT_FALSE(selector->UnitPageControl->tabBar()->isVisibleTo(selector));
    EXPECT_EQ(selector->unitPages.at(0)->Caption(), "Unit1 KXT-5110");
    EXPECT_EQ(selector->Parent(), host.panel);
    EXPECT_EQ(selector->Width(), host.panel->ClientWidth());
}

// The file is empty: its presence in the working directory is enough to change the layout from
// twelve to ten boxes a row.
TEST(PortSelector, DeviceInfoFileLaysOutTenToARow) {
    TempDir dir;
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    dir.Write("DeviceInfo.ini", "");
    SelectorHost host;
    TPortUitForm *selector = host.Embed();
    // The working directory belongs to the whole process. It goes back as soon as the selector is
    // built, before the checks and before the temporary directory is cleaned up.
    std::filesystem::current_path(previous);
    EXPECT_EQ(selector->portBoxes[9]->Top(), 4);
    EXPECT_EQ(selector->portBoxes[9]->Left(), 20 + 40 * 9);
    EXPECT_EQ(selector->portBoxes[10]->Left(), 20);
    EXPECT_GT(selector->portBoxes[10]->Top(), 4);
}

TEST(PortSelector, UncheckDisableAndEnableReachEveryBox) {
    SelectorHost host;
    TPortUitForm *selector = host.Embed();
    selector->portBoxes[1]->SetChecked(true);
    selector->portBoxes[6]->SetChecked(true);
    selector->portBoxes[40]->SetChecked(true); // hidden, but bound like the others
    // Indexes 1, 6 and 40 come back as ports 2, 7 and 41, in ascending order. Port 41 is reported
    // although its box is hidden, so hiding a box does not take it out of the selection.
    EXPECT_EQ(selector->CheckedPorts(), (std::vector<int>{2, 7, 41}));
    selector->UncheckAll();
    EXPECT_TRUE(selector->CheckedPorts().empty());
    selector->DisableAll();
    EXPECT_FALSE(selector->portBoxes[63]->Enabled());
    selector->EnableAll();
    for (TCheckBox *box : selector->portBoxes)
        EXPECT_TRUE(box->Enabled());
}

// "2" and "0" are numbers without a page, "x" and the empty text are no numbers. In each case the
// call must return quietly and leave the first page's boxes and caption alone.
TEST(PortSelector, UnitWithoutPageOrNumberChangesNothing) {
    SelectorHost host;
    TPortUitForm *selector = host.Embed();
    for (const char *unit : {"2", "0", "x", ""}) {
        EXPECT_NO_THROW(selector->ShowUnit(unit, kSwitchModel, 10)) << unit;
        EXPECT_EQ(VisibleBoxes(*selector).size(), 10u) << unit;
        EXPECT_EQ(selector->unitPages.at(0)->Caption(), "Unit1 KXT-5110") << unit;
    }
}

TEST(PortSelector, UnknownModelShowsNoBox) {
    TForm window;
    // Declared after the window that owns it, so it is destroyed first.
    TPortUitForm selector(&window, "Plain");
    selector.AddUnitPage("Unit1", 1, 32, 12);
    // An unknown model has a port count of 0, so the page keeps its 32 boxes but shows none of
    // them.
    selector.ShowUnit("1", "KXT-9999", PortCountOfModel("KXT-9999"));
    EXPECT_EQ(selector.portBoxes.size(), 32u);
    EXPECT_TRUE(VisibleBoxes(selector).empty());
}

// Only letter case is forgiven: a trailing space or a missing last digit already gives 0, the same
// answer as for an empty model.
TEST(PortCountOfModel, ComparesWithoutCaseAndExactly) {
    const std::pair<const char *, int> cases[] = {
        {"KXT-5110", 10}, {"kxt-5118", 18}, {"KXT-5128", 28}, {"kxt-5128f", 28},
        {"KXT-5126", 26}, {"KXT-5110 ", 0}, {"", 0},          {"KXT-511", 0},
    };
    // The quotes in the failure message make a trailing space or an empty model visible.
    for (const auto &[model, ports] : cases)
        EXPECT_EQ(PortCountOfModel(model), ports) << '"' << model << '"';
}

TEST(PortBitNames, NamesTheSixtyFourBitsInOrder) {
    const std::string &names = PortBitNames();
    // With a start position of 0, rfind looks only at the beginning of the text, so this is a
    // prefix test. Together with the ending and the 63 commas it pins down 64 entries.
    EXPECT_EQ(names.rfind("0,1,2,", 0), 0u);
    EXPECT_EQ(names.substr(names.size() - 6), ",62,63");
    EXPECT_EQ(std::count(names.begin(), names.end(), ','), 63);
}

} // namespace
