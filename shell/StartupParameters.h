#pragma once
// The module's command line and per-device profile, applied to the library's
// default session record and to the main window's session texts.

#include "VnNML/core/VnSNMPSession.h"

#include <stdexcept>
#include <string>
#include <vector>

// The session's parameters as texts, for window titles and tool command lines.
struct SessionTexts {
    std::string featureTitle;
    std::string address;
    std::string readCommunity;
    std::string writeCommunity;
    std::string portText;
    std::string versionText;
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    std::string authProtocolText;
    std::string privProtocolText;
    std::string contextEngineId;
    std::string securityLevelText;
    std::string contextName;
    std::string securityModelText;
};

// The platform's integer-conversion error: a text that is not a number.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's integer conversion: optional blanks, sign, decimal digits, or
// hexadecimal after "$" or "0x". Anything else raises EConvertError with
// "'TEXT' is not a valid integer value".
int StrToInt(const std::string &text);

// Section of the per-device profile that holds every key the module reads.
inline constexpr const char *kProfileSection = "Program Information";

// Name of the profile file of `address` in `profileDirectory` (directory +
// address + ".cfg"), or "" when the address could name a file outside the
// profile directory (it holds a path separator or ".."): such an address reads
// no profile.
std::string ProfileFileName(const std::string &profileDirectory, const std::string &address);

// Applies the command line to the record and the texts: for each argument,
// "/I" sets the address; any other argument first reads the profile of the
// current address again, then is tested for its switch. A profile that cannot
// be looked at or read (an unsearchable directory, a name beyond the system's
// limit) is taken as missing. Raises EConvertError for a number that does not
// convert.
void ApplyStartupArguments(const std::vector<std::string> &arguments,
                           const std::string &profileDirectory, VnSNMPSessionRecord &record,
                           SessionTexts &texts);

// True when the session is SNMPv3 (the "SNMP V3" menu is enabled then).
inline bool IsSnmpV3Session(const VnSNMPSessionRecord &record) {
    return record.security.version == VN_SNMP_V3;
}
