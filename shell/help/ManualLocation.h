#pragma once
// Where the module finds its manual: the Markdown pages of docs/manual with
// their pictures, copied beside the program in a build tree and installed
// with the package.

#include <string>
#include <vector>

// The page every folder of the manual holds: the contents.
inline constexpr const char *kManualContentsPage = "index.md";
// Pages are Markdown files of the manual's folder.
inline constexpr const char *kManualPageSuffix = ".md";

// The folders the manual may stand in, in the order they are tried:
//   1. "manual" beside the program: the build tree copies docs/manual there;
//   2. the package's folder seen from the program's (/usr/bin ->
//      /usr/share/kxt5110/manual), so an installed tree under any root works;
//   3. the package's folder itself, for a program started from elsewhere.
// An empty program directory (the system could not tell) leaves only 3.
std::vector<std::string> ManualSearchPath(const std::string &programDirectory);

// The first folder of `candidates` that holds the contents page; "" when
// none does.
std::string FindManualDirectory(const std::vector<std::string> &candidates);
