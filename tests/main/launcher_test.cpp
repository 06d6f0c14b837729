// Starting the sibling MIB viewers: the line the session texts give, the
// argument vector handed to the starter (no shell, one argument per switch),
// and a real start of a fake sibling found on the search path.
#include "main_fixture.h"

#include "platform/Process.h"

#include <sys/stat.h>

namespace {

using namespace maintest;

struct LaunchCase {
    const char* Name;
    std::vector<std::string> Args;
    std::string Cfg; // of the agent 10.0.0.9; empty: none
    std::string PageSwitch;
    std::string Line;
    std::string Program; // empty: nothing is started
    std::vector<std::string> Started;
};

// Each key becomes one switch on the expected line. For example, AgentPort=1161 gives /t1161,
// SecurityLevel=2 gives /l3, and AuthProtocol=1 and PrivProtocol=1 give /a2 and /p2, so level and
// protocols appear one higher than stored. "auth pass" keeps its blank inside a single argument.
const std::string V3Keys = "AgentPort=1161\nVersion=3\nContextEngineID=80001f88\nSecurityModel=3\n"
                           "SecurityLevel=2\nSecurityName=admin\nAuthProtocol=1\nPrivProtocol=1\n"
                           "AuthPassword=auth pass\nPrivPassword=privpass\n";

// The program name is the page switch's text between /T and its first underscore:
// /TRmon_Statistics starts Rmon. With no underscore the line begins with a blank and no program is
// started. In the third case, /v3 and /nadmin on the command line alone are dropped, because no
// settings file exists.
const LaunchCase LaunchCases[] = {
    {"CommunityForm",
     {"/I10.0.0.9", "/Rpub", "/Wpriv"},
     "",
     "/TRmon_Statistics",
     "Rmon /I10.0.0.9 /Rpub /Wpriv /TRmon_Statistics",
     "Rmon",
     {"/I10.0.0.9", "/Rpub", "/Wpriv", "/TRmon_Statistics"}},
    {"V3FormFromTheSettingsFile",
     {"/I10.0.0.9", "/Rpub"},
     V3Keys,
     "/TMIB_Info",
     "MIB /I10.0.0.9 /t1161 /v3 /d80001f88 /m3 /nadmin /l3 /a2 /p2 /Aauth pass /Pprivpass /c /TMIB_Info",
     "MIB",
     {"/I10.0.0.9", "/t1161", "/v3", "/d80001f88", "/m3", "/nadmin", "/l3", "/a2", "/p2", "/Aauth pass",
      "/Pprivpass", "/c", "/TMIB_Info"}},
    {"V3BySwitchAloneKeepsTheCommunityForm",
     {"/I10.0.0.9", "/v3", "/Rr", "/Ww", "/nadmin"},
     "",
     "/TIFMib_LastChangeTable",
     "IFMib /I10.0.0.9 /Rr /Ww /TIFMib_LastChangeTable",
     "IFMib",
     {"/I10.0.0.9", "/Rr", "/Ww", "/TIFMib_LastChangeTable"}},
    {"CommunityWithBlanksAndShellCharactersIsOneArgument",
     {"/I10.0.0.9", "/Ra b;rm x", "/W$(id)"},
     "",
     "/TBridge_Port",
     "Bridge /I10.0.0.9 /Ra b;rm x /W$(id) /TBridge_Port",
     "Bridge",
     {"/I10.0.0.9", "/Ra b;rm x", "/W$(id)", "/TBridge_Port"}},
    {"NoUnderscoreStartsNothing",
     {"/I10.0.0.9", "/Rpub", "/Wpriv"},
     "",
     "/TMIBInfo",
     " /I10.0.0.9 /Rpub /Wpriv /TMIBInfo",
     "",
     {}},
};

class Launcher : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(Launcher, LineAndArgumentVector) {
    const LaunchCase& c = GetParam();
    Host host;
    // The registry store points the MibFile path at the settings directory, where host.Cfg writes
    // the agent's file.
    host.Registry();
    if (!c.Cfg.empty()) host.Cfg("10.0.0.9", c.Cfg);
    // TBareMainForm clears the create handler, so no unit read happens and no agent is needed.
    MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>(c.Args));
    EXPECT_EQ(form->BuildModuleCommandLine(c.PageSwitch), c.Line);
    ProgramStartRecorder starts;
    form->LaunchMibModule(c.PageSwitch);
    if (c.Program.empty()) {
        EXPECT_TRUE(starts.Starts.empty());
        return;
    }
    ASSERT_EQ(starts.Starts.size(), 1u);
    EXPECT_EQ(starts.Starts[0].Program, c.Program);
    EXPECT_EQ(starts.Starts[0].Args, c.Started);
}

// Each instantiation is named after its case, for example
// Main/Launcher.LineAndArgumentVector/CommunityForm.
INSTANTIATE_TEST_SUITE_P(Main, Launcher, ::testing::ValuesIn(LaunchCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// A sibling that cannot be started is named in a box with the reason, both
// when the starter says so and when the system does.
TEST(LauncherProcess, AFailedStartIsNamedWithItsReason) {
    Host host;
    host.Registry();
    MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>({"/I10.0.0.9", "/Rpub", "/Wpriv"}));
    {
        // This recorder reports the start as failed with Reason, and the box must quote both the
        // program and that reason. One start is still recorded.
        ProgramStartRecorder starts(false);
        starts.Reason = "Permission denied";
        vcl::testing::BoxRecorder boxes;
        boxes.Expect("The program \"MIB\" could not be started: Permission denied.");
        form->LaunchMibModule("/TMIB_IFTable");
        EXPECT_TRUE(boxes.AllShown());
        EXPECT_EQ(starts.Starts.size(), 1u);
    }
    // No such program on the search path.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", host.Dir.file("empty").c_str(), 1);
    // No recorder here, so the real starter searches a PATH naming a directory that does not
    // exist, and the box carries the system's own text. PATH is restored right after the launch,
    // before the check.
    vcl::testing::BoxRecorder boxes;
    boxes.Expect("The program \"Rmon\" could not be started: No such file or directory.");
    form->LaunchMibModule("/TRmon_Statistics");
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(boxes.AllShown());
}

TEST(LauncherProcess, MenuItemStartsTheSiblingFoundOnTheSearchPath) {
    Host host;
    host.Registry();
    // This directory is put in front of PATH so the fake MIB is found before any other.
    const std::string bin = host.Dir.file("bin");
    std::filesystem::create_directories(bin);
    const std::string out = host.Dir.file("sibling-args");
    // The script prints one argument per line to a temporary file and then renames it. The output
    // file therefore appears only when complete, which the wait on its existence relies on.
    vqrtest::writeFile(bin + "/MIB",
                       "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\n"
                       "mv \"$0.tmp\" " +
                           out + "\n");
    ::chmod((bin + "/MIB").c_str(), 0755);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + path).c_str(), 1);

    // The read community holds a blank and a semicolon, and the output shows it arrives unsplit as
    // one argument.
    MainFormPtr<TBareMainForm> form(MakeMainForm<TBareMainForm>({"/I10.0.0.9", "/Ra b;rm x", "/Wpriv"}));
    // The item's OnClick from TestMenuTree calls Information3Click, which starts MIB with
    // /TMIB_Info.
    form->MainMenu1->FindItemByName("Information3")->Click();
    EXPECT_TRUE(vcl::WaitUntil([&] { return std::filesystem::exists(out); }, 10000));
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(vqrtest::readFile(out), "/I10.0.0.9\n/Ra b;rm x\n/Wpriv\n/TMIB_Info\n");
}

} // namespace
