/*
 * Reports work in flight by asking the stack's pending count first, then the registered probes
 * until one says yes. The probes live in one function-local map, keyed by an increasing id.
 */
#include "VnNML/VnActivity.h"

#include "VnNML/VnSnmpStack.h"

#include <map>

namespace {

std::map<int, VnBusyProbe> &Probes() {
    static std::map<int, VnBusyProbe> probes;
    return probes;
}

} // namespace

int AddBusyProbe(VnBusyProbe probe) {
    static int nextId = 0;
    Probes().emplace(++nextId, std::move(probe));
    return nextId;
}

void RemoveBusyProbe(int id) { Probes().erase(id); }

bool IsSnmpActivityPending() {
    if (VnSnmpStack::Instance().PendingCount() > 0)
        return true;
    for (const auto &[id, probe] : Probes())
        if (probe && probe())
            return true;
    return false;
}
