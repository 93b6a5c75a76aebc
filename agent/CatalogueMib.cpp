/*
 * Derives SNMP objects from the configuration windows of the catalogue, so that the agent can
 * answer for them. A Builder first collects drafts keyed by OID and merges what several windows
 * say about the same object; finish then turns the drafts into descriptors with default values and
 * sample rows. CatalogueObjects owns the resulting texts and tables, to which the descriptors
 * point. Registration comes last and skips whatever overlaps objects already in the store, so more
 * specific tables have to be registered before it.
 */
#include "agent/CatalogueMib.h"

#include "agent/SwitchMib.h"
#include "VnNML/core/VnConstraintRules.h"
#include "catalogue/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace kxt::agent {

// Keeps the parts of one generated table together with the descriptor made from them. It is held
// by pointer, so the address of desc stays the same while the list of tables grows.
struct CatalogueObjects::TableData {
    std::vector<ObjectDesc> columns;
    std::vector<IndexPart> index;
    std::vector<RowSeed> seeds;
    TableDesc desc;
};

namespace {

constexpr unsigned kRowsPerTable = 3;

// The agent's syntax for a module syntax code; 0 when the agent cannot serve it.
int agentSyntax(int syntax)
{
    // Narrow integer and boolean codes all become plain integers, and structured values become raw
    // octets. The callers treat 0 as a signal: a scalar or column with it is left out, and a key
    // with it drops the whole table for that list.
    switch (syntax) {
    case VN_SYNTAX_BOOLEAN: case VN_SYNTAX_BOOL8: case VN_SYNTAX_INT8: case VN_SYNTAX_UINT8:
    case VN_SYNTAX_BOOL16: case VN_SYNTAX_INT16: case VN_SYNTAX_UINT16:
        return kInteger;
    case VN_SYNTAX_UINTEGER: return kGauge;
    case VN_SYNTAX_BITLIST: return kBitString;
    case VN_SYNTAX_NSAPADDR: return kIpAddress;
    case VN_SYNTAX_OPAQUE: case VN_SYNTAX_DOUBLE: case VN_SYNTAX_BCDATETIME: case VN_SYNTAX_INETADDRESS:
        return kOctetString;
    case VN_SYNTAX_NULL: return 0;
    default: return isKnownSyntax(syntax) ? syntax : 0;
    }
}

// Decides where number ranges, allowed lists and port keys may apply; counters and time ticks are
// not included.
bool isNumeric(int syntax) { return syntax == kInteger || syntax == kGauge; }

std::string lower(std::string_view text)
{
    std::string result(text);
    for (auto& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Finds a word that has no letter directly before or after it; lowerText must already be in lower
// case. "key" is found in "wep key 1" and in "key1", since digits end a word, but not in "monkey".
// The search goes on after a rejected hit, so a later match still counts.
bool hasWord(const std::string& lowerText, std::string_view word)
{
    for (auto at = lowerText.find(word); at != std::string::npos; at = lowerText.find(word, at + 1)) {
        const bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(lowerText[at - 1]));
        const auto end = at + word.size();
        const bool endOk = end == lowerText.size() || !std::isalpha(static_cast<unsigned char>(lowerText[end]));
        if (startOk && endOk)
            return true;
    }
    return false;
}

// "Port", "Port Number", "Port Index", "MST Port", "lldpLocPortNum": a
// switch port numbers the rows.
bool isPortLabel(std::string_view label)
{
    const std::string text = lower(label);
    for (std::string_view tail : {"port", "port number", "port index", "portnum", "port no"})
        if (endsWith(text, tail))
            return true;
    return false;
}

// A short sample text from a caption: its first word in lower case.
std::string sampleWord(std::string_view label)
{
    std::string word;
    for (char c : label) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!word.empty())
            break;
    }
    // The limit keeps sample values short; a caption without letters or digits gives "entry".
    return word.empty() ? "entry" : word.substr(0, 12);
}

