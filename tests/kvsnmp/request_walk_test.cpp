// The request engine against the test agent: walks, their ends, and Sets.
#include "kvsnmp/KvSNMPRequest.h"
#include "platform/Clock.h"
#include "tests/kvsnmp/test_fixture.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/TestAgent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

using namespace vqrtest;
using kvtest::PumpUntil;
using namespace std::chrono_literals;

namespace {

using kvtest::E;
using kvtest::TableDefs;

// Registers the shared session environment with gtest for the whole test program; gtest takes
// ownership of it.
const auto* const Env = ::testing::AddGlobalTestEnvironment(new kvtest::SessionEnvironment);

// One row of TableDefs as the tests read it: variable 0 as Id, 1 as Name and 2 as Level.
struct Row {
    std::string Id, Name, Level;
};

// What an asynchronous call handed its continuation.
struct Outcome {
    KvSNMPError Result;
    bool Done = false;
    KvLifetime Life;
    // The continuation copies the error record it is handed and sets Done; tests pump events until
    // Done turns true.
    KvContinuation Record() {
        return KvContinuation(Life, [this](KvSNMPError* e, KvSNMPVarList*) {
            Result = *e;
            Done = true;
        });
    }
};

class RequestTest : public ::testing::Test {
protected:
    // A blocking GET answered: whatever was sent before it has reached the agent.
    static void Barrier() {
        // A blocking GET of row 1 (suffix "1" on a single-value list). It adds exactly one entry
        // to the agent's log, which later counts allow for.
        KvSNMPRequest r;
        r.VarList = KvSNMPVarList(TableDefs, MVT_SV, 1);
        r.VarList.AppendOidSuffix("1");
        bool ok = false;
        r.GetSync(ok, true);
        EXPECT_TRUE(ok);
    }
    // Each test starts from the v1 defaults that UseV1Defaults sets.
    void SetUp() override { kvtest::UseV1Defaults(50); }
    // withDataBehind puts a scalar after the table, so a GETNEXT past the last row lands on it
    // instead of at the end of the view. The final line points the default device at this agent's
    // port.
    void StartAgent(bool withDataBehind = true) {
        kvtest::SetTableRows(Agent, 3);
        if (withDataBehind) Agent.set("1.3.6.1.4.1.99.2.0", Value::Integer(1));
        Agent.start();
        DefaultSNMPSettings.Device.Port = Agent.port();
    }
    // The version of the defaults (v1) unless one is given.
    std::unique_ptr<KvSNMPRequest> TableRequest(std::optional<uint8_t> version = std::nullopt) {
        // Built on the heap so tests can destroy the request at a chosen moment with reset().
        auto r = std::make_unique<KvSNMPRequest>();
        if (version) r->Security.Version = *version;
        r->VarList = KvSNMPVarList(TableDefs, MVT_FMV, 1);
        return r;
    }
    static Row RowOf(KvSNMPRequest& r) {
        return {r.VarList.GetVar(0)->Value, r.VarList.GetVar(1)->Value, r.VarList.GetVar(2)->Value};
    }
    // The blocking walk, bounded so that a walk that never ends fails the test.
    static std::vector<Row> WalkSync(KvSNMPRequest& r, bool& lastOk) {
        std::vector<Row> rows;
        r.Walk(lastOk, [&] {
            rows.push_back(RowOf(r));
            return rows.size() < 50;
        });
        return rows;
    }

    // The asynchronous walk: its rows and its end.
    struct AsyncWalk {
        std::vector<Row> Rows;
        KvSNMPError End;
        bool Finished = false;
        KvLifetime Life;

        bool Start(KvSNMPRequest& r) {
            // The first continuation runs once per row and the second once at the end.
            return r.StartWalk(KvContinuation(Life,
                                              [this, &r](KvSNMPError*, KvSNMPVarList*) {
                                                  Rows.push_back(RowOf(r));
                                                  // Clearing Active past 50 rows stops a walk that
                                                  // would not end; the row count then fails the test.
                                                  if (Rows.size() > 50) r.Active = false;
                                              }),
                               KvContinuation(Life, [this](KvSNMPError* e, KvSNMPVarList*) {
                                   End = *e;
                                   Finished = true;
                               }));
        }
        // False if the walk was refused or PumpUntil gave up before the end continuation ran.
        bool Run(KvSNMPRequest& r) { return Start(r) && PumpUntil([&] { return Finished; }); }
    };

    TestAgent Agent;
};

// Three rows, then the walk ends. Four GETNEXTs go out: the first starts at the bare columns and
// each later one goes on from the last row read. The fourth is answered beyond the table, which
// ends the walk.
TEST_F(RequestTest, BlockingWalkOfThreeRows) {
    StartAgent();
    auto r = TableRequest();
    bool ok = false;
    auto rows = WalkSync(*r, ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].Id, std::to_string(i + 1));
        EXPECT_EQ(rows[i].Name, "port" + std::to_string(i + 1));
        EXPECT_EQ(rows[i].Level, std::to_string(10 * (i + 1)));
    }
    // After the end the columns hold "(NOTDONE)" and not the last row's values.
    EXPECT_EQ(r->VarList.GetVar(1)->Value, "(NOTDONE)");
    EXPECT_EQ(r->VarList.GetVar(2)->Value, "(NOTDONE)");

    // One GETNEXT per row with every readable column, in list order.
    auto log = Agent.log();
    ASSERT_EQ(log.size(), 4u);
    const char* starts[] = {"", ".1", ".2", ".3"};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].type, PduType::GetNext);
        EXPECT_EQ(log[i].version, Version::V1);
        EXPECT_EQ(log[i].community, "public");
        ASSERT_EQ(log[i].varbinds.size(), 2u);
        EXPECT_EQ(formatOid(log[i].varbinds[0].oid), E + ".2" + starts[i]);
        EXPECT_EQ(formatOid(log[i].varbinds[1].oid), E + ".3" + starts[i]);
    }
}

// At the end nothing is outstanding and Walking() is false, so the request is free for another
// call.
TEST_F(RequestTest, AsynchronousWalkOfThreeRows) {
    StartAgent();
    auto r = TableRequest();
    AsyncWalk w;
    ASSERT_TRUE(w.Run(*r));
    ASSERT_EQ(w.Rows.size(), 3u);
    EXPECT_EQ(w.Rows[2].Name, "port3");
    EXPECT_EQ(w.End.Code, 0);
    EXPECT_TRUE(w.End.WalkFinished);
    EXPECT_EQ(r->Outstanding, 0);
    EXPECT_FALSE(r->Walking());
}

