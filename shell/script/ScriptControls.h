#pragma once
// What the script runner reads from windows: the controls of a window, each
// one's kind and the text or state a script compares, and the JSON dump.

#include <string>
#include <vector>

class TControl;
class TForm;
class TMenuItem;
class TStatusBar;

// Every control inside the window (embedded windows included, other
// top-level windows not), depth first in creation order.
std::vector<TControl *> WindowControls(const TForm &window);

// The window itself when that is its object name; the control of that
// object name, or else the first one whose caption is exactly
// `nameOrCaption` (visible ones first); null when none.
TControl *FindScriptControl(const TForm &window, const std::string &nameOrCaption);

// Short kind name: "edit", "combo", "check", "list-view", ...
std::string ControlKind(const TControl &control);

// The caption of a control that has one; "" otherwise.
std::string ControlCaption(const TControl &control);

// The text or state scripts compare: an edit's text, a check box's "on" or
// "off", a radio group's chosen item, a list view's selected row caption, a
// page control's page caption, a status bar's first panel, a progress bar's
// position, a shape's colour as #RRGGBB, otherwise the caption.
std::string ControlValue(const TControl &control);

// Items of a combo box or radio group, lines of a memo, rows of a list view:
// the count a script compares with expect-rows; -1 for other controls.
int ControlRowCount(const TControl &control);

// The window's first status bar, or null.
TStatusBar *WindowStatusBar(const TForm &window);
// Panel 0 of a status bar (its simple text when it has no panels).
std::string StatusText(const TStatusBar &bar);

// A JSON document describing every control of the window.
std::string DumpWindowJson(const TForm &window);

// The menu item under the window's main menu reached by these captions.
// On failure returns null and says why in `why`.
TMenuItem *FindMenuPath(const TForm &window, const std::vector<std::string> &captions, std::string &why);
