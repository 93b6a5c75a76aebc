#include "VnNML/VnSNMPEventPump.h"

#include "VnNML/VnSnmpStack.h"
#include "VnNML/core/VnSNMPLibrary.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <poll.h>

_SnmpEventProcessor &_SnmpEventProcessor::Instance() {
    static _SnmpEventProcessor pump;
    return pump;
}

_SnmpEventProcessor::_SnmpEventProcessor() {
    timer_.setInterval(kIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
    VnSnmpStack::Instance().SetSocketsChangedListener([this] { WatchSockets(); });
    VnSnmpStack::Instance().SetRequestQueuedListener([this] { Wake(); });
}

void _SnmpEventProcessor::Start() {
    running_ = true;
    WatchSockets();
    timer_.start();
}

void _SnmpEventProcessor::Stop() {
    running_ = false;
    timer_.stop();
    notifiers_.clear();
}

void _SnmpEventProcessor::Wake() {
    if (running_ && !timer_.isActive())
        timer_.start();
}

void _SnmpEventProcessor::Tick() {
    // Completions may open modal loops (a message box about a failed read).
    // Qt does not deliver a timer's event again while its handler runs, so
    // the timer is armed anew, under a fresh timer id, before they run: a
    // loop opened inside this tick keeps ticking, and every other request
    // keeps its time-outs and retries while the box is open.
    auto &stack = VnSnmpStack::Instance();
    timer_.start();
    stack.ProcessPendingEvents();
    // Rests once nothing is in flight; the next asynchronous send wakes it.
    if (!running_ || stack.PendingCount() == 0)
        timer_.stop();
    else if (!timer_.isActive())
        timer_.start();
}

void _SnmpEventProcessor::WatchSockets() {
    if (!timer_.isActive() && notifiers_.empty() && QCoreApplication::instance() == nullptr)
        return;
    const auto sockets = VnSnmpStack::Instance().AsyncSockets();
    std::map<int, std::unique_ptr<QSocketNotifier>> kept;
    for (int fd : sockets) {
        auto it = notifiers_.find(fd);
        if (it != notifiers_.end()) {
            kept.emplace(fd, std::move(it->second));
            continue;
        }
        auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        connect(notifier.get(), &QSocketNotifier::activated, this,
                [] { VnSnmpStack::Instance().ProcessPendingEvents(); });
        kept.emplace(fd, std::move(notifier));
    }
    notifiers_ = std::move(kept);
}

void InstallSnmpStack() {
    SetSnmpStackHooks({[] { VnSnmpStack::Instance().Open(); },
                       [](const std::string &engineId, uint32_t boots) {
                           VnSnmpStack::Instance().SetLocalEngine(engineId, boots);
                       },
                       [] { _SnmpEventProcessor::Instance().Start(); }});
}

void ProcessPendingMessages() {
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    auto &stack = VnSnmpStack::Instance();
    if (stack.PendingCount() > 0) {
        // Nothing to do until an answer arrives or a retry falls due; an
        // answer already waiting ends the wait at once. One pass of the stack
        // afterwards serves both: a walk's loop comes here once per row.
        std::vector<pollfd> fds;
        for (int fd : stack.AsyncSockets())
            fds.push_back({fd, POLLIN, 0});
        ::poll(fds.data(), fds.size(), 5);
    }
    stack.ProcessPendingEvents();
}
