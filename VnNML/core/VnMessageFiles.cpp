/*
 * Writes a message table to a text file, one message per line, and reports failure by exception. A
 * message's line position is its index in the table.
 */
#include "VnNML/core/VnMessageFiles.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace {

constexpr std::size_t kMaxLine = 1023;

bool FitsOneLine(const std::string &text) {
    return text.size() <= kMaxLine && text.find_first_of("\r\n") == std::string::npos &&
           text.find_first_not_of(" \t") != std::string::npos;
}

[[noreturn]] void RaiseWriteError(const std::string &fileName) {
    throw std::runtime_error("cannot write message file " + fileName + ": " + std::strerror(errno));
}

} // namespace

int WriteMessageFile(VnMessageTable table, const std::string &fileName) {
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        RaiseWriteError(fileName);
    int written = 0;
    // Skipping an unsuitable text instead of stopping would move each later message up one line
    // and so to a wrong index.
    for (; written < VnBuiltInMessageCount(table); ++written) {
        const std::string text = VnMessage(table, written);
        if (!FitsOneLine(text))
            break;
        out << text << '\n';
    }
    // Buffered output may fail only when flushed, so the stream is tested after this.
    out.flush();
    if (!out)
        RaiseWriteError(fileName);
    return written;
}
