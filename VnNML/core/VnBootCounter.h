#pragma once
// The SNMPv3 engine boot counter file.
//
// Layout: a text file, one line per engine id,
//     <engine id as upper-case hex> <boot count in decimal>
// e.g. "566E534E4D505F50505F4170706C69636174696F6E 12". Blank lines are
// ignored; a line that does not have this form makes the file unreadable.
// Writing keeps the lines of other engine ids.

#include <cstdint>
#include <string>

enum class VnBootCounterStatus {
    Ok,
    NoFile,      // the file cannot be opened
    NoEntry,     // the file has no line for the engine id
    BadFile,     // a line is malformed
    WriteFailed, // the file cannot be written
};

VnBootCounterStatus LoadBootCounter(const std::string &fileName, const std::string &engineId,
                                    uint32_t &boots);
VnBootCounterStatus SaveBootCounter(const std::string &fileName, const std::string &engineId,
                                    uint32_t boots);
