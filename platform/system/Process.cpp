/*
 * Finds a program file by name and starts it through two forks, with a pipe to carry an errno
 * back. StartProgram settles the path and argv first, then opens the pipe, forks, reaps the first
 * child and reads the pipe. That read ends when exec succeeds or a failure is reported, so the
 * caller waits for the start but not for the program's end.
 */
#include "platform/system/Process.h"

#include "platform/system/Paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A directory can pass X_OK too, hence the test for a regular file; stat follows links, so a link
// to a program counts.
bool IsExecutableFile(const std::string &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

std::string InDirectory(const std::string &directory, const std::string &name) {
    if (directory.empty() || directory.front() != '/')
        return {};
    const std::string path = directory.back() == '/' ? directory + name : directory + "/" + name;
    return IsExecutableFile(path) ? path : std::string();
}

} // namespace

std::string FindProgram(const std::string &name, const std::string &programDirectory, const std::string &searchPath) {
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return name.front() == '/' && IsExecutableFile(name) ? name : std::string();
    if (auto path = InDirectory(programDirectory, name); !path.empty())
        return path;
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        // Without a further colon find returns npos, and min turns that into the string's end. For
        // "/a:/b" the entries are 0 to 2 and 3 to 5; start then becomes 6 and the loop stops.
        const std::size_t end = std::min(searchPath.find(':', start), searchPath.size());
        // Empty and relative entries stand for the working directory.
        if (auto path = InDirectory(searchPath.substr(start, end - start), name); !path.empty())
            return path;
        start = end + 1;
    }
    return {};
}

std::string FindProgram(const std::string &name) {
    const char *path = std::getenv("PATH");
    return FindProgram(name, ProgramDirectory(), path ? path : "");
}

bool StartProgram(const std::string &name, const std::vector<std::string> &arguments, std::string *error) {
    auto fail = [error](const std::string &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const std::string path = FindProgram(name);
    if (path.empty())
        return fail("program not found: " + name);

    // Everything the children need is prepared before fork: after it only
    // async-signal-safe calls are allowed.
    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(path.c_str()));
    for (const auto &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int report[2];
    // Close-on-exec must be set: a write end kept open by the started program would block the read
    // below until that program ended.
    if (::pipe2(report, O_CLOEXEC) != 0)
        return fail(std::string("pipe: ") + std::strerror(errno));
    const pid_t child = ::fork();
    if (child < 0) {
        // Saved first, because close may overwrite errno.
        const int code = errno;
        ::close(report[0]);
        ::close(report[1]);
        return fail(std::string("fork: ") + std::strerror(code));
    }
    if (child == 0) {
        // The intermediate child exits at once, so the program is adopted by
        // init and never becomes our zombie.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::close(report[0]);
            ::setsid();
            ::execv(path.c_str(), argv.data());
            const int code = errno;
            [[maybe_unused]] auto written = ::write(report[1], &code, sizeof code);
            ::_exit(127);
        }
        // A failed second fork reports through the same pipe, so the caller sees it like a failed
        // exec.
        if (grandchild < 0) {
            const int code = errno;
            [[maybe_unused]] auto written = ::write(report[1], &code, sizeof code);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec; otherwise it carries errno.
    int code = 0;
    ssize_t got;
    while ((got = ::read(report[0], &code, sizeof code)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // Zero bytes read means end of file without a report, which is success.
    if (got == static_cast<ssize_t>(sizeof code))
        return fail("cannot start " + path + ": " + std::strerror(code));
    return true;
}
