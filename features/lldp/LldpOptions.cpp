/*
 * Holds the chassis ID subtype names shared by the LLDP windows, built from a pair table that a
 * null name ends.
 */
#include "features/lldp/LldpOptions.h"

namespace {
const VnOptionPair kChassisIdSubtypePairs[] = {{1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"},
                                               {4, "macAddress"},       {5, "networkAddress"}, {6, "interfaceName"},
                                               {7, "local"},            {0, nullptr}};
}

const VnOptionList kLldpChassisIdSubtypeOptions(kChassisIdSubtypePairs);
