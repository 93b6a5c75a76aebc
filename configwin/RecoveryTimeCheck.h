#pragma once
// The recovery time of a protection that shuts ports down (BPDU protection,
// and the MAC-based access window once it exists): 0 (never recover on its
// own) or 60 to 1000000 seconds. Attached to an edit as the validator its
// constraint spec asks for ("%i{Z}").

#include <string>

class TEdit;

inline constexpr const char *kRecoveryTimeRefused = "Pleaase Input a Number between 60 and 1000000 or 0!";

// True when `text` is a recovery time the switch takes.
bool IsRecoveryTime(const std::string &text);

// The validator: accepts the edit's text when it is a recovery time, else
// shows kRecoveryTimeRefused in a message box and refuses it (the exit check
// then puts the edit's last text back). A text that is no number at all is
// refused the same way, never taken as 0.
bool CheckRecoveryTime(TEdit &edit);
