// The bridge port counter monitor polling the test agent at a history of
// 120 points: CPU time of the GUI thread per tick (the synchronous GETNEXT,
// the computation, the chart rebuilt from the history and painted), against
// one `snmpgetnext` of the same five OIDs as a process of its own.
// Usage: port_monitor_bench [ticks, default 200]
#include "forms/l2/TpBridgePortCounter.h"
#include "kvsnmp/KvSNMPEventPump.h"
#include "mibdefs/DefinitionModules.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/TestAgent.h"
#include "vcl/Forms.h"
#include "vcl/TestHooks.h"

#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace vqrtest;

namespace {

// Prefix of the bridge port table columns; a column and a port are appended, as in TpPort + "3.1"
// for column 3 of port 1.
const std::string TpPort = "1.3.6.1.2.1.17.4.4.1.";

// Seconds on the given POSIX clock; with CLOCK_THREAD_CPUTIME_ID only the calling thread counts,
// so work on the process's other threads stays out of the per-tick figure.
double CpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// CPU of terminated and waited-for child processes; its growth across one runNetSnmp call is that
// tool run's user and system time.
double ChildrenCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// Takes a copy, so the caller's order stays. For an even count the upper middle is taken, as {1,
// 2, 3, 4} gives 3; an empty list gives 0.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Only port 1's counters move: at k = 1 the three columns hold 1497, 2250 and 4, and column 5
// cycles through 3..13.
void SetCounters(TestAgent& agent, uint32_t k) {
    agent.set(TpPort + "3.1", Value::Counter32(1000 + 400 * k + 97 * (k % 7)));
    agent.set(TpPort + "4.1", Value::Counter32(2000 + 250 * k));
    agent.set(TpPort + "5.1", Value::Counter32(3 + k % 11));
}

} // namespace

int main(int argc, char** argv) {
    // At least 10 ticks, so an argument of 3, or a non-number (for which atoi gives 0), still
    // measures 10.
    const int ticks = std::max(10, argc > 1 ? std::atoi(argv[1]) : 200);
    int32_t status = 0;
    GlobalSnmp = new KvSnmp(status);
    InitSnmpEventProcessor();
    InitDefinitionModules();
    DefaultSNMPSettings.Security.Version = 1;
    DefaultSNMPSettings.Security.ReadCommunity = "public";
    DefaultSNMPSettings.Security.WriteCommunity = "private";
    DefaultSNMPSettings.Timeout = 100;
    SnmpEventProcessor->Start();
    // Timers then fire only through vcl::FireTimer, so each measured call is one poll.
    vcl::SetTimersManual(true);

    TestAgent agent;
    for (int port : {1, 2, 3}) {
        agent.set(TpPort + "1." + std::to_string(port), Value::Integer(port));
        agent.set(TpPort + "2." + std::to_string(port), Value::Integer(1518));
    }
    SetCounters(agent, 0);
    agent.start();
    DefaultSNMPSettings.Device = {"127.0.0.1", agent.port()};

    bool ok = true;
    auto* w = Create<TTpBridgePortInfo_Table>(Application);
    w->Show();
    // The counter request must exist and the port list read be over before ticks are fired; ok is
    // false after 10 s without that.
    ok = vcl::WaitUntil([&] { return w->CounterRequest() != nullptr && !w->PortListRequest()->Busy; }, 10000);
    w->CB_HistoryCount->SetText("120");
    w->CB_HistoryCountChange(w->CB_HistoryCount);
    w->PageControl1->SetActivePage(w->TS_Chart);
    QWidget* chart = w->CH_Utilization->Widget();

    // Fill the history first, so every measured tick draws 120 points.
    for (uint32_t k = 1; k <= 121; ++k) {
        SetCounters(agent, k);
        vcl::FireTimer(w->Timer1);
    }
    std::vector<double> perTick;
    for (int i = 0; i < ticks; ++i) {
        SetCounters(agent, uint32_t(122 + i));
        // One tick as measured: the poll fired, the chart flushed and repainted at once, timed on
        // this thread's clock only.
        const double c0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        vcl::FireTimer(w->Timer1);
        w->CH_Utilization->Flush();
        chart->repaint();
        perTick.push_back(CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - c0);
    }
    // The series must be capped at 120 points, and the sample count must exceed the measured
    // ticks, as it does when every fired tick adds a sample.
    ok = ok && w->Series[0]->Count() == 120 && w->SampleCount() > ticks;

    ToolTarget target;
    target.port = agent.port();
    std::vector<double> tool;
    // Nine runs of the tool over the five columns' .0 instances, so each GETNEXT answers with port
    // 1's row.
    for (int i = 0; i < 9; ++i) {
        const double c0 = ChildrenCpuSeconds();
        ProcessResult r =
            runNetSnmp("snmpgetnext", target,
                       {TpPort + "1.0", TpPort + "2.0", TpPort + "3.0", TpPort + "4.0", TpPort + "5.0"});
        tool.push_back(ChildrenCpuSeconds() - c0);
        ok = ok && r.exitCode == 0;
    }
    const double ours = Median(perTick), theirs = Median(tool);
    std::printf(
        "monitor tick at 120 points (read, compute, chart rebuild, paint): %.2f ms CPU (median of %d)\n",
        1e3 * ours, ticks);
    std::printf("one snmpgetnext of the five OIDs: %.2f ms CPU (median of 9)\n", 1e3 * theirs);
    // Prints 0 when the tool's CPU reads as zero, rather than dividing by it.
    std::printf("ratio: %.2f\n", theirs > 0 ? ours / theirs : 0.0);

    w->Close();
    delete w;
    FreeDefinitionModules();
    FreeSnmpEventProcessor();
    return ok ? 0 : 1;
}
