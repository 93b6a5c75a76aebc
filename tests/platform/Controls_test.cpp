// Control events as the original library raised them, driven like a user.
#include "platform/Automation.h"
#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "platform/ListView.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The form has no owner, so the unique_ptr deletes it. The controls that the tests create
        // with new name the form as owner and are not deleted by the tests.
        form = std::make_unique<TForm>(nullptr, "ControlsForm");
        form->SetClientSize(400, 300);
        ActivateForm(*form);
    }
    std::unique_ptr<TForm> form;
};

TEST_F(ControlsTest, EditChangeFiresOnTypingAndOnSettingText) {
    auto *edit = new TEdit(form.get(), "ED_VLANID");
    int changes = 0;
    edit->OnChange = [&] { ++changes; };
    TypeText(*edit, "12");
    EXPECT_EQ(edit->Text(), "12");
    // Typing raises one event per character: "1", then "12".
    EXPECT_EQ(changes, 2);
    edit->SetText("7");
    EXPECT_EQ(changes, 3);
    edit->SetText("7");
    EXPECT_EQ(changes, 3) << "no change, no event";
}

// The limit belongs to the keyboard path: typing stops after three characters, while SetText
// stores all 17.
TEST_F(ControlsTest, MaxLengthLimitsTypingButNotCode) {
    auto *edit = new TEdit(form.get(), "ED_Name");
    edit->SetMaxLength(3);
    TypeText(*edit, "abcde");
    EXPECT_EQ(edit->Text(), "abc");
    edit->SetText("longer than three");
    EXPECT_EQ(edit->Text(), "longer than three");
    // An over-long text from code can still be shortened by the user.
    PressKey(*edit, Qt::Key_End);
    // The text goes from 17 to 16 characters and is still over the limit of 3, so the limit must
    // stop only growth and not every edit that leaves the text too long.
    PressKey(*edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "longer than thre");
}

TEST_F(ControlsTest, KeyPressHookSwallowsOrReplacesCharacters) {
    auto *edit = new TEdit(form.get(), "ED_Port");
    // The hook gets the character by reference and its answer is what it leaves there: 0 drops the
    // key, anything else is typed in its place. "1x2,3" therefore becomes "12.3".
    edit->OnKeyPress = [](char &key) {
        if (key == 'x')
            key = 0;
        else if (key == ',')
            key = '.';
    };
    TypeText(*edit, "1x2,3");
    EXPECT_EQ(edit->Text(), "12.3");
}

// Covers 253 byte values, all but NUL, CR and LF. Those above 127 do not form valid UTF-8 here, so
// the conversion to Qt's text and back has to map each byte to one character.
TEST_F(ControlsTest, TextsRoundTripByteForByte) {
    std::string bytes;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int c = 1; c < 256; ++c)
        if (c != '\n' && c != '\r')
            bytes.push_back(static_cast<char>(c));
    auto *edit = new TEdit(form.get(), "ED_Bytes");
    edit->SetText(bytes);
    EXPECT_EQ(edit->Text(), bytes);
    auto *label = new TLabel(form.get(), "LB_Bytes");
    label->SetCaption(bytes);
    EXPECT_EQ(label->Caption(), bytes);
}

TEST_F(ControlsTest, LabelsAndStatusBarsShowPlainText) {
    auto *label = new TLabel(form.get(), "LB_Rich");
    label->SetCaption("<b>bold</b>");
    // A QLabel by default guesses whether its text is markup and would show this caption in bold
    // without the tags.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    auto *bar = new TStatusBar(form.get(), "StatusBar");
    TStatusPanel *panel = bar->AddPanel(50);
    panel->SetText("<i>x</i>");
    EXPECT_EQ(panel->Text(), "<i>x</i>");
    // The panels' labels are inside the bar, so the test looks at every QLabel below it and not
    // just at the panel's text.
    for (auto *child : bar->findChildren<QLabel *>())
        EXPECT_EQ(child->textFormat(), Qt::PlainText);
    EXPECT_EQ(bar->Align(), alBottom);
    EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());
}

