/*
 * Converts value texts to raw byte images and back, and reads or changes parts and single bits of
 * an image. Both directions pass through a VnWireValue: a text becomes a wire value and is then
 * laid out as bytes, while an image becomes a wire value and is then put into text. One rule table
 * decides the layout for both, so they stay in step. Unknown syntaxes, short images and positions
 * out of range raise library errors.
 */
#include "VnNML/core/VnValueImage.h"

#include "VnNML/core/VnSNMPCodes.h"
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnSNMPValue.h"
#include "VnNML/core/VnSNMPVarList.h"

#include <vector>

namespace {

// How a syntax lies in an image.
enum class Layout {
    Little32,   // 4 bytes, least significant first
    Little64,   // 8 bytes, least significant first
    Octets,     // the value's octets as they travel
    SubIds,     // 4 bytes per sub-identifier, least significant first
    Small8,     // 1 byte
    Big16,      // 2 bytes, most significant first
};

// partSize serves two purposes: the length CutImagePart takes, and for most octet syntaxes the
// length a conversion demands and keeps.
struct ImageRule {
    int32_t syntax;
    Layout layout;
    std::size_t partSize; // bytes a part of this syntax takes; 0 = the rest of the data
    bool variable;        // an empty image is an empty value, not no value
};

// A syntax without a row here is rejected by every function below that takes a syntax.
const ImageRule kImageRules[] = {
    {VN_SYNTAX_BOOLEAN, Layout::Little32, 4, false},
    {VN_SYNTAX_INTEGER, Layout::Little32, 4, false},
    {VN_SYNTAX_BITSTR, Layout::Octets, 0, true},
    {VN_SYNTAX_OCTETSTR, Layout::Octets, 0, true},
    {VN_SYNTAX_OBJECTID, Layout::SubIds, 0, false},
    {VN_SYNTAX_IPADDRESS, Layout::Octets, 4, false},
    {VN_SYNTAX_COUNTER, Layout::Little32, 4, false},
    {VN_SYNTAX_GAUGE, Layout::Little32, 4, false},
    {VN_SYNTAX_TIMETICKS, Layout::Little32, 4, false},
    {VN_SYNTAX_OPAQUE, Layout::Octets, 0, true},
    {VN_SYNTAX_NSAPADDR, Layout::Octets, 4, false},
    {VN_SYNTAX_COUNTER64, Layout::Little64, 8, false},
    {VN_SYNTAX_UINTEGER, Layout::Little32, 4, false},
    {VN_SYNTAX_DOUBLE, Layout::Octets, 8, false},
    {VN_SYNTAX_MACADDRESS, Layout::Octets, 6, false},
    {VN_SYNTAX_DATETIME, Layout::Octets, 11, false},
    {VN_SYNTAX_BCDATETIME, Layout::Octets, 8, false},
    {VN_SYNTAX_DISPLAYSTR, Layout::Octets, 0, true},
    {VN_SYNTAX_IPV6ADDRESS, Layout::Octets, 16, false},
    {VN_SYNTAX_BITLIST, Layout::Octets, 0, true},
    {VN_SYNTAX_INETADDRESS, Layout::Octets, 16, false},
    {VN_SYNTAX_BOOL8, Layout::Small8, 1, false},
    {VN_SYNTAX_INT8, Layout::Small8, 1, false},
    {VN_SYNTAX_UINT8, Layout::Small8, 1, false},
    {VN_SYNTAX_BOOL16, Layout::Big16, 2, false},
    {VN_SYNTAX_INT16, Layout::Big16, 2, false},
    {VN_SYNTAX_UINT16, Layout::Big16, 2, false},
};

const ImageRule &ImageRuleOf(int32_t syntax) {
    for (const ImageRule &rule : kImageRules)
        if (rule.syntax == syntax)
            return rule;
    // There is nothing to return after this call, so the function relies on it not coming back.
    RaiseLibraryError(VN_MSG_BAD_SYNTAX);
}

// The cast keeps the low 8 bits of each shifted value: 0x0102 with a count of 4 gives 02 01 00 00.
void AppendLittle(std::string &bytes, uint64_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

uint64_t ReadLittle(std::string_view bytes, std::size_t count) {
    uint64_t value = 0;
    // The uint8_t cast comes first because a plain char may be signed: 0x80 would then widen with
    // all its upper bits set and spoil the result. The view isn't bounds-checked, so callers make
    // sure that count bytes are there.
    for (std::size_t i = 0; i < count; ++i)
        value |= static_cast<uint64_t>(static_cast<uint8_t>(bytes[i])) << (8 * i);
    return value;
}

bool IsIntegerWire(VnWireType type) { return type != VnWireType::Counter64 && type != VnWireType::Null; }

// The number a wire value of an integer syntax carries.
uint64_t WireNumber(const VnWireValue &wire) {
    // A negative integer keeps its two's complement bits, so writing the low 4 bytes of -1 gives
    // FF FF FF FF.
    return wire.type == VnWireType::Counter64 ? wire.counter64 : static_cast<uint64_t>(wire.integer);
}

// The wire value that WireToValueText turns into the text of an image.
VnWireValue ImageToWire(int32_t syntax, const ImageRule &rule, std::string_view image) {
    // Sets a minimum only; bytes beyond it are ignored by the integer layouts.
    const auto need = [&](std::size_t count) {
        if (image.size() < count)
            RaiseLibraryError(VN_MSG_BAD_ASSOC_VALUE);
    };
    switch (rule.layout) {
    case Layout::Little32: {
        need(4);
        const auto raw = static_cast<uint32_t>(ReadLittle(image, 4));
        // Going through int32_t restores the sign: FF FF FF FF is -1 for these two syntaxes but
        // 4294967295 for the unsigned ones below.
        if (syntax == VN_SYNTAX_INTEGER || syntax == VN_SYNTAX_BOOLEAN)
            return VnWireValue::MakeInteger(static_cast<int32_t>(raw));
        return VnWireValue::MakeUnsigned(syntax == VN_SYNTAX_TIMETICKS ? VnWireType::TimeTicks : VnWireType::Gauge32, raw);
    }
    case Layout::Little64:
        need(8);
        return VnWireValue::MakeCounter64(ReadLittle(image, 8));
    case Layout::SubIds: {
        std::vector<uint32_t> oid;
        // Takes whole groups of 4 bytes; a remainder of one to three bytes is left out.
        for (std::size_t at = 0; at + 4 <= image.size(); at += 4)
            oid.push_back(static_cast<uint32_t>(ReadLittle(image.substr(at), 4)));
        return VnWireValue::MakeObjectId(std::move(oid));
    }
    case Layout::Small8: {
        need(1);
        const auto raw = static_cast<uint8_t>(image[0]);
        // The same byte FF reads as -1 for VN_SYNTAX_INT8 and as 255 for the other one-byte
        // syntaxes.
        return VnWireValue::MakeInteger(syntax == VN_SYNTAX_INT8 ? static_cast<int8_t>(raw) : raw);
    }
    case Layout::Big16: {
        need(2);
        // Bytes 01 02 give 258. The sign is applied afterwards, for VN_SYNTAX_INT16 alone.
        const auto raw = static_cast<uint16_t>(static_cast<uint8_t>(image[0]) << 8 | static_cast<uint8_t>(image[1]));
        return VnWireValue::MakeInteger(syntax == VN_SYNTAX_INT16 ? static_cast<int16_t>(raw) : raw);
    }
    case Layout::Octets:
        break;
    }
    // VN_SYNTAX_INETADDRESS is exempt because its images may be shorter than its 16-byte part; it
    // keeps whatever length it is given.
    if (rule.partSize && syntax != VN_SYNTAX_INETADDRESS)
        need(rule.partSize);
    const VnWireType type = syntax == VN_SYNTAX_IPADDRESS || syntax == VN_SYNTAX_NSAPADDR ? VnWireType::IpAddress
                                                                                          : VnWireType::OctetString;
    // Fixed-size octet values keep exactly their size; longer data belongs
    // to whatever follows them.
    const std::size_t keep = rule.partSize && syntax != VN_SYNTAX_INETADDRESS ? rule.partSize : image.size();
    return VnWireValue::MakeOctets(type, std::string(image.substr(0, keep)));
}

} // namespace

std::string ValueTextToImage(int32_t syntax, const std::string &text) {
    // Looked up before the marker texts are tested, so an unknown syntax raises even for "(NULL)".
    const ImageRule &rule = ImageRuleOf(syntax);
    // Both markers become an empty image and can't be told apart afterwards: read back, they give
    // "(NULL)", or empty text for a variable-length syntax.
    if (text == kValueNull || text == kValueNotDone)
        return {};
    const VnWireValue wire = ValueTextToWire(syntax, text);
    std::string bytes;
    switch (rule.layout) {
    case Layout::Little32:
        // A null wire value adds no bytes. Writing four zero bytes instead would turn "no value"
        // into the number 0.
        if (IsIntegerWire(wire.type))
            AppendLittle(bytes, WireNumber(wire), 4);
        break;
    case Layout::Little64:
        AppendLittle(bytes, WireNumber(wire), 8);
        break;
    case Layout::SubIds:
        for (const uint32_t id : wire.oid)
            AppendLittle(bytes, id, 4);
        break;
    case Layout::Small8:
        bytes += static_cast<char>(WireNumber(wire));
        break;
    case Layout::Big16: {
        const auto value = static_cast<uint16_t>(WireNumber(wire));
        bytes += static_cast<char>(value >> 8);
        bytes += static_cast<char>(value);
        break;
    }
    case Layout::Octets:
        bytes = wire.bytes;
        break;
    }
    return bytes;
}

std::string ImageToValueText(int32_t syntax, std::string_view image) {
    const ImageRule &rule = ImageRuleOf(syntax);
    // Has to be settled before ImageToWire, which would raise an error for an empty image of a
    // fixed-size integer.
    if (image.empty())
        return rule.variable ? std::string() : std::string(kValueNull);
    return WireToValueText(syntax, ImageToWire(syntax, rule, image));
}

std::size_t FixedPartSize(int32_t syntax) { return ImageRuleOf(syntax).partSize; }

// Returns a view into the caller's bytes, valid only as long as they are. A 4-byte part of a
// 16-byte image can start at offset 12 but not at 13. A syntax without a fixed size takes the
// rest, which is empty when the offset equals the image size.
std::string_view CutImagePart(int32_t syntax, std::string_view image, std::size_t offset) {
    const std::size_t size = FixedPartSize(syntax);
    // The offset is tested first so that the subtraction after it can't wrap below zero.
    if (offset > image.size() || (size && image.size() - offset < size))
        RaiseLibraryError(VN_MSG_ASSOC_INDEX_RANGE);
    return size ? image.substr(offset, size) : image.substr(offset);
}

// Overwrites in place and never shifts later bytes. A gap before the offset is filled with zeros:
// pasting 58 59 at offset 4 into 41 42 gives 41 42 00 00 58 59. The part must not point into the
// image, since growing it can move its storage.
void PasteImagePart(std::string &image, std::size_t offset, std::string_view part) {
    if (image.size() < offset + part.size())
        image.resize(offset + part.size(), '\0');
    image.replace(offset, part.size(), part);
}

// Bits count from the most significant end of the first byte: bit 10 is in byte 1 under mask 0x20,
// reached by a shift of 5.
bool ImageBit(std::string_view image, int bit) {
    const auto byte = static_cast<std::size_t>(bit / 8);
    if (bit < 0 || byte >= image.size())
        RaiseLibraryError(VN_MSG_ASSOC_INDEX_RANGE);
    return (static_cast<uint8_t>(image[byte]) >> (7 - bit % 8)) & 1;
}

// Uses the same bit order as ImageBit but grows the image instead of raising when the bit lies
// past its end. Clearing such a bit lengthens the image as well.
void SetImageBit(std::string &image, int bit, bool set) {
    if (bit < 0)
        RaiseLibraryError(VN_MSG_ASSOC_INDEX_RANGE);
    const auto byte = static_cast<std::size_t>(bit / 8);
    if (byte >= image.size())
        image.resize(byte + 1, '\0');
    const auto mask = static_cast<uint8_t>(0x80 >> (bit % 8));
    auto &target = reinterpret_cast<uint8_t &>(image[byte]);
    target = set ? target | mask : target & ~mask;
}