// Two walks of the same columns at once, on two agents with other rows,
// versions and communities: the session keeps the names, bindings and calls
// of one answer for the next, whichever agent it comes from, so each walk
// must still send exactly its own steps and show exactly its own rows.
TEST_F(RequestTest, TwoWalksAtOnceKeepToTheirOwnAgents) {
    // Agent gets three rows now; SetTableRows below raises that to nine.
    StartAgent();
    TestAgent other;
    other.setCommunities("other-r", "other-w");
    // The other agent holds only even instances 2 to 24, so its steps differ from Agent's at every
    // row.
    for (int r = 2; r <= 24; r += 2) {
        other.set(E + ".2." + std::to_string(r), Value::OctetString("b" + std::to_string(r)));
        other.set(E + ".3." + std::to_string(r), Value::Integer(1000 + r));
    }
    // A name cell past the last level cell, so the level column ends one step before the name
    // column on this agent.
    other.set(E + ".2.100", Value::OctetString("beyond the level column"));
    other.start();
    // The table grows to nine rows after Agent has started; the walks see all nine.
    kvtest::SetTableRows(Agent, 9);

    auto a = TableRequest();
    // Version 1 here shows up as Version::V2c in the other agent's log.
    auto b = TableRequest(1);
    b->Device.Port = other.port();
    b->Security.ReadCommunity = "other-r";
    AsyncWalk wa, wb;
    // Both walks start before any pumping, so their steps and answers interleave on the shared
    // session.
    ASSERT_TRUE(wa.Start(*a));
    ASSERT_TRUE(wb.Start(*b));
    ASSERT_TRUE(PumpUntil([&] { return wa.Finished && wb.Finished; }));

    std::vector<Row> rowsA, rowsB;
    for (int r = 1; r <= 9; ++r)
        rowsA.push_back({std::to_string(r), "port" + std::to_string(r), std::to_string(10 * r)});
    for (int r = 2; r <= 24; r += 2)
        rowsB.push_back({std::to_string(r), "b" + std::to_string(r), std::to_string(1000 + r)});
    // The other agent's name column goes on past its last level: that row
    // comes with its level not read.
    rowsB.push_back({"100", "beyond the level column", "(NOTDONE)"});
    struct Case {
        const char* What;
        const AsyncWalk& W;
        const std::vector<Row>& Rows;
        std::vector<ReceivedPdu> Log;
        Version V;
        const char* Community;
        std::vector<std::string> Steps; // the instance each step with both columns goes on from
        std::string Alone;              // the name column's step once the level column ended, if any
    };
    // Each list starts with "", the first step at the bare columns, followed by one entry per row
    // read.
    std::vector<std::string> stepsA{""}, stepsB{""};
    for (int r = 1; r <= 9; ++r)
        stepsA.push_back("." + std::to_string(r));
    for (int r = 2; r <= 24; r += 2)
        stepsB.push_back("." + std::to_string(r));
    // Agent's two columns end together, so its log has no single-column step. On the other agent,
    // the name column goes on alone from .100 once the level column has ended.
    const Case cases[] = {
        {"v1 agent", wa, rowsA, Agent.log(), Version::V1, "public", stepsA, ""},
        {"v2c agent", wb, rowsB, other.log(), Version::V2c, "other-r", stepsB, E + ".2.100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ASSERT_EQ(c.W.Rows.size(), c.Rows.size());
        for (size_t i = 0; i < c.Rows.size(); ++i) {
            EXPECT_EQ(c.W.Rows[i].Id, c.Rows[i].Id) << i;
            EXPECT_EQ(c.W.Rows[i].Name, c.Rows[i].Name) << i;
            EXPECT_EQ(c.W.Rows[i].Level, c.Rows[i].Level) << i;
        }
        EXPECT_EQ(c.W.End.Code, 0);
        EXPECT_TRUE(c.W.End.WalkFinished);
        // One PDU per step with both columns, plus one if a column went on alone.
        ASSERT_EQ(c.Log.size(), c.Steps.size() + (c.Alone.empty() ? 0 : 1));
        for (size_t i = 0; i < c.Log.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(c.Log[i].type, PduType::GetNext);
            EXPECT_EQ(c.Log[i].version, c.V);
            EXPECT_EQ(c.Log[i].community, c.Community);
            // The first Steps.size() entries carry both columns; anything past them is the lone
            // name-column step.
            if (i < c.Steps.size()) {
                ASSERT_EQ(c.Log[i].varbinds.size(), 2u);
                EXPECT_EQ(formatOid(c.Log[i].varbinds[0].oid), E + ".2" + c.Steps[i]);
                EXPECT_EQ(formatOid(c.Log[i].varbinds[1].oid), E + ".3" + c.Steps[i]);
            } else {
                ASSERT_EQ(c.Log[i].varbinds.size(), 1u);
                EXPECT_EQ(formatOid(c.Log[i].varbinds[0].oid), c.Alone);
            }
        }
    }
}

// Nothing lies behind the table, so the walk's end comes from the agent's error answer: noSuchName
// for version 0 and endOfMibView for version 1. The same request is then walked again
// asynchronously.
TEST_F(RequestTest, WalkEndsOnV1NoSuchNameAndV2cEndOfMibView) {
    StartAgent(false);
    for (uint8_t version : {0, 1}) {
        SCOPED_TRACE(int(version));
        auto r = TableRequest(version);
        bool ok = false;
        auto rows = WalkSync(*r, ok);
        EXPECT_EQ(rows.size(), 3u);
        EXPECT_TRUE(ok) << "the end of a walk is no failure";
        // Reaching the end does not count as an error, so ErrorSerial stays 0.
        EXPECT_EQ(r->ErrorSerial, 0);

        AsyncWalk w;
        ASSERT_TRUE(w.Run(*r));
        EXPECT_EQ(w.Rows.size(), 3u);
        EXPECT_EQ(w.End.Code, 0);
        EXPECT_EQ(w.End.Message, "Ok!");
        EXPECT_TRUE(w.End.WalkFinished);
    }
}

// Nothing behind the table: a v1 agent answers the level column's step
// beyond its last row with noSuchName while the name column still has a
// row. That column ends; the name column's row still comes.
TEST_F(RequestTest, V1ColumnAtTheEndOfTheViewEndsAlone) {
    // Names for rows 1 to 3 and a level for row 1 only, with nothing after the table.
    for (int r = 1; r <= 3; ++r)
        Agent.set(E + ".2." + std::to_string(r), Value::OctetString("port" + std::to_string(r)));
    Agent.set(E + ".3.1", Value::Integer(10));
    Agent.start();
    DefaultSNMPSettings.Device.Port = Agent.port();
    const std::vector<Row> expected = {
        {"1", "port1", "10"}, {"2", "port2", "(NOTDONE)"}, {"3", "port3", "(NOTDONE)"}};
    // The same table is walked blocking first and then asynchronously, and both must give the same
    // rows.
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        auto r = TableRequest();
        std::vector<Row> rows;
        if (async) {
            AsyncWalk w;
            ASSERT_TRUE(w.Run(*r));
            EXPECT_EQ(w.End.Code, 0);
            rows = w.Rows;
        } else {
            bool ok = false;
            rows = WalkSync(*r, ok);
            EXPECT_TRUE(ok);
        }
        ASSERT_EQ(rows.size(), expected.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Id, expected[i].Id);
            EXPECT_EQ(rows[i].Name, expected[i].Name);
            EXPECT_EQ(rows[i].Level, expected[i].Level);
        }
    }
}

