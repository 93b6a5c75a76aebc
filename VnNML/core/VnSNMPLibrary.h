#pragma once
// Start of the SNMP access library.

#include <cstdint>
#include <functional>
#include <string>

// Engine id of this application and the name of its boot counter file.
inline constexpr const char *kVnEngineId = "VnSNMP_PP_Application";
inline constexpr const char *kVnBootCounterFileName = "VnSNMP_PP_BootCounter";

// What the request engine contributes to the start: the shared session, v3
// message processing and the event pump live with the engine, which installs
// these hooks before StartSnmpLibrary runs. A hook that fails throws a
// VnSNMPException (the session hook with library message 6).
struct VnSNMPStackHooks {
    std::function<void()> createSharedSession;
    std::function<void(const std::string &engineId, uint32_t boots)> initV3;
    std::function<void()> startEventPump;
};
void SetSnmpStackHooks(VnSNMPStackHooks hooks);

// Called once by the module shell before its main window is shown:
// creates the shared session, counts this start in the boot counter file of
// `directory` (messages 7 and 8 on failure), initialises v3 message processing,
// fills the default session record and starts the event pump.
// Returns the new boot count.
uint32_t StartSnmpLibrary(const std::string &directory);

// Boot count of the last start (0 before the first).
uint32_t SnmpEngineBoots();
