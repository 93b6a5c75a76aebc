#pragma once
// What the switch does on the network when its maintenance objects are set:
// a file slot's "start" transfers the file by TFTP, "send" of the SMTP test
// message mails it, and every log line goes to the enabled syslog servers.
// Every target passes the outbound policy first.
#include "agent/CurlTransfers.h"
#include "agent/OutboundPolicy.h"
#include "agent/SetTransaction.h"
#include "agent/SyslogSender.h"

#include <set>
#include <string>

namespace kxt::agent {

struct SystemServiceOptions {
    std::string fileDir;         // where the switch keeps the files it transfers
    unsigned tftpPort = 69;
    OutboundPolicy policy;
    unsigned tftpTimeoutSeconds = 15;  // a TFTP server that stays silent this long fails the transfer
};

class SystemServices {
public:
    SystemServices(ObjectStore& store, SystemServiceOptions options);

    // Called after a set has been committed.
    void committed(const std::vector<Change>& changes);
    // Collects ended transfers and mails; called before requests and every second.
    void poll();
    // One line of the switch's log, sent to every enabled log server whose
    // severity lets it pass.
    void log(LogSeverity severity, const std::string& message);

    bool idle() const { return transfers_.idle(); }

private:
    void fileControlSet(const Oid& index);
    void startTransfer(const Oid& index);
    void finishFileControl(const Oid& index, const std::string& result, LogSeverity severity);
    void sendTestMail();
    void mailEnded(const TransferOutcome& outcome);
    void logConfigurationChange(const std::vector<Change>& changes);

    const Value* column(const TableDesc& table, unsigned column, const Oid& index) const;
    void setColumn(const TableDesc& table, unsigned column, const Oid& index, Value value);
    const Value* scalar(const char* oid) const;
    void setScalar(const char* oid, Value value);
    std::string hostName() const;

    ObjectStore& store_;
    SystemServiceOptions options_;
    CurlTransfers transfers_;
    SyslogSender syslog_;
    std::set<Oid> running_;  // file slots with a transfer under way
};

}  // namespace kxt::agent