// Default-version request with a scalar behind the table: GetSync returns false, since no row
// came, while ok stays true, since nothing failed.
TEST_F(RequestTest, EmptyTableHoldsNoRowOnAnyVersion) {
    Agent.set("1.3.6.1.4.1.99.2.0", Value::Integer(1));
    Agent.start();
    DefaultSNMPSettings.Device.Port = Agent.port();
    auto r = TableRequest();
    bool ok = false;
    EXPECT_FALSE(r->GetSync(ok, true));
    EXPECT_TRUE(ok);
    // With the scalar gone, an explicit version 0 request meets the end of the view on its first
    // step, and still gets no row and no failure.
    Agent.remove("1.3.6.1.4.1.99.2.0");
    auto v1 = TableRequest(0);
    EXPECT_FALSE(v1->GetSync(ok, true));
    EXPECT_TRUE(ok);
}

// The first GetSync call passes true and starts the walk; the later calls pass false and go on
// from the last row.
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
    // A fourth step finds the end: false for no row, with ok still true.
    EXPECT_FALSE(r->GetSync(ok, false));
    EXPECT_TRUE(ok);

    // StartWalk on the same request starts again from the top; the walk ends in the same place.
    AsyncWalk w;
    ASSERT_TRUE(w.Run(*r));
    ASSERT_EQ(w.Rows.size(), 3u);
    EXPECT_EQ(w.Rows[2].Id, "3");
    EXPECT_EQ(w.Rows[2].Name, "(NOTDONE)");
}

// Four integer columns, each row holding a random part of them; rows in
// which no column has a cell do not exist.
const std::string S = "1.3.6.1.4.1.99.5.1";
// Variable 0 has no column of its own and is not accessible; the test below expects it to hold
// each row's instance.
const KvSNMPVarDef SparseDefs[] = {
    {" ", "Id", integer, notaccess},
    {"1.3.6.1.4.1.99.5.1.2", "A", integer, readonly},
    {"1.3.6.1.4.1.99.5.1.3", "B", integer, readonly},
    {"1.3.6.1.4.1.99.5.1.4", "C", integer, readonly},
    {"1.3.6.1.4.1.99.5.1.5", "D", integer, readonly},
    {nullptr, nullptr, 0, 0},
};

// snmpwalk's view of the columns: instance -> cells, "(NOTDONE)" where a
// column has no cell.
std::map<int, std::vector<std::string>> SnmpwalkRows(uint16_t port) {
    // Runs net-snmp's snmpwalk over each column with version 1 and keeps the lines that read
    // ".<column>.<instance> = INTEGER: <value>".
    std::map<int, std::vector<std::string>> rows;
    for (int col = 2; col <= 5; ++col) {
        ToolTarget t;
        t.port = port;
        t.version = "1";
        const std::string column = S + "." + std::to_string(col);
        ProcessResult r = runNetSnmp("snmpwalk", t, {column});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::istringstream in(r.out);
        std::string line;
        while (std::getline(in, line)) {
            const std::string head = "." + column + ".";
            const size_t eq = line.find(" = INTEGER: ");
            // rfind(head, 0) is 0 only when the line starts with head; other lines and non-integer
            // lines are skipped.
            if (line.rfind(head, 0) != 0 || eq == std::string::npos) continue;
            const int instance = std::stoi(line.substr(head.size(), eq - head.size()));
            auto& cells = rows[instance];
            // Grows a new row to four cells, each "(NOTDONE)" until its column has a cell; for a
            // row already seen, resize does nothing.
            cells.resize(4, "(NOTDONE)");
            // eq + 12 skips " = INTEGER: ", which is twelve characters, and leaves only the value.
            cells[size_t(col - 2)] = line.substr(eq + 12);
        }
    }
    return rows;
}

