#pragma once
// The KXT-5110's objects as descriptor tables. New scalars and tables are added
// here as data (see docs/simulated-switch.md); SwitchBehaviour holds the few
// places where the switch changes values on its own.
#include "agent/ObjectStore.h"

// The maker's enterprise subtree (1.3.6.1.4.1 + enterprise number). The number
// is ours to choose: 32473 is the enterprise number reserved for examples and
// documentation, so it never clashes with a real device.
#include "VnNML/core/VnEnterprise.h"

namespace kxt::agent {

inline constexpr unsigned kPortCount = 10;
inline constexpr std::size_t kPortListBytes = 8;  // 64 ports, as the windows bind them
inline constexpr std::size_t kLedStatusBytes = 26;

namespace mib {
inline constexpr const char* kDeviceType = ENTERPRISE_ROOT ".10.113.1";
inline constexpr const char* kSysUpTime = "1.3.6.1.2.1.1.3";
inline constexpr const char* kLedStatus = ENTERPRISE_ROOT ".11.113.1.1.2.1.1.5";
inline constexpr const char* kRmonState = ENTERPRISE_ROOT ".11.113.1.1.2.1.2.16";
inline constexpr const char* kStpVersion = ENTERPRISE_ROOT ".12.15.1.2";
inline constexpr const char* kSystemReset = ENTERPRISE_ROOT ".12.1.2.3";
inline constexpr const char* kBridgeAddress = "1.3.6.1.2.1.17.1.1";
}  // namespace mib

extern const TableDesc kIfTable;
extern const TableDesc kIfXTable;
extern const TableDesc kBasePortTable;
extern const TableDesc kFdbTable;
extern const TableDesc kTpFdbTable;

// Registers every scalar and table of the switch with their default rows.
void registerSwitchObjects(ObjectStore& store);

// Port list helpers: port n is bit (n - 1) mod 8, most significant first, of
// byte (n - 1) div 8.
std::string portListOf(std::initializer_list<unsigned> ports);
std::string allPortsList();
bool portListHas(const std::string& list, unsigned port);
// Column hook of port lists: the switch has ten ports, bits of ports 11 to 64 must stay clear.
int checkPortList(const Value& proposed, const RowView& row);

}  // namespace kxt::agent
