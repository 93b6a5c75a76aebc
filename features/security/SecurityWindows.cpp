/*
 * Feeds the feature window registry with eight security window classes, each under a string
 * spelled exactly like its C++ type.
 */
#include "features/security/SecurityWindows.h"

#include "features/FeatureWindowRegistry.h"
#include "features/security/ACCServerCtrlForm.h"
#include "features/security/CertificateFileForm.h"
#include "features/security/MethodListForm.h"
#include "features/security/SSHUserCtrlForms.h"
#include "features/security/SSLManagementForm.h"
#include "features/security/SafeguardCtrlForm.h"
#include "features/security/ServerInformationForm.h"

void RegisterSecurityWindows() {
    // The compiler does not compare the string with the template argument, so a renamed class
    // still builds while its registered name stays the old one; change both together.
    RegisterFeatureWindowClass<TServerInformationForm>("TServerInformationForm");
    RegisterFeatureWindowClass<TfrmACCServerCtrl>("TfrmACCServerCtrl");
    RegisterFeatureWindowClass<TLoginMethodListForm>("TLoginMethodListForm");
    RegisterFeatureWindowClass<TEnableMethodForm>("TEnableMethodForm");
    RegisterFeatureWindowClass<TSSHUserCtrlList>("TSSHUserCtrlList");
    RegisterFeatureWindowClass<TSSLManagementForm>("TSSLManagementForm");
    RegisterFeatureWindowClass<TCertificateFileForm>("TCertificateFileForm");
    RegisterFeatureWindowClass<TSafeguardCtrlForm>("TSafeguardCtrlForm");
}
