/*
 * Runs a timed wait in a modal window. The constructor leaves the timer stopped, showing the
 * window resets the bar and starts the timer, and each tick steps the bar until the close
 * threshold is reached. The tick length is read once, at construction, so a later change to the
 * environment does not affect an existing window.
 */
#include "configwin/ProgressForms.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

TProgressForm::TProgressForm(TForm *owner, const std::string &name) : TForm(owner, name) {
    SetCaption("Progress");
    SetBorderStyle(bsDialog);
    // No border icons: the wait cannot be cut short.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    SetPosition(owner ? poOwnerFormCenter : poMainFormCenter);
    SetClientSize(358, 66);

    LB_Prompt = new TLabel(this, "LB_Prompt");
    LB_Prompt->SetBounds(16, 8, 320, 16);
    TFont font = LB_Prompt->Font();
    font.Bold = true;
    LB_Prompt->SetFont(font);

    ProgressBar1 = new TProgressBar(this, "ProgressBar1");
    ProgressBar1->SetBounds(16, 32, 326, 18);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(kBarMax);
    ProgressBar1->SetStep(1);
    ProgressBar1->SetPosition(0);

    // The wait counts from the moment the window shows, not from its
    // creation, which comes before the write that starts the operation.
    Timer1 = new TTimer(this, "Timer1");
    Timer1->SetEnabled(false);
    Timer1->SetInterval(TickIntervalMs());
    Timer1->OnTimer = [this] { Timer1Timer(); };
    OnShow = [this] { FormShow(); };
}

int TProgressForm::TickIntervalMs() {
    const char *text = std::getenv("KXT_PROGRESS_TICK_MS");
    if (!text || !*text)
        return kTickMs;
    int ms = 0;
    const char *end = text + std::strlen(text);
    const auto [last, error] = std::from_chars(text, end, ms);
    // The whole text must be a number from 1 to kTickMs: "50" gives 50 ms, while "50ms", "0" and
    // "2000" fall back to 1000.
    if (error != std::errc() || last != end || ms <= 0 || ms > kTickMs)
        return kTickMs;
    return ms;
}

void TProgressForm::FormShow() {
    ProgressBar1->SetPosition(0);
    Timer1->SetEnabled(true);
}

void TProgressForm::Timer1Timer() {
    ProgressBar1->StepIt();
    if (ProgressBar1->Position() >= kCloseAtTick) {
        // Stopped before closing, so no further tick steps the bar or calls Close again.
        Timer1->SetEnabled(false);
        Close();
    }
}