// The action options the switch carries out once and forgets.
bool isActionList(const VnOptionList* options)
{
    if (!options)
        return false;
    for (int i = 0; i < options->Count(); ++i) {
        // The complete label has to match, in either case, so "Start" counts but "start time" does
        // not.
        const std::string label = lower(options->Item(i).label);
        if (label == "start" || label == "send")
            return true;
    }
    return false;
}

// What the windows tell about one object, before it becomes a descriptor. min and max both 0 mean
// that no range is known; for texts max is the longest length.
struct ColumnDraft {
    std::string oid;
    const char* label = "";
    int syntax = 0;
    int access = 0;
    const VnOptionList* options = nullptr;
    Role role = Role::Plain;
    std::int64_t min = 0, max = 0;
};

// One key part in index order. A column of 0 marks a key that is not a column of this entry, for
// example in a table that augments another.
struct IndexDraft {
    unsigned column = 0;  // 0: the key object lives elsewhere or nowhere
    int syntax = 0;
    bool implied = false;
    bool port = false;
    std::string word;     // sample text of string keys
};

// A table under construction: columns by their last OID arc, and the key parts in the order in
// which they are encoded into the row index.
struct TableDraft {
    std::string entry;
    std::string name;
    std::map<unsigned, ColumnDraft> columns;
    std::vector<IndexDraft> index;
};

// Readable when any window reads it, writable when any window writes it.
void merge(ColumnDraft& into, const ColumnDraft& from)
{
    // The read and write bits are united: one window that reads an object and another that writes
    // it give read-write. Options, role and range are taken from the first window that has them,
    // and label and syntax stay those of the first draft.
    const int bits = (into.access | from.access) & kReadWrite;
    into.access = bits ? bits : kNotAccessible;
    if (!into.options)
        into.options = from.options;
    if (into.role == Role::Plain)
        into.role = from.role;
    if (!into.min && !into.max) {
        into.min = from.min;
        into.max = from.max;
    }
}

// Call add for every list, then finish once. The maps bring together the lists that touch the same
// OID and make the output follow key order rather than menu order.
class Builder {
public:
    void add(const MenuLine& line, const ConfigList& list);
    void finish(CatalogueObjects& objects, std::vector<ObjectDesc>& scalars,
                std::vector<std::unique_ptr<CatalogueObjects::TableData>>& tables) const;

private:
    ColumnDraft draft(const ConfigList& list, int position, const VnSNMPVarDesc& desc) const;
    std::string defaultText(const ColumnDraft& column) const;
    static Value indexValue(const IndexDraft& part, unsigned row);

    std::map<Oid, ColumnDraft> scalars_;
    std::map<Oid, TableDraft> tables_;
};

// Describes one entry of a list by itself, without regard to other windows; merge reconciles them
// later.
ColumnDraft Builder::draft(const ConfigList& list, int position, const VnSNMPVarDesc& desc) const
{
    ColumnDraft column;
    column.oid = desc.oid;
    column.label = desc.label ? desc.label : "";
    column.syntax = agentSyntax(desc.syntax);
    // Derived, hidden and implied bits say nothing about the object itself;
    // a window that changes an entry's access before use reads it that way.
    const int access = AccessInUse(list, position);
    column.access = access & kReadWrite ? access & kReadWrite : kNotAccessible;
    column.options = desc.options;
    // The row status position is tested first, so that column stays a row status even if its
    // options include a label such as "start".
    if (position == list.rowStatus)
        column.role = Role::RowStatus;
    else if (isActionList(desc.options))
        column.role = Role::Action;
    // The window's input constraint is the object's range on the switch too.
    for (const auto& format : list.formats) {
        // Formats refer to columns by position. A number constraint counts if it spans more than
        // one value and the syntax is numeric; a text constraint sets the maximum length of
        // display strings.
        if (format.index != position)
            continue;
        const auto spec = ParseConstraintSpec(format.spec);
        if ((spec.type == 'i' || spec.type == 'u') && isNumeric(column.syntax) && spec.minimum < spec.maximum) {
            column.min = static_cast<std::int64_t>(spec.minimum);
            column.max = static_cast<std::int64_t>(spec.maximum);
        } else if (spec.type == 's' && column.syntax == kDisplayString && spec.maxLength > 0) {
            column.max = spec.maxLength;
        }
    }
    return column;
}

