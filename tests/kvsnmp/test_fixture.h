// Set-up shared by the request and form-bound tests: the global session,
// v1 settings aimed at the loopback agent, and forms that free themselves.
#pragma once

#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPSession.h"
#include "vcl/Forms.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

namespace kvtest {

// The global session, once per test program; a test program that needs the
// event pump as well starts it in StartPump.
class SessionEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        int32_t status = -1;
        GlobalSnmp = new KvSnmp(status);
        ASSERT_EQ(status, 0);
        StartPump();
    }

protected:
    virtual void StartPump() {}
};

// v1 with the usual communities on 127.0.0.1; the port is the agent's, once
// it runs.
inline void UseV1Defaults(int32_t timeoutMs) {
    DefaultSNMPSettings.Device = {"127.0.0.1", 0};
    DefaultSNMPSettings.Security = {};
    DefaultSNMPSettings.Security.Version = 1;
    DefaultSNMPSettings.Security.ReadCommunity = "public";
    DefaultSNMPSettings.Security.WriteCommunity = "private";
    DefaultSNMPSettings.Security.SecurityLevel = 1;
    DefaultSNMPSettings.Timeout = timeoutMs;
}

// Delivers the session's answers until pred holds, without the event pump.
inline bool PumpUntil(const std::function<bool()>& pred,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        GlobalSnmp->WaitForEvents(20);
        GlobalSnmp->ProcessEvents();
    }
    return true;
}

struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};
using FormPtr = std::unique_ptr<TForm, FormDeleter>;

// The code of the request error fn raised, 0 when it raised none.
inline int CodeOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const EKvSNMPError& e) {
        return e.Code();
    }
    return 0;
}

} // namespace kvtest
