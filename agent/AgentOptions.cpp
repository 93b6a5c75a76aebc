/*
 * Turns the command line into an AgentOptions value, or throws UsageError with a message meant for
 * the user. parseAgentOptions walks the arguments once, and helpers take apart the composite
 * values: listen address, user and fault. Values are checked as they are read, but the rule that
 * ties the listen address to --allow-remote waits until the end, so the two options may come in
 * either order. Options that are not given keep the defaults of the structure.
 */
#include "agent/AgentOptions.h"

#include "agent/Value.h"

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>

namespace kxt::agent {

const char* agentUsage()
{
    return "usage: kxt5110-sim [--listen ADDR:PORT] [--allow-remote] [--read-community TEXT]\n"
           "       [--write-community TEXT] [--user NAME:AUTH:AUTHPASS:PRIV:PRIVPASS]...\n"
           "       [--state-dir DIR] [--log FILE] [--led-status HEX] [--fdb-entries N]\n"
           "       [--fault drop=PERCENT|delay=MS|loop-walk=OID|wrong-type=OID|huge-value=OID|v1-echo]...\n"
           "       [--tftp-port N] [--tftp-timeout SECONDS] [--sntp-port N]\n"
           "       kxt5110-sim --help\n";
}

std::string AgentOptions::transportSpec() const
{
    // The brackets keep the colons of an IPv6 address apart from the one before the port, as in
    // udp6:[::1]:16100.
    return ipv6 ? "udp6:[" + host + "]:" + std::to_string(port) : "udp:" + host + ":" + std::to_string(port);
}

namespace {

// The whole text must be decimal digits. from_chars takes no sign or leading blank for an unsigned
// value, reports overflow as an error, and stops at the first foreign character, so "80x" fails
// because the end is not reached. The limit max itself is allowed.
unsigned parseUnsigned(const std::string& text, const std::string& what, unsigned max)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value > max)
        throw UsageError(what + ": not a number from 0 to " + std::to_string(max) + ": \"" + text + "\"");
    return value;
}

// Texts end up in the agent's configuration lines; quotes and control
// characters there could change what those lines say.
std::string checkedText(const std::string& text, const std::string& what)
{
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F || c == '"' || c == '\\')
            throw UsageError(what + " must not contain quotes, backslashes or control characters");
    if (text.empty())
        throw UsageError(what + " must not be empty");
    return text;
}

// A leading bracket selects IPv6. In "[::1]:161" the "]:" is found at position 4, which gives host
// "::1" and port "161". Without brackets the last colon splits the text, so a bare IPv6 address
// leaves colons in the host and fails the IPv4 test below.
void parseListen(AgentOptions& options, const std::string& text)
{
    std::string host;
    std::string port;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find("]:");
        if (close == std::string::npos)
            throw UsageError("--listen: expected [IPV6]:PORT, got \"" + text + "\"");
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
        options.ipv6 = true;
    } else {
        const auto colon = text.rfind(':');
        if (colon == std::string::npos)
            throw UsageError("--listen: expected ADDR:PORT, got \"" + text + "\"");
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        options.ipv6 = false;
    }
    // inet_pton does no name lookup, so this one name is translated by hand; other host names are
    // refused.
    if (host == "localhost")
        host = "127.0.0.1";
    unsigned char buffer[16];
    if (inet_pton(options.ipv6 ? AF_INET6 : AF_INET, host.c_str(), buffer) != 1)
        throw UsageError("--listen: not a numeric address: \"" + host + "\"");
    options.host = host;
    options.port = parseUnsigned(port, "--listen port", 65535);
}

}  // namespace

bool isLoopback(const AgentOptions& options)
{
    if (options.ipv6)
        return options.host == "::1";
    unsigned char address[4];
    return inet_pton(AF_INET, options.host.c_str(), address) == 1 && address[0] == 127;
}

