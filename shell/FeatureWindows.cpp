#include "shell/FeatureWindows.h"

#include "features/acl/AclWindows.h"
#include "features/l2/L2Windows.h"
#include "shell/AboutForm.h"

void RegisterModuleFeatureWindows() {
    RegisterFeatureWindow("TAboutForm", [](TForm *) { return std::make_unique<TAboutForm>(); });
    RegisterL2Windows();
    RegisterAclWindows();
}
