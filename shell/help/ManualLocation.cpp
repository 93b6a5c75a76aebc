#include "shell/help/ManualLocation.h"

#include <filesystem>

// The package's place for the manual comes from the build's install rules
// (CMakeLists.txt), the one place that decides it.
#ifndef KXT_MANUAL_FROM_PROGRAM
#error "KXT_MANUAL_FROM_PROGRAM: the manual's folder relative to the installed program's"
#endif
#ifndef KXT_INSTALLED_MANUAL
#error "KXT_INSTALLED_MANUAL: the manual's folder as the package installs it"
#endif

namespace {

constexpr const char *kManualBesideProgram = "manual";

std::string Normal(const std::filesystem::path &path) { return path.lexically_normal().string(); }

} // namespace

std::vector<std::string> ManualSearchPath(const std::string &programDirectory) {
    std::vector<std::string> folders;
    if (!programDirectory.empty()) {
        const std::filesystem::path program(programDirectory);
        folders.push_back(Normal(program / kManualBesideProgram));
        folders.push_back(Normal(program / KXT_MANUAL_FROM_PROGRAM));
    }
    folders.push_back(Normal(KXT_INSTALLED_MANUAL));
    return folders;
}

std::string FindManualDirectory(const std::vector<std::string> &candidates) {
    for (const std::string &folder : candidates) {
        std::error_code error;
        // A folder that cannot be read counts as one without the manual:
        // the next candidate may still hold it.
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / kManualContentsPage, error))
            return folder;
    }
    return {};
}
