// Asynchronous walks of a 6-column table of the test agent by a form-bound
// request into a shown list view through the real event pump, at 1,000, 5,000
// and 20,000 rows, against `snmptable -v1 -Cf ,` over the same table. Each run
// of ours is interleaved with a run of snmptable over the same rows and a
// 1-row run of it (its process start-up), in an order that rotates from run
// to run, so that a disturbance of the machine hits both sides alike.
//
// Then: our CPU per row at both ends through snmpd, whose slower answers
// make a walk last seconds; the heap a walk keeps per row; the time from an
// answer's arrival to its continuation against the same wait on a plain UDP
// socket in the same event loop; the idle CPU of the event loop with an open
// session against Qt alone.
//
// Our CPU is the GUI thread's, so the test agent's thread is not counted;
// snmptable's is its own process'. Ratios are ours / snmptable, each printed
// as the median and the range over the runs; a goal is judged on the median.
// The exit status is 1 when a goal is missed.
// Usage: controls_walk_bench [runs, default 7] [-v: every run's times] [-l: latency only]
// [-w ROWS: only our walks of ROWS rows, to run under a profiler]. Pin it when the machine is
// shared: taskset -c 0,1 build/bench/controls_walk_bench
#include "kvsnmp/KvSNMPEventPump.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/support/NetSnmpTools.h"
#include "tests/support/Process.h"
#include "tests/support/SnmpdServer.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

#include <QSocketNotifier>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <malloc.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace vqrtest;
using Clock = std::chrono::steady_clock;

namespace {

const std::string Entry = "1.3.6.1.4.1.99.7.1";
constexpr int Columns = 6;
constexpr int Sizes[] = {1000, 5000, 20000};

// The goals the figures are judged against.
constexpr double WallGoal = 1.0;    // our wall time over snmptable's, its start-up taken out
constexpr double CpuGoal = 1.2;     // the same for CPU time
constexpr double FlatGoal = 1.1;    // our CPU per row at 20,000 rows over that at 1,000
constexpr double LatencyGoal = 1.5; // answer to continuation, over the same on a plain socket
constexpr double MemoryGoal = 600;  // heap bytes a walk keeps per row, at every size
constexpr double IdleGoal = 0.05;   // percent of a core above Qt alone
constexpr double IdleSeconds = 2.0;
constexpr int LatencySamples = 100; // per side and run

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
BenchEntry ::= SEQUENCE { benchIndex INTEGER, benchC2 INTEGER, benchC3 OCTET STRING, benchC4 Counter32,
    benchC5 INTEGER, benchC6 OCTET STRING, benchC7 Gauge32 }
benchIndex OBJECT-TYPE SYNTAX INTEGER ACCESS not-accessible STATUS mandatory ::= { benchEntry 1 }
benchC2 OBJECT-TYPE SYNTAX INTEGER ACCESS read-only STATUS mandatory ::= { benchEntry 2 }
benchC3 OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-only STATUS mandatory ::= { benchEntry 3 }
benchC4 OBJECT-TYPE SYNTAX Counter32 ACCESS read-only STATUS mandatory ::= { benchEntry 4 }
benchC5 OBJECT-TYPE SYNTAX INTEGER ACCESS read-only STATUS mandatory ::= { benchEntry 5 }
benchC6 OBJECT-TYPE SYNTAX OCTET STRING ACCESS read-only STATUS mandatory ::= { benchEntry 6 }
benchC7 OBJECT-TYPE SYNTAX Gauge32 ACCESS read-only STATUS mandatory ::= { benchEntry 7 }
END
)";

struct Sample {
    double Wall = 0; // seconds
    double Cpu = 0;  // seconds
};

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

int64_t Nanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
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

// The median and the range of one figure over the runs.
struct Spread {
    double Median = 0, Min = 0, Max = 0;
};

Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    if (n == 0) return {};
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

double Median(const std::vector<double>& v) {
    return SpreadOf(v).Median;
}

