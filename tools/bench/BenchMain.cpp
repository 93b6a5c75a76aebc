// kxt5110-bench: measurements that do not belong in timed tests.
//
//   kxt5110-bench walk --agent ADDR:PORT --community C --table ENTRY_OID
//                      --columns 2,3,... [--mode blocking|async] [--repeat K]
//                      [--version 1|2c|3] [--user NAME:AUTH:AUTHPASS:PRIV:PRIVPASS]
//
// --user takes the simulated switch's form (AUTH none, MD5, SHA, SHA-224,
// SHA-256, SHA-384, SHA-512; PRIV none, DES, AES, AES-192, AES-256) and means
// --version 3 at the user's level; no community is needed then.
//
// Walks a table through the request engine with one get-next per row that
// carries every column (as the windows do) and prints
//   rows=R seconds=S rows_per_s=X
//
//   kxt5110-bench rtt --agent ADDR:PORT --community C --table ENTRY_OID
//                     --columns 2,3,... [--repeat K] [--version 1|2c|3] [--user ...]
//
// The loopback round-trip bound of such a walk: sends the same get-next (the
// table's first row, every column) K times straight through the SNMP stack,
// blocking, and prints the median and mean time of one round trip and the
// rows per second a walk would reach if each row cost exactly that:
//   round_trips=K median_us=M mean_us=A bound_rows_per_s=X

#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/VnSNMPRequest.h"
#include "VnNML/core/VnNumList.h"
#include "VnNML/core/VnNumberText.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include "tools/bench/BenchAgent.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <string>

namespace {

// Returns the exit status for wrong arguments, so that callers can write "return Usage()". Status
// 1 is used for a measurement that failed.
int Usage() {
    std::fprintf(stderr,
                 "usage: kxt5110-bench walk --agent ADDR:PORT --community C --table ENTRY_OID\n"
                 "                          --columns 2,3,... [--mode blocking|async] [--repeat K]\n"
                 "                          [--version 1|2c|3] [--user NAME:AUTH:AUTHPASS:PRIV:PRIVPASS]\n"
                 "       kxt5110-bench rtt --agent ADDR:PORT --community C --table ENTRY_OID\n"
                 "                         --columns 2,3,... [--repeat K]\n"
                 "                         [--version 1|2c|3] [--user NAME:AUTH:AUTHPASS:PRIV:PRIVPASS]\n");
    return 2;
}

// Filled by ParseWalk for both subcommands. An empty table or columns text means the argument was
// not given. The repeat count means whole walks for "walk" but single round trips for "rtt".
struct WalkOptions {
    std::string address = "127.0.0.1";
    uint16_t port = 161;
    VnSNMPSecurity security;
    std::string table;
    std::string columns;
    bool async = false;
    int repeat = 1;
};

struct ProtocolName {
    const char *name;
    int32_t id;
};
const ProtocolName kAuthProtocols[] = {{"none", VN_AUTH_NONE},       {"MD5", VN_AUTH_MD5},
                                       {"SHA", VN_AUTH_SHA},         {"SHA-224", VN_AUTH_SHA224},
                                       {"SHA-256", VN_AUTH_SHA256},  {"SHA-384", VN_AUTH_SHA384},
                                       {"SHA-512", VN_AUTH_SHA512}};
const ProtocolName kPrivProtocols[] = {{"none", VN_PRIV_NONE},     {"DES", VN_PRIV_DES},
                                       {"AES", VN_PRIV_AES128},    {"AES-192", VN_PRIV_AES192},
                                       {"AES-256", VN_PRIV_AES256}};

// Taking the array by reference lets the compiler deduce its length, so the name tables need no
// closing entry. The comparison is exact, including case, and id is left alone when no name fits.
template <std::size_t N>
bool ProtocolId(const ProtocolName (&names)[N], const std::string &name, int32_t &id) {
    for (const auto &entry : names)
        if (name == entry.name) {
            id = entry.id;
            return true;
        }
    return false;
}

// NAME:AUTH:AUTHPASS:PRIV:PRIVPASS, as the simulated switch's --user takes it.
bool ParseUser(const std::string &text, VnSNMPSecurity &s) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Adds the text before each colon and moves past it; the line after the loop adds what follows
    // the last colon. "u:SHA:pw1:none:" thus gives five parts, the last one empty. A password
    // containing a colon makes a sixth part, and the text is refused.
    for (std::size_t colon; (colon = text.find(':', from)) != std::string::npos; from = colon + 1)
        parts.push_back(text.substr(from, colon - from));
    parts.push_back(text.substr(from));
    if (parts.size() != 5 || parts[0].empty() || !ProtocolId(kAuthProtocols, parts[1], s.authProtocol) ||
        !ProtocolId(kPrivProtocols, parts[3], s.privProtocol))
        return false;
    s.version = VN_SNMP_V3;
    s.securityModel = 3;
    s.securityName = parts[0];
    s.authPassword = parts[2];
    s.privPassword = parts[4];
    // Without authentication the level is 1 whatever privacy protocol was named. Authentication
    // alone gives 2, as for SHA with none, and both together give 3.
    s.securityLevel = s.authProtocol == VN_AUTH_NONE ? 1 : s.privProtocol == VN_PRIV_NONE ? 2 : 3;
    return true;
}

