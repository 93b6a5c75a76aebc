/*
 * Holds the simulated switch's data as one OID-ordered map of cells, next to the set of row
 * indexes each table has. Registration comes first: it records each object's OID and default
 * value, then creates the scalar cells and seeded rows that the other calls work on. Creating or
 * destroying a row changes its cells and its index entry together and carries on into the
 * augmenting tables. Lookups split an instance OID into object and index, and the index decoder
 * and encoder translate between sub-identifiers and typed values. Descriptors are kept by pointer
 * and serve as map keys, so they must outlive the store and stay at the same address.
 */
#include "agent/ObjectStore.h"

#include <stdexcept>

namespace kxt::agent {

// Access codes are bit sets: kReadWrite (6) is 2 + 4 and passes both tests, kNotAccessible (1)
// passes neither.
bool isReadable(const ObjectDesc& desc) { return (desc.access & kReadOnly) != 0; }
bool isWritable(const ObjectDesc& desc) { return (desc.access & kWriteOnly) != 0; }

const ObjectDesc* rowStatusColumn(const TableDesc& table)
{
    for (const auto& column : table.columns)
        if (column.role == Role::RowStatus)
            return &column;
    return nullptr;
}

// Also accepts an EntryStatus column, unlike rowStatusColumn; null means that no column of the
// table creates rows.
const ObjectDesc* creationColumn(const TableDesc& table)
{
    for (const auto& column : table.columns)
        if (column.role == Role::RowStatus || column.role == Role::EntryStatus)
            return &column;
    return nullptr;
}

// Null when the view holds no such cell, as for a not-accessible column, whose value is in
// indexValues instead. The pointer goes into the view and ends with it.
const Value* RowView::column(unsigned number) const
{
    const auto found = columns.find(number);
    return found == columns.end() ? nullptr : &found->second;
}

static Value zeroValue(const ObjectDesc& desc)
{
    switch (wireKind(desc.syntax)) {
    case WireKind::ObjectId:
        return Value::ofOid({0, 0});
    case WireKind::IpAddress:
        return Value::ofOctets(desc.syntax, std::string(4, '\0'));
    case WireKind::Octets: {
        // For octet strings min is a length, so the zero value is as long as the shortest one
        // allowed: min 6 gives six zero bytes, and min 0 falls back to the syntax's own minimum.
        const std::size_t length = desc.min > 0 ? static_cast<std::size_t>(desc.min) : naturalLength(desc.syntax).min;
        return Value::ofOctets(desc.syntax, std::string(length, '\0'));
    }
    default:
        return Value::ofNumber(desc.syntax, 0);
    }
}

void ObjectStore::addScalars(std::span<const ObjectDesc> scalars)
{
    for (const auto& desc : scalars) {
        const Oid oid = oidOf(desc.oid);
        defaults_[&desc] = desc.defaultValue ? parseValue(desc.syntax, desc.defaultValue) : zeroValue(desc);
        objects_[oid] = ObjectRef{&desc, nullptr, oid, {}};
        scalars_.push_back(&desc);
        // A scalar has one instance, its OID followed by 0.
        cells_[concat(oid, {0})] = Cell{defaults_[&desc], &desc};
    }
}

void ObjectStore::addTable(const TableDesc& table)
{
    const Oid entry = oidOf(table.entryOid);
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const auto& desc = table.columns[i];
        const Oid oid = oidOf(desc.oid);
        // A column OID is the entry OID plus exactly one sub-identifier. columnNumber() and
        // cellOid() depend on this, since they take or append just that last number.
        if (oid.size() != entry.size() + 1 || !startsWith(oid, entry))
            throw std::invalid_argument(std::string("column ") + desc.name + " is not under " + table.name);
        defaults_[&desc] = desc.defaultValue ? parseValue(desc.syntax, desc.defaultValue) : zeroValue(desc);
        objects_[oid] = ObjectRef{&desc, &table, oid, {}};
    }
    // Column 0 marks an index object of another table, so there is nothing to look up here.
    for (const auto& part : table.index)
        if (part.column && !columnDesc(table, part.column))
            throw std::invalid_argument(std::string("index column missing in ") + table.name);
    tables_.push_back(&table);
    rows_[&table];
    // An augmenting table registered after its base picks up the rows already there; registered
    // before it, it gets them from createRow() as the base is seeded. Either order works. Its own
    // seeds come afterwards and override values in those rows.
    if (table.augments)
        for (const auto& index : rows(*table.augments))
            createRow(table, index);
    for (const auto& seed : table.seeds)
        seedRow(table, oidOf(seed.index), seed.cells);
}

