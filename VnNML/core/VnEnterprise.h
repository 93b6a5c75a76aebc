#pragma once
// The root of the maker's own MIB. Descriptor tables write the maker's
// objects as ENTERPRISE_ROOT ".12.1.1.1" so that the number lives here only.
// 32473 is the enterprise number reserved for documentation and examples.

#define ENTERPRISE_ROOT "1.3.6.1.4.1.32473"

inline constexpr const char *kEnterpriseRoot = ENTERPRISE_ROOT;

// The module's device-type object identifier (sysObjectID of the switch).
inline constexpr const char *kDeviceTypeOid = ENTERPRISE_ROOT ".10.113.1";
