/*
 * Runs two tables of sample texts through the dotted address check and the fixed-length hex check.
 * Every table row becomes a googletest case of its own, and on a mismatch the text is printed with
 * it. The address check has three results, because windows tell misplaced dots from other
 * mistakes, while the hex check answers yes or no. Both are called here as plain functions,
 * without a window or message box.
 */
#include "configwin/TypedAddressChecks.h"

#include <gtest/gtest.h>

namespace {

struct DottedCase {
    const char *text;
    DottedIPv4Check expected;
};

class DottedIPv4Test : public ::testing::TestWithParam<DottedCase> {};

TEST_P(DottedIPv4Test, SortsTextsIntoPassAndTheTwoFailures) {
    EXPECT_EQ(CheckDottedIPv4(GetParam().text), GetParam().expected) << GetParam().text;
}

using R = DottedIPv4Check;
INSTANTIATE_TEST_SUITE_P(
    Addresses, DottedIPv4Test,
    ::testing::Values(
        DottedCase{"10.0.0.1", R::Ok}, DottedCase{"0.0.0.0", R::Ok},
        DottedCase{"255.255.255.255", R::Ok},
        // leading zeros pass where the value is not 0
        DottedCase{"10.01.0.1", R::Ok}, DottedCase{"10.001.0.1", R::Ok},
        DottedCase{"10.0001.0.1", R::Fail},
        // the last part has no length limit
        DottedCase{"1.1.1.0001", R::Ok}, DottedCase{"1.1.1.00", R::Fail},
        DottedCase{"10.00.0.1", R::Fail}, DottedCase{"10.000.0.1", R::Fail},
        DottedCase{"256.1.1.1", R::Fail}, DottedCase{"1.1.1.256", R::Fail},
        DottedCase{"1.1.1", R::Fail}, DottedCase{"1.1.1.1.1", R::Fail},
        DottedCase{"", R::Fail}, DottedCase{"1.1.1.1a", R::Fail}, DottedCase{"1 .1.1.1", R::Fail},
        DottedCase{"-1.1.1.1", R::Fail},
        // misplaced dots
        DottedCase{".1.1.1", R::DotFail}, DottedCase{"1..1.1", R::DotFail},
        DottedCase{"1.1.1.", R::DotFail}, DottedCase{"1.1.x.1", R::DotFail},
        // beyond the fifteenth character nothing is examined
        DottedCase{"192.168.100.200garbage", R::Ok}, DottedCase{"192.168.100.200.1", R::Ok},
        DottedCase{"192.168.100.20x", R::Fail}));

struct HexCase {
    const char *text;
    std::size_t length;
    bool expected;
};

class FixedHexTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(FixedHexTest, NeedsExactlyThatManyHexDigits) {
    EXPECT_EQ(CheckFixedHex(GetParam().text, GetParam().length), GetParam().expected)
        << GetParam().text;
}

// Separators count as characters and are not skipped, so the dashed address has 17 and fails. 0x0F
// has the right length of 4 but x is no hex digit. Empty text passes only when the length asked
// for is 0.
INSTANTIATE_TEST_SUITE_P(
    Masks, FixedHexTest,
    ::testing::Values(HexCase{"0001A2b3C4d5", 12, true}, HexCase{"00-01-A2-B3-C4-D5", 12, false},
                      HexCase{"0001A2b3C4d", 12, false}, HexCase{"0001A2b3C4d5e", 12, false},
                      HexCase{"0001A2b3C4dG", 12, false}, HexCase{"fF", 2, true},
                      HexCase{"0x0F", 4, false}, HexCase{"ffff", 4, true},
                      HexCase{"fe80000000000000020000fffe000001", 32, true},
                      HexCase{"", 0, true}, HexCase{"", 2, false}));

} // namespace
