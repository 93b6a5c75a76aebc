#pragma once
// Hex text of a byte string: two upper-case digits per byte, no separators.

#include <string>
#include <string_view>

std::string BytesToHexText(std::string_view bytes);

// Reads hex text leniently: blanks and the separators '-', '.' and ':' of
// MAC address texts are skipped; with an odd digit count the first digit
// alone makes the first byte; any other character counts as the digit 0.
std::string HexTextToBytes(std::string_view text);

// The text without the blanks and separators that HexTextToBytes skips.
std::string CompactHexText(std::string_view text);
