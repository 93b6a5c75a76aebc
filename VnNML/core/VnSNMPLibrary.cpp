#include "VnNML/core/VnSNMPLibrary.h"

#include "VnNML/core/VnBootCounter.h"
#include "VnNML/core/VnIni.h"
#include "VnNML/core/VnLibrarySettings.h"
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnSNMPSession.h"
#include "platform/system/Paths.h"

namespace {

VnSNMPStackHooks &Hooks() {
    static VnSNMPStackHooks hooks;
    return hooks;
}

uint32_t &Boots() {
    static uint32_t boots = 0;
    return boots;
}

uint32_t CountThisStart(const std::string &directory) {
    const std::string file = LocalPath(JoinPath(directory, kVnBootCounterFileName));
    uint32_t boots = 0;
    switch (LoadBootCounter(file, kVnEngineId, boots)) {
    case VnBootCounterStatus::Ok:
        break;
    case VnBootCounterStatus::NoFile:
    case VnBootCounterStatus::NoEntry:
    // A damaged file counts as 0 too and is written anew below: the count
    // only tells the switch that this engine started again, and refusing to
    // start until someone deletes the file by hand is the worse failure.
    case VnBootCounterStatus::BadFile:
        boots = 0;
        break;
    default:
        RaiseLibraryError(VN_MSG_LOAD_BOOTS);
    }
    ++boots;
    if (SaveBootCounter(file, kVnEngineId, boots) != VnBootCounterStatus::Ok)
        RaiseLibraryError(VN_MSG_SAVE_BOOTS);
    return boots;
}

} // namespace

void SetSnmpStackHooks(VnSNMPStackHooks hooks) { Hooks() = std::move(hooks); }

uint32_t StartSnmpLibrary(const std::string &directory) {
    const auto &hooks = Hooks();
    if (hooks.createSharedSession)
        hooks.createSharedSession();
    const uint32_t boots = CountThisStart(directory);
    Boots() = boots;
    if (hooks.initV3)
        hooks.initV3(kVnEngineId, boots);
    // The settings belong to the installation, not to whatever directory the
    // platform starts the module from.
    LoadLibrarySettings(directory.empty() ? ProgramDirectory() : directory);
    ResetDefaultSessionRecord();
    if (hooks.startEventPump)
        hooks.startEventPump();
    return boots;
}

uint32_t SnmpEngineBoots() { return Boots(); }