TEST_F(RequestTest, SparseTablesGiveEveryRowItsOwnCells) {
    // A fixed seed, so the same sparse table is built on every run.
    std::mt19937 random(39);
    for (int row = 1; row <= 12; ++row) {
        // Every row has at least one cell; the others are left out at random.
        const int keep = 1 + int(random() % 4);
        for (int col = 2; col <= 5; ++col)
            if (col - 2 == keep - 1 || random() % 3 == 0)
                Agent.set(S + "." + std::to_string(col) + "." + std::to_string(row * 3),
                          Value::Integer(row * 100 + col));
    }
    // A scalar behind the table, so the last steps run past it and do not reach the end of the
    // view.
    Agent.set("1.3.6.1.4.1.99.6.0", Value::Integer(0));
    Agent.start();
    DefaultSNMPSettings.Device.Port = Agent.port();
    // snmpwalk's view is the reference. The map keeps instances in ascending order, which is the
    // order the walk must show its rows in.
    const auto expected = SnmpwalkRows(Agent.port());
    ASSERT_EQ(expected.size(), 12u);

    // Both versions in both modes, with the log cleared each time, so the version check below sees
    // only this walk's PDUs.
    for (uint8_t version : {0, 1}) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(std::string(version ? "v2c " : "v1 ") + (async ? "asynchronous" : "blocking"));
            Agent.clearLog();
            KvSNMPRequest r;
            r.Security.Version = version;
            r.VarList = KvSNMPVarList(SparseDefs, MVT_FMV, 1);
            std::vector<std::vector<std::string>> rows;
            auto take = [&] {
                std::vector<std::string> cells;
                for (int i = 0; i < 5; ++i)
                    cells.push_back(r.VarList.GetVar(i)->Value);
                rows.push_back(cells);
            };
            if (async) {
                KvLifetime life;
                bool done = false;
                KvSNMPError end;
                ASSERT_TRUE(r.StartWalk(KvContinuation(life, [&](KvSNMPError*, KvSNMPVarList*) { take(); }),
                                        KvContinuation(life, [&](KvSNMPError* e, KvSNMPVarList*) {
                                            end = *e;
                                            done = true;
                                        })));
                ASSERT_TRUE(PumpUntil([&] { return done; }));
                EXPECT_EQ(end.Code, 0);
            } else {
                bool ok = false;
                r.Walk(ok, [&] {
                    take();
                    return rows.size() < 50;
                });
                EXPECT_TRUE(ok);
            }
            ASSERT_EQ(rows.size(), expected.size());
            size_t n = 0;
            for (const auto& [instance, cells] : expected) {
                SCOPED_TRACE(instance);
                // Variable 0 must hold the row's instance, and each column its own cell or
                // "(NOTDONE)".
                EXPECT_EQ(rows[n][0], std::to_string(instance));
                for (size_t c = 0; c < 4; ++c)
                    EXPECT_EQ(rows[n][c + 1], cells[c]) << SparseDefs[c + 1].Label;
                ++n;
            }
            for (const auto& pdu : Agent.log())
                EXPECT_EQ(int(pdu.version), int(version));
        }
    }
}

// Three scalars of one group: 7, "sw" and 3.
const std::string G = "1.3.6.1.4.1.99.7";
// Three readable scalars .1 to .3 under G; the test below sets them on the agent to 7, "sw" and 3.
const KvSNMPVarDef ScalarDefs[] = {
    {"1.3.6.1.4.1.99.7.1", "Units", integer, readonly},
    {"1.3.6.1.4.1.99.7.2", "Name", displaystr, readonly},
    {"1.3.6.1.4.1.99.7.3", "Level", integer, readonly},
    {nullptr, nullptr, 0, 0},
};

// An answer that does not fit the request it answers: what the read keeps
// and how it ends. Table cases misbehave from the walk's second step on
// (the one asking the name and level columns at row 1), or from the first
// with `From1`; scalar cases read the group once.
struct HostileCase {
    const char* Name;
    bool Scalars;
    uint8_t Version;
    std::function<std::vector<Fault>()> Make;
    std::vector<Row> Rows;
    int32_t Code; // the code of the end; 0 when the read simply ends
    size_t Pdus;  // every request the agent received, each asked once
};

