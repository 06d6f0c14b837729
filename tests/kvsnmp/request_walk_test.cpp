// The request engine against the test agent: walks, their ends, and Sets.
#include "kvsnmp/KvSNMPRequest.h"
#include "platform/Clock.h"
#include "tests/kvsnmp/test_fixture.h"
#include "tests/support/TestAgent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace vqrtest;
using kvtest::PumpUntil;
using namespace std::chrono_literals;

namespace {

using kvtest::E;
using kvtest::TableDefs;

const auto* const Env = ::testing::AddGlobalTestEnvironment(new kvtest::SessionEnvironment);

struct Row {
    std::string Id, Name, Level;
};

// What an asynchronous call handed its continuation.
struct Outcome {
    KvSNMPError Result;
    bool Done = false;
    static void Record(void* data, KvSNMPError* e, KvSNMPVarList*) {
        auto* self = static_cast<Outcome*>(data);
        self->Result = *e;
        self->Done = true;
    }
};

class RequestTest : public ::testing::Test {
protected:
    void SetUp() override { kvtest::UseV1Defaults(50); }
    void StartAgent(bool withDataBehind = true) {
        kvtest::SetTableRows(Agent, 3);
        if (withDataBehind) Agent.set("1.3.6.1.4.1.99.2.0", Value::Integer(1));
        Agent.start();
        DefaultSNMPSettings.Device.Port = Agent.port();
    }
    std::unique_ptr<KvSNMPRequest> TableRequest(uint8_t version = 1) {
        auto r = std::make_unique<KvSNMPRequest>();
        r->Security.Version = version;
        r->VarList = KvSNMPVarList(TableDefs, MVT_FMV, 1);
        return r;
    }
    static Row RowOf(KvSNMPRequest& r) {
        return {r.VarList.GetVar(0)->Value, r.VarList.GetVar(1)->Value, r.VarList.GetVar(2)->Value};
    }
    // Blocking walk, bounded so that a walk that never ends fails the test.
    static std::vector<Row> WalkSync(KvSNMPRequest& r, bool& lastOk, int& steps) {
        std::vector<Row> rows;
        bool first = true;
        steps = 0;
        while (steps < 50) {
            ++steps;
            if (!r.GetSync(lastOk, first)) break;
            rows.push_back(RowOf(r));
            first = false;
        }
        return rows;
    }

    struct AsyncWalk {
        KvSNMPRequest* Request = nullptr;
        std::vector<Row> Rows;
        std::vector<KvSNMPError> Steps;
        bool Finished = false;

        static void Done(void* data, KvSNMPError* e, KvSNMPVarList*) {
            auto* w = static_cast<AsyncWalk*>(data);
            w->Steps.push_back(*e);
            if (e->Code != 0 || e->WalkFinished || w->Steps.size() > 50) {
                w->Finished = true;
                return;
            }
            w->Rows.push_back(RowOf(*w->Request));
            bool ok = false;
            w->Request->GetAsync(ok, &AsyncWalk::Done, w, false);
            if (!ok) w->Finished = true;
        }
        bool Run(KvSNMPRequest& r) {
            Request = &r;
            bool ok = false;
            r.GetAsync(ok, &AsyncWalk::Done, this, true);
            return ok && PumpUntil([&] { return Finished; });
        }
    };

    TestAgent Agent;
};

TEST_F(RequestTest, BlockingWalkOfThreeRows) {
    StartAgent();
    auto r = TableRequest();
    bool ok = false;
    int steps = 0;
    auto rows = WalkSync(*r, ok, steps);
    EXPECT_TRUE(ok);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].Id, std::to_string(i + 1));
        EXPECT_EQ(rows[i].Name, "port" + std::to_string(i + 1));
        EXPECT_EQ(rows[i].Level, std::to_string(10 * (i + 1)));
    }
    EXPECT_EQ(r->VarList.GetVar(1)->Value, "(NOTDONE)");
    EXPECT_EQ(r->VarList.GetVar(2)->Value, "(NOTDONE)");

    // One GETNEXT per row with every readable column, in list order.
    auto log = Agent.log();
    ASSERT_EQ(log.size(), 4u);
    const char* starts[] = {"", ".1", ".2", ".3"};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].type, PduType::GetNext);
        EXPECT_EQ(log[i].community, "public");
        ASSERT_EQ(log[i].varbinds.size(), 2u);
        EXPECT_EQ(formatOid(log[i].varbinds[0].oid), E + ".2" + starts[i]);
        EXPECT_EQ(formatOid(log[i].varbinds[1].oid), E + ".3" + starts[i]);
    }
}

