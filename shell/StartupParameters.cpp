/*
 * Fills the session record and its texts from the command line and the per-device profile.
 * Arguments are taken left to right: "/I" sets the address, which names the profile; any other
 * argument first applies that profile, if readable, and then at most one switch. So an address
 * reaches only the arguments after it, and the SNMPv3 switches count only once the version is 3. A
 * number that does not convert raises EConvertError and ends the pass, leaving the values set
 * before it in place.
 */
#include "shell/StartupParameters.h"

#include "VnNML/core/VnIni.h"
#include "platform/system/Paths.h"

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

bool IsV3(const VnSNMPSessionRecord &record, const SessionTexts &texts) {
    return texts.versionText == "3" || record.security.version == VN_SNMP_V3;
}

std::string PortText(uint16_t port) { return std::to_string(port); }

// Empty text does not convert, so port, version, model, level and protocols each need a number in
// the profile. The first one without it throws, and the fields already set stay changed.
void ApplyProfile(const std::string &fileName, VnSNMPSessionRecord &record, SessionTexts &texts) {
    const VnIni ini(fileName);
    auto read = [&](const char *key) { return ini.ReadString(kProfileSection, key, ""); };
    auto &security = record.security;

    record.device.port = static_cast<uint16_t>(StrToInt(read("AgentPort")));
    texts.portText = PortText(record.device.port);

    const std::string version = read("Version");
    security.version = static_cast<uint8_t>(StrToInt(version));
    texts.versionText = version;

    // An empty name keeps what was set before, as empty passwords do; the engine ID and security
    // name are overwritten even by empty text.
    if (const std::string name = read("ContextName"); !name.empty()) {
        record.scope.contextName = name;
        texts.contextName = name;
    }
    record.scope.contextEngineId = texts.contextEngineId = read("ContextEngineID");

    security.securityModel = StrToInt(read("SecurityModel"));
    texts.securityModelText = std::to_string(security.securityModel);

    // The profile counts levels and protocols from 0 = not set; the record
    // uses the stack's numbers, which are one higher.
    if (const std::string level = read("SecurityLevel"); level != "0") {
        // A profile's "2" is stored as 3 and shown as "3"; "0" leaves both fields as they were.
        security.securityLevel = StrToInt(level) + 1;
        texts.securityLevelText = std::to_string(security.securityLevel);
    }
    security.securityName = texts.securityName = read("SecurityName");
    if (const std::string auth = read("AuthProtocol"); auth != "0") {
        security.authProtocol = StrToInt(auth) + 1;
        texts.authProtocolText = std::to_string(security.authProtocol);
    }
    if (const std::string priv = read("PrivProtocol"); priv != "0") {
        security.privProtocol = StrToInt(priv) + 1;
        texts.privProtocolText = std::to_string(security.privProtocol);
    }
    if (const std::string pass = read("AuthPassword"); !pass.empty())
        security.authPassword = texts.authPassword = pass;
    if (const std::string pass = read("PrivPassword"); !pass.empty())
        security.privPassword = texts.privPassword = pass;
}

struct Switch {
    const char *text;
    bool v3Only;
    // Gets the text after the two-character switch: "abc" for "/Rabc".
    void (*apply)(const std::string &value, VnSNMPSessionRecord &, SessionTexts &);
};

// In the order they are tested; the first one found in an argument wins.
const Switch kSwitches[] = {
    {"/R", false,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.security.readCommunity = t.readCommunity = v;
     }},
    {"/W", false,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.security.writeCommunity = t.writeCommunity = v;
     }},
    {"/v", false,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         const int version = StrToInt(v);
         r.security.version = static_cast<uint8_t>(version);
         // Built from the number, so "/v03" gives the plain "3" that IsV3 compares with.
         t.versionText = std::to_string(version);
     }},
    {"/t", true,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.device.port = static_cast<uint16_t>(StrToInt(v));
         t.portText = PortText(r.device.port);
     }},
    {"/c", true,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.scope.contextName = v;
         if (!v.empty())
             t.contextName = v;
     }},
    {"/d", true,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.scope.contextEngineId = t.contextEngineId = v;
     }},
    {"/m", true,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.security.securityModel = StrToInt(v);
         t.securityModelText = std::to_string(r.security.securityModel);
     }},
    {"/l", true,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         // Stored as given, without the profile's plus one: "/l2" is 2 here, while a profile's "2"
         // becomes 3.
         r.security.securityLevel = StrToInt(v);
         if (r.security.securityLevel != 0)
             t.securityLevelText = std::to_string(r.security.securityLevel);
     }},
    {"/n", true,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.security.securityName = t.securityName = v;
     }},
    {"/A", true,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.security.authPassword = v;
         if (!v.empty())
             t.authPassword = v;
     }},
    {"/P", true,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.security.privPassword = v;
         if (!v.empty())
             t.privPassword = v;
     }},
    {"/a", true,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.security.authProtocol = StrToInt(v);
         if (t.authProtocolText != "0")
             t.authProtocolText = std::to_string(r.security.authProtocol);
     }},
    {"/p", true,
     [](const std::string &v, VnSNMPSessionRecord &r, SessionTexts &t) {
         r.security.privProtocol = StrToInt(v);
         if (t.privProtocolText != "0")
             t.privProtocolText = std::to_string(r.security.privProtocol);
     }},
};

