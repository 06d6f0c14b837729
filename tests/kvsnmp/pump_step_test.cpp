// The event pump against the test agent: when answers are delivered, from
// what, and that steps never nest. Timers tick only when a test fires them.
#include "tests/kvsnmp/controls_fixture.h"

#include <cstdlib>
#include <unistd.h>

using namespace ctltest;
using vcl::testing::BoxRecorder;

namespace {

// One asynchronous read of the scalar 1.3.6.1.4.1.99.3.0 and what its
// continuation saw of the pump.
struct Read {
    std::unique_ptr<KvSNMPRequest> Request = std::make_unique<KvSNMPRequest>();
    int Calls = 0;
    int32_t Code = 1;
    bool InStep = false;
    std::function<void()> Hook;

    Read() { Request->VarList = KvSNMPVarList(ScalarDefs, SVT_SV, 0); }
    bool Send(uint16_t port) {
        Request->Device.Port = port;
        bool ok = false;
        Request->GetAsync(ok, KvContinuation(Life, [this](KvSNMPError* e, KvSNMPVarList*) { Done(e); }),
                          true);
        return ok;
    }
    void Done(KvSNMPError* e) {
        ++Calls;
        Code = e->Code;
        InStep = SnmpEventProcessor->InStep();
        if (Hook) Hook();
    }
    KvLifetime Life;
};

// Blocks until an asynchronous socket has something to read, without
// delivering it.
void WaitReadable() {
    GlobalSnmp->WaitForEvents(5000);
}

class PumpTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        StartAgent();
        if (!SnmpEventProcessor->Started()) SnmpEventProcessor->Start();
    }
};

TEST_F(PumpTest, AnswerIsDeliveredOnlyInsideAStep) {
    Read read;
    ASSERT_TRUE(read.Send(Agent.port()));
    WaitReadable();
    EXPECT_EQ(read.Calls, 0) << "an answer waits for the pump";

    EXPECT_TRUE(vcl::FireTimer(SnmpEventProcessor->Timer()));
    EXPECT_EQ(read.Calls, 1);
    EXPECT_EQ(read.Code, 0);
    EXPECT_TRUE(read.InStep);
    EXPECT_FALSE(SnmpEventProcessor->InStep());
}

TEST_F(PumpTest, TimerRunsOnlyWhileCallsAreOutstanding) {
    TTimer* timer = SnmpEventProcessor->Timer();
    EXPECT_FALSE(timer->Enabled()) << "an idle session costs no timer";
    Read first, second;
    bool onInsideFirst = false;
    first.Hook = [&] {
        ASSERT_TRUE(second.Send(Agent.port()));
        onInsideFirst = timer->Enabled();
    };
    ASSERT_TRUE(first.Send(Agent.port()));
    EXPECT_TRUE(timer->Enabled()) << "a call sent from outside a step starts it";
    EXPECT_EQ(timer->Interval(), 20u);
    WaitReadable();
    EXPECT_TRUE(vcl::FireTimer(timer));
    ASSERT_EQ(first.Calls, 1);
    EXPECT_TRUE(onInsideFirst) << "no re-arming inside the step";
    EXPECT_TRUE(timer->Enabled()) << "the call sent by the continuation is outstanding";
    ASSERT_TRUE(vcl::WaitUntil([&] { return second.Calls > 0; }));
    EXPECT_FALSE(timer->Enabled()) << "nothing outstanding any more";
}

TEST_F(PumpTest, ReadableSocketRunsAStepWithoutATimerTick) {
    Read read;
    ASSERT_TRUE(read.Send(Agent.port()));
    ASSERT_TRUE(vcl::WaitUntil([&] { return read.Calls > 0; }));
    EXPECT_EQ(read.Calls, 1);
    EXPECT_TRUE(read.InStep);
}

TEST_F(PumpTest, StepsNeverNest) {
    Read first, second;
    bool secondDuringFirst = true;
    first.Hook = [&] {
        // An answer becomes readable while the continuation processes
        // messages, again and again, as a nested event loop does.
        ASSERT_TRUE(second.Send(Agent.port()));
        WaitReadable();
        for (int i = 0; i < 3; ++i)
            Application->ProcessMessages();
        vcl::FireTimer(SnmpEventProcessor->Timer());
        Application->ProcessMessages();
        secondDuringFirst = second.Calls > 0;
    };
    ASSERT_TRUE(first.Send(Agent.port()));
    ASSERT_TRUE(vcl::WaitUntil([&] { return second.Calls > 0; }));
    EXPECT_FALSE(secondDuringFirst);
    EXPECT_EQ(first.Calls, 1);
    EXPECT_EQ(second.Calls, 1);
}

