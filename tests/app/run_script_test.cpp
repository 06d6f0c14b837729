// scripts/run.sh: refuses what it cannot use with a usage line, lists its
// options on --help, writes the host set-up the program reads (settings file,
// registry store; communities in the program's environment and SNMPv3 pass
// phrases in the file, never on a command line or in its output), runs the
// program against a named agent without starting a simulator of its own or
// against the simulated switch, whose address it prints, and takes the
// program and its temporary directory with it when it is signalled.
#include "tests/support/Process.h"
#include "tests/support/SimulatedSwitch.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Every run hands this path to /bin/bash explicitly, so the script's own file mode plays no part
// in these tests.
const std::string kScript = vqrtest::sourcePath("scripts/run.sh");

// VQR_RUN_SKIP_BUILD=1 goes into every run ahead of the caller's variables. The 120-second limit
// also has to cover the cases that start the real program against a switch.
vqrtest::ProcessResult RunScript(const std::vector<std::string>& options,
                                 const std::vector<std::string>& env) {
    std::vector<std::string> argv{"/bin/bash", kScript};
    argv.insert(argv.end(), options.begin(), options.end());
    std::vector<std::string> environment{"VQR_RUN_SKIP_BUILD=1"};
    environment.insert(environment.end(), env.begin(), env.end());
    return vqrtest::runProcess(argv, std::chrono::seconds(120), environment);
}

// One bad command line, and the text that must follow "run.sh: " on standard error.
struct Refusal {
    std::vector<std::string> options;
    const char* says;
};

TEST(RunScript, RefusesWhatItCannotUseWithAUsageLine) {
    // The rows cover an unknown option, a stray argument, a missing value, malformed addresses (an
    // octet of 256, a host name, a leading zero), ports that are 0, above 65535, not all digits or
    // empty, and option pairs that need or exclude each other. The last row uses the --opt=value
    // form with a tab inside the value.
    const Refusal cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--agent"}, "--agent needs a value"},
        {{"--agent", "10.0.0.256"}, "bad agent address '10.0.0.256'"},
        {{"--agent", "switch.example"}, "bad agent address 'switch.example'"},
        {{"--agent", "10.0.0.01"}, "bad agent address '10.0.0.01'"},
        {{"--agent", "10.0.0.1:0"}, "bad agent port '0'"},
        {{"--agent", "10.0.0.1:65536"}, "bad agent port '65536'"},
        {{"--agent", "10.0.0.1:16x"}, "bad agent port '16x'"},
        {{"--agent", "10.0.0.1:"}, "bad agent port ''"},
        {{"--agent", "10.0.0.1", "--version", "2"}, "bad version '2'"},
        {{"--read", "public"}, "--read needs --agent"},
        {{"--agent", "10.0.0.1", "--user", "admin"}, "--user needs --version 3"},
        {{"--agent", "10.0.0.1", "--version", "3"}, "SNMPv3 needs --user"},
        {{"--agent", "10.0.0.1", "--version", "3", "--user", "u", "--read", "x"}, "--read is for SNMPv1"},
        {{"--agent", "10.0.0.1", "--version", "3", "--user", "u", "--level", "authPriv", "--auth-pass", "a"},
         "authPriv needs --priv-pass"},
        {{"--agent", "10.0.0.1", "--version", "3", "--user", "u", "--auth-pass", "a", "--auth-protocol",
          "sha2"},
         "bad authentication protocol 'sha2'"},
        {{"--agent=10.0.0.1", "--read=a\tb"}, "--read holds a control character"},
    };
    // Each refusal must exit with 2 and print both its own message and the usage line.
    for (const Refusal& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.options));
        // The build directory points nowhere, so none of these cases can reach a real program.
        vqrtest::ProcessResult r = RunScript(c.options, {"VQR_RUN_BUILD_DIR=/nonexistent"});
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(std::string("run.sh: ") + c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: bash scripts/run.sh"), std::string::npos) << r.err;
    }
}

