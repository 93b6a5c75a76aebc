/*
 * Tests the conversions between the text held in a variable list entry and its two outside forms:
 * the typed wire value of a binding and the dotted sub-identifiers of a row index. VbToValue and
 * DecodeIndexValue write the entry's text, while ValueToVb and EncodeIndexValue read it, so a test
 * sets or checks Item(0).value around the call. The entry's syntax number selects the conversion,
 * and its access flags and option list alter it. Receiving is lenient and falls back to
 * hexadecimal or "(NULL)", whereas sending and encoding refuse bad text with -518.
 */
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnSNMPValue.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace std::string_literals;

// The test framework finds this printer by argument-dependent lookup, so it must stand in the
// namespace of VnWireValue and not in the unnamed one below. PrintToString escapes unprintable
// bytes, which keeps failure messages readable.
void PrintTo(const VnWireValue &w, std::ostream *os) {
    *os << "{type " << static_cast<int>(w.type) << ", integer " << w.integer << ", counter64 " << w.counter64
        << ", bytes " << ::testing::PrintToString(w.bytes) << ", oid " << ::testing::PrintToString(w.oid) << "}";
}

namespace {

using W = VnWireValue;
const W kNull = W::MakeNull();
W Int(int64_t v) { return W::MakeInteger(v); }
W Octets(std::string b) { return W::MakeOctets(VnWireType::OctetString, std::move(b)); }
// The s suffix keeps the zero bytes, at which a plain literal would be cut off. The first two
// octets are the year, 0x07D9 = 2009, then come month 3, day 7, 8:05, seconds, tenths, and the
// offset as a sign, 8 hours and 0 minutes: eleven octets in all.
const std::string kDateOctets = "\x07\xD9\x03\x07\x08\x05\x00\x00+\x08\x00"s;
const std::string kIpv6Octets = "\xFE\x80\x00\x00\x00\x00\x00\x00\x02\x11\x22\xFF\xFE\x33\x44\x55"s;
// Doubles travel with the least significant byte first: read backwards, the bytes are
// 0x3FF8000000000000, which is 1.5.
const std::string kOnePointFive = "\x00\x00\x00\x00\x00\x00\xF8\x3F"s;         // 1.5
// The whole part counts days and the fraction is the time of day, so 40000.5 is noon on
// 2009/07/06, as the cases below show.
const std::string kDay40000AndAHalf = "\x00\x00\x00\x00\x10\x88\xE3\x40"s;     // 40000.5

// A one-entry list, the entry under test being a key column when asked.
VnSNMPVarList OneEntry(int32_t syntax, bool impliedKey = false, const VnOptionList *options = nullptr) {
    VnSNMPVarList list(nullptr, MVT_UMV, 1);
    // Being an implied key is a flag on the entry, not an argument of the index functions, so it
    // has to be set when the entry is appended.
    list.AppendVar("1.3.6.1.4.1.99.1.1", "entry", syntax,
                   VN_ACCESS_READWRITE | (impliedKey ? VN_ACCESS_IMPLIED : 0), options);
    return list;
}

// Returns 0 when nothing is thrown, so a call that wrongly succeeds fails the comparison with a
// negative code. Exceptions of other types pass through and fail the test.
int LibraryCodeOf(const std::function<void()> &action) {
    try {
        action();
    } catch (const VnSNMPException &e) {
        return e.code();
    }
    return 0;
}

// ---- received values ------------------------------------------------------

struct ReceiveCase : kxt_test::NamedCase {
    int32_t syntax;
    W wire;
    const char *text;
};

class VbToValueTest : public ::testing::TestWithParam<ReceiveCase> {};

TEST_P(VbToValueTest, StoresTheTextForm) {
    const auto &c = GetParam();
    auto list = OneEntry(c.syntax);
    VbToValue(list, 0, c.wire);
    EXPECT_EQ(list.Item(0).value, c.text);
}

// Time ticks are hundredths of a second: 8640100 is one day (8640000) plus 100, hence "1 day
// 0:00:01.00". A counter sent as -1 is taken modulo 2^32 and gives 4294967295. For an inet address
// the length decides: 4 octets give dotted text, 16 give hexadecimal. Octets of the wrong length
// for an IP address, date or double are shown in hexadecimal, as is a day count too large for the
// calendar. A date with offset +0:0 or with only eight octets is shown without an offset.
INSTANTIATE_TEST_SUITE_P(
    EverySyntax, VbToValueTest,
    ::testing::Values(
        ReceiveCase{"BooleanTrue", 1, Int(5), "true"},
        ReceiveCase{"BooleanFalse", 1, Int(0), "false"},
        ReceiveCase{"Integer", 2, Int(-42), "-42"},
        ReceiveCase{"BitString", 3, Octets("\xE8\x00"s), "E800"},
        ReceiveCase{"OctetString", 4, Octets("\x0A\x1B"), "0A1B"},
        ReceiveCase{"NullSyntax", 5, Int(3), "(NULL)"},
        ReceiveCase{"ObjectId", 6, W::MakeObjectId({1, 3, 6, 1, 2, 1}), "1.3.6.1.2.1"},
        ReceiveCase{"IpAddress", 64, W::MakeOctets(VnWireType::IpAddress, "\x0A\x01\x01\x05"), "10.1.1.5"},
        ReceiveCase{"Counter", 65, W::MakeUnsigned(VnWireType::Counter32, 4294967295u), "4294967295"},
        ReceiveCase{"Gauge", 66, W::MakeUnsigned(VnWireType::Gauge32, 7), "7"},
        ReceiveCase{"TimeTicks", 67, W::MakeUnsigned(VnWireType::TimeTicks, 8640100), "1 day 0:00:01.00"},
        ReceiveCase{"Opaque", 68, W::MakeOctets(VnWireType::Opaque, "\x01\x02"), "0102"},
        ReceiveCase{"NsapAddress", 69, W::MakeOctets(VnWireType::IpAddress, "\xC0\xA8\x00\x01"s), "192.168.0.1"},
        ReceiveCase{"Counter64", 70, W::MakeCounter64(18446744073709551615ull), "18446744073709551615"},
        ReceiveCase{"UInteger", 71, W::MakeUnsigned(VnWireType::UInteger32, 9), "9"},
        ReceiveCase{"Double", 72, Octets(kOnePointFive), "1.5"},
        ReceiveCase{"MacAddress", 73, Octets("\x00\x11\x22\x33\x44\x55"s), "001122334455"},
        ReceiveCase{"DateTime", 74, Octets(kDateOctets), "2009-3-7,8:5:0.0,+8:0"},
        ReceiveCase{"DateTimeZeroOffset", 74, Octets("\x07\xD9\x03\x07\x08\x05\x00\x00+\x00\x00"s), "2009-3-7,8:5:0.0"},
        ReceiveCase{"DateTimeOfEightOctets", 74, Octets("\x07\xD9\x03\x07\x08\x05\x00\x00"s), "2009-3-7,8:5:0.0"},
        ReceiveCase{"DayCount", 75, Octets(kDay40000AndAHalf), "2009/07/06 12:00:00"},
        ReceiveCase{"DisplayString", 76, Octets("Port 1"), "Port 1"},
        ReceiveCase{"Ipv6Address", 77, Octets(kIpv6Octets), "FE800000000000000211" "22FFFE334455"},
        ReceiveCase{"BitList", 78, Octets("\xE8"s), "E8"},
        ReceiveCase{"InetAddressOfFour", 81, Octets("\x0A\x00\x00\x01"s), "10.0.0.1"},
        ReceiveCase{"InetAddressOfSixteen", 81, Octets(kIpv6Octets), "FE800000000000000211" "22FFFE334455"},
        ReceiveCase{"Bool8", 193, Int(1), "true"},
        ReceiveCase{"Int8", 194, Int(-5), "-5"},
        ReceiveCase{"Uint16", 198, Int(65535), "65535"},
        // Whatever arrives is shown without harm.
        ReceiveCase{"CounterFromNegativeInteger", 65, Int(-1), "4294967295"},
        ReceiveCase{"IntegerFromOctets", 2, Octets("ab"), "(NULL)"},
        ReceiveCase{"IpAddressOfThreeBytes", 64, W::MakeOctets(VnWireType::IpAddress, "\x0A\x01\x01"), "0A0101"},
        ReceiveCase{"DateTimeOfFiveOctets", 74, Octets("\x07\xD9\x03\x07\x08"s), "07D9030708"},
        ReceiveCase{"DoubleOfFourOctets", 72, Octets("\x01\x02\x03\x04"), "01020304"},
        ReceiveCase{"DayCountOutOfCalendar", 75, Octets("\xFF\xFF\xFF\xFF\xFF\xFF\xEF\x7F"s), "FFFFFFFFFFFFEF7F"},
        ReceiveCase{"InetAddressEmpty", 81, Octets(""), "(NULL)"},
        ReceiveCase{"EmptyObjectId", 6, W::MakeObjectId({}), "(NULL)"},
        ReceiveCase{"DisplayStringEmpty", 76, Octets(""), ""}),
    kxt_test::CaseName);

// Exceptions and null bindings carry no value: "(NULL)", except that the
// hex syntaxes show no octets and a display string no characters.
struct NoValueCase : kxt_test::NamedCase {
    int32_t syntax;
    const char *text;
};

class VbToValueNoValueTest : public ::testing::TestWithParam<NoValueCase> {};

TEST_P(VbToValueNoValueTest, ExceptionsAndNullGiveNoValue) {
    const auto &c = GetParam();
    for (const VnWireType type : {VnWireType::Null, VnWireType::NoSuchObject, VnWireType::NoSuchInstance,
                                  VnWireType::EndOfMibView}) {
        auto list = OneEntry(c.syntax);
        // The old text has to be replaced in every case, since a reader would otherwise take it
        // for the answer just received.
        list.Item(0).value = "old";
        VbToValue(list, 0, W::MakeException(type));
        EXPECT_EQ(list.Item(0).value, c.text) << "wire type " << static_cast<int>(type);
    }
}

// Syntax 81 gives "(NULL)" although its long form is hexadecimal, unlike 77, which gives an empty
// text. The same holds for the date and number syntaxes that travel as octets (72, 74 and 75).
INSTANTIATE_TEST_SUITE_P(
    EverySyntax, VbToValueNoValueTest,
    ::testing::Values(NoValueCase{"Boolean", 1, "(NULL)"}, NoValueCase{"Integer", 2, "(NULL)"},
                      NoValueCase{"BitString", 3, ""}, NoValueCase{"OctetString", 4, ""},
                      NoValueCase{"NullSyntax", 5, "(NULL)"}, NoValueCase{"ObjectId", 6, "(NULL)"},
                      NoValueCase{"IpAddress", 64, "(NULL)"}, NoValueCase{"Counter", 65, "(NULL)"},
                      NoValueCase{"Gauge", 66, "(NULL)"}, NoValueCase{"TimeTicks", 67, "(NULL)"},
                      NoValueCase{"Opaque", 68, ""}, NoValueCase{"NsapAddress", 69, "(NULL)"},
                      NoValueCase{"Counter64", 70, "(NULL)"}, NoValueCase{"UInteger", 71, "(NULL)"},
                      NoValueCase{"Double", 72, "(NULL)"}, NoValueCase{"MacAddress", 73, ""},
                      NoValueCase{"DateTime", 74, "(NULL)"}, NoValueCase{"DayCount", 75, "(NULL)"},
                      NoValueCase{"DisplayString", 76, ""}, NoValueCase{"Ipv6Address", 77, ""},
                      NoValueCase{"BitList", 78, ""}, NoValueCase{"InetAddress", 81, "(NULL)"},
                      NoValueCase{"Bool8", 193, "(NULL)"}, NoValueCase{"Int8", 194, "(NULL)"},
                      NoValueCase{"Uint8", 195, "(NULL)"}, NoValueCase{"Bool16", 196, "(NULL)"},
                      NoValueCase{"Int16", 197, "(NULL)"}, NoValueCase{"Uint16", 198, "(NULL)"}),
    kxt_test::CaseName);

// ---- values to send -------------------------------------------------------

struct SendCase : kxt_test::NamedCase {
    int32_t syntax;
    const char *text;
    W wire;
};

class ValueToVbTest : public ::testing::TestWithParam<SendCase> {};

TEST_P(ValueToVbTest, BuildsTheBinding) {
    const auto &c = GetParam();
    auto list = OneEntry(c.syntax);
    list.Item(0).value = c.text;
    EXPECT_EQ(ValueToVb(list, 0), c.wire);
}

// "3 days, 1:02:03.04" becomes 3 * 8640000 + 372304 = 26292304 ticks. An odd count of hex digits
// is filled with a zero in front, so "ABC" is 0A BC. The part "010" of an address is decimal 10,
// not octal 8. Parts missing from a date become zero, with a +0:0 offset. Any boolean text other
// than "true" in these rows sends 0, and "(NULL)" sends a null binding whatever the syntax.
INSTANTIATE_TEST_SUITE_P(
    EverySyntax, ValueToVbTest,
    ::testing::Values(
        SendCase{"BooleanTrue", 1, "true", Int(1)},
        SendCase{"BooleanOther", 1, "yes", Int(0)},
        SendCase{"Integer", 2, " -2147483648 ", Int(INT32_MIN)},
        SendCase{"BitString", 3, "E8 00", Octets("\xE8\x00"s)},
        SendCase{"OctetStringOddDigits", 4, "ABC", Octets("\x0A\xBC"s)},
        SendCase{"NullSyntax", 5, "anything", kNull},
        SendCase{"ObjectId", 6, ".1.3.6.1", W::MakeObjectId({1, 3, 6, 1})},
        SendCase{"IpAddressDecimalNotOctal", 64, "10.010.1.1", W::MakeOctets(VnWireType::IpAddress, "\x0A\x0A\x01\x01")},
        SendCase{"Counter", 65, "4294967295", W::MakeUnsigned(VnWireType::Counter32, 4294967295u)},
        SendCase{"Gauge", 66, "0", W::MakeUnsigned(VnWireType::Gauge32, 0)},
        SendCase{"TimeTicks", 67, "3 days, 1:02:03.04", W::MakeUnsigned(VnWireType::TimeTicks, 26292304)},
        SendCase{"Opaque", 68, "0102", W::MakeOctets(VnWireType::Opaque, "\x01\x02")},
        SendCase{"NsapAddress", 69, "192.168.0.1", W::MakeOctets(VnWireType::IpAddress, "\xC0\xA8\x00\x01"s)},
        SendCase{"Counter64", 70, "18446744073709551615", W::MakeCounter64(18446744073709551615ull)},
        SendCase{"UInteger", 71, "9", W::MakeUnsigned(VnWireType::UInteger32, 9)},
        SendCase{"Double", 72, "1.5", Octets(kOnePointFive)},
        SendCase{"MacAddressWithDashes", 73, "00-1B-21-3C-4D-5E", Octets("\x00\x1B\x21\x3C\x4D\x5E"s)},
        SendCase{"DateTime", 74, "2009-3-7,8:5:0.0,+8:0", Octets(kDateOctets)},
        SendCase{"DateTimePartial", 74, "2009-3-7", Octets("\x07\xD9\x03\x07\x00\x00\x00\x00+\x00\x00"s)},
        SendCase{"DayCount", 75, "2009/07/06 12:00:00", Octets(kDay40000AndAHalf)},
        SendCase{"DisplayString", 76, "a b", Octets("a b")},
        SendCase{"Ipv6Address", 77, "FE80000000000000021122FFFE334455", Octets(kIpv6Octets)},
        SendCase{"BitList", 78, "e8", Octets("\xE8"s)},
        SendCase{"InetAddressShortIsIPv4", 81, "192.168.0.1", Octets("\xC0\xA8\x00\x01"s)},
        SendCase{"InetAddressLongIsHex", 81, "FE80000000000000021122FFFE334455", Octets(kIpv6Octets)},
        SendCase{"Bool16", 196, "true", Int(1)},
        SendCase{"Int8", 194, "-128", Int(-128)},
        SendCase{"Uint8", 195, "255", Int(255)},
        SendCase{"NullTextForInteger", 2, "(NULL)", kNull},
        SendCase{"NullTextForDisplayString", 76, "(NULL)", kNull}),
    kxt_test::CaseName);

// Texts that are no value of their syntax are refused before anything is sent.
struct RefusedCase : kxt_test::NamedCase {
    int32_t syntax;
    const char *text;
};

class ValueToVbRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ValueToVbRefusedTest, RaisesBadValue) {
    const auto &c = GetParam();
    auto list = OneEntry(c.syntax);
    list.Item(0).value = c.text;
    // The code and the text are both checked, which LibraryCodeOf cannot do because it hands back
    // the code alone.
    try {
        ValueToVb(list, 0);
        FAIL() << "sent " << c.text;
    } catch (const VnSNMPException &e) {
        EXPECT_EQ(e.code(), -518);
        EXPECT_EQ(e.message(), "Bad value of the associated SNMP variable's (partial) data!");
    }
}

