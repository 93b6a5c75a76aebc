#include "VnNML/VnSnmpStack.h"

#include "VnNML/core/VnSNMPError.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/snmpusm.h>
#include <net-snmp/library/snmpv3.h>
#include <net-snmp/library/transform_oids.h>

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <set>

namespace {

constexpr int kSessionClosedResult = VN_STACK_SESSION_CLOSED;

// One asynchronous request in flight. net-snmp holds a pointer to it as the
// request's callback data until it has removed the request, which may be
// after the callback that ended it (a report is followed by a security-error
// callback, or by a resend when the agent's clock was out of step): so a
// record ends in two steps, completed in the callback and freed only after
// net-snmp's call has returned.
struct PendingSend {
    VnSnmpStack::Completion completion;
    std::vector<VnStackBinding> requestBindings;
    struct Session *session = nullptr;
    bool completed = false;
    // A report net-snmp has not yet acted on: it either resends the request
    // or gives it up, with or without a further callback.
    int reportResult = 0;
};

struct Session {
    // The responder's address text, kept for the transport address it came
    // from: formatting it for every answer of a walk would cost more than
    // the rest of the answer's handling.
    std::string peerBytes;
    std::string peerAddress;
    int peerPort = 0;
    std::string key;
    std::string agentKey;      // address and port
    std::string credentialKey; // version and credentials, without the mode
    std::string userName;      // v3 only
    bool async = false;
    bool closing = false;      // requests still in flight end as "session closed"
    bool stale = false;        // the agent no longer knows the engine id this session uses
    void *handle = nullptr;    // net-snmp's opaque single-session pointer
    std::set<PendingSend *> pending;
};

[[noreturn]] void RaiseStackResult(int stackResult) {
    const auto r = TranslateResult(stackResult);
    throw VnSNMPException(r.message, r.code);
}

struct ProtocolOid {
    const oid *value;
    size_t length;
};

// Authentication protocols by the identifiers of the command line.
bool AuthProtocolOid(int32_t id, ProtocolOid &out) {
    switch (id) {
    case VN_AUTH_MD5: out = {usmHMACMD5AuthProtocol, OID_LENGTH(usmHMACMD5AuthProtocol)}; return true;
    case VN_AUTH_SHA: out = {usmHMACSHA1AuthProtocol, OID_LENGTH(usmHMACSHA1AuthProtocol)}; return true;
    case VN_AUTH_SHA224: out = {usmHMAC128SHA224AuthProtocol, OID_LENGTH(usmHMAC128SHA224AuthProtocol)}; return true;
    case VN_AUTH_SHA256: out = {usmHMAC192SHA256AuthProtocol, OID_LENGTH(usmHMAC192SHA256AuthProtocol)}; return true;
    case VN_AUTH_SHA384: out = {usmHMAC256SHA384AuthProtocol, OID_LENGTH(usmHMAC256SHA384AuthProtocol)}; return true;
    case VN_AUTH_SHA512: out = {usmHMAC384SHA512AuthProtocol, OID_LENGTH(usmHMAC384SHA512AuthProtocol)}; return true;
    default: return false;
    }
}

// Privacy protocols; 3DES is not in this net-snmp build.
bool PrivProtocolOid(int32_t id, ProtocolOid &out) {
    switch (id) {
    case VN_PRIV_DES: out = {usmDESPrivProtocol, OID_LENGTH(usmDESPrivProtocol)}; return true;
    case VN_PRIV_AES128: out = {usmAESPrivProtocol, OID_LENGTH(usmAESPrivProtocol)}; return true;
    case VN_PRIV_AES192: out = {usmAES192PrivProtocol, OID_LENGTH(usmAES192PrivProtocol)}; return true;
    case VN_PRIV_AES256: out = {usmAES256PrivProtocol, OID_LENGTH(usmAES256PrivProtocol)}; return true;
    default: return false;
    }
}

bool IsV3(const VnStackTarget &t) { return t.security.version == VN_SNMP_V3; }

std::string AgentKey(const VnSNMPDevice &device) { return device.address + "|" + std::to_string(device.port); }

// What tells two credential sets for one agent apart. Pass phrases are part
// of it only for that; the key never leaves this file.
std::string CredentialKey(const VnStackTarget &t) {
    std::string key = std::to_string(t.security.version);
    if (IsV3(t)) {
        const auto &s = t.security;
        key += "|" + s.securityName + "|" + std::to_string(s.authProtocol) + "|" + s.authPassword + "|" +
               std::to_string(s.privProtocol) + "|" + s.privPassword;
    }
    return key;
}

std::string SessionKey(const VnStackTarget &t, bool async) {
    return (async ? "A|" : "B|") + AgentKey(t.device) + "|" + CredentialKey(t);
}

std::string PeerName(const VnSNMPDevice &device) {
    // net-snmp reads "udp:host:port"; IPv6 literals need brackets.
    const bool ipv6 = device.address.find(':') != std::string::npos;
    return std::string("udp") + (ipv6 ? "6:[" : ":") + device.address + (ipv6 ? "]" : "") + ":" +
           std::to_string(device.port);
}

VnWireValue ToWire(const netsnmp_variable_list *vb) {
    switch (vb->type) {
    case ASN_INTEGER:
        return VnWireValue::MakeInteger(vb->val.integer ? *vb->val.integer : 0);
    case ASN_OCTET_STR:
    case ASN_OPAQUE:
    case ASN_IPADDRESS: {
        std::string bytes;
        if (vb->val.string && vb->val_len)
            bytes.assign(reinterpret_cast<const char *>(vb->val.string), vb->val_len);
        const auto type = vb->type == ASN_OCTET_STR ? VnWireType::OctetString
                          : vb->type == ASN_OPAQUE  ? VnWireType::Opaque
                                                    : VnWireType::IpAddress;
        return VnWireValue::MakeOctets(type, std::move(bytes));
    }
    case ASN_OBJECT_ID: {
        std::vector<uint32_t> id;
        if (vb->val.objid)
            for (size_t i = 0; i < vb->val_len / sizeof(oid); ++i)
                id.push_back(static_cast<uint32_t>(vb->val.objid[i]));
        return VnWireValue::MakeObjectId(std::move(id));
    }
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER: {
        const auto type = vb->type == ASN_COUNTER     ? VnWireType::Counter32
                          : vb->type == ASN_GAUGE     ? VnWireType::Gauge32
                          : vb->type == ASN_TIMETICKS ? VnWireType::TimeTicks
                                                      : VnWireType::UInteger32;
        const auto value = vb->val.integer ? static_cast<uint32_t>(*vb->val.integer) : 0u;
        return VnWireValue::MakeUnsigned(type, value);
    }
    case ASN_COUNTER64: {
        uint64_t value = 0;
        if (vb->val.counter64)
            value = (uint64_t{vb->val.counter64->high} << 32) | (vb->val.counter64->low & 0xFFFFFFFFu);
        return VnWireValue::MakeCounter64(value);
    }
    case SNMP_NOSUCHOBJECT:
        return VnWireValue::MakeException(VnWireType::NoSuchObject);
    case SNMP_NOSUCHINSTANCE:
        return VnWireValue::MakeException(VnWireType::NoSuchInstance);
    case SNMP_ENDOFMIBVIEW:
        return VnWireValue::MakeException(VnWireType::EndOfMibView);
    default:
        return VnWireValue::MakeNull();
    }
}

std::vector<oid> ToNetSnmpOid(const std::vector<uint32_t> &id) {
    return std::vector<oid>(id.begin(), id.end());
}

// A binding's name widened to net-snmp's sub-identifiers, on the stack: every
// request of a walk names each of its columns. CheckOids has bounded the length.
class NetSnmpName {
public:
    explicit NetSnmpName(const std::vector<uint32_t> &id) : size_(std::min(id.size(), kVnMaxOidLength)) {
        std::copy_n(id.begin(), size_, name_);
    }
    const oid *data() const { return name_; }
    std::size_t size() const { return size_; }

private:
    oid name_[kVnMaxOidLength];
    std::size_t size_;
};

// Adds one binding to a PDU; false when net-snmp refuses it.
bool AddBinding(netsnmp_pdu *pdu, const VnStackBinding &binding) {
    const NetSnmpName name(binding.oid);
    const auto &v = binding.value;
    netsnmp_variable_list *added = nullptr;
    switch (v.type) {
    case VnWireType::Integer: {
        const long value = static_cast<long>(v.integer);
        added = snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_INTEGER, &value, sizeof value);
        break;
    }
    case VnWireType::OctetString:
    case VnWireType::Opaque:
    case VnWireType::IpAddress: {
        const u_char type = v.type == VnWireType::OctetString ? ASN_OCTET_STR
                            : v.type == VnWireType::Opaque    ? ASN_OPAQUE
                                                              : ASN_IPADDRESS;
        added = snmp_pdu_add_variable(pdu, name.data(), name.size(), type, v.bytes.data(), v.bytes.size());
        break;
    }
    case VnWireType::ObjectId: {
        const auto value = ToNetSnmpOid(v.oid);
        added = snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_OBJECT_ID, value.data(),
                                      value.size() * sizeof(oid));
        break;
    }
    case VnWireType::Counter32:
    case VnWireType::Gauge32:
    case VnWireType::TimeTicks:
    case VnWireType::UInteger32: {
        const u_char type = v.type == VnWireType::Counter32   ? ASN_COUNTER
                            : v.type == VnWireType::Gauge32   ? ASN_GAUGE
                            : v.type == VnWireType::TimeTicks ? ASN_TIMETICKS
                                                              : ASN_UINTEGER;
        const u_long value = static_cast<u_long>(static_cast<uint32_t>(v.integer));
        added = snmp_pdu_add_variable(pdu, name.data(), name.size(), type, &value, sizeof value);
        break;
    }
    case VnWireType::Counter64: {
        struct counter64 value;
        value.high = static_cast<u_long>(v.counter64 >> 32);
        value.low = static_cast<u_long>(v.counter64 & 0xFFFFFFFFu);
        added = snmp_pdu_add_variable(pdu, name.data(), name.size(), ASN_COUNTER64, &value, sizeof value);
        break;
    }
    default:
        added = snmp_add_null_var(pdu, name.data(), name.size());
        break;
    }
    return added != nullptr;
}

