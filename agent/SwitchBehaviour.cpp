/*
 * Plays the part of the switch hardware: it keeps a list of simulated ports and writes their state
 * into the object store as interface, forwarding, VLAN and LED values. populate() creates the
 * rows, and after that tick() moves links and traffic, while committed() reacts to sets. Both end
 * up in the same port and LED updates, so tables and front panel follow one link rule: cable in,
 * no reboot pause, port enabled. A requested reboot is only noted by committed() and carried out
 * by the following tick.
 */
#include "agent/SwitchBehaviour.h"

#include "agent/SwitchMib.h"

namespace kxt::agent {

namespace {

constexpr std::uint64_t k32 = 1ull << 32;

// 32-bit counters wrap as on real hardware: port 1 starts at 5,000,000,000 octets, which reads as
// 705,032,704 here and in full through counter64().
Value counter(std::uint64_t value) { return Value::ofNumber(kCounter, value % k32); }
Value counter64(std::uint64_t value) { return Value::ofNumber(kCounter64, value); }

// Appends the low 24 bits of the tail to a fixed three-byte prefix, so 0x511001 gives 00 A0 C5 51
// 10 01. Higher bits of the tail are dropped.
std::string macOf(std::uint32_t tail)
{
    std::string mac = fromHex("00A0C5");
    mac += static_cast<char>(tail >> 16 & 0xFF);
    mac += static_cast<char>(tail >> 8 & 0xFF);
    mac += static_cast<char>(tail & 0xFF);
    return mac;
}

}  // namespace

// The seed is read from the member, not from the parameter that was just moved from, so options_
// has to stay declared before random_. The port rows themselves are added later by populate().
SwitchBehaviour::SwitchBehaviour(ObjectStore& store, BehaviourOptions options)
    : store_(store), options_(std::move(options)), random_(options_.seed), bootTime_(std::chrono::steady_clock::now())
{
    // A mix of what the front panel can show: gigabit full and half duplex,
    // 100 and 10 Mbit/s, two ports without a link, fibre on combo port 9.
    struct Profile { unsigned speed; bool full; bool fibre; bool up; };
    const Profile profiles[kPortCount] = {
        {1000, true, false, true}, {100, true, false, true}, {10, false, false, true}, {100, true, false, false},
        {1000, false, false, true}, {100, false, false, true}, {1000, true, false, false}, {1000, true, false, true},
        {1000, true, true, true}, {100, true, false, true},
    };
    for (unsigned n = 1; n <= kPortCount; ++n) {
        // Odd ports get the large start: port 3 begins at 15,000,000,000 octets, port 2 at only
        // 2,000.
        const auto& p = profiles[n - 1];
        // Start some counters above 2^32 so that 64-bit counters differ from their 32-bit views.
        const std::uint64_t base = n % 2 ? 5'000'000'000ull * n : 1000ull * n;
        // The values are positional and must follow the order of the fields in Port. The octet and
        // unicast ratios (half, 1/600, 1/1200) are the same ones tick() uses, so the totals stay
        // in proportion.
        ports_.push_back(Port{n, p.speed, p.full, n >= 9, p.fibre, p.up, false, base, base / 2, base / 600,
                              base / 1200, n * 10ull, n * 7ull, n * 3ull, n * 2ull});
    }
}

// Hundredths of a second since the last boot: 12,345 ms gives 1234. The steady clock keeps this
// independent of changes to the host's time, and the 32-bit result wraps after about 497 days.
std::uint32_t SwitchBehaviour::uptimeTicks() const
{
    const auto elapsed = std::chrono::steady_clock::now() - bootTime_;
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 10);
}

// Only for tables indexed by a single number, such as a port; the forwarding table has a longer
// index and calls put() directly.
void SwitchBehaviour::setColumn(const TableDesc& table, unsigned column, unsigned index, Value value)
{
    store_.put(ObjectStore::cellOid(table, column, {index}), std::move(value));
}