// Many rows sit one step past a limit: 128 for 8 signed bits, 65536 for 16 unsigned bits,
// 4294967296 for 32 bits and 2^64 for Counter64. 498 days are 4302720000 ticks, above 4294967295,
// while 497 whole days would still fit. The year 70000 does not fit into the two year octets.
// Trailing text is refused too, so "12abc" is not sent as 12.
INSTANTIATE_TEST_SUITE_P(
    Strictness, ValueToVbRefusedTest,
    ::testing::Values(RefusedCase{"IntegerNotANumber", 2, "abc"}, RefusedCase{"IntegerEmpty", 2, ""},
                      RefusedCase{"IntegerTrailingText", 2, "12abc"}, RefusedCase{"IntegerHex", 2, "0x10"},
                      RefusedCase{"IntegerAboveRange", 2, "2147483648"},
                      RefusedCase{"IntegerBelowRange", 2, "-2147483649"},
                      RefusedCase{"Int8AboveRange", 194, "128"}, RefusedCase{"Uint8Negative", 195, "-1"},
                      RefusedCase{"Uint16AboveRange", 198, "65536"},
                      RefusedCase{"CounterNegative", 65, "-1"}, RefusedCase{"CounterAboveRange", 65, "4294967296"},
                      RefusedCase{"GaugeEmpty", 66, ""}, RefusedCase{"UIntegerReal", 71, "1.5"},
                      RefusedCase{"TimeTicksNotATime", 67, "abc"},
                      RefusedCase{"TimeTicksAboveRange", 67, "498 days, 0:00:00.00"},
                      RefusedCase{"Counter64AboveRange", 70, "18446744073709551616"},
                      RefusedCase{"Counter64Negative", 70, "-1"},
                      RefusedCase{"IpAddressShort", 64, "10.1.1"}, RefusedCase{"IpAddressByteTooBig", 64, "256.1.1.1"},
                      RefusedCase{"IpAddressEmpty", 69, ""}, RefusedCase{"ObjectIdNotNumeric", 6, "1.3.x"},
                      RefusedCase{"ObjectIdEmpty", 6, ""}, RefusedCase{"DoubleNotANumber", 72, "abc"},
                      RefusedCase{"DateTimeYearTooBig", 74, "70000-1-1,0:0:0.0"},
                      RefusedCase{"DayCountNoDate", 75, "2009/13/01 00:00:00"},
                      RefusedCase{"InetAddressShort", 81, "10.1.1"}),
    kxt_test::CaseName);

