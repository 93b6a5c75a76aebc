/*
 * Ties the life of two daemons to one object: the constructor writes the configuration, starts the
 * master and then the subagent, and polls until LLDP data can be read; the destructor ends them in
 * the opposite order. If a precondition fails, the constructor returns early with a reason and
 * both process ids still at -1, so there is nothing to stop. Callers ask skipReason() first and
 * serving() second: no reason but not serving means that the start was tried and no answer came,
 * and log() then names the files to read.
 */
#pragma once
// Debian's lldpd as an independent LLDP agent: net-snmp's snmpd on a free
// loopback port as AgentX master, lldpd as its subagent, both with their
// sockets and configuration in a private directory, both stopped (by their
// own process ids) when the peer goes away. Needs root (lldpd opens raw
// sockets); `skipReason()` says why the peer cannot run here.

#include "tests/support/FreePort.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

class LldpdPeer {
public:
    LldpdPeer() {
        if (::geteuid() != 0) {
            skipReason_ = "lldpd needs root to open its raw sockets";
            return;
        }
        for (const char *program : {"snmpd", "lldpd"})
            if (!Installed(program)) {
                skipReason_ = std::string(program) + " is not installed (tools/install-deps.sh installs it)";
                return;
            }
        port_ = FreeUdpPort();
        // Both daemons must be given this same path, snmpd as agentXSocket and lldpd behind -X; it
        // is how they find each other.
        const std::string socket = dir_.File("agentx.sock");
        dir_.Write("snmpd.conf", "agentaddress udp:127.0.0.1:" + std::to_string(port_) +
                                     "\nrocommunity public 127.0.0.1\nmaster agentx\nagentXSocket " + socket + "\n");
        // Kept in the foreground by -f, so the forked process id stays that of the daemon and
        // Stop() reaches it. With -C just the configuration named here is read, not the machine's
        // own.
        snmpd_ = Start({"snmpd", "-f", "-C", "-c", dir_.File("snmpd.conf"), "-Le", "-I", "-smux"}, "snmpd.log");
        // lldpd connects once the master's socket is there.
        for (int i = 0; i < 50 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The -d matters for the same reason as snmpd's -f: a daemon that detached would escape
        // Stop().
        lldpd_ = Start({"lldpd", "-d", "-x", "-X", socket, "-u", dir_.File("lldpd.ctl")}, "lldpd.log");
        WaitUntilServing();
    }
    ~LldpdPeer() {
        Stop(lldpd_);
        Stop(snmpd_);
    }
    // A copy would stop the same processes a second time.
    LldpdPeer(const LldpdPeer &) = delete;
    LldpdPeer &operator=(const LldpdPeer &) = delete;

    const std::string &skipReason() const { return skipReason_; }
    bool serving() const { return serving_; }
    uint16_t port() const { return port_; }
    std::string peer() const { return "udp:127.0.0.1:" + std::to_string(port_); }
    std::string log() const { return dir_.File("snmpd.log") + ", " + dir_.File("lldpd.log"); }

private:
    static bool Installed(const std::string &program) {
        for (const char *dir : {"/usr/sbin", "/usr/bin", "/sbin", "/bin", "/usr/local/sbin"})
            if (::access((std::string(dir) + "/" + program).c_str(), X_OK) == 0)
                return true;
        return false;
    }

    // Returns the child's process id, or -1 if fork fails, which Stop() ignores. A program that
    // cannot be executed ends with 127 in the child and is noticed later, when serving() stays
    // false.
    pid_t Start(const std::vector<std::string> &argv, const std::string &logName) {
        const std::string logFile = dir_.File(logName);
        const std::string persistent = dir_.str();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("SNMP_PERSISTENT_DIR", persistent.c_str(), 1);
            ::setenv("MIBS", "", 1);
            ::setenv("MIBDIRS", "", 1);
            ::freopen("/dev/null", "w", stdout);
            ::freopen(logFile.c_str(), "w", stderr);
            // The pointers lead into argv's strings, which stay alive until execvp replaces the
            // process; the list has to end in a null pointer.
            std::vector<char *> args;
            for (const auto &arg : argv)
                args.push_back(const_cast<char *>(arg.c_str()));
            args.push_back(nullptr);
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        return pid;
    }

    static void Stop(pid_t pid) {
        // Essential before kill(): a process id of -1 would signal every process that root may
        // reach.
        if (pid <= 0)
            return;
        ::kill(pid, SIGTERM);
        int status = 0;
        // Gives the daemon about five seconds to end after SIGTERM, collecting it as soon as it
        // does, before it is killed outright.
        for (int i = 0; i < 50; ++i) {
            if (::waitpid(pid, &status, WNOHANG) == pid)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }

    // The subagent has registered once the local chassis answers.
    void WaitUntilServing() {
        // The pipeline's status is that of grep, which wants a digit first: the chassis subtype is
        // a number, while a "No Such Object" answer begins with a letter and counts as not ready.
        const std::string probe = "snmpget -v2c -c public -t 0.3 -r 0 -Oqv 127.0.0.1:" + std::to_string(port_) +
                                  " 1.0.8802.1.1.2.1.3.1.0 2>/dev/null | grep -q '^[0-9]'";
        for (int i = 0; i < 50 && !serving_; ++i) {
            serving_ = std::system(probe.c_str()) == 0;
            if (!serving_)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }

    std::string skipReason_;
    // Removed after the destructor's body has run, so the daemons are gone before their directory
    // is.
    TempDir dir_;
    uint16_t port_ = 0;
    pid_t snmpd_ = -1;
    pid_t lldpd_ = -1;
    bool serving_ = false;
};