void Builder::add(const MenuLine& line, const ConfigList& list)
{
    std::vector<std::pair<int, const VnSNMPVarDesc*>> entries;
    for (int i = 0; list.table && list.table[i].oid; ++i)
        entries.emplace_back(i, &list.table[i]);

    // In a window without a table each entry is an object of its own. Entries with an empty OID,
    // an unserved syntax or no read or write access are passed over.
    if (!IsTableItemType(list.itemType)) {
        for (const auto& [position, desc] : entries) {
            auto column = draft(list, position, *desc);
            if (!*desc->oid || !column.syntax || column.access == kNotAccessible)
                continue;
            // try_emplace leaves an existing draft untouched, so the new one is merged into it and
            // not lost.
            const auto [at, added] = scalars_.try_emplace(oidOf(desc->oid), column);
            if (!added)
                merge(at->second, column);
        }
        return;
    }

    // Drops the last arc, which turns a column OID into that of its entry: 1.3.6.1.2.1.4.35.1.4
    // gives 1.3.6.1.2.1.4.35.1. The OID must not be empty, so callers test that first.
    const auto parentOf = [](const char* oid) {
        Oid parent = oidOf(oid);
        parent.pop_back();
        return parent;
    };
    // Each entry the list's columns live in is one table, indexed by the
    // list's keys (a list may read an entry and the one that augments it).
    std::vector<Oid> entryOids;
    // Keys are ignored here because they may belong to another table, which this list does not
    // describe.
    for (const auto& [position, desc] : entries)
        if (position >= list.keyCount && *desc->oid &&
            std::find(entryOids.begin(), entryOids.end(), parentOf(desc->oid)) == entryOids.end())
            entryOids.push_back(parentOf(desc->oid));
    // A list that has nothing but keys still needs a table; the entry of its last key with an OID
    // is used.
    if (entryOids.empty())
        for (const auto& [position, desc] : entries)
            if (position < list.keyCount && *desc->oid)
                entryOids = {parentOf(desc->oid)};

    for (const auto& entry : entryOids) {
        std::vector<IndexDraft> index;
        std::map<unsigned, ColumnDraft> columns;
        for (const auto& [position, desc] : entries) {
            const bool inEntry = *desc->oid && parentOf(desc->oid) == entry;
            const auto column = draft(list, position, *desc);
            if (position < list.keyCount) {
                IndexDraft part;
                // The last arc is the column number within the entry; 0 tells that the key has to
                // come from the index alone.
                part.column = inEntry ? oidOf(desc->oid).back() : 0;
                part.syntax = column.syntax;
                // SMI allows IMPLIED for the last index part only, since a variable-length part in
                // the middle could not be told from what follows without its length.
                part.implied = (desc->access & VN_ACCESS_IMPLIED) != 0 && position + 1 == list.keyCount;
                part.port = isNumeric(column.syntax) && isPortLabel(column.label);
                part.word = sampleWord(column.label);
                index.push_back(std::move(part));
            }
            // Keys that live in the entry become columns as well, so their numbers in the index
            // refer to existing columns.
            if (inEntry && column.syntax)
                columns[oidOf(desc->oid).back()] = column;
        }
        if (std::any_of(index.begin(), index.end(), [](const IndexDraft& part) { return !part.syntax; }))
            continue;  // a key the agent cannot encode
        // The first list to reach an entry fixes its name and key. Later lists add columns or
        // merge into those present, and their own index draft is dropped.
        auto [at, added] = tables_.try_emplace(entry);
        TableDraft& table = at->second;
        if (added) {
            table.entry = toString(entry);
            table.name = line.caption;
            table.index = std::move(index);
        }
        for (auto& [number, column] : columns) {
            const auto [existing, fresh] = table.columns.try_emplace(number, column);
            if (!fresh)
                merge(existing->second, column);
        }
    }
}

