#pragma once
// File names of this system from the Windows-style names the module was
// written with ("errmsg\\common.err", "\\Get.bmp", "..\\Conf\\MBF\\").
//
// The rule: every backslash becomes a slash and runs of separators collapse
// to one. A name that began with a backslash was always glued to a directory
// by the original code (the working directory, a registry path), so that
// leading separator is dropped and the name stays relative; a name that is
// already an absolute path of this system (leading "/") stays absolute.
// Relative results are relative to the working directory, as the original's
// were, unless JoinLocalPath gives them a base.

#include <string>

std::string LocalPath(const std::string &windowsName);

// `directory` followed by the name, with one separator between them; an
// empty directory leaves the name relative to the working directory.
std::string JoinLocalPath(const std::string &directory, const std::string &windowsName);

// Directory of the running program file, with a trailing slash; empty when
// the system cannot tell.
std::string ProgramDirectory();
