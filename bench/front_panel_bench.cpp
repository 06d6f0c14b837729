// Front panels of a twelve-unit stack: the time from the main window's
// start to its views shown, and the share of one core the program uses
// while the twelve views poll their LEDs, beside the same program idle
// without views. The stack is the simulated switch (sim/start.sh, community
// "stack12"), in a process of its own, so only the program's work counts.
//
// Goals: 2 percentage points of a core above idle, 1.5 s to the views.
#include "gui/MainUnitState.h"
#include "kvsnmp/KvSNMPEventPump.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "main/MainUnit.h"
#include "mibdefs/DefinitionModules.h"
#include "platform/CommandLine.h"
#include "tests/support/Process.h"
#include "tests/support/SimulatedSwitch.h"
#include "vcl/TestHooks.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr DefinitionStartupStep StartupSteps[] = {
    {"Oid_mainunit", "InitOwnModelName", "FreeOwnModelName", InitOwnModelName, FreeOwnModelName},
    {"Oid_tpbridge", "InitKvNameLists", "FreeKvNameLists", InitKvNameLists, FreeKvNameLists},
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

using Clock = std::chrono::steady_clock;

// Runs the event loop for that long; answers the share of one core used.
double CoreShare(double seconds) {
    const double cpu0 = CpuSeconds();
    const auto t0 = Clock::now();
    vcl::WaitUntil([] { return false; }, int(seconds * 1000));
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    return (CpuSeconds() - cpu0) / wall;
}

// The main window as the host starts it; activated (views built) or not.
TMainForm* StartMainWindow(bool views) {
    Application->CreateForm(MainForm);
    if (!views) MainForm->ActivatedOnce = true;
    MainForm->Show();
    return MainForm;
}

void CloseMainWindow() {
    TCloseAction action = caFree;
    MainForm->FormClose(MainForm, action);
    delete MainForm;
    MainForm = nullptr;
    Application->ProcessMessages();
}

} // namespace

int main(int argc, char** argv) {
    const double window = argc > 1 ? std::atof(argv[1]) : 20.0;
    SetCommandLine(argc, argv);
    InitDefinitionModules(StartupSteps);
    Application->Initialize(argc, argv);
    InitSnmpEventProcessor();
    vcl::SetBoxHandler([](const vcl::TBoxRequest& r) {
        std::fprintf(stderr, "[box] %s\n", r.Text.c_str());
        return r.DefaultButton;
    });

    vqrtest::SimulatedSwitch sim;
    sim.start();
    vqrtest::TempDir dir("vqr-panel-bench");
    std::filesystem::create_directories(dir.file("conf"));
    std::filesystem::create_directories(dir.file("cwd"));
    std::filesystem::current_path(dir.file("cwd"));
    vqrtest::writeFile(dir.file("conf/127.0.0.1.cfg"), "[Program Information]\nAgentPort=" +
                                                           std::to_string(sim.port()) +
                                                           "\nVersion=0\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    vqrtest::writeFile(dir.file("registry.ini"),
                       "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvoro\\Orbane5.1\\MibFile]\nPath=sz:" + dir.file("conf") +
                           "/\n");
    ::setenv("VQR_REGISTRY", dir.file("registry.ini").c_str(), 1);
    SetParams({"/I127.0.0.1", "/Rstack12", "/Wstack12"});

    // Idle: the main window, its event pump and nothing else.
    StartMainWindow(false);
    CoreShare(1.0);
    const double idle = CoreShare(window);
    CloseMainWindow();

    // Start to views: create handler (unit read) and the first activation.
    const auto t0 = Clock::now();
    StartMainWindow(true);
    const double startToViews = std::chrono::duration<double>(Clock::now() - t0).count();
    const int views = MainForm->PanelForms ? MainForm->PanelForms->Count() : 0;
    CoreShare(1.0);
    const double polling = CoreShare(window);
    CloseMainWindow();

    std::printf("front panels: %d views, start to views %.3f s (goal 1.5 s)\n", views, startToViews);
    std::printf("front panels: core share idle %.2f %%, polling %.2f %%, above idle %.2f points (goal 2)\n",
                idle * 100, polling * 100, (polling - idle) * 100);
    FreeSnmpEventProcessor();
    FreeDefinitionModules(StartupSteps);
    const bool ok = views == 12 && startToViews <= 1.5 && (polling - idle) * 100 <= 2.0;
    return ok ? 0 : 1;
}
