/*
 * Joins relative names onto the build and source directories that the compiler receives as macros.
 */
#include "tests/support/TreePaths.h"

namespace kxt::test {

std::string BuildDir() { return KXT_BUILD_DIR; }

std::string BuildPath(const std::string &relative) { return BuildDir() + "/" + relative; }

std::string SourcePath(const std::string &relative) { return std::string(KXT_SOURCE_DIR) + "/" + relative; }

} // namespace kxt::test
