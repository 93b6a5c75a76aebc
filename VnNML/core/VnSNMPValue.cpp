/*
 * Converts a variable between its value text, its typed wire value and the dotted sub-identifiers
 * of a row index. The syntax code selects a row of kRules, and the Form in that row selects the
 * branch in each converter, so syntaxes with the same Form behave alike. Outgoing numbers,
 * addresses and dates that do not parse raise a library error, while received data that does not
 * fit turns into hex text, an empty text or the null marker. The four functions at the end work on
 * list entries or bare texts; those taking a list also translate option labels.
 */
#include "VnNML/core/VnSNMPValue.h"

#include "VnNML/core/VnDateTime.h"
#include "VnNML/core/VnHexText.h"
#include "VnNML/core/VnNumberText.h"
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnTimeText.h"

#include <bit>
#include <optional>
#include <string_view>

namespace {

// Marks a value that is absent or could not be read. It is written by the decoders and recognised
// by both encoders, so the two directions have to use the same text.
const std::string kNullValueText(kValueNull);

// How a syntax is written, read and indexed; several codes share a form.
enum class Form {
    Boolean,     // INTEGER, "true"/"false"
    Signed,      // INTEGER within [min, max]
    Unsigned32,  // Counter32, Gauge32, UInteger32
    // A 32-bit count like Unsigned32, but with a text form of its own, converted by
    // TimeTicksToText and TextToTimeTicks.
    TimeTicks,
    // Takes two sub-identifiers in an index, high half first.
    Counter64,
    Hex,         // octets as hex text, length-prefixed in an index
    MacAddress,  // octets as hex text, always 6 of them in an index
    FixedHex,    // octets as hex text, `fixedBytes` of them in an index
    Null,
    ObjectId,
    IPv4,
    Double,      // 8-byte IEEE double in an OCTET STRING
    DateTime,    // DateAndTime
    DayCount,    // 8-byte IEEE day count in an OCTET STRING
    Display,     // octets as characters
    InetAddress, // 4 bytes as a dotted address, 16 as hex text
};

struct SyntaxRule {
    int32_t syntax;
    Form form;
    VnWireType wire;
    // Only the Signed form reads min and max, and only when text is turned into a wire value or an
    // index.
    int64_t min = 0;
    int64_t max = 0;
    // Number of sub-identifiers a key takes in an index when no length precedes it; set for
    // MacAddress, FixedHex and InetAddress.
    size_t fixedBytes = 0;
};

// The six small types are INTEGER on the wire; their ranges keep a value
// that cannot be one of them from being sent.
const SyntaxRule kRules[] = {
    {VN_SYNTAX_BOOLEAN, Form::Boolean, VnWireType::Integer},
    {VN_SYNTAX_INTEGER, Form::Signed, VnWireType::Integer, INT32_MIN, INT32_MAX},
    {VN_SYNTAX_BITSTR, Form::Hex, VnWireType::OctetString},
    {VN_SYNTAX_OCTETSTR, Form::Hex, VnWireType::OctetString},
    {VN_SYNTAX_NULL, Form::Null, VnWireType::Null},
    {VN_SYNTAX_OBJECTID, Form::ObjectId, VnWireType::ObjectId},
    {VN_SYNTAX_IPADDRESS, Form::IPv4, VnWireType::IpAddress},
    {VN_SYNTAX_COUNTER, Form::Unsigned32, VnWireType::Counter32},
    {VN_SYNTAX_GAUGE, Form::Unsigned32, VnWireType::Gauge32},
    {VN_SYNTAX_TIMETICKS, Form::TimeTicks, VnWireType::TimeTicks},
    {VN_SYNTAX_OPAQUE, Form::Hex, VnWireType::Opaque},
    {VN_SYNTAX_NSAPADDR, Form::IPv4, VnWireType::IpAddress},
    {VN_SYNTAX_COUNTER64, Form::Counter64, VnWireType::Counter64},
    {VN_SYNTAX_UINTEGER, Form::Unsigned32, VnWireType::UInteger32},
    {VN_SYNTAX_DOUBLE, Form::Double, VnWireType::OctetString},
    {VN_SYNTAX_MACADDRESS, Form::MacAddress, VnWireType::OctetString, 0, 0, 6},
    {VN_SYNTAX_DATETIME, Form::DateTime, VnWireType::OctetString},
    {VN_SYNTAX_BCDATETIME, Form::DayCount, VnWireType::OctetString},
    {VN_SYNTAX_DISPLAYSTR, Form::Display, VnWireType::OctetString},
    {VN_SYNTAX_IPV6ADDRESS, Form::FixedHex, VnWireType::OctetString, 0, 0, 16},
    {VN_SYNTAX_BITLIST, Form::Hex, VnWireType::OctetString},
    {VN_SYNTAX_INETADDRESS, Form::InetAddress, VnWireType::OctetString, 0, 0, 16},
    {VN_SYNTAX_BOOL8, Form::Boolean, VnWireType::Integer},
    {VN_SYNTAX_INT8, Form::Signed, VnWireType::Integer, INT8_MIN, INT8_MAX},
    {VN_SYNTAX_UINT8, Form::Signed, VnWireType::Integer, 0, UINT8_MAX},
    {VN_SYNTAX_BOOL16, Form::Boolean, VnWireType::Integer},
    {VN_SYNTAX_INT16, Form::Signed, VnWireType::Integer, INT16_MIN, INT16_MAX},
    {VN_SYNTAX_UINT16, Form::Signed, VnWireType::Integer, 0, UINT16_MAX},
};

// Callers use the reference without a check, because a syntax that has no row raises here. The
// rows are static, so the reference stays valid.
const SyntaxRule &RuleOf(int32_t syntax) {
    for (const SyntaxRule &rule : kRules)
        if (rule.syntax == syntax)
            return rule;
    RaiseLibraryError(VN_MSG_BAD_SYNTAX);
}

[[noreturn]] void RaiseBadValue() { RaiseLibraryError(VN_MSG_BAD_ASSOC_VALUE); }

// A value for a syntax that is known but unparseable or out of range.
template <typename T>
T Require(const std::optional<T> &value) {
    if (!value)
        RaiseBadValue();
    return *value;
}

uint32_t RequireTicks(const std::string &text) {
    const uint64_t ticks = Require(TextToTimeTicks(text));
    // The parsed count has 64 bits but TimeTicks has 32. Without this test the cast would wrap,
    // and 4294967296 ticks (about 497 days) would go out as 0.
    if (ticks > UINT32_MAX)
        RaiseBadValue();
    return static_cast<uint32_t>(ticks);
}

// ---- received values --------------------------------------------------

bool HasOctets(const VnWireValue &w) {
    return w.type == VnWireType::OctetString || w.type == VnWireType::Opaque || w.type == VnWireType::IpAddress;
}

bool IsUnsigned32Type(VnWireType type) {
    return type == VnWireType::Counter32 || type == VnWireType::Gauge32 || type == VnWireType::TimeTicks ||
           type == VnWireType::UInteger32;
}

// A number of any integer type, the 32-bit types as the agent meant them
// unsigned (an INTEGER -1 read as a counter is 4294967295).
std::optional<uint64_t> WireUnsigned(const VnWireValue &w) {
    if (w.type == VnWireType::Counter64)
        return w.counter64;
    if (w.type == VnWireType::Integer || IsUnsigned32Type(w.type))
        return static_cast<uint32_t>(w.integer);
    return std::nullopt;
}

// Prints the integer field without the unsigned conversion of WireUnsigned, so an INTEGER -1 stays
// "-1". The rule's range is not applied to received values.
std::optional<std::string> WireSignedText(const VnWireValue &w) {
    if (w.type == VnWireType::Counter64)
        return std::to_string(w.counter64);
    if (w.type == VnWireType::Integer || IsUnsigned32Type(w.type))
        return std::to_string(w.integer);
    return std::nullopt;
}

double DoubleFromLittleEndian(std::string_view octets) {
    uint64_t bits = 0;
    // The caller has to make sure of 8 octets, since the view is indexed unchecked. The inner cast
    // to uint8_t stops an octet of 128 or more from being sign-extended over the higher bits.
    for (size_t i = 0; i < 8; ++i)
        bits |= static_cast<uint64_t>(static_cast<uint8_t>(octets[i])) << (8 * i);
    return std::bit_cast<double>(bits);
}

// Doubles travel in the byte order of the platform that defined these
// syntaxes: least significant byte first.
std::string DoubleToLittleEndian(double value) {
    // Shifting the bit pattern instead of copying memory gives the same octets on a host of either
    // byte order.
    const auto bits = std::bit_cast<uint64_t>(value);
    std::string octets(8, '\0');
    for (size_t i = 0; i < 8; ++i)
        octets[i] = static_cast<char>(bits >> (8 * i));
    return octets;
}

// The printable form of a received value, empty when it carries none for
// the syntax (exceptions, null, a type that cannot hold it). Values of the
// wrong size for a fixed-size syntax are shown as their hex text.
std::string PrintableText(const SyntaxRule &rule, const VnWireValue &w) {
    // The work is split in two: this switch handles the forms that read a number or an object
    // identifier, and the second one handles the forms that read octets.
    switch (rule.form) {
    case Form::Boolean: {
        const auto n = WireUnsigned(w);
        return n ? (*n ? "true" : "false") : "";
    }
    case Form::Signed:
        return WireSignedText(w).value_or("");
    case Form::Unsigned32:
    case Form::Counter64: {
        const auto n = WireUnsigned(w);
        return n ? std::to_string(*n) : "";
    }
    case Form::TimeTicks: {
        const auto n = WireUnsigned(w);
        return n ? TimeTicksToText(*n) : "";
    }
    case Form::Null:
        return "";
    case Form::ObjectId:
        return w.type == VnWireType::ObjectId ? DottedOid(w.oid) : "";
    default:
        break;
    }
    // From here on only octets count. A number received for an octet form yields the empty text,
    // which WireToValueText then interprets.
    if (!HasOctets(w))
        return "";
    const std::string &o = w.bytes;
    switch (rule.form) {
    case Form::Hex:
    case Form::MacAddress:
    case Form::FixedHex:
        return BytesToHexText(o);
    case Form::Display:
        return o;
    case Form::IPv4:
    case Form::InetAddress:
        // The octet count decides, not the syntax: 4 octets print as a dotted address, any other
        // count, such as the 16 of an IPv6 address, as hex text.
        return o.size() == 4 ? DottedIPv4(o) : BytesToHexText(o);
    case Form::Double:
        // Octets after the eighth are ignored; fewer than eight cannot form a double and are shown
        // as hex.
        return o.size() >= 8 ? RealToText(DoubleFromLittleEndian(o)) : BytesToHexText(o);
    case Form::DateTime: {
        const auto time = VnDateTime::FromOctets(o);
        return time ? time->Format() : BytesToHexText(o);
    }
    case Form::DayCount: {
        const auto text = o.size() >= 8 ? DayCountToText(DoubleFromLittleEndian(o)) : std::nullopt;
        return text ? *text : BytesToHexText(o);
    }
    default:
        return "";
    }
}

bool IsHexForm(Form form) { return form == Form::Hex || form == Form::MacAddress || form == Form::FixedHex; }

// ---- row index ---------------------------------------------------------

constexpr uint64_t kBadSubId = UINT64_MAX;

// The sub-identifiers of a row index, read front to back. A field that is
// not a 32-bit number reads as kBadSubId, which fits no value.
class IndexReader {
public:
    // The fields are views into the caller's text, which has to outlive the reader. One leading
    // dot is dropped, so ".1.2" and "1.2" give the same two fields, and a trailing dot adds none.
    explicit IndexReader(std::string_view text) {
        if (!text.empty() && text.front() == '.')
            text.remove_prefix(1);
        while (!text.empty()) {
            const size_t dot = text.find('.');
            fields_.push_back(text.substr(0, dot));
            if (dot == std::string_view::npos)
                break;
            text.remove_prefix(dot + 1);
        }
    }

