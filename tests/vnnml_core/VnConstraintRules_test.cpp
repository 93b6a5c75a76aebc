/*
 * Takes the small language that constrains edit fields through its stages: a format text is parsed
 * into a spec, and the spec judges the text after a keystroke and again when the edit is left.
 * Splitting a format of several fields and writing bounds as text are tested beside it. Tables of
 * cases feed the parameterised tests, so a new example is usually a new row. The message texts
 * belong to process-wide tables that can be replaced from a file; the table-driven exit tests
 * reset them first, and the test that loads its own puts the defaults back.
 */
#include "VnNML/core/VnConstraintRules.h"
#include "VnNML/core/VnSNMPError.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// For a double this is the smallest positive normal number, about 2.2e-308, not the most negative
// one. It is the default lower bound of the types other than 'i' and 'u' in the table below, so a
// plain "%f" refuses 0 when the edit is left.
constexpr double kDoubleMin = std::numeric_limits<double>::min();
constexpr double kDoubleMax = std::numeric_limits<double>::max();

// --- Grammar ---------------------------------------------------------------

struct SpecCase {
    const char *spec;
    char type;
    double minimum;
    double maximum;
    int32_t maxLength;
    // A bit mask: 'a' after the length sets 1, 'f' sets 2 and 'n' sets 4, so "l8anf" gives 7.
    uint16_t lengthFlags;
    // 0 for none, 1 for 'I', 2 for 'Im', 5 for 'M', 6 for 'Mm' and 7 for 'Mu'; the 6 in "I6"
    // leaves the kind unchanged.
    uint8_t addressKind;
};

class ParseSpecTest : public ::testing::TestWithParam<SpecCase> {};

TEST_P(ParseSpecTest, ReadsTheSpecsOfTheWindows) {
    const auto &c = GetParam();
    const auto spec = ParseConstraintSpec(c.spec);
    EXPECT_EQ(spec.type, c.type);
    EXPECT_EQ(spec.minimum, c.minimum);
    EXPECT_EQ(spec.maximum, c.maximum);
    EXPECT_EQ(spec.maxLength, c.maxLength);
    EXPECT_EQ(spec.lengthFlags, c.lengthFlags);
    EXPECT_EQ(spec.addressKind, c.addressKind);
    // No row of the table uses 'Z', 'e' or 'w', so these three stay at zero; the plain test below
    // covers them.
    EXPECT_EQ(spec.useValidator, 0);
    EXPECT_EQ(spec.nextFieldChar, 0);
    EXPECT_EQ(spec.width, 0);
}

