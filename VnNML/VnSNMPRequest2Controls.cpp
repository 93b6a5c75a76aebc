#include "VnNML/VnSNMPRequest2Controls.h"

#include "VnNML/VnActivity.h"
#include "VnNML/VnSNMPEventPump.h"
#include "platform/ExtControls.h"
#include "platform/Form.h"
#include "platform/Services.h"
#include "platform/StdControls.h"

#include <QDeadlineTimer>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

const char kStopInactive[] = "Stop, SNMP Request is not active.";

std::vector<VnSNMPRequest2Controls *> &LiveBindings() {
    static std::vector<VnSNMPRequest2Controls *> bindings;
    return bindings;
}

void ReplaceFirst(std::string &text, const std::string &placeholder, const std::string &value) {
    const size_t at = text.find(placeholder);
    if (at != std::string::npos)
        text.replace(at, placeholder.size(), value);
}

std::string OkMessage() { return LibraryMessage(VN_MSG_OK); }

} // namespace

bool AnyBindingBusy() {
    const auto &bindings = LiveBindings();
    return std::any_of(bindings.begin(), bindings.end(), [](const auto *b) { return b->busy != 0; });
}

// ---- status target ------------------------------------------------------------

struct VnSNMPRequest2Controls::StatusTarget {
    // A panel is reached through its bar, which tells when it is gone.
    QPointer<QObject> alive;
    TStatusPanel *panel = nullptr;
    TStatusBar *bar = nullptr;
    TMemo *memo = nullptr;
};

void VnSNMPRequest2Controls::SetStatusTarget(TStatusPanel *panel) {
    statusTarget_.reset();
    if (panel)
        statusTarget_.reset(new StatusTarget{&panel->Bar(), panel, nullptr, nullptr});
}

void VnSNMPRequest2Controls::SetStatusTarget(TStatusBar *bar) {
    statusTarget_.reset();
    if (bar)
        statusTarget_.reset(new StatusTarget{bar, nullptr, bar, nullptr});
}

void VnSNMPRequest2Controls::SetStatusTarget(TMemo *memo) {
    statusTarget_.reset();
    if (memo)
        statusTarget_.reset(new StatusTarget{memo, nullptr, nullptr, memo});
}

bool VnSNMPRequest2Controls::HasStatusTarget() const { return statusTarget_ && statusTarget_->alive; }

void VnSNMPRequest2Controls::ShowStatus(const std::string &text) {
    if (!HasStatusTarget())
        return;
    std::string line = VnMessage(VnMessageTable::StatusTemplates, lastOp ? 1 : 0);
    const std::string error = "[ERROR]", varList = "[VARLIST]";
    if (request.varList.caption.empty()) {
        // Without a caption the request part goes, from the blank after
        // "[ERROR]" up to the full stop after "[VARLIST]".
        const size_t from = line.find(error);
        const size_t to = line.find(varList);
        if (from != std::string::npos && to != std::string::npos && to > from) {
            const size_t start = from + error.size();
            const size_t end = std::min(line.size(), to + varList.size() + 1);
            line.erase(start, end - start);
        }
    } else {
        ReplaceFirst(line, varList, request.varList.caption);
    }
    ReplaceFirst(line, error, text);
    ReplaceFirst(line, "[TIME]", QTime::currentTime().toString("hh:mm:ss").toStdString());
    WriteStatusLine(line);
}

void VnSNMPRequest2Controls::WriteStatusLine(const std::string &line) {
    if (statusTarget_->memo)
        statusTarget_->memo->Lines().Add(line);
    else if (statusTarget_->panel)
        statusTarget_->panel->SetText(line);
    else
        statusTarget_->bar->SetSimpleText(line);
}

void VnSNMPRequest2Controls::ShowMessage(const std::string &text) { MessageBox(text, ApplicationTitle(), mbOK); }

// ---- cycles on the stack ----------------------------------------------------

