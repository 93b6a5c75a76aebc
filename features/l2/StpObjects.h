#pragma once
// The spanning-tree objects of the enterprise MIB (enterpriseRoot.12.15.1)
// that both spanning-tree windows read.

#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnSNMPVarList.h"
#include "catalogue/CommonOptions.h"

// "STP State Control": disabled (2) or enabled (3).
inline const VnSNMPVarDesc kStpStateList[] = {
    {ENTERPRISE_ROOT ".12.15.1.1", "STP State Control", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {nullptr},
};
inline constexpr const char *kStpEnabledText = "enabled";
inline constexpr const char *kStpDisabledText = "disabled";
