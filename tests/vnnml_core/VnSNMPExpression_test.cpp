// The arithmetic of derived variables and the logic of row conditions, with
// the platform's own rules: operators split at their first occurrence, so
// "-" and "/" group to the right, and comparisons are between texts.
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnSNMPExpression.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(EvaluateArithmetic, SplitsAtTheFirstOperatorAndParenthesesFirst) {
    const struct {
        const char *text;
        double value;
    } cases[] = {
        {"42", 42},          {"2.5", 2.5},           {"1+2*3", 7},         {"2*3+1", 7},
        {"10-2-3", 11},      // 10 - (2 - 3)
        {"(10-2)-3", 5},     {"8/2/2", 8},           // 8 / (2 / 2)
        {"7/2", 3.5},        {"2*(3+4)", 14},        {"((2))*(1+1)", 4},   {"3*2*2", 12},
        {"ticks", 0},        // a text that is no number reads as 0
        {"", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(EvaluateArithmetic(c.text), c.value) << c.text;
}

TEST(EvaluateArithmetic, NowIsTheCurrentDayCount) {
    const double before = NowAsDayCount();
    const double now = EvaluateArithmetic("now");
    EXPECT_GE(now, before);
    EXPECT_LT(now - before, 1.0 / 24);
    EXPECT_NEAR(EvaluateArithmetic("NOW+1") - now, 1.0, 1.0 / 24);
}

TEST(EvaluateLogic, CombinesComparesAndNegates) {
    const struct {
        const char *text;
        bool value;
    } cases[] = {
        {"true", true},
        {"FALSE", false},
        {"true&false", false},
        {"false|true", true},
        {"!false", true},
        {"!(true&false)", true},
        {"(false|true)&true", true},
        {"false&maybe", false},      // the right side is never looked at
        {"true|maybe", true},
        {"up=up", true},
        {" up = \"up\" ", true},     // sides trimmed, quotes removed
        {"up<>down", true},
        {"\"a|b\"<>x", true},        // an operator inside quotes is text
        {"\"a&b\"=a&b", false},       // ... but only inside the first quoted part
        {"\"x=y\"=x=y", true},
        {"10<9", true},              // texts, byte by byte
        {"abc>=abc", true},
        {"abd<=abc", false},
        {"b>a", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EvaluateLogic(c.text), c.value) << c.text;
}

TEST(EvaluateLogic, AnOperandThatIsNoTruthValueRaisesCommonMessage1) {
    for (const char *text : {"maybe", "1", "true&maybe"}) {
        try {
            EvaluateLogic(text);
            ADD_FAILURE() << "no exception for " << text;
        } catch (const VnSNMPException &e) {
            EXPECT_EQ(e.code(), -1) << text;
            EXPECT_STREQ(e.what(), " Bad logic operand!") << text;
        }
    }
}

} // namespace
