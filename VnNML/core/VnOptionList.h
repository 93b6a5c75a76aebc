#pragma once
// Translation between the values an SNMP variable stores and the labels the
// operator sees. Window units build their option lists once from static
// arrays; descriptor entries only point to them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Source pair of an integer list (kind 1); an array ends with a null label.
struct VnOptionPair {
    int32_t value;
    const char *label;
};

// Source pair of a text list (kinds 2 and 3); an array ends with a null label.
struct VnTextOptionPair {
    const char *value;
    const char *label;
};

struct VnOptionItem {
    int32_t number = 0; // kind 1
    std::string value;  // kinds 2, 3; decimal text of `number` for kind 1
    std::string label;
};

class VnOptionList {
public:
    enum Kind : int32_t {
        IntegerValues = 1,
        TextValues = 2,
        TextPrefixValues = 3, // value and label stand for the front of a text
    };

    // Integer values: `kind` must be 1. Throws std::invalid_argument on a
    // kind that does not fit the array, a fault of the unit that builds it.
    VnOptionList(const VnOptionPair *array, int32_t kind = IntegerValues, uint8_t caseSensitive = 0);
    // Text values: `kind` must be 2 or 3.
    VnOptionList(const VnTextOptionPair *array, int32_t kind, uint8_t caseSensitive = 0);

    int32_t kind() const { return kind_; }
    uint8_t caseSensitive() const { return caseSensitive_; }

    const VnOptionItem &Item(int index) const { return items_.at(static_cast<size_t>(index)); }
    int Count() const { return static_cast<int>(items_.size()); }

    // Index of the first item whose label matches (kind 3: begins `text`), or -1.
    int FindLabel(std::string_view text) const;
    // Index of the first item whose value matches, or -1. Kind 1 compares
    // numbers: "(NULL)" and texts that are no integer find nothing.
    int FindValue(std::string_view text) const;

    // The label of a stored value; an unknown value comes back unchanged.
    std::string ValueToLabel(std::string_view text) const;
    // The stored value of a label; an unknown label comes back unchanged.
    std::string LabelToValue(std::string_view text) const;

private:
    bool TextsEqual(std::string_view a, std::string_view b) const;
    bool HasPrefix(std::string_view text, std::string_view prefix) const;
    bool Matches(std::string_view text, std::string_view candidate) const;
    std::string Replace(std::string_view text, const std::string &matched,
                        const std::string &replacement) const;

    int32_t kind_;
    uint8_t caseSensitive_;
    std::vector<VnOptionItem> items_;
};
