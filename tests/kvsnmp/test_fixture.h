// Set-up shared by the request and form-bound tests: the global session,
// v1 settings aimed at the loopback agent, a small table on the test agent,
// and forms that free themselves.
#pragma once

#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPSession.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "tests/support/TestAgent.h"
#include "vcl/Forms.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace kvtest {

// The test program's one session manager. The library hands every answer
// to the manager made last, so a second one would take the first one's.
inline KvSnmp& Snmp() {
    if (!GlobalSnmp) {
        int32_t status = -1;
        GlobalSnmp = new KvSnmp(status);
        EXPECT_EQ(status, 0);
    }
    return *GlobalSnmp;
}

// The global session, once per test program however many test files
// install it; a test program that needs the event pump as well starts it in
// StartPump.
class SessionEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Snmp();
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
    DefaultSNMPSettings.Security.Version = 0;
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

// A table on the test agent: the index Id, Name "port<r>" and Level 10 * r
// for rows r from 1.
inline const std::string E = "1.3.6.1.4.1.99.1.1";

inline const KvSNMPVarDef TableDefs[] = {
    {" ", "Id", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.99.1.1.2", "Name", displaystr, readonly, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.4.1.99.1.1.3", "Level", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

inline void SetTableRows(vqrtest::TestAgent& agent, int rows) {
    for (int r = 1; r <= rows; ++r) {
        agent.set(E + ".2." + std::to_string(r), vqrtest::Value::OctetString("port" + std::to_string(r)));
        agent.set(E + ".3." + std::to_string(r), vqrtest::Value::Integer(10 * r));
    }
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
