/*
 * Carries a variable list through SNMP reads, table walks and writes. A read step turns the
 * entries into bindings, sends them and decodes the answer back into the entries; the OID left in
 * each entry is where the next step goes on, so a walk must begin with a first read. Asynchronous
 * calls return after sending and are completed later through a serial number looked up among the
 * live requests, while `outstanding` counts the answers still due. Writes are also entered in a
 * journal before sending and closed there with their outcome.
 */
#include "VnNML/VnSNMPRequest.h"

#include "VnNML/VnSNMPEventPump.h"
#include "VnNML/WriteJournal.h"
#include "VnNML/core/VnNumList.h"
#include "VnNML/core/VnNumberText.h"
#include "VnNML/core/VnSNMPExpression.h"
#include "VnNML/core/VnTimeText.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

namespace {

constexpr int kNoSuchNameCode = -102;
constexpr auto kDestructionWait = std::chrono::milliseconds(6000);

// Live requests by serial number. Completions find their request here, so
// one that arrives after its request was destroyed finds nothing.
std::unordered_map<uint64_t, VnSNMPRequest *> &LiveRequests() {
    static std::unordered_map<uint64_t, VnSNMPRequest *> live;
    return live;
}

// Serials start at 1 and are not handed out twice, so a late answer cannot reach a newer request
// that happens to occupy the same address.
uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

std::vector<uint32_t> OidOf(const std::string &dotted) {
    auto parsed = ParseDottedOid(dotted);
    if (!parsed) {
        const auto r = TranslateResult(VN_STACK_INVALID_OID);
        throw VnSNMPException(r.message, r.code);
    }
    return *parsed;
}

// Lexicographic order of two dotted OIDs, by sub-identifier, read in place:
// this runs for every column of every row of a walk. Only the sub-identifier
// where the texts first differ decides; written without leading zeros, the
// longer of two numbers is the greater.
int CompareOids(const std::string &a, const std::string &b) {
    // For "1.3.10" and "1.3.9" the texts part at k = 4, where the sub-identifiers are "10" and
    // "9". Two digits against one makes the first the greater, although a plain text comparison
    // would say the opposite.
    const std::size_t k = static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    if (k == a.size() && k == b.size())
        return 0;
    // Steps back to the start of the sub-identifier that holds position k. The search begins at k
    // - 1 because k itself may be a dot, as for "1.3.5" against "1.3", where the sub-identifier to
    // look at is still the "3".
    std::size_t start = k == 0 ? std::string::npos : a.rfind('.', k - 1);
    start = start == std::string::npos ? 0 : start + 1;
    const std::size_t endA = std::min(a.find('.', start), a.size());
    const std::size_t endB = std::min(b.find('.', start), b.size());
    // Length decides nothing once a number has leading zeros: "007" is longer than "10" but
    // smaller. Such pairs go to the loop below, which compares values.
    const bool leadingZero = (endA - start > 1 && a[start] == '0') || (endB - start > 1 && b[start] == '0');
    if (!leadingZero && endA - start != endB - start)
        return endA - start < endB - start ? -1 : 1;
    if (!leadingZero && k < endA)
        return static_cast<unsigned char>(a[k]) < static_cast<unsigned char>(b[k]) ? -1 : 1;
    // Equal sub-identifiers here (one text ends where the other goes on), or
    // numbers written with leading zeros: read the rest by value.
    std::size_t i = start, j = start;
    while (i < a.size() && j < b.size()) {
        uint64_t x = 0, y = 0;
        for (; i < a.size() && a[i] != '.'; ++i)
            x = x * 10 + static_cast<uint64_t>(a[i] - '0');
        for (; j < b.size() && b[j] != '.'; ++j)
            y = y * 10 + static_cast<uint64_t>(b[j] - '0');
        if (x != y)
            return x < y ? -1 : 1;
        // Steps over the dot, or past the end after the last number, which is why the tests below
        // use >=. A text that runs out first is the smaller: "1.3" comes before "1.3.5".
        ++i;
        ++j;
    }
    if (i >= a.size() && j >= b.size())
        return 0;
    return i >= a.size() ? -1 : 1;
}

} // namespace