// ---- row index ----------------------------------------------------------------

struct DecodeCase : kxt_test::NamedCase {
    int32_t syntax;
    // A string or object id normally starts with its length; as an implied key it has none and
    // takes all sub-identifiers that remain.
    bool implied;
    const char *index;
    const char *value;
    // What is left for the next key, without the dot that separated it.
    const char *rest;
    bool encodesBack; // EncodeIndexValue gives the consumed sub-identifiers again
};

class DecodeIndexValueTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeIndexValueTest, TakesTheKeyFromTheFront) {
    const auto &c = GetParam();
    auto list = OneEntry(c.syntax, c.implied);
    EXPECT_EQ(DecodeIndexValue(list, 0, c.index), c.rest);
    EXPECT_EQ(list.Item(0).value, c.value);
    if (c.encodesBack) {
        const std::string index = c.index, rest = c.rest;
        // The extra 1 removes the dot before the rest: for "0.9" with rest "9", 3 - 1 - 1 = 1
        // leaves "0". With an empty rest there is no such dot. A row that consumes nothing must
        // keep encodesBack false, because for index "7" and rest "7" the unsigned result 1 - 1 - 1
        // wraps round and substr returns the whole index.
        const std::string consumed = rest.empty() ? index : index.substr(0, index.size() - rest.size() - 1);
        EXPECT_EQ(EncodeIndexValue(list, 0), consumed);
    }
}

