// The queue bandwidth and port security windows against the test agent:
// "No Limit" shown and written as its fixed value, the rate and input
// checks that send nothing, and the writes each window makes.
#include "forms/l2/COSBrandctrltable.h"
#include "forms/l2/PortSecurityGlobalSettingsFormUnit.h"
#include "forms/l2/PortSecurityVLANOnPortFormUnit.h"
#include "forms/l2/PortSecurityVLANTableFormUnit.h"
#include "tests/forms/l2/port_windows_fixture.h"

using namespace portwindows;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Column prefixes for the tests below; a test appends the column, the row part and the queue or
// index, as in Queue + "3.1.0" for the first queue's minimum rate and Queue + "4.1.0" for its
// maximum.
const std::string Queue = "1.3.6.1.4.1.171.12.61.3.9.1.";
const std::string Security = "1.3.6.1.4.1.171.12.63.";

// Fixture with three queue rows whose minimum and maximum rates the window reads when it opens;
// row 0 has no minimum limit and row 2 has no maximum limit.
class QueueBandwidth : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        for (int q = 0; q < 3; ++q) {
            // Minimum rates come out as 0, 128 and 256 for q = 0, 1 and 2; the 0 of row 0 is what
            // the list shows as "No Limit".
            Agent.set(Queue + "3.1." + std::to_string(q), Value::Integer(q == 0 ? 0 : 128 * q));
            // Maximum rates are 2048, 2048 and 0, so only the third row has no maximum limit.
            Agent.set(Queue + "4.1." + std::to_string(q), Value::Integer(q == 2 ? 0 : 2048));
        }
    }
    // Starts the agent, opens the window, waits for its first read and clicks the given row so the
    // edits hold that row's rates. The log is cleared last, so a test's checks see only what
    // happens after the selection.
    TCoSBrandwidthctrlForm* OpenAndSelect(int row) {
        StartAgent();
        auto* w = Open<TCoSBrandwidthctrlForm>();
        EXPECT_TRUE(Idle(w->Request()));
        w->ListView1->SetSelected(w->ListView1->Items()->Item(row));
        w->ListView1Click(w->ListView1);
        Agent.clearLog();
        return w;
    }
};

TEST_F(QueueBandwidth, NoLimitIsShownCheckedAndWrittenAsZero) {
    auto* w = OpenAndSelect(0);
    EXPECT_EQ(Cell(w->ListView1, 0, 2), "No Limit");
    EXPECT_EQ(Cell(w->ListView1, 1, 2), "128");
    EXPECT_EQ(Cell(w->ListView1, 2, 3), "No Limit");
    EXPECT_EQ(w->StaticText1->Caption(), "3");
    // Row 0's minimum is 0, so its no-limit box is ticked and the minimum edit shows 0 and is
    // disabled, while the maximum edit stays editable with 2048.
    EXPECT_TRUE(w->CheckBox1->Checked());
    EXPECT_EQ(w->MinEdit->Text(), "0");
    EXPECT_FALSE(w->MinEdit->Enabled());
    EXPECT_EQ(w->MaxEdit->Text(), "2048");
    SavePng(w, "queue_bandwidth_control");
    w->MaxEdit->SetText("10240000");
    {
        // The Edit's own refresh meets the Set still out and stays silent.
        BoxRecorder boxes;
        w->EditButton->Click();
        ASSERT_TRUE(Idle(w->Request()));
    }
    // One Set carries both rates for queue 0: the minimum of 0 that the ticked box stands for, and
    // the typed maximum.
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Queue + "3.1.0", Value::Integer(0)),
                                                        vb(Queue + "4.1.0", Value::Integer(10240000))}));
    // A walk follows the Set; this pumps messages until the last PDU the agent logged is a GetNext
    // and the request is no longer busy.
    ASSERT_TRUE(
        PumpUntil([&] { return Agent.log().back().type == PduType::GetNext && !w->Request()->Busy; }));
    EXPECT_EQ(w->ListView1->Items()->Count(), 3) << "the Set's own re-read brings the list";
}

// One rate check: the two typed rates, the message the Edit button must show (an empty string
// means the Set must go out instead) and whether row 0 was selected first.
struct RateCase {
    const char* Name;
    const char* Min;
    const char* Max;
    const char* Box; // empty: written
    // Row 0, whose minimum has no limit, clicked before row 1: its box
    // stays ticked while row 1's rate shows in the edit.
    bool AfterNoLimitRow = false;
};

// Runs the queue bandwidth fixture once for each RateCase.
class QueueRates : public QueueBandwidth, public ::testing::WithParamInterface<RateCase> {};

