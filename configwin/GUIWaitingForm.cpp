#include "configwin/GUIWaitingForm.h"

#include <algorithm>

TGUIWaitingForm::TGUIWaitingForm(TForm *owner) : TForm(owner, "GUIWaitingForm") {
    SetCaption("Please Wait...");
    SetBorderStyle(bsDialog);
    SetPosition(owner ? poOwnerFormCenter : poMainFormCenter);
    SetClientSize(396, 24);
    progressBar = new TProgressBar(this, "ProgressBar");
    progressBar->SetSmooth(true);
    progressBar->SetStep(kStep);
    progressBar->SetAlign(alClient);
    timer = new TTimer(this, "Timer");
    timer->SetEnabled(false);
    timer->OnTimer = [this] { TimerTick(); };
    OnShow = [this] { FormActivate(); };
}

int TGUIWaitingForm::TickInterval() const {
    // A short duration gives a maximum under 40 steps; the timer still runs
    // at a real interval and the window still closes on time.
    const int maximum = std::max(1, duration / 10);
    return std::max(kMinIntervalMs, maximum / 40 * 10);
}

void TGUIWaitingForm::FormActivate() {
    progressBar->SetMin(0);
    progressBar->SetMax(std::max(1, duration / 10));
    progressBar->SetPosition(0);
    remaining_ = duration;
    timer->SetInterval(TickInterval());
    timer->SetEnabled(true);
}

void TGUIWaitingForm::TimerTick() {
    remaining_ -= timer->Interval();
    // The interval rarely divides the duration: the time is up once nothing
    // is left, not only when exactly nothing is.
    if (remaining_ <= 0) {
        timer->SetEnabled(false);
        Close();
        return;
    }
    const int next = progressBar->Position() + kStep;
    progressBar->SetPosition(next >= progressBar->Max() ? progressBar->Min() : next);
}
