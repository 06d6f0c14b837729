// The 802.3ad aggregation port, 802.1p and GARP timer windows against the
// test agent: what Edit and Set send (exact PDUs), the partner ID check, the
// state bits as boxes, the fixed capability text, the rows walked after a
// GARP Set, out-of-range values kept typed and the refusals while a read
// runs.
#include "forms/l2/AggregatorPortTableFormUnit.h"
#include "forms/l2/GARPFormUnit.h"
#include "forms/l2/PBridgeConfigFormUnit.h"
#include "forms/l2/PortCapabilities8021dFormUnit.h"
#include "tests/forms/l2/port_windows_fixture.h"

#include <chrono>

using namespace portwindows;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Column prefix of the aggregation port table: a cell's OID is this prefix, the column number, a
// dot and the port number, so column 4 of port 2 is LagPort + "4.2".
const std::string LagPort = "1.2.840.802.10006.300.43.1.2.1.1.";

// Fills two port rows in SetUp but leaves starting the agent to each test, so a test can add
// faults before the first PDU is answered.
class AggregatorPorts : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        // Port 2 gets the partner 00AABBCC0001 with key 2, actor state 0xBC and partner state
        // 0x3C. Each state value is a single octet.
        const struct {
            int port, key;
            std::string partner;
            int partnerKey;
            std::string actorState, partnerState;
        } rows[] = {{1, 1, std::string(6, '\0'), 0, "\x80", std::string(1, '\0')},
                    {2, 2, std::string("\x00\xAA\xBB\xCC\x00\x01", 6), 2, "\xBC", "\x3C"}};
        for (const auto& r : rows) {
            // Writes column `column` of the current row r into the agent.
            auto cell = [&](int column, Value v) {
                Agent.set(LagPort + std::to_string(column) + "." + std::to_string(r.port), std::move(v));
            };
            cell(2, Value::Integer(32768));
            cell(3, Value::OctetString(std::string("\x00\x11\x22\x33\x44\x55", 6)));
            // Columns come in pairs with equal values (4/5, 8/9, 10/11, 20/21, 22/23). Edit writes
            // only the first column of each pair, as the expected SET in the first test shows.
            cell(4, Value::Integer(r.key));
            cell(5, Value::Integer(r.key));
            for (int c : {6, 7})
                cell(c, Value::Integer(32768));
            cell(8, Value::OctetString(r.partner));
            cell(9, Value::OctetString(r.partner));
            cell(10, Value::Integer(r.partnerKey));
            cell(11, Value::Integer(r.partnerKey));
            // Columns 12 to 19 all hold the port number, so each of them differs between the two
            // rows.
            for (int c = 12; c <= 19; ++c)
                cell(c, Value::Integer(r.port));
            cell(20, Value::OctetString(r.actorState));
            cell(21, Value::OctetString(r.actorState));
            cell(22, Value::OctetString(r.partnerState));
            cell(23, Value::OctetString(r.partnerState));
            cell(24, Value::Integer(1));
        }
    }
};

