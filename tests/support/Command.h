#pragma once
// Runs a program (no shell) and collects what it printed, for tests that use
// net-snmp's command-line tools as independent peers.
#include <string>
#include <vector>

namespace kxt::test {

struct CommandResult {
    int exitCode = -1;  // -1 when killed or not started
    std::string out;
    std::string err;
};

CommandResult runCommand(const std::vector<std::string>& argv, int timeoutMs = 20000);

}  // namespace kxt::test
