#pragma once
// The switch's access-control lists (the maker's ACL MIB under
// enterpriseRoot.12.9): access profiles of four types (Ethernet, IPv4, IPv6,
// packet content, with the packet content offsets) and their rules, and the
// smaller set of CPU interface filtering profiles and rules.
//
// Rules the switch keeps:
//   - rows are created with createAndGo and removed with destroy; profile
//     IDs 1 to 512 and access IDs 1 to 65535 (CPU filtering: profiles 1 to 3,
//     IPv6 profiles 1 to 5, access IDs 1 to 5), offsets 1 to 11 with values
//     0 to 31; port lists are 8 octets without ports 11 to 64;
//   - a rule needs an existing profile of its own type (inconsistentValue),
//     and a profile holds at most kAclRulesPerProfile rules, the switch at
//     most kAclRuleCapacity (resourceUnavailable);
//   - deleting a profile deletes its rules and offsets, deleting a rule its
//     offsets; "ACL Mask Delete All State" start (2) deletes every ACL
//     profile with its rules;
//   - "Total Used Rule Entries" and "Total Unused Rule Entries" follow the
//     ACL rule tables.
#include "agent/ObjectStore.h"
#include "agent/SetTransaction.h"
#include "VnNML/core/VnEnterprise.h"

namespace kxt::agent {

inline constexpr std::size_t kAclRulesPerProfile = 128;
inline constexpr std::size_t kAclRuleCapacity = 768;

extern const TableDesc kAclEthernetProfileTable;
extern const TableDesc kAclIpv4ProfileTable;
extern const TableDesc kAclIpv6ProfileTable;
extern const TableDesc kAclPacketContentProfileTable;
extern const TableDesc kAclPacketContentOffsetTable;
extern const TableDesc kAclEthernetRuleTable;
extern const TableDesc kAclIpv4RuleTable;
extern const TableDesc kAclIpv6RuleTable;
extern const TableDesc kAclPacketContentRuleTable;
extern const TableDesc kAclPacketContentRuleOffsetTable;

extern const TableDesc kCpuEthernetProfileTable;
extern const TableDesc kCpuIpv4ProfileTable;
extern const TableDesc kCpuPacketContentProfileTable;
extern const TableDesc kCpuIpv6ProfileTable;
extern const TableDesc kCpuEthernetRuleTable;
extern const TableDesc kCpuIpv4RuleTable;
extern const TableDesc kCpuPacketContentRuleTable;
extern const TableDesc kCpuIpv6RuleTable;

namespace mib {
inline constexpr const char* kCpuFilterState = ENTERPRISE_ROOT ".12.9.1.1";
inline constexpr const char* kAclUsedRuleEntries = ENTERPRISE_ROOT ".12.9.1.2";
inline constexpr const char* kAclUnusedRuleEntries = ENTERPRISE_ROOT ".12.9.1.3";
inline constexpr const char* kAclMaskDeleteAll = ENTERPRISE_ROOT ".12.9.2.5";
}  // namespace mib

// Registers the ACL and CPU filtering scalars and tables with their rules.
void registerAclTables(ObjectStore& store);

// After a committed set: cascades of deleted profiles and rules, "Delete
// All", and the rule counters.
void aclCommitted(ObjectStore& store, const std::vector<Change>& changes);

}  // namespace kxt::agent
