#pragma once
// Profile (ini) string reader with the platform's rules: sections in square
// brackets, "key=value" lines, names compared without regard to case, no list,
// quote or escape processing. Bytes are returned unchanged.

#include <cstddef>
#include <string>

// Value of `key` in `section` of the profile file `fileName`, with blanks
// trimmed around it; `defaultValue` when the file, section or key is missing.
// At most `bufferSize` - 1 characters are returned, as the platform's reader
// fills a caller's buffer of that size.
std::string ReadProfileString(const std::string &section, const std::string &key,
                              const std::string &defaultValue, const std::string &fileName,
                              std::size_t bufferSize = 4096);
