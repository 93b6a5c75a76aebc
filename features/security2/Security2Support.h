#pragma once
// Small pieces the security and maintenance windows of this area share.

#include "VnNML/core/VnOptionList.h"

#include <optional>
#include <string>

class TButton;
class TComboBox;
class TEdit;
class TWinControl;

// Row status options: the three the member and binding tables offer
// (active, createAndGo, destroy) and all six of SNMPv2.
extern const VnOptionList kActiveCreateDestroyOptions;
extern const VnOptionList kAllRowStatusOptions;
// "start" begins a delete or clear action, "none" is what the switch reads back.
extern const VnOptionList kNoneStartOptions;

// A typed decimal number ("007" is 7, never octal); nullopt for anything that
// is not a whole number within int, an empty text included.
std::optional<int> ParseDecimal(const std::string &text);

// An edit or combo box at (controlLeft, top), with its caption left of it at `captionLeft`.
TEdit *AddCaptionedEdit(TWinControl *parent, const char *name, const char *caption, int captionLeft, int controlLeft,
                        int top, int width);
TComboBox *AddCaptionedCombo(TWinControl *parent, const char *name, const char *caption, int captionLeft,
                             int controlLeft, int top, int width);

// A push button at (left, top), 80 by 25.
TButton *AddButton(TWinControl *parent, const char *name, const char *caption, int left, int top);
