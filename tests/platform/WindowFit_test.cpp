// How the kit fits windows to what they show: texts that grow or elide,
// captions only where a window gives them, a status text always seen,
// aligned children inside a group's frame, windows that scroll what they
// cannot show, and the keys every window answers.
#include "platform/Automation.h"
#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "platform/LayoutAudit.h"
#include "platform/Services.h"
#include "platform/StdControls.h"
#include "tests/platform/ModalAnswer.h"
#include "platform/TextFit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Wider than both the 60 pixels the label is designed with and the 101 left before the neighbour.
// Both cases rest on that; a shorter caption would fit and nothing would grow or elide.
const std::string kLongCaption = "TCP or UDP Destination Port Mask";

struct FitCase {
    const char *what;
    int neighbourLeft; // 0: no neighbour on the row
    int expectedWidth; // -1: exactly the text's width
    bool elided;
};

TEST(WindowFit, LabelsGrowIntoFreeRoomAndElideWhereANeighbourStands) {
    // With the edit at 110, one pixel stays free before it, so the label may reach 109. It starts
    // at 8, which leaves 110 - 1 - 8 = 101 pixels, too few for the caption.
    const FitCase cases[] = {
        {"room to the right", 0, -1, false},
        {"neighbour close by", 110, 110 - 1 - 8, true}, // a pixel kept free before the edit
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(c.what);
        TForm form(nullptr, "FitForm");
        form.SetClientSize(400, 100);
        auto *label = new TLabel(&form, "Label_Mask");
        // With AutoSize off and only 60 pixels designed, any other width after ShowForm has to
        // come from the fitting under test.
        label->SetAutoSize(false);
        label->SetBounds(8, 10, 60, 13);
        label->SetCaption(kLongCaption);
        if (c.neighbourLeft > 0)
            (new TEdit(&form, "ED_Mask"))->SetBounds(c.neighbourLeft, 6, 80, 21);
        form.ShowForm();
        // Measured on the shown label rather than written as a number, so the expectation holds
        // for whatever font the machine provides.
        const int textWidth = text_fit::NeededWidth(*label);
        EXPECT_EQ(label->Width(), c.expectedWidth < 0 ? textWidth : c.expectedWidth);
        // An empty result means nothing was cut; a cut label gives back its whole caption.
        EXPECT_EQ(text_fit::ElidedWholeText(*label).toStdString(), c.elided ? kLongCaption : "");
        EXPECT_EQ(label->Caption(), kLongCaption) << "eliding paints, the caption stays whole";
    }
}

// The counterpart to the growing cases: 97 and 145 pixels are more than the texts need, and
// fitting must not shrink a control to its text.
TEST(WindowFit, WhatFitsKeepsItsDesignedBounds) {
    TForm form(nullptr, "FitForm");
    form.SetClientSize(400, 100);
    auto *box = new TCheckBox(&form, "CB_Short");
    box->SetCaption("VLAN");
    box->SetBounds(8, 10, 97, 17);
    auto *combo = new TComboBox(&form, "Combo_State");
    combo->Items().Assign({"enabled", "disabled"});
    combo->SetBounds(120, 8, 145, 21);
    form.ShowForm();
    EXPECT_EQ(box->Width(), 97);
    EXPECT_EQ(combo->Width(), 145);
    EXPECT_TRUE(AuditLayout(form).empty()) << DescribeProblems(AuditLayout(form));
}

TEST(WindowFit, ComboBoxGrowsToItsWidestItem) {
    TForm form(nullptr, "FitForm");
    form.SetClientSize(400, 100);
    auto *combo = new TComboBox(&form, "Combo_Status");
    combo->Items().Assign({"active", "createAndWait"});
    combo->SetBounds(8, 8, 50, 21);
    form.ShowForm();
    // Checked against the font itself as well as against NeededWidth below. With the second check
    // alone, a NeededWidth too small for the text would go unnoticed as long as the box agreed
    // with it.
    EXPECT_GE(combo->Width(), combo->fontMetrics().horizontalAdvance("createAndWait"));
    EXPECT_EQ(combo->Width(), text_fit::NeededWidth(*combo));
}

TEST(WindowFit, ControlsShowNoObjectNameUntilGivenACaption) {
    TForm form(nullptr, "NamesForm");
    form.SetClientSize(400, 200);
    auto *panel = new TPanel(&form, "Panel_Buttons");
    panel->SetBounds(8, 8, 100, 40);
    auto *group = new TGroupBox(&form, "GB_Target");
    group->SetBounds(120, 8, 200, 60);
    auto *label = new TLabel(&form, "Label_Name");
    label->SetBounds(8, 80, 80, 13);
    auto *button = new TButton(&form, "Button_OK");
    button->SetBounds(8, 120, 75, 25);
    form.ShowForm();
    EXPECT_EQ(panel->Caption(), "");
    EXPECT_EQ(group->Caption(), "");
    EXPECT_EQ(label->Caption(), "");
    EXPECT_EQ(button->Caption(), "");

    // The audit recognises a forgotten caption by its being equal to the control's object name.
    // The panel, label and button with empty captions must not be reported, hence exactly one
    // problem.
    group->SetCaption("GB_Target"); // a window that paints a name by mistake
    const auto problems = AuditLayout(form);
    // Has to be an ASSERT: the next line indexes the first problem, which an empty list does not
    // have.
    ASSERT_EQ(problems.size(), 1u) << DescribeProblems(problems);
    EXPECT_EQ(problems[0].control, "GB_Target");
}

