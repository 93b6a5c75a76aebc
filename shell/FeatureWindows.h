#pragma once
// The module's list of dedicated windows: the shell's own (About) and those
// each area of features/ registers.

#include "features/FeatureWindowRegistry.h"

// Registers every feature window the module has; idempotent.
void RegisterModuleFeatureWindows();
