#pragma once
// One write of a hand-built feature window: the binding's values are
// collected (the selected row, then the controls), the entries withheld for
// this write are left out, and the set goes out blocking. A refusal is shown
// in the window's status line as well as in the library's message box, so it
// is never mistaken for success. Access marks and the binding's mode are
// given back however the write ends. Windows that chain writes make one
// FeatureWrite per step and stop at the first Send that returns false.

#include "VnNML/VnSNMPRequest2Controls.h"
#include "configwin/FeatureWindowSupport.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

class FeatureWrite {
public:
    explicit FeatureWrite(VnSNMPRequest2Controls &binding)
        : binding_(binding), access_(binding.request.varList), blocking_(binding) {}

    // Leaves entries out of this write; -1 stands for an entry the window lacks.
    void Withhold(std::initializer_list<int> indexes);
    // The access guard of this write, for windows that withhold by rules.
    ScopedColumnAccess &Access() { return access_; }
    // False when the switch refused the set or could not be reached, or when
    // the binding is busy with another cycle (nothing is sent then, and the
    // status line says so). A window whose write may be pressed during a walk
    // awaits the walk first (AwaitCycleInFlight), before it collects.
    bool Send();

private:
    VnSNMPRequest2Controls &binding_;
    ScopedColumnAccess access_;
    ScopedBlockingMode blocking_;
};

// True when no cycle of the binding runs; otherwise the status line says
// that the write was not sent.
bool IdleOrSaySo(VnSNMPRequest2Controls &binding);

// Reads the binding's table again after a write. After a refused write the
// read runs blocking and the refusal is put back into the status line, so
// the read's "Ok!" does not stand for the write.
void RefreshAfterWrite(VnSNMPRequest2Controls &binding, bool written);

// Keeps a write's refusal across the asynchronous read that follows it: the
// read's completion shows "Ok!" for the read, and the window puts the
// refusal back over it, so the status line never reports a refused write as
// a success. A read that fails itself keeps its own message.
class RefusalAfterRead {
public:
    // After a failed write: the refusal's text, as the write's status line carried it.
    void Hold(std::string message) { held_ = std::move(message); }
    // When the read that was to follow could not start: the write's own
    // status line still stands, and a later read must not bring it back.
    void Drop() { held_.clear(); }
    // From the window's read completion (onGetDone).
    void ShowOver(VnSNMPRequest2Controls &binding, const VnSNMPError &readOutcome);

private:
    std::string held_;
};

// Runs a window's operation; a library exception ends up in the binding's
// status line instead of escaping the control's event.
void RunReportingErrors(VnSNMPRequest2Controls &binding, const std::function<void()> &operation);