std::string Show(const Spread& s) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f [%.2f-%.2f]", s.Median, s.Min, s.Max);
    return text;
}

void PrintLoad(const char* when) {
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average at %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
    std::fflush(stdout);
}

// Given two cores or more, the agents (the test agent's thread, the relay,
// snmpd) run on one and the walkers (this thread and the snmptable it
// starts) on another, in every run: where the system would place them
// changes from run to run, and one core shared or two cores apart differ
// more than anything measured here. Threads and processes keep the core of
// the thread that starts them.
struct Cores {
    int Walker = -1, Agent = -1;
} Placement;

void PinTo(int core) {
    if (core < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

void PlaceThreads() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < 2) return;
    for (int c = 0; c < CPU_SETSIZE && Placement.Agent < 0; ++c) {
        if (!CPU_ISSET(c, &allowed)) continue;
        (Placement.Walker < 0 ? Placement.Walker : Placement.Agent) = c;
    }
    PinTo(Placement.Walker);
    std::printf("agents on core %d, walkers on core %d\n", Placement.Agent, Placement.Walker);
}

template <class Start> void OnAgentCore(Start start) {
    PinTo(Placement.Agent);
    start();
    PinTo(Placement.Walker);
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
        // Each walk starts from an idle window: what the last one left to
        // draw after its final flush is drawn first, outside the timing.
        Application->ProcessMessages();
        Application->ProcessMessages();
        const double c0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const Clock::time_point t0 = Clock::now();
        bool sent = Request->Get();
        while (sent && Request->Busy)
            Application->HandleMessage();
        // The last batch of rows the list still holds back goes in too.
        View->Items()->BeginUpdate();
        View->Items()->EndUpdate();
        Sample s{Seconds(Clock::now() - t0), CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - c0};
        if (!sent || View->Items()->Count() != rows) {
            std::fprintf(stderr, "our walk: %d rows of %d\n", View->Items()->Count(), rows);
            ok = false;
        }
        return s;
    }

    // Heap bytes per row that a walk leaves behind (the rows of the list);
    // the agent's log of the walk is let go before each reading.
    double BytesPerRow(TestAgent& agent, int rows, bool& ok) {
        View->Items()->Clear();
        agent.clearLog();
        const size_t before = mallinfo2().uordblks;
        Walk(rows, ok);
        agent.clearLog();
        const size_t after = mallinfo2().uordblks;
        return (double(after) - double(before)) / rows;
    }
};

// Output and exit status of a program, started without fork: a fork would
// leave every page of this process copy-on-write for the walk that follows.
struct Spawned {
    int ExitCode = -1;
    std::string Out, Err;
};

Spawned Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
    Spawned result;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> args, envp;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    pid_t pid = -1;
    const std::string program = findProgram(argv[0]);
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.Out, &result.Err};
    char buf[65536];
    for (int open = 2; open > 0;) {
        if (poll(fds, 2, -1) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, size_t(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    if (spawned != 0) return result;
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
    return result;
}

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
        const Spawned r = Spawn(cmd, {"SNMPCONFPATH=" + Mibs.path(), "SNMP_PERSISTENT_DIR=" + Mibs.path()});
        Sample s{Seconds(Clock::now() - t0), ChildrenCpuSeconds() - c0};
        const long lines = std::count(r.Out.begin(), r.Out.end(), '\n');
        if (r.ExitCode != 0 || lines < rows) {
            std::fprintf(stderr, "snmptable: exit %d, %ld lines\n%s", r.ExitCode, lines, r.Err.c_str());
            ok = false;
        }
        return s;
    }
};

// ---------------------------------------------------------------------------
// Answer arrival to continuation

