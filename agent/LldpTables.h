#pragma once
// The switch's IEEE 802.1AB agent as the LLDP-MIB (1.0.8802.1.1.2) and its
// IEEE 802.1 and 802.3 extensions describe it:
//   - the five timers with their ranges, and the MIB's rule that the TX delay
//     is at most a quarter of the TX interval (inconsistentValue otherwise;
//     an interval of exactly 4 x TX delay passes);
//   - per port: admin status, notification enable and the TLVs it sends (one
//     octet of BITS; bits the MIB does not define are wrongValue);
//   - the local system data, the local port, management address, 802.1 and
//     802.3 tables for every port;
//   - the neighbours the switch has learnt (remote tables, indexed by time
//     mark, local port and remote index). A neighbour that keeps talking is
//     refreshed every TX interval; one that has gone quiet ages out once
//     TX interval x hold multiplier seconds have passed since it was last
//     heard, and the statistics (inserts, deletes, drops, ageouts, last
//     change time, per-port ageouts) follow.
#include "agent/ObjectStore.h"

#include <cstdint>
#include <vector>

namespace kxt::agent {

namespace lldp {
inline constexpr const char* kTxInterval = "1.0.8802.1.1.2.1.1.1";
inline constexpr const char* kTxHoldMultiplier = "1.0.8802.1.1.2.1.1.2";
inline constexpr const char* kTxDelay = "1.0.8802.1.1.2.1.1.4";
inline constexpr const char* kRemTablesLastChangeTime = "1.0.8802.1.1.2.1.2.1";
inline constexpr const char* kRemTablesInserts = "1.0.8802.1.1.2.1.2.2";
inline constexpr const char* kRemTablesDeletes = "1.0.8802.1.1.2.1.2.3";
inline constexpr const char* kRemTablesDrops = "1.0.8802.1.1.2.1.2.4";
inline constexpr const char* kRemTablesAgeouts = "1.0.8802.1.1.2.1.2.5";
}  // namespace lldp

extern const TableDesc kLldpPortConfigTable;
extern const TableDesc kLldpRemTable;
extern const TableDesc kLldpStatsRxPortTable;

// Registers the LLDP objects with their per-port rows (before the catalogue's
// objects, so these definitions are the ones served).
void registerLldpObjects(ObjectStore& store);

// The neighbours on the switch's ports: learnt at start, refreshed while they
// talk, aged out once they fall silent.
class LldpNeighbours {
public:
    explicit LldpNeighbours(ObjectStore& store) : store_(store) {}

    // Learns every fixture neighbour, time-marked `uptimeTicks`.
    void populate(std::uint32_t uptimeTicks);
    // Once a second: refreshes the talking neighbours, ages out the silent ones.
    void tick(std::uint32_t uptimeTicks);

private:
    struct Learnt {
        std::size_t fixture;  // into the fixture table
        Oid index;            // time mark, local port, remote index
        std::uint32_t lastHeardTicks;
    };

    void insert(std::size_t fixture, std::uint32_t uptimeTicks);
    void ageOut(const Learnt& neighbour, std::uint32_t uptimeTicks);
    std::uint32_t timeToLiveTicks() const;
    void addToScalar(const char* oid, std::uint64_t amount);
    void addTo(const Oid& instance, std::uint64_t amount);

    ObjectStore& store_;
    std::vector<Learnt> learnt_;
};

}  // namespace kxt::agent
