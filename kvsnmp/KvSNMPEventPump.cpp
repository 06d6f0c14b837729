#include "kvsnmp/KvSNMPEventPump.h"

#include "kvsnmp/KvSNMPSession.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

#include <QSocketNotifier>

#include <algorithm>
#include <chrono>
#include <vector>

_SnmpEventProcessor* SnmpEventProcessor = nullptr;

namespace {

// How long one step may go on taking a walk's answers as they come, before
// the window gets its messages again.
constexpr std::chrono::microseconds ChainBudget{2000};

} // namespace

_SnmpEventProcessor::_SnmpEventProcessor() : FTimer(std::make_unique<TTimer>(nullptr)) {
    FTimer->SetEnabled(false);
    FTimer->SetInterval(20);
    FTimer->OnTimer = [this](TObject* sender) { OnTimer(sender); };
}

_SnmpEventProcessor::~_SnmpEventProcessor() {
    FStarted = false;
    FTimer->SetEnabled(false);
    if (GlobalSnmp) {
        GlobalSnmp->OnSocketsChanged = nullptr;
        GlobalSnmp->OnCallsPending = nullptr;
        GlobalSnmp->OnStepEnded = nullptr;
    }
    for (auto& [fd, watch] : FWatches)
        delete watch;
    FWatches.clear();
}

void _SnmpEventProcessor::Start() {
    FStarted = true;
    if (GlobalSnmp) {
        GlobalSnmp->OnSocketsChanged = [this] { WatchSockets(); };
        GlobalSnmp->OnCallsPending = [this] { UpdateTimer(); };
        GlobalSnmp->OnStepEnded = [this] { OnStepEnded(); };
    }
    WatchSockets();
    EnableWatches(true);
    UpdateTimer();
}

void _SnmpEventProcessor::Stop() {
    FStarted = false;
    FTimer->SetEnabled(false);
    EnableWatches(false);
}

void _SnmpEventProcessor::OnTimer(TObject*) {
    Step();
}

void _SnmpEventProcessor::OnSocketReadable(int fd) {
    // A readable socket stays readable until the step that runs now ends:
    // a continuation that waits in an event loop of its own would come back
    // here at once, over and over. One message-processing pass per row is
    // the common case and costs nothing; a second attempt holds the watches.
    if (FInStep && ++FNestedReads > 1) HoldWatches();
    // A step the pump did not start (a request's final wait, outside any
    // pump step, whose continuation opened a box): nothing can read the
    // socket before it ends, so the watches wait for that.
    if (!FInStep && GlobalSnmp && GlobalSnmp->InEventStep()) {
        HoldWatches();
        return;
    }
    Step(fd);
}

void _SnmpEventProcessor::HoldWatches() {
    if (FWatchesHeld) return;
    FWatchesHeld = true;
    EnableWatches(false);
}

void _SnmpEventProcessor::OnStepEnded() {
    if (FInStep || !FWatchesHeld) return; // the pump's own step lets them go in Step
    FWatchesHeld = false;
    EnableWatches(true);
}

void _SnmpEventProcessor::Step(int readableFd) {
    if (FInStep) return;
    FInStep = true;
    FNestedReads = 0;
    try {
        const auto start = std::chrono::steady_clock::now();
        if (GlobalSnmp) {
            if (readableFd >= 0) GlobalSnmp->NoteReadable(readableFd);
            GlobalSnmp->ProcessEvents();
        }
        // A walk's next answer is usually a round trip away: taken here it
        // spares the event loop a wake-up and a dispatch per row.
        while (GlobalSnmp && FStarted && !GlobalSnmp->InEventStep()) {
            const auto left = ChainBudget - (std::chrono::steady_clock::now() - start);
            if (!GlobalSnmp->AwaitChained(
                    std::chrono::duration_cast<std::chrono::microseconds>(left).count()))
                break;
            GlobalSnmp->ProcessEvents();
        }
    } catch (const std::exception& e) {
        Application->HandleException(e);
    } catch (...) {
        Application->HandleException(Exception("Unknown exception"));
    }
    FInStep = false;
    if (FSocketsChanged) WatchSockets();
    // Inside a final wait's step this one returned at once; that step's end
    // lets the watches go, not this.
    if (FWatchesHeld && !(GlobalSnmp && GlobalSnmp->InEventStep())) {
        FWatchesHeld = false;
        EnableWatches(true);
    }
    UpdateTimer();
}

void _SnmpEventProcessor::UpdateTimer() {
    if (FInStep) return; // the running step decides when it ends
    FTimer->SetEnabled(FStarted && GlobalSnmp && GlobalSnmp->HasCalls());
}

void _SnmpEventProcessor::EnableWatches(bool enable) {
    for (auto& [fd, watch] : FWatches)
        watch->setEnabled(enable && FStarted && !FWatchesHeld);
}

void _SnmpEventProcessor::WatchSockets() {
    // Sessions open and close inside continuations; the watches follow once
    // the step is over.
    if (FInStep) {
        FSocketsChanged = true;
        return;
    }
    FSocketsChanged = false;
    const std::vector<int> fds = GlobalSnmp ? GlobalSnmp->AsyncSockets() : std::vector<int>();
    for (auto it = FWatches.begin(); it != FWatches.end();) {
        if (std::find(fds.begin(), fds.end(), it->first) != fds.end()) {
            ++it;
            continue;
        }
        // The socket may already be closed: stop watching at once, and let
        // Qt delete the watch, whose signal may be the one running now.
        it->second->setEnabled(false);
        it->second->deleteLater();
        it = FWatches.erase(it);
    }
    for (int fd : fds) {
        if (FWatches.count(fd)) continue;
        auto* watch = new QSocketNotifier(fd, QSocketNotifier::Read);
        QObject::connect(watch, &QSocketNotifier::activated, watch, [this, fd] { OnSocketReadable(fd); });
        watch->setEnabled(FStarted && !FWatchesHeld);
        FWatches[fd] = watch;
    }
}

void InitSnmpEventProcessor() {
    if (SnmpEventProcessor) return;
    SnmpEventProcessor = new _SnmpEventProcessor;
    KvSnmpStartPump = [] {
        if (SnmpEventProcessor) SnmpEventProcessor->Start();
    };
    // Waiting code (a request's destructor) keeps the windows alive.
    KvProcessMessagesHook = [] { Application->ProcessMessages(); };
    KvHandleExceptionHook = [](const std::exception& e) { Application->HandleException(e); };
}

void FreeSnmpEventProcessor() {
    KvSnmpStartPump = nullptr;
    KvProcessMessagesHook = nullptr;
    KvHandleExceptionHook = nullptr;
    delete SnmpEventProcessor;
    SnmpEventProcessor = nullptr;
}
