/*
 * Turns stored value texts into operator labels and back, using items a constructor copies out of
 * a static array. Both directions work alike: find the first item that matches the text, then
 * replace the matched part, or hand the text back when nothing matches. The kind picks the
 * comparison: 32-bit numbers, whole texts or leading parts. The case flag applies to text
 * comparisons only.
 */
#include "VnNML/core/VnOptionList.h"

#include "VnNML/core/VnNumberText.h"

#include <stdexcept>

namespace {

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

} // namespace

VnOptionList::VnOptionList(const VnOptionPair *array, int32_t kind, uint8_t caseSensitive)
    : kind_(kind), caseSensitive_(caseSensitive) {
    if (kind != IntegerValues)
        throw std::invalid_argument("integer option pairs need option list kind 1");
    // A null array gives an empty list, on which lookups return -1 and texts pass through
    // unchanged.
    for (const VnOptionPair *p = array; p && p->label; ++p)
        items_.push_back({p->value, std::to_string(p->value), p->label});
}

VnOptionList::VnOptionList(const VnTextOptionPair *array, int32_t kind, uint8_t caseSensitive)
    : kind_(kind), caseSensitive_(caseSensitive) {
    if (kind != TextValues && kind != TextPrefixValues)
        throw std::invalid_argument("text option pairs need option list kind 2 or 3");
    // A null value is kept as "". In a kind-3 list that prefix fits any text, so items after it
    // cannot be found by value.
    for (const VnTextOptionPair *p = array; p && p->label; ++p)
        items_.push_back({0, p->value ? p->value : "", p->label});
}

// Case folding is ASCII only: value texts are bytes, and the labels of the
// module are English.
bool VnOptionList::TextsEqual(std::string_view a, std::string_view b) const {
    if (a.size() != b.size())
        return false;
    if (caseSensitive_)
        return a == b;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

bool VnOptionList::HasPrefix(std::string_view text, std::string_view prefix) const {
    return text.size() >= prefix.size() && TextsEqual(text.substr(0, prefix.size()), prefix);
}

bool VnOptionList::Matches(std::string_view text, std::string_view candidate) const {
    // The searches stop at the first hit, so in a kind-3 list a longer prefix has to stand before
    // a shorter one that begins it: with "1" ahead of "12", the text "12/4" matches "1".
    return kind_ == TextPrefixValues ? HasPrefix(text, candidate) : TextsEqual(text, candidate);
}

int VnOptionList::FindLabel(std::string_view text) const {
    for (int i = 0; i < Count(); ++i)
        if (Matches(text, items_[i].label))
            return i;
    return -1;
}

int VnOptionList::FindValue(std::string_view text) const {
    if (kind_ == IntegerValues) {
        // Values compare as 32-bit patterns: an option written as 4294967295
        // (all bits set) is the INTEGER -1 the agent sends, and either text finds it.
        const auto number = ParseSignedText(text, INT32_MIN, UINT32_MAX);
        if (!number)
            return -1; // "(NULL)" and any other non-number land here
        // The cast to uint32_t reduces modulo 2^32: -2 and 4294967294 both become 0xFFFFFFFE, then
        // -2.
        const auto pattern = static_cast<int32_t>(static_cast<uint32_t>(*number));
        for (int i = 0; i < Count(); ++i)
            if (items_[i].number == pattern)
                return i;
        return -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (Matches(text, items_[i].value))
            return i;
    return -1;
}

// A kind-3 match keeps the part of the text after the matched prefix.
std::string VnOptionList::Replace(std::string_view text, const std::string &matched,
                                  const std::string &replacement) const {
    // A match means that the text is at least as long as `matched`, so substr cannot throw. Value
    // "eth" with label "Port " turns "eth12" into "Port 12".
    if (kind_ == TextPrefixValues)
        return replacement + std::string(text.substr(matched.size()));
    return replacement;
}

std::string VnOptionList::ValueToLabel(std::string_view text) const {
    const int i = FindValue(text);
    return i < 0 ? std::string(text) : Replace(text, items_[i].value, items_[i].label);
}

std::string VnOptionList::LabelToValue(std::string_view text) const {
    const int i = FindLabel(text);
    return i < 0 ? std::string(text) : Replace(text, items_[i].label, items_[i].value);
}
