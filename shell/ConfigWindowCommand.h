#pragma once
// The main window's opener of configuration-window commands.

#include "catalogue/CatalogueTypes.h"

#include <string>

class TForm;

// Builds the window of the line (configwin/ConfigWindowBuilder.h) for the
// switch of this session and shows it modally; installed as the main
// window's configuration-window opener.
void OpenConfigWindow(const MenuLine &line, const std::string &title, TForm &mainForm);
