// Asynchronous walk of a 1,000-row x 6-column table of the test agent by a
// form-bound request through the real event pump, against
// `snmptable -v1 -c public` over the same table; prints the time ratio.
#include "kvsnmp/KvSNMPEventPump.h"
#include "kvsnmp/KvSNMPRequest2Controls.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/Process.h"
#include "tests/support/TestAgent.h"
#include "vcl/Forms.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace vqrtest;
using Clock = std::chrono::steady_clock;

namespace {

const std::string Entry = "1.3.6.1.4.1.99.7.1";
constexpr int Rows = 1000;
constexpr int Columns = 6;

#define COLUMN(n, syntax)                                                                                    \
    {                                                                                                        \
        "1.3.6.1.4.1.99.7.1." #n, "C" #n, syntax, readonly, nullptr, nullptr, nullptr, nullptr, nullptr,     \
            nullptr                                                                                          \
    }
const KvSNMPVarDef Defs[] = {
    {" ", "Index", integer, notaccess, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    COLUMN(2, integer),
    COLUMN(3, displaystr),
    COLUMN(4, counter),
    COLUMN(5, integer),
    COLUMN(6, displaystr),
    COLUMN(7, guage),
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};
#undef COLUMN

const char* const BenchMib = R"(VQR-BENCH-MIB DEFINITIONS ::= BEGIN
vqrBench OBJECT IDENTIFIER ::= { iso 3 6 1 4 1 99 }
benchTable OBJECT-TYPE SYNTAX SEQUENCE OF BenchEntry ACCESS not-accessible STATUS mandatory
    ::= { vqrBench 7 }
benchEntry OBJECT-TYPE SYNTAX BenchEntry ACCESS not-accessible STATUS mandatory INDEX { benchIndex }
    ::= { benchTable 1 }
BenchEntry ::= SEQUENCE { benchIndex INTEGER, benchC2 INTEGER, benchC3 OCTET STRING, benchC4 INTEGER,
    benchC5 INTEGER, benchC6 OCTET STRING, benchC7 INTEGER }
benchIndex OBJECT-TYPE SYNTAX INTEGER ACCESS not-accessible STATUS mandatory ::= { benchEntry 1 }
benchC2 OBJECT-TYPE SYNTAX INTEGER ACCESS read-only STATUS mandatory ::= { benchEntry 2 }
benchC3 OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-only STATUS mandatory ::= { benchEntry 3 }
benchC4 OBJECT-TYPE SYNTAX INTEGER ACCESS read-only STATUS mandatory ::= { benchEntry 4 }
benchC5 OBJECT-TYPE SYNTAX INTEGER ACCESS read-only STATUS mandatory ::= { benchEntry 5 }
benchC6 OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-only STATUS mandatory ::= { benchEntry 6 }
benchC7 OBJECT-TYPE SYNTAX INTEGER ACCESS read-only STATUS mandatory ::= { benchEntry 7 }
END
)";

class CountingRequest : public KvSNMPRequest2Controls {
public:
    using KvSNMPRequest2Controls::KvSNMPRequest2Controls;
    void OnGetRow() override { ++Rows; }
    int Rows = 0;
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

int main() {
    TestAgent agent;
    for (int r = 1; r <= Rows; ++r) {
        const std::string row = "." + std::to_string(r);
        agent.set(Entry + ".2" + row, Value::Integer(r));
        agent.set(Entry + ".3" + row, Value::OctetString("port " + std::to_string(r)));
        agent.set(Entry + ".4" + row, Value::Counter32(uint32_t(r) * 1000));
        agent.set(Entry + ".5" + row, Value::Integer(r % 7));
        agent.set(Entry + ".6" + row, Value::OctetString("description of row " + std::to_string(r)));
        agent.set(Entry + ".7" + row, Value::Gauge32(uint32_t(r) * 3));
    }
    agent.set("1.3.6.1.4.1.99.8.0", Value::Integer(0));
    agent.start();

    int32_t status = 0;
    GlobalSnmp = new KvSnmp(status);
    InitSnmpEventProcessor();
    SnmpEventProcessor->Start();
    DefaultSNMPSettings.Device = {"127.0.0.1", agent.port()};
    DefaultSNMPSettings.Security.Version = 0;
    DefaultSNMPSettings.Security.ReadCommunity = "public";
    DefaultSNMPSettings.Timeout = 100;

    int rows = 0;
    double ours = 0;
    {
        CountingRequest request(nullptr);
        request.Request.VarList = KvSNMPVarList(Defs, MVT_FMV, 1);
        const auto t0 = Clock::now();
        bool ok = request.Get();
        while (ok && request.Busy)
            Application->HandleMessage();
        ours = Seconds(Clock::now() - t0);
        rows = request.Rows;
    }

    // snmptable needs the table's definition: a small MIB of its own.
    TempDir mibs("vqr-bench-mib");
    std::ofstream(mibs.file("VQR-BENCH-MIB.txt")) << BenchMib;
    ToolTarget target;
    target.port = agent.port();
    target.version = "1";
    std::vector<std::string> cmd = netSnmpCommand("snmptable", target, {"1.3.6.1.4.1.99.7"}, 1, 1);
    cmd[2] = mibs.path();     // -M
    cmd[4] = "VQR-BENCH-MIB"; // -m
    // Numeric output hides the table from snmptable.
    std::erase(cmd, std::string("-On"));
    const auto t0 = Clock::now();
    ProcessResult r = runProcess(cmd, std::chrono::seconds(60),
                                 {"SNMPCONFPATH=" + mibs.path(), "SNMP_PERSISTENT_DIR=" + mibs.path()});
    const double theirs = Seconds(Clock::now() - t0);
    if (r.exitCode != 0) std::fprintf(stderr, "%s", r.err.c_str());

    std::printf("form-bound async walk: %d rows x %d columns in %.3f s\n", rows, Columns, ours);
    const long lines = std::count(r.out.begin(), r.out.end(), '\n');
    std::printf("snmptable -v1: exit %d, %ld lines in %.3f s\n", r.exitCode, lines, theirs);
    std::printf("ratio: %.2f (limit 2.00)\n", ours / theirs);
    FreeSnmpEventProcessor();
    return rows == Rows && r.exitCode == 0 && lines > Rows && ours <= 2 * theirs ? 0 : 1;
}
