/*
 * Parses the short format specs that describe an entry field and judges the field's text against
 * them. ParseConstraintSpec turns one spec, such as "%i{n1x10}", into a struct; DecideTyping
 * applies it to a text still being typed, and CheckConstraintOnExit to a finished one. Typing
 * looks at single characters and lets half-finished values stand, so ranges, lengths and addresses
 * are settled on exit. A malformed spec raises an error, whereas a wrong text comes back as a
 * result. No state is kept between calls.
 */
#include "VnNML/core/VnConstraintRules.h"

#include "VnNML/core/VnSNMPError.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace {

constexpr std::string_view kNotDoneText = "(NOTDONE)";
constexpr std::string_view kNullText = "(NULL)";

// These two texts stand outside all rules: typing leaves them alone and the exit check answers
// Ignore. The comparison is exact, including case and brackets.
bool IsSpecialText(std::string_view text) { return text == kNotDoneText || text == kNullText; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Needs a character that passed IsHexDigit. Setting bit 0x20 folds upper case into lower case, so
// 'B' becomes 'b' and gives 11.
int HexValue(char c) {
    if (IsDigit(c))
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

[[noreturn]] void RaiseBadSpec() { RaiseCommonError(VN_CMSG_BAD_CONSTRAINT); }

// --- Texts are UTF-8; lengths and removals work on whole characters. ---

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts the bytes that start a character: "é" is two bytes in UTF-8, the second a continuation
// byte, and counts as one.
std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text)
        if (!IsContinuationByte(c))
            ++count;
    return count;
}

// The position is a byte index and must be that of a character's first byte; the continuation
// bytes behind it go too, so that no broken UTF-8 is left.
std::string WithoutCharacterAt(const std::string &text, std::size_t position) {
    std::size_t end = position + 1;
    while (end < text.size() && IsContinuationByte(text[end]))
        ++end;
    return text.substr(0, position) + text.substr(end);
}

// --- Spec grammar ---

class SpecReader {
public:
    // Holds only a view, so the spec text must outlive the reader.
    explicit SpecReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Has no bounds check: the caller must have ruled out AtEnd first.
    char Take() { return text_[pos_++]; }
    bool TakeIf(char c) {
        if (AtEnd() || text_[pos_] != c)
            return false;
        ++pos_;
        return true;
    }

    // The run of characters from "-0123456789." read as a real number.
    double Number() {
        const std::size_t start = pos_;
        while (!AtEnd() && std::string_view("-0123456789.").find(text_[pos_]) != std::string_view::npos)
            ++pos_;
        double value = 0;
        const auto run = text_.substr(start, pos_ - start);
        const auto [end, ec] = std::from_chars(run.data(), run.data() + run.size(), value);
        // The run is collected loosely and judged here: "1-2" and "1.2.3" are taken whole, but the
        // conversion stops before their end, which makes the spec bad.
        if (run.empty() || ec != std::errc() || end != run.data() + run.size())
            RaiseBadSpec();
        return value;
    }

