#pragma once
// The seven replaceable message files: their names below the message-file
// base and how a table's texts are written in the form LoadMessageTable reads.

#include "VnNML/core/VnSNMPError.h"

#include <array>
#include <string>

struct VnMessageFile {
    VnMessageTable table;
    const char *name; // platform notation, relative to the message-file base
};

// In the order the module loads them.
inline constexpr std::array<VnMessageFile, 7> kVnMessageFiles = {{
    {VnMessageTable::Common, "errmsg\\common.err"},
    {VnMessageTable::SnmpStatus, "errmsg\\snmp.err"},
    {VnMessageTable::SnmpV3, "errmsg\\snmpv3.err"},
    {VnMessageTable::Usm, "errmsg\\snmpusm.err"},
    {VnMessageTable::StackClass, "errmsg\\snmpclass.err"},
    {VnMessageTable::Library, "errmsg\\vnsnmp.err"},
    {VnMessageTable::StatusTemplates, "errmsg\\snmp.msg"},
}};

// Writes the table's current texts (the built-in ones unless a file replaced
// them) to `fileName`, one per line. A message file has one line per text, so
// the writing stops before the first text one line cannot carry (a line
// break, a blank text, more than 1023 characters): a shorter file keeps the
// built-in texts of the rest, so loading what was written changes no text.
// Returns the number of texts written; throws std::runtime_error naming the
// file and the system's reason when it cannot be written.
int WriteMessageFile(VnMessageTable table, const std::string &fileName);
