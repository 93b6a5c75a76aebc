/*
 * Turns committed SNMP sets into network actions and keeps the outcome in the object store.
 * committed() receives the list of changes and starts a TFTP transfer, a file deletion or a test
 * mail from them, then logs the names of what changed. Transfers and mails run in transfers_, and
 * their callbacks end in finishFileControl() or mailEnded(), which write the result back to the
 * store and log it. Settings are read from the store at the moment of use, so a change takes
 * effect with the next action or log line. running_ holds the slots whose transfer has not ended
 * yet.
 */
#include "agent/SystemServices.h"

#include "agent/SystemServiceTables.h"

#include <curl/curl.h>

#include <filesystem>

namespace kxt::agent {

namespace {

// An empty string counts as all zero too, so an unset address and one of only zero bytes both mean
// "no address".
bool allZero(const std::string& octets)
{
    return octets.find_first_not_of('\0') == std::string::npos;
}

std::string urlEscaped(const std::string& text)
{
    // Characters with a meaning in a URL are percent-encoded, so "run 1.cfg" becomes
    // "run%201.cfg". libcurl allocates the result, so it must be released with curl_free; a null
    // result gives an empty string.
    char* escaped = curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size()));
    std::string result = escaped ? escaped : "";
    curl_free(escaped);
    return result;
}

// Host part of a URL: IPv6 addresses go in brackets.
std::string urlHost(const std::string& address)
{
    // The colon tells IPv6 from IPv4. Without the brackets the port that follows in the URL could
    // not be told from the address.
    return address.find(':') == std::string::npos ? address : "[" + address + "]";
}

}  // namespace

SystemServices::SystemServices(ObjectStore& store, SystemServiceOptions options)
    : store_(store), options_(std::move(options))
{
    std::error_code ignored;
    // The error_code overload does not throw, so a directory that cannot be created does not stop
    // construction.
    std::filesystem::create_directories(options_.fileDir, ignored);
    // Slots that read "start" in a saved state have no transfer behind them.
    for (const auto& index : store_.rows(kUpdateFileTable)) {
        const Value* control = column(kUpdateFileTable, updatefile::kControl, index);
        // Only slots that are not inactive yet are written. No transfer can be running during
        // construction, so no slot's work is cut short here.
        if (control && control->integer() != updatefile::kInactive)
            setColumn(kUpdateFileTable, updatefile::kControl, index, Value::ofInteger(updatefile::kInactive));
    }
}

const Value* SystemServices::column(const TableDesc& table, unsigned number, const Oid& index) const
{
    // The pointer leads into the store and is null when the cell does not exist, so callers test
    // it before use.
    const auto* cell = store_.cell(ObjectStore::cellOid(table, number, index));
    return cell ? &cell->value : nullptr;
}

void SystemServices::setColumn(const TableDesc& table, unsigned number, const Oid& index, Value value)
{
    // A transfer can end after its slot's row has been removed. The row check keeps a late result
    // from writing cells for a row that no longer exists.
    if (store_.hasRow(table, index))
        store_.put(ObjectStore::cellOid(table, number, index), std::move(value));
}

const Value* SystemServices::scalar(const char* oid) const
{
    // A scalar's only instance is its object identifier followed by 0, which is appended here; the
    // mib constants are therefore written without it.
    const auto* cell = store_.cell(concat(oidOf(oid), {0}));
    return cell ? &cell->value : nullptr;
}

void SystemServices::setScalar(const char* oid, Value value) { store_.put(concat(oidOf(oid), {0}), std::move(value)); }

std::string SystemServices::hostName() const
{
    // This is sysName with its instance 0 already in the text, so it goes to the store directly
    // and not through scalar(). The fixed name stands in when the object is absent.
    const auto* name = store_.cell(oidOf("1.3.6.1.2.1.1.5.0"));
    return name ? name->value.octets : "KXT-5110";
}

