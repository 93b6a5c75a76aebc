/*
 * Ties each multicast window to the class name under which the feature window registry opens it.
 * Registration only stores how to make a window, so the windows themselves are built when they are
 * opened.
 */
#include "features/multicast/MulticastWindows.h"

#include "VnNML/core/VnSNMPSession.h"
#include "features/FeatureWindowRegistry.h"
#include "features/multicast/ClearDynamicMulticastForm.h"
#include "features/multicast/DataDrivenGroupForm.h"
#include "features/multicast/IGMPInformationForm.h"
#include "features/multicast/ISMVLANForm.h"
#include "features/multicast/MulticastVlanGroupForm.h"
#include "features/multicast/RouterPortsForm.h"
#include "features/multicast/SnoopingGroupForm.h"

// The IGMP and MLD variants are registered as separate classes, because each derived class brings
// its own spec to the shared form. The last entry needs a lambda instead: its window takes a
// device address, which is read from the default session record when the window is opened, and the
// owner is ignored.
void RegisterMulticastWindows() {
    RegisterFeatureWindowClass<TIGMP_SnoopingGroupTableForm>("TIGMP_SnoopingGroupTableForm");
    RegisterFeatureWindowClass<TIGMPRouterPortsForm>("TIGMPRouterPortsForm");
    RegisterFeatureWindowClass<TIGMPSnoopingDataDrivenLearingGroupForm>("TIGMPSnoopingDataDrivenLearingGroupForm");
    RegisterFeatureWindowClass<TIGMPSnoopingClearDnyIpMultForm>("TIGMPSnoopingClearDnyIpMultForm");
    RegisterFeatureWindowClass<TISMVLANForm>("TISMVLANForm");
    RegisterFeatureWindowClass<TIGMPMulticastVlanForm>("TIGMPMulticastVlanForm");
    RegisterFeatureWindowClass<TMLD_SnoopingGroupForm>("TMLD_SnoopingGroupForm");
    RegisterFeatureWindowClass<TMLD_SnoopingRouterPortsForm>("TMLD_SnoopingRouterPortsForm");
    // No menu entry opens it; scripts and tests open it by its class name.
    RegisterFeatureWindow(kIGMPInformationClass, [](TForm *) {
        return MakeIGMPInformationForm(DefaultSessionRecord().device.address);
    });
}