// Shared with every cycle on the stack, so that a cycle can tell that its
// binding went away under it and return without touching it.
struct VnSNMPRequest2Controls::CycleState {
    bool alive = true;
    bool dying = false;
    int depth = 0;
    // Completions of the request engine running this binding's code: the
    // engine counts each as outstanding until it returns.
    int completionsOnStack = 0;
    // The owner window's close query while a cycle holds closes back.
    QPointer<TForm> guardedForm;
    std::function<void(bool &)> savedCloseQuery;
    bool closeRequested = false;
    int requestedResult = mrNone;
};

// Marks a cycle of the binding as running on the stack. The outermost scope
// holds back closes of the owner window and carries out the last one asked
// for once it ends.
class VnSNMPRequest2Controls::CycleScope {
public:
    explicit CycleScope(VnSNMPRequest2Controls &binding) : state_(binding.cycle_) {
        if (state_->depth++ > 0 || !binding.ownerWindow)
            return;
        TForm *form = binding.ownerWindow;
        state_->guardedForm = form;
        state_->savedCloseQuery = std::move(form->OnCloseQuery);
        state_->closeRequested = false;
        std::weak_ptr<CycleState> weak = state_;
        form->OnCloseQuery = [weak, form](bool &canClose) {
            canClose = false;
            if (auto state = weak.lock()) {
                state->closeRequested = true;
                state->requestedResult = form->ModalResult();
            }
        };
    }
    ~CycleScope() {
        if (--state_->depth > 0)
            return;
        ReleaseCloseGuard(*state_);
    }
    CycleScope(const CycleScope &) = delete;
    CycleScope &operator=(const CycleScope &) = delete;

    // False once the binding has been destroyed under the cycle.
    bool BindingAlive() const { return state_->alive; }

    static void ReleaseCloseGuard(CycleState &state) {
        QPointer<TForm> form = state.guardedForm;
        state.guardedForm.clear();
        if (!form)
            return;
        form->OnCloseQuery = std::move(state.savedCloseQuery);
        state.savedCloseQuery = nullptr;
        if (!state.closeRequested)
            return;
        state.closeRequested = false;
        const int result = state.requestedResult;
        // From the event loop, after the cycle's callers have returned too.
        QTimer::singleShot(0, form, [form, result] {
            if (!form)
                return;
            if (result != mrNone && form->IsModal())
                form->SetModalResult(result);
            else
                form->Close();
        });
    }

private:
    std::shared_ptr<CycleState> state_;
};

bool VnSNMPRequest2Controls::InCycle() const { return cycle_->depth > 0; }

// Catches what the request reports through its error handler during one
// call (a failed blocking read, a send the stack refused), so that the
// binding can show it; a handler the window set itself still gets it.
class VnSNMPRequest2Controls::ErrorCapture {
public:
    explicit ErrorCapture(VnSNMPRequest2Controls &binding)
        : request_(binding.request), state_(binding.cycle_), own_(binding.request.errorHandler) {
        request_.errorHandler = [this](const VnSNMPError &reported) {
            error = reported;
            caught = true;
            if (own_)
                own_(reported);
        };
    }
    ~ErrorCapture() {
        if (state_->alive)
            request_.errorHandler = own_;
    }
    ErrorCapture(const ErrorCapture &) = delete;
    ErrorCapture &operator=(const ErrorCapture &) = delete;

    bool caught = false;
    VnSNMPError error;

private:
    VnSNMPRequest &request_;
    std::shared_ptr<CycleState> state_;
    VnSNMPRequest::ErrorHandler own_;
};

namespace {

// A library exception as the error record of a failed request.
VnSNMPError ErrorOfException(VnSNMPRequest &request, const VnSNMPException &e) {
    VnSNMPError error;
    error.code = e.code();
    error.message = e.what();
    error.done = 1;
    error.sequence = ++request.errorCounter;
    return error;
}

} // namespace

// ---- life -------------------------------------------------------------------

VnSNMPRequest2Controls::VnSNMPRequest2Controls(TForm *ownerWindow)
    : ownerWindow(ownerWindow), cycle_(std::make_shared<CycleState>()) {
    // Scripts waiting for the library to go quiet also wait for bindings.
    static const int busyProbe = AddBusyProbe(AnyBindingBusy);
    (void)busyProbe;
    LiveBindings().push_back(this);
}

