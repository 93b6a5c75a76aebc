#pragma once
// "Progress": fixed-time modal waits shown while the switch carries out a
// long operation that it reports no progress for (spanning tree converging,
// a test mail being sent). The bar advances once a tick and the window closes
// itself after kCloseAtTick ticks, about 30 seconds. It has no button and no
// close box: the operator waits it out.

#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "platform/StdControls.h"

#include <string>

class TProgressForm : public TForm {
    Q_OBJECT
public:
    explicit TProgressForm(TForm *owner, const std::string &name = "ProgressForm");

    // The bar runs from 0 to kBarMax and wraps; the window closes once it has
    // reached kCloseAtTick.
    static constexpr int kBarMax = 76;
    static constexpr int kCloseAtTick = 30;
    static constexpr int kTickMs = 1000;

    // The tick the windows use: one second, unless the environment variable
    // KXT_PROGRESS_TICK_MS names a shorter one (scripted runs of the module
    // must not wait half a minute; what the window shows stays the same).
    static int TickIntervalMs();

    void SetPrompt(const std::string &prompt) { LB_Prompt->SetCaption(prompt); }

    TLabel *LB_Prompt;
    TProgressBar *ProgressBar1;
    TTimer *Timer1;

private:
    void FormShow();
    void Timer1Timer();
};

// The twin the version change of the spanning tree uses; it behaves the same.
class TProgressForm2 : public TProgressForm {
    Q_OBJECT
public:
    explicit TProgressForm2(TForm *owner) : TProgressForm(owner, "ProgressForm2") {}
};

// Creates a progress window of the given kind above `owner`, shows it
// modally until it closes itself, and frees it.
template <class Progress = TProgressForm>
void ShowProgressWindow(TForm *owner, const std::string &caption, const std::string &prompt) {
    Progress progress(owner);
    progress.SetCaption(caption);
    progress.SetPrompt(prompt);
    progress.ShowModal();
}
