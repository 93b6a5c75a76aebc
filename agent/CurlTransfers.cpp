/*
 * Runs TFTP and mail transfers on worker threads and hands their outcomes back to the thread that
 * collects them. start() wraps a job in a closure, launch() stores it in jobs_ and gives it a
 * thread, and the worker fills in the outcome before it raises the finished flag. takeFinished()
 * has to be called repeatedly, since ended jobs stay in the list and their callbacks wait until
 * then. The mutex guards the list, while the atomic cancel flag is shared by the workers and
 * polled from inside libcurl.
 */
#include "agent/CurlTransfers.h"

#include <curl/curl.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace kxt::agent {

namespace {

// Takes effect for mail only, because runTftp() sets the connect time-out again from the job's
// answerTimeoutSeconds; the 60 s below limit both kinds of transfer as a whole.
constexpr long kConnectTimeoutSeconds = 10;
constexpr long kTransferTimeoutSeconds = 60;

void initialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns a libcurl handle together with the error buffer registered for it, so the buffer exists
// until the handle is cleaned up. When curl_easy_init() fails the handle is null, which callers
// must test before commonOptions().
struct Easy {
    CURL* handle = curl_easy_init();
    char error[CURL_ERROR_SIZE] = {};
    ~Easy()
    {
        if (handle)
            curl_easy_cleanup(handle);
    }
};

// libcurl calls this during a transfer; a result other than 0 makes curl_easy_perform() return
// CURLE_ABORTED_BY_CALLBACK, so a cancelled job ends like a failed one.
int abortWhenCancelled(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(cancel)->load() ? 1 : 0;
}

void commonOptions(Easy& easy, const std::string& url, const std::atomic<bool>& cancel)
{
    curl_easy_setopt(easy.handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy.handle, CURLOPT_ERRORBUFFER, easy.error);
    curl_easy_setopt(easy.handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy.handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(easy.handle, CURLOPT_TIMEOUT, kTransferTimeoutSeconds);
    // libcurl leaves progress calls off by default; without this line abortWhenCancelled() would
    // not run and the destructor would have to wait out each transfer.
    curl_easy_setopt(easy.handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy.handle, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(easy.handle, CURLOPT_XFERINFODATA, &cancel);
    // Only the protocol the job names; no redirects to anything else.
    curl_easy_setopt(easy.handle, CURLOPT_FOLLOWLOCATION, 0L);
}

TransferOutcome failure(const Easy& easy, CURLcode code)
{
    const std::string text = easy.error[0] ? easy.error : curl_easy_strerror(code);
    return {false, text + " (libcurl code " + std::to_string(static_cast<int>(code)) + ")"};
}

// A TFTP transfer that timed out: either the server stopped answering or the
// whole transfer ran too long. libcurl's error buffer may still hold an
// earlier note of the transfer then, so its text for the code is given.
TransferOutcome tftpTimeout(const Easy& easy, const TftpJob& job)
{
    double seconds = 0;
    curl_easy_getinfo(easy.handle, CURLINFO_TOTAL_TIME, &seconds);
    // With an answer time-out of 15, a transfer that ends after 15.0 s is reported as unanswered
    // for 15 s, one that ends after 60.0 s as too long.
    const std::string why = seconds >= static_cast<double>(kTransferTimeoutSeconds)
                                ? "the transfer took longer than " + std::to_string(kTransferTimeoutSeconds) + " s"
                                : "the server did not answer for " + std::to_string(job.answerTimeoutSeconds) + " s";
    return {false, why + ": " + curl_easy_strerror(CURLE_OPERATION_TIMEDOUT) + " (libcurl code " +
                       std::to_string(static_cast<int>(CURLE_OPERATION_TIMEDOUT)) + ")"};
}

TransferOutcome tftpFailure(const Easy& easy, const TftpJob& job, CURLcode code)
{
    return code == CURLE_OPERATION_TIMEDOUT ? tftpTimeout(easy, job) : failure(easy, code);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

struct ReadCursor {
    const std::string* text;
    std::size_t offset = 0;
};

std::size_t readFromString(char* buffer, std::size_t size, std::size_t count, void* data)
{
    auto* cursor = static_cast<ReadCursor*>(data);
    // The offset never passes the text's size, so the subtraction cannot wrap. A text of 40
    // characters read in pieces of 16 gives 16, 16, 8 and then 0, which tells libcurl that the
    // mail is complete.
    const std::size_t n = std::min(size * count, cursor->text->size() - cursor->offset);
    cursor->text->copy(buffer, n, cursor->offset);
    cursor->offset += n;
    return n;
}

std::string rfc5322Date()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // Several mail jobs may run at once, and gmtime_r() fills the local struct where gmtime()
    // would share one result between threads.
    gmtime_r(&now, &utc);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
    return text;
}

}  // namespace

struct CurlTransfers::Job {
    std::thread thread;
    std::atomic<bool> finished{false};
    TransferOutcome outcome;
    Done done;
};

CurlTransfers::CurlTransfers() { initialiseCurlOnce(); }

CurlTransfers::~CurlTransfers()
{
    // Set before the joins, so that running transfers abort instead of ending in their own time.
    // Workers never take mutex_, so joining under the lock cannot deadlock. Callbacks of jobs not
    // yet collected are not run.
    cancel_ = true;
    std::lock_guard lock(mutex_);
    for (auto& job : jobs_)
        if (job->thread.joinable())
            job->thread.join();
}

void CurlTransfers::launch(std::function<TransferOutcome(const std::atomic<bool>&)> work, Done done)
{
    auto job = std::make_unique<Job>();
    job->done = std::move(done);
    Job* raw = job.get();
    // Held until the thread member is assigned; otherwise takeFinished() could find a quick job
    // finished and join a thread that is not there yet. The job lives on the heap, so `raw` stays
    // valid when jobs_ grows.
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    raw->thread = std::thread([this, raw, work = std::move(work)] {
        raw->outcome = work(cancel_);
        raw->finished = true;
    });
}

void CurlTransfers::start(TftpJob job, Done done)
{
    launch([job = std::move(job)](const std::atomic<bool>& cancel) { return runTftp(job, cancel); },
           std::move(done));
}

void CurlTransfers::start(MailJob job, Done done)
{
    launch([job = std::move(job)](const std::atomic<bool>& cancel) { return runMail(job, cancel); },
           std::move(done));
}

void CurlTransfers::takeFinished()
{
    std::vector<std::unique_ptr<Job>> ended;
    {
        std::lock_guard lock(mutex_);
        for (auto it = jobs_.begin(); it != jobs_.end();) {
            if ((*it)->finished) {
                ended.push_back(std::move(*it));
                it = jobs_.erase(it);
            } else {
                ++it;
            }
        }
    }
    // The lock is released by now, so a callback may itself call start() or idle() without
    // deadlock.
    for (auto& job : ended) {
        job->thread.join();
        job->done(job->outcome);
    }
}

bool CurlTransfers::idle() const
{
    // A job that has ended but has not been collected still counts as busy.
    std::lock_guard lock(mutex_);
    return jobs_.empty();
}

TransferOutcome CurlTransfers::runTftp(const TftpJob& job, const std::atomic<bool>& cancel)
{
    Easy easy;
    if (!easy.handle)
        return {false, "libcurl could not make a transfer handle"};
    commonOptions(easy, job.url, cancel);
    curl_easy_setopt(easy.handle, CURLOPT_PROTOCOLS_STR, "tftp");
    // Like a switch that gives up after its retransmissions: libcurl repeats
    // the request within the connect time-out and fails when no answer came;
    // a transfer that stops moving fails after the same time.
    curl_easy_setopt(easy.handle, CURLOPT_CONNECTTIMEOUT, job.answerTimeoutSeconds);
    curl_easy_setopt(easy.handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy.handle, CURLOPT_LOW_SPEED_TIME, job.answerTimeoutSeconds);

    if (job.upload) {
        File file(std::fopen(job.localPath.c_str(), "rb"));
        if (!file)
            return {false, "the switch has no file " + std::filesystem::path(job.localPath).filename().string()};
        // The error_code overloads report a file system error as a value; an exception leaving the
        // worker's thread function would end the process.
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(job.localPath, sizeError);
        curl_easy_setopt(easy.handle, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy.handle, CURLOPT_READDATA, file.get());
        curl_easy_setopt(easy.handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(sizeError ? 0 : size));
        const CURLcode code = curl_easy_perform(easy.handle);
        if (code != CURLE_OK)
            return tftpFailure(easy, job, code);
        return {true, std::to_string(size) + " bytes sent"};
    }

    // Received data goes to a partial file first, so a failed transfer never
    // replaces the switch's good copy.
    const std::string partial = job.localPath + ".part";
    CURLcode code;
    {
        // The inner scope closes the file, which writes out its buffered data, before the size is
        // read and the file is renamed.
        File file(std::fopen(partial.c_str(), "wb"));
        if (!file)
            return {false, "the switch cannot write " + partial};
        curl_easy_setopt(easy.handle, CURLOPT_WRITEDATA, file.get());
        code = curl_easy_perform(easy.handle);
    }
    std::error_code ignored;
    if (code != CURLE_OK) {
        std::filesystem::remove(partial, ignored);
        return tftpFailure(easy, job, code);
    }
    const auto size = std::filesystem::file_size(partial, ignored);
    std::filesystem::rename(partial, job.localPath, ignored);
    if (ignored)
        return {false, "the switch cannot store " + job.localPath + ": " + ignored.message()};
    return {true, std::to_string(size) + " bytes received"};
}

std::string CurlTransfers::mailText(const MailJob& job)
{
    std::string to;
    for (const auto& receiver : job.to)
        to += (to.empty() ? "" : ", ") + receiver;
    return "Date: " + rfc5322Date() + "\r\nFrom: <" + job.from + ">\r\nTo: " + to + "\r\nSubject: " + job.subject +
           "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + job.body + "\r\n";
}

TransferOutcome CurlTransfers::runMail(const MailJob& job, const std::atomic<bool>& cancel)
{
    Easy easy;
    if (!easy.handle)
        return {false, "libcurl could not make a mail handle"};
    commonOptions(easy, job.url, cancel);
    curl_easy_setopt(easy.handle, CURLOPT_PROTOCOLS_STR, "smtp");
    const std::string from = "<" + job.from + ">";
    curl_easy_setopt(easy.handle, CURLOPT_MAIL_FROM, from.c_str());
    // libcurl copies the appended strings but keeps only a pointer to the list itself, so the list
    // is freed after curl_easy_perform().
    curl_slist* receivers = nullptr;
    for (const auto& receiver : job.to)
        receivers = curl_slist_append(receivers, ("<" + receiver + ">").c_str());
    curl_easy_setopt(easy.handle, CURLOPT_MAIL_RCPT, receivers);
    const std::string text = mailText(job);
    ReadCursor cursor{&text};
    curl_easy_setopt(easy.handle, CURLOPT_READFUNCTION, readFromString);
    curl_easy_setopt(easy.handle, CURLOPT_READDATA, &cursor);
    curl_easy_setopt(easy.handle, CURLOPT_UPLOAD, 1L);
    const CURLcode code = curl_easy_perform(easy.handle);
    curl_slist_free_all(receivers);
    if (code != CURLE_OK)
        return failure(easy, code);
    return {true, "mail accepted for " + std::to_string(job.to.size()) + " receiver(s)"};
}

}  // namespace kxt::agent