VnSNMPRequest2Controls::~VnSNMPRequest2Controls() {
    auto &live = LiveBindings();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    busy = 0;
    if (!closing_)
        BeginClose(std::chrono::steady_clock::now() + std::chrono::milliseconds(kDestroyWaitMs));
    cycle_->alive = false;
    cycle_->dying = true;
    if (cycle_->depth > 0)
        CycleScope::ReleaseCloseGuard(*cycle_);
    // The request's own destruction waits too, up to the same deadline;
    // waiting here first, with the completions dropped, keeps them away from
    // a half-destroyed binding. A completion on the stack below this
    // destruction cannot finish until it returns, so it is not waited for
    // (the engine no longer finds the request to count it off afterwards).
    while (request.outstanding > cycle_->completionsOnStack && std::chrono::steady_clock::now() < closeDeadline_)
        ProcessPendingMessages();
    request.outstanding = std::max(0, request.outstanding - cycle_->completionsOnStack);
}

void VnSNMPRequest2Controls::BeginClose(Deadline deadline) {
    if (!closing_ || deadline < closeDeadline_)
        closeDeadline_ = deadline;
    closing_ = true;
    request.active = 0;
    request.LimitDestructionWait(closeDeadline_);
}

bool VnSNMPRequest2Controls::WaitUntilQuiet() {
    const std::weak_ptr<CycleState> state = cycle_;
    const auto quiet = [this] { return !busy && request.outstanding <= cycle_->completionsOnStack; };
    while (!quiet() && std::chrono::steady_clock::now() < closeDeadline_) {
        ProcessPendingMessages();
        if (state.expired())
            return true; // destroyed meanwhile: nothing of it is left to wait for
    }
    return quiet();
}

bool VnSNMPRequest2Controls::WaitUntilIdle(int timeoutMs) {
    const std::weak_ptr<CycleState> state = cycle_;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const auto alive = state.lock();
        if (!alive || !alive->alive || !busy)
            return true;
        ProcessPendingMessages();
    }
    const auto alive = state.lock();
    return !alive || !alive->alive || !busy;
}

// ---- reading ------------------------------------------------------------------

bool VnSNMPRequest2Controls::IsTable() const { return IsTableItemType(request.varList.itemType); }

bool VnSNMPRequest2Controls::RowPassesConditions() {
    return request.EvaluateRowText(evaluatedRowText_) && request.PassesRowFilter();
}

void VnSNMPRequest2Controls::DeliverRow() {
    if (!RowPassesConditions())
        return;
    ++rowCount;
    RowReceived();
}

bool VnSNMPRequest2Controls::Refresh() {
    if (busy || closing_)
        return false;
    CycleScope scope(*this);
    lastOp = 0;
    BeforeGet();
    evaluatedRowText_ = rowTextSource && !rowText.empty() ? rowTextSource->ExpandPlaceholders(rowText, true, '#') : "";
    rowCount = 0;
    busy = 1;
    return asyncMode ? RefreshAsync() : RefreshBlocking(scope);
}

bool VnSNMPRequest2Controls::RefreshBlocking(const CycleScope &scope) {
    // A failed read is reported through the request's error handler; it is
    // caught here for the status line.
    bool ok = false;
    VnSNMPError failure;
    bool failed = false;
    try {
        ErrorCapture capture(*this);
        if (IsTable()) {
            bool first = true;
            while (request.ReadStep(first, ok)) {
                first = false;
                DeliverRow();
                if (!scope.BindingAlive())
                    return false;
            }
        } else {
            request.ReadStep(true, ok);
            if (ok)
                DeliverRow();
        }
        if (!scope.BindingAlive())
            return false;
        failed = capture.caught;
        failure = capture.error;
    } catch (...) {
        if (scope.BindingAlive())
            busy = 0;
        throw;
    }
    try {
        AfterGet();
    } catch (...) {
        busy = 0;
        throw;
    }
    busy = 0;
    if (ok)
        ShowStatus(OkMessage());
    else if (failed)
        ShowStatus(failure.message);
    return ok;
}