// A stand-in for the program that records what it was given.
struct FakeProgram {
    // Its root is FAKE_OUT, where the recorded files land, and its build/app/vqr7480 is the
    // program the script finds through VQR_RUN_BUILD_DIR.
    vqrtest::TempDir Dir{"vqrrun"};
    FakeProgram() {
        std::filesystem::create_directories(Dir.file("build/app"));
        const std::string program = Dir.file("build/app/vqr7480");
        // The written script records its arguments one a line and the two community variables,
        // with "unset" only when a variable is absent, since ${VAR-unset} keeps an empty value
        // empty. It then reads the settings directory from the registry store's "Path=sz:" line
        // and records every .cfg file there joined together, plus the directory listing and the
        // octal mode of the store's directory. Last it writes one byte to VQR_SCREENSHOT.
        vqrtest::writeFile(program, "#!/bin/bash\n"
                                    "printf '%s\\n' \"$@\" > \"$FAKE_OUT/args\"\n"
                                    "printf '%s\\n' \"${VQR_READ_COMMUNITY-unset}\" "
                                    "\"${VQR_WRITE_COMMUNITY-unset}\" > \"$FAKE_OUT/communities\"\n"
                                    "conf=$(sed -n 's/^Path=sz://p' \"$VQR_REGISTRY\")\n"
                                    "cat \"$conf\"*.cfg > \"$FAKE_OUT/cfg\"\n"
                                    "ls \"$conf\" > \"$FAKE_OUT/files\"\n"
                                    "stat -c %a \"$(dirname \"$VQR_REGISTRY\")\" > \"$FAKE_OUT/mode\"\n"
                                    "printf x > \"$VQR_SCREENSHOT\"\n");
        // owner_all replaces the file's mode with 0700, which lets the script execute it.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    // Points the script at this program, the output folder and a screenshot path inside the
    // temporary directory.
    std::vector<std::string> Env() const {
        return {"VQR_RUN_BUILD_DIR=" + Dir.file("build"), "FAKE_OUT=" + Dir.path(),
                "VQR_SCREENSHOT=" + Dir.file("shot.png")};
    }
    // The whole text of one recorded file, by its name under FAKE_OUT.
    std::string Read(const std::string& name) const { return vqrtest::readFile(Dir.file(name)); }
};

// One command line with its extra environment, and the records the program must have written.
struct SetUpCase {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> env;
    const char* args;        // the program's arguments, one a line
    const char* communities; // its VQR_READ_COMMUNITY and VQR_WRITE_COMMUNITY, one a line
    const char* file;        // the settings file
    const char* secret; // never in the script's output (the exact arguments show where it goes); null: none
};

TEST(RunScript, WritesTheAgentsHostSetUpAndKeepsPassPhrasesOffCommandLines) {
    // Worked mapping in these rows: v1 gives "/v0" and Version=0, 2c gives "/v1" and Version=1,
    // and 3 gives "/v3" with SecurityModel=3. The v3 authPriv row with --auth-protocol sha expects
    // SecurityLevel=2, AuthProtocol=2 and PrivProtocol=1. With only VQR_AUTH_PASS it expects
    // SecurityLevel=1, AuthProtocol=1 and PrivProtocol=0. The "secret" is a substring shared by
    // both secrets of a row, such as "phrase" or "-com". The switch-letter communities ("/I",
    // "/R") must still leave only "/I" and "/v1" as arguments.
    const SetUpCase cases[] = {
        {"v1 at the default port",
         {"--agent", "10.90.90.90"},
         {},
         "/I10.90.90.90\n/v0\n",
         "unset\nunset\n",
         "[Program Information]\nAgentPort=161\nVersion=0\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\n"
         "PrivProtocol=0\n",
         nullptr},
        {"v2c with communities",
         {"--agent", "10.1.2.3:1161", "--version", "2c", "--read", "r-com", "--write", "w-com"},
         {},
         "/I10.1.2.3\n/v1\n",
         "r-com\nw-com\n",
         "[Program "
         "Information]\nAgentPort=1161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\n"
         "PrivProtocol=0\n",
         "-com"},
        {"communities that hold switch letters",
         {"--agent", "10.1.2.3", "--version", "2c", "--read", "a/Ib", "--write", "x/Ry"},
         {},
         "/I10.1.2.3\n/v1\n",
         "a/Ib\nx/Ry\n",
         "[Program "
         "Information]\nAgentPort=161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\n"
         "PrivProtocol=0\n",
         "/Ib"},
        {"v3 authPriv",
         {"--agent", "10.1.2.3", "--version", "3", "--user", "admin", "--auth-protocol", "sha", "--auth-pass",
          "auth-phrase-1", "--priv-pass", "priv-phrase-2", "--context", "ctx", "--context-engine-id",
          "8000ABCD"},
         {},
         "/I10.1.2.3\n/v3\n",
         "unset\nunset\n",
         "[Program "
         "Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=2\nSecurityName=admin\n"
         "ContextName=ctx\nContextEngineID=8000ABCD\nAuthProtocol=2\nPrivProtocol=1\nAuthPassword=auth-"
         "phrase-1\n"
         "PrivPassword=priv-phrase-2\n",
         "phrase"},
        {"v3 pass phrase from the environment",
         {"--agent", "10.1.2.3", "--version", "3", "--user", "admin"},
         {"VQR_AUTH_PASS=env-phrase-3"},
         "/I10.1.2.3\n/v3\n",
         "unset\nunset\n",
         "[Program "
         "Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=1\nSecurityName=admin\n"
         "ContextName=\nContextEngineID=\nAuthProtocol=1\nPrivProtocol=0\nAuthPassword=env-phrase-3\n"
         "PrivPassword=\n",
         "phrase"},
        {"communities from the environment, one replaced by an option",
         {"--agent", "10.1.2.3", "--version", "2c", "--write", "w-opt"},
         {"VQR_READ_COMMUNITY=r-env", "VQR_WRITE_COMMUNITY=w-env"},
         "/I10.1.2.3\n/v1\n",
         "r-env\nw-opt\n",
         "[Program "
         "Information]\nAgentPort=161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\n"
         "PrivProtocol=0\n",
         "-env"},
    };
    // A fresh program and directory per case, so files recorded by one case cannot satisfy the
    // next.
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeProgram fake;
        std::vector<std::string> env = fake.Env();
        // The case's variables follow the fake's own three.
        env.insert(env.end(), c.env.begin(), c.env.end());
        vqrtest::ProcessResult r = RunScript(c.options, env);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(fake.Read("args"), c.args);
        EXPECT_EQ(fake.Read("communities"), c.communities);
        EXPECT_EQ(fake.Read("cfg"), c.file);
        // Only the agent's own settings file, in a directory no one else reads.
        EXPECT_EQ(fake.Read("files"), std::string(c.options[1].substr(0, c.options[1].find(':'))) + ".cfg\n");
        // The mode recorded is that of the directory holding the registry store.
        EXPECT_EQ(fake.Read("mode"), "700\n");
        // Only the v1 row has no secret to search for.
        if (c.secret) {
            EXPECT_EQ(r.out.find(c.secret), std::string::npos) << r.out;
            EXPECT_EQ(r.err.find(c.secret), std::string::npos) << r.err;
        }
    }
}