VnSNMPRequest::VnSNMPRequest() : id_(NextSerial()) {
    LiveRequests().emplace(id_, this);
    CopyDefaults();
}

VnSNMPRequest::~VnSNMPRequest() {
    active = 0;
    // Answers in flight may still arrive; give them up to six seconds so
    // their completions run (and see active = 0) before the request goes.
    // Those that come later find no request and are dropped.
    auto deadline = std::chrono::steady_clock::now() + kDestructionWait;
    if (destructionDeadline_)
        deadline = std::min(deadline, *destructionDeadline_);
    // The request must stay in LiveRequests during this loop. A completion that cannot find it
    // returns before lowering `outstanding`, and the wait would then run to its deadline. A
    // destructionDeadline_ can only shorten the wait, not extend it.
    while (outstanding > 0 && std::chrono::steady_clock::now() < deadline)
        ProcessPendingMessages();
    LiveRequests().erase(id_);
}

std::chrono::milliseconds VnSNMPRequest::LongestExchange() const {
    // The time-out is turned into milliseconds by the factor ten and counted for the first try and
    // each retry: a timeout of 50 with 2 retries gives 50 * 10 * 3 = 1500 ms. At least one try is
    // counted, and the product is formed in 64 bits.
    const int64_t tries = std::max<int64_t>(1, int64_t{retries} + 1);
    return std::chrono::milliseconds(int64_t{timeout} * 10 * tries);
}

void VnSNMPRequest::CopyDefaults() {
    const auto &record = DefaultSessionRecord();
    device = record.device;
    scope = record.scope;
    security = record.security;
    timeout = static_cast<uint32_t>(record.timeout);
}

VnStackTarget VnSNMPRequest::Target() const {
    VnStackTarget target;
    target.device = device;
    target.scope = scope;
    target.security = security;
    target.timeout = timeout;
    target.retries = retries;
    return target;
}

std::string VnSNMPRequest::BaseOid(int i) const {
    const auto &oid = varList.Item(i).oid;
    return varList.instance.empty() ? oid : oid + "." + varList.instance;
}

std::string VnSNMPRequest::RowIndexText() {
    std::string index;
    // The first keyCount entries are the keys. Their encoded parts are joined by dots, so "5" and
    // "7" give "5.7"; an empty part adds neither a number nor a dot.
    for (int k = 0; k < varList.keyCount && k < varList.Count(); ++k) {
        const std::string part = EncodeIndexValue(k);
        if (part.empty())
            continue;
        if (!index.empty())
            index += ".";
        index += part;
    }
    return index;
}

VnPduKind VnSNMPRequest::ReadOperation() {
    switch (varList.itemType) {
    case SVT_SV: return VnPduKind::Get;
    case MVT_SV: return useGetNext == 1 ? VnPduKind::GetNext : VnPduKind::Get;
    case MVT_FMV:
    case MVT_UMV: return VnPduKind::GetNext;
    default: RaiseLibraryError(VN_MSG_BAD_ITEM_TYPE);
    }
}