// Chooses the initial value as text: active for a row status, then the first option if its kind
// suits the syntax, then a sample by syntax. Binary syntaxes are written as hex digits, two per
// octet.
std::string Builder::defaultText(const ColumnDraft& column) const
{
    if (column.role == Role::RowStatus)
        return "1";
    if (column.options && column.options->Count() > 0) {
        const auto& first = column.options->Item(0);
        if (column.options->kind() == VnOptionList::IntegerValues && wireKind(column.syntax) != WireKind::Octets)
            return std::to_string(first.number);
        if (column.options->kind() != VnOptionList::IntegerValues && column.syntax == kDisplayString)
            return first.value;
    }
    const std::string label = lower(column.label);
    switch (column.syntax) {
    case kInteger:
    case kGauge:
        // Takes the value nearest to 0 within the range: 1 to 4094 gives 1, -10 to 10 gives 0, and
        // no range gives 0. The inner max keeps the upper bound from falling below the lower one,
        // which std::clamp requires.
        return std::to_string(std::clamp<std::int64_t>(0, column.min, std::max(column.min, column.max)));
    case kIpAddress:
        return hasWord(label, "mask") ? "255.0.0.0" : "10.90.90.90";
    case kMacAddress: return "00A0C5511001";
    case kBitString: return std::string(kPortListBytes * 2, '0');
    case kOctetString: return "00000000";
    case kDateTime: return "07EA0101000000002B0000";  // 2026-01-01 00:00:00.0 +00:00
    case kIpv6Address: return "FE800000000000000000000000000001";
    case kObjectId: return "0.0";
    case kDisplayString: {
        std::string text = sampleWord(column.label);
        // The sample must obey the column's own length limit; with a maximum of 4, "password"
        // becomes "pass".
        if (column.max > 0 && text.size() > static_cast<std::size_t>(column.max))
            text.resize(static_cast<std::size_t>(column.max));
        return text;
    }
    default: return "0";  // counters, time ticks
    }
}

Value Builder::indexValue(const IndexDraft& part, unsigned row)
{
    const auto byte = static_cast<char>(row);
    switch (part.syntax) {
    case kIpAddress: return Value::ofOctets(kIpAddress, std::string{'\xC0', '\xA8', '\x00', byte});
    case kMacAddress: return Value::ofOctets(kMacAddress, std::string{'\x00', '\xA0', '\xC5', '\x00', '\x00', byte});
    case kIpv6Address: return Value::ofOctets(kIpv6Address, std::string("\xFE\x80", 2) + std::string(13, '\0') + byte);
    case kObjectId: return Value::ofOid({1, 3, 6, 1, row + 1});
    case kDisplayString: return Value::ofOctets(kDisplayString, part.word + std::to_string(row));
    case kBitString:
    case kOctetString:
    case kDateTime: return Value::ofOctets(part.syntax, std::string("\x80\x00\x7E\x99\x03", 5) + byte);
    default: return part.syntax == kInteger ? Value::ofInteger(row) : Value::ofNumber(part.syntax, row);
    }
}

