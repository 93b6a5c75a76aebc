#include "agent/SnmpAgent.h"

#include "agent/EngineStatistics.h"
#include "agent/SwitchMib.h"

#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#if KXT_AGENT_HAS_LIBWRAP
#include <tcpd.h>
#endif

extern "C" {
// Defined by the agent library (the session of the first listening address);
// its headers do not declare it.
extern netsnmp_session* main_session;
void init_vacm_conf(void);
void add_to_init_list(char* module_list);
}

namespace kxt::agent {

namespace {

constexpr const char* kAppName = "kxt5110-sim";
// An oversized answer: far above any display string, still inside one UDP datagram.
constexpr std::size_t kHugeValueBytes = 4000;

SnmpAgent* g_agent = nullptr;
int g_stopPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_stop = 0;

int handlerCallback(netsnmp_mib_handler*, netsnmp_handler_registration*, netsnmp_agent_request_info* info,
                    netsnmp_request_info* requests)
{
    return g_agent->onRequests(info, requests);
}

int packetCallback(int operation, netsnmp_session* session, int requestId, netsnmp_pdu* pdu, void* magic)
{
    if (magic || operation != NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE)
        return handle_snmp_packet(operation, session, requestId, pdu, magic);
    return g_agent->onPacket(operation, session, requestId, pdu);
}

void tickCallback(unsigned int, void*) { g_agent->onTick(); }

using SendFunction = int (*)(netsnmp_transport*, const void*, int, void**, int*);
SendFunction g_librarySend = nullptr;

int sendHook(netsnmp_transport* transport, const void* data, int length, void** opaque, int* opaqueLength)
{
    if (g_agent)
        g_agent->beforeSend();
    return g_librarySend(transport, data, length, opaque, opaqueLength);
}

// USM's own decoding of incoming messages, wrapped by decodeChecked.
SecmodInMsg* g_usmDecode = nullptr;

// A wrong privacy pass phrase does not make decryption fail: it decrypts the
// message into noise. RFC 3414 (3.2, step 8) calls that a decryption error,
// counted in usmStatsDecryptionErrors and answered with a report, as
// switches do; net-snmp's agent would only drop the noise as an ASN.1 parse
// error, and the manager would see nothing but a time-out.
int decodeChecked(snmp_secmod_incoming_params* parms)
{
    const int result = g_usmDecode(parms);
    if (result != SNMPERR_SUCCESS || parms->secLevel != SNMP_SEC_LEVEL_AUTHPRIV || !parms->scopedPdu ||
        !*parms->scopedPdu || !parms->scopedPduLen)
        return result;
    // A ScopedPDU is one SEQUENCE filling what was decrypted (up to the padding).
    u_char* plain = *parms->scopedPdu;
    const std::size_t length = *parms->scopedPduLen;
    const int sequence = length > 0 && plain[0] == (ASN_SEQUENCE | ASN_CONSTRUCTOR) ? asn_check_packet(plain, length) : 0;
    if (sequence > 0 && static_cast<std::size_t>(sequence) <= length)
        return result;
    snmp_increment_statistic(STAT_USMSTATSDECRYPTIONERRORS);
    return SNMPERR_USM_DECRYPTIONERROR;
}

struct DelayedPacket {
    netsnmp_session* session;
    netsnmp_pdu* pdu;
};

void delayedCallback(unsigned int, void* argument)
{
    auto* delayed = static_cast<DelayedPacket*>(argument);
    g_agent->onDelayed(delayed->session, delayed->pdu);
    snmp_free_pdu(delayed->pdu);
    delete delayed;
}

void stopReadable(int fd, void*)
{
    char buffer[16];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
    g_stop = 1;
}

Oid oidFrom(const ::oid* name, std::size_t length)
{
    Oid result;
    result.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        result.push_back(static_cast<std::uint32_t>(name[i]));
    return result;
}

std::vector<::oid> netsnmpOid(const Oid& oid) { return std::vector<::oid>(oid.begin(), oid.end()); }

// Names a binding; every answer of a walk passes here, so short names (all of
// the switch's) are widened on the stack rather than in a heap copy.
void setObjectId(netsnmp_variable_list* vb, const Oid& oid)
{
    if (oid.size() > MAX_OID_LEN) {
        const auto name = netsnmpOid(oid);
        snmp_set_var_objid(vb, name.data(), name.size());
        return;
    }
    ::oid name[MAX_OID_LEN];
    std::copy(oid.begin(), oid.end(), name);
    snmp_set_var_objid(vb, name, oid.size());
}

const char* typeName(unsigned char type)
{
    switch (type) {
    case ASN_INTEGER: return "INTEGER";
    case ASN_OCTET_STR: return "OCTET STRING";
    case ASN_OBJECT_ID: return "OBJECT IDENTIFIER";
    case ASN_IPADDRESS: return "IpAddress";
    case ASN_COUNTER: return "Counter32";
    case ASN_GAUGE: return "Gauge32";
    case ASN_TIMETICKS: return "Timeticks";
    case ASN_COUNTER64: return "Counter64";
    case ASN_OPAQUE: return "Opaque";
    case ASN_NULL: return "NULL";
    case SNMP_NOSUCHOBJECT: return "noSuchObject";
    case SNMP_NOSUCHINSTANCE: return "noSuchInstance";
    case SNMP_ENDOFMIBVIEW: return "endOfMibView";
    default: return "unknown";
    }
}

bool isException(unsigned char type)
{
    return type == SNMP_NOSUCHOBJECT || type == SNMP_NOSUCHINSTANCE || type == SNMP_ENDOFMIBVIEW;
}

std::string valueJson(const netsnmp_variable_list* vb)
{
    switch (vb->type) {
    case ASN_INTEGER:
        return std::to_string(*vb->val.integer);
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
        return std::to_string(static_cast<unsigned long>(*vb->val.integer) & 0xFFFFFFFFul);
    case ASN_COUNTER64:
        return std::to_string((static_cast<std::uint64_t>(vb->val.counter64->high) << 32) | vb->val.counter64->low);
    case ASN_OBJECT_ID:
        return RequestLog::jsonString(toString(oidFrom(vb->val.objid, vb->val_len / sizeof(::oid))));
    case ASN_IPADDRESS:
        if (vb->val_len == 4) {
            const auto* b = vb->val.string;
            return RequestLog::jsonString(std::to_string(b[0]) + "." + std::to_string(b[1]) + "." +
                                          std::to_string(b[2]) + "." + std::to_string(b[3]));
        }
        [[fallthrough]];
    case ASN_OCTET_STR:
    case ASN_OPAQUE:
        return RequestLog::jsonString(toHex(std::string_view(reinterpret_cast<const char*>(vb->val.string), vb->val_len)));
    default:
        return "null";
    }
}

// v1 has fewer error codes; the agent library folds the others the same way.
int v1ErrorStatus(int status)
{
    switch (status) {
    case SNMP_ERR_NOACCESS: case SNMP_ERR_NOTWRITABLE: case SNMP_ERR_NOCREATION:
    case SNMP_ERR_INCONSISTENTNAME: case SNMP_ERR_AUTHORIZATIONERROR:
        return SNMP_ERR_NOSUCHNAME;
    case SNMP_ERR_WRONGTYPE: case SNMP_ERR_WRONGLENGTH: case SNMP_ERR_WRONGENCODING:
    case SNMP_ERR_WRONGVALUE: case SNMP_ERR_INCONSISTENTVALUE:
        return SNMP_ERR_BADVALUE;
    case SNMP_ERR_RESOURCEUNAVAILABLE: case SNMP_ERR_COMMITFAILED: case SNMP_ERR_UNDOFAILED:
        return SNMP_ERR_GENERR;
    default:
        return status;
    }
}

SetBinding bindingOf(const netsnmp_variable_list* vb)
{
    SetBinding binding;
    binding.oid = oidFrom(vb->name, vb->name_length);
    binding.type = vb->type;
    switch (vb->type) {
    case ASN_INTEGER:
        binding.raw.number = static_cast<std::uint64_t>(static_cast<std::int64_t>(*vb->val.integer));
        break;
    case ASN_COUNTER: case ASN_GAUGE: case ASN_TIMETICKS:
        binding.raw.number = static_cast<unsigned long>(*vb->val.integer) & 0xFFFFFFFFul;
        break;
    case ASN_COUNTER64:
        binding.raw.number = (static_cast<std::uint64_t>(vb->val.counter64->high) << 32) | vb->val.counter64->low;
        break;
    case ASN_OBJECT_ID:
        binding.raw.oid = oidFrom(vb->val.objid, vb->val_len / sizeof(::oid));
        break;
    case ASN_OCTET_STR: case ASN_IPADDRESS: case ASN_OPAQUE:
        binding.raw.octets.assign(reinterpret_cast<const char*>(vb->val.string), vb->val_len);
        break;
    default:
        break;
    }
    return binding;
}

bool underAny(const Oid& oid, const std::vector<Oid>& prefixes)
{
    for (const auto& prefix : prefixes)
        if (startsWith(oid, prefix))
            return true;
    return false;
}

}  // namespace

struct SnmpAgent::Exchange {
    LoggedRequest log;
    std::vector<LoggedBinding> requestBindings;
    std::vector<LoggedBinding> answers;
    bool handled = false;
    bool logged = false;
    int firstExceptionIndex = 0;  // 1-based
    int setStatus = 0;
    int setIndex = 0;
};

SnmpAgent::SnmpAgent(AgentOptions options) : options_(std::move(options))
{
    g_agent = this;
    registerSwitchObjects(store_);
    BehaviourOptions behaviour;
    behaviour.fixedLedStatus = options_.ledStatus;
    behaviour.fdbEntries = options_.fdbEntries;
    behaviour.sntp.port = options_.sntpPort;
    behaviour.sntp.policy = OutboundPolicy::from(options_);
    behaviour_ = std::make_unique<SwitchBehaviour>(store_, behaviour);
    behaviour_->populate();
    if (options_.logFile)
        log_ = std::make_unique<RequestLog>(*options_.logFile);
}

SnmpAgent::~SnmpAgent()
{
    if (started_) {
        snmp_shutdown(kAppName);
        shutdown_master_agent();
    }
    if (temporaryStateDir_) {
        std::error_code ignored;  // a temporary directory we cannot remove is only litter
        std::filesystem::remove_all(stateDir_, ignored);
    }
    g_agent = nullptr;
}

void SnmpAgent::prepareStateDir()
{
    namespace fs = std::filesystem;
    if (options_.stateDir) {
        stateDir_ = *options_.stateDir;
        fs::create_directories(stateDir_);
    } else {
        std::string pattern = (fs::temp_directory_path() / "kxt5110-sim-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary state directory: " + std::string(std::strerror(errno)));
        stateDir_ = pattern;
        temporaryStateDir_ = true;
    }
    fs::permissions(stateDir_, fs::perms::owner_all, fs::perm_options::replace);
    store_.setStateDirectory(stateDir_);
    fs::create_directories(stateDir_ + "/snmp-conf");
    fs::create_directories(stateDir_ + "/snmp-persist/cert_indexes");  // else the library announces creating it

    // Users come from the command line only: keys saved by an earlier run would
    // outlive a changed pass phrase, so they are dropped before the library reads them.
    const std::string persisted = stateDir_ + "/snmp-persist/" + kAppName + ".conf";
    std::ifstream in(persisted);
    if (in) {
        std::ostringstream kept;
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("usmUser ", 0) != 0)
                kept << line << '\n';
        in.close();
        std::ofstream out(persisted, std::ios::trunc);
        out << kept.str();
    }

