// kxt5110-sim: the simulated KXT-5110 switch (see docs/simulated-switch.md).
#include "agent/SnmpAgent.h"

#include <csignal>
#include <cstdio>
#include <iostream>

namespace {

// Runs in signal context, so it only passes the request on.
void onSignal(int) { kxt::agent::SnmpAgent::stop(); }

}  // namespace

int main(int argc, char** argv)
{
    using namespace kxt::agent;
    AgentOptions options;
    try {
        options = parseAgentOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "kxt5110-sim: " << error.what() << '\n' << agentUsage();
        // Exit status 2 marks bad arguments, 1 a failure while starting or running.
        return 2;
    }
    if (options.help) {
        std::cout << agentUsage();
        return 0;
    }
    // Handlers first: a stop request during start-up ends the agent right after it.
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Otherwise writing to a closed pipe or socket would kill the process instead of returning an
    // error.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        SnmpAgent agent(options);
        const std::string address = agent.start();
        std::printf("listening on %s\n", address.c_str());
        // Output to a pipe is block buffered, so without the flush a waiting parent process might
        // not see the address while the agent runs.
        std::fflush(stdout);
        agent.run();
    } catch (const std::exception& error) {
        std::cerr << "kxt5110-sim: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
