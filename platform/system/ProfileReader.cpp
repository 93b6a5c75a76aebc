/*
 * Finds one value in an ini file by a single forward pass. Each call opens the file anew,
 * remembers whether the latest section header matched, and returns at the first matching key, so
 * nothing is cached between calls. A section that appears twice is searched in both places.
 */
#include "platform/system/ProfileReader.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace {

std::string Trim(const std::string &text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool SameName(const std::string &a, const std::string &b) {
    // The sizes must match first, because std::equal reads as many bytes from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

} // namespace

std::string ReadProfileString(const std::string &section, const std::string &key,
                              const std::string &defaultValue, const std::string &fileName,
                              std::size_t bufferSize) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return defaultValue.substr(0, bufferSize ? bufferSize - 1 : 0);
    bool inSection = false;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == ';')
            continue;
        if (trimmed[0] == '[') {
            const auto close = trimmed.find(']');
            // The bracket sits at 0, so the name is close - 1 long: "[Net]" has close 4 and yields
            // 3 characters. Without a "]" the rest of the line is the name.
            inSection = SameName(Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos
                                                                                   : close - 1)),
                                 section);
            continue;
        }
        if (!inSection)
            continue;
        const auto equals = trimmed.find('=');
        if (equals == std::string::npos || !SameName(Trim(trimmed.substr(0, equals)), key))
            continue;
        std::string value = Trim(trimmed.substr(equals + 1));
        // One place stays free for a terminator: with bufferSize 4, "abcdef" is cut to "abc".
        if (bufferSize && value.size() > bufferSize - 1)
            value.resize(bufferSize - 1);
        return value;
    }
    return defaultValue.substr(0, bufferSize ? bufferSize - 1 : 0);
}
