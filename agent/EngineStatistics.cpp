/*
 * Answers requests for the SNMP engine's own objects with values read from net-snmp at that
 * moment. engineStatistic() sorts an OID by its prefix, scalarOf() reduces it to the object's
 * number within a group, and that number becomes an offset into net-snmp's run of statistics or
 * picks an engine value. No state is kept here: an OID that is not served gives an empty optional.
 * snmpGroupScalars() supplies the matching descriptors for the snmp group.
 */
#include "agent/EngineStatistics.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <algorithm>
#include <array>

namespace kxt::agent {

namespace {

const Oid kEngineGroup = {1, 3, 6, 1, 6, 3, 10, 2, 1};  // snmpEngine: .1 id .. .4 max message size
const Oid kMpdStats = {1, 3, 6, 1, 6, 3, 11, 2, 1};     // .1 .. .3
const Oid kUsmStats = {1, 3, 6, 1, 6, 3, 15, 1, 1};     // .1 .. .6
const Oid kSnmpGroup = {1, 3, 6, 1, 2, 1, 11};          // .1 .. .32

// The n of group.n.0, or 0 when `oid` is no scalar instance of the group.
unsigned scalarOf(const Oid& oid, const Oid& group)
{
    // The length is tested first, so back() and std::equal() stay within the OID. For
    // 1.3.6.1.2.1.11.15.0 the group has 7 parts and the OID 9, the last one 0, so the result is
    // 15.
    if (oid.size() != group.size() + 2 || oid.back() != 0 || !std::equal(group.begin(), group.end(), oid.begin()))
        return 0;
    return oid[group.size()];
}

Value counter(int statistic) { return Value::ofNumber(kCounter, snmp_get_statistic(statistic)); }

// snmp.n counts in net-snmp's statistic STAT_SNMPINPKTS + n - 1; 7 and 23 were
// withdrawn from MIB-II and 30 is snmpEnableAuthenTraps, a setting.
bool isSnmpGroupCounter(unsigned n) { return n >= 1 && n <= 32 && n != 7 && n != 23 && n != 30; }

// Lists the same numbers isSnmpGroupCounter() accepts, plus 30. That one gets no live value from
// engineStatistic(), so its value has to come from elsewhere. A counter added here needs a
// matching number there.
const ObjectDesc kSnmpGroupScalars[] = {
    {"1.3.6.1.2.1.11.1", "snmpInPkts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.2", "snmpOutPkts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.3", "snmpInBadVersions", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.4", "snmpInBadCommunityNames", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.5", "snmpInBadCommunityUses", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.6", "snmpInASNParseErrs", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.8", "snmpInTooBigs", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.9", "snmpInNoSuchNames", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.10", "snmpInBadValues", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.11", "snmpInReadOnlys", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.12", "snmpInGenErrs", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.13", "snmpInTotalReqVars", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.14", "snmpInTotalSetVars", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.15", "snmpInGetRequests", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.16", "snmpInGetNexts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.17", "snmpInSetRequests", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.18", "snmpInGetResponses", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.19", "snmpInTraps", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.20", "snmpOutTooBigs", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.21", "snmpOutNoSuchNames", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.22", "snmpOutBadValues", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.24", "snmpOutGenErrs", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.25", "snmpOutGetRequests", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.26", "snmpOutGetNexts", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.27", "snmpOutSetRequests", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.28", "snmpOutGetResponses", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.29", "snmpOutTraps", kCounter, kReadOnly, "0"},
    // enabled (1), disabled (2): the switch sends no traps either way.
    {"1.3.6.1.2.1.11.30", "snmpEnableAuthenTraps", kInteger, kReadWrite, "2", 0, 0, "1,2"},
    {"1.3.6.1.2.1.11.31", "snmpSilentDrops", kCounter, kReadOnly, "0"},
    {"1.3.6.1.2.1.11.32", "snmpProxyDrops", kCounter, kReadOnly, "0"},
};

}  // namespace

// The shortest OID served is a scalar of the snmp group with 7 + 2 = 9 parts; testing for that
// length also makes the fixed subscripts up to oid[5] valid.
std::optional<Value> engineStatistic(const Oid& oid)
{
    // Every answer of a walk passes here: anything outside 1.3.6.1.2.1.11 and
    // 1.3.6.1.6.3 is turned away after a few comparisons.
    if (oid.size() < 9 || oid[0] != 1 || oid[1] != 3 || oid[2] != 6 || oid[3] != 1)
        return std::nullopt;
    if (oid[4] == 2) {
        const unsigned n = scalarOf(oid, kSnmpGroup);
        // A result of 0 from scalarOf() fails this test too. snmpInGetRequests, number 15, reads
        // the statistic at STAT_SNMPINPKTS + 14.
        if (isSnmpGroupCounter(n))
            return counter(STAT_SNMPINPKTS + static_cast<int>(n) - 1);
        return std::nullopt;
    }
    if (oid[4] != 6 || oid[5] != 3)
        return std::nullopt;
    // This and the next lookup rely on net-snmp numbering each group's statistics consecutively in
    // MIB order; number 1 maps to the constant itself.
    if (const unsigned n = scalarOf(oid, kUsmStats); n >= 1 && n <= 6)
        return counter(STAT_USMSTATSUNSUPPORTEDSECLEVELS + static_cast<int>(n) - 1);
    if (const unsigned n = scalarOf(oid, kMpdStats); n >= 1 && n <= 3)
        return counter(STAT_SNMPUNKNOWNSECURITYMODELS + static_cast<int>(n) - 1);
    switch (scalarOf(oid, kEngineGroup)) {
    case 1: {
        std::array<u_char, SNMP_MAXBUF_SMALL> id{};
        const std::size_t length = snmpv3_get_engineID(id.data(), id.size());
        // The engine ID is binary and may contain zero octets, so the string is built from the
        // returned length and not up to a terminator.
        return Value::ofOctets(kOctetString, std::string(reinterpret_cast<const char*>(id.data()), length));
    }
    case 2: return Value::ofInteger(static_cast<std::int64_t>(snmpv3_local_snmpEngineBoots()));
    case 3: return Value::ofInteger(static_cast<std::int64_t>(snmpv3_local_snmpEngineTime()));
    case 4: return Value::ofInteger(netsnmp_max_send_msg_size());
    default: return std::nullopt;
    }
}

// The span refers to a static array and stays valid for the life of the process.
std::span<const ObjectDesc> snmpGroupScalars() { return kSnmpGroupScalars; }

}  // namespace kxt::agent
