/*
 * Registers the layer-2 area in one call: five VLAN and port capability windows directly, then the
 * forwarding and port groups through their own functions. A new window of either group belongs in
 * that group's function, which keeps this list to the windows that have none.
 */
#include "features/l2/L2Windows.h"

#include "features/FeatureWindowRegistry.h"
#include "features/l2/PortCapabilities8021dForm.h"
#include "features/l2/VlanCurrentTableForm.h"
#include "features/l2/VlanGeneralInfoForm.h"
#include "features/l2/VlanPortInfomationForm.h"
#include "features/l2/VlanStaticForm.h"
#include "features/l2/ForwardingWindows.h"
#include "features/l2/L2PortWindows.h"

void RegisterL2Windows() {
    // Windows join this list as they are built; their menu entries become
    // enabled by it.
    RegisterFeatureWindowClass<TVlanStaticForm>("TVlanStaticForm");
    RegisterFeatureWindowClass<TVLanCurrentTableForm>("TVLanCurrentTableForm");
    RegisterFeatureWindowClass<TVLanGeneralInfoForm>("TVLanGeneralInfoForm");
    RegisterFeatureWindowClass<TVLanPortInfomationForm>("TVLanPortInfomationForm");
    RegisterFeatureWindowClass<TPortCapabilities8021dForm>("TPortCapabilities8021dForm");
    RegisterForwardingWindows();
    RegisterL2PortWindows();
}
