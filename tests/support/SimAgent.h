#pragma once
// Test fixture: a running build/kxt5110-sim on a free loopback UDP port.
//
//   kxt::test::SimAgent agent({"--fdb-entries", "500"});
//   ASSERT_TRUE(agent.running()) << agent.failure();
//   runCommand({"snmpget", "-v2c", "-c", "public", agent.peer(), "1.3.6.1.2.1.1.5.0"});
//   agent.logLines();   // the agent's JSON request log
//
// The agent asks the system for a free port (--listen 127.0.0.1:0) and reports
// the one it got, so test programs running in parallel never collide.
#include <string>
#include <sys/types.h>
#include <vector>

namespace kxt::test {

class SimAgent {
public:
    // Extra command-line arguments; --listen and --log are added unless given.
    explicit SimAgent(std::vector<std::string> extraArgs = {}, int startTimeoutMs = 10000);
    ~SimAgent();  // stops the agent with SIGTERM
    SimAgent(const SimAgent&) = delete;
    SimAgent& operator=(const SimAgent&) = delete;

    bool running() const { return pid_ > 0; }
    const std::string& failure() const { return failure_; }  // why it did not start
    unsigned port() const { return port_; }
    std::string host() const { return "127.0.0.1"; }
    std::string peer() const;  // "udp:127.0.0.1:PORT", as net-snmp's tools and the module take it
    const std::string& logPath() const { return logPath_; }
    std::vector<std::string> logLines() const;

    // SIGTERM and wait; returns the exit code (-1 when it had to be killed).
    int stop(int timeoutMs = 5000);

    static std::string binary();  // <build>/kxt5110-sim

private:
    pid_t pid_ = -1;
    int stdoutFd_ = -1;
    unsigned port_ = 0;
    std::string scratchDir_;
    std::string logPath_;
    std::string failure_;
};

}  // namespace kxt::test