void ApplySwitch(const std::string &argument, VnSNMPSessionRecord &record, SessionTexts &texts) {
    // Judged by the profile and earlier arguments, before this one is applied. Without SNMPv3,
    // "/t161" matches no switch and is dropped silently.
    const bool v3 = IsV3(record, texts);
    for (const auto &sw : kSwitches) {
        if (sw.v3Only && !v3)
            continue;
        const auto at = argument.find(sw.text);
        if (at == std::string::npos)
            continue;
        sw.apply(argument.substr(at + 2), record, texts);
        return;
    }
}

// A profile the module cannot look at or read counts as missing, like one
// that is not there: a directory it may not search, or a name longer than the
// system allows, must not end the start (a missing profile is no error).
bool ProfileReadable(const std::string &fileName) {
    // With an error code the test returns false instead of throwing. It comes before the open
    // because some systems let a directory be opened like a file.
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error) && std::ifstream(fileName).is_open();
}

} // namespace

// Reads optional spaces, a sign, then decimal digits, or hex ones after "$" or "0x": "-$10" is
// -16. Anything left over, even a trailing space, throws.
int StrToInt(const std::string &text) {
    auto fail = [&]() -> int { throw EConvertError("'" + text + "' is not a valid integer value"); };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size())
        return fail();
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int digit;
        if (std::isdigit(c))
            digit = c - '0';
        else if (base == 16 && std::isxdigit(c))
            digit = std::tolower(c) - 'a' + 10;
        else
            return fail();
        value = value * base + digit;
        // Tested at every digit, so the 64-bit value cannot overflow however long the text is.
        // Decimal may reach 2147483648, one above the largest int, so that "-2147483648" still
        // gets through.
        if (value > (base == 16 ? int64_t{UINT32_MAX} : int64_t{INT32_MAX} + 1))
            return fail();
    }
    // Hex covers the full 32 bits, so "$FFFFFFFF" is -1.
    if (base == 16)
        value = static_cast<int32_t>(static_cast<uint32_t>(value));
    if (negative)
        value = -value;
    // Turns down "2147483648" without a minus, and "-$80000000", whose negation is one too large.
    if (value > INT32_MAX || value < INT32_MIN)
        return fail();
    return static_cast<int>(value);
}

std::string ProfileFileName(const std::string &profileDirectory, const std::string &address) {
    // The empty result tells the caller there is no profile. Single dots pass: "sw.lab" gives
    // "sw.lab.cfg", appended directly, so the directory must already end in a separator.
    if (address.find_first_of("/\\") != std::string::npos || address.find("..") != std::string::npos)
        return {};
    return profileDirectory + address + ".cfg";
}

void ApplyStartupArguments(const std::vector<std::string> &arguments,
                           const std::string &profileDirectory, VnSNMPSessionRecord &record,
                           SessionTexts &texts) {
    for (const auto &argument : arguments) {
        if (const auto at = argument.find("/I"); at != std::string::npos) {
            // Uses up the whole argument: no profile is read and no switch looked for. With
            // "/Isw1" then "/Rabc", the second argument applies sw1.cfg and then sets the read
            // community to "abc".
            texts.address = record.device.address = argument.substr(at + 2);
            continue;
        }
        // Read again before every such argument: a profile value replaces
        // what an earlier argument set for the same field.
        const std::string profile = ProfileFileName(profileDirectory, texts.address);
        if (!profile.empty() && ProfileReadable(LocalPath(profile)))
            ApplyProfile(LocalPath(profile), record, texts);
        // Comes after the profile so that the argument's own value wins over the profile's.
        ApplySwitch(argument, record, texts);
    }
}