    int32_t Digits() {
        const std::size_t start = pos_;
        while (!AtEnd() && IsDigit(text_[pos_]))
            ++pos_;
        int32_t value = 0;
        const auto run = text_.substr(start, pos_ - start);
        const auto [end, ec] = std::from_chars(run.data(), run.data() + run.size(), value);
        // The run holds digits only, so the conversion can fail just on an empty run or on a
        // number above 2147483647; both make the spec bad.
        if (run.empty() || ec != std::errc())
            RaiseBadSpec();
        return value;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Runs before the options are read, and each option replaces one bound only: "%u{x10}" keeps the
// minimum 0 and gets the maximum 10.
void SetDefaultRange(_ConstraintSpec_s &spec) {
    switch (spec.type) {
    case 'i':
        spec.minimum = std::numeric_limits<int32_t>::min();
        spec.maximum = std::numeric_limits<int32_t>::max();
        break;
    case 'u':
        spec.minimum = 0;
        spec.maximum = std::numeric_limits<uint32_t>::max();
        break;
    default:
        spec.minimum = std::numeric_limits<double>::min();
        spec.maximum = std::numeric_limits<double>::max();
        break;
    }
}

// Directly after the length, 'n' is the not-empty flag and no longer the minimum option. A minimum
// therefore goes before the length: "{n1l4}" is read as intended, while in "{l4n1}" the 'n'
// becomes a flag and the '1' left over is no option, which raises the error.
void ReadLengthOption(SpecReader &reader, _ConstraintSpec_s &spec) {
    spec.maxLength = reader.Digits();
    // The flags are set, not summed: "l4aa" must not turn into the
    // fixed-length bit.
    for (int i = 0; i < 3; ++i) {
        if (reader.TakeIf('a'))
            spec.lengthFlags |= VN_LEN_AUTO_ADVANCE;
        else if (reader.TakeIf('f'))
            spec.lengthFlags |= VN_LEN_FIXED;
        else if (reader.TakeIf('n'))
            spec.lengthFlags |= VN_LEN_NOT_EMPTY;
        else
            break;
    }
}

// Takes one option letter with its argument. Options follow each other without separators, so each
// branch must consume exactly its own characters; the next letter is read where this one stopped.
// A repeated bound or address option overrides the earlier one.
void ReadOption(SpecReader &reader, _ConstraintSpec_s &spec) {
    switch (reader.Take()) {
    case 'n':
        spec.minimum = reader.Number();
        break;
    case 'x':
        spec.maximum = reader.Number();
        break;
    case 'l':
        ReadLengthOption(reader, spec);
        break;
    case 'w':
        spec.width = reader.Digits();
        break;
    case 'e':
        if (reader.AtEnd())
            RaiseBadSpec();
        spec.nextFieldChar = reader.Take();
        break;
    case 'I':
        reader.TakeIf('6'); // IPv6 kinds are read like their IPv4 twins
        spec.addressKind = reader.TakeIf('m') ? VN_ADDR_MCAST_IPV4 : VN_ADDR_IPV4;
        break;
    case 'M':
        if (reader.TakeIf('m'))
            spec.addressKind = VN_ADDR_MCAST_MAC;
        else if (reader.TakeIf('u'))
            spec.addressKind = VN_ADDR_UNICAST_MAC;
        else
            spec.addressKind = VN_ADDR_MAC;
        break;
    case 'Z':
        spec.useValidator = 1;
        break;
    default:
        RaiseBadSpec();
    }
}

// --- Number lists: these follow the number-list rules of the library (fields
// of decimal digits, a '.' inside a field starts an ignored fraction, an empty
// field is 0). Values saturate instead of wrapping so that an over-long number
// can never slip into range.

std::vector<uint64_t> ParseNumberList(std::string_view text, char delimiter) {
    // An empty text gives an empty list, not a single 0, while "1,2.7,,4" with ',' gives 1, 2, 0
    // and 4.
    std::vector<uint64_t> numbers;
    if (text.empty())
        return numbers;
    constexpr uint64_t kLimit = std::numeric_limits<uint64_t>::max();
    uint64_t value = 0;
    bool inFraction = false;
    for (char c : text) {
        // Tested before the point, so that a list whose delimiter is '.' is split there instead of
        // starting a fraction.
        if (c == delimiter) {
            numbers.push_back(value);
            value = 0;
            inFraction = false;
        } else if (c == '.') {
            inFraction = true;
        } else if (IsDigit(c) && !inFraction) {
            const uint64_t digit = static_cast<uint64_t>(c - '0');
            // The comparison is arranged so that it cannot overflow itself. Once the limit is
            // reached, every further digit keeps the value there.
            value = value > (kLimit - digit) / 10 ? kLimit : value * 10 + digit;
        }
    }
    // The last field has no delimiter behind it; a text ending in one, such as "1,", thus yields 1
    // and 0.
    numbers.push_back(value);
    return numbers;
}

// --- Exit check helpers ---

void FillPlaceholder(std::string &message, std::string_view key, const std::string &value) {
    // The search goes on behind the inserted value, so a value that contains the key cannot cause
    // an endless loop.
    for (std::size_t at = message.find(key); at != std::string::npos;
         at = message.find(key, at + value.size()))
        message.replace(at, key.size(), value);
}

VnExitCheckResult Failure(std::string message) {
    return {VnExitCheckResult::Fail, std::move(message)};
}

VnExitCheckResult CheckNumber(const _ConstraintSpec_s &spec, const std::string &text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A text that is no number at all ("-" alone) is as wrong as one out of
    // range: it gets the range message rather than a conversion error.
    const bool readable = ec == std::errc() && end == text.data() + text.size();
    // The conversion must have used up the whole text; "12x" stops after 12 and is refused even if
    // 12 is in range.
    if (readable && value >= spec.minimum && value <= spec.maximum)
        return {VnExitCheckResult::Accept, {}};
    std::string message = CommonMessage(VN_CMSG_NUMBER_RANGE);
    FillPlaceholder(message, "[MIN]", ShortestRealText(spec.minimum));
    FillPlaceholder(message, "[MAX]", ShortestRealText(spec.maximum));
    return Failure(std::move(message));
}

// Each address kind with its test and the message of its failures.
struct AddressRule {
    uint8_t kind;
    bool (*test)(const std::string &);
    int message;
};

// A new address kind needs a row here: CheckAddress accepts every text for a kind it does not find
// in the table.
constexpr AddressRule kAddressRules[] = {
    {VN_ADDR_IPV4, IsConstraintIPv4, VN_CMSG_IP},
    {VN_ADDR_MCAST_IPV4, IsConstraintMulticastIPv4, VN_CMSG_MCAST_IP},
    {VN_ADDR_MAC, IsConstraintMAC, VN_CMSG_MAC},
    {VN_ADDR_MCAST_MAC, IsMulticastMAC, VN_CMSG_MCAST_MAC},
    {VN_ADDR_UNICAST_MAC, IsUnicastMAC, VN_CMSG_UNICAST_MAC},
};

VnExitCheckResult CheckAddress(const _ConstraintSpec_s &spec, const std::string &text) {
    for (const auto &rule : kAddressRules)
        if (rule.kind == spec.addressKind && !rule.test(text))
            return Failure(CommonMessage(rule.message));
    return {VnExitCheckResult::Accept, {}};
}

// A maximum of 0 or less means no limit. Length is counted in characters, not bytes: with "%s{l4}"
// a text of five characters fails and three pass, but with "%s{l4f}" three fail as well.
VnExitCheckResult CheckTextLength(const _ConstraintSpec_s &spec, const std::string &text) {
    if (spec.maxLength <= 0)
        return {VnExitCheckResult::Accept, {}};
    const bool hex = spec.type == 'h';
    const auto length = CharacterCount(text);
    const auto limit = static_cast<std::size_t>(spec.maxLength);
    std::string message;
    if (spec.lengthFlags & VN_LEN_FIXED) {
        if (length == limit)
            return {VnExitCheckResult::Accept, {}};
        message = CommonMessage(hex ? VN_CMSG_HEX_LEN : VN_CMSG_STR_LEN);
        FillPlaceholder(message, "[LEN]", std::to_string(spec.maxLength));
    } else {
        if (length <= limit)
            return {VnExitCheckResult::Accept, {}};
        message = CommonMessage(hex ? VN_CMSG_HEX_MAXLEN : VN_CMSG_STR_MAXLEN);
        FillPlaceholder(message, "[MAXLEN]", std::to_string(spec.maxLength));
    }
    return Failure(std::move(message));
}

// Here the length option limits how many numbers the list holds, not its characters. With
// "%n,{n1x100l3}" the text "5,200" passes the count with two numbers and then fails because 200 is
// above 100.
VnExitCheckResult CheckNumberList(const _ConstraintSpec_s &spec, const std::string &text) {
    const auto numbers = ParseNumberList(text, spec.delimiter);
    const std::string delimiter(1, spec.delimiter);
    if (spec.maxLength > 0) {
        const auto limit = static_cast<std::size_t>(spec.maxLength);
        const bool fixed = spec.lengthFlags & VN_LEN_FIXED;
        if (fixed ? numbers.size() != limit : numbers.size() > limit) {
            std::string message = CommonMessage(fixed ? VN_CMSG_LIST_COUNT : VN_CMSG_LIST_MAXCOUNT);
            FillPlaceholder(message, "[DELIMITER]", delimiter);
            FillPlaceholder(message, fixed ? "[COUNT]" : "[MAXCOUNT]", std::to_string(spec.maxLength));
            return Failure(std::move(message));
        }
    }
    // Fractions of the bounds are cut toward zero, as they are in the list's fields; the message
    // shows the cut bounds, so "n1.9" is tested and reported as 1.
    const double low = std::trunc(spec.minimum);
    const double high = std::trunc(spec.maximum);
    for (uint64_t number : numbers) {
        const auto value = static_cast<double>(number);
        if (value < low || value > high) {
            std::string message = CommonMessage(VN_CMSG_LIST_RANGE);
            FillPlaceholder(message, "[DELIMITER]", delimiter);
            FillPlaceholder(message, "[MIN]", ShortestRealText(low));
            FillPlaceholder(message, "[MAX]", ShortestRealText(high));
            return Failure(std::move(message));
        }
    }
    return {VnExitCheckResult::Accept, {}};
}

// --- Address helpers ---

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    // Returns at least one part and keeps empty ones: "1..2" gives "1", "" and "2", which lets
    // callers detect doubled separators by count or by the empty part. The parts are views into
    // the given text.
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A run of decimal digits and nothing else; a sign or blank makes it no number.
std::optional<unsigned> DecimalValue(std::string_view part) {
    // A number too large for unsigned also gives no value, so it cannot wrap round to a small one.
    // Leading zeros are accepted.
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size())
        return std::nullopt;
    return value;
}

// First octet of a text that IsConstraintIPv4 accepted.
std::optional<unsigned> FirstOctet(std::string_view text) {
    return DecimalValue(text.substr(0, text.find('.')));
}

// A '-' takes precedence over a '.', and 0 means no separator. A ':' is not recognised; such a
// text goes on as unseparated and fails the hex digit test.
char MacSeparator(std::string_view text) {
    if (text.find('-') != std::string_view::npos)
        return '-';
    if (text.find('.') != std::string_view::npos)
        return '.';
    return 0;
}

// The twelve hex digits of a MAC text: the two leading digits of every part,
// or the whole text when it has no separator. Empty when the text is no MAC
// address.
std::string MacDigits(std::string_view text) {
    const char separator = MacSeparator(text);
    std::string digits;
    if (!separator) {
        digits = text;
    } else {
        const auto parts = SplitAt(text, separator);
        if (parts.size() != 6)
            return {};
        for (auto part : parts)
            digits += part.substr(0, 2);
    }
    for (char c : digits)
        if (!IsHexDigit(c))
            return {};
    // The result is either empty or exactly twelve digits in their original case, which is why
    // callers may index it after checking the length. A part with only one digit leaves eleven and
    // is refused.
    return digits.size() == 12 ? digits : std::string();
}

} // namespace