TEST_P(QueueRates, CheckedBeforeAnythingIsSent) {
    const RateCase& c = GetParam();
    // Selecting row 0 first ticks the no-limit box; row 1 is then clicked, so its rate fills the
    // minimum edit beside the box that stays ticked.
    auto* w = OpenAndSelect(c.AfterNoLimitRow ? 0 : 1);
    if (c.AfterNoLimitRow) {
        w->ListView1->SetSelected(w->ListView1->Items()->Item(1));
        w->ListView1Click(w->ListView1);
        EXPECT_EQ(w->MinEdit->Text(), "128");
        EXPECT_TRUE(w->MinEdit->Enabled());
    }
    // The box is ticked only in the cases that went through row 0 first.
    EXPECT_EQ(w->CheckBox1->Checked(), c.AfterNoLimitRow);
    w->MinEdit->SetText(c.Min);
    w->MaxEdit->SetText(c.Max);
    {
        BoxRecorder boxes;
        // A message box is expected only when Box is not empty.
        if (*c.Box) boxes.Expect(c.Box);
        w->EditButton->Click();
        ASSERT_TRUE(Idle(w->Request()));
    }
    // Bounds traced from the cases: 64 and 10240000 pass, 63 and 10240001 are refused, an empty
    // minimum gets its own message, and beside a ticked box 0 and 128 pass while 5 is refused.
    EXPECT_EQ(Sets().size(), *c.Box ? 0u : 1u);
    if (*c.Box) {
        // A refused rate stays in its edit and nothing is read.
        EXPECT_EQ(w->MinEdit->Text(), c.Min);
        EXPECT_EQ(w->MaxEdit->Text(), c.Max);
        // OpenAndSelect cleared the log, so an empty log means neither a Set nor a read went out
        // after the refusal.
        EXPECT_TRUE(Agent.log().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueRates,
                         ::testing::Values(RateCase{"Lowest", "64", "10240000", ""},
                                           RateCase{"MinTooLow", "63", "2048",
                                                    "Please input a number between 64 and 10240000."},
                                           RateCase{"MaxTooHigh", "64", "10240001",
                                                    "Please input a number between 64 and 10240000."},
                                           RateCase{"Empty", "", "2048", "Please input a rate number."},
                                           RateCase{"ShownBesideATickedBox", "128", "2048", "", true},
                                           RateCase{"ZeroBesideATickedBox", "0", "2048", "", true},
                                           RateCase{"TypedBesideATickedBox", "5", "2048",
                                                    "Please input a number between 64 and 10240000.", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Refresh unticks the boxes, and an edit whose box was ticked comes back
// enabled and empty.
TEST_F(QueueBandwidth, RefreshUnticksTheBoxes) {
    // Row 0 is selected, so the no-limit box starts ticked.
    auto* w = OpenAndSelect(0);
    ASSERT_TRUE(w->CheckBox1->Checked());
    w->GetButton->Click();
    ASSERT_TRUE(Idle(w->Request()));
    EXPECT_FALSE(w->CheckBox1->Checked());
    EXPECT_TRUE(w->MinEdit->Enabled());
    EXPECT_EQ(w->MinEdit->Text(), "");
    EXPECT_FALSE(w->MaxEdit->Enabled());
    // The maximum edit is left holding a single space, not an empty string, and is disabled along
    // with the Edit button.
    EXPECT_EQ(w->MaxEdit->Text(), " ");
    EXPECT_FALSE(w->EditButton->Enabled());
}

// ---- port security

TEST_F(PortWindowTest, PortSecurityGlobalNoLimitWrites65535) {
    // Trap log state 2 reads back as "disabled" and the learn limit as 64.
    Agent.set(Security + "1.1.0", Value::Integer(2));
    Agent.set(Security + "1.2.0", Value::Integer(64));
    StartAgent();
    auto* w = Open<TPortSecurityGlobalSettingsForm>();
    EXPECT_EQ(w->cbxTrapLogState->Text(), "disabled");
    EXPECT_EQ(w->EdSystemMaxLearnAddress->Text(), "64");
    Agent.clearLog();
    {
        // Out of range: refused before anything is sent, kept typed, not read over.
        BoxRecorder boxes;
        // The accepted range here is 1 to 3328, so 3329 is one past the top; the message text
        // starts with a space.
        boxes.Expect(" Please enter a number between 1 and 3328!");
        w->EdSystemMaxLearnAddress->SetText("3329");
        w->btnSet->Click();
    }
    EXPECT_EQ(w->EdSystemMaxLearnAddress->Text(), "3329");
    // The refused edit gets the focus back; PumpUntil lets pending messages run until it has.
    EXPECT_TRUE(PumpUntil([&] { return w->ActiveControl() == w->EdSystemMaxLearnAddress; }));
    EXPECT_TRUE(Agent.log().empty());
    // Ticking no limit disables the edit that still holds the refused 3329.
    w->CBoxNolimit->SetChecked(true);
    EXPECT_FALSE(w->EdSystemMaxLearnAddress->Enabled());
    SavePng(w, "port_security_global");
    Agent.clearLog();
    w->btnSet->Click();
    // The trap state goes out as read, 2, and the learn limit as 65535 instead of the edit's text.
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Security + "1.1.0", Value::Integer(2)),
                                                        vb(Security + "1.2.0", Value::Integer(65535))}));

    // An item index of -1 leaves the trap state box with no choice.
    w->cbxTrapLogState->SetItemIndex(-1);
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("You should choose Trap Log State.");
        w->btnSet->Click();
    }
    EXPECT_TRUE(Sets().empty());
    // The refused Set still sends exactly one Get, the refresh.
    EXPECT_EQ(Agent.log(PduType::Get).size(), 1u) << "and still refreshes";
}

