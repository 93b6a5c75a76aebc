/*
 * Carries out one SNMP SET request as a unit: it judges the whole set before the store is touched,
 * then writes it and can take it back. check() turns bindings into typed targets, groups those
 * into one plan per table row, and runs the cell, row and set-wide checks on the state the set
 * would leave behind. apply() relies on the plans a successful check() made, and records an undo
 * step and a change entry as it writes. undo() replays those steps backwards. Errors carry the
 * position of the binding to blame.
 */
#include "agent/SetTransaction.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <algorithm>

namespace kxt::agent {

namespace {

unsigned columnNumber(const ObjectDesc& desc) { return oidOf(desc.oid).back(); }

// A comma list takes precedence over the range, and a range of 0 to 0 means no limit. With the
// list "1,3", the value 3 fails against "1", the list shrinks to "3", and the second pass matches;
// 2 runs out of items and is refused.
bool allowedInteger(const ObjectDesc& desc, std::int64_t value)
{
    if (desc.allowed) {
        std::string_view list = desc.allowed;
        while (!list.empty()) {
            const auto comma = list.find(',');
            const auto item = list.substr(0, comma);
            if (parseValue(kInteger, item).integer() == value)
                return true;
            if (comma == std::string_view::npos)
                break;
            list.remove_prefix(comma + 1);
        }
        return false;
    }
    if (desc.min == 0 && desc.max == 0)
        return true;
    return value >= desc.min && value <= desc.max;
}

// The remaining RowStatus value, notReady (3), is a state an agent reports and a manager may not
// write, so it ends in wrongValue.
bool isRowStatusValue(std::int64_t value)
{
    return value == kActive || value == kNotInService || value == kCreateAndGo || value == kCreateAndWait ||
           value == kDestroy;
}

}  // namespace

SetTransaction::SetTransaction(ObjectStore& store, std::vector<SetBinding> bindings, bool writeAllowed)
    : store_(store), bindings_(std::move(bindings)), writeAllowed_(writeAllowed)
{
}

// The order is fixed: checkBinding() fills targets_, planRows() builds rows_ from them, and the
// hooks and rules read both. The first error ends the check. Meant to run once per transaction,
// since targets_ and rows_ are added to and not cleared here.
std::optional<SetError> SetTransaction::check()
{
    for (std::size_t i = 0; i < bindings_.size(); ++i)
        if (auto error = checkBinding(i))
            return error;
    if (auto error = planRows())
        return error;
    if (auto error = checkHooks())
        return error;
    return checkSetRules();
}

// Rules get the transaction itself, so they can compare several rows and tables through
// plannedValues(), rowExistsAfter() and valueAfter(). They come last because those answers need
// finished plans.
std::optional<SetError> SetTransaction::checkSetRules()
{
    for (const SetRule rule : store_.setRules())
        if (auto error = rule(*this))
            return error;
    return std::nullopt;
}

// Values are copied as they were sent, in binding order: a row being made with createAndGo shows
// createAndGo here, not the active it will be stored as.
std::vector<SetTransaction::PlannedValue> SetTransaction::plannedValues() const
{
    std::vector<PlannedValue> values;
    values.reserve(targets_.size());
    for (const auto& target : targets_)
        values.push_back(PlannedValue{target.table, target.desc, target.index, target.value, target.binding});
    return values;
}

// Tables are compared by address, so the caller must pass the same TableDesc object the store
// resolves to. Null means that the set has no binding for the row.
const SetTransaction::RowPlan* SetTransaction::planOf(const TableDesc& table, const Oid& index) const
{
    const auto plan = std::find_if(rows_.begin(), rows_.end(),
                                   [&](const RowPlan& row) { return row.table == &table && row.index == index; });
    return plan == rows_.end() ? nullptr : &*plan;
}

bool SetTransaction::rowExistsAfter(const TableDesc& table, const Oid& index) const
{
    if (const RowPlan* plan = planOf(table, index))
        return plan->create || (plan->exists && !plan->destroy);
    return store_.hasRow(table, index);
}

// Looks in three places in turn: the values of this set, the stored cell, the column's default.
// Null means the row will not exist or the table has no such column.
const Value* SetTransaction::valueAfter(const TableDesc& table, unsigned column, const Oid& index) const
{
    if (!rowExistsAfter(table, index))
        return nullptr;
    // Searched from the back because a later binding for the same cell overwrites an earlier one
    // in apply(): with 5 and then 7 sent, the answer is 7.
    for (auto target = targets_.rbegin(); target != targets_.rend(); ++target)
        if (target->table == &table && target->index == index && columnNumber(*target->desc) == column)
            return &target->value;
    if (const auto* cell = store_.cell(ObjectStore::cellOid(table, column, index)))
        return &cell->value;
    const auto* desc = ObjectStore::columnDesc(table, column);
    return desc ? &store_.defaultOf(*desc) : nullptr;
}

// Tests run from the general to the particular: access, object, instance, type, length, value. A
// binding that fails several gets the error of the first. One that passes becomes a target.
std::optional<SetError> SetTransaction::checkBinding(std::size_t i)
{
    const auto& binding = bindings_[i];
    if (!writeAllowed_)
        return SetError{SNMP_ERR_NOACCESS, i};
    const auto ref = store_.resolve(binding.oid);
    if (!ref)
        return SetError{SNMP_ERR_NOTWRITABLE, i};
    const ObjectDesc& desc = *ref->desc;
    if (!isWritable(desc))
        return SetError{SNMP_ERR_NOTWRITABLE, i};
    // A scalar has a single instance, .0; any other index names something that cannot be created.
    if (!ref->table && ref->index != Oid{0})
        return SetError{SNMP_ERR_NOCREATION, i};
    if (binding.type != asnType(desc.syntax))
        return SetError{SNMP_ERR_WRONGTYPE, i};

    Value value = binding.raw;
    // Several syntaxes share one wire type, so the value takes the object's own syntax before it
    // is judged and stored.
    value.syntax = desc.syntax;
    switch (wireKind(desc.syntax)) {
    case WireKind::Octets: {
        auto length = naturalLength(desc.syntax);
        // For octet strings min and max limit the length and replace the natural one. With 1 and
        // 15, an empty string and one of 16 octets are both refused.
        if (desc.min || desc.max)
            length = {static_cast<std::size_t>(desc.min), static_cast<std::size_t>(desc.max)};
        if (value.octets.size() < length.min || value.octets.size() > length.max)
            return SetError{SNMP_ERR_WRONGLENGTH, i};
        // A range cannot express this rule: a date has 8 octets, or 11 with its time zone, so 9
        // and 10 must fail.
        if (desc.syntax == kDateTime && value.octets.size() != 8 && value.octets.size() != 11)
            return SetError{SNMP_ERR_WRONGLENGTH, i};
        break;
    }
    case WireKind::IpAddress:
        if (value.octets.size() != 4)
            return SetError{SNMP_ERR_WRONGLENGTH, i};
        break;
    case WireKind::Integer:
        // A RowStatus column is held to the RowStatus values alone; its list and range are not
        // consulted.
        if (desc.role == Role::RowStatus ? !isRowStatusValue(value.integer()) : !allowedInteger(desc, value.integer()))
            return SetError{SNMP_ERR_WRONGVALUE, i};
        break;
    case WireKind::Unsigned:
        if (!allowedInteger(desc, static_cast<std::int64_t>(value.number)))
            return SetError{SNMP_ERR_WRONGVALUE, i};
        break;
    default:
        break;
    }
    targets_.push_back(Target{&desc, ref->table, binding.oid, ref->index, std::move(value), i});
    return std::nullopt;
}

// Works in two passes. The first gathers the targets of each row, wherever they stand in the
// request; the second decides whether the row is created, destroyed, changed or skipped, which
// needs its status binding to be known.
std::optional<SetError> SetTransaction::planRows()
{
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        const auto& target = targets_[t];
        if (!target.table)
            continue;
        auto plan = std::find_if(rows_.begin(), rows_.end(), [&](const RowPlan& row) {
            return row.table == target.table && row.index == target.index;
        });
        if (plan == rows_.end()) {
            rows_.push_back(RowPlan{target.table, target.index, {}, std::nullopt});
            // Taken anew because push_back may move the vector's elements and leave the old
            // iterator dangling.
            plan = rows_.end() - 1;
        }
        plan->targets.push_back(t);
        if (target.desc->role == Role::RowStatus || target.desc->role == Role::EntryStatus)
            plan->statusTarget = t;
    }
    // Rows of the tables others augment are decided first: an augmenting row
    // exists when its base row does, or is being created by this very set.
    std::stable_partition(rows_.begin(), rows_.end(), [](const RowPlan& plan) { return !plan.table->augments; });
    for (auto& plan : rows_) {
        plan.exists = store_.hasRow(*plan.table, plan.index);
        const auto firstBinding = targets_[plan.targets.front()].binding;
        if (plan.table->augments && !plan.exists) {
            const auto base = std::find_if(rows_.begin(), rows_.end(), [&](const RowPlan& row) {
                return row.table == plan.table->augments && row.index == plan.index;
            });
            // Base rows come first in rows_, so base->create is already settled when it is read
            // here.
            if (base == rows_.end() || !base->create)
                return SetError{SNMP_ERR_NOCREATION, firstBinding};
            // create stays false, so apply() makes no separate row for this plan; it writes the
            // values after the base row's own plan has run.
            plan.createdWithBase = true;
            continue;
        }
        if (plan.table->augments) {
            const auto base = std::find_if(rows_.begin(), rows_.end(), [&](const RowPlan& row) {
                return row.table == plan.table->augments && row.index == plan.index;
            });
            // Without the skip, apply() would write this plan's values after the base row had been
            // destroyed.
            plan.skip = base != rows_.end() && base->destroy;  // goes with its base row
            continue;
        }
        if (!plan.statusTarget) {
            // Without a status binding a set can change a row but not bring one into being.
            if (!plan.exists)
                return SetError{SNMP_ERR_NOCREATION, firstBinding};
            continue;
        }
        const auto& status = targets_[*plan.statusTarget];
        if (status.desc->role == Role::EntryStatus) {
            if (auto error = planEntryStatus(plan, status))
                return error;
            continue;
        }
        switch (status.value.integer()) {
        case kCreateAndGo:
        case kCreateAndWait:
            if (plan.exists)
                return SetError{SNMP_ERR_INCONSISTENTVALUE, status.binding};
            // An index that does not decode into the table's index columns cannot name a row.
            if (!store_.decodeIndex(*plan.table, plan.index))
                return SetError{SNMP_ERR_NOCREATION, status.binding};
            plan.create = true;
            // createAndGo and createAndWait are commands, not states, so the row stores the state
            // they lead to: active or notInService.
            plan.statusAfterCreate = status.value.integer() == kCreateAndGo ? kActive : kNotInService;
            break;
        case kDestroy:
            // Destroying a row that is not there leaves the table as asked.
            plan.destroy = plan.exists;
            // The skip covers the whole plan: other values sent for the missing row are neither
            // passed to the hooks nor stored, and the set still succeeds.
            plan.skip = !plan.exists;
            break;
        default:  // active, notInService
            if (!plan.exists)
                return SetError{SNMP_ERR_INCONSISTENTVALUE, status.binding};
            break;
        }
    }
    return std::nullopt;
}

