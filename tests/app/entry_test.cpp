// The program as the host starts it: against the simulated switch it opens,
// reads the units and, run unattended, saves a picture of its main window
// and ends with 0; without arguments, or with a settings value out of
// range, it says so and ends with 0. Its boot counter goes to its own
// working directory.
#include "tests/support/Process.h"
#include "tests/support/SimulatedSwitch.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct HostRun {
    vqrtest::TempDir Dir{"vqrapp"};
    std::string Shot;

    explicit HostRun(const std::string& picture) {
        std::filesystem::create_directories(Dir.file("cwd"));
        std::filesystem::create_directories(Dir.file("conf"));
        vqrtest::writeFile(Dir.file("registry.ini"),
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvoro\\Orbane5.1\\MibFile]\nPath=sz:" +
                               Dir.file("conf/") + "\n");
        const char* out = std::getenv("VQR_TEST_OUTPUT");
        Shot = std::string(out ? out : Dir.path().c_str()) + "/" + picture;
        std::filesystem::remove(Shot);
    }
    void Cfg(const std::string& port) const {
        vqrtest::writeFile(
            Dir.file("conf/127.0.0.1.cfg"),
            "[Program Information]\nAgentPort=" + port +
                "\nVersion=0\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n");
    }
    vqrtest::ProcessResult Start(const std::vector<std::string>& args) const {
        std::vector<std::string> argv{"env", "-C", Dir.file("cwd"), VQR_PROGRAM};
        argv.insert(argv.end(), args.begin(), args.end());
        return vqrtest::runProcess(argv, std::chrono::seconds(90),
                                   {"QT_QPA_PLATFORM=offscreen", "VQR_REGISTRY=" + Dir.file("registry.ini"),
                                    "VQR_SCREENSHOT=" + Shot});
    }
};

TEST(ProgramEntry, RunsAgainstTheSimulatedSwitchAndSavesItsWindow) {
    vqrtest::SimulatedSwitch sw;
    sw.start();
    HostRun run("app_main_window.png");
    run.Cfg(std::to_string(sw.port()));
    const auto r = run.Start({"/I127.0.0.1", "/Rpublic", "/Wprivate"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err.find("[box]"), std::string::npos) << r.err;
    QImage shot(QString::fromStdString(run.Shot));
    ASSERT_FALSE(shot.isNull()) << r.err;
    EXPECT_EQ(shot.width(), 768);     // a 765-pixel front panel and its border
    EXPECT_GT(shot.height(), 3 * 84); // the simulated stack's three views under the menu bar
    // The bar's items are drawn: dark text runs along most of its top row,
    // not a lone overflow mark at its end.
    int textColumns = 0;
    for (int x = 0; x < shot.width(); ++x)
        for (int y = 0; y < 18; ++y)
            if (qGray(shot.pixel(x, y)) < 96) {
                ++textColumns;
                break;
            }
    EXPECT_GT(textColumns, 300) << "menu bar items drawn";
    EXPECT_TRUE(std::filesystem::exists(run.Dir.file("cwd/KvSNMP_PP_BootCounter")));
    EXPECT_FALSE(std::filesystem::exists("KvSNMP_PP_BootCounter"));
}

TEST(ProgramEntry, EndsWithItsMessageWhenStartUpCannotGoOn) {
    HostRun run("app_refused_start.png");
    auto r = run.Start({});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("[box] VQR-7480-52P: No parameter input"), std::string::npos) << r.err;

    run.Cfg("70000");
    r = run.Start({"/I127.0.0.1", "/Rpublic"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.err.find("[box] VQR-7480-52P: '70000' is out of range for the agent port (0 to 65535)"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(run.Shot));
}

} // namespace