TEST_F(RequestTest, HostileAnswersAreCheckedAgainstTheirRequests) {
    // N is the name column and L the level column of TableDefs.
    const std::string N = E + ".2", L = E + ".3";
    const Row r1{"1", "port1", "10"}, r2{"2", "port2", "20"}, r3{"3", "port3", "30"};
    const Row scalars{"7", "sw", "3"};
    // The codes the request reports for these answers, named for the cases below.
    const int32_t invalidPdu = -411, noSuchName = -102, genErr = -105;
    // at2 attaches the fault to GETNEXTs under N.1, which is the walk's second step, the one going
    // on from row 1.
    auto at2 = [N](Fault f) { return std::vector<Fault>{f.on(PduType::GetNext).under(N + ".1")}; };
    auto always2 = [N](Fault f) {
        return std::vector<Fault>{f.on(PduType::GetNext).under(N + ".1").always()};
    };
    auto onGet = [](Fault f) { return std::vector<Fault>{f.on(PduType::Get)}; };
    // Each case is run blocking and asynchronously against a fresh request. The rows are those
    // shown before the read stopped, and Pdus counts the agent's log without the barrier's GET.
    const HostileCase cases[] = {
        // Count: one binding more or fewer than asked is no answer to the step.
        {"one binding more, v1",
         false,
         0,
         [&] { return at2(Fault::extraVarbind(N + ".9", Value::OctetString("made-up"))); },
         {r1},
         invalidPdu,
         2},
        {"one binding more, v2c",
         false,
         1,
         [&] { return at2(Fault::extraVarbind(L + ".9", Value::Integer(99))); },
         {r1},
         invalidPdu,
         2},
        {"one binding more on the last step",
         false,
         1,
         [&] {
             // The step from row 3 gets a made-up binding: rows 1 to 3 are already shown, and the
             // fourth PDU fails.
             return std::vector<Fault>{Fault::extraVarbind(N + ".9", Value::OctetString("made-up"))
                                           .on(PduType::GetNext)
                                           .under(N + ".3")};
         },
         {r1, r2, r3},
         invalidPdu,
         4},
        {"one binding fewer",
         false,
         0,
         [&] { return always2(Fault::fewerVarbinds(1)); },
         {r1},
         invalidPdu,
         2},
        {"no bindings", false, 1, [&] { return at2(Fault::fewerVarbinds(0)); }, {r1}, invalidPdu, 2},
        // Order and place: a binding before the OID it answers, or in another
        // column, is never a cell of the column asked.
        {"bindings in reverse order",
         false,
         1,
         [&] { return at2(Fault::reverseVarbinds()); },
         {r1},
         invalidPdu,
         2},
        {"backward OID",
         false,
         0,
         [&] { return std::vector<Fault>{Fault::replaceOid(N + ".1").on(PduType::GetNext).under(N + ".2")}; },
         {r1, r2},
         invalidPdu,
         3},
        {"every column backward from the start",
         false,
         1,
         [] { return std::vector<Fault>{Fault::replaceOid(E + ".2.1").on(PduType::GetNext).always()}; },
         {},
         invalidPdu,
         1},
        // The same OID again ends that column for the rest of the walk.
        {"repeated OID",
         false,
         0,
         [&] { return at2(Fault::repeatOid()); },
         {r1, {"2", "(NOTDONE)", "20"}, {"3", "(NOTDONE)", "30"}},
         0,
         4},
        {"repeated OIDs",
         false,
         1,
         [&] { return always2(Fault::repeatOid()); },
         {r1, {"2", "(NOTDONE)", "20"}, {"3", "(NOTDONE)", "30"}},
         0,
         4},
        {"OID outside the column",
         false,
         0,
         [&] { return at2(Fault::replaceOid("1.3.6.1.4.1.99.9.1")); },
         {r1, {"2", "(NOTDONE)", "20"}, {"3", "(NOTDONE)", "30"}},
         0,
         4},
        {"endOfMibView at one column",
         false,
         1,
         [&] { return std::vector<Fault>{Fault::endOfMibView().on(PduType::GetNext).at(N + ".1")}; },
         {r1, {"2", "(NOTDONE)", "20"}, {"3", "(NOTDONE)", "30"}},
         0,
         4},
        // Error answers and their index.
        {"genErr", false, 1, [&] { return always2(Fault::error(err::genErr, 1)); }, {r1}, genErr, 2},
        {"genErr, index past the end",
         false,
         1,
         [&] { return at2(Fault::errorWithIndex(err::genErr, 3)); },
         {r1},
         genErr,
         2},
        // v1 noSuchName naming one of the bindings sent, which come back as
        // they were: that column is at the end of the view, the others go on.
        {"v1 noSuchName at the name column",
         false,
         0,
         [&] { return at2(Fault::noSuchName()); },
         {r1, {"2", "(NOTDONE)", "20"}, {"3", "(NOTDONE)", "30"}},
         0,
         5},
        {"v1 noSuchName at the level column",
         false,
         0,
         [&] { return at2(Fault::errorWithIndex(err::noSuchName, 2)); },
         {r1, {"2", "port2", "(NOTDONE)"}, {"3", "port3", "(NOTDONE)"}},
         0,
         5},
        // ... naming none of them, or with other bindings: a failure.
        {"v1 noSuchName, index 0",
         false,
         0,
         [&] { return at2(Fault::errorWithIndex(err::noSuchName, 0)); },
         {r1},
         noSuchName,
         2},
        {"v1 noSuchName, index past the end",
         false,
         0,
         [&] { return at2(Fault::errorWithIndex(err::noSuchName, 3)); },
         {r1},
         noSuchName,
         2},
        {"v1 noSuchName, index 0 on the first step",
         false,
         0,
         [&] { return std::vector<Fault>{Fault::errorWithIndex(err::noSuchName, 0).on(PduType::GetNext)}; },
         {},
         noSuchName,
         1},
        {"v1 noSuchName with bindings not asked for",
         false,
         0,
         [&] {
             return std::vector<Fault>{Fault::noSuchName().on(PduType::GetNext).under(N + ".1"),
                                       Fault::replaceOid(N + ".2").on(PduType::GetNext).under(N + ".1")};
         },
         {r1},
         noSuchName,
         2},
        {"v2c noSuchName, index 0",
         false,
         1,
         [&] { return at2(Fault::errorWithIndex(err::noSuchName, 0)); },
         {r1},
         noSuchName,
         2},
        // A GET is answered for exactly the OIDs asked, in their order.
        {"scalars in reverse order",
         true,
         1,
         [&] { return onGet(Fault::reverseVarbinds()); },
         {},
         invalidPdu,
         1},
        {"scalars with one binding more",
         true,
         0,
         [&] { return onGet(Fault::extraVarbind(G + ".4.0", Value::Integer(1))); },
         {},
         invalidPdu,
         1},
        {"scalars with one binding fewer",
         true,
         1,
         [&] { return onGet(Fault::fewerVarbinds(2)); },
         {},
         invalidPdu,
         1},
        {"scalar for another OID",
         true,
         0,
         [&] { return std::vector<Fault>{Fault::replaceOid(G + ".9.0").on(PduType::Get).at(G + ".2.0")}; },
         {},
         invalidPdu,
         1},
        {"scalars, v1 noSuchName, index 0",
         true,
         0,
         [&] { return onGet(Fault::errorWithIndex(err::noSuchName, 0)); },
         {},
         noSuchName,
         1},
        {"scalars answered as asked", true, 1, [] { return std::vector<Fault>{}; }, {scalars}, 0, 1},
    };
    // The scalars are set after start; the agent is still given them before any request.
    StartAgent();
    Agent.set(G + ".1.0", Value::Integer(7));
    Agent.set(G + ".2.0", Value::OctetString("sw"));
    Agent.set(G + ".3.0", Value::Integer(3));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        for (bool async : {false, true}) {
            SCOPED_TRACE(async ? "asynchronous" : "blocking");
            // Faults are cleared on every run so that no fault from an earlier case or mode is
            // left in place.
            Agent.faults().clear();
            for (Fault f : c.Make())
                Agent.faults().add(f);
            Agent.clearLog();
            auto r = TableRequest(c.Version);
            // Scalar cases replace the table list with the scalar list; walking it gives at most
            // one row, read with a GET.
            if (c.Scalars) r->VarList = KvSNMPVarList(ScalarDefs, SVT_SV, 0);
            std::vector<Row> rows;
            int32_t code = 0;
            if (async) {
                AsyncWalk w;
                ASSERT_TRUE(w.Run(*r));
                EXPECT_TRUE(w.End.WalkFinished);
                rows = w.Rows;
                code = w.End.Code;
                if (c.Code != 0) {
                    EXPECT_EQ(w.End.Message, KvErrorMessage(c.Code));
                }
            } else {
                std::vector<KvSNMPError> errors;
                // OnError collects every report of the blocking walk; one failure must give
                // exactly one report.
                r->OnError = [&](KvSNMPRequest*, KvSNMPError* e) { errors.push_back(*e); };
                bool ok = false;
                rows = WalkSync(*r, ok);
                EXPECT_EQ(ok, c.Code == 0);
                EXPECT_LE(errors.size(), 1u) << "one failure, one report";
                code = errors.empty() ? 0 : errors.back().Code;
                // ErrorSerial counts failures: one for a failed read and none for a read that
                // simply ended.
                EXPECT_EQ(r->ErrorSerial, c.Code == 0 ? 0 : 1);
            }
            EXPECT_EQ(code, c.Code);
            ASSERT_EQ(rows.size(), c.Rows.size());
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].Id, c.Rows[i].Id) << i;
                EXPECT_EQ(rows[i].Name, c.Rows[i].Name) << i;
                EXPECT_EQ(rows[i].Level, c.Rows[i].Level) << i;
            }
            // Nothing goes out after a failed step, and nothing twice.
            Barrier();
            const auto log = Agent.log();
            ASSERT_EQ(log.size(), c.Pdus + 1);
            std::set<std::string> asked;
            for (size_t i = 0; i < c.Pdus; ++i) {
                EXPECT_EQ(log[i].type, c.Scalars ? PduType::Get : PduType::GetNext);
                EXPECT_EQ(int(log[i].version), int(c.Version));
                std::string oids;
                for (const VarBind& b : log[i].varbinds)
                    oids += formatOid(b.oid) + " ";
                // The OIDs of a PDU joined into one string: a step sent twice would insert the
                // same string again.
                EXPECT_TRUE(asked.insert(oids).second) << "asked twice: " << oids;
            }
        }
    }
}

