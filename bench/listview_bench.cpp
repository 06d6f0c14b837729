// Asynchronous walk of a table of the test agent into a report list view,
// at 1,000 and 5,000 rows: prints the cost per row and how the window's own
// timer kept ticking while the rows came in. Then rows appended to a shown
// 6-column list in batches, as a walk's flushes bring them, up to 20,000:
// prints what a row costs at the start and at the end.
#include "kvsnmp/KvSNMPEventPump.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPSession.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/TestHooks.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

using namespace vqrtest;
using Clock = std::chrono::steady_clock;

namespace {

const std::string Entry = "1.3.6.1.4.1.99.5.1";

const KvSNMPVarDef Defs[] = {
    {" ", "Index", integer, notaccess},
    {"1.3.6.1.4.1.99.5.1.2", "Name", displaystr, readonly},
    {"1.3.6.1.4.1.99.5.1.3", "Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.99.5.1.4", "Level", integer, readwrite},
    {nullptr, nullptr, 0, 0},
};

struct Result {
    int Rows = 0;
    double Seconds = 0;
    int Ticks = 0;
    double LongestGap = 0;   // seconds without a timer tick during the walk
    double ClearSeconds = 0; // emptying the list again, as the next walk does
};

Result WalkInto(int rows) {
    TestAgent agent;
    for (int r = 1; r <= rows; ++r) {
        const std::string i = "." + std::to_string(r);
        agent.set(Entry + ".2" + i, Value::OctetString("port " + std::to_string(r)));
        agent.set(Entry + ".3" + i, Value::Hex("F00F"));
        agent.set(Entry + ".4" + i, Value::Integer(r));
    }
    agent.set("1.3.6.1.4.1.99.6.0", Value::Integer(0));
    agent.start();
    DefaultSNMPSettings.Device = {"127.0.0.1", agent.port()};

    TForm* form = Create<TForm>(Application);
    auto* view = new TListView(form);
    view->SetParent(form);
    form->Show();
    Result result;
    {
        KvSNMPRequest2Edits request(form);
        request.Request.VarList = KvSNMPVarList(Defs, MVT_FMV, 1);
        request.BindListView(view, true);

        auto* timer = new TTimer(form);
        timer->SetInterval(20);
        Clock::time_point lastTick = Clock::now();
        timer->OnTimer = [&](TObject*) {
            const Clock::time_point now = Clock::now();
            ++result.Ticks;
            result.LongestGap =
                std::max(result.LongestGap, std::chrono::duration<double>(now - lastTick).count());
            lastTick = now;
        };
        timer->SetEnabled(true);

        const Clock::time_point t0 = Clock::now();
        lastTick = t0;
        // The rows come in through the event pump, as in the program.
        if (request.Get()) vcl::WaitUntil([&] { return !request.Busy; }, 600000);
        result.Seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        timer->SetEnabled(false);
        result.Rows = view->Items()->Count();
        const Clock::time_point c0 = Clock::now();
        view->Items()->Clear();
        result.ClearSeconds = std::chrono::duration<double>(Clock::now() - c0).count();
    }
    form->Free();
    return result;
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// CPU per row, in microseconds, of the first and of the last `window` rows
// when `total` rows come in batches of `batch` (about 40 ms of a fast walk),
// each batch laid out and painted before the next.
std::pair<double, double> AppendCost(int total, int batch, int window) {
    TForm* form = Create<TForm>(Application);
    form->SetBounds(0, 0, 800, 500);
    auto* view = new TListView(form);
    view->SetParent(form);
    view->SetBounds(8, 8, 780, 480);
    view->SetViewStyle(vsReport);
    for (int c = 0; c < 6; ++c) {
        TListColumn* column = view->Columns()->Add();
        column->SetCaption("Column " + std::to_string(c));
        column->SetWidth(-2);
    }
    form->Show();
    Application->ProcessMessages();
    double first = 0, last = 0;
    for (int done = 0; done < total; done += batch) {
        const double c0 = ThreadCpuSeconds();
        view->Items()->BeginUpdate();
        for (int r = done; r < done + batch; ++r) {
            TListItem* item = view->Items()->Add();
            item->SetCaption(std::to_string(r));
            TStrings* cells = item->SubItems();
            cells->BeginUpdate();
            for (int c = 1; c < 6; ++c)
                cells->Add("cell " + std::to_string(c) + " of row " + std::to_string(r));
            cells->EndUpdate();
        }
        view->Items()->EndUpdate();
        Application->ProcessMessages();
        const double spent = ThreadCpuSeconds() - c0;
        if (done < window) first += spent;
        if (done >= total - window) last += spent;
    }
    form->Free();
    return {1e6 * first / window, 1e6 * last / window};
}

} // namespace

int main() {
    int32_t status = 0;
    GlobalSnmp = new KvSnmp(status);
    InitSnmpEventProcessor();
    SnmpEventProcessor->Start();
    DefaultSNMPSettings.Security.Version = 1;
    DefaultSNMPSettings.Security.ReadCommunity = "public";
    DefaultSNMPSettings.Security.SecurityLevel = 1;
    DefaultSNMPSettings.Timeout = 100;

    WalkInto(200); // warm-up
    const Result small = WalkInto(1000);
    const Result large = WalkInto(5000);
    for (const Result& r : {small, large})
        std::printf("%d rows: %.3f s, %.1f us per row; timer ticked %d times, longest gap %.0f ms; "
                    "cleared in %.1f ms\n",
                    r.Rows, r.Seconds, 1e6 * r.Seconds / r.Rows, r.Ticks, 1000 * r.LongestGap,
                    1000 * r.ClearSeconds);
    const double ratio = (large.Seconds / large.Rows) / (small.Seconds / small.Rows);
    std::printf("cost per row at 5,000 / at 1,000: %.2f (limit 2.00)\n", ratio);
    AppendCost(20000, 300, 1200); // the heap grows to its size once
    const auto [first, last] = AppendCost(20000, 300, 1200);
    std::printf("appending to a shown list: %.1f us per row at the start, %.1f us at 20,000 rows: "
                "%.2f (limit 1.25)\n",
                first, last, last / first);
    const bool ok = small.Rows == 1000 && large.Rows == 5000 && ratio <= 2.0 && large.Ticks > 0 &&
                    large.LongestGap < 0.5 && last <= 1.25 * first;
    return ok ? 0 : 1;
}
