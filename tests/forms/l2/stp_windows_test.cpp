// The spanning-tree windows against the test agent: the timer relations
// checked before any write (nothing sent on a refusal), the writes of each
// version in their order, the global state's confirmation and progress
// window, and the port state dialog's columns under each version.
#include "forms/l2/MSTPPortStateEditFormUnit.h"
#include "forms/l2/MSTPPortStateFormUnit.h"
#include "forms/l2/STPInfo.h"
#include "forms/l2/SpanningTreeAlgorithmUnit.h"
#include "gui/Progress2.h"
#include "tests/forms/l2/port_windows_fixture.h"

using namespace portwindows;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// Prefix of the spanning-tree scalars the info window reads and writes; each use appends a column
// number and ".0".
const std::string Stp = "1.3.6.1.4.1.171.12.15.1.";
// Scalar the info window reads for the spanning-tree state: 3 shows as "enabled" (first test), and
// the version test sets 2 for its disabled case.
const std::string StpState = "1.3.6.1.4.1.171.11.118.5.2.1.2.1.0";

// Text of the status bar's first panel, where the windows report a Set's outcome or a refusal.
std::string StatusOf(TStatusBar* bar) {
    return bar->Panels()->Items(0)->Text();
}

// Agent values the info window reads at opening. Version and HelloRead are read inside SetUp, so a
// test that changes them must call SetUp again before StartAgent.
class StpInfo : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        // Version 1 is shown as "rstp" (combo items: 0 stp, 1 rstp, 2 mstp).
        Agent.set(Stp + "2.0", Value::Integer(Version));
        Agent.set(Stp + "3.0", Value::Integer(2000));
        // HelloRead is 200 by default; under MSTP a test reads 0 here to see how it is replaced.
        Agent.set(Stp + "4.0", Value::Integer(HelloRead));
        Agent.set(Stp + "5.0", Value::Integer(1500));
        Agent.set(Stp + "6.0", Value::Integer(20));
        Agent.set(Stp + "7.0", Value::Integer(6));
        Agent.set(Stp + "8.0", Value::Integer(2));
        Agent.set(Stp + "11.0", Value::Integer(1));
        Agent.set(StpState, Value::Integer(3));
    }
    int Version = 1;
    int HelloRead = 200;
};

TEST_F(StpInfo, OpeningReadsTheFiveGroupsAndShowsThem) {
    StartAgent();
    auto* w = Open<TSTP_Info>();
    EXPECT_EQ(Agent.log(PduType::Get).size(), 5u) << "one synchronous Get per request";
    EXPECT_EQ(w->Combo_STPVersion->Text(), "rstp");
    EXPECT_EQ(w->ET_AgingTime->Text(), "2000");
    EXPECT_EQ(w->ET_ForwardDelay->Text(), "1500");
    EXPECT_EQ(w->ET_HelloTime->Text(), "200");
    EXPECT_EQ(w->ET_Priority->Text(), "20");
    EXPECT_EQ(w->ED_TxHoldCount->Text(), "6");
    EXPECT_EQ(w->Combo_BPDU->Text(), "disabled");
    EXPECT_EQ(w->cbbNNiBPDU->Text(), "dot1d");
    EXPECT_TRUE(w->cbbNNiBPDU->Visible());
    EXPECT_FALSE(w->Combo_LBD->Visible());
    EXPECT_EQ(w->lbMSTPState->Caption(), "enabled");
    EXPECT_TRUE(w->ET_HelloTime->Enabled());
    SavePng(w, "stp_information_settings");
}

// Version 2 with a hello time of 0 is loaded by rerunning SetUp, so the agent holds these values
// before it starts.
TEST_F(StpInfo, UnderMstpTheHelloTimeIsEmptyAndFollowsTheVersion) {
    Version = 2;
    HelloRead = 0;
    SetUp();
    StartAgent();
    auto* w = Open<TSTP_Info>();
    EXPECT_FALSE(w->ET_HelloTime->Enabled());
    EXPECT_EQ(w->ET_HelloTime->Text(), "");
    // Calling the change handler by hand stands in for the user's pick; only the combo changes, so
    // no SET is sent.
    w->Combo_STPVersion->SetItemIndex(1); // rstp
    w->Combo_STPVersionChange(w->Combo_STPVersion);
    EXPECT_TRUE(w->ET_HelloTime->Enabled());
    EXPECT_EQ(w->ET_HelloTime->Text(), "200") << "a hello time of 0 read at opening becomes 200";
    w->Combo_STPVersion->SetItemIndex(2);
    w->Combo_STPVersionChange(w->Combo_STPVersion);
    EXPECT_FALSE(w->ET_HelloTime->Enabled());
    EXPECT_EQ(w->ET_HelloTime->Text(), "");
    EXPECT_TRUE(Sets().empty());
}

