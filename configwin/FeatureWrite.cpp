/*
 * Carries out a window's write and sees that a failure stays readable in the status line. A write
 * starts only on an idle binding, and a refusal's text is set after the read that would otherwise
 * overwrite it.
 */
#include "configwin/FeatureWrite.h"

#include <exception>
#include <utility>

void FeatureWrite::Withhold(std::initializer_list<int> indexes) {
    for (const int index : indexes)
        if (index >= 0)
            access_.Withhold({index});
}

bool FeatureWrite::Send() {
    if (!IdleOrSaySo(binding_))
        return false;
    if (binding_.Apply(false, true))
        return true;
    binding_.ShowStatus(binding_.lastWriteError.message);
    return false;
}

bool IdleOrSaySo(VnSNMPRequest2Controls &binding) {
    if (!binding.busy)
        return true;
    binding.lastOp = 1;
    binding.ShowStatus(VnSNMPRequest2Controls::kWriteNotSent);
    return false;
}

void RefreshAfterWrite(VnSNMPRequest2Controls &binding, bool written) {
    if (written) {
        binding.Refresh();
        return;
    }
    // A write that found the binding busy was never sent: its status line says
    // so, and the cycle in flight reads anyway.
    if (binding.busy)
        return;
    {
        // Blocking mode makes the read finish before the refusal is shown; the inner scope gives
        // the mode back first.
        ScopedBlockingMode blocking(binding);
        binding.Refresh();
    }
    binding.lastOp = 1;
    binding.ShowStatus(binding.lastWriteError.message);
}

// The held text is taken out before any test, so it is shown at most once, even if this read
// failed.
void RefusalAfterRead::ShowOver(VnSNMPRequest2Controls &binding, const VnSNMPError &readOutcome) {
    std::string held = std::exchange(held_, {});
    if (held.empty() || readOutcome.code != 0)
        return;
    binding.lastOp = 1;
    binding.ShowStatus(held);
}

void RunReportingErrors(VnSNMPRequest2Controls &binding, const std::function<void()> &operation) {
    try {
        operation();
    } catch (const std::exception &e) {
        binding.ShowStatus(e.what());
    }
}
