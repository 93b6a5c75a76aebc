#pragma once
// Port lists: bit maps in which port n is bit (n - 1) mod 8, most significant
// bit first, of byte (n - 1) div 8, and their texts such as "1-3,5".

#include <string>
#include <string_view>

// The set ports of a bit map given as hex text, as single numbers and ranges
// ("1-3,5"), or "0" when none is set; with `withHex` "[" + hexText + "]" is
// appended. An odd digit count is read digit by digit, four ports a digit,
// as PortTextToBits writes it.
std::string BitsToPortText(std::string_view hexText, bool withHex);

// The bit map of a port-list text as exactly `hexDigitCount` lower-case hex
// digits, the highest port being hexDigitCount * 4. "all" sets every port,
// the empty text none. Parts are separated by "," and are a number or two
// numbers joined by "-", each between 1 and the highest port, a range not
// running backwards. Parts written as unit:port are refused: this switch is
// a single unit. A refused text returns false and leaves `hexText` unchanged.
bool PortTextToBits(std::string_view portText, int hexDigitCount, std::string &hexText);

// The part of `text` after the first "[" (from the start when there is none)
// up to the next "]" (to the end when there is none).
std::string HexInBrackets(std::string_view text);