// Fixture with two VLAN rows, 1 and 10, whose learn limits are -1 and 0, each with 1 in column 3,
// and one row for the VLAN-on-port window.
class PortSecurityTables : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        for (const auto& r : std::vector<std::pair<int, int>>{{1, -1}, {10, 0}}) {
            Agent.set(Security + "3.2.1.1.2." + std::to_string(r.first), Value::Integer(r.second));
            Agent.set(Security + "3.2.1.1.3." + std::to_string(r.first), Value::Integer(1));
        }
        Agent.set(Security + "3.3.1.1.1.2.10", Value::Integer(64));
        Agent.set(Security + "3.3.1.1.2.2.10", Value::Integer(1));
    }
};

TEST_F(PortSecurityTables, VlanRowOfMinusOneShowsNoLimit) {
    StartAgent();
    auto* w = Open<TPortSecurityVLANTableForm>();
    ASSERT_TRUE(Idle(w->Request()));
    // Both rows are read; row 0 is VLAN 1 with limit -1.
    ASSERT_EQ(w->ListView1->Items()->Count(), 2);
    w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
    w->ListView1Click(w->ListView1);
    EXPECT_TRUE(w->CBoxNolimit->Checked());
    EXPECT_FALSE(w->MaxLearnAddressEdit->Enabled());
    // A limit of -1 shows as no limit: box ticked, edit disabled, yet the edit still shows -1.
    EXPECT_EQ(w->MaxLearnAddressEdit->Text(), "-1");
    w->ListView1->SetSelected(w->ListView1->Items()->Item(1));
    w->ListView1Click(w->ListView1);
    EXPECT_FALSE(w->CBoxNolimit->Checked());
    EXPECT_EQ(w->MaxLearnAddressEdit->Text(), "0");
    SavePng(w, "port_security_vlan_table");
    Agent.clearLog();
    {
        BoxRecorder boxes;
        // Here the range starts at 0, not at 1 as in the global settings window.
        boxes.Expect(" Please enter a number between 0 and 3328!");
        w->MaxLearnAddressEdit->SetText("3329");
        w->SetButton->Click();
    }
    EXPECT_EQ(w->MaxLearnAddressEdit->Text(), "3329");
    EXPECT_TRUE(PumpUntil([&] { return w->ActiveControl() == w->MaxLearnAddressEdit; }));
    EXPECT_TRUE(Agent.log().empty());
    w->MaxLearnAddressEdit->SetText("12");
    Agent.clearLog();
    w->SetButton->Click();
    ASSERT_TRUE(Idle(w->Request()));
    // The Set writes the typed 12 for VLAN 10, the selected row, and sends column 3's value 1 with
    // it.
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Security + "3.2.1.1.2.10", Value::Integer(12)),
                                                        vb(Security + "3.2.1.1.3.10", Value::Integer(1))}));
    EXPECT_EQ(w->Request()->Mode, 1) << "back to asynchronous";
    // A walk follows the Set.
    EXPECT_EQ(Agent.log().back().type, PduType::GetNext);
}

