// A request's own expressions: placeholders expanded from its entries,
// derived values computed after a read and before a write, and the row
// filter.
#include "VnNML/VnSNMPRequest.h"
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnTimeText.h"

#include <gtest/gtest.h>

namespace {

const VnOptionPair kStatePairs[] = {{1, "up"}, {2, "down"}, {0, nullptr}};
const VnOptionList kStates(kStatePairs);

// Values are set by the tests; no switch is asked.
const VnSNMPVarDesc kEntries[] = {
    {"1.3.6.1.4.1.32473.99.1", "Count", VN_SYNTAX_INTEGER, VN_ACCESS_READONLY},
    {"1.3.6.1.4.1.32473.99.2", "State", VN_SYNTAX_INTEGER, VN_ACCESS_READWRITE, &kStates},
    {"1.3.6.1.4.1.32473.99.3", "Enabled", VN_SYNTAX_BOOLEAN, VN_ACCESS_READWRITE},
    {"1.3.6.1.4.1.32473.99.4", "Uptime", VN_SYNTAX_TIMETICKS, VN_ACCESS_READONLY},
    {"1.3.6.1.4.1.32473.99.5", "Name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_READWRITE},
    {"1.3.6.1.4.1.32473.99.6", "Seconds", VN_SYNTAX_GAUGE, VN_ACCESS_DERIVED, nullptr, "$3/100", "$0*100"},
    {"1.3.6.1.4.1.32473.99.7", "Doubled state", VN_SYNTAX_INTEGER, VN_ACCESS_DERIVED, &kStates, "$1*2-1"},
    {"1.3.6.1.4.1.32473.99.8", "Busy", VN_SYNTAX_BOOLEAN, VN_ACCESS_DERIVED, nullptr, "$0-7"},
    {nullptr},
};

class RequestExpressionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        request_.varList = VnSNMPVarList(kEntries, SVT_SV, 0);
        Value(0) = "7";
        Value(1) = "down"; // a label: its value 2 goes into expressions
        Value(2) = "true";
        Value(3) = TimeTicksToText(12345);
        Value(4) = "core-1";
    }
    std::string &Value(int index) { return request_.varList.Item(index).value; }

    static int CodeOf(const std::function<void()> &action) {
        try {
            action();
        } catch (const VnSNMPException &e) {
            return e.code();
        }
        return 0;
    }

    VnSNMPRequest request_;
};

TEST_F(RequestExpressionsTest, PlaceholdersTakeEachSyntaxsExpressionForm) {
    EXPECT_EQ(request_.ExpandPlaceholders("$0+$1", false, '$'), "7+2");
    EXPECT_EQ(request_.ExpandPlaceholders("$2", false, '$'), "1");
    EXPECT_EQ(request_.ExpandPlaceholders("$3/100", false, '$'), "12345/100");
    EXPECT_EQ(request_.ExpandPlaceholders("$4=core-1", true, '$'), "\"core-1\"=core-1");
    // Another marker leaves these alone; an index beyond the list stays text.
    EXPECT_EQ(request_.ExpandPlaceholders("$0<>#0 $12 $ $x", true, '#'), "$0<>7 $12 $ $x");
    EXPECT_EQ(request_.ExpandPlaceholders("$12", true, '$'), "$12");
}

TEST_F(RequestExpressionsTest, PlaceholdersRefuseNullsAndUnquotedTexts) {
    EXPECT_EQ(CodeOf([&] { request_.ExpandPlaceholders("$4", false, '$'); }), -513);
    Value(0) = "(NULL)";
    EXPECT_EQ(CodeOf([&] { request_.ExpandPlaceholders("$0+1", false, '$'); }), -512);
    EXPECT_EQ(CodeOf([&] { request_.ExpandPlaceholders("$1+1", false, '$'); }), 0);
}

TEST_F(RequestExpressionsTest, DerivedValuesAreStoredInTheirEntrysForm) {
    request_.ComputeDerived(5, true); // ticks to seconds
    EXPECT_EQ(Value(5), "123");
    request_.ComputeDerived(6, true); // 2 * 2 - 1 = 3, no label for it
    EXPECT_EQ(Value(6), "3");
    Value(1) = "up";
    request_.ComputeDerived(6, true); // 1: shown as its label
    EXPECT_EQ(Value(6), "up");
    request_.ComputeDerived(7, true);
    EXPECT_EQ(Value(7), "false");
    Value(0) = "9";
    request_.ComputeDerived(7, true);
    EXPECT_EQ(Value(7), "true");
    // Before a write the other expression runs; none leaves the value.
    request_.ComputeDerived(5, false);
    EXPECT_EQ(Value(5), "900");
    Value(7) = "kept";
    request_.ComputeDerived(7, false);
    EXPECT_EQ(Value(7), "kept");
}

TEST_F(RequestExpressionsTest, DerivedValueOfATextEntryRaisesBadSyntax) {
    request_.varList.Item(4).getExpr = "$0+1";
    EXPECT_EQ(CodeOf([&] { request_.ComputeDerived(4, true); }), -513);
}

TEST_F(RequestExpressionsTest, RowFilterAndRowTextAreConditionsOnTheRow) {
    EXPECT_TRUE(request_.PassesRowFilter()); // empty accepts every row
    const struct {
        const char *condition;
        bool passes;
    } cases[] = {
        {"$1=2", true},                    // options compare by value
        {"$1=down", false},
        {"$4=\"core-1\"", true},
        {"$4<>core-1&$0=7", false},
        {"$2=1|$0=0", true},
        {"!($0=7)", false},
    };
    for (const auto &c : cases) {
        request_.rowFilter = c.condition;
        EXPECT_EQ(request_.PassesRowFilter(), c.passes) << c.condition;
        EXPECT_EQ(request_.EvaluateRowText(c.condition), c.passes) << c.condition;
    }
    request_.rowFilter = "$0";
    EXPECT_EQ(CodeOf([&] { request_.PassesRowFilter(); }), -1);
}

} // namespace
