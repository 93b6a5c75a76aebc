/*
 * Pins the conversions between stored values and the texts people read and type: hex bytes, dates,
 * time ticks, day counts, addresses, bounded numbers and port maps. Parameterized suites feed
 * tables of named cases through one conversion, while single tests cover limits and refusals.
 * Several conversions run in both directions, so a change to a writer usually needs a matching
 * look at its reader. Readers differ in strictness: some fill gaps with zeros, others refuse the
 * text.
 */
#include "VnNML/core/VnBinaryString.h"
#include "VnNML/core/VnDateTime.h"
#include "VnNML/core/VnHexText.h"
#include "VnNML/core/VnNumberText.h"
#include "VnNML/core/VnPortList.h"
#include "VnNML/core/VnTimeText.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using namespace std::string_literals;

// ---- hex text ----------------------------------------------------------

struct HexCase : kxt_test::NamedCase {
    const char *text;
    // A std::string with its own length, written with the s suffix, because the bytes may include
    // zero. As a C string the MAC address cases would end before their first byte.
    std::string bytes;
};

class HexTextTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexTextTest, ReadsBytes) { EXPECT_EQ(HexTextToBytes(GetParam().text), GetParam().bytes); }

// With an odd digit count the first digit forms a byte alone, so "ABC" gives 0A BC and not AB 0C.
// Blanks, dashes, colons and dots are skipped wherever they group the digits, after every two or
// every four.
INSTANTIATE_TEST_SUITE_P(
    Texts, HexTextTest,
    ::testing::Values(HexCase{"Plain", "0A1B", "\x0A\x1B"s},
                      HexCase{"Blank", "0A 1B", "\x0A\x1B"s},
                      HexCase{"OddCountFirstDigitAlone", "ABC", "\x0A\xBC"s},
                      HexCase{"LowerCase", "ff0e", "\xFF\x0E"s},
                      HexCase{"MacWithDashes", "00-1B-21-3C-4D-5E", "\x00\x1B\x21\x3C\x4D\x5E"s},
                      HexCase{"MacWithColons", "00:1b:21:3c:4d:5e", "\x00\x1B\x21\x3C\x4D\x5E"s},
                      HexCase{"MacWithDots", "001B.213C.4D5E", "\x00\x1B\x21\x3C\x4D\x5E"s},
                      HexCase{"NonHexDigitIsZero", "G1", "\x01"s},
                      HexCase{"Empty", "", ""s}),
    kxt_test::CaseName);

TEST(HexTextTest, WritesUpperCaseWithoutSeparators) {
    // The bytes AB and FF are negative where char is signed, so they also check that each byte
    // gives exactly two digits.
    EXPECT_EQ(BytesToHexText("\x00\x11\xAB\xff"s), "0011ABFF");
    EXPECT_EQ(VnBinaryString::FromHexText("0a 1b").ToHexText(), "0A1B");
}

TEST(VnBinaryStringTest, StartsEmptyAndGrowsWithZeros) {
    VnBinaryString data;
    EXPECT_TRUE(data.IsEmpty());
    data.Assign("\x01"s);
    // Growing keeps the existing byte in front and fills the end with zeros: 01 becomes 01 00 00.
    data.Resize(3);
    EXPECT_EQ(data.ToHexText(), "010000");
    EXPECT_EQ(data.At(0), 1);
}

// ---- DateAndTime -------------------------------------------------------

struct DateTimeTextCase : kxt_test::NamedCase {
    const char *text;
    const char *formatted;
};

class VnDateTimeTextTest : public ::testing::TestWithParam<DateTimeTextCase> {};

TEST_P(VnDateTimeTextTest, ReadsAndFormats) {
    EXPECT_EQ(VnDateTime(GetParam().text).Format(), GetParam().formatted);
}

// This constructor does not refuse anything here: fields it cannot read stay zero, down to
// "yesterday" giving all zeros. Formatting drops leading zeros and a zero offset, so "+0:0" and no
// offset come out alike.
INSTANTIATE_TEST_SUITE_P(
    Texts, VnDateTimeTextTest,
    ::testing::Values(DateTimeTextCase{"PlusOffset", "2009-3-7,8:5:0.0,+8:0", "2009-3-7,8:5:0.0,+8:0"},
                      DateTimeTextCase{"MinusOffset", "2009-03-07,08:05:00.3,-5:30", "2009-3-7,8:5:0.3,-5:30"},
                      DateTimeTextCase{"ZeroOffsetDropped", "2009-3-7,8:5:0.0,+0:0", "2009-3-7,8:5:0.0"},
                      DateTimeTextCase{"NoOffset", "2009-3-7,8:5:0.0", "2009-3-7,8:5:0.0"},
                      DateTimeTextCase{"UnreadFieldsStayZero", "2009-3-7", "2009-3-7,0:0:0.0"},
                      DateTimeTextCase{"BrokenOffsetIgnored", "2009-3-7,8:5:0.0,*8:0", "2009-3-7,8:5:0.0"},
                      DateTimeTextCase{"Garbage", "yesterday", "0-0-0,0:0:0.0"}),
    kxt_test::CaseName);

