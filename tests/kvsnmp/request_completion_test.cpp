// How asynchronous calls of a request end when something goes wrong around
// them: a continuation that throws during the request's deletion, a value
// that fails with a plain exception, a session closed under a pending call.
#include "kvsnmp/KvSNMPRequest.h"
#include "tests/kvsnmp/test_fixture.h"
#include "tests/support/SnmpdServer.h"
#include "tests/support/TestAgent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

using namespace vqrtest;
using kvtest::PumpUntil;
using namespace std::chrono_literals;

namespace {

const KvSNMPVarDef NameDefs[] = {
    {"1.3.6.1.2.1.1.5", "Name", displaystr, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

const auto* const Env = ::testing::AddGlobalTestEnvironment(new kvtest::SessionEnvironment);

// Every completion a continuation saw.
struct Completions {
    std::vector<KvSNMPError> Seen;
    bool Throw = false;
    KvLifetime Life;
    KvContinuation Done() {
        return KvContinuation(Life, [this](KvSNMPError* e, KvSNMPVarList*) {
            Seen.push_back(*e);
            if (Throw) throw Exception("thrown by the continuation");
        });
    }
};

std::unique_ptr<KvSNMPRequest> NameRequest(uint16_t port) {
    auto r = std::make_unique<KvSNMPRequest>();
    r->Device = {"127.0.0.1", port};
    r->Security.Version = 1;
    r->Security.ReadCommunity = "public";
    r->Security.WriteCommunity = "private";
    r->Timeout = 100;
    r->VarList = KvSNMPVarList(NameDefs, SVT_SV, 0);
    return r;
}

class RequestCompletion : public ::testing::Test {
protected:
    void SetUp() override {
        Agent.set("1.3.6.1.2.1.1.5.0", Value::OctetString("sw1"));
        Agent.start();
    }
    TestAgent Agent;
};

TEST_F(RequestCompletion, ThrowingContinuationDuringTheFinalWaitGoesToTheHandler) {
    std::vector<std::string> handled;
    auto previous = KvHandleExceptionHook;
    KvHandleExceptionHook = [&](const std::exception& e) { handled.push_back(e.what()); };
    // Answers come only through the wait itself, not through a running pump.
    auto previousMessages = KvProcessMessagesHook;
    KvProcessMessagesHook = nullptr;
    Agent.faults().add(Fault::delayBy(50ms));
    Completions c;
    c.Throw = true;
    auto r = NameRequest(Agent.port());
    bool ok = false;
    r->GetAsync(ok, c.Done(), true);
    ASSERT_TRUE(ok);
    KvFinalWait(*r); // waits for the answer; the continuation throws inside that wait
    r.reset();
    KvHandleExceptionHook = previous;
    ASSERT_EQ(c.Seen.size(), 1u);
    EXPECT_EQ(c.Seen[0].Code, 0);
    EXPECT_EQ(handled, std::vector<std::string>{"thrown by the continuation"});
    EXPECT_EQ(GlobalSnmp->PendingCalls(), 0);

    // Without a handler the exception is dropped, and the program goes on.
    auto previousHook = KvHandleExceptionHook;
    KvHandleExceptionHook = nullptr;
    Completions d;
    d.Throw = true;
    auto s = NameRequest(Agent.port());
    s->GetAsync(ok, d.Done(), true);
    ASSERT_TRUE(ok);
    KvFinalWait(*s);
    s.reset();
    KvHandleExceptionHook = previousHook;
    KvProcessMessagesHook = previousMessages;
    EXPECT_EQ(d.Seen.size(), 1u);
}

// A value reader that fails with an exception carrying no code.
class FailingReader : public KvSNMPRequest {
public:
    void StoreValue(int, const KvVb&) override { throw EConvertError("'sw1' is not a valid value"); }
};

TEST_F(RequestCompletion, ExceptionWithoutCodeIsNoSuccess) {
    FailingReader r;
    r.Device = {"127.0.0.1", Agent.port()};
    r.Security.Version = 1;
    r.Security.ReadCommunity = "public";
    r.Timeout = 100;
    r.VarList = KvSNMPVarList(NameDefs, SVT_SV, 0);
    Completions c;
    bool ok = false;
    r.GetAsync(ok, c.Done(), true);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(PumpUntil([&] { return !c.Seen.empty(); }));
    EXPECT_EQ(c.Seen[0].Code, kvUnknownError);
    EXPECT_EQ(c.Seen[0].Message, "'sw1' is not a valid value");
    EXPECT_TRUE(c.Seen[0].WalkFinished);
}

// New credentials for a v3 user close the sessions of the old ones; a call
// still pending there ends with an error its continuation sees, once.
TEST(RequestSessionClosed, PendingCallEndsWithAnErrorWhenCredentialsChange) {
    SnmpdServer snmpd;
    snmpd.start();
    const SnmpUser& u = SnmpdServer::md5User();
    auto v3 = [&](const std::string& pass) {
        auto r = NameRequest(snmpd.port());
        r->Security.Version = 3;
        r->Security.SecurityModel = 3;
        r->Security.SecurityName = u.name;
        r->Security.SecurityLevel = 2;
        r->Security.AuthProtocol = 2;
        r->Security.AuthPassword = pass;
        r->Security.PrivProtocol = 1;
        return r;
    };
    auto pending = v3(u.authPass);
    Completions c;
    bool ok = false;
    pending->GetAsync(ok, c.Done(), true);
    ASSERT_TRUE(ok);
    ASSERT_EQ(pending->Outstanding, 1);

    auto changed = v3("another-pass-phrase");
    changed->GetSync(ok, true);
    EXPECT_FALSE(ok);

    ASSERT_TRUE(PumpUntil([&] { return !c.Seen.empty(); }));
    for (int i = 0; i < 5; ++i) {
        GlobalSnmp->WaitForEvents(20);
        GlobalSnmp->ProcessEvents();
    }
    ASSERT_EQ(c.Seen.size(), 1u);
    int32_t code = 0;
    std::string message;
    TranslateStatus(KvStatus::SessionClosed, code, message);
    EXPECT_EQ(c.Seen[0].Code, code);
    EXPECT_EQ(c.Seen[0].Message, message);
    EXPECT_TRUE(c.Seen[0].WalkFinished);
    EXPECT_EQ(pending->Outstanding, 0);
}

} // namespace