// Static forwarding entries have no RowStatus: invalid removes an entry (and
// removing one that is not there succeeds), any other status creates it.
std::optional<SetError> SetTransaction::planEntryStatus(RowPlan& plan, const Target& status)
{
    if (status.value.integer() == kEntryInvalid) {
        plan.destroy = plan.exists;
        plan.skip = !plan.exists;
        return std::nullopt;
    }
    // The new status of an existing entry is then written like any other value.
    if (plan.exists)
        return std::nullopt;
    if (!store_.decodeIndex(*plan.table, plan.index))
        return SetError{SNMP_ERR_NOCREATION, status.binding};
    plan.create = true;
    // Unlike a RowStatus, the status sent is itself the state to store, so it is kept unchanged.
    plan.statusAfterCreate = static_cast<int>(status.value.integer());
    return std::nullopt;
}

// Builds the row as the checks should see it, in layers: stored values, or defaults for a new row,
// then the values of this set on top. For a row being destroyed it still shows the old values,
// with the set's bindings over them.
RowView SetTransaction::rowAfter(const RowPlan& plan) const
{
    RowView view;
    if (plan.exists) {
        view = store_.rowView(*plan.table, plan.index);
    } else {
        view.table = plan.table;
        view.index = plan.index;
        if (auto parts = store_.decodeIndex(*plan.table, plan.index))
            view.indexValues = std::move(*parts);
        for (const auto& desc : plan.table->columns)
            if (desc.access != kNotAccessible)
                view.columns[columnNumber(desc)] = store_.defaultOf(desc);
        // Index columns take their values from the index, not from defaults. This also adds those
        // that are not accessible and were passed over above. A column number of 0 is left out.
        for (std::size_t k = 0; k < plan.table->index.size() && k < view.indexValues.size(); ++k)
            if (const auto column = plan.table->index[k].column)
                view.columns[column] = view.indexValues[k];
    }
    for (auto t : plan.targets)
        view.columns[columnNumber(*targets_[t].desc)] = targets_[t].value;
    // Replaces the command with the resulting state, so that hooks see active rather than
    // createAndGo. create is set only where a status target exists, which makes the dereference
    // valid.
    if (plan.create)
        view.columns[columnNumber(*targets_[*plan.statusTarget].desc)] = Value::ofInteger(plan.statusAfterCreate);
    return view;
}