TEST_F(RequestTest, AColumnThatRepeatsOnceStaysEnded) {
    kvtest::SetTableRows(Agent, 10);
    Agent.set("1.3.6.1.4.1.99.2.0", Value::Integer(1));
    // A repeated answer at the name column's step from row 5: from row 6 on the name reads
    // "(NOTDONE)", while levels go on to row 10.
    Agent.faults().add(Fault::repeatOid().on(PduType::GetNext).under(E + ".2.5"));
    Agent.start();
    DefaultSNMPSettings.Device.Port = Agent.port();
    auto r = TableRequest();
    bool ok = false;
    auto rows = WalkSync(*r, ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(rows.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(rows[i].Id, std::to_string(i + 1));
        EXPECT_EQ(rows[i].Name, i < 5 ? "port" + std::to_string(i + 1) : "(NOTDONE)");
        EXPECT_EQ(rows[i].Level, std::to_string(10 * (i + 1)));
    }
}

// A request whose end test ends every column after its second row.
class EndsAfterTwoRows : public KvSNMPRequest {
public:
    bool IsOutOfColumn(const std::string& prefix, const std::string& lastOid,
                       const std::string& received) override {
        // Besides the base test, any OID beyond prefix.2 counts as out of the column, so rows past
        // instance 2 are never shown.
        return KvSNMPRequest::IsOutOfColumn(prefix, lastOid, received) ||
               KvCompareOids(received, prefix + ".2") > 0;
    }
};

// The end test is the request's to change: a walk ends where it says, in
// both modes, with no step sent past it.
TEST_F(RequestTest, WalkEndsWhereTheRequestsEndTestSays) {
    // Three GETNEXTs go out: the answer to the step from .2 lies past the end test, so no step
    // goes on from .3.
    StartAgent();
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        Agent.clearLog();
        EndsAfterTwoRows r;
        r.VarList = KvSNMPVarList(TableDefs, MVT_FMV, 1);
        std::vector<Row> rows;
        if (async) {
            AsyncWalk w;
            ASSERT_TRUE(w.Run(r));
            EXPECT_EQ(w.End.Code, 0);
            rows = w.Rows;
        } else {
            bool ok = false;
            rows = WalkSync(r, ok);
            EXPECT_TRUE(ok);
        }
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].Name, "port2");
        EXPECT_EQ(r.VarList.GetVar(1)->Value, "(NOTDONE)");
        auto log = Agent.log();
        ASSERT_EQ(log.size(), 3u);
        const char* starts[] = {"", ".1", ".2"};
        for (size_t i = 0; i < log.size(); ++i) {
            ASSERT_EQ(log[i].varbinds.size(), 2u);
            EXPECT_EQ(formatOid(log[i].varbinds[0].oid), E + ".2" + starts[i]);
            EXPECT_EQ(formatOid(log[i].varbinds[1].oid), E + ".3" + starts[i]);
        }
    }
}

// Id is not accessible; the four writable columns have different syntaxes, and Id's value gives
// the instance written.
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

// A row at instance 5 under the SetDefs columns, set before StartAgent adds the table.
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
        // Id "5" makes every OID sent end in .5.
        const char* values[] = {"5", "uplink", "7", "10.0.0.254", "100"};
        for (int i = 0; i < 5; ++i)
            r.VarList.GetVar(i)->Value = values[i];
        // Variable 2 is marked invalid before the Set; the saved access values below include that
        // flag, and it must still be there afterwards.
        r.VarList.GetVar(2)->Access |= invalid; // already left out before the Set
        std::vector<uint32_t> access;
        for (int i = 0; i < 5; ++i)
            access.push_back(r.VarList.GetVar(i)->Access);

        bool ok = false;
        if (async) {
            Outcome outcome;
            // "1,3" selects variables 1 and 3 by list position, so only Name and Gateway are
            // written.
            r.SetAsync(ok, outcome.Record(), false, "1,3", nullptr);
            ASSERT_TRUE(ok);
            ASSERT_TRUE(PumpUntil([&] { return outcome.Done; }));
            EXPECT_EQ(outcome.Result.Code, 0);
        } else {
            KvSNMPError error;
            // The blocking Set returns false with ok true after a successful write.
            EXPECT_FALSE(r.SetSync(ok, error, "1,3", nullptr));
            EXPECT_TRUE(ok);
        }
        // Whatever the Set changed in the access flags is put back to the values saved before it.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(r.VarList.GetVar(i)->Access, access[i]) << i;

        auto log = Agent.log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].type, PduType::Set);
        // A Set goes out with the write community.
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
    // Variable 0 is made readonly before this Set.
    r.VarList.GetVar(0)->Access = readonly;
    r.VarList.GetVar(2)->Value = "7";
    // The formula names variable 2 itself: 7*2 = 14 is what the agent receives, while the stored
    // value stays "7".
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
    // "99999999999" does not fit the integer Level column.
    const char* values[] = {"5", "uplink", "99999999999", "10.0.0.254", "100"};
    for (int i = 0; i < 5; ++i)
        r.VarList.GetVar(i)->Value = values[i];
    bool ok = false;
    KvSNMPError error;
    try {
        // The Set raises an exception with code -511 before anything is sent.
        r.SetSync(ok, error, "1,2", nullptr);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.HelpContext, -511);
    }
    // No variable is left with the invalid flag after the refused Set.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.VarList.GetVar(i)->Access & invalid, 0u) << i;
    EXPECT_EQ(Agent.pduCount(), 0u);
}

