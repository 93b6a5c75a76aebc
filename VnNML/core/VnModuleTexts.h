#pragma once
// Texts of the running module that windows of every layer put into their
// titles.

#include <string>

// The switch's address as the module was started with it, for the captions
// of dialogs (the table panel's add and edit dialogs, for example). Set
// once at the end of start-up.
extern std::string deviceAddressText;
