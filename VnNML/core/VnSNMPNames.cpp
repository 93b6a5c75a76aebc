/*
 * Holds three constant code-to-name tables and wraps each in an option list that its accessor
 * returns by reference. The lists are function-local statics, so each is built on the first call
 * and the same object is returned from then on.
 */
#include "VnNML/core/VnSNMPNames.h"

#include "VnNML/core/VnSNMPCodes.h"

namespace {

// The {0, nullptr} row closes the table, as it does in the two tables below; new rows go before
// it.
const VnOptionPair kItemTypeNames[] = {
    {SVT_SV, "SVT_SV"}, {MVT_SV, "MVT_SV"}, {MVT_FMV, "MVT_FMV"}, {MVT_UMV, "MVT_UMV"}, {0, nullptr},
};

// These are the same codes that have a row in kRules of VnSNMPValue.cpp. A new syntax needs both
// rows: without the rule its conversions raise an error, without this one it merely has no name
// here.
const VnOptionPair kSyntaxNames[] = {
    {VN_SYNTAX_BOOLEAN, "boolean"},
    {VN_SYNTAX_INTEGER, "integer"},
    {VN_SYNTAX_BITSTR, "bitstr"},
    {VN_SYNTAX_OCTETSTR, "octetstr"},
    {VN_SYNTAX_NULL, "null"},
    {VN_SYNTAX_OBJECTID, "objectid"},
    {VN_SYNTAX_IPADDRESS, "ipaddress"},
    {VN_SYNTAX_COUNTER, "counter"},
    {VN_SYNTAX_GAUGE, "guage"}, // the library's historical spelling
    {VN_SYNTAX_TIMETICKS, "timeticks"},
    {VN_SYNTAX_OPAQUE, "opaque"},
    {VN_SYNTAX_NSAPADDR, "nsapaddr"},
    {VN_SYNTAX_COUNTER64, "counter64"},
    {VN_SYNTAX_UINTEGER, "uinteger"},
    {VN_SYNTAX_DOUBLE, "double"},
    {VN_SYNTAX_MACADDRESS, "macaddress"},
    {VN_SYNTAX_DATETIME, "datetime"},
    {VN_SYNTAX_BCDATETIME, "bcdatetime"},
    {VN_SYNTAX_DISPLAYSTR, "displaystr"},
    {VN_SYNTAX_IPV6ADDRESS, "ipv6address"},
    {VN_SYNTAX_BITLIST, "bitlist"},
    {VN_SYNTAX_INETADDRESS, "inetaddress"},
    {VN_SYNTAX_BOOL8, "bool8"},
    {VN_SYNTAX_INT8, "int8"},
    {VN_SYNTAX_UINT8, "uint8"},
    {VN_SYNTAX_BOOL16, "bool16"},
    {VN_SYNTAX_INT16, "int16"},
    {VN_SYNTAX_UINT16, "uint16"},
    {0, nullptr},
};

// The IMPLIED bit (64) has no name of its own.
const VnOptionPair kAccessNames[] = {
    {VN_ACCESS_NOTACCESS, "notaccess"}, {VN_ACCESS_READONLY, "readonly"},
    {VN_ACCESS_WRITEONLY, "writeonly"}, {VN_ACCESS_READWRITE, "readwrite"},
    {VN_ACCESS_DERIVED, "derived"},     {VN_ACCESS_HIDDEN, "hidden"},
    {VN_ACCESS_INVALID, "invalid"},     {0, nullptr},
};

} // namespace

const VnOptionList &VnItemTypeNames() {
    static const VnOptionList names(kItemTypeNames);
    return names;
}

const VnOptionList &VnSyntaxNames() {
    static const VnOptionList names(kSyntaxNames);
    return names;
}

const VnOptionList &VnAccessNames() {
    static const VnOptionList names(kAccessNames);
    return names;
}