    size_t Left() const { return fields_.size() - pos_; }
    std::string_view RestText() const {
        if (!Left())
            return {};
        const char *begin = fields_[pos_].data();
        const char *end = fields_.back().data() + fields_.back().size();
        return std::string_view(begin, static_cast<size_t>(end - begin));
    }

    // Throws message 14 when fewer than `count` are left: the index is too
    // short for its key columns.
    std::vector<uint64_t> Take(uint64_t count) {
        // Checked before anything is read, so a failing call consumes nothing. It also stops
        // TakeCounted on an unreadable length: that arrives as kBadSubId, which is more than can
        // ever be left.
        if (count > Left())
            RaiseLibraryError(VN_MSG_BAD_KEY_COUNT);
        std::vector<uint64_t> ids;
        for (uint64_t i = 0; i < count; ++i)
            ids.push_back(Parse(fields_[pos_++]));
        return ids;
    }
    uint64_t TakeOne() { return Take(1)[0]; }
    // A length sub-identifier and that many more.
    std::vector<uint64_t> TakeCounted() { return Take(TakeOne()); }
    // For an implied key, which has no length of its own and runs to the end of the index. With
    // nothing left it returns an empty vector instead of raising.
    std::vector<uint64_t> TakeAll() { return Take(Left()); }

private:
    static uint64_t Parse(std::string_view field) {
        return ParseDigitRun(field, UINT32_MAX).value_or(kBadSubId);
    }

