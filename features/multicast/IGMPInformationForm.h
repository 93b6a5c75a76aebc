#pragma once
// "IGMP Information": per VLAN and group, the group's MAC address, the ports
// that reported it and how many reports came. A generic table window; the
// menu has no entry for it, so it is registered by its class name only.

#include <memory>
#include <string>

class TForm;

inline constexpr const char *kIGMPInformationClass = "TIGMPInformationForm";

// The window for the switch at `address`, not yet shown.
std::unique_ptr<TForm> MakeIGMPInformationForm(const std::string &address);