std::vector<VnStackBinding> FromPdu(const netsnmp_pdu *pdu) {
    std::vector<VnStackBinding> out;
    for (auto *vb = pdu->variables; vb; vb = vb->next_variable) {
        VnStackBinding b;
        b.oid.assign(vb->name, vb->name + vb->name_length);
        b.value = ToWire(vb);
        out.push_back(std::move(b));
    }
    return out;
}

// Request bindings as they went out, without values: what a failed read
// decodes.
std::vector<VnStackBinding> Unanswered(const std::vector<VnStackBinding> &request) {
    std::vector<VnStackBinding> out = request;
    for (auto &b : out)
        b.value = VnWireValue::MakeNull();
    return out;
}

void SplitTransportAddress(netsnmp_transport *transport, const netsnmp_pdu *pdu, std::string &address,
                           int &port) {
    if (!transport || !pdu || !pdu->transport_data)
        return;
    char *text = netsnmp_transport_peer_string(transport, pdu->transport_data, pdu->transport_data_length);
    if (!text)
        return;
    // Forms: "UDP: [127.0.0.1]:16100->[0.0.0.0]:0" or "udp:127.0.0.1:161".
    std::string peer = text;
    free(text);
    const auto arrow = peer.find("->");
    if (arrow != std::string::npos)
        peer.resize(arrow);
    const auto open = peer.find('[');
    const auto close = peer.find(']');
    if (open != std::string::npos && close != std::string::npos && close > open) {
        address = peer.substr(open + 1, close - open - 1);
        const auto colon = peer.find(':', close);
        if (colon != std::string::npos)
            port = std::atoi(peer.c_str() + colon + 1);
    }
}

