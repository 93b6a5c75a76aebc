/*
 * Converts between the hex text of an octet and the names of its set bits. Decode and Join both
 * end in JoinMask, which gives them the same table order, while Encode searches the text for each
 * name.
 */
#include "configwin/BitSetCodec.h"

#include "VnNML/core/VnHexText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

std::uint8_t BitSetCodec::FirstOctet(std::string_view hexText) {
    const auto start = hexText.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return 0;
    hexText.remove_prefix(start);
    // The run ends at the first character that is not a hex digit, so "28 00" passes on only "28".
    // The unsigned char parameter keeps std::isxdigit within its valid range.
    const auto end = std::find_if(hexText.begin(), hexText.end(),
                                  [](unsigned char c) { return !std::isxdigit(c); });
    const std::string bytes = HexTextToBytes(hexText.substr(0, static_cast<std::size_t>(end - hexText.begin())));
    return bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes.front());
}

std::string BitSetCodec::JoinMask(std::uint8_t bits) const {
    std::string text = " ";
    bool first = true;
    for (const BitName &bit : names_) {
        if ((bits & bit.mask) == 0)
            continue;
        if (!first)
            text += ',';
        text += bit.name;
        first = false;
    }
    return text;
}

std::string BitSetCodec::Decode(std::string_view hexText) const {
    return JoinMask(FirstOctet(hexText));
}

// An empty name would be found in any text, so it is refused first.
bool BitSetCodec::Contains(std::string_view nameText, std::string_view name) {
    return !name.empty() && nameText.find(name) != std::string_view::npos;
}

std::string BitSetCodec::Encode(std::string_view nameText) const {
    std::uint8_t bits = 0;
    for (const BitName &bit : names_)
        if (Contains(nameText, bit.name))
            bits |= bit.mask;
    // Two digits and the terminating null.
    char text[3];
    std::snprintf(text, sizeof text, "%02X", bits);
    return text;
}

std::string BitSetCodec::Join(const std::vector<std::string> &names) const {
    std::uint8_t bits = 0;
    for (const BitName &bit : names_)
        if (std::find(names.begin(), names.end(), bit.name) != names.end())
            bits |= bit.mask;
    return JoinMask(bits);
}
