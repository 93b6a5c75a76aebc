#pragma once
// One SNMP set as a unit: every binding is checked first (access, type, length,
// value, row state, the column's hook, the table's row check), then all are
// applied, and the whole set can be undone. Values of Action columns are applied
// after every other value of the same set.
#include "agent/ObjectStore.h"

#include <optional>
#include <vector>

namespace kxt::agent {

// A binding as received: the wire type and the raw value (syntax not yet known).
struct SetBinding {
    Oid oid;
    unsigned char type = 0;
    Value raw;
};

struct Change {
    enum Kind { ValueChanged, RowCreated, RowDestroyed };
    Kind kind;
    const TableDesc* table;   // null for scalars
    const ObjectDesc* desc;   // the column or scalar (null for row events)
    Oid index;
};

class SetTransaction {
public:
    SetTransaction(ObjectStore& store, std::vector<SetBinding> bindings, bool writeAllowed);

    std::optional<SetError> check();
    void apply();
    void undo();
    const std::vector<Change>& changes() const { return changes_; }

    // ---- the set as planned, for the store's set rules ----
    struct PlannedValue {
        const TableDesc* table;  // null for scalars
        const ObjectDesc* desc;
        const Oid& index;
        const Value& value;
        std::size_t binding;
    };
    // Every value the set writes, in binding order.
    std::vector<PlannedValue> plannedValues() const;
    // Whether the row exists once the set is applied.
    bool rowExistsAfter(const TableDesc& table, const Oid& index) const;
    // A cell's value once the set is applied; null when its row will not exist.
    const Value* valueAfter(const TableDesc& table, unsigned column, const Oid& index) const;
    const ObjectStore& store() const { return store_; }

private:
    struct Target {
        const ObjectDesc* desc;
        const TableDesc* table;
        Oid instance;
        Oid index;
        Value value;
        std::size_t binding;
    };
    struct RowPlan {
        const TableDesc* table;
        Oid index;
        std::vector<std::size_t> targets;  // into targets_
        std::optional<std::size_t> statusTarget;
        bool exists = false;
        bool create = false;
        bool destroy = false;
        bool skip = false;  // destroy of a row that is not there
        bool createdWithBase = false;  // an augmenting row the set's base row creates
        int statusAfterCreate = kActive;
    };
    struct UndoStep {
        enum Kind { RestoreValue, RemoveRow, RestoreRow } kind;
        const TableDesc* table;
        Oid instance;  // RestoreValue
        Value value;
        Oid index;     // row steps
        RowView row;   // RestoreRow
    };

    std::optional<SetError> checkBinding(std::size_t i);
    std::optional<SetError> planRows();
    std::optional<SetError> planEntryStatus(RowPlan& plan, const Target& status);
    std::optional<SetError> checkHooks();
    std::optional<SetError> checkSetRules();
    const RowPlan* planOf(const TableDesc& table, const Oid& index) const;
    RowView rowAfter(const RowPlan& plan) const;
    void applyTarget(const Target& target);

    ObjectStore& store_;
    std::vector<SetBinding> bindings_;
    bool writeAllowed_;
    std::vector<Target> targets_;
    std::vector<RowPlan> rows_;
    std::vector<UndoStep> undo_;
    std::vector<Change> changes_;
};

}  // namespace kxt::agent