void ResponderOf(Session &session, const netsnmp_pdu *pdu, std::string &address, int &port) {
    if (pdu && pdu->transport_data && pdu->transport_data_length > 0) {
        const std::string_view bytes(static_cast<const char *>(pdu->transport_data),
                                     static_cast<std::size_t>(pdu->transport_data_length));
        if (bytes != session.peerBytes) {
            session.peerBytes = bytes;
            session.peerAddress.clear();
            session.peerPort = 0;
            SplitTransportAddress(snmp_sess_transport(session.handle), pdu, session.peerAddress, session.peerPort);
        }
    }
    address = session.peerAddress;
    port = session.peerPort;
}

netsnmp_pdu *BuildPdu(const VnStackTarget &target, VnPduKind kind, const std::vector<VnStackBinding> &bindings) {
    const int command = kind == VnPduKind::Get     ? SNMP_MSG_GET
                        : kind == VnPduKind::GetNext ? SNMP_MSG_GETNEXT
                                                     : SNMP_MSG_SET;
    netsnmp_pdu *pdu = snmp_pdu_create(command);
    if (!pdu)
        return nullptr;
    const auto &s = target.security;
    if (IsV3(target)) {
        pdu->securityLevel = s.securityLevel;
        if (!target.scope.contextName.empty()) {
            pdu->contextName = strdup(target.scope.contextName.c_str());
            pdu->contextNameLen = target.scope.contextName.size();
        }
        if (!target.scope.contextEngineId.empty()) {
            pdu->contextEngineID = static_cast<u_char *>(netsnmp_memdup(
                target.scope.contextEngineId.data(), target.scope.contextEngineId.size()));
            pdu->contextEngineIDLen = target.scope.contextEngineId.size();
        }
    } else {
        const std::string &community = kind == VnPduKind::Set ? s.writeCommunity : s.readCommunity;
        pdu->community = static_cast<u_char *>(netsnmp_memdup(community.data(), community.size() + 1));
        pdu->community_len = community.size();
    }
    for (const auto &b : bindings) {
        if (!AddBinding(pdu, b)) {
            snmp_free_pdu(pdu);
            return nullptr;
        }
    }
    return pdu;
}