// The final wait runs a step of its own, outside the pump; a continuation
// that waits in a loop of its own (a box) there must not bring the readable
// socket's watch back at every pass. The watches wait for the step's end.
TEST_F(PumpTest, FinalWaitHoldsTheWatchesWhileItsContinuationWaits) {
    Read first, second;
    bool heldInside = false, tickRan = false, heldAfterTick = false;
    int secondDuringFirst = -1;
    first.Hook = [&] {
        ASSERT_TRUE(second.Send(Agent.port()));
        WaitReadable();
        for (int i = 0; i < 3; ++i)
            Application->ProcessMessages();
        heldInside = SnmpEventProcessor->WatchesHeld();
        // A pump tick meanwhile runs no step and leaves the watches held.
        tickRan = vcl::FireTimer(SnmpEventProcessor->Timer());
        heldAfterTick = SnmpEventProcessor->WatchesHeld();
        secondDuringFirst = second.Calls;
    };
    ASSERT_TRUE(first.Send(Agent.port()));
    // The answer comes through the wait's own step, not through the pump.
    auto previous = KvProcessMessagesHook;
    KvProcessMessagesHook = nullptr;
    KvFinalWait(*first.Request);
    KvProcessMessagesHook = previous;
    EXPECT_EQ(first.Calls, 1);
    EXPECT_FALSE(first.InStep) << "delivered by the final wait, not by the pump";
    EXPECT_TRUE(heldInside);
    EXPECT_TRUE(tickRan);
    EXPECT_TRUE(heldAfterTick);
    EXPECT_EQ(secondDuringFirst, 0);
    EXPECT_FALSE(SnmpEventProcessor->WatchesHeld());
    ASSERT_TRUE(vcl::WaitUntil([&] { return second.Calls > 0; }));
    EXPECT_EQ(second.Code, 0);
}

TEST_F(PumpTest, SessionOpenedInsideAStepIsWatchedAfterIt) {
    TestAgent other;
    other.set("1.3.6.1.4.1.99.3.0", Value::OctetString("other"));
    other.start();
    Read first, second;
    first.Hook = [&] { ASSERT_TRUE(second.Send(other.port())); };
    ASSERT_TRUE(first.Send(Agent.port()));
    ASSERT_TRUE(vcl::WaitUntil([&] { return second.Calls > 0; }));
    EXPECT_EQ(second.Code, 0);
    EXPECT_EQ(second.Request->VarList.GetVar(0)->Value, "other");
}

// A walk's wait looks without sleeping only after answers that came within
// moments of the wait's start. One that was in before the wait began (the
// thread was busy for longer than the agent took) shows nothing of the
// agent: a slow one stays slow.
TEST_F(PumpTest, AnswerInBeforeTheWaitLeavesASlowAgentSlow) {
    SnmpEventProcessor->Stop(); // the test makes the waits itself
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(3)).on(PduType::GetNext).always());
    auto r = TableRequest();
    ASSERT_TRUE(r->Get());
    // The first row sends the second step, the first that is chained.
    WaitReadable();
    GlobalSnmp->ProcessEvents();
    EXPECT_EQ(r->RowCount, 1);
    // Longer than a quick answer takes, shorter than this agent's delay.
    GlobalSnmp->AwaitChained(1000);
    EXPECT_FALSE(GlobalSnmp->AwaitsQuickAnswers());
    WaitReadable();
    EXPECT_TRUE(GlobalSnmp->AwaitChained(1000));
    EXPECT_FALSE(GlobalSnmp->AwaitsQuickAnswers()) << "the answer was in before the wait";

    Agent.faults().clear();
    SnmpEventProcessor->Start();
    ASSERT_TRUE(WaitIdle(*r));
    EXPECT_EQ(r->RowCount, 3);
}

TEST_F(PumpTest, StoppedPumpDeliversNothing) {
    SnmpEventProcessor->Stop();
    Read read;
    ASSERT_TRUE(read.Send(Agent.port()));
    WaitReadable();
    Application->ProcessMessages();
    EXPECT_FALSE(vcl::FireTimer(SnmpEventProcessor->Timer()));
    EXPECT_EQ(read.Calls, 0);
    SnmpEventProcessor->Start();
    ASSERT_TRUE(vcl::WaitUntil([&] { return read.Calls > 0; }));
}

TEST_F(PumpTest, ExceptionInAContinuationGoesToTheExceptionBox) {
    BoxRecorder boxes;
    boxes.ExpectContaining("continuation failed");
    Read read;
    read.Hook = [] { throw Exception("continuation failed"); };
    ASSERT_TRUE(read.Send(Agent.port()));
    ASSERT_TRUE(vcl::WaitUntil([&] { return read.Calls > 0; }));
    ASSERT_EQ(boxes.Seen.size(), 1u);
    EXPECT_EQ(boxes.Seen[0].Kind, vcl::TBoxKind::Exception);
    EXPECT_FALSE(SnmpEventProcessor->InStep());

    Read next;
    ASSERT_TRUE(next.Send(Agent.port()));
    ASSERT_TRUE(vcl::WaitUntil([&] { return next.Calls > 0; })) << "the pump goes on";
}

TEST_F(PumpTest, StartSessionStartsThePump) {
    SnmpEventProcessor->Stop();
    const char* base = std::getenv("VQR_TEST_OUTPUT");
    std::string tmpl = std::string(base ? base : "/tmp") + "/pump.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    StartSession(tmpl);
    EXPECT_TRUE(SnmpEventProcessor->Started());
    EXPECT_FALSE(SnmpEventProcessor->Timer()->Enabled()) << "until a call is sent";
    unlink((tmpl + "/KvSNMP_PP_BootCounter").c_str());
    rmdir(tmpl.c_str());
}

} // namespace
