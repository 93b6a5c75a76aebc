#pragma once
// One JSON line per answered request. Communities and pass phrases never appear:
// only the v3 security name is written, and values of secret objects are hidden.
#include <cstdio>
#include <string>
#include <vector>

namespace kxt::agent {

struct LoggedBinding {
    std::string oid;
    std::string type;   // "INTEGER", "OCTET STRING", "noSuchObject", ...
    std::string value;  // a JSON value
};

struct LoggedRequest {
    std::string version;       // "v1", "v2c", "v3"
    std::string securityName;  // v3 only
    std::string operation;     // get, getnext, getbulk, set
    long requestId = 0;
    std::vector<LoggedBinding> bindings;
    int errorStatus = 0;
    int errorIndex = 0;
};

class RequestLog {
public:
    RequestLog() = default;
    explicit RequestLog(const std::string& path);  // throws std::runtime_error
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    bool enabled() const { return file_ != nullptr; }
    void write(const LoggedRequest& request);

    static std::string jsonString(const std::string& text);
    static std::string formatLine(const LoggedRequest& request);

private:
    std::FILE* file_ = nullptr;
};

}  // namespace kxt::agent