TEST(VnDateTimeTest, OctetsCarryYearMostSignificantByteFirst) {
    const VnDateTime t("2009-3-7,8:5:0.0,+8:0");
    const std::string octets = t.ToOctets();
    // 2009 is 7 * 256 + 217, hence 07 D9. One octet each follows for month, day, hour, minute,
    // second and tenths, then the sign as a character and the offset's hours and minutes, 11 in
    // all.
    EXPECT_EQ(octets, "\x07\xD9\x03\x07\x08\x05\x00\x00+\x08\x00"s);
    const auto back = VnDateTime::FromOctets(octets);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Format(), "2009-3-7,8:5:0.0,+8:0");
}

// DateAndTime is either 8 octets or, with the offset, 11. Lengths of 3 and 12 fall below and above
// both forms.
TEST(VnDateTimeTest, EightOctetsHaveNoOffsetAndOtherLengthsNothing) {
    const auto t = VnDateTime::FromOctets("\x07\xD9\x03\x07\x08\x05\x00\x01"s);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Format(), "2009-3-7,8:5:0.1");
    EXPECT_FALSE(VnDateTime::FromOctets("\x07\xD9\x03"s));
    EXPECT_FALSE(VnDateTime::FromOctets(std::string(12, '\x01')));
}

// The limits come from field width, not the calendar: 65535 is the largest 16-bit year, and 256 is
// the first number too big for one octet. The 20-digit year would overflow even a 64-bit integer.
TEST(VnDateTimeTest, CheckedReadingRefusesNumbersTooBigForTheirField) {
    EXPECT_TRUE(VnDateTime::FromTextChecked("65535-12-31,23:59:59.9"));
    EXPECT_FALSE(VnDateTime::FromTextChecked("65536-1-1,0:0:0.0"));
    EXPECT_FALSE(VnDateTime::FromTextChecked("2009-256-1,0:0:0.0"));
    EXPECT_FALSE(VnDateTime::FromTextChecked("2009-1-1,0:0:0.0,+256:0"));
    EXPECT_FALSE(VnDateTime::FromTextChecked("99999999999999999999-1-1"));
}

TEST(VnDateTimeTest, DefaultIsNowWithoutOffset) {
    const VnDateTime now;
    // A lower bound instead of an exact year, since the value comes from the machine's clock; the
    // test needs that clock to be set.
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_EQ(now.deciSeconds, 0);
    EXPECT_EQ(now.direction, '+');
    EXPECT_EQ(now.utcHours, 0);
}

// ---- time ticks and day counts -------------------------------------------

struct TicksCase : kxt_test::NamedCase {
    uint64_t ticks;
    const char *text;
};

class TimeTicksTextTest : public ::testing::TestWithParam<TicksCase> {};

TEST_P(TimeTicksTextTest, WritesAndReadsBack) {
    EXPECT_EQ(TimeTicksToText(GetParam().ticks), GetParam().text);
    EXPECT_EQ(TextToTimeTicks(GetParam().text), GetParam().ticks);
}

// Ticks are hundredths of a second. For 26292304, 3 days take 25920000 and leave 372304, which is
// 3723.04 seconds or 1:02:03.04. The singular "1 day" is written without a comma, the plural with
// one. The last case is the largest 32-bit count.
INSTANTIATE_TEST_SUITE_P(
    Ticks, TimeTicksTextTest,
    ::testing::Values(TicksCase{"Zero", 0, "0:00:00.00"},
                      TicksCase{"BelowOneDay", 123456, "0:20:34.56"},
                      TicksCase{"OneDay", 8640100, "1 day 0:00:01.00"},
                      TicksCase{"Days", 26292304, "3 days, 1:02:03.04"},
                      TicksCase{"Largest", 4294967295u, "497 days, 2:27:52.95"}),
    kxt_test::CaseName);

