#pragma once
// Runs the real module program through build/kxt5110-script against a
// simulated switch: writes a registry store whose profile directory holds a
// profile for 127.0.0.1 with the switch's port (the module has no port switch
// for v1/v2c sessions), then starts the script with the module's arguments.

#include "tests/support/Command.h"
#include "tests/support/SimAgent.h"

#include <memory>
#include <string>
#include <vector>

namespace kxt::test {

class ModuleRun {
public:
    // `agentArgs` go to the simulated switch; `profileVersion` is the
    // profile's "Version" (0 v1, 1 v2c).
    explicit ModuleRun(std::vector<std::string> agentArgs = {}, int profileVersion = 1);
    ~ModuleRun();
    ModuleRun(const ModuleRun &) = delete;
    ModuleRun &operator=(const ModuleRun &) = delete;

    SimAgent &agent() { return *agent_; }
    const std::string &directory() const { return dir_; }

    // Runs the script; `moduleArgs` default to a v1/v2c start on the switch.
    CommandResult Run(const std::string &script, std::vector<std::string> moduleArgs = {},
                      const std::vector<std::pair<std::string, std::string>> &environment = {},
                      int timeoutMs = 60000);

private:
    std::string dir_;
    std::unique_ptr<SimAgent> agent_;
};

} // namespace kxt::test