// Strings carry their length first: "3.10.11.12.9" is three octets and leaves "9". Fixed-size keys
// such as addresses and dates have no length, and the implied flag does not change that for a MAC
// address. A Counter64 takes two sub-identifiers, high half first: "1.2" is 4294967296 + 2. A
// double takes its low half first: 1073217536 is 0x3FF80000, the upper half of 1.5. Negative
// integers are written modulo 2^32, so 4294967295 reads as -1.
INSTANTIATE_TEST_SUITE_P(
    EverySyntax, DecodeIndexValueTest,
    ::testing::Values(
        DecodeCase{"Boolean", 1, false, "0.9", "false", "9", true},
        DecodeCase{"Integer", 2, false, "5.7", "5", "7", true},
        DecodeCase{"IntegerNegative", 2, false, "4294967295", "-1", "", true},
        DecodeCase{"BitString", 3, false, "1.232.4", "E8", "4", true},
        DecodeCase{"OctetString", 4, false, "3.10.11.12.9", "0A0B0C", "9", true},
        DecodeCase{"OctetStringImplied", 4, true, "10.11", "0A0B", "", true},
        DecodeCase{"OctetStringEmpty", 4, false, "0.5", "", "5", true},
        DecodeCase{"NullSyntax", 5, false, "7", "(NULL)", "7", false},
        DecodeCase{"ObjectId", 6, false, "3.1.3.6.5", "1.3.6", "5", true},
        DecodeCase{"ObjectIdImplied", 6, true, "1.3.6", "1.3.6", "", true},
        DecodeCase{"IpAddress", 64, false, "10.1.1.5.7", "10.1.1.5", "7", true},
        DecodeCase{"Counter", 65, false, "4294967295", "4294967295", "", true},
        DecodeCase{"Gauge", 66, false, "12.1", "12", "1", true},
        DecodeCase{"TimeTicks", 67, false, "8640100", "1 day 0:00:01.00", "", true},
        DecodeCase{"Opaque", 68, false, "1.255", "FF", "", true},
        DecodeCase{"NsapAddress", 69, false, "192.168.0.1", "192.168.0.1", "", true},
        DecodeCase{"Counter64", 70, false, "1.2.3", "4294967298", "3", true},
        DecodeCase{"UInteger", 71, false, "9", "9", "", true},
        DecodeCase{"DoubleLowHalfFirst", 72, false, "0.1073217536", "1.5", "", true},
        DecodeCase{"MacAddress", 73, false, "0.17.34.51.68.85.1", "001122334455", "1", true},
        DecodeCase{"DateTime", 74, false, "7.217.3.7.8.5.0.0.43.8.0.2", "2009-3-7,8:5:0.0,+8:0", "2", true},
        DecodeCase{"DayCount", 75, false, "0.1088653328", "2009/07/06 12:00:00", "", true},
        DecodeCase{"DisplayString", 76, false, "3.97.98.99.1", "abc", "1", true},
        DecodeCase{"DisplayStringImplied", 76, true, "97.98", "ab", "", true},
        DecodeCase{"Ipv6Address", 77, false, "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85.3",
                   "FE80000000000000021122FFFE334455", "3", true},
        DecodeCase{"BitList", 78, false, "2.255.0", "FF00", "", true},
        DecodeCase{"InetAddress", 81, false, "254.128.0.0.0.0.0.0.2.17.34.255.254.51.68.85",
                   "FE80000000000000021122FFFE334455", "", true},
        DecodeCase{"Uint8", 195, false, "200", "200", "", true},
        // Sub-identifiers that cannot be what they stand for give no value but
        // still leave the right rest for the next key.
        DecodeCase{"IpAddressByteTooBig", 64, false, "10.300.1.1.7", "(NULL)", "7", false},
        DecodeCase{"OctetByteTooBig", 4, false, "2.1.256.3", "(NULL)", "3", false},
        DecodeCase{"NotANumber", 2, false, "x.5", "(NULL)", "5", false},
        DecodeCase{"MacAddressImpliedStillSix", 73, true, "1.2.3.4.5.6.7", "010203040506", "7", true}),
    kxt_test::CaseName);