// Reads '%', a type letter, for 'n' one delimiter character, and then optional options in braces.
// In "%i{n1x10}" the brace is at index 2, and the reader gets the five characters "n1x10" between
// the braces.
_ConstraintSpec_s ParseConstraintSpec(const std::string &text) {
    if (text.size() <= 1 || text[0] != '%')
        RaiseBadSpec();
    _ConstraintSpec_s spec;
    spec.type = text[1];
    if (std::string_view("fhisun").find(spec.type) == std::string_view::npos)
        RaiseBadSpec();
    SetDefaultRange(spec);
    std::size_t pos = 2;
    if (spec.type == 'n') {
        if (pos >= text.size())
            RaiseBadSpec();
        // The delimiter is required and taken as it stands, even a '{': "%n{n1}" therefore raises
        // the error, while "%n,{n1}" is read as a comma list with minimum 1.
        spec.delimiter = text[pos++];
    }
    if (pos == text.size())
        return spec;
    if (text[pos] != '{' || text.back() != '}' || text.size() < pos + 2)
        RaiseBadSpec();
    SpecReader reader(std::string_view(text).substr(pos + 1, text.size() - pos - 2));
    while (!reader.AtEnd())
        ReadOption(reader, spec);
    return spec;
}

// Each '%' after the first character opens a new spec, so "%i{n1}%s" gives "%i{n1}" and "%s". The
// search starts at index 1 to keep the leading '%' from producing an empty piece. Nothing is
// validated here, and an empty text gives an empty list.
std::vector<std::string> SplitConstraintFormats(const std::string &formatText) {
    std::vector<std::string> specs;
    std::size_t start = 0;
    for (std::size_t at = formatText.find('%', 1); at != std::string::npos;
         at = formatText.find('%', at + 1)) {
        specs.push_back(formatText.substr(start, at - start));
        start = at;
    }
    if (start < formatText.size())
        specs.push_back(formatText.substr(start));
    return specs;
}

