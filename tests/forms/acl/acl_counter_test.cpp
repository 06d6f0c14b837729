// The ingress and egress ACL counter windows over the test agent: 64-bit
// counters shown exactly, Set writing the state alone and reading again only
// once the agent has answered, a refused Set said in a box, the read gate.
#include "forms/acl/ACLCounterUnit.h"
#include "forms/acl/EgressACLCounterUnit.h"
#include "mibdefs/Oid_acl.h"
#include "mibdefs/Oid_egressacl.h"
#include "platform/CommandLine.h"
#include "tests/forms/acl/acl_rows.h"

using namespace acltest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// One window under test: name labels the test cases and the saved image, defs gives the table's
// rows and entry, make builds the form, and stateLabel is the caption the third list column must
// carry.
struct Table {
    const char* name;
    const KvSNMPVarDef* defs;
    std::function<TAclCounterForm*()> make;
    const char* stateLabel;
};

// Lets gtest print a parameter by its name in test output instead of as raw bytes.
void PrintTo(const Table& t, std::ostream* os) {
    *os << t.name;
}

class AclCounter : public AclAgentTest, public ::testing::WithParamInterface<Table> {
protected:
    void SetUp() override {
        AclAgentTest::SetUp();
        // Entry is the first definition's OID less its last arc; the expected SET varbind and the
        // re-read check are built from it.
        Entry = EntryOf(GetParam().defs);
        // Row 1.7 holds 2^53+1, the first integer a double cannot represent, and 2^64-1, the
        // largest unsigned 64-bit value, so any conversion through a narrower type shows up as
        // wrong digits.
        FillRuleRow(
            Agent, GetParam().defs, "1.7",
            {{3, Value::Counter64(9007199254740993ull)}, {4, Value::Counter64(18446744073709551615ull)}});
        // Row 2.1 sets variable 2 to 1, which the list shows as "enabled". Both rows must exist
        // before StartAgent, since the agent starts with the rows given so far.
        FillRuleRow(Agent, GetParam().defs, "2.1", {{2, Value::Integer(1)}, {3, Value::Counter64(5)}});
        StartAgent();
        // The menu command reads the counters with SNMPv2c.
        DefaultSNMPSettings.Security.Version = 1;
        // The form is made only after the session settings above, so its first read already uses
        // them.
        F.reset(GetParam().make());
        Settle();
    }
    void Settle() {
        // Both are needed: DataComplete marks a finished read, and IsBusy tells whether a request
        // is still out.
        ASSERT_TRUE(PumpUntil([&] { return F->DataComplete == 1 && !TFeatureFrame::IsBusy(F->Request); }));
    }
    std::string Entry;
    std::unique_ptr<TAclCounterForm> F;
};

TEST_P(AclCounter, CountersAreShownExactly) {
    SavePng(F.get(), std::string(GetParam().name) + "CounterForm");
    // Both rows from SetUp are listed, and StaticText1 shows their count.
    ASSERT_EQ(F->ListView1->Items()->Count(), 2);
    EXPECT_EQ(F->StaticText1->Caption(), "2");
    EXPECT_EQ(F->ListView1->Columns()->Items(2)->Caption(), GetParam().stateLabel);
    EXPECT_EQ(Cell(F->ListView1, 0, 3), "9007199254740993");
    EXPECT_EQ(Cell(F->ListView1, 0, 4), "18446744073709551615");
    EXPECT_EQ(Cell(F->ListView1, 1, 2), "enabled");
    // Every PDU, the first read included, must be SNMPv2c, which shows the version set in SetUp
    // reached the session.
    for (const auto& pdu : Agent.log())
        EXPECT_EQ(pdu.version, Version::V2c);
}