    stateFile_ = std::make_unique<StateFile>(stateDir_ + "/switch-state.conf");
    // A loaded configuration is followed up like a committed set, so tables
    // derived from others (server group slots, rule counts) match it.
    if (stateFile_->load(store_))
        behaviour_->committed({});
    services_ = std::make_unique<SystemServices>(
        store_, SystemServiceOptions{stateDir_ + "/files", options_.tftpPort, OutboundPolicy::from(options_),
                                     options_.tftpTimeout});
}

void SnmpAgent::writeConfiguration()
{
    // Handed to the library as remembered configuration lines, so pass phrases
    // are never written to a file.
    auto remember = [](const std::string& line) { netsnmp_config_remember(strdup(line.c_str())); };
    const std::string suffix = options_.ipv6 ? "6" : "";
    // Both communities may read and write as far as VACM goes; the handler turns
    // sets under the read community away with noAccess, so the log sees every answer.
    remember("rwcommunity" + suffix + " \"" + options_.writeCommunity + "\" default");
    if (options_.readCommunity != options_.writeCommunity)
        remember("rwcommunity" + suffix + " \"" + options_.readCommunity + "\" default");
    for (const auto& user : options_.users) {
        std::string line = "createUser " + user.name;
        std::string level = "noauth";
        if (user.auth != "none") {
            line += " " + user.auth + " \"" + user.authPass + "\"";
            level = "auth";
            if (user.priv != "none") {
                line += " " + user.priv + " \"" + user.privPass + "\"";
                level = "priv";
            }
        }
        remember(line);
        remember("rwuser " + user.name + " " + level);
    }
}

