#include "features/l2/L2Windows.h"

#include "features/FeatureWindowRegistry.h"
#include "features/l2/ForwardingWindows.h"

void RegisterL2Windows() {
    // Windows join this list as they are built; their menu entries become
    // enabled by it.
    RegisterForwardingWindows();
}
