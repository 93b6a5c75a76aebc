/*
 * Describes the switch's access control tables to the agent's object store and keeps their rows
 * consistent with each other. Constant descriptors give columns, index ranges and starting rows,
 * and registerAclTables hands them to the store together with two callbacks. checkBelongings looks
 * at a planned SET and refuses rows without a parent row or rules beyond the capacities.
 * aclCommitted then works on the changed store: it removes the rows below a destroyed one, copies
 * the protocol type into new IPv4 rules, carries out the delete-all action and recomputes the rule
 * counters. Both callbacks take the parent and child tables from kBelongings, so that list decides
 * what is checked, counted and removed.
 */
#include "agent/AclTables.h"

#include "agent/SwitchMib.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <map>
#include <utility>

namespace kxt::agent {

namespace {

#define ACL ENTERPRISE_ROOT ".12.9."

// The aclMaskDeleteAll scalar borrows this list too, but there 2 is the value that starts the
// deletion and 1 is the idle state.
constexpr const char* kEnableDisable = "1,2";
constexpr const char* kFourStates = "1,2,3,4";     // other, dst, src, dst-src
// Without 2 and 5, a row of such a table cannot be created with createAndWait or parked as
// notInService; it is made in one step and then exists until it is destroyed.
constexpr const char* kShortRowStatus = "1,4,6";   // active, createAndGo, destroy
// Adds notInService (2) and createAndWait (5) to the short list, so createsRow has to recognise 5
// as well as 4.
constexpr const char* kFullRowStatus = "1,2,4,5,6"; // notReady is never written
// Upper bound of the RxRate columns in the Ethernet and IPv4 rule tables; 0 is the lower bound and
// the initial value.
constexpr std::int64_t kMaxRxRate = 1024000;

// Columns that every rule table of this unit writes the same way.
constexpr ObjectDesc portList(const char* oid, const char* name)
{
    // The initial text has 16 hexadecimal digits for 8 octets, matching the minimum and maximum
    // length of 8, and selects no port. A change of the length has to change the text and both
    // bounds together.
    return {oid, name, kBitString, kReadWrite, "0000000000000000", 8, 8, nullptr, Role::Plain, checkPortList};
}
// Role::RowStatus is what createsRow looks for, so a status column described without this helper
// would not be counted as creating a rule. The initial 1 is active.
constexpr ObjectDesc rowStatus(const char* oid, const char* name, const char* allowed)
{
    // The initializer is positional: the two zeros only fill the range fields so that the allowed
    // list and the role land in their own places.
    return {oid, name, kInteger, kReadWrite, "1", 0, 0, allowed, Role::RowStatus};
}
// Limits an integer by a list of values instead of a range; the zeros hold the places of the
// unused bounds. The initial text should be one of the allowed values, as "2" is in "1,2".
constexpr ObjectDesc choice(const char* oid, const char* name, const char* initial, const char* allowed)
{
    return {oid, name, kInteger, kReadWrite, initial, 0, 0, allowed};
}
// Both bounds are inclusive, as in 0 to 63 for a DSCP or 0 to 65535 for a port. The default
// initial "0" suits ranges that contain 0; a column that starts elsewhere passes its own text, as
// the ICMP columns do with "-1".
constexpr ObjectDesc number(const char* oid, const char* name, std::int64_t min, std::int64_t max,
                            const char* initial = "0")
{
    return {oid, name, kInteger, kReadWrite, initial, min, max};
}
// For these columns min and max are lengths, not values: 2, 2 demands exactly two octets, while 0,
// 32 also admits an empty text. There is no initial text, hence the nullptr.
constexpr ObjectDesc octets(const char* oid, const char* name, int syntax, std::int64_t min, std::int64_t max)
{
    return {oid, name, syntax, kReadWrite, nullptr, min, max};
}
// Gives neither a length nor an initial text, so the fields after the nullptr keep the defaults of
// ObjectDesc; only the syntax tells a MAC address from an IPv4 or IPv6 one.
constexpr ObjectDesc address(const char* oid, const char* name, int syntax)
{
    return {oid, name, syntax, kReadWrite, nullptr};
}
// An index column. It is not accessible by default, because a manager learns its value from the
// index in the OID; tables whose window reads the key as a column pass kReadOnly.
constexpr ObjectDesc key(const char* oid, const char* name, int access = kNotAccessible)
{
    return {oid, name, kInteger, access, "0"};
}

// ---- ACL profiles (enterpriseRoot.12.9.2) ---------------------------------

const ObjectDesc kEthernetProfileColumns[] = {
    key(ACL "2.1.1.1", "aclEthernetProfileID"),
    choice(ACL "2.1.1.2", "aclEthernetUseVlan", "2", kEnableDisable),
    choice(ACL "2.1.1.3", "aclEthernetMacAddrMaskState", "1", kFourStates),
    address(ACL "2.1.1.4", "aclEthernetSrcMacAddrMask", kMacAddress),
    address(ACL "2.1.1.5", "aclEthernetDstMacAddrMask", kMacAddress),
    choice(ACL "2.1.1.6", "aclEthernetUse8021p", "2", kEnableDisable),
    choice(ACL "2.1.1.7", "aclEthernetUseEthernetType", "2", kEnableDisable),
    rowStatus(ACL "2.1.1.8", "aclEthernetRowStatus", kShortRowStatus),
    octets(ACL "2.1.1.12", "aclEthernetVlanMask", kOctetString, 2, 2),
};

// Column numbers come from the OIDs and not from the position in the array: aclIpRowStatus is the
// 18th entry but column 19. Column 7, aclIpUseProtoType, is the one fillRuleProtocol copies into
// the rules of the profile, so its number must agree with kProfileProtocolColumn.
const ObjectDesc kIpv4ProfileColumns[] = {
    key(ACL "2.2.1.1", "aclIpProfileID"),
    choice(ACL "2.2.1.2", "aclIpUseVlan", "2", kEnableDisable),
    choice(ACL "2.2.1.3", "aclIpIpAddrMaskState", "1", kFourStates),
    address(ACL "2.2.1.4", "aclIpSrcIpAddrMask", kIpAddress),
    address(ACL "2.2.1.5", "aclIpDstIpAddrMask", kIpAddress),
    choice(ACL "2.2.1.6", "aclIpUseDSCP", "2", kEnableDisable),
    choice(ACL "2.2.1.7", "aclIpUseProtoType", "1", "1,2,3,4,5,6"),
    choice(ACL "2.2.1.8", "aclIpIcmpOption", "1", kFourStates),
    choice(ACL "2.2.1.9", "aclIpIgmpOption", "2", kEnableDisable),
    choice(ACL "2.2.1.10", "aclIpTcpOption", "1", kFourStates),
    choice(ACL "2.2.1.11", "aclIpUdpOption", "1", kFourStates),
    octets(ACL "2.2.1.12", "aclIpTCPorUDPSrcPortMask", kOctetString, 2, 2),
    octets(ACL "2.2.1.13", "aclIpTCPorUDPDstPortMask", kOctetString, 2, 2),
    choice(ACL "2.2.1.14", "aclIpTCPFlagBit", "2", kEnableDisable),
    number(ACL "2.2.1.15", "aclIpTCPFlagBitMask", 0, 63),
    choice(ACL "2.2.1.16", "aclIpProtoIDOption", "2", kEnableDisable),
    number(ACL "2.2.1.17", "aclIpProtoIDMask", 0, 255),
    rowStatus(ACL "2.2.1.19", "aclIpRowStatus", kShortRowStatus),
    octets(ACL "2.2.1.24", "aclIpVlanMask", kOctetString, 2, 2),
};

// Has a source mask but no destination mask, so the mask state admits only 1 (other) and 3 (src)
// out of the four states.
const ObjectDesc kIpv6ProfileColumns[] = {
    key(ACL "2.4.1.1", "aclIpv6ProfileID"),
    choice(ACL "2.4.1.2", "aclIpv6Class", "2", kEnableDisable),
    choice(ACL "2.4.1.3", "aclIpv6FlowLabel", "2", kEnableDisable),
    choice(ACL "2.4.1.4", "aclIpv6AddrMaskState", "1", "1,3"),
    address(ACL "2.4.1.5", "aclIpv6SrcIpv6Mask", kIpv6Address),
    rowStatus(ACL "2.4.1.7", "aclIpv6RowStatus", kFullRowStatus),
    choice(ACL "2.4.1.11", "aclIpv6UseProtoType", "1", "1,2,3"),
    choice(ACL "2.4.1.12", "aclIpv6TcpOption", "1", kFourStates),
    choice(ACL "2.4.1.13", "aclIpv6UdpOption", "1", kFourStates),
    octets(ACL "2.4.1.14", "aclIpv6TCPorUDPSrcPortMask", kOctetString, 2, 2),
    octets(ACL "2.4.1.15", "aclIpv6TCPorUDPDstPortMask", kOctetString, 2, 2),
};

// These OIDs are one level deeper than those of the other profiles, because 2.10 holds two tables:
// the profiles under 2.10.1 and their offsets under 2.10.2.
const ObjectDesc kPacketContentProfileColumns[] = {
    key(ACL "2.10.1.1.1", "aclPacketProfileID"),
    address(ACL "2.10.1.1.2", "aclPacketSrcMacMask", kMacAddress),
    address(ACL "2.10.1.1.3", "aclPacketDstMacMask", kMacAddress),
    octets(ACL "2.10.1.1.4", "aclPacketCTagMask", kOctetString, 2, 2),
    octets(ACL "2.10.1.1.5", "aclPacketSTagMask", kOctetString, 2, 2),
    rowStatus(ACL "2.10.1.1.9", "aclPacketRowStatus", kFullRowStatus),
};

// The offsets window reads the profile ID as a column.
const ObjectDesc kPacketContentOffsetColumns[] = {
    key(ACL "2.10.2.1.1", "aclPacketOffsetProfileID", kReadOnly),
    key(ACL "2.10.2.1.2", "aclPacketOffsetNumber"),
    choice(ACL "2.10.2.1.3", "aclPacketOffsetReference", "1", "1,2,3"),
    number(ACL "2.10.2.1.4", "aclPacketOffsetValue", 0, 31),
    octets(ACL "2.10.2.1.5", "aclPacketOffsetMask", kOctetString, 2, 2),
    rowStatus(ACL "2.10.2.1.6", "aclPacketOffsetRowStatus", kFullRowStatus),
};

// ---- ACL rules (enterpriseRoot.12.9.3) ------------------------------------

const ObjectDesc kEthernetRuleColumns[] = {
    key(ACL "3.1.1.1", "aclEthernetRuleProfileID"),
    key(ACL "3.1.1.2", "aclEthernetRuleAccessID"),
    octets(ACL "3.1.1.3", "aclEthernetRuleVlan", kDisplayString, 0, 32),
    address(ACL "3.1.1.4", "aclEthernetRuleSrcMacAddress", kMacAddress),
    address(ACL "3.1.1.5", "aclEthernetRuleDstMacAddress", kMacAddress),
    number(ACL "3.1.1.6", "aclEthernetRule8021P", 0, 7),
    octets(ACL "3.1.1.7", "aclEthernetRuleEtherType", kOctetString, 0, 2),
    choice(ACL "3.1.1.8", "aclEthernetRuleEnablePriority", "2", kEnableDisable),
    number(ACL "3.1.1.9", "aclEthernetRulePriority", 0, 7),
    choice(ACL "3.1.1.10", "aclEthernetRuleReplacePriority", "2", kEnableDisable),
    choice(ACL "3.1.1.11", "aclEthernetRuleEnableReplaceDscp", "2", kEnableDisable),
    number(ACL "3.1.1.12", "aclEthernetRuleRepDscp", 0, 63),
    choice(ACL "3.1.1.13", "aclEthernetRulePermit", "2", "1,2,3"),
    portList(ACL "3.1.1.14", "aclEthernetRulePort"),
    rowStatus(ACL "3.1.1.15", "aclEthernetRuleRowStatus", kShortRowStatus),
    number(ACL "3.1.1.17", "aclEthernetRuleRxRate", 0, kMaxRxRate),
    octets(ACL "3.1.1.22", "aclEthernetRuleMaskVlan", kOctetString, 2, 2),
    address(ACL "3.1.1.23", "aclEthernetRuleMaskSrcMac", kMacAddress),
    address(ACL "3.1.1.24", "aclEthernetRuleMaskDstMac", kMacAddress),
};

// The ICMP type and code start at -1, which lies outside the 0 to 255 a packet can carry, so a
// rule that leaves them alone differs from one that asks for type 0. Column 7 is read-only for
// managers and is written by fillRuleProtocol when the row is created.
const ObjectDesc kIpv4RuleColumns[] = {
    key(ACL "3.2.1.1", "aclL3RuleProfileID"),
    key(ACL "3.2.1.2", "aclL3RuleAccessID"),
    octets(ACL "3.2.1.3", "aclL3RuleVlan", kDisplayString, 0, 32),
    address(ACL "3.2.1.4", "aclL3RuleSrcIpAddr", kIpAddress),
    address(ACL "3.2.1.5", "aclL3RuleDstIpAddr", kIpAddress),
    number(ACL "3.2.1.6", "aclL3RuleDscp", 0, 63),
    // The protocol of the rule's profile; the switch fills it in.
    {ACL "3.2.1.7", "aclL3RuleProtocol", kInteger, kReadOnly, "1"},
    number(ACL "3.2.1.8", "aclL3RuleICMPMessageType", -1, 255, "-1"),
    number(ACL "3.2.1.9", "aclL3RuleICMPMessageCode", -1, 255, "-1"),
    number(ACL "3.2.1.10", "aclL3RuleTcpUdpSrcPort", 0, 65535),
    number(ACL "3.2.1.11", "aclL3RuleTcpUdpDstPort", 0, 65535),
    number(ACL "3.2.1.12", "aclL3RuleTcpFlagBits", 0, 63),
    number(ACL "3.2.1.13", "aclL3RuleProtoID", 0, 255),
    choice(ACL "3.2.1.15", "aclL3RuleEnablePriority", "2", kEnableDisable),
    number(ACL "3.2.1.16", "aclL3RulePriority", 0, 7),
    choice(ACL "3.2.1.17", "aclL3RuleReplacePriority", "2", kEnableDisable),
    choice(ACL "3.2.1.18", "aclL3RuleEnableReplaceDscp", "2", kEnableDisable),
    number(ACL "3.2.1.19", "aclL3RuleRepDscp", 0, 63),
    choice(ACL "3.2.1.20", "aclL3RulePermit", "2", "1,2,3"),
    portList(ACL "3.2.1.21", "aclL3RulePort"),
    rowStatus(ACL "3.2.1.22", "aclL3RuleRowStatus", kShortRowStatus),
    number(ACL "3.2.1.24", "aclL3RuleRxRate", 0, kMaxRxRate),
    octets(ACL "3.2.1.30", "aclL3RuleMaskVlan", kOctetString, 2, 2),
    address(ACL "3.2.1.31", "aclL3RuleMaskSrcIp", kIpAddress),
    address(ACL "3.2.1.32", "aclL3RuleMaskDstIp", kIpAddress),
    octets(ACL "3.2.1.33", "aclL3RuleMaskSrcPort", kOctetString, 2, 2),
    octets(ACL "3.2.1.34", "aclL3RuleMaskDstPort", kOctetString, 2, 2),
};

// Unlike in the IPv4 rules, the protocol (column 20) is writable here and is not taken from the
// profile, so this table has no entry in kProtocolSources.
const ObjectDesc kIpv6RuleColumns[] = {
    key(ACL "3.4.1.1", "aclIpv6RuleProfileID"),
    key(ACL "3.4.1.2", "aclIpv6RuleAccessID"),
    number(ACL "3.4.1.3", "aclIpv6RuleClass", 0, 255),
    octets(ACL "3.4.1.4", "aclIpv6RuleFlowLabel", kOctetString, 0, 4),
    address(ACL "3.4.1.5", "aclIpv6RuleSrcIpv6Addr", kIpv6Address),
    choice(ACL "3.4.1.7", "aclIpv6RuleEnablePriority", "2", kEnableDisable),
    number(ACL "3.4.1.8", "aclIpv6RulePriority", 0, 7),
    choice(ACL "3.4.1.9", "aclIpv6RuleReplacePriority", "2", kEnableDisable),
    choice(ACL "3.4.1.10", "aclIpv6RulePermit", "2", "1,2,3"),
    portList(ACL "3.4.1.11", "aclIpv6RulePort"),
    rowStatus(ACL "3.4.1.12", "aclIpv6RuleRowStatus", kFullRowStatus),
    choice(ACL "3.4.1.15", "aclIpv6RuleEnableReplaceDscp", "2", kEnableDisable),
    number(ACL "3.4.1.16", "aclIpv6RuleRepDscp", 0, 63),
    choice(ACL "3.4.1.20", "aclIpv6RuleProtocol", "1", "1,2,3"),
    number(ACL "3.4.1.21", "aclIpv6RuleSrcPort", 0, 65535),
    number(ACL "3.4.1.22", "aclIpv6RuleDstPort", 0, 65535),
    address(ACL "3.4.1.23", "aclIpv6RuleMaskSrcIpv6Addr", kIpv6Address),
    octets(ACL "3.4.1.25", "aclIpv6RuleMaskSrcPort", kOctetString, 2, 2),
    octets(ACL "3.4.1.26", "aclIpv6RuleMaskDstPort", kOctetString, 2, 2),
};

// The fields to match at fixed places are columns of this table; the data for the numbered offsets
// sits in kPacketContentRuleOffsetColumns, with one row per offset below the rule.
const ObjectDesc kPacketContentRuleColumns[] = {
    key(ACL "3.10.1.1.1", "aclPacketRuleProfileID"),
    key(ACL "3.10.1.1.2", "aclPacketRuleAccessID"),
    address(ACL "3.10.1.1.3", "aclPacketRuleSrcMac", kMacAddress),
    address(ACL "3.10.1.1.4", "aclPacketRuleDstMac", kMacAddress),
    octets(ACL "3.10.1.1.5", "aclPacketRuleCTag", kOctetString, 2, 2),
    octets(ACL "3.10.1.1.6", "aclPacketRuleSTag", kOctetString, 2, 2),
    choice(ACL "3.10.1.1.7", "aclPacketRuleEnablePriority", "2", kEnableDisable),
    number(ACL "3.10.1.1.8", "aclPacketRulePriority", 0, 7),
    choice(ACL "3.10.1.1.9", "aclPacketRuleReplacePriority", "2", kEnableDisable),
    choice(ACL "3.10.1.1.10", "aclPacketRuleEnableReplaceDscp", "2", kEnableDisable),
    number(ACL "3.10.1.1.11", "aclPacketRuleRepDscp", 0, 63),
    choice(ACL "3.10.1.1.12", "aclPacketRulePermit", "2", "1,2,3"),
    portList(ACL "3.10.1.1.13", "aclPacketRulePort"),
    rowStatus(ACL "3.10.1.1.21", "aclPacketRuleRowStatus", kFullRowStatus),
    address(ACL "3.10.1.1.22", "aclPacketRuleMaskSrcMac", kMacAddress),
    address(ACL "3.10.1.1.23", "aclPacketRuleMaskDstMac", kMacAddress),
    octets(ACL "3.10.1.1.24", "aclPacketRuleMaskCTag", kOctetString, 2, 2),
    octets(ACL "3.10.1.1.25", "aclPacketRuleMaskSTag", kOctetString, 2, 2),
};

// The offsets window reads the offset number as a column.
const ObjectDesc kPacketContentRuleOffsetColumns[] = {
    key(ACL "3.10.2.1.1", "aclPacketRuleOffsetProfileID"),
    key(ACL "3.10.2.1.2", "aclPacketRuleOffsetAccessID"),
    key(ACL "3.10.2.1.3", "aclPacketRuleOffsetNumber", kReadOnly),
    octets(ACL "3.10.2.1.4", "aclPacketRuleOffsetData", kOctetString, 2, 2),
    rowStatus(ACL "3.10.2.1.5", "aclPacketRuleOffsetRowStatus", kFullRowStatus),
    octets(ACL "3.10.2.1.6", "aclPacketRuleOffsetMask", kOctetString, 2, 2),
};

// ---- CPU interface filtering profiles (enterpriseRoot.12.9.4) -------------

const ObjectDesc kCpuEthernetProfileColumns[] = {
    key(ACL "4.1.1.1", "cpuFilterEthernetProfileID"),
    choice(ACL "4.1.1.2", "cpuFilterEthernetUseVlan", "2", kEnableDisable),
    choice(ACL "4.1.1.3", "cpuFilterEthernetMacAddrMaskState", "1", kFourStates),
    address(ACL "4.1.1.4", "cpuFilterEthernetSrcMacAddrMask", kMacAddress),
    address(ACL "4.1.1.5", "cpuFilterEthernetDstMacAddrMask", kMacAddress),
    choice(ACL "4.1.1.6", "cpuFilterEthernetUse8021p", "2", kEnableDisable),
    choice(ACL "4.1.1.7", "cpuFilterEthernetUseEthernetType", "2", kEnableDisable),
    rowStatus(ACL "4.1.1.8", "cpuFilterEthernetRowStatus", kShortRowStatus),
};

// Close to the IPv4 ACL profile but not interchangeable with it: the port masks are texts of up to
// 4 characters instead of 2 octets, and the protocol ID mask is a text of up to 3 characters
// instead of a number. Column 7 has the same meaning in both, which lets fillRuleProtocol serve
// both.
const ObjectDesc kCpuIpv4ProfileColumns[] = {
    key(ACL "4.2.1.1", "cpuFilterIpProfileID"),
    choice(ACL "4.2.1.2", "cpuFilterIpUseVlan", "2", kEnableDisable),
    choice(ACL "4.2.1.3", "cpuFilterIpIpAddrMaskState", "1", kFourStates),
    address(ACL "4.2.1.4", "cpuFilterIpSrcIpAddrMask", kIpAddress),
    address(ACL "4.2.1.5", "cpuFilterIpDstIpAddrMask", kIpAddress),
    choice(ACL "4.2.1.6", "cpuFilterIpUseDSCP", "2", kEnableDisable),
    choice(ACL "4.2.1.7", "cpuFilterIpUseProtoType", "1", "1,2,3,4,5,6"),
    choice(ACL "4.2.1.8", "cpuFilterIpIcmpOption", "1", kFourStates),
    choice(ACL "4.2.1.9", "cpuFilterIpIgmpOption", "2", kEnableDisable),
    choice(ACL "4.2.1.10", "cpuFilterIpTcpOption", "1", kFourStates),
    choice(ACL "4.2.1.11", "cpuFilterIpUdpOption", "1", kFourStates),
    octets(ACL "4.2.1.12", "cpuFilterIpTCPorUDPSrcPortMask", kDisplayString, 0, 4),
    octets(ACL "4.2.1.13", "cpuFilterIpTCPorUDPDstPortMask", kDisplayString, 0, 4),
    choice(ACL "4.2.1.14", "cpuFilterIpTCPFlagBit", "2", kEnableDisable),
    number(ACL "4.2.1.15", "cpuFilterIpTCPFlagBitMask", 0, 63),
    choice(ACL "4.2.1.16", "cpuFilterIpProtoIDOption", "2", kEnableDisable),
    octets(ACL "4.2.1.17", "cpuFilterIpProtoIDMask", kDisplayString, 0, 3),
    octets(ACL "4.2.1.18", "cpuFilterIpUserMask", kDisplayString, 0, 8),
    rowStatus(ACL "4.2.1.19", "cpuFilterIpRowStatus", kShortRowStatus),
};

// Five columns of up to 16 octets each cover the offsets 0 to 79, so one profile row holds the
// whole mask and no separate offset table is needed.
const ObjectDesc kCpuPacketContentProfileColumns[] = {
    key(ACL "4.3.1.1", "cpuFilterPktContentProfileID"),
    octets(ACL "4.3.1.2", "cpuFilterPktContentOffset0to15", kOctetString, 0, 16),
    octets(ACL "4.3.1.3", "cpuFilterPktContentOffset16to31", kOctetString, 0, 16),
    octets(ACL "4.3.1.4", "cpuFilterPktContentOffset32to47", kOctetString, 0, 16),
    octets(ACL "4.3.1.5", "cpuFilterPktContentOffset48to63", kOctetString, 0, 16),
    octets(ACL "4.3.1.6", "cpuFilterPktContentOffset64to79", kOctetString, 0, 16),
    rowStatus(ACL "4.3.1.7", "cpuFilterPktContentRowStatus", kShortRowStatus),
};

// Has masks for both source and destination, so all four mask states are allowed, unlike in the
// IPv6 ACL profile.
const ObjectDesc kCpuIpv6ProfileColumns[] = {
    key(ACL "4.4.1.1", "cpuFilterIpv6ProfileID"),
    choice(ACL "4.4.1.2", "cpuFilterIpv6Class", "2", kEnableDisable),
    choice(ACL "4.4.1.3", "cpuFilterIpv6FlowLabel", "2", kEnableDisable),
    choice(ACL "4.4.1.4", "cpuFilterIpv6AddrMaskState", "1", kFourStates),
    address(ACL "4.4.1.5", "cpuFilterIpv6SrcIpv6Mask", kIpv6Address),
    address(ACL "4.4.1.6", "cpuFilterIpv6DstIpv6Mask", kIpv6Address),
    rowStatus(ACL "4.4.1.7", "cpuFilterIpv6RowStatus", kFullRowStatus),
};

// ---- CPU interface filtering rules (enterpriseRoot.12.9.5) ----------------

const ObjectDesc kCpuEthernetRuleColumns[] = {
    key(ACL "5.1.1.1", "cpuFilterEthernetRuleProfileID"),
    key(ACL "5.1.1.2", "cpuFilterEthernetRuleAccessID"),
    octets(ACL "5.1.1.3", "cpuFilterEthernetRuleVlan", kDisplayString, 0, 32),
    address(ACL "5.1.1.4", "cpuFilterEthernetRuleSrcMacAddress", kMacAddress),
    address(ACL "5.1.1.5", "cpuFilterEthernetRuleDstMacAddress", kMacAddress),
    number(ACL "5.1.1.6", "cpuFilterEthernetRule8021P", 0, 7),
    octets(ACL "5.1.1.7", "cpuFilterEthernetRuleEtherType", kOctetString, 0, 2),
    choice(ACL "5.1.1.8", "cpuFilterEthernetRulePermit", "2", kEnableDisable),
    rowStatus(ACL "5.1.1.9", "cpuFilterEthernetRuleRowStatus", kShortRowStatus),
    portList(ACL "5.1.1.10", "cpuFilterEthernetRulePort"),
};

// The read-only protocol column has the same number as in kIpv4RuleColumns, so one constant,
// kRuleProtocolColumn, fits both tables. The ICMP fields differ: here they start at 0 and do not
// accept -1.
const ObjectDesc kCpuIpv4RuleColumns[] = {
    key(ACL "5.2.1.1", "cpuFilterL3RuleProfileID"),
    key(ACL "5.2.1.2", "cpuFilterL3RuleAccessID"),
    octets(ACL "5.2.1.3", "cpuFilterL3RuleVlan", kDisplayString, 0, 32),
    address(ACL "5.2.1.4", "cpuFilterL3RuleSrcIpAddr", kIpAddress),
    address(ACL "5.2.1.5", "cpuFilterL3RuleDstIpAddr", kIpAddress),
    number(ACL "5.2.1.6", "cpuFilterL3RuleDscp", 0, 63),
    {ACL "5.2.1.7", "cpuFilterL3RuleProtocol", kInteger, kReadOnly, "1"},
    number(ACL "5.2.1.8", "cpuFilterL3RuleICMPMessageType", 0, 255),
    number(ACL "5.2.1.9", "cpuFilterL3RuleICMPMessageCode", 0, 255),
    number(ACL "5.2.1.10", "cpuFilterL3RuleTcpUdpSrcPort", 0, 65535),
    number(ACL "5.2.1.11", "cpuFilterL3RuleTcpUdpDstPort", 0, 65535),
    number(ACL "5.2.1.12", "cpuFilterL3RuleTcpFlagBits", 0, 63),
    number(ACL "5.2.1.13", "cpuFilterL3RuleProtoID", 0, 255),
    octets(ACL "5.2.1.14", "cpuFilterL3RuleUserMask", kOctetString, 0, 4),
    choice(ACL "5.2.1.15", "cpuFilterL3RulePermit", "2", kEnableDisable),
    rowStatus(ACL "5.2.1.16", "cpuFilterL3RuleRowStatus", kShortRowStatus),
    portList(ACL "5.2.1.17", "cpuFilterL3RulePort"),
};

// The access ID takes column 2, so each data column is numbered one higher than its mask in the
// profile: offsets 0 to 15 are column 3 here and column 2 there.
const ObjectDesc kCpuPacketContentRuleColumns[] = {
    key(ACL "5.3.1.1", "cpuFilterPktContentRuleProfileID"),
    key(ACL "5.3.1.2", "cpuFilterPktContentRuleAccessID"),
    octets(ACL "5.3.1.3", "cpuFilterPktContentRuleOffset0to15", kOctetString, 0, 16),
    octets(ACL "5.3.1.4", "cpuFilterPktContentRuleOffset16to31", kOctetString, 0, 16),
    octets(ACL "5.3.1.5", "cpuFilterPktContentRuleOffset32to47", kOctetString, 0, 16),
    octets(ACL "5.3.1.6", "cpuFilterPktContentRuleOffset48to63", kOctetString, 0, 16),
    octets(ACL "5.3.1.7", "cpuFilterPktContentRuleOffset64to79", kOctetString, 0, 16),
    choice(ACL "5.3.1.8", "cpuFilterPktContentRulePermit", "2", kEnableDisable),
    rowStatus(ACL "5.3.1.9", "cpuFilterPktContentRuleRowStatus", kShortRowStatus),
    portList(ACL "5.3.1.10", "cpuFilterPktContentRulePort"),
};

// Carries source and destination addresses to go with the two masks of the CPU IPv6 profile.
// Permit takes two values here, where the ACL rules take three.
const ObjectDesc kCpuIpv6RuleColumns[] = {
    key(ACL "5.4.1.1", "cpuFilterIpv6RuleProfileID"),
    key(ACL "5.4.1.2", "cpuFilterIpv6RuleAccessID"),
    number(ACL "5.4.1.3", "cpuFilterIpv6RuleClass", 0, 255),
    octets(ACL "5.4.1.4", "cpuFilterIpv6RuleFlowLabel", kOctetString, 0, 4),
    address(ACL "5.4.1.5", "cpuFilterIpv6RuleSrcIpv6Addr", kIpv6Address),
    address(ACL "5.4.1.6", "cpuFilterIpv6RuleDstIpv6Addr", kIpv6Address),
    choice(ACL "5.4.1.7", "cpuFilterIpv6RulePermit", "2", kEnableDisable),
    rowStatus(ACL "5.4.1.8", "cpuFilterIpv6RuleRowStatus", kFullRowStatus),
    portList(ACL "5.4.1.9", "cpuFilterIpv6RulePort"),
};

// These constants bound the ID values in an index, not the number of rows. How many ACL rules may
// exist is limited separately in checkBelongings by kAclRulesPerProfile and kAclRuleCapacity.
constexpr std::int64_t kMaxProfile = 512;
constexpr std::int64_t kMaxAccess = 65535;
constexpr std::int64_t kMaxOffset = 11;
// With access IDs 1 to 5 this leaves index values for 3 x 5 = 15 rules in each table that uses
// kCpuRuleIndex. The CPU rules are not counted against the ACL capacities.
constexpr std::int64_t kMaxCpuProfile = 3;
constexpr std::int64_t kMaxCpuIpv6Profile = 5;
constexpr std::int64_t kMaxCpuAccess = 5;

// The first number of a part is the column that holds the key. The order of the parts matters: a
// child's index has to begin with the complete index of its parent, because prefixOf finds the
// parent by cutting the child's index short.
const IndexPart kProfileIndex[] = {{1, kInteger, 1, kMaxProfile}};
const IndexPart kRuleIndex[] = {{1, kInteger, 1, kMaxProfile}, {2, kInteger, 1, kMaxAccess}};
const IndexPart kProfileOffsetIndex[] = {{1, kInteger, 1, kMaxProfile}, {2, kInteger, 1, kMaxOffset}};
// Three levels in one index: 7.20.3 is offset 3 of rule 20 in profile 7. Its first two parts,
// 7.20, are the index of the rule it belongs to.
const IndexPart kRuleOffsetIndex[] = {
    {1, kInteger, 1, kMaxProfile}, {2, kInteger, 1, kMaxAccess}, {3, kInteger, 1, kMaxOffset}};
const IndexPart kCpuProfileIndex[] = {{1, kInteger, 1, kMaxCpuProfile}};
// Separate from kCpuProfileIndex because IPv6 profiles run to 5 instead of 3.
const IndexPart kCpuIpv6ProfileIndex[] = {{1, kInteger, 1, kMaxCpuIpv6Profile}};
const IndexPart kCpuRuleIndex[] = {{1, kInteger, 1, kMaxCpuProfile}, {2, kInteger, 1, kMaxCpuAccess}};
// The IPv6 rule window offers profile IDs up to 200; the switch answers for
// the profile itself whether it exists.
const IndexPart kCpuIpv6RuleIndex[] = {{1, kInteger, 1, 200}, {2, kInteger, 1, kMaxCpuAccess}};

// The switch comes with one packet content profile that looks at the
// Ethernet type (offset 12 of layer 2), so the offsets window has a row to show.
const CellSeed kEthernetTypeOffsetCells[] = {{3, "1"}, {4, "12"}, {5, "FFFF"}};
// Names the row without cells of its own. It has to exist for the offset seed below, whose index
// 1.1 starts with this profile's index.
const RowSeed kPacketContentProfileSeeds[] = {{"1", {}}};
// Index 1.1 is profile 1, offset number 1; the cells are given by column number, so {4, "12"} sets
// aclPacketOffsetValue.
const RowSeed kPacketContentOffsetSeeds[] = {{"1.1", kEthernetTypeOffsetCells}};

// The used and unused counters show 0 and 768 until the first commit; from then on aclCommitted
// computes both from the rows and kAclRuleCapacity. The starting figures therefore have to agree
// with that constant and with seeds that contain no rules.
const ObjectDesc kAclScalars[] = {
    {mib::kCpuFilterState, "cpuFilterState", kInteger, kReadWrite, "2", 0, 0, kEnableDisable},
    {mib::kAclUsedRuleEntries, "aclUsedRuleEntries", kInteger, kReadOnly, "0"},
    {mib::kAclUnusedRuleEntries, "aclUnusedRuleEntries", kInteger, kReadOnly, "768"},
    {mib::kAclMaskDeleteAll, "aclMaskDeleteAll", kInteger, kReadWrite, "1", 0, 0, kEnableDisable, Role::Action},
};

#undef ACL

}  // namespace

// The entry OID must be the OID of its columns without the last number: column 2 of this table is
// ENTERPRISE_ROOT ".12.9.2.1.1.2". The address of a descriptor is also its identity, as the
// belongings, protocol sources and callbacks compare pointers, so a copy of a descriptor would
// match nothing.
const TableDesc kAclEthernetProfileTable{ENTERPRISE_ROOT ".12.9.2.1.1", "aclEthernetTable", kEthernetProfileColumns,
                                         kProfileIndex};
const TableDesc kAclIpv4ProfileTable{ENTERPRISE_ROOT ".12.9.2.2.1", "aclIpTable", kIpv4ProfileColumns,
                                     kProfileIndex};
const TableDesc kAclIpv6ProfileTable{ENTERPRISE_ROOT ".12.9.2.4.1", "aclIpv6Table", kIpv6ProfileColumns,
                                     kProfileIndex};
// The only profile table with starting rows; the offset table below is seeded to match it.
const TableDesc kAclPacketContentProfileTable{ENTERPRISE_ROOT ".12.9.2.10.1.1", "aclPacketTable",
                                              kPacketContentProfileColumns, kProfileIndex, kPacketContentProfileSeeds};
const TableDesc kAclPacketContentOffsetTable{ENTERPRISE_ROOT ".12.9.2.10.2.1", "aclPacketOffsetTable",
                                             kPacketContentOffsetColumns, kProfileOffsetIndex,
                                             kPacketContentOffsetSeeds};
const TableDesc kAclEthernetRuleTable{ENTERPRISE_ROOT ".12.9.3.1.1", "aclEthernetRuleTable", kEthernetRuleColumns,
                                      kRuleIndex};
const TableDesc kAclIpv4RuleTable{ENTERPRISE_ROOT ".12.9.3.2.1", "aclL3RuleTable", kIpv4RuleColumns, kRuleIndex};
const TableDesc kAclIpv6RuleTable{ENTERPRISE_ROOT ".12.9.3.4.1", "aclIpv6RuleTable", kIpv6RuleColumns, kRuleIndex};
const TableDesc kAclPacketContentRuleTable{ENTERPRISE_ROOT ".12.9.3.10.1.1", "aclPacketRuleTable",
                                           kPacketContentRuleColumns, kRuleIndex};
// The lowest level of the tables: its parent is a rule table, which in turn has a profile table as
// parent.
const TableDesc kAclPacketContentRuleOffsetTable{ENTERPRISE_ROOT ".12.9.3.10.2.1", "aclPacketRuleOffsetTable",
                                                 kPacketContentRuleOffsetColumns, kRuleOffsetIndex};

const TableDesc kCpuEthernetProfileTable{ENTERPRISE_ROOT ".12.9.4.1.1", "cpuFilterEthernetTable",
                                         kCpuEthernetProfileColumns, kCpuProfileIndex};
const TableDesc kCpuIpv4ProfileTable{ENTERPRISE_ROOT ".12.9.4.2.1", "cpuFilterIpTable", kCpuIpv4ProfileColumns,
                                     kCpuProfileIndex};
const TableDesc kCpuPacketContentProfileTable{ENTERPRISE_ROOT ".12.9.4.3.1", "cpuFilterPktContentTable",
                                              kCpuPacketContentProfileColumns, kCpuProfileIndex};
// Uses its own profile index, and its rule table does too, since the IDs reach further than in the
// other CPU tables.
const TableDesc kCpuIpv6ProfileTable{ENTERPRISE_ROOT ".12.9.4.4.1", "cpuFilterIpv6Table", kCpuIpv6ProfileColumns,
                                     kCpuIpv6ProfileIndex};
const TableDesc kCpuEthernetRuleTable{ENTERPRISE_ROOT ".12.9.5.1.1", "cpuFilterEthernetRuleTable",
                                      kCpuEthernetRuleColumns, kCpuRuleIndex};
const TableDesc kCpuIpv4RuleTable{ENTERPRISE_ROOT ".12.9.5.2.1", "cpuFilterL3RuleTable", kCpuIpv4RuleColumns,
                                  kCpuRuleIndex};
const TableDesc kCpuPacketContentRuleTable{ENTERPRISE_ROOT ".12.9.5.3.1", "cpuFilterPktContentRuleTable",
                                           kCpuPacketContentRuleColumns, kCpuRuleIndex};
const TableDesc kCpuIpv6RuleTable{ENTERPRISE_ROOT ".12.9.5.4.1", "cpuFilterIpv6RuleTable", kCpuIpv6RuleColumns,
                                  kCpuIpv6RuleIndex};

namespace {

// A row of `child` belongs to the row of `parent` whose index starts its
// own: it needs that row, and goes when that row goes.
struct Belonging {
    // The number of index parts of this table decides how much of a child's index names the
    // parent.
    const TableDesc* parent;
    const TableDesc* child;
    bool countedRule;  // an ACL rule: counts against the capacities
};

// A table may be the parent in several entries, as the packet content profile is for its rules and
// its offsets, but it is the child in only one, so no rule is counted twice. The entries must not
// form a cycle, or destroyWithBelongings would have no end to reach. A new rule table needs an
// entry here to be checked and removed with its profile, and countedRule set to true to use up
// capacity.
const Belonging kBelongings[] = {
    {&kAclEthernetProfileTable, &kAclEthernetRuleTable, true},
    {&kAclIpv4ProfileTable, &kAclIpv4RuleTable, true},
    {&kAclIpv6ProfileTable, &kAclIpv6RuleTable, true},
    {&kAclPacketContentProfileTable, &kAclPacketContentRuleTable, true},
    {&kAclPacketContentProfileTable, &kAclPacketContentOffsetTable, false},
    {&kAclPacketContentRuleTable, &kAclPacketContentRuleOffsetTable, false},
    {&kCpuEthernetProfileTable, &kCpuEthernetRuleTable, false},
    {&kCpuIpv4ProfileTable, &kCpuIpv4RuleTable, false},
    {&kCpuPacketContentProfileTable, &kCpuPacketContentRuleTable, false},
    {&kCpuIpv6ProfileTable, &kCpuIpv6RuleTable, false},
};

// The IPv4 rule tables take their protocol from the profile (its "Use
// Protocol Type"), both numbered 1 none to 6 protocolId.
struct ProtocolSource {
    const TableDesc* rules;
    const TableDesc* profiles;
};
// Only rule tables with a read-only protocol column are listed; fillRuleProtocol leaves the rows
// of other tables alone.
const ProtocolSource kProtocolSources[] = {
    {&kAclIpv4RuleTable, &kAclIpv4ProfileTable},
    {&kCpuIpv4RuleTable, &kCpuIpv4ProfileTable},
};
// The two columns happen to share the number 7 but lie in different tables, so each has its own
// constant.
constexpr unsigned kRuleProtocolColumn = 7;
constexpr unsigned kProfileProtocolColumn = 7;

// The profiles cleared by aclMaskDeleteAll. Rules and offsets are not listed because they go with
// their profile; CPU filter profiles are absent, so the action leaves them in place.
const TableDesc* const kAclProfileTables[] = {&kAclEthernetProfileTable, &kAclIpv4ProfileTable, &kAclIpv6ProfileTable,
                                              &kAclPacketContentProfileTable};

// Also the length of an index in sub-identifiers, since each part in this unit is an integer and
// an integer takes one sub-identifier.
std::size_t partsOf(const TableDesc& table) { return table.index.size(); }

// Index 7.20.3 cut to 2 parts gives 7.20. The std::min keeps the end iterator inside an index
// shorter than asked for, which is then returned whole.
Oid prefixOf(const Oid& index, std::size_t parts)
{
    return Oid(index.begin(), index.begin() + static_cast<std::ptrdiff_t>(std::min(parts, index.size())));
}

// Rows of `table` whose index starts with `prefix`.
std::vector<Oid> rowsUnder(const ObjectStore& store, const TableDesc& table, const Oid& prefix)
{
    // The indexes are copied out so that a caller can destroy the rows while it walks the result;
    // iterating over the store's own set would not survive that.
    std::vector<Oid> found;
    const auto& rows = store.rows(table);
    // Relies on the rows being sorted, which puts those with a common prefix next to each other.
    // With rows 1.1, 2.1, 2.5 and 3.1 and the prefix 2, the search starts at 2.1 and stops at 3.1.
    for (auto it = rows.lower_bound(prefix); it != rows.end() && startsWith(*it, prefix); ++it)
        found.push_back(*it);
    return found;
}

// Adds up the sizes of the child tables flagged countedRule. Both the capacity check and the
// counter scalars use it, so they cannot disagree about what counts as a rule.
std::size_t countedRules(const ObjectStore& store)
{
    std::size_t used = 0;
    for (const auto& belonging : kBelongings)
        if (belonging.countedRule)
            used += store.rows(*belonging.child).size();
    return used;
}

// The role is tested first, so the value is read as an integer only when it belongs to a row
// status column.
bool createsRow(const SetTransaction::PlannedValue& planned)
{
    return planned.desc->role == Role::RowStatus &&
           (planned.value.integer() == kCreateAndGo || planned.value.integer() == kCreateAndWait);
}

// A rule needs its profile, an offset its profile or rule; a profile and the
// switch take only so many rules.
std::optional<SetError> checkBelongings(const SetTransaction& set)
{
    // New rules of this SET, counted per rule table and profile, because the store still shows the
    // state before the SET. The table is part of the key since rules of different tables may sit
    // under the same profile number.
    std::map<std::pair<const TableDesc*, Oid>, std::size_t> newPerParent;
    std::size_t newRules = 0;
    // Only values written by the SET are looked at. Destroying a profile that still has rules is
    // therefore not refused here; aclCommitted removes the rules afterwards.
    for (const auto& planned : set.plannedValues()) {
        for (const auto& belonging : kBelongings) {
            if (planned.table != belonging.child)
                continue;
            // For rule 7.20 this gives profile 7; for rule offset 7.20.3 it gives rule 7.20.
            const Oid parent = prefixOf(planned.index, partsOf(*belonging.parent));
            // Both questions are about the state after the whole SET, so a profile and its rule
            // may be created together in either order, while a SET that writes to a rule and
            // destroys its profile is refused. A child that is itself being destroyed needs no
            // parent.
            if (set.rowExistsAfter(*belonging.child, planned.index) && !set.rowExistsAfter(*belonging.parent, parent))
                return SetError{SNMP_ERR_INCONSISTENTVALUE, planned.binding};
            // Only a row status that makes a new row uses capacity; writing other columns, or the
            // status of a rule that already exists, does not.
            if (!belonging.countedRule || !createsRow(planned) || set.store().hasRow(*belonging.child, planned.index))
                continue;
            // A missing map entry starts at 0 and is raised before it is added: with 10 rules
            // stored, the third new one of this SET is tested as 13.
            const std::size_t inProfile = rowsUnder(set.store(), *belonging.child, parent).size() +
                                          ++newPerParent[{belonging.child, parent}];
            // Reaching a limit exactly is allowed, only exceeding it fails. newRules is raised
            // only if the first test passes, which loses no count because a failed first test
            // returns at once. The binding tells the manager which variable was refused.
            if (inProfile > kAclRulesPerProfile || countedRules(set.store()) + ++newRules > kAclRuleCapacity)
                return SetError{SNMP_ERR_RESOURCEUNAVAILABLE, planned.binding};
        }
    }
    return std::nullopt;
}

// Works depth first, so children go before their parent. For packet content profile 1 it takes
// each rule 1.x with its offsets 1.x.y, then the profile's own offsets, and last the profile.
void destroyWithBelongings(ObjectStore& store, const TableDesc& table, const Oid& index)
{
    for (const auto& belonging : kBelongings)
        if (belonging.parent == &table)
            for (const Oid& child : rowsUnder(store, *belonging.child, index))
                destroyWithBelongings(store, *belonging.child, child);
    // The starting row is often gone already, as aclCommitted calls this after the row was
    // destroyed; its index alone is enough to find what belonged to it.
    if (store.hasRow(table, index))
        store.destroyRow(table, index);
}

// Runs when a row is created, so a rule gets the protocol its profile has at that moment. It
// writes straight into the store, which is how a column that managers can only read gets its
// value.
void fillRuleProtocol(ObjectStore& store, const TableDesc& rules, const Oid& index)
{
    for (const auto& source : kProtocolSources) {
        if (source.rules != &rules)
            continue;
        // One part is enough because the parent here is a profile: rule 3.15 reads column 7 of
        // profile 3.
        const Oid profile = prefixOf(index, 1);
        // If the profile has no such cell, nothing is written and the rule's protocol stays as it
        // was.
        if (const auto* type = store.cell(ObjectStore::cellOid(*source.profiles, kProfileProtocolColumn, profile)))
            store.put(ObjectStore::cellOid(rules, kRuleProtocolColumn, index), type->value);
    }
}

}  // namespace

// Expects the SET to be applied already. The changes are handled in their order, and the counters
// come last so that they include the rows removed on the way.
void aclCommitted(ObjectStore& store, const std::vector<Change>& changes)
{
    // A scalar has a single instance, addressed by its OID followed by 0.
    const Oid deleteAll = concat(oidOf(mib::kAclMaskDeleteAll), {0});
    for (const auto& change : changes) {
        // Changes to scalars carry no table, so the table is tested before it is dereferenced; the
        // last branch requires it to be absent.
        if (change.kind == Change::RowDestroyed && change.table)
            destroyWithBelongings(store, *change.table, change.index);
        else if (change.kind == Change::RowCreated && change.table)
            fillRuleProtocol(store, *change.table, change.index);
        else if (change.kind == Change::ValueChanged && !change.table && change.desc &&
                 oidOf(change.desc->oid) == oidOf(mib::kAclMaskDeleteAll)) {
            // Reads the value back from the store, because the change only says that the scalar
            // was written.
            const auto* state = store.cell(deleteAll);
            // Only 2 deletes. The row indexes are copied into a vector first, since
            // destroyWithBelongings removes entries from the very set being walked.
            if (state && state->value.integer() == 2)
                for (const auto* profiles : kAclProfileTables)
                    for (const Oid& index : std::vector<Oid>(store.rows(*profiles).begin(), store.rows(*profiles).end()))
                        destroyWithBelongings(store, *profiles, index);
            // Goes back to the idle state whatever was written, so a manager that reads the scalar
            // later does not find the action still pending.
            store.put(deleteAll, Value::ofInteger(1));
        }
    }
    // Counted from the rows instead of adjusted by differences, so rules removed along with a
    // profile or by the delete-all action are covered without extra bookkeeping.
    const std::size_t used = countedRules(store);
    store.put(concat(oidOf(mib::kAclUsedRuleEntries), {0}), Value::ofInteger(static_cast<std::int64_t>(used)));
    // The counts are unsigned, so the subtraction would wrap to a huge number if more rules
    // existed than the capacity allows; std::min makes the result 0 in that case.
    store.put(concat(oidOf(mib::kAclUnusedRuleEntries), {0}),
              Value::ofInteger(static_cast<std::int64_t>(kAclRuleCapacity - std::min(used, kAclRuleCapacity))));
}

// Has to run before the store serves these objects, since the descriptors above have no effect
// until they are added here.
void registerAclTables(ObjectStore& store)
{
    store.addScalars(kAclScalars);
    // A table missing from this list is not served even if it appears in kBelongings, so a new one
    // has to be added in both places when its rows belong to another table.
    for (const auto* table :
         {&kAclEthernetProfileTable, &kAclIpv4ProfileTable, &kAclIpv6ProfileTable, &kAclPacketContentProfileTable,
          &kAclPacketContentOffsetTable, &kAclEthernetRuleTable, &kAclIpv4RuleTable, &kAclIpv6RuleTable,
          &kAclPacketContentRuleTable, &kAclPacketContentRuleOffsetTable, &kCpuEthernetProfileTable,
          &kCpuIpv4ProfileTable, &kCpuPacketContentProfileTable, &kCpuIpv6ProfileTable, &kCpuEthernetRuleTable,
          &kCpuIpv4RuleTable, &kCpuPacketContentRuleTable, &kCpuIpv6RuleTable})
        store.addTable(*table);
    // This rule can still refuse a SET, while the commit rule below returns nothing and can only
    // follow up on one that was accepted.
    store.addSetRule(checkBelongings);
    store.addCommitRule(aclCommitted);
}

}  // namespace kxt::agent
