#pragma once
// The library's numeric vocabulary: syntax codes, access bits and the item
// types of a variable list. Descriptor tables are written with these names;
// the numbers are what the tables of the original library stored.

#include <cstdint>

// Syntax codes: the SNMP application tags where one exists, plus the
// library's own codes for text forms that travel as OCTET STRING.
enum VnSyntax : int32_t {
    VN_SYNTAX_BOOLEAN = 1,      // INTEGER, "true"/"false"
    VN_SYNTAX_INTEGER = 2,      // INTEGER
    VN_SYNTAX_BITSTR = 3,       // OCTET STRING as hex (port lists, bit maps)
    VN_SYNTAX_OCTETSTR = 4,     // OCTET STRING as hex
    VN_SYNTAX_NULL = 5,         // NULL
    VN_SYNTAX_OBJECTID = 6,     // OBJECT IDENTIFIER
    VN_SYNTAX_IPADDRESS = 64,   // IpAddress
    VN_SYNTAX_COUNTER = 65,     // Counter32
    VN_SYNTAX_GAUGE = 66,       // Gauge32
    VN_SYNTAX_TIMETICKS = 67,   // TimeTicks
    VN_SYNTAX_OPAQUE = 68,      // Opaque as hex
    VN_SYNTAX_NSAPADDR = 69,    // treated like IpAddress
    VN_SYNTAX_COUNTER64 = 70,   // Counter64
    VN_SYNTAX_UINTEGER = 71,    // UInteger32
    VN_SYNTAX_DOUBLE = 72,      // 8-byte IEEE double in an OCTET STRING
    VN_SYNTAX_MACADDRESS = 73,  // OCTET STRING of 6 bytes as hex
    VN_SYNTAX_DATETIME = 74,    // DateAndTime, OCTET STRING of 11 bytes
    VN_SYNTAX_BCDATETIME = 75,  // 8-byte IEEE day count in an OCTET STRING
    VN_SYNTAX_DISPLAYSTR = 76,  // OCTET STRING as characters
    VN_SYNTAX_IPV6ADDRESS = 77, // OCTET STRING of 16 bytes as hex
    VN_SYNTAX_BITLIST = 78,     // OCTET STRING as hex, shown as a port list
    VN_SYNTAX_INETADDRESS = 81, // OCTET STRING of 4 or 16 bytes
    VN_SYNTAX_BOOL8 = 193,      // the six small types: INTEGER on the wire,
    VN_SYNTAX_INT8 = 194,       // booleans or integers in expressions
    VN_SYNTAX_UINT8 = 195,
    VN_SYNTAX_BOOL16 = 196,
    VN_SYNTAX_INT16 = 197,
    VN_SYNTAX_UINT16 = 198,
};

// Access bits; a descriptor's access is one of them or a sum.
enum VnAccess : int32_t {
    VN_ACCESS_NOTACCESS = 1, // index column, value taken from the row instance
    VN_ACCESS_READONLY = 2,
    VN_ACCESS_WRITEONLY = 4,
    VN_ACCESS_READWRITE = 6,
    VN_ACCESS_DERIVED = 8,   // computed by getExpr / setExpr
    VN_ACCESS_HIDDEN = 16,   // never a list-view column
    VN_ACCESS_INVALID = 32,  // ignored by reads, writes and views
    VN_ACCESS_IMPLIED = 64,  // last key column indexed without a length
};

// Item types of a variable list (its second constructor argument).
enum VnItemType : uint8_t {
    SVT_SV = 0,  // scalars: ".0" appended to every OID
    MVT_SV = 1,  // OIDs used as written
    MVT_FMV = 2, // table walk; bound inputs wait for a row selection
    MVT_UMV = 3, // table walk
};

inline bool IsTableItemType(int itemType) { return itemType == MVT_FMV || itemType == MVT_UMV; }
