// Asynchronous walks of a 6-column table of the test agent by a form-bound
// request into a shown list view through the real event pump, at 1,000, 5,000
// and 20,000 rows, against `snmptable -v1 -Cf ,` over the same table with its
// process start-up taken out (a 1-row run subtracted); then the idle CPU of
// the event loop with an open session against Qt alone.
//
// Our CPU is the GUI thread's, so the test agent's thread is not counted;
// snmptable's is its own process'. Medians of several runs per size.
// Usage: controls_walk_bench [runs per size, default 3]. Pin it when the
// machine is shared: taskset -c 2,3 build/bench/controls_walk_bench
#include "kvsnmp/KvSNMPEventPump.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/Process.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace vqrtest;
using Clock = std::chrono::steady_clock;

namespace {

const std::string Entry = "1.3.6.1.4.1.99.7.1";
constexpr int Columns = 6;
constexpr int Sizes[] = {1000, 5000, 20000};

// The goals the figures are printed against.
constexpr double WallGoal = 1.0;
constexpr double CpuGoal = 1.2;
constexpr double FlatGoal = 1.25; // CPU per row at 20,000 over that at 1,000
constexpr double IdleGoal = 0.05; // percent of a core above Qt alone
constexpr double IdleSeconds = 2.0;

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

struct Sample {
    double Wall = 0; // seconds
    double Cpu = 0;  // seconds
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double ChildrenCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Sample Median(const std::vector<Sample>& samples) {
    std::vector<double> wall, cpu;
    for (const Sample& s : samples) {
        wall.push_back(s.Wall);
        cpu.push_back(s.Cpu);
    }
    return {Median(wall), Median(cpu)};
}

void Fill(TestAgent& agent, int rows) {
    for (int r = 1; r <= rows; ++r) {
        const std::string row = "." + std::to_string(r);
        agent.set(Entry + ".2" + row, Value::Integer(r));
        agent.set(Entry + ".3" + row, Value::OctetString("port " + std::to_string(r)));
        agent.set(Entry + ".4" + row, Value::Counter32(uint32_t(r) * 1000));
        agent.set(Entry + ".5" + row, Value::Integer(r % 7));
        agent.set(Entry + ".6" + row, Value::OctetString("description of row " + std::to_string(r)));
        agent.set(Entry + ".7" + row, Value::Gauge32(uint32_t(r) * 3));
    }
    agent.set("1.3.6.1.4.1.99.8.0", Value::Integer(0));
}

// The window's side: a shown form whose request walks into its list view.
struct Window {
    TForm* Form = Create<TForm>(Application);
    TListView* View = new TListView(Form);
    KvSNMPRequest2Edits* Request = new KvSNMPRequest2Edits(Form);

    Window() {
        Form->SetBounds(0, 0, 800, 500);
        View->SetParent(Form);
        View->SetBounds(8, 8, 780, 480);
        Request->Request.VarList = KvSNMPVarList(Defs, MVT_FMV, 1);
        Request->BindListView(View, true);
        Form->Show();
        Application->ProcessMessages();
    }
    ~Window() {
        delete Request;
        Form->Free();
    }

    Sample Walk(int rows, bool& ok) {
        const double c0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const Clock::time_point t0 = Clock::now();
        bool sent = Request->Get();
        while (sent && Request->Busy)
            Application->HandleMessage();
        // The last batch of rows the list still holds back goes in too.
        View->Items()->BeginUpdate();
        View->Items()->EndUpdate();
        Sample s{Seconds(Clock::now() - t0), CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - c0};
        ok = ok && sent && View->Items()->Count() == rows;
        return s;
    }
};

struct SnmpTable {
    TempDir Mibs{"vqr-bench-mib"};
    SnmpTable() { std::ofstream(Mibs.file("VQR-BENCH-MIB.txt")) << BenchMib; }

