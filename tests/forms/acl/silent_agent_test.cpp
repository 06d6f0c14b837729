// The asynchronous windows of this group against an agent that answers
// nothing: Close during the first read ends within the request's bound and
// leaves no request behind; the port group window, which refuses to close
// while its walk runs, can be closed once the walk has timed out.
#include "forms/acl/ACLCounterUnit.h"
#include "forms/acl/EgressACLCounterUnit.h"
#include "forms/acl/EgressACLPortGroupFormUnit.h"
#include "forms/acl/EgressIPv6RuleFormUnit.h"
#include "forms/acl/IPv6ProfileRuleFormUnit.h"
#include "forms/acl/PktContentRuleFormUnit.h"
#include "tests/forms/acl/acl_rows.h"

using namespace acltest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

struct SilentCase {
    const char* name;
    std::function<TForm*()> make;
    std::function<KvSNMPRequest2Edits*(TForm*)> request;
    bool refusesWhileReading; // "Get data not complete" until the walk has timed out
};

void PrintTo(const SilentCase& c, std::ostream* os) {
    *os << c.name;
}

template <class W> SilentCase Case(const char* name, bool refuses = false) {
    return {name, [] { return Create<W>(Application); }, [](TForm* f) { return static_cast<W*>(f)->Request; },
            refuses};
}

class SilentAgent : public AclAgentTest, public ::testing::WithParamInterface<SilentCase> {};

TEST_P(SilentAgent, CloseDuringTheFirstReadLeavesNothingRunning) {
    const SilentCase& c = GetParam();
    StartAgent();
    Agent.faults().add(Fault::drop().always());
    TForm* f = c.make();
    ASSERT_TRUE(TFeatureFrame::IsBusy(c.request(f)));
    if (c.refusesWhileReading) {
        {
            BoxRecorder boxes;
            boxes.Expect("Get data not complete");
            f->Close();
        }
        ASSERT_NE(c.request(f), nullptr) << "the window stays open while its walk runs";
        ASSERT_TRUE(PumpUntil(
            [&] { return TFeatureFrame::Of(f)->ReadFinished && !TFeatureFrame::IsBusy(c.request(f)); }));
    }
    {
        BoxRecorder boxes; // no box: a silent agent is said on the status line only
        f->Close();
    }
    EXPECT_EQ(c.request(f), nullptr);
    EXPECT_TRUE(TFeatureFrame::Of(f)->Idle());
    EXPECT_TRUE(Agent.log(PduType::Set).empty());
    delete f;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, SilentAgent,
    ::testing::Values(Case<TACLCounterForm>("ACLCounter"), Case<TEgressACLCounterForm>("EgressACLCounter"),
                      Case<TEgressACLPortGroupForm>("EgressACLPortGroup", true),
                      Case<TIpv6RuleForm>("Ipv6Rule"), Case<TEgressIPv6RuleForm>("EgressIPv6Rule"),
                      Case<TPktContentRuleForm>("PktContentRule")),
    [](const ::testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.name); });

} // namespace
