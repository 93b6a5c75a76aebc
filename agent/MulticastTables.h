#pragma once
// IGMP and MLD snooping and multicast VLANs of the simulated switch: the
// group, router-port, data-driven and host tables that the switch learns
// from the joins it hears, the clear actions, and the multicast VLAN tables
// an operator creates and destroys.
//
// There is no multicast traffic on a simulated switch, so joins are injected:
// a set of the test-hook object `kMulticastJoinHook` with one join text
//   igmp vlan=1 group=239.1.1.1 [source=0.0.0.0] port=3 [mode=include|exclude] [host=10.0.0.5] [timer=260]
//   mld vlan=1 group=ff0e::1 [source=::] port=3 [mode=include|exclude] [timer=260]
//   data vlan=1 group=239.1.1.2 [timer=260]       (a data-driven group)
//   igmp-router vlan=1 port=5 [timer=260]          (a dynamic router port)
//   mld-router vlan=1 port=5 [timer=260]
// learns as the switch would on hearing it. Learned entries count their up
// time and expire after their timer (seconds); the dynamic entry maximum
// caps how many IGMP groups are learned.
#include "VnNML/core/VnEnterprise.h"
#include "agent/SetTransaction.h"

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace kxt::agent {

inline constexpr const char* kMulticastJoinHook = ENTERPRISE_ROOT ".999.1.1";

extern const TableDesc kIgmpGroupTable;
extern const TableDesc kIgmpRouterPortTable;
extern const TableDesc kIgmpDataDrivenTable;
extern const TableDesc kIgmpHostTable;
extern const TableDesc kIgmpInformationTable;
extern const TableDesc kMulticastVlanTable;
extern const TableDesc kMulticastVlanGroupTable;
extern const TableDesc kMldGroupTable;
extern const TableDesc kMldRouterPortTable;
extern const TableDesc kMldRxQueryTable;

void registerMulticastTables(ObjectStore& store);

// What the switch learns and forgets by itself.
class MulticastLearning {
public:
    explicit MulticastLearning(ObjectStore& store) : store_(store) {}

    // Applies the join hook and the clear actions of a committed set.
    void committed(const std::vector<Change>& changes);
    // One second passes: up times grow, timers run down, expired entries go.
    void tick();
    // Learns one join text; throws std::invalid_argument for a bad text.
    void learn(const std::string& joinText);

private:
    void clearDynamic();
    void expireRouterPorts();

    ObjectStore& store_;
    // Seconds left per dynamic router port: {table, VID, port}.
    std::map<std::tuple<const TableDesc*, unsigned, unsigned>, int> routerTimers_;
    // Seconds left per learned row of a table without an expiry column.
    std::map<std::pair<const TableDesc*, Oid>, int> groupTimers_;
};

}  // namespace kxt::agent