void Builder::finish(CatalogueObjects& objects, std::vector<ObjectDesc>& scalars,
                     std::vector<std::unique_ptr<CatalogueObjects::TableData>>& tables) const
{
    // Turns a draft into a descriptor. The texts go through keep, because the descriptor holds
    // bare pointers and the strings made here would be gone after the call.
    const auto describe = [&](const ColumnDraft& column) {
        ObjectDesc desc{objects.keep(column.oid), column.label, column.syntax, column.access,
                        objects.keep(defaultText(column))};
        desc.min = column.min;
        desc.max = column.max;
        desc.role = column.role;
        const std::string label = lower(column.label);
        // Texts only: numeric "keys" (aggregation keys, admin switches) are no secrets.
        desc.secret = wireKind(column.syntax) == WireKind::Octets &&
                      (hasWord(label, "password") || hasWord(label, "key") || hasWord(label, "secret"));
        // Equal limits fix the length of a port list, replacing any range from the draft, and
        // checkPortList judges its content.
        if (column.syntax == kBitString) {
            desc.min = desc.max = kPortListBytes;
            desc.check = checkPortList;
        }
        // Lists the option numbers with commas, for example "1,2,5". Row status columns are left
        // without a list.
        if (column.options && column.options->kind() == VnOptionList::IntegerValues && isNumeric(column.syntax) &&
            column.role != Role::RowStatus) {
            std::string allowed;
            for (int i = 0; i < column.options->Count(); ++i)
                allowed += (i ? "," : "") + std::to_string(column.options->Item(i).number);
            desc.allowed = objects.keep(allowed);
        }
        return desc;
    };

    scalars.reserve(scalars_.size());
    for (const auto& [oid, column] : scalars_)
        scalars.push_back(describe(column));

    for (const auto& [entry, draft] : tables_) {
        auto data = std::make_unique<CatalogueObjects::TableData>();
        for (const auto& [number, column] : draft.columns)
            data->columns.push_back(describe(column));
        for (const auto& part : draft.index)
            data->index.push_back(IndexPart{part.column, part.syntax, 0, 0, part.implied});
        // One port key is enough to make the table run over the ports, whatever its other keys
        // are.
        const bool portTable = std::any_of(draft.index.begin(), draft.index.end(),
                                           [](const IndexDraft& part) { return part.port; });
        const unsigned rows = portTable ? kPortCount : kRowsPerTable;
        for (unsigned row = 1; row <= rows; ++row) {
            Oid index;
            for (std::size_t k = 0; k < draft.index.size(); ++k) {
                // With the key VLAN and port this yields 1.1, 1.2, 1.3 and so on, one row per
                // port. Without a port key, all parts count together: 1.1, 2.2, 3.3.
                const auto& part = draft.index[k];
                // Port tables: one row per port, the other key parts at their first value.
                const unsigned value = portTable && !part.port ? 1 : row;
                const auto encoded = ObjectStore::encodeIndexPart(data->index[k], indexValue(part, value));
                index.insert(index.end(), encoded.begin(), encoded.end());
            }
            // The seed names no cells, so a row starts with the column defaults.
            data->seeds.push_back(RowSeed{objects.keep(toString(index)), {}});
        }
        // Built after the columns, index parts and seeds are complete, since it is made from these
        // three vectors.
        data->desc = TableDesc{objects.keep(draft.entry), objects.keep(draft.name), data->columns, data->index,
                               data->seeds};
        tables.push_back(std::move(data));
    }
}

}  // namespace

// Walks the areas in menu order, which decides whose caption and label win when windows share an
// object. Menu lines of other kinds, or without a configuration, contribute nothing.
CatalogueObjects::CatalogueObjects(const std::vector<MenuArea>& areas)
{
    Builder builder;
    for (const auto& area : areas)
        for (const auto& line : area)
            if (line.kind == MenuKind::Config && line.config)
                for (const auto& list : line.config->lists)
                    builder.add(line, list);
    builder.finish(*this, scalars_, tables_);
}

// Defined here because destroying the table pointers needs the complete TableData type, which this
// source file defines.
CatalogueObjects::~CatalogueObjects() = default;

// Built on the first call and shared from then on; initialization of a local static is
// thread-safe.
const CatalogueObjects& CatalogueObjects::instance()
{
    static const CatalogueObjects objects(CatalogueAreas());
    return objects;
}

// The returned pointer lives as long as the stored string stays in place, so texts_ must be a
// container that does not move its elements when it grows.
const char* CatalogueObjects::keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }

// The pointers refer to descriptors owned by this object and must not outlive it.
std::vector<const TableDesc*> CatalogueObjects::tables() const
{
    std::vector<const TableDesc*> result;
    for (const auto& table : tables_)
        result.push_back(&table->desc);
    return result;
}

void registerCatalogueObjects(ObjectStore& store, const CatalogueObjects& objects)
{
    // Scalars are offered one at a time, so an overlap leaves out just the object concerned and
    // not the rest. The same holds for each table below, tested by its entry OID.
    for (const auto& desc : objects.scalars())
        if (!store.overlaps(oidOf(desc.oid)))
            store.addScalars({&desc, 1});
    for (const auto* table : objects.tables())
        if (!store.overlaps(oidOf(table->entryOid)))
            store.addTable(*table);
}

}  // namespace kxt::agent
