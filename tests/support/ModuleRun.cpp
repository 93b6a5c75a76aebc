/*
 * Sets up a private directory with a registry file and a profile that lead the module to a
 * simulated switch, then runs scripts against it. The switch starts first because the profile
 * needs its port, and each run reads whichever profile was written last.
 */
#include "tests/support/ModuleRun.h"
#include "tests/support/TreePaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace kxt::test {

ModuleRun::ModuleRun(std::vector<std::string> agentArgs, int profileVersion) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kxt-module-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    agent_ = std::make_unique<SimAgent>(std::move(agentArgs));
    std::filesystem::create_directories(dir_ + "/profiles");
    std::ofstream(dir_ + "/registry.ini") << "[\\SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile]\n"
                                          << "Path=" << dir_ << "/profiles/\n";
    std::ofstream(dir_ + "/profiles/127.0.0.1.cfg")
        << "[Program Information]\r\nAgentPort=" << agent_->port() << "\r\nVersion=" << profileVersion
        << "\r\nSecurityModel=2\r\nSecurityLevel=0\r\nAuthProtocol=0\r\nPrivProtocol=0\r\n";
}

void ModuleRun::WriteProfile(const std::string &keys) {
    std::string text = keys;
    const std::string port = std::to_string(agent_->port());
    // Each [PORT] becomes the switch's port: with port 40001, "AgentPort=[PORT]" turns into
    // "AgentPort=40001". The 6 is the length of the placeholder.
    for (auto at = text.find("[PORT]"); at != std::string::npos; at = text.find("[PORT]"))
        text.replace(at, 6, port);
    // Opening the file truncates it, so this replaces the constructor's profile entirely.
    std::ofstream(dir_ + "/profiles/127.0.0.1.cfg") << "[Program Information]\r\n" << text;
}

ModuleRun::~ModuleRun() {
    agent_.reset();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

CommandResult ModuleRun::Run(const std::string &script, std::vector<std::string> moduleArgs,
                             const std::vector<std::pair<std::string, std::string>> &environment,
                             int timeoutMs) {
    const std::string file = dir_ + "/test.script";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before the program starts.
    std::ofstream(file) << script;
    if (moduleArgs.empty())
        moduleArgs = {"/I127.0.0.1", "/Rpublic", "/Wprivate"};
    // `env` takes assignments up to the first argument without "=", so the variables must come
    // before the program path.
    std::vector<std::string> argv = {"env", "KXT_REGISTRY_FILE=" + dir_ + "/registry.ini",
                                     "QT_QPA_PLATFORM=offscreen"};
    for (const auto &[name, value] : environment)
        argv.push_back(name + "=" + value);
    argv.push_back(BuildPath("kxt5110-script"));
    argv.push_back(file);
    argv.insert(argv.end(), moduleArgs.begin(), moduleArgs.end());
    return runCommand(argv, timeoutMs);
}

} // namespace kxt::test
