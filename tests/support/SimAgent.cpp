/*
 * Starts the simulated switch as a child process and learns its port from the first line it
 * prints. The constructor does not throw on a failed start; it records a reason and leaves no
 * process behind, so callers check running() first. stop() ends and reaps the child, and the
 * destructor calls it before removing the scratch directory.
 */
#include "tests/support/SimAgent.h"
#include "tests/support/TreePaths.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kxt::test {

std::string SimAgent::binary() { return BuildPath("kxt5110-sim"); }

SimAgent::SimAgent(std::vector<std::string> extraArgs, int startTimeoutMs)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "kxt-simagent-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        failure_ = std::string("mkdtemp: ") + std::strerror(errno);
        return;
    }
    scratchDir_ = pattern;
    std::vector<std::string> args{binary()};
    const auto has = [&](const char* option) {
        return std::find(extraArgs.begin(), extraArgs.end(), option) != extraArgs.end();
    };
    if (!has("--listen"))
        args.insert(args.end(), {"--listen", "127.0.0.1:0"});
    // A caller's own log path is taken from the argument after "--log", so logLines() reads the
    // file the agent writes.
    if (has("--log")) {
        logPath_ = *(std::find(extraArgs.begin(), extraArgs.end(), "--log") + 1);
    } else {
        logPath_ = scratchDir_ + "/requests.log";
        args.insert(args.end(), {"--log", logPath_});
    }
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());

    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        failure_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], 1);
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // Stays open until stop(), since a later print by the agent into a pipe without a reader would
    // raise SIGPIPE.
    stdoutFd_ = out[0];
    pid_ = pid;

    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(startTimeoutMs);
    // Reads may deliver the line in pieces, so text gathers until a newline. The loop also ends at
    // the deadline or at end of file, as when the program could not be executed.
    while (text.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd fd{stdoutFd_, POLLIN, 0};
        if (left <= 0 || ::poll(&fd, 1, static_cast<int>(left)) <= 0)
            break;
        char buffer[256];
        const ssize_t got = ::read(stdoutFd_, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    const std::string prefix = "listening on udp:127.0.0.1:";
    if (text.rfind(prefix, 0) == 0) {
        port_ = static_cast<unsigned>(std::strtoul(text.c_str() + prefix.size(), nullptr, 10));
        return;
    }
    failure_ = "kxt5110-sim did not report its port; it printed \"" + text + "\"";
    // Resets pid_, so running() is false after a failed start.
    stop(2000);
}

SimAgent::~SimAgent()
{
    stop();
    if (!scratchDir_.empty()) {
        std::error_code ignored;  // leftovers in /tmp do not fail a test
        std::filesystem::remove_all(scratchDir_, ignored);
    }
}

std::string SimAgent::peer() const { return "udp:127.0.0.1:" + std::to_string(port_); }

std::vector<std::string> SimAgent::logLines() const
{
    std::vector<std::string> lines;
    std::ifstream file(logPath_);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

int SimAgent::stop(int timeoutMs)
{
    // Makes a second call harmless, such as the destructor's after a test has stopped the agent
    // itself.
    if (pid_ <= 0)
        return -1;
    ::kill(pid_, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    pid_t done = 0;
    // Polls every 10 ms without blocking, so an agent that ignores SIGTERM cannot hold the test
    // past the timeout.
    while ((done = ::waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        // Marks the forced kill, so the result is -1.
        status = -1;
    }
    // The child is reaped and its id may be reused, so it must not be signalled again.
    pid_ = -1;
    if (stdoutFd_ >= 0)
        ::close(stdoutFd_);
    stdoutFd_ = -1;
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace kxt::test
