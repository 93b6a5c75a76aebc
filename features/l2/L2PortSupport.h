#pragma once
// Pieces the layer-2 port windows (trunking, mirroring, segmentation, the
// spanning tree, 802.3 and CoS) share: the unit information list with the
// split of a global port number into unit and port, the digits-only unit and
// port edits, reading a list-view row's entry, and small layout helpers.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TButton;
class TEdit;
class TForm;
class TListItem;
class TListView;
class TStatusBar;
class TWinControl;
class VnSNMPRequest2Controls;
class VnSNMPRequest2Edits;

// One switch unit: its number (from 1), its front ports and its model.
struct UnitInformation {
    int32_t unit = 0;
    int32_t portCount = 0;
    std::string model;
};

// The module manages one KXT-5110: unit 1 with its ten ports.
std::vector<UnitInformation> SingleUnitInformation();
// The unit of that number, or null.
const UnitInformation *FindUnit(const std::vector<UnitInformation> &units, int unit);

// Port numbers in the model's tables are global: port p of unit u is
// (u - 1) x 64 + p.
inline constexpr int kPortsPerUnit = 64;
struct UnitAndPort {
    std::string unit;
    std::string port;
};
// The unit and port texts of a global port number: port 64 of a unit stays
// port 64 of that unit, and 0 stays unit 0, port 0.
UnitAndPort SplitGlobalPort(long globalPort);
inline long GlobalPort(int unit, int port) { return static_cast<long>(unit - 1) * kPortsPerUnit + port; }

// A decimal text as a number; anything else (empty included) counts as -1.
long NumberOrMinusOne(const std::string &text);

// The edit takes only the digits 0 to 9 and backspace; any other key is
// dropped with a beep.
void AcceptDigitsOnly(TEdit *edit);

// The text of entry `entry` in a row of the binding's list view ("" when the
// entry has no column).
std::string EntryTextOfRow(const VnSNMPRequest2Edits &binding, const TListItem *row, int entry);
// Whether a listed row shows `text` for entry `entry`.
bool AnyRowShows(const VnSNMPRequest2Edits &binding, const TListView *view, int entry, const std::string &text);

// Reads the binding's table again after a write (its `active` flag set);
// after a refused write the refusal stays in the status line. True while the
// read still runs, for windows whose ready flag waits for its end.
bool ReadAgainAfterWrite(VnSNMPRequest2Controls &binding, bool written);

// A push button placed at (left, top), 75 by 25.
TButton *AddButton(TWinControl *parent, const std::string &name, const std::string &caption, int left, int top,
                   std::function<void()> onClick);

// Panel 0 of the window's status bar shows `text`.
void ShowStatusText(TStatusBar *bar, const std::string &text);
