// The dot3 control and pause windows against the test agent: the counters
// of the chosen interface read by one GET, re-read on the interval timer
// fired by hand, the refusal before any interface is chosen, and the pause
// administration mode written back.
#include "forms/l2/dot3ControlFormUnit.h"
#include "forms/l2/dot3PauseFormUnit.h"
#include "tests/forms/l2/port_windows_fixture.h"

using namespace portwindows;
using vcl::testing::BoxRecorder;

namespace {

// Column OIDs below this prefix end in the interface number, so ".1" and ".2" name the two
// interfaces SetUp seeds.
const std::string Dot3 = "1.3.6.1.2.1.10.7.";

class Dot3Windows : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        // Manual timers let each test run a tick itself through FireTimer instead of waiting out
        // the real interval. TearDown turns them back off after the base teardown.
        vcl::SetTimersManual(true);
        // Interface i gets counters that scale with i. Interface 2 therefore reads 10.1.3 = 2000,
        // 10.1.4 = 1000 and 9.1.2 = 14, while interface 1 reads 1000, 500 and 7.
        for (int i : {1, 2}) {
            const std::string x = "." + std::to_string(i);
            Agent.set(Dot3 + "9.1.1" + x, Value::Hex(i == 1 ? "80" : "00"));
            Agent.set(Dot3 + "9.1.2" + x, Value::Counter32(7 * i));
            Agent.set(Dot3 + "10.1.1" + x, Value::Integer(4));
            Agent.set(Dot3 + "10.1.2" + x, Value::Integer(i == 1 ? 4 : 2));
            Agent.set(Dot3 + "10.1.3" + x, Value::Counter32(1000 * i));
            Agent.set(Dot3 + "10.1.4" + x, Value::Counter32(500 * i));
        }
    }
    void TearDown() override {
        PortWindowTest::TearDown();
        vcl::SetTimersManual(false);
    }
    // Column 1 is the value column of the counter list, so this gives the shown value of one
    // counter row.
    static std::string Value2(TListView* view, int row) { return Cell(view, row, 1); }
};

// With no row chosen, a tick has no interface to read. It must show the box, put the interval back
// to "none", stop the timer and send no PDU.
TEST_F(Dot3Windows, PauseIntervalBeforeARowIsRefusedAndSendsNothing) {
    StartAgent();
    auto* w = Open<Tdot3PauseForm>();
    ASSERT_TRUE(Idle(w->MainRequest()));
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
    // The log is cleared after the opening read, so the empty log at the end covers only the
    // interval change and the tick.
    Agent.clearLog();
    w->cbxInterval->SetItemIndex(1); // 2s
    w->cbxIntervalChange(w->cbxInterval);
    EXPECT_TRUE(w->Timer1->Enabled());
    EXPECT_EQ(w->Timer1->Interval(), 2000u);
    {
        // The braces close the recorder before the checks below, so the one box it expects belongs
        // to this tick alone.
        BoxRecorder boxes;
        boxes.Expect("Get data not completed!");
        vcl::FireTimer(w->Timer1);
    }
    EXPECT_EQ(w->cbxInterval->Text(), "none");
    EXPECT_FALSE(w->Timer1->Enabled());
    EXPECT_TRUE(Agent.log().empty());
}

// A tick that finds no counters stops the timer before its box shows: the
// box's own loop would otherwise run the next tick, and its box, on top.
struct FailedTickCase {
    const char* Name;
    // Without a clicked row the tick fails on its own; with one, the fault below makes it fail.
    bool RowChosen;    // a row clicked before the interval
    bool AgentRefuses; // the counter read of the tick is answered with an error
};

// Each FailedTickCase runs on the same seeded agent as the other dot3 tests.
class Dot3FailedTick : public Dot3Windows, public ::testing::WithParamInterface<FailedTickCase> {};

TEST_P(Dot3FailedTick, TimerIsStoppedBeforeTheBox) {
    const FailedTickCase& c = GetParam();
    StartAgent();
    auto* w = Open<Tdot3PauseForm>();
    ASSERT_TRUE(Idle(w->MainRequest()));
    if (c.RowChosen) {
        w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
        w->ListView1Click(w->ListView1);
    }
    w->cbxInterval->SetItemIndex(1); // 2s
    w->cbxIntervalChange(w->cbxInterval);
    // The fault is added after the row click, so it hits only the tick's Get and not the read the
    // click made.
    if (c.AgentRefuses) Agent.faults().add(Fault::error(5).on(PduType::Get));
    std::vector<bool> runningAtBox;
    // This handler replaces the recorder so it can note Timer1's state at the moment each box
    // shows. The old handler is put back after the tick.
    vcl::TBoxHandler previous = vcl::SetBoxHandler([&](const vcl::TBoxRequest& r) {
        EXPECT_EQ(r.Text, "Get data not completed!");
        runningAtBox.push_back(w->Timer1->Enabled());
        return mrOk;
    });
    vcl::FireTimer(w->Timer1);
    vcl::SetBoxHandler(std::move(previous));
    // A single false means one box was shown, and the timer was already stopped when it appeared.
    EXPECT_EQ(runningAtBox, std::vector<bool>{false});
    EXPECT_EQ(w->cbxInterval->Text(), "none");
}

