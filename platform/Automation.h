#pragma once
// Drives windows the way a user would, for tests and the script runner:
// focus moves raise exits, typing goes through key events (typing filters,
// maximum length), selections raise the user-only events.

#include "platform/Form.h"

#include <string>

class TComboBox;
class TListView;
class TRadioGroup;

// Shows the form's window if needed, makes it the active window and lets
// the window system deliver the activation (focus events need it).
void ActivateForm(TForm &form);

// Gives the control the focus as a mouse click would; the previously
// focused control gets its exit first. True when the control has the focus.
bool FocusControl(TControl &control);

// Types characters into the focused control (focusing it first), one key
// event each, as the keyboard would.
void TypeText(TControl &control, const std::string &text);

// Presses a key (a Qt::Key code) on the control with the given modifiers.
void PressKey(TControl &control, int key, TShiftState shift = 0);

// Presses a key where the keyboard would send it: on the window's focused
// control, or the window itself when none has the focus. A character key
// types its character.
void PressFocusedKey(TForm &window, int key, TShiftState shift = 0);

// Clicks a button, check box or other control as the mouse would: the
// control takes the focus first (a focusable one), so the focused edit's
// exit runs before the click; when the exit keeps the focus, nothing is
// clicked. Returns true when the click happened.
bool ClickControl(TControl &control);

// Picks a combo box item (OnChange as for a user), a radio item, a list row.
void ChooseComboItem(TComboBox &box, int index);
void ChooseRadioItem(TRadioGroup &group, int index);
// Clicks on row `index` (OnSelectItem, then OnClick); -1 clicks empty space.
void ClickListRow(TListView &view, int index);
void DoubleClickListRow(TListView &view, int index);

// Saves a picture of the form's window; false when it cannot be written.
bool SaveScreenshot(TForm &form, const std::string &fileName);
