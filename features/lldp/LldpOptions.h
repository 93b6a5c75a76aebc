#pragma once
// Option lists of the LLDP MIB shared by several LLDP windows.

#include "VnNML/core/VnOptionList.h"

// LldpChassisIdSubtype: local and remote chassis.
extern const VnOptionList kLldpChassisIdSubtypeOptions;