// Entries that are skipped leave no gap in the result, so a binding's position is not its entry's
// index. Decode walks the readable entries in the same order to match answers to entries, and the
// two must keep skipping by the same test. For writes, sentEntries receives the entry index of
// each binding instead.
std::vector<VnStackBinding> VnSNMPRequest::BuildBindings(PduKind kind, std::vector<int> *sentEntries) {
    std::vector<VnStackBinding> bindings;
    const bool table = IsTableItemType(varList.itemType);
    if (kind == PduKind::NextRead && !table)
        RaiseLibraryError(VN_MSG_GETNEXT_SINGLE);
    std::string rowIndex;
    if (kind == PduKind::Write && table)
        rowIndex = RowIndexText();
    for (int i = 0; i < varList.Count(); ++i) {
        auto &entry = varList.Item(i);
        switch (kind) {
        case PduKind::FirstRead:
            if (!varList.IsReadable(i))
                continue;
            // An OID left from an earlier walk would make IsColumnEnd take the first row for a
            // step backwards and end the column at once.
            entry.instanceOid.clear();
            bindings.push_back({OidOf(varList.itemType == SVT_SV ? BaseOid(i) + ".0" : BaseOid(i)), {}});
            break;
        case PduKind::NextRead: {
            if (!varList.IsReadable(i))
                continue;
            // The OID received last for this column is usually at hand
            // already as numbers; reading the text again is the fallback.
            const auto cached = receivedOids_.find(i);
            // The cached numbers count only while their text equals the entry's OID. Parking a
            // finished column changes that text, and the stale numbers are then passed over.
            if (cached != receivedOids_.end() && cached->second.first == entry.instanceOid)
                bindings.push_back({cached->second.second, {}});
            else
                bindings.push_back({OidOf(entry.instanceOid.empty() ? BaseOid(i) : entry.instanceOid), {}});
            break;
        }
        case PduKind::Write: {
            // The key columns of a table are not written themselves; their values already form the
            // row index that addresses the other columns.
            if ((table && i < varList.keyCount) || !varList.IsSettable(i))
                continue;
            std::string oid;
            switch (varList.itemType) {
            case SVT_SV: oid = BaseOid(i) + ".0"; break;
            case MVT_SV: oid = BaseOid(i); break;
            case MVT_FMV:
            case MVT_UMV: oid = rowIndex.empty() ? BaseOid(i) : BaseOid(i) + "." + rowIndex; break;
            default: RaiseLibraryError(VN_MSG_BAD_ITEM_TYPE);
            }
            bindings.push_back({OidOf(oid), ValueToVb(i)});
            if (sentEntries)
                sentEntries->push_back(i);
            break;
        }
        }
    }
    return bindings;
}

void VnSNMPRequest::Report(int code, const std::string &message) {
    // Counted even without a handler, so the sequence numbers a handler sees also reflect errors
    // raised before it was set.
    ++errorCounter;
    if (errorHandler) {
        VnSNMPError error;
        error.code = code;
        error.message = message;
        error.sequence = errorCounter;
        errorHandler(error);
    }
}

// Each key takes its own part off the front and hands on the rest. With two integer keys, "5.7"
// gives 5 to the first and leaves "7" for the second. An index that runs out before the last key
// raises an error.
void VnSNMPRequest::DecodeRowIndex(const std::string &rowIndex) {
    std::string rest = rowIndex;
    for (int k = 0; k < varList.keyCount && k < varList.Count(); ++k) {
        if (rest.empty())
            RaiseLibraryError(VN_MSG_BAD_KEY_COUNT);
        // A key column that cannot be read was not asked for, so its instance OID is put together
        // here from the row index of the other columns.
        if (!varList.IsReadable(k))
            varList.Item(k).instanceOid = BaseOid(k) + "." + rowIndex;
        rest = DecodeIndexValue(k, rest);
    }
}

