#pragma once
// Servers the switch talks to on its own, run by tests on loopback, each on a
// free port and stopped when the object goes away:
//   TftpPeer       Debian's in.tftpd serving (and, with uploads, taking) files
//   SmtpSink       aiosmtpd keeping every mail it accepts in a maildir
//   SyslogListener a UDP socket receiving syslog datagrams

#include "tests/support/FreePort.h"
#include "tests/support/TempDir.h"

#include <poll.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace kxt::test {

// A child process stopped with SIGTERM (then SIGKILL) in the destructor.
class PeerProcess {
public:
    PeerProcess() = default;
    explicit PeerProcess(const std::vector<std::string> &argv, const std::string &logFile) {
        pid_ = ::fork();
        if (pid_ == 0) {
            ::freopen("/dev/null", "r", stdin);
            ::freopen(logFile.c_str(), "w", stdout);
            ::freopen(logFile.c_str(), "a", stderr);
            std::vector<char *> args;
            for (const auto &arg : argv)
                args.push_back(const_cast<char *>(arg.c_str()));
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
    }
    ~PeerProcess() {
        if (pid_ <= 0)
            return;
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 50; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    PeerProcess(const PeerProcess &) = delete;
    PeerProcess &operator=(const PeerProcess &) = delete;
    PeerProcess(PeerProcess &&other) noexcept : pid_(other.pid_) { other.pid_ = -1; }
    PeerProcess &operator=(PeerProcess &&other) noexcept {
        std::swap(pid_, other.pid_);
        return *this;
    }
    bool alive() const { return pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

inline bool PortTaken(int type, uint16_t port) {
    const int fd = ::socket(AF_INET, type, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    const bool taken = ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0;
    ::close(fd);
    return taken;
}

inline uint16_t FreeTcpPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Waits until the server has bound its port (at most about 5 s).
inline bool AwaitPort(int type, uint16_t port, const PeerProcess &process) {
    for (int i = 0; i < 250; ++i) {
        if (PortTaken(type, port))
            return true;
        if (!process.alive())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

inline std::string ReadWholeFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// in.tftpd -L -s DIR -a 127.0.0.1:PORT; `-c` (files may be created) with uploads.
class TftpPeer {
public:
    explicit TftpPeer(bool allowUploads = false) : port_(FreeUdpPort()) {
        // The server drops root for its own user, which must reach the files.
        using std::filesystem::perms;
        std::filesystem::permissions(dir_.path(), perms::owner_all | perms::group_read | perms::group_exec |
                                                      perms::others_read | perms::others_exec);
        std::filesystem::create_directories(dir_.path() / "root");
        // in.tftpd only writes into a directory others may write to.
        std::filesystem::permissions(dir_.path() / "root", std::filesystem::perms::all);
        std::vector<std::string> argv{"/usr/sbin/in.tftpd", "-L", "-s", root(), "-a",
                                      "127.0.0.1:" + std::to_string(port_)};
        if (allowUploads)
            argv.insert(argv.begin() + 2, "-c");
        process_ = PeerProcess(argv, dir_.File("tftpd.log"));
        ready_ = AwaitPort(SOCK_DGRAM, port_, process_);
    }
    bool running() const { return ready_; }
    uint16_t port() const { return port_; }
    std::string root() const { return dir_.File("root"); }
    std::string file(const std::string &name) const { return root() + "/" + name; }

private:
    TempDir dir_;
    uint16_t port_;
    PeerProcess process_;
    bool ready_ = false;
};

// aiosmtpd with its maildir handler: every accepted mail is one file.
class SmtpSink {
public:
    SmtpSink() : port_(FreeTcpPort()) {
        process_ = PeerProcess({"/usr/bin/python3", "-m", "aiosmtpd", "-n", "-l",
                                "127.0.0.1:" + std::to_string(port_), "-c", "aiosmtpd.handlers.Mailbox",
                                dir_.File("mail")},
                               dir_.File("smtpd.log"));
        ready_ = AwaitPort(SOCK_STREAM, port_, process_);
    }
    bool running() const { return ready_; }
    uint16_t port() const { return port_; }
    // The mails received so far, whole (header and body).
    std::vector<std::string> mails() const {
        std::vector<std::string> found;
        std::error_code ignored;
        for (const char *box : {"new", "cur"})
            for (const auto &entry : std::filesystem::directory_iterator(dir_.path() / "mail" / box, ignored))
                found.push_back(ReadWholeFile(entry.path().string()));
        return found;
    }
    // Waits up to `timeoutMs` for at least `count` mails.
    std::vector<std::string> awaitMails(std::size_t count, int timeoutMs = 10000) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        auto found = mails();
        while (found.size() < count && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            found = mails();
        }
        return found;
    }

private:
    TempDir dir_;
    uint16_t port_;
    PeerProcess process_;
    bool ready_ = false;
};

// A loopback UDP socket that collects syslog datagrams.
class SyslogListener {
public:
    SyslogListener() : fd_(::socket(AF_INET, SOCK_DGRAM, 0)) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr *>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr *>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    ~SyslogListener() { ::close(fd_); }
    SyslogListener(const SyslogListener &) = delete;
    SyslogListener &operator=(const SyslogListener &) = delete;
    uint16_t port() const { return port_; }

    // The datagrams that arrive until one contains `needle` or `timeoutMs` passes.
    std::vector<std::string> receiveUntil(const std::string &needle, int timeoutMs = 5000) {
        std::vector<std::string> lines;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (true) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            if (left <= 0)
                return lines;
            pollfd wait{fd_, POLLIN, 0};
            if (::poll(&wait, 1, static_cast<int>(left)) <= 0)
                return lines;
            char buffer[2048];
            const auto n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0)
                continue;
            lines.emplace_back(buffer, static_cast<std::size_t>(n));
            if (lines.back().find(needle) != std::string::npos)
                return lines;
        }
    }

private:
    int fd_;
    uint16_t port_ = 0;
};

}  // namespace kxt::test