struct ShortIndexCase : kxt_test::NamedCase {
    int32_t syntax;
    const char *index;
};

class DecodeShortIndexTest : public ::testing::TestWithParam<ShortIndexCase> {};

TEST_P(DecodeShortIndexTest, RaisesBadKeyCountAndLeavesNoValue) {
    const auto &c = GetParam();
    auto list = OneEntry(c.syntax);
    // A failed decode must also clear the entry, so that a key from an earlier row is not taken
    // for part of this one.
    list.Item(0).value = "old";
    EXPECT_EQ(LibraryCodeOf([&] { DecodeIndexValue(list, 0, c.index); }), -514);
    EXPECT_EQ(list.Item(0).value, "(NULL)");
}

// An index that ends too early raises -514, unlike a sub-identifier that is merely out of range,
// which gives "(NULL)" and lets decoding go on. A length of 4294967295 with one octet behind it
// has to end in the same error as the length 5 with two.
INSTANTIATE_TEST_SUITE_P(
    Lengths, DecodeShortIndexTest,
    ::testing::Values(ShortIndexCase{"EmptyIndex", 2, ""}, ShortIndexCase{"IpAddressOfTwo", 64, "10.1"},
                      ShortIndexCase{"LengthPastTheEnd", 4, "5.1.2"},
                      ShortIndexCase{"HugeLength", 76, "4294967295.65"},
                      ShortIndexCase{"Counter64OfOne", 70, "1"}, ShortIndexCase{"DateTimeOfThree", 74, "1.2.3"},
                      ShortIndexCase{"MacAddressOfFive", 73, "1.2.3.4.5"}),
    kxt_test::CaseName);