void SystemServices::committed(const std::vector<Change>& changes)
{
    for (const auto& change : changes) {
        // Row creation and removal start no action; they matter only to the log line at the end.
        if (change.kind != Change::ValueChanged || !change.desc)
            continue;
        // Table columns are recognised by their descriptor's address, while scalars have no table
        // and are compared by object identifier.
        if (change.table == &kUpdateFileTable &&
            change.desc == ObjectStore::columnDesc(kUpdateFileTable, updatefile::kControl))
            fileControlSet(change.index);
        else if (!change.table && oidOf(change.desc->oid) == oidOf(mib::kSmtpSendTest))
            sendTestMail();
    }
    // The store already holds the new settings here, so a set that enables a log server is itself
    // reported to that server.
    logConfigurationChange(changes);
}

void SystemServices::poll() { transfers_.takeFinished(); }

void SystemServices::logConfigurationChange(const std::vector<Change>& changes)
{
    // The set sorts the names and drops duplicates: the same column changed in five rows is listed
    // once. A new time range could give "timeRangeStatus, timeRangeTable row created".
    std::set<std::string> names;
    for (const auto& change : changes)
        if (change.desc)
            names.insert(change.desc->name);
        else if (change.table)
            names.insert(std::string(change.table->name) +
                         (change.kind == Change::RowCreated ? " row created" : " row removed"));
    // Changes with neither a descriptor nor a table add no name, and no line is sent without
    // names.
    if (names.empty())
        return;
    std::string list;
    for (const auto& name : names)
        list += (list.empty() ? "" : ", ") + name;
    log(LogSeverity::Notice, "Configuration changed through SNMP: " + list);
}

void SystemServices::log(LogSeverity severity, const std::string& message)
{
    const Value* globalState = scalar(mib::kSyslogState);
    // The global state and each server's state use the same enabled value as the SMTP objects, 3.
    // A missing global state counts as disabled.
    if (!globalState || globalState->integer() != smtp::kEnabled)
        return;
    for (const auto& index : store_.rows(kSyslogServerTable)) {
        using namespace syslogserver;
        const Value* state = column(kSyslogServerTable, kState, index);
        const Value* rowStatus = column(kSyslogServerTable, kRowStatus, index);
        const Value* address = column(kSyslogServerTable, kAddress, index);
        // A server takes part only when it is enabled, its row is active and it has an address; a
        // missing cell rules it out.
        if (!state || state->integer() != smtp::kEnabled || !rowStatus || rowStatus->integer() != kActive ||
            !address)
            continue;
        const Value* filter = column(kSyslogServerTable, kSeverity, index);
        // Lower syslog numbers are more urgent, so this is the highest number the server accepts.
        // With the warning filter a Notice line (5 against 4) is held back, with the informational
        // filter it passes, and a missing filter or kAll lets everything up to 7 through.
        const int passes = !filter || filter->integer() == kAll ? 7
                           : filter->integer() == kWarning    ? static_cast<int>(LogSeverity::Warning)
                                                              : static_cast<int>(LogSeverity::Informational);
        if (static_cast<int>(severity) > passes)
            continue;
        const std::string target = addressTextOf(address->octets);
        if (options_.policy.refusal(target))
            continue;  // a log line about a refused log server would only be refused again
        const Value* facility = column(kSyslogServerTable, kFacility, index);
        const Value* port = column(kSyslogServerTable, kUdpPort, index);
        // The facility column holds an offset that is added to kLocalFacilityBase. Missing cells
        // fall back to offset 7 and port 514.
        syslog_.send(target, static_cast<std::uint16_t>(port ? port->integer() : 514),
                     syslogDatagram(kLocalFacilityBase + static_cast<int>(facility ? facility->integer() : 7),
                                    severity, hostName(), message));
    }
}

// --- file slots ----------------------------------------------------------------

