/*
 * Rewrites Windows-style names character by character and asks /proc for the program's own
 * directory. JoinLocalPath converts both parts before it tests them, so a name made only of
 * backslashes counts as empty.
 */
#include "platform/system/Paths.h"

#include <filesystem>

std::string LocalPath(const std::string &windowsName) {
    std::string path;
    path.reserve(windowsName.size());
    for (std::size_t i = 0; i < windowsName.size(); ++i) {
        const char c = windowsName[i] == '\\' ? '/' : windowsName[i];
        // The path stays empty while leading backslashes are dropped, so a whole run of them goes:
        // \\a\\b gives a/b.
        if (c == '/') {
            // A Windows root-less name ("\\Get.bmp") stays relative.
            if (path.empty() && windowsName[i] == '\\')
                continue;
            if (!path.empty() && path.back() == '/')
                continue;
        }
        path.push_back(c);
    }
    return path;
}

std::string JoinLocalPath(const std::string &directory, const std::string &windowsName) {
    const std::string dir = LocalPath(directory);
    const std::string name = LocalPath(windowsName);
    if (dir.empty())
        return name;
    if (name.empty())
        return dir;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

std::string ProgramDirectory() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    std::string dir = exe.parent_path().string();
    // A program in the root directory has the parent "/", which must not get a second slash.
    if (dir.empty() || dir.back() != '/')
        dir.push_back('/');
    return dir;
}
