/*
 * Makes the ACL and CPU filtering windows known to the feature window registry, pairing each class
 * with its name as text. Nothing is registered until RegisterAclWindows is called.
 */
#include "features/acl/AclWindows.h"

#include "features/FeatureWindowRegistry.h"
#include "features/acl/AclForms.h"

// The compiler does not compare the text with the class, so a renamed window needs both changed. A
// new one needs a line here as well as its declaration in AclForms.h.
void RegisterAclWindows() {
    RegisterFeatureWindowClass<TEthernetMaskInformationForm>("TEthernetMaskInformationForm");
    RegisterFeatureWindowClass<TIPMaskInformationForm>("TIPMaskInformationForm");
    RegisterFeatureWindowClass<TIPv6MaskInfoForm>("TIPv6MaskInfoForm");
    RegisterFeatureWindowClass<TEthernetInformationRuleForm>("TEthernetInformationRuleForm");
    RegisterFeatureWindowClass<TIPRuleForm>("TIPRuleForm");
    RegisterFeatureWindowClass<TIpv6RuleForm>("TIpv6RuleForm");
    RegisterFeatureWindowClass<TPacketContentRuleForm>("TPacketContentRuleForm");
    RegisterFeatureWindowClass<TCPUEthernetInformationForm>("TCPUEthernetInformationForm");
    RegisterFeatureWindowClass<TCPUIPMaskInformationForm>("TCPUIPMaskInformationForm");
    RegisterFeatureWindowClass<TCPUUserMaskInfoForm>("TCPUUserMaskInfoForm");
    RegisterFeatureWindowClass<TCPUEthernetInformationRuleForm>("TCPUEthernetInformationRuleForm");
    RegisterFeatureWindowClass<TCPUIPRuleForm>("TCPUIPRuleForm");
    RegisterFeatureWindowClass<TCPUUserMaskRuleForm>("TCPUUserMaskRuleForm");
    RegisterFeatureWindowClass<TCPUFilterIPV6RuleForm>("TCPUFilterIPV6RuleForm");
}
