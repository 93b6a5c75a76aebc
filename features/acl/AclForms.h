#pragma once
// The ACL and CPU interface filtering windows. Each is a TAclForm made from
// its own unit's descriptor table and fields; the CPU windows are twins of
// the ACL windows told apart by that data alone.

#include "features/acl/AclForm.h"

#define KXT_ACL_WINDOW(Class)                                                                                  \
    class Class : public TAclForm {                                                                            \
    public:                                                                                                    \
        explicit Class(TForm *owner);                                                                          \
    }

// Access profiles.
KXT_ACL_WINDOW(TEthernetMaskInformationForm);
KXT_ACL_WINDOW(TIPMaskInformationForm);
KXT_ACL_WINDOW(TIPv6MaskInfoForm);
// Access rules.
KXT_ACL_WINDOW(TEthernetInformationRuleForm);
KXT_ACL_WINDOW(TIPRuleForm);
KXT_ACL_WINDOW(TIpv6RuleForm);
KXT_ACL_WINDOW(TPacketContentRuleForm);
// CPU interface filtering profiles and rules.
KXT_ACL_WINDOW(TCPUEthernetInformationForm);
KXT_ACL_WINDOW(TCPUIPMaskInformationForm);
KXT_ACL_WINDOW(TCPUUserMaskInfoForm);
KXT_ACL_WINDOW(TCPUEthernetInformationRuleForm);
KXT_ACL_WINDOW(TCPUIPRuleForm);
KXT_ACL_WINDOW(TCPUUserMaskRuleForm);
KXT_ACL_WINDOW(TCPUFilterIPV6RuleForm);

#undef KXT_ACL_WINDOW
