#pragma once
// Numbers read from a delimited text such as "1,3,10" or "192.168.0.1".
// Reading is lenient, as for typed input being checked: an empty field is 0,
// characters other than digits are skipped, and digits after a '.' (when '.'
// is not the delimiter) are a fraction that does not change the number.

#include <limits>
#include <string_view>
#include <vector>

template <typename Number>
class VnNumList {
public:
    explicit VnNumList(char delimiter = '.') : delimiter(delimiter) {}

    // Discards the old numbers; a null or empty text gives none.
    void Parse(const char *text) { Parse(text ? std::string_view(text) : std::string_view()); }
    void Parse(std::string_view text) {
        numbers_.clear();
        if (text.empty())
            return;
        numbers_.push_back(0);
        bool inFraction = false;
        for (const char c : text) {
            if (c == delimiter) {
                numbers_.push_back(0);
                inFraction = false;
            } else if (c == '.') {
                inFraction = true;
            } else if (c >= '0' && c <= '9' && !inFraction) {
                numbers_.back() = Accumulate(numbers_.back(), c - '0');
            }
        }
    }

    int Count() const { return static_cast<int>(numbers_.size()); }
    Number Get(int index) const { return numbers_.at(static_cast<size_t>(index)); }
    int IndexOf(Number value) const {
        for (size_t i = 0; i < numbers_.size(); ++i)
            if (numbers_[i] == value)
                return static_cast<int>(i);
        return -1;
    }

    char delimiter;

private:
    // Too many digits stop at the type's largest number instead of wrapping,
    // so a range check of the result still sees that the number is too big.
    static Number Accumulate(Number value, int digit) {
        constexpr Number top = std::numeric_limits<Number>::max();
        if (value > (top - digit) / 10)
            return top;
        return static_cast<Number>(value * 10 + digit);
    }

    std::vector<Number> numbers_;
};
