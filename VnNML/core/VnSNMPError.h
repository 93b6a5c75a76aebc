#pragma once
// Error catalogue of the SNMP access library: result codes, the seven
// replaceable message tables, the error record and the library exception.

#include <cstdint>
#include <stdexcept>
#include <string>

// The seven message tables, in the order the module shell loads their files.
enum class VnMessageTable {
    Common,          // "errmsg\\common.err"    codes -n
    SnmpStatus,      // "errmsg\\snmp.err"      codes -101..-118
    SnmpV3,          // "errmsg\\snmpv3.err"    codes -201..-217
    Usm,             // "errmsg\\snmpusm.err"   codes -301..-314
    StackClass,      // "errmsg\\snmpclass.err" codes -401..-423
    Library,         // "errmsg\\vnsnmp.err"    codes -(500 + n)
    StatusTemplates, // "errmsg\\snmp.msg"      0 read, 1 write
};

// Indexes into the library table (code -(500 + n)).
enum VnLibraryMessage : int {
    VN_MSG_OK = 0,
    VN_MSG_CREATE_SESSION = 6,
    VN_MSG_LOAD_BOOTS = 7,
    VN_MSG_SAVE_BOOTS = 8,
    VN_MSG_BAD_ADDRESS = 9,
    VN_MSG_GETNEXT_SINGLE = 10,
    VN_MSG_BAD_SYNTAX = 11,
    VN_MSG_NULL_IN_EXPR = 12,
    VN_MSG_BAD_SYNTAX_IN_EXPR = 13,
    VN_MSG_BAD_KEY_COUNT = 14,
    VN_MSG_BAD_ITEM_TYPE = 15,
    VN_MSG_BAD_ASSOC_ITEM_TYPE = 16,
    VN_MSG_BAD_ASSOC_SYNTAX = 17,
    VN_MSG_BAD_ASSOC_VALUE = 18,
    VN_MSG_ASSOC_INDEX_RANGE = 19,
    VN_MSG_NO_OPTION_LIST = 20,
    VN_MSG_BAD_CONTROL_TYPE = 21,
    VN_MSG_NOT_ENOUGH_CONTROLS = 22,
    VN_MSG_UNKNOWN_ERROR = 28,
};

// Indexes into the common table (code -n); texts begin with a blank.
enum VnCommonMessage : int {
    VN_CMSG_OK = 0,
    VN_CMSG_BAD_LOGIC_OPERAND = 1,
    VN_CMSG_BAD_CONSTRAINT = 2,
    VN_CMSG_EMPTY = 3,
    VN_CMSG_STR_MAXLEN = 4,
    VN_CMSG_STR_LEN = 5,
    VN_CMSG_HEX_MAXLEN = 6,
    VN_CMSG_HEX_LEN = 7,
    VN_CMSG_NUMBER_RANGE = 8,
    VN_CMSG_LIST_MAXCOUNT = 9,
    VN_CMSG_LIST_COUNT = 10,
    VN_CMSG_LIST_RANGE = 11,
    VN_CMSG_INDEX_RANGE = 12,
    VN_CMSG_BUFFER_UNDERSIZE = 13,
    VN_CMSG_NOT_ENCRYPTED = 14,
    VN_CMSG_READ_FILE = 15,
    VN_CMSG_WRITE_FILE = 16,
    VN_CMSG_WRITE_INI = 17,
    VN_CMSG_READ_OPTIONS = 18,
    VN_CMSG_IP = 19,
    VN_CMSG_MCAST_IP = 20,
    VN_CMSG_IPV6 = 21,
    VN_CMSG_MCAST_IPV6 = 22,
    VN_CMSG_MAC = 23,
    VN_CMSG_MCAST_MAC = 24,
    VN_CMSG_UNICAST_MAC = 25,
};

