#pragma once
// "Please Wait...": a short modal progress window shown after writes that the
// switch needs a moment to carry out. It closes itself when its time is up.

#include "platform/ExtControls.h"
#include "platform/Form.h"

#include <cstdint>

class TGUIWaitingForm : public TForm {
    Q_OBJECT
public:
    explicit TGUIWaitingForm(TForm *owner = nullptr);

    // Milliseconds the window stays open.
    int32_t duration = 3000;

    TProgressBar *progressBar;
    TTimer *timer;

    // The timer's interval once the window runs (never 0).
    int TickInterval() const;
    int Remaining() const { return remaining_; }

    static constexpr int kStep = 20;
    static constexpr int kMinIntervalMs = 10;

private:
    void FormActivate();
    void TimerTick();

    int remaining_ = 0;
};