    Sample Run(uint16_t port, int rows, bool& ok) {
        ToolTarget target;
        target.port = port;
        target.version = "1";
        std::vector<std::string> cmd = netSnmpCommand("snmptable", target, {"1.3.6.1.4.1.99.7"}, 1, 1);
        cmd[2] = Mibs.path();     // -M
        cmd[4] = "VQR-BENCH-MIB"; // -m
        // Numeric output hides the table from snmptable.
        std::erase(cmd, std::string("-On"));
        cmd.insert(cmd.end() - 2, {"-Cf", ","});
        const double c0 = ChildrenCpuSeconds();
        const Clock::time_point t0 = Clock::now();
        ProcessResult r = runProcess(cmd, std::chrono::seconds(120),
                                     {"SNMPCONFPATH=" + Mibs.path(), "SNMP_PERSISTENT_DIR=" + Mibs.path()});
        Sample s{Seconds(Clock::now() - t0), ChildrenCpuSeconds() - c0};
        const long lines = std::count(r.out.begin(), r.out.end(), '\n');
        if (r.exitCode != 0 || lines < rows) {
            std::fprintf(stderr, "snmptable: exit %d, %ld lines\n%s", r.exitCode, lines, r.err.c_str());
            ok = false;
        }
        return s;
    }
};

// Percent of a core the process uses while its event loop waits for nothing.
double IdlePercent() {
    bool over = false;
    TTimer end(nullptr);
    end.SetInterval(static_cast<unsigned>(IdleSeconds * 1000));
    end.OnTimer = [&](TObject*) { over = true; };
    end.SetEnabled(true);
    const double c0 = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const Clock::time_point t0 = Clock::now();
    while (!over)
        Application->HandleMessage();
    return 100 * (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - c0) / Seconds(Clock::now() - t0);
}

} // namespace

int main(int argc, char** argv) {
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 3);

    int32_t status = 0;
    GlobalSnmp = new KvSnmp(status);
    InitSnmpEventProcessor();
    DefaultSNMPSettings.Security.Version = 0;
    DefaultSNMPSettings.Security.ReadCommunity = "public";
    DefaultSNMPSettings.Timeout = 100;

    bool ok = true;
    SnmpEventProcessor->Start();

    SnmpTable tool;
    Sample startup;
    {
        TestAgent agent;
        Fill(agent, 1);
        agent.start();
        std::vector<Sample> samples;
        for (int i = 0; i < runs; ++i)
            samples.push_back(tool.Run(agent.port(), 1, ok));
        startup = Median(samples);
    }
    std::printf("snmptable start-up (1-row run): %.1f ms wall, %.1f ms CPU\n", 1e3 * startup.Wall,
                1e3 * startup.Cpu);
    std::printf("%6s %21s %21s %12s %12s %10s\n", "rows", "ours wall/CPU ms", "snmptable wall/CPU ms",
                "wall ratio", "CPU ratio", "CPU/row us");

    std::vector<double> cpuPerRow;
    for (int rows : Sizes) {
        TestAgent agent;
        Fill(agent, rows);
        agent.start();
        DefaultSNMPSettings.Device = {"127.0.0.1", agent.port()};
        Window window;
        // The first walk opens the session and warms the caches; it also
        // pays for the pages that starting snmptable left copy-on-write.
        window.Walk(rows, ok);
        std::vector<Sample> ours, theirs;
        for (int i = 0; i < runs; ++i)
            ours.push_back(window.Walk(rows, ok));
        for (int i = 0; i < runs; ++i)
            theirs.push_back(tool.Run(agent.port(), rows, ok));
        const Sample o = Median(ours);
        Sample t = Median(theirs);
        t.Wall = std::max(1e-6, t.Wall - startup.Wall);
        t.Cpu = std::max(1e-6, t.Cpu - startup.Cpu);
        cpuPerRow.push_back(1e6 * o.Cpu / rows);
        std::printf("%6d %10.1f /%9.1f %10.1f /%9.1f %6.2f (%.1f) %6.2f (%.1f) %10.1f\n", rows, 1e3 * o.Wall,
                    1e3 * o.Cpu, 1e3 * t.Wall, 1e3 * t.Cpu, o.Wall / t.Wall, WallGoal, o.Cpu / t.Cpu, CpuGoal,
                    cpuPerRow.back());
        ok = ok && o.Wall <= WallGoal * t.Wall && o.Cpu <= CpuGoal * t.Cpu;
    }
    const double flat = cpuPerRow.back() / cpuPerRow.front();
    std::printf("CPU per row at 20,000 / at 1,000: %.2f (goal %.2f)\n", flat, FlatGoal);
    ok = ok && flat <= FlatGoal;

    // Idle in turns, the pump stopped (Qt alone) and started, with the
    // asynchronous sessions of the walks still open.
    std::vector<double> qtIdle, pumpIdle;
    {
        Window window;
        for (int i = 0; i < runs; ++i) {
            SnmpEventProcessor->Stop();
            qtIdle.push_back(IdlePercent());
            SnmpEventProcessor->Start();
            pumpIdle.push_back(IdlePercent());
        }
    }
    const double qt = Median(qtIdle), pump = Median(pumpIdle);
    std::printf("idle, %% of a core (medians of %.0f s turns): Qt alone %.3f, with an open session %.3f, "
                "difference %.3f (goal %.2f)\n",
                IdleSeconds, qt, pump, pump - qt, IdleGoal);
    ok = ok && pump - qt <= IdleGoal;

    FreeSnmpEventProcessor();
    return ok ? 0 : 1;
}
