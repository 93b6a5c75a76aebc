/*
 * Keeps the message texts of the library and turns numeric results into a code and a text. Each
 * lookup goes through VnMessage, which prefers a table loaded from a file and falls back to the
 * built-in one index by index. TranslateResult sorts a stack result by its number range into one
 * of the tables, while the two Raise functions throw a message by its number. The loaded tables
 * are one process-wide set without a lock, so loading and resetting belong before or between
 * lookups, not alongside them.
 */
#include "VnNML/core/VnSNMPError.h"

#include <array>
#include <fstream>
#include <vector>

namespace {

// The position of a text is its message number and must agree with VnCommonMessage, so new texts
// go at the end; one inserted in the middle would shift the codes of those after it. Bracketed
// words such as [MIN] are placeholders that VnMessage returns as they stand.
const std::vector<std::string> kCommon = {
    " Ok!",
    " Bad logic operand!",
    " Bad format specifier of edit's constraint!",
    " Empty value is not allowed!",
    " Please enter a string whose length is less than [MAXLEN]!",
    " Please enter a string whose length is [LEN]!",
    " Please enter a hex string whose length is less than [MAXLEN]!",
    " Please enter a hex string whose length is [LEN]!",
    " Please enter a number between [MIN] and [MAX]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than [MAXCOUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to [COUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and [MAX]!",
    " Out of range at index of array or list!",
    " Destination buffer is undersize!",
    " The source to dncrypt is not encrypted!",
    " Fail to read data from file([FILENAME])!",
    " Fail to write data to file([FILENAME])!",
    " Fail to write value in ini file([FILENAME])!",
    " Fail to read option data from file([FILENAME])!",
    " Please enter a valid IP address!",
    " Please enter a valid multicast IP address!",
    " Please enter a valid IPV6 address!",
    " Please enter a valid multicast IPV6 address!",
    " Please enter a valid MAC address!",
    " Please enter a valid multicast MAC address!",
    " Please enter a valid unicast MAC address!",
};

// Index 0 is error-status 1.
const std::vector<std::string> kSnmpStatus = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

// Index 0 is stack result -1402.
const std::vector<std::string> kSnmpV3 = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

// Index 0 is USM result 1401.
const std::vector<std::string> kUsm = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

// Index 0 is stack result -1.
const std::vector<std::string> kStackClass = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

// Positions match VnLibraryMessage, which names only some of them. The last text is index 28,
// VN_MSG_UNKNOWN_ERROR, so a text added before it would make that constant point at the wrong
// message.
const std::vector<std::string> kLibrary = {
    "Ok!",
    "Fail to read SNMP variables from file([FILENAME])!",
    "Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Cannot create the global VnSNMP++ session!",
    "Error when loading SNMP engine boots counter!",
    "Error when saving SNMP engine boots counter!",
    "Invalid IP Address or DNS name!",
    "Can't send get-next command for a SNMP variable list with single value!",
    "Bad SNMP syntax!",
    "Null value in the expression!",
    "Bad SNMP syntax in the expression!",
    "Bad key count of SNMP variable list!",
    "Bad item type of SNMP variable list!",
    "Bad item type of associated SNMP variable list!",
    "Bad syntax of the associated SNMP variable's (partial) data!",
    "Bad value of the associated SNMP variable's (partial) data!",
    "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "No reference option list for a SNMP variable's (partial) data associating with a optional visual control!",
    "Bad type of the associated visual control!",
    "Count of the associated visual controls is not enough!",
    "No system start time for the time whose data source is the SNMP variable's (partial) data with syntax timeticks!",
    "Count of the value items for the chart's history data is not enough!",
    "Log database is not connected!",
    "Log database field not found!",
    "Bad syntax for the history chart of log!",
    "Unknown error code!",
};

// A replacement file needs its read template on the first non-blank line and its write template on
// the second, because the position alone tells them apart.
const std::vector<std::string> kStatusTemplates = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

// Has to equal the number of enumerators in VnMessageTable: their values index both the built-in
// and the replaced tables without a range check.
constexpr std::size_t kTableCount = 7;

const std::vector<std::string> &BuiltIn(VnMessageTable table) {
    // The pointers stand in the order of the VnMessageTable enumerators; swapping two of them
    // would pair codes with texts of another table.
    static const std::array<const std::vector<std::string> *, kTableCount> tables = {
        &kCommon, &kSnmpStatus, &kSnmpV3, &kUsm, &kStackClass, &kLibrary, &kStatusTemplates};
    return *tables[static_cast<std::size_t>(table)];
}

// Replaced tables; empty means "built-in".
std::array<std::vector<std::string>, kTableCount> &Replaced() {
    // A function-local static is built on first use, so a load that runs during start-up already
    // finds it constructed.
    static std::array<std::vector<std::string>, kTableCount> replaced;
    return replaced;
}

bool IsBlankLine(const std::string &line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

std::string VnMessage(VnMessageTable table, int index) {
    if (index < 0)
        return {};
    const auto &replaced = Replaced()[static_cast<std::size_t>(table)];
    // The text is returned as a copy, so a caller may keep it across a later load or reset.
    if (static_cast<std::size_t>(index) < replaced.size())
        return replaced[index];
    // A shorter replacement file leaves the built-in text for the rest.
    const auto &builtIn = BuiltIn(table);
    if (static_cast<std::size_t>(index) < builtIn.size())
        return builtIn[index];
    return {};
}

int VnBuiltInMessageCount(VnMessageTable table) {
    // Replacements do not count here: a longer file can hold messages beyond this number, and
    // VnMessage still returns them.
    return static_cast<int>(BuiltIn(table).size());
}

bool LoadMessageTable(VnMessageTable table, const std::string &fileName) {
    // Binary mode hands over line ends untouched on each platform, so the "\r" of a CRLF file is
    // stripped below and both line-end styles read alike.
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return false;
    constexpr std::size_t kMaxLine = 1023;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() > kMaxLine)
            line.resize(kMaxLine);
        // A skipped line takes no index, so a blank line cannot stand for "keep the built-in
        // text": the next message moves up into its place. Since a message is one line, a file
        // text cannot hold a line break as some built-in ones do.
        if (!IsBlankLine(line))
            lines.push_back(line);
    }
    if (lines.empty())
        return false;
    // The lines are collected aside and moved in only here, which leaves the old table intact on
    // the failure returns. Nothing is merged: after a second, shorter file the remaining indexes
    // give built-in texts, not those of the first file.
    Replaced()[static_cast<std::size_t>(table)] = std::move(lines);
    return true;
}

