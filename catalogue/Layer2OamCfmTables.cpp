// Configuration windows of the "Layer 2" menu for IEEE 802.3 OAM and
// connectivity fault management (CFM).
#include "catalogue/CommonOptions.h"
#include "catalogue/Layer2Commands.h"

namespace layer2 {

// Describes, as constant data, the windows for link OAM and for connectivity fault management. The
// option lists at the top are attached by address to the columns further down, which lists and
// commands then gather into windows. The OAM tables are keyed by interface index, with a log index
// added for events. Most CFM tables are linked by their keys: a domain index (MD), an association
// index (MA) and then an end point identifier (MEP), so a row lower down names the rows it belongs
// to. Key counts, formats and row status settings depend on column order and must be adjusted when
// a column is added or moved.
const VnOptionPair kOperationStatusPairs[] = {{1, "disabled"},
                                              {2, "linkFault"},
                                              {3, "passiveWait"},
                                              {4, "activeSendLocal"},
                                              {5, "sendLocalAndRemote"},
                                              {6, "sendLocalAndRemoteOk"},
                                              {7, "oamPeeringLocallyRejected"},
                                              {8, "oamPeeringRemotelyRejected"},
                                              {9, "operational"},
                                              {10, "nonOperHalfDuplex"},
                                              {0, nullptr}};
// The texts fall into waiting and handshake steps, rejections and the working state "operational"
// at 9. A link that is administratively enabled can therefore show any of several texts besides
// that one.
const VnOptionList kOperationStatusOptions(kOperationStatusPairs);
const VnOptionPair kPassiveActivePairs[] = {{1, "passive"}, {2, "active"}, {0, nullptr}};
const VnOptionList kPassiveActiveOptions(kPassiveActivePairs);
const VnOptionPair kPassiveActiveUnknownPairs[] = {
    {1, "passive"}, {2, "active"}, {3, "unknown"}, {0, nullptr}};
// The peer table needs the third text because the mode of the other side may not be known. The
// local mode is writable and uses the two-way list, so "unknown" is never offered as a setting.
const VnOptionList kPassiveActiveUnknownOptions(kPassiveActiveUnknownPairs);
const VnOptionPair kLoopbackStatusPairs[] = {{1, "noLoopback"},     {2, "initiatingLoopback"},
                                             {3, "remoteLoopback"}, {4, "terminatingLoopback"},
                                             {5, "localLoopback"},  {6, "unknown"},
                                             {0, nullptr}};
const VnOptionList kLoopbackStatusOptions(kLoopbackStatusPairs);
const VnOptionPair kIgnoreProcessPairs[] = {{1, "ignore"}, {2, "process"}, {0, nullptr}};
const VnOptionList kIgnoreProcessOptions(kIgnoreProcessPairs);
const VnOptionPair kEventLogTypePairs[] = {{1, "erroredSymbolEvent"},  {2, "erroredFramePeriodEvent"},
                                           {3, "erroredFrameEvent"},   {4, "erroredFrameSecondsEvent"},
                                           {256, "linkFault"},         {257, "dyingGaspEvent"},
                                           {258, "criticalLinkEvent"}, {0, nullptr}};
// The numbers are not continuous: 1 to 4 are threshold events and 256 to 258 are link events.
// "dyingGaspEvent" has the value 257 but is the sixth entry, so the text has to be found by value.
const VnOptionList kEventLogTypeOptions(kEventLogTypePairs);
const VnOptionPair kLocalRemotePairs[] = {{1, "local"}, {2, "remote"}, {0, nullptr}};
const VnOptionList kLocalRemoteOptions(kLocalRemotePairs);
const VnOptionPair kDownUpPairs[] = {{1, "down"}, {2, "up"}, {0, nullptr}};
const VnOptionList kDownUpOptions(kDownUpPairs);
const VnOptionPair kMdFormatPairs[] = {{4, "charString"}, {0, nullptr}};
// "charString" is 4 for a domain name but 2 for an association name in kNetFormatOptions. The
// texts are equal and the numbers are not, so exchanging the lists would write a different format
// code with nothing visible in the window. As the only entry it is also the only format a user can
// pick.
const VnOptionList kMdFormatOptions(kMdFormatPairs);
const VnOptionPair kMipCreationPairs[] = {
    {1, "defMHFnone"}, {2, "defMHFdefault"}, {3, "defMHFexplicit"}, {0, nullptr}};
// A domain is the top level and has no parent to take a rule from, so "defMHFdefer" is absent
// here. The component table, one level down, uses the longer list that has it as 4.
const VnOptionList kMipCreationOptions(kMipCreationPairs);
const VnOptionPair kSenderIdTlvPairs[] = {
    {1, "sendIdNone"}, {2, "sendIdChassis"}, {3, "sendIdManage"}, {4, "sendIdChassisManage"}, {0, nullptr}};
// The four choices say whether chassis data, management address data, both or neither go into the
// sender ID. As with MIP creation, the longer list adds a fifth choice for the level below the
// domain.
const VnOptionList kSenderIdTlvOptions(kSenderIdTlvPairs);
const VnOptionPair kNetFormatPairs[] = {{2, "charString"}, {0, nullptr}};
const VnOptionList kNetFormatOptions(kNetFormatPairs);
const VnOptionPair kNetCcmIntervalPairs[] = {{2, "interval10ms"}, {3, "interval100ms"}, {4, "interval1s"},
                                             {5, "interval10s"},  {6, "interval1min"},  {7, "interval10min"},
                                             {0, nullptr}};
// The values start at 2, so an association that reports 1 has no text here. The number is a code
// and not a duration: one second is 4 and ten minutes is 7.
const VnOptionList kNetCcmIntervalOptions(kNetCcmIntervalPairs);
const VnOptionPair kMipCreationDeferPairs[] = {
    {1, "defMHFnone"}, {2, "defMHFdefault"}, {3, "defMHFexplicit"}, {4, "defMHFdefer"}, {0, nullptr}};
const VnOptionList kMipCreationDeferOptions(kMipCreationDeferPairs);
const VnOptionPair kSenderIdTlvDeferPairs[] = {{1, "sendIdNone"},   {2, "sendIdChassis"},
                                               {3, "sendIdManage"}, {4, "sendIdChassisManage"},
                                               {5, "sendIdDefer"},  {0, nullptr}};
// "sendIdDefer" hands the decision to the domain that the association belongs to. The first four
// numbers agree with the domain list, so just the value 5 is special to this level.
const VnOptionList kSenderIdTlvDeferOptions(kSenderIdTlvDeferPairs);
const VnOptionPair kFngStatePairs[] = {{1, "fngReset"},          {2, "fngDefect"},
                                       {3, "fngReportDefect"},   {4, "fngDefectReported"},
                                       {5, "fngDefectClearing"}, {0, nullptr}};
// The states follow a defect from detection through reporting to clearing. The alarm and reset
// times in the MEP table set how long a defect must be present, or absent, before the next step is
// taken.
const VnOptionList kFngStateOptions(kFngStatePairs);
const VnOptionPair kLowestPriorityDefectPairs[] = {{1, "allDef"},  {2, "macRemErrXcon"}, {3, "remErrXcon"},
                                                   {4, "errXcon"}, {5, "xcon"},          {6, "noXcon"},
                                                   {0, nullptr}};
// This is a threshold, and a higher number lets fewer defects through. With 3, "remErrXcon", the
// defects numbered 3, 4 and 5 in the list below raise an alarm, while 1 and 2 do not; 6 lets none
// through.
const VnOptionList kLowestPriorityDefectOptions(kLowestPriorityDefectPairs);
const VnOptionPair kHighestPriorityDefectPairs[] = {
    {0, "none"},        {1, "defRDICCM"},  {2, "defMACstatus"}, {3, "defRemoteCCM"},
    {4, "defErrorCCM"}, {5, "defXconCCM"}, {0, nullptr}};
// Here 0 is a real value, "none", so the closing pair can be told from it only by its null text.
// The numbers rank the defects and line up with the threshold list above, but the texts differ, so
// the two lists cannot replace each other.
const VnOptionList kHighestPriorityDefectOptions(kHighestPriorityDefectPairs);
const VnOptionPair kRelayActionPairs[] = {{1, "rlyHit"}, {2, "rlyFdb"}, {3, "rlyMpdb"}, {0, nullptr}};
const VnOptionList kRelayActionOptions(kRelayActionPairs);
const VnOptionPair kIngressPairs[] = {{0, "ingNoTlv"},   {1, "ingOk"},  {2, "ingDown"},
                                      {3, "ingBlocked"}, {4, "ingVid"}, {0, nullptr}};
// The value 0 means that the reply carried no ingress information, which is different from a port
// that is down at 2. The egress list below is numbered in the same way, with its own texts.
const VnOptionList kIngressOptions(kIngressPairs);
const VnOptionPair kEgressPairs[] = {{0, "egrNoTlv"},   {1, "egrOK"},  {2, "egrDown"},
                                     {3, "egrBlocked"}, {4, "egrVid"}, {0, nullptr}};
const VnOptionList kEgressOptions(kEgressPairs);
const VnOptionPair kRemoteMepStatePairs[] = {
    {1, "rMepIdle"}, {2, "rMepStart"}, {3, "rMepFailed"}, {4, "rMepOk"}, {0, nullptr}};
const VnOptionList kRemoteMepStateOptions(kRemoteMepStatePairs);
const VnOptionPair kPortStatusTlvPairs[] = {
    {0, "psNoPortStateTLV"}, {1, "psBlocked"}, {2, "psUp"}, {0, nullptr}};
// A missing TLV is reported as 0 and not as an error. The value says nothing about the port
// itself, so it should not be read as "psBlocked", which is 1.
const VnOptionList kPortStatusTlvOptions(kPortStatusTlvPairs);
const VnOptionPair kInterfaceStatusTlvPairs[] = {{0, "isNoInterfaceStatusTLV"},
                                                 {1, "isUp"},
                                                 {2, "isDown"},
                                                 {3, "isTesting"},
                                                 {4, "isUnknown"},
                                                 {5, "isDormant"},
                                                 {6, "isNotPresent"},
                                                 {7, "isLowerLayerDown"},
                                                 {0, nullptr}};
// The values 1 to 7 follow the usual numbering of the interface operational status, with 1 for up
// and 2 for down. An added 0 stands for a message that carried no such TLV.
const VnOptionList kInterfaceStatusTlvOptions(kInterfaceStatusTlvPairs);

// 802.3 OAM > OAM Table
const VnSNMPVarDesc kOamTableVars[] = {
    {"", "IF Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.158.1.1.1.1", "Administration State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {"1.3.6.1.2.1.158.1.1.1.2", "Operation Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kOperationStatusOptions},
    {"1.3.6.1.2.1.158.1.1.1.3", " Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kPassiveActiveOptions},
    {"1.3.6.1.2.1.158.1.1.1.4", "Maximum OAM PDU Size", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.1.1.5", "PDU Revision", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.1.1.6", "Functions Supported", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// Only the administration state and the mode can be changed; the rest reports what the interface
// does with them. The supported functions are bit flags in an octet string, as more than one can
// apply at a time.
const ConfigList kOamTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kOamTableVars},
};
const ConfigCommand kOamTable{.lists = kOamTableLists};

// 802.3 OAM > Peer Table
const VnSNMPVarDesc kOamPeerTableVars[] = {
    {"", "IF Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.158.1.2.1.1", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.2.1.2", "Vendor OUI", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.2.1.3", "Vendor Information", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.2.1.4", "Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kPassiveActiveUnknownOptions},
    {"1.3.6.1.2.1.158.1.2.1.5", "Maximum OAM PDU Size", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.2.1.6", "PDU Revision", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.2.1.7", "Functions Supported", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {nullptr},
};
// The values describe the device at the other end of the link, so none can be written and the item
// type is MVT_FMV. The key is still the local interface index, and one key column is enough
// because OAM runs between two ends of a link.
const ConfigList kOamPeerTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kOamPeerTableVars},
};
const ConfigCommand kOamPeerTable{.lists = kOamPeerTableLists};

// 802.3 OAM > Loopback Table
const VnSNMPVarDesc kOamLoopbackTableVars[] = {
    {"", "IF Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.158.1.3.1.1", "Loopback Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kLoopbackStatusOptions},
    {"1.3.6.1.2.1.158.1.3.1.2", "Loopback Ignore RX", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kIgnoreProcessOptions},
    {nullptr},
};
// The status column is both a report and a control: it shows the current loopback state and can be
// written. Its option list therefore mixes states that describe a result with those that start or
// end a loopback.
const ConfigList kOamLoopbackTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kOamLoopbackTableVars},
};
const ConfigCommand kOamLoopbackTable{.lists = kOamLoopbackTableLists};

