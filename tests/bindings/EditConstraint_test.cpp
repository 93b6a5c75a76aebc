// Constraints on real edits: typing through key events, focus moves that
// raise the exit check, message boxes answered by the scripted service.
#include "VnNML/VnEditConstraint.h"
#include "VnNML/core/VnSNMPError.h"
#include "platform/Automation.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class EditConstraintTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr, "F_Constraint");
        edit = new TEdit(form.get(), "ED_Value");
        next = new TEdit(form.get(), "ED_Next");
        button = new TButton(form.get(), "Button_Apply");
        edit->SetBounds(10, 10, 100, 21);
        next->SetBounds(10, 40, 100, 21);
        button->SetBounds(10, 70, 75, 25);
        constraint = std::make_unique<VnEditConstraint>(form.get(), true);
        messages = std::make_shared<ScriptedMessageService>();
        scoped = std::make_unique<ScopedMessageService>(messages);
        // The hook captures this fixture, so the previous hook is kept and has to be put back
        // before the fixture is gone.
        previousBeep = SetBeepHook([this](int hz, int ms) { beeps.push_back({hz, ms}); });
        SetApplicationTitle("KXT-5110");
        // Exit checks hang on focus changes, which need a form that is shown and active.
        form->ShowForm();
        ActivateForm(*form);
    }
    void TearDown() override {
        SetBeepHook(previousBeep);
        // The constraint has handlers on the form's edits and must give them up while the edits
        // still exist.
        constraint.reset();
        scoped.reset();
        form.reset();
    }
    // Types into the edit and leaves it for the next one.
    void TypeAndLeave(const std::string &text) {
        FocusControl(*edit);
        // With everything selected, the typed text replaces the old one instead of extending it.
        edit->SelectAll();
        TypeText(*edit, text);
        FocusControl(*next);
    }
    std::vector<std::string> Asked() const {
        std::vector<std::string> texts;
        for (const auto &request : messages->Asked())
            texts.push_back(request.text);
        return texts;
    }

    std::unique_ptr<TForm> form;
    TEdit *edit = nullptr;
    TEdit *next = nullptr;
    TButton *button = nullptr;
    std::unique_ptr<VnEditConstraint> constraint;
    std::shared_ptr<ScriptedMessageService> messages;
    std::unique_ptr<ScopedMessageService> scoped;
    BeepHook previousBeep;
    std::vector<std::pair<int, int>> beeps;
};

TEST_F(EditConstraintTest, NumberRangeFiltersTypingAndChecksOnExit) {
    // In a number spec n and x are the bounds and l is the length, which also becomes the edit's
    // MaxLength.
    constraint->AddConstraint("%i{n1x65535l5}", edit);
    EXPECT_EQ(edit->MaxLength(), 5);
    TypeAndLeave("80");
    EXPECT_TRUE(Asked().empty());
    FocusControl(*edit);
    edit->SelectAll();
    TypeText(*edit, "7a");
    EXPECT_EQ(edit->Text(), "7");
    EXPECT_EQ(beeps, (std::vector<std::pair<int, int>>{{1000, 200}}));
    // The edit now holds 70000. Five digits fit the length, but the number is above 65535, which
    // shows only when the whole text is checked on exit.
    TypeText(*edit, "0000");
    FocusControl(*next);
    ASSERT_EQ(Asked(), (std::vector<std::string>{" Please enter a number between 1 and 65535!"}));
    EXPECT_EQ(messages->Asked()[0].caption, "KXT-5110");
    EXPECT_EQ(messages->Asked()[0].buttons, mbOK);
    EXPECT_EQ(edit->Text(), "80") << "the last good text comes back";
    EXPECT_TRUE(edit->Focused()) << "and the focus with it";
}