// The 'x' separates the bounds, so the minus in "n-1x255" is a sign. Without a range, 'i' takes
// the 32-bit signed limits and 'u' the unsigned ones, while an explicit range may exceed them, as
// 4294967295 does for 'i'. "n0.5" replaces just the lower bound. Options follow each other without
// a separator: "Mul12" is a unicast MAC address followed by a length of 12. A repeated flag adds
// nothing, so "l8aa" still gives 1.
INSTANTIATE_TEST_SUITE_P(
    WindowSpecs, ParseSpecTest,
    ::testing::Values(SpecCase{"%i{n1x65535l5}", 'i', 1, 65535, 5, 0, 0},
                      SpecCase{"%i{n0x65535l5a}", 'i', 0, 65535, 5, 1, 0},
                      SpecCase{"%i{n0x4294967295l10}", 'i', 0, 4294967295.0, 10, 0, 0},
                      SpecCase{"%i{n-1x255l3}", 'i', -1, 255, 3, 0, 0},
                      SpecCase{"%i{n1x4094}", 'i', 1, 4094, 0, 0, 0},
                      SpecCase{"%s{l32}", 's', kDoubleMin, kDoubleMax, 32, 0, 0},
                      SpecCase{"%s{l4f}", 's', kDoubleMin, kDoubleMax, 4, 2, 0},
                      SpecCase{"%s{l32f}", 's', kDoubleMin, kDoubleMax, 32, 2, 0},
                      SpecCase{"%h{l32f}", 'h', kDoubleMin, kDoubleMax, 32, 2, 0},
                      SpecCase{"%s{I}", 's', kDoubleMin, kDoubleMax, 0, 0, 1},
                      SpecCase{"%s{M}", 's', kDoubleMin, kDoubleMax, 0, 0, 5},
                      SpecCase{"%s{n64x1024000}", 's', 64, 1024000, 0, 0, 0},
                      SpecCase{"%i{}", 'i', -2147483648.0, 2147483647.0, 0, 0, 0},
                      SpecCase{"%s", 's', kDoubleMin, kDoubleMax, 0, 0, 0},
                      SpecCase{"%i", 'i', -2147483648.0, 2147483647.0, 0, 0, 0},
                      SpecCase{"%u", 'u', 0, 4294967295.0, 0, 0, 0},
                      SpecCase{"%f{n0.5}", 'f', 0.5, kDoubleMax, 0, 0, 0},
                      SpecCase{"%s{l8anf}", 's', kDoubleMin, kDoubleMax, 8, 7, 0},
                      SpecCase{"%s{l8aa}", 's', kDoubleMin, kDoubleMax, 8, 1, 0},
                      SpecCase{"%s{I6}", 's', kDoubleMin, kDoubleMax, 0, 0, 1},
                      SpecCase{"%s{Im}", 's', kDoubleMin, kDoubleMax, 0, 0, 2},
                      SpecCase{"%s{I6m}", 's', kDoubleMin, kDoubleMax, 0, 0, 2},
                      SpecCase{"%s{Mm}", 's', kDoubleMin, kDoubleMax, 0, 0, 6},
                      SpecCase{"%h{Mul12}", 'h', kDoubleMin, kDoubleMax, 12, 0, 7}));

// The character right after "%n" is the list delimiter and stands before the braces; the braces
// themselves may be missing, as in "%n;".
TEST(ParseSpecTest, ReadsDelimiterNextFieldWidthAndValidator) {
    const auto list = ParseConstraintSpec("%n,{n1x64l10Z}");
    EXPECT_EQ(list.type, 'n');
    EXPECT_EQ(list.delimiter, ',');
    EXPECT_EQ(list.minimum, 1);
    EXPECT_EQ(list.maximum, 64);
    EXPECT_EQ(list.useValidator, 1);

    const auto octet = ParseConstraintSpec("%i{n0x255l3e.w40}");
    EXPECT_EQ(octet.nextFieldChar, '.');
    EXPECT_EQ(octet.width, 40);
    EXPECT_EQ(octet.maxLength, 3);

    EXPECT_EQ(ParseConstraintSpec("%n;").delimiter, ';');
}

TEST(ParseSpecTest, RefusesBrokenSpecsWithCode2) {
    ResetMessageTables();
    // Among the rows are a missing percent sign or type, 'n' without a delimiter, unbalanced
    // braces, options without their number, ranges with another separator than 'x', and a length
    // too large for 32 bits. Four flags after one length are refused, although two equal ones pass
    // in the table above.
    for (const char *bad : {"", "%", "i{n1}", "%x", "%I", "%n", "%i{", "%i}", "%i{n1", "%i n1}",
                            "%i{q}", "%i{n}", "%i{nx5}", "%i{n1-2}", "%i{n1..2}", "%i{l}",
                            "%i{la}", "%i{w}", "%i{e}", "%i{Z1}", "%s{l4ffff}", "%s{Mx}",
                            "%i{l99999999999}", "%i{n1}}"}) {
        SCOPED_TRACE(bad);
        try {
            ParseConstraintSpec(bad);
            ADD_FAILURE() << "accepted";
        } catch (const VnSNMPException &e) {
            EXPECT_EQ(e.code(), -2);
            EXPECT_STREQ(e.what(), " Bad format specifier of edit's constraint!");
        }
    }
}

