/*
 * Registers this area's window classes under their names in the feature window registry. It is one
 * plain function with no state of its own; a new window needs its header included and one more
 * line in the function.
 */
#include "features/security2/Security2Windows.h"

#include "features/FeatureWindowRegistry.h"
#include "features/security2/ARPSpoofingPreventMgmtForm.h"
#include "features/security2/BOOTCtrlTableForm.h"
#include "features/security2/DiagnosticsInformationForm.h"
#include "features/security2/FilterDHCPPermitForm.h"
#include "features/security2/GuestVlanForm.h"
#include "features/security2/IPMACBindingForm.h"
#include "features/security2/MBAControlForm.h"
#include "features/security2/MSInformationForm.h"
#include "features/security2/MacStatisticTableForm.h"
#include "features/security2/PrtSecDelCtrlForm.h"

// The name is ordinary text that the compiler cannot compare with the class, so renaming a class
// means changing both. TMacCounterTableForm is absent because it cannot be built without a spec;
// its derived window is registered instead.
void RegisterSecurity2Windows() {
    RegisterFeatureWindowClass<TIPMACBindingForm>("TIPMACBindingForm");
    RegisterFeatureWindowClass<TARPSpoofingPreventMgmtForm>("TARPSpoofingPreventMgmtForm");
    RegisterFeatureWindowClass<TFilterDHCPPermitForm>("TFilterDHCPPermitForm");
    RegisterFeatureWindowClass<TPrtSecDelCtrlForm>("TPrtSecDelCtrlForm");
    RegisterFeatureWindowClass<TMBAControlForm>("TMBAControlForm");
    RegisterFeatureWindowClass<TGuestVlanForm>("TGuestVlanForm");
    RegisterFeatureWindowClass<TMSInformationForm>("TMSInformationForm");
    RegisterFeatureWindowClass<TDiagnosticsInformationForm>("TDiagnosticsInformationForm");
    RegisterFeatureWindowClass<TMacStatisticTableForm>("TMacStatisticTableForm");
    RegisterFeatureWindowClass<TBOOTCtrlTableForm>("TBOOTCtrlTableForm");
}
