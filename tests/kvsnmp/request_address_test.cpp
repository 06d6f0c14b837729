// The agent's host name is looked up once when a Get or Set starts; the
// steps of a walk go on to the same address without looking it up again.
#include "kvsnmp/KvSNMPRequest.h"
#include "tests/kvsnmp/test_fixture.h"
#include "tests/support/TestAgent.h"

#include <gtest/gtest.h>

namespace {

const auto* const Env = ::testing::AddGlobalTestEnvironment(new kvtest::SessionEnvironment);

TEST(RequestAddress, WalkStepsKeepTheAddressFoundAtTheStart) {
    vqrtest::TestAgent agent;
    kvtest::SetTableRows(agent, 3);
    agent.start();
    kvtest::UseV1Defaults(50);
    DefaultSNMPSettings.Device = {"localhost", agent.port()};

    KvSNMPRequest r;
    r.VarList = KvSNMPVarList(kvtest::TableDefs, MVT_FMV, 1);
    bool ok = false;
    ASSERT_TRUE(r.GetSync(ok, true));
    ASSERT_TRUE(ok);
    // A name that no longer resolves would fail any lookup made from here on.
    r.Device.Address = "no.such.host.invalid";
    ASSERT_TRUE(r.GetSync(ok, false));
    EXPECT_EQ(r.VarList.GetVar(1)->Value, "port2");
    ASSERT_TRUE(r.GetSync(ok, false));
    EXPECT_FALSE(r.GetSync(ok, false));
    EXPECT_TRUE(ok);
    const size_t sent = agent.pduCount();

    // A new start looks the name up again.
    EXPECT_EQ(kvtest::CodeOf([&] { r.GetSync(ok, true); }), kvBadAddress);
    KvSNMPError error;
    EXPECT_EQ(kvtest::CodeOf([&] { r.SetSync(ok, error, "", nullptr); }), kvBadAddress);
    EXPECT_EQ(agent.pduCount(), sent);
}

} // namespace
