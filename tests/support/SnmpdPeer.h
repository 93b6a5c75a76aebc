/*
 * Runs a real snmpd as a child process for as long as the object lives. The constructor picks a
 * port, writes the configuration into a private directory, forks and execs the daemon, then polls
 * it with snmpget until it answers. A daemon that never answers raises nothing here: running()
 * stays false, and the test has to check it. The destructor stops and reaps the child before the
 * members, and with them the directory, are destroyed.
 */
#pragma once
// net-snmp's own snmpd on a free loopback port, as an independent peer:
// v2c community "peer-ro" / "peer-rw" and a v3 user "peeruser" (SHA/AES).

#include "tests/support/FreePort.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

class SnmpdPeer {
public:
    static constexpr const char *kUser = "peeruser";
    static constexpr const char *kAuthPass = "peer-auth-pass";
    static constexpr const char *kPrivPass = "peer-priv-pass";

    SnmpdPeer() {
        port_ = FreeUdpPort();
        dir_.Write("snmpd.conf",
                   "rocommunity peer-ro 127.0.0.1\n"
                   "rwcommunity peer-rw 127.0.0.1\n"
                   "createUser peeruser SHA peer-auth-pass AES peer-priv-pass\n"
                   "rwuser peeruser priv\n"
                   "sysDescr KXT test peer\n"
                   "sysLocation lab\n"
                   "sysContact nobody\n");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::setenv("SNMP_PERSISTENT_DIR", dir_.str().c_str(), 1);
            ::setenv("MIBS", "", 1);
            ::setenv("MIBDIRS", "", 1);
            const std::string conf = dir_.File("snmpd.conf");
            const std::string listen = "udp:127.0.0.1:" + std::to_string(port_);
            ::freopen("/dev/null", "w", stdout);
            ::freopen(dir_.File("snmpd.log").c_str(), "w", stderr);
            ::execlp("snmpd", "snmpd", "-f", "-C", "-c", conf.c_str(), "-Le", "-I",
                     "-smux,mteTrigger,mteTriggerConf,hr_system,hr_storage,hr_device,hr_disk,"
                     "hr_filesys,hr_swinst,hr_proc,hr_network,hr_print,hr_other,ucd_snmp,"
                     "disman/event,disman/schedule,if-mib/ifXTable",
                     listen.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        // The parent alone gets here, since the child ends in execlp or, when snmpd cannot be
        // started, in _exit(127).
        WaitUntilAnswering();
    }
    ~SnmpdPeer() {
        // A failed fork leaves -1 in pid_, and kill(-1, ...) would signal every process the user
        // may signal.
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    SnmpdPeer(const SnmpdPeer &) = delete;
    SnmpdPeer &operator=(const SnmpdPeer &) = delete;

    uint16_t port() const { return port_; }
    bool running() const { return ready_; }

private:
    void WaitUntilAnswering() {
        const std::string probe = "snmpget -v2c -c peer-ro -t 0.2 -r 0 -Ov 127.0.0.1:" +
                                  std::to_string(port_) + " 1.3.6.1.2.1.1.1.0 >/dev/null 2>&1";
        // Gives up after 50 probes, each followed by a 100 ms pause, so at least five seconds pass
        // before ready_ is left false.
        for (int i = 0; i < 50 && !ready_; ++i) {
            ready_ = std::system(probe.c_str()) == 0;
            if (!ready_)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }

    TempDir dir_;
    uint16_t port_ = 0;
    pid_t pid_ = -1;
    bool ready_ = false;
};