TEST(WindowFit, AlignedChildrenOfAGroupStayBelowItsCaption) {
    TForm form(nullptr, "GroupForm");
    form.SetClientSize(400, 200);
    auto *group = new TGroupBox(&form, "GB_Ingress");
    group->SetCaption("Ingress Port");
    group->SetBounds(8, 8, 300, 150);
    auto *inner = new TPanel(group, "Panel_Ports");
    inner->SetAlign(alClient);
    form.ShowForm();
    // Top is counted from the group's own upper edge, where the caption takes one line of the
    // group's font. An alClient child that filled the whole group would start at 0 and cover it.
    EXPECT_GE(inner->Top(), group->fontMetrics().height()) << "the caption stays readable";
    EXPECT_LE(inner->Top() + inner->Height(), group->Height());
}

TEST(WindowFit, StatusTextWrittenOverPanelsIsShownUntilAPanelIsWrittenAgain) {
    TForm form(nullptr, "StatusForm");
    auto *bar = new TStatusBar(&form, "StatusBar1");
    bar->AddPanel(200);
    bar->Panel(0)->SetText("Get: Ok!");
    form.ShowForm();
    // Looks at the Qt labels themselves, since ShownText could name the right text while the wrong
    // label is on screen. A label counts as visible only once its window is shown, so this is of
    // use only after ShowForm.
    auto shownLabel = [&] {
        for (QLabel *label : bar->findChildren<QLabel *>())
            if (label->isVisible())
                return label->text().toStdString();
        return std::string("(none)");
    };
    bar->SetSimpleText("Timeout!");
    EXPECT_EQ(bar->ShownText(), "Timeout!");
    EXPECT_EQ(shownLabel(), "Timeout!");
    // The same text the panel already holds: the write itself must bring the panels back, even
    // though the panel's text does not change.
    bar->Panel(0)->SetText("Get: Ok!");
    EXPECT_EQ(bar->ShownText(), "Get: Ok!");
    EXPECT_EQ(shownLabel(), "Get: Ok!");
}

TEST(WindowFit, AWindowLargerThanItsLimitScrollsAndKeepsEveryControlReachable) {
    TForm form(nullptr, "TallForm");
    form.SetClientLimit(300, 200);
    form.SetClientSize(500, 700);
    auto *last = new TButton(&form, "Button_Close");
    last->SetCaption("Close");
    // Ends at 475 by 675: inside the design of 500 by 700 but outside the 300 by 200 view, so it
    // can be reached only by scrolling.
    last->SetBounds(400, 650, 75, 25);
    form.ShowForm();
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.ClientHeight(), 200);
    EXPECT_LE(form.height(), 200);
    EXPECT_TRUE(form.Scrolls());
    EXPECT_EQ(form.DesignedClientSize(), QSize(500, 700));
    EXPECT_TRUE(AuditLayout(form).empty()) << DescribeProblems(AuditLayout(form));
}

TEST(WindowFit, AWindowTallerThanTheScreenShowsWhatFitsAndScrolls) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    TForm form(nullptr, "TallRuleForm");
    // Derived from the screen so that the design is too tall on any display the test runs on.
    form.SetClientSize(600, available.height() + 200);
    auto *status = new TStatusBar(&form, "StatusBar1");
    status->SetSimpleText("Get: Ok!");
    form.ShowForm();
    EXPECT_LT(form.frameGeometry().height(), available.height());
    EXPECT_TRUE(form.Scrolls());
    // Unlike SetClientLimit above, which reduces ClientHeight to the limit, a small screen leaves
    // it at the designed height.
    EXPECT_EQ(form.ClientHeight(), available.height() + 200) << "the design stands; the screen only cuts the view";
    EXPECT_EQ(status->Top() + status->Height(), form.ClientHeight()) << "the status line is at the end of the scroll";
}

TEST(WindowFit, AControlBeyondTheDesignWidensTheWindow) {
    TForm form(nullptr, "NarrowForm");
    form.SetClientSize(560, 200);
    (new TButton(&form, "Button_Close"))->SetBounds(535, 160, 75, 25);
    form.ShowForm();
    // The button ends at 535 + 75 = 610, 50 pixels past the designed 560. A margin beyond the
    // button is allowed, so the check is a lower bound.
    EXPECT_GE(form.DesignedClientSize().width(), 610);
    EXPECT_TRUE(AuditLayout(form).empty()) << DescribeProblems(AuditLayout(form));
}

TEST(WindowFit, EscapeClosesADialogAndEnterPressesItsDefaultButton) {
    TForm main(nullptr, "MainWindow");
    SetMainForm(&main);
    main.ShowForm();
    {
        TForm dialog(&main, "PlainDialog");
        // Must be in place before ShowModal, which returns only once the dialog has closed; the
        // key has to be pressed from inside that call.
        ModalAnswer answer([](TForm &shown) { PressFocusedKey(shown, Qt::Key_Escape); });
        EXPECT_EQ(dialog.ShowModal(), mrCancel) << "no cancel button: Escape closes as the close button";
    }
    {
        TForm dialog(&main, "AddDialog");
        auto *add = new TButton(&dialog, "Button_Add");
        add->SetDefault(true);
        add->SetModalResult(mrOk);
        ModalAnswer answer([](TForm &shown) { PressFocusedKey(shown, Qt::Key_Return); });
        EXPECT_EQ(dialog.ShowModal(), mrOk);
    }
    PressFocusedKey(main, Qt::Key_Escape);
    EXPECT_TRUE(main.isVisible()) << "Escape does not end the module";
    // The main form is a local of this test, so the global pointer has to be cleared before it
    // goes out of scope.
    SetMainForm(nullptr);
}

} // namespace
