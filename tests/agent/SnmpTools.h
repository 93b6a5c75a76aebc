#pragma once
// net-snmp's command-line tools against a SimAgent, as an independent peer.
#include "tests/support/Command.h"
#include "tests/support/SimAgent.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kxt::test {

// Objects the tests read and write, numeric as the tools print them with -On.
inline const std::string kSysDescr = "1.3.6.1.2.1.1.1.0";
inline const std::string kSysObjectId = "1.3.6.1.2.1.1.2.0";
inline const std::string kSysUpTime = "1.3.6.1.2.1.1.3.0";
inline const std::string kSysName = "1.3.6.1.2.1.1.5.0";
inline const std::string kSysLocation = "1.3.6.1.2.1.1.6.0";
inline const std::string kIfIndex = "1.3.6.1.2.1.2.2.1.1";
inline const std::string kEnterprise = "1.3.6.1.4.1.32473";
inline const std::string kLedStatus = kEnterprise + ".11.113.1.1.2.1.1.5.0";
inline const std::string kRmonState = kEnterprise + ".11.113.1.1.2.1.2.16.0";
inline const std::string kStpVersion = kEnterprise + ".12.15.1.2.0";
inline const std::string kSystemReset = kEnterprise + ".12.1.2.3.0";
inline const std::string kVlanStatic = "1.3.6.1.2.1.17.7.1.4.3.1";
inline const std::string kVlanCurrent = "1.3.6.1.2.1.17.7.1.4.2.1";
inline const std::string kTpFdbPort = "1.3.6.1.2.1.17.7.1.2.2.1.2";

// Security arguments of one peer: {"-v2c", "-c", "public"}, {"-v3", "-u", ...}.
using Credentials = std::vector<std::string>;

inline const Credentials kV1Read{"-v1", "-c", "public"};
inline const Credentials kV2Read{"-v2c", "-c", "public"};
inline const Credentials kV2Write{"-v2c", "-c", "private"};

// Runs tool (snmpget, snmpset, snmpwalk, ...) with numeric OIDs, one try of one second.
inline CommandResult snmp(const std::string& tool, const SimAgent& agent, const Credentials& credentials,
                          std::initializer_list<std::string> arguments, std::vector<std::string> options = {})
{
    std::vector<std::string> argv{tool, "-On", "-t", "1", "-r", "0"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.insert(argv.end(), credentials.begin(), credentials.end());
    argv.push_back(agent.peer());
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return runCommand(argv);
}

// The value part of "OID = TYPE: value" lines, for one-binding reads.
inline std::string valueOf(const CommandResult& result)
{
    const auto equals = result.out.find(" = ");
    if (equals == std::string::npos)
        return {};
    std::string value = result.out.substr(equals + 3);
    while (!value.empty() && (value.back() == '\n' || value.back() == ' '))
        value.pop_back();
    return value;
}

inline int lineCount(const std::string& text)
{
    int lines = 0;
    for (char c : text)
        lines += c == '\n';
    return lines;
}

inline int occurrences(const std::string& text, const std::string& needle)
{
    int count = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++count;
    return count;
}

}  // namespace kxt::test
