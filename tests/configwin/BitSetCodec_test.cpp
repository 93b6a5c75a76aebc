#include "configwin/BitSetCodec.h"

#include <gtest/gtest.h>

namespace {

// Two documented bit sets of the LLDP windows, written out here so the codec
// is pinned on its own.
const BitSetCodec kTlvs{{0x80, "Port Description"},
                        {0x40, "System Name"},
                        {0x20, "System Description"},
                        {0x10, "System Capabilities"}};
const BitSetCodec kCapabilities{{0x80, "other"},    {0x40, "repeater"},          {0x20, "bridge"},
                                {0x10, "wlanAccessPoint"}, {0x08, "router"},     {0x04, "telephone"},
                                {0x02, "docsisCableDevice"}, {0x01, "stationOnly"}};

struct DecodeCase {
    const BitSetCodec *codec;
    const char *value;
    const char *names;
};

class BitSetDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(BitSetDecodeTest, ShowsTheSetBitsOfTheFirstOctetByName) {
    EXPECT_EQ(GetParam().codec->Decode(GetParam().value), GetParam().names) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, BitSetDecodeTest,
    ::testing::Values(
        DecodeCase{&kTlvs, "F0", " Port Description,System Name,System Description,System Capabilities"},
        DecodeCase{&kTlvs, "40", " System Name"},        // no leading comma
        DecodeCase{&kTlvs, "0F", " "},                   // bits without names
        DecodeCase{&kTlvs, "", " "},
        DecodeCase{&kTlvs, "00", " "},
        DecodeCase{&kTlvs, "a0", " Port Description,System Description"}, // lower case
        DecodeCase{&kCapabilities, "28", " bridge,router"},
        // a two-octet value reads as its first octet, never as one number
        DecodeCase{&kCapabilities, "2800", " bridge,router"},
        DecodeCase{&kCapabilities, "2814", " bridge,router"},
        // reading stops at the first character that is no hex digit
        DecodeCase{&kCapabilities, "28 14", " bridge,router"},
        DecodeCase{&kCapabilities, "2Z80", " docsisCableDevice"},
        // a lone digit is the first octet, as the library reads odd hex texts
        DecodeCase{&kCapabilities, "8", " router"}));

struct EncodeCase {
    const char *names;
    const char *value;
};

class BitSetEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(BitSetEncodeTest, WritesOneOctetOfTheNamedBits) {
    EXPECT_EQ(kTlvs.Encode(GetParam().names), GetParam().value) << GetParam().names;
}

INSTANTIATE_TEST_SUITE_P(
    Names, BitSetEncodeTest,
    ::testing::Values(EncodeCase{" Port Description,System Name,System Description,System Capabilities", "F0"},
                      EncodeCase{" System Name", "40"},
                      // an empty selection writes the one octet 00
                      EncodeCase{" ", "00"}, EncodeCase{"", "00"},
                      // names are found anywhere in the text, in any order
                      EncodeCase{"System Capabilities;Port Description", "90"},
                      EncodeCase{" Nothing known", "00"}));

TEST(BitSetCodec, JoinsNamesInTheTableOrderAndDropsUnknownOnes) {
    EXPECT_EQ(kCapabilities.Join({"router", "bridge", "unknown"}), " bridge,router");
    EXPECT_EQ(kCapabilities.Join({}), " ");
}

TEST(BitSetCodec, DecodingAndEncodingAreInverseForEveryOctet) {
    for (int value = 0; value < 256; ++value) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", value);
        EXPECT_EQ(kCapabilities.Encode(kCapabilities.Decode(hex)), hex);
    }
}

} // namespace
