#pragma once
// Command line of kxt5110-sim.
#include "agent/Oid.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kxt::agent {

struct UserSpec {
    std::string name;
    std::string auth;      // none, MD5, SHA, SHA-224, SHA-256, SHA-384, SHA-512
    std::string authPass;
    std::string priv;      // none, DES, AES, AES-192, AES-256
    std::string privPass;
};

struct FaultSpec {
    unsigned dropPercent = 0;
    unsigned delayMs = 0;
    std::vector<Oid> loopWalk;
    std::vector<Oid> wrongType;
    std::vector<Oid> hugeValue;
    bool v1Echo = false;
};

struct AgentOptions {
    std::string host = "127.0.0.1";
    unsigned port = 16100;
    bool ipv6 = false;
    bool allowRemote = false;
    std::string readCommunity = "public";
    std::string writeCommunity = "private";
    std::vector<UserSpec> users;
    std::optional<std::string> stateDir;
    std::optional<std::string> logFile;
    std::optional<std::string> ledStatus;  // bytes
    std::optional<unsigned> fdbEntries;
    FaultSpec faults;
    // --- maintenance services ---
    unsigned tftpPort = 69;  // port of the file servers the update-file slots name
    unsigned tftpTimeout = 15;  // seconds a transfer waits for a silent TFTP server
    // --- end maintenance services ---
    // The port the switch's SNTP client queries its servers on (tests use their own).
    unsigned sntpPort = 123;
    // --help: print the usage and start nothing.
    bool help = false;

    std::string transportSpec() const;  // "udp:127.0.0.1:16100" / "udp6:[::1]:16100"
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws UsageError with a message for the user.
AgentOptions parseAgentOptions(const std::vector<std::string>& args);
const char* agentUsage();
// True when the agent listens on a loopback address only.
bool isLoopback(const AgentOptions& options);

}  // namespace kxt::agent
