/*
 * Keeps window factories in one map and looks them up by class name.
 */
#include "features/FeatureWindowRegistry.h"

#include <map>

namespace {

std::map<std::string, FeatureWindowFactory> &Factories() {
    static std::map<std::string, FeatureWindowFactory> factories;
    return factories;
}

} // namespace

void RegisterFeatureWindow(const std::string &className, FeatureWindowFactory factory) {
    // Registering a name again replaces its factory.
    Factories()[className] = std::move(factory);
}

// The pointer leads into the map and stays valid while entries are added.
const FeatureWindowFactory *FindFeatureWindow(const std::string &className) {
    const auto it = Factories().find(className);
    return it == Factories().end() ? nullptr : &it->second;
}