void CheckOids(const std::vector<VnStackBinding> &bindings) {
    for (const auto &b : bindings)
        if (b.oid.size() > kVnMaxOidLength || b.oid.empty())
            RaiseStackResult(VN_STACK_INVALID_OID);
}

} // namespace

int MapNetSnmpError(int e) {
    switch (e) {
    case SNMPERR_SUCCESS: return VN_STACK_SUCCESS;
    case SNMPERR_TIMEOUT: return VN_STACK_TIMEOUT;
    case SNMPERR_UNKNOWN_USER_NAME:
    case SNMPERR_USM_UNKNOWNSECURITYNAME:
    case SNMPERR_BAD_SEC_NAME: return VN_STACK_USM_UNKNOWN_SEC_NAME;
    case SNMPERR_AUTHENTICATION_FAILURE:
    case SNMPERR_USM_AUTHENTICATIONFAILURE: return VN_STACK_USM_AUTH_FAILURE;
    case SNMPERR_NOT_IN_TIME_WINDOW:
    case SNMPERR_USM_NOTINTIMEWINDOW: return VN_STACK_USM_NOT_IN_TIME_WINDOW;
    case SNMPERR_UNKNOWN_ENG_ID:
    case SNMPERR_USM_UNKNOWNENGINEID: return VN_STACK_USM_UNKNOWN_ENGINE_ID;
    case SNMPERR_DECRYPTION_ERR:
    case SNMPERR_USM_DECRYPTIONERROR: return VN_STACK_USM_DECRYPTION_ERROR;
    case SNMPERR_UNSUPPORTED_SEC_LEVEL:
    case SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL:
    case SNMPERR_BAD_SEC_LEVEL: return VN_STACK_USM_UNSUPPORTED_SEC_LEVEL;
    case SNMPERR_USM_ENCRYPTIONERROR: return VN_STACK_USM_ENCRYPTION_ERROR;
    case SNMPERR_USM_PARSEERROR: return VN_STACK_USM_PARSE_ERROR;
    case SNMPERR_USM_GENERICERROR: return VN_STACK_USM_ERROR;
    case SNMPERR_UNKNOWN_SEC_MODEL: return VN_STACK_V3_UNSUPPORTED_SEC_MODEL;
    case SNMPERR_INVALID_MSG: return -1405; // v3 "Invalid Message"
    case SNMPERR_UNKNOWN_PDU: return VN_STACK_INVALID_PDU;
    case SNMPERR_BAD_SENDTO: return VN_STACK_TRANSPORT_FAILED;
    case SNMPERR_MAX_SUBID:
    case SNMPERR_BAD_NAME: return VN_STACK_INVALID_OID;
    case SNMPERR_BAD_ADDRESS: return VN_STACK_INVALID_ADDRESS;
    default: return VN_STACK_GENERAL_ERROR;
    }
}

struct VnSnmpStack::Impl {
    bool open = false;
    std::map<std::string, std::unique_ptr<Session>> sessions;
    // Engine ids learnt by discovery, by agent: the blocking and the
    // asynchronous session of an agent, and every later credential set,
    // start from it instead of discovering the engine again.
    std::map<std::string, std::string> engineIds;
    std::function<void()> socketsChanged;
    std::function<void()> requestQueued;
    int pendingCount = 0;
    int processingDepth = 0;
    std::vector<std::unique_ptr<Session>> retired; // closed while completions were running
    // Completions wait here until net-snmp's call has returned: a completion
    // may open a modal loop that processes SNMP events again, and net-snmp
    // must not be re-entered while it still holds the finished request.
    std::deque<std::pair<VnSnmpStack::Completion, VnStackResponse>> ready;

    void RunReadyCompletions();
    void Complete(PendingSend &send, VnStackResponse &&response);
    void Settle(Session &session);

    Session *SessionFor(const VnStackTarget &target, bool async);
    void *OpenSession(const VnStackTarget &target, bool async, const std::string &agentKey);
    void NoteResult(const std::string &agentKey, int stackResult);
    void LearnEngineId(const Session &session);
    void Retire(Session *session);
    // Closes the retired sessions; their requests' completions run now when
    // asked, else at the next ProcessPendingEvents (the pump is woken).
    void FinishRetired(bool runCompletions);
    static int Callback(int operation, netsnmp_session *session, int requestId, netsnmp_pdu *pdu,
                        void *magic);
};

void VnSnmpStack::Impl::Complete(PendingSend &send, VnStackResponse &&response) {
    if (send.completed)
        return;
    send.completed = true;
    --pendingCount;
    if (send.session)
        NoteResult(send.session->agentKey, response.stackResult);
    ready.emplace_back(std::move(send.completion), std::move(response));
}