struct EncodeCase : kxt_test::NamedCase {
    int32_t syntax;
    bool implied;
    const char *value;
    const char *index;
};

class EncodeIndexValueTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeIndexValueTest, WritesSubIdentifiers) {
    const auto &c = GetParam();
    auto list = OneEntry(c.syntax, c.implied);
    list.Item(0).value = c.value;
    EXPECT_EQ(EncodeIndexValue(list, 0), c.index);
}

// An empty string still writes its length "0", but as an implied key it writes nothing. Only the
// first six octets of a MAC address are used, so the seventh (66) is dropped. -2 becomes 2^32 - 2
// = 4294967294.
INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeIndexValueTest,
    ::testing::Values(EncodeCase{"IpAddressDecimalNotOctal", 64, false, "10.010.1.5", "10.10.1.5"},
                      EncodeCase{"BooleanOther", 1, false, "no", "0"},
                      EncodeCase{"OctetStringEmpty", 4, false, "", "0"},
                      EncodeCase{"OctetStringImpliedEmpty", 4, true, "", ""},
                      EncodeCase{"MacAddressFirstSix", 73, false, "00-11-22-33-44-55-66", "0.17.34.51.68.85"},
                      EncodeCase{"InetAddressShortIsIPv4", 81, false, "10.1.1.5", "10.1.1.5"},
                      EncodeCase{"NullSyntax", 5, false, "x", ""},
                      EncodeCase{"Int16Negative", 197, false, "-2", "4294967294"}),
    kxt_test::CaseName);

class EncodeIndexRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(EncodeIndexRefusedTest, RaisesBadValue) {
    const auto &c = GetParam();
    auto list = OneEntry(c.syntax);
    list.Item(0).value = c.text;
    EXPECT_EQ(LibraryCodeOf([&] { EncodeIndexValue(list, 0); }), -518);
}

// "(NULL)" is refused here although ValueToVb sends it as a null binding: an index has no form for
// a missing value. Keys of fixed size need all their octets, so "0011" is too short for a MAC
// address, and month 300 does not fit into one octet.
INSTANTIATE_TEST_SUITE_P(
    Strictness, EncodeIndexRefusedTest,
    ::testing::Values(RefusedCase{"IntegerNotANumber", 2, "abc"}, RefusedCase{"IntegerNull", 2, "(NULL)"},
                      RefusedCase{"DisplayStringNull", 76, "(NULL)"},
                      RefusedCase{"CounterNegative", 65, "-1"}, RefusedCase{"TimeTicksNotATime", 67, "soon"},
                      RefusedCase{"Counter64NotANumber", 70, "x"}, RefusedCase{"IpAddressShort", 64, "10.1.1"},
                      RefusedCase{"ObjectIdEmpty", 6, ""}, RefusedCase{"MacAddressTooShort", 73, "0011"},
                      RefusedCase{"Ipv6AddressTooShort", 77, "FE80"},
                      RefusedCase{"DateTimeMonthTooBig", 74, "2009-300-1"}),
    kxt_test::CaseName);

// ---- unknown syntax, option lists ---------------------------------------------