void SwitchBehaviour::populate()
{
    // The order matters: the port rows must exist before their columns are refreshed, and the
    // learned address count must be known before the VLAN sync copies it.
    addPortRows();
    fillForwardingTable(options_.fdbEntries.value_or(kPortCount));
    refreshDerived();
}

void SwitchBehaviour::addPortRows()
{
    for (const auto& port : ports_) {
        const unsigned n = port.number;
        store_.createRow(kIfTable, {n});
        store_.createRow(kIfXTable, {n});
        store_.createRow(kBasePortTable, {n});
        const std::string name = n >= 9 ? "Combo Port " + std::to_string(n) : "Port " + std::to_string(n);
        setColumn(kIfTable, 2, n, Value::ofOctets(kDisplayString, "KXT-5110 " + name));
        setColumn(kIfTable, 6, n, Value::ofOctets(kMacAddress, macOf(0x511000 + n)));
        setColumn(kIfXTable, 1, n, Value::ofOctets(kDisplayString, std::to_string(n)));
        setColumn(kBasePortTable, 2, n, Value::ofInteger(n));
    }
}

void SwitchBehaviour::fillForwardingTable(unsigned entries)
{
    for (unsigned i = 0; i < entries; ++i) {
        // The index is the forwarding database number 1 followed by the six address bytes, so the
        // first entry is 1.0.160.197.16.0.0. Reading the bytes as unsigned char keeps 0xA0 at 160
        // instead of a negative number.
        Oid index{1};
        for (unsigned char byte : macOf(0x100000 + i))
            index.push_back(byte);
        store_.createRow(kTpFdbTable, index);
        // Addresses are dealt out to the ports in turn, starting with port 1 and beginning again
        // after the last.
        store_.put(ObjectStore::cellOid(kTpFdbTable, 2, index), Value::ofInteger(i % kPortCount + 1));
    }
    // syncVlans() later publishes this total for database 1, so filling the table a second time
    // would count its entries twice.
    learnedPerFdb_[1] += entries;
}

// A port whose admin status cell is missing counts as enabled; any stored value other than 1
// counts as disabled.
bool SwitchBehaviour::adminUp(unsigned port) const
{
    const auto* cell = store_.cell(ObjectStore::cellOid(kIfTable, 7, {port}));
    return !cell || cell->value.integer() == 1;
}

void SwitchBehaviour::updatePort(const Port& port)
{
    const unsigned n = port.number;
    const bool operUp = port.linkUp && linksDownFor_ == 0 && adminUp(n);
    const auto* oper = store_.cell(ObjectStore::cellOid(kIfTable, 8, {n}));
    const std::int64_t operStatus = operUp ? 1 : 2;
    // Column 9 holds the uptime of the last status change, so it is written only on a real
    // transition or when there is no status yet. Writing it on every call would make each tick
    // look like a link change.
    if (!oper || oper->value.integer() != operStatus) {
        setColumn(kIfTable, 8, n, Value::ofInteger(operStatus));
        setColumn(kIfTable, 9, n, Value::ofNumber(kTimeTicks, uptimeTicks()));
    }
    // Speed is reported twice, in bit/s here and in Mbit/s in the extended table: 1000 Mbit/s
    // becomes 1,000,000,000 and 1000. A port that is down reports 0 in both.
    const std::uint64_t bitsPerSecond = operUp ? port.speedMbps * 1'000'000ull : 0;
    setColumn(kIfTable, 5, n, Value::ofNumber(kGauge, bitsPerSecond));
    setColumn(kIfXTable, 15, n, Value::ofNumber(kGauge, operUp ? port.speedMbps : 0));
    setColumn(kIfTable, 10, n, counter(port.inOctets));
    setColumn(kIfTable, 11, n, counter(port.inUcast));
    // This column combines multicast and broadcast; the extended table below reports them
    // separately. The sum is formed in 64 bits and wrapped afterwards.
    setColumn(kIfTable, 12, n, counter(port.inMulticast + port.inBroadcast));
    setColumn(kIfTable, 16, n, counter(port.outOctets));
    setColumn(kIfTable, 17, n, counter(port.outUcast));
    setColumn(kIfTable, 18, n, counter(port.outMulticast + port.outBroadcast));
    setColumn(kIfXTable, 2, n, counter(port.inMulticast));
    setColumn(kIfXTable, 3, n, counter(port.inBroadcast));
    setColumn(kIfXTable, 4, n, counter(port.outMulticast));
    setColumn(kIfXTable, 5, n, counter(port.outBroadcast));
    setColumn(kIfXTable, 6, n, counter64(port.inOctets));
    setColumn(kIfXTable, 7, n, counter64(port.inUcast));
    setColumn(kIfXTable, 8, n, counter64(port.inMulticast));
    setColumn(kIfXTable, 9, n, counter64(port.inBroadcast));
    setColumn(kIfXTable, 10, n, counter64(port.outOctets));
    setColumn(kIfXTable, 11, n, counter64(port.outUcast));
    setColumn(kIfXTable, 12, n, counter64(port.outMulticast));
    setColumn(kIfXTable, 13, n, counter64(port.outBroadcast));
}