std::string SnmpAgent::start()
{
    prepareStateDir();
    ::setenv("MIBS", "", 1);
    ::setenv("SNMPCONFPATH", (stateDir_ + "/snmp-conf").c_str(), 1);
    ::setenv("SNMP_PERSISTENT_DIR", (stateDir_ + "/snmp-persist").c_str(), 1);
    snmp_enable_stderrlog();
    if (const char* tokens = std::getenv("KXT5110_SIM_DEBUG")) {
        // net-snmp debug tokens, e.g. "vacm,helper" (diagnostics only)
        debug_register_tokens(tokens);
        snmp_set_do_debugging(1);
    }
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_DONT_LOG_TCPWRAPPERS_CONNECTS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0);
    netsnmp_ds_set_string(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_PORTS, options_.transportSpec().c_str());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, (stateDir_ + "/snmp-conf").c_str());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, (stateDir_ + "/snmp-persist").c_str());
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES, 1);
#if KXT_AGENT_HAS_LIBWRAP
    // The agent library asks TCP wrappers about every datagram, which reads
    // the system's hosts.allow and hosts.deny each time: the most expensive
    // step of answering. Peers on loopback are this machine's own programs,
    // which those host rules do not address, so a loopback agent skips the
    // files (a table that does not exist matches nobody, so all are allowed).
    // An agent serving the network keeps the system's rules.
    if (isLoopback(options_)) {
        static char noTable[] = "";
        hosts_allow_table = noTable;
        hosts_deny_table = noTable;
    }