// The combo goes to mstp while the state reads "enabled" (3), so the Set is a version change.
TEST_F(StpInfo, VersionChangeWhileEnabledHoldsTheUserInTheProgressWindow) {
    StartAgent();
    auto* w = Open<TSTP_Info>();
    // The switch still reports the old version when it is read back.
    Agent.faults().add(Fault::wrongType(Value::Integer(1)).on(PduType::Get).at(Stp + "2.0"));
    w->Combo_STPVersion->SetItemIndex(2); // mstp
    w->Combo_STPVersionChange(w->Combo_STPVersion);
    // Cleared after the pick, so the log holds only what the Set sends.
    Agent.clearLog();
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        EXPECT_EQ(f->Caption(), "Set STP Progress");
        EXPECT_EQ(ProgressForm2->LB_Prompt->Caption(), "Change STP Version is processing...");
        // Two SETs because MSTP writes no hello time: the timer group, then the version.
        EXPECT_EQ(Sets().size(), 2u) << "written before the window shows";
        EXPECT_EQ(StatusOf(w->StatusBar1).rfind("Set: Ok!", 0), 0u)
            << "the version read back, as the main window reads it, writes no line";
        f->SetModalResult(mrOk);
    });
    w->BT_Set->Click();
    EXPECT_EQ(modal.Shown(), 1);
    // The progress window is destroyed and the global pointer reset once it closes.
    EXPECT_EQ(ProgressForm2, nullptr);
    EXPECT_EQ(Agent.log().back().type, PduType::Get) << "then the window reads again";

    // Spanning tree disabled: no progress window.
    Agent.set(StpState, Value::Integer(2));
    w->BT_Get->Click();
    // The wrong-type read-back is armed again for this second Set.
    Agent.faults().add(Fault::wrongType(Value::Integer(1)).on(PduType::Get).at(Stp + "2.0"));
    w->Combo_STPVersion->SetItemIndex(2);
    w->BT_Set->Click();
}

// The version combo is not touched, so the window writes the RSTP sequence: hello, timers,
// version.
TEST_F(StpInfo, AFailedVersionReadBackIsNoVersionChange) {
    StartAgent();
    auto* w = Open<TSTP_Info>();
    // Spanning tree enabled, the version left as read; the switch refuses
    // the read-back after the writes.
    Agent.faults().add(Fault::error(5).on(PduType::Get).at(Stp + "2.0"));
    Agent.clearLog();
    ModalDriver modal;
    w->BT_Set->Click();
    EXPECT_EQ(modal.Shown(), 0) << "no progress window for a version nobody read";
    // Three SETs for RSTP (hello, timer group, version) are still sent; only the read-back after
    // them fails.
    EXPECT_EQ(Sets().size(), 3u);
    EXPECT_EQ(w->Combo_STPVersion->Text(), "rstp");
}

// One row of the relation table: the version picked, the texts typed in the four edits, and the
// expected outcome.
struct RelationCase {
    const char* Name;
    int Version; // combo item: 0 stp, 1 rstp, 2 mstp
    const char* MaxAge;
    const char* ForwardDelay;
    const char* Hello;
    const char* Hops;
    // Status-bar text, or the box text when InABox; an empty string means the writes go out.
    const char* Refusal; // empty: written
    bool InABox = false; // the edit's own range, refused with the text kept
};

// Runs each RelationCase over StpInfo's agent values.
class StpRelations : public StpInfo, public ::testing::WithParamInterface<RelationCase> {};

