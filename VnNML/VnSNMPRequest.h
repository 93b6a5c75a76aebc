#pragma once
// One conversation with the switch's agent about one variable list: builds
// targets and PDUs, sends get, get-next and set, blocking or asynchronously,
// and writes what comes back into the entries, walking tables row by row.

#include "VnNML/VnSnmpStack.h"
#include "VnNML/core/VnSNMPError.h"
#include "VnNML/core/VnSNMPSession.h"
#include "VnNML/core/VnSNMPValue.h"
#include "VnNML/core/VnSNMPVarList.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct VnJournalVarbind;

class VnSNMPRequest {
public:
    using ErrorHandler = std::function<void(const VnSNMPError &)>;
    // completion(callerData, error, varList): the response, time-out or error
    // of an asynchronous request; `error.done` tells whether more follows.
    using Completion = std::function<void(void *callerData, const VnSNMPError &error, VnSNMPVarList &list)>;

    // Supplies the value of the position-th selected entry of a write.
    class ValueProvider {
    public:
        virtual ~ValueProvider() = default;
        virtual std::string ValueAt(int position) = 0;
    };

    VnSNMPRequest();
    virtual ~VnSNMPRequest();
    VnSNMPRequest(const VnSNMPRequest &) = delete;
    VnSNMPRequest &operator=(const VnSNMPRequest &) = delete;

    // Device, scope, security and time-out from the default session record.
    void CopyDefaults();

    // Destruction waits for the answers in flight at most 6 s; a request
    // destroyed as part of a larger close (a window with several bindings)
    // stops waiting at that close's deadline instead, when it comes first.
    void LimitDestructionWait(std::chrono::steady_clock::time_point deadline) { destructionDeadline_ = deadline; }
    // Longest a blocking request or one asynchronous step can take: the
    // time-out of every try.
    std::chrono::milliseconds LongestExchange() const;

    // Blocking read step; true when a table has more rows.
    bool ReadStep(bool first, bool &ok);
    // Asynchronous read step; the completion decides from `done` whether to
    // send the next step.
    void ReadStepAsync(bool first, Completion completion, void *callerData, bool &ok);
    // Blocking set. `selection`: entry indexes separated by commas (empty =
    // every settable entry).
    void Write(bool &ok, VnSNMPError &error, bool decodeResponse = false,
               const std::string &selection = {}, ValueProvider *valueProvider = nullptr);
    void WriteAsync(bool &ok, Completion completion, void *callerData, bool decodeResponse = false,
                    const std::string &selection = {}, ValueProvider *valueProvider = nullptr);

    bool EvaluateRowText(const std::string &text) { return EvaluateCondition(text); }
    bool PassesRowFilter() { return EvaluateCondition(rowFilter); }

    // The row index of the last decoded response (empty before a row).
    const std::string &CurrentRowIndex() const { return rowIndex_; }

    // --- the eight virtual slots ---
    virtual std::string ExpandPlaceholders(const std::string &text, bool quoteStrings, char marker);
    virtual std::string DecodeIndexValue(int entryIndex, const std::string &indexText);
    virtual std::string EncodeIndexValue(int entryIndex);
    virtual void VbToValue(int entryIndex, const VnWireValue &vb);
    virtual VnWireValue ValueToVb(int entryIndex);
    virtual void ComputeDerived(int entryIndex, bool afterRead);
    virtual bool EvaluateCondition(const std::string &text);
    virtual bool IsColumnEnd(const std::string &baseOid, const std::string &previousOid,
                             const std::string &receivedOid);

    ErrorHandler errorHandler;
    uint8_t useGetNext = 0;
    uint32_t timeout = 100;
    int32_t retries = 1;
    VnSNMPDevice device;
    VnSNMPScope scope;
    VnSNMPSecurity security;
    VnSNMPVarList varList;
    std::string rowFilter;
    uint8_t active = 1;
    int32_t outstanding = 0;
    uint64_t errorCounter = 0;

private:
    enum class PduKind { FirstRead, NextRead, Write };
    enum class AsyncKind { Read, Write, DecodedWrite };

    // What the stack calls for an asynchronous answer: finds the request by
    // its serial number (an answer for a destroyed one is dropped), builds
    // the error record and hands it to the caller's completion.
    // `journalSerial`: the write's record in the journal of writes, which
    // gets the outcome even when the request is gone by then (0: a read).
    static VnSnmpStack::Completion StackCompletion(uint64_t id, Completion completion, void *callerData,
                                                   AsyncKind kind, uint64_t journalSerial = 0);
    VnSNMPError ErrorOf(const VnStackResponse &response, AsyncKind kind);

    VnStackTarget Target() const;
    std::string BaseOid(int entryIndex) const;
    std::string RowIndexText();
    // `sentEntries`, when given, receives the entry index of each binding.
    std::vector<VnStackBinding> BuildBindings(PduKind kind, std::vector<int> *sentEntries = nullptr);
    VnPduKind ReadOperation();
    // Decodes a response into the entries; true when a table has more rows.
    // `endOfTable` tells that a noSuchName echo ended the walk.
    bool Decode(const VnStackResponse &response, int translatedCode, bool blocking, bool &ok,
                bool &endOfTable);
    void Report(int code, const std::string &message);
    void DecodeRowIndex(const std::string &rowIndex);
    void PrepareWrite(const std::string &selection, ValueProvider *provider);
    // The bindings of a write with its selection; the list is as before.
    // Records the write in the journal of writes and returns its serial in
    // `journalSerial`.
    std::vector<VnStackBinding> WriteBindings(const std::string &selection, ValueProvider *provider,
                                              uint64_t &journalSerial);
    // What the journal records of the write about to be sent: label, OID
    // and value of each binding, secrets hidden.
    std::vector<VnJournalVarbind> JournalVarbinds(const std::vector<VnStackBinding> &bindings,
                                                  const std::vector<int> &sentEntries) const;

    uint64_t id_;
    std::optional<std::chrono::steady_clock::time_point> destructionDeadline_;
    std::string rowIndex_;
    // Per entry: the last received OID as text and as numbers.
    std::unordered_map<int, std::pair<std::string, std::vector<uint32_t>>> receivedOids_;
    // Buffers Decode reuses for every binding of every row.
    std::string baseScratch_;
    std::string receivedScratch_;
};