// 802.3 OAM > Statistics Table
const VnSNMPVarDesc kOamStatisticsTableVars[] = {
    {"", "IF Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.158.1.4.1.1", "Information TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.2", "Information RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.3", "Unique Event Notification TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.4", "Unique Event Notification RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.5", "Duplicate Event Notification TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.6", "Duplicate Event Notification RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.7", "Loopback Control TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.8", "Loopback Control RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.9", "Variable Request TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.10", "Variable Request RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.11", "Variable Response TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.12", "Variable Response RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.13", "Organization Specific TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.14", "Organization Specific RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.15", "Unsupported Codes TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.16", "Unsupported Codes RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.4.1.17", "Frames Lost Due To OAM", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {nullptr},
};
// Up to column 16 the odd numbers count sent frames and the even ones received frames, so a pair
// such as 7 and 8 belongs to one frame type. Column 17, the lost frames, stands alone. All are
// counters that can wrap, so a rate needs the difference of two readings.
const ConfigList kOamStatisticsTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kOamStatisticsTableVars},
};
const ConfigCommand kOamStatisticsTable{.lists = kOamStatisticsTableLists};

// 802.3 OAM > Event Configuration Table
const VnSNMPVarDesc kOamEventConfigurationTableVars[] = {
    {"", "IF Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.158.1.5.1.2", "Symbol Error Window", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.158.1.5.1.4", "Symbol Error Threshold", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.158.1.5.1.5", "Symbol Error Notify State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {"1.3.6.1.2.1.158.1.5.1.6", "Frame Period Error Window", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.158.1.5.1.7", "Frame Period Error Threshold", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.158.1.5.1.8", "Frame Period Error Notify State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {"1.3.6.1.2.1.158.1.5.1.9", "Frame Error Window", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.158.1.5.1.10", "Frame Error Threshold", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.158.1.5.1.11", "Frame Error Notify State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {"1.3.6.1.2.1.158.1.5.1.12", "Frame Seconds Error Window", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.158.1.5.1.13", "Frame Seconds Error Threshold", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.158.1.5.1.14", "Frame Seconds Error Notify State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {"1.3.6.1.2.1.158.1.5.1.15", "Dying Gasp Enable", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {"1.3.6.1.2.1.158.1.5.1.16", "Critical Event Enable", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {nullptr},
};
// Positions count from the key at 0, so 1 and 2 are window and threshold of the symbol errors and
// 4 and 5 those of the frame periods. Positions 3, 6 and 9 are skipped because those columns
// choose from an option list and take no typed number. The limit 4294967295 is the largest
// unsigned 32-bit value, ten digits long, which matches the l10 behind it.
const ConfigFormat kOamEventConfigurationTableFormats[] = {
    {1, "%i{n1000x60000l5}"},    {2, "%i{n0x4294967295l10}"}, {4, "%i{n14881x89286000l8}"},
    {5, "%i{n0x4294967295l10}"}, {7, "%i{n1000x60000l5}"},    {8, "%i{n0x4294967295l10}"},
    {10, "%i{n10000x900000l6}"}, {11, "%i{n0x4294967295l10}"}};
// The identifiers begin at 2 and 4, since the MIB splits the symbol window and threshold into high
// and low halves and only the low ones are listed. The position of a column therefore differs from
// its number in the MIB: the frame seconds threshold ends in 13 but is at position 11.
const ConfigList kOamEventConfigurationTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kOamEventConfigurationTableVars,
     .formats = kOamEventConfigurationTableFormats},
};
const ConfigCommand kOamEventConfigurationTable{.lists = kOamEventConfigurationTableLists};

// 802.3 OAM > Event Log Table
const VnSNMPVarDesc kOamEventLogTableVars[] = {
    {"", "IF Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.158.1.6.1.1", "Event Log Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.158.1.6.1.2", "Event Log Timestamp", VN_SYNTAX_TIMETICKS, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.6.1.3", "Event Log OUI", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.6.1.4", "Event Log Type", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY, &kEventLogTypeOptions},
    {"1.3.6.1.2.1.158.1.6.1.5", "Event Log Location", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kLocalRemoteOptions},
    {"1.3.6.1.2.1.158.1.6.1.6", "Event Log Window High", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.6.1.7", "Event Log Window Low", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.6.1.8", "Event Log  Threshold High", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.6.1.9", "Event Log Threshold Low", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.158.1.6.1.12", "Event Log Event Total", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {nullptr},
};
// An interface can log many events, so the log index is the second key. Window and threshold come
// as two halves of a 64-bit number, the high one counting in units of 4294967296: high 1 and low 5
// make 4294967301. The event type is a gauge and not an integer like the other columns with an
// option list, so its syntax should stay as it is.
const ConfigList kOamEventLogTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 2, .table = kOamEventLogTableVars},
};
// This is the only command here that sets its own timeout; the others keep the default.
const ConfigCommand kOamEventLogTable{.lists = kOamEventLogTableLists, .timeout = 800};

// CFM > Global State
const VnSNMPVarDesc kCfmGlobalStateVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.29.1", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr},
};
// There is one switch for the whole device, so the list has no key and relies on the default panel
// and item type.
const ConfigList kCfmGlobalStateLists[] = {{.table = kCfmGlobalStateVars}};
const ConfigCommand kCfmGlobalState{.lists = kCfmGlobalStateLists};