// Passes datagrams between its clients and the agent and notes when it sends
// an answer on, just before the send: the moment the answer arrives.
class Relay {
public:
    explicit Relay(uint16_t agentPort) {
        FFd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(FFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        getsockname(FFd, reinterpret_cast<sockaddr*>(&a), &len);
        FPort = ntohs(a.sin_port);
        FAgent = a;
        FAgent.sin_port = htons(agentPort);
        FThread = std::thread([this] { Run(); });
    }
    ~Relay() {
        FStop = true;
        FThread.join();
        close(FFd);
    }
    uint16_t Port() const { return FPort; }
    int64_t SentAt() const { return FSentAt.load(); }
    // The last request a client sent, to be sent again from another socket.
    std::string LastRequest() {
        std::lock_guard lock(FMutex);
        return FLastRequest;
    }

private:
    void Run() {
        char buf[65536];
        sockaddr_in client{};
        while (!FStop) {
            pollfd p{FFd, POLLIN, 0};
            if (poll(&p, 1, 50) <= 0) continue;
            sockaddr_in from{};
            socklen_t len = sizeof from;
            const ssize_t n = recvfrom(FFd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
            if (n <= 0) continue;
            if (from.sin_port == FAgent.sin_port) {
                FSentAt = Nanoseconds();
                sendto(FFd, buf, size_t(n), 0, reinterpret_cast<sockaddr*>(&client), sizeof client);
            } else {
                client = from;
                {
                    std::lock_guard lock(FMutex);
                    FLastRequest.assign(buf, size_t(n));
                }
                sendto(FFd, buf, size_t(n), 0, reinterpret_cast<sockaddr*>(&FAgent), sizeof FAgent);
            }
        }
    }

    int FFd = -1;
    uint16_t FPort = 0;
    sockaddr_in FAgent{};
    std::atomic<bool> FStop{false};
    std::atomic<int64_t> FSentAt{0};
    std::mutex FMutex;
    std::string FLastRequest;
    std::thread FThread;
};

// One walk step's answer through the session and the pump to the request's
// continuation, against the same answer read from a plain UDP socket that
// the same event loop watches. Microseconds, median of each run's samples.
struct LatencyRun {
    double Pump = 0, Raw = 0;
};

LatencyRun MeasureLatency(Relay& relay, bool& ok) {
    KvSNMPRequest request;
    request.VarList = KvSNMPVarList(Defs, MVT_FMV, 1);
    request.Device = {"127.0.0.1", relay.Port()};
    KvLifetime life;
    bool done = false;
    int64_t continued = 0;
    auto pump = [&]() -> double {
        done = false;
        bool sent = false;
        request.GetAsync(sent,
                         KvContinuation(life,
                                        [&](KvSNMPError* e, KvSNMPVarList*) {
                                            continued = Nanoseconds();
                                            done = true;
                                            if (e->Code != 0) ok = false;
                                        }),
                         true);
        if (!sent) {
            ok = false;
            return 0;
        }
        while (!done)
            Application->HandleMessage();
        return 1e-3 * double(continued - relay.SentAt());
    };

    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(relay.Port());
    QSocketNotifier watch(fd, QSocketNotifier::Read);
    int64_t received = 0;
    QObject::connect(&watch, &QSocketNotifier::activated, &watch, [&] {
        char buf[65536];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        if (recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len) > 0) {
            received = Nanoseconds();
            done = true;
        }
    });
    pump(); // also gives the relay a request to send again
    const std::string datagram = relay.LastRequest();
    auto raw = [&]() -> double {
        done = false;
        sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        while (!done)
            Application->HandleMessage();
        return 1e-3 * double(received - relay.SentAt());
    };

    std::vector<double> pumps, raws;
    for (int i = 0; i < LatencySamples; ++i) {
        if (i % 2) {
            pumps.push_back(pump());
            raws.push_back(raw());
        } else {
            raws.push_back(raw());
            pumps.push_back(pump());
        }
    }
    close(fd);
    return {Median(pumps), Median(raws)};
}

// ---------------------------------------------------------------------------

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

struct SizeFigures {
    std::vector<double> OursWall, OursCpu, TheirWall, TheirCpu;
    std::vector<double> WallRatio, CpuRatio, WallNet, CpuNet, CpuPerRow;
    double BytesPerRow = 0;
};

// Answer arrival to continuation, interleaved sample by sample.
void MeasureLatency(int runs, bool& ok, std::vector<std::string>& missed) {
    TestAgent agent;
    Fill(agent, 2);
    OnAgentCore([&] { agent.start(); });
    PinTo(Placement.Agent);
    Relay relay(agent.port());
    PinTo(Placement.Walker);
    std::vector<double> pumps, raws, ratios;
    for (int i = 0; i < runs; ++i) {
        const LatencyRun r = MeasureLatency(relay, ok);
        pumps.push_back(r.Pump);
        raws.push_back(r.Raw);
        ratios.push_back(r.Pump / r.Raw);
    }
    const Spread ratio = SpreadOf(ratios);
    std::printf("answer arrival to continuation (medians of %d samples per run): pump %.1f us, plain UDP "
                "socket %.1f us, ratio %s (goal %.2f)\n",
                LatencySamples, Median(pumps), Median(raws), Show(ratio).c_str(), LatencyGoal);
    if (ratio.Median > LatencyGoal) missed.push_back("latency");
}

} // namespace

