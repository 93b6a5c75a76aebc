#pragma once
// Window-wide keyboard shortcuts: a key that runs an action whichever control
// of the window has the focus (or none has). Keys pressed in another window,
// a modal one above it included, are not the window's.

#include "platform/Form.h"

#include <functional>

// Runs `action` when `key` (a Qt::Key code) is pressed with exactly the
// modifiers of `shift` in `form`'s window. The key is consumed; the
// shortcut lives as long as the form.
void AddFormShortcut(TForm &form, int key, TShiftState shift, std::function<void()> action);