std::vector<const TableDesc*> ObjectStore::augmentersOf(const TableDesc& table) const
{
    std::vector<const TableDesc*> found;
    for (const auto* candidate : tables_)
        if (candidate->augments == &table)
            found.push_back(candidate);
    return found;
}

const TableDesc* ObjectStore::tableAt(const Oid& entryOid) const
{
    for (const auto* table : tables_)
        if (oidOf(table->entryOid) == entryOid)
            return table;
    return nullptr;
}

// Finds the object that an instance belongs to and returns the rest of the OID as its index. With
// objects 1.3.5 and 1.3.7, instance 1.3.5.2.9 steps back from 1.3.7 to 1.3.5 and yields index 2.9.
// The index is not checked, so a result does not mean that the row or cell exists. allowBare also
// accepts the object's own OID, with an empty index.
std::optional<ObjectRef> ObjectStore::resolve(const Oid& instance, bool allowBare) const
{
    auto found = objects_.upper_bound(instance);
    if (found == objects_.begin())
        return std::nullopt;
    --found;
    // Object OIDs never nest, so the largest one not above the instance is its
    // only possible prefix.
    if (!startsWith(instance, found->first) || (!allowBare && instance.size() == found->first.size()))
        return std::nullopt;
    ObjectRef ref = found->second;
    ref.index.assign(instance.begin() + static_cast<std::ptrdiff_t>(found->first.size()), instance.end());
    return ref;
}

bool ObjectStore::overlaps(const Oid& oid) const
{
    // Everything below an OID sorts directly after it, so testing the first object at or after it
    // is enough. The resolve() call then covers the opposite case, an OID at or below an object.
    const auto below = objects_.lower_bound(oid);
    if (below != objects_.end() && startsWith(below->first, oid))
        return true;
    return resolve(oid, true).has_value();
}

const ObjectStore::Cell* ObjectStore::cell(const Oid& instance) const
{
    const auto found = cells_.find(instance);
    return found == cells_.end() ? nullptr : &found->second;
}

// Returns the first readable cell strictly after the given OID, so passing each result's OID back
// in walks the whole store. Cells that can only be written are stepped over; null marks the end.
const std::pair<const Oid, ObjectStore::Cell>* ObjectStore::next(const Oid& after) const
{
    for (auto it = cells_.upper_bound(after); it != cells_.end(); ++it)
        if (isReadable(*it->second.desc))
            return &*it;
    return nullptr;
}

// Stores the value without checking its syntax or range, and leaves the row set alone: a new cell
// written here does not make hasRow() true. Throws when no registered object covers the instance.
void ObjectStore::put(const Oid& instance, Value value)
{
    auto found = cells_.find(instance);
    if (found != cells_.end()) {
        found->second.value = std::move(value);
        return;
    }
    const auto ref = resolve(instance);
    if (!ref)
        throw std::invalid_argument("no object for " + toString(instance));
    cells_[instance] = Cell{std::move(value), ref->desc};
}

void ObjectStore::erase(const Oid& instance) { cells_.erase(instance); }

bool ObjectStore::hasRow(const TableDesc& table, const Oid& index) const
{
    const auto found = rows_.find(&table);
    return found != rows_.end() && found->second.count(index) != 0;
}

// Returns the live set, not a copy, so a caller that destroys rows while walking it must copy it
// first. An unregistered table yields the shared empty set.
const std::set<Oid>& ObjectStore::rows(const TableDesc& table) const
{
    static const std::set<Oid> none;
    const auto found = rows_.find(&table);
    return found == rows_.end() ? none : found->second;
}

