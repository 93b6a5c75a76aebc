#pragma once
// Starting a separate program without waiting for it.
//
// The program file is looked for in the directory of the running program
// first, then in the absolute directories of PATH. The working directory is
// never searched (nor are empty or relative PATH entries, which mean it), so
// a file planted where the module happens to run cannot be started in place
// of a tool. Arguments go to the program as a list, never through a shell.

#include <string>
#include <vector>

// Full path of the program file, or empty when none is found. `name` is a
// bare file name or an absolute path; other names with a "/" are refused.
std::string FindProgram(const std::string &name, const std::string &programDirectory, const std::string &searchPath);
// The same with this program's directory and the PATH of the environment.
std::string FindProgram(const std::string &name);

// Starts the program detached (it outlives the module, no zombie is left).
// Returns false with the reason in `error` when it cannot be found or run.
bool StartProgram(const std::string &name, const std::vector<std::string> &arguments, std::string *error = nullptr);