void SwitchBehaviour::updateLeds()
{
    std::string leds;
    if (options_.fixedLedStatus) {
        leds = *options_.fixedLedStatus;
    } else {
        // Power green, console dark; per port a status byte (1 = off, 2 = lit,
        // 0x80 = blinking with traffic) and a colour code.
        leds = std::string(kLedStatusBytes, '\0');
        leds[0] = 0x02;
        leds[1] = 0x00;
        for (const auto& port : ports_) {
            const bool up = port.linkUp && linksDownFor_ == 0 && adminUp(port.number);
            const char status = static_cast<char>(up ? (port.activity ? 0x82 : 0x02) : 0x01);
            if (!port.comboPort) {
                // Ports 1 to 8 take two bytes each after the two leading ones: port 1 uses bytes 2
                // and 3, port 8 uses 16 and 17.
                const std::size_t at = 2 * port.number;
                leds[at] = status;
                leds[at + 1] = up ? (port.speedMbps == 1000 ? 2 : 1) : 0;
                continue;
            }
            // Combo ports: copper pair first, then fibre; the idle connector is off.
            const std::size_t copper = port.number == 9 ? 18 : 22;
            const std::size_t active = port.fibre ? copper + 2 : copper;
            const std::size_t idle = port.fibre ? copper : copper + 2;
            leds[idle] = 0x01;
            leds[idle + 1] = 0x01;
            leds[active] = up ? status : 0x01;
            // Combo colour codes are one higher than those of the plain ports: 3 for gigabit, 2
            // for slower links and 1 for no link.
            leds[active + 1] = up ? (port.speedMbps == 1000 ? 3 : 2) : 1;
        }
    }
    store_.put(concat(oidOf(mib::kLedStatus), {0}), Value::ofOctets(kOctetString, leds));
}

void SwitchBehaviour::beforeRequest()
{
    // Runs before every request: the instance OID is worked out once.
    static const Oid sysUpTime = concat(oidOf(mib::kSysUpTime), {0});
    store_.put(sysUpTime, Value::ofNumber(kTimeTicks, uptimeTicks()));
}