// Hooks return 0 to accept or an SNMP error status to refuse. Cell checks get the whole future
// row, so the order of the bindings does not matter to them. A destroyed row skips the cell checks
// but still gets its row check.
std::optional<SetError> SetTransaction::checkHooks()
{
    static const RowView noRow;
    for (const auto& plan : rows_) {
        if (plan.skip)
            continue;
        const RowView after = rowAfter(plan);
        if (!plan.destroy) {
            for (auto t : plan.targets) {
                const auto& target = targets_[t];
                if (target.desc->check)
                    if (int status = target.desc->check(target.value, after))
                        return SetError{status, target.binding};
            }
        }
        if (plan.table->rowCheck) {
            // A row check judges the row as a whole, so the error points at the status binding if
            // there is one, otherwise at the row's first.
            const auto blamed = plan.statusTarget ? targets_[*plan.statusTarget].binding
                                                  : targets_[plan.targets.front()].binding;
            if (int status = plan.table->rowCheck(RowChangeContext{after, plan.create, plan.destroy, store_}))
                return SetError{status, blamed};
        }
    }
    for (const auto& target : targets_)
        if (!target.table && target.desc->check)
            if (int status = target.desc->check(target.value, noRow))
                return SetError{status, target.binding};
    return std::nullopt;
}