TEST(SplitFormatsTest, CutsBeforeEveryPercentButTheFirst) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitConstraintFormats("%i{n0x255l3e.}%i{n0x255l3e.}%i{n0x255l3}"),
              (V{"%i{n0x255l3e.}", "%i{n0x255l3e.}", "%i{n0x255l3}"}));
    EXPECT_EQ(SplitConstraintFormats("%s{l32}"), V{"%s{l32}"});
    // The percent sign at the very start does not cut; the second one does. This leaves "%" as a
    // piece of its own, which the parser refuses.
    EXPECT_EQ(SplitConstraintFormats("%%i"), (V{"%", "%i"}));
    EXPECT_EQ(SplitConstraintFormats(""), V{});
}

// --- Typing filter ---------------------------------------------------------

struct TypingCase {
    const char *spec;
    // The whole text as it stands after the keystroke, not the typed character alone.
    const char *text;
    VnTypingDecision::Action action;
    std::size_t position; // for the removing actions
    bool advance;
};

class TypingTest : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypingTest, DecidesWhatHappensToTheNewText) {
    const auto &c = GetParam();
    const auto decision = DecideTyping(ParseConstraintSpec(c.spec), c.text);
    EXPECT_EQ(decision.action, c.action);
    EXPECT_EQ(decision.advance, c.advance);
    if (c.action == VnTypingDecision::RejectCharacter || c.action == VnTypingDecision::NextField) {
        EXPECT_EQ(decision.position, c.position);
        std::string expected = c.text;
        // Takes out one byte, which equals one character because the table is pure ASCII; longer
        // characters have their own test.
        expected.erase(c.position, 1);
        EXPECT_EQ(decision.correctedText, expected);
    }
}

using A = VnTypingDecision;
// The first offending character is the one reported: in "1,,2" the second comma at offset 2, in
// "1.2.5" the second point at offset 3. "10." would fail the digit rule of 'i', but its point is
// the next-field character and so moves on instead. "1234x" has five characters and still does not
// advance, since the text is rejected.
INSTANTIATE_TEST_SUITE_P(
    Filter, TypingTest,
    ::testing::Values(
        // special and empty texts are left alone, even where the type refuses them
        TypingCase{"%i{n1x65535l5}", "(NULL)", A::Nothing, 0, false},
        TypingCase{"%u", "(NOTDONE)", A::Nothing, 0, false},
        TypingCase{"%i{l5a}", "", A::Nothing, 0, false},
        // 'i': digits, minus only in front
        TypingCase{"%i{n1x65535l5}", "12a4", A::RejectCharacter, 2, false},
        TypingCase{"%i", "-12", A::Accept, 0, false},
        TypingCase{"%i", "1-2", A::RejectCharacter, 1, false},
        TypingCase{"%i", "1.5", A::RejectCharacter, 1, false},
        // 'u': digits only
        TypingCase{"%u", "-1", A::RejectCharacter, 0, false},
        // 'f': one point, minus in front
        TypingCase{"%f", "-1.25", A::Accept, 0, false},
        TypingCase{"%f", "1.2.5", A::RejectCharacter, 3, false},
        TypingCase{"%f", "1e5", A::RejectCharacter, 1, false},
        // 'h': hex digits in either case
        TypingCase{"%h{l32f}", "09afAF", A::Accept, 0, false},
        TypingCase{"%h", "0g", A::RejectCharacter, 1, false},
        // 'n': delimiter neither first nor doubled
        TypingCase{"%n,", "1,2,30", A::Accept, 0, false},
        TypingCase{"%n,", ",1", A::RejectCharacter, 0, false},
        TypingCase{"%n,", "1,,2", A::RejectCharacter, 2, false},
        TypingCase{"%n,", "1;2", A::RejectCharacter, 1, false},
        // 's': anything
        TypingCase{"%s{l32}", "a-Z .%", A::Accept, 0, false},
        // next-field character wins over the type filter
        TypingCase{"%i{n0x255l3e.}", "10.", A::NextField, 2, false},
        TypingCase{"%s{e/}", "ab/c/", A::NextField, 2, false},
        // auto-advance only with 'a', a length and the length reached
        TypingCase{"%i{n0x65535l5a}", "1234", A::Accept, 0, false},
        TypingCase{"%i{n0x65535l5a}", "12345", A::Accept, 0, true},
        TypingCase{"%i{n1x65535l5}", "12345", A::Accept, 0, false},
        TypingCase{"%i{n0x65535l5a}", "1234x", A::RejectCharacter, 4, false}));

