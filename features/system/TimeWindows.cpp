/*
 * Registers six window classes, for clock settings, ARP, IPv6 static routes and time ranges, with
 * the feature window registry. Each text repeats its class name letter for letter, TfrmNetwroktime
 * included.
 */
#include "features/system/TimeWindows.h"

#include "features/FeatureWindowRegistry.h"
#include "features/system/ARPConfigForm.h"
#include "features/system/CurrentTimeForm.h"
#include "features/system/Ipv6StaticRouteForm.h"
#include "features/system/NetworkTimeForm.h"
#include "features/system/SummerTimeForm.h"
#include "features/timerange/TimeRangeForm.h"

void RegisterTimeWindows() {
    RegisterFeatureWindowClass<TCurrentTimeForm>("TCurrentTimeForm");
    RegisterFeatureWindowClass<TfrmNetwroktime>("TfrmNetwroktime");
    RegisterFeatureWindowClass<TfrmSummerTime>("TfrmSummerTime");
    RegisterFeatureWindowClass<TARPConfigForm>("TARPConfigForm");
    RegisterFeatureWindowClass<TIpv6StaticRouteForm>("TIpv6StaticRouteForm");
    RegisterFeatureWindowClass<TTimeRangeForm>("TTimeRangeForm");
}