// Stores one answer in the entries and returns whether the walk should go on: true for a table
// with at least one column still running, false for single values, for a finished table and for a
// refused answer. `ok` is only ever cleared here, so the caller sets it to true first.
// `endOfTable` is set just for the noSuchName answer that echoes a column's last OID; a walk that
// simply runs off its columns ends with the plain false.
bool VnSNMPRequest::Decode(const VnStackResponse &response, int code, bool blocking, bool &ok,
                           bool &endOfTable) {
    const bool table = IsTableItemType(varList.itemType);
    endOfTable = false;
    std::size_t next = 0;
    int readable = 0, finished = 0;
    std::string rowIndex;
    // The row index that finished columns park on; computed once, from the
    // key values of the row before this response.
    std::optional<std::string> parkIndex;
    bool echoMismatchReported = false;
    for (int i = 0; i < varList.Count(); ++i) {
        if (!varList.IsReadable(i))
            continue;
        ++readable;
        auto &entry = varList.Item(i);
        // Without an instance the base is the entry's own OID: no copy per row.
        const std::string &base = varList.instance.empty() ? entry.oid : (baseScratch_ = BaseOid(i));
        if (next >= response.bindings.size()) {
            // The agent answered fewer bindings than asked: nothing more of
            // this column can be trusted.
            if (table) {
                // Counting the column as finished lets an answer without bindings end the walk
                // instead of being asked for again.
                ++finished;
                entry.value = "(NOTDONE)";
            } else {
                entry.value = "(NULL)";
            }
            continue;
        }
        const auto &binding = response.bindings[next++];
        std::string &received = receivedScratch_;
        FormatDottedOid(binding.oid, received);
        if (code == kNoSuchNameCode && table) {
            // The stored OID is the one this column last asked for, so getting it back with
            // noSuchName means nothing follows it. On a first read the stored OID is empty and
            // this test does not match.
            if (entry.instanceOid == received) {
                endOfTable = true;
                ok = false;
                return false;
            }
            // The asynchronous path reports nothing here: ErrorOf still holds the error code and
            // hands it to the completion.
            if (!blocking) {
                ok = false;
                return false;
            }
            // The agent echoed another OID than this column's last one: not
            // the end of the walk but an error, reported once per answer.
            if (!echoMismatchReported) {
                echoMismatchReported = true;
                ok = false;
                const auto translated = TranslateResult(response.stackResult);
                Report(translated.code, translated.message);
            }
        }
        if (IsColumnEnd(base, entry.instanceOid, received)) {
            ++finished;
            entry.value = "(NOTDONE)";
            if (!parkIndex) {
                try {
                    parkIndex = RowIndexText();
                } catch (const VnSNMPException &) {
                    parkIndex = std::string(); // no row yet: park on the column itself
                }
            }
            // A finished column is parked on a row of its own column, so that it can still be sent
            // with the columns that go on. Base 1.3.1 with the key index 5 parks on 1.3.1.5.
            entry.instanceOid = parkIndex->empty() ? base : base + "." + *parkIndex;
        } else {
            VbToValue(i, binding.value);
            entry.instanceOid = received;
            // Keeps the numbers beside their text, so that the next step of the walk need not
            // parse the text again.
            auto &cache = receivedOids_[i];
            cache.first = received;
            cache.second = binding.oid;
            // The first running column supplies the row index for the whole answer: base 1.3.1 and
            // received 1.3.1.5.7 give "5.7". Later columns do not change it.
            if (rowIndex.empty() && received.size() > base.size() + 1 &&
                received.compare(0, base.size(), base) == 0 && received[base.size()] == '.')
                rowIndex = received.substr(base.size() + 1);
        }
    }
    // Also taken when no entry is readable, as 0 equals 0. Leaving here matters for a table with
    // keys: no column supplied a row index, and DecodeRowIndex would raise an error on the empty
    // one.
    if (readable == finished)
        return false;
    // Keys are decoded before the derived values, whose expressions may refer to them.
    if (table) {
        rowIndex_ = rowIndex;
        DecodeRowIndex(rowIndex);
    }
    for (int i = 0; i < varList.Count(); ++i)
        ComputeDerived(i, true);
    return table;
}

// Sends one blocking step; the result says whether to call again with `first` false. An inactive
// request sends nothing and returns false with `ok` false.
bool VnSNMPRequest::ReadStep(bool first, bool &ok) {
    ok = true;
    if (!active) {
        ok = false;
        return false;
    }
    const VnPduKind operation = ReadOperation();
    auto bindings = BuildBindings(first ? PduKind::FirstRead : PduKind::NextRead);
    const VnStackResponse response = VnSnmpStack::Instance().Send(Target(), operation, bindings);
    const auto translated = TranslateResult(response.stackResult);
    const bool table = IsTableItemType(varList.itemType);
    if (translated.code != 0) {
        // A noSuchName on a table is not reported yet, because only Decode can tell the end of the
        // walk from a real error. `ok` becomes false in both cases.
        if (!(translated.code == kNoSuchNameCode && table))
            Report(translated.code, translated.message);
        ok = false;
    }
    bool endOfTable = false;
    bool decodeOk = true;
    const bool more = Decode(response, translated.code, true, decodeOk, endOfTable);
    if (!decodeOk)
        ok = false;
    return more;
}