namespace {

// Splits at the first four colons and leaves the rest to the privacy pass phrase, which may
// therefore contain colons itself: the end of "joe:SHA:abcdefgh:AES:12:345678" becomes
// "12:345678". All five fields must be present, though unused pass phrases may be empty, as in
// "guest:none::none:".
UserSpec parseUser(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const auto colon = text.find(':', start);
        if (colon == std::string::npos)
            throw UsageError("--user: expected NAME:AUTH:AUTHPASS:PRIV:PRIVPASS");
        parts.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    parts.push_back(text.substr(start));
    UserSpec user{checkedText(parts[0], "user name"), parts[1], parts[2], parts[3], parts[4]};
    static const char* const auths[] = {"none", "MD5", "SHA", "SHA-224", "SHA-256", "SHA-384", "SHA-512"};
    static const char* const privs[] = {"none", "DES", "AES", "AES-192", "AES-256"};
    if (std::find(std::begin(auths), std::end(auths), user.auth) == std::end(auths))
        throw UsageError("--user " + user.name + ": unknown authentication protocol \"" + user.auth + "\"");
    if (std::find(std::begin(privs), std::end(privs), user.priv) == std::end(privs))
        throw UsageError("--user " + user.name + ": unknown privacy protocol \"" + user.priv + "\"");
    // SNMPv3 has no security level with privacy but without authentication.
    if (user.auth == "none" && user.priv != "none")
        throw UsageError("--user " + user.name + ": privacy needs authentication");
    // USM derives keys from pass phrases of at least eight characters.
    if (user.auth != "none" && checkedText(user.authPass, "authentication pass phrase").size() < 8)
        throw UsageError("--user " + user.name + ": the authentication pass phrase needs at least 8 characters");
    if (user.priv != "none" && checkedText(user.privPass, "privacy pass phrase").size() < 8)
        throw UsageError("--user " + user.name + ": the privacy pass phrase needs at least 8 characters");
    return user;
}

// May be called once per --fault option. OID faults add up in their lists, while a repeated drop
// or delay replaces the earlier number. Without "=" the argument is empty, which the number faults
// refuse; v1-echo is the reverse and accepts no "=".
void parseFault(FaultSpec& faults, const std::string& text)
{
    const auto equals = text.find('=');
    const std::string kind = text.substr(0, equals);
    const std::string argument = equals == std::string::npos ? "" : text.substr(equals + 1);
    auto oidArgument = [&] {
        auto oid = parseOid(argument);
        if (!oid)
            throw UsageError("--fault " + kind + ": not an object identifier: \"" + argument + "\"");
        return *oid;
    };
    if (kind == "drop")
        faults.dropPercent = parseUnsigned(argument, "--fault drop", 100);
    else if (kind == "delay")
        faults.delayMs = parseUnsigned(argument, "--fault delay", 600000);
    else if (kind == "loop-walk")
        faults.loopWalk.push_back(oidArgument());
    else if (kind == "wrong-type")
        faults.wrongType.push_back(oidArgument());
    else if (kind == "huge-value")
        faults.hugeValue.push_back(oidArgument());
    else if (kind == "v1-echo" && equals == std::string::npos)
        faults.v1Echo = true;
    else
        throw UsageError("--fault: unknown fault \"" + text + "\"");
}

}  // namespace

AgentOptions parseAgentOptions(const std::vector<std::string>& args)
{
    AgentOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i onto the value, so the loop does not read it as an option afterwards. The
        // reference arg stays bound to the option's own text and can still be named in messages.
        // The next argument is taken as it is, even when it starts with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            // Asked for help, the user wants the usage, not a verdict on the rest.
            options.help = true;
            return options;
        }
        if (arg == "--listen")
            parseListen(options, value());
        else if (arg == "--allow-remote")
            options.allowRemote = true;
        else if (arg == "--read-community")
            options.readCommunity = checkedText(value(), "--read-community");
        else if (arg == "--write-community")
            options.writeCommunity = checkedText(value(), "--write-community");
        else if (arg == "--user")
            options.users.push_back(parseUser(value()));
        else if (arg == "--state-dir")
            options.stateDir = value();
        else if (arg == "--log")
            options.logFile = value();
        else if (arg == "--led-status") {
            try {
                // A missing value also throws in here, but UsageError is a runtime_error, so it
                // passes the handler below with its own message; just the invalid_argument of a
                // bad hex text is reworded.
                options.ledStatus = fromHex(value());
            } catch (const std::invalid_argument& error) {
                throw UsageError(std::string("--led-status: ") + error.what());
            }
        } else if (arg == "--fdb-entries")
            options.fdbEntries = parseUnsigned(value(), "--fdb-entries", 1'000'000);
        else if (arg == "--fault")
            parseFault(options.faults, value());
        // --- maintenance services ---
        else if (arg == "--tftp-port")
            options.tftpPort = parseUnsigned(value(), "--tftp-port", 65535);
        else if (arg == "--tftp-timeout") {
            options.tftpTimeout = parseUnsigned(value(), "--tftp-timeout", 3600);
            // parseUnsigned has no lower limit, so zero is refused separately.
            if (options.tftpTimeout == 0)
                throw UsageError("--tftp-timeout: a transfer needs at least 1 second");
        }
        // --- end maintenance services ---
        else if (arg == "--sntp-port")
            options.sntpPort = parseUnsigned(value(), "--sntp-port", 65535);
        else
            throw UsageError("unknown option \"" + arg + "\"");
    }
    if (!options.allowRemote && !isLoopback(options))
        throw UsageError("--listen " + options.host + " is not a loopback address; add --allow-remote to serve the network");
    return options;
}

}  // namespace kxt::agent
