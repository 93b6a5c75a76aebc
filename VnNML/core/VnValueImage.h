#pragma once
// The byte image of a value text: the bytes a value occupies in the form the
// control bindings work on (one check box per bit, one edit per byte or per
// number, parts of a value at a byte offset), and the way back to the text.
//
// Numbers are least significant byte first except the 16-bit small types,
// which are most significant first; octet-string syntaxes are their octets;
// object identifiers are four bytes per sub-identifier.

#include <cstdint>
#include <string>
#include <string_view>

// The bytes of a value text of a syntax (without option labels).
// "(NULL)" and "(NOTDONE)" hold no value and give no bytes. A text that is
// not a value of its syntax raises message 18 (-518); a syntax without a
// byte image raises message 11 (-511).
std::string ValueTextToImage(int32_t syntax, const std::string &text);

// The value text of a byte image. No bytes give "(NULL)", except for the
// syntaxes of variable length (octet strings, port lists, display strings),
// whose empty image is the empty text, so a cleared text is written as an
// empty string. Fewer bytes than a fixed-size syntax needs raise message 18.
std::string ImageToValueText(int32_t syntax, std::string_view image);

// Size of a part of `syntax` cut from an image: fixed for the fixed-size
// syntaxes, 0 for those that take the rest of the data.
std::size_t FixedPartSize(int32_t syntax);

// The part of syntax `syntax` that lies at `offset` in `image`; data too short
// for it raises message 19 (-519).
std::string_view CutImagePart(int32_t syntax, std::string_view image, std::size_t offset);

// Copies `part` into `image` at `offset`, growing the image with zero bytes.
void PasteImagePart(std::string &image, std::size_t offset, std::string_view part);

// Bit b of an image is bit 7 - (b mod 8) of byte b div 8: bit 0 is the most
// significant bit of the first byte, so bit n - 1 of a port list is port n.
// Reading a bit beyond the image raises message 19 (-519).
bool ImageBit(std::string_view image, int bit);
void SetImageBit(std::string &image, int bit, bool set);
