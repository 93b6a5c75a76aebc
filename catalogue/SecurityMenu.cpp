// The "Security" menu: 802.1X, RADIUS, AAC, SSH and SSL, the safeguard engine,
// IP-MAC binding, DoS prevention, MAC-based access and DHCP server screening.
#include "catalogue/CatalogueAreas.h"
#include "catalogue/CommonOptions.h"

namespace {

// Holds the switch's security settings as constant tables: value labels first, then a block for
// each configurable page, then the menu tree and the accessor that returns it. A menu line either
// names a window or points to a ConfigCommand, which leads through a ConfigList to the SNMP
// variables, and an integer variable may point on to an option list for its labels. A name must be
// declared before its address is taken, so the order from labels to menu has to stay. The pages
// share option lists, so changing a label can affect several of them.
const VnOptionPair kAuthticationProtocolPairs[] = {{2, "Local"}, {4, "Radius Eap"}, {0, nullptr}};
// Just 2 and 4 have labels, which shows that the numbers are values of the device object and not
// positions in the array. Code that offers these choices must write the pair's number, not the
// index of the chosen line: Radius Eap is the second choice but has the value 4.
const VnOptionList kAuthticationProtocolOptions(kAuthticationProtocolPairs);
const VnOptionPair kAuthticationModePairs[] = {{1, "portBase"}, {2, "macBase"}, {0, nullptr}};
const VnOptionList kAuthticationModeOptions(kAuthticationModePairs);
// These are the states of the 802.1X authenticator state machine. Both the port configuration
// page, where the state belongs to a port, and the MAC-based state table, where it belongs to a
// MAC address on a port, label their values with this list, so an edit here shows in both.
const VnOptionPair kPaeStatePairs[] = {
    {1, "initialize"},    {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"},
    {5, "authenticated"}, {6, "aborting"},     {7, "held"},       {8, "forceAuth"},
    {9, "forceUnauth"},   {0, nullptr}};
const VnOptionList kPaeStateOptions(kPaeStatePairs);
// The numbers do not follow the course of an exchange: idle and initialize come last, as 6 and 7,
// after the outcomes success, fail and timeout. Comparing values by size to judge progress would
// therefore be wrong. The list serves the same two pages as the PAE states.
const VnOptionPair kBackendStatePairs[] = {{1, "request"},    {2, "response"}, {3, "success"},
                                           {4, "fail"},       {5, "timeout"},  {6, "idle"},
                                           {7, "initialize"}, {0, nullptr}};
const VnOptionList kBackendStateOptions(kBackendStatePairs);
// Here 0 is a real value, both, and it is the first entry. The closing entry has the number 0 as
// well, so the end of the list can be told only by the null label. A loop that stopped at number 0
// would find no options at all.
const VnOptionPair kAdministrativeControlledDirectionsPairs[] = {
    {0, "both"}, {1, "in"}, {0, nullptr}};
// Used by two neighbouring columns of the port page: the administrative direction, which can be
// written, and the operational one, which is read-only and shows what is in force. Sharing the
// list keeps their labels comparable.
const VnOptionList
    kAdministrativeControlledDirectionsOptions(kAdministrativeControlledDirectionsPairs);
// The resulting state of a port, read-only wherever it is used. It is shown for whole ports on the
// port configuration page and for single MAC addresses in the MAC-based state table.
const VnOptionPair kPortStatusPairs[] = {{1, "authorized"}, {2, "unauthorized"}, {0, nullptr}};
const VnOptionList kPortStatusOptions(kPortStatusPairs);
// This is the requested control, while kPortStatusPairs labels the result. The two forced values
// fix the port's state whatever a client does, and auto leaves it to the authentication exchange.
// The lists must not be swapped: 1 means forceUnauthorized here but authorized in the status list,
// so the same number would read as its opposite.
const VnOptionPair kPortControlPairs[] = {
    {1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {0, nullptr}};
const VnOptionList kPortControlOptions(kPortControlPairs);
// Tells whether a session was authenticated by a remote server or by the switch itself. The
// per-port and the per-MAC session pages both use it, read-only.
const VnOptionPair kAuthenticMethodPairs[] = {
    {1, "remoteAuthServer"}, {2, "localAuthServer"}, {0, nullptr}};
const VnOptionList kAuthenticMethodOptions(kAuthenticMethodPairs);
// The value 999 lies far outside the run of 1 to 7, so a label has to be found by comparing
// numbers and not by using the value as an array index. It marks a session that is still open, and
// so is the one entry that is not a reason for ending.
const VnOptionPair kTerminateCausePairs[] = {{1, "supplicantLogoff"},
                                             {2, "portFailure"},
                                             {3, "supplicantRestart"},
                                             {4, "reauthFailed"},
                                             {5, "authControlForceUnauth"},
                                             {6, "portReInit"},
                                             {7, "portAdminDisabled"},
                                             {999, "notTerminatedYet"},
                                             {0, nullptr}};
const VnOptionList kTerminateCauseOptions(kTerminateCausePairs);
// Labels the index column of the RADIUS server table. There are names for the indexes 1, 2 and 3;
// a further server would need its own entry ahead of the closing one.
const VnOptionPair kRadiusServerTableIndexPairs[] = {{1, "RadiusServerIndex-first"},
                                                     {2, "RadiusServerIndex-second"},
                                                     {3, "RadiusServerIndex-third"},
                                                     {0, nullptr}};
const VnOptionList kRadiusServerTableIndexOptions(kRadiusServerTableIndexPairs);
const VnOptionPair kPortCapabilitiesPairs[] = {{1, "none"}, {2, "authenticator"}, {0, nullptr}};
const VnOptionList kPortCapabilitiesOptions(kPortCapabilitiesPairs);
// Labels eight columns of the server group table, one protocol for each of the eight address
// slots. none is an ordinary value, 5, and has nothing to do with the closing entry, so it must
// keep its label.
const VnOptionPair kServerProtocolPairs[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"},
                                             {4, "RADIUS"}, {5, "none"},    {6, "other"},
                                             {0, nullptr}};
const VnOptionList kServerProtocolOptions(kServerProtocolPairs);
// The value is the interval itself in minutes: 10, 30 or 60. 0 stands for never and, as with the
// controlled directions, has the same number as the closing entry, so the null label has to mark
// the end.
const VnOptionPair kSessionKeyRekeyingPairs[] = {
    {0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}, {0, nullptr}};
const VnOptionList kSessionKeyRekeyingOptions(kSessionKeyRekeyingPairs);
// other takes the number 1, which moves enable to 2 and disable to 3. This differs from lists such
// as kDoSControlStatePairs, where enable is 1 and disable is 2.
const VnOptionPair kAllPortStatePairs[] = {
    {1, "other"}, {2, "enable"}, {3, "disable"}, {0, nullptr}};
const VnOptionList kAllPortStateOptions(kAllPortStatePairs);
// The per-port form of the binding state. It agrees with kAllPortStatePairs on 1, 2 and 3, except
// that 2 is the strict form of enable; the loose form has the number 4, after disable. A test for
// an enabled port therefore has to accept both 2 and 4, not a range.
const VnOptionPair kPortStateControlStatePairs[] = {
    {1, "other"}, {2, "enable-strict"}, {3, "disable"}, {4, "enable-loose"}, {0, nullptr}};
const VnOptionList kPortStateControlStateOptions(kPortStateControlStatePairs);
const VnOptionPair kPortStateControlModePairs[] = {{1, "arp"}, {2, "acl"}, {0, nullptr}};
const VnOptionList kPortStateControlModeOptions(kPortStateControlModePairs);
const VnOptionPair kLearningStatusPairs[] = {{1, "normal"}, {2, "stop"}, {0, nullptr}};
const VnOptionList kLearningStatusOptions(kLearningStatusPairs);
// Here the inactive state has the lower number, 1, and active is 2, the reverse of the order in
// the enable and disable lists for DoS prevention. The column that uses it is read-only.
const VnOptionPair kDhcpSnoopTableStatusPairs[] = {{1, "inactive"}, {2, "active"}, {0, nullptr}};
const VnOptionList kDhcpSnoopTableStatusOptions(kDhcpSnoopTableStatusPairs);
// The labels begin at 2, so a value of 1 read from the device has no label here. The numbers have
// to stay as they are; renumbering from 1 would turn a blockByAddrBind entry, 2, into delete.
const VnOptionPair kBlockedTableTypePairs[] = {{2, "blockByAddrBind"}, {3, "delete"}, {0, nullptr}};
const VnOptionList kBlockedTableTypeOptions(kBlockedTableTypePairs);
// In this list other comes last, as 3, and enable is 1, whereas kAllPortStatePairs puts other at 1
// and enable at 2. The labels are the same three words, but using one list for the other's object
// would show and write the wrong state.
const VnOptionPair kDoSTrapLogPairs[] = {{1, "enable"}, {2, "disable"}, {3, "other"}, {0, nullptr}};
const VnOptionList kDoSTrapLogOptions(kDoSTrapLogPairs);
// The entries 1 to 7 repeat kDoSAttackTypePairs number for number, so a counter is cleared under
// the same value that identifies its attack type in the control table. 8 clears them all, and 9 is
// the value other. If an attack type is added, the two lists have to be extended together, and 8
// is already taken here.
const VnOptionPair kDoSClearCountersPairs[] = {{1, "land-attack"},
                                               {2, "blat-attack"},
                                               {3, "smurf-attack"},
                                               {4, "tcp-null-scan"},
                                               {5, "tcp-xmascan"},
                                               {6, "tcp-synfin"},
                                               {7, "tcp-syn-srcport-less-1024"},
                                               {8, "all"},
                                               {9, "other"},
                                               {0, nullptr}};
const VnOptionList kDoSClearCountersOptions(kDoSClearCountersPairs);
// Labels the key column of the DoS control table, where each row stands for one attack type. It
// leaves out all and other from the clearing list, since they are not types and have no row.
const VnOptionPair kDoSAttackTypePairs[] = {{1, "land-attack"},
                                            {2, "blat-attack"},
                                            {3, "smurf-attack"},
                                            {4, "tcp-null-scan"},
                                            {5, "tcp-xmascan"},
                                            {6, "tcp-synfin"},
                                            {7, "tcp-syn-srcport-less-1024"},
                                            {0, nullptr}};
const VnOptionList kDoSAttackTypeOptions(kDoSAttackTypePairs);
const VnOptionPair kDoSControlStatePairs[] = {{1, "enable"}, {2, "disable"}, {0, nullptr}};
const VnOptionList kDoSControlStateOptions(kDoSControlStatePairs);
// Chooses what happens to a matching frame. The Mirror Port, Mirror Priority and Mirror RX Rate
// columns of the control table go with the value 2, mirror.
const VnOptionPair kActionTypePairs[] = {{1, "drop"}, {2, "mirror"}, {0, nullptr}};
const VnOptionList kActionTypeOptions(kActionTypePairs);
// The state of one MAC address on one port in MAC-based access. blocked is 5, the highest number,
// and is a different outcome from authenticated, 4, so a test such as "at least 4" would count
// blocked clients as authenticated.
const VnOptionPair kMbaPortStatusPairs[] = {{1, "unconnected"},    {2, "connecting"},
                                            {3, "authenticating"}, {4, "authenticated"},
                                            {5, "blocked"},        {0, nullptr}};
const VnOptionList kMbaPortStatusOptions(kMbaPortStatusPairs);
const VnOptionPair kMbaPortModePairs[] = {{1, "port_based"}, {2, "host_based"}, {0, nullptr}};
const VnOptionList kMbaPortModeOptions(kMbaPortModePairs);
// The values are codes and not minutes: 1, 2 and 3 stand for 1, 5 and 30 minutes. This is unlike
// kSessionKeyRekeyingPairs, where the number is the interval itself, so the value 3 must not be
// read as three minutes.
const VnOptionPair kIllegalServerLogSuppressDurationPairs[] = {
    {1, "duration_1min"}, {2, "duration_5min"}, {3, "duration_30min"}, {0, nullptr}};
const VnOptionList kIllegalServerLogSuppressDurationOptions(kIllegalServerLogSuppressDurationPairs);

// Authentication Mode Settings
const VnSNMPVarDesc kAuthenticationModeSettingsTable[] = {
    {ENTERPRISE_ROOT ".12.3.1.1", "Authtication Protocol", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAuthticationProtocolOptions},
    {ENTERPRISE_ROOT ".12.3.1.2", "Authtication Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAuthticationModeOptions},
    {ENTERPRISE_ROOT ".12.3.1.3", "Authtication State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr}};
const ConfigList kAuthenticationModeSettingsLists[] = {{.table = kAuthenticationModeSettingsTable}};
const ConfigCommand kAuthenticationModeSettings{.lists = kAuthenticationModeSettingsLists};

// 802.1X > Configuration
const VnSNMPVarDesc kDot1xConfigurationTable[] = {{"1.0.8802.1.1.1.1.1.1", "Authentication Control",
                                                   VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
                                                   &kEnabledDisabledOptions},
                                                  {nullptr}};
const ConfigList kDot1xConfigurationLists[] = {{.table = kDot1xConfigurationTable}};
const ConfigCommand kDot1xConfiguration{.lists = kDot1xConfigurationLists};

// 802.1X > Port Table
const VnSNMPVarDesc kDot1xPortTableTable[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", VN_SYNTAX_BITSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.1.2.1.4", "Initialize", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {"1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {nullptr}};
// Port Number is the only key. Initialize and Reauthenticate are triggers in the 802.1X standard:
// writing true starts the operation on that port, so what is written is a request and not a
// setting that stays. Capabilities is a bit string, which can have several bits set at once, and
// so has no option list.
const ConfigList kDot1xPortTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kDot1xPortTableTable}};
const ConfigCommand kDot1xPortTable{.lists = kDot1xPortTableLists};

// 802.1X > Port Configuration
const VnSNMPVarDesc kPortConfigurationTable[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.1.1.1", "PAE State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPaeStateOptions},
    {"1.0.8802.1.1.1.1.2.1.1.2", "Backend State", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kBackendStateOptions},
    {"1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdministrativeControlledDirectionsOptions},
    {"1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kAdministrativeControlledDirectionsOptions},
    {"1.0.8802.1.1.1.1.2.1.1.5", "Port Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kPortStatusOptions},
    {"1.0.8802.1.1.1.1.2.1.1.6", "Port Control", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kPortControlOptions},
    {"1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.8", "TX Period", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.9", "Supp Timeout", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.11", "Max Request", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.12", "ReAuthenticate Period", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {"1.0.8802.1.1.1.1.2.1.1.13", "ReAuthenticate Enabled", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kTrueFalseOptions},
    {nullptr}};
// The leading numbers are row positions counted from 0 with the key included: Quiet Period is row
// 7, TX Period 8, Supp Timeout 9, Server Timeout 10, Max Request 11 and ReAuthenticate Period 12.
// Max Request has the narrow pattern with 10, and Quiet Period is the one that starts from 0. A
// row inserted above them would move these patterns onto the wrong fields unless the numbers move
// too.
const ConfigFormat kPortConfigurationFormats[] = {{7, "%i{n0x65535l5}"}, {8, "%i{n1x65535l5}"},
                                                  {9, "%i{n1x65535l5}"}, {10, "%i{n1x65535l5}"},
                                                  {11, "%i{n1x10l2}"},   {12, "%i{n1x65535l5}"}};
// The key row takes its OID from the port table, ending in .1.2.1.1, while the other rows belong
// to a separate table under .2.1.1. The two can share a row because both are indexed by port
// number. Rows 3, 6 and 13 are chosen from option lists, so they are writable without needing a
// format.
const ConfigList kPortConfigurationLists[] = {{.panel = PanelKind::Table,
                                               .itemType = MVT_UMV,
                                               .keyCount = 1,
                                               .table = kPortConfigurationTable,
                                               .formats = kPortConfigurationFormats}};
const ConfigCommand kPortConfiguration{.lists = kPortConfigurationLists};

// 802.1X > Port Statistics
const VnSNMPVarDesc kPortStatisticsTable[] = {
    {"1.0.8802.1.1.1.1.1.2.1.1", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Response/IP Frames RX", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Request/ID Frames TX", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames RX", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", VN_SYNTAX_MACADDRESS,
     VN_ACCESS_READONLY},
    {nullptr}};
// The port number again comes from the port table, and the statistics lie under .2.2.1. The
// columns are read-only. The frame counts are SNMP counters, which run on and wrap back to 0 after
// their maximum, so a rate has to come from the difference between two readings. The last two rows
// are not counts but the version and source address of the latest frame.
const ConfigList kPortStatisticsLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kPortStatisticsTable}};
const ConfigCommand kPortStatistics{.lists = kPortStatisticsLists};

// 802.1X > Port Diagnostics
const VnSNMPVarDesc kPortDiagnosticsTable[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.2", "EAP Logoffs While Connecting", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.4", "Authentication Success While Authenticating", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.5", "Authentication Timeouts While Authenticating", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.6", "Authentication Fail While Authenticating", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.7", "Authentication Reauths While Authenticating", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.8", "Authentication EAP Starts While Authenticating",
     VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.9", "Authentication EAP Logoff While Authenticating",
     VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.10", "Authentication Reauths While Authenticated", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.11", "Authentication EAP Starts While Authenticated",
     VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.12", "Authentication EAP Logoff While Authenticated",
     VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.16", "Backend Non Nak Responses From Supplicant", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.17", "Backend Authentication Successes", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.3.1.18", "Backend Authentication Fails", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {nullptr}};
// With the port number as row 0, the position of a counter equals the last number of its OID:
// Backend Responses is row 13 and ends in .13. That holds only while the key is the first and only
// row ahead of the counters. Rows 1 to 12 count events of the authenticator state machine and 13
// to 18 those of the backend.
const ConfigList kPortDiagnosticsLists[] = {{.panel = PanelKind::Table,
                                             .itemType = MVT_UMV,
                                             .keyCount = 1,
                                             .table = kPortDiagnosticsTable}};
const ConfigCommand kPortDiagnostics{.lists = kPortDiagnosticsLists};

// 802.1X > Port Session Statistics
const VnSNMPVarDesc kPortSessionStatisticsTable[] = {
    {"", "Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.0.8802.1.1.1.1.2.4.1.1", "Octets RX", VN_SYNTAX_COUNTER64, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.2", "Octets TX", VN_SYNTAX_COUNTER64, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.3", "Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.4", "Frames TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.5", "ID", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.6", "Authentic Method", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kAuthenticMethodOptions},
    {"1.0.8802.1.1.1.1.2.4.1.7", "Time", VN_SYNTAX_TIMETICKS, VN_ACCESS_READONLY},
    {"1.0.8802.1.1.1.1.2.4.1.8", "Terminate Cause", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTerminateCauseOptions},
    {"1.0.8802.1.1.1.1.2.4.1.9", "User Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr}};
// One row for each port, with the port number as key. Octets are 64-bit counters, while frames are
// ordinary counters, so on a busy port the frame count can wrap long before the octet count does.
// ID, user name and terminate cause describe the session and are read-only like the rest.
const ConfigList kPortSessionStatisticsLists[] = {{.panel = PanelKind::Table,
                                                   .itemType = MVT_FMV,
                                                   .keyCount = 1,
                                                   .table = kPortSessionStatisticsTable}};
// v2c is set because the octet columns are Counter64, a type that SNMP version 1 cannot carry.
// Without it a version 1 request could not return Octets RX and Octets TX. A page that gains a
// 64-bit counter needs the same flag.
const ConfigCommand kPortSessionStatistics{.lists = kPortSessionStatisticsLists, .v2c = true};

// 802.1X > MAC_Based Authentication > State Table
const VnSNMPVarDesc kMacBasedStateTableTable[] = {
    {ENTERPRISE_ROOT ".12.3.6.1.1.1", "PAE MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.3.6.1.1.2", "PAE Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.3.6.1.1.3", "Authtication PAE State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kPaeStateOptions},
    {ENTERPRISE_ROOT ".12.3.6.1.1.4", "Authtication Backend Auth State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kBackendStateOptions},
    {ENTERPRISE_ROOT ".12.3.6.1.1.5", "Authtication Controlled Port Status", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kPortStatusOptions},
    {nullptr}};
// Two rows form the key, the MAC address and then the port, so one address can be listed on
// several ports. Their order matters, because an SNMP instance is the index values in sequence: in
// the usual encoding the address gives six numbers and the port follows as the seventh. The three
// remaining columns use the same labels as the port configuration page.
const ConfigList kMacBasedStateTableLists[] = {{.panel = PanelKind::Table,
                                                .itemType = MVT_FMV,
                                                .keyCount = 2,
                                                .table = kMacBasedStateTableTable}};
const ConfigCommand kMacBasedStateTable{.lists = kMacBasedStateTableLists};

// 802.1X > MAC_Based Authentication > Session Information
const VnSNMPVarDesc kSessionInformationTable[] = {
    {"", "PAE MAC Address", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"", "PAE Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.3.6.4.1.1", "Octets RX", VN_SYNTAX_COUNTER64, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.4.1.2", "Octets TX", VN_SYNTAX_COUNTER64, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.4.1.3", "Frames RX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.4.1.4", "Frames TX", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.4.1.5", "ID", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.4.1.6", "Authentic Method", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kAuthenticMethodOptions},
    {ENTERPRISE_ROOT ".12.3.6.4.1.7", "Time", VN_SYNTAX_TIMETICKS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.6.4.1.8", "Terminate Cause", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kTerminateCauseOptions},
    {ENTERPRISE_ROOT ".12.3.6.4.1.9", "User Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {nullptr}};
// The same nine session values as in kPortSessionStatistics, in the same order, but for a MAC
// address on a port. Two key rows instead of one move each value down by one position: Time ends
// in .7 in both tables, yet is row 7 there and row 8 here. Position numbers can therefore not be
// copied from one page to the other.
const ConfigList kSessionInformationLists[] = {{.panel = PanelKind::Table,
                                                .itemType = MVT_FMV,
                                                .keyCount = 2,
                                                .table = kSessionInformationTable}};
// Needs v2c for the same reason as the per-port session page: Octets RX and Octets TX are
// Counter64 here too.
const ConfigCommand kSessionInformation{.lists = kSessionInformationLists, .v2c = true};

// RADIUS Management > RADIUS Control
const VnSNMPVarDesc kRadiusControlTable[] = {
    {ENTERPRISE_ROOT ".12.3.2.2", "RADIUS Timeout", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.3.2.3", "RADIUS Retransmit Attempts", VN_SYNTAX_GAUGE,
     VN_ACCESS_READWRITE},
    {nullptr}};
// The page has no key, so its first value is already row 0: RADIUS Timeout is 0 and Retransmit
// Attempts is 1, although their OIDs end in .2 and .3. Both patterns carry 1 and 255, and l3 is
// the digit count of 255.
const ConfigFormat kRadiusControlFormats[] = {{0, "%i{n1x255l3}"}, {1, "%i{n1x255l3}"}};
const ConfigList kRadiusControlLists[] = {
    {.table = kRadiusControlTable, .formats = kRadiusControlFormats}};
const ConfigCommand kRadiusControl{.lists = kRadiusControlLists};

// RADIUS Management > RADIUS Command
const VnSNMPVarDesc kRadiusCommandTable[] = {
    {ENTERPRISE_ROOT ".12.3.7.1", "Port Number", VN_SYNTAX_GAUGE, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.3.7.2", "MAC Address", VN_SYNTAX_MACADDRESS, VN_ACCESS_READWRITE},
    {nullptr}};
// A port number and a MAC address would be keys in other tables of this menu, but here both are
// writable scalars. They are values to be filled in, not an index, so the list has no keyCount and
// no table panel.
const ConfigList kRadiusCommandLists[] = {{.table = kRadiusCommandTable}};
const ConfigCommand kRadiusCommand{.lists = kRadiusCommandLists};

// RADIUS Management > RADIUS Server Table
const VnSNMPVarDesc kRadiusServerTableTable[] = {
    {ENTERPRISE_ROOT ".12.3.2.4.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS,
     &kRadiusServerTableIndexOptions},
    {ENTERPRISE_ROOT ".12.3.2.4.1.2", "IP Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.2.4.1.3", "Key", VN_SYNTAX_OCTETSTR, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.3.2.4.1.4", "Authtication Port Number", VN_SYNTAX_GAUGE,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.2.4.1.5", "Account Port Number", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.2.4.1.6", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kRowStatusOptions},
    {nullptr}};
// The key is Index alone. The Key column at row 2 is also not-accessible, which shows that this
// access flag does not by itself make a row part of the index; keyCount does. In SNMP a
// not-accessible object can be neither read nor written. Status has row status labels but is
// read-only, and no rowStatus position is given, so this page offers no writable column.
const ConfigList kRadiusServerTableLists[] = {{.panel = PanelKind::Table,
                                               .itemType = MVT_FMV,
                                               .keyCount = 1,
                                               .table = kRadiusServerTableTable}};
const ConfigCommand kRadiusServerTable{.lists = kRadiusServerTableLists};

// RADIUS Management > Authentication Information
const VnSNMPVarDesc kAuthenticationInformationTable[] = {
    {ENTERPRISE_ROOT ".12.3.3.1", "Client Identifier", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.2", "Client Invalid Server Addresses", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {nullptr}};
// Two read-only scalars about the switch as a RADIUS client. They lie at .12.3.3.1 and .12.3.3.2,
// directly beside the per-server table at .12.3.3.3, which has a page of its own because it is
// indexed and these are not.
const ConfigList kAuthenticationInformationLists[] = {{.table = kAuthenticationInformationTable}};
const ConfigCommand kAuthenticationInformation{.lists = kAuthenticationInformationLists};

// RADIUS Management > Authentication Table
const VnSNMPVarDesc kAuthenticationTableTable[] = {
    {ENTERPRISE_ROOT ".12.3.3.3.1.1", "Server Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.3.3.3.1.2", "Server Address", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.3", "Client Server Port Number", VN_SYNTAX_GAUGE,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.4", "Client Round Trip Time", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.5", "Client Access Requests", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.6", "Client Access Retransmissions", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.7", "Client Access Accepts", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.8", "Client Access Rejects", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.9", "Client Access Challenges", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.10", "Client Malformed Access Responses", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.11", "Client Bad Authenticators", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.12", "Client Pending Requests", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.13", "Client Timeouts", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.14", "Client Unknown Types", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.3.3.3.1.15", "Client Packets Dropped", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {nullptr}};
// One row for each RADIUS server. With the key at row 0 and OID column 1, a value's position is
// its column number less one: Client Timeouts is column 13 and row 12. This differs from the
// 802.1X diagnostics page, where the two numbers are equal. The columns are read-only, so no
// formats are needed.
const ConfigList kAuthenticationTableLists[] = {{.panel = PanelKind::Table,
                                                 .itemType = MVT_FMV,
                                                 .keyCount = 1,
                                                 .table = kAuthenticationTableTable}};
const ConfigCommand kAuthenticationTable{.lists = kAuthenticationTableLists};

// RADIUS Management > Authenticated Port Table
const VnSNMPVarDesc kAuthenticatedPortTableTable[] = {
    {ENTERPRISE_ROOT ".12.3.8.1.1.1", " Port Number", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.3.8.1.1.2", "Port Capabilities", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kPortCapabilitiesOptions},
    {nullptr}};
// Each row is one port, and its capability is the only value that can be changed. The option list
// has none as 1 and authenticator as 2, so switching the role off means writing 1; 0 belongs to
// the closing entry and is not a choice.
const ConfigList kAuthenticatedPortTableLists[] = {{.panel = PanelKind::Table,
                                                    .itemType = MVT_UMV,
                                                    .keyCount = 1,
                                                    .table = kAuthenticatedPortTableTable}};
const ConfigCommand kAuthenticatedPortTable{.lists = kAuthenticatedPortTableLists};

// AAC  > AAC Control
const VnSNMPVarDesc kAacControlTable[] = {{ENTERPRISE_ROOT ".12.5.1.1", "Admin State",
                                           VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
                                           &kAdminDisabledEnabledOptions},
                                          {nullptr}};
// One switch-wide state under .12.5.1. The method, group and limit pages that follow use other
// branches of .12.5, so this page does not touch their objects.
const ConfigList kAacControlLists[] = {{.table = kAacControlTable}};
const ConfigCommand kAacControl{.lists = kAacControlLists};

// AAC  > AAC Information
const VnSNMPVarDesc kAacInformationTable[] = {
    {ENTERPRISE_ROOT ".12.5.2.1", "Max Login Method List", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.2.2", "Max Enable Method List", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.2.3", "Max Server Group", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.2.4", "Max Server", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.8.1", "AAC Response Timeout (1-255)", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.8.2", "AAC Attempt (1-255)", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr}};
// The first four rows are read-only limits on how many lists, groups and servers there can be. The
// last two are writable and come from another branch, .12.5.8 instead of .12.5.2; they are placed
// together for display. Their range of 1 to 255 is part of the caption text, and this list has no
// format entry for them.
const ConfigList kAacInformationLists[] = {{.table = kAacInformationTable}};
const ConfigCommand kAacInformation{.lists = kAacInformationLists};

// AAC  > APP Authtication Method Group\n
const VnSNMPVarDesc kAppAuthticationMethodGroupTable[] = {
    {ENTERPRISE_ROOT ".12.5.7.1.1", "Console Login Method", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.7.2.1", "Console Enable Method", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.7.1.2", "Telnet Login Method", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.7.2.2", "Telnet Enable Method", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.7.1.3", "SSH Login Method", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.7.2.3", "SSH Enable Method", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.7.1.4", "HTTP Login Method", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.5.7.2.4", "HTTP Enable Method", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {nullptr}};
const ConfigList kAppAuthticationMethodGroupLists[] = {{.table = kAppAuthticationMethodGroupTable}};
const ConfigCommand kAppAuthticationMethodGroup{.lists = kAppAuthticationMethodGroupLists};

// AAC  > Server Group
const VnSNMPVarDesc kServerGroupTable[] = {
    {ENTERPRISE_ROOT ".12.5.9.1.1", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.5.9.1.2", "IP Address1", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.9.1.3", "Authtication Protocol1", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kServerProtocolOptions},
    {ENTERPRISE_ROOT ".12.5.9.1.4", "IP Address2", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.9.1.5", "Authtication Protocol2", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kServerProtocolOptions},
    {ENTERPRISE_ROOT ".12.5.9.1.6", "IP Address3", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.9.1.7", "Authtication Protocol3", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kServerProtocolOptions},
    {ENTERPRISE_ROOT ".12.5.9.1.8", "IP Address4", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.9.1.9", "Authtication Protocol4", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kServerProtocolOptions},
    {ENTERPRISE_ROOT ".12.5.9.1.10", "IP Address5", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.9.1.11", "Authtication Protocol5", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kServerProtocolOptions},
    {ENTERPRISE_ROOT ".12.5.9.1.12", "IP Address6", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.9.1.13", "Authtication Protocol6", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kServerProtocolOptions},
    {ENTERPRISE_ROOT ".12.5.9.1.14", "IP Address7", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.9.1.15", "Authtication Protocol7", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kServerProtocolOptions},
    {ENTERPRISE_ROOT ".12.5.9.1.16", "IP Address8", VN_SYNTAX_IPADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.5.9.1.17", "Authtication Protocol8", VN_SYNTAX_INTEGER,
     VN_ACCESS_READONLY, &kServerProtocolOptions},
    {ENTERPRISE_ROOT ".12.5.9.1.18", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {nullptr}};
// After the name at row 0 come eight address and protocol pairs. Server n has its address at row
// 2n - 1 and its protocol at row 2n: server 3 is at rows 5 and 6, with OID columns 6 and 7. Eight
// pairs end at row 16, so the row status is row 17, while its OID column is 18. Adding or removing
// a pair moves rowStatus by two.
const ConfigList kServerGroupLists[] = {{.panel = PanelKind::Table,
                                         .itemType = MVT_FMV,
                                         .keyCount = 1,
                                         .table = kServerGroupTable,
                                         .rowStatus = 17}};
// The addresses and protocols are read-only, and the row status is the one writable column,
// limited to the create and destroy labels. An existing group therefore has nothing to edit in
// place, which is why noEdit is set.
const ConfigCommand kServerGroup{.lists = kServerGroupLists, .noEdit = true};

// SSH > SSH Management
const VnSNMPVarDesc kSshManagementTable[] = {
    {ENTERPRISE_ROOT ".12.6.1.1", "Version", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.6.1.2", "Admin", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kOtherDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.1.3", "Max Authtication Fail Attempts", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.6.1.4", "Session Key Rekeying", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kSessionKeyRekeyingOptions},
    {ENTERPRISE_ROOT ".12.6.1.5", "Max Session", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.6.1.6", "Connection Timeout", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.6.1.7", "Listened Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr}};
// Rows counted from 0 give Max Authtication Fail Attempts as 2, Max Session as 4 and Connection
// Timeout as 5. Row 3, between them, is chosen from the rekeying list and needs no pattern. The
// digit count after l follows the larger number: 20 gives 2, 8 gives 1 and 600 gives 3.
const ConfigFormat kSshManagementFormats[] = {
    {2, "%i{n2x20l2}"}, {4, "%i{n1x8l1}"}, {5, "%i{n120x600l3}"}};
const ConfigList kSshManagementLists[] = {
    {.table = kSshManagementTable, .formats = kSshManagementFormats}};
const ConfigCommand kSshManagement{.lists = kSshManagementLists};

// SSH > Algorithm Control
const VnSNMPVarDesc kAlgorithmControlTable[] = {
    {ENTERPRISE_ROOT ".12.6.3.1.1", "Encryption Algorithm 3DES Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.1.2", "Encryption Algorithm Blowfish Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.1.3", "Encryption Algorithm AES128 Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.1.4", "Encryption Algorithm AES192 Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.1.5", "Encryption Algorithm AES256 Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.1.6", "Encryption Algorithm Arcfour Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.1.7", "Encryption Algorithm CAST28 Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.1.8", "Encryption Algorithm Twofish128 Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.1.9", "Encryption Algorithm Twofish192 Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.1.10", "Encryption Algorithm Twofish256 Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.3.1", "Data Integrity Algorithm SHA1 Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.3.2", "Data Integrity Algorithm MD5 Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.5.1", "Public Key Algorithm RSA Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.5.2", "Public Key Algorithm DSA Admin", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kAdminDisabledEnabledOptions},
    {nullptr}};
// The number after .12.6.3 gives the kind of algorithm: 1 for encryption, 3 for data integrity and
// 5 for public key, and the last number picks the algorithm. AES256 encryption is thus
// .12.6.3.1.5, and RSA is .12.6.3.5.1. Each has its own state, so several can be enabled at once.
// A new algorithm is one more row, and no positions have to change, as the list has neither
// formats nor a row status.
const ConfigList kAlgorithmControlLists[] = {{.table = kAlgorithmControlTable}};
const ConfigCommand kAlgorithmControl{.lists = kAlgorithmControlLists};

// SSH > Authentication Method
const VnSNMPVarDesc kAuthenticationMethodTable[] = {
    {ENTERPRISE_ROOT ".12.6.3.2.1", "Password Admin", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.2.2", "Public Key Admin", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {ENTERPRISE_ROOT ".12.6.3.2.3", "Host Key Admin", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {nullptr}};
// These objects lie at .12.6.3.2, between the encryption and integrity branches of the algorithm
// page, but decide how a user proves identity and not how data is protected. Password, public key
// and host key are separate states, so enabling one does not disable another on this page.
const ConfigList kAuthenticationMethodLists[] = {{.table = kAuthenticationMethodTable}};
const ConfigCommand kAuthenticationMethod{.lists = kAuthenticationMethodLists};

// Safeguard_Engine > Global Management
const VnSNMPVarDesc kSafeguardGlobalManagementTable[] = {
    {ENTERPRISE_ROOT ".12.19.1.1", "Safeguard Management", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminDisabledEnabledOptions},
    {nullptr}};
// A single scalar needs just the table. The other Safeguard entry in the menu opens a window and
// has no table here.
const ConfigList kSafeguardGlobalManagementLists[] = {{.table = kSafeguardGlobalManagementTable}};
const ConfigCommand kSafeguardGlobalManagement{.lists = kSafeguardGlobalManagementLists};

// IP-MAC Binding > Global Settings
const VnSNMPVarDesc kIpMacBindingGlobalSettingsTable[] = {
    {ENTERPRISE_ROOT ".12.23.1.1", "Trap Log State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAdminEnableDisableOptions},
    {ENTERPRISE_ROOT ".12.23.1.4", "DHCP Snooping State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.23.1.5", "DHCP Snoop Entry Clear All State", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kOtherStartOptions},
    {ENTERPRISE_ROOT ".12.23.3.1", "All Port State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAllPortStateOptions},
    {ENTERPRISE_ROOT ".12.23.1.6", "ARP Inspection State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr}};
// The rows are in display order, not OID order: All Port State, from branch .3, stands between two
// objects of branch .1. That is harmless because nothing refers to these rows by position. DHCP
// Snoop Entry Clear All State is a trigger with the choices other and start, not a state that is
// kept. Trap Log State uses a different option list from the snooping and inspection states, so
// they should not be merged.
const ConfigList kIpMacBindingGlobalSettingsLists[] = {{.table = kIpMacBindingGlobalSettingsTable}};
const ConfigCommand kIpMacBindingGlobalSettings{.lists = kIpMacBindingGlobalSettingsLists};

// IP-MAC Binding > Port State Control
const VnSNMPVarDesc kPortStateControlTable[] = {
    {ENTERPRISE_ROOT ".12.23.3.2.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.23.3.2.1.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kPortStateControlStateOptions},
    {ENTERPRISE_ROOT ".12.23.3.2.1.3", "Zero IP State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.23.3.2.1.4", "Forward Dhcp Packet", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.23.3.2.1.5", "DHCP Snoop Max Entry", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.23.3.2.1.6", "DHCP Snoop Entry Clear Action", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kOtherStartOptions},
    {ENTERPRISE_ROOT ".12.23.3.2.1.7", "Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kPortStateControlModeOptions},
    {ENTERPRISE_ROOT ".12.23.3.2.1.8", "Stop Learning Threshold", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.23.3.2.1.9", "Recover Learning", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kOtherStartOptions},
    {ENTERPRISE_ROOT ".12.23.3.2.1.10", "Learning Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kLearningStatusOptions},
    {nullptr}};
// One row for each port. Two columns, DHCP Snoop Entry Clear Action and Recover Learning, are
// triggers that take start, while Learning Status is read-only and reports normal or stop. The
// state column accepts the strict and loose forms of enable from kPortStateControlStatePairs,
// which the All Port State scalar does not offer separately.
const ConfigList kPortStateControlLists[] = {{.panel = PanelKind::Table,
                                              .itemType = MVT_UMV,
                                              .keyCount = 1,
                                              .table = kPortStateControlTable}};
const ConfigCommand kPortStateControl{.lists = kPortStateControlLists};

// IP-MAC Binding > DHCP Snoop Table
const VnSNMPVarDesc kDhcpSnoopTableTable[] = {
    {ENTERPRISE_ROOT ".12.23.4.3.1.1", "IP Index", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.23.4.3.1.2", "MAC", VN_SYNTAX_MACADDRESS, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.23.4.3.1.3", "Lease Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.23.4.3.1.4", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.23.4.3.1.5", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kDhcpSnoopTableStatusOptions},
    {nullptr}};
// The IP address is the key. keyCount counts rows of the variable table, not numbers in the OID:
// an IPv4 address adds four numbers to an SNMP instance but is still one key row. The columns are
// read-only; clearing entries is done through the triggers on the global and port pages.
const ConfigList kDhcpSnoopTableLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_FMV, .keyCount = 1, .table = kDhcpSnoopTableTable}};
const ConfigCommand kDhcpSnoopTable{.lists = kDhcpSnoopTableLists};

// IP-MAC Binding > Blocked Table
const VnSNMPVarDesc kBlockedTableTable[] = {
    {ENTERPRISE_ROOT ".12.23.4.2.1.1", "Blocked VLAN ID", VN_SYNTAX_GAUGE, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.23.4.2.1.2", "MAC ", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.23.4.2.1.3", "VLAN Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.23.4.2.1.4", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.23.4.2.1.5", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kBlockedTableTypeOptions},
    {ENTERPRISE_ROOT ".12.23.4.2.1.7", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// VLAN and MAC address together name a blocked entry, so the same address can be blocked in two
// VLANs. The OID columns skip from 5 to 7, which makes Status row 5 though its OID ends in .7;
// taking 7, or 6 by subtracting one, would miss it. deleteOnly limits the row status to removing
// entries, since they come from the binding check and are not entered by hand.
const ConfigList kBlockedTableLists[] = {{.panel = PanelKind::Table,
                                          .itemType = MVT_UMV,
                                          .keyCount = 2,
                                          .table = kBlockedTableTable,
                                          .rowStatus = 5,
                                          .deleteOnly = true}};
// noEdit covers changing an entry in place, while deleteOnly in the list covers what may be done
// with rows. Both are needed, because Type and Status are writable columns and would otherwise
// look editable.
const ConfigCommand kBlockedTable{.lists = kBlockedTableLists, .noEdit = true};

// DoS Prevention > Global Settings
const VnSNMPVarDesc kDoSPreventionGlobalSettingsTable[] = {
    {ENTERPRISE_ROOT ".12.59.1.1", "DoS Trap Log", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kDoSTrapLogOptions},
    {ENTERPRISE_ROOT ".12.59.1.2", "DoS Clear Counters", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kDoSClearCountersOptions},
    {nullptr}};
// The two scalars differ in kind. DoS Trap Log is a setting that stays, while DoS Clear Counters
// is an action whose value says what to clear: 4 clears the tcp-null-scan counter and 8 clears
// them all. The counts themselves are shown as Frame Count in the control table.
const ConfigList kDoSPreventionGlobalSettingsLists[] = {
    {.table = kDoSPreventionGlobalSettingsTable}};
const ConfigCommand kDoSPreventionGlobalSettings{.lists = kDoSPreventionGlobalSettingsLists};

// DoS Prevention > Control Table
const VnSNMPVarDesc kDoSControlTableTable[] = {
    {ENTERPRISE_ROOT ".12.59.1.3.1.1", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS,
     &kDoSAttackTypeOptions},
    {ENTERPRISE_ROOT ".12.59.1.3.1.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kDoSControlStateOptions},
    {ENTERPRISE_ROOT ".12.59.1.3.1.3", "Action Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kActionTypeOptions},
    {ENTERPRISE_ROOT ".12.59.1.3.1.4", "Mirror Port", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.59.1.3.1.5", "Mirror Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.59.1.3.1.6", "Mirror RX Rate", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.59.1.3.1.7", "Frame Count", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr}};
// Type, State and Action Type are rows 0 to 2 and are labelled from lists, so the patterns begin
// at row 3: Mirror Port is 3, Mirror Priority 4 and Mirror RX Rate 5. The digit counts are 5 for
// 65535, 1 for 8 and 7 for 1024000. Frame Count, row 6, is read-only and needs none.
const ConfigFormat kDoSControlTableFormats[] = {
    {3, "%i{n0x65535l5}"}, {4, "%i{n0x8l1}"}, {5, "%i{n0x1024000l7}"}};
// Each attack type is a row, and the type is the key, labelled from kDoSAttackTypePairs. Rows
// belong to fixed types, so the table has no row status and entries are changed but not created or
// deleted here.
const ConfigList kDoSControlTableLists[] = {{.panel = PanelKind::Table,
                                             .itemType = MVT_UMV,
                                             .keyCount = 1,
                                             .table = kDoSControlTableTable,
                                             .formats = kDoSControlTableFormats}};
const ConfigCommand kDoSControlTable{.lists = kDoSControlTableLists};

// MBA Management > Information
const VnSNMPVarDesc kMbaInformationTable[] = {
    {ENTERPRISE_ROOT ".12.35.1.9", "Max User", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.35.1.10", "Failover", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.35.1.11", "RADIUS Authorization", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.35.1.12", "Local Authorization", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.35.1.13", "Trap State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.35.1.14", "Log State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr}};
// Row 0 is Max User, as the page has no key in front of it. The other rows are states chosen from
// a list. The same pattern, with 0 and 128, is used for the per-port Max User on the port table
// page, but at row 6.
const ConfigFormat kMbaInformationFormats[] = {{0, "%i{n0x128l3}"}};
const ConfigList kMbaInformationLists[] = {
    {.table = kMbaInformationTable, .formats = kMbaInformationFormats}};
const ConfigCommand kMbaInformation{.lists = kMbaInformationLists};

// MBA Management > Port Information Table
const VnSNMPVarDesc kPortInformationTableTable[] = {
    {ENTERPRISE_ROOT ".12.35.2.1.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.35.2.1.1.2", "MAC Index", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.35.2.1.1.3", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY,
     &kMbaPortStatusOptions},
    {ENTERPRISE_ROOT ".12.35.2.1.1.4", "Assign VLAN Name", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.35.2.1.1.5", "Clear MAC Action", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kOtherStartOptions},
    {ENTERPRISE_ROOT ".12.35.2.1.1.6", "Priority", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.35.2.1.1.7", "Aging Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.35.2.1.1.8", "Block Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {ENTERPRISE_ROOT ".12.35.2.1.1.9", "Assign VID", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr}};
// The key is port first and MAC address second, the reverse of the 802.1X state table, where the
// MAC comes first. The order has to match the device's index, so key handling must not be carried
// over between the two. Clear MAC Action is the only writable column: a trigger that acts on the
// one address of its row.
const ConfigList kSecurityPortInformationTableLists[] = {{.panel = PanelKind::Table,
                                                  .itemType = MVT_UMV,
                                                  .keyCount = 2,
                                                  .table = kPortInformationTableTable}};
const ConfigCommand kSecurityPortInformationTable{.lists = kSecurityPortInformationTableLists};

// MBA Management > Port Table
const VnSNMPVarDesc kMbaManagementPortTableTable[] = {
    {ENTERPRISE_ROOT ".12.35.3.1.1.1", "Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.35.3.1.1.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.35.3.1.1.3", "Mode", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kMbaPortModeOptions},
    {ENTERPRISE_ROOT ".12.35.3.1.1.4", "Aging Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.35.3.1.1.5", "Block Time", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.35.3.1.1.6", "Clear Port Action", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kOtherStartOptions},
    {ENTERPRISE_ROOT ".12.35.3.1.1.7", "Max User", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr}};
// Index, State and Mode are rows 0 to 2, so Aging Time is 3 and Block Time is 4. Clear Port Action
// at row 5 is chosen from a list and is skipped, and Max User is 6. The digit counts are 4 for
// 1440 and 3 for both 300 and 128.
const ConfigFormat kMbaManagementPortTableFormats[] = {
    {3, "%i{n0x1440l4}"}, {4, "%i{n0x300l3}"}, {6, "%i{n0x128l3}"}};
// Per-port settings for MAC-based access. Aging Time and Block Time are writable here, while the
// port information table shows columns of the same names read-only for a single MAC address. Clear
// Port Action works on a whole port, where Clear MAC Action in that other table works on one
// address.
const ConfigList kMbaManagementPortTableLists[] = {{.panel = PanelKind::Table,
                                                    .itemType = MVT_UMV,
                                                    .keyCount = 1,
                                                    .table = kMbaManagementPortTableTable,
                                                    .formats = kMbaManagementPortTableFormats}};
const ConfigCommand kMbaManagementPortTable{.lists = kMbaManagementPortTableLists};

// MBA Management > DataBase Table
const VnSNMPVarDesc kDataBaseTableTable[] = {
    {ENTERPRISE_ROOT ".12.35.4.1.1.1", "MAC Index", VN_SYNTAX_MACADDRESS, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.35.4.1.1.2", "VLAN Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {ENTERPRISE_ROOT ".12.35.4.1.1.3", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusCreateDestroyOptions},
    {ENTERPRISE_ROOT ".12.35.4.1.1.5", "Base VID", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr}};
// The row status is not the last column here: Status is row 2, and Base VID follows at row 3 with
// an OID ending in .5. So rowStatus cannot be taken as the length of the table less one. The MAC
// address alone is the key, which allows one entry for each address.
const ConfigList kDataBaseTableLists[] = {{.panel = PanelKind::Table,
                                           .itemType = MVT_UMV,
                                           .keyCount = 1,
                                           .table = kDataBaseTableTable,
                                           .rowStatus = 2}};
// noEdit is left out, unlike in the other tables with a row status in this menu, because VLAN Name
// and Base VID are writable and an existing entry can be changed as well as created or destroyed.
const ConfigCommand kDataBaseTable{.lists = kDataBaseTableLists};

// DHCP Server Screening > Global Settings
const VnSNMPVarDesc kDhcpServerScreeningGlobalSettingsTable[] = {
    {ENTERPRISE_ROOT ".12.37.1.3", "Illegal Server Log Suppress Duration", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kIllegalServerLogSuppressDurationOptions},
    {ENTERPRISE_ROOT ".12.37.1.5", "Trap State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {ENTERPRISE_ROOT ".12.37.1.6", "Log State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr}};
// Three scalars from .12.37.1, numbered 3, 5 and 6. The per-port table lies in the same branch at
// .12.37.1.2 and has its own page because it is indexed by port. The suppress duration is one of
// the codes 1 to 3, chosen from the list and not typed in minutes.
const ConfigList kDhcpServerScreeningGlobalSettingsLists[] = {
    {.table = kDhcpServerScreeningGlobalSettingsTable}};
const ConfigCommand kDhcpServerScreeningGlobalSettings{.lists =
                                                           kDhcpServerScreeningGlobalSettingsLists};

// DHCP Server Screening > Port Settings
const VnSNMPVarDesc kPortSettingsTable[] = {
    {ENTERPRISE_ROOT ".12.37.1.2.1.1", "Port Index", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {ENTERPRISE_ROOT ".12.37.1.2.1.2", "Port State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kEnabledDisabledOptions},
    {nullptr}};
// Port Index is the key and Port State the only other column, so screening is switched on or off
// for each port on its own. The global page has no overall switch for it, just the log and trap
// settings.
const ConfigList kPortSettingsLists[] = {
    {.panel = PanelKind::Table, .itemType = MVT_UMV, .keyCount = 1, .table = kPortSettingsTable}};
const ConfigCommand kPortSettings{.lists = kPortSettingsLists};

// Order and depth together define the tree. State Table at depth 3 belongs to MAC_Based
// Authentication, and Guest VLAN, back at depth 2, belongs to 802.1X again. A separator needs the
// depth of the submenu it divides. Captions such as Global Settings and Port Table appear more
// than once, so title carries the full heading that tells the pages apart. The config addresses
// fail to compile if misspelt, but the target strings must match their form names exactly, odd
// spellings included.
const MenuLine kSecurityMenuLines[] = {
    {.depth = 0, .caption = "Security"},
    {.depth = 1,
     .caption = "Authentication Mode Settings",
     .kind = MenuKind::Config,
     .config = &kAuthenticationModeSettings},
    {.depth = 1, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 1, .caption = "802.1X"},
    {.depth = 2,
     .caption = "Configuration",
     .kind = MenuKind::Config,
     .title = "802.1X Configuration",
     .config = &kDot1xConfiguration},
    {.depth = 2,
     .caption = "Port Table",
     .kind = MenuKind::Config,
     .title = "802.1X Port Table",
     .config = &kDot1xPortTable},
    {.depth = 2,
     .caption = "Port Configuration",
     .kind = MenuKind::Config,
     .title = "802.1X Port Configuration",
     .config = &kPortConfiguration},
    {.depth = 2,
     .caption = "Port Statistics",
     .kind = MenuKind::Config,
     .config = &kPortStatistics},
    {.depth = 2,
     .caption = "Port Diagnostics",
     .kind = MenuKind::Config,
     .title = "802.1X Port Diagnostics",
     .config = &kPortDiagnostics},
    {.depth = 2,
     .caption = "Port Session Statistics",
     .kind = MenuKind::Config,
     .title = "802.1X Port Session Statistics",
     .config = &kPortSessionStatistics},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2, .caption = "MAC_Based Authentication"},
    {.depth = 3,
     .caption = "State Table",
     .kind = MenuKind::Config,
     .title = "802.1X State Table",
     .config = &kMacBasedStateTable},
    {.depth = 3,
     .caption = "Diagnostics Information",
     .kind = MenuKind::Window,
     .target = "TDiagnosticsInformationForm"},
    {.depth = 3,
     .caption = "EAP Over Land  Frames Statistic Table",
     .kind = MenuKind::Window,
     .target = "TMacStatisticTableForm",
     .title = "MAC Statistic"},
    {.depth = 3,
     .caption = "Session Information",
     .kind = MenuKind::Config,
     .config = &kSessionInformation},
    {.depth = 2, .caption = "Guest VLAN", .kind = MenuKind::Window, .target = "TGuestVlanForm"},
    {.depth = 1, .caption = "RADIUS Management"},
    {.depth = 2, .caption = "RADIUS Control", .kind = MenuKind::Config, .config = &kRadiusControl},
    {.depth = 2, .caption = "RADIUS Command", .kind = MenuKind::Config, .config = &kRadiusCommand},
    {.depth = 2,
     .caption = "RADIUS Server Table",
     .kind = MenuKind::Config,
     .title = "RADIUS Server",
     .config = &kRadiusServerTable},
    {.depth = 2,
     .caption = "Authentication Information",
     .kind = MenuKind::Config,
     .config = &kAuthenticationInformation},
    {.depth = 2,
     .caption = "Authentication Table",
     .kind = MenuKind::Config,
     .config = &kAuthenticationTable},
    {.depth = 2,
     .caption = "Authenticated Port Table",
     .kind = MenuKind::Config,
     .config = &kAuthenticatedPortTable},
    {.depth = 1, .caption = "AAC "},
    {.depth = 2,
     .caption = "AAC Control",
     .kind = MenuKind::Config,
     .title = "AAC Control Table",
     .config = &kAacControl},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2,
     .caption = "AAC Information",
     .kind = MenuKind::Config,
     .config = &kAacInformation},
    {.depth = 2,
     .caption = "Login Method Control",
     .kind = MenuKind::Window,
     .target = "TLoginMethodListForm"},
    {.depth = 2,
     .caption = "Enable Method Control",
     .kind = MenuKind::Window,
     .target = "TEnableMethodForm"},
    {.depth = 2,
     .caption = "APP Authtication Method Group\n",
     .kind = MenuKind::Config,
     .config = &kAppAuthticationMethodGroup},
    {.depth = 2, .caption = "Server Group", .kind = MenuKind::Config, .config = &kServerGroup},
    {.depth = 2,
     .caption = "Server Information",
     .kind = MenuKind::Window,
     .target = "TServerInformationForm"},
    {.depth = 2,
     .caption = "Server Control",
     .kind = MenuKind::Window,
     .target = "TfrmACCServerCtrl",
     .title = "AAC Server Control Table"},
    {.depth = 1, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 1, .caption = "SSH"},
    {.depth = 2,
     .caption = "SSH Management",
     .kind = MenuKind::Config,
     .title = "SSH Management Table",
     .config = &kSshManagement},
    {.depth = 2, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 2,
     .caption = "Algorithm Control",
     .kind = MenuKind::Config,
     .config = &kAlgorithmControl},
    {.depth = 2,
     .caption = "Authentication Method",
     .kind = MenuKind::Config,
     .title = "Authentication Method Control",
     .config = &kAuthenticationMethod},
    {.depth = 2,
     .caption = "User Control Table",
     .kind = MenuKind::Window,
     .target = "TSSHUserCtrlList",
     .title = "SSH User Control Table"},
    {.depth = 1, .caption = "SSL"},
    {.depth = 2,
     .caption = "SSL Management",
     .kind = MenuKind::Window,
     .target = "TSSLManagementForm"},
    {.depth = 2,
     .caption = "SSL Certificate File",
     .kind = MenuKind::Window,
     .target = "TCertificateFileForm"},
    {.depth = 1, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 1, .caption = "Safeguard_Engine"},
    {.depth = 2,
     .caption = "Global Management",
     .kind = MenuKind::Config,
     .title = "Safeguard Global Management",
     .config = &kSafeguardGlobalManagement},
    {.depth = 2,
     .caption = "Safeguard Control",
     .kind = MenuKind::Window,
     .target = "TSafeguardCtrlForm"},
    {.depth = 1, .caption = "IP-MAC Binding"},
    {.depth = 2,
     .caption = "Global Settings",
     .kind = MenuKind::Config,
     .title = "IP-MAC Binding Control",
     .config = &kIpMacBindingGlobalSettings},
    {.depth = 2,
     .caption = "Port State Control",
     .kind = MenuKind::Config,
     .title = "IP-MAC Binding Port Table",
     .config = &kPortStateControl},
    {.depth = 2,
     .caption = "Binding Table",
     .kind = MenuKind::Window,
     .target = "TIPMACBindingForm",
     .title = "IP-MAC Binding"},
    {.depth = 2,
     .caption = "DHCP Snoop Table",
     .kind = MenuKind::Config,
     .config = &kDhcpSnoopTable},
    {.depth = 2,
     .caption = "Blocked Table",
     .kind = MenuKind::Config,
     .title = "IP-MAC Binding Blocked Table",
     .config = &kBlockedTable},
    {.depth = 1, .caption = "DoS Prevention"},
    {.depth = 2,
     .caption = "Global Settings",
     .kind = MenuKind::Config,
     .title = "DoS Prevention Management",
     .config = &kDoSPreventionGlobalSettings},
    {.depth = 2,
     .caption = "Control Table",
     .kind = MenuKind::Config,
     .title = "DoS Prevertion Control Table",
     .config = &kDoSControlTable},
    {.depth = 1, .caption = "-", .kind = MenuKind::Separator},
    {.depth = 1, .caption = "MBA Management"},
    {.depth = 2,
     .caption = "Port Global Settings",
     .kind = MenuKind::Window,
     .target = "TMBAControlForm",
     .title = "MBA Port Global Settings"},
    {.depth = 2,
     .caption = "Information",
     .kind = MenuKind::Config,
     .title = "MBA Information",
     .config = &kMbaInformation},
    {.depth = 2,
     .caption = "Port Information Table",
     .kind = MenuKind::Config,
     .title = "MBA Port Information Table",
     .config = &kSecurityPortInformationTable},
    {.depth = 2,
     .caption = "Port Table",
     .kind = MenuKind::Config,
     .title = "MBA Port Table",
     .config = &kMbaManagementPortTable},
    {.depth = 2,
     .caption = "DataBase Table",
     .kind = MenuKind::Config,
     .title = "MBA Database Table",
     .config = &kDataBaseTable},
    {.depth = 1, .caption = "DHCP Server Screening"},
    {.depth = 2,
     .caption = "Global Settings",
     .kind = MenuKind::Config,
     .title = "DHCP Server Screening Global Settings",
     .config = &kDhcpServerScreeningGlobalSettings},
    {.depth = 2,
     .caption = "Port Settings",
     .kind = MenuKind::Config,
     .title = "DHCP Server Screening Port Settings",
     .config = &kPortSettings},
    {.depth = 2,
     .caption = "DHCP Offer Permit Entry Settings ",
     .kind = MenuKind::Window,
     .target = "TFilterDHCPPermitForm",
     .title = "DHCP Offer Permit Entry Settings"},
};

} // namespace

// The only name here with external linkage; the tables stay private to the unnamed namespace. The
// lines are constant and live for the whole run, so the result remains valid however long the
// caller keeps it.
MenuArea SecurityMenu() { return kSecurityMenuLines; }
