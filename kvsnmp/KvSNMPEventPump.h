#pragma once
// The event pump: lets the session deliver answers and time-outs of
// asynchronous requests on the GUI thread, as soon as an asynchronous socket
// has something to read, and from a 20 ms timer that runs only while calls
// are outstanding (it serves their time-outs and retries).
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
    // The socket watches are off until the running step ends.
    bool WatchesHeld() const { return FWatchesHeld; }

private:
    // The pending-event step. It never nests: an attempt from inside a
    // continuation (one that processes messages) returns at once.
    // readableFd: a socket the caller has just seen readable, or -1.
    void Step(int readableFd = -1);
    void OnSocketReadable(int fd);
    void HoldWatches();
    // A step ended; one the pump did not run (a request's final wait) lets
    // the held watches go here.
    void OnStepEnded();
    // Watches exactly the asynchronous sockets the session has open now.
    void WatchSockets();
    void EnableWatches(bool enable);
    // The timer runs while the pump is started and a call is outstanding.
    void UpdateTimer();

    std::unique_ptr<TTimer> FTimer;
    std::map<int, QSocketNotifier*> FWatches;
    bool FStarted = false;
    bool FInStep = false;
    bool FSocketsChanged = false;
    int FNestedReads = 0;      // readable-socket attempts inside the running step
    bool FWatchesHeld = false; // switched off inside the step, back on when it ends
};

extern _SnmpEventProcessor* SnmpEventProcessor;

// Start-up and exit of the pump: make the one processor (its timer off until
// the session starts) and hook it into the session; undo both.
void InitSnmpEventProcessor();
void FreeSnmpEventProcessor();
