#pragma once
// Readers and writers of the number texts inside value texts. The readers
// are strict: they accept the whole text or nothing, so that a typo never
// becomes a zero, a wrapped value or an octal number on its way to the switch.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text without blanks (spaces, tabs) at either end.
std::string_view TrimBlanks(std::string_view text);
// A bare run of decimal digits within [0, max]: no blanks, no sign.
std::optional<uint64_t> ParseDigitRun(std::string_view digits, uint64_t max);

// Decimal integer within [min, max]; blanks around it are allowed, and a sign.
std::optional<int64_t> ParseSignedText(std::string_view text, int64_t min, int64_t max);
// Decimal integer within [0, max]; blanks around it are allowed, and a '+'.
std::optional<uint64_t> ParseUnsignedText(std::string_view text, uint64_t max);
// Real number in decimal or exponent form; blanks around it are allowed.
std::optional<double> ParseRealText(std::string_view text);
// Shortest text that reads back to the same double.
std::string RealToText(double value);

// Four decimal numbers 0..255 joined by "." ("010" is ten, never octal).
std::optional<std::array<uint8_t, 4>> ParseDottedIPv4(std::string_view text);
// The first four bytes as a dotted address; the caller ensures there are four.
std::string DottedIPv4(std::string_view bytes);

// Dotted object identifier (a leading "." is allowed), sub-identifiers 32-bit.
std::optional<std::vector<uint32_t>> ParseDottedOid(std::string_view text);
std::string DottedOid(const std::vector<uint32_t> &oid);
// DottedOid into `text`, reusing its storage.
void FormatDottedOid(const std::vector<uint32_t> &oid, std::string &text);
