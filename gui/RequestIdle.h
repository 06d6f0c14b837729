#pragma once
// Waiting for a request's walk to end before its request object is used for
// something else: one walk per request, so a write's re-read started while
// an answer is still out would be refused.
#include <cstdint>
#include <memory>

class KvSNMPRequest2Controls;

// Whether an exchange of the request is still out.
bool RequestHasAnswerOutstanding(const KvSNMPRequest2Controls* request);

// Lets answers and time-outs in until the request has nothing outstanding,
// or until boundMs have passed (0: no bound; the request's own time-out ends
// the wait). False when guard expired meanwhile: touch nothing of its owner.
bool WaitUntilRequestIdle(KvSNMPRequest2Controls* request, const std::weak_ptr<void>& guard, uint64_t boundMs);

// The longest one exchange of the request can take: every try waits its
// time-out, and a second more for the pump and discovery.
uint64_t RequestExchangeBoundMs(const KvSNMPRequest2Controls* request);

// Clears the active flag, so a running walk ends at its next answer, and
// waits until that answer is in (at most one exchange's bound). The flag is
// left cleared. False when guard expired meanwhile.
bool StopRequestAndWait(KvSNMPRequest2Controls* request, const std::weak_ptr<void>& guard);