TEST_F(AggregatorPorts, EditSendsTheAdministrativeValuesOfThePort) {
    StartAgent();
    auto* w = Open<TAggregatorPortTableForm>();
    EXPECT_EQ(w->Caption(), "Aggregator Port Table: 127.0.0.1");
    // Idle pumps until the request is not busy, has no outstanding PDU and is not walking. The
    // read itself started when the window opened.
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(w->ListView1->Items()->Count(), 2);
    EXPECT_FALSE(w->ActorOperSheet->TabVisible());
    EXPECT_TRUE(w->edtActorKey->Enabled()) << "the end of the read enables the editor again";

    // No selection: Edit does nothing.
    w->btnEdit->SetEnabled(true);
    // The button is forced on so that Edit's own check for a missing selection is reached, and it
    // writes nothing.
    w->btnEdit->Click();
    EXPECT_TRUE(Sets().empty());

    w->ListView1->SetSelected(w->ListView1->Items()->Item(1));
    // The click handler is called by hand after SetSelected. It fills the editor from port 2 and
    // shows the partner ID as twelve upper-case hex digits.
    w->ListView1Click(w->ListView1);
    EXPECT_TRUE(w->btnEdit->Enabled());
    EXPECT_EQ(w->edtPartnerID->Text(), "00AABBCC0001");
    // BC: lacpActivity, aggregation, synchronisation, collecting, distributing.
    const bool bc[8] = {true, false, true, true, true, true, false, false};
    // Boxes 0 to 7 take the actor state octet from its high bit down. 0xBC is 1011 1100, which
    // gives true, false, true, true, true, true, false, false.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(w->CheckBoxes[size_t(k)]->Checked(), bc[k]) << k;
    SavePng(w, "aggregator_port_table");

    // Only box 0 of the actor state stays ticked, so column 20 is sent as 0x80. Clearing boxes 16
    // to 23 makes the partner state sent for column 22 a zero octet.
    for (int k = 0; k < 8; ++k)
        w->CheckBoxes[size_t(k)]->SetChecked(k == 0);
    for (int k = 16; k < 24; ++k)
        w->CheckBoxes[size_t(k)]->SetChecked(false);
    w->edtActorKey->SetText("7");
    // Lower-case hex is accepted and goes out as the six bytes 00 AA BB CC 00 02.
    w->edtPartnerID->SetText("00aabbcc0002");
    w->edtPartnerKey->SetText("9");
    // Clearing the log makes Sets() and log()[1] refer to this Edit alone, with entry 0 being the
    // SET.
    Agent.clearLog();
    w->btnEdit->Click();
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{
                  vb(LagPort + "4.2", Value::Integer(7)),
                  vb(LagPort + "8.2", Value::OctetString(std::string("\x00\xAA\xBB\xCC\x00\x02", 6))),
                  vb(LagPort + "10.2", Value::Integer(9)), vb(LagPort + "20.2", Value::OctetString("\x80")),
                  vb(LagPort + "22.2", Value::OctetString(std::string(1, '\0')))}));
    EXPECT_EQ(Agent.log()[1].type, PduType::GetNext) << "then the table is read again";
    // The read after the SET leaves no row selected, so Edit is off and the key edit is empty
    // again.
    EXPECT_FALSE(w->btnEdit->Enabled());
    EXPECT_EQ(w->edtActorKey->Text(), "");
}