// CFM > Port Table
const VnSNMPVarDesc kCfmPortTableVars[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.29.2.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.2.29.2.1.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr},
};
// The port index is the key and the state is the only object that can be written. The switch is
// separate from the global one, so each has to be checked when CFM does not run on a port.
const ConfigList kCfmPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kCfmPortTableVars},
};
const ConfigCommand kCfmPortTable{.lists = kCfmPortTableLists};

// CFM > Stack Table
const VnSNMPVarDesc kCfmStackTableVars[] = {
    {"1.3.111.2.802.1.1.8.1.1.1.1.1", "IF Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.1.1.1.2", "VLAN ID Or None", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.1.1.1.3", "MD Level", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.1.1.1.4", "Direction", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS, &kDownUpOptions},
    {"1.3.111.2.802.1.1.8.1.1.1.1.5", "MD Index", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.1.1.1.6", "MA Index", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.1.1.1.7", "MEO ID", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.1.1.1.8", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {nullptr},
};
// Four columns are needed as the key because one interface can hold several maintenance points
// that differ in VLAN, level or direction. Interface 3 with VLAN 10, level 5 and direction 2,
// "up", ends in 3.10.5.2. The MD and MA index among the values lead from there to the rows of the
// tables below.
const ConfigList kCfmStackTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 4, .table = kCfmStackTableVars},
};
const ConfigCommand kCfmStackTable{.lists = kCfmStackTableLists};

