#pragma once
// What the multicast windows share around their table walks: starting a walk
// so that two never run over one list, and the messages they show.

#include <string>

class TEdit;
class TStatusBar;
class VnSNMPRequest2Controls;

inline constexpr const char *kGetDataNotComplete = "Get data not complete";
inline constexpr const char *kGetDataNotCompleteBang = "Get data not complete!";

// Starts a walk of `binding`'s table. A walk that Stop has asked to end is
// awaited first, so Refresh is available at once after Stop; a walk still
// running is left alone and nothing starts. False when no walk was started
// (busy, or the read could not be sent): the caller's cycle has then ended.
// A library error is passed on.
bool StartWalk(VnSNMPRequest2Controls &binding);

// Panel 0 of the window's status bar shows `message`.
void ShowInStatusBar(TStatusBar *bar, const std::string &message);

// Refuses typed input: `message` in a message box (none when empty, for a
// check that showed its own), then the focus to `edit` when it can take it.
// Always false, so a check can return it.
bool RefuseInput(TEdit *edit, const std::string &message = {});

// A typed IPv4 address: `emptyMessage` when there is none, then the dotted
// check with "Please input a valid IP" for a misplaced dot and "Please input
// a valid ip" for every other fault.
bool CheckTypedAddress(TEdit *edit, const std::string &emptyMessage);
