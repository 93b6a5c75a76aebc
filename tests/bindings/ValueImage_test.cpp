// Byte images of value texts: the form check-box rows, multi-edit bindings
// and value parts work on.
#include "VnNML/core/VnSNMPCodes.h"
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnValueImage.h"
#include "VnNML/core/VnHexText.h"

#include "tests/bindings/ExpectLibraryError.h"

#include <gtest/gtest.h>

namespace {

// One row drives both directions of the conversion: text to image, then that image back to text.
struct ImageCase {
    int syntax;
    const char *text;
    // Compared character for character with the output of BytesToHexText, so rows need upper-case
    // digits and no separators.
    const char *imageHex; // the image as hex text
    // Equal to text in every row below, so the table demands an exact round trip.
    const char *back;     // the text the image turns back into
};

class ValueImageTest : public ::testing::TestWithParam<ImageCase> {};

TEST_P(ValueImageTest, TextToImageAndBack) {
    const ImageCase &c = GetParam();
    const std::string image = ValueTextToImage(c.syntax, c.text);
    EXPECT_EQ(BytesToHexText(image), c.imageHex) << c.syntax << " " << c.text;
    // Converts the image just computed, not imageHex, so a fault in the first direction can fail
    // this check as well.
    EXPECT_EQ(ImageToValueText(c.syntax, image), c.back) << c.syntax;
}

// The rows pin a byte order that differs by syntax. INTEGER stores 258 in four bytes, low byte
// first (02010000), while UINT16 stores it in two, high byte first (0102). An object identifier
// takes one four-byte word per arc, so 1.3.258 fills twelve bytes. TIMETICKS counts hundredths:
// one second is 100, hex 64. The COUNTER64 value is one more than 32 bits can hold, so its only
// set bit lands in the fifth byte.
INSTANTIATE_TEST_SUITE_P(
    Syntaxes, ValueImageTest,
    ::testing::Values(ImageCase{VN_SYNTAX_BOOLEAN, "true", "01000000", "true"},
                      ImageCase{VN_SYNTAX_INTEGER, "-2", "FEFFFFFF", "-2"},
                      ImageCase{VN_SYNTAX_INTEGER, "258", "02010000", "258"},
                      ImageCase{VN_SYNTAX_BITSTR, "C040", "C040", "C040"},
                      ImageCase{VN_SYNTAX_OCTETSTR, "", "", ""},
                      ImageCase{VN_SYNTAX_OBJECTID, "1.3.258", "010000000300000002010000", "1.3.258"},
                      ImageCase{VN_SYNTAX_IPADDRESS, "10.1.2.254", "0A0102FE", "10.1.2.254"},
                      ImageCase{VN_SYNTAX_COUNTER, "4294967295", "FFFFFFFF", "4294967295"},
                      ImageCase{VN_SYNTAX_GAUGE, "1", "01000000", "1"},
                      ImageCase{VN_SYNTAX_TIMETICKS, "0:00:01.00", "64000000", "0:00:01.00"},
                      ImageCase{VN_SYNTAX_COUNTER64, "4294967296", "0000000001000000", "4294967296"},
                      ImageCase{VN_SYNTAX_UINTEGER, "7", "07000000", "7"},
                      ImageCase{VN_SYNTAX_DOUBLE, "1", "000000000000F03F", "1"},
                      ImageCase{VN_SYNTAX_MACADDRESS, "001B213C4D5E", "001B213C4D5E", "001B213C4D5E"},
                      ImageCase{VN_SYNTAX_DATETIME, "2009-3-7,8:5:0.0,+8:0", "07D90307080500002B0800",
                                "2009-3-7,8:5:0.0,+8:0"},
                      ImageCase{VN_SYNTAX_DISPLAYSTR, "ab", "6162", "ab"},
                      ImageCase{VN_SYNTAX_DISPLAYSTR, "", "", ""},
                      ImageCase{VN_SYNTAX_BITLIST, "E8", "E8", "E8"},
                      ImageCase{VN_SYNTAX_INETADDRESS, "192.168.0.1", "C0A80001", "192.168.0.1"},
                      ImageCase{VN_SYNTAX_BOOL8, "true", "01", "true"},
                      ImageCase{VN_SYNTAX_INT8, "-1", "FF", "-1"},
                      ImageCase{VN_SYNTAX_UINT8, "200", "C8", "200"},
                      ImageCase{VN_SYNTAX_BOOL16, "false", "0000", "false"},
                      ImageCase{VN_SYNTAX_INT16, "-2", "FFFE", "-2"},
                      ImageCase{VN_SYNTAX_UINT16, "258", "0102", "258"},
                      ImageCase{VN_SYNTAX_INTEGER, "(NULL)", "", "(NULL)"},
                      ImageCase{VN_SYNTAX_MACADDRESS, "(NULL)", "", "(NULL)"}));

TEST(ValueImage, RefusesWhatIsNoValueOfItsSyntax) {
    // Trailing characters make the whole text fail; it is not read as 12.
    ExpectLibraryError(-518, [] { ValueTextToImage(VN_SYNTAX_INTEGER, "12x"); });
    ExpectLibraryError(-511, [] { ValueTextToImage(VN_SYNTAX_NULL, "x"); });
    // An unknown syntax number is refused with the same code as VN_SYNTAX_NULL.
    ExpectLibraryError(-511, [] { ValueTextToImage(99, "1"); });
    // Fewer bytes than a fixed-size syntax needs.
    ExpectLibraryError(-518, [] { ImageToValueText(VN_SYNTAX_INTEGER, std::string(3, '\0')); });
    ExpectLibraryError(-518, [] { ImageToValueText(VN_SYNTAX_MACADDRESS, std::string(5, '\0')); });
    // One byte short of the eight that the COUNTER64 row above produces.
    ExpectLibraryError(-518, [] { ImageToValueText(VN_SYNTAX_COUNTER64, std::string(7, '\0')); });
}

TEST(ValueImage, PartsAtAnOffset) {
    const std::string image = HexTextToBytes("AABBCCDDEEFF0011");
    EXPECT_EQ(BytesToHexText(CutImagePart(VN_SYNTAX_UINT16, image, 2)), "CCDD");
    // With no fixed size to go by, the part runs from the offset to the end of the image.
    EXPECT_EQ(BytesToHexText(CutImagePart(VN_SYNTAX_OCTETSTR, image, 6)), "0011");
    // Two of the eight bytes remain at offset 6, too few for the four of an INTEGER.
    ExpectLibraryError(-519, [&] { CutImagePart(VN_SYNTAX_INTEGER, image, 6); });
    ExpectLibraryError(-519, [&] { CutImagePart(VN_SYNTAX_OCTETSTR, image, 9); });
    std::string grown = HexTextToBytes("AA");
    // Pasting past the end grows the image and fills the gap with zero: byte 1 becomes 00 and the
    // part starts at byte 2.
    PasteImagePart(grown, 2, HexTextToBytes("0102"));
    EXPECT_EQ(BytesToHexText(grown), "AA000102");
}

TEST(ValueImage, BitsCountFromTheMostSignificantBitOfTheFirstByte) {
    const std::string ports = HexTextToBytes("C040"); // ports 1, 2 and 10
    std::vector<int> set;
    for (int bit = 0; bit < 16; ++bit)
        if (ImageBit(ports, bit))
            set.push_back(bit);
    // C0 is 1100 0000, giving bits 0 and 1; 40 is 0100 0000 in the second byte, giving 8 + 1 = 9.
    // A port number is its bit index plus one.
    EXPECT_EQ(set, (std::vector<int>{0, 1, 9}));
    // Two bytes hold bits 0 to 15; reading the next one is an error, not a clear bit.
    ExpectLibraryError(-519, [&] { ImageBit(ports, 16); });
    std::string bits;
    // Bit 9 comes first so that the empty image must grow to two bytes (0040); setting bit 0
    // afterwards must keep that bit, giving 8040.
    SetImageBit(bits, 9, true);
    SetImageBit(bits, 0, true);
    EXPECT_EQ(BytesToHexText(bits), "8040");
}

} // namespace
