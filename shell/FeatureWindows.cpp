#include "shell/FeatureWindows.h"

#include "shell/AboutForm.h"

#include <map>

namespace {

std::map<std::string, FeatureWindowFactory> &Factories() {
    static std::map<std::string, FeatureWindowFactory> factories;
    return factories;
}

} // namespace

void RegisterFeatureWindow(const std::string &className, FeatureWindowFactory factory) {
    Factories()[className] = std::move(factory);
}

const FeatureWindowFactory *FindFeatureWindow(const std::string &className) {
    const auto it = Factories().find(className);
    return it == Factories().end() ? nullptr : &it->second;
}

void RegisterModuleFeatureWindows() {
    // The list of every dedicated window of the module; each feature window
    // joins it when it is built.
    RegisterFeatureWindow("TAboutForm", [](TForm *) { return std::make_unique<TAboutForm>(); });
}