TEST_F(RequestTest, NoSuchNameOnASetIsAFailure) {
    // The agent refuses writes under .99.3, and a version 0 Set gets noSuchName.
    Agent.declareReadOnly("1.3.6.1.4.1.99.3");
    StartAgent();
    KvSNMPRequest r;
    r.Security.Version = 0;
    r.VarList = KvSNMPVarList(SetDefs, MVT_FMV, 1);
    r.VarList.GetVar(0)->Value = "5";
    r.VarList.GetVar(1)->Value = "x";
    Outcome outcome;
    bool ok = false;
    r.SetAsync(ok, outcome.Record(), true, "1", nullptr);
    ASSERT_TRUE(PumpUntil([&] { return outcome.Done; }));
    // -102 is the code the hostile-answers test names noSuchName. A Set's end also comes with
    // WalkFinished set.
    EXPECT_EQ(outcome.Result.Code, -102);
    EXPECT_TRUE(outcome.Result.WalkFinished);
}

// Runs one Set both ways: the blocking error record, or what the
// asynchronous send was refused with / its continuation received.
KvSNMPError SetBothWays(KvSNMPRequest& r, bool async, const std::string& columns, bool& sent) {
    // The blocking path always counts as sent. The asynchronous path counts as sent only if
    // SetAsync accepted the call; otherwise the error it was refused with, written into e, is
    // returned.
    bool ok = false;
    KvSNMPError e;
    if (!async) {
        r.SetSync(ok, e, columns, nullptr);
        sent = true;
        return e;
    }
    Outcome outcome;
    r.SetAsync(ok, outcome.Record(), false, columns, nullptr, &e);
    sent = ok;
    if (!ok) return e;
    EXPECT_TRUE(PumpUntil([&] { return outcome.Done; }));
    return outcome.Result;
}

TEST_F(RequestTest, PlaceholdersAreNeverWritten) {
    AddSetRow(Agent);
    StartAgent();
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        Agent.clearLog();
        KvSNMPRequest r;
        r.VarList = KvSNMPVarList(SetDefs, MVT_FMV, 1);
        // "(NOTDONE)" and "(NULL)" are placeholders, so with no columns given only Level and Limit
        // are written.
        const char* values[] = {"5", "(NOTDONE)", "7", "(NULL)", "100"};
        for (int i = 0; i < 5; ++i)
            r.VarList.GetVar(i)->Value = values[i];
        bool sent = false;
        KvSNMPError e = SetBothWays(r, async, "", sent);
        EXPECT_EQ(e.Code, 0) << e.Message;
        auto log = Agent.log();
        ASSERT_EQ(log.size(), 1u);
        ASSERT_EQ(log[0].varbinds.size(), 2u);
        EXPECT_EQ(formatOid(log[0].varbinds[0].oid), "1.3.6.1.4.1.99.3.1.3.5");
        EXPECT_EQ(formatOid(log[0].varbinds[1].oid), "1.3.6.1.4.1.99.3.1.5.5");

        // Nothing but placeholders: refused with a message, nothing sent.
        Agent.clearLog();
        const int64_t serial = r.ErrorSerial;
        // "1,3" names only the two placeholder columns: nothing is left to write.
        e = SetBothWays(r, async, "1,3", sent);
        // The asynchronous Set is refused before sending; the blocking one reports the same error
        // through its record.
        EXPECT_FALSE(sent && async);
        EXPECT_EQ(e.Code, kvEmptyValue);
        EXPECT_EQ(e.Message, KvErrorMessage(kvEmptyValue));
        // The refusal counts as one failure in ErrorSerial.
        EXPECT_EQ(r.ErrorSerial, serial + 1);
        EXPECT_EQ(r.VarList.GetVar(2)->Access & invalid, 0u) << "access restored";
        Barrier();
        EXPECT_EQ(Agent.log(PduType::Set).size(), 0u);
    }
}

TEST_F(RequestTest, SetAnswerWithAnExceptionIsAFailure) {
    AddSetRow(Agent);
    StartAgent();
    // The three v2c exception values, put on the Level binding of a version 1 Set.
    const std::function<Fault()> faults[] = {Fault::noSuchObject, Fault::noSuchInstance, Fault::endOfMibView};
    for (const auto& make : faults) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(async ? "asynchronous" : "blocking");
            Agent.faults().clear();
            Agent.faults().add(make().on(PduType::Set).at("1.3.6.1.4.1.99.3.1.3.5"));
            KvSNMPRequest r;
            r.Security.Version = 1;
            r.VarList = KvSNMPVarList(SetDefs, MVT_FMV, 1);
            const char* values[] = {"5", "x", "7", "10.0.0.1", "1"};
            for (int i = 0; i < 5; ++i)
                r.VarList.GetVar(i)->Value = values[i];
            bool sent = false;
            KvSNMPError e = SetBothWays(r, async, "1,2", sent);
            EXPECT_TRUE(sent);
            EXPECT_EQ(e.Code, -102);
            EXPECT_EQ(e.Message, KvErrorMessage(-102));
            if (async) {
                // Level is the second binding sent (Name, then Level), so the asynchronous error
                // names index 2.
                EXPECT_EQ(e.ErrorIndex, 2);
            }
        }
    }
}

// A SET answer without an error that names other bindings than those sent
// says nothing of the write: a failure, not "Ok!".
TEST_F(RequestTest, SetAnswerNamingOtherBindingsIsAFailure) {
    AddSetRow(Agent);
    StartAgent();
    const std::function<Fault()> faults[] = {
        [] { return Fault::extraVarbind("1.3.6.1.4.1.99.3.1.9.5", Value::Integer(1)); },
        [] { return Fault::fewerVarbinds(1); },
        [] { return Fault::reverseVarbinds(); },
        [] { return Fault::replaceOid("1.3.6.1.4.1.99.3.1.9.5").at("1.3.6.1.4.1.99.3.1.3.5"); },
    };
    for (const auto& make : faults) {
        for (bool async : {false, true}) {
            SCOPED_TRACE(async ? "asynchronous" : "blocking");
            Agent.faults().clear();
            // Each answer fault is put on the SET only; exactly one SET reaches the agent and is
            // not sent again.
            Agent.faults().add(make().on(PduType::Set));
            Agent.clearLog();
            KvSNMPRequest r;
            r.VarList = KvSNMPVarList(SetDefs, MVT_FMV, 1);
            const char* values[] = {"5", "x", "7", "10.0.0.1", "1"};
            for (int i = 0; i < 5; ++i)
                r.VarList.GetVar(i)->Value = values[i];
            bool sent = false;
            KvSNMPError e = SetBothWays(r, async, "1,2", sent);
            EXPECT_TRUE(sent);
            EXPECT_EQ(e.Code, -411);
            EXPECT_EQ(e.Message, KvErrorMessage(-411));
            EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
        }
    }
}