// Each case's Name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Cases, Dot3FailedTick,
                         ::testing::Values(FailedTickCase{"BeforeARow", false, false},
                                           FailedTickCase{"AgentRefusesTheRead", true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Dot3Windows, PauseCountersOfTheRowAndTheModeWritten) {
    StartAgent();
    auto* w = Open<Tdot3PauseForm>();
    ASSERT_TRUE(Idle(w->MainRequest()));
    Agent.clearLog();
    w->ListView1->SetSelected(w->ListView1->Items()->Item(1));
    w->ListView1Click(w->ListView1);
    ASSERT_EQ(Agent.log().size(), 1u);
    EXPECT_EQ(Agent.log()[0].type, PduType::Get);
    EXPECT_EQ(OidOf(Agent.log()[0], 0), Dot3 + "10.1.3.2");
    EXPECT_EQ(OidOf(Agent.log()[0], 1), Dot3 + "10.1.4.2");
    EXPECT_EQ(Value2(w->ListView2, 0), "2000");
    EXPECT_EQ(Value2(w->ListView2, 1), "1000");
    EXPECT_TRUE(w->btnSet->Enabled());
    EXPECT_EQ(w->cbxAdminMode->Items()->Count(), 2);
    SavePng(w, "dot3_pause_table");

    w->cbxInterval->SetItemIndex(2); // 5s
    w->cbxIntervalChange(w->cbxInterval);
    // The agent's value changes between reads, so "2345" after the tick proves the tick re-read
    // it. A successful tick leaves the timer running.
    Agent.set(Dot3 + "10.1.3.2", Value::Counter32(2345));
    EXPECT_TRUE(vcl::FireTimer(w->Timer1));
    EXPECT_EQ(Value2(w->ListView2, 0), "2345");
    EXPECT_TRUE(w->Timer1->Enabled());

    w->cbxAdminMode->SetItemIndex(w->cbxAdminMode->Items()->IndexOf("disabled"));
    Agent.clearLog();
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->MainRequest()));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Dot3 + "10.1.1.2", Value::Integer(1))}));
    EXPECT_EQ(Agent.log().back().type, PduType::GetNext);
}

TEST_F(Dot3Windows, ControlShowsThePauseBitAndTheOpcodes) {
    StartAgent();
    auto* w = Open<Tdot3ControlForm>();
    ASSERT_TRUE(Idle(w->MainRequest()));
    // Row 0 is interface 1, seeded with hex "80" and counter 7. Only the first check box is
    // visible, and it is ticked and enabled.
    w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
    w->ListView1Click(w->ListView1);
    EXPECT_TRUE(w->CheckBoxes[0]->Checked());
    EXPECT_TRUE(w->CheckBoxes[0]->Enabled());
    EXPECT_FALSE(w->CheckBoxes[1]->Visible());
    EXPECT_EQ(Value2(w->ListView2, 0), "7");
    SavePng(w, "dot3_control_table");
}

// A pause Set that raises resets the editor as well as reporting.
TEST_F(Dot3Windows, PauseSetThatRaisesResets) {
    StartAgent();
    auto* w = Open<Tdot3PauseForm>();
    ASSERT_TRUE(Idle(w->MainRequest()));
    w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
    w->ListView1Click(w->ListView1);
    ASSERT_TRUE(w->btnSet->Enabled());
    // An octet of 300 cannot form an IPv4 address, so the Set fails before any answer. The form
    // reports it in the status bar and empties the mode, the Set button and the counter cell.
    w->MainRequest()->Request.Device.Address = "300.1.1.1";
    w->btnSet->Click();
    EXPECT_NE(w->StatusBar1->Panels()->Items(0)->Text(), "");
    EXPECT_EQ(w->cbxAdminMode->ItemIndex(), -1);
    EXPECT_FALSE(w->btnSet->Enabled());
    EXPECT_EQ(Value2(w->ListView2, 0), "");
}

} // namespace