TEST(TimeTicksTextTest, ReadsShorterForms) {
    EXPECT_EQ(TextToTimeTicks("2 days"), 17280000u);
    // Parts are counted from the right, so two of them are minutes and seconds: 5 * 60 + 30 = 330
    // seconds, or 33000 ticks.
    EXPECT_EQ(TextToTimeTicks("5:30"), 33000u);
    EXPECT_EQ(TextToTimeTicks("7.5"), 705u); // hundredths counted as written
    // The reader takes a comma after "1 day" although the writer leaves it out, and it ignores
    // blanks at both ends.
    EXPECT_EQ(TextToTimeTicks(" 1 day, 0:00:00.01 "), 8640001u);
}

TEST(TimeTicksTextTest, RefusesWhatIsNoTime) {
    // Refusal is an empty optional, not 0, because 0 is a real value with the text "0:00:00.00".
    for (const char *text : {"", "abc", "1:2:3:4", "-5", "1 week", "x days", "1:xx:00.00", "5.", "1.2.3"})
        EXPECT_FALSE(TextToTimeTicks(text)) << text;
}

TEST(DayCountTextTest, CountsDaysFromTheEndOf1899) {
    EXPECT_EQ(DayCountToText(40000.5), "2009/07/06 12:00:00");
    EXPECT_EQ(DayCountToText(0), "1899/12/30 00:00:00");
    // The fraction counts forward from midnight even for negative counts: -1 is December 29 and
    // .25 adds six hours. Plain arithmetic on a time line would give 18:00 on December 28.
    EXPECT_EQ(DayCountToText(-1.25), "1899/12/29 06:00:00");
    // Exact comparison of doubles works here because .5 and .25 have exact binary forms.
    EXPECT_EQ(TextToDayCount("2009/07/06 12:00:00"), 40000.5);
    EXPECT_EQ(TextToDayCount("1899/12/29 06:00:00"), -1.25);
    EXPECT_EQ(TextToDayCount("2009/07/06"), 40000.0);
}

TEST(DayCountTextTest, RefusesImpossibleDatesAndCounts) {
    EXPECT_FALSE(DayCountToText(1e300));
    // NaN compares false with every limit, so a check that just asks whether the count is too
    // small or too big would let it through.
    EXPECT_FALSE(DayCountToText(std::numeric_limits<double>::quiet_NaN()));
    // 2009 is no leap year, so February 29 is refused, as are hour 24 and dashes in place of
    // slashes.
    for (const char *text : {"", "2009/13/01", "2009/02/29", "2009/07/06 24:00:00", "2009-07-06", "x"})
        EXPECT_FALSE(TextToDayCount(text)) << text;
}

// ---- strict number texts --------------------------------------------------

TEST(NumberTextTest, DottedIPv4IsDecimalAndComplete) {
    // "010" is read as decimal 10, not as octal 8, which C number rules would make of it. A part
    // may have a leading zero, yet the four digits of "0001" below are too many.
    const auto address = ParseDottedIPv4("10.010.1.1");
    ASSERT_TRUE(address);
    EXPECT_EQ(DottedIPv4(std::string(address->begin(), address->end())), "10.10.1.1");
    for (const char *text : {"", "10.1.1", "10.1.1.1.1", "256.1.1.1", "1..1.1", "a.b.c.d", "1.1.1.1 x", "0001.1.1.1"})
        EXPECT_FALSE(ParseDottedIPv4(text)) << text;
}