TEST_F(RequestTest, AsynchronousWalkOfThreeRows) {
    StartAgent();
    auto r = TableRequest();
    AsyncWalk w;
    ASSERT_TRUE(w.Run(*r));
    ASSERT_EQ(w.Rows.size(), 3u);
    EXPECT_EQ(w.Rows[2].Name, "port3");
    EXPECT_EQ(w.Steps.back().Code, 0);
    EXPECT_TRUE(w.Steps.back().WalkFinished);
    EXPECT_EQ(r->Outstanding, 0);
}

TEST_F(RequestTest, WalkEndsOnV1NoSuchNameAndV2cEndOfMibView) {
    StartAgent(false);
    for (uint8_t version : {0, 1}) {
        SCOPED_TRACE(int(version));
        auto r = TableRequest(version);
        bool ok = false;
        int steps = 0;
        auto rows = WalkSync(*r, ok, steps);
        EXPECT_EQ(rows.size(), 3u);
        EXPECT_TRUE(ok) << "the end of a walk is no failure";
        EXPECT_EQ(r->ErrorSerial, 0);

        AsyncWalk w;
        ASSERT_TRUE(w.Run(*r));
        EXPECT_EQ(w.Rows.size(), 3u);
        EXPECT_EQ(w.Steps.back().Code, 0);
        EXPECT_EQ(w.Steps.back().Message, "Ok!");
        EXPECT_TRUE(w.Steps.back().WalkFinished);
    }
}

TEST_F(RequestTest, EmptyTableHoldsNoRowOnAnyVersion) {
    Agent.set("1.3.6.1.4.1.99.2.0", Value::Integer(1));
    Agent.start();
    DefaultSNMPSettings.Device.Port = Agent.port();
    auto r = TableRequest();
    bool ok = false;
    EXPECT_FALSE(r->GetSync(ok, true));
    EXPECT_TRUE(ok);
    Agent.remove("1.3.6.1.4.1.99.2.0");
    auto v1 = TableRequest(0);
    EXPECT_FALSE(v1->GetSync(ok, true));
    EXPECT_TRUE(ok);
}

TEST_F(RequestTest, SparseTableKeepsTheRightKeys) {
    // The name column ends one row before the level column.
    Agent.set(E + ".2.1", Value::OctetString("a"));
    Agent.set(E + ".2.2", Value::OctetString("b"));
    for (int r = 1; r <= 3; ++r)
        Agent.set(E + ".3." + std::to_string(r), Value::Integer(r));
    Agent.start();
    DefaultSNMPSettings.Device.Port = Agent.port();
    auto r = TableRequest();
    bool ok = false;
    ASSERT_TRUE(r->GetSync(ok, true));
    ASSERT_TRUE(r->GetSync(ok, false));
    ASSERT_TRUE(r->GetSync(ok, false));
    EXPECT_EQ(RowOf(*r).Id, "3");
    EXPECT_EQ(RowOf(*r).Name, "(NOTDONE)");
    EXPECT_EQ(RowOf(*r).Level, "3");
    // The ended column stays on the row read before.
    EXPECT_EQ(r->VarList.GetVar(1)->LastOid, E + ".2.2");
    EXPECT_FALSE(r->GetSync(ok, false));
    EXPECT_TRUE(ok);

    AsyncWalk w;
    ASSERT_TRUE(w.Run(*r));
    ASSERT_EQ(w.Rows.size(), 3u);
    EXPECT_EQ(w.Rows[2].Id, "3");
    EXPECT_EQ(w.Rows[2].Name, "(NOTDONE)");
}

struct FaultCase {
    const char* Name;
    std::function<Fault()> Make;
    int32_t Code; // the code of the failing step; 0 when the walk simply ends
};

TEST_F(RequestTest, MisbehavingAgentsCannotKeepAWalkGoing) {
    const FaultCase cases[] = {
        {"repeated OIDs", [] { return Fault::repeatOid().on(PduType::GetNext).always(); }, 0},
        {"decreasing OIDs", [] { return Fault::replaceOid(E + ".2.1").on(PduType::GetNext).always(); }, 0},
        {"short answers", [] { return Fault::fewerVarbinds(1).on(PduType::GetNext).always(); }, -411},
        {"error answers", [] { return Fault::error(err::genErr, 1).on(PduType::GetNext).always(); }, -105},
        // An answer with the request's own bindings reads as the v1 end.
        {"noSuchName mid-walk", [] { return Fault::noSuchName().on(PduType::GetNext).under(E + ".2.1"); }, 0},
    };
    StartAgent();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Agent.faults().clear();
        // Let the first row through so that the fault hits a walk in progress.
        auto r = TableRequest();
        bool ok = false;
        ASSERT_TRUE(r->GetSync(ok, true));
        Agent.faults().add(c.Make());
        int steps = 1;
        while (steps < 50 && r->GetSync(ok, false))
            ++steps;
        EXPECT_LE(steps, 3);
        EXPECT_EQ(ok, c.Code == 0);

        Agent.faults().clear();
        auto a = TableRequest();
        Agent.faults().add(c.Make());
        AsyncWalk w;
        ASSERT_TRUE(w.Run(*a));
        EXPECT_LE(w.Steps.size(), 3u);
        EXPECT_TRUE(w.Steps.back().WalkFinished);
        EXPECT_EQ(w.Steps.back().Code, c.Code);
    }
}