// `ok` tells only whether the request was sent; what the agent answered goes to the completion. A
// failure to send is reported through the error handler.
void VnSNMPRequest::ReadStepAsync(bool first, Completion completion, void *callerData, bool &ok) {
    ok = false;
    if (!active)
        return;
    VnPduKind operation;
    try {
        operation = ReadOperation();
    } catch (const VnSNMPException &e) {
        Report(e.code(), e.what());
        return;
    }
    auto bindings = BuildBindings(first ? PduKind::FirstRead : PduKind::NextRead);
    const int sent = VnSnmpStack::Instance().SendAsync(
        Target(), operation, std::move(bindings),
        StackCompletion(id_, std::move(completion), callerData, AsyncKind::Read));
    if (sent != 0) {
        const auto translated = TranslateResult(sent);
        Report(translated.code, translated.message);
        return;
    }
    // Paired with the decrement in StackCompletion; the destructor waits on this count.
    ++outstanding;
    ok = true;
}

// Provider values go by position in the selection, not by entry index: for "2,0" entry 2 gets
// ValueAt(0), entry 0 gets ValueAt(1), and the others are marked invalid. With an empty selection
// the marks stay as they are and the provider is not asked.
void VnSNMPRequest::PrepareWrite(const std::string &selection, ValueProvider *provider) {
    if (!selection.empty()) {
        VnNumList<int> selected(',');
        selected.Parse(selection);
        for (int i = 0; i < varList.Count(); ++i) {
            auto &entry = varList.Item(i);
            const int position = selected.IndexOf(i);
            if (position < 0) {
                entry.access |= VN_ACCESS_INVALID;
                continue;
            }
            entry.access &= ~VN_ACCESS_INVALID;
            if (provider)
                entry.value = provider->ValueAt(position);
        }
    }
    // Runs after the provider's values are in place, so the set expressions see them. Entries are
    // computed in index order, so an expression can use the result of a lower entry.
    for (int i = 0; i < varList.Count(); ++i)
        ComputeDerived(i, false);
}

std::vector<VnStackBinding> VnSNMPRequest::WriteBindings(const std::string &selection, ValueProvider *provider,
                                                         uint64_t &journalSerial) {
    // The selection's marks and values hold for this PDU only.
    const VnSNMPVarList kept(varList);
    // Puts the list back on every way out, including an exception from an expression or a bad OID.
    // `restore` is declared after `kept` and therefore destroyed first, while the copy still
    // exists.
    struct Restore {
        VnSNMPVarList &list;
        const VnSNMPVarList &kept;
        ~Restore() { list.Assign(kept); }
    } restore{varList, kept};
    PrepareWrite(selection, provider);
    std::vector<int> sentEntries;
    std::vector<VnStackBinding> bindings = BuildBindings(PduKind::Write, &sentEntries);
    // Every set passes here, blocking or not, whichever window sends it.
    journalSerial = VnWriteJournal::Instance().Begin(CurrentWriteSource(), JournalVarbinds(bindings, sentEntries));
    return bindings;
}

std::vector<VnJournalVarbind> VnSNMPRequest::JournalVarbinds(const std::vector<VnStackBinding> &bindings,
                                                             const std::vector<int> &sentEntries) const {
    // A secret key column would show in every row index it addresses.
    bool secretIndex = false;
    // One secret key is enough to hide the row part for all columns of the PDU, because each of
    // their OIDs ends in the same index.
    if (IsTableItemType(varList.itemType))
        for (int k = 0; k < varList.keyCount && k < varList.Count(); ++k)
            secretIndex = secretIndex || IsSecretEntry(varList.Item(k));
    std::vector<VnJournalVarbind> varbinds;
    varbinds.reserve(bindings.size());
    // bindings and sentEntries run in parallel: binding b was built from the entry sentEntries[b].
    for (std::size_t b = 0; b < bindings.size() && b < sentEntries.size(); ++b) {
        const VnSNMPVarEntry &entry = varList.Item(sentEntries[b]);
        VnJournalVarbind varbind;
        varbind.label = entry.label;
        if (secretIndex)
            varbind.oid = BaseOid(sentEntries[b]) + "." + std::string(kJournalHiddenValue);
        else
            FormatDottedOid(bindings[b].oid, varbind.oid);
        varbind.value = IsSecretEntry(entry) ? std::string(kJournalHiddenValue) : entry.value;
        varbinds.push_back(std::move(varbind));
    }
    return varbinds;
}