// Stack results the request engine produces when it maps net-snmp outcomes.
enum VnStackResult : int {
    VN_STACK_SUCCESS = 0,
    VN_STACK_GENERAL_ERROR = -1,
    VN_STACK_RESOURCE_UNAVAIL = -2,
    VN_STACK_INTERNAL_ERROR = -3,
    VN_STACK_UNSUPPORTED = -4,
    VN_STACK_TIMEOUT = -5,
    VN_STACK_SESSION_CLOSED = -8, // "Closing session with outstanding requests!"
    VN_STACK_INVALID_PDU = -11,
    VN_STACK_INVALID_TARGET = -12,
    VN_STACK_INVALID_OID = -17,
    VN_STACK_INVALID_ADDRESS = -18,
    VN_STACK_TRANSPORT_FAILED = -22,
    // v3 message processing
    VN_STACK_V3_SUCCESS = -1401,
    VN_STACK_V3_UNSUPPORTED_SEC_MODEL = -1402,
    VN_STACK_V3_NOT_IN_TIME_WINDOW = -1403,
    VN_STACK_V3_INVALID_ENGINE_ID = -1406,
    VN_STACK_V3_PARSE_ERROR = -1408,
    VN_STACK_V3_UNKNOWN_USER = -1412,
    // USM
    VN_STACK_USM_SUCCESS = 1400,
    VN_STACK_USM_ERROR = 1401,
    VN_STACK_USM_UNSUPPORTED_SEC_LEVEL = 1403,
    VN_STACK_USM_UNKNOWN_SEC_NAME = 1404,
    VN_STACK_USM_ENCRYPTION_ERROR = 1405,
    VN_STACK_USM_DECRYPTION_ERROR = 1406,
    VN_STACK_USM_AUTH_ERROR = 1407,
    VN_STACK_USM_AUTH_FAILURE = 1408,
    VN_STACK_USM_PARSE_ERROR = 1409,
    VN_STACK_USM_UNKNOWN_ENGINE_ID = 1410,
    VN_STACK_USM_NOT_IN_TIME_WINDOW = 1411,
    VN_STACK_USM_UNSUPPORTED_AUTH = 1412,
    VN_STACK_USM_UNSUPPORTED_PRIV = 1413,
    VN_STACK_USM_ADDRESS_ERROR = 1414,
};

// Current text of one message; the built-in text unless a file replaced the
// table. An index past the table's end gives the built-in text, or "" when
// the built-in table has none either.
std::string VnMessage(VnMessageTable table, int index);

// Number of built-in messages of a table.
int VnBuiltInMessageCount(VnMessageTable table);

// Replaces a table from a message file: one message per line, blank lines
// skipped, line breaks removed, at most 1023 characters of a line. A file
// that cannot be opened or holds no message leaves the table as it is.
// Returns true when the table was replaced.
bool LoadMessageTable(VnMessageTable table, const std::string &fileName);

// Puts every table back to its built-in texts (tests; a fresh start).
void ResetMessageTables();

struct VnTranslatedResult {
    int code = 0;
    std::string message;
};

// Maps a stack result onto the library code and its catalogue message.
VnTranslatedResult TranslateResult(int stackResult);

// Library message n (code -(500 + n)).
inline std::string LibraryMessage(int n) { return VnMessage(VnMessageTable::Library, n); }
// Common message n (code -n).
inline std::string CommonMessage(int n) { return VnMessage(VnMessageTable::Common, n); }

// The error record handed to error and completion callbacks.
struct VnSNMPError {
    int32_t code = 0;
    int32_t errorIndex = 0;
    std::string message;
    std::string agentAddress;
    int32_t agentPort = 0;
    uint8_t done = 0;
    uint64_t sequence = 0;
};

// Exception of the library: the message text and the (negative) library code,
// which the original platform carried as the exception's help-context number.
class VnSNMPException : public std::runtime_error {
public:
    VnSNMPException(const std::string &message, int code)
        : std::runtime_error(message), code_(code) {}
    int code() const noexcept { return code_; }
    int HelpContext() const noexcept { return code_; }
    std::string message() const { return what(); }

private:
    int code_;
};

// Raises library message n with code -(500 + n).
[[noreturn]] void RaiseLibraryError(int n);
// Raises common message n with code -n.
[[noreturn]] void RaiseCommonError(int n);
