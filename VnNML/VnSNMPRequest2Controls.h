#pragma once
// Base of the window bindings: owns one request and runs the two cycles a
// window offers, Refresh (read the list, row by row for tables, handing each
// row to the window) and Apply (take the window's values and write them).
// Outcomes go to a status line (a status bar panel, a status bar or a memo),
// to message boxes, to eight overridable hooks and to two completion closures.
//
// Re-entrancy: row delivery lets the window process its messages, so the
// operator can press Stop or Close while a table arrives. While a cycle is
// on the stack, a close of the owner window is held back and carried out
// once the cycle has returned. A Refresh on a busy binding does nothing and
// returns false; an Apply waits for the cycle in flight (at most the
// request's time-out of every try) and then writes, or tells the operator
// why it could not. Once its close has begun, a binding starts nothing.

#include "VnNML/VnSNMPRequest.h"

#include <QPointer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TForm;
class TMemo;
class TStatusBar;
class TStatusPanel;

class VnSNMPRequest2Controls {
public:
    // Completion closure: the binding and the outcome of the read or write.
    using DoneClosure = std::function<void(VnSNMPRequest2Controls &binding, const VnSNMPError &error)>;

    using Deadline = std::chrono::steady_clock::time_point;

    explicit VnSNMPRequest2Controls(TForm *ownerWindow);
    // Waits for the request's answers in flight, until the deadline of its
    // close (BeginClose), else at most 6 s; completions that arrive
    // meanwhile are dropped, as the window is going away.
    virtual ~VnSNMPRequest2Controls();
    VnSNMPRequest2Controls(const VnSNMPRequest2Controls &) = delete;
    VnSNMPRequest2Controls &operator=(const VnSNMPRequest2Controls &) = delete;

    // Where status lines go; the last call wins, null clears the target.
    void SetStatusTarget(TStatusPanel *panel);
    void SetStatusTarget(TStatusBar *bar);
    void SetStatusTarget(TMemo *memo);
    bool HasStatusTarget() const;

    // Reads the list; false when the read failed, could not be sent, or the
    // binding is busy. Asynchronously, true means the first step was sent.
    bool Refresh();
    // Writes the list: `refreshAfter` reads a table again afterwards,
    // `collectFirst` runs CollectValues; `selection` and `valueProvider` go to
    // the request's write. False when the write failed or the binding is busy.
    bool Apply(bool refreshAfter, bool collectFirst, const std::string &selection = {},
               VnSNMPRequest::ValueProvider *valueProvider = nullptr);
    // One status line from the template of `lastOp`, `text` in place of
    // "[ERROR]"; nothing without a status target.
    void ShowStatus(const std::string &text);
    // Processes window messages until the binding is idle, at most
    // `timeoutMs`; true when it is idle.
    bool WaitUntilIdle(int timeoutMs);

    // Before a write: waits for the cycle in flight, if any, at most the
    // request's time-out of every try. False when it did not end (or the
    // binding began closing meanwhile); the operator has then been told why.
    // Apply does this itself; a window that collects its values before
    // calling Apply calls it first, so that the walk cannot overwrite them.
    bool AwaitCycleInFlight();

    // Begins the close of the binding: its request is deactivated, no
    // further Refresh or Apply starts, and every wait of the close (the
    // window's, this binding's destruction, the request's destruction) ends
    // by `deadline`. A later call may only bring the deadline forward.
    void BeginClose(Deadline deadline);
    bool IsClosing() const { return closing_; }
    // After BeginClose: processes window messages until no cycle runs and
    // no answer is in flight, or the close's deadline has passed; true when
    // the binding has come to rest.
    bool WaitUntilQuiet();

    VnSNMPRequest request;
    DoneClosure onGetDone; // replaces GetFailed; told of every completed asynchronous read
    DoneClosure onSetDone; // replaces SetDone
    uint8_t asyncMode = 1;
    uint8_t busy = 0;
    TForm *ownerWindow;
    int32_t rowCount = 0;
    int32_t lastOp = 0; // 0 after a read, 1 after a write
    // The outcome of the last blocking write, for windows that report a
    // failed step of a chain of writes beside the library's message box.
    VnSNMPError lastWriteError;
    uint8_t refreshAfterSet = 1;
    VnSNMPRequest *rowTextSource = nullptr;
    std::string rowText;

    static constexpr int kDestroyWaitMs = 6000;
    // What the operator reads when a write could not go out because the
    // cycle before it did not end.
    static constexpr char kWriteNotSent[] = "The switch is still busy with the previous request; the write was not sent.";

protected:
    // The eight hooks, in slot order.
    virtual void BeforeGet() {}
    virtual void BeforeSet() {}
    virtual void RowReceived() {}
    virtual void CollectValues() {}
    virtual void GetFailed(const VnSNMPError &error);
    virtual void SetDone(const VnSNMPError &error);
    virtual void AfterGet() {}
    virtual void AfterSet() {}

    // Shows a message in a box captioned with the application title.
    static void ShowMessage(const std::string &text);
    // Whether a cycle of this binding is on the stack.
    bool InCycle() const;

private:
    struct CycleState;
    class CycleScope;
    class ErrorCapture;
    struct StatusTarget;

    bool IsTable() const;
    bool RowPassesConditions();
    void DeliverRow();
    bool RefreshBlocking(const CycleScope &scope);
    bool RefreshAsync();
    bool SendNextRead(bool first, VnSNMPError &refusal);
    void ReportWriteNotSent(const std::string &why);
    VnSNMPRequest::Completion CompletionFor(void (VnSNMPRequest2Controls::*handler)(const VnSNMPError &));
    void CompletedWithError(bool write, const VnSNMPError &error);
    void ReadCompleted(const VnSNMPError &error);
    void FinishRead(const VnSNMPError &error);
    void StopInactiveWalk();
    bool ApplyBlocking(const std::string &selection, VnSNMPRequest::ValueProvider *valueProvider);
    bool ApplyAsync(const std::string &selection, VnSNMPRequest::ValueProvider *valueProvider);
    void WriteCompleted(const VnSNMPError &error);
    void ReportCycleException(const std::string &message);
    void WriteStatusLine(const std::string &line);

    bool closing_ = false;
    Deadline closeDeadline_{};
    std::unique_ptr<StatusTarget> statusTarget_;
    std::shared_ptr<CycleState> cycle_;
    std::string evaluatedRowText_;
};

// True while any binding of the program runs a cycle (scripts wait on it).
bool AnyBindingBusy();