namespace {

// The outcome of one answer as the library reports it: its catalogue code and
// message, where the agent pointed, and who answered.
VnSNMPError ResponseError(const VnStackResponse &response) {
    VnSNMPError error;
    const auto translated = TranslateResult(response.stackResult);
    error.code = translated.code;
    error.message = translated.message;
    error.errorIndex = response.errorIndex;
    error.agentAddress = response.agentAddress;
    error.agentPort = response.agentPort;
    // Final unless ErrorOf clears it for a read that has more rows to come.
    error.done = 1;
    return error;
}

} // namespace

// An error in the answer is returned in `error`, numbered from errorCounter, where a blocking read
// would pass it to Report. An exception from the stack goes on to the caller.
void VnSNMPRequest::Write(bool &ok, VnSNMPError &error, bool decodeResponse, const std::string &selection,
                          ValueProvider *valueProvider) {
    ok = true;
    error = VnSNMPError{};
    if (!active) {
        ok = false;
        return;
    }
    uint64_t journalSerial = 0;
    std::vector<VnStackBinding> bindings = WriteBindings(selection, valueProvider, journalSerial);
    VnStackResponse response;
    try {
        response = VnSnmpStack::Instance().Send(Target(), VnPduKind::Set, bindings);
    } catch (const VnSNMPException &e) {
        // The journal entry was begun before sending, so it is closed here too before the
        // exception leaves.
        VnWriteJournal::Instance().Finish(journalSerial, WriteOutcomeText(e.code(), e.what()));
        throw;
    }
    error = ResponseError(response);
    VnWriteJournal::Instance().Finish(journalSerial, WriteOutcomeText(error));
    if (error.code != 0) {
        ok = false;
        error.sequence = ++errorCounter;
    }
    if (decodeResponse) {
        bool decodeOk = true, endOfTable = false;
        Decode(response, error.code, true, decodeOk, endOfTable);
    }
}

// The journal entry begun by WriteBindings is closed in one of three places: here on an exception,
// here when the stack refuses the request, or in the stack completion when the answer arrives. A
// new way out of this method has to close it as well.
void VnSNMPRequest::WriteAsync(bool &ok, Completion completion, void *callerData, bool decodeResponse,
                               const std::string &selection, ValueProvider *valueProvider) {
    ok = false;
    if (!active)
        return;
    uint64_t journalSerial = 0;
    std::vector<VnStackBinding> bindings = WriteBindings(selection, valueProvider, journalSerial);
    int sent = 0;
    try {
        sent = VnSnmpStack::Instance().SendAsync(
            Target(), VnPduKind::Set, std::move(bindings),
            StackCompletion(id_, std::move(completion), callerData,
                            decodeResponse ? AsyncKind::DecodedWrite : AsyncKind::Write, journalSerial));
    } catch (const VnSNMPException &e) {
        VnWriteJournal::Instance().Finish(journalSerial, WriteOutcomeText(e.code(), e.what()));
        throw;
    }
    if (sent != 0) {
        const auto translated = TranslateResult(sent);
        VnWriteJournal::Instance().Finish(journalSerial, WriteOutcomeText(translated.code, translated.message));
        Report(translated.code, translated.message);
        return;
    }
    ++outstanding;
    ok = true;
}