// Runs after every net-snmp call on an asynchronous session has returned:
// net-snmp no longer holds a request that it completed or gave up, so their
// records can go.
void VnSnmpStack::Impl::Settle(Session &session) {
    LearnEngineId(session);
    for (auto it = session.pending.begin(); it != session.pending.end();) {
        PendingSend *send = *it;
        if (!send->completed && send->reportResult != 0) {
            // A report net-snmp neither retried nor passed on again: it has
            // dropped the request, and the report is its answer.
            VnStackResponse r;
            r.stackResult = send->reportResult;
            r.bindings = Unanswered(send->requestBindings);
            Complete(*send, std::move(r));
        }
        if (send->completed) {
            it = session.pending.erase(it);
            delete send;
        } else {
            ++it;
        }
    }
}

// An agent that no longer knows the engine id (it was restarted with another
// one) gets a new discovery the next time a session is opened for it.
void VnSnmpStack::Impl::NoteResult(const std::string &agentKey, int stackResult) {
    if (stackResult != VN_STACK_USM_UNKNOWN_ENGINE_ID)
        return;
    engineIds.erase(agentKey);
    for (auto &[key, s] : sessions)
        if (s->agentKey == agentKey && !s->userName.empty())
            s->stale = true;
}

void VnSnmpStack::Impl::Retire(Session *session) {
    // A changed credential set for the same user and agent: net-snmp keeps
    // users in one table keyed by engine and name, so the old user must go
    // or the new pass phrases would never be used.
    netsnmp_session *ns = snmp_sess_session(session->handle);
    if (ns && ns->securityEngineIDLen && !session->userName.empty()) {
        if (struct usmUser *user = usm_get_user(ns->securityEngineID, ns->securityEngineIDLen,
                                                const_cast<char *>(session->userName.c_str()))) {
            usm_remove_user(user);
            usm_free_user(user);
        }
    }
    auto it = sessions.find(session->key);
    if (it == sessions.end())
        return;
    retired.push_back(std::move(it->second));
    sessions.erase(it);
    // Not closed under a running completion: the caller's own loop may hold it.
    if (processingDepth == 0)
        FinishRetired(false);
}

void VnSnmpStack::Impl::RunReadyCompletions() {
    while (!ready.empty()) {
        auto [completion, response] = std::move(ready.front());
        ready.pop_front();
        if (completion)
            completion(std::move(response));
    }
}

void VnSnmpStack::Impl::FinishRetired(bool runCompletions) {
    auto closing = std::move(retired);
    retired.clear();
    for (auto &s : closing) {
        // Requests net-snmp ends while it closes come back as closed, too.
        s->closing = true;
        snmp_sess_close(s->handle);
        s->handle = nullptr;
        // Whatever net-snmp did not answer ends as "session closed": a real
        // error for its completion, never a silent drop.
        for (PendingSend *p : s->pending) {
            if (!p->completed) {
                VnStackResponse r;
                r.stackResult = kSessionClosedResult;
                r.bindings = Unanswered(p->requestBindings);
                Complete(*p, std::move(r));
            }
            delete p;
        }
        s->pending.clear();
    }
    if (socketsChanged)
        socketsChanged();
    if (runCompletions)
        RunReadyCompletions();
    else if (!ready.empty() && requestQueued)
        requestQueued();
}

Session *VnSnmpStack::Impl::SessionFor(const VnStackTarget &target, bool async) {
    const std::string key = SessionKey(target, async);
    if (auto it = sessions.find(key); it != sessions.end() && !it->second->stale)
        return it->second.get();

    const std::string agentKey = AgentKey(target.device);
    const std::string credentialKey = CredentialKey(target);
    if (IsV3(target)) {
        // The blocking and the asynchronous session of one credential set
        // live side by side; only another credential set for the same user
        // on the same agent (or a stale engine id) makes the old ones go.
        std::vector<Session *> stale;
        for (auto &[k, existing] : sessions)
            if (existing->agentKey == agentKey && existing->userName == target.security.securityName &&
                !existing->userName.empty() && (existing->credentialKey != credentialKey || existing->stale))
                stale.push_back(existing.get());
        for (Session *old : stale)
            Retire(old);
    }

    void *handle = OpenSession(target, async, agentKey);
    auto session = std::make_unique<Session>();
    session->key = key;
    session->agentKey = agentKey;
    session->credentialKey = credentialKey;
    session->userName = IsV3(target) ? target.security.securityName : std::string();
    session->async = async;
    session->handle = handle;
    Session *raw = session.get();
    sessions.emplace(key, std::move(session));
    if (async && socketsChanged)
        socketsChanged();
    return raw;
}

