#pragma once
// What the simulated KXT-5110 does on its own: links come up and go down,
// traffic moves the interface counters, the front-panel LEDs follow the links,
// the current VLAN table follows the static one, and a reset reboots it.
#include "agent/Security2Tables.h"
#include "agent/MulticastTables.h"
#include "agent/LldpTables.h"
#include "agent/SetTransaction.h"
#include "agent/SwitchClock.h"
#include "agent/VlanRules.h"

#include <chrono>
#include <optional>
#include <random>
#include <string>

namespace kxt::agent {

struct BehaviourOptions {
    std::optional<std::string> fixedLedStatus;  // bytes; freezes the links too
    std::optional<unsigned> fdbEntries;
    unsigned seed = std::random_device{}();
    SntpOptions sntp;
};

class SwitchBehaviour {
public:
    SwitchBehaviour(ObjectStore& store, BehaviourOptions options);

    // Rows that exist because the hardware has them: ports, learned addresses.
    void populate();
    // Called before every request: values that change continuously.
    void beforeRequest();
    // Called once a second.
    void tick();
    // Called after a set has been committed (and after the saved state is loaded).
    void committed(const std::vector<Change>& changes);
    void refreshDerived();

    std::uint32_t uptimeTicks() const;

private:
    struct Port {
        unsigned number;
        unsigned speedMbps;   // when the link is up
        bool fullDuplex;
        bool comboPort;
        bool fibre;           // combo ports: which connector carries the link
        bool linkUp;
        bool activity = false;
        std::uint64_t inOctets, outOctets, inUcast, outUcast, inMulticast, outMulticast, inBroadcast, outBroadcast;
    };

    void addPortRows();
    void fillForwardingTable(unsigned entries);
    void updatePort(const Port& port);
    void updateLeds();
    void syncVlans();
    void reboot();
    bool adminUp(unsigned port) const;
    void setColumn(const TableDesc& table, unsigned column, unsigned index, Value value);

    ObjectStore& store_;
    BehaviourOptions options_;
    std::mt19937 random_;
    std::chrono::steady_clock::time_point bootTime_;
    std::vector<Port> ports_;
    CurrentVlans currentVlans_;
    Security2Behaviour security2_{store_};
    MulticastLearning multicast_{store_};
    LldpNeighbours lldpNeighbours_{store_};
    std::map<unsigned, std::uint64_t> learnedPerFdb_;  // counted once, when the table is filled
    int rebootPending_ = 0;  // warm/cold start requested; acts at the next tick
    int linksDownFor_ = 0;   // ticks left with all links down after a reboot
    SwitchClock clock_;
};

}  // namespace kxt::agent