// Column 3 of the row with index 1.5 is entryOid.3.1.5.
Oid ObjectStore::cellOid(const TableDesc& table, unsigned column, const Oid& index)
{
    Oid oid = oidOf(table.entryOid);
    oid.push_back(column);
    oid.insert(oid.end(), index.begin(), index.end());
    return oid;
}

const ObjectDesc* ObjectStore::columnDesc(const TableDesc& table, unsigned column)
{
    for (const auto& desc : table.columns)
        if (oidOf(desc.oid).back() == column)
            return &desc;
    return nullptr;
}

// Throws std::out_of_range for a descriptor that was never registered.
const Value& ObjectStore::defaultOf(const ObjectDesc& desc) const { return defaults_.at(&desc); }

static unsigned columnNumber(const ObjectDesc& desc) { return oidOf(desc.oid).back(); }

// The index is decoded before anything is stored, so a bad one throws and leaves the table
// unchanged. Calling this for an existing row sets its cells back to their defaults; callers that
// want to keep values test hasRow() first.
void ObjectStore::createRow(const TableDesc& table, const Oid& index)
{
    const auto parts = decodeIndex(table, index);
    if (!parts)
        throw std::invalid_argument(std::string("bad index ") + toString(index) + " for " + table.name);
    for (const auto& desc : table.columns) {
        if (desc.access == kNotAccessible)
            continue;
        Value value = defaultOf(desc);
        // An index column that is also accessible must show the row's own index value, not the
        // column default.
        for (std::size_t i = 0; i < table.index.size(); ++i)
            if (table.index[i].column == columnNumber(desc))
                value = (*parts)[i];
        cells_[cellOid(table, columnNumber(desc), index)] = Cell{std::move(value), &desc};
    }
    rows_[&table].insert(index);
    // The hasRow() test keeps the values of an augmenting row that already exists.
    for (const auto* augmenter : augmentersOf(table))
        if (!hasRow(*augmenter, index))
            createRow(*augmenter, index);
}

// A row that does not exist is no error: the erasures find nothing, and the augmenting tables are
// still visited.
void ObjectStore::destroyRow(const TableDesc& table, const Oid& index)
{
    for (const auto& desc : table.columns)
        cells_.erase(cellOid(table, columnNumber(desc), index));
    rows_[&table].erase(index);
    for (const auto* augmenter : augmentersOf(table))
        destroyRow(*augmenter, index);
}

// An existing row keeps the cells that the seed does not name, which lets an augmenting table seed
// rows its base has created.
void ObjectStore::seedRow(const TableDesc& table, const Oid& index, std::span<const CellSeed> cells)
{
    if (!hasRow(table, index))
        createRow(table, index);
    for (const auto& seed : cells) {
        const auto* desc = columnDesc(table, seed.column);
        if (!desc)
            throw std::invalid_argument(std::string("no column ") + std::to_string(seed.column) + " in " + table.name);
        put(cellOid(table, seed.column, index), parseValue(desc->syntax, seed.value));
    }
}

static bool inRange(const IndexPart& part, std::uint64_t number)
{
    // Both limits zero means unlimited; otherwise both ends are included, so 1 to 4094 accepts
    // 4094 and rejects 0.
    if (part.min == 0 && part.max == 0)
        return true;
    const auto value = static_cast<std::int64_t>(number);
    return value >= part.min && value <= part.max;
}