// Reports at most one character per call, the first one in the way: for type 'u', "1a2b" gives
// position 1 and the corrected text "12b". An empty or special text returns the decision with its
// default values.
VnTypingDecision DecideTyping(const _ConstraintSpec_s &spec, const std::string &text) {
    VnTypingDecision decision;
    if (text.empty() || IsSpecialText(text))
        return decision;

    const auto removing = [&](VnTypingDecision::Action action, std::size_t position) {
        decision.action = action;
        decision.position = position;
        decision.correctedText = WithoutCharacterAt(text, position);
        return decision;
    };

    // Must come before the character test, which would otherwise reject the very key that moves
    // on: with "%u{e.}" the text "12." gives NextField and the corrected text "12".
    if (spec.nextFieldChar) {
        const auto at = text.find(spec.nextFieldChar);
        if (at != std::string::npos)
            return removing(VnTypingDecision::NextField, at);
    }

    bool seenPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        bool allowed = true;
        switch (spec.type) {
        case 'f':
            if (c == '.' && !seenPoint)
                seenPoint = true;
            else
                allowed = IsDigit(c) || (c == '-' && i == 0);
            break;
        case 'h':
            allowed = IsHexDigit(c);
            break;
        case 'i':
            allowed = IsDigit(c) || (c == '-' && i == 0);
            break;
        case 'u':
            allowed = IsDigit(c);
            break;
        case 'n':
            // A delimiter may neither open the list nor follow another one. One at the end is
            // accepted, since the next number may still be typed.
            allowed = IsDigit(c) || (c == spec.delimiter && i > 0 && text[i - 1] != spec.delimiter);
            break;
        default:
            break;
        }
        if (!allowed)
            return removing(VnTypingDecision::RejectCharacter, i);
    }

    decision.action = VnTypingDecision::Accept;
    decision.advance = (spec.lengthFlags & VN_LEN_AUTO_ADVANCE) && spec.maxLength > 0 &&
                       CharacterCount(text) == static_cast<std::size_t>(spec.maxLength);
    return decision;
}

