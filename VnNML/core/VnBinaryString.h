#pragma once
// A plain byte buffer some windows fill from or turn into hex text.

#include "VnNML/core/VnHexText.h"

#include <cstddef>
#include <string>
#include <string_view>

class VnBinaryString {
public:
    VnBinaryString() = default;
    explicit VnBinaryString(std::string_view bytes) : bytes_(bytes) {}

    static VnBinaryString FromHexText(std::string_view text) { return VnBinaryString(HexTextToBytes(text)); }
    std::string ToHexText() const { return BytesToHexText(bytes_); }

    std::size_t Count() const { return bytes_.size(); }
    bool IsEmpty() const { return bytes_.empty(); }
    const std::string &Bytes() const { return bytes_; }
    unsigned char At(std::size_t index) const { return static_cast<unsigned char>(bytes_.at(index)); }

    void Assign(std::string_view bytes) { bytes_.assign(bytes); }
    void Append(std::string_view bytes) { bytes_.append(bytes); }
    // Grows with zero bytes or cuts to `count` bytes.
    void Resize(std::size_t count) { bytes_.resize(count, '\0'); }
    void Clear() { bytes_.clear(); }

    bool operator==(const VnBinaryString &) const = default;

private:
    std::string bytes_;
};