VnSnmpStack::Completion VnSNMPRequest::StackCompletion(uint64_t id, Completion completion, void *callerData,
                                                       AsyncKind kind, uint64_t journalSerial) {
    return [id, completion = std::move(completion), callerData, kind, journalSerial](VnStackResponse &&response) {
        // The switch may have applied a write whose window has closed since:
        // the journal learns its outcome all the same.
        if (journalSerial != 0)
            VnWriteJournal::Instance().Finish(journalSerial, WriteOutcomeText(ResponseError(response)));
        auto it = LiveRequests().find(id);
        if (it == LiveRequests().end())
            return; // the request is gone; nobody waits for this answer
        VnSNMPRequest &request = *it->second;
        // A closed session's requests fail with their error like any other:
        // a caller that only saw the count go down would wait for them forever.
        VnSNMPError error = request.ErrorOf(response, kind);
        if (completion)
            completion(callerData, error, request.varList);
        // The completion may have destroyed the request.
        if (auto again = LiveRequests().find(id); again != LiveRequests().end())
            --again->second->outstanding;
    };
}

// Builds the error record a completion receives and, where allowed, decodes the answer first, so
// that the completion finds the new values in the variable list. The noSuchName that ends a table
// is turned into success here.
VnSNMPError VnSNMPRequest::ErrorOf(const VnStackResponse &response, AsyncKind kind) {
    VnSNMPError error = ResponseError(response);
    const bool table = IsTableItemType(varList.itemType);
    // Reads decode every answer, and a v1 noSuchName on a table may be its
    // end; writes decode only when asked to and only a success.
    const bool decode = kind == AsyncKind::Read ? error.code == 0 || (error.code == kNoSuchNameCode && table)
                                                : kind == AsyncKind::DecodedWrite && error.code == 0;
    if (decode) {
        bool decodeOk = true, endOfTable = false;
        try {
            const bool more = Decode(response, error.code, false, decodeOk, endOfTable);
            if (endOfTable) {
                const auto success = TranslateResult(0);
                error.code = success.code;
                error.message = success.message;
            }
            // 0 tells the caller of a walk to ask for the next row. That needs both a success and
            // a column still running; the end of the table and a failure give 1.
            if (kind == AsyncKind::Read)
                error.done = (error.code == 0 && more) ? 0 : 1;
        } catch (const VnSNMPException &e) {
            // An exception skips the assignment above, so `done` keeps the 1 from ResponseError
            // and a row that cannot be decoded ends the walk.
            error.code = e.code();
            error.message = e.what();
        }
    }
    if (error.code != 0)
        error.sequence = ++errorCounter;
    return error;
}

// --- virtual slots ---

std::string VnSNMPRequest::ExpandPlaceholders(const std::string &text, bool quoteStrings, char marker) {
    // Copies the text and puts entry values in place of the marked indexes: with marker '$' and
    // entry 0 holding 5, "$0*8" becomes "5*8".
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // A marker without a digit behind it is ordinary text, also at the very end.
        if (text[i] != marker || i + 1 >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            out += text[i++];
            continue;
        }
        std::size_t j = i + 1;
        int index = 0;
        // All digits belong to the index, so "$12" means entry 12 and not entry 1 followed by a 2.
        // An index beyond the list is left in the text as written.
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
            index = index * 10 + (text[j++] - '0');
        if (index >= varList.Count()) {
            out += text.substr(i, j - i);
            i = j;
            continue;
        }
        const auto &entry = varList.Item(index);
        // Entries with options hold the label that is shown; expressions work on the value behind
        // it.
        std::string value = entry.options ? entry.options->LabelToValue(entry.value) : entry.value;
        if (value == "(NULL)")
            RaiseLibraryError(VN_MSG_NULL_IN_EXPR);
        switch (entry.syntax) {
        case VN_SYNTAX_BOOLEAN:
        case VN_SYNTAX_BOOL8:
        case VN_SYNTAX_BOOL16:
            value = value == "true" ? "1" : "0";
            break;
        case VN_SYNTAX_INTEGER: case VN_SYNTAX_COUNTER: case VN_SYNTAX_GAUGE: case VN_SYNTAX_COUNTER64:
        case VN_SYNTAX_UINTEGER: case VN_SYNTAX_DOUBLE: case VN_SYNTAX_INT8: case VN_SYNTAX_UINT8:
        case VN_SYNTAX_INT16: case VN_SYNTAX_UINT16:
            break;
        case VN_SYNTAX_TIMETICKS:
            value = std::to_string(TextToTimeTicks(value).value_or(0));
            break;
        case VN_SYNTAX_BCDATETIME:
            value = RealToText(TextToDayCount(value).value_or(0.0));
            break;
        default:
            // Text has no place in arithmetic, so ComputeDerived forbids it; EvaluateCondition
            // allows it, and a value up is inserted as "up" in quotes.
            if (!quoteStrings)
                RaiseLibraryError(VN_MSG_BAD_SYNTAX_IN_EXPR);
            value = "\"" + value + "\"";
            break;
        }
        out += value;
        i = j;
    }
    return out;
}

