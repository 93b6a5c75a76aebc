#include "features/multicast/MulticastWindowSupport.h"

#include "VnNML/VnSNMPRequest2Controls.h"

bool StartWalk(VnSNMPRequest2Controls &binding) {
    // A stopped walk still has its last step in flight; the next one starts
    // over an empty list only once that step has come back.
    if (binding.busy && !binding.request.active)
        binding.WaitUntilIdle(VnSNMPRequest2Controls::kDestroyWaitMs);
    if (binding.busy)
        return false;
    binding.request.active = 1;
    return binding.Refresh();
}
