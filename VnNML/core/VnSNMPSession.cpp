/*
 * Keeps the one default session record in a function-local static, created on first use with the
 * loopback address.
 */
#include "VnNML/core/VnSNMPSession.h"

#include "VnNML/core/VnLibrarySettings.h"

VnSNMPSessionRecord &DefaultSessionRecord() {
    static VnSNMPSessionRecord record = [] {
        VnSNMPSessionRecord r;
        r.device.address = "127.0.0.1";
        return r;
    }();
    return record;
}

// The communities are copied from the settings at this moment, so the settings have to be loaded
// first; settings changed later need another reset.
void ResetDefaultSessionRecord() {
    VnSNMPSessionRecord r;
    r.device.address = "127.0.0.1";
    r.device.port = 161;
    r.security.version = VN_SNMP_V1;
    r.security.readCommunity = LibrarySettings().defaultReadCommunity;
    r.security.writeCommunity = LibrarySettings().defaultWriteCommunity;
    r.security.securityModel = 1;
    r.security.securityLevel = 1;
    r.security.authProtocol = VN_AUTH_NONE;
    r.security.privProtocol = VN_PRIV_NONE;
    r.timeout = 100;
    DefaultSessionRecord() = r;
}
