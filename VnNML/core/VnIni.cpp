/*
 * Reads trimmed values through the platform's profile reader and joins paths in backslash
 * notation.
 */
#include "VnNML/core/VnIni.h"

#include "platform/system/ProfileReader.h"

namespace {

std::string TrimIniBlanks(const std::string &text) {
    const auto first = text.find_first_not_of(' ');
    // Without this exit a text of blanks would pass npos to substr, which throws.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

std::string VnIni::ReadString(const std::string &section, const std::string &key,
                              const std::string &defaultValue) const {
    constexpr std::size_t kBufferSize = 4096;
    // The empty default makes a missing key recognisable; defaultValue itself is returned
    // untrimmed.
    const std::string raw = ReadProfileString(section, key, "", fileName_, kBufferSize);
    if (raw.empty())
        return defaultValue;
    return TrimIniBlanks(raw);
}

std::string JoinPath(const std::string &directory, const std::string &fileName) {
    if (directory.empty())
        return fileName;
    if (directory.back() == '\\')
        return directory + fileName;
    return directory + "\\" + fileName;
}
