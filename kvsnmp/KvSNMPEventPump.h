#pragma once
// The event pump: lets the session deliver answers and time-outs of
// asynchronous requests on the GUI thread, from a 20 ms timer and as soon as
// an asynchronous socket has something to read.
#include <map>
#include <memory>

class QSocketNotifier;
class TObject;
class TTimer;

class _SnmpEventProcessor {
public:
    _SnmpEventProcessor();
    ~_SnmpEventProcessor();
    _SnmpEventProcessor(const _SnmpEventProcessor&) = delete;
    _SnmpEventProcessor& operator=(const _SnmpEventProcessor&) = delete;

    void Start();
    void Stop();
    void OnTimer(TObject* Sender);

    bool Started() const { return FStarted; }
    bool InStep() const { return FInStep; }
    TTimer* Timer() const { return FTimer.get(); }

private:
    // The pending-event step. Timer and socket watches are off while it
    // runs, so a continuation that processes messages cannot start another.
    void Step();
    void OnSocketReadable();
    // Watches exactly the asynchronous sockets the session has open now.
    void WatchSockets();
    void EnableWatches(bool enable);

    std::unique_ptr<TTimer> FTimer;
    std::map<int, QSocketNotifier*> FWatches;
    bool FStarted = false;
    bool FInStep = false;
    bool FSocketsChanged = false;
};

extern _SnmpEventProcessor* SnmpEventProcessor;

// Start-up and exit of the pump: make the one processor (its timer off until
// the session starts) and hook it into the session; undo both.
void InitSnmpEventProcessor();
void FreeSnmpEventProcessor();