TEST(TypingTest, RemovesAWholeCharacterOfAUtf8Text) {
    // The two bytes C3 A9 are one character at offsets 2 and 3. The literal is split because the
    // '3' would otherwise be read as a further hex digit of the escape.
    const auto decision = DecideTyping(ParseConstraintSpec("%i"), "12\xC3\xA9" "3");
    EXPECT_EQ(decision.action, VnTypingDecision::RejectCharacter);
    EXPECT_EQ(decision.position, 2u);
    EXPECT_EQ(decision.correctedText, "123");
}

TEST(TypingTest, AutoAdvanceCountsCharactersNotBytes) {
    const auto spec = ParseConstraintSpec("%s{l3a}");
    // Three characters in six bytes reach the length of 3. Two characters take four bytes, which a
    // byte count would already have taken as full.
    EXPECT_TRUE(DecideTyping(spec, "\xC3\xA9\xC3\xA9\xC3\xA9").advance);
    EXPECT_FALSE(DecideTyping(spec, "\xC3\xA9\xC3\xA9").advance);
}

// --- Exit check ------------------------------------------------------------

class ExitCheckTest : public ::testing::TestWithParam<std::tuple<const char *, const char *, const char *>> {
protected:
    // The expected texts are the built-in ones, so a table loaded by another test has to be
    // dropped first. Plain TESTs that share the suite name do not use this class and do not run
    // this step.
    void SetUp() override { ResetMessageTables(); }
};

// Typed as a pointer to char so that make_tuple deduces the tuple's element type from it; a bare
// nullptr would deduce another type.
constexpr const char *kOk = nullptr; // accepted

TEST_P(ExitCheckTest, AcceptsOrRefusesWithTheFilledMessage) {
    const auto [spec, text, message] = GetParam();
    const auto result = CheckConstraintOnExit(ParseConstraintSpec(spec), text);
    if (message == kOk) {
        EXPECT_EQ(result.outcome, VnExitCheckResult::Accept) << result.message;
    } else {
        EXPECT_EQ(result.outcome, VnExitCheckResult::Fail);
        EXPECT_EQ(result.message, message);
    }
}

// Both bounds are included: for 1 to 65535 the values 1 and 65535 pass, 0 and 70000 do not. Values
// just past the 32-bit limits, such as 4294967296 and -2147483649, must be seen as out of range
// rather than wrap into it.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ExitCheckTest,
    ::testing::Values(
        std::make_tuple("%i{n1x65535l5}", "70000", " Please enter a number between 1 and 65535!"),
        std::make_tuple("%i{n1x65535l5}", "0", " Please enter a number between 1 and 65535!"),
        std::make_tuple("%i{n1x65535l5}", "1", kOk),
        std::make_tuple("%i{n1x65535l5}", "65535", kOk),
        std::make_tuple("%i{n-1x255l3}", "-2", " Please enter a number between -1 and 255!"),
        std::make_tuple("%i{n-1x255l3}", "-1", kOk),
        std::make_tuple("%f{n0.5x2.25}", "2.5", " Please enter a number between 0.5 and 2.25!"),
        std::make_tuple("%i{n0x4294967295l10}", "4294967296",
                        " Please enter a number between 0 and 4294967295!"),
        std::make_tuple("%u", "4294967295", kOk),
        // a lone minus sign is no number: the range message, no conversion error
        std::make_tuple("%i{n1x4094}", "-", " Please enter a number between 1 and 4094!"),
        std::make_tuple("%i", "-2147483649",
                        " Please enter a number between -2147483648 and 2147483647!"),
        // the default range of 'f' starts at the smallest positive double
        std::make_tuple("%f", "0",
                        " Please enter a number between 2.2250738585072014e-308 and "
                        "1.7976931348623157e+308!")));