// Reads the parts from left to right, with `at` as the next unread sub-identifier; any mismatch
// gives nullopt. A variable-length string "ab" is read from 2.97.98, or from 97.98 when it is the
// implied last part.
std::optional<std::vector<Value>> ObjectStore::decodeIndex(const TableDesc& table, const Oid& index) const
{
    std::vector<Value> parts;
    std::size_t at = 0;
    for (std::size_t i = 0; i < table.index.size(); ++i) {
        const auto& part = table.index[i];
        const bool last = i + 1 == table.index.size();
        const std::size_t left = index.size() - at;
        switch (wireKind(part.syntax)) {
        case WireKind::Integer:
        case WireKind::Unsigned:
            if (left < 1 || !inRange(part, index[at]))
                return std::nullopt;
            parts.push_back(part.syntax == kInteger ? Value::ofInteger(index[at]) : Value::ofNumber(part.syntax, index[at]));
            ++at;
            break;
        case WireKind::ObjectId: {
            std::size_t length = left;
            if (!(part.implied && last)) {
                // `left` still counts the length sub-identifier itself, hence left - 1: with three
                // left, a length of 2 fits and 3 is refused. Testing left < 1 first keeps the
                // subtraction from wrapping.
                if (left < 1 || index[at] > left - 1)
                    return std::nullopt;
                length = index[at++];
            }
            parts.push_back(Value::ofOid(Oid(index.begin() + static_cast<std::ptrdiff_t>(at),
                                             index.begin() + static_cast<std::ptrdiff_t>(at + length))));
            at += length;
            break;
        }
        default: {
            const auto natural = naturalLength(part.syntax);
            std::size_t length = 0;
            // Only the syntax decides whether the length is left out. A plain octet or display
            // string carries its length sub-identifier even when the part's min and max are equal;
            // those limits are checked further down.
            if (natural.min == natural.max && part.syntax != kOctetString && part.syntax != kDisplayString) {
                length = natural.min;
            } else if (part.implied && last) {
                length = left;
            } else {
                if (left < 1)
                    return std::nullopt;
                length = index[at++];
            }
            if (index.size() - at < length)
                return std::nullopt;
            if ((part.min || part.max) && (static_cast<std::int64_t>(length) < part.min || static_cast<std::int64_t>(length) > part.max))
                return std::nullopt;
            std::string bytes;
            for (std::size_t k = 0; k < length; ++k) {
                // Each sub-identifier holds one octet; a larger number would be cut down and could
                // name another row.
                if (index[at + k] > 255)
                    return std::nullopt;
                bytes += static_cast<char>(index[at + k]);
            }
            parts.push_back(Value::ofOctets(part.syntax, std::move(bytes)));
            at += length;
            break;
        }
        }
    }
    // Leftover sub-identifiers make the index invalid, so a valid index with something appended is
    // not taken for the same row.
    if (at != index.size())
        return std::nullopt;
    return parts;
}

// The reverse of decodeIndex() for a single part. It cannot see the part's position, so `implied`
// must be set only on the last one, where the decoder honours it too.
Oid ObjectStore::encodeIndexPart(const IndexPart& part, const Value& value)
{
    switch (wireKind(part.syntax)) {
    case WireKind::Integer:
    case WireKind::Unsigned:
    case WireKind::Counter64:
        return {static_cast<std::uint32_t>(value.number)};
    case WireKind::ObjectId: {
        Oid oid;
        if (!part.implied)
            oid.push_back(static_cast<std::uint32_t>(value.oid.size()));
        oid.insert(oid.end(), value.oid.begin(), value.oid.end());
        return oid;
    }
    default: {
        Oid oid;
        const auto natural = naturalLength(part.syntax);
        // Must stay the same test as in decodeIndex(), or encoded indexes would no longer decode.
        const bool fixed = natural.min == natural.max && part.syntax != kOctetString && part.syntax != kDisplayString;
        if (!fixed && !part.implied)
            oid.push_back(static_cast<std::uint32_t>(value.octets.size()));
        // Going through unsigned char keeps byte 0xFF as 255; a signed char would turn it into
        // 4294967295.
        for (unsigned char byte : value.octets)
            oid.push_back(byte);
        return oid;
    }
    }
}

// Copies the row's values, so later changes to the store do not show in the view. It does not
// throw for a missing row or a bad index: columns or indexValues just stay empty.
RowView ObjectStore::rowView(const TableDesc& table, const Oid& index) const
{
    RowView view;
    view.table = &table;
    view.index = index;
    if (auto parts = decodeIndex(table, index))
        view.indexValues = std::move(*parts);
    for (const auto& desc : table.columns) {
        if (desc.access == kNotAccessible)
            continue;
        if (const auto* found = cell(cellOid(table, columnNumber(desc), index)))
            view.columns[columnNumber(desc)] = found->value;
    }
    return view;
}

}  // namespace kxt::agent