void ResetMessageTables() {
    // An emptied table has no valid index, so VnMessage goes straight to the built-in texts.
    for (auto &t : Replaced())
        t.clear();
}

VnTranslatedResult TranslateResult(int stackResult) {
    // Each layer has its own success number. 1400 and -1401 lie just outside the error ranges
    // below, so without this test they would come out as unknown errors.
    if (stackResult == 0 || stackResult == VN_STACK_USM_SUCCESS || stackResult == VN_STACK_V3_SUCCESS)
        return {0, LibraryMessage(VN_MSG_OK)};
    // SNMP error-status values count from 1 and the table from 0: status 2 gives code -102 and
    // index 1, "Variable does not exist!".
    if (stackResult >= 1 && stackResult <= 18)
        return {-(100 + stackResult), VnMessage(VnMessageTable::SnmpStatus, stackResult - 1)};
    // The offset maps -1402..-1418 onto -201..-217. For example, -1412 becomes -211 with index 10,
    // "Unknown UserName!".
    if (stackResult <= -1402 && stackResult >= -1418)
        return {stackResult + 1201, VnMessage(VnMessageTable::SnmpV3, -1402 - stackResult)};
    // USM results are positive, unlike the v3 ones, so the subtraction also turns the sign: 1408
    // becomes -308 with index 7, "Authentication failure!". The range 1401..1414 covers the 14
    // built-in texts.
    if (stackResult >= 1401 && stackResult <= 1414)
        return {1100 - stackResult, VnMessage(VnMessageTable::Usm, stackResult - 1401)};
    // A timeout, -5, becomes -405 with index 4, "SNMP request timed out!".
    if (stackResult <= -1 && stackResult >= -23)
        return {stackResult - 400, VnMessage(VnMessageTable::StackClass, -stackResult - 1)};
    // Numbers in the gaps, such as 19, -24 or 1415, end here with code -528.
    return {-(500 + VN_MSG_UNKNOWN_ERROR), LibraryMessage(VN_MSG_UNKNOWN_ERROR)};
}

// The number is not checked against the table: one without a text still throws, with an empty
// message and the derived code. VN_MSG_BAD_ADDRESS, 9, gives code -509.
void RaiseLibraryError(int n) {
    throw VnSNMPException(LibraryMessage(n), -(500 + n));
}

// Placeholders are not filled in: raising VN_CMSG_NUMBER_RANGE gives code -8 and a text that still
// reads "[MIN] and [MAX]". A caller that wants the numbers shown has to build the message itself.
void RaiseCommonError(int n) {
    throw VnSNMPException(CommonMessage(n), -n);
}
