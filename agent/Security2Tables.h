#pragma once
// Address binding and screening, port security deletes, MAC-based access and
// the guest VLANs, single-IP member switches, MAC-based 802.1X counters and
// DHCP relay servers.
//
// Rules:
//   - IP-MAC binding (maker's .12.23.4.1.1), ARP spoofing prevention
//     (.12.62.3.1.1) and DHCP server screening (.12.37.1.1.1): rows come and
//     go through their RowStatus; port lists are 8 octets without ports 11 to
//     64; a binding's mode is 1 to 4 and its ACL status is the switch's own;
//   - a port security delete request (.11.113.1.1.2.15.3) started for a VLAN
//     name, a global port number and a MAC address removes that learned
//     address from the port's secure address table (.11.113.1.1.2.15.4.1); an
//     address the port has not learned is refused (inconsistentValue);
//   - MAC-based access (.12.35.1) and the 802.1X guest VLAN (.12.30.1): a
//     guest VLAN name names an existing static VLAN and, once set, is only
//     cleared through its delete state, never renamed (inconsistentValue);
//     the MBA password is taken on a write and read back empty;
//   - BPDU protection's recovery time (.12.76.1.2): 0 or 60 to 1000000;
//   - single-IP members (.12.8.1.3.1, IDs 1 to 32) are made from the
//     candidates (.12.8.1.4.1) named by their candidate ID, which then leave
//     the candidate table; a removed member becomes a candidate again; the
//     member password is taken on creation and read back empty;
//   - MAC-based 802.1X counters (.12.3.6.2.1 and .12.3.6.3.1, indexed by
//     the host's MAC address as six octets and its port) move every second;
//   - DHCP relay servers (.12.42.3.1.1): interface "System" only, at most
//     four servers per interface (resourceUnavailable past it).
#include "VnNML/core/VnEnterprise.h"
#include "agent/ObjectStore.h"
#include "agent/SetTransaction.h"

#include <map>
#include <string>
#include <vector>

namespace kxt::agent {

extern const TableDesc kIpMacBindingTable;
extern const TableDesc kArpSpoofingTable;
extern const TableDesc kDhcpPermitTable;
extern const TableDesc kPortSecurityAddressTable;
extern const TableDesc kMemberSwitchTable;
extern const TableDesc kCandidateSwitchTable;
extern const TableDesc kMacEapolStatsTable;
extern const TableDesc kMacDiagnosticsTable;
extern const TableDesc kDhcpRelayServerTable;

namespace mib {
inline constexpr const char* kPortSecurityDelete = ENTERPRISE_ROOT ".11.113.1.1.2.15.3";
inline constexpr const char* kMbaGlobal = ENTERPRISE_ROOT ".12.35.1";
inline constexpr const char* kGuestVlan = ENTERPRISE_ROOT ".12.30.1";
inline constexpr const char* kRecoveryTime = ENTERPRISE_ROOT ".12.76.1.2";
}  // namespace mib

// Registers the scalars, tables and set rules above.
void registerSecurity2Objects(ObjectStore& store);

// What the switch does on its own for these objects: secrets leave the
// readable store, deletes and clear actions take effect, members and
// candidates trade places, and the 802.1X counters count.
class Security2Behaviour {
public:
    explicit Security2Behaviour(ObjectStore& store) : store_(store) {}

    void tick();
    void committed(const std::vector<Change>& changes);

private:
    struct Candidate {
        std::int64_t id;
        std::map<unsigned, Value> columns;  // the columns members and candidates share
    };

    void keepSecret(const Change& change);
    void deleteLearnedAddress();
    void clearGuestVlan(const char* scalarRoot, unsigned nameObject);
    void memberCreated(const Oid& index);
    void memberDestroyed(const Oid& index);
    void rememberMembers();

    ObjectStore& store_;
    // Secrets the switch took: never answered, kept as the switch keeps them.
    std::map<Oid, std::string> secrets_;
    // Each member's candidate record, so that it becomes a candidate again.
    std::map<Oid, Candidate> members_;
    std::uint64_t ticks_ = 0;
};

}  // namespace kxt::agent