TEST(RunScript, HelpListsEveryOptionWithItsDefaultOnStandardOutput) {
    // Help must go to standard output alone: exit 0 and nothing on standard error.
    vqrtest::ProcessResult r = RunScript({"--help"}, {"VQR_RUN_BUILD_DIR=/nonexistent"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // An entry starts on a line indented by two blanks and goes on over the more indented lines below.
    std::map<std::string, std::string> entries;
    std::string name;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        // An entry line starts with exactly two blanks. Its name runs up to the first blank, comma
        // or '=', so a line "  --agent=X ..." is filed under "--agent".
        if (line.rfind("  ", 0) == 0 && line.size() > 2 && line[2] != ' ') {
            name = line.substr(2, line.find_first_of(" ,=", 2) - 2);
            entries[name] = line;
        } else if (!name.empty() && line.rfind("   ", 0) == 0) {
            entries[name] += line;
        } else {
            // Any other line, a blank one included, ends the entry, so later text is not added to
            // it.
            name.clear();
        }
    }
    // Every option and every variable listed here must have an entry, and the word "default" must
    // appear somewhere in that entry.
    for (const char* option :
         {"--agent", "--version", "--read", "--write", "--user", "--level", "--auth-protocol", "--auth-pass",
          "--priv-protocol", "--priv-pass", "--context", "--context-engine-id", "VQR_RUN_SKIP_BUILD",
          "VQR_RUN_BUILD_DIR", "VQR_SCREENSHOT"}) {
        SCOPED_TRACE(option);
        ASSERT_EQ(entries.count(option), 1u) << r.out;
        EXPECT_NE(entries[option].find("default"), std::string::npos) << entries[option];
    }
    // --help only needs an entry; no default is asked of it.
    EXPECT_EQ(entries.count("--help"), 1u) << r.out;
}

TEST(RunScript, StartsTheSimulatedSwitchPrintsItsAddressAndGivesTheCommunitiesByEnvironment) {
    FakeProgram fake;
    // With no options the script runs its own simulated switch and the program gets v1.
    vqrtest::ProcessResult r = RunScript({}, fake.Env());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string cfg = fake.Read("cfg");
    const size_t at = cfg.find("AgentPort=");
    ASSERT_NE(at, std::string::npos) << cfg;
    // The port is the text after "AgentPort=" (10 characters) up to the end of its line. It must
    // match the port the script printed.
    const std::string port = cfg.substr(at + 10, cfg.find('\n', at) - at - 10);
    EXPECT_NE(r.out.find("run.sh: simulated switch at 127.0.0.1 port " + port + " (UDP)\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(fake.Read("args"), "/I127.0.0.1\n/v0\n");
    // The default communities come through the environment, not the argument list.
    EXPECT_EQ(fake.Read("communities"), "public\nprivate\n");
}

// A stand-in for the program that says where it runs and then waits to be
// ended: its process id and the script's temporary directory go to a pipe.
struct WaitingProgram {
    // Holds the program, the FIFO named "ready" and the script's log.
    vqrtest::TempDir Dir{"vqrrunsig"};
    WaitingProgram() {
        std::filesystem::create_directories(Dir.file("build/app"));
        const std::string program = Dir.file("build/app/vqr7480");
        // "$$" is the shell's process id. exec then makes that same process the sleeper, so the id
        // the test reads is the process that must be gone after the signal.
        vqrtest::writeFile(program, "#!/bin/bash\n"
                                    "echo \"$$ $(dirname \"$VQR_REGISTRY\")\" > \"$FAKE_OUT/ready\"\n"
                                    "exec sleep 600\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        // A FIFO lets the test wait with poll until the program has started.
        EXPECT_EQ(::mkfifo(Dir.file("ready").c_str(), 0600), 0);
    }
};

TEST(RunScript, ASignalEndsTheProgramAndRemovesTheSettingsDirectory) {
    const struct {
        int signal;
        int exitCode;
    } cases[] = {{SIGTERM, 143}, {SIGINT, 130}, {SIGHUP, 129}};
    for (const auto& c : cases) {
        SCOPED_TRACE(strsignal(c.signal));
        WaitingProgram fake;
        // Read and write, so that the pipe never reads as closed before the program opens it.
        const int ready = ::open(fake.Dir.file("ready").c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(ready, 0);
        vqrtest::ChildProcess script;
        script.start({"/bin/bash", kScript, "--agent", "10.9.9.9"}, fake.Dir.file("script.log"),
                     {"VQR_RUN_SKIP_BUILD=1", "VQR_RUN_BUILD_DIR=" + fake.Dir.file("build"),
                      "FAKE_OUT=" + fake.Dir.path(), "DISPLAY=", "WAYLAND_DISPLAY="});
        pollfd p{ready, POLLIN, 0};
        // Waits up to 60 seconds for the line; if it never comes, the script's log goes into the
        // failure message.
        ASSERT_EQ(::poll(&p, 1, 60000), 1) << vqrtest::readFile(fake.Dir.file("script.log"));
        char text[512] = {};
        // The buffer was zeroed and one byte is kept back, so the text always ends in a NUL.
        ASSERT_GT(::read(ready, text, sizeof text - 1), 0);
        ::close(ready);
        const std::string line(text);
        // stoi reads the leading process id and stops at the blank.
        const pid_t program = std::stoi(line);
        // The settings directory is the text between the first blank and the newline.
        const std::string settings = line.substr(line.find(' ') + 1, line.find('\n') - line.find(' ') - 1);
        ASSERT_TRUE(std::filesystem::is_directory(settings)) << settings;

        // Only the script is signalled. The program can end only through what the script does on
        // that signal.
        ASSERT_EQ(::kill(script.pid(), c.signal), 0);
        // Waits up to 3000 × 10 ms, which is 30 seconds.
        for (int i = 0; i < 3000 && script.running(); ++i)
            ::poll(nullptr, 0, 10);
        ASSERT_FALSE(script.running()) << "the script did not end";
        const int status = script.stop();
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
        // errno is cleared so that ESRCH can come only from this kill. Signal 0 only tests whether
        // the process exists.
        errno = 0;
        EXPECT_EQ(::kill(program, 0), -1) << "the program outlived the script";
        EXPECT_EQ(errno, ESRCH);
        EXPECT_FALSE(std::filesystem::exists(settings));
    }
}

// Runs the real program from the build, against the simulated switch given as the agent.
TEST(RunScript, RunsTheProgramAgainstAHandStartedAgentAndStartsNoSimulator) {
    vqrtest::SimulatedSwitch sw;
    sw.start();
    vqrtest::TempDir dir("vqrrunsim");
    // An snmpsimd that only leaves a mark: the script must not start one.
    std::filesystem::create_directories(dir.file("bin"));
    // This snmpsimd comes first on PATH and only touches "started" next to itself.
    vqrtest::writeFile(dir.file("bin/snmpsimd"), "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    std::filesystem::permissions(dir.file("bin/snmpsimd"), std::filesystem::perms::owner_all);
    const std::string program = VQR_PROGRAM;
    // Two levels up from the program: the same build/app/vqr7480 layout the fakes use.
    const std::string build = std::filesystem::path(program).parent_path().parent_path();
    const std::string shot = dir.file("agent.png");
    const std::string port = std::to_string(sw.port());
    vqrtest::ProcessResult r =
        RunScript({"--agent", "127.0.0.1:" + port, "--read", "public", "--write", "private"},
                  {"VQR_RUN_BUILD_DIR=" + build, "VQR_SCREENSHOT=" + shot, "DISPLAY=", "WAYLAND_DISPLAY=",
                   "XDG_RUNTIME_DIR=", "PATH=" + dir.file("bin") + ":" + std::getenv("PATH")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The script must name the agent and its version on standard error.
    EXPECT_NE(r.err.find("run.sh: managing the agent at 127.0.0.1:" + port + " (SNMPv1)"), std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bin/started")));
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
    // The unit table was read from this agent.
    EXPECT_NE(sw.logText().find("1.3.6.1.4.1.171.12.11.1.9.4.1"), std::string::npos);
    // Nothing of Qt's own about the offscreen platform or a runtime directory.
    EXPECT_EQ(r.err.find("propagateSizeHints"), std::string::npos) << r.err;
    // Nothing about the emptied XDG_RUNTIME_DIR may show up on standard error.
    EXPECT_EQ(r.err.find("XDG_RUNTIME_DIR"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("[box]"), std::string::npos) << r.err;
}

} // namespace