// CFM > MD > MD Table
const VnSNMPVarDesc kCfmMdTableVars[] = {
    {"1.3.111.2.802.1.1.8.1.5.2.1.1", "Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.5.2.1.2", "Format", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kMdFormatOptions},
    {"1.3.111.2.802.1.1.8.1.5.2.1.3", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.5.2.1.4", "MD Level", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.5.2.1.5", "MIP Creation", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kMipCreationOptions},
    {"1.3.111.2.802.1.1.8.1.5.2.1.6", "Sender ID TLV", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kSenderIdTlvOptions},
    {"1.3.111.2.802.1.1.8.1.5.2.1.8", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr},
};
// rowStatus is the position of the row status column, counted from zero with the keys included.
// There are seven columns and it is the last, so the value is 6, although its identifier ends in
// 8. A column inserted before it would leave the setting pointing at "Sender ID TLV" unless it is
// raised too.
const ConfigList kCfmMdTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kCfmMdTableVars, .rowStatus = 6},
};
const ConfigCommand kCfmMdTable{.lists = kCfmMdTableLists};

// CFM > MA > Net Table
const VnSNMPVarDesc kCfmNetTableVars[] = {
    {"", "MD Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.6.1.1.1", "MA Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.6.1.1.2", "Net Format", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNetFormatOptions},
    {"1.3.111.2.802.1.1.8.1.6.1.1.3", "Net Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.6.1.1.4", "Net CCM Interval", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNetCcmIntervalOptions},
    {"1.3.111.2.802.1.1.8.1.6.1.1.5", "Net Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr},
};
const ConfigList kCfmNetTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 2,
     .table = kCfmNetTableVars,
     .rowStatus = 5},
};
// The hook value selects special handling for this table; the domain, list and MEP tables set
// none. Keep it when the command is copied or rebuilt, since leaving it out silently returns the
// member to its default.
const ConfigCommand kCfmNetTable{.lists = kCfmNetTableLists, .hooks = TableHooks::NetTable};

