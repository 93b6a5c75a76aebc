// The "Basic Configuration" menu: device and agent management, time, logging, mail,
// the interface and MIB-II tools, ping and trace route, saving and rebooting.
#include "catalogue/CatalogueAreas.h"
#include "catalogue/CommonOptions.h"

namespace {

// Each pair joins an integer held by a switch object to the text that stands for it. The numbers
// belong to the MIB and not to this program, so they may not be renumbered to close gaps or to
// sort the texts. A pair with a null text closes the array.
const VnOptionPair kProtocolCapabilityPairs[] = {
    {1, "other"}, {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}, {0, nullptr}};
// The list is built from the array alone, with no count passed beside it, so the closing pair has
// to stay last when entries are added.
const VnOptionList kProtocolCapabilityOptions(kProtocolCapabilityPairs);
const VnOptionPair kConsoleInUsePairs[] = {
    {1, "other"}, {2, "in-use"}, {3, "not-in-use"}, {0, nullptr}};
const VnOptionList kConsoleInUseOptions(kConsoleInUsePairs);
// Read the entries across the lines, not down the columns: 4 is "violation" and 5 starts the next
// line. Code 2 is a transfer still running and 7 one that has completed.
const VnOptionPair kFileTransferPairs[] = {
    {1, "other"},          {2, "in-process"},   {3, "invalid-file"}, {4, "violation"},
    {5, "file-not-found"}, {6, "disk-full"},    {7, "complete"},     {8, "time-out"},
    {9, "not-format"},     {10, "memory-full"}, {0, nullptr}};
const VnOptionList kFileTransferOptions(kFileTransferPairs);
// Code 0 is a real value here as well as the number in the closing pair. The end can therefore be
// told only by the null text; stopping at the first 0 would leave the list empty.
const VnOptionPair kDualImageStatusPairs[] = {{0, "not-supported"}, {1, "supported"}, {0, nullptr}};
const VnOptionList kDualImageStatusOptions(kDualImageStatusPairs);
const VnOptionPair kMibCapabilitiesTypePairs[] = {
    {1, "other"}, {2, "standard"}, {3, "proprietary"}, {4, "experiment"}, {0, nullptr}};
const VnOptionList kMibCapabilitiesTypeOptions(kMibCapabilitiesTypePairs);
// Just one code has a text. Any other value read from the port object finds no entry in this list.
const VnOptionPair kRs232PortPairs[] = {{2, "console"}, {0, nullptr}};
const VnOptionList kRs232PortOptions(kRs232PortPairs);
// The codes start at 3, so the position of an entry says nothing about its value: the first
// choice, "warm-start", is written as 3.
const VnOptionPair kSystemResetPairs[] = {{3, "warm-start"}, {4, "no-reset"}, {0, nullptr}};
const VnOptionList kSystemResetOptions(kSystemResetPairs);
// Shared by the Save line of Basic Management and by the separate Save Changes command, so an edit
// here changes both.
const VnOptionPair kBasicManagementSavePairs[] = {{1, "other"}, {2, "cfg-id1"}, {3, "cfg-id2"},
                                                  {4, "log"},   {5, "all"},     {0, nullptr}};
const VnOptionList kBasicManagementSaveOptions(kBasicManagementSavePairs);
// Codes start at 2, so "dhcp", the third entry, is sent as 4.
const VnOptionPair kGetIpFromPairs[] = {{2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
const VnOptionList kGetIpFromOptions(kGetIpFromPairs);
// The code is not the number of bits: 7 data bits is code 2 and 8 data bits is code 3.
const VnOptionPair kDataBitsPairs[] = {{2, "bits-7"}, {3, "bits-8"}, {0, nullptr}};
const VnOptionList kDataBitsOptions(kDataBitsPairs);
// Here too the code differs from the count in the text; one stop bit is 2 and two stop bits is 3.
const VnOptionPair kStopBitsPairs[] = {{2, "stopbits-1"}, {3, "stopbits-2"}, {0, nullptr}};
const VnOptionList kStopBitsOptions(kStopBitsPairs);
// Unlike the data and stop bit lists, this one starts at 1, with "none" as a real setting and not
// a missing value.
const VnOptionPair kConsoleModeControlParityPairs[] = {
    {1, "none"}, {2, "odd"}, {3, "even"}, {0, nullptr}};
const VnOptionList kConsoleModeControlParityOptions(kConsoleModeControlParityPairs);
// The object holds a code and not the speed itself: 9600 baud is 3 and 115200 baud is 7. The Baud
// Rate line is writable, so the code is also what a change has to send.
const VnOptionPair kBaudRatePairs[] = {
    {2, "baudRate-2400"},  {3, "baudRate-9600"},   {4, "baudRate-19200"}, {5, "baudRate-38400"},
    {6, "baudRate-57200"}, {7, "baudRate-115200"}, {0, nullptr}};
const VnOptionList kBaudRateOptions(kBaudRatePairs);
// These codes are neither minutes nor evenly spaced times: 4 is ten minutes, 5 is fifteen, and 1
// turns the automatic logout off.
const VnOptionPair kLogoutTimePairs[] = {{1, "never"},           {2, "two-minutes"},
                                         {3, "five-minutes"},    {4, "ten-minutes"},
                                         {5, "fifteen-minutes"}, {0, nullptr}};
const VnOptionList kLogoutTimeOptions(kLogoutTimePairs);
// A trigger and not a stored setting: "start" asks for the deletion, "none" is the idle value.
const VnOptionPair kDeleteAllTrustedHostPairs[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
const VnOptionList kDeleteAllTrustedHostOptions(kDeleteAllTrustedHostPairs);
// "time-interval" is the method that the Log Save Time Interval line of the same command belongs
// to.
const VnOptionPair kLogSaveMethodPairs[] = {
    {1, "time-interval"}, {2, "on-demand"}, {3, "log-trigger"}, {0, nullptr}};
const VnOptionList kLogSaveMethodOptions(kLogSaveMethodPairs);
// Used for a read-only result, so these texts are shown and never offered as a choice to write.
const VnOptionPair kSmtpSendTestStatusPairs[] = {
    {1, "success"}, {2, "failed"}, {3, "in-processing"}, {0, nullptr}};
const VnOptionList kSmtpSendTestStatusOptions(kSmtpSendTestStatusPairs);
// Numbering starts at 0, so "fastEthernet" shares its number with the closing pair and only the
// null text tells them apart.
const VnOptionPair kPortTypePairs[] = {
    {0, "fastEthernet"}, {1, "gigaEthernet"}, {2, "other"}, {0, nullptr}};
const VnOptionList kPortTypeOptions(kPortTypePairs);
// A link that is down reads as 0, which is a proper entry and must not be treated as "no value".
const VnOptionPair kLinkStatusPairs[] = {
    {0, "link-down"}, {1, "link-up"}, {2, "other"}, {0, nullptr}};
const VnOptionList kLinkStatusOptions(kLinkStatusPairs);
// One list serves the four pair columns of the cable test. Code 0 is the good result "ok"; a fault
// such as "short" is 2, and "no-cable" is 7.
const VnOptionPair kPairStatusPairs[] = {
    {0, "ok"},      {1, "open"},  {2, "short"},    {3, "open-short"}, {4, "crosstalk"},
    {5, "unknown"}, {6, "count"}, {7, "no-cable"}, {8, "other"},      {0, nullptr}};
const VnOptionList kPairStatusOptions(kPairStatusPairs);
// Kept apart from the status list that follows: both call 2 "processing", but 1 and 3 mean
// different things in each.
const VnOptionPair kCableDiagnosticsActionPairs[] = {
    {1, "action"}, {2, "processing"}, {3, "other"}, {0, nullptr}};
const VnOptionList kCableDiagnosticsActionOptions(kCableDiagnosticsActionPairs);
// Tells an untested port, 1, from one whose last test passed, 3, or failed, 4, so old results can
// be told from none at all.
const VnOptionPair kCableDiagnosticsStatusPairs[] = {
    {1, "not-run"}, {2, "processing"}, {3, "last-test-ok"}, {4, "last-test-failed"}, {0, nullptr}};
const VnOptionList kCableDiagnosticsStatusOptions(kCableDiagnosticsStatusPairs);
// The numbers follow the standard InetAddressType, which is why "dns" is 16 right after 2. A
// lookup has to compare codes and cannot use the code as an array index.
const VnOptionPair kIpTargetAddressTypePairs[] = {
    {1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {0, nullptr}};
const VnOptionList kIpTargetAddressTypeOptions(kIpTargetAddressTypePairs);

// Device Management > Alarm Link Settings
const VnSNMPVarDesc kAlarmLinkSettingsTable[] = {
    {ENTERPRISE_ROOT ".11.113.1.1.2.1.3.3", "Device Alarm Link Change", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kOtherDisabledEnabledOptions},
    {nullptr}};
// The commands below are all built in the same steps: a variable table closed by a null entry, a
// list array pointing to the table, and a command pointing to the list array. Each step uses the
// one before, so the order of definition matters. ENTERPRISE_ROOT is joined to the suffix as
// adjacent string literals, so the suffix must begin with a dot.
const ConfigList kAlarmLinkSettingsLists[] = {{.table = kAlarmLinkSettingsTable}};
// The command is reached through its address in the menu lines at the end of the file. Each
// command here has a single list, although the member takes an array.
const ConfigCommand kAlarmLinkSettings{.lists = kAlarmLinkSettingsLists};

// Agent Management > Basic Information
const VnSNMPVarDesc kBasicInformationTable[] = {
    {ENTERPRISE_ROOT ".12.1.1.1", "Protocol Capability", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kProtocolCapabilityOptions},
    {ENTERPRISE_ROOT ".12.1.1.3", "Console In Use", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kConsoleInUseOptions},
    {ENTERPRISE_ROOT ".12.1.1.5", "File Transfer", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kFileTransferOptions},
    {ENTERPRISE_ROOT ".12.1.1.7", "Dual Image Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kDualImageStatusOptions},
    {ENTERPRISE_ROOT ".12.1.1.12", "Serial Number", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr}};
// With no panel kind given, the list takes the default one, which this file uses for single
// objects and not for rows. The OIDs name the objects without the ".0" that SNMP adds for a
// scalar's instance.
const ConfigList kBasicInformationLists[] = {{.table = kBasicInformationTable}};
// All five lines are read-only, so this command displays and changes nothing. Serial Number has no
// option list because it is text.
const ConfigCommand kBasicInformation{.lists = kBasicInformationLists};

// Agent Management > MIB Capabilities
const VnSNMPVarDesc kMibCapabilitiesTable[] = {
    {ENTERPRISE_ROOT ".12.1.1.2.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.1.1.2.1.2", "Description", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.1.2.1.3", "Version", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.1.2.1.4", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kMibCapabilitiesTypeOptions},
    {nullptr}};
// keyCount tells how many leading lines form the row key. Here that is Index, which is not
// accessible: SNMP does not return such a column, and its value is carried in the OID suffix of
// the other cells.
const ConfigList kMibCapabilitiesLists[] = {{.panel = PanelKind::Table,
                                             .itemType = MVT_FMV,
                                             .keyCount = 1,
                                             .table = kMibCapabilitiesTable}};
// A height is given for this command, for Multiple Image Management and for the IfX Table; the
// other commands keep the default.
const ConfigCommand kMibCapabilities{.lists = kMibCapabilitiesLists, .height = 450};

// Agent Management > Basic Management
const VnSNMPVarDesc kBasicManagementTable[] = {
    {ENTERPRISE_ROOT ".12.1.2.4", "RS232 Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kRs232PortOptions},
    {ENTERPRISE_ROOT ".12.1.2.3", "System Reset", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kSystemResetOptions},
    {ENTERPRISE_ROOT ".12.1.2.6", "Save", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kBasicManagementSaveOptions},
    {ENTERPRISE_ROOT ".12.1.3.3", "Get IP From", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kGetIpFromOptions},
    {ENTERPRISE_ROOT ".12.1.3.5", "IP Auto Configuration Timeout (1-65535)", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {nullptr}};
// The number is the zero-based position of a line in the variable table, not part of its OID.
// Position 4 is the IP Auto Configuration Timeout, and the bounds 1 and 65535 match its caption.
// Inserting a line above it means changing this number as well.
const ConfigFormat kBasicManagementFormats[] = {{4, "%i{n1x65535l5}"}};
// The lines of this table come from two branches, .12.1.2 and .12.1.3, and are not in OID order.
// Their order in the table is what the format positions count.
const ConfigList kBasicManagementLists[] = {
    {.table = kBasicManagementTable, .formats = kBasicManagementFormats}};
// The one command in this file with a timeout of its own. It carries the Save and System Reset
// lines beside ordinary settings.
const ConfigCommand kBasicManagement{.lists = kBasicManagementLists, .timeout = 300};

// Agent Management > CPU Utilization
const VnSNMPVarDesc kCpuUtilizationTable[] = {
    {ENTERPRISE_ROOT ".12.1.1.6.1", "CPU Utilization In 5sec", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.1.6.2", "CPU Utilization In 1min", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.1.6.3", "CPU Utilization In 5min", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {nullptr}};
// The three averages are separate scalars, one per time span, and not rows of a table, so no key
// or table panel is needed.
const ConfigList kCpuUtilizationLists[] = {{.table = kCpuUtilizationTable}};
const ConfigCommand kCpuUtilization{.lists = kCpuUtilizationLists};

// Agent Management > DRAM Utilization
const VnSNMPVarDesc kDramUtilizationTable[] = {
    {ENTERPRISE_ROOT ".12.1.1.9.1.1", "Unit ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.1.1.9.1.2", "Total DRAM", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.1.9.1.3", "Used DRAM", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.1.9.1.4", "Utilization", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr}};
// One row per unit, with Unit ID as the key. The utilization is read from the switch as its own
// column and not worked out here from the total and used values.
const ConfigList kDramUtilizationLists[] = {{.panel = PanelKind::Table,
                                             .itemType = MVT_FMV,
                                             .keyCount = 1,
                                             .table = kDramUtilizationTable}};
const ConfigCommand kDramUtilization{.lists = kDramUtilizationLists};

// Agent Management > Flash Utilization Table\n
const VnSNMPVarDesc kFlashUtilizationTableTable[] = {
    {ENTERPRISE_ROOT ".12.1.1.10.1.1", "Unit ID", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.1.1.10.1.2", "Total Flash", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.1.10.1.3", "Used Flash", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.1.10.1.4", "Utilization", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr}};
// The same layout as the DRAM table under branch .10 instead of .9; the units are again the rows.
const ConfigList kFlashUtilizationTableLists[] = {{.panel = PanelKind::Table,
                                                   .itemType = MVT_FMV,
                                                   .keyCount = 1,
                                                   .table = kFlashUtilizationTableTable}};
// The names are made from the menu caption plus a suffix. This caption already ends in "Table",
// hence the doubled word in the name of its variable table.
const ConfigCommand kFlashUtilizationTable{.lists = kFlashUtilizationTableLists};

// Agent Management > Port Utilization
const VnSNMPVarDesc kPortUtilizationTable[] = {
    {ENTERPRISE_ROOT ".12.1.1.8.1.1", "Port Utilization Port Index", VN_SYNTAX_INTEGER,
     VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.1.1.8.1.2", "Port Utilization TX", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.1.8.1.3", "Port Utilization RX", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.1.8.1.4", "Port Utilization Util", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY},
    {nullptr}};
// Rows are keyed by port index. Sending, receiving and total utilization are three read-only
// columns supplied by the switch.
const ConfigList kPortUtilizationLists[] = {{.panel = PanelKind::Table,
                                             .itemType = MVT_FMV,
                                             .keyCount = 1,
                                             .table = kPortUtilizationTable}};
const ConfigCommand kPortUtilization{.lists = kPortUtilizationLists};

// Agent Management > Multiple Image Management
const VnSNMPVarDesc kMultipleImageManagementTable[] = {
    {ENTERPRISE_ROOT ".12.1.2.7.1.1", "Multiple Image Information ID", VN_SYNTAX_INTEGER,
     VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.1.2.7.1.2", "Multiple Image Version", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.2.7.1.3", "Multiple Image Size", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.2.7.1.4", "Multiple Image Update Time", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.2.7.1.5", "Multiple Image From", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.1.2.7.1.6", "Multiple Image Send User", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READONLY},
    {nullptr}};
// The item type differs from that of the utilization tables above, so a list copied from one of
// them needs this member changed too. The image ID is the key and the remaining columns are
// read-only.
const ConfigList kMultipleImageManagementLists[] = {{.panel = PanelKind::Table,
                                                     .itemType = MVT_UMV,
                                                     .keyCount = 1,
                                                     .table = kMultipleImageManagementTable}};
const ConfigCommand kMultipleImageManagement{.lists = kMultipleImageManagementLists, .height = 450};

// Agent Management > Console Mode Control
const VnSNMPVarDesc kConsoleModeControlTable[] = {
    {ENTERPRISE_ROOT ".12.1.5.1", "Data Bits", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kDataBitsOptions},
    {ENTERPRISE_ROOT ".12.1.5.2", "Stop Bits", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kStopBitsOptions},
    {ENTERPRISE_ROOT ".12.1.5.3", "Parity", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kConsoleModeControlParityOptions},
    {ENTERPRISE_ROOT ".12.1.5.4", "Baud Rate", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kBaudRateOptions},
    {ENTERPRISE_ROOT ".12.1.5.5", "Logout Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kLogoutTimeOptions},
    {nullptr}};
// Data bits, stop bits and parity are read-only, while baud rate and logout time can be written.
// The access value of a line decides this, so an option list alone does not make a line editable.
const ConfigList kConsoleModeControlLists[] = {{.table = kConsoleModeControlTable}};
const ConfigCommand kConsoleModeControl{.lists = kConsoleModeControlLists};

// Agent Management > ARP Clear All State
const VnSNMPVarDesc kArpClearAllStateTable[] = {{ENTERPRISE_ROOT ".12.1.2.12.1",
                                                 "ARP Clear All State", VN_SYNTAX_INTEGER,
                                                 VN_ACCESS_READWRITE, &kOtherStartOptions},
                                                {nullptr}};
// A single writable object whose options are "other" and "start" in spirit: it is an action to set
// off, not a setting that keeps its value.
const ConfigList kArpClearAllStateLists[] = {{.table = kArpClearAllStateTable}};
const ConfigCommand kArpClearAllState{.lists = kArpClearAllStateLists};

// Agent Management > Gratuitous ARP Management > Gratuitous ARP Management Infomation
const VnSNMPVarDesc kGratuitousArpManagementInfomationTable[] = {
    {ENTERPRISE_ROOT ".12.1.2.12.2.1", "Send On IPIF Status Up", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.1.2.12.2.2", "Send On Duplicate_IP_Detected", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.1.2.12.2.3", "Gratuitous ARP Learning", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {nullptr}};
// Three independent switches that hold for the whole device. The settings for single interfaces
// are in the table command that follows.
const ConfigList kGratuitousArpManagementInfomationLists[] = {
    {.table = kGratuitousArpManagementInfomationTable}};
const ConfigCommand kGratuitousArpManagementInfomation{.lists =
                                                           kGratuitousArpManagementInfomationLists};

// Agent Management > Gratuitous ARP Management > Gratuitous ARP Table
const VnSNMPVarDesc kGratuitousArpTableTable[] = {
    {ENTERPRISE_ROOT ".12.1.2.12.2.4.1.1", "Interface Name", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.1.2.12.2.4.1.2", "Periodical Send Interval", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.1.2.12.2.4.1.3", "Trap State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.1.2.12.2.4.1.4", "Log State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr}};
// Position 1 is Periodical Send Interval, since the interface name holds position 0. Unlike the
// timeout in Basic Management, the lower bound is 0, so 0 is an accepted entry.
const ConfigFormat kGratuitousArpTableFormats[] = {{1, "%i{n0x65535l5}"}};
// The key is a text, the interface name. keyCount still is 1, because it counts key columns and
// not the OID arcs that a string index takes up.
const ConfigList kGratuitousArpTableLists[] = {{.panel = PanelKind::Table,
                                                .itemType = MVT_UMV,
                                                .keyCount = 1,
                                                .table = kGratuitousArpTableTable,
                                                .formats = kGratuitousArpTableFormats}};
const ConfigCommand kGratuitousArpTable{.lists = kGratuitousArpTableLists};

// Agent Management > FDB Clear All State
const VnSNMPVarDesc kFdbClearAllStateTable[] = {{ENTERPRISE_ROOT ".12.1.2.11.1",
                                                 "FDB Clear All State", VN_SYNTAX_INTEGER,
                                                 VN_ACCESS_READWRITE, &kOtherStartOptions},
                                                {nullptr}};
// Works like the ARP trigger, on the object in branch .11. The two are separate commands, so
// clearing one table leaves the other alone.
const ConfigList kFdbClearAllStateLists[] = {{.table = kFdbClearAllStateTable}};
const ConfigCommand kFdbClearAllState{.lists = kFdbClearAllStateLists};

// Agent Management > Trusted Host > Trusted Host Table
const VnSNMPVarDesc kTrustedHostTableTable[] = {
    {ENTERPRISE_ROOT ".12.1.2.10.1.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.1.2.10.1.1.2", "IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.1.2.10.1.1.4", "Subnet Mask", VN_SYNTAX_IPADDRESS, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.1.2.10.1.1.3", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// rowStatus is a zero-based position like the format numbers. The mask, OID column 4, is listed
// before the status, OID column 3, so that the status comes last at position 3. That it equals the
// OID column here is chance; the tables further down show the difference.
const ConfigList kTrustedHostTableLists[] = {{.panel = PanelKind::Table,
                                              .itemType = MVT_UMV,
                                              .keyCount = 1,
                                              .table = kTrustedHostTableTable,
                                              .rowStatus = 3}};
// noEdit is not the same member as the noEditButton used by the mail receivers, where a value can
// still be changed in place.
const ConfigCommand kTrustedHostTable{.lists = kTrustedHostTableLists, .noEdit = true};

// Agent Management > Trusted Host > Delete All State
const VnSNMPVarDesc kTrustedHostDeleteAllStateTable[] = {
    {ENTERPRISE_ROOT ".12.1.2.10.2", "Delete All Trusted Host", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kDeleteAllTrustedHostOptions},
    {nullptr}};
// A scalar beside the table, not a column of it, so it needs its own command. It asks the switch
// to remove the hosts in one write instead of one row at a time.
const ConfigList kTrustedHostDeleteAllStateLists[] = {{.table = kTrustedHostDeleteAllStateTable}};
const ConfigCommand kTrustedHostDeleteAllState{.lists = kTrustedHostDeleteAllStateLists};

// Time Management > System Time
const VnSNMPVarDesc kSystemTimeTable[] = {
    {ENTERPRISE_ROOT ".12.10.3", "Clock Reset On Reboot", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {ENTERPRISE_ROOT ".12.10.10.1", "Current Time", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.10.10.2", "System Up Time", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.10.10.3", "System Boot Time", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.10.10.4", "System Time Zone (-779-839)", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {nullptr}};
// The current, up and boot times are display strings, so the switch has already formatted them and
// no tick conversion is needed. The time zone is the one writable line and takes negative values.
const ConfigList kSystemTimeLists[] = {{.table = kSystemTimeTable}};
const ConfigCommand kSystemTime{.lists = kSystemTimeLists};

// System Log Management > Global Settings
const VnSNMPVarDesc kSystemLogGlobalSettingsTable[] = {
    {ENTERPRISE_ROOT ".12.12.1", "System Log Control State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.12.3.1", "Log Save Method", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kLogSaveMethodOptions},
    {ENTERPRISE_ROOT ".12.12.3.2", "Log Save Time Interval", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.12.4.1", "System Log Control Clear Log", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kOtherStartOptions},
    {nullptr}};
// Position 2 is Log Save Time Interval. It comes third in the table, after the control state and
// the save method.
const ConfigFormat kSystemLogGlobalSettingsFormats[] = {{2, "%i{n1x65535l5}"}};
// Besides lasting settings this list holds the Clear Log trigger, which uses the shared start
// options; writing it is an action.
const ConfigList kSystemLogGlobalSettingsLists[] = {
    {.table = kSystemLogGlobalSettingsTable, .formats = kSystemLogGlobalSettingsFormats}};
const ConfigCommand kSystemLogGlobalSettings{.lists = kSystemLogGlobalSettingsLists};

// SMTP Management > SMTP Information Table
const VnSNMPVarDesc kSmtpInformationTableTable[] = {
    {ENTERPRISE_ROOT ".12.29.2.1", "SMTP Send Test Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kSmtpSendTestStatusOptions},
    {nullptr}};
// Shows how the last test mail went. There is no writable line here, so the test cannot be started
// from this command.
const ConfigList kSmtpInformationTableLists[] = {{.table = kSmtpInformationTableTable}};
const ConfigCommand kSmtpInformationTable{.lists = kSmtpInformationTableLists};

// SMTP Management > Mail Receiver Table
const VnSNMPVarDesc kMailReceiverTableTable[] = {
    {ENTERPRISE_ROOT ".12.29.3.1.1.1", "SMTP Mail Receiver Address Index", VN_SYNTAX_INTEGER,
     VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.29.3.1.1.2", "SMTP Mail Receiver Address", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.29.3.1.1.3", "SMTP Mail Receiver Address State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kRowStatusCreateDestroyOptions},
    {nullptr}};
// Position 2 is the address state, whose OID column is 3: the count starts at 0 and goes by the
// lines of the table. The state uses the create and destroy options instead of the full row status
// list of the trusted hosts.
const ConfigList kMailReceiverTableLists[] = {{.panel = PanelKind::Table,
                                               .itemType = MVT_UMV,
                                               .keyCount = 1,
                                               .table = kMailReceiverTableTable,
                                               .rowStatus = 2}};
// The receiver address of a row can be changed in place (double click);
// only the "Edit" button is left out.
const ConfigCommand kMailReceiverTable{.lists = kMailReceiverTableLists, .noEditButton = true};

// Cable Diagnostics
const VnSNMPVarDesc kCableDiagnosticsTable[] = {
    {ENTERPRISE_ROOT ".12.58.1.1.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.58.1.1.1.2", "Port Type", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPortTypeOptions},
    {ENTERPRISE_ROOT ".12.58.1.1.1.3", "Link Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kLinkStatusOptions},
    {ENTERPRISE_ROOT ".12.58.1.1.1.4", "Pair1 Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPairStatusOptions},
    {ENTERPRISE_ROOT ".12.58.1.1.1.5", "Pair2 Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPairStatusOptions},
    {ENTERPRISE_ROOT ".12.58.1.1.1.6", "Pair3 Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPairStatusOptions},
    {ENTERPRISE_ROOT ".12.58.1.1.1.7", "Pair4 Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPairStatusOptions},
    {ENTERPRISE_ROOT ".12.58.1.1.1.8", "Pair1 Length", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.58.1.1.1.9", "Pair2 Length", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.58.1.1.1.10", "Pair3 Length", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.58.1.1.1.11", "Pair4 Length", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.58.1.1.1.12", "Action", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kCableDiagnosticsActionOptions},
    {ENTERPRISE_ROOT ".12.58.1.1.1.13", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kCableDiagnosticsStatusOptions},
    {nullptr}};
// Action is the one writable column; the rest of a port's row is what the switch reports. A test
// is asked for through Action, and Status tells whether the pair results and lengths come from a
// finished run.
const ConfigList kCableDiagnosticsLists[] = {{.panel = PanelKind::Table,
                                              .itemType = MVT_FMV,
                                              .keyCount = 1,
                                              .table = kCableDiagnosticsTable}};
// The four pairs take two columns each, statuses first and lengths after them, so the length of a
// pair stands four columns after its status.
const ConfigCommand kCableDiagnostics{.lists = kCableDiagnosticsLists};

// IF-MIB > IfX Table
const VnSNMPVarDesc kIfXTableTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "IF Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.31.1.1.1.1", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.2", "Multicast Packets Received", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.3", "Broadcast Packets Received", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.4", "Multicast Packets Sended", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.5", "Broadcast Packets Sended", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.6", "Octets Received", VN_SYNTAX_COUNTER64, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.7", "Unicast Packets Received", VN_SYNTAX_COUNTER64, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.8", "Multicast Packets Received", VN_SYNTAX_COUNTER64,
     VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.9", "Broadcast Packets Received", VN_SYNTAX_COUNTER64,
     VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.10", "Octets Sended", VN_SYNTAX_COUNTER64, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.11", "Unicast Packets Sended", VN_SYNTAX_COUNTER64, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.12", "Multicast Packets Sended", VN_SYNTAX_COUNTER64,
     VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.13", "Broadcast Packets Sended", VN_SYNTAX_COUNTER64,
     VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.14", "Link Up Down Trap State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {"1.3.6.1.2.1.31.1.1.1.15", "High Speed", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {"1.3.6.1.2.1.31.1.1.1.17", "Connector Present", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTrueFalseOptions},
    {"1.3.6.1.2.1.31.1.1.1.18", "Alias", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time Count", VN_SYNTAX_TIMETICKS,
     VN_ACCESS_READONLY},
    {nullptr}};
// The key comes from ifTable, because ifXTable extends that table and has no index column of its
// own; both share the interface index. Some captions occur twice: "Multicast Packets Received" is
// first the 32-bit counter in column 2 and then the 64-bit one in column 8.
const ConfigList kIfXTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kIfXTableTable}};
// Columns 6 to 13 are Counter64, a type that SNMPv1 cannot carry, so this command has to ask for
// version 2c. No other command in this file reads 64-bit counters or sets this flag.
const ConfigCommand kIfXTable{.lists = kIfXTableLists, .height = 450, .v2c = true};

// Ping > Max Concurrent Requests
const VnSNMPVarDesc kPingMaxConcurrentRequestsTable[] = {
    {"1.3.6.1.2.1.80.1.1", "Max Concurrent Requests", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {nullptr}};
// A scalar that stands outside the ping tables, so it gets a command of its own with the default
// panel.
const ConfigList kPingMaxConcurrentRequestsLists[] = {{.table = kPingMaxConcurrentRequestsTable}};
const ConfigCommand kPingMaxConcurrentRequests{.lists = kPingMaxConcurrentRequestsLists};

// Ping > Control Table
const VnSNMPVarDesc kPingControlTableTable[] = {
    {"1.3.6.1.2.1.80.1.2.1.1", "Owner Index", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.80.1.2.1.2", "Test Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.80.1.2.1.4", "Target Address", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.80.1.2.1.6", "Time Out", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.80.1.2.1.7", "Probe Count", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.80.1.2.1.8", "Admin Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {"1.3.6.1.2.1.80.1.2.1.23", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr}};
// Two leading key lines, owner and test name, identify a row together: one owner may have several
// tests, and two owners may use the same test name. Row Status is at position 6 though its OID
// column is 23, since the table lists only some of the columns.
const ConfigList kPingControlTableLists[] = {{.panel = PanelKind::Table,
                                              .itemType = MVT_UMV,
                                              .keyCount = 2,
                                              .table = kPingControlTableTable,
                                              .rowStatus = 6}};
// As with the trusted hosts, noEdit is set although the columns are writable: the values are still
// needed to create a row.
const ConfigCommand kPingControlTable{.lists = kPingControlTableLists, .noEdit = true};

// Ping > Results Table
const VnSNMPVarDesc kPingResultsTableTable[] = {
    {"", "Owner Index", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"", "Test Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.80.1.3.1.1", "Operational Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kEnabledDisabledOptions},
    {"1.3.6.1.2.1.80.1.3.1.2", "IP Target Address Type", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kIpTargetAddressTypeOptions},
    {"1.3.6.1.2.1.80.1.3.1.3", "IP Target Address", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.4", "Min RTT", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.5", "Max RTT", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.6", "Average Rtt", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.7", "Probe Responses", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.8", "Sent Probes", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.9", "RTT Sum Of Squares", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.80.1.3.1.10", "Last Good Probe", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr}};
// The standard results table has no index columns of its own. Its rows are indexed by the owner
// and test name of the control table, so the two key lines must keep the same order as there for
// the row keys to be read correctly.
const ConfigList kPingResultsTableLists[] = {{.panel = PanelKind::Table,
                                              .itemType = MVT_UMV,
                                              .keyCount = 2,
                                              .table = kPingResultsTableTable}};
// Results are read-only and appear for tests defined in the control table, so this command has
// neither a row status position nor an edit flag.
const ConfigCommand kPingResultsTable{.lists = kPingResultsTableLists};

// Trace Route > Max Concurrent Requests
const VnSNMPVarDesc kTraceRouteMaxConcurrentRequestsTable[] = {
    {"1.3.6.1.2.1.81.1.1", "Max Concurrent Requests", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {nullptr}};
// Has the same caption as the ping object but lies in the trace route branch, 81 instead of 80.
// The titles in the menu lines tell the two windows apart.
const ConfigList kTraceRouteMaxConcurrentRequestsLists[] = {
    {.table = kTraceRouteMaxConcurrentRequestsTable}};
const ConfigCommand kTraceRouteMaxConcurrentRequests{.lists =
                                                         kTraceRouteMaxConcurrentRequestsLists};

// Trace Route > Control Table
const VnSNMPVarDesc kTraceRouteControlTableTable[] = {
    {"1.3.6.1.2.1.81.1.2.1.1", "Owner Index", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.81.1.2.1.2", "Test Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.81.1.2.1.4", "Target Address", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.7", "Time Out", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.8", "Probes Per Hop", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.9", "Port", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.10", "Max TTL", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.3.6.1.2.1.81.1.2.1.21", "Admin Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {"1.3.6.1.2.1.81.1.2.1.27", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr}};
// Adding Port and Max TTL moves Row Status to position 8, against 6 for ping. Its OID column is
// 27, which again has no bearing on this number. Both numbers have to follow if a column is added
// before the status.
const ConfigList kTraceRouteControlTableLists[] = {{.panel = PanelKind::Table,
                                                    .itemType = MVT_UMV,
                                                    .keyCount = 2,
                                                    .table = kTraceRouteControlTableTable,
                                                    .rowStatus = 8}};
// Set up like the ping control table: rows are made and removed through the row status, with
// editing turned off.
const ConfigCommand kTraceRouteControlTable{.lists = kTraceRouteControlTableLists, .noEdit = true};

// Trace Route > Result Table
const VnSNMPVarDesc kTraceRouteResultTableTable[] = {
    {"", "Owner Index", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"", "Test Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.2.1.81.1.3.1.1", "Operational Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kEnabledDisabledOptions},
    {"1.3.6.1.2.1.81.1.3.1.2", "Current Hop Count", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.81.1.3.1.3", "Current Probe Count", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.81.1.3.1.4", "IP Target Address Type", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kIpTargetAddressTypeOptions},
    {"1.3.6.1.2.1.81.1.3.1.5", "IP Target Address", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.81.1.3.1.6", "Test Attempts", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.81.1.3.1.7", "Test Successes", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.3.6.1.2.1.81.1.3.1.8", "Last Good Path", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr}};
// Keyed like the ping results, by the owner and test name of the matching control row. It reports
// hop and probe progress instead of round trip times.
const ConfigList kTraceRouteResultTableLists[] = {{.panel = PanelKind::Table,
                                                   .itemType = MVT_UMV,
                                                   .keyCount = 2,
                                                   .table = kTraceRouteResultTableTable}};
const ConfigCommand kTraceRouteResultTable{.lists = kTraceRouteResultTableLists};

// Save Changes
const VnSNMPVarDesc kSaveChangesTable[] = {{ENTERPRISE_ROOT ".12.1.2.6", "Save", VN_SYNTAX_INTEGER,
                                            VN_ACCESS_READWRITE, &kBasicManagementSaveOptions},
                                           {nullptr}};
// This is the same switch object, with the same options, as the Save line at position 2 of Basic
// Management. A change to its OID or access has to be made in both tables.
const ConfigList kSaveChangesLists[] = {{.table = kSaveChangesTable}};
// Unlike Basic Management, this command leaves the timeout at its default.
const ConfigCommand kSaveChanges{.lists = kSaveChangesLists};

// The menu tree is written as a flat list in display order. A line belongs to the nearest earlier
// line of smaller depth, so "Trusted Host Table" at depth 3 lies under "Trusted Host" at depth 2,
// and moving a line can change its parent. Lines without a kind are headings. Config lines point
// to a command above, Window and External lines name a target, and Reboot, the Special one, has
// neither. A title is given where it differs from the caption. Designated members must follow
// their declaration order.
const MenuLine kBasicConfigurationMenuLines[] = {
    {.depth = 0, .caption = "Basic Configuration"},
    {.depth = 1, .caption = "Device Management"},
    {.depth = 2,
     .caption = "Alarm Link Settings",
     .kind = MenuKind::Config,
     .title = "Device Alarm Link Settings",
     .config = &kAlarmLinkSettings},
    {.depth = 1, .caption = "Agent Management"},
    {.depth = 2,
     .caption = "Basic Information",
     .kind = MenuKind::Config,
     .config = &kBasicInformation},
    {.depth = 2,
     .caption = "MIB Capabilities",
     .kind = MenuKind::Config,
     .config = &kMibCapabilities},
    {.depth = 2,
     .caption = "Basic Management",
     .kind = MenuKind::Config,
     .config = &kBasicManagement},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2,
     .caption = "CPU Utilization",
     .kind = MenuKind::Config,
     .config = &kCpuUtilization},
    {.depth = 2,
     .caption = "DRAM Utilization",
     .kind = MenuKind::Config,
     .title = "DRAM Utilization Table",
     .config = &kDramUtilization},
    {.depth = 2,
     .caption = "Flash Utilization Table\n",
     .kind = MenuKind::Config,
     .config = &kFlashUtilizationTable},
    {.depth = 2,
     .caption = "Port Utilization",
     .kind = MenuKind::Config,
     .title = "Port Utilization Table",
     .config = &kPortUtilization},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2,
     .caption = "Agent Supported Update Files",
     .kind = MenuKind::Window,
     .target = "TfrmAgentSupportedUpdateFiles"},
    {.depth = 2,
     .caption = "Multiple Image Management",
     .kind = MenuKind::Config,
     .config = &kMultipleImageManagement},
    {.depth = 2,
     .caption = "Console Mode Control",
     .kind = MenuKind::Config,
     .config = &kConsoleModeControl},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2,
     .caption = "ARP Clear All State",
     .kind = MenuKind::Config,
     .config = &kArpClearAllState},
    {.depth = 2, .caption = "Gratuitous ARP Management"},
    {.depth = 3,
     .caption = "Gratuitous ARP Management Infomation",
     .kind = MenuKind::Config,
     .title = "Gratuitous ARP Management Information",
     .config = &kGratuitousArpManagementInfomation},
    {.depth = 3,
     .caption = "Gratuitous ARP Table",
     .kind = MenuKind::Config,
     .title = "Gratuitous ARP Management Table",
     .config = &kGratuitousArpTable},
    {.depth = 2,
     .caption = "FDB Clear All State",
     .kind = MenuKind::Config,
     .config = &kFdbClearAllState},
    {.depth = 2, .caption = "Trusted Host"},
    {.depth = 3,
     .caption = "Trusted Host Table",
     .kind = MenuKind::Config,
     .config = &kTrustedHostTable},
    {.depth = 3,
     .caption = "Delete All State",
     .kind = MenuKind::Config,
     .title = "Delete All Trusted Host",
     .config = &kTrustedHostDeleteAllState},
    {.depth = 1, .caption = "Time Management"},
    {.depth = 2, .caption = "Current Time", .kind = MenuKind::Window, .target = "TCurrentTimeForm"},
    {.depth = 2, .caption = "System Time", .kind = MenuKind::Config, .config = &kSystemTime},
    {.depth = 2, .caption = "Network Time", .kind = MenuKind::Window, .target = "TfrmNetwroktime"},
    {.depth = 2, .caption = "Summer Time", .kind = MenuKind::Window, .target = "TfrmSummerTime"},
    {.depth = 1, .caption = "System Log Management"},
    {.depth = 2,
     .caption = "Global Settings",
     .kind = MenuKind::Config,
     .title = "System Log Mangement",
     .config = &kSystemLogGlobalSettings},
    {.depth = 2,
     .caption = "Host Table",
     .kind = MenuKind::Window,
     .target = "TSystemLogServerForm",
     .title = "System Log Host Table"},
    {.depth = 1, .caption = "SMTP Management"},
    {.depth = 2,
     .caption = "Global Settings",
     .kind = MenuKind::Window,
     .target = "TSMTPControlForm",
     .ownCaption = true},
    {.depth = 2,
     .caption = "SMTP Information Table",
     .kind = MenuKind::Config,
     .config = &kSmtpInformationTable},
    {.depth = 2,
     .caption = "Mail Receiver Table",
     .kind = MenuKind::Config,
     .title = "SMTP Mail Receiver Table",
     .config = &kMailReceiverTable},
    {.depth = 1,
     .caption = "Cable Diagnostics",
     .kind = MenuKind::Config,
     .title = "Cable Diagnostics Table",
     .config = &kCableDiagnostics},
    {.depth = 1, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 1, .caption = "IF-MIB"},
    {.depth = 2,
     .caption = "General Table",
     .kind = MenuKind::External,
     .target = "/TIFMib_LastChangeTable"},
    {.depth = 2, .caption = "IfX Table", .kind = MenuKind::Config, .config = &kIfXTable},
    {.depth = 1, .caption = "MIB II"},
    {.depth = 2,
     .caption = "System Information",
     .kind = MenuKind::External,
     .target = "/TMIB_Info"},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2, .caption = "IF Table", .kind = MenuKind::External, .target = "/TMIB_IFTable"},
    {.depth = 2,
     .caption = "IF Counters",
     .kind = MenuKind::External,
     .target = "/TMIB_IFCounters"},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2, .caption = "IP Table", .kind = MenuKind::External, .target = "/TMIB_IPTable"},
    {.depth = 2,
     .caption = "IP Counters",
     .kind = MenuKind::External,
     .target = "/TMIB_IPCounters"},
    {.depth = 2, .caption = "IP Routing", .kind = MenuKind::External, .target = "/TMIB_IPRouting"},
    {.depth = 2,
     .caption = "IP Address Table",
     .kind = MenuKind::External,
     .target = "/TMIB_IPAddress"},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2,
     .caption = "ICMP Counters",
     .kind = MenuKind::External,
     .target = "/TMIB_ICMPCounters"},
    {.depth = 2,
     .caption = "UDP Counters",
     .kind = MenuKind::External,
     .target = "/TMIB_UDPCounters"},
    {.depth = 2,
     .caption = "SNMP Counters",
     .kind = MenuKind::External,
     .target = "/TMIB_SNMPCounters"},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2,
     .caption = "ARP Table",
     .kind = MenuKind::Window,
     .target = "TARPConfigForm",
     .title = "ARP"},
    {.depth = 1, .caption = "EtherLike-MIB"},
    {.depth = 2,
     .caption = "Dot3 Statistics",
     .kind = MenuKind::External,
     .target = "/TEthernetLike_dot3StatsTable"},
    {.depth = 2,
     .caption = "Dot3 Control Table",
     .kind = MenuKind::Window,
     .target = "Tdot3ControlForm"},
    {.depth = 2,
     .caption = "Dot3 Pause Table",
     .kind = MenuKind::Window,
     .target = "Tdot3PauseForm"},
    {.depth = 1, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 1, .caption = "Ping"},
    {.depth = 2,
     .caption = "Max Concurrent Requests",
     .kind = MenuKind::Config,
     .title = "Ping Max Concurrent Requests",
     .config = &kPingMaxConcurrentRequests},
    {.depth = 2,
     .caption = "Control Table",
     .kind = MenuKind::Config,
     .title = "Ping Control Table",
     .config = &kPingControlTable},
    {.depth = 2,
     .caption = "Results Table",
     .kind = MenuKind::Config,
     .title = "Ping Results Table",
     .config = &kPingResultsTable},
    {.depth = 1, .caption = "Trace Route"},
    {.depth = 2,
     .caption = "Max Concurrent Requests",
     .kind = MenuKind::Config,
     .title = "Trace Route Max Concurrent Requests",
     .config = &kTraceRouteMaxConcurrentRequests},
    {.depth = 2,
     .caption = "Control Table",
     .kind = MenuKind::Config,
     .title = "Trace Route Control Table",
     .config = &kTraceRouteControlTable},
    {.depth = 2,
     .caption = "Result Table",
     .kind = MenuKind::Config,
     .title = "Trace Route Results Table",
     .config = &kTraceRouteResultTable},
    {.depth = 1, .caption = "Save Changes", .kind = MenuKind::Config, .config = &kSaveChanges},
    {.depth = 1, .caption = "Reboot", .kind = MenuKind::Special},
};

} // namespace

// The one name here visible outside the file. The lines and the commands they point to have static
// storage, so pointers to them stay valid after the return.
MenuArea BasicConfigurationMenu() { return kBasicConfigurationMenuLines; }