#endif

    // Only the agent core: no default MIB modules (and so no SMUX port); every
    // object is answered by our handler at the root of the tree.
    static char noSmux[] = "-smux";
    add_to_init_list(noSmux);
    init_agent(kAppName);
    init_vacm_conf();
    // The agent core keeps placeholder registrations at the tree's very roots,
    // so ours sit one level below: 1.0 (IEEE objects such as LLDP's 1.0.8802)
    // and 1.3 (everything under internet).
    static ::oid roots[][2] = {{1, 0}, {1, 3}};
    for (auto& root : roots) {
        auto* registration =
            netsnmp_create_handler_registration(kAppName, handlerCallback, root, 2, HANDLER_CAN_RWRITE);
        if (!registration || netsnmp_register_handler(registration) != MIB_REGISTERED_OK)
            throw std::runtime_error("cannot register the switch's object handler at " + toString({1, static_cast<std::uint32_t>(root[1])}));
    }
    writeConfiguration();
    init_snmp(kAppName);
    if (init_master_agent() != 0 || !main_session)
        throw std::runtime_error("cannot listen on " + options_.transportSpec() + ": " +
                                 snmp_api_errstring(snmp_errno));
    started_ = true;
    main_session->callback = packetCallback;
    if (auto* usm = find_sec_mod(SNMP_SEC_MODEL_USM); usm && usm->decode && usm->decode != decodeChecked) {
        g_usmDecode = usm->decode;
        usm->decode = decodeChecked;
    }

    if (::pipe(g_stopPipe) != 0)
        throw std::runtime_error("cannot create the stop pipe: " + std::string(std::strerror(errno)));
    for (int fd : g_stopPipe)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    register_readfd(g_stopPipe[0], stopReadable, nullptr);
    snmp_alarm_register(1, SA_REPEAT, tickCallback, nullptr);

    auto* transport = snmp_sess_transport(snmp_sess_pointer(main_session));
    if (!transport)
        throw std::runtime_error("the agent library opened no transport for " + options_.transportSpec());
    g_librarySend = transport->f_send;
    transport->f_send = sendHook;

    // Report the port actually bound, so that port 0 can ask for a free one.
    unsigned port = options_.port;
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(transport->sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                                        : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
    }
    return options_.ipv6 ? "udp6:[" + options_.host + "]:" + std::to_string(port)
                         : "udp:" + options_.host + ":" + std::to_string(port);
}

