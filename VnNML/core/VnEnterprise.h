#pragma once
// The maker's own MIB subtree: 1.3.6.1.4.1 followed by the enterprise
// number. Every object of that MIB is written as this root and the rest of
// its identifier. The number is ours to choose: 32473 is the number set
// aside for examples and documentation, so it never names a real device.

#define VN_ENTERPRISE_ROOT "1.3.6.1.4.1.32473"

// The module's device-type identifier, as dotted text: the platform files
// the module's help path under it.
inline constexpr const char *kVnDeviceTypeOid = VN_ENTERPRISE_ROOT ".10.113.1";
