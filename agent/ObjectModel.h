#pragma once
// Static descriptor tables of the simulated switch. Every scalar and table the
// switch answers is described here as data; hand-written code is needed only
// where the switch acts on its own (see SwitchBehaviour).
#include "agent/Value.h"

#include <cstdint>
#include <span>

namespace kxt::agent {

// Access codes, numbered like the module's access bits.
enum Access : int {
    kNotAccessible = 1,  // index column: its value lives in the row instance
    kReadOnly = 2,
    kWriteOnly = 4,
    kReadWrite = 6,      // read-create when the table has a RowStatus column
};

// RowStatus values (textual convention of SNMPv2-TC).
enum RowStatus : int {
    kActive = 1, kNotInService = 2, kNotReady = 3, kCreateAndGo = 4, kCreateAndWait = 5, kDestroy = 6,
};

enum class Role : std::uint8_t {
    Plain,
    RowStatus,  // the table's RowStatus column: rows are created and destroyed through it
    Action,     // "start", "send", reset: applied after every other value of the same set,
                // never persisted; the switch reacts to it in SwitchBehaviour
    EntryStatus,  // status column of the Q-BRIDGE static forwarding tables: invalid (2)
                  // removes the entry, any other allowed value creates it when missing
};

// The EntryStatus value that removes an entry.
inline constexpr std::int64_t kEntryInvalid = 2;

struct RowView;

// One validation hook per column: returns an SNMP error-status (0 = accept).
// It sees the proposed value and the row as it would be after the set.
using ColumnCheck = int (*)(const Value& proposed, const RowView& row);

struct ObjectDesc {
    const char* oid;           // scalar: without ".0"; column: the column OID
    const char* name;
    int syntax;                // module syntax code
    int access;                // Access
    const char* defaultValue;  // text form (Value.h); null: the syntax's zero
    std::int64_t min = 0;      // integer value range, or octet-string length range;
    std::int64_t max = 0;      // min == max == 0: the syntax's own range
    const char* allowed = nullptr;  // integer enumerations, e.g. "1,2,3"
    Role role = Role::Plain;
    ColumnCheck check = nullptr;
    bool secret = false;       // never written to the request log
};

// One part of a table's index. `column` names the table column holding it
// (0 when the index object belongs to another table, e.g. dot1qFdbId).
struct IndexPart {
    unsigned column;
    int syntax;
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool implied = false;  // variable-length last part without its length sub-identifier
};

// Initial row: the index in dotted form and the values that differ from the
// columns' defaults, as {column, text}.
struct CellSeed {
    unsigned column;
    const char* value;
};
struct RowSeed {
    const char* index;
    std::span<const CellSeed> cells;
};

struct RowChangeContext;
// Cross-column check of a row after a set (e.g. untagged ports within egress
// ports); returns an SNMP error-status.
using RowCheck = int (*)(const RowChangeContext& change);

struct TableDesc {
    const char* entryOid;  // the ...Entry OID; column n is entryOid.n
    const char* name;
    std::span<const ObjectDesc> columns;  // column n's OID must be entryOid.n
    std::span<const IndexPart> index;
    std::span<const RowSeed> seeds = {};
    RowCheck rowCheck = nullptr;
    // A table whose rows are exactly those of `augments` (same index): its rows
    // come and go with the other table's, and a set may write them in the
    // request that creates the other table's row.
    const TableDesc* augments = nullptr;
};

}  // namespace kxt::agent