    std::vector<std::string_view> fields_;
    // Position of the next unread field; equal to the number of fields once all are taken.
    size_t pos_ = 0;
};

std::optional<std::string> SubIdsToBytes(const std::vector<uint64_t> &ids) {
    std::string bytes;
    for (const uint64_t id : ids) {
        // kBadSubId is above 255 too, so an unreadable field is refused by the same test. 65.66
        // becomes "AB", whereas 65.256 gives no value.
        if (id > 255)
            return std::nullopt;
        bytes += static_cast<char>(id);
    }
    return bytes;
}

// The test on each half also catches kBadSubId. High 1 and low 2 join to 4294967298.
std::optional<uint64_t> JoinHalves(uint64_t high, uint64_t low) {
    if (high > UINT32_MAX || low > UINT32_MAX)
        return std::nullopt;
    return high << 32 | low;
}

// Reads one key from the front of the index, taking as many sub-identifiers as its form and
// `implied` call for. Too few raise an error. An unreadable or oversized one gives the null
// marker, but the fields are consumed all the same, so the next key still starts at its own place.
std::string IndexKeyText(const SyntaxRule &rule, bool implied, IndexReader &index) {
    const auto bytesOr = [](const std::vector<uint64_t> &ids, auto format) -> std::string {
        const auto bytes = SubIdsToBytes(ids);
        return bytes ? format(*bytes) : kNullValueText;
    };
    const auto asHex = [](const std::string &b) { return BytesToHexText(b); };
    switch (rule.form) {
    case Form::Boolean: {
        const uint64_t id = index.TakeOne();
        return id == kBadSubId ? kNullValueText : (id ? "true" : "false");
    }
    case Form::Signed: {
        const uint64_t id = index.TakeOne();
        // Reverses the 32-bit pattern used for negative keys: 4294967295 is read back as -1.
        return id == kBadSubId ? kNullValueText : std::to_string(static_cast<int32_t>(static_cast<uint32_t>(id)));
    }
    case Form::Unsigned32: {
        const uint64_t id = index.TakeOne();
        return id == kBadSubId ? kNullValueText : std::to_string(id);
    }
    case Form::TimeTicks: {
        const uint64_t id = index.TakeOne();
        return id == kBadSubId ? kNullValueText : TimeTicksToText(id);
    }
    case Form::Counter64: {
        const auto ids = index.Take(2);
        const auto value = JoinHalves(ids[0], ids[1]);
        return value ? std::to_string(*value) : kNullValueText;
    }
    case Form::Double:
    case Form::DayCount: {
        const auto ids = index.Take(2);
        const auto bits = JoinHalves(ids[1], ids[0]); // low half first
        if (!bits)
            return kNullValueText;
        const double value = std::bit_cast<double>(*bits);
        return rule.form == Form::Double ? RealToText(value) : DayCountToText(value).value_or(kNullValueText);
    }
    case Form::Hex:
        return bytesOr(implied ? index.TakeAll() : index.TakeCounted(), asHex);
    case Form::MacAddress:
        return bytesOr(index.Take(rule.fixedBytes), asHex);
    case Form::FixedHex:
    case Form::InetAddress:
        return bytesOr(implied ? index.TakeAll() : index.Take(rule.fixedBytes), asHex);
    case Form::Display:
        return bytesOr(implied ? index.TakeAll() : index.TakeCounted(), [](const std::string &b) { return b; });
    case Form::Null:
        return kNullValueText;
    case Form::ObjectId: {
        if (implied) {
            // The text has to be copied before TakeAll, which moves the position to the end and
            // would leave RestText empty.
            const std::string whole(index.RestText());
            index.TakeAll();
            return whole;
        }
        std::vector<uint32_t> oid;
        for (const uint64_t id : index.TakeCounted()) {
            if (id > UINT32_MAX)
                return kNullValueText;
            oid.push_back(static_cast<uint32_t>(id));
        }
        return DottedOid(oid);
    }
    case Form::IPv4:
        return bytesOr(index.Take(4), [](const std::string &b) { return DottedIPv4(b); });
    case Form::DateTime:
        return bytesOr(index.Take(VnDateTime::kOctets),
                       [](const std::string &b) { return VnDateTime::FromOctets(b)->Format(); });
    }
    return kNullValueText;
}

// Puts a dot between sub-identifiers but none in front, so the parts can be joined by the caller.
void AppendSubId(std::string &index, uint64_t id) {
    if (!index.empty())
        index += '.';
    index += std::to_string(id);
}

// "AB" gives 2.65.66 with the length and 65.66 without. An empty text gives 0 or nothing at all.
std::string BytesToSubIds(std::string_view bytes, bool withLength) {
    std::string index;
    if (withLength)
        AppendSubId(index, bytes.size());
    // char may be signed; without the cast a byte of 255 would reach AppendSubId as a huge 64-bit
    // number.
    for (const char b : bytes)
        AppendSubId(index, static_cast<uint8_t>(b));
    return index;
}

// The first `count` bytes of a hex text; refusing fewer, which would leave
// the row index without its key.
std::string FixedBytes(const std::string &hexText, size_t count) {
    const std::string bytes = HexTextToBytes(hexText);
    if (bytes.size() < count)
        RaiseBadValue();
    return bytes.substr(0, count);
}

std::string HalvesToSubIds(uint64_t first, uint64_t second) {
    std::string index;
    AppendSubId(index, first);
    AppendSubId(index, second);
    return index;
}

// The low half goes first, as IndexKeyText expects. 1.0 has the bit pattern 3FF0000000000000 in
// hex and becomes 0.1072693248.
std::string DoubleToSubIds(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    return HalvesToSubIds(bits & UINT32_MAX, bits >> 32);
}

std::string IPv4Octets(const std::string &text) {
    const auto address = Require(ParseDottedIPv4(text));
    return std::string(reinterpret_cast<const char *>(address.data()), address.size());
}

std::string KeyTextToIndex(const SyntaxRule &rule, bool implied, const std::string &text) {
    // Tested before the marker, because the marker is the regular text of a Null key. Such a key
    // adds nothing to the index.
    if (rule.form == Form::Null)
        return "";
    // A key that was never read cannot address a row.
    if (text == kNullValueText)
        RaiseBadValue();
    switch (rule.form) {
    case Form::Boolean:
        return text == "true" ? "1" : "0";
    case Form::Signed:
        // Negative values take the sub-identifier of their 32-bit pattern.
        return std::to_string(static_cast<uint32_t>(Require(ParseSignedText(text, rule.min, rule.max))));
    case Form::Unsigned32:
        return std::to_string(Require(ParseUnsignedText(text, UINT32_MAX)));
    case Form::TimeTicks:
        return std::to_string(RequireTicks(text));
    case Form::Counter64: {
        const uint64_t value = Require(ParseUnsignedText(text, UINT64_MAX));
        // High half first, the opposite of the doubles below: 4294967298 becomes 1.2.
        return HalvesToSubIds(value >> 32, value & UINT32_MAX);
    }
    case Form::Double:
        return DoubleToSubIds(Require(ParseRealText(text)));
    case Form::DayCount:
        return DoubleToSubIds(Require(TextToDayCount(text)));
    case Form::Hex:
        // An implied key leaves out its length, so nothing can follow it in the index; the reader
        // would take it as part of this key.
        return BytesToSubIds(HexTextToBytes(text), !implied);
    case Form::MacAddress:
    case Form::FixedHex:
        return BytesToSubIds(FixedBytes(text, rule.fixedBytes), false);
    case Form::Display:
        return BytesToSubIds(text, !implied);
    case Form::ObjectId: {
        const auto oid = Require(ParseDottedOid(text));
        // The length counts sub-identifiers, not characters: 1.3.6 becomes 3.1.3.6.
        return implied ? DottedOid(oid) : std::to_string(oid.size()) + "." + DottedOid(oid);
    }
    case Form::IPv4:
        return BytesToSubIds(IPv4Octets(text), false);
    case Form::InetAddress:
        // The length of the text tells the two notations apart: a dotted IPv4 address has at most
        // 15 characters, while 16 bytes need at least 32 hex digits.
        return BytesToSubIds(text.size() > 31 ? FixedBytes(text, rule.fixedBytes) : IPv4Octets(text), false);
    case Form::DateTime:
        return BytesToSubIds(Require(VnDateTime::FromTextChecked(text)).ToOctets(), false);
    case Form::Null:
        break;
    }
    return "";
}

// Labels have to be turned back into values before conversion, since the parsers expect the plain
// value text. An entry without an option list is used as it stands.
std::string WithLabelsAsValues(const VnSNMPVarEntry &entry) {
    return entry.options ? entry.options->LabelToValue(entry.value) : entry.value;
}

void StoreWithLabel(VnSNMPVarEntry &entry, const std::string &text) {
    entry.value = entry.options ? entry.options->ValueToLabel(text) : text;
}

} // namespace