// Starts at index 2 because argv[1] is the subcommand. On false the options may be half filled, so
// the caller must not use them. Numbers that std::stoi cannot read throw instead, and main catches
// that.
bool ParseWalk(int argc, char **argv, WalkOptions &o) {
    o.security.version = VN_SNMP_V2C;
    o.security.readCommunity = "public";
    bool userGiven = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a last argument without one is an error. This check also
        // keeps the read of argv[++i] within the array.
        if (i + 1 >= argc)
            return false;
        const std::string value = argv[++i];
        if (arg == "--agent") {
            if (!ParseAgentArgument(value, o.address, o.port))
                return false;
        } else if (arg == "--community") {
            o.security.readCommunity = value;
        } else if (arg == "--user") {
            if (!ParseUser(value, o.security))
                return false;
            userGiven = true;
        } else if (arg == "--version") {
            if (value == "1")
                o.security.version = VN_SNMP_V1;
            else if (value == "2c")
                o.security.version = VN_SNMP_V2C;
            else if (value == "3")
                o.security.version = VN_SNMP_V3;
            else
                return false;
        } else if (arg == "--table") {
            o.table = value;
        } else if (arg == "--columns") {
            o.columns = value;
        } else if (arg == "--mode") {
            if (value != "blocking" && value != "async")
                return false;
            o.async = value == "async";
        } else if (arg == "--repeat") {
            // Zero and negative counts become 1, which keeps the later divisions by the repeat
            // count valid.
            o.repeat = std::max(1, std::stoi(value));
        } else {
            return false;
        }
    }
    // Version 3 speaks only as a user.
    if (o.security.version == VN_SNMP_V3 && !userGiven)
        return false;
    return !o.table.empty() && !o.columns.empty();
}

// Expects a fresh request, since AppendVar adds to the list and a second call would double the
// columns.
void Prepare(VnSNMPRequest &request, const WalkOptions &o) {
    request.device.address = o.address;
    request.device.port = o.port;
    request.security = o.security;
    request.timeout = 300;
    VnNumList<int> columns(',');
    columns.Parse(o.columns);
    for (int i = 0; i < columns.Count(); ++i) {
        // The column number is appended to the entry OID: entry 1.3.6.1.2.1.2.2.1 with column 2
        // asks for 1.3.6.1.2.1.2.2.1.2.
        const std::string oid = o.table + "." + std::to_string(columns.Get(i));
        request.varList.AppendVar(oid, "column " + std::to_string(columns.Get(i)), VN_SYNTAX_OCTETSTR,
                                  VN_ACCESS_READONLY);
    }
    request.varList.itemType = MVT_UMV;
    // No column is treated as a key, so the walk asks for just the columns named on the command
    // line.
    request.varList.keyCount = 0;
}

long WalkBlocking(VnSNMPRequest &request, bool &ok) {
    long rows = 0;
    // The first step passes true to start the walk and the later ones pass false to go on. A false
    // result ends the loop without counting a row, and ok then tells the end of the table from an
    // error.
    for (bool more = request.ReadStep(true, ok); more; more = request.ReadStep(false, ok))
        ++rows;
    return rows;
}

long WalkAsync(VnSNMPRequest &request, bool &ok) {
    long rows = 0;
    bool finished = false;
    ok = true;
    // The completion sends the next step and passes itself along, so one reply triggers the next
    // request. It captures rows, finished, ok and itself by reference, which is why this function
    // must not return while a step is under way.
    VnSNMPRequest::Completion step = [&](void *, const VnSNMPError &error, VnSNMPVarList &) {
        if (error.code == 0 && !error.done) {
            ++rows;
            bool sent = false;
            request.ReadStepAsync(false, step, nullptr, sent);
            if (sent)
                return;
        }
        ok = error.code == 0;
        finished = true;
    };
    bool sent = false;
    request.ReadStepAsync(true, step, nullptr, sent);
    // Without a first request there is no reply to set finished, and the loop below would not end.
    if (!sent) {
        ok = false;
        return 0;
    }
    // Keeps handling messages so that completions can run. As finished is a plain bool, they have
    // to run on this thread.
    while (!finished)
        ProcessPendingMessages();
    return rows;
}