// An 'n' behind the length forbids an empty text, whereas an 'n' with numbers is a range;
// "n1x4094l4n" has both. A plain length is an inclusive limit counted in characters: "l4" takes
// four accented letters, which are eight bytes, and refuses five letters. With 'f' the length must
// match exactly.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExitCheckTest,
    ::testing::Values(
        std::make_tuple("%s{l32}", "", kOk),
        std::make_tuple("%s{l32n}", "", " Empty value is not allowed!"),
        std::make_tuple("%i{n1x4094l4n}", "", " Empty value is not allowed!"),
        std::make_tuple("%s{l4f}", "ABC", " Please enter a string whose length is 4!"),
        std::make_tuple("%s{l4f}", "ABCD", kOk),
        std::make_tuple("%s{l4}", "ABCDE", " Please enter a string whose length is less than 4!"),
        std::make_tuple("%s{l4}", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", kOk),
        std::make_tuple("%h{l32f}", "00ff", " Please enter a hex string whose length is 32!"),
        std::make_tuple("%h{l2}", "abc", " Please enter a hex string whose length is less than 2!"),
        std::make_tuple("%s", "anything at all", kOk),
        // 'n' on an 's' edit is a range the exit check of strings does not use
        std::make_tuple("%s{n64x1024000}", "1", kOk)));

// Here the length counts numbers, not characters: "1,2,10" has six characters and passes 'l3'.
// "5," is read as 5 and 0, and 0 lies below 1. The fractions of "10.9" and of the bounds 1.5 and
// 10.5 are cut, giving 10, 1 and 10. The last number is 2 to the power 64 plus 1 and would become
// 1, a value in range, if it wrapped.
INSTANTIATE_TEST_SUITE_P(
    NumberLists, ExitCheckTest,
    ::testing::Values(
        std::make_tuple("%n,{n1x10l3}", "1,2,10", kOk),
        std::make_tuple("%n,{n1x10l3}", "1,2,3,4",
                        " Please enter a delimited number string with delimiter ','.\n"
                        "Here,the count of the number is less than 3!"),
        std::make_tuple("%n,{n1x10l3f}", "1,2",
                        " Please enter a delimited number string with delimiter ','.\n"
                        "Here,the count of the number is equal to 3!"),
        std::make_tuple("%n;{n1x10}", "1;11",
                        " Please enter a delimited number string with delimiter ';'.\n"
                        "Here,each number is between 1 and 10!"),
        // an empty field reads as 0; a fraction is dropped; bounds are whole numbers
        std::make_tuple("%n,{n1x10}", "5,",
                        " Please enter a delimited number string with delimiter ','.\n"
                        "Here,each number is between 1 and 10!"),
        std::make_tuple("%n,{n1x10}", "10.9", kOk),
        std::make_tuple("%n,{n1.5x10.5}", "1,10", kOk),
        // default bounds: 0 up to the largest double, as whole numbers
        std::make_tuple("%n,", "0,4294967296", kOk),
        // an over-long number never wraps into range
        std::make_tuple("%n,{n0x100}", "18446744073709551617",
                        " Please enter a delimited number string with delimiter ','.\n"
                        "Here,each number is between 0 and 100!")));

