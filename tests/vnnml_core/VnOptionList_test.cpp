/*
 * Checks the translation between stored values and display labels in both directions, for integer,
 * whole-text and prefix lists. Small pair arrays feed lists at namespace scope, and a case table
 * points at those lists and names the direction to run. Separate tests cover index lookup, 32-bit
 * comparison, refused arrays and the library's own name tables.
 */
#include "VnNML/core/VnOptionList.h"
#include "VnNML/core/VnSNMPNames.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The null label ends the array, not the number 0, which can be a real value, as in the priorities
// array further down. The end entry is not counted, so this list has two items.
const VnOptionPair kStates[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const VnTextOptionPair kDuplex[] = {{"full", "Full Duplex"}, {"half", "Half Duplex"}, {nullptr, nullptr}};
const VnTextOptionPair kMibs[] = {{"1.3.6.1.2.1", "mib-2"}, {"1.3.6.1.4.1", "enterprises"}, {nullptr, nullptr}};

struct TranslationCase : kxt_test::NamedCase {
    const VnOptionList *list;
    bool toLabel; // ValueToLabel, else LabelToValue
    const char *text;
    const char *expected;
};

class VnOptionListTranslationTest : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(VnOptionListTranslationTest, Translates) {
    const auto &c = GetParam();
    const std::string out = c.toLabel ? c.list->ValueToLabel(c.text) : c.list->LabelToValue(c.text);
    EXPECT_EQ(out, c.expected);
}

// The cases keep pointers to these lists, so they must outlive the running tests; namespace scope
// ensures that. A third argument of 1 makes label matching case-sensitive.
const VnOptionList kStatesAnyCase(kStates);
const VnOptionList kStatesExactCase(kStates, VnOptionList::IntegerValues, 1);
const VnOptionList kDuplexAnyCase(kDuplex, VnOptionList::TextValues);
const VnOptionList kMibPrefixes(kMibs, VnOptionList::TextPrefixValues);
const VnOptionList kMibPrefixesExactCase(kMibs, VnOptionList::TextPrefixValues, 1);

// A text without a match comes back unchanged, so those cases expect their own input. Prefix lists
// swap just the matching start and keep the rest: in "1.3.6.1.2.1.1.5" the part "1.3.6.1.2.1"
// becomes "mib-2" and ".1.5" stays. Whole-text lists need the full value, so "ful" does not match
// "full".
INSTANTIATE_TEST_SUITE_P(
    Kinds, VnOptionListTranslationTest,
    ::testing::Values(
        TranslationCase{"IntegerValueToLabel", &kStatesAnyCase, true, "2", "disabled"},
        TranslationCase{"IntegerUnknownValueUnchanged", &kStatesAnyCase, true, "7", "7"},
        TranslationCase{"IntegerNullUnchanged", &kStatesAnyCase, true, "(NULL)", "(NULL)"},
        TranslationCase{"IntegerNonNumberUnchanged", &kStatesAnyCase, true, "abc", "abc"},
        TranslationCase{"IntegerLabelAnyCase", &kStatesAnyCase, false, "ENABLED", "1"},
        TranslationCase{"IntegerLabelExactCaseRefused", &kStatesExactCase, false, "ENABLED", "ENABLED"},
        TranslationCase{"IntegerLabelExactCase", &kStatesExactCase, false, "disabled", "2"},
        TranslationCase{"TextValueAnyCase", &kDuplexAnyCase, true, "HALF", "Half Duplex"},
        TranslationCase{"TextLabelToValue", &kDuplexAnyCase, false, "full duplex", "full"},
        TranslationCase{"TextPartialIsNoMatch", &kDuplexAnyCase, true, "ful", "ful"},
        TranslationCase{"PrefixValueToLabel", &kMibPrefixes, true, "1.3.6.1.2.1.1.5", "mib-2.1.5"},
        TranslationCase{"PrefixLabelToValue", &kMibPrefixes, false, "mib-2.1.5", "1.3.6.1.2.1.1.5"},
        TranslationCase{"PrefixLabelAnyCase", &kMibPrefixes, false, "MIB-2.1", "1.3.6.1.2.1.1"},
        TranslationCase{"PrefixLabelExactCaseRefused", &kMibPrefixesExactCase, false, "MIB-2.1", "MIB-2.1"},
        TranslationCase{"PrefixWholeText", &kMibPrefixes, true, "1.3.6.1.4.1", "enterprises"},
        TranslationCase{"PrefixNoMatch", &kMibPrefixes, true, "1.3.6.1.6", "1.3.6.1.6"}),
    kxt_test::CaseName);

TEST(VnOptionListTest, FindsByLabelAndValue) {
    const VnOptionList list(kStates);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(1).number, 2);
    EXPECT_EQ(list.Item(1).value, "2");
    EXPECT_EQ(list.Item(1).label, "disabled");
    EXPECT_EQ(list.FindLabel("Disabled"), 1);
    EXPECT_EQ(list.FindLabel("off"), -1);
    EXPECT_EQ(list.FindValue("1"), 0);
    EXPECT_EQ(list.FindValue("(NULL)"), -1);
    // The whole text must be a number: "1x" is not taken as 1.
    EXPECT_EQ(list.FindValue("1x"), -1);
    EXPECT_EQ(list.FindValue("99999999999"), -1);
}

// 4294967295 has the same 32 bits as -1, so both find the first entry, while the way back gives
// the stored form "-1". 4294967296 needs a 33rd bit and is refused; cut to 32 bits it would be 0
// and wrongly match the second entry.
TEST(VnOptionListTest, IntegerValuesCompareAs32BitPatterns) {
    // "No priority": all 32 bits set, sent and received as the INTEGER -1.
    static const VnOptionPair priorities[] = {{-1, "-"}, {0, "0"}, {7, "7"}, {0, nullptr}};
    const VnOptionList list(priorities);
    EXPECT_EQ(list.ValueToLabel("-1"), "-");
    EXPECT_EQ(list.ValueToLabel("4294967295"), "-");
    EXPECT_EQ(list.LabelToValue("-"), "-1");
    EXPECT_EQ(list.FindValue("4294967296"), -1);
}

// The pair type must suit the kind, integer pairs for IntegerValues and text pairs for TextValues;
// a mismatch throws from the constructor.
TEST(VnOptionListTest, ArrayThatDoesNotFitTheKindIsRefused) {
    EXPECT_THROW(VnOptionList(kStates, VnOptionList::TextValues), std::invalid_argument);
    EXPECT_THROW(VnOptionList(kDuplex, VnOptionList::IntegerValues), std::invalid_argument);
}

TEST(VnOptionListTest, LibraryNameTablesNameTheCodes) {
    EXPECT_EQ(VnSyntaxNames().Count(), 28);
    EXPECT_EQ(VnSyntaxNames().ValueToLabel("66"), "guage");
    EXPECT_EQ(VnSyntaxNames().LabelToValue("datetime"), "74");
    EXPECT_EQ(VnAccessNames().LabelToValue("readwrite"), "6");
    EXPECT_EQ(VnAccessNames().ValueToLabel("64"), "64");
    EXPECT_EQ(VnItemTypeNames().ValueToLabel("3"), "MVT_UMV");
}

} // namespace