TEST(VnSNMPValueTest, UnknownSyntaxFailsInEveryDirection) {
    // These numbers border on the known ranges: 0 and 7 around 1 to 6, 63 before 64, 79 and 80 in
    // the gap between 78 and 81, and 192 and 199 around 193 to 198.
    for (const int32_t syntax : {0, 7, 63, 79, 80, 192, 199}) {
        auto list = OneEntry(syntax);
        // "1" is a valid number, so the error must come from the syntax (-511) and not from the
        // text (-518).
        list.Item(0).value = "1";
        EXPECT_EQ(LibraryCodeOf([&] { VbToValue(list, 0, Int(1)); }), -511) << syntax;
        EXPECT_EQ(LibraryCodeOf([&] { ValueToVb(list, 0); }), -511) << syntax;
        EXPECT_EQ(LibraryCodeOf([&] { DecodeIndexValue(list, 0, "1"); }), -511) << syntax;
        EXPECT_EQ(LibraryCodeOf([&] { EncodeIndexValue(list, 0); }), -511) << syntax;
    }
}

// The pair with a null text ends the list, so 0 cannot be given a label through that last pair.
const VnOptionPair kStates[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const VnOptionList kStateOptions(kStates);

TEST(VnSNMPValueTest, EntryWithOptionsHoldsLabels) {
    auto list = OneEntry(VN_SYNTAX_INTEGER, false, &kStateOptions);
    VbToValue(list, 0, Int(2));
    EXPECT_EQ(list.Item(0).value, "disabled");
    EXPECT_EQ(ValueToVb(list, 0), Int(2));
    // A number without a label is shown as the number itself. Null keeps its "(NULL)" text and is
    // sent back as null, while a text that is neither a label nor a number is refused.
    VbToValue(list, 0, Int(9));
    EXPECT_EQ(list.Item(0).value, "9");
    VbToValue(list, 0, W::MakeException(VnWireType::NoSuchInstance));
    EXPECT_EQ(list.Item(0).value, "(NULL)");
    EXPECT_EQ(ValueToVb(list, 0), kNull);
    list.Item(0).value = "unknown";
    EXPECT_EQ(LibraryCodeOf([&] { ValueToVb(list, 0); }), -518);
}

TEST(VnSNMPValueTest, KeyColumnWithOptionsDecodesToLabel) {
    auto list = OneEntry(VN_SYNTAX_INTEGER, false, &kStateOptions);
    // The option list applies after the key is split off: the sub-identifier 1 becomes "enabled",
    // and encoding maps the label back to 1.
    EXPECT_EQ(DecodeIndexValue(list, 0, "1.5"), "5");
    EXPECT_EQ(list.Item(0).value, "enabled");
    EXPECT_EQ(EncodeIndexValue(list, 0), "1");
}

TEST(VnSNMPValueTest, PrefixOptionsShortenObjectIds) {
    const VnTextOptionPair mibs[] = {{"1.3.6.1.2.1", "mib-2"}, {nullptr, nullptr}};
    // In this mode only the leading part is replaced: 1.3.6.1.2.1 becomes "mib-2" and ".1.5"
    // stays. Sending must expand the name again before the object id is parsed, as "mib-2.1.5" is
    // not numeric.
    const VnOptionList prefixes(mibs, VnOptionList::TextPrefixValues);
    auto list = OneEntry(VN_SYNTAX_OBJECTID, false, &prefixes);
    VbToValue(list, 0, W::MakeObjectId({1, 3, 6, 1, 2, 1, 1, 5}));
    EXPECT_EQ(list.Item(0).value, "mib-2.1.5");
    EXPECT_EQ(ValueToVb(list, 0), W::MakeObjectId({1, 3, 6, 1, 2, 1, 1, 5}));
}

TEST(VnSNMPValueTest, KeysOfATableIndexFollowEachOther) {
    VnSNMPVarList list(nullptr, MVT_UMV, 3);
    list.AppendVar("1.1", "vlan", VN_SYNTAX_INTEGER, VN_ACCESS_NOTACCESS);
    list.AppendVar("1.2", "address", VN_SYNTAX_IPADDRESS, VN_ACCESS_NOTACCESS);
    list.AppendVar("1.3", "name", VN_SYNTAX_DISPLAYSTR, VN_ACCESS_NOTACCESS | VN_ACCESS_IMPLIED);
    std::string rest = "10.192.168.0.1.104.105";
    for (int i = 0; i < 3; ++i)
        rest = DecodeIndexValue(list, i, rest);
    EXPECT_EQ(rest, "");
    EXPECT_EQ(list.Item(0).value, "10");
    EXPECT_EQ(list.Item(1).value, "192.168.0.1");
    EXPECT_EQ(list.Item(2).value, "hi");
    EXPECT_EQ(EncodeIndexValue(list, 2), "104.105");
}

} // namespace