void SystemServices::fileControlSet(const Oid& index)
{
    using namespace updatefile;
    const Value* control = column(kUpdateFileTable, kControl, index);
    const Value* name = column(kUpdateFileTable, kFileName, index);
    // While a transfer runs, further control values for its slot start nothing; the control goes
    // back to inactive when that transfer ends.
    if (!control || !name || running_.count(index))
        return;
    const std::string slot = "file slot " + toString(index);
    switch (control->integer()) {
    case kStart:
        startTransfer(index);
        break;
    case kDelete: {
        std::error_code error;
        // The name check comes first, so a name that fails it never reaches remove(). A missing
        // file makes remove() return false and ends in the same warning.
        const bool removed = isPlainFileName(name->octets) &&
                             std::filesystem::remove(options_.fileDir + "/" + name->octets, error);
        finishFileControl(index, removed ? "deleted " + name->octets : "no file " + name->octets + " to delete",
                          removed ? LogSeverity::Informational : LogSeverity::Warning);
        break;
    }
    case kConfigAsBootUp:
        finishFileControl(index, name->octets + " is the boot image", LogSeverity::Informational);
        break;
    default:
        break;
    }
}

void SystemServices::finishFileControl(const Oid& index, const std::string& result, LogSeverity severity)
{
    // Every slot action that ends comes through here. For a deletion or a transfer refused before
    // its start there is no entry, and erase does nothing.
    running_.erase(index);
    setColumn(kUpdateFileTable, updatefile::kResult, index, Value::ofOctets(kDisplayString, result));
    // Going back to inactive shows the manager that the action is over, with the result column
    // already filled in.
    setColumn(kUpdateFileTable, updatefile::kControl, index, Value::ofInteger(updatefile::kInactive));
    log(severity, "File slot " + toString(index) + ": " + result);
}

void SystemServices::startTransfer(const Oid& index)
{
    using namespace updatefile;
    const Value* name = column(kUpdateFileTable, kFileName, index);
    const Value* address = column(kUpdateFileTable, kAddress, index);
    const Value* ipv6 = column(kUpdateFileTable, kIpv6ServerAddress, index);
    const Value* loadType = column(kUpdateFileTable, kLoadType, index);
    // Any load type other than kUpload, or none at all, means a download.
    const bool upload = loadType && loadType->integer() == kUpload;

    // The name pointer is not tested here because fileControlSet() has already returned for a slot
    // without a name.
    if (!isPlainFileName(name->octets)) {
        finishFileControl(index, "failed: the slot names no plain file name", LogSeverity::Warning);
        return;
    }
    std::string target;
    // The first address column wins when it is not all zero. The IPv6 column is used only as a
    // fallback and only with its full 16 bytes.
    if (address && !allZero(address->octets))
        target = addressTextOf(address->octets);
    else if (ipv6 && ipv6->octets.size() == 16 && !allZero(ipv6->octets))
        target = addressTextOf(ipv6->octets);
    if (target.empty()) {
        finishFileControl(index, "failed: the slot names no server address", LogSeverity::Warning);
        return;
    }
    // The policy is asked before a job exists, so a refused target gets no traffic; the reason
    // becomes the slot's result.
    if (const auto refusal = options_.policy.refusal(target)) {
        finishFileControl(index, "failed: " + *refusal, LogSeverity::Warning);
        return;
    }

    TftpJob job;
    // Only the URL carries the escaped name; the local path needs the name as it is. For "run
    // 1.cfg" the URL ends in "/run%201.cfg" and the path in "/run 1.cfg".
    job.url = "tftp://" + urlHost(target) + ":" + std::to_string(options_.tftpPort) + "/" + urlEscaped(name->octets);
    job.localPath = options_.fileDir + "/" + name->octets;
    job.upload = upload;
    job.answerTimeoutSeconds = static_cast<long>(options_.tftpTimeoutSeconds);
    // The slot is marked before the transfer starts, so from here on fileControlSet() ignores it
    // until finishFileControl() removes the mark.
    running_.insert(index);
    const std::string what = std::string(upload ? "upload of " : "download of ") + name->octets +
                             (upload ? " to " : " from ") + target;
    setColumn(kUpdateFileTable, kResult, index, Value::ofOctets(kDisplayString, "running: " + what));
    log(LogSeverity::Informational, "File slot " + toString(index) + ": " + what + " started");
    // The callback runs after this method has returned, so it keeps its own copies of the index
    // and the description.
    transfers_.start(std::move(job), [this, index, what](const TransferOutcome& outcome) {
        finishFileControl(index, (outcome.ok ? "ok: " : "failed: ") + what + ": " + outcome.message,
                          outcome.ok ? LogSeverity::Informational : LogSeverity::Warning);
    });
}