bool VnSNMPRequest2Controls::RefreshAsync() {
    VnSNMPError refusal;
    try {
        if (request.active && SendNextRead(true, refusal))
            return true;
    } catch (...) {
        busy = 0;
        throw;
    }
    busy = 0;
    // A first step that could not go out is a failed read like any other.
    if (refusal.code != 0)
        CompletedWithError(false, refusal);
    return false;
}

// Sends the next step of the read; false when it could not go out, with
// the reason in `refusal` when the stack refused it or the library raised.
bool VnSNMPRequest2Controls::SendNextRead(bool first, VnSNMPError &refusal) {
    ErrorCapture capture(*this);
    bool ok = false;
    try {
        request.ReadStepAsync(first, CompletionFor(&VnSNMPRequest2Controls::ReadCompleted), nullptr, ok);
    } catch (const VnSNMPException &e) {
        refusal = ErrorOfException(request, e);
        return false;
    }
    if (!ok && capture.caught) {
        refusal = capture.error;
        refusal.done = 1;
    }
    return ok;
}

// The engine's completion for this binding: dropped once the binding is
// gone or going, and counted while it runs the binding's code.
VnSNMPRequest::Completion VnSNMPRequest2Controls::CompletionFor(void (VnSNMPRequest2Controls::*handler)(const VnSNMPError &)) {
    const std::weak_ptr<CycleState> state = cycle_;
    return [this, state, handler](void *, const VnSNMPError &error, VnSNMPVarList &) {
        const auto s = state.lock();
        if (!s || !s->alive || s->dying)
            return;
        ++s->completionsOnStack;
        (this->*handler)(error);
        --s->completionsOnStack;
    };
}

void VnSNMPRequest2Controls::CompletedWithError(bool write, const VnSNMPError &error) {
    busy = 0;
    lastOp = write ? 1 : 0;
    if (const DoneClosure &done = write ? onSetDone : onGetDone)
        done(*this, error);
    else if (write)
        SetDone(error);
    else
        GetFailed(error);
}

void VnSNMPRequest2Controls::ReadCompleted(const VnSNMPError &error) {
    CycleScope scope(*this);
    try {
        if (error.code != 0) {
            CompletedWithError(false, error);
            return;
        }
        if (!IsTable() || !error.done) {
            DeliverRow();
            if (!scope.BindingAlive())
                return;
        }
        if (IsTable() && !error.done) {
            VnSNMPError refusal;
            if (!request.active) {
                StopInactiveWalk();
            } else if (!SendNextRead(false, refusal)) {
                busy = 0;
                if (refusal.code != 0)
                    CompletedWithError(false, refusal);
            }
            return;
        }
        FinishRead(error);
    } catch (const std::exception &e) {
        if (scope.BindingAlive())
            ReportCycleException(e.what());
    }
}

void VnSNMPRequest2Controls::FinishRead(const VnSNMPError &error) {
    AfterGet();
    busy = 0;
    lastOp = 0;
    VnSNMPError outcome = error;
    if (outcome.message.empty())
        outcome.message = OkMessage();
    ShowStatus(outcome.message);
    if (onGetDone)
        onGetDone(*this, outcome);
}

void VnSNMPRequest2Controls::StopInactiveWalk() {
    AfterGet();
    busy = 0;
    lastOp = 0;
    VnSNMPError stop;
    stop.code = 0;
    stop.sequence = UINT64_MAX;
    stop.message = kStopInactive;
    stop.done = 1;
    if (HasStatusTarget()) {
        if (request.errorHandler)
            request.errorHandler(stop);
        else
            ShowStatus(stop.message);
    }
    if (onGetDone)
        onGetDone(*this, stop);
}

void VnSNMPRequest2Controls::ReportCycleException(const std::string &message) {
    busy = 0;
    lastOp = 0;
    if (HasStatusTarget())
        ShowStatus(message);
    else
        ShowMessage(message);
}

void VnSNMPRequest2Controls::GetFailed(const VnSNMPError &error) {
    lastOp = 0;
    if (HasStatusTarget())
        ShowStatus(error.message);
    else
        ShowMessage(error.message);
}