std::string WireToValueText(int32_t syntax, const VnWireValue &wire) {
    const SyntaxRule &rule = RuleOf(syntax);
    std::string text = PrintableText(rule, wire);
    // Empty text has three meanings. For a hex form it stays empty, as an octet string of length
    // zero prints that way; for Display it is an empty string; for the other forms it means that
    // nothing usable came, and the null marker is returned.
    if (text.empty() && !IsHexForm(rule.form))
        return rule.form == Form::Display ? "" : kNullValueText;
    return text;
}

VnWireValue ValueTextToWire(int32_t syntax, const std::string &text) {
    const SyntaxRule &rule = RuleOf(syntax);
    // The marker becomes a Null value whatever the syntax. The rule is looked up first, so an
    // unknown syntax raises even then.
    if (text == kNullValueText)
        return VnWireValue::MakeNull();
    switch (rule.form) {
    case Form::Boolean:
        return VnWireValue::MakeInteger(text == "true" ? 1 : 0);
    case Form::Signed:
        return VnWireValue::MakeInteger(Require(ParseSignedText(text, rule.min, rule.max)));
    case Form::Unsigned32:
        // Counter32, Gauge32 and UInteger32 share this branch and differ only in the wire type
        // taken from the rule. The parser's limit makes the cast lossless.
        return VnWireValue::MakeUnsigned(rule.wire, static_cast<uint32_t>(Require(ParseUnsignedText(text, UINT32_MAX))));
    case Form::TimeTicks:
        return VnWireValue::MakeUnsigned(rule.wire, RequireTicks(text));
    case Form::Counter64:
        return VnWireValue::MakeCounter64(Require(ParseUnsignedText(text, UINT64_MAX)));
    case Form::Hex:
    case Form::MacAddress:
    case Form::FixedHex:
        return VnWireValue::MakeOctets(rule.wire, HexTextToBytes(text));
    case Form::Null:
        return VnWireValue::MakeNull();
    case Form::ObjectId:
        return VnWireValue::MakeObjectId(Require(ParseDottedOid(text)));
    case Form::IPv4:
        return VnWireValue::MakeOctets(rule.wire, IPv4Octets(text));
    case Form::Double:
        return VnWireValue::MakeOctets(rule.wire, DoubleToLittleEndian(Require(ParseRealText(text))));
    case Form::DateTime:
        return VnWireValue::MakeOctets(rule.wire, Require(VnDateTime::FromTextChecked(text)).ToOctets());
    case Form::DayCount:
        return VnWireValue::MakeOctets(rule.wire, DoubleToLittleEndian(Require(TextToDayCount(text))));
    case Form::Display:
        return VnWireValue::MakeOctets(rule.wire, text);
    case Form::InetAddress:
        // Uses the same length test as the index form, but sends all the bytes of the hex text.
        return VnWireValue::MakeOctets(rule.wire, text.size() > 31 ? HexTextToBytes(text) : IPv4Octets(text));
    }
    return VnWireValue::MakeNull();
}

