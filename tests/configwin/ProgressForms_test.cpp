// The fixed-time progress windows, offscreen, with a short tick.
#include "configwin/ProgressForms.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include <cstdlib>

namespace {

constexpr int kShortTickMs = 5;

TEST(ProgressForms, ClosesItselfAfterThirtyTicksCountedFromTheShow) {
    TForm owner;
    TProgressForm2 progress(&owner);
    progress.SetCaption("Set STP Progress");
    progress.SetPrompt("Change STP Version is doing...");
    // Shortens the whole run: with the 1000 ms default every tick would take a second, with 5 ms
    // the window is gone in a fraction of one.
    progress.Timer1->SetInterval(kShortTickMs);
    // Created before the write that starts the operation: no tick counts yet.
    EXPECT_FALSE(progress.Timer1->Enabled());
    EXPECT_EQ(progress.ProgressBar1->Max(), 76);

    int ticksSeen = -1;
    // A way out if the window fails to close: after ten seconds it ends with mrAbort, which the
    // check below reports, instead of hanging the test run. With the window as context object, Qt
    // drops the call once the window is destroyed.
    QTimer::singleShot(10000, &progress, [&] { progress.SetModalResult(mrAbort); });
    QElapsedTimer clock;
    clock.start();
    const int result = progress.ShowModal();
    // The bar's position serves as the tick counter. It can still be read here because the window
    // is a local object that outlives its modal loop.
    ticksSeen = progress.ProgressBar1->Position();

    EXPECT_NE(result, mrAbort) << "the window did not close by itself";
    EXPECT_EQ(ticksSeen, TProgressForm::kCloseAtTick);
    // Only a lower bound is checked, since timers may fire late on a busy machine but the ticks
    // together cannot take less than their intervals.
    EXPECT_GE(clock.elapsed(), TProgressForm::kCloseAtTick * kShortTickMs);
    EXPECT_FALSE(progress.Timer1->Enabled());
    EXPECT_EQ(progress.Caption(), "Set STP Progress");
    EXPECT_EQ(progress.LB_Prompt->Caption(), "Change STP Version is doing...");
    EXPECT_TRUE(progress.LB_Prompt->Font().Bold);
    EXPECT_EQ(progress.objectName(), "ProgressForm2");
}

TEST(ProgressForms, HasNoCloseBoxAndNoButtons) {
    TProgressForm progress(nullptr);
    EXPECT_EQ(progress.Caption(), "Progress");
    EXPECT_FALSE(progress.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(progress.findChildren<TButton *>().isEmpty());
}

TEST(ProgressForms, TickComesFromTheEnvironmentOnlyWhenItIsAShorterWholeNumber) {
    struct Case {
        const char *text;
        int ms;
    };
    // The variable can shorten the tick but not lengthen it: 20 is taken, 5000 falls back to 1000.
    // Zero, negative numbers and text with anything after the digits, such as 20ms, fall back too.
    const Case cases[] = {{nullptr, 1000}, {"", 1000}, {"20", 20}, {"1000", 1000}, {"0", 1000},
                          {"-5", 1000},    {"5000", 1000}, {"20ms", 1000}, {"abc", 1000}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(unset)");
        if (c.text)
            setenv("KXT_PROGRESS_TICK_MS", c.text, 1);
        else
            unsetenv("KXT_PROGRESS_TICK_MS");
        EXPECT_EQ(TProgressForm::TickIntervalMs(), c.ms);
        // The window is built after the variable is set, which shows that the constructor takes
        // the same interval as the static function.
        TProgressForm progress(nullptr);
        EXPECT_EQ(progress.Timer1->Interval(), c.ms);
    }
    unsetenv("KXT_PROGRESS_TICK_MS");
}

TEST(ProgressForms, ShowProgressWindowShowsAndFreesTheWindow) {
    setenv("KXT_PROGRESS_TICK_MS", "2", 1);
    TForm owner;
    std::string shownCaption;
    // The caption is copied while the window is shown, because the window is already freed when
    // ShowProgressWindow returns. The earlier hook is put back afterwards so that later tests do
    // not call a lambda whose captures are gone.
    const ModalShowHook previous = SetModalShowHook([&](TForm &form) {
        shownCaption = form.Caption();
    });
    ShowProgressWindow(&owner, "Enable STP Progress", "Enable STP is doing...");
    SetModalShowHook(previous);
    unsetenv("KXT_PROGRESS_TICK_MS");
    EXPECT_EQ(shownCaption, "Enable STP Progress");
    EXPECT_TRUE(owner.findChildren<TProgressForm *>().isEmpty());
}

} // namespace
