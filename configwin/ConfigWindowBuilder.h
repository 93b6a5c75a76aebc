#pragma once
// The one generic path from a catalogue line to a configuration window: the
// line's variable lists become bindings on an editor or table panel (or on
// pages), and every setting the line names takes effect on them.

#include "VnNML/VnEditConstraint.h"
#include "catalogue/CatalogueTypes.h"

#include <memory>
#include <string>

class TConfigForm;
class TForm;

// Builds the window of a configuration-window command: caption (the line's
// caption prefix or `title`, ": " and `address`), one binding per variable
// list with its run-time access changes, an editor or table panel (or pages),
// constraints with their checks, the outer height, the time-out, "no edit" /
// "no edit button" and the table hooks. The window is not shown.
std::unique_ptr<TConfigForm> BuildConfigWindow(const MenuLine &line, const std::string &title,
                                               const std::string &address);

// The routine a catalogue check names, as an edit's validator (none for
// FormatCheck::None).
VnEditConstraint::Validator ValidatorOf(FormatCheck check);

// Makes the window `outerHeight` pixels high with its frame, as far as the
// window system tells the frame of the module's windows, and centres it on
// the main window again.
void SetOuterHeight(TForm &form, int outerHeight);
