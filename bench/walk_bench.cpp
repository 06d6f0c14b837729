// Asynchronous GETNEXT walk of a 2,000-row table of the test agent against
// `snmpwalk -v2c` over the same table; prints the time ratio.
#include "kvsnmp/KvSNMPRequest.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/TestAgent.h"

#include <chrono>
#include <cstdio>

using namespace vqrtest;
using Clock = std::chrono::steady_clock;

namespace {

const char* const Column = "1.3.6.1.4.1.99.5.1.2";
constexpr int Rows = 2000;

// A key row and one integer column, ended by a row of nulls.
const KvSNMPVarDef Defs[] = {
    {" ", "Index", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {Column, "Value", integer, readonly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// State the two continuations write; Life is the lifetime both are bound to.
struct Walk {
    int Rows = 0;
    bool Finished = false;
    int32_t Code = 0;
    KvLifetime Life;
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main() {
    TestAgent agent;
    for (int r = 1; r <= Rows; ++r)
        agent.set(std::string(Column) + "." + std::to_string(r), Value::Integer(r));
    // An object after the column, so the GETNEXT past the last row leaves the column rather than
    // the agent's view.
    agent.set("1.3.6.1.4.1.99.6.0", Value::Integer(0));
    agent.start();

    int32_t status = 0;
    GlobalSnmp = new KvSnmp(status);
    DefaultSNMPSettings.Device = {"127.0.0.1", agent.port()};
    DefaultSNMPSettings.Security.Version = 1;
    DefaultSNMPSettings.Security.ReadCommunity = "public";
    DefaultSNMPSettings.Timeout = 100;

    KvSNMPRequest request;
    request.VarList = KvSNMPVarList(Defs, MVT_FMV, 1);
    Walk walk;
    auto t0 = Clock::now();
    // The first continuation runs once per row, the second once at the end with the error whose
    // Code is printed; if StartWalk returns false, the wait loop is skipped.
    const bool ok =
        request.StartWalk(KvContinuation(walk.Life, [&](KvSNMPError*, KvSNMPVarList*) { ++walk.Rows; }),
                          KvContinuation(walk.Life, [&](KvSNMPError* e, KvSNMPVarList*) {
                              walk.Code = e->Code;
                              walk.Finished = true;
                          }));
    // The pump step runs as soon as the socket is readable, as the event pump does.
    while (ok && !walk.Finished) {
        // Waits up to 20 ms for the socket, then handles the pending answers; the loop ends only
        // with the end continuation.
        GlobalSnmp->WaitForEvents(20);
        GlobalSnmp->ProcessEvents();
    }
    const double ours = Seconds(Clock::now() - t0);

    ToolTarget target;
    target.port = agent.port();
    t0 = Clock::now();
    ProcessResult r = runNetSnmp("snmpwalk", target, {Column}, 1, 1);
    const double theirs = Seconds(Clock::now() - t0);

    std::printf("async walk: %d rows in %.3f s (code %d)\n", walk.Rows, ours, walk.Code);
    std::printf("snmpwalk -v2c: exit %d in %.3f s\n", r.exitCode, theirs);
    std::printf("ratio: %.2f (limit 2.00)\n", ours / theirs);
    // Exits 0 only with all 2,000 rows, the tool's success, and at most twice the tool's time.
    return walk.Rows == Rows && r.exitCode == 0 && ours <= 2 * theirs ? 0 : 1;
}