TEST_P(StpRelations, RefusedBeforeAnythingIsSentOrWrittenInOrder) {
    const RelationCase& c = GetParam();
    StartAgent();
    auto* w = Open<TSTP_Info>();
    // Only the item index is set and the change handler is not called, so the typed texts reach
    // the edits whatever the version.
    w->Combo_STPVersion->SetItemIndex(c.Version);
    w->ET_AgingTime->SetText(c.MaxAge);
    w->ET_ForwardDelay->SetText(c.ForwardDelay);
    w->ET_HelloTime->SetText(c.Hello);
    w->ET_Priority->SetText(c.Hops);
    Agent.clearLog();
    // Range refusals come from the edit itself in a box: nothing is sent and the typed texts are
    // left as they are.
    if (c.InABox) {
        BoxRecorder boxes;
        boxes.Expect(c.Refusal);
        w->BT_Set->Click();
        EXPECT_TRUE(Agent.log().empty());
        EXPECT_EQ(w->ET_AgingTime->Text(), c.MaxAge) << "the typed values stay";
        EXPECT_EQ(w->ET_HelloTime->Text(), c.Hello);
        return;
    }
    w->BT_Set->Click();
    // A non-empty Refusal is a relation or empty-field check: the status bar shows it and no PDU
    // is sent.
    if (*c.Refusal) {
        EXPECT_EQ(StatusOf(w->StatusBar1), c.Refusal);
        EXPECT_TRUE(Agent.log().empty()) << "nothing is sent, not even the Refresh";
        return;
    }
    const std::vector<ReceivedPdu> sets = Sets();
    const bool mstp = c.Version == 2;
    // MSTP sends two SETs and the others three, because only the others write the hello time
    // first.
    ASSERT_EQ(sets.size(), mstp ? 2u : 3u);
    size_t k = 0;
    if (!mstp) {
        EXPECT_EQ(sets[k++].varbinds,
                  (std::vector<VarBind>{vb(Stp + "4.0", Value::Integer(std::stoi(c.Hello)))}));
    }
    // The timer group carries the typed values plus columns 7, 8 and 11 as read in SetUp (6, 2,
    // 1), all in one SET.
    EXPECT_EQ(sets[k++].varbinds,
              (std::vector<VarBind>{vb(Stp + "3.0", Value::Integer(std::stoi(c.MaxAge))),
                                    vb(Stp + "5.0", Value::Integer(std::stoi(c.ForwardDelay))),
                                    vb(Stp + "6.0", Value::Integer(std::stoi(c.Hops))),
                                    vb(Stp + "7.0", Value::Integer(6)), vb(Stp + "8.0", Value::Integer(2)),
                                    vb(Stp + "11.0", Value::Integer(1))}));
    // The version goes last, written as the combo index.
    EXPECT_EQ(sets[k++].varbinds, (std::vector<VarBind>{vb(Stp + "2.0", Value::Integer(c.Version))}));
}

