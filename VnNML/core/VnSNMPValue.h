#pragma once
// Values as the SNMP stack carries them, independent of any stack, and the
// conversions between them and the value texts of variable-list entries.
//
// Receiving (VbToValue, DecodeIndexValue) is lenient: whatever the agent
// sends becomes a text, "(NULL)" or the hex text of its octets. Sending
// (ValueToVb, EncodeIndexValue) is strict: a number text that is not a number
// or does not fit its syntax raises library message 18 (-518), so that a typo
// is never written to the switch as 0 or as a wrapped value.
// An unknown syntax code raises message 11 (-511) in every direction.

#include "VnNML/core/VnSNMPVarList.h"

#include <cstdint>
#include <string>
#include <vector>

enum class VnWireType {
    Null,
    Integer,
    OctetString,
    ObjectId,
    IpAddress,
    Counter32,
    Gauge32,
    TimeTicks,
    Opaque,
    Counter64,
    UInteger32,
    NoSuchObject,
    NoSuchInstance,
    EndOfMibView,
};

// One variable binding's value.
struct VnWireValue {
    VnWireType type = VnWireType::Null;
    // Integer: signed; Counter32, Gauge32, TimeTicks, UInteger32: 0..2^32-1.
    int64_t integer = 0;
    uint64_t counter64 = 0;
    // OctetString, Opaque; IpAddress: the 4 bytes in network order.
    std::string bytes;
    std::vector<uint32_t> oid;

    static VnWireValue MakeNull() { return {}; }
    static VnWireValue MakeInteger(int64_t value) { return {VnWireType::Integer, value, 0, {}, {}}; }
    // Counter32, Gauge32, TimeTicks or UInteger32.
    static VnWireValue MakeUnsigned(VnWireType type, uint32_t value) { return {type, value, 0, {}, {}}; }
    static VnWireValue MakeCounter64(uint64_t value) { return {VnWireType::Counter64, 0, value, {}, {}}; }
    // OctetString, Opaque or IpAddress.
    static VnWireValue MakeOctets(VnWireType type, std::string bytes) { return {type, 0, 0, std::move(bytes), {}}; }
    static VnWireValue MakeObjectId(std::vector<uint32_t> oid) { return {VnWireType::ObjectId, 0, 0, {}, std::move(oid)}; }
    static VnWireValue MakeException(VnWireType type) { return {type, 0, 0, {}, {}}; }

    bool IsException() const {
        return type == VnWireType::NoSuchObject || type == VnWireType::NoSuchInstance ||
               type == VnWireType::EndOfMibView;
    }
    bool operator==(const VnWireValue &) const = default;
};

// Value text of a received value for a syntax, without option labels.
std::string WireToValueText(int32_t syntax, const VnWireValue &wire);
// Value to send for a value text of a syntax; "(NULL)" gives a null value.
VnWireValue ValueTextToWire(int32_t syntax, const std::string &text);

// Stores a received value in entry `index` of `list` (its label when the
// entry has an option list).
void VbToValue(VnSNMPVarList &list, int index, const VnWireValue &wire);
// The value to send for entry `index`.
VnWireValue ValueToVb(const VnSNMPVarList &list, int index);
// Sets key column `index` from the front of a dotted row index and returns
// the sub-identifiers it did not consume, dotted. An index too short for the
// key raises message 14 (-514) after setting the value to "(NULL)"; a
// sub-identifier too big for the byte it stands for gives "(NULL)".
std::string DecodeIndexValue(VnSNMPVarList &list, int index, const std::string &indexText);
// Key column `index` as dotted sub-identifiers of a row index.
std::string EncodeIndexValue(const VnSNMPVarList &list, int index);
