/*
 * Holds the one definition of the shared caption text, initially empty.
 */
#include "VnNML/core/VnModuleTexts.h"

std::string deviceAddressText;
