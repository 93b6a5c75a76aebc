/*
 * Describes the objects for file transfers, remote system logging and SMTP mail, and registers
 * them with the ObjectStore. Small check functions are attached to single columns and scalars as
 * hooks; they return 0 to accept a proposed value or an SNMP error to refuse it. The transfer
 * table starts with three prepared slots, while the log server and mail receiver tables have no
 * seeded rows. The descriptors hold data and checks only: no transfer or sending happens here.
 */
#include "agent/SystemServiceTables.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

namespace kxt::agent {

// Empty text passes. Tabs and line breaks are refused with the other characters below 0x20, and so
// is DEL.
bool hasNoControlCharacters(std::string_view text)
{
    // The loop variable is unsigned so that bytes from 0x80 up, as in UTF-8 text, pass; as a
    // signed char they would be negative and fall below 0x20.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F)
            return false;
    return true;
}

// Keeps a name to a single path component, so that it can't lead out of the directory it is joined
// to. Two dots in a row are refused anywhere, even in "a..b", while "runtime.had" and a single
// leading dot pass.
bool isPlainFileName(std::string_view name)
{
    return !name.empty() && name != "." && hasNoControlCharacters(name) &&
           name.find_first_of("/\\") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

namespace {

// The view points into the value's own octets and must not outlive the value.
std::string_view textOf(const Value& value) { return value.octets; }

// An empty name is an unused slot; any other must be a plain name.
int checkFileName(const Value& proposed, const RowView&)
{
    return proposed.octets.empty() || isPlainFileName(textOf(proposed)) ? 0 : SNMP_ERR_WRONGVALUE;
}

// Accepted text always stays on one line, which holds for the SMTP test content too.
int checkPlainText(const Value& proposed, const RowView&)
{
    return hasNoControlCharacters(textOf(proposed)) ? 0 : SNMP_ERR_WRONGVALUE;
}

// A hook is needed because the accepted ports have a gap that one pair of limits can't express:
// 514 passes, 515 to 5999 are refused, and 6000 to 65535 pass again.
int checkSyslogPort(const Value& proposed, const RowView&)
{
    const auto port = proposed.integer();
    return port == 514 || (port >= 6000 && port <= 65535) ? 0 : SNMP_ERR_WRONGVALUE;
}

// --- update files ------------------------------------------------------------

const ObjectDesc kUpdateFileColumns[] = {
    {ENTERPRISE_ROOT ".12.1.2.1.1.1", "swFileIndex", kInteger, kNotAccessible, "1"},
    {ENTERPRISE_ROOT ".12.1.2.1.1.2", "swFileDescription", kDisplayString, kReadWrite, "", 0, 64, nullptr,
     Role::Plain, checkPlainText},
    {ENTERPRISE_ROOT ".12.1.2.1.1.3", "swFileAddress", kIpAddress, kReadWrite, "0.0.0.0"},
    {ENTERPRISE_ROOT ".12.1.2.1.1.4", "swFileTransferType", kInteger, kReadWrite, "2", 0, 0, "2,3"},
    {ENTERPRISE_ROOT ".12.1.2.1.1.5", "swFileName", kDisplayString, kReadWrite, "", 0, 128, nullptr, Role::Plain,
     checkFileName},
    {ENTERPRISE_ROOT ".12.1.2.1.1.6", "swFileLocateId", kInteger, kReadWrite, "1", 1, 16},
    {ENTERPRISE_ROOT ".12.1.2.1.1.7", "swFileLoadType", kInteger, kReadWrite, "3", 0, 0, "2,3"},
    // "start" reads back while the transfer runs; the switch sets inactive when it ends.
    {ENTERPRISE_ROOT ".12.1.2.1.1.8", "swFileControl", kInteger, kReadWrite, "2", 0, 0, "2,3,4,5", Role::Action},
    {ENTERPRISE_ROOT ".12.1.2.1.1.9", "swFileBIncrement", kInteger, kReadWrite, "2", 0, 0, "1,2"},
    {ENTERPRISE_ROOT ".12.1.2.1.1.10", "swMultipleImageControlId", kInteger, kReadWrite, "1", 1, 2},
    // How the last transfer of the slot went, for the operator and the log.
    {ENTERPRISE_ROOT ".12.1.2.1.1.11", "swFileTransferResult", kDisplayString, kReadOnly, ""},
    {ENTERPRISE_ROOT ".12.1.2.1.1.12", "swFileIpv6Address", kIpv6Address, kReadWrite,
     "00000000000000000000000000000000", 16, 16},
};
// There are eight possible slots, of which the seeds below fill the first three.
const IndexPart kUpdateFileIndex[] = {{1, kInteger, 1, 8}};

// Each pair is a column number of kUpdateFileColumns and its starting value, so renumbering a
// column means changing the seeds too. Column 6 is left out here because its default is already 1;
// the other two slots set it to 2 and 3.
const CellSeed kFirmwareSlot[] = {{2, "Firmware image"}, {5, "runtime.had"}, {7, "3"}};
const CellSeed kConfigSlot[] = {{2, "Configuration file"}, {5, "config.cfg"}, {6, "2"}, {7, "3"}};
const CellSeed kLogSlot[] = {{2, "System log"}, {5, "system.log"}, {6, "3"}, {7, "2"}};
// The text before each slot is its row index and has to lie within kUpdateFileIndex.
const RowSeed kUpdateFileSeeds[] = {{"1", kFirmwareSlot}, {"2", kConfigSlot}, {"3", kLogSlot}};

// --- system log --------------------------------------------------------------

const ObjectDesc kSyslogScalars[] = {
    {mib::kSyslogState, "swSysLogCtrlState", kInteger, kReadWrite, "3", 0, 0, "2,3"},
};

// The facility runs from 0 to 7, the same count as local0 to local7 in SyslogSender.h, where the
// base of 16 is defined. The default port 514 is one that checkSyslogPort accepts.
const ObjectDesc kSyslogServerColumns[] = {
    {ENTERPRISE_ROOT ".12.12.2.1.1", "swSysLogServerIndex", kInteger, kNotAccessible, "1"},
    {ENTERPRISE_ROOT ".12.12.2.1.2", "swSysLogServerIPAddress", kIpAddress, kReadWrite, "0.0.0.0"},
    {ENTERPRISE_ROOT ".12.12.2.1.3", "swSysLogServerFacility", kInteger, kReadWrite, "7", 0, 7},
    {ENTERPRISE_ROOT ".12.12.2.1.4", "swSysLogServerSeverity", kInteger, kReadWrite, "1", 0, 0, "1,2,3"},
    {ENTERPRISE_ROOT ".12.12.2.1.5", "swSysLogServerUDPPort", kInteger, kReadWrite, "514", 0, 0, nullptr,
     Role::Plain, checkSyslogPort},
    {ENTERPRISE_ROOT ".12.12.2.1.6", "swSysLogServerState", kInteger, kReadWrite, "2", 0, 0, "2,3"},
    {ENTERPRISE_ROOT ".12.12.2.1.7", "swSysLogServerRowStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
// The index range limits the table to four log servers.
const IndexPart kSyslogServerIndex[] = {{1, kInteger, 1, 4}};

// --- SMTP --------------------------------------------------------------------

const ObjectDesc kSmtpScalars[] = {
    {mib::kSmtpStatus, "swSmtpState", kInteger, kReadWrite, "2", 0, 0, "2,3"},
    {mib::kSmtpServerAddress, "swSmtpServerAddr", kIpAddress, kReadWrite, "0.0.0.0"},
    {mib::kSmtpServerPort, "swSmtpServerPort", kInteger, kReadWrite, "25", 0, 65535},
    {mib::kSmtpSelfMailAddress, "swSmtpSelfMailAddr", kDisplayString, kReadWrite, "", 0, 64, nullptr,
     Role::Plain, checkPlainText},
    {mib::kSmtpSubject, "swSmtpTestSubject", kDisplayString, kReadWrite, "", 0, 128, nullptr, Role::Plain,
     checkPlainText},
    {mib::kSmtpContent, "swSmtpTestContent", kDisplayString, kReadWrite, "", 0, 512, nullptr, Role::Plain,
     checkPlainText},
    {mib::kSmtpSendTest, "swSmtpSendTestMsg", kInteger, kReadWrite, "2", 0, 0, "1,2", Role::Action},
    {mib::kSmtpTestStatus, "swSmtpSendTestStatus", kInteger, kReadOnly, "2", 0, 0, "1,2,3"},
};

const ObjectDesc kMailReceiverColumns[] = {
    {ENTERPRISE_ROOT ".12.29.3.1.1.1", "swSmtpRecvMailAddrIndex", kInteger, kNotAccessible, "1"},
    {ENTERPRISE_ROOT ".12.29.3.1.1.2", "swSmtpRecvMailAddr", kDisplayString, kReadWrite, "", 0, 64, nullptr,
     Role::Plain, checkPlainText},
    {ENTERPRISE_ROOT ".12.29.3.1.1.3", "swSmtpRecvMailAddrStatus", kInteger, kReadWrite, "1", 0, 0, nullptr,
     Role::RowStatus},
};
// At most eight receivers can exist, one address for each index.
const IndexPart kMailReceiverIndex[] = {{1, kInteger, 1, 8}};

}  // namespace

// The fifth member carries the seeded rows; the two descriptors below leave it out.
const TableDesc kUpdateFileTable{ENTERPRISE_ROOT ".12.1.2.1.1", "swFileUpdateTable", kUpdateFileColumns,
                                 kUpdateFileIndex, kUpdateFileSeeds};
const TableDesc kSyslogServerTable{ENTERPRISE_ROOT ".12.12.2.1", "swSysLogServerTable", kSyslogServerColumns,
                                   kSyslogServerIndex};
const TableDesc kMailReceiverTable{ENTERPRISE_ROOT ".12.29.3.1.1", "swSmtpRecvMailAddrTable",
                                   kMailReceiverColumns, kMailReceiverIndex};

void registerSystemServiceObjects(ObjectStore& store)
{
    store.addScalars(kSyslogScalars);
    store.addScalars(kSmtpScalars);
    // A table added to this source must also be listed here to reach the store.
    for (const auto* table : {&kUpdateFileTable, &kSyslogServerTable, &kMailReceiverTable})
        store.addTable(*table);
}

}  // namespace kxt::agent