// CFM > MA > Component Table
const VnSNMPVarDesc kCfmComponentTableVars[] = {
    {"1.3.111.2.802.1.1.8.1.6.2.1.1", "Component ID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"", "MD Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"", "MA Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.6.2.1.2", "Primary VLAN ID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.6.2.1.3", "MIP Creation", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kMipCreationDeferOptions},
    {"1.3.111.2.802.1.1.8.1.6.2.1.4", "Sender ID TLV", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kSenderIdTlvDeferOptions},
    {"1.3.111.2.802.1.1.8.1.6.2.1.5", "Number Of VIDs(Only Support one VLAN)", VN_SYNTAX_GAUGE,
     VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.6.2.1.6", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr},
};
// The component ID comes first in the key, ahead of MD and MA, unlike in the neighbouring tables.
// Component 1 with domain 2 and association 3 ends in 1.2.3; with another column order the numbers
// would appear under the wrong labels. The number of VIDs is READONLY but still counts as a
// column, which puts the row status at position 7.
const ConfigList kCfmComponentTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 3,
     .table = kCfmComponentTableVars,
     .rowStatus = 7},
};
// This table has its own hook value, different from that of the net table. The two must not be
// swapped, as their key columns differ in number and order.
const ConfigCommand kCfmComponentTable{.lists = kCfmComponentTableLists, .hooks = TableHooks::ComponentTable};