TEST_F(EditConstraintTest, ExitCheckRunsBeforeAButtonsClick) {
    constraint->AddConstraint("%s{I}", edit);
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    for (const char *bad : {"10.1.1.256", "10.1.1", "10.1.1.x"}) {
        messages->ClearAsked();
        FocusControl(*edit);
        edit->SelectAll();
        TypeText(*edit, bad);
        // Clicking first moves the focus. The failed exit check stops that move, so ClickControl
        // returns false and OnClick does not run.
        EXPECT_FALSE(ClickControl(*button)) << bad;
        EXPECT_EQ(Asked(), (std::vector<std::string>{" Please enter a valid IP address!"})) << bad;
    }
    EXPECT_EQ(clicks, 0);
    FocusControl(*edit);
    edit->SelectAll();
    TypeText(*edit, "10.1.1.1");
    EXPECT_TRUE(ClickControl(*button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EditConstraintTest, FullFieldAndSeparatorMoveToTheNextControl) {
    // The first edit moves on when its five characters are full, the second when the dot is typed.
    // After 10 there is room for a third digit, so the dot and not the length ends that field.
    constraint->AddConstraints("%i{n0x65535l5a}%i{n0x255l3e.}", {edit, next});
    FocusControl(*edit);
    TypeText(*edit, "12345");
    ProcessMessages();
    EXPECT_TRUE(next->Focused());
    TypeText(*next, "10.");
    ProcessMessages();
    EXPECT_EQ(next->Text(), "10");
    EXPECT_TRUE(button->Focused()) << "the dot moved on and was not kept";
}

TEST_F(EditConstraintTest, SpecialTextsAndEmptyTexts) {
    // In a text spec n refuses an empty text, whereas in a number spec it gives the lower bound.
    constraint->AddConstraint("%s{l32n}", edit);
    edit->SetText("(NULL)");
    FocusControl(*edit);
    FocusControl(*next);
    EXPECT_TRUE(Asked().empty()) << "no value is never checked";
    TypeAndLeave("abc");
    FocusControl(*edit);
    edit->Clear();
    FocusControl(*next);
    EXPECT_EQ(Asked(), (std::vector<std::string>{" Empty value is not allowed!"}));
    EXPECT_EQ(edit->Text(), "abc");
    // The edit gets a new spec while it still has one. With f the length must be reached exactly,
    // so three characters fail against l4.
    constraint->AddConstraint("%s{l4f}", edit);
    messages->ClearAsked();
    TypeAndLeave("ABC");
    EXPECT_EQ(Asked(), (std::vector<std::string>{" Please enter a string whose length is 4!"}));
}

TEST_F(EditConstraintTest, OwnHandlersRunAfterTheConstraintAndComeBack) {
    int ownChanges = 0, ownExits = 0;
    edit->OnChange = [&] { ++ownChanges; };
    edit->OnExit = [&] {
        ++ownExits;
        // A tag of -1 from the window's own exit handler counts as a refusal: 99 is a valid number
        // for %u, yet the edit goes back to 12.
        if (edit->Text() == "99")
            edit->SetTag(-1); // the window refuses this one itself
    };
    constraint->AddConstraint("%u", edit);
    TypeAndLeave("12");
    EXPECT_EQ(ownChanges, 2);
    EXPECT_EQ(ownExits, 1);
    TypeAndLeave("99");
    EXPECT_EQ(edit->Text(), "12");
    edit->SetTag(0);
    FocusControl(*edit);
    TypeText(*edit, "x");
    EXPECT_EQ(edit->Text(), "12") << "a refused character never reaches the window";
    constraint->RemoveConstraint(edit);
    EXPECT_EQ(constraint->Count(), 0);
    // Counted afresh, because restoring the old text may have raised changes of its own.
    const int before = ownChanges;
    TypeText(*edit, "x");
    EXPECT_EQ(edit->Text(), "12x");
    EXPECT_EQ(ownChanges, before + 1);
}

TEST_F(EditConstraintTest, ValidatorDecidesSilently) {
    // A false from the validator brings the last good text back, but without a message.
    constraint->AddConstraintWithValidator("%s{Z}", edit, [](TEdit &e) { return e.Text() != "bad"; });
    TypeAndLeave("good");
    TypeAndLeave("bad");
    EXPECT_TRUE(Asked().empty());
    EXPECT_EQ(edit->Text(), "good");
}

TEST_F(EditConstraintTest, BadSpecsAreRefusedWhenAttached) {
    // An unknown type, an unknown attribute, a missing percent sign and a percent sign with
    // nothing after it.
    for (const char *spec : {"%q", "%i{k1}", "i{n1}", "%"}) {
        try {
            constraint->AddConstraint(spec, edit);
            ADD_FAILURE() << spec;
        } catch (const VnSNMPException &e) {
            EXPECT_EQ(e.code(), -2) << spec;
            EXPECT_STREQ(e.what(), " Bad format specifier of edit's constraint!");
        }
    }
    EXPECT_EQ(constraint->Count(), 0);
    EXPECT_FALSE(edit->OnExit) << "a refused spec leaves the edit alone";
}

TEST_F(EditConstraintTest, DestroyedConstraintGivesTheHandlersBack) {
    int ownChanges = 0;
    edit->OnChange = [&] { ++ownChanges; };
    constraint->AddConstraint("%u", edit);
    constraint.reset();
    // A handler left on the edit would now call into the destroyed constraint; instead the
    // window's own one must run, once.
    edit->SetText("a");
    EXPECT_EQ(ownChanges, 1);
    EXPECT_TRUE(beeps.empty());
}

} // namespace
