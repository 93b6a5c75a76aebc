// The basic feature window: enlargement, port bit names, the embedded
// stacking selector and the shared checks, offscreen.
#include "configwin/BasicForm.h"
#include "panel/PortSelector.h"
#include "platform/ExtControls.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives the tests a form with one control of each kind and records the messages its checks raise,
// so that refusals can be counted and read without a dialog.
class BasicFormTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the form already exists when the controls take
    // it as owner. The fixture deletes none of them itself.
    BasicFormTest() {
        panel = new TPanel(&form, "Panel_Ports");
        panel->SetBounds(0, 0, 543, 100);
        edit = new TEdit(&form, "ED_Text");
        combo = new TComboBox(&form, "CB_Choice");
        combo->Items().Assign({"one", "two"});
        tick = new TCheckBox(&form, "CB_Tick");
    }
    // The order of these members matters: scope is built from messages, and since destruction runs
    // backwards, the form goes away while the recorder is still in place.
    std::shared_ptr<ScriptedMessageService> messages = std::make_shared<ScriptedMessageService>();
    ScopedMessageService scope{messages};
    TBasicForm form;
    TPanel *panel;
    TEdit *edit;
    TComboBox *combo;
    TCheckBox *tick;
};

TEST_F(BasicFormTest, EnlargesOnlyAwayFromNinetySixPixelsPerInch) {
    // 120 / 96 = 1.25, so 400 x 300 becomes 500 x 375.
    SetDesignedSize(form, 400, 300, 120);
    EXPECT_EQ(form.Width(), 500);
    EXPECT_EQ(form.Height(), 375);
    SetDesignedSize(form, 401, 303, 120);
    EXPECT_EQ(form.Width(), 501); // 501.25 truncated
    // 303 * 1.25 = 378.75, cut off and not rounded up to 379.
    EXPECT_EQ(form.Height(), 378);
    // The result follows from the arguments, not from the 501 x 378 left by the call before.
    SetDesignedSize(form, 400, 300, 96);
    EXPECT_EQ(form.Width(), 400);
    EXPECT_EQ(form.Height(), 300);
}

TEST_F(BasicFormTest, PortBitNamesAreTheSixtyFourBits) {
    EXPECT_EQ(form.portBitNames.rfind("0,1,2,", 0), 0u);
    // 63 commas separate 64 names.
    EXPECT_EQ(std::count(form.portBitNames.begin(), form.portBitNames.end(), ','), 63);
}

TEST_F(BasicFormTest, HasCheckedPortCountsHiddenBoxesAndComplainsOtherwise) {
    ASSERT_TRUE(form.EmbedPortSelector(panel));
    ASSERT_NE(form.portSelector, nullptr);
    EXPECT_EQ(form.portSelector->portBoxes.size(), 64u);

    EXPECT_FALSE(form.HasCheckedPort());
    ASSERT_EQ(messages->Asked().size(), 1u);
    EXPECT_EQ(messages->Asked()[0].text, "You must choose at least 1 port!");
    EXPECT_EQ(messages->Asked()[0].buttons, mbOK);

    form.portSelector->portBoxes[9]->SetChecked(true);
    EXPECT_TRUE(form.HasCheckedPort());
    // Unticks box 9, so that the hidden box alone must satisfy the next check.
    form.portSelector->UncheckAll();
    form.portSelector->portBoxes[30]->SetChecked(true); // hidden port 31
    EXPECT_TRUE(form.HasCheckedPort());
    // Still the one complaint from the first call; the successful checks added none.
    EXPECT_EQ(messages->Asked().size(), 1u);
}

TEST_F(BasicFormTest, FieldChecksShowTheWindowsMessage) {
    // Unticked: whatever the edit holds.
    EXPECT_TRUE(form.CheckTickedField(tick, edit, "Enter a value"));
    tick->SetChecked(true);
    EXPECT_FALSE(form.CheckTickedField(tick, edit, "Enter a value"));
    edit->SetText("x");
    EXPECT_TRUE(form.CheckTickedField(tick, edit, "Enter a value"));

    // A missing control passes without a message.
    EXPECT_TRUE(form.CheckNotEmpty(nullptr, "missing"));
    EXPECT_FALSE(form.CheckNotEmpty(combo, "Choose one"));
    combo->SetItemIndex(1);
    EXPECT_TRUE(form.CheckNotEmpty(combo, "Choose one"));

    // Six checks ran and two refused, each leaving its own text.
    ASSERT_EQ(messages->Asked().size(), 2u);
    EXPECT_EQ(messages->Asked()[0].text, "Enter a value");
    EXPECT_EQ(messages->Asked()[1].text, "Choose one");
}

TEST_F(BasicFormTest, ClearingTouchesOnlyItsKindOfControl) {
    edit->SetText("text");
    combo->SetItemIndex(0);
    tick->SetChecked(true);
    // The null entry must be skipped, and the tick box has to keep its state.
    TBasicForm::ClearControls({edit, nullptr, combo, tick});
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(tick->Checked());
    // Filled again, so that a wrongly cleared edit would be noticed below.
    edit->SetText("text");
    TBasicForm::ClearCheckBoxes({edit, nullptr, tick});
    EXPECT_FALSE(tick->Checked());
    EXPECT_EQ(edit->Text(), "text");
}

} // namespace