// Filling, selecting and editing the list from code must stay silent; only the choice made as a
// user counts.
TEST_F(ControlsTest, ComboChangeFiresOnUserSelectionOnly) {
    auto *combo = new TComboBox(form.get(), "CBox_State");
    combo->SetStyle(csDropDownList);
    int changes = 0;
    combo->OnChange = [&] { ++changes; };
    combo->Items().Assign({"enabled", "disabled"});
    EXPECT_EQ(combo->ItemIndex(), -1) << "adding items selects nothing";
    combo->SetItemIndex(1);
    // "disabled" moves from index 1 to 0 and back to 1 with the insertion, and neither step may
    // raise OnChange.
    combo->Items().Delete(0);
    combo->Items().Insert(0, "enabled");
    EXPECT_EQ(changes, 0);
    ChooseComboItem(*combo, 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->Text(), "enabled");
    // The search ignores case.
    EXPECT_EQ(combo->Items().IndexOf("DISABLED"), 1);
}

// Unlike the combo box, a check box reports changes made by code too. What counts is that the
// state changes: setting it to true twice gives one click.
TEST_F(ControlsTest, CheckBoxClickFiresForUserAndCode) {
    auto *box = new TCheckBox(form.get(), "CB_Port1");
    int clicks = 0;
    box->OnClick = [&] { ++clicks; };
    box->SetChecked(true);
    EXPECT_EQ(clicks, 1);
    box->SetChecked(true);
    EXPECT_EQ(clicks, 1) << "no change, no click";
    EXPECT_TRUE(ClickControl(*box));
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, RadioGroupClickFiresForUserAndCode) {
    auto *group = new TRadioGroup(form.get(), "RG_Mode");
    group->Items().Assign({"off", "on", "auto"});
    int clicks = 0;
    group->OnClick = [&] { ++clicks; };
    EXPECT_EQ(group->ItemIndex(), -1);
    group->SetItemIndex(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(group->Button(2)->isChecked());
    ChooseRadioItem(*group, 0);
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(group->Button(2)->isChecked());
    // Clearing the choice is a change like any other, so it raises the third click and leaves no
    // button checked.
    group->SetItemIndex(-1);
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(group->Button(0)->isChecked());
}

class ListViewTest : public ControlsTest {
protected:
    void SetUp() override {
        // The base class creates the form, which the list view needs as its owner.
        ControlsTest::SetUp();
        view = new TListView(form.get(), "LV_dot1qVlanStaticEntry");
        view->SetBounds(0, 0, 300, 200);
        view->AddColumn("VID", 40);
        view->AddColumn("Name", 120);
        for (const char *name : {"default", "v2", "v3"}) {
            TListItem *item = view->AddItem();
            // Captions are the row index plus one, so the log speaks of "+2;" when row 1 is
            // selected.
            item->SetCaption(std::to_string(item->Index() + 1));
            item->AddSubItem(name);
        }
        // Selection, click and double click all write to one log, which lets the tests compare the
        // order of events and not just their number.
        view->OnSelectItem = [this](TListItem *item, bool selected) {
            log += (selected ? "+" : "-") + item->Caption() + ";";
        };
        view->OnClick = [this] { log += "click;"; };
        view->OnDblClick = [this] { log += "dbl;"; };
    }
    TListView *view = nullptr;
    std::string log;
};

TEST_F(ListViewTest, ColumnsAndItemsKeepCaptionsWidthsAndSubItems) {
    EXPECT_EQ(view->ColumnCount(), 2);
    EXPECT_EQ(view->ColumnCaption(1), "Name");
    EXPECT_EQ(view->ColumnWidth(0), 40);
    EXPECT_EQ(view->Item(1)->SubItem(0), "v2");
    EXPECT_EQ(view->Item(1)->ColumnText(1), "v2");
    // Reading past the last subitem gives an empty text.
    EXPECT_EQ(view->Item(1)->SubItem(5), "");
    // Writing past the end fills the gap: with only subitem 0 present, setting subitem 2 also
    // creates an empty subitem 1.
    view->Item(2)->SetSubItem(2, "x");
    EXPECT_EQ(view->Item(2)->SubItems(), (std::vector<std::string>{"v3", "", "x"}));
}

TEST_F(ListViewTest, UserClicksSelectThenClick) {
    ClickListRow(*view, 1);
    EXPECT_EQ(log, "+2;click;");
    log.clear();
    ClickListRow(*view, 2);
    // The old row is reported as deselected before the new one is selected, and the click comes
    // last, so a click handler already sees the new selection.
    EXPECT_EQ(log, "-2;+3;click;");
    EXPECT_EQ(view->ItemIndex(), 2);
}

TEST_F(ListViewTest, ClickOnEmptySpaceClearsTheSelection) {
    ClickListRow(*view, 0);
    log.clear();
    // Row -1 stands for a click below the rows. It still counts as a click, but only a deselection
    // comes before it.
    ClickListRow(*view, -1);
    EXPECT_EQ(log, "-1;click;");
    EXPECT_EQ(view->Selected(), nullptr);
}

TEST_F(ListViewTest, DoubleClickReportsAfterTheSelection) {
    DoubleClickListRow(*view, 0);
    EXPECT_NE(log.find("+1;"), std::string::npos);
    // Only the last entry is fixed, so the test leaves open how many single clicks a double click
    // reports first.
    EXPECT_EQ(log.substr(log.size() - 4), "dbl;");
}

// Clearing reports the selected row as deselected. The handler reads the item's caption at that
// moment, so the item must still exist when the event is raised.
TEST_F(ListViewTest, SelectionByCodeAndClearingRaiseSelectEvents) {
    view->SetItemIndex(0);
    view->SetItemIndex(2);
    view->ClearItems();
    EXPECT_EQ(log, "+1;-1;+3;-3;");
    EXPECT_EQ(view->ItemCount(), 0);
}

// For each event the order is early hooks, window handler, late hooks, and the selection round is
// finished before the click round begins.
TEST_F(ListViewTest, HooksRunBeforeOrAfterTheWindowHandlersAsAdded) {
    const int before = view->AddSelectHook(
        [this](TListItem *item, bool selected) { log += std::string("B") + (selected ? "+" : "-") + item->Caption() + ";"; },
        ListHookOrder::BeforeHandler);
    view->AddSelectHook([this](TListItem *item, bool) { log += "A" + item->Caption() + ";"; },
                        ListHookOrder::AfterHandler);
    view->AddClickHook([this] { log += "Bclick;"; }, ListHookOrder::BeforeHandler);
    view->AddClickHook([this] { log += "Aclick;"; }, ListHookOrder::AfterHandler);
    ClickListRow(*view, 1);
    EXPECT_EQ(log, "B+2;+2;A2;Bclick;click;Aclick;");
    log.clear();
    view->RemoveHook(before);
    // Selection by code raises no click. With the early hook gone, "-2;A2;" reports the old row
    // and "+1;A1;" the new one; the late hook logs both alike because it ignores the flag.
    view->SetItemIndex(0);
    EXPECT_EQ(log, "-2;A2;+1;A1;");
}

// Click hooks must not depend on OnClick being set, and they also run for a click on empty space.
TEST_F(ListViewTest, ClickHookFiresWithoutAWindowHandler) {
    view->OnClick = nullptr;
    int clicks = 0;
    view->AddClickHook([&] { ++clicks; }, ListHookOrder::AfterHandler);
    ClickListRow(*view, 0);
    ClickListRow(*view, -1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListViewTest, HintIsPlainTextAndMouseMoveFindsTheRow) {
    // -2 means the handler never ran, -1 that it ran but found no row.
    int row = -2;
    view->OnMouseMove = [&](int x, int y) {
        TListItem *item = view->ItemAt(x, y);
        row = item ? item->Index() : -1;
    };
    // The rectangle is in viewport coordinates, so the event is sent to the viewport and not to
    // the view itself.
    const QPoint at = view->visualItemRect(view->Item(1)).center();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    EXPECT_EQ(row, 1);
    view->SetHint("VID\t  1\n<b>Name</b>  default\n");
    EXPECT_EQ(view->Hint(), "VID\t  1\n<b>Name</b>  default\n");
    // Hint() returns the text as it was set, but the tool tip holds an escaped copy, because Qt
    // would otherwise take the tags for markup.
    EXPECT_TRUE(view->toolTip().contains("&lt;b&gt;Name"));
}

} // namespace