// The order of the tests is the rule: special texts first, then empty ones, then the validator,
// and last the checks of the type. The validator is thus never asked about an empty text.
VnExitCheckResult CheckConstraintOnExit(const _ConstraintSpec_s &spec, const std::string &text,
                                        const std::function<bool()> &validator) {
    if (IsSpecialText(text))
        return {VnExitCheckResult::Ignore, {}};
    if (text.empty()) {
        if (spec.lengthFlags & VN_LEN_NOT_EMPTY)
            return Failure(CommonMessage(VN_CMSG_EMPTY));
        return {VnExitCheckResult::Accept, {}};
    }
    // The validator replaces the built-in checks instead of adding to them, and its refusal
    // carries an empty message. With the option set but no function given, the checks of the type
    // apply.
    if (spec.useValidator && validator) {
        if (validator())
            return {VnExitCheckResult::Accept, {}};
        return Failure({});
    }
    switch (spec.type) {
    case 'f':
    case 'i':
    case 'u':
        return CheckNumber(spec, text);
    case 'h':
    case 's':
        // An address kind takes the place of the length check, so a length given in the same spec
        // is not tested on exit.
        if (spec.addressKind != VN_ADDR_NONE)
            return CheckAddress(spec, text);
        return CheckTextLength(spec, text);
    case 'n':
        return CheckNumberList(spec, text);
    default:
        return {VnExitCheckResult::Accept, {}};
    }
}

bool IsConstraintIPv4(const std::string &text) {
    if (text.size() > 16)
        return false;
    const auto parts = SplitAt(text, '.');
    if (parts.size() != 4)
        return false;
    // Every part, the last one included, must be a decimal number below 256;
    // a part that is no number is simply a bad address.
    for (auto part : parts) {
        const auto value = DecimalValue(part);
        if (!value || *value >= 256)
            return false;
    }
    return true;
}

bool IsConstraintMulticastIPv4(const std::string &text) {
    if (!IsConstraintIPv4(text))
        return false;
    const auto first = FirstOctet(text);
    return first && *first >= 224 && *first <= 239;
}

bool IsConstraintMAC(const std::string &text) { return !MacDigits(text).empty(); }

bool IsMulticastMAC(const std::string &text) {
    const auto digits = MacDigits(text);
    if (digits.size() != 12)
        return false;
    bool allF = true;
    int zerosAfterFirstOctet = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        allF = allF && (digits[i] | 0x20) == 'f';
        if (i >= 2 && digits[i] == '0')
            ++zerosAfterFirstOctet;
    }
    // The group bit is the low bit of the first octet, whichever case the
    // second digit is written in.
    const bool groupBit = HexValue(digits[1]) & 1;
    // Ten digits follow the first octet, so at most nine zeros means that at least one is not
    // zero. "01-00-5E-00-00-01" has seven zeros and an odd first octet and passes;
    // "01-00-00-00-00-00" and the broadcast address fail.
    return !allF && zerosAfterFirstOctet <= 9 && groupBit;
}

bool IsUnicastMAC(const std::string &text) {
    const auto digits = MacDigits(text);
    if (digits.size() != 12)
        return false;
    const bool allZero = digits.find_first_not_of('0') == std::string::npos;
    const bool groupBit = HexValue(digits[1]) & 1;
    // The broadcast address needs no test of its own, because its first octet FF has the group bit
    // set.
    return !allZero && !groupBit;
}

// Gives the fewest characters that read back as the same value, whatever the locale: 10.0 becomes
// "10", and 100000 becomes "1e+05" because that is shorter.
std::string ShortestRealText(double value) {
    std::array<char, 32> buffer{};
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string();
}
