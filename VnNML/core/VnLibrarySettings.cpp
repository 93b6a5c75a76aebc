#include "VnNML/core/VnLibrarySettings.h"

#include "VnNML/core/VnIni.h"
#include "platform/system/Paths.h"

namespace {

VnLibrarySettings &Settings() {
    static VnLibrarySettings settings;
    return settings;
}

} // namespace

const VnLibrarySettings &LibrarySettings() { return Settings(); }

void LoadLibrarySettings(const std::string &directory) {
    Settings() = VnLibrarySettings{};
    // Without a directory there is no settings file: a file in the working
    // directory must not change the communities sent.
    if (directory.empty())
        return;
    const VnIni ini(LocalPath(JoinPath(directory, "VnSNMP.ini")));
    auto &s = Settings();
    s.defaultReadCommunity = ini.ReadString("Defaults", "ReadCommunity", s.defaultReadCommunity);
    s.defaultWriteCommunity = ini.ReadString("Defaults", "WriteCommunity", s.defaultWriteCommunity);
}
