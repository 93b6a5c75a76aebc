/*
 * Builds variable lists from descriptor tables or single calls, copies them deeply and classifies
 * entries by their access bits. Table and single additions end in the same entry vector, which the
 * predicates read by index through the bounds-checked Item, so an index outside the list throws
 * std::out_of_range. Entries refer to option lists by plain pointer. The list owns just those in
 * ownedOptionLists, and a copy has to redirect the pointers that lead to them.
 */
#include "VnNML/core/VnSNMPVarList.h"

namespace {

std::optional<std::string> OptionalText(const char *text) {
    return text ? std::optional<std::string>(text) : std::nullopt;
}

std::optional<std::string> TextUnlessEmpty(const std::string &text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

} // namespace

VnSNMPVarList::VnSNMPVarList(const VnSNMPVarDesc *table, uint8_t itemType, int32_t keyCount)
    : keyCount(keyCount), itemType(itemType) {
    Append(table);
}

VnSNMPVarList::VnSNMPVarList(const VnSNMPVarList &other) { Assign(other); }

VnSNMPVarList &VnSNMPVarList::operator=(const VnSNMPVarList &other) {
    Assign(other);
    return *this;
}

void VnSNMPVarList::Assign(const VnSNMPVarList &other) {
    if (&other == this)
        return;
    keyCount = other.keyCount;
    itemType = other.itemType;
    caption = other.caption;
    entries_ = other.entries_;

    // Position i here matches position i in the source's owned lists. The loop below relies on
    // that pairing to swap each old pointer for its copy.
    std::vector<std::unique_ptr<VnOptionList>> copies;
    copies.reserve(other.ownedOptionLists.size());
    for (const auto &list : other.ownedOptionLists)
        copies.push_back(std::make_unique<VnOptionList>(*list));
    // A pointer to a list the source doesn't own, such as one named by a static descriptor,
    // matches nothing and stays as it is, so that list must outlive both objects.
    for (auto &entry : entries_) {
        for (size_t i = 0; i < copies.size(); ++i)
            if (entry.options == other.ownedOptionLists[i].get())
                entry.options = copies[i].get();
    }
    ownedOptionLists = std::move(copies);
}

void VnSNMPVarList::Append(const VnSNMPVarDesc *table) {
    if (!table)
        return;
    size_t added = 0;
    while (table[added].oid)
        ++added;
    entries_.reserve(entries_.size() + added);
    for (const VnSNMPVarDesc *d = table; d->oid; ++d) {
        VnSNMPVarEntry entry;
        entry.oid = d->oid;
        // std::string can't be built from a null pointer, so a missing label becomes empty text.
        entry.label = d->label ? d->label : "";
        entry.syntax = d->syntax;
        entry.access = d->access;
        entry.options = d->options;
        entry.getExpr = OptionalText(d->getExpr);
        entry.setExpr = OptionalText(d->setExpr);
        entry.extraText = OptionalText(d->extraText);
        if (d->valueRef)
            entry.value = d->valueRef;
        if (d->instanceRef)
            entry.instanceOid = d->instanceRef;
        entries_.push_back(std::move(entry));
    }
}

void VnSNMPVarList::AppendVar(const std::string &oid, const std::string &label, int32_t syntax,
                              int32_t access, const VnOptionList *options,
                              const std::string &getExpr, const std::string &setExpr,
                              const std::string &extraText) {
    VnSNMPVarEntry entry;
    entry.oid = oid;
    entry.label = label;
    entry.syntax = syntax;
    entry.access = access;
    entry.options = options;
    entry.getExpr = TextUnlessEmpty(getExpr);
    entry.setExpr = TextUnlessEmpty(setExpr);
    entry.extraText = TextUnlessEmpty(extraText);
    entries_.push_back(std::move(entry));
}

void VnSNMPVarList::AddInstanceToOids(const std::string &suffix) {
    for (auto &entry : entries_)
        entry.oid += "." + suffix;
}

bool VnSNMPVarList::IsReadable(int index) const {
    return !Has(index, VN_ACCESS_INVALID) && Has(index, VN_ACCESS_READONLY);
}

// The invalid bit wins over everything, even for a key column. Otherwise the write bit or, in a
// table, a position below keyCount is enough.
bool VnSNMPVarList::IsSettable(int index) const {
    if (Has(index, VN_ACCESS_INVALID))
        return false;
    return Has(index, VN_ACCESS_WRITEONLY) || (IsTableItemType(itemType) && index < keyCount);
}

bool VnSNMPVarList::IsShownColumn(int index) const {
    return !Has(index, VN_ACCESS_INVALID | VN_ACCESS_HIDDEN) &&
           Has(index, VN_ACCESS_NOTACCESS | VN_ACCESS_READONLY | VN_ACCESS_DERIVED);
}

// The first test is for equality, so write-only combined with another bit doesn't hide an entry by
// itself. An entry without any access bits is neither shown nor hidden, so the two counts below
// need not add up to Count().
bool VnSNMPVarList::IsHiddenColumn(int index) const {
    return Item(index).access == VN_ACCESS_WRITEONLY || Has(index, VN_ACCESS_INVALID | VN_ACCESS_HIDDEN);
}

int VnSNMPVarList::ShownCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsShownColumn(i);
    return n;
}

int VnSNMPVarList::HiddenCount() const {
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsHiddenColumn(i);
    return n;
}

bool VnSNMPVarList::IsImplied(int index) const { return Has(index, VN_ACCESS_IMPLIED); }
