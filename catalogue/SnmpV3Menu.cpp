// The "SNMP V3" menu: the agent's engine, target, user, view and community tables.
#include "catalogue/CatalogueAreas.h"
#include "catalogue/CommonOptions.h"

namespace {

// Describes the SNMPv3 administration pages as constant data, using the standard SNMP framework,
// target, notification, user, view and community MIB objects. Option lists come first, then one
// group per page: variable table, ConfigList, ConfigCommand. The menu lines at the end tie the
// commands into a tree, which SnmpV3Menu() hands out. Scalar pages give just a table, while
// row-based pages also give the number of leading key columns and, where the table has one, the
// position of its row status column. Those positions are counted by hand, so they must be kept in
// step with the tables.
const VnOptionPair kSecurityLevelPairs[] = {
    {1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {0, nullptr}};
// Shared by Target Parameters and the Access Table, so a change to a label shows on both pages.
// The numbers are the ones sent over SNMP and rise with the protection given.
const VnOptionList kSecurityLevelOptions(kSecurityLevelPairs);
const VnTextOptionPair kAuthenticationProtocolPairs[] = {{"1.3.6.1.6.3.10.1.1.1", "None"},
                                                         {"1.3.6.1.6.3.10.1.1.2", "MD5"},
                                                         {"1.3.6.1.6.3.10.1.1.3", "SHA"},
                                                         {nullptr, nullptr}};
// The protocol columns hold object identifiers rather than integers, so the values are OID strings
// and the list is built with TextValues. A value of 1.3.6.1.6.3.10.1.1.3, for example, is labelled
// SHA.
const VnOptionList kAuthenticationProtocolOptions(kAuthenticationProtocolPairs,
                                                  VnOptionList::TextValues);
const VnTextOptionPair kPrivacyProtocolPairs[] = {
    {"1.3.6.1.6.3.10.1.2.1", "None"}, {"1.3.6.1.6.3.10.1.2.2", "DES"}, {nullptr, nullptr}};
// Works like the authentication list, but its OIDs sit under 10.1.2 instead of 10.1.1. The two
// must not be swapped: arc 2 at the end means MD5 there and DES here.
const VnOptionList kPrivacyProtocolOptions(kPrivacyProtocolPairs, VnOptionList::TextValues);
const VnOptionPair kAccessContextMatchPairs[] = {{1, "exact"}, {2, "prefix"}, {0, nullptr}};
// Decides how the Access Context Prefix of an access row is compared with the context name of a
// request. With "exact" a prefix of "lab" matches only the context "lab"; with "prefix" it also
// matches "lab2".
const VnOptionList kAccessContextMatchOptions(kAccessContextMatchPairs);
const VnOptionPair kVacmViewTreeFamilyTypePairs[] = {
    {1, "included"}, {2, "excluded"}, {0, nullptr}};
// Used by both the view tree table and the notify filter table, since each marks a subtree as
// included or excluded with the same two values.
const VnOptionList kVacmViewTreeFamilyTypeOptions(kVacmViewTreeFamilyTypePairs);
const VnOptionPair kNotifyTableTypePairs[] = {{1, "trap"}, {2, "inform"}, {0, nullptr}};
// The choice matters to the receiver: an inform is acknowledged and can be sent again, while a
// trap is sent without any reply.
const VnOptionList kNotifyTableTypeOptions(kNotifyTableTypePairs);

// SNMP Engine
const VnSNMPVarDesc kSnmpEngineTable[] = {
    {"1.3.6.1.6.3.10.2.1.1", "Engine ID", VN_SYNTAX_OCTETSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.10.2.1.2", "Engine Boot Numbers", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.10.2.1.3", "Engine Time", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.10.2.1.4", "Engine Max Message Size", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {nullptr}};
// With no panel, item type or key count given, the defaults of ConfigList apply, as on the other
// scalar pages. The OIDs in such tables are written without the ".0" instance that SNMP adds for a
// scalar, so a new row should follow the same form.
const ConfigList kSnmpEngineLists[] = {{.table = kSnmpEngineTable}};
const ConfigCommand kSnmpEngine{.lists = kSnmpEngineLists};

// Message Processing and Dispatching
const VnSNMPVarDesc kMessageProcessingAndDispatchingTable[] = {
    {"1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.11.2.1.2", "Invalid Message", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {nullptr}};
// These are SNMP counters, so a single reading says little: they only climb, wrap to 0 after
// 4294967295 and start again when the agent restarts. Compare two readings to see a rate.
const ConfigList kMessageProcessingAndDispatchingLists[] = {
    {.table = kMessageProcessingAndDispatchingTable}};
const ConfigCommand kMessageProcessingAndDispatching{.lists =
                                                         kMessageProcessingAndDispatchingLists};

// SNMP Target MIB > General Information
const VnSNMPVarDesc kGeneralInformationTable[] = {
    {"1.3.6.1.6.3.12.1.1", "Target Spin Lock", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.4", "Unavailable Contexts", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.12.1.5", "Unknown Contexts", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {nullptr}};
// The OIDs jump from 12.1.1 to 12.1.4 because 12.1.2 and 12.1.3 are the target address and target
// parameter tables, which have their own pages. Target Spin Lock is a test-and-increment object: a
// write succeeds only if it repeats the current value, which then goes up by one. With 7 stored,
// writing 7 succeeds and leaves 8, while writing 6 is refused.
const ConfigList kGeneralInformationLists[] = {{.table = kGeneralInformationTable}};
const ConfigCommand kGeneralInformation{.lists = kGeneralInformationLists};

// SNMP Target MIB > Target Address Table
const VnSNMPVarDesc kSnmpTargetMibTargetAddressTableTable[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Address Name", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED},
    {"1.3.6.1.6.3.12.1.2.1.2", "TDomain", VN_SYNTAX_OBJECTID, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.3", "TAddress", VN_SYNTAX_BITSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.4", "Timeout", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.5", "Retry Count", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.6", "Tag List", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.7", "Params", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.2.1.8", "Storage Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kStorageTypeOptions},
    {"1.3.6.1.6.3.12.1.2.1.9", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// Position 4, counted from zero, is Retry Count, whose OID ends in arc 5. The range in the format
// runs up to 255, so larger counts don't fit it.
const ConfigFormat kSnmpTargetMibTargetAddressTableFormats[] = {{4, "%i{n0x255l3}"}};
// Position 8 is Row Status, the column through which SNMP creates and deletes rows; adding a
// column before it means raising this number. Address Name is the only key and is marked IMPLIED,
// which in SNMP means that its length is left out of the instance suffix. The name "abc" becomes
// .97.98.99 rather than .3.97.98.99.
const ConfigList kSnmpTargetMibTargetAddressTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kSnmpTargetMibTargetAddressTableTable,
     .rowStatus = 8,
     .formats = kSnmpTargetMibTargetAddressTableFormats}};
const ConfigCommand kSnmpTargetMibTargetAddressTable{.lists =
                                                         kSnmpTargetMibTargetAddressTableLists};

// SNMP Target MIB > Target Parameters
const VnSNMPVarDesc kTargetParametersTable[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Name", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED},
    {"1.3.6.1.6.3.12.1.3.1.2", "MP Model", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.3.1.3", "Security Model", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.3.1.4", "Securit yName", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.12.1.3.1.5", "Security Level", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kSecurityLevelOptions},
    {"1.3.6.1.6.3.12.1.3.1.6", "StorageType", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kStorageTypeOptions},
    {"1.3.6.1.6.3.12.1.3.1.7", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// Row Status is the seventh row, hence 6. The Name key is what the Params column of the target
// address table refers to, and the Notify Filter Profile Table uses it as its key as well.
const ConfigList kTargetParametersLists[] = {{.panel = PanelKind::Table,
                                              .itemType = MVT_UMV,
                                              .keyCount = 1,
                                              .table = kTargetParametersTable,
                                              .rowStatus = 6}};
const ConfigCommand kTargetParameters{.lists = kTargetParametersLists};

// User-based Security Model > Statistics
const VnSNMPVarDesc kUsmStatisticsTable[] = {
    {"1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets", VN_SYNTAX_COUNTER,
     VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.1.4", "Unknown EngineID Packets", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", VN_SYNTAX_COUNTER, VN_ACCESS_READONLY},
    {nullptr}};
// All six are read-only error counters with no key columns, so the page needs nothing but the
// table.
const ConfigList kUsmStatisticsLists[] = {{.table = kUsmStatisticsTable}};
const ConfigCommand kUsmStatistics{.lists = kUsmStatisticsLists};

// User-based Security Model > User Table
const VnSNMPVarDesc kUserTableTable[] = {
    {"1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", VN_SYNTAX_OCTETSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.15.1.2.2.1.2", "User Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY},
    {"1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", VN_SYNTAX_OBJECTID, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", VN_SYNTAX_OBJECTID, VN_ACCESS_READWRITE,
     &kAuthenticationProtocolOptions},
    {"1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", VN_SYNTAX_OBJECTID, VN_ACCESS_READWRITE,
     &kPrivacyProtocolOptions},
    {"1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.11", "Public", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kStorageTypeOptions},
    {"1.3.6.1.6.3.15.1.2.2.1.13", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// Engine ID and User Name together form the key, so the same user name may exist under several
// engines. Neither is marked IMPLIED, so each is preceded by its length in the instance suffix:
// "bob" adds .3.98.111.98. Status is the thirteenth row, hence 12. In SNMP a new user is made by
// cloning an existing one, which is why Clone From is writable here.
const ConfigList kUserTableLists[] = {{.panel = PanelKind::Table,
                                       .itemType = MVT_UMV,
                                       .keyCount = 2,
                                       .table = kUserTableTable,
                                       .rowStatus = 12}};
const ConfigCommand kUserTable{.lists = kUserTableLists};

// View-based Access Control Mode > Security Group Table
const VnSNMPVarDesc kSecurityGroupTableTable[] = {
    {"1.3.6.1.6.3.16.1.2.1.1", "Security Model", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.2.1.2", "Security Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.16.1.2.1.4", "Security Group Storage Type", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kStorageTypeOptions},
    {"1.3.6.1.6.3.16.1.2.1.5", "Security Group Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// Maps a security model and security name to a group, and both parts of that pair are the key. For
// model 3 and name "bob" the instance suffix is .3.3.98.111.98, where the second 3 is the length
// of the name. The resulting Group Name is the first key of the Access Table.
const ConfigList kSecurityGroupTableLists[] = {{.panel = PanelKind::Table,
                                                .itemType = MVT_UMV,
                                                .keyCount = 2,
                                                .table = kSecurityGroupTableTable,
                                                .rowStatus = 4}};
const ConfigCommand kSecurityGroupTable{.lists = kSecurityGroupTableLists};

// View-based Access Control Mode > Access Table
const VnSNMPVarDesc kAccessTableTable[] = {
    {"1.3.6.1.6.3.16.1.2.1.3", "Group Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.4.1.3", "Access Security Level", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS,
     &kSecurityLevelOptions},
    {"1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kAccessContextMatchOptions},
    {"1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.16.1.4.1.8", "Access Storage Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kStorageTypeOptions},
    {"1.3.6.1.6.3.16.1.4.1.9", "Access Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// The first key, Group Name, is borrowed from the security group table (16.1.2), while the rest of
// the columns belong to 16.1.4. It has to be listed because it begins the index of each access
// row. Group "ops", prefix "a", model 3 and level 3 give the suffix .3.111.112.115.1.97.3.3. The
// borrowed row also shifts the positions by one, so Access Status has both arc 9 and position 9,
// whereas a table without a borrowed key has its status one position below the arc.
const ConfigList kAccessTableLists[] = {{.panel = PanelKind::Table,
                                         .itemType = MVT_UMV,
                                         .keyCount = 4,
                                         .table = kAccessTableTable,
                                         .rowStatus = 9}};
const ConfigCommand kAccessTable{.lists = kAccessTableLists};

// View-based Access Control Mode > View MIB Tree Family Table
const VnSNMPVarDesc kViewMibTreeFamilyTableTable[] = {
    {"1.3.6.1.6.3.16.1.5.2.1.1", "VACM View Tree Family ViewName", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.5.2.1.2", "VACM View Tree Family Subtree", VN_SYNTAX_OBJECTID,
     VN_ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.16.1.5.2.1.3", "VACM View Tree Family Mask", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.16.1.5.2.1.4", "VACM View Tree Family Type", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kVacmViewTreeFamilyTypeOptions},
    {"1.3.6.1.6.3.16.1.5.2.1.5", "VACM View Tree Family Storage Type", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kStorageTypeOptions},
    {"1.3.6.1.6.3.16.1.5.2.1.6", "VACM", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// A view is a set of rows sharing a view name, one for each subtree, so both columns are needed as
// the key. Neither is IMPLIED, so the subtree carries its length too: view "all" with subtree
// 1.3.6 gives .3.97.108.108.3.1.3.6. The Access Table refers to these view names in its read,
// write and notify columns. The status column is the last row, position 5.
const ConfigList kViewMibTreeFamilyTableLists[] = {{.panel = PanelKind::Table,
                                                    .itemType = MVT_UMV,
                                                    .keyCount = 2,
                                                    .table = kViewMibTreeFamilyTableTable,
                                                    .rowStatus = 5}};
const ConfigCommand kViewMibTreeFamilyTable{.lists = kViewMibTreeFamilyTableLists};

// Notifications > Notify Table
const VnSNMPVarDesc kNotifyTableTable[] = {
    {"1.3.6.1.6.3.13.1.1.1.1", "Name", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED},
    {"1.3.6.1.6.3.13.1.1.1.2", "Tag", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.13.1.1.1.3", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kNotifyTableTypeOptions},
    {"1.3.6.1.6.3.13.1.1.1.4", "Storage Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kStorageTypeOptions},
    {"1.3.6.1.6.3.13.1.1.1.5", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// Tag is the link to the targets: a notification goes to the target addresses whose Tag List
// contains it. Row Status is the fifth row, hence 4.
const ConfigList kNotifyTableLists[] = {{.panel = PanelKind::Table,
                                         .itemType = MVT_UMV,
                                         .keyCount = 1,
                                         .table = kNotifyTableTable,
                                         .rowStatus = 4}};
const ConfigCommand kNotifyTable{.lists = kNotifyTableLists};

// Notifications > Notify Filter Profile Table
const VnSNMPVarDesc kNotifyFilterProfileTableTable[] = {
    {"1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED},
    {"1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.13.1.2.1.2", "Notify Filter Profile Stor Type", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kStorageTypeOptions},
    {"1.3.6.1.6.3.13.1.2.1.3", "Notify Filter Profile Row Status", VN_SYNTAX_INTEGER,
     VN_ACCESS_READWRITE, &kRowStatusOptions},
    {nullptr}};
// Attaches a filter profile to a set of target parameters, so its key is the Name column of the
// target parameters table (12.1.3.1.1) and not a column of its own. That key comes first and is
// not part of the 13.1.2 entry, so the status column sits at position 3 although its arc is also
// 3.
const ConfigList kNotifyFilterProfileTableLists[] = {{.panel = PanelKind::Table,
                                                      .itemType = MVT_UMV,
                                                      .keyCount = 1,
                                                      .table = kNotifyFilterProfileTableTable,
                                                      .rowStatus = 3}};
const ConfigCommand kNotifyFilterProfileTable{.lists = kNotifyFilterProfileTableLists};

// Notifications > Notify Filter Entry Table
const VnSNMPVarDesc kNotifyFilterEntryTableTable[] = {
    {"1.3.6.1.6.3.13.1.2.1.1", "Profile Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.6.3.13.1.3.1.1", "Subtree", VN_SYNTAX_OBJECTID,
     VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED},
    {"1.3.6.1.6.3.13.1.3.1.2", "Mask", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.13.1.3.1.3", "Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kVacmViewTreeFamilyTypeOptions},
    {"1.3.6.1.6.3.13.1.3.1.4", "Storage Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kStorageTypeOptions},
    {"1.3.6.1.6.3.13.1.3.1.5", "Row Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// The first key is the profile name column of the table above, which lets one profile hold many
// subtrees. Only the last key is IMPLIED, because just the final part of an SNMP index can go
// without a length. Profile "ab" with subtree 1.3.6 gives .2.97.98.1.3.6. With the borrowed key at
// position 0, Row Status has position 5 and arc 5.
const ConfigList kNotifyFilterEntryTableLists[] = {{.panel = PanelKind::Table,
                                                    .itemType = MVT_UMV,
                                                    .keyCount = 2,
                                                    .table = kNotifyFilterEntryTableTable,
                                                    .rowStatus = 5}};
const ConfigCommand kNotifyFilterEntryTable{.lists = kNotifyFilterEntryTableLists};

// Community > Community String Table
const VnSNMPVarDesc kCommunityStringTableTable[] = {
    {"1.3.6.1.6.3.18.1.1.1.1", "Index", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED},
    {"1.3.6.1.6.3.18.1.1.1.2", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.3", "Security Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", VN_SYNTAX_OCTETSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.5", "Context Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.1.1.7", "Storage Type", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kStorageTypeOptions},
    {"1.3.6.1.6.3.18.1.1.1.8", "Status", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE,
     &kRowStatusOptions},
    {nullptr}};
// Maps a community name to a security name and context, so that requests carrying a community can
// pass through the same group and view checks as SNMPv3 users. Index is the key and is separate
// from Name, so the community text itself doesn't appear in the OID of a row. Status is the eighth
// row, hence 7.
const ConfigList kCommunityStringTableLists[] = {{.panel = PanelKind::Table,
                                                  .itemType = MVT_UMV,
                                                  .keyCount = 1,
                                                  .table = kCommunityStringTableTable,
                                                  .rowStatus = 7}};
const ConfigCommand kCommunityStringTable{.lists = kCommunityStringTableLists};

// Community > Target Address Table
const VnSNMPVarDesc kCommunityTargetAddressTableTable[] = {
    {"1.3.6.1.6.3.12.1.2.1.1", "Target Address Name", VN_SYNTAX_DISPLAYSTR,
     VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED},
    {"1.3.6.1.6.3.18.1.2.1.1", "TMask", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.6.3.18.1.2.1.2", "MMS", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE},
    {nullptr}};
// Adds columns to rows of the target address table instead of forming a table of its own, so it
// borrows the key 12.1.2.1.1 from there. It has no row status column, and rowStatus is left at its
// default. Rows come and go with their entries in the table under SNMP Target MIB.
const ConfigList kCommunityTargetAddressTableLists[] = {
    {.panel = PanelKind::Table,
     .itemType = MVT_UMV,
     .keyCount = 1,
     .table = kCommunityTargetAddressTableTable}};
const ConfigCommand kCommunityTargetAddressTable{.lists = kCommunityTargetAddressTableLists};

// The tree is flattened into display order: a line belongs to the nearest line above it with a
// smaller depth, so moving a depth 2 line can put it under another heading. Lines with just a
// depth and caption are headings and have no config. A title is given only where it differs from
// the caption. "Target Address Table" appears twice, once under SNMP Target MIB and once under
// Community, and each points to a different command.
const MenuLine kSnmpV3MenuLines[] = {
    {.depth = 0, .caption = "SNMP V3"},
    {.depth = 1, .caption = "SNMP Engine", .kind = MenuKind::Config, .config = &kSnmpEngine},
    {.depth = 1,
     .caption = "Message Processing and Dispatching",
     .kind = MenuKind::Config,
     .title = "Message Processing And Dispatching",
     .config = &kMessageProcessingAndDispatching},
    {.depth = 1, .caption = "SNMP Target MIB"},
    {.depth = 2,
     .caption = "General Information",
     .kind = MenuKind::Config,
     .config = &kGeneralInformation},
    {.depth = 2,
     .caption = "Target Address Table",
     .kind = MenuKind::Config,
     .config = &kSnmpTargetMibTargetAddressTable},
    {.depth = 2,
     .caption = "Target Parameters",
     .kind = MenuKind::Config,
     .config = &kTargetParameters},
    {.depth = 1, .caption = "User-based Security Model"},
    {.depth = 2, .caption = "Statistics", .kind = MenuKind::Config, .config = &kUsmStatistics},
    {.depth = 2, .caption = "User Table", .kind = MenuKind::Config, .config = &kUserTable},
    {.depth = 1, .caption = "View-based Access Control Mode"},
    {.depth = 2,
     .caption = "Security Group Table",
     .kind = MenuKind::Config,
     .config = &kSecurityGroupTable},
    {.depth = 2, .caption = "Access Table", .kind = MenuKind::Config, .config = &kAccessTable},
    {.depth = 2,
     .caption = "View MIB Tree Family Table",
     .kind = MenuKind::Config,
     .config = &kViewMibTreeFamilyTable},
    {.depth = 1, .caption = "Notifications"},
    {.depth = 2, .caption = "Notify Table", .kind = MenuKind::Config, .config = &kNotifyTable},
    {.depth = 2,
     .caption = "Notify Filter Profile Table",
     .kind = MenuKind::Config,
     .config = &kNotifyFilterProfileTable},
    {.depth = 2,
     .caption = "Notify Filter Entry Table",
     .kind = MenuKind::Config,
     .title = "Notify Filter Table",
     .config = &kNotifyFilterEntryTable},
    {.depth = 1, .caption = "Community"},
    {.depth = 2,
     .caption = "Community String Table",
     .kind = MenuKind::Config,
     .title = "SNMP Community Table",
     .config = &kCommunityStringTable},
    {.depth = 2,
     .caption = "Target Address Table",
     .kind = MenuKind::Config,
     .config = &kCommunityTargetAddressTable},
};

} // namespace

// Gives access to the table above, which is otherwise private to this source. Its elements are
// constant and last for the whole run of the program.
MenuArea SnmpV3Menu() { return kSnmpV3MenuLines; }
