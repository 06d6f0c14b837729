// The session and its 20 ms event pump for the form-bound request tests. Timers
// tick only when fired: answers reach the requests through the pump's socket
// watches, and waiting fires the pump's timer so that time-outs are noticed.
#pragma once

#include "kvsnmp/KvSNMPEventPump.h"
#include "kvsnmp/KvSNMPSession.h"
#include "tests/kvsnmp/test_fixture.h"
#include "vcl/ExtCtrls.h"
#include "vcl/TestHooks.h"

#include <gtest/gtest.h>

#include <functional>

namespace bindtest {

class PumpEnvironment : public kvtest::SessionEnvironment {
protected:
    void StartPump() override {
        vcl::SetTimersManual(true);
        if (SnmpEventProcessor) return;
        InitSnmpEventProcessor();
        SnmpEventProcessor->Start();
    }
};
inline ::testing::Environment* const PumpEnvironmentInstalled =
    ::testing::AddGlobalTestEnvironment(new PumpEnvironment);

// One pump tick, as the 20 ms timer would give it; false while a step runs.
inline bool FirePump() {
    return vcl::FireTimer(SnmpEventProcessor->Timer());
}

// Processes window messages until pred holds, giving the pump a tick on
// every round; onTick runs after each tick that happened.
inline bool PumpUntil(const std::function<bool()>& pred, const std::function<void()>& onTick = {},
                      int timeoutMs = 10000) {
    return vcl::WaitUntil(
        [&] {
            if (pred()) return true;
            if (FirePump() && onTick) onTick();
            return pred();
        },
        timeoutMs);
}

} // namespace bindtest
