#pragma once
// The switch's layer-2 port features: trunk groups, port mirroring, the
// spanning-tree bridge settings, 802.3 MAC control and PAUSE, traffic
// segmentation and the CoS bandwidth caps.
//   - trunks: index 1 to 5, 2 to 8 member ports, the master among them, a
//     port in one group at most; active members are the members whose link
//     is up, and frames are flooded through the master;
//   - mirror: one target port 1 to 10 that is never also a source port;
//   - spanning tree: the timers' ranges and, on the values a set leaves,
//     2 x (Forward Delay - 100) >= Max Age >= 2 x (Hello Time + 100);
//   - 802.3: the PAUSE and unknown-opcode counters move every second; the
//     operational PAUSE mode follows the administrative one;
//   - segmentation: the ports each port may forward to, all ten at start;
//   - CoS: a rate cap per port and class, 0 (no limit) or 64 to 1024000 Kbit/s.
#include "VnNML/core/VnEnterprise.h"
#include "agent/ObjectStore.h"

namespace kxt::agent {

extern const TableDesc kTrunkTable;
extern const TableDesc kDot3ControlTable;
extern const TableDesc kDot3PauseTable;
extern const TableDesc kSegmentationTable;
extern const TableDesc kCosBandwidthTable;

namespace mib {
inline constexpr const char* kMirrorRxPorts = ENTERPRISE_ROOT ".11.113.1.1.2.6.2";
inline constexpr const char* kMirrorTxPorts = ENTERPRISE_ROOT ".11.113.1.1.2.6.3";
inline constexpr const char* kMirrorTarget = ENTERPRISE_ROOT ".11.113.1.1.2.6.4";
inline constexpr const char* kMirrorState = ENTERPRISE_ROOT ".11.113.1.1.2.6.5";
inline constexpr const char* kStpState = ENTERPRISE_ROOT ".12.15.1.1";
inline constexpr const char* kStpMaxAge = ENTERPRISE_ROOT ".12.15.1.3";
inline constexpr const char* kStpHelloTime = ENTERPRISE_ROOT ".12.15.1.4";
inline constexpr const char* kStpForwardDelay = ENTERPRISE_ROOT ".12.15.1.5";
}  // namespace mib

void registerL2PortTables(ObjectStore& store);

// Values the switch works out itself: the trunks' active members and
// flooding ports from the links in ifOperStatus. Run after every change.
void refreshL2PortState(ObjectStore& store);
// Once a second: frames move the 802.3 counters.
void advanceL2PortCounters(ObjectStore& store);

}  // namespace kxt::agent
