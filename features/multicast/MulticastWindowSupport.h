#pragma once
// What the multicast windows share around their table walks: starting a walk
// so that two never run over one list, and the messages they show.

class VnSNMPRequest2Controls;

inline constexpr const char *kGetDataNotComplete = "Get data not complete";
inline constexpr const char *kGetDataNotCompleteBang = "Get data not complete!";

// Starts a walk of `binding`'s table. A walk that Stop has asked to end is
// awaited first, so Refresh is available at once after Stop; a walk still
// running is left alone and nothing starts. False when no walk was started
// (busy, or the read could not be sent): the caller's cycle has then ended.
// A library error is passed on.
bool StartWalk(VnSNMPRequest2Controls &binding);