int RunWalk(const WalkOptions &o) {
    VnSnmpStack::Instance().Open();
    _SnmpEventProcessor::Instance().Start();
    long totalRows = 0;
    double totalSeconds = 0;
    for (int r = 0; r < o.repeat; ++r) {
        // A new request for each walk starts with an empty variable list and carries over nothing
        // from the walk before.
        VnSNMPRequest request;
        Prepare(request, o);
        bool ok = false;
        // The clock starts after Prepare, so building the request is not counted.
        const auto start = std::chrono::steady_clock::now();
        const long rows = o.async ? WalkAsync(request, ok) : WalkBlocking(request, ok);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (!ok) {
            std::fprintf(stderr, "walk failed after %ld rows\n", rows);
            return 1;
        }
        totalRows += rows;
        totalSeconds += elapsed.count();
    }
    // Rows and seconds are averages per walk, while the rate comes from the totals: three walks of
    // 1000 rows in 1.5 seconds altogether print rows=1000 seconds=0.5000 rows_per_s=2000.0.
    std::printf("rows=%ld seconds=%.4f rows_per_s=%.1f\n", totalRows / o.repeat, totalSeconds / o.repeat,
                totalSeconds > 0 ? totalRows / totalSeconds : 0.0);
    return 0;
}

// Same target and bindings as the first get-next of a walk.
int RunRoundTrips(const WalkOptions &o) {
    // The event processor is not started here, since this measurement uses blocking sends alone.
    auto &stack = VnSnmpStack::Instance();
    stack.Open();
    VnStackTarget target;
    target.device.address = o.address;
    target.device.port = o.port;
    target.security = o.security;
    target.timeout = 300;
    std::vector<VnStackBinding> bindings;
    VnNumList<int> columns(',');
    columns.Parse(o.columns);
    for (int i = 0; i < columns.Count(); ++i) {
        // An OID that does not parse counts as a wrong argument, so the run ends with the usage
        // text before anything is sent.
        auto id = ParseDottedOid(o.table + "." + std::to_string(columns.Get(i)));
        if (!id)
            return Usage();
        bindings.push_back({std::move(*id), {}});
    }
    // One round trip says little, so a repeat count of 1, given or by default, becomes 1000.
    const int count = o.repeat > 1 ? o.repeat : 1000;
    // Its response is ignored and its time not taken; otherwise the first sample would include
    // opening the session.
    stack.Send(target, VnPduKind::GetNext, bindings); // opens the session
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const auto start = std::chrono::steady_clock::now();
        const VnStackResponse response = stack.Send(target, VnPduKind::GetNext, bindings);
        const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
        // One failed request ends the run, so that a timeout cannot slip into the samples as a
        // very long round trip.
        if (response.stackResult != 0) {
            std::fprintf(stderr, "get-next failed with stack result %d\n", response.stackResult);
            return 1;
        }
        micros.push_back(elapsed.count());
    }
    const double mean = std::accumulate(micros.begin(), micros.end(), 0.0) / count;
    // Puts the element of rank count / 2 in its sorted place without sorting the rest. For an even
    // count that is the upper of the two middle values: index 500 of 1000.
    std::nth_element(micros.begin(), micros.begin() + count / 2, micros.end());
    const double median = micros[static_cast<std::size_t>(count / 2)];
    // The bound turns microseconds per row into rows per second: a median of 200 gives 5000. The
    // median is used because a few slow round trips hardly move it.
    std::printf("round_trips=%d median_us=%.1f mean_us=%.1f bound_rows_per_s=%.1f\n", count, median, mean,
                1e6 / median);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    // Qt needs the application object before events are processed, so it is created ahead of both
    // measurements.
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return Usage();
    // Parsing is inside the try block too, because std::stoi throws on text such as "--repeat x".
    try {
        if (std::strcmp(argv[1], "walk") == 0) {
            WalkOptions options;
            if (!ParseWalk(argc, argv, options))
                return Usage();
            return RunWalk(options);
        }
        if (std::strcmp(argv[1], "rtt") == 0) {
            WalkOptions options;
            if (!ParseWalk(argc, argv, options))
                return Usage();
            return RunRoundTrips(options);
        }
    } catch (const VnSNMPException &e) {
        // Handlers are tried in order, so this one comes first to print the SNMP error code and
        // return 1, where the general handler below returns 2.
        std::fprintf(stderr, "%s (%d)\n", e.what(), e.code());
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
    // Reached when the first argument is neither "walk" nor "rtt".
    return Usage();
}
