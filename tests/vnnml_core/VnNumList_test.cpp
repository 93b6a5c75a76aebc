/*
 * Checks how VnNumList splits a delimited text into numbers and finds them again. A case table
 * drives one parameterised test of field count and order; a separate test covers a signed list,
 * lookup and reuse of one object.
 */
#include "VnNML/core/VnNumList.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct NumListCase : kxt_test::NamedCase {
    char delimiter;
    const char *text;
    std::vector<unsigned int> numbers;
};

class VnNumListTest : public ::testing::TestWithParam<NumListCase> {};

TEST_P(VnNumListTest, ParsesFields) {
    const auto &c = GetParam();
    VnNumList<unsigned int> list(c.delimiter);
    list.Parse(c.text);
    // Stops here on a wrong count, as the loop could otherwise index past the expected numbers.
    ASSERT_EQ(list.Count(), static_cast<int>(c.numbers.size()));
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.Get(i), c.numbers[i]) << "field " << i;
}

// Each delimiter adds a field and an empty field reads as 0, so "5," gives 5 and 0, but an empty
// or null text gives no fields.
INSTANTIATE_TEST_SUITE_P(
    Texts, VnNumListTest,
    ::testing::Values(NumListCase{"CommaList", ',', "1,3,10", {1, 3, 10}},
                      NumListCase{"Empty", ',', "", {}},
                      NumListCase{"Null", ',', nullptr, {}},
                      NumListCase{"TrailingDelimiter", ',', "5,", {5, 0}},
                      NumListCase{"OnlyDelimiter", ',', ",", {0, 0}},
                      NumListCase{"DottedDefault", '.', "192.168.0.1", {192, 168, 0, 1}},
                      NumListCase{"FractionIgnored", ',', "1.9,2.25", {1, 2}},
                      NumListCase{"OtherCharactersSkipped", ',', " 1 ,x2", {1, 2}},
                      NumListCase{"TooBigStopsAtMaximum", ',', "99999999999,4", {UINT_MAX, 4}}),
    kxt_test::CaseName);

TEST(VnNumListTest, SignedListStopsAtItsMaximumAndFindsNumbers) {
    VnNumList<int> list(',');
    list.Parse("4,99999999999,4");
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Get(1), INT_MAX);
    EXPECT_EQ(list.IndexOf(4), 0);
    EXPECT_EQ(list.IndexOf(5), -1);
    // Parsing again replaces the earlier numbers, so 4 is no longer found.
    list.Parse("7");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.IndexOf(4), -1);
}

} // namespace
