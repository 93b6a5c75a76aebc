/*
 * Turns a request record into one JSON line and appends it to the log file. write() calls
 * formatLine(), which passes text through jsonString() and adds the UTC time; without an open file
 * write() does nothing.
 */
#include "agent/RequestLog.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace kxt::agent {

// Mode "a" keeps the lines of earlier runs and creates the file when it is missing.
RequestLog::RequestLog(const std::string& path) : file_(std::fopen(path.c_str(), "a"))
{
    if (!file_)
        throw std::runtime_error("cannot open the log " + path + ": " + std::strerror(errno));
}

RequestLog::~RequestLog()
{
    if (file_)
        std::fclose(file_);
}

std::string RequestLog::jsonString(const std::string& text)
{
    std::string out = "\"";
    // unsigned char keeps bytes from 0x80 up positive; as a signed char they would be below 0x20
    // and be escaped as control characters.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

static std::string utcNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder by 1000 leaves the milliseconds within the current second: 1700000000042 gives
    // 42, printed as "042".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s.%03dZ", text, static_cast<int>(millis));
    return withMillis;
}

std::string RequestLog::formatLine(const LoggedRequest& request)
{
    std::string line = "{\"time\":" + jsonString(utcNow()) + ",\"version\":" + jsonString(request.version);
    if (request.version == "v3")
        line += ",\"security-name\":" + jsonString(request.securityName);
    line += ",\"operation\":" + jsonString(request.operation);
    line += ",\"request-id\":" + std::to_string(request.requestId);
    line += ",\"bindings\":[";
    for (std::size_t i = 0; i < request.bindings.size(); ++i) {
        const auto& binding = request.bindings[i];
        if (i)
            line += ',';
        // binding.value is already JSON and goes in unquoted; quoting it here would turn the
        // number 5 into the string "5".
        line += "{\"oid\":" + jsonString(binding.oid) + ",\"type\":" + jsonString(binding.type) +
                ",\"value\":" + binding.value + "}";
    }
    line += "],\"error-status\":" + std::to_string(request.errorStatus);
    line += ",\"error-index\":" + std::to_string(request.errorIndex) + "}";
    return line;
}

void RequestLog::write(const LoggedRequest& request)
{
    if (!file_)
        return;
    const std::string line = formatLine(request) + "\n";
    // Flushing after each line hands it to the system at once, and a failed write is reported on
    // stderr without an exception.
    if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0)
        std::fprintf(stderr, "kxt5110-sim: writing the request log failed: %s\n", std::strerror(errno));
}

}  // namespace kxt::agent