TEST_F(AggregatorPorts, InvalidValuesSendNothing) {
    StartAgent();
    auto* w = Open<TAggregatorPortTableForm>();
    ASSERT_TRUE(Idle(w->Request()));
    w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
    // One refusal text serves both keys. 65536 is the first value past the top of the range.
    const char* const keyRange = " Please enter a number between 0 and 65535!";
    // Each case breaks one field: a non-hex digit, eleven digits, an empty ID, thirteen digits,
    // then the actor key and the partner key above 65535.
    const struct {
        const char* partner;
        const char* actorKey;
        const char* partnerKey;
        const char* refusal;
    } cases[] = {
        {"00AABBCC000G", "1", "0", "Invalid MAC address"},
        {"00AABBCC000", "1", "0", "Invalid MAC address"},
        {"", "1", "0", "Invalid MAC address"},
        {"00AABBCC00012", "1", "0", "Invalid MAC address"},
        {"00AABBCC0001", "65536", "0", keyRange},
        {"00AABBCC0001", "1", "70000", keyRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        w->edtPartnerID->SetText(c.partner);
        w->edtActorKey->SetText(c.actorKey);
        w->edtPartnerKey->SetText(c.partnerKey);
        // A recorder per case expects that case's box text during the Edit click.
        BoxRecorder boxes;
        boxes.Expect(c.refusal);
        w->btnEdit->Click();
        EXPECT_EQ(w->edtActorKey->Text(), c.actorKey) << "the typed key stays";
        EXPECT_EQ(w->edtPartnerKey->Text(), c.partnerKey);
    }
    // None of the six refusals sent a SET to the agent.
    EXPECT_TRUE(Sets().empty());
}

TEST_F(AggregatorPorts, CloseFreesTheWindow) {
    StartAgent();
    auto* w = Open<TAggregatorPortTableForm>();
    ASSERT_TRUE(Idle(w->Request()));
    w->Hide();
    // The reference becomes null once the form is destroyed. Window gives up ownership, so the
    // close path, not the fixture, frees the form.
    TComponentRef<TForm> window(w);
    Window.release();
    vcl::testing::ModalDriver modal;
    // ShowModal blocks, so the driver clicks Close from inside the modal loop.
    modal.Then([](TForm* f) { static_cast<TAggregatorPortTableForm*>(f)->btnClose->Click(); });
    window.Get()->ShowModal();
    EXPECT_TRUE(PumpUntil([&] { return window.Get() == nullptr; }));
    // A form still alive after the wait is deleted here, so a failing test leaves no window for
    // the next one.
    if (TForm* left = window.Get()) delete left;
}

TEST_F(AggregatorPorts, ClosingIsRefusedWhileReadingUntilStop) {
    // Delaying the first two GetNext answers by 150 ms keeps the opening read running while the
    // refusals are tried.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext).times(2));
    StartAgent();
    auto* w = Open<TAggregatorPortTableForm>();
    {
        BoxRecorder boxes;
        // Two boxes are expected, one from CloseQuery and one from Edit. The Get click adds none.
        boxes.Expect("Get data not complete").Expect("Get data not complete");
        EXPECT_FALSE(w->CloseQuery());
        // Edit is clicked with no row selected and still gets the read-in-progress box.
        w->ListView1->SetSelected(nullptr);
        w->btnEdit->Click();
        w->GetBtn->Click(); // silently ignored
    }
    // Stop ends the read, and after that CloseQuery allows closing.
    w->btnStop->Click();
    EXPECT_TRUE(w->CloseQuery());
    w->GetBtn->Click(); // the stopped walk ends first, then one new walk
    ASSERT_TRUE(Idle(w->Request()));
    // The new walk reads both rows in full.
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
}

// ---- 802.1p

TEST_F(PortWindowTest, BasicInformationShowsTheFixedCapabilities) {
    // The capability octet is stored, but the window must show the fixed text instead and never
    // ask for this OID.
    Agent.set("1.3.6.1.2.1.17.6.1.1.1.0", Value::OctetString("\xE0"));
    // Traffic classes 1 must show as "true" and GMRP 2 as "disabled".
    Agent.set("1.3.6.1.2.1.17.6.1.1.2.0", Value::Integer(1));
    Agent.set("1.3.6.1.2.1.17.6.1.1.3.0", Value::Integer(2));
    StartAgent();
    auto* w = Open<TPBridgeConfigForm>();
    // The window runs two requests, and each is waited for separately.
    ASSERT_TRUE(Idle(w->TrafficClassesRequest()));
    ASSERT_TRUE(Idle(w->GmrpRequest()));
    EXPECT_EQ(w->Edit_DeviceCapabilities->Caption(), kDeviceCapabilitiesText);
    EXPECT_EQ(w->Edit_DeviceCapabilities->Hint(), kDeviceCapabilitiesText);
    EXPECT_EQ(w->TrafficClassesState->Text(), "true");
    EXPECT_EQ(w->GmrpStatus->Text(), "disabled");
    EXPECT_FALSE(w->BT_Set->Visible());
    SavePng(w, "pbridge_basic_information");
    // Get reads again. Every PDU logged since the agent started is then checked against the
    // capabilities prefix.
    w->BT_Get->Click();
    ASSERT_TRUE(Idle(w->GmrpRequest()));
    // rfind with position 0 returns 0 only when the OID starts with the prefix.
    for (const ReceivedPdu& p : Agent.log())
        for (const VarBind& b : p.varbinds)
            EXPECT_NE(formatOid(b.oid).rfind("1.3.6.1.2.1.17.6.1.1.1", 0), 0u)
                << "the capabilities are never read";
    // The opening reads and the Get together come to four PDUs.
    EXPECT_EQ(Agent.log().size(), 4u);
}

TEST_F(PortWindowTest, PortCapabilitiesShowOnlySixtyByName) {
    const std::string column = "1.3.6.1.2.1.17.6.1.1.4.1.1.";
    // Ports 1 and 2 hold 0x60 and port 3 holds 0xE0. Only 0x60 is turned into names, and port 3's
    // value is shown as the hex text E0.
    Agent.set(column + "1", Value::OctetString("\x60"));
    Agent.set(column + "2", Value::OctetString("\x60"));
    Agent.set(column + "3", Value::OctetString("\xE0"));
    StartAgent();
    auto* w = Open<TPortCapabilities8021dForm>();
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(w->LV_dot1dPortCapabilitiesEntry->Items()->Count(), 3);
    // Column 1 of Cell is the first subitem of the row.
    EXPECT_EQ(Cell(w->LV_dot1dPortCapabilitiesEntry, 0, 1),
              "ConfigurableAcceptableFrameTypes,IngressFiltering");
    EXPECT_EQ(Cell(w->LV_dot1dPortCapabilitiesEntry, 2, 1), "E0");
    // The count label matches the three rows read.
    EXPECT_EQ(w->ST_Count->Caption(), "3");
    SavePng(w, "port_capabilities_8021d");
}

// ---- GARP timers

class GarpTimers : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        // Each of ports 1 to 3 gets the same timers: 200, 600 and 10000 in columns 1, 2 and 3.
        for (int port : {1, 2, 3}) {
            const std::string i = "." + std::to_string(port);
            Agent.set(Garp + "1" + i, Value::Integer(200));
            Agent.set(Garp + "2" + i, Value::Integer(600));
            Agent.set(Garp + "3" + i, Value::Integer(10000));
        }
    }
    // Column prefix of the GARP timer table. A cell is Garp, the column, a dot and the port.
    const std::string Garp = "1.3.6.1.2.1.17.6.1.3.1.1.";
};

