/*
 * Declares the configuration commands that menu lines can point to, so that a menu can name a
 * window's data without seeing its tables. Each command is a const object made of a span of
 * variable lists and some window settings. The extern matters on both sides, because a const
 * object at namespace scope is otherwise local to its unit. A defining unit must therefore include
 * this header before the definition, as Layer2AclTables.cpp does.
 */
#pragma once
// The configuration commands of the "Layer 2" menu. Their descriptor tables and
// option lists live in the Layer2*Tables units, grouped by feature, so that
// the menu unit holds only the menu itself.

#include "catalogue/CatalogueTypes.h"

namespace layer2 {

// Layer2PortTables.cpp
extern const ConfigCommand kLayer2DeviceGlobalSettings;
// A new command needs a declaration here and a definition of the same name in namespace layer2.
// Without the definition the code still compiles and fails at link time once something uses the
// name.
extern const ConfigCommand kMulticastFilterTable;
extern const ConfigCommand kMulticastFilterPortInformationTable;
extern const ConfigCommand kMulticastFilterPortTable;
extern const ConfigCommand kMulticastFilterPortMaxGroupTable;
extern const ConfigCommand kPortInformationTable;
extern const ConfigCommand kPortControlTable;
extern const ConfigCommand kErrorPortTable;
extern const ConfigCommand kJumboFrameSettings;
extern const ConfigCommand kPortSecurityTrapLogState;
extern const ConfigCommand kPortSecurityControl;
extern const ConfigCommand kTrunkBasicInformation;
extern const ConfigCommand kTrunkLacpPortTable;
extern const ConfigCommand kTrunkVlanTable;
extern const ConfigCommand kQoSSchedulingMechanismControl;
extern const ConfigCommand kBandwidthControlTable;
extern const ConfigCommand kSchedulingTable;
extern const ConfigCommand k8021pUserPriorityTable;
extern const ConfigCommand k8021pDefaultPriorityTable;
extern const ConfigCommand kPriorityTable;
extern const ConfigCommand kToSPriTable;
extern const ConfigCommand kCosDscpPriTable;
extern const ConfigCommand kPacketStormGlobalSettings;
extern const ConfigCommand kPacketStormControlTable;
extern const ConfigCommand kAggregatorTable;
extern const ConfigCommand kAggregatorPortList;
extern const ConfigCommand kAggregatorPortTable;

// Layer2MulticastTables.cpp
extern const ConfigCommand kIgmpSnoopingGlobalSettings;
// The config field of a menu line holds the address of a command, not a copy, so a change to a
// definition reaches each line that points to it.
extern const ConfigCommand kIgmpGeneralInformation;
extern const ConfigCommand kIgmpSnoopingControlTable;
extern const ConfigCommand kIgmpQueryInformation;
extern const ConfigCommand kIgmpHostTable;
extern const ConfigCommand kIgmpAccessAuthenticationTable;
extern const ConfigCommand kIgmpDynamicIpMulticastMaxEntry;
extern const ConfigCommand kMldSnoopingGlobalSettings;
extern const ConfigCommand kMldSnoopingControlTable;
extern const ConfigCommand kCounterTotalRxQueryTable;

// Layer2AclTables.cpp
extern const ConfigCommand kAclInformation;
extern const ConfigCommand kAclFlowMeterTable;
// A single read-only number; the meter entries themselves are the rows of kAclFlowMeterTable.
extern const ConfigCommand kAclMeteringInformation;
extern const ConfigCommand kAclCounterTable;
// Sets one value that belongs to no row, whereas kAclPacketContentMask deletes single rows through
// their row status.
extern const ConfigCommand kAclMaskDeleteAllState;
extern const ConfigCommand kAclPacketContentMask;
// Rows are keyed by profile ID, access ID and offsets number. The first and last also key the
// offsets page of kAclPacketContentMask, so rows of the two windows can be matched on them.
extern const ConfigCommand kAclPacketContentRuleOffsets;
extern const ConfigCommand kCpuFilteringGlobalSettings;
extern const ConfigCommand kCpuIpv6Mask;
extern const ConfigCommand kTimeRangeAclTable;
extern const ConfigCommand kTimeRangeCpuAclTable;

// Layer2LldpTables.cpp
extern const ConfigCommand kLldpAddressConfiguration;
// The units share one namespace, so a command name must be unique across all the groups in this
// header, even where two features have similar tables.
extern const ConfigCommand kLldpStatisticsInformation;
extern const ConfigCommand kLldpTxPortTable;
extern const ConfigCommand kLldpRxPortTable;
extern const ConfigCommand kLldpLocalPortTable;
extern const ConfigCommand kLldpLocalManagementAddressTable;
extern const ConfigCommand kLldpRemoteManagementAddressTable;
extern const ConfigCommand kLldpRemoteUnknownTlvTable;
extern const ConfigCommand kDot1PortVlanTable;
extern const ConfigCommand kDot1LocalPortVlanTable;
extern const ConfigCommand kDot1LocalVlanNameTable;
extern const ConfigCommand kDot1LocalProtocolVlanTable;
extern const ConfigCommand kDot1LocalProtocolTable;
extern const ConfigCommand kDot1RemotePortVlanTable;
extern const ConfigCommand kDot1RemoteVlanNameTable;
extern const ConfigCommand kDot1RemoteProtocolVlanTable;
extern const ConfigCommand kDot1RemoteProtocolTable;
extern const ConfigCommand kDot3LocalPortTable;
extern const ConfigCommand kDot3LocalPowerTable;
extern const ConfigCommand kDot3LocalMaxFrameSizeTable;
extern const ConfigCommand kDot3RemotePortTable;
extern const ConfigCommand kDot3RemotePowerTable;
extern const ConfigCommand kDot3RemoteMaxFrameSizeTable;

// Layer2ProtectionTables.cpp
extern const ConfigCommand kLoopDetectControl;
extern const ConfigCommand kLoopDetectPortTable;
extern const ConfigCommand kBpduTunnelGlobalSettings;
extern const ConfigCommand kBpduTunnelInformation;
extern const ConfigCommand kBpduTunnelTable;
extern const ConfigCommand kBpduProtectionGlobalSettings;
extern const ConfigCommand kBpduProtectionPortTable;
extern const ConfigCommand kErpsGlobalSettings;
extern const ConfigCommand kErpsVlanTable;
extern const ConfigCommand kPppoeCircuitIdInsertion;

// Layer2OamCfmTables.cpp
extern const ConfigCommand kOamTable;
extern const ConfigCommand kOamPeerTable;
extern const ConfigCommand kOamLoopbackTable;
extern const ConfigCommand kOamStatisticsTable;
extern const ConfigCommand kOamEventConfigurationTable;
extern const ConfigCommand kOamEventLogTable;
extern const ConfigCommand kCfmGlobalState;
extern const ConfigCommand kCfmPortTable;
extern const ConfigCommand kCfmStackTable;
extern const ConfigCommand kCfmMdTable;
extern const ConfigCommand kCfmNetTable;
extern const ConfigCommand kCfmComponentTable;
extern const ConfigCommand kCfmMaMepListTable;
extern const ConfigCommand kCfmMepTable;
extern const ConfigCommand kCfmLinktraceRepliesTable;
// The commands are const, so a window has to keep run-time changes outside them. AccessInUse
// follows this rule: it picks the access for an entry without writing to the descriptor.
extern const ConfigCommand kCfmMepDataTable;

} // namespace layer2