void SetTransaction::applyTarget(const Target& target)
{
    const auto* old = store_.cell(target.instance);
    // The old value must be saved before put() replaces it.
    undo_.push_back(UndoStep{UndoStep::RestoreValue, target.table, target.instance, old ? old->value : Value{}, {}, {}});
    store_.put(target.instance, target.value);
    changes_.push_back(Change{Change::ValueChanged, target.table, target.desc, target.index});
}

// Writes rows in plan order, then scalars, then Action objects. Actions are held back so that the
// other values of the set are in place by the time one is stored, whatever order the request had.
void SetTransaction::apply()
{
    std::vector<const Target*> later;
    for (const auto& plan : rows_) {
        if (plan.skip)
            continue;
        if (plan.destroy) {
            // The snapshot has to be taken before destroyRow(). Rows of augmenting tables are
            // saved as well, each with its own undo step, because they go with the base row.
            undo_.push_back(UndoStep{UndoStep::RestoreRow, plan.table, {}, {}, plan.index,
                                     store_.rowView(*plan.table, plan.index)});
            for (const auto* augmenter : store_.augmentersOf(*plan.table))
                if (store_.hasRow(*augmenter, plan.index))
                    undo_.push_back(UndoStep{UndoStep::RestoreRow, augmenter, {}, {}, plan.index,
                                             store_.rowView(*augmenter, plan.index)});
            store_.destroyRow(*plan.table, plan.index);
            changes_.push_back(Change{Change::RowDestroyed, plan.table, nullptr, plan.index});
            continue;
        }
        if (plan.create) {
            store_.createRow(*plan.table, plan.index);
            undo_.push_back(UndoStep{UndoStep::RemoveRow, plan.table, {}, {}, plan.index, {}});
            changes_.push_back(Change{Change::RowCreated, plan.table, nullptr, plan.index});
        }
        for (auto t : plan.targets) {
            const auto& target = targets_[t];
            if (target.desc->role == Role::Action) {
                later.push_back(&target);
            } else if (plan.create && plan.statusTarget == t) {
                // Works on a copy, so targets_ keeps the value as it was sent.
                Target status = target;
                status.value = Value::ofInteger(plan.statusAfterCreate);
                applyTarget(status);
            } else {
                applyTarget(target);
            }
        }
    }
    for (const auto& target : targets_) {
        if (target.table)
            continue;
        if (target.desc->role == Role::Action)
            later.push_back(&target);
        else
            applyTarget(target);
    }
    for (const auto* target : later)
        applyTarget(*target);
}

// Goes from the newest step to the oldest. If a cell went from 5 to 7 to 9, the steps hold 5 and
// 7; backwards the cell ends at 5, forwards it would end at 7.
void SetTransaction::undo()
{
    for (auto step = undo_.rbegin(); step != undo_.rend(); ++step) {
        switch (step->kind) {
        case UndoStep::RestoreValue:
            // A table cell is restored only while it still exists, so that undoing a value does
            // not bring back a cell without its row.
            if (store_.resolve(step->instance) && (step->table == nullptr || store_.cell(step->instance)))
                store_.put(step->instance, step->value);
            break;
        case UndoStep::RemoveRow:
            store_.destroyRow(*step->table, step->index);
            break;
        case UndoStep::RestoreRow:
            // The row is made first and then each column of the snapshot is written over what
            // createRow() set.
            store_.createRow(*step->table, step->index);
            for (const auto& [column, value] : step->row.columns)
                store_.put(ObjectStore::cellOid(*step->table, column, step->index), value);
            break;
        }
    }
    // With the steps gone a second undo() does nothing, and changes_ no longer reports what was
    // taken back.
    undo_.clear();
    changes_.clear();
}

}  // namespace kxt::agent