// Set writes the three timers of the selected port; the rows walked before
// the written one empty the edits, and the table is read again once the
// agent has taken them, which leaves no row selected.
TEST_F(GarpTimers, SetWritesTheThreeTimersOfTheSelectedPort) {
    StartAgent();
    auto* w = Open<TGARPForm>();
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(w->LV_dot1dPortGarpEntry->Items()->Count(), 3);
    EXPECT_FALSE(w->GarpJoinTime->Enabled()) << "a status table's editor waits for a row";
    // Row 2 (port 3) is selected for the out-of-range try.
    w->LV_dot1dPortGarpEntry->SetSelected(w->LV_dot1dPortGarpEntry->Items()->Item(2));
    w->LV_dot1dPortGarpEntryClick(w->LV_dot1dPortGarpEntry);
    Agent.clearLog();
    {
        // Out of range: refused before anything is sent, kept typed.
        BoxRecorder boxes;
        boxes.Expect(" Please enter a number between 100 and 100000!");
        // 99 is one below the leave range of 100 to 100000, so Set stops before any PDU is sent.
        w->GarpLeaveTime->SetText("99");
        w->SetBtn->Click();
    }
    EXPECT_EQ(w->GarpLeaveTime->Text(), "99");
    // The focus moves to the rejected edit through a message, which is why this pumps.
    EXPECT_TRUE(PumpUntil([&] { return w->ActiveControl() == w->GarpLeaveTime; }));
    EXPECT_TRUE(Agent.log().empty());
    // Row 0 keeps the typed 300 after Set, while row 1 ends with an empty join edit. The same text
    // is expected right after the click and again after the read.
    const struct {
        int row;
        const char* joinAfter;
    } cases[] = {{0, "300"}, {1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        w->LV_dot1dPortGarpEntry->SetSelected(w->LV_dot1dPortGarpEntry->Items()->Item(c.row));
        w->LV_dot1dPortGarpEntryClick(w->LV_dot1dPortGarpEntry);
        EXPECT_TRUE(w->GarpJoinTime->Enabled());
        // Selecting a row reloads the edits from it, so the refused 99 gives way to the row's 600.
        EXPECT_EQ(w->GarpLeaveTime->Text(), "600");
        if (c.row == 1) SavePng(w, "garp_timers");
        w->GarpJoinTime->SetText("300");
        Agent.clearLog();
        w->SetBtn->Click();
        EXPECT_EQ(w->GarpJoinTime->Text(), c.joinAfter);
        EXPECT_EQ(w->LV_dot1dPortGarpEntry->Selected(), w->LV_dot1dPortGarpEntry->Items()->Item(c.row));
        ASSERT_TRUE(Idle(w->Request()));
        ASSERT_EQ(Sets().size(), 1u);
        const std::string port = "." + std::to_string(c.row + 1);
        // The SET carries all three timers of the port, with the two untouched ones at their read
        // values.
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Garp + "1" + port, Value::Integer(300)),
                                                            vb(Garp + "2" + port, Value::Integer(600)),
                                                            vb(Garp + "3" + port, Value::Integer(10000))}));
        // Entry 0 is the SET, and entry 1 starts the read that follows it.
        EXPECT_EQ(Agent.log()[1].type, PduType::GetNext);
        EXPECT_EQ(w->LV_dot1dPortGarpEntry->Items()->Count(), 3);
        // After the read no row is selected and the editor is disabled again.
        EXPECT_EQ(w->LV_dot1dPortGarpEntry->Selected(), nullptr);
        EXPECT_FALSE(w->GarpJoinTime->Enabled());
        EXPECT_EQ(w->GarpJoinTime->Text(), c.joinAfter);
    }
}