const KvSNMPVarDef SetDefs[] = {
    {" ", "Id", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.4.1.99.3.1.2", "Name", displaystr, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.4.1.99.3.1.3", "Level", integer, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.4.1.99.3.1.4", "Gateway", ipaddress, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"1.3.6.1.4.1.99.3.1.5", "Limit", guage, readwrite, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

void AddSetRow(TestAgent& agent) {
    agent.set("1.3.6.1.4.1.99.3.1.2.5", Value::OctetString("old"));
    agent.set("1.3.6.1.4.1.99.3.1.3.5", Value::Integer(1));
    agent.set("1.3.6.1.4.1.99.3.1.4.5", Value::IpAddress("0.0.0.0"));
    agent.set("1.3.6.1.4.1.99.3.1.5.5", Value::Gauge32(0));
}

TEST_F(RequestTest, SetWithColumnsSendsExactlyThoseAndRestoresAccess) {
    AddSetRow(Agent);
    StartAgent();
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        Agent.clearLog();
        KvSNMPRequest r;
        r.VarList = KvSNMPVarList(SetDefs, MVT_FMV, 1);
        const char* values[] = {"5", "uplink", "7", "10.0.0.254", "100"};
        for (int i = 0; i < 5; ++i)
            r.VarList.GetVar(i)->Value = values[i];
        r.VarList.GetVar(2)->Access |= invalid; // already left out before the Set
        std::vector<uint32_t> access;
        for (int i = 0; i < 5; ++i)
            access.push_back(r.VarList.GetVar(i)->Access);

        bool ok = false;
        if (async) {
            Outcome outcome;
            r.SetAsync(ok, &Outcome::Record, &outcome, false, "1,3", nullptr);
            ASSERT_TRUE(ok);
            ASSERT_TRUE(PumpUntil([&] { return outcome.Done; }));
            EXPECT_EQ(outcome.Result.Code, 0);
        } else {
            KvSNMPError error;
            EXPECT_FALSE(r.SetSync(ok, error, "1,3", nullptr));
            EXPECT_TRUE(ok);
        }
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(r.VarList.GetVar(i)->Access, access[i]) << i;

        auto log = Agent.log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].type, PduType::Set);
        EXPECT_EQ(log[0].community, "private");
        ASSERT_EQ(log[0].varbinds.size(), 2u);
        EXPECT_EQ(formatOid(log[0].varbinds[0].oid), "1.3.6.1.4.1.99.3.1.2.5");
        EXPECT_EQ(log[0].varbinds[0].value, Value::OctetString("uplink"));
        EXPECT_EQ(formatOid(log[0].varbinds[1].oid), "1.3.6.1.4.1.99.3.1.4.5");
        EXPECT_EQ(log[0].varbinds[1].value, Value::IpAddress("10.0.0.254"));
    }
}

TEST_F(RequestTest, WriteFormulaChangesWhatIsSentNotTheValue) {
    AddSetRow(Agent);
    StartAgent();
    KvSNMPRequest r;
    r.VarList = KvSNMPVarList(SetDefs, MVT_SV, 0);
    r.VarList.AppendOidSuffix("5");
    r.VarList.GetVar(0)->Access = readonly;
    r.VarList.GetVar(2)->Value = "7";
    r.VarList.GetVar(2)->WriteFormula = "$2*2";
    KvSNMPError error;
    bool ok = false;
    r.SetSync(ok, error, "2", nullptr);
    EXPECT_TRUE(ok) << error.Message;
    EXPECT_EQ(r.VarList.GetVar(2)->Value, "7");
    ASSERT_EQ(Agent.log().size(), 1u);
    ASSERT_EQ(Agent.log()[0].varbinds.size(), 1u);
    EXPECT_EQ(Agent.log()[0].varbinds[0].value, Value::Integer(14));
}