const KvSNMPVarDef CounterDefs[] = {
    {"1.3.6.1.4.1.99.4.1", "Octets", counter64, readwrite},
    {"1.3.6.1.4.1.99.4.2", "Name", displaystr, readwrite},
    {nullptr, nullptr, 0, 0},
};

// A counter64 value is refused with kvBadSyntax under the v1 defaults before anything is sent;
// with only column 1 (Name) selected, the Set goes out.
TEST_F(RequestTest, V1SetWithACounter64IsRefusedBeforeSending) {
    StartAgent();
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "blocking");
        KvSNMPRequest r;
        r.VarList = KvSNMPVarList(CounterDefs, SVT_SV, 0);
        r.VarList.GetVar(0)->Value = "5000000000";
        r.VarList.GetVar(1)->Value = "x";
        bool sent = false;
        KvSNMPError e = SetBothWays(r, async, "", sent);
        EXPECT_EQ(e.Code, kvBadSyntax);
        EXPECT_EQ(e.Message, KvErrorMessage(kvBadSyntax));
        Barrier();
        EXPECT_EQ(Agent.log(PduType::Set).size(), 0u);
        // Without the counter the Set goes out.
        e = SetBothWays(r, async, "1", sent);
        EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
        Agent.clearLog();
    }
}

// A request with Active cleared sends nothing through GetSync, GetAsync or SetSync, and each of
// them reports ok as false.
TEST_F(RequestTest, InactiveRequestSendsNothing) {
    StartAgent();
    auto r = TableRequest();
    r->Active = false;
    bool ok = true;
    EXPECT_FALSE(r->GetSync(ok, true));
    EXPECT_FALSE(ok);
    r->GetAsync(ok, KvContinuation(), true);
    EXPECT_FALSE(ok);
    KvSNMPError e;
    ok = true;
    r->SetSync(ok, e, "", nullptr);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Agent.pduCount(), 0u);
}

// A name that cannot be looked up raises code -509 from GetSync before any PDU is built.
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
    KvLifetime Life;
    // The continuation only counts its calls, so a test can check that an answer was shown once or
    // never.
    KvContinuation Done() {
        return KvContinuation(Life, [this](KvSNMPError*, KvSNMPVarList*) { ++Calls; });
    }
};

// The final wait a window runs before it is destroyed lets the answer in;
// deleting without it drops the answer unseen and does not wait.
TEST_F(RequestTest, FinalWaitLetsTheAnswerInDeletionDropsIt) {
    StartAgent();
    // Every answer is held back 150ms, so the answer is still on its way when the final wait or
    // the deletion comes.
    Agent.faults().add(Fault::delayBy(150ms));
    for (bool wait : {true, false}) {
        SCOPED_TRACE(wait);
        auto r = TableRequest();
        Counter c;
        bool ok = false;
        r->GetAsync(ok, c.Done(), true);
        ASSERT_TRUE(ok);
        auto start = std::chrono::steady_clock::now();
        if (wait) KvFinalWait(*r);
        r.reset();
        if (wait) {
            // The final wait blocked until the held-back answer came in, and the continuation ran
            // once.
            EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
            EXPECT_EQ(c.Calls, 1);
            continue;
        }
        // A later answer on the same session marks the time the dropped one came in.
        Counter barrier;
        // A second request on the same session; once its answer is in, the dropped one has come in
        // as well, and it ran no continuation.
        auto b = TableRequest();
        b->GetAsync(ok, barrier.Done(), true);
        ASSERT_TRUE(PumpUntil([&] { return barrier.Calls == 1; }));
        EXPECT_EQ(c.Calls, 0);
    }
}

// A walk still running when its window's final wait starts ends with the
// step already out: no further GETNEXT goes to the agent while the window
// closes.
TEST_F(RequestTest, FinalWaitEndsARunningWalk) {
    StartAgent();
    // Twenty rows, so the walk is far from its end when the final wait starts.
    kvtest::SetTableRows(Agent, 20);
    auto r = TableRequest();
    int rows = 0;
    KvLifetime life;
    ASSERT_TRUE(r->StartWalk(KvContinuation(life, [&](KvSNMPError*, KvSNMPVarList*) { ++rows; }),
                             KvContinuation(life, [](KvSNMPError*, KvSNMPVarList*) {})));
    KvFinalWait(*r);
    // The final wait clears Active, which stops the walk after the step already sent.
    EXPECT_FALSE(r->Active);
    r.reset();
    Barrier();
    // The first step's answer may show one row or none, depending on when it comes in.
    EXPECT_LE(rows, 1);
    // The walk's first GETNEXT and the barrier's GET.
    EXPECT_EQ(Agent.log().size(), 2u);
}

TEST_F(RequestTest, AnswerAfterTheFinalWaitIsDropped) {
    StartAgent();
    // The name column's answer is held back 200ms and the level column's answer 400ms.
    Agent.faults().add(Fault::delayBy(200ms).at(E + ".2"));
    Agent.faults().add(Fault::delayBy(400ms).at(E + ".3"));
    Counter c;
    {
        // ScopedTickCount takes the place of the clock for this block, so the hook below decides
        // how much time has passed.
        ScopedTickCount ticks;
        auto previous = KvProcessMessagesHook;
        // The first wait round uses up the whole time: the final wait gives up.
        KvProcessMessagesHook = [&] { ticks.Advance(6000); };
        auto r = TableRequest();
        // Only the name column is asked, so this answer comes after 200ms.
        r->VarList.GetVar(2)->Access = notaccess;
        bool ok = false;
        r->GetAsync(ok, c.Done(), true);
        ASSERT_TRUE(ok);
        KvFinalWait(*r);
        // Deleting the request after the final wait gave up drops its answer when it comes in.
        r.reset();
        KvProcessMessagesHook = previous;
    }
    EXPECT_EQ(c.Calls, 0);
    // A later answer on the same session marks the time the dropped one came in.
    Counter barrier;
    auto b = TableRequest();
    // The barrier asks only the level column, held back 400ms, so its answer comes in after the
    // dropped one.
    b->VarList.GetVar(1)->Access = notaccess;
    bool ok = false;
    b->GetAsync(ok, barrier.Done(), true);
    ASSERT_TRUE(PumpUntil([&] { return barrier.Calls == 1; }));
    EXPECT_EQ(c.Calls, 0);
}

} // namespace