// Cases pin the boundaries. A hello of 201 gives "Data Error." with max age 600 and forward delay
// 400, but the range box with 2000 and 1500, so the relation check decides first. 2001 with 1100
// is refused under stp and mstp alike, while 600/400/200 is written. An empty hello is refused
// under RSTP but written under MSTP. A value of 70000 in the ET_Priority edit gets its own
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, StpRelations,
    ::testing::Values(
        RelationCase{"Accepted", 1, "2000", "1500", "200", "20", ""},
        RelationCase{"RstpAtTheEdges", 1, "600", "400", "200", "6", ""},
        RelationCase{"MstpWritesNoHelloTime", 2, "2000", "1500", "", "20", ""},
        RelationCase{"ForwardDelayTooShortStp", 0, "2001", "1100", "200", "20", "Data Error."},
        RelationCase{"ForwardDelayTooShortMstp", 2, "2001", "1100", "", "20", "Data Error."},
        RelationCase{"HelloTooLongForMaxAge", 1, "600", "400", "201", "20", "Data Error."},
        RelationCase{"EmptyHops", 1, "2000", "1500", "200", "", "Don't Leave Empty Fileds."},
        RelationCase{"EmptyMaxAge", 2, "", "1500", "", "20", "Don't Leave Empty Fileds."},
        RelationCase{"EmptyHelloUnderRstp", 1, "2000", "1500", "", "20", "Don't Leave Empty Fileds."},
        RelationCase{"HopsTooLarge", 1, "2000", "1500", "200", "70000", "Priority value is wrong."},
        RelationCase{"MaxAgeAboveItsRange", 1, "5000", "3000", "200", "20",
                     " Please enter a number between 600 and 4000!", true},
        RelationCase{"HelloAboveItsRange", 1, "2000", "1500", "201", "20",
                     " Please enter a number between 100 and 200!", true}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- global state

class StpGlobalState : public PortWindowTest {
protected:
    // The state reads 2, which the window shows as "disabled".
    void SetUp() override {
        PortWindowTest::SetUp();
        Agent.set(Stp + "1.0", Value::Integer(2));
    }
};

TEST_F(StpGlobalState, DisabledIsWrittenAtOnceAndEnabledAsksFirst) {
    StartAgent();
    auto* w = Open<TSpanningTreeAlgorithmForm>();
    // The request reads asynchronously, so the test waits for it to go idle before checking the
    // combo.
    ASSERT_TRUE(Idle(w->Request()));
    EXPECT_EQ(w->ComboBox1->Text(), "disabled");
    SavePng(w, "stp_global_settings");

    Agent.clearLog();
    // Disabled needs no confirmation: one SET writing 2, then the state is read again.
    w->SetButton->Click();
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Stp + "1.0", Value::Integer(2))}));
    EXPECT_EQ(Agent.log().back().type, PduType::Get) << "the state is read again";

    w->ComboBox1->SetItemIndex(1);
    Agent.clearLog();
    {
        BoxRecorder boxes;
        // Enabling first asks; Cancel sends no SET, yet the state is still read once.
        boxes.Expect("To enable STP may take a long time. Do you want to go on?", mrCancel);
        w->SetButton->Click();
    }
    ASSERT_TRUE(Idle(w->Request()));
    EXPECT_TRUE(Sets().empty()) << "Cancel writes nothing";
    EXPECT_EQ(Agent.log(PduType::Get).size(), 1u) << "but reads the state again";

    w->ComboBox1->SetItemIndex(1);
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("To enable STP may take a long time. Do you want to go on?", mrOk);
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            // With Ok the progress window is ProgressForm2, and the request's Timeout is 4000
            // while it shows.
            EXPECT_EQ(f, ProgressForm2);
            EXPECT_EQ(f->Caption(), "Enable STP Progress");
            EXPECT_EQ(ProgressForm2->LB_Prompt->Caption(), "Enable STP is processing...");
            EXPECT_EQ(w->Request()->Request.Timeout, 4000);
            EXPECT_TRUE(PumpUntil([&] { return Sets().size() == 1; })) << "the write goes out first";
            SavePng(f, "stp_enable_progress");
            // The bar runs to its end by its own timer.
            for (int k = 0; k <= 41 && f->ModalResult() == mrNone; ++k)
                vcl::FireTimer(ProgressForm2->ProgressTimer);
            EXPECT_NE(f->ModalResult(), mrNone);
        });
        w->SetButton->Click();
    }
    EXPECT_EQ(ProgressForm2, nullptr);
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(Sets().size(), 1u);
    // The enabling write carries 3, the value that reads as enabled elsewhere.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Stp + "1.0", Value::Integer(3))}));
    EXPECT_EQ(Agent.log().back().type, PduType::Get);

    // With no item chosen the Set does nothing at all, not even the read.
    w->ComboBox1->SetItemIndex(-1);
    Agent.clearLog();
    w->SetButton->Click();
    EXPECT_TRUE(Agent.log().empty()) << "no state chosen: nothing at all";
}

// ---- port states

const std::string PortState = "1.3.6.1.4.1.171.12.15.2.4.1.";

// Two ports, 1 and 2, each with the same row of port-state columns.
class StpPortStates : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        for (int port : {1, 2}) {
            const std::string p = "." + std::to_string(port);
            // Pairs of {column, value}. Column 11 is not present, and port 2 is addressed by the
            // ".2" suffix.
            const int values[][2] = {{2, 200}, {3, 200}, {4, 1},  {5, 20000}, {6, 2},  {7, 3},
                                     {8, 2},   {9, 2},   {10, 0}, {12, 2},    {13, 2}, {14, 2}};
            for (const auto& v : values)
                Agent.set(PortState + std::to_string(v[0]) + p, Value::Integer(v[1]));
        }
    }
    // Sets the version scalar; the tests call it before StartAgent, so the window reads it at
    // opening.
    void UseVersion(int version) { Agent.set(Stp + "2.0", Value::Integer(version)); }
    // Selects port 2 and opens the dialog; the script runs inside it.
    void EditPort2(TMSTPPortStateForm* w, const std::function<void(TMSTPPortStateEditForm*)>& script) {
        // Item 1 of the list is port 2, the row that Port2Row describes.
        w->lvMSTPPortState->SetSelected(w->lvMSTPPortState->Items()->Item(1));
        ModalDriver modal;
        modal.Then([&](TForm* f) { script(static_cast<TMSTPPortStateEditForm*>(f)); });
        w->btnEdit->Click();
    }
};

