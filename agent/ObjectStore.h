#pragma once
// The switch's ordered object store: every readable instance the agent answers,
// kept in SNMP order so that get-next is one map lookup, plus the registry of
// scalar and column descriptors that tells what each instance is.
#include "agent/ObjectModel.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <set>
#include <vector>

namespace kxt::agent {

// What an instance OID names: a scalar (table null, index {0}) or a table cell.
struct ObjectRef {
    const ObjectDesc* desc = nullptr;
    const TableDesc* table = nullptr;
    Oid objectOid;
    Oid index;
};

// The values of one row as a check sees them.
struct RowView {
    const TableDesc* table = nullptr;
    Oid index;
    std::vector<Value> indexValues;    // one per IndexPart
    std::map<unsigned, Value> columns; // readable and writable columns, by number
    const Value* column(unsigned number) const;
};

class ObjectStore;

struct RowChangeContext {
    const RowView& row;  // the row as it would be after the set
    bool created;
    bool destroyed;
    const ObjectStore& store;  // the rest of the switch as it stands before the set
};

class SetTransaction;

struct SetError {
    int status;           // SNMPv2 error-status
    std::size_t binding;  // 0-based position in the request
};

// A rule that spans rows or tables (a port's PVID must name an existing VLAN),
// checked once every binding of a set has passed its own checks, against the
// state the whole set would leave.
using SetRule = std::optional<SetError> (*)(const SetTransaction& set);

struct Change;

// What one feature area of the switch does on its own beside the generic
// behaviour: a background job a set starts, a value the switch keeps out of
// its readable objects. Registered with the area's objects; SwitchBehaviour
// calls it after every committed set and once a second.
class SwitchActivity {
public:
    virtual ~SwitchActivity() = default;
    virtual void committed(ObjectStore& /*store*/, const std::vector<Change>& /*changes*/) {}
    virtual void tick(ObjectStore& /*store*/) {}
};

// An activity that only reacts to committed sets, across rows and tables
// (deleting a profile deletes its rules).
using CommitRule = void (*)(ObjectStore& store, const std::vector<Change>& changes);

class ObjectStore {
public:
    struct Cell {
        Value value;
        const ObjectDesc* desc;
    };

    void addScalars(std::span<const ObjectDesc> scalars);
    void addTable(const TableDesc& table);

    // `allowBare` also accepts the object's own OID (index empty), e.g. a column OID.
    std::optional<ObjectRef> resolve(const Oid& instance, bool allowBare = false) const;
    const Cell* cell(const Oid& instance) const;
    // True when a registered object's OID equals `oid`, lies below it or above it:
    // object OIDs must never nest, or resolve() could not tell them apart.
    bool overlaps(const Oid& oid) const;
    // The first readable instance after `after`, or null at the end of the store.
    const std::pair<const Oid, Cell>* next(const Oid& after) const;

    // Replaces the value of an existing instance (or adds one for a known object).
    void put(const Oid& instance, Value value);
    void erase(const Oid& instance);

    bool hasRow(const TableDesc& table, const Oid& index) const;
    const std::set<Oid>& rows(const TableDesc& table) const;
    // Every column but the not-accessible ones gets its default, index columns their part.
    // Rows of the tables that augment `table` come and go with it.
    void createRow(const TableDesc& table, const Oid& index);
    void destroyRow(const TableDesc& table, const Oid& index);
    // The tables registered with `augments` naming `table`.
    std::vector<const TableDesc*> augmentersOf(const TableDesc& table) const;
    // Creates the row when missing, then sets the given columns (text forms).
    void seedRow(const TableDesc& table, const Oid& index, std::span<const CellSeed> cells);

    std::optional<std::vector<Value>> decodeIndex(const TableDesc& table, const Oid& index) const;
    static Oid encodeIndexPart(const IndexPart& part, const Value& value);
    RowView rowView(const TableDesc& table, const Oid& index) const;

    static Oid cellOid(const TableDesc& table, unsigned column, const Oid& index);
    static const ObjectDesc* columnDesc(const TableDesc& table, unsigned column);
    const Value& defaultOf(const ObjectDesc& desc) const;

    const std::vector<const TableDesc*>& tables() const { return tables_; }
    const std::vector<const ObjectDesc*>& scalars() const { return scalars_; }
    const TableDesc* tableAt(const Oid& entryOid) const;

    void addSetRule(SetRule rule) { setRules_.push_back(rule); }
    const std::vector<SetRule>& setRules() const { return setRules_; }

    void addActivity(std::unique_ptr<SwitchActivity> activity) { activities_.push_back(std::move(activity)); }
    const std::vector<std::unique_ptr<SwitchActivity>>& activities() const { return activities_; }
    void addCommitRule(CommitRule rule)
    {
        struct RuleActivity : SwitchActivity {
            explicit RuleActivity(CommitRule r) : rule(r) {}
            void committed(ObjectStore& store, const std::vector<Change>& changes) override { rule(store, changes); }
            CommitRule rule;
        };
        addActivity(std::make_unique<RuleActivity>(rule));
    }

    // The switch's private state directory, known once the agent has prepared it;
    // files the switch keeps (loaded certificates) live only below it.
    void setStateDirectory(std::string directory) { stateDirectory_ = std::move(directory); }
    const std::string& stateDirectory() const { return stateDirectory_; }

private:
    std::vector<SetRule> setRules_;
    std::vector<std::unique_ptr<SwitchActivity>> activities_;
    std::string stateDirectory_;
    std::map<Oid, Cell> cells_;
    std::map<Oid, ObjectRef> objects_;  // scalar and column OIDs
    std::map<const TableDesc*, std::set<Oid>> rows_;
    std::map<const ObjectDesc*, Value> defaults_;
    std::vector<const TableDesc*> tables_;
    std::vector<const ObjectDesc*> scalars_;
};

bool isReadable(const ObjectDesc& desc);
bool isWritable(const ObjectDesc& desc);
const ObjectDesc* rowStatusColumn(const TableDesc& table);
// The column through which rows are created and removed: RowStatus or EntryStatus.
const ObjectDesc* creationColumn(const TableDesc& table);

}  // namespace kxt::agent
