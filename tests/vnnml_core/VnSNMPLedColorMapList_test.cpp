/*
 * Checks how a colour map turns the bytes of a status image into one LED's colour and blink state.
 * Map fixes the value mask 0x0F and the blink bit 0x10 and takes the missing colour, Bytes builds
 * the image, and LookCase rows give the byte index, byte mode and stride. With kVnNoColour as the
 * missing colour, a lacking byte raises an error instead of giving a colour.
 */
#include "VnNML/core/VnSNMPLedColorMapList.h"
#include "VnNML/core/VnSNMPError.h"

#include "NamedCase.h"

#include <gtest/gtest.h>

namespace {

constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kAmber = 0x00BFFF;
constexpr int32_t kGrey = 0x808080;
constexpr int32_t kOff = 0x101010;

const VnLedColourPair kGreenAmber[] = {{1, kGreen}, {2, kAmber}, {0, kVnNoColour}};

// A byte 0x12 splits into value 2 (0x12 & 0x0F), which is amber, and a set 0x10 bit, which means
// blinking.
VnSNMPLedColorMapList Map(int32_t missing) { return {0x0F, 0x10, kOff, missing, kGreenAmber}; }

std::string Bytes(std::initializer_list<int> bytes) {
    std::string image;
    for (int b : bytes)
        image.push_back(static_cast<char>(b));
    return image;
}

TEST(VnSNMPLedColorMapListTest, SourceEndsAtTheNoColourPair) {
    const VnLedColourPair source[] = {{1, kGreen}, {2, kVnNoColour}, {3, kAmber}};
    const VnSNMPLedColorMapList map(0xFF, 0, 0, 0, source);
    // The pair {2, kVnNoColour} ends the list although its value is not 0: the colour marks the
    // end, not the value.
    ASSERT_EQ(map.Items().size(), 1u);
    EXPECT_EQ(map.ColourOf(3), 0) << "items after the end marker are not part of the map";
}

TEST(VnSNMPLedColorMapListTest, FirstMatchingItemWins) {
    const VnLedColourPair source[] = {{1, kGreen}, {1, kAmber}, {0, kVnNoColour}};
    const VnSNMPLedColorMapList map(0x0F, 0, 0, 0, source);
    EXPECT_EQ(map.ColourOf(0x71), kGreen) << "bits outside the value mask do not choose the colour";
}

struct LookCase : kxt_test::NamedCase {
    std::string image;
    int byteIndex;
    uint8_t byteMode;
    int stride;
    int32_t missing;
    VnLedLook expected;
};

class VnLedLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(VnLedLookTest, ReadsTheLedsBytes) {
    const auto &c = GetParam();
    EXPECT_EQ(Map(c.missing).LookOf(c.image, c.byteIndex, c.byteMode, c.stride), c.expected);
}

// In mode 2, index 4 (at the stride) is read as a pair, but index 0 (below it) alone. In a pair,
// status 0x01 means off and the colour byte is ignored; status 0x10 has value 0, so amber comes
// from the next byte while the blinking comes from the status byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, VnLedLookTest,
    ::testing::Values(
        LookCase{{"AmberBlinking"}, Bytes({0x12}), 0, 1, 4, kGrey, {kAmber, true}},
        LookCase{{"GreenSteady"}, Bytes({0x01}), 0, 1, 4, kGrey, {kGreen, false}},
        LookCase{{"UnmappedIsBlack"}, Bytes({0x05}), 0, 1, 4, kGrey, {0, false}},
        LookCase{{"MissingByteGivesMissingColour"}, Bytes({1, 2}), 5, 1, 4, kGrey, {kGrey, false}},
        LookCase{{"NegativeIndexIsMissing"}, Bytes({1, 2}), -1, 1, 4, kGrey, {kGrey, false}},
        LookCase{{"PairedBelowStrideIsSingle"}, Bytes({0x12, 1, 0, 0}), 0, 2, 4, kGrey, {kAmber, true}},
        LookCase{{"PairedStatusOneIsOff"}, Bytes({0, 0, 0, 0, 0x01, 0x02}), 4, 2, 4, kGrey, {kGrey, false}},
        LookCase{{"PairedStatusOneWithoutMissingColourIsOff"}, Bytes({0, 0, 0, 0, 0x01, 0x02}), 4, 2, 4,
                 kVnNoColour, {kOff, false}},
        LookCase{{"PairedColourFromNextByte"}, Bytes({0, 0, 0, 0, 0x10, 0x02}), 4, 2, 4, kGrey, {kAmber, true}},
        LookCase{{"PairedStatusWithoutColourByteIsMissing"}, Bytes({0, 0, 0, 0, 0x10}), 4, 2, 4, kGrey,
                 {kGrey, false}}),
    kxt_test::CaseName);

TEST(VnSNMPLedColorMapListTest, MissingByteIsAnErrorWithoutMissingColour) {
    const auto map = Map(kVnNoColour);
    // The second image holds the status byte of a pair but not byte 5, so here it is the colour
    // byte that is out of range.
    for (const auto &[image, index, mode] : {std::tuple{Bytes({1, 2}), 5, 1}, std::tuple{Bytes({0, 0, 0, 0, 0x10}), 4, 2}}) {
        try {
            map.LookOf(image, index, static_cast<uint8_t>(mode), 4);
            ADD_FAILURE() << "no error for byte " << index;
        } catch (const VnSNMPException &error) {
            EXPECT_EQ(error.code(), -519);
            EXPECT_EQ(error.message(), LibraryMessage(VN_MSG_ASSOC_INDEX_RANGE));
        }
    }
}

} // namespace
