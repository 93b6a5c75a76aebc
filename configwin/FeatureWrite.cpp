#include "configwin/FeatureWrite.h"

#include <exception>

void FeatureWrite::Withhold(std::initializer_list<int> indexes) {
    for (const int index : indexes)
        if (index >= 0)
            access_.Withhold({index});
}

bool FeatureWrite::Send() {
    if (binding_.busy)
        return false;
    if (binding_.Apply(false, true))
        return true;
    binding_.ShowStatus(binding_.lastWriteError.message);
    return false;
}

void RefreshAfterWrite(VnSNMPRequest2Controls &binding, bool written) {
    if (written) {
        binding.Refresh();
        return;
    }
    {
        ScopedBlockingMode blocking(binding);
        binding.Refresh();
    }
    binding.lastOp = 1;
    binding.ShowStatus(binding.lastWriteError.message);
}

void RunReportingErrors(VnSNMPRequest2Controls &binding, const std::function<void()> &operation) {
    try {
        operation();
    } catch (const std::exception &e) {
        binding.ShowStatus(e.what());
    }
}
