#pragma once
// The session's journal of writes: every set the request engine sends is
// recorded here, with the window it came from, each variable binding (label,
// OID, value as text) and the outcome, so the operator can see what was
// changed on the switch and undo it by hand. The journal lives in memory for
// the session only and keeps the most recent writes up to its capacity.
//
// Secrets never reach it: a value the variable list marks secret, or whose
// object carries credentials by its OID or its name, is recorded as
// "(hidden)".

#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnSNMPVarList.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// One variable binding of a recorded write.
struct VnJournalVarbind {
    std::string label; // the descriptor's label ("Row Status")
    std::string oid;   // dotted, with instance or row index
    std::string value; // the value as text, or kJournalHiddenValue
};

// One set request.
struct VnJournalRecord {
    uint64_t serial = 0;
    std::chrono::system_clock::time_point time;
    std::string window; // caption of the window that sent it
    std::vector<VnJournalVarbind> varbinds;
    std::string outcome; // kJournalNoAnswerYet until the answer came
};

inline constexpr std::string_view kJournalHiddenValue = "(hidden)";
inline constexpr std::string_view kJournalNoAnswerYet = "(no answer yet)";

class VnWriteJournal {
public:
    static constexpr std::size_t kDefaultCapacity = 10000;

    // The journal of the session.
    static VnWriteJournal &Instance();

    VnWriteJournal() = default;
    VnWriteJournal(const VnWriteJournal &) = delete;
    VnWriteJournal &operator=(const VnWriteJournal &) = delete;

    // Records a write as it is sent, with the time now; returns its serial
    // for Finish. The oldest records go when the journal is full.
    uint64_t Begin(std::string window, std::vector<VnJournalVarbind> varbinds);
    // Sets the outcome of a write once its answer (or failure) is known; a
    // record that has already left the journal is not looked for.
    void Finish(uint64_t serial, std::string outcome);

    // The records, newest first.
    std::vector<VnJournalRecord> Records() const;
    std::size_t Size() const;

    std::size_t Capacity() const;
    // Drops the oldest records at once when the new capacity is smaller.
    void SetCapacity(std::size_t capacity);
    void Clear();

private:
    void TrimLocked();

    // Sets complete in the event pump on the window thread today; the lock
    // keeps the journal sound should an answer ever be handled elsewhere.
    mutable std::mutex mutex_;
    std::deque<VnJournalRecord> records_; // oldest first, serials rising
    std::size_t capacity_ = kDefaultCapacity;
    uint64_t nextSerial_ = 0;
};

// Whether the journal must hide the entry's value: the list marks it secret
// (a masked column), its column OID is a known credential of the standard
// MIBs, or its label names a password, pass phrase, secret or key and the
// value is a text (numbers and option labels are never secrets).
bool IsSecretEntry(const VnSNMPVarEntry &entry);
// The name rule alone, for a label and a syntax.
bool IsSecretName(std::string_view label, int32_t syntax);

// The outcome as the journal shows it: "Set: " and the library's message,
// with its code when the write failed ("Set: Timeout (-5)").
std::string WriteOutcomeText(const VnSNMPError &error);
std::string WriteOutcomeText(int code, std::string_view message);

// Caption of the window a write comes from: the innermost modal window, or
// else the main window.
std::string CurrentWriteSource();
