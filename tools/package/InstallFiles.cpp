// kxt5110-install-files: writes the files an installed module reads at start,
// from the module's own tables, for the Debian package:
//
//   kxt5110-install-files OUT_BASE REGISTRY_FILE INSTALLED_BASE PROFILE_DIR
//
// OUT_BASE receives the seven message files (errmsg/common.err ...), which
// the package installs to INSTALLED_BASE. REGISTRY_FILE is the registry store
// an installed module falls back to: its help path leads to INSTALLED_BASE
// and its profile directory is PROFILE_DIR. Both directories end in "/".
#include "VnNML/core/VnEnterprise.h"
#include "VnNML/core/VnMessageFiles.h"
#include "platform/system/Paths.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace {

// The module cuts exactly twelve characters, the help file's name, off the
// help path to find the base of its message files.
constexpr const char *kHelpFileName = "kxt5110h.hlp";
static_assert(std::char_traits<char>::length(kHelpFileName) == 12);

void WriteMessageFiles(const std::string &base) {
    for (const auto &file : kVnMessageFiles) {
        const std::filesystem::path path = JoinLocalPath(base, file.name);
        std::filesystem::create_directories(path.parent_path());
        WriteMessageFile(file.table, path.string());
    }
}

void WriteRegistry(const std::string &fileName, const std::string &installedBase,
                   const std::string &profileDirectory) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    out << "; The registry store of an installed KXT-5110 module (kxt5110-module(1)).\n"
           "; KXT_REGISTRY_FILE, when set, names another store to read instead.\n"
           "\n"
           "; The help path: without its file name it is the base of the message files.\n"
           "[\\SOFTWARE\\Vantrel\\Modules\\HelpPath]\n"
        << kDeviceTypeOid << '=' << installedBase << kHelpFileName << "\n"
        << "\n"
           "; The directory of the per-device profiles, ADDRESS.cfg.\n"
           "[\\SOFTWARE\\Vantrel\\Orlinq5.1\\MibFile]\n"
           "Path="
        << profileDirectory << "\n";
    out.flush();
    if (!out)
        throw std::runtime_error("cannot write " + fileName + ": " + std::strerror(errno));
}

bool EndsWithSeparator(const std::string &directory) {
    return !directory.empty() && directory.back() == '/';
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 5 || !EndsWithSeparator(argv[3]) || !EndsWithSeparator(argv[4])) {
        std::cerr << "usage: kxt5110-install-files OUT_BASE REGISTRY_FILE INSTALLED_BASE/ PROFILE_DIR/\n";
        return 2;
    }
    try {
        WriteMessageFiles(argv[1]);
        WriteRegistry(argv[2], argv[3], argv[4]);
    } catch (const std::exception &error) {
        std::cerr << "kxt5110-install-files: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
