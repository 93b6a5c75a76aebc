/*
 * Keeps one boot count per SNMPv3 engine id in a text file. Loading and saving both read the whole
 * file into a list and look the engine up by its hex form; saving then changes or adds that one
 * entry and writes the full list to a temporary file that replaces the old one. Nothing is
 * remembered between calls.
 */
#include "VnNML/core/VnBootCounter.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Engine ids are compared as this text, so a line holding lower-case hex digits is not matched.
// The unsigned loop variable keeps bytes from 0x80 up from giving a negative index.
std::string ToHex(const std::string &bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

struct Line {
    std::string engineHex;
    uint32_t boots = 0;
};

// Reads every line; false when a line is malformed.
bool ReadLines(std::istream &in, std::vector<Line> &lines) {
    std::string text;
    while (std::getline(in, text)) {
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text.find_first_not_of(" \t") == std::string::npos)
            continue;
        std::istringstream fields(text);
        Line line;
        std::string count, extra;
        if (!(fields >> line.engineHex >> count) || (fields >> extra))
            return false;
        // Ten digits is the length of 4294967295, the largest count, so stoull cannot overflow
        // here; 4294967296 also has ten digits and is refused by the test on the value.
        if (count.empty() || count.size() > 10 ||
            count.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const unsigned long long value = std::stoull(count);
        if (value > UINT32_MAX)
            return false;
        line.boots = static_cast<uint32_t>(value);
        lines.push_back(line);
    }
    return true;
}

} // namespace

// Sets boots only when the result is Ok; the first line for the engine wins.
VnBootCounterStatus LoadBootCounter(const std::string &fileName, const std::string &engineId,
                                    uint32_t &boots) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return VnBootCounterStatus::NoFile;
    std::vector<Line> lines;
    if (!ReadLines(in, lines))
        return VnBootCounterStatus::BadFile;
    const std::string hex = ToHex(engineId);
    for (const auto &line : lines) {
        if (line.engineHex == hex) {
            boots = line.boots;
            return VnBootCounterStatus::Ok;
        }
    }
    return VnBootCounterStatus::NoEntry;
}

VnBootCounterStatus SaveBootCounter(const std::string &fileName, const std::string &engineId,
                                    uint32_t boots) {
    std::vector<Line> lines;
    {
        std::ifstream in(fileName, std::ios::binary);
        // A missing file is no error: the list stays empty and the file is created below. The
        // clear is needed because ReadLines keeps the lines it read before the bad one.
        if (in && !ReadLines(in, lines))
            lines.clear(); // a damaged file is rewritten from scratch
    }
    const std::string hex = ToHex(engineId);
    bool found = false;
    for (auto &line : lines) {
        if (line.engineHex == hex) {
            line.boots = boots;
            found = true;
        }
    }
    if (!found)
        lines.push_back({hex, boots});

    // Write beside the file and rename, so a crash never leaves half a file.
    // The name is this process's own: the platform may start the module for
    // several switches at once in one directory.
    const std::string temp = fileName + ".tmp." + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out)
            return VnBootCounterStatus::WriteFailed;
        for (const auto &line : lines)
            out << line.engineHex << ' ' << line.boots << '\n';
        // Flushing first brings a write error of the buffered text to light before the rename
        // replaces the good file.
        out.flush();
        if (!out)
            return VnBootCounterStatus::WriteFailed;
    }
    if (std::rename(temp.c_str(), fileName.c_str()) != 0) {
        std::remove(temp.c_str());
        return VnBootCounterStatus::WriteFailed;
    }
    return VnBootCounterStatus::Ok;
}