void SnmpAgent::run()
{
    while (!g_stop)
        agent_check_and_process(1);
}

void SnmpAgent::stop()
{
    g_stop = 1;
    if (g_stopPipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] auto written = ::write(g_stopPipe[1], &byte, 1);
    }
}

void SnmpAgent::onTick()
{
    behaviour_->tick();
    if (services_)
        services_->poll();
}

int SnmpAgent::onPacket(int operation, netsnmp_session* session, int requestId, netsnmp_pdu* pdu)
{
    const auto& faults = options_.faults;
    if (faults.dropPercent && std::uniform_int_distribution<unsigned>(0, 99)(faultRandom_) < faults.dropPercent)
        return 1;  // lost on the way: no answer, nothing logged
    if (faults.delayMs) {
        netsnmp_pdu* copy = snmp_clone_pdu(pdu);
        if (!copy)
            return 1;
        timeval delay{static_cast<time_t>(faults.delayMs / 1000), static_cast<suseconds_t>(faults.delayMs % 1000 * 1000)};
        snmp_alarm_register_hr(delay, 0, delayedCallback, new DelayedPacket{session, copy});
        return 1;
    }
    return processPacket(operation, session, requestId, pdu);
}

void SnmpAgent::onDelayed(netsnmp_session* session, netsnmp_pdu* pdu)
{
    processPacket(NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE, session, pdu->reqid, pdu);
}

int SnmpAgent::processPacket(int operation, netsnmp_session* session, int requestId, netsnmp_pdu* pdu)
{
    // The exchange only feeds the request log; without one, its text forms of
    // every binding would cost more than answering the request.
    if (!log_)
        return handle_snmp_packet(operation, session, requestId, pdu, nullptr);
    exchange_ = std::make_unique<Exchange>();
    auto& log = exchange_->log;
    log.version = pdu->version == SNMP_VERSION_1 ? "v1" : pdu->version == SNMP_VERSION_3 ? "v3" : "v2c";
    if (pdu->version == SNMP_VERSION_3 && pdu->securityName)
        log.securityName.assign(pdu->securityName, pdu->securityNameLen);
    switch (pdu->command) {
    case SNMP_MSG_GET: log.operation = "get"; break;
    case SNMP_MSG_GETNEXT: log.operation = "getnext"; break;
    case SNMP_MSG_GETBULK: log.operation = "getbulk"; break;
    case SNMP_MSG_SET: log.operation = "set"; break;
    default: log.operation = "other"; break;
    }
    log.requestId = pdu->reqid;
    for (auto* vb = pdu->variables; vb; vb = vb->next_variable) {
        const Oid oid = oidFrom(vb->name, vb->name_length);
        const auto ref = store_.resolve(oid);
        const bool secret = ref && ref->desc->secret && pdu->command == SNMP_MSG_SET;
        exchange_->requestBindings.push_back(
            LoggedBinding{toString(oid), typeName(vb->type), secret ? "\"(hidden)\"" : valueJson(vb)});
    }
    // The answer leaves inside this call; beforeSend() logs it just before.
    const int result = handle_snmp_packet(operation, session, requestId, pdu, nullptr);
    exchange_.reset();
    return result;
}

void SnmpAgent::beforeSend()
{
    // Only answers to requests are logged (not v3 discovery reports), once each,
    // and before the datagram leaves, so a peer that has its answer finds the line.
    if (exchange_ && !exchange_->logged) {
        exchange_->logged = true;
        logExchange();
    }
}

