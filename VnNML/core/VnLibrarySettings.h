#pragma once
// Settings of the access library that used to be constants of the code.
// They are read from the profile file "VnSNMP.ini" in the library directory
// given to StartSnmpLibrary, or, when that is empty (as the module passes it),
// in the directory of the module's program file; section "Defaults":
//
//   [Defaults]
//   ReadCommunity=qazwsx
//   WriteCommunity=mnbvcxz
//
// Missing keys keep the values below, which are the platform's defaults.

#include <string>

struct VnLibrarySettings {
    std::string defaultReadCommunity = "qazwsx";
    std::string defaultWriteCommunity = "mnbvcxz";
};

// Current settings (the built-in values until LoadLibrarySettings ran).
const VnLibrarySettings &LibrarySettings();

// Reads the settings file of `directory`; resets to the built-in values first.
// An empty directory reads no file.
void LoadLibrarySettings(const std::string &directory);
