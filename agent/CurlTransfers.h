#pragma once
// The switch's network clients on libcurl: TFTP file transfers and SMTP
// mail. Each job runs on its own worker thread, because a transfer may take
// many seconds and the agent must keep answering; its outcome is collected
// on the agent's thread by takeFinished(). Nothing here touches the object
// store.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kxt::agent {

struct TransferOutcome {
    bool ok = false;
    std::string message;  // "1234 bytes" or libcurl's error text with its code
};

struct TftpJob {
    std::string url;        // tftp://127.0.0.1:69/name
    std::string localPath;  // the switch's copy of the file
    bool upload = false;    // true: switch -> server
    // Seconds the switch waits for the server's first answer, and for the
    // transfer to move on once it runs, before it gives the transfer up.
    long answerTimeoutSeconds = 15;
};

struct MailJob {
    std::string url;  // smtp://127.0.0.1:25
    std::string from;
    std::vector<std::string> to;
    std::string subject;
    std::string body;
};

// Runs TFTP and SMTP jobs in the background, one thread per job; the
// destructor cancels running jobs and waits for them.
class CurlTransfers {
public:
    using Done = std::function<void(const TransferOutcome&)>;

    CurlTransfers();
    ~CurlTransfers();
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;

    // `done` runs later on the thread that calls takeFinished().
    void start(TftpJob job, Done done);
    void start(MailJob job, Done done);
    // Runs the `done` callbacks of the jobs that have ended.
    void takeFinished();
    bool idle() const;

    static TransferOutcome runTftp(const TftpJob& job, const std::atomic<bool>& cancel);
    static TransferOutcome runMail(const MailJob& job, const std::atomic<bool>& cancel);
    // The mail as it goes over the wire after DATA (header lines, blank line, body).
    static std::string mailText(const MailJob& job);

private:
    struct Job;
    void launch(std::function<TransferOutcome(const std::atomic<bool>&)> work, Done done);

    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<Job>> jobs_;
    std::atomic<bool> cancel_{false};
};

}  // namespace kxt::agent
