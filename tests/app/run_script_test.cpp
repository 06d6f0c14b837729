// scripts/run.sh --agent: refuses what it cannot use with a usage line,
// writes the host set-up the program reads for the named agent (settings
// file, registry store; SNMPv3 pass phrases in the file, never on a command
// line or in its output) and runs the program against that agent without
// starting a simulator of its own.
#include "tests/support/Process.h"
#include "tests/support/SimulatedSwitch.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kScript = vqrtest::sourcePath("scripts/run.sh");

vqrtest::ProcessResult RunScript(const std::vector<std::string>& options,
                                 const std::vector<std::string>& env) {
    std::vector<std::string> argv{"/bin/bash", kScript};
    argv.insert(argv.end(), options.begin(), options.end());
    std::vector<std::string> environment{"VQR_RUN_SKIP_BUILD=1"};
    environment.insert(environment.end(), env.begin(), env.end());
    return vqrtest::runProcess(argv, std::chrono::seconds(120), environment);
}

struct Refusal {
    std::vector<std::string> options;
    const char* says;
};

TEST(RunScript, RefusesWhatItCannotUseWithAUsageLine) {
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
    for (const Refusal& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.options));
        vqrtest::ProcessResult r = RunScript(c.options, {"VQR_RUN_BUILD_DIR=/nonexistent"});
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(std::string("run.sh: ") + c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("usage: bash scripts/run.sh"), std::string::npos) << r.err;
    }
}

// A stand-in for the program that records what it was given.
struct FakeProgram {
    vqrtest::TempDir Dir{"vqrrun"};
    FakeProgram() {
        std::filesystem::create_directories(Dir.file("build/app"));
        const std::string program = Dir.file("build/app/vqr7480");
        vqrtest::writeFile(program, "#!/bin/bash\n"
                                    "printf '%s\\n' \"$@\" > \"$FAKE_OUT/args\"\n"
                                    "conf=$(sed -n 's/^Path=sz://p' \"$VQR_REGISTRY\")\n"
                                    "cat \"$conf\"*.cfg > \"$FAKE_OUT/cfg\"\n"
                                    "ls \"$conf\" > \"$FAKE_OUT/files\"\n"
                                    "stat -c %a \"$(dirname \"$VQR_REGISTRY\")\" > \"$FAKE_OUT/mode\"\n"
                                    "printf x > \"$VQR_SCREENSHOT\"\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }
    std::vector<std::string> Env() const {
        return {"VQR_RUN_BUILD_DIR=" + Dir.file("build"), "FAKE_OUT=" + Dir.path(),
                "VQR_SCREENSHOT=" + Dir.file("shot.png")};
    }
    std::string Read(const std::string& name) const { return vqrtest::readFile(Dir.file(name)); }
};

struct SetUpCase {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> env;
    const char* args;   // the program's arguments, one a line
    const char* file;   // the settings file
    const char* secret; // never in the script's output (the exact arguments show where it goes); null: none
};

TEST(RunScript, WritesTheAgentsHostSetUpAndKeepsPassPhrasesOffCommandLines) {
    const SetUpCase cases[] = {
        {"v1 at the default port",
         {"--agent", "10.90.90.90"},
         {},
         "/I10.90.90.90\n/v0\n",
         "[Program Information]\nAgentPort=161\nVersion=0\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\n"
         "PrivProtocol=0\n",
         nullptr},
        {"v2c with communities",
         {"--agent", "10.1.2.3:1161", "--version", "2c", "--read", "r-com", "--write", "w-com"},
         {},
         "/I10.1.2.3\n/v1\n/Rr-com\n/Ww-com\n",
         "[Program "
         "Information]\nAgentPort=1161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\n"
         "PrivProtocol=0\n",
         "-com"},
        {"communities that hold switch letters",
         {"--agent", "10.1.2.3", "--version", "2c", "--read", "a/Ib", "--write", "x/Ry"},
         {},
         "/I10.1.2.3\n/v1\n/Ra/Ib\n/Wx/Ry\n",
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
         "[Program "
         "Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=1\nSecurityName=admin\n"
         "ContextName=\nContextEngineID=\nAuthProtocol=1\nPrivProtocol=0\nAuthPassword=env-phrase-3\n"
         "PrivPassword=\n",
         "phrase"},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeProgram fake;
        std::vector<std::string> env = fake.Env();
        env.insert(env.end(), c.env.begin(), c.env.end());
        vqrtest::ProcessResult r = RunScript(c.options, env);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(fake.Read("args"), c.args);
        EXPECT_EQ(fake.Read("cfg"), c.file);
        // Only the agent's own settings file, in a directory no one else reads.
        EXPECT_EQ(fake.Read("files"), std::string(c.options[1].substr(0, c.options[1].find(':'))) + ".cfg\n");
        EXPECT_EQ(fake.Read("mode"), "700\n");
        if (c.secret) {
            EXPECT_EQ(r.out.find(c.secret), std::string::npos) << r.out;
            EXPECT_EQ(r.err.find(c.secret), std::string::npos) << r.err;
        }
    }
}

TEST(RunScript, RunsTheProgramAgainstAHandStartedAgentAndStartsNoSimulator) {
    vqrtest::SimulatedSwitch sw;
    sw.start();
    vqrtest::TempDir dir("vqrrunsim");
    // An snmpsimd that only leaves a mark: the script must not start one.
    std::filesystem::create_directories(dir.file("bin"));
    vqrtest::writeFile(dir.file("bin/snmpsimd"), "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    std::filesystem::permissions(dir.file("bin/snmpsimd"), std::filesystem::perms::owner_all);
    const std::string program = VQR_PROGRAM;
    const std::string build = std::filesystem::path(program).parent_path().parent_path();
    const std::string shot = dir.file("agent.png");
    const std::string port = std::to_string(sw.port());
    vqrtest::ProcessResult r =
        RunScript({"--agent", "127.0.0.1:" + port, "--read", "public", "--write", "private"},
                  {"VQR_RUN_BUILD_DIR=" + build, "VQR_SCREENSHOT=" + shot, "DISPLAY=", "WAYLAND_DISPLAY=",
                   "XDG_RUNTIME_DIR=", "PATH=" + dir.file("bin") + ":" + std::getenv("PATH")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("run.sh: managing the agent at 127.0.0.1:" + port + " (SNMPv1)"), std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("bin/started")));
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
    // The unit table was read from this agent.
    EXPECT_NE(sw.logText().find("1.3.6.1.4.1.171.12.11.1.9.4.1"), std::string::npos);
    // Nothing of Qt's own about the offscreen platform or a runtime directory.
    EXPECT_EQ(r.err.find("propagateSizeHints"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("XDG_RUNTIME_DIR"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("[box]"), std::string::npos) << r.err;
}

} // namespace
