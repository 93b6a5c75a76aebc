#pragma once
// Checks and texts the update-file, log server and SMTP windows share.

#include <functional>
#include <string>

class TControl;
class TListView;

inline constexpr const char *kInvalidIpText = "Please input a valid ip";
inline constexpr const char *kNothingTickedMessage = "No field is ticked: nothing was sent.";

// True when `text` has no control characters (CR, LF, NUL and the others):
// texts the switch puts into mail headers, TFTP requests or its log must
// stay on one line.
bool IsPlainText(const std::string &text);

// Gives `control` the focus when it is enabled and can take it.
void FocusWhenEnabled(TControl *control);

// Status lines of a file slot's transfer.
std::string TransferRunningText(const std::string &slot);
std::string TransferEndedText(const std::string &slot, const std::string &result);
