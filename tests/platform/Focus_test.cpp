// Focus semantics later layers rely on: exits only for moves inside a
// window, the exit before a button's click, and the move-to-next message.
#include "platform/Automation.h"
#include "platform/Form.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FocusTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr, "FocusForm");
        first = new TEdit(form.get(), "ED_First");
        second = new TEdit(form.get(), "ED_Second");
        second->SetTop(30);
        button = new TButton(form.get(), "Button_Apply");
        button->SetTop(60);
        first->OnExit = [this] { log += "exit1;"; };
        second->OnEnter = [this] { log += "enter2;"; };
        button->OnClick = [this] { log += "click;"; };
        ActivateForm(*form);
    }

    std::unique_ptr<TForm> form;
    TEdit *first = nullptr;
    TEdit *second = nullptr;
    TButton *button = nullptr;
    std::string log;
};

TEST_F(FocusTest, MovingTheFocusRaisesExitThenEnter) {
    ASSERT_TRUE(FocusControl(*first));
    log.clear();
    ASSERT_TRUE(FocusControl(*second));
    EXPECT_EQ(log, "exit1;enter2;");
}

TEST_F(FocusTest, WindowDeactivationIsNotAnExit) {
    ASSERT_TRUE(FocusControl(*first));
    TForm other(nullptr, "OtherForm");
    auto *otherEdit = new TEdit(&other, "ED_Other");
    log.clear();
    ActivateForm(other);
    FocusControl(*otherEdit);
    EXPECT_EQ(log, "");
    // Back in the first window the edit still holds the focus.
    ActivateForm(*form);
    EXPECT_TRUE(first->Focused());
    EXPECT_EQ(log, "");
}

TEST_F(FocusTest, EditExitRunsBeforeButtonClick) {
    ASSERT_TRUE(FocusControl(*first));
    log.clear();
    EXPECT_TRUE(ClickControl(*button));
    EXPECT_EQ(log, "exit1;click;");
}

TEST_F(FocusTest, ExitThatKeepsTheFocusStopsTheClick) {
    // An input check that refuses the text gives the focus back to the edit;
    // the click the user aimed at the button must not happen.
    first->OnExit = [this] {
        log += "exit1;";
        first->SetFocus();
    };
    ASSERT_TRUE(FocusControl(*first));
    log.clear();
    EXPECT_FALSE(ClickControl(*button));
    EXPECT_EQ(log, "exit1;");
    EXPECT_TRUE(first->Focused());
}

TEST_F(FocusTest, PostedNextControlMessageMovesToNextTabStop) {
    auto *skipped = new TEdit(form.get(), "ED_ReadOnly");
    skipped->SetTabStop(false);
    ASSERT_TRUE(FocusControl(*first));
    log.clear();
    // Tab order is creation order: first, second, button, skipped (no stop).
    PostMessage(form.get(), WM_NEXTDLGCTL);
    EXPECT_TRUE(first->Focused()) << "posted messages run from the event loop";
    ProcessMessages();
    EXPECT_TRUE(second->Focused());
    EXPECT_EQ(log, "exit1;enter2;");
    PostMessage(form.get(), WM_NEXTDLGCTL);
    PostMessage(form.get(), WM_NEXTDLGCTL);
    ProcessMessages();
    EXPECT_TRUE(first->Focused()) << "wraps around past the last tab stop, skipping non-stops";
}

TEST_F(FocusTest, OwnMessageNumbersReachTheirHandler) {
    int refreshes = 0;
    form->SetMessageHandler(34002, [&] { ++refreshes; });
    PostMessage(form.get(), 34002);
    EXPECT_EQ(refreshes, 0);
    ProcessMessages();
    EXPECT_EQ(refreshes, 1);
}

TEST_F(FocusTest, MessagePostedToAFormThatDiesIsDropped) {
    auto doomed = std::make_unique<TForm>();
    bool ran = false;
    doomed->SetMessageHandler(34002, [&] { ran = true; });
    PostMessage(doomed.get(), 34002);
    doomed.reset();
    ProcessMessages();
    EXPECT_FALSE(ran);
}

} // namespace
