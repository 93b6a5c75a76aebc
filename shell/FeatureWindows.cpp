/*
 * Fills the registry of feature windows: About is registered here under its name with a factory,
 * and each feature area adds its own windows.
 */
#include "shell/FeatureWindows.h"

#include "features/acl/AclWindows.h"
#include "features/l2/L2Windows.h"
#include "features/security/SecurityWindows.h"
#include "features/security2/Security2Windows.h"
#include "features/multicast/MulticastWindows.h"
#include "features/system/SystemWindows.h"
#include "features/system/TimeWindows.h"
#include "features/lldp/LldpWindows.h"
#include "shell/AboutForm.h"

void RegisterModuleFeatureWindows() {
    // The factory ignores the form it is handed, so About has no owner.
    RegisterFeatureWindow("TAboutForm", [](TForm *) { return std::make_unique<TAboutForm>(); });
    RegisterL2Windows();
    RegisterSecurityWindows();
    RegisterSecurity2Windows();
    RegisterMulticastWindows();
    RegisterSystemWindows();
    RegisterTimeWindows();
    RegisterLldpWindows();
    RegisterAclWindows();
}
