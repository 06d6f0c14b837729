/*
 * Waits for a request's exchanges to finish by pumping the message loop. The weak guard tells the
 * wait when the request's owner has been destroyed.
 */
#include "gui/RequestIdle.h"

#include "kvsnmp/KvSNMPRequest2Controls.h"
#include "kvsnmp/KvSNMPSession.h"
#include "platform/Clock.h"
#include "vcl/Forms.h"

#include <algorithm>

bool RequestHasAnswerOutstanding(const KvSNMPRequest2Controls* request) {
    return request->Busy || request->Request.Outstanding > 0;
}

bool WaitUntilRequestIdle(KvSNMPRequest2Controls* request, const std::weak_ptr<void>& guard, uint64_t boundMs) {
    const uint64_t start = GetTickCount();
    // The guard is checked before each pump because ProcessMessages can run handlers that destroy
    // the owner.
    while (!guard.expired() && RequestHasAnswerOutstanding(request)) {
        // Unsigned subtraction keeps the elapsed time right across a tick-count wraparound.
        if (boundMs != 0 && GetTickCount() - start >= boundMs) break;
        Application->ProcessMessages();
        if (guard.expired() || !RequestHasAnswerOutstanding(request)) break;
        // Sleeps until a datagram arrives or the pump is due again.
        if (GlobalSnmp) GlobalSnmp->WaitForEvents(20);
    }
    return !guard.expired();
}

uint64_t RequestExchangeBoundMs(const KvSNMPRequest2Controls* request) {
    // Negative settings clamp to 0, so the bound is at least 1000. For example, Timeout 100 with
    // Retries 2 gives 100 * 10 * 3 + 1000 = 4000 ms.
    const uint64_t timeout = uint64_t(std::max(0, request->Request.Timeout)) * 10;
    const uint64_t tries = uint64_t(std::max(0, request->Request.Retries)) + 1;
    return timeout * tries + 1000;
}

bool StopRequestAndWait(KvSNMPRequest2Controls* request, const std::weak_ptr<void>& guard) {
    // Clears Active first, so the walk ends at its next answer instead of starting another
    // exchange.
    request->Request.Active = false;
    return WaitUntilRequestIdle(request, guard, RequestExchangeBoundMs(request));
}
