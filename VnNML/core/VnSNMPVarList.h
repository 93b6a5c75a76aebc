#pragma once
// Variable descriptors and the variable list built from them. A window
// describes its MIB objects as a static descriptor table; the request engine
// works on a VnSNMPVarList made from it, whose entries hold the values as text.

#include "VnNML/core/VnOptionList.h"
#include "VnNML/core/VnSNMPCodes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One static record per MIB object; a table ends with a record whose oid is
// null. The trailing fields default to null, so tables list only what they use.
struct VnSNMPVarDesc {
    const char *oid = nullptr;   // column OID without instance, dotted
    const char *label = nullptr; // caption for list-view headers and error texts
    int32_t syntax = 0;          // VnSyntax
    int32_t access = 0;          // sum of VnAccess bits
    const VnOptionList *options = nullptr;
    const char *getExpr = nullptr;   // derived variable: evaluated after a read
    const char *setExpr = nullptr;   // derived variable: evaluated before a write
    const char *extraText = nullptr; // carried along, never interpreted
    const char *valueRef = nullptr;    // initial value text
    const char *instanceRef = nullptr; // initial instance text
};

// Value texts that are no value: nothing was received, or a table column has
// passed the end of the table while other columns still return rows.
inline constexpr std::string_view kValueNull = "(NULL)";
inline constexpr std::string_view kValueNotDone = "(NOTDONE)";

// One entry of a list, owning copies of the descriptor's texts.
struct VnSNMPVarEntry {
    std::string oid;
    std::string label;
    int32_t syntax = 0;
    int32_t access = 0;
    const VnOptionList *options = nullptr; // not owned
    std::optional<std::string> getExpr;
    std::optional<std::string> setExpr;
    std::optional<std::string> extraText;
    // The value is a secret (a key, a password): shown masked, never logged.
    bool secret = false;
    // Value text; after a read also "(NULL)" (no value) or "(NOTDONE)" (the
    // column has passed the end of the table).
    std::string value;
    // Full OID of the last value received for this entry.
    std::string instanceOid;
};

class VnSNMPVarList {
public:
    VnSNMPVarList() = default;
    VnSNMPVarList(const VnSNMPVarDesc *table, uint8_t itemType, int32_t keyCount);
    // Deep copy; the copy's `instance` starts empty.
    VnSNMPVarList(const VnSNMPVarList &other);
    VnSNMPVarList &operator=(const VnSNMPVarList &other);
    VnSNMPVarList(VnSNMPVarList &&) = default;
    VnSNMPVarList &operator=(VnSNMPVarList &&) = default;
    ~VnSNMPVarList() = default;

    // Deep copy of entries, key count, item type and caption; the target keeps
    // its own `instance`, which addresses a row of its own request. Option lists owned by
    // `other` are copied too and the entries point to the copies, so the copy
    // outlives its source.
    void Assign(const VnSNMPVarList &other);

    // One entry per descriptor up to the null OID; a null table adds nothing.
    void Append(const VnSNMPVarDesc *table);
    // One entry from the arguments; empty expression or extra texts are absent.
    void AppendVar(const std::string &oid, const std::string &label, int32_t syntax,
                   int32_t access, const VnOptionList *options = nullptr,
                   const std::string &getExpr = {}, const std::string &setExpr = {},
                   const std::string &extraText = {});
    // Every entry's OID becomes OID + "." + suffix.
    void AddInstanceToOids(const std::string &suffix);

    VnSNMPVarEntry &Item(int index) { return entries_.at(static_cast<size_t>(index)); }
    const VnSNMPVarEntry &Item(int index) const { return entries_.at(static_cast<size_t>(index)); }
    int Count() const { return static_cast<int>(entries_.size()); }

    bool IsReadable(int index) const;
    // Key columns of a table count as settable whatever their access: their
    // values address the row (the request engine still leaves them out of sets).
    bool IsSettable(int index) const;
    bool IsShownColumn(int index) const;
    bool IsHiddenColumn(int index) const;
    int ShownCount() const;
    int HiddenCount() const;
    bool IsImplied(int index) const;
    // The entry is the last key column and indexed without a length.
    bool IsImpliedKey(int index) const { return index + 1 == keyCount && IsImplied(index); }

    // Appended, after a ".", to every entry's OID when requests are built.
    std::string instance;
    int32_t keyCount = 0;
    uint8_t itemType = SVT_SV;
    // Replaces "[VARLIST]" in status lines.
    std::string caption;
    // Option lists made for this list (by generated panels); entries may point to them.
    std::vector<std::unique_ptr<VnOptionList>> ownedOptionLists;

private:
    bool Has(int index, int32_t bits) const { return (Item(index).access & bits) != 0; }

    std::vector<VnSNMPVarEntry> entries_;
};
