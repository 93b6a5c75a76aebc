/*
 * Turns bytes into hex text and back. HexTextToBytes first lets CompactHexText drop the
 * separators, so pairs are formed from the remaining characters wherever the separators stood.
 */
#include "VnNML/core/VnHexText.h"

namespace {

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '-' || c == '.' || c == ':'; }

int DigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

} // namespace

std::string BytesToHexText(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // A negative char would give a negative table index after the shift, hence the unsigned
        // value.
        const auto b = static_cast<unsigned char>(byte);
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

std::string CompactHexText(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (const char c : text)
        if (!IsSkipped(c))
            digits += c;
    return digits;
}

std::string HexTextToBytes(std::string_view text) {
    const std::string digits = CompactHexText(text);
    std::string bytes;
    bytes.reserve(digits.size() / 2 + 1);
    size_t i = 0;
    // "ABC" becomes the bytes 0A and BC: taking the odd digit first leaves an even count, so
    // digits[i + 1] below stays in range.
    if (digits.size() % 2) {
        bytes += static_cast<char>(DigitValue(digits[0]));
        i = 1;
    }
    for (; i < digits.size(); i += 2)
        bytes += static_cast<char>(DigitValue(digits[i]) * 16 + DigitValue(digits[i + 1]));
    return bytes;
}
