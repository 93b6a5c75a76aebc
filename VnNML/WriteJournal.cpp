#include "VnNML/WriteJournal.h"

#include "platform/Form.h"
#include "platform/Services.h"

#include <algorithm>
#include <cctype>

namespace {

// Columns of the standard MIBs whose values are credentials whatever a
// window calls them: the USM key changes (they carry the new keys) and the
// community strings of the community table.
constexpr std::string_view kSecretColumns[] = {
    "1.3.6.1.6.3.15.1.2.2.1.6",  // usmUserAuthKeyChange
    "1.3.6.1.6.3.15.1.2.2.1.7",  // usmUserOwnAuthKeyChange
    "1.3.6.1.6.3.15.1.2.2.1.9",  // usmUserPrivKeyChange
    "1.3.6.1.6.3.15.1.2.2.1.10", // usmUserOwnPrivKeyChange
    "1.3.6.1.6.3.18.1.1.1.2",    // snmpCommunityName
};

// Words in a label that name a credential. "key" alone stands for a key
// only when no "file" or "path" follows it (a key file's path is no key).
constexpr std::string_view kSecretWords[] = {"password", "passwd", "passphrase", "secret"};

bool IsTextSyntax(int32_t syntax) {
    return syntax == VN_SYNTAX_DISPLAYSTR || syntax == VN_SYNTAX_OCTETSTR || syntax == VN_SYNTAX_OPAQUE;
}

std::vector<std::string> LowerWords(std::string_view text) {
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            words.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

// The column OID of an entry: its OID without the instance a list may have
// appended ("1.3.6.1.6.3.18.1.1.1.2" also for "...1.1.1.2.5.112").
bool IsSecretColumn(std::string_view oid) {
    return std::any_of(std::begin(kSecretColumns), std::end(kSecretColumns), [oid](std::string_view column) {
        return oid == column || (oid.size() > column.size() && oid.substr(0, column.size()) == column &&
                                 oid[column.size()] == '.');
    });
}

} // namespace

VnWriteJournal &VnWriteJournal::Instance() {
    static VnWriteJournal journal;
    return journal;
}

uint64_t VnWriteJournal::Begin(std::string window, std::vector<VnJournalVarbind> varbinds) {
    VnJournalRecord record;
    record.time = std::chrono::system_clock::now();
    record.window = std::move(window);
    record.varbinds = std::move(varbinds);
    record.outcome = kJournalNoAnswerYet;
    std::lock_guard lock(mutex_);
    record.serial = ++nextSerial_;
    records_.push_back(std::move(record));
    TrimLocked();
    return nextSerial_;
}

void VnWriteJournal::Finish(uint64_t serial, std::string outcome) {
    std::lock_guard lock(mutex_);
    // Serials rise with the position: the record is found by halving.
    const auto it = std::lower_bound(records_.begin(), records_.end(), serial,
                                     [](const VnJournalRecord &r, uint64_t s) { return r.serial < s; });
    if (it != records_.end() && it->serial == serial)
        it->outcome = std::move(outcome);
}

std::vector<VnJournalRecord> VnWriteJournal::Records() const {
    std::lock_guard lock(mutex_);
    return {records_.rbegin(), records_.rend()};
}

std::size_t VnWriteJournal::Size() const {
    std::lock_guard lock(mutex_);
    return records_.size();
}

std::size_t VnWriteJournal::Capacity() const {
    std::lock_guard lock(mutex_);
    return capacity_;
}

void VnWriteJournal::SetCapacity(std::size_t capacity) {
    std::lock_guard lock(mutex_);
    capacity_ = capacity;
    TrimLocked();
}

void VnWriteJournal::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

void VnWriteJournal::TrimLocked() {
    while (records_.size() > capacity_)
        records_.pop_front();
}

bool IsSecretName(std::string_view label, int32_t syntax) {
    if (!IsTextSyntax(syntax))
        return false;
    const std::vector<std::string> words = LowerWords(label);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string &word = words[i];
        for (const std::string_view secret : kSecretWords)
            if (word.find(secret) != std::string::npos)
                return true;
        if (word == "pass" && i + 1 < words.size() && words[i + 1] == "phrase")
            return true;
        if (word == "key" || word == "keys") {
            const bool fileOrPath = i + 1 < words.size() && (words[i + 1] == "file" || words[i + 1] == "path");
            if (!fileOrPath)
                return true;
        }
    }
    return false;
}

bool IsSecretEntry(const VnSNMPVarEntry &entry) {
    if (entry.secret || IsSecretColumn(entry.oid))
        return true;
    return entry.options == nullptr && IsSecretName(entry.label, entry.syntax);
}

std::string WriteOutcomeText(int code, std::string_view message) {
    // Texts of the common table begin with a blank.
    while (!message.empty() && message.front() == ' ')
        message.remove_prefix(1);
    std::string text = "Set: ";
    text += message;
    if (code != 0)
        text += " (" + std::to_string(code) + ")";
    return text;
}

std::string WriteOutcomeText(const VnSNMPError &error) { return WriteOutcomeText(error.code, error.message); }

std::string CurrentWriteSource() {
    if (const TForm *form = ActiveModalForm())
        return form->Caption();
    if (const TForm *form = MainForm())
        return form->Caption();
    return {};
}