void *VnSnmpStack::Impl::OpenSession(const VnStackTarget &target, bool async, const std::string &agentKey) {
    const auto &s = target.security;
    netsnmp_session config;
    snmp_sess_init(&config);
    const std::string peer = PeerName(target.device);
    config.peername = const_cast<char *>(peer.c_str());
    config.timeout = static_cast<long>(target.timeout) * 10000L;
    config.retries = target.retries;
    config.callback = async ? &Impl::Callback : nullptr;
    config.callback_magic = nullptr;

    switch (s.version) {
    case VN_SNMP_V1: config.version = SNMP_VERSION_1; break;
    case VN_SNMP_V2C: config.version = SNMP_VERSION_2c; break;
    case VN_SNMP_V3: config.version = SNMP_VERSION_3; break;
    default: RaiseStackResult(VN_STACK_INVALID_TARGET);
    }

    std::string community = s.readCommunity;
    std::string engineId;
    if (!IsV3(target)) {
        config.community = reinterpret_cast<u_char *>(community.data());
        config.community_len = community.size();
    } else {
        config.securityModel = SNMP_SEC_MODEL_USM;
        config.securityName = const_cast<char *>(s.securityName.c_str());
        config.securityNameLen = s.securityName.size();
        config.securityLevel = s.securityLevel;
        ProtocolOid auth{};
        if (s.authProtocol != VN_AUTH_NONE) {
            if (!AuthProtocolOid(s.authProtocol, auth))
                RaiseStackResult(VN_STACK_USM_UNSUPPORTED_AUTH);
            config.securityAuthProto = const_cast<oid *>(auth.value);
            config.securityAuthProtoLen = auth.length;
            config.securityAuthKeyLen = USM_AUTH_KU_LEN;
            if (generate_Ku(auth.value, auth.length,
                            reinterpret_cast<const u_char *>(s.authPassword.data()), s.authPassword.size(),
                            config.securityAuthKey, &config.securityAuthKeyLen) != SNMPERR_SUCCESS)
                RaiseStackResult(VN_STACK_USM_ERROR);
        }
        if (s.privProtocol != VN_PRIV_NONE) {
            ProtocolOid priv{};
            if (!PrivProtocolOid(s.privProtocol, priv) || s.authProtocol == VN_AUTH_NONE)
                RaiseStackResult(VN_STACK_USM_UNSUPPORTED_PRIV);
            config.securityPrivProto = const_cast<oid *>(priv.value);
            config.securityPrivProtoLen = priv.length;
            config.securityPrivKeyLen = USM_PRIV_KU_LEN;
            if (generate_Ku(auth.value, auth.length,
                            reinterpret_cast<const u_char *>(s.privPassword.data()), s.privPassword.size(),
                            config.securityPrivKey, &config.securityPrivKeyLen) != SNMPERR_SUCCESS)
                RaiseStackResult(VN_STACK_USM_ERROR);
        }
        if (auto known = engineIds.find(agentKey); known != engineIds.end()) {
            // The agent's engine is known already: no discovery, and the
            // user's keys are localised to that engine at once.
            engineId = known->second;
            config.securityEngineID = reinterpret_cast<u_char *>(engineId.data());
            config.securityEngineIDLen = engineId.size();
            config.contextEngineID = reinterpret_cast<u_char *>(engineId.data());
            config.contextEngineIDLen = engineId.size();
            config.flags |= SNMP_FLAGS_DONT_PROBE;
        }
    }

    // Without a known engine, net-snmp discovers it with the session's first
    // request, bounded by that request's time-out and retries.
    void *handle = snmp_sess_open(&config);
    if (!handle) {
        int liberr = 0, syserr = 0;
        char *text = nullptr;
        snmp_error(&config, &liberr, &syserr, &text);
        free(text);
        if (liberr == SNMPERR_BAD_ADDRESS || liberr == SNMPERR_BAD_RECVFROM || liberr == 0)
            RaiseLibraryError(VN_MSG_BAD_ADDRESS);
        RaiseStackResult(MapNetSnmpError(liberr));
    }
    return handle;
}

// net-snmp discovers the engine with a session's first request; from then on
// the session knows its id, and so do the agent's later sessions.
void VnSnmpStack::Impl::LearnEngineId(const Session &session) {
    if (session.userName.empty() || engineIds.count(session.agentKey))
        return;
    const netsnmp_session *ns = snmp_sess_session(session.handle);
    if (ns && ns->securityEngineIDLen)
        engineIds[session.agentKey].assign(reinterpret_cast<const char *>(ns->securityEngineID),
                                           ns->securityEngineIDLen);
}