TEST_F(PortSecurityTables, VlanSetAndRefreshWhileReading) {
    StartAgent();
    auto* w = Open<TPortSecurityVLANTableForm>();
    ASSERT_TRUE(Idle(w->Request()));
    w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
    // Each GetNext is delayed 200 ms, so the first Refresh is still reading when the second click
    // comes.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext));
    w->RefreshButton->Click();
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete.");
        // A second Refresh during the read is refused with this box.
        w->RefreshButton->Click();
    }
    // Stop ends the running walk before the last Refresh.
    w->StopButton->Click();
    // After Stop a Refresh waits for the stopped walk, then reads once.
    Agent.clearLog();
    w->RefreshButton->Click();
    ASSERT_TRUE(Idle(w->Request()));
    // The last read finds both rows again and nothing was written.
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
    EXPECT_TRUE(Sets().empty());
}

TEST_F(PortSecurityTables, PortVlanAddWritesMinusOneAndAdd) {
    StartAgent();
    auto* w = Open<TPortSecurityVLANOnPortForm>();
    ASSERT_TRUE(Idle(w->Request()));
    // The one row comes from the fixture's two VLAN-on-port columns.
    EXPECT_EQ(w->ListView1->Items()->Count(), 1);
    // Refused before anything is sent; a value out of range stays typed.
    const struct {
        const char* limit;
        const char* vid;
        // Member pointer to the edit that must keep its text and get the focus back after the
        // refusal.
        TEdit* TPortSecurityVLANOnPortForm::*kept;
        const char* message;
    } refused[] = {
        {"", "", &TPortSecurityVLANOnPortForm::MaxLearnAddressEdit,
         "Please input a Max. Learn Address number."},
        {"3329", "20", &TPortSecurityVLANOnPortForm::MaxLearnAddressEdit,
         " Please enter a number between 0 and 3328!"},
        {"5", "4095", &TPortSecurityVLANOnPortForm::VIDEdit, " Please enter a number between 1 and 4094!"},
    };
    Agent.clearLog();
    for (const auto& r : refused) {
        SCOPED_TRACE(r.message);
        // The port is filled only when a limit is typed, so the first case clicks Add with all
        // three edits empty and still gets the limit message.
        w->PortEdit->SetText(*r.limit ? "3" : "");
        w->VIDEdit->SetText(r.vid);
        w->MaxLearnAddressEdit->SetText(r.limit);
        // Text of the kept edit before the click, compared after it.
        const std::string typed = (w->*r.kept)->Text();
        BoxRecorder boxes;
        boxes.Expect(r.message);
        w->AddButton->Click();
        EXPECT_EQ((w->*r.kept)->Text(), typed);
        EXPECT_TRUE(PumpUntil([&] { return w->ActiveControl() == w->*r.kept; }));
    }
    EXPECT_TRUE(Agent.log().empty());
    w->PortEdit->SetText("3");
    w->VIDEdit->SetText("20");
    // The limit edit still holds 5 from the last refused case; ticking no limit makes the Add
    // write -1 instead of it.
    w->CBoxNolimit->SetChecked(true);
    SavePng(w, "port_security_vlan_on_port");
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.AllowUnscripted(); // the test agent creates no rows
        w->AddButton->Click();
    }
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(Sets().size(), 1u);
    // Port 3 and VID 20 become the row part .3.20 of both columns; the limit goes out as -1 and
    // the second column as 2.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Security + "3.3.1.1.1.3.20", Value::Integer(-1)),
                                                        vb(Security + "3.3.1.1.2.3.20", Value::Integer(2))}));
    // Mode 1 again after the write, as in the VLAN table test.
    EXPECT_EQ(w->Request()->Mode, 1);
}

// No read gate in this window: Refresh while a read runs empties the editor;
// a write waits for the read to end.
TEST_F(PortSecurityTables, PortVlanWhileReading) {
    StartAgent();
    auto* w = Open<TPortSecurityVLANOnPortForm>();
    ASSERT_TRUE(Idle(w->Request()));
    // Each GetNext is delayed 300 ms, so the Refresh below stays busy while the edits are filled
    // and Add is clicked.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    w->RefreshButton->Click();
    ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request()));
    w->PortEdit->SetText("3");
    w->VIDEdit->SetText("20");
    w->MaxLearnAddressEdit->SetText("5");
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        // Add is refused during the read, and the typed port stays.
        w->AddButton->Click();
    }
    EXPECT_EQ(w->PortEdit->Text(), "3");
    w->RefreshButton->Click();
    // Refresh during the same read empties the entry at once.
    EXPECT_EQ(w->PortEdit->Text(), "");
    ASSERT_TRUE(Idle(w->Request()));
    EXPECT_TRUE(Sets().empty());
    // The read ends with the one row, and nothing was written.
    EXPECT_EQ(w->ListView1->Items()->Count(), 1);
}

} // namespace
