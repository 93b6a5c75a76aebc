/*
 * Makes five window classes known to the feature registry, each filed under its own class name as
 * a string. No window is created here. RegisterL2Windows calls this together with the other
 * layer-2 registrations, so a window left out here stays unregistered.
 */
#include "features/l2/ForwardingWindows.h"

#include "features/FeatureWindowRegistry.h"
#include "features/l2/MulticastFilterInformationForm.h"
#include "features/l2/NLBMulticastFDBForm.h"
#include "features/l2/NLBUnicastFDBForm.h"
#include "features/l2/UnicastFilterInformationForm.h"
#include "features/l2/dot1vProtocolPortForm.h"

void RegisterForwardingWindows() {
    RegisterFeatureWindowClass<TUnicastFilterInformationForm>("TUnicastFilterInformationForm");
    RegisterFeatureWindowClass<TMulticastFilterInformationForm>("TMulticastFilterInformationForm");
    RegisterFeatureWindowClass<TNLBUnicastFDBForm>("TNLBUnicastFDBForm");
    RegisterFeatureWindowClass<TNLBMulticastFDBForm>("TNLBMulticastFDBForm");
    RegisterFeatureWindowClass<Tdot1vProtocolPortForm>("Tdot1vProtocolPortForm");
}