int VnSnmpStack::Impl::Callback(int operation, netsnmp_session *session, int, netsnmp_pdu *pdu, void *magic) {
    auto *send = static_cast<PendingSend *>(magic);
    // A request completed once stays completed: net-snmp may still call
    // back for it (a security error after its report) before it lets go.
    if (!send || send->completed || operation == NETSNMP_CALLBACK_OP_CONNECT)
        return 1;
    auto &impl = *VnSnmpStack::Instance().impl_;
    const bool closing = send->session && send->session->closing;
    VnStackResponse r;
    switch (operation) {
    case NETSNMP_CALLBACK_OP_RESEND:
        // A retry went out (after a time-out, or after a report that the
        // agent's clock was out of step): the request stays in flight.
        send->reportResult = 0;
        return 1;
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        if (pdu->command == SNMP_MSG_REPORT) {
            // net-snmp decides after this call whether the report ends the
            // request; Settle or the security-error callback completes it.
            const int result = MapNetSnmpError(snmpv3_get_report_type(pdu));
            send->reportResult = result == VN_STACK_SUCCESS ? VN_STACK_GENERAL_ERROR : result;
            return 1;
        }
        r.stackResult = static_cast<int>(pdu->errstat);
        r.errorIndex = static_cast<int>(pdu->errindex);
        r.bindings = FromPdu(pdu);
        if (send->session)
            ResponderOf(*send->session, pdu, r.agentAddress, r.agentPort);
        break;
    case NETSNMP_CALLBACK_OP_TIMED_OUT:
        r.stackResult = closing ? kSessionClosedResult : VN_STACK_TIMEOUT;
        r.bindings = Unanswered(send->requestBindings);
        break;
    case NETSNMP_CALLBACK_OP_SEC_ERROR:
        // The report that ended the request, seen now or in the callback before.
        r.stackResult = send->reportResult;
        if (r.stackResult == 0 && pdu && pdu->command == SNMP_MSG_REPORT)
            r.stackResult = MapNetSnmpError(snmpv3_get_report_type(pdu));
        if (r.stackResult == 0 && session)
            r.stackResult = MapNetSnmpError(session->s_snmp_errno);
        if (r.stackResult == VN_STACK_SUCCESS)
            r.stackResult = VN_STACK_USM_ERROR;
        r.bindings = Unanswered(send->requestBindings);
        break;
    case NETSNMP_CALLBACK_OP_SEND_FAILED:
        r.stackResult = MapNetSnmpError(session ? session->s_snmp_errno : SNMPERR_GENERR);
        if (r.stackResult == VN_STACK_SUCCESS)
            r.stackResult = VN_STACK_TRANSPORT_FAILED;
        r.bindings = Unanswered(send->requestBindings);
        break;
    default: // disconnect and the like
        r.stackResult = kSessionClosedResult;
        r.bindings = Unanswered(send->requestBindings);
        break;
    }
    impl.Complete(*send, std::move(r));
    return 1;
}

VnSnmpStack::VnSnmpStack() : impl_(std::make_unique<Impl>()) {}
VnSnmpStack::~VnSnmpStack() = default;

VnSnmpStack &VnSnmpStack::Instance() {
    static VnSnmpStack stack;
    return stack;
}

void VnSnmpStack::Open() {
    if (impl_->open)
        return;
    // A command generator needs no MIBs, no configuration files and no
    // persistent state of its own; loading them would only slow the start.
    ::setenv("MIBS", "", 1);
    ::setenv("MIBDIRS", "", 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_QUICK_PRINT, 1);
    snmp_disable_log();
    init_snmp("kxt5110");
    impl_->open = true;
}

bool VnSnmpStack::IsOpen() const { return impl_->open; }

void VnSnmpStack::SetLocalEngine(const std::string &engineId, uint32_t) {
    // Only the engine id matters to a command generator; the boot count is
    // kept in the module's own counter file.
    setup_engineID(nullptr, engineId.c_str());
}

VnStackResponse VnSnmpStack::Send(const VnStackTarget &target, VnPduKind kind,
                                  const std::vector<VnStackBinding> &bindings) {
    Open();
    CheckOids(bindings);
    Session *session = impl_->SessionFor(target, false);
    netsnmp_session *ns = snmp_sess_session(session->handle);
    ns->timeout = static_cast<long>(target.timeout) * 10000L;
    ns->retries = target.retries;

    VnStackResponse r;
    netsnmp_pdu *pdu = BuildPdu(target, kind, bindings);
    if (!pdu) {
        r.stackResult = VN_STACK_INVALID_PDU;
        r.bindings = Unanswered(bindings);
        return r;
    }
    netsnmp_pdu *response = nullptr;
    const int status = snmp_sess_synch_response(session->handle, pdu, &response);
    if (status == STAT_SUCCESS && response) {
        r.stackResult = static_cast<int>(response->errstat);
        r.errorIndex = static_cast<int>(response->errindex);
        r.bindings = FromPdu(response);
        ResponderOf(*session, response, r.agentAddress, r.agentPort);
    } else {
        r.stackResult = status == STAT_TIMEOUT ? VN_STACK_TIMEOUT : MapNetSnmpError(ns->s_snmp_errno);
        if (r.stackResult == VN_STACK_SUCCESS)
            r.stackResult = VN_STACK_GENERAL_ERROR;
        r.bindings = Unanswered(bindings);
    }
    if (response)
        snmp_free_pdu(response);
    impl_->LearnEngineId(*session);
    impl_->NoteResult(session->agentKey, r.stackResult);
    return r;
}

