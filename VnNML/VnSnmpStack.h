#pragma once
// The SNMP stack under the request engine, on net-snmp's single-session API.
//
// One net-snmp session per agent and credential set, separately for blocking
// and asynchronous traffic, side by side: a blocking request waits on its own
// socket only, so it never runs another request's completion inside it. A
// session is closed only when the credentials for its agent and user change;
// an SNMPv3 agent's engine is discovered once and its id shared by every
// later session for that agent. Every way a request ends (answer, report,
// security error, send failure, time-out, session closed) completes it
// exactly once. Outcomes are mapped onto the stack-result numbering that
// TranslateResult knows.

#include "VnNML/core/VnSNMPSession.h"
#include "VnNML/core/VnSNMPValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class VnPduKind { Get, GetNext, Set };

// Everything a request sends with.
struct VnStackTarget {
    VnSNMPDevice device;
    VnSNMPScope scope;
    VnSNMPSecurity security;
    uint32_t timeout = 100; // hundredths of a second
    int32_t retries = 1;
};

struct VnStackBinding {
    std::vector<uint32_t> oid;
    VnWireValue value;
};

struct VnStackResponse {
    // 0 on success; otherwise the error-status of the response (1..18) or a
    // stack result (time-out -5, USM 1401.., v3 -1402.., stack -1..-23).
    int stackResult = 0;
    int errorIndex = 0;
    // The response's bindings; when no response came, the request's bindings
    // without values, so that a failed read can still be decoded.
    std::vector<VnStackBinding> bindings;
    std::string agentAddress;
    int agentPort = 0;
};

// Longest OID the stack sends.
inline constexpr std::size_t kVnMaxOidLength = 128;

class VnSnmpStack {
public:
    using Completion = std::function<void(VnStackResponse &&)>;

    static VnSnmpStack &Instance();

    // Prepares net-snmp for a command generator: no configuration files, no
    // MIB loading, no persistent state. Raises message 6 when that fails.
    void Open();
    bool IsOpen() const;
    // The local SNMPv3 engine id of this application.
    void SetLocalEngine(const std::string &engineId, uint32_t boots);

    // Blocking request. Raises message 9 for an address the stack does not
    // accept and the invalid-OID result for an OID that is too long.
    VnStackResponse Send(const VnStackTarget &target, VnPduKind kind,
                         const std::vector<VnStackBinding> &bindings);

    // Asynchronous request: returns 0 when the stack accepted it (the
    // completion then runs exactly once, from ProcessPendingEvents),
    // otherwise the stack result of the refused send. Raises as Send does.
    int SendAsync(const VnStackTarget &target, VnPduKind kind, std::vector<VnStackBinding> bindings,
                  Completion completion);

    // Reads every answer waiting on the asynchronous sessions' sockets and
    // handles retries and time-outs; completions run inside this call.
    void ProcessPendingEvents();
    // Sockets of the asynchronous sessions, for the event loop to watch.
    std::vector<int> AsyncSockets() const;
    // Called whenever the set of asynchronous sockets changed.
    void SetSocketsChangedListener(std::function<void()> listener);
    // Called after every accepted asynchronous send: from then on the stack
    // needs ProcessPendingEvents for the answer's time-out and retries.
    void SetRequestQueuedListener(std::function<void()> listener);
    // Number of asynchronous requests sent and not completed yet.
    int PendingCount() const;

    // Closes every session; requests in flight complete with result -8
    // ("session closed") at the next ProcessPendingEvents.
    void Close();

    ~VnSnmpStack();

private:
    VnSnmpStack();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Maps a net-snmp error number onto the stack-result numbering.
int MapNetSnmpError(int snmpErrno);
