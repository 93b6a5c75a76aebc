#pragma once
// Dedicated feature windows by class name, as the menu catalogue names them.
// A window class becomes reachable from the menu by registering a factory;
// menu entries whose class has none stay disabled.

#include "platform/Form.h"

#include <functional>
#include <memory>
#include <string>

// Creates the window; `mainForm` is the owner where the window wants one.
using FeatureWindowFactory = std::function<std::unique_ptr<TForm>(TForm *mainForm)>;

void RegisterFeatureWindow(const std::string &className, FeatureWindowFactory factory);
// The factory of a class, or null.
const FeatureWindowFactory *FindFeatureWindow(const std::string &className);

// Registers every feature window the module has; idempotent.
void RegisterModuleFeatureWindows();