// The varbinds expected from the dialog for port 2. The hello time (150, column 2) is there only
// when withHello; columns 3, 8 and 10 are never written. Column 13 changes from the read 2 to 1
// and column 9 takes p2p, since the dialog sets both to "true".
std::vector<VarBind> Port2Row(bool withHello, int p2p) {
    std::vector<VarBind> row;
    if (withHello) row.push_back(vb(PortState + "2.2", Value::Integer(150)));
    for (const auto& v : std::vector<std::pair<int, int>>{
             {4, 1}, {5, 20000}, {6, 2}, {7, 3}, {9, p2p}, {12, 2}, {13, 1}, {14, 2}})
        row.push_back(vb(PortState + std::to_string(v.first) + ".2", Value::Integer(v.second)));
    return row;
}

// How the agent treats the dialog's SET: answered, refused with an error, or dropped.
enum class SetAnswer { Ok, Refused, None };

// WithHello is true just for the version-2 cases, matching whether column 2 is in the row.
struct PortStateCase {
    const char* Name;
    int Version;
    bool WithHello;
    SetAnswer Answer = SetAnswer::Ok;
};

class StpPortStateVersions : public StpPortStates, public ::testing::WithParamInterface<PortStateCase> {};

TEST_P(StpPortStateVersions, DialogSetSendsTheRowOfThePort) {
    const PortStateCase& c = GetParam();
    UseVersion(c.Version);
    // Error status 10 at index 1 refuses the SET; the drop fault leaves it unanswered on every
    // try.
    if (c.Answer == SetAnswer::Refused) Agent.faults().add(Fault::error(10, 1).on(PduType::Set));
    if (c.Answer == SetAnswer::None) Agent.faults().add(Fault::drop().on(PduType::Set).always());
    StartAgent();
    auto* w = Open<TMSTPPortStateForm>();
    ASSERT_TRUE(Idle(w->PortRequest()));
    ASSERT_EQ(w->lvMSTPPortState->Items()->Count(), 2);
    EXPECT_EQ(w->StaticText1->Caption(), "2");
    // A short timeout and no retries let the unanswered case end quickly, with one SET in the log.
    w->PortRequest()->Request.Timeout = 10;
    w->PortRequest()->Request.Retries = 0;
    Agent.clearLog();
    BoxRecorder boxes;
    // Each failing case expects one box, whatever its text.
    if (c.Answer != SetAnswer::Ok) boxes.ExpectContaining("");
    EditPort2(w, [&](TMSTPPortStateEditForm* d) {
        EXPECT_EQ(d->Caption(), "Port State Information: 127.0.0.1 (Edit)");
        EXPECT_FALSE(d->edtPortIndex->Enabled());
        EXPECT_FALSE(d->cbxOperP2P->Enabled());
        EXPECT_EQ(d->cbxAdminP2P->Text(), "auto");
        d->edtAdminHelloTime->SetText("150");
        d->cbxAdminP2P->SetItemIndex(d->cbxAdminP2P->Items()->IndexOf("true"));
        d->cbxSTPRole->SetItemIndex(d->cbxSTPRole->Items()->IndexOf("true"));
        if (c.Version == 1) SavePng(d, "stp_port_state_edit");
        d->btnEdit->Click();
    });
    ASSERT_TRUE(Idle(w->PortRequest()));
    ASSERT_EQ(Sets().size(), 1u);
    // Whatever the agent answers, exactly one SET went out with the same row.
    EXPECT_EQ(Sets()[0].varbinds, Port2Row(c.WithHello, 0)) << "P2P true is 0, restricted role true is 1";
    EXPECT_TRUE(boxes.AllShown());
    // Under MSTP the request reads again only after a write the switch took.
    const bool reread = c.Version != 2 || c.Answer == SetAnswer::Ok;
    EXPECT_EQ(!Agent.log(PduType::GetNext).empty(), reread);
    // Whichever outcome, none of the 13 request variables keeps the invalid mark.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(w->PortRequest()->Request.VarList.GetVar(i)->Access & invalid, 0u) << i;
    EXPECT_TRUE(w->Frame.ReadFinished);
    EXPECT_FALSE(w->btnEdit->Enabled());
    // Whatever became of the write, Refresh reads the table again.
    Agent.clearLog();
    w->btnRefresh->Click();
    ASSERT_TRUE(Idle(w->PortRequest()));
    EXPECT_FALSE(Agent.log(PduType::GetNext).empty());
    EXPECT_EQ(w->lvMSTPPortState->Items()->Count(), 2);
}

