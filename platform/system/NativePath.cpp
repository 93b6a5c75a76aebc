/*
 * Swaps separators one for one, so doubled and leading ones remain.
 */
#include "platform/system/NativePath.h"

#include <algorithm>

std::string NativePath(const std::string &platformName) {
    std::string path = platformName;
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}