// CFM > MA > List Table
const VnSNMPVarDesc kCfmMaMepListTableVars[] = {
    {"", "MD Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"", "MA Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.6.3.1.1", "MEPID List", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.6.3.1.2", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr},
};
// The MEP identifier is itself a key, so the row status is the only object that can be written.
// Adding an identifier to an association means creating a row, and removing it means destroying
// that row; there is no value to change in between.
const ConfigList kCfmMaMepListTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 3,
     .table = kCfmMaMepListTableVars,
     .rowStatus = 3},
};
const ConfigCommand kCfmMaMepListTable{.lists = kCfmMaMepListTableLists};

// CFM > MEP > MEP Table
const VnSNMPVarDesc kCfmMepTableVars[] = {
    {"", "MD Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"", "MA Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.7.1.1.1", "Identifier", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.7.1.1.2", "IF Index", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.3", "Direction", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kDownUpOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.4", "Primary VLAN ID", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.5", "Active", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kTrueFalseOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.6", "FNG State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kFngStateOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.7", "CCI Enabled", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.8", "CCM LTM Priority", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.9", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.10", "Lowest Priority Defect", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kLowestPriorityDefectOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.11", "FNG Alarm Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.12", "FNG Reset Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.13", "Highest Priority Defect", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kHighestPriorityDefectOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.17", "CCM Sequence Errors", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.18", "CCI Sent CCMs", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.19", "Next Loopback Message Transmit ID", VN_SYNTAX_GAUGE,
     VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.20", "In-order Loopback Replies Received", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.21", "Out-of-order Loopback Replies Received", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.23", "Next Sequence Number Of Linktrace Message", VN_SYNTAX_GAUGE,
     VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.24", "Unexpected Linktrace Message Received", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.25", "Loopback Replies Transmitted", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.26", "Transmit LBM Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.27", "Transmit LBM Destination MAC Address", VN_SYNTAX_MACADDRESS,
     VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.30", "Transmit LBM Messages", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.31", "Transmit LBM Data TLV", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.32", "Transmit LBM VLAN Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.34", "Transmit LBM Result OK", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.35", "Transmit LBM Squence Number", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.36", "Transmit LTM Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.37", "Transmit LTM Flags", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.38", "Transmit LTM Target MAC Address", VN_SYNTAX_MACADDRESS,
     VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.41", "Transmit LTM TTL", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.111.2.802.1.1.8.1.7.1.1.42", "Transmit LTM Result", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {"1.3.111.2.802.1.1.8.1.7.1.1.43", "Transmit LTM Sequence Number", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.1.1.45", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr},
};
// The three keys and 34 further columns make 37, so the row status at the end is at position 36.
// Its identifier ends in 45 because numbers such as 14 to 16 and 22 are not listed; do not take
// the position from the identifier. Any column added in the middle moves the row status and needs
// a higher number here. The loopback status can be written, whereas the linktrace status is
// READONLY although it shows the same true and false texts.
const ConfigList kCfmMepTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 3,
     .table = kCfmMepTableVars,
     .rowStatus = 36},
};
const ConfigCommand kCfmMepTable{.lists = kCfmMepTableLists};

