/*
 * Pins how a list of SNMP variables is filled, copied and queried. Null-terminated descriptor
 * tables, or single AppendVar calls, become entries reached by index; itemType and keyCount then
 * decide how the entries' access bits are read. The copy tests show which state goes along and who
 * owns the option lists that entries point to. The predicate tests run one entry at a time through
 * access values, list types and key positions.
 */
#include "VnNML/core/VnSNMPVarList.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

namespace {

// The entry with the null label closes the array. The list built from it sits at namespace scope
// because kPortTable stores its address, and tests compare that pointer.
const VnOptionPair kStates[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const VnOptionList kStateOptions(kStates);

// The rows differ in how much they fill in: the first stops after the access value, the second
// adds options, the third sets every text. The row with a null OID ends the table, so four rows
// give a Count() of 3.
const VnSNMPVarDesc kPortTable[] = {
    {"1.3.6.1.4.1.99.1.1", "Port", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS},
    {"1.3.6.1.4.1.99.1.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kStateOptions},
    {"1.3.6.1.4.1.99.1.3", "Rate", VN_SYNTAX_GAUGE, VN_ACCESS_READONLY, nullptr, "$2*8", "$2/8",
     "bits", "100", "1.3.6.1.4.1.99.1.3.1"},
    {nullptr},
};

const VnSNMPVarDesc kEmptyTable[] = {{nullptr}};

// Fields left out of a descriptor are null pointers, and they arrive in two forms: a missing
// expression becomes an absent optional, while a missing value becomes an empty string.
TEST(VnSNMPVarListTest, BuildsOneEntryPerDescriptorWithCopiedTexts) {
    const VnSNMPVarList list(kPortTable, MVT_UMV, 1);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.itemType, MVT_UMV);
    EXPECT_EQ(list.keyCount, 1);
    EXPECT_EQ(list.Item(1).label, "State");
    EXPECT_EQ(list.Item(1).options, &kStateOptions);
    EXPECT_FALSE(list.Item(1).getExpr.has_value());
    EXPECT_EQ(list.Item(1).value, "");
    const VnSNMPVarEntry &rate = list.Item(2);
    EXPECT_EQ(rate.getExpr, "$2*8");
    EXPECT_EQ(rate.setExpr, "$2/8");
    EXPECT_EQ(rate.extraText, "bits");
    EXPECT_EQ(rate.value, "100");
    EXPECT_EQ(rate.instanceOid, "1.3.6.1.4.1.99.1.3.1");
}

TEST(VnSNMPVarListTest, EmptyOrNullTableAddsNothing) {
    VnSNMPVarList list(kEmptyTable, SVT_SV, 0);
    EXPECT_EQ(list.Count(), 0);
    // Append adds to what is there: 0 entries, then 3 from this table, then none from the empty
    // table and none from null, which makes 3.
    list.Append(kPortTable);
    list.Append(kEmptyTable);
    list.Append(nullptr);
    EXPECT_EQ(list.Count(), 3);
}

TEST(VnSNMPVarListTest, DefaultListIsEmptyScalarList) {
    const VnSNMPVarList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.itemType, SVT_SV);
    EXPECT_EQ(list.keyCount, 0);
}

TEST(VnSNMPVarListTest, CopyTakesEverythingButTheInstance) {
    VnSNMPVarList source(kPortTable, MVT_FMV, 1);
    source.instance = "7";
    source.caption = "Ports";
    // Changed after the build, so the copy has to take the entry's present value; rebuilding from
    // kPortTable would give an empty one.
    source.Item(1).value = "enabled";
    const VnSNMPVarList copy(source);
    EXPECT_EQ(copy.instance, "");
    EXPECT_EQ(copy.caption, "Ports");
    EXPECT_EQ(copy.itemType, MVT_FMV);
    EXPECT_EQ(copy.keyCount, 1);
    ASSERT_EQ(copy.Count(), 3);
    EXPECT_EQ(copy.Item(1).value, "enabled");

    VnSNMPVarList target;
    // Assign keeps the target's own instance "3", just as the copy constructor leaves a new list's
    // instance empty instead of taking "7".
    target.instance = "3";
    target.Assign(source);
    EXPECT_EQ(target.instance, "3");
    EXPECT_EQ(target.Item(2).extraText, "bits");
}

TEST(VnSNMPVarListTest, CopyOutlivesTheOptionListsItsSourceOwned) {
    auto source = std::make_unique<VnSNMPVarList>();
    const VnTextOptionPair modes[] = {{"a", "Auto"}, {"m", "Manual"}, {nullptr, nullptr}};
    // The list goes into ownedOptionLists before AppendVar takes its raw pointer. The unique_ptr
    // keeps the object at one address even if the vector grows.
    source->ownedOptionLists.push_back(std::make_unique<VnOptionList>(modes, VnOptionList::TextValues));
    source->AppendVar("1.3.6.1.4.1.99.2", "Mode", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE,
                      source->ownedOptionLists.front().get());
    source->AppendVar("1.3.6.1.4.1.99.3", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kStateOptions);

    const VnSNMPVarList copy(*source);
    // Destroying the source first matters: an entry still pointing into its lists would now
    // dangle. The copy must therefore clone the owned lists and redirect its entries to the
    // clones.
    source.reset();
    ASSERT_EQ(copy.ownedOptionLists.size(), 1u);
    EXPECT_EQ(copy.Item(0).options, copy.ownedOptionLists.front().get());
    EXPECT_EQ(copy.Item(0).options->ValueToLabel("m"), "Manual");
    EXPECT_EQ(copy.Item(1).options, &kStateOptions); // static lists are shared, not copied
}

TEST(VnSNMPVarListTest, AppendVarStoresEmptyOptionalTextsAsAbsent) {
    VnSNMPVarList list;
    // After the null options come the get expression, the set expression and the extra text. The
    // empty first and last ones must read as absent while "$0" between them is kept.
    list.AppendVar("1.3.6.1.2.1.1.5", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE, nullptr, "", "$0", "");
    list.AppendVar("1.3.6.1.2.1.1.6", "Place", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.Item(0).getExpr.has_value());
    EXPECT_EQ(list.Item(0).setExpr, "$0");
    EXPECT_FALSE(list.Item(0).extraText.has_value());
    EXPECT_FALSE(list.Item(1).setExpr.has_value());
}

TEST(VnSNMPVarListTest, AddInstanceToOidsAppendsToEveryOid) {
    VnSNMPVarList list(kPortTable, MVT_SV, 0);
    // The instance is passed without a leading dot; the method supplies it, turning "...99.1.1"
    // into "...99.1.1.12" in the stored OID itself.
    list.AddInstanceToOids("12");
    EXPECT_EQ(list.Item(0).oid, "1.3.6.1.4.1.99.1.1.12");
    EXPECT_EQ(list.Item(2).oid, "1.3.6.1.4.1.99.1.3.12");
}

// Shown and hidden are separate columns because they are not opposites: the WriteOnlyImplied case
// expects false for both.
struct PredicateCase : kxt_test::NamedCase {
    uint8_t itemType;
    int keyCount;
    int index; // of the entry under test, in a list of two
    int32_t access;
    bool readable, settable, shown, hidden, implied;
};

class VnSNMPVarListPredicateTest : public ::testing::TestWithParam<PredicateCase> {};

TEST_P(VnSNMPVarListPredicateTest, FollowsAccessBitsAndKeyColumns) {
    const PredicateCase &c = GetParam();
    VnSNMPVarList list(nullptr, c.itemType, c.keyCount);
    // The entry not under test is read-only, and both are needed so that index 1 can lie inside
    // the keys (keyCount 2) or past them (keyCount 1).
    list.AppendVar("1.1", "first", VN_SYNTAX_INTEGER, c.index == 0 ? c.access : VN_ACCESS_READONLY);
    list.AppendVar("1.2", "second", VN_SYNTAX_INTEGER, c.index == 1 ? c.access : VN_ACCESS_READONLY);
    EXPECT_EQ(list.IsReadable(c.index), c.readable);
    EXPECT_EQ(list.IsSettable(c.index), c.settable);
    EXPECT_EQ(list.IsShownColumn(c.index), c.shown);
    EXPECT_EQ(list.IsHiddenColumn(c.index), c.hidden);
    EXPECT_EQ(list.IsImplied(c.index), c.implied);
}

// Not-accessible entries are settable when they are keys of an MVT_UMV or MVT_FMV list, but not in
// an MVT_SV list or past the keys. The invalid bit overrides this: 1 | 32 on a key is neither
// readable nor settable, and counts as hidden.
INSTANTIATE_TEST_SUITE_P(
    Access, VnSNMPVarListPredicateTest,
    ::testing::Values(
        PredicateCase{"ReadOnlyScalar", SVT_SV, 0, 0, 2, true, false, true, false, false},
        PredicateCase{"ReadWriteScalar", SVT_SV, 0, 0, 6, true, true, true, false, false},
        PredicateCase{"WriteOnly", SVT_SV, 0, 0, 4, false, true, false, true, false},
        PredicateCase{"NotAccessKeyOfTable", MVT_UMV, 1, 0, 1, false, true, true, false, false},
        PredicateCase{"NotAccessKeyOfFmvTable", MVT_FMV, 2, 1, 1, false, true, true, false, false},
        PredicateCase{"NotAccessKeyOfScalarList", MVT_SV, 1, 0, 1, false, false, true, false, false},
        PredicateCase{"NotAccessPastTheKeys", MVT_UMV, 1, 1, 1, false, false, true, false, false},
        PredicateCase{"InvalidReadWrite", SVT_SV, 0, 0, 6 | 32, false, false, false, true, false},
        PredicateCase{"InvalidKeyOfTable", MVT_UMV, 1, 0, 1 | 32, false, false, false, true, false},
        PredicateCase{"HiddenReadOnly", SVT_SV, 0, 0, 2 | 16, true, false, false, true, false},
        PredicateCase{"Derived", SVT_SV, 0, 0, 8, false, false, true, false, false},
        PredicateCase{"WriteOnlyImplied", MVT_UMV, 1, 0, 4 | 64, false, true, false, false, true},
        PredicateCase{"ImpliedReadOnlyKey", MVT_UMV, 1, 0, 2 | 64, true, true, true, false, true}),
    kxt_test::CaseName);

TEST(VnSNMPVarListTest, CountsShownAndHiddenColumns) {
    VnSNMPVarList list(nullptr, MVT_UMV, 1);
    for (const int32_t access : {1, 2, 6, 4, 2 | 16, 6 | 32, 8})
        list.AppendVar("1.1", "x", VN_SYNTAX_INTEGER, access);
    EXPECT_EQ(list.ShownCount(), 4);  // 1, 2, 6, 8
    EXPECT_EQ(list.HiddenCount(), 3); // 4, hidden, invalid
}

// SMIv2 lets just the last index column be implied, since its length is not encoded. With two keys
// that is index 1; index 0 has the bit but is not last, and index 2 has it but is no key.
TEST(VnSNMPVarListTest, ImpliedKeyIsOnlyTheLastKeyColumn) {
    VnSNMPVarList list(nullptr, MVT_UMV, 2);
    list.AppendVar("1.1", "a", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED);
    list.AppendVar("1.2", "b", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED);
    list.AppendVar("1.3", "c", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READONLY | VN_ACCESS_IMPLIED);
    EXPECT_FALSE(list.IsImpliedKey(0));
    EXPECT_TRUE(list.IsImpliedKey(1));
    EXPECT_FALSE(list.IsImpliedKey(2));
}

} // namespace
