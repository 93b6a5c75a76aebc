#pragma once
// The switch's unicast forwarding table as the tests read it: FDB id and
// address are the keys of the row index. The simulated switch fills it with
// --fdb-entries N learned entries.
#include "VnNML/core/VnSNMPVarList.h"

namespace kxt::test {

inline const VnSNMPVarDesc kFdbTable[] = {
    {"", "FDB ID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.1", "Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr},
};

} // namespace kxt::test