int main(int argc, char** argv) {
    int runs = 7;
    bool verbose = false, latencyOnly = false;
    int profileRows = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-v")
            verbose = true;
        else if (a == "-l")
            latencyOnly = true;
        else if (a == "-w" && i + 1 < argc && std::atoi(argv[i + 1]) > 0)
            profileRows = std::atoi(argv[++i]);
        else if (std::atoi(a.c_str()) > 0 && a.find_first_not_of("0123456789") == std::string::npos)
            runs = std::atoi(a.c_str());
        else {
            // A typo must not pass for a run count: the figures are quoted as printed.
            std::fprintf(stderr, "usage: %s [runs] [-v] [-l] [-w ROWS]\n", argv[0]);
            return 2;
        }
    }
    PrintLoad("start");
    PlaceThreads();

    int32_t status = 0;
    GlobalSnmp = new KvSnmp(status);
    InitSnmpEventProcessor();
    DefaultSNMPSettings.Security.Version = 0;
    DefaultSNMPSettings.Security.ReadCommunity = "public";
    DefaultSNMPSettings.Timeout = 100;

    bool ok = true;
    std::vector<std::string> missed;
    SnmpEventProcessor->Start();
    if (profileRows > 0) {
        // Our walks alone, for a profiler.
        TestAgent agent;
        Fill(agent, profileRows);
        OnAgentCore([&] { agent.start(); });
        DefaultSNMPSettings.Device = {"127.0.0.1", agent.port()};
        Window window;
        for (int i = 0; i < runs; ++i) {
            const Sample s = window.Walk(profileRows, ok);
            agent.clearLog();
            std::printf("walk of %d rows: %.1f ms wall, %.1f ms CPU\n", profileRows, 1e3 * s.Wall,
                        1e3 * s.Cpu);
        }
        FreeSnmpEventProcessor();
        return ok ? 0 : 1;
    }
    SnmpTable tool;
    if (!latencyOnly) {

        // snmptable's start-up: a 1-row table of an agent of its own, run in
        // turn with the walks.
        TestAgent small;
        Fill(small, 1);
        OnAgentCore([&] { small.start(); });
        std::vector<Sample> startups;

        std::vector<SizeFigures> sizes;
        for (int rows : Sizes) {
            TestAgent agent;
            Fill(agent, rows);
            OnAgentCore([&] { agent.start(); });
            DefaultSNMPSettings.Device = {"127.0.0.1", agent.port()};
            Window window;
            // The first walk opens the session and warms the caches.
            window.Walk(rows, ok);
            SizeFigures f;
            std::vector<Sample> ours, theirs, start;
            for (int i = 0; i < runs; ++i) {
                // Ours, snmptable, its start-up; each run starts one later.
                for (int k = 0; k < 3; ++k) {
                    switch ((i + k) % 3) {
                    case 0:
                        ours.push_back(window.Walk(rows, ok));
                        break;
                    case 1:
                        theirs.push_back(tool.Run(agent.port(), rows, ok));
                        break;
                    case 2:
                        start.push_back(tool.Run(small.port(), 1, ok));
                        break;
                    }
                }
                agent.clearLog();
            }
            startups.insert(startups.end(), start.begin(), start.end());
            for (int i = 0; i < runs; ++i) {
                f.OursWall.push_back(ours[size_t(i)].Wall);
                f.OursCpu.push_back(ours[size_t(i)].Cpu);
                f.TheirWall.push_back(theirs[size_t(i)].Wall);
                f.TheirCpu.push_back(theirs[size_t(i)].Cpu);
                f.CpuPerRow.push_back(1e6 * ours[size_t(i)].Cpu / rows);
                if (verbose)
                    std::printf(
                        "run %d at %d rows, wall/CPU ms: ours %.1f/%.1f, snmptable %.1f/%.1f, its start-up "
                        "%.1f/%.1f\n",
                        i + 1, rows, 1e3 * ours[size_t(i)].Wall, 1e3 * ours[size_t(i)].Cpu,
                        1e3 * theirs[size_t(i)].Wall, 1e3 * theirs[size_t(i)].Cpu,
                        1e3 * start[size_t(i)].Wall, 1e3 * start[size_t(i)].Cpu);
            }
            f.BytesPerRow = window.BytesPerRow(agent, rows, ok);
            sizes.push_back(std::move(f));
        }

        std::vector<double> startWall, startCpu;
        for (const Sample& s : startups) {
            startWall.push_back(s.Wall);
            startCpu.push_back(s.Cpu);
        }
        const double sw = Median(startWall), sc = Median(startCpu);
        std::printf("snmptable start-up (median of %zu 1-row runs): %.1f ms wall, %.1f ms CPU\n",
                    startups.size(), 1e3 * sw, 1e3 * sc);
        std::printf("walks of %d columns, %d runs per size, ours / snmptable as median [min-max]:\n", Columns,
                    runs);
        std::printf("%6s %19s %19s %18s %18s %18s %18s %9s\n", "rows", "ours wall/CPU ms", "snmptable ms",
                    "wall", "wall, start-up out", "CPU", "CPU, start-up out", "CPU/row");
        for (size_t k = 0; k < sizes.size(); ++k) {
            SizeFigures& f = sizes[k];
            const int rows = Sizes[k];
            for (int i = 0; i < runs; ++i) {
                const size_t j = size_t(i);
                f.WallRatio.push_back(f.OursWall[j] / f.TheirWall[j]);
                f.CpuRatio.push_back(f.OursCpu[j] / f.TheirCpu[j]);
                f.WallNet.push_back(f.OursWall[j] / std::max(1e-6, f.TheirWall[j] - sw));
                f.CpuNet.push_back(f.OursCpu[j] / std::max(1e-6, f.TheirCpu[j] - sc));
            }
            const Spread wallNet = SpreadOf(f.WallNet), cpuNet = SpreadOf(f.CpuNet);
            std::printf("%6d %8.1f /%8.1f %8.1f /%8.1f %18s %18s %18s %18s %6.1f us\n", rows,
                        1e3 * Median(f.OursWall), 1e3 * Median(f.OursCpu), 1e3 * Median(f.TheirWall),
                        1e3 * Median(f.TheirCpu), Show(SpreadOf(f.WallRatio)).c_str(), Show(wallNet).c_str(),
                        Show(SpreadOf(f.CpuRatio)).c_str(), Show(cpuNet).c_str(), Median(f.CpuPerRow));
            if (wallNet.Median > WallGoal) missed.push_back("wall at " + std::to_string(rows));
            if (cpuNet.Median > CpuGoal) missed.push_back("CPU at " + std::to_string(rows));
        }
        std::printf("goals, start-up out: wall <= %.2f, CPU <= %.2f at each size\n", WallGoal, CpuGoal);

        std::vector<double> flat;
        for (int i = 0; i < runs; ++i)
            flat.push_back(sizes.back().CpuPerRow[size_t(i)] / sizes.front().CpuPerRow[size_t(i)]);
        const Spread fl = SpreadOf(flat);
        std::printf("CPU per row at %d / at %d rows: %s (goal %.2f)\n", Sizes[2], Sizes[0], Show(fl).c_str(),
                    FlatGoal);
        if (fl.Median > FlatGoal) missed.push_back("CPU per row");

        // The same through snmpd, which passes the table on from a test agent
        // and answers far slower: a walk of 20,000 rows lasts seconds there, so
        // whatever the list does while rows come in counts many times over.
        {
            const int small = Sizes[0], large = Sizes[2];
            TestAgent smallAgent, largeAgent;
            Fill(smallAgent, small);
            Fill(largeAgent, large);
            OnAgentCore([&] {
                smallAgent.start();
                largeAgent.start();
            });
            auto proxy = [](const TestAgent& agent) {
                return "proxy -v 1 -c public 127.0.0.1:" + std::to_string(agent.port()) +
                       " 1.3.6.1.4.1.99.7\n";
            };
            SnmpdServer smallSnmpd, largeSnmpd;
            OnAgentCore([&] {
                smallSnmpd.start(proxy(smallAgent));
                largeSnmpd.start(proxy(largeAgent));
            });
            Window window;
            auto walk = [&](const SnmpdServer& snmpd, int rows) {
                window.Request->Request.Device = {"127.0.0.1", snmpd.port()};
                return window.Walk(rows, ok);
            };
            walk(smallSnmpd, small);
            walk(largeSnmpd, large);
            std::vector<double> perRow[2], ratio;
            for (int i = 0; i < runs; ++i) {
                for (int k = 0; k < 2; ++k) {
                    const bool first = (i + k) % 2 == 0;
                    const Sample s = first ? walk(smallSnmpd, small) : walk(largeSnmpd, large);
                    perRow[first ? 0 : 1].push_back(1e6 * s.Cpu / (first ? small : large));
                }
                ratio.push_back(perRow[1].back() / perRow[0].back());
            }
            const Spread r = SpreadOf(ratio);
            std::printf(
                "through snmpd, our CPU per row: %.1f us at %d, %.1f us at %d rows, ratio %s (goal %.2f)\n",
                Median(perRow[0]), small, Median(perRow[1]), large, Show(r).c_str(), FlatGoal);
            if (r.Median > FlatGoal) missed.push_back("CPU per row through snmpd");
        }

        std::printf("heap kept per row:");
        bool memoryOk = true;
        for (size_t k = 0; k < sizes.size(); ++k) {
            std::printf(" %.0f B at %d%s", sizes[k].BytesPerRow, Sizes[k], k + 1 < sizes.size() ? "," : "");
            memoryOk = memoryOk && sizes[k].BytesPerRow <= MemoryGoal;
        }
        std::printf(" (goal %.0f B at each)\n", MemoryGoal);
        if (!memoryOk) missed.push_back("memory");
        std::fflush(stdout);
    }
    MeasureLatency(runs, ok, missed);
    if (!latencyOnly) {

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
        if (pump - qt > IdleGoal) missed.push_back("idle");
    }
    PrintLoad("end");
    if (!ok) missed.push_back("a walk or snmptable run failed");
    if (missed.empty()) {
        std::printf("every goal met\n");
    } else {
        std::printf("goals missed:");
        for (size_t i = 0; i < missed.size(); ++i)
            std::printf("%s %s", i ? "," : "", missed[i].c_str());
        std::printf("\n");
    }
    FreeSnmpEventProcessor();
    return missed.empty() ? 0 : 1;
}