// The leading :: selects the free function; the bare name would find this member instead.
std::string VnSNMPRequest::DecodeIndexValue(int entryIndex, const std::string &indexText) {
    return ::DecodeIndexValue(varList, entryIndex, indexText);
}

std::string VnSNMPRequest::EncodeIndexValue(int entryIndex) { return ::EncodeIndexValue(varList, entryIndex); }

void VnSNMPRequest::VbToValue(int entryIndex, const VnWireValue &vb) { ::VbToValue(varList, entryIndex, vb); }

VnWireValue VnSNMPRequest::ValueToVb(int entryIndex) { return ::ValueToVb(varList, entryIndex); }

void VnSNMPRequest::ComputeDerived(int entryIndex, bool afterRead) {
    auto &entry = varList.Item(entryIndex);
    const auto &expression = afterRead ? entry.getExpr : entry.setExpr;
    if (!expression)
        return;
    // The expression may name other entries: "$0/10" with entry 0 at 250 evaluates to 25. The
    // result is then written in the form of this entry's own syntax, and as a label if it has
    // options.
    const double result = EvaluateArithmetic(ExpandPlaceholders(*expression, false, '$'));
    std::string text;
    switch (entry.syntax) {
    case VN_SYNTAX_BOOLEAN: text = result != 0 ? "true" : "false"; break;
    // The cast drops the fraction, so 2.9 becomes 2 and -2.9 becomes -2.
    case VN_SYNTAX_INTEGER: text = std::to_string(static_cast<int64_t>(result)); break;
    case VN_SYNTAX_COUNTER:
    case VN_SYNTAX_GAUGE:
    // A negative result is held at 0, since converting a negative double to an unsigned type is
    // undefined.
    case VN_SYNTAX_UINTEGER: text = std::to_string(static_cast<uint32_t>(result < 0 ? 0 : result)); break;
    case VN_SYNTAX_TIMETICKS: text = TimeTicksToText(static_cast<uint64_t>(result < 0 ? 0 : result)); break;
    case VN_SYNTAX_COUNTER64: text = std::to_string(static_cast<uint64_t>(result < 0 ? 0 : result)); break;
    case VN_SYNTAX_DOUBLE: text = RealToText(result); break;
    case VN_SYNTAX_BCDATETIME: text = DayCountToText(result).value_or("(NULL)"); break;
    default: RaiseLibraryError(VN_MSG_BAD_SYNTAX_IN_EXPR);
    }
    entry.value = entry.options ? entry.options->ValueToLabel(text) : text;
}

bool VnSNMPRequest::EvaluateCondition(const std::string &text) {
    if (text.empty())
        return true;
    return EvaluateLogic(ExpandPlaceholders(text, true, '$'));
}

bool VnSNMPRequest::IsColumnEnd(const std::string &baseOid, const std::string &previousOid,
                                const std::string &receivedOid) {
    if (!IsTableItemType(varList.itemType))
        return false;
    // Whole sub-identifiers: column .1 must not run on into column .10.
    const bool inColumn = receivedOid.size() > baseOid.size() + 1 &&
                          receivedOid.compare(0, baseOid.size(), baseOid) == 0 &&
                          receivedOid[baseOid.size()] == '.';
    if (!inColumn || receivedOid == previousOid)
        return true;
    // An agent that answers with an OID that is not past the previous one
    // would walk forever.
    return !previousOid.empty() && CompareOids(receivedOid, previousOid) <= 0;
}
