#pragma once
// The module's dedicated feature windows by class name, as the menu
// catalogue names them. Each area of features/ registers its own windows
// (Register<Area>Windows); a menu entry whose class has no factory stays
// disabled.

#include "platform/Form.h"

#include <functional>
#include <memory>
#include <string>

// Creates the window; `mainForm` is the owner where the window wants one.
using FeatureWindowFactory = std::function<std::unique_ptr<TForm>(TForm *mainForm)>;

void RegisterFeatureWindow(const std::string &className, FeatureWindowFactory factory);
// The factory of a class, or null.
const FeatureWindowFactory *FindFeatureWindow(const std::string &className);

// Registers a window class made by its constructor with the main window as owner.
template <class Window>
void RegisterFeatureWindowClass(const std::string &className) {
    RegisterFeatureWindow(className, [](TForm *mainForm) { return std::make_unique<Window>(mainForm); });
}
