#pragma once
// Descriptor tables of the simulated switch's objects that the engine tests
// read and write.
#include "VnNML/core/VnSNMPVarList.h"

namespace kxt::test {

// Unicast forwarding table: FDB id and address are keys of the row index.
inline const VnSNMPVarDesc kFdbTable[] = {
    {"", "FDB ID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};

} // namespace kxt::test
