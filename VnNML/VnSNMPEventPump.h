#pragma once
// The event pump: lets the SNMP stack deliver answers, retries and time-outs
// on the window thread. A 20 ms timer handles time-outs and retries; a
// readiness notifier on every asynchronous socket handles answers as soon as
// they arrive, so a table walk is paced by the agent, not by the timer. The
// timer ticks only while asynchronous requests are in flight: an idle module
// is not woken fifty times a second for nothing.

#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

#include <QSocketNotifier>

class _SnmpEventProcessor : public QObject {
    Q_OBJECT
public:
    static _SnmpEventProcessor &Instance();

    void Start();
    void Stop();
    // Started and not stopped (its timer may be resting while idle).
    bool IsRunning() const { return running_; }
    // Whether the timer is ticking now, i.e. requests are in flight.
    bool IsTicking() const { return timer_.isActive(); }

    static constexpr int kIntervalMs = 20;

private:
    _SnmpEventProcessor();
    void Tick();
    void WatchSockets();
    void Wake();

    QTimer timer_;
    bool running_ = false;
    std::map<int, std::unique_ptr<QSocketNotifier>> notifiers_;
};

// Installs the stack's part of the library start (shared session, v3 engine,
// event pump) into StartSnmpLibrary. The module calls it once before
// StartSnmpLibrary.
void InstallSnmpStack();

// Processes pending window messages and SNMP events once, waiting a little
// for SNMP answers when nothing is pending: the wait loops of the library
// (a request being destroyed, a binding waiting for its cycle) use it.
void ProcessPendingMessages();
