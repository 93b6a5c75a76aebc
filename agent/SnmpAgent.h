#pragma once
// The simulated switch on the net-snmp agent library: one handler at the root
// of the tree answers get, get-next and set from the object store, so ordering
// and rows are entirely ours; net-snmp does the protocol, USM and VACM.
#include "agent/AgentOptions.h"
#include "agent/RequestLog.h"
#include "agent/SetTransaction.h"
#include "agent/StateFile.h"
#include "agent/SwitchBehaviour.h"
#include "agent/SystemServices.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <memory>
#include <random>

namespace kxt::agent {

class SnmpAgent {
public:
    explicit SnmpAgent(AgentOptions options);
    ~SnmpAgent();
    SnmpAgent(const SnmpAgent&) = delete;
    SnmpAgent& operator=(const SnmpAgent&) = delete;

    // Opens the port; returns the transport address actually bound ("udp:127.0.0.1:16100").
    std::string start();
    // Serves until stop() (safe from a signal handler).
    void run();
    static void stop();

    // net-snmp entry points (C callbacks forward here).
    int onPacket(int operation, netsnmp_session* session, int requestId, netsnmp_pdu* pdu);
    int onRequests(netsnmp_agent_request_info* info, netsnmp_request_info* requests);
    void onTick();
    void beforeSend();
    void onDelayed(netsnmp_session* session, netsnmp_pdu* pdu);

private:
    struct Exchange;

    void prepareStateDir();
    void writeConfiguration();
    int processPacket(int operation, netsnmp_session* session, int requestId, netsnmp_pdu* pdu);
    void answerGet(netsnmp_agent_request_info* info, netsnmp_request_info* requests, bool next);
    void answerSet(netsnmp_agent_request_info* info, netsnmp_request_info* requests);
    void setAnswer(netsnmp_request_info* request, const Oid& oid, const ObjectStore::Cell& cell);
    const std::pair<const Oid, ObjectStore::Cell>* nextFor(const Oid& requested) const;
    void logExchange();

    AgentOptions options_;
    std::string stateDir_;
    bool temporaryStateDir_ = false;
    ObjectStore store_;
    std::unique_ptr<SwitchBehaviour> behaviour_;
    std::unique_ptr<SystemServices> services_;  // file transfers, mail, system log
    std::unique_ptr<StateFile> stateFile_;
    std::unique_ptr<RequestLog> log_;
    std::unique_ptr<SetTransaction> pendingSet_;
    std::unique_ptr<Exchange> exchange_;
    bool started_ = false;
    std::mt19937 faultRandom_{std::random_device{}()};
};

}  // namespace kxt::agent
