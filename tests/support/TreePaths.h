#pragma once
// Where the test programs find the built programs and the source tree's files.
//
//   kxt::test::BuildPath("kxt5110-sim")             // <build>/kxt5110-sim
//   kxt::test::SourcePath("tests/scripts/vlan.kxs")  // <source>/tests/scripts/vlan.kxs
//
// Only TreePaths.cpp knows the two directories: every other unit of the tests
// compiles to the same object in any clone, so a compiler cache filled by one
// clone serves the next.
#include <string>

namespace kxt::test {

std::string BuildDir();
std::string BuildPath(const std::string &relative);
std::string SourcePath(const std::string &relative);

} // namespace kxt::test