TEST(NumberTextTest, SignedRangeIsInclusive) {
    EXPECT_EQ(ParseSignedText("-2147483648", INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(ParseSignedText(" +7 ", 0, 10), 7);
    EXPECT_FALSE(ParseSignedText("-1", 0, 10));
    EXPECT_FALSE(ParseSignedText("11", 0, 10));
    // Blanks around the number are accepted, as in " +7 ", but not between the sign and the
    // digits.
    EXPECT_FALSE(ParseSignedText("- 1", -5, 5));
    EXPECT_FALSE(ParseSignedText("99999999999999999999", INT64_MIN, INT64_MAX));
}

// ---- port lists ------------------------------------------------------------

struct BitsCase : kxt_test::NamedCase {
    const char *hex;
    bool withHex;
    const char *text;
};

class BitsToPortTextTest : public ::testing::TestWithParam<BitsCase> {};

TEST_P(BitsToPortTextTest, ListsSetPorts) {
    EXPECT_EQ(BitsToPortText(GetParam().hex, GetParam().withHex), GetParam().text);
}

// Port 1 is the highest bit of the first digit. E8 is 1110 1000, so ports 1, 2, 3 and 5 are set,
// and two neighbours already make a range. Runs continue across bytes: 01C0 sets ports 8, 9 and
// 10. A lone last digit still stands for four ports.
INSTANTIATE_TEST_SUITE_P(
    BitMaps, BitsToPortTextTest,
    ::testing::Values(BitsCase{"RangeAndSingle", "E8", false, "1-3,5"},
                      BitsCase{"WithHex", "E8", true, "1-3,5[E8]"},
                      BitsCase{"Singles", "50", false, "2,4"},
                      BitsCase{"AllOfOneByte", "FF", false, "1-8"},
                      BitsCase{"None", "00", false, "0"},
                      BitsCase{"NoneWithHex", "0000", true, "0[0000]"},
                      BitsCase{"PairIsARange", "C3", false, "1-2,7-8"},
                      BitsCase{"RunAcrossBytes", "01C0", false, "8-10"},
                      BitsCase{"FirstAndLast", "8001", false, "1,16"},
                      BitsCase{"OddDigitCountKeepsDigitPorts", "E8F", false, "1-3,5,9-12"},
                      BitsCase{"Empty", "", false, "0"}),
    kxt_test::CaseName);

struct PortTextCase : kxt_test::NamedCase {
    const char *text;
    // Length of the result in hex digits, four ports each: 2 digits hold ports 1 to 8, so port 11
    // is refused.
    int digits;
    const char *hex; // nullptr: refused
};

class PortTextToBitsTest : public ::testing::TestWithParam<PortTextCase> {};

TEST_P(PortTextToBitsTest, WritesExactDigitCountOrRefuses) {
    const auto &c = GetParam();
    // The marker text shows that a refused text leaves the caller's string untouched.
    std::string hex = "unchanged";
    const bool ok = PortTextToBits(c.text, c.digits, hex);
    EXPECT_EQ(ok, c.hex != nullptr);
    EXPECT_EQ(hex, c.hex ? c.hex : "unchanged");
}

// "1-2,4" in two digits is 1101 0000, or d0, in lower case unlike BytesToHexText. An empty text
// means no ports, whereas "0", which BitsToPortText writes for an empty map, is refused.
INSTANTIATE_TEST_SUITE_P(
    Texts, PortTextToBitsTest,
    ::testing::Values(PortTextCase{"RangeAndSingle", "1-3,5", 4, "e800"},
                      PortTextCase{"LastPort", "8", 2, "01"},
                      PortTextCase{"BlanksAroundParts", " 1 - 2 , 4 ", 2, "d0"},
                      PortTextCase{"All", "all", 3, "fff"},
                      PortTextCase{"EmptyIsNone", "", 4, "0000"},
                      PortTextCase{"ZeroRefused", "0", 4, nullptr},
                      PortTextCase{"PastHighestPort", "11", 2, nullptr},
                      PortTextCase{"BackwardRange", "3-2", 4, nullptr},
                      PortTextCase{"UnitPortRefused", "1:3", 4, nullptr},
                      PortTextCase{"EmptyPart", "1,,3", 4, nullptr},
                      PortTextCase{"OpenRange", "3-", 4, nullptr},
                      PortTextCase{"NegativeNumber", "-3", 4, nullptr},
                      PortTextCase{"NotANumber", "abc", 4, nullptr}),
    kxt_test::CaseName);

// A missing opening bracket means from the start, a missing closing one means to the end. Plain
// hex therefore passes through, and empty brackets give an empty text.
TEST(HexInBracketsTest, TakesTheBracketedPart) {
    EXPECT_EQ(HexInBrackets("1-3,5[E8]"), "E8");
    EXPECT_EQ(HexInBrackets("E8"), "E8");
    EXPECT_EQ(HexInBrackets("1[E8"), "E8");
    EXPECT_EQ(HexInBrackets("E8]x"), "E8");
    EXPECT_EQ(HexInBrackets("x[]"), "");
}

TEST(PortListTest, BitMapSurvivesTheRoundTrip) {
    std::string hex;
    // A5F0 becomes "1,3,6,8-12" on the way: port 8 ends the second digit and joins the run of the
    // third. The result is compared in lower case because that is how PortTextToBits writes it.
    ASSERT_TRUE(PortTextToBits(BitsToPortText("A5F0", false), 4, hex));
    EXPECT_EQ(hex, "a5f0");
}

} // namespace