// An IP address of 16 characters with leading zeros passes, one of 17 does not. A multicast one
// begins with 224 to 239. MAC addresses take '-', '.' or no separator, but no ':'. The lowest bit
// of the first byte tells group from single addresses: 0b is 1011 in binary and multicast, 0a is
// 1010 and not. All ones is refused as multicast and all zeros as unicast, although their lowest
// bits would fit.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ExitCheckTest,
    ::testing::Values(
        std::make_tuple("%s{I}", "10.1.1.1", kOk),
        std::make_tuple("%s{I}", "10.1.1.256", " Please enter a valid IP address!"),
        std::make_tuple("%s{I}", "10.1.1", " Please enter a valid IP address!"),
        std::make_tuple("%s{I}", "10.1.1.1.1", " Please enter a valid IP address!"),
        std::make_tuple("%s{I}", "10.x.1.1", " Please enter a valid IP address!"),
        // the last part not being a number is a bad address, not a conversion error
        std::make_tuple("%s{I}", "10.1.1.x", " Please enter a valid IP address!"),
        std::make_tuple("%s{I}", "10.1.1.", " Please enter a valid IP address!"),
        std::make_tuple("%s{I}", "-1.1.1.1", " Please enter a valid IP address!"),
        std::make_tuple("%s{I}", "010.001.001.0001", kOk), // 16 characters
        std::make_tuple("%s{I}", "010.001.001.00001", " Please enter a valid IP address!"),
        std::make_tuple("%s{Im}", "224.0.0.1", kOk),
        std::make_tuple("%s{Im}", "239.255.255.255", kOk),
        std::make_tuple("%s{Im}", "223.1.1.1", " Please enter a valid multicast IP address!"),
        std::make_tuple("%s{Im}", "240.1.1.1", " Please enter a valid multicast IP address!"),
        std::make_tuple("%s{Im}", "224.1.1.y", " Please enter a valid multicast IP address!"),
        std::make_tuple("%s{M}", "00-1B-21-3C-4D-5E", kOk),
        std::make_tuple("%s{M}", "00.1b.21.3c.4d.5e", kOk),
        std::make_tuple("%s{M}", "001B213C4D5E", kOk),
        std::make_tuple("%s{M}", "00:1B:21:3C:4D:5E", " Please enter a valid MAC address!"),
        std::make_tuple("%s{M}", "00-1B-21-3C-4D", " Please enter a valid MAC address!"),
        std::make_tuple("%s{M}", "00-1B-21-3C-4D-5", " Please enter a valid MAC address!"),
        std::make_tuple("%s{M}", "001B213C4D5", " Please enter a valid MAC address!"),
        std::make_tuple("%s{M}", "001B213C4D5G", " Please enter a valid MAC address!"),
        std::make_tuple("%s{Mm}", "01-00-5E-00-00-01", kOk),
        std::make_tuple("%s{Mm}", "0b005e000001", kOk),
        std::make_tuple("%s{Mm}", "00-00-5E-00-00-01", " Please enter a valid multicast MAC address!"),
        std::make_tuple("%s{Mm}", "0a005e000001", " Please enter a valid multicast MAC address!"),
        std::make_tuple("%s{Mm}", "FF-FF-FF-FF-FF-FF", " Please enter a valid multicast MAC address!"),
        std::make_tuple("%s{Mm}", "ffffffffffff", " Please enter a valid multicast MAC address!"),
        std::make_tuple("%s{Mm}", "010000000000", " Please enter a valid multicast MAC address!"),
        std::make_tuple("%s{Mm}", "010000000001", kOk),
        std::make_tuple("%s{Mm}", "01:00:5E:00:00:01", " Please enter a valid multicast MAC address!"),
        std::make_tuple("%s{Mu}", "00-1B-21-3C-4D-5E", kOk),
        std::make_tuple("%s{Mu}", "000000000001", kOk),
        std::make_tuple("%s{Mu}", "000000000000", " Please enter a valid unicast MAC address!"),
        std::make_tuple("%s{Mu}", "00-00-00-00-00-00", " Please enter a valid unicast MAC address!"),
        std::make_tuple("%s{Mu}", "0f1b213c4d5e", " Please enter a valid unicast MAC address!"),
        std::make_tuple("%s{Mu}", "01-00-5E-00-00-01", " Please enter a valid unicast MAC address!"),
        std::make_tuple("%s{Mu}", "zz1b213c4d5e", " Please enter a valid unicast MAC address!"),
        // an address kind replaces the length test
        std::make_tuple("%s{l4fI}", "10.1.1.1", kOk)));