// CFM > MEP > Linktrace Replies Table
const VnSNMPVarDesc kCfmLinktraceRepliesTableVars[] = {
    {"", "MD Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"", "MA Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"", "MEP Identifier", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.7.2.1.1", "Sequence Number", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.7.2.1.2", "Receive Order", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.7.2.1.3", "TTL", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.2.1.4", "Forwarded", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kTrueFalseOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.5", "Terminal MEP", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.6", "Last Egress Identifier", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.2.1.7", "Next Egress Identifier", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.2.1.8", "Relay", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kRelayActionOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.13", "Ingress", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kIngressOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.14", "Ingress MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.2.1.17", "Egress", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kEgressOptions},
    {"1.3.111.2.802.1.1.8.1.7.2.1.18", "Egress MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {nullptr},
};
// One linktrace can be answered by several devices, so the sequence number alone does not identify
// a reply. The receive order is the fifth key and separates them: sequence 20 with orders 1 and 2
// gives two rows. The ingress and egress columns should be read before their MAC addresses,
// because a value of 0 says that the reply carried no such data.
const ConfigList kCfmLinktraceRepliesTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 5, .table = kCfmLinktraceRepliesTableVars},
};
const ConfigCommand kCfmLinktraceRepliesTable{.lists = kCfmLinktraceRepliesTableLists};

// CFM > MEP > Data Table
const VnSNMPVarDesc kCfmMepDataTableVars[] = {
    {"", "MD Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"", "MA Index", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"", "MEP Identifier", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.7.3.1.1", "Remote_MEP Identifier", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {"1.3.111.2.802.1.1.8.1.7.3.1.2", "Remote_MEP State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kRemoteMepStateOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.3", "Remote_MEP Failed Ok Time", VN_SYNTAX_TIMETICKS, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.3.1.4", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {"1.3.111.2.802.1.1.8.1.7.3.1.5", "RDI", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY, &kTrueFalseOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.6", "Port Status TLV", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPortStatusTlvOptions},
    {"1.3.111.2.802.1.1.8.1.7.3.1.7", "Interface Status TLV", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kInterfaceStatusTlvOptions},
    {nullptr},
};
// The third key is the local end point and the fourth the remote one it hears, so each pair has
// its own row. End point 1 that watches 2 and 3 gives two rows, which a keyCount of 3 would merge.
// All six values are READONLY, as they come from the messages received from the remote end point
// and from the state kept for it.
const ConfigList kCfmMepDataTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 4, .table = kCfmMepDataTableVars},
};
const ConfigCommand kCfmMepDataTable{.lists = kCfmMepDataTableLists};

} // namespace layer2