// --- test mail -----------------------------------------------------------------

void SystemServices::sendTestMail()
{
    const Value* send = scalar(mib::kSmtpSendTest);
    // Setting the object to noAction is also a change that arrives here, and it must not send
    // anything.
    if (!send || send->integer() != smtp::kSend)
        return;
    // The request is taken; the object reads noAction again at once.
    setScalar(mib::kSmtpSendTest, Value::ofInteger(smtp::kNoAction));

    // Each refusal before the mail starts ends here, so the test status reads failed instead of
    // keeping the outcome of an earlier test.
    auto fail = [this](const std::string& why) {
        setScalar(mib::kSmtpTestStatus, Value::ofInteger(smtp::kFailed));
        log(LogSeverity::Warning, "Test mail not sent: " + why);
    };
    const Value* status = scalar(mib::kSmtpStatus);
    if (!status || status->integer() != smtp::kEnabled)
        return fail("SMTP is disabled");
    const Value* server = scalar(mib::kSmtpServerAddress);
    const std::string address = server ? addressTextOf(server->octets) : "";
    // Without a server object the address is empty, and the test stops before it would read
    // through the null pointer.
    if (address.empty() || allZero(server->octets))
        return fail("no SMTP server address");
    if (const auto refusal = options_.policy.refusal(address))
        return fail(*refusal);

    MailJob job;
    const Value* port = scalar(mib::kSmtpServerPort);
    job.url = "smtp://" + address + ":" + std::to_string(port ? port->integer() : 25);
    job.from = scalar(mib::kSmtpSelfMailAddress)->octets;
    job.subject = scalar(mib::kSmtpSubject)->octets;
    job.body = scalar(mib::kSmtpContent)->octets;
    for (const auto& index : store_.rows(kMailReceiverTable)) {
        const Value* receiver = column(kMailReceiverTable, smtp::kReceiverAddress, index);
        const Value* state = column(kMailReceiverTable, smtp::kReceiverState, index);
        // Only active receivers with an address are mailed; other rows are passed over without
        // failing the test.
        if (receiver && !receiver->octets.empty() && state && state->integer() == kActive)
            job.to.push_back(receiver->octets);
    }
    // Without receivers the switch mails itself, so a test still shows the road works.
    if (job.to.empty() && !job.from.empty())
        job.to.push_back(job.from);
    // After the fallback above, the receiver list is empty only if the sender address is empty
    // too, so a missing sender is what leads here.
    if (job.from.empty() || job.to.empty())
        return fail("no mail address to send from or to");

    // The status is set before the start so that the final value from mailEnded() comes later and
    // is not overwritten.
    setScalar(mib::kSmtpTestStatus, Value::ofInteger(smtp::kInProcessing));
    transfers_.start(std::move(job), [this](const TransferOutcome& outcome) { mailEnded(outcome); });
}

void SystemServices::mailEnded(const TransferOutcome& outcome)
{
    // This replaces the in-processing status, so a manager that polls the object sees the test
    // end.
    setScalar(mib::kSmtpTestStatus, Value::ofInteger(outcome.ok ? smtp::kSuccess : smtp::kFailed));
    log(outcome.ok ? LogSeverity::Informational : LogSeverity::Warning,
        std::string(outcome.ok ? "Test mail sent: " : "Test mail failed: ") + outcome.message);
}

}  // namespace kxt::agent
