// The helpers that run Debian's snmpd and snmpsim as independent agents.
#include "tests/support/NetSnmpTools.h"
#include "tests/support/SnmpdServer.h"
#include "tests/support/SnmpsimServer.h"

#include <csignal>
#include <gtest/gtest.h>

using namespace vqrtest;

namespace {

// One snmpd process serves the whole suite, so anything a test writes stays visible to the tests
// after it.
class Snmpd : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server = new SnmpdServer;
        server->start();
    }
    static void TearDownTestSuite() {
        delete server;
        server = nullptr;
    }
    static SnmpdServer* server;
};
SnmpdServer* Snmpd::server = nullptr;

struct UserCase {
    const char* name;
    // Each case holds a function that returns the user, one of SnmpdServer's accessors listed
    // below.
    const SnmpUser& (*user)();
};

void PrintTo(const UserCase& c, std::ostream* os) {
    *os << c.name;
}

class SnmpdV3 : public Snmpd, public ::testing::WithParamInterface<UserCase> {};

TEST_P(SnmpdV3, SnmpgetReachesTheAgentAsTheUser) {
    ProcessResult r = runNetSnmp("snmpget", server->user(GetParam().user()), {"1.3.6.1.2.1.1.3.0"}, 2);
    // Logged in the failure message so a refused request can be traced from the agent's side.
    ASSERT_EQ(r.exitCode, 0) << r.err << server->logText();
    // The uptime varies, so only the start of the line is compared; rfind at position 0 tests for
    // a prefix.
    EXPECT_EQ(r.out.rfind(".1.3.6.1.2.1.1.3.0 = Timeticks: ", 0), 0u) << r.out;
}

TEST_P(SnmpdV3, WrongAuthPassPhraseIsRefused) {
    ToolTarget t = server->user(GetParam().user());
    t.authPass = "not-the-pass-phrase";
    ProcessResult r = runNetSnmp("snmpget", t, {"1.3.6.1.2.1.1.3.0"}, 2);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("Authentication failure"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Users, SnmpdV3,
                         ::testing::Values(UserCase{"MD5", &SnmpdServer::md5User},
                                           UserCase{"SHA", &SnmpdServer::shaUser},
                                           UserCase{"SHA_DES", &SnmpdServer::shaDesUser},
                                           UserCase{"MD5_DES", &SnmpdServer::md5DesUser}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Snmpd, CommunitiesReadAndWrite) {
    // The "public" community reads through both v1 and v2c.
    for (const char* version : {"1", "2c"}) {
        ProcessResult r = runNetSnmp("snmpget", server->community(version, "public"), {"1.3.6.1.2.1.1.3.0"});
        EXPECT_EQ(r.exitCode, 0) << version << r.err;
    }
    // The read community may not write.
    ProcessResult r =
        runNetSnmp("snmpset", server->community("2c", "public"), {"1.3.6.1.2.1.1.6.0", "s", "lab"});
    EXPECT_NE(r.exitCode, 0);
    // "private" writes the value, and "public" must then read it back exactly.
    r = runNetSnmp("snmpset", server->community("2c", "private"), {"1.3.6.1.2.1.1.6.0", "s", "lab"});
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    r = runNetSnmp("snmpget", server->community("2c", "public"), {"1.3.6.1.2.1.1.6.0"});
    EXPECT_EQ(r.out, ".1.3.6.1.2.1.1.6.0 = STRING: \"lab\"\n");
}

TEST_F(Snmpd, TargetAddressTableRowsAreCreatedAndDestroyed) {
    // Row "vqr" (index = its letters), created with createAndGo in one SET.
    const std::string entry = "1.3.6.1.6.3.12.1.2.1.";
    const std::string index = ".118.113.114";
    ToolTarget rw = server->community("2c", "private");
    ProcessResult r =
        runNetSnmp("snmpset", rw,
                   {entry + "2" + index, "o", "1.3.6.1.6.1.1", entry + "3" + index, "x", "7F0000010FA1",
                    entry + "7" + index, "s", "vqrparams", entry + "9" + index, "i", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    r = runNetSnmp("snmpget", rw, {entry + "9" + index});
    EXPECT_EQ(r.out, "." + entry + "9" + index + " = INTEGER: 1\n"); // active

    // Writing 6 (destroy) removes the row, so its status cell then reads as No Such Instance.
    r = runNetSnmp("snmpset", rw, {entry + "9" + index, "i", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    r = runNetSnmp("snmpget", rw, {entry + "9" + index});
    EXPECT_NE(r.out.find("No Such Instance"), std::string::npos) << r.out;
}

TEST(SnmpdLifetime, StopEndsTheProcess) {
    SnmpdServer s;
    s.start();
    // The pid is taken before stop() so it can be probed afterwards.
    pid_t pid = s.pid();
    ASSERT_GT(pid, 0);
    s.stop();
    EXPECT_NE(::kill(pid, 0), 0); // reaped: no such process
}

TEST(Snmpsim, WritesThroughOneCommunityAreReadThroughTheOther) {
    SnmpsimServer sim;
    sim.addData("public", "1.3.6.1.2.1.1.1.0|4|simulated\n"
                          "1.3.6.1.2.1.1.5.0|4:writecache|value=before\n"
                          "1.3.6.1.2.1.2.1.0|2|1\n");
    // "private" shares "public"'s data, and the writecache value keeps SETs made through it.
    sim.alias("private", "public");
    sim.start();
    ToolTarget t;
    t.port = sim.port();
    // The walk of 1.3.6.1.2.1.1 must stop before 1.3.6.1.2.1.2.1.0.
    ProcessResult r = runNetSnmp("snmpwalk", t, {"1.3.6.1.2.1.1"});
    ASSERT_EQ(r.exitCode, 0) << r.err << sim.logText();
    EXPECT_EQ(r.out, ".1.3.6.1.2.1.1.1.0 = STRING: \"simulated\"\n"
                     ".1.3.6.1.2.1.1.5.0 = STRING: \"before\"\n");
    t.community = "private";
    r = runNetSnmp("snmpset", t, {"1.3.6.1.2.1.1.5.0", "s", "after"});
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    t.community = "public";
    r = runNetSnmp("snmpget", t, {"1.3.6.1.2.1.1.5.0"});
    EXPECT_EQ(r.out, ".1.3.6.1.2.1.1.5.0 = STRING: \"after\"\n");
}

} // namespace