void SnmpAgent::logExchange()
{
    auto& exchange = *exchange_;
    auto& log = exchange.log;
    const bool v1 = log.version == "v1";
    if (!exchange.handled) {
        // Answered without reaching the handler: communities have the whole
        // view, so this is a v3 user below its security level (authorizationError,
        // request echoed) or a request without bindings.
        log.bindings = exchange.requestBindings;
        log.errorStatus = log.version == "v3" && !log.bindings.empty() ? SNMP_ERR_AUTHORIZATIONERROR : 0;
    } else if (log.operation == "set") {
        log.bindings = exchange.requestBindings;
        log.errorStatus = v1 ? v1ErrorStatus(exchange.setStatus) : exchange.setStatus;
        log.errorIndex = exchange.setStatus ? exchange.setIndex : 0;
    } else if (v1 && exchange.firstExceptionIndex) {
        // v1 knows no exceptions: the request comes back with noSuchName.
        log.bindings = exchange.requestBindings;
        log.errorStatus = SNMP_ERR_NOSUCHNAME;
        log.errorIndex = exchange.firstExceptionIndex;
    } else {
        log.bindings = exchange.answers;
    }
    if (log_)
        log_->write(log);
}

const std::pair<const Oid, ObjectStore::Cell>* SnmpAgent::nextFor(const Oid& requested) const
{
    const auto* natural = store_.next(requested);
    if (options_.faults.loopWalk.empty())
        return natural;
    for (const auto& prefix : options_.faults.loopWalk) {
        if (!natural || !startsWith(natural->first, prefix) || !startsWith(requested, prefix))
            continue;
        // Past the first row the walk is sent back to it, so it never ends.
        const auto* first = store_.next(prefix);
        if (first && first->first < requested)
            return first;
    }
    return natural;
}

void SnmpAgent::setAnswer(netsnmp_request_info* request, const Oid& oid, const ObjectStore::Cell& cell)
{
    auto* vb = request->requestvb;
    setObjectId(vb, oid);
    // The engine's own counters are read as they stand now, not from the store.
    const std::optional<Value> live = engineStatistic(oid);
    const Value& value = live ? *live : cell.value;
    const auto& faults = options_.faults;
    if (underAny(oid, faults.hugeValue)) {
        const std::string huge(kHugeValueBytes, 'X');
        snmp_set_var_typed_value(vb, ASN_OCTET_STR, huge.data(), huge.size());
        return;
    }
    if (underAny(oid, faults.wrongType)) {
        if (asnType(value.syntax) == ASN_OCTET_STR) {
            long number = 1;
            snmp_set_var_typed_value(vb, ASN_INTEGER, &number, sizeof number);
        } else {
            static const char text[] = "wrong type";
            snmp_set_var_typed_value(vb, ASN_OCTET_STR, text, sizeof text - 1);
        }
        return;
    }
    switch (wireKind(value.syntax)) {
    case WireKind::Integer: {
        long number = static_cast<long>(value.integer());
        snmp_set_var_typed_value(vb, ASN_INTEGER, &number, sizeof number);
        break;
    }
    case WireKind::Unsigned: {
        unsigned long number = static_cast<unsigned long>(value.number & 0xFFFFFFFFu);
        snmp_set_var_typed_value(vb, asnType(value.syntax), &number, sizeof number);
        break;
    }
    case WireKind::Counter64: {
        counter64 number{static_cast<u_long>(value.number >> 32), static_cast<u_long>(value.number & 0xFFFFFFFFu)};
        snmp_set_var_typed_value(vb, ASN_COUNTER64, &number, sizeof number);
        break;
    }
    case WireKind::ObjectId: {
        const auto id = netsnmpOid(value.oid);
        snmp_set_var_typed_value(vb, ASN_OBJECT_ID, id.data(), id.size() * sizeof(::oid));
        break;
    }
    case WireKind::IpAddress:
    case WireKind::Octets:
        snmp_set_var_typed_value(vb, asnType(value.syntax), value.octets.data(), value.octets.size());
        break;
    }
}