// Only the version-2 cases write the hello time.
INSTANTIATE_TEST_SUITE_P(Versions, StpPortStateVersions,
                         ::testing::Values(PortStateCase{"Stp", 0, false}, PortStateCase{"Rstp", 1, false},
                                           PortStateCase{"Mstp", 2, true},
                                           PortStateCase{"RstpRefused", 1, false, SetAnswer::Refused},
                                           PortStateCase{"MstpRefused", 2, true, SetAnswer::Refused},
                                           PortStateCase{"MstpUnanswered", 2, true, SetAnswer::None}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StpPortStates, APathCostBeyondItsEditStaysTypedInTheOpenDialog) {
    UseVersion(1);
    StartAgent();
    auto* w = Open<TMSTPPortStateForm>();
    ASSERT_TRUE(Idle(w->PortRequest()));
    Agent.clearLog();
    EditPort2(w, [&](TMSTPPortStateEditForm* d) {
        // 99999999999 is beyond 4294967295, the limit the box names.
        d->edtExtPathCost->SetText("99999999999");
        {
            BoxRecorder boxes;
            boxes.ExpectContaining("4294967295");
            d->btnEdit->Click();
        }
        // The refusal keeps the dialog open with the text, and Close then ends it without a SET.
        EXPECT_EQ(d->ModalResult(), mrNone) << "the dialog stays open";
        EXPECT_EQ(d->edtExtPathCost->Text(), "99999999999");
        d->btnClose->Click();
    });
    EXPECT_TRUE(Sets().empty());
}

TEST_F(StpPortStates, MarksComeBackWhenTheDialogSetRaises) {
    UseVersion(1);
    StartAgent();
    auto* w = Open<TMSTPPortStateForm>();
    ASSERT_TRUE(Idle(w->PortRequest()));
    SavePng(w, "stp_port_state_table");
    Agent.clearLog();
    EditPort2(w, [&](TMSTPPortStateEditForm* d) {
        // An address that cannot be resolved makes the Set raise.
        w->PortRequest()->Request.Device.Address = "no.such.host.invalid";
        DefaultSNMPSettings.Device.Address = "no.such.host.invalid";
        d->btnEdit->Click();
        DefaultSNMPSettings.Device.Address = "127.0.0.1";
    });
    // The SET never reaches the agent, yet a status line is written and the marks and ReadFinished
    // are back as after a normal write.
    EXPECT_TRUE(Sets().empty());
    EXPECT_NE(StatusOf(w->StatusBar1), "");
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(w->PortRequest()->Request.VarList.GetVar(i)->Access & invalid, 0u) << i;
    EXPECT_TRUE(w->Frame.ReadFinished);
}

TEST_F(StpPortStates, EditAndCloseAreRefusedWhileTheWalkRuns) {
    UseVersion(1);
    StartAgent();
    auto* w = Open<TMSTPPortStateForm>();
    // After the first read, the refresh's step after port 1 is delayed, so the list holds one row
    // while the walk is out.
    ASSERT_TRUE(Idle(w->PortRequest()));
    // The step after port 1 is answered late: the walk stays out with one row.
    Agent.faults().add(
        Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext).at(PortState + "3.1"));
    Agent.clearLog();
    w->btnRefresh->Click();
    // A second click while reading starts no second walk.
    w->btnRefresh->Click(); // ignored while reading
    ASSERT_TRUE(PumpUntil([&] { return w->lvMSTPPortState->Items()->Count() == 1; }));
    w->lvMSTPPortState->SetSelected(w->lvMSTPPortState->Items()->Item(0));
    {
        BoxRecorder boxes;
        // Edit and CloseQuery each show the box once, so it is expected twice.
        boxes.Expect("Get data not complete").Expect("Get data not complete");
        w->btnEdit->Click();
        EXPECT_FALSE(w->CloseQuery());
    }
    w->btnStop->Click();
    {
        // Until the stopped walk's answer has come, it is still the read.
        BoxRecorder boxes;
        boxes.Expect("Get data not complete").Expect("Get data not complete");
        w->btnEdit->Click();
        // After Stop, both are still refused until the pending answer arrives; only then does
        // CloseQuery return true.
        EXPECT_FALSE(w->CloseQuery());
    }
    ASSERT_TRUE(Idle(w->PortRequest()));
    EXPECT_TRUE(w->CloseQuery());
    EXPECT_NE(StatusOf(w->StatusBar1).find("Stop, SNMP Request is not active."), std::string::npos);
    // Two GetNexts: the step answered for port 1 and the delayed one.
    EXPECT_EQ(Agent.log(PduType::GetNext).size(), 2u) << "the second refresh started nothing";
}

} // namespace