// ---- writing --------------------------------------------------------------------

bool VnSNMPRequest2Controls::Apply(bool refreshAfter, bool collectFirst, const std::string &selection,
                                   VnSNMPRequest::ValueProvider *valueProvider) {
    // Not while the window is going away, nor before the cycle in flight.
    if (!AwaitCycleInFlight())
        return false;
    if (!request.active) {
        // Stopped by the operator: the write is refused, not dropped.
        ReportWriteNotSent(kStopInactive);
        return false;
    }
    CycleScope scope(*this);
    lastOp = 1;
    refreshAfterSet = refreshAfter ? 1 : 0;
    BeforeSet();
    if (collectFirst)
        CollectValues();
    busy = 1;
    return asyncMode ? ApplyAsync(selection, valueProvider) : ApplyBlocking(selection, valueProvider);
}

bool VnSNMPRequest2Controls::ApplyBlocking(const std::string &selection, VnSNMPRequest::ValueProvider *valueProvider) {
    bool ok = false;
    VnSNMPError error;
    try {
        request.Write(ok, error, false, selection, valueProvider);
        lastWriteError = error;
        AfterSet();
        busy = 0;
    } catch (...) {
        busy = 0;
        throw;
    }
    const std::shared_ptr<CycleState> state = cycle_;
    if (ok)
        ShowStatus(OkMessage());
    else
        ShowMessage(error.message); // a failed write always reaches the operator
    if (state->alive && IsTable() && refreshAfterSet)
        Refresh();
    return ok;
}

bool VnSNMPRequest2Controls::ApplyAsync(const std::string &selection, VnSNMPRequest::ValueProvider *valueProvider) {
    bool ok = false;
    VnSNMPError refusal;
    try {
        ErrorCapture capture(*this);
        request.WriteAsync(ok, CompletionFor(&VnSNMPRequest2Controls::WriteCompleted), nullptr, false, selection,
                           valueProvider);
        if (!ok && capture.caught)
            refusal = capture.error;
    } catch (...) {
        busy = 0;
        throw;
    }
    if (!ok) {
        busy = 0;
        // A write the stack refused reaches the operator like a failed one.
        if (refusal.code != 0) {
            refusal.done = 1;
            CompletedWithError(true, refusal);
        }
    }
    return ok;
}

bool VnSNMPRequest2Controls::AwaitCycleInFlight() {
    if (!busy)
        return !closing_;
    // A cycle below this call on the stack cannot end before it returns.
    if (InCycle()) {
        ReportWriteNotSent(kWriteNotSent);
        return false;
    }
    {
        CycleScope scope(*this); // a close asked for meanwhile waits for the write
        QDeadlineTimer deadline(request.LongestExchange());
        while (busy && !closing_ && !deadline.hasExpired()) {
            ProcessPendingMessages();
            if (!scope.BindingAlive())
                return false;
        }
    }
    if (closing_)
        return false;
    if (busy) {
        ReportWriteNotSent(kWriteNotSent);
        return false;
    }
    return true;
}

void VnSNMPRequest2Controls::ReportWriteNotSent(const std::string &why) {
    lastOp = 1;
    ShowStatus(why);
    ShowMessage(why);
}

void VnSNMPRequest2Controls::WriteCompleted(const VnSNMPError &error) {
    CycleScope scope(*this);
    try {
        if (error.code != 0) {
            CompletedWithError(true, error);
            return;
        }
        AfterSet();
        busy = 0;
        lastOp = 1;
        VnSNMPError success = error;
        success.message = OkMessage();
        if (onSetDone)
            onSetDone(*this, success);
        else
            SetDone(success);
        if (scope.BindingAlive() && IsTable() && refreshAfterSet)
            Refresh();
    } catch (const std::exception &e) {
        if (scope.BindingAlive())
            ReportCycleException(e.what());
    }
}

void VnSNMPRequest2Controls::SetDone(const VnSNMPError &error) {
    lastOp = 1;
    if (error.code != 0 || !HasStatusTarget())
        ShowMessage(error.message);
    else
        ShowStatus(error.message);
}