TEST(ExitCheckTest, SpecialTextsAreNeverChecked) {
    for (const char *spec : {"%i{n1x65535l5}", "%s{l4fn}", "%s{I}", "%n,{l1}"})
        for (const char *text : {"(NULL)", "(NOTDONE)"}) {
            // "(NULL)" has six characters where 'l4f' asks for four, and it is no address either,
            // yet no rule is applied. Ignore keeps this apart from Accept, the outcome of a text
            // that passed.
            const auto result = CheckConstraintOnExit(ParseConstraintSpec(spec), text);
            EXPECT_EQ(result.outcome, VnExitCheckResult::Ignore) << spec << " " << text;
        }
}

TEST(ExitCheckTest, ValidatorDecidesOnlyWhenAskedFor) {
    int calls = 0;
    const auto refuse = [&] { ++calls; return false; };
    const auto accept = [&] { ++calls; return true; };

    const auto withZ = ParseConstraintSpec("%i{n1x10Z}");
    auto result = CheckConstraintOnExit(withZ, "5", refuse);
    EXPECT_EQ(result.outcome, VnExitCheckResult::Fail);
    EXPECT_TRUE(result.message.empty());
    // the validator overrides the range test
    EXPECT_EQ(CheckConstraintOnExit(withZ, "99", accept).outcome, VnExitCheckResult::Accept);
    EXPECT_EQ(calls, 2);

    // empty and special texts are settled before the validator
    EXPECT_EQ(CheckConstraintOnExit(withZ, "", refuse).outcome, VnExitCheckResult::Accept);
    EXPECT_EQ(CheckConstraintOnExit(withZ, "(NULL)", refuse).outcome, VnExitCheckResult::Ignore);
    EXPECT_EQ(calls, 2);

    // without 'Z' the validator is not consulted, and 'Z' without one falls back
    EXPECT_EQ(CheckConstraintOnExit(ParseConstraintSpec("%i{n1x10}"), "5", refuse).outcome,
              VnExitCheckResult::Accept);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(CheckConstraintOnExit(withZ, "99").message,
              " Please enter a number between 1 and 10!");
}

TEST(ExitCheckTest, MessagesComeFromTheReplaceableTable) {
    ResetMessageTables();
    TempDir dir;
    // The range message is the ninth line, so eight lines have to precede it. [MIN] occurs twice
    // and both are filled in: with 1 to 5 the text becomes "From 1 to 5, 1 at least".
    const auto file = dir.Write("common.err", "m0\nm1\nm2\nm3\nm4\nm5\nm6\nm7\n"
                                              "From [MIN] to [MAX], [MIN] at least\n");
    ASSERT_TRUE(LoadMessageTable(VnMessageTable::Common, file));
    EXPECT_EQ(CheckConstraintOnExit(ParseConstraintSpec("%i{n1x5}"), "9").message,
              "From 1 to 5, 1 at least");
    // The tables are shared by the whole process, so the replaced text would otherwise reach tests
    // that run after this one.
    ResetMessageTables();
}

// The shortest text that reads back as the same double: whole numbers have no decimal point, and
// 0.1 stays "0.1" though the stored value is only close to it. The range messages above show their
// bounds in this form.
TEST(ShortestRealTextTest, WritesRoundTripTexts) {
    EXPECT_EQ(ShortestRealText(1), "1");
    EXPECT_EQ(ShortestRealText(65535), "65535");
    EXPECT_EQ(ShortestRealText(-1), "-1");
    EXPECT_EQ(ShortestRealText(0.5), "0.5");
    EXPECT_EQ(ShortestRealText(0.1), "0.1");
    EXPECT_EQ(ShortestRealText(4294967295.0), "4294967295");
}

} // namespace