void SnmpAgent::answerGet(netsnmp_agent_request_info* info, netsnmp_request_info* requests, bool next)
{
    const bool v1 = info->asp && info->asp->pdu && info->asp->pdu->version == SNMP_VERSION_1;
    for (auto* request = requests; request; request = request->next) {
        if (request->processed)
            continue;
        const Oid requested = oidFrom(request->requestvb->name, request->requestvb->name_length);
        bool echoed = false;
        if (!next) {
            const auto* cell = store_.cell(requested);
            if (cell && isReadable(*cell->desc))
                setAnswer(request, requested, *cell);
            else
                netsnmp_set_request_error(info, request, store_.resolve(requested) ? SNMP_NOSUCHINSTANCE : SNMP_NOSUCHOBJECT);
        } else {
            const auto* found = nextFor(requested);
            const auto leavesColumn = [&] {
                const auto column = store_.resolve(requested, true);
                return column && column->table && (!found || !startsWith(found->first, column->objectOid));
            };
            if (v1 && options_.faults.v1Echo && leavesColumn()) {
                // Old switches end a v1 column walk with noSuchName and the request echoed.
                netsnmp_set_request_error(info, request, SNMP_ERR_NOSUCHNAME);
                echoed = true;
            } else if (found) {
                setAnswer(request, found->first, found->second);
            } else {
                netsnmp_set_request_error(info, request, SNMP_ENDOFMIBVIEW);
            }
        }
        if (!exchange_)
            continue;
        const auto* vb = request->requestvb;
        if ((echoed || isException(vb->type)) && !exchange_->firstExceptionIndex)
            exchange_->firstExceptionIndex = request->index;
        const Oid answered = oidFrom(vb->name, vb->name_length);
        exchange_->answers.push_back(LoggedBinding{toString(answered), typeName(vb->type), valueJson(vb)});
        if (const auto ref = store_.resolve(answered); ref && ref->desc->secret)
            exchange_->answers.back().value = "\"(hidden)\"";
    }
}

void SnmpAgent::answerSet(netsnmp_agent_request_info* info, netsnmp_request_info* requests)
{
    switch (info->mode) {
    case MODE_SET_RESERVE1: {
        std::vector<netsnmp_request_info*> list;
        std::vector<SetBinding> bindings;
        for (auto* request = requests; request; request = request->next) {
            list.push_back(request);
            bindings.push_back(bindingOf(request->requestvb));
        }
        const auto* pdu = info->asp->pdu;
        const bool writeAllowed =
            pdu->version == SNMP_VERSION_3 ||
            std::string(reinterpret_cast<const char*>(pdu->community), pdu->community_len) == options_.writeCommunity;
        pendingSet_ = std::make_unique<SetTransaction>(store_, std::move(bindings), writeAllowed);
        if (const auto error = pendingSet_->check()) {
            netsnmp_set_request_error(info, list[error->binding], error->status);
            if (exchange_) {
                exchange_->setStatus = error->status;
                exchange_->setIndex = list[error->binding]->index;
            }
        }
        break;
    }
    case MODE_SET_ACTION:
        if (pendingSet_)
            pendingSet_->apply();
        break;
    case MODE_SET_COMMIT:
        if (pendingSet_) {
            behaviour_->committed(pendingSet_->changes());
            if (services_)
                services_->committed(pendingSet_->changes());
            try {
                stateFile_->save(store_);
            } catch (const std::exception& error) {
                // The set itself succeeded; only its survival of a restart is lost.
                snmp_log(LOG_ERR, "kxt5110-sim: saving the switch state failed: %s\n", error.what());
            }
        }
        break;
    case MODE_SET_UNDO:
        if (pendingSet_)
            pendingSet_->undo();
        break;
    case MODE_SET_FREE:
        pendingSet_.reset();
        break;
    default:
        break;
    }
}

int SnmpAgent::onRequests(netsnmp_agent_request_info* info, netsnmp_request_info* requests)
{
    // Once per request: the later phases of a set must see what its first
    // phase checked, not values refreshed in between.
    if (info->mode == MODE_GET || info->mode == MODE_GETNEXT || info->mode == MODE_GETBULK ||
        info->mode == MODE_SET_RESERVE1) {
        behaviour_->beforeRequest();
        if (services_)
            services_->poll();
    }
    if (exchange_)
        exchange_->handled = true;
    switch (info->mode) {
    case MODE_GET:
        answerGet(info, requests, false);
        break;
    case MODE_GETNEXT:
    case MODE_GETBULK:
        answerGet(info, requests, true);
        break;
    default:
        answerSet(info, requests);
        break;
    }
    return SNMP_ERR_NOERROR;
}

}  // namespace kxt::agent