TEST_P(AclCounter, SetWritesTheStateAloneThenReadsAgain) {
    // Drops the first read's PDUs so the checks below see only what Set causes.
    Agent.clearLog();
    // Without a row Set does nothing.
    F->SetButtonClick(F->SetButton);
    EXPECT_TRUE(Agent.log().empty());
    // Selecting row 0 (index 1.7) enables Set and locks the profile ID.
    vcl::testing::ClickListItem(F->ListView1, 0);
    EXPECT_TRUE(F->SetButton->Enabled());
    EXPECT_FALSE(F->ProfileIDEdit->Enabled());
    Choose(F.get(), "StateCBX", "disabled");
    // The answer comes late; the walk must wait for it.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::Set));
    // While the answer is awaited the editor is already empty and Set shut.
    std::string keyWhileWaiting = "not run";
    // These defaults fail the checks if the posted call never runs; it can only run while Set's
    // handler is still waiting for the delayed answer.
    bool setWhileWaiting = true;
    PostCall(nullptr, [&] {
        keyWhileWaiting = F->ProfileIDEdit->Text();
        setWhileWaiting = F->SetButton->Enabled();
    });
    F->SetButtonClick(F->SetButton);
    EXPECT_EQ(keyWhileWaiting, "");
    EXPECT_FALSE(setWhileWaiting);
    // The outcome of the write is not put in the status line; the walk's is.
    EXPECT_EQ(F->StatusBar1->Panels()->Items(0)->Text().rfind("Set:", 0), std::string::npos);
    auto all = Agent.log();
    ASSERT_GE(all.size(), 1u);
    EXPECT_EQ(all[0].type, PduType::Set);
    // Only the state column (3) of row 1.7 goes out, with "disabled" written as 2.
    EXPECT_EQ(all[0].varbinds, (std::vector<VarBind>{vb(Entry + ".3.1.7", Value::Integer(2))}));
    EXPECT_EQ(F->ProfileIDEdit->Text(), "");
    Settle();
    EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
    // The PDU right after the SET must be a GetNext under Entry.
    EXPECT_TRUE(ReadAgainAfterSet(Entry));
    EXPECT_EQ(Cell(F->ListView1, 0, 2), "disabled");
}

TEST_P(AclCounter, ARefusedSetIsSaidBeforeAnyWalk) {
    // Row 1 is index 2.1.
    vcl::testing::ClickListItem(F->ListView1, 1);
    Agent.clearLog();
    Agent.faults().add(Fault::error(4 /* readOnly */, 1).on(PduType::Set));
    // argv[0] is a full path, and the box caption is expected to be only its base name.
    const char* const argv[] = {"/opt/vqr/bin/VQRManager"};
    SetCommandLine(1, argv);
    std::vector<std::string> seen;
    // The value 99 stays if the box never appears. The handler records how many walk PDUs came
    // before it, so 0 shows the refusal was reported before any re-read.
    size_t walksBeforeBox = 99;
    auto previous = vcl::SetBoxHandler([&](const vcl::TBoxRequest& r) {
        seen.push_back(r.Caption);
        walksBeforeBox = Agent.log(PduType::GetNext).size();
        return int(mrOk);
    });
    F->SetButtonClick(F->SetButton);
    Settle();
    // Restores the previous handler and the empty command line so later cases see neither.
    vcl::SetBoxHandler(std::move(previous));
    SetCommandLine(0, nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"VQRManager"}));
    EXPECT_EQ(walksBeforeBox, 0u);
    // The walk still follows the refused SET once the box is closed.
    EXPECT_FALSE(Agent.log(PduType::GetNext).empty());
}

TEST_P(AclCounter, ReadGate) {
    // A slow walk keeps the window busy.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext));
    F->RefreshButtonClick(F->RefreshButton);
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete.");
        // A second Refresh while the delayed walk runs is refused with this box and starts
        // nothing.
        F->RefreshButtonClick(F->RefreshButton);
        EXPECT_EQ(boxes.Seen.size(), 1u);
    }
    // Stop marks the data complete at once; Settle still waits for the request to go idle.
    F->StopButtonClick(F->StopButton);
    EXPECT_EQ(F->DataComplete, 1);
    Settle();
    EXPECT_EQ(Agent.log(PduType::Set).size(), 0u);
}

TEST_P(AclCounter, AFailedReadIsSaidInTheStatusLine) {
    Agent.faults().add(Fault::error(5 /* genErr */, 1).on(PduType::GetNext));
    F->RefreshButtonClick(F->RefreshButton);
    Settle();
    const std::string line = F->StatusBar1->Panels()->Items(0)->Text();
    // The status line must hold something other than the success text.
    EXPECT_EQ(line.find("Ok!"), std::string::npos) << line;
    EXPECT_FALSE(line.empty());
}

// Each case runs once for the ingress and once for the egress window, and the case names come from
// Table::name.
INSTANTIATE_TEST_SUITE_P(
    Tables, AclCounter,
    ::testing::Values(Table{"ACL", ACLCounterFormVarDefs, [] { return Create<TACLCounterForm>(Application); },
                            "Counter State"},
                      Table{"EgressACL", EgressACLCounterVarDefs,
                            [] { return Create<TEgressACLCounterForm>(Application); }, "State"}),
    [](const ::testing::TestParamInfo<Table>& info) { return std::string(info.param.name); });

} // namespace