TEST_F(RequestTest, RefusedValuesSendNothingAndRestoreEverything) {
    StartAgent();
    KvSNMPRequest r;
    r.VarList = KvSNMPVarList(SetDefs, MVT_FMV, 1);
    const char* values[] = {"5", "uplink", "99999999999", "10.0.0.254", "100"};
    for (int i = 0; i < 5; ++i)
        r.VarList.GetVar(i)->Value = values[i];
    bool ok = false;
    KvSNMPError error;
    try {
        r.SetSync(ok, error, "1,2", nullptr);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.HelpContext, -511);
    }
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.VarList.GetVar(i)->Access & invalid, 0u) << i;
    EXPECT_EQ(Agent.pduCount(), 0u);
}

TEST_F(RequestTest, NoSuchNameOnASetIsAFailure) {
    Agent.declareReadOnly("1.3.6.1.4.1.99.3");
    StartAgent();
    KvSNMPRequest r;
    r.Security.Version = 0;
    r.VarList = KvSNMPVarList(SetDefs, MVT_FMV, 1);
    r.VarList.GetVar(0)->Value = "5";
    r.VarList.GetVar(1)->Value = "x";
    Outcome outcome;
    bool ok = false;
    r.SetAsync(ok, &Outcome::Record, &outcome, true, "1", nullptr);
    ASSERT_TRUE(PumpUntil([&] { return outcome.Done; }));
    EXPECT_EQ(outcome.Result.Code, -102);
    EXPECT_TRUE(outcome.Result.WalkFinished);
}

TEST_F(RequestTest, InactiveRequestSendsNothing) {
    StartAgent();
    auto r = TableRequest();
    r->Active = false;
    bool ok = true;
    EXPECT_FALSE(r->GetSync(ok, true));
    EXPECT_FALSE(ok);
    r->GetAsync(ok, nullptr, nullptr, true);
    EXPECT_FALSE(ok);
    KvSNMPError e;
    ok = true;
    r->SetSync(ok, e, "", nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Agent.pduCount(), 0u);
}

TEST_F(RequestTest, BadAddressRaises509BeforeSending) {
    StartAgent();
    auto r = TableRequest();
    r->Device.Address = "no.such.host.invalid";
    bool ok = false;
    try {
        r->GetSync(ok, true);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.HelpContext, -509);
    }
}

struct Counter {
    int Calls = 0;
    static void Done(void* d, KvSNMPError*, KvSNMPVarList*) { ++static_cast<Counter*>(d)->Calls; }
};

// The final wait a window runs before it is destroyed lets the answer in;
// deleting without it drops the answer unseen and does not wait.
TEST_F(RequestTest, FinalWaitLetsTheAnswerInDeletionDropsIt) {
    StartAgent();
    Agent.faults().add(Fault::delayBy(150ms));
    for (bool wait : {true, false}) {
        SCOPED_TRACE(wait);
        auto r = TableRequest();
        Counter c;
        bool ok = false;
        r->GetAsync(ok, &Counter::Done, &c, true);
        ASSERT_TRUE(ok);
        auto start = std::chrono::steady_clock::now();
        if (wait) r->FinishOutstanding();
        r.reset();
        if (wait) {
            EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
            EXPECT_EQ(c.Calls, 1);
            continue;
        }
        // A later answer on the same session marks the time the dropped one came in.
        Counter barrier;
        auto b = TableRequest();
        b->GetAsync(ok, &Counter::Done, &barrier, true);
        ASSERT_TRUE(PumpUntil([&] { return barrier.Calls == 1; }));
        EXPECT_EQ(c.Calls, 0);
    }
}

TEST_F(RequestTest, AnswerAfterTheFinalWaitIsDropped) {
    StartAgent();
    Agent.faults().add(Fault::delayBy(200ms).at(E + ".2"));
    Agent.faults().add(Fault::delayBy(400ms).at(E + ".3"));
    Counter c;
    {
        ScopedTickCount ticks;
        auto previous = KvProcessMessagesHook;
        // The first wait round uses up the whole time: the final wait gives up.
        KvProcessMessagesHook = [&] { ticks.Advance(6000); };
        auto r = TableRequest();
        r->VarList.GetVar(2)->Access = notaccess;
        bool ok = false;
        r->GetAsync(ok, &Counter::Done, &c, true);
        ASSERT_TRUE(ok);
        r->FinishOutstanding();
        r.reset();
        KvProcessMessagesHook = previous;
    }
    EXPECT_EQ(c.Calls, 0);
    // A later answer on the same session marks the time the dropped one came in.
    Counter barrier;
    auto b = TableRequest();
    b->VarList.GetVar(1)->Access = notaccess;
    bool ok = false;
    b->GetAsync(ok, &Counter::Done, &barrier, true);
    ASSERT_TRUE(PumpUntil([&] { return barrier.Calls == 1; }));
    EXPECT_EQ(c.Calls, 0);
}

} // namespace
