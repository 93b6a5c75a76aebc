#pragma once
// What the security windows share: the server protocol options, the greyed
// look of an input the current choice makes meaningless, the file-name rule
// of texts sent for file transfers, and the table window's row helpers.
#include "platform/Control.h"

#include <functional>
#include <string>
#include <vector>

class TComboBox;
class TEdit;
class TListItem;
class TListView;
class TStatusBar;
class TWinControl;
class VnOptionList;
class VnSNMPRequest2Edits;

// tacacs, xtacacs, tacacs-plus, RADIUS: the protocols of an authentication server.
extern const VnOptionList kAuthProtocolOptions;

// The face of a disabled input (the system's menu colour).
inline constexpr TColor kGreyedColor = RGBColor(240, 240, 240);
inline constexpr const char *kValidIpMessage = "Please input a valid ip";
inline constexpr const char *kRowStateMustBeCreateAndGoMessage = "Row State must be createAndGo.";

// Enables an edit with a white face, or empties, disables and greys it.
void SetInputUsable(TEdit *edit, bool usable);

// True when the edit holds a dotted IPv4 address; otherwise shows "Please
// input a valid ip", focuses the edit and returns false.
bool CheckIpEdit(TEdit *edit);

// A file name the switch fetches from a server: one plain name without
// folders, "..", or control characters. Shows `message` and focuses the
// edit when the name is refused.
bool IsPlainFileName(const std::string &name);
bool CheckFileNameEdit(TEdit *edit, const std::string &message);

// The text of the entry's column in a list-view row ("" when the binding has
// no column for it).
std::string RowText(const VnSNMPRequest2Edits &binding, const TListItem *row, int entryIndex);

// One blocking write of the binding without the `withheld` entries (its
// values collected from the selected row, then the controls), then the table
// read again; a refusal or library error stays in the status line. True when
// the switch took the write.
bool WriteThenRefresh(VnSNMPRequest2Edits &binding, const std::vector<int> &withheld);

// A status bar of one panel as wide as the window, under the given name.
TStatusBar *AddNamedStatusBar(TWinControl *form, const std::string &name, int width);
