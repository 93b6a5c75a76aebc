#pragma once
// The one generic path from a catalogue line to a configuration window.

#include "catalogue/CatalogueTypes.h"

#include <memory>
#include <string>

class TConfigForm;
class TForm;

// Builds the window of a configuration-window command: caption, one binding
// per variable list, an editor or table panel (or pages), constraints,
// height, time-out and the table hooks. The window is not shown.
std::unique_ptr<TConfigForm> BuildConfigWindow(const MenuLine &line, const std::string &title,
                                               const std::string &address);

// Builds the window and shows it modally; installed as the main window's
// configuration-window opener.
void OpenConfigWindow(const MenuLine &line, const std::string &title, TForm &mainForm);
