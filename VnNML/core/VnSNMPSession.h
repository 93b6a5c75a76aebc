#pragma once
// Where the agent is, the SNMPv3 context and the credentials, and the
// library-wide default session record that every new request copies.

#include <cstdint>
#include <string>

struct VnSNMPDevice {
    std::string address; // dotted IPv4 address or host name
    uint16_t port = 161;
};

struct VnSNMPScope {
    std::string contextEngineId; // empty: none
    std::string contextName;     // empty: none
};

// SNMP versions as the stack numbers them.
enum VnSNMPVersion : uint8_t { VN_SNMP_V1 = 0, VN_SNMP_V2C = 1, VN_SNMP_V3 = 3 };

// Protocol identifiers of the command line and the session record; 1 = none.
enum VnAuthProtocol : int32_t {
    VN_AUTH_NONE = 1, VN_AUTH_MD5 = 2, VN_AUTH_SHA = 3, VN_AUTH_SHA224 = 4,
    VN_AUTH_SHA256 = 5, VN_AUTH_SHA384 = 6, VN_AUTH_SHA512 = 7,
};
enum VnPrivProtocol : int32_t {
    VN_PRIV_NONE = 1, VN_PRIV_DES = 2, VN_PRIV_3DES = 3,
    VN_PRIV_AES128 = 19, VN_PRIV_AES192 = 20, VN_PRIV_AES256 = 21,
};

struct VnSNMPSecurity {
    uint8_t version = VN_SNMP_V1;
    std::string readCommunity;
    std::string writeCommunity;
    int32_t securityModel = 1; // 1 v1, 2 v2c, 3 USM
    int32_t securityLevel = 1; // 1 noAuthNoPriv, 2 authNoPriv, 3 authPriv
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    int32_t authProtocol = VN_AUTH_NONE;
    int32_t privProtocol = VN_PRIV_NONE;
};

struct VnSNMPSessionRecord {
    VnSNMPDevice device;
    VnSNMPScope scope;
    VnSNMPSecurity security;
    int32_t timeout = 100; // hundredths of a second
};

// The one default session record of the library. The module shell fills it
// from its command line before any window opens; requests copy it.
VnSNMPSessionRecord &DefaultSessionRecord();

// Resets the default record to the library defaults. The default communities
// are settings (see VnLibrarySettings), not constants in the code.
void ResetDefaultSessionRecord();