int VnSnmpStack::SendAsync(const VnStackTarget &target, VnPduKind kind, std::vector<VnStackBinding> bindings,
                           Completion completion) {
    Open();
    CheckOids(bindings);
    Session *session = impl_->SessionFor(target, true);
    netsnmp_session *ns = snmp_sess_session(session->handle);
    // The session is shared by requests with different time-outs; net-snmp
    // takes them from the session when the request is queued.
    ns->timeout = static_cast<long>(target.timeout) * 10000L;
    ns->retries = target.retries;

    netsnmp_pdu *pdu = BuildPdu(target, kind, bindings);
    if (!pdu)
        return VN_STACK_INVALID_PDU;
    auto *send = new PendingSend{std::move(completion), std::move(bindings), session};
    session->pending.insert(send);
    ++impl_->pendingCount;
    const bool accepted = snmp_sess_async_send(session->handle, pdu, &Impl::Callback, send) != 0;
    if (!accepted && !send->completed) {
        // Refused before anything went out: the caller hears it from the
        // return value, and net-snmp left the PDU to us.
        session->pending.erase(send);
        --impl_->pendingCount;
        delete send;
        snmp_free_pdu(pdu);
        const int result = MapNetSnmpError(ns->s_snmp_errno);
        return result == VN_STACK_SUCCESS ? VN_STACK_GENERAL_ERROR : result;
    }
    // Accepted, or refused with the failure already told through the
    // callback (net-snmp then owns the PDU): the completion runs exactly once.
    impl_->Settle(*session);
    if (impl_->requestQueued)
        impl_->requestQueued();
    return VN_STACK_SUCCESS;
}

void VnSnmpStack::ProcessPendingEvents() {
    if (!impl_->open)
        return;
    ++impl_->processingDepth;
    // Completions of requests that ended outside a pass (a retired session).
    impl_->RunReadyCompletions();
    std::vector<Session *> asyncSessions;
    for (auto &[key, s] : impl_->sessions)
        if (s->async)
            asyncSessions.push_back(s.get());
    const auto alive = [this](Session *s) {
        return std::any_of(impl_->sessions.begin(), impl_->sessions.end(),
                           [s](const auto &e) { return e.second.get() == s; });
    };
    for (Session *s : asyncSessions) {
        // A completion may have retired this session meanwhile.
        if (!alive(s))
            continue;
        netsnmp_transport *transport = snmp_sess_transport(s->handle);
        const int fd = transport ? transport->sock : -1;
        // Drain every datagram already waiting, then handle time-outs.
        for (int guard = 0; fd >= 0 && guard < 1024 && alive(s); ++guard) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN))
                break;
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            snmp_sess_read(s->handle, &set);
            impl_->Settle(*s);
            impl_->RunReadyCompletions();
        }
        if (!alive(s))
            continue;
        snmp_sess_timeout(s->handle);
        impl_->Settle(*s);
        impl_->RunReadyCompletions();
    }
    if (--impl_->processingDepth == 0 && !impl_->retired.empty())
        impl_->FinishRetired(true);
}

std::vector<int> VnSnmpStack::AsyncSockets() const {
    std::vector<int> fds;
    for (auto &[key, s] : impl_->sessions) {
        if (!s->async)
            continue;
        if (netsnmp_transport *t = snmp_sess_transport(s->handle); t && t->sock >= 0)
            fds.push_back(t->sock);
    }
    return fds;
}

void VnSnmpStack::SetSocketsChangedListener(std::function<void()> listener) {
    impl_->socketsChanged = std::move(listener);
}

void VnSnmpStack::SetRequestQueuedListener(std::function<void()> listener) {
    impl_->requestQueued = std::move(listener);
}

int VnSnmpStack::PendingCount() const {
    // A request whose completion waits to run is still in flight for its caller.
    return impl_->pendingCount + static_cast<int>(impl_->ready.size());
}

void VnSnmpStack::Close() {
    std::vector<Session *> all;
    for (auto &[key, s] : impl_->sessions)
        all.push_back(s.get());
    for (Session *s : all) {
        auto it = impl_->sessions.find(s->key);
        impl_->retired.push_back(std::move(it->second));
        impl_->sessions.erase(it);
    }
    impl_->engineIds.clear();
    if (impl_->processingDepth == 0)
        impl_->FinishRetired(false);
}