void SwitchBehaviour::tick()
{
    // The tick that reboots does nothing else, so counters stay at zero until the next one.
    if (rebootPending_) {
        reboot();
        return;
    }
    // After a reboot sets this to 3, the third following tick brings it to 0 and the links return
    // within that same tick.
    if (linksDownFor_ > 0)
        --linksDownFor_;
    std::uniform_int_distribution<int> percent(0, 99);
    // Now and then a cable is pulled or plugged in; a fixed LED status keeps the links as they are.
    if (!options_.fixedLedStatus && percent(random_) < 3) {
        // About three ticks in a hundred toggle one randomly picked port. When a combo port comes
        // back up, its connector is drawn again.
        auto& port = ports_[std::uniform_int_distribution<std::size_t>(0, ports_.size() - 1)(random_)];
        port.linkUp = !port.linkUp;
        if (port.linkUp && port.comboPort)
            port.fibre = percent(random_) < 50;
    }
    for (auto& port : ports_) {
        const bool up = port.linkUp && linksDownFor_ == 0 && adminUp(port.number);
        port.activity = up && percent(random_) < 60;
        if (port.activity) {
            // The factor runs from 10 to 109, so a 100 Mbit/s port moves 1,000,000 to 10,900,000
            // bytes per tick, which stays below its line rate of 12,500,000 bytes a second.
            const std::uint64_t bytes = port.speedMbps * 1000ull * (10 + percent(random_));
            port.inOctets += bytes;
            port.outOctets += bytes / 2;
            port.inUcast += bytes / 600;
            port.outUcast += bytes / 1200;
            port.inMulticast += 1 + percent(random_) % 3;
            port.outMulticast += percent(random_) % 2;
            port.inBroadcast += 1;
            port.outBroadcast += percent(random_) % 2;
        }
        // Idle ports are updated too, since their link may just have gone down or the reboot pause
        // may have ended.
        updatePort(port);
    }
    updateLeds();
}

void SwitchBehaviour::reboot()
{
    rebootPending_ = 0;
    // Uptime counts from here again. This and the cleared counters must come before
    // refreshDerived(), which publishes them along with the links going down. The cable state in
    // linkUp is kept, so the same links come back after the pause.
    bootTime_ = std::chrono::steady_clock::now();
    linksDownFor_ = 3;
    for (auto& port : ports_) {
        port.inOctets = port.outOctets = port.inUcast = port.outUcast = 0;
        port.inMulticast = port.outMulticast = port.inBroadcast = port.outBroadcast = 0;
        port.activity = false;
    }
    store_.put(concat(oidOf(mib::kSystemReset), {0}), Value::ofInteger(1));
    refreshDerived();
}

void SwitchBehaviour::syncVlans()
{
    const std::set<unsigned> active = currentVlans_.sync(store_, uptimeTicks());
    // One forwarding database per VLAN (FDB ID = VID).
    for (const auto& index : std::set<Oid>(store_.rows(kFdbTable)))
        if (!active.count(index[0]))
            store_.destroyRow(kFdbTable, index);
    for (unsigned vid : active) {
        if (!store_.hasRow(kFdbTable, {vid}))
            store_.createRow(kFdbTable, {vid});
        // A VLAN without learned addresses gets an entry of 0 from the map lookup.
        store_.put(ObjectStore::cellOid(kFdbTable, 2, {vid}), Value::ofNumber(kCounter, learnedPerFdb_[vid]));
    }
}

// Recomputes everything that depends on other values at once, so a set that disables a port shows
// in its status and LED without waiting for a tick.
void SwitchBehaviour::refreshDerived()
{
    beforeRequest();
    syncVlans();
    for (const auto& port : ports_)
        updatePort(port);
    updateLeds();
}

void SwitchBehaviour::committed(const std::vector<Change>& changes)
{
    // The VLAN handling and the commit rules see the changes first, as they may alter the store;
    // the derived values are computed last from the result.
    currentVlans_.committed(store_, changes);
    for (const auto rule : store_.commitRules())
        rule(store_, changes);
    for (const auto& change : changes) {
        if (change.desc && oidOf(change.desc->oid) == oidOf(mib::kSystemReset)) {
            const auto* reset = store_.cell(concat(oidOf(mib::kSystemReset), {0}));
            // The value is taken from the store, and 1 means that no restart is wanted. reboot()
            // puts the object back to 1 afterwards.
            if (reset && reset->value.integer() != 1)
                rebootPending_ = static_cast<int>(reset->value.integer());
        }
    }
    refreshDerived();
}

}  // namespace kxt::agent
