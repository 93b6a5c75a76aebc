#pragma once
// The switch's IEEE 802.1Q VLANs (Q-BRIDGE MIB, 1.3.6.1.2.1.17.7): the static
// VLAN table and its rules, the current VLAN table and counters that follow
// it, the per-port VLAN settings with their PVID rules, and the 802.1D port
// capabilities.
//
// Rules: VLAN IDs 1 to 4094, names of up to 32 characters, 8-octet port lists
// without ports 11 to 64; a port may not be both an egress member and
// forbidden; VLAN 1 always exists; a PVID names an existing VLAN, and a VLAN
// that is some port's PVID cannot be deleted. Untagged ports outside the
// egress ports are accepted (a window changes the lists one request at a
// time) and do not reach the current table.
#include "agent/ObjectStore.h"
#include "agent/SetTransaction.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace kxt::agent {

extern const TableDesc kVlanCurrentTable;
extern const TableDesc kVlanStaticTable;
extern const TableDesc kPortVlanTable;
extern const TableDesc kPortCapabilitiesTable;

namespace mib {
inline constexpr const char* kNumVlans = "1.3.6.1.2.1.17.7.1.1.4";
inline constexpr const char* kVlanNumDeletes = "1.3.6.1.2.1.17.7.1.4.1";
inline constexpr const char* kNextFreeLocalVlanIndex = "1.3.6.1.2.1.17.7.1.4.4";
}  // namespace mib

// Registers the VLAN scalars, the four tables and the set rules.
void registerVlanObjects(ObjectStore& store);

// Keeps the current VLAN table, the VLAN count, the deletion counter and the
// next free VLAN ID in step with the static table.
class CurrentVlans {
public:
    // One row per active static VLAN (index 0.VID): FDB ID = VID, egress
    // ports, untagged ports within the egress ports, permanent, its creation
    // time. Returns the active VLAN IDs.
    std::set<unsigned> sync(ObjectStore& store, std::uint32_t uptimeTicks);
    // Counts the static VLANs a committed set deleted.
    void committed(ObjectStore& store, const std::vector<Change>& changes);

private:
    std::map<unsigned, std::uint32_t> creationTimes_;
};

}  // namespace kxt::agent