void VbToValue(VnSNMPVarList &list, int index, const VnWireValue &wire) {
    VnSNMPVarEntry &entry = list.Item(index);
    StoreWithLabel(entry, WireToValueText(entry.syntax, wire));
}

VnWireValue ValueToVb(const VnSNMPVarList &list, int index) {
    const VnSNMPVarEntry &entry = list.Item(index);
    return ValueTextToWire(entry.syntax, WithLabelsAsValues(entry));
}

std::string DecodeIndexValue(VnSNMPVarList &list, int index, const std::string &indexText) {
    VnSNMPVarEntry &entry = list.Item(index);
    // Looked up outside the try block, so an unknown syntax raises without changing the entry's
    // value.
    const SyntaxRule &rule = RuleOf(entry.syntax);
    IndexReader reader(indexText);
    try {
        StoreWithLabel(entry, IndexKeyText(rule, list.IsImpliedKey(index), reader));
    } catch (const VnSNMPException &) {
        entry.value = kNullValueText; // the index is too short: this key has no value
        throw;
    }
    // RestText is only a view into indexText; the copy keeps the result valid on its own.
    return std::string(reader.RestText());
}

// Returns the sub-identifiers of this key alone, without a leading or trailing dot, so joining
// several keys is up to the caller.
std::string EncodeIndexValue(const VnSNMPVarList &list, int index) {
    const VnSNMPVarEntry &entry = list.Item(index);
    return KeyTextToIndex(RuleOf(entry.syntax), list.IsImpliedKey(index), WithLabelsAsValues(entry));
}