// Refresh while the table is read again after a Set waits for that read and
// then reads once more.
TEST_F(GarpTimers, RefreshDuringTheReadAfterASetReadsAgain) {
    StartAgent();
    auto* w = Open<TGARPForm>();
    ASSERT_TRUE(Idle(w->Request()));
    w->LV_dot1dPortGarpEntry->SetSelected(w->LV_dot1dPortGarpEntry->Items()->Item(0));
    w->LV_dot1dPortGarpEntryClick(w->LV_dot1dPortGarpEntry);
    // One delayed GetNext keeps the read after the SET running while Refresh is clicked.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext).times(1));
    Agent.clearLog();
    w->SetBtn->Click();
    // Waiting for the first GetNext makes sure the post-SET read has started before Refresh.
    ASSERT_TRUE(PumpUntil([&] { return !Agent.log(PduType::GetNext).empty(); }));
    ASSERT_TRUE(w->Frame.ReadFinished && TFeatureFrame::IsBusy(w->Request()));
    w->RefreshBtn->Click();
    ASSERT_TRUE(Idle(w->Request()));
    // A walk starts with a GetNext whose first OID is the bare column 1 prefix. Counting those
    // gives one walk from the SET and one from Refresh.
    size_t walks = 0;
    for (const ReceivedPdu& p : Agent.log(PduType::GetNext))
        if (OidOf(p, 0) == Garp + "1") ++walks;
    EXPECT_EQ(walks, 2u);
    EXPECT_EQ(w->LV_dot1dPortGarpEntry->Items()->Count(), 3);
}

TEST_F(GarpTimers, RefreshDuringTheReadDoesNothingAndARowClickEndsIt) {
    // Three delayed GetNext answers keep the opening read busy through Refresh, Set and the row
    // click.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext).times(3));
    StartAgent();
    auto* w = Open<TGARPForm>();
    w->RefreshBtn->Click(); // no message, no second walk
    // Set is clicked during the read with no row selected, and the last check shows it wrote
    // nothing.
    w->SetBtn->Click();
    // The pump waits only for the first row, so the read is still under way when the row is
    // clicked.
    ASSERT_TRUE(PumpUntil([&] { return w->LV_dot1dPortGarpEntry->Items()->Count() >= 1; }));
    w->LV_dot1dPortGarpEntry->SetSelected(w->LV_dot1dPortGarpEntry->Items()->Item(0));
    w->LV_dot1dPortGarpEntryClick(w->LV_dot1dPortGarpEntry);
    EXPECT_FALSE(w->Request()->Busy) << "the click waited for the stopped read";
    EXPECT_TRUE(w->Frame.ReadFinished);
    // The stopped read never reached the third row.
    EXPECT_LT(w->LV_dot1dPortGarpEntry->Items()->Count(), 3);
    EXPECT_TRUE(Sets().empty());
}

} // namespace
