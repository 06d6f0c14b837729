// The LLDP windows against the test agent: TLV names in the lists, what the
// TLV dialogs and Set send (exact PDUs, then one walk), the 802.1 and
// management address Sets, the read-only name lists, the local system data,
// and Stop, refusals and closing while a Set waits.
#include "forms/l2/LLDPDot3LinkAggTable.h"
#include "forms/l2/LLDPDot3PortConfigTable.h"
#include "forms/l2/LLDPLocalSysDataTable.h"
#include "forms/l2/LLDPPortConfigTable.h"
#include "forms/l2/LLDPRemoteTable.h"
#include "forms/l2/LLDP_Management.h"
#include "forms/l2/LLDPdot1ConfigProtocolUnit.h"
#include "forms/l2/LLDPdot1ConfigProtocolVLANUnit.h"
#include "forms/l2/LLDPdot1ConfigVLANNameUnit.h"
#include "forms/l2/lldpDot3portconfigedit.h"
#include "forms/l2/lldpportconfigedit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "platform/SysUtils.h"
#include "tests/forms/l2/port_windows_fixture.h"

#include <QCoreApplication>
#include <QTimer>

#include <chrono>

using namespace portwindows;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// Every OID the tests seed or expect starts with this prefix, followed by a table, a column and an
// index suffix.
const std::string Lldp = "1.0.8802.1.1.2.1";

// SetUp seeds three rows in the port configuration table and two rows in the 802.3 port
// configuration table, then starts the agent. Each test opens its window after that.
class LLDPWindows : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        // Each port gets one row, with columns 2, 3 and 4 holding admin, note and the TLV octet.
        // Port 3's zero octet is built with an explicit length of 1, because the literal "\0"
        // would give an empty string.
        const struct {
            int port, admin, note;
            std::string tlvs;
        } ports[] = {{1, 3, 2, "\xF0"}, {2, 1, 1, "\x50"}, {3, 4, 2, std::string(1, '\0')}};
        for (const auto& p : ports) {
            const std::string i = std::to_string(p.port);
            Agent.set(Lldp + ".1.6.1.2." + i, Value::Integer(p.admin));
            Agent.set(Lldp + ".1.6.1.3." + i, Value::Integer(p.note));
            Agent.set(Lldp + ".1.6.1.4." + i, Value::OctetString(p.tlvs));
        }
        // These are the two rows the Dot3 window lists. Row 2's octet 0x40 is the one that window
        // shows as " powerViaMDI".
        Agent.set(Lldp + ".5.4623.1.1.1.1.1.1", Value::OctetString("\xF0"));
        Agent.set(Lldp + ".5.4623.1.1.1.1.1.2", Value::OctetString("\x40"));
        StartAgent();
    }
    // Each test stores its window in the global pointer. Clearing it here, before the base
    // destroys the window, keeps the pointer from outliving the window into the next test.
    void TearDown() override {
        LLDPPortConfigForm = nullptr;
        LLDPDot3PortConfigForm = nullptr;
        PortWindowTest::TearDown();
    }
};

TEST_F(LLDPWindows, TLVListShowsNamesAndTheDialogTicksFromTheText) {
    auto* w = Open<TLLDPPortConfigForm>();
    LLDPPortConfigForm = w;
    // Idle pumps events until the first walk has ended; the window's create handler started that
    // walk.
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(w->ListView1->Items()->Count(), 3);
    EXPECT_EQ(w->StaticText1->Caption(), "3");
    // Column 3 shows the TLV octet as names. Port 1's 0xF0 gives all four names, and port 3's zero
    // octet gives a lone space.
    EXPECT_EQ(Cell(w->ListView1, 0, 3),
              " Port Description,System Name,System Description,System Capabilities");
    EXPECT_EQ(Cell(w->ListView1, 1, 3), " System Name,System Capabilities");
    EXPECT_EQ(Cell(w->ListView1, 2, 3), " ");
    EXPECT_EQ(Cell(w->ListView1, 1, 1), "txOnly");
    // No row is selected yet, so the Set button stays disabled.
    EXPECT_FALSE(w->EditButton->Enabled());
    SavePng(w, "lldp_port_config");

    // A row with names: its boxes are ticked at activation, and Close unticks
    // them without touching the text.
    w->ListView1->SetSelected(w->ListView1->Items()->Item(1));
    // The click handler is called directly after the row is selected. As the checks show, it loads
    // the row's names into TLVsEdit and enables the Set button.
    w->ListView1Click(w->ListView1);
    EXPECT_TRUE(w->EditButton->Enabled());
    EXPECT_EQ(w->TLVsEdit->Text(), " System Name,System Capabilities");
    // The lambda runs against the modal dialog that the click on TLVsEdit opens. The checks after
    // that click run once the dialog has closed.
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        auto* d = static_cast<TLLDPPortConfigurationForm*>(f);
        EXPECT_EQ(d->Caption(), "Port Configuration Table Setting: 127.0.0.1");
        // The boxes follow the text " System Name,System Capabilities": port description and
        // system description are unticked, and the other two are ticked.
        EXPECT_FALSE(d->portDescCBX->Checked());
        EXPECT_TRUE(d->sysNameCBX->Checked());
        EXPECT_FALSE(d->sysDescCBX->Checked());
        EXPECT_TRUE(d->sysCapCBX->Checked());
        SavePng(d, "lldp_port_config_dialog");
        // Close unticks the boxes. The unchanged TLVsEdit text after the click shows that nothing
        // was written back.
        d->CloseButton->Click();
        EXPECT_FALSE(d->sysNameCBX->Checked());
    });
    w->TLVsEdit->Click();
    EXPECT_EQ(w->TLVsEdit->Text(), " System Name,System Capabilities");
    // Opening and closing the dialog sends no SET.
    EXPECT_TRUE(Sets().empty());
}

TEST_F(LLDPWindows, TickingSystemCapabilitiesSendsOneSetThenAWalk) {
    auto* w = Open<TLLDPPortConfigForm>();
    LLDPPortConfigForm = w;
    ASSERT_TRUE(Idle(w->Request()));
    // Port 3 starts with a zero octet, so every box in the dialog opens unticked.
    w->ListView1->SetSelected(w->ListView1->Items()->Item(2));
    w->ListView1Click(w->ListView1);
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        auto* d = static_cast<TLLDPPortConfigurationForm*>(f);
        for (TCheckBox* box : d->Boxes)
            EXPECT_FALSE(box->Checked()) << box->Name();
        // Set in the dialog only writes the ticked names back into TLVsEdit. Nothing reaches the
        // agent until EditButton is clicked.
        d->sysCapCBX->SetChecked(true);
        d->SetButton->Click();
    });
    w->TLVsEdit->Click();
    EXPECT_EQ(w->TLVsEdit->Text(), " System Capabilities");

    // The log is cleared so that entry 0 is the SET and entry 1 is the walk that follows its
    // answer.
    Agent.clearLog();
    w->EditButton->Click();
    ASSERT_TRUE(Idle(w->Request()));
    const auto log = Agent.log();
    ASSERT_GE(log.size(), 2u);
    ASSERT_EQ(log[0].type, PduType::Set);
    EXPECT_EQ(log[0].community, "private");
    // One SET carries the row's three columns. Admin 4 and note 2 are resent as they were read,
    // and the octet 0x10 stands for System Capabilities alone.
    EXPECT_EQ(log[0].varbinds, (std::vector<VarBind>{vb(Lldp + ".1.6.1.2.3", Value::Integer(4)),
                                                     vb(Lldp + ".1.6.1.3.3", Value::Integer(2)),
                                                     vb(Lldp + ".1.6.1.4.3", Value::OctetString("\x10"))}));
    EXPECT_EQ(log[1].type, PduType::GetNext) << "the walk follows the answer";
    EXPECT_EQ(Sets().size(), 1u);
    // After the walk, the row shows the new names, the editor is empty and Set is disabled until a
    // row is chosen again.
    EXPECT_EQ(Cell(w->ListView1, 2, 3), " System Capabilities");
    EXPECT_EQ(w->TLVsEdit->Text(), "") << "editor cleared";
    EXPECT_FALSE(w->EditButton->Enabled());
}

// Text typed straight into TLVsEdit is encoded without the dialog. The two names give 0x80|0x40 =
// 0xC0, and text with no known name gives a zero octet.
TEST_F(LLDPWindows, TypedNamesAreSentAsTheirOctet) {
    auto* w = Open<TLLDPPortConfigForm>();
    LLDPPortConfigForm = w;
    ASSERT_TRUE(Idle(w->Request()));
    const struct {
        const char* typed;
        std::string octet;
    } cases[] = {{"System Name,Port Description", "\xC0"}, {"no name at all", std::string(1, '\0')}};
    for (const auto& c : cases) {
        w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
        w->TLVsEdit->SetText(c.typed);
        Agent.clearLog();
        w->EditButton->Click();
        ASSERT_TRUE(Idle(w->Request()));
        ASSERT_EQ(Sets().size(), 1u) << c.typed;
        // Only the third varbind, the TLV column of port 1, depends on the typed text.
        EXPECT_EQ(Sets()[0].varbinds.at(2), vb(Lldp + ".1.6.1.4.1", Value::OctetString(c.octet))) << c.typed;
    }
}

TEST_F(LLDPWindows, Dot3DialogKeepsAReportedPowerViaMDI) {
    auto* w = Open<TLLDPDot3PortConfigForm>();
    LLDPDot3PortConfigForm = w;
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(w->ListView1->Items()->Count(), 2);
    EXPECT_EQ(Cell(w->ListView1, 1, 1), " powerViaMDI");
    EXPECT_EQ(w->EditButton->Caption(), "Edit");
    SavePng(w, "lldp_dot3_port_config");
    w->ListView1->SetSelected(w->ListView1->Items()->Item(1));
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        auto* d = static_cast<TLLDPDot3PortConfigurationForm*>(f);
        EXPECT_EQ(d->Caption(), "LLDP Dot3 Port Configuration Table Setting: 127.0.0.1");
        // The powerViaMDI box is hidden but still takes its tick from the text, so Set keeps the
        // reported name in the result.
        EXPECT_FALSE(d->powerViaMDIcbx->Visible());
        EXPECT_TRUE(d->powerViaMDIcbx->Checked()) << "ticked from the text though hidden";
        SavePng(d, "lldp_dot3_port_config_dialog");
        d->maxFrameSizecbx->SetChecked(true);
        d->SetButton->Click();
    });
    w->TLVsEdit->Click();
    EXPECT_EQ(w->TLVsEdit->Text(), " powerViaMDI,maxFrameSize");
    Agent.clearLog();
    w->EditButton->Click();
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(Sets().size(), 1u);
    // The row's single column goes out as 0x50: the kept 0x40 of powerViaMDI plus 0x10, which is
    // therefore maxFrameSize's bit.
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Lldp + ".5.4623.1.1.1.1.1.2", Value::OctetString("\x50"))}));
}

// The agent answers the SET with an error status. The window reports it in a box and still reads
// the table afresh.
TEST_F(LLDPWindows, RefusedTLVSetShowsTheBoxThenReads) {
    auto* w = Open<TLLDPPortConfigForm>();
    LLDPPortConfigForm = w;
    ASSERT_TRUE(Idle(w->Request()));
    w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
    Agent.faults().add(Fault::error(10, 3).on(PduType::Set));
    Agent.clearLog();
    {
        BoxRecorder boxes;
        // An empty fragment matches any text. What is checked is that exactly one box appears,
        // along with its caption.
        boxes.ExpectContaining("");
        w->EditButton->Click();
        ASSERT_TRUE(Idle(w->Request()));
        ASSERT_EQ(boxes.Seen.size(), 1u);
        EXPECT_EQ(boxes.Seen[0].Caption, "VQR-7480-52P");
    }
    EXPECT_FALSE(Agent.log(PduType::GetNext).empty()) << "the read after the answer";
    // ReadFinished shows that the walk after the refused Set ran to its end.
    EXPECT_TRUE(w->Frame.ReadFinished);
}

// The editor empties as soon as the Set is out, while its answer is awaited;
// a Set that raises before anything is sent leaves the editor as it was.
TEST_F(LLDPWindows, SetClearsTheEditorOnceSentAndKeepsItWhenItRaises) {
    const struct {
        const char* name;
        bool raises;
    } cases[] = {{"answer awaited", false}, {"Set raises", true}};
    auto* w = Open<TLLDPPortConfigForm>();
    LLDPPortConfigForm = w;
    ASSERT_TRUE(Idle(w->Request()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
        w->ListView1Click(w->ListView1);
        ASSERT_EQ(w->PortText->Caption(), "1");
        Agent.clearLog();
        std::string portWhileWaiting = "not looked at";
        if (c.raises) {
            // The hook throws before anything is sent, so the agent's log stays empty in this
            // case.
            w->Request()->BeforeSetHook = [] { throw Exception("cannot send"); };
        } else {
            // The delayed answer keeps the Set handler waiting. The zero timer fires inside that
            // wait and samples PortText, which is already blank by then.
            Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::Set));
            QTimer::singleShot(0, [&] { portWhileWaiting = w->PortText->Caption(); });
        }
        w->EditButton->Click();
        ASSERT_TRUE(Idle(w->Request()));
        // The hook is cleared before the next case so that only the raising case throws.
        w->Request()->BeforeSetHook = nullptr;
        if (c.raises) {
            EXPECT_TRUE(Agent.log().empty());
            // The exception's text is shown in the first status panel.
            EXPECT_EQ(w->StatusBar1->Panels()->Items(0)->Text(), "cannot send");
            EXPECT_EQ(w->PortText->Caption(), "1") << "the editor as it was";
            EXPECT_EQ(w->TLVsEdit->Text(),
                      " Port Description,System Name,System Description,System Capabilities");
            EXPECT_TRUE(w->Frame.ReadFinished);
        } else {
            EXPECT_EQ(portWhileWaiting, " ");
            EXPECT_EQ(Sets().size(), 1u);
        }
    }
}

TEST_F(LLDPWindows, ClosingWhileTheSetWaitsEndsCleanWithoutARead) {
    auto* w = Open<TLLDPPortConfigForm>();
    LLDPPortConfigForm = w;
    ASSERT_TRUE(Idle(w->Request()));
    w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
    // The 300 ms delay keeps the SET unanswered long enough for the queued Close to run inside the
    // handler's wait.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::Set));
    Agent.clearLog();
    // The close arrives while the Set handler waits for the answer.
    QTimer::singleShot(0, [w] { w->Close(); });
    w->EditButton->Click();
    // Right after the click, the frame is closing and the window has dropped its request.
    EXPECT_TRUE(w->Frame.Closing());
    EXPECT_EQ(w->Request(), nullptr);
    // The SET itself did leave, since the agent received one PDU.
    ASSERT_TRUE(Agent.waitForPdus(1, std::chrono::seconds(2)));
    // Pumping for 400 ms runs past the 300 ms delay, so any read started by the late answer would
    // show up in the log.
    PumpUntil([] { return false; }, {}, 400);
    EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
    EXPECT_TRUE(Agent.log(PduType::GetNext).empty()) << "no read after the close";
}

TEST_F(LLDPWindows, RefreshWhileReadingIsRefused) {
    // Every GETNEXT is delayed by 150 ms, so the first walk is still running when Refresh is
    // pressed.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext));
    auto* w = Open<TLLDPPortConfigForm>();
    LLDPPortConfigForm = w;
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        // The refused refresh starts no second walk, so the list ends up holding the three rows
        // exactly once.
        w->GetButton->Click();
    }
    ASSERT_TRUE(Idle(w->Request()));
    EXPECT_EQ(w->ListView1->Items()->Count(), 3);
}

// ---- 802.1 configuration windows: one build, three tables

class LLDPDot1Windows : public PortWindowTest {
protected:
    void SetUp() override {
        PortWindowTest::SetUp();
        // Tables 2, 3 and 4 each get the same four rows, keyed by port and index, all with the
        // value 1.
        for (int table : {2, 3, 4})
            for (auto [port, index] : {std::pair{1, 1}, std::pair{1, 10}, std::pair{2, 1}, std::pair{3, 20}})
                Agent.set(Dot1 + std::to_string(table) + ".1.1." + std::to_string(port) + "." +
                              std::to_string(index),
                          Value::Integer(1));
        StartAgent();
    }
    // SetFalse is the shared body for the three windows. It selects row 1 (port 1, index 10),
    // picks "false" and sends Set; table chooses the table number in the expected OID.
    template <class W> void SetFalse(int table, const char* png) {
        auto* w = Open<W>();
        ASSERT_TRUE(Idle(w->Request()));
        ASSERT_EQ(w->ListView1->Items()->Count(), 4);
        SavePng(w, png);
        w->ListView1->SetSelected(w->ListView1->Items()->Item(1));
        w->ListView1Click(w->ListView1);
        EXPECT_EQ(w->PortNumberText->Caption(), "1");
        EXPECT_EQ(w->IndexText->Caption(), "10");
        EXPECT_TRUE(w->SetButton->Enabled());
        EXPECT_FALSE(w->Label1->Enabled());
        // The combo item "false" goes out as integer 2, written to column 1 of the chosen table at
        // index 1.10.
        w->TXComboBox->SetItemIndex(w->TXComboBox->Items()->IndexOf("false"));
        Agent.clearLog();
        w->SetButton->Click();
        ASSERT_TRUE(Idle(w->Request()));
        const auto log = Agent.log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(log[0].varbinds,
                  (std::vector<VarBind>{vb(Dot1 + std::to_string(table) + ".1.1.1.10", Value::Integer(2))}));
        // The SET is followed by a walk. The row then shows false and the editor is blank again.
        EXPECT_EQ(log[1].type, PduType::GetNext);
        EXPECT_EQ(Cell(w->ListView1, 1, 2), "false");
        EXPECT_EQ(w->PortNumberText->Caption(), " ");
    }
    // Dot1 is a member, so it is initialised before SetUp runs; SetUp can use it even though it is
    // declared last.
    const std::string Dot1 = Lldp + ".5.32962.1.1.";
};

TEST_F(LLDPDot1Windows, SetFalseWritesTwoThenWalks) {
    SetFalse<TLLDPConfigProtocolForm>(4, "lldp_dot1_protocol");
    SetFalse<TLLDPConfigProtocolVLANForm>(3, "lldp_dot1_protocol_vlan");
    SetFalse<TLLDPConfigVLANNameForm>(2, "lldp_dot1_vlan_name");
}

TEST_F(LLDPDot1Windows, RefusalsWhileReadingAndStopThenRefreshListsEachRowOnce) {
    // Only the first three GETNEXTs are delayed. This keeps the first walk slow while the later
    // refresh runs at full speed.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext).times(3));
    auto* w = Open<TLLDPConfigVLANNameForm>();
    // Waiting for the first row gives the test something to select while the walk is still
    // running.
    ASSERT_TRUE(PumpUntil([&] { return w->ListView1->Items()->Count() >= 1; }));
    w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
    {
        BoxRecorder boxes;
        // Refresh and Set are both refused while reading; their texts differ only in the
        // exclamation mark.
        boxes.Expect("Get data not complete!").Expect("Get data not complete");
        w->RefreshButton->Click();
        w->SetButton->Click();
    }
    w->StopButton->Click();
    // Stop does not clear Busy, because the GETNEXT already sent still awaits its answer. Set is
    // therefore refused again.
    EXPECT_TRUE(w->Request()->Busy) << "the stopped walk still waits for its answer";
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        w->SetButton->Click();
    }
    EXPECT_TRUE(Sets().empty());
    // Once idle, the refreshed list holds exactly the four rows, with none repeated from the
    // stopped walk.
    w->RefreshButton->Click();
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(w->ListView1->Items()->Count(), 4);
    EXPECT_EQ(Cell(w->ListView1, 0, 0), "1");
    EXPECT_EQ(Cell(w->ListView1, 3, 0), "3");
    EXPECT_EQ(w->StaticText1->Caption(), "4");
}

// ---- management address configuration

TEST_F(PortWindowTest, ManagementAddressSetSendsOnePortList) {
    const std::string column = Lldp + ".1.7.1.1";
    Agent.set(column + ".1.4.10.90.90.90", Value::OctetString(std::string(96, '\0')));
    StartAgent();
    auto* w = Open<TLLDP_Management_Address>();
    ASSERT_TRUE(Idle(w->Request()));
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    EXPECT_EQ(Cell(w->ListView1, 0, 0), "1");
    EXPECT_EQ(Cell(w->ListView1, 0, 1), "10.90.90.90");
    // Selecting a row is enough to enable Set here, with no call to a click handler.
    EXPECT_FALSE(w->btnEdit->Enabled());
    w->ListView1->SetSelected(w->ListView1->Items()->Item(0));
    EXPECT_TRUE(w->btnEdit->Enabled());
    // Boxes count from 0, so boxes 0, 4 and 64 are flat ports 1, 5 and 65.
    const std::vector<TCheckBox*> boxes = w->PortSelector()->PortBoxes();
    boxes.at(0)->SetChecked(true);
    boxes.at(4)->SetChecked(true);
    boxes.at(64)->SetChecked(true);
    SavePng(w, "lldp_management_address");
    Agent.clearLog();
    w->btnEdit->Click();
    ASSERT_TRUE(Idle(w->Request()));
    // This port list follows the fixture's Ports() layout. Ports 1 and 5 share octet 0 as
    // 0x80|0x08 = 0x88, and port 65 sits in octet (65-1)/8 = 8 as 0x80.
    std::string ports(96, '\0');
    ports[0] = '\x88';
    ports[8] = '\x80';
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(column + ".1.4.10.90.90.90", Value::OctetString(ports))}));
    // Entry 1 of the log is the walk that follows the Set's answer.
    EXPECT_EQ(Agent.log()[1].type, PduType::GetNext);

    // Refresh: Set disabled and the boxes cleared until a row is selected.
    w->btnGet->Click();
    // Refresh disables Set and clears the boxes at once, before its walk ends.
    EXPECT_FALSE(w->btnEdit->Enabled());
    EXPECT_FALSE(boxes.at(0)->Checked());
    ASSERT_TRUE(Idle(w->Request()));
}

TEST_F(PortWindowTest, ManagementAddressIgnoresClicksWhileBusyAfterStop) {
    Agent.set(Lldp + ".1.7.1.1.1.4.10.90.90.90", Value::OctetString(std::string(96, '\0')));
    // The 150 ms delay keeps the first walk running, so the first Get is refused with a box.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext));
    StartAgent();
    auto* w = Open<TLLDP_Management_Address>();
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete!");
        w->btnGet->Click();
    }
    // After Stop, the request stays busy until the pending answer arrives.
    w->StopButton->Click();
    w->btnGet->Click(); // ignored until the stopped walk's answer has come
    ASSERT_TRUE(Idle(w->Request()));
    // There is one GETNEXT in all: the stopped walk sent it, and the ignored click sent none.
    EXPECT_EQ(Agent.log(PduType::GetNext).size(), 1u) << "no second walk";
    // Once idle, Get works again and reads the single row.
    w->btnGet->Click();
    ASSERT_TRUE(Idle(w->Request()));
    EXPECT_EQ(w->ListView1->Items()->Count(), 1);
}

// ---- read-only name lists

TEST_F(PortWindowTest, RemoteAndLinkAggregationShowNames) {
    const std::string remote = Lldp + ".4.1.1.";
    // For each neighbour, columns 4, 9, 11 and 12 are seeded. Columns 11 and 12 hold the supported
    // and enabled capability octets, which show in cells 10 and 11. The second neighbour's
    // two-octet map is built with an explicit length so that its zero octet is kept.
    const struct {
        const char* key;
        const char* name;
        std::string supported, enabled;
    } neighbours[] = {{"0.1.1", "dist-1", "\x28", "\x20"},
                      {"0.2.2", "phone-7", std::string("\x28\x00", 2), "\x04"}};
    for (const auto& n : neighbours) {
        Agent.set(remote + "4." + n.key, Value::Integer(4));
        Agent.set(remote + "9." + n.key, Value::OctetString(n.name));
        Agent.set(remote + "11." + n.key, Value::OctetString(n.supported));
        Agent.set(remote + "12." + n.key, Value::OctetString(n.enabled));
    }
    const std::string agg = Lldp + ".5.4623.1.2.3.1.";
    Agent.set(agg + "1.1", Value::OctetString("\x80"));
    Agent.set(agg + "1.2", Value::OctetString("\xC0"));
    Agent.set(agg + "2.1", Value::Integer(0));
    Agent.set(agg + "2.2", Value::Integer(1));
    StartAgent();

    auto* r = Open<TLLDPRemoteForm>();
    ASSERT_TRUE(Idle(r->Request()));
    ASSERT_EQ(r->ListView1->Items()->Count(), 2);
    EXPECT_EQ(Cell(r->ListView1, 0, 1), "1");
    EXPECT_EQ(Cell(r->ListView1, 1, 2), "2");
    EXPECT_EQ(Cell(r->ListView1, 0, 10), " bridge,router");
    EXPECT_EQ(Cell(r->ListView1, 0, 11), " bridge");
    EXPECT_EQ(Cell(r->ListView1, 1, 10), " bridge,router") << "two-octet map: the first octet's names";
    EXPECT_EQ(Cell(r->ListView1, 1, 11), " telephone");
    EXPECT_EQ(r->StaticText1->Caption(), "2");
    SavePng(r, "lldp_remote");

    // Refresh while the walk runs is ignored: the list holds each row once.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(100)).on(PduType::GetNext));
    r->GetButton->Click();
    r->GetButton->Click();
    ASSERT_TRUE(Idle(r->Request()));
    EXPECT_EQ(r->ListView1->Items()->Count(), 2);

    // The aggregation rows' column 1 octets, 0x80 and 0xC0, read as aggCapable and as aggCapable
    // plus aggEnabled.
    auto* a = Open<TLLDPDot3LinkAggForm>();
    ASSERT_TRUE(Idle(a->Request()));
    ASSERT_EQ(a->ListView1->Items()->Count(), 2);
    EXPECT_EQ(Cell(a->ListView1, 0, 1), " aggCapable");
    EXPECT_EQ(Cell(a->ListView1, 1, 1), " aggCapable,aggEnabled");
    SavePng(a, "lldp_dot3_link_aggregation");
}

TEST_F(PortWindowTest, LocalSystemDataShowsCapabilitiesAndTheNameInLines) {
    // The 250-character name is longer than two 99-character hint lines.
    const std::string name = std::string(100, 'a') + std::string(100, 'b') + std::string(50, 'c');
    Agent.set(Lldp + ".3.1.0", Value::Integer(4));
    // The six octets are built with an explicit length because the first one is zero. The window
    // shows them as the hex text 001122334455.
    Agent.set(Lldp + ".3.2.0", Value::OctetString(std::string("\x00\x11\x22\x33\x44\x55", 6)));
    Agent.set(Lldp + ".3.3.0", Value::OctetString(name));
    Agent.set(Lldp + ".3.4.0", Value::OctetString("VQR-7480-28TC"));
    Agent.set(Lldp + ".3.5.0", Value::OctetString("\x7C"));
    Agent.set(Lldp + ".3.6.0", Value::OctetString("\x28"));
    StartAgent();
    auto* w = Open<TLLDPLocSysDataForm>();
    ASSERT_TRUE(PumpUntil([&] { return w->capEnableEdit->Text() != ""; }));
    // This window lists 0x7C with its own capitalised names, not the names the remote window uses.
    EXPECT_EQ(w->CapSupportEdit->Text(), " Repeater,Bridge,WLANAccessPoint,Router,Telphone");
    EXPECT_EQ(w->capEnableEdit->Text(), " Bridge,Router");
    EXPECT_EQ(w->subtypeText->Caption(), "macAddress");
    EXPECT_EQ(w->IDText->Caption(), "001122334455");
    EXPECT_FALSE(w->CapSupportEdit->Enabled());
    const std::string hint = w->sysNameText->Hint();
    std::vector<size_t> lines;
    // The hint is split on newlines and each line's length is recorded, including the part after
    // the last newline. For example, 250 characters give 99, 99 and 52.
    size_t from = 0;
    for (size_t at; (at = hint.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(at - from);
    lines.push_back(hint.size() - from);
    EXPECT_EQ(lines, (std::vector<size_t>{99, 99, 52}));
    SavePng(w, "lldp_local_system_data");

    // Refresh shows the capabilities of the texts still there at once, the
    // new ones when the read ends.
    Agent.set(Lldp + ".3.6.0", Value::OctetString("\x20"));
    w->GetButton->Click();
    // Right after the click, the edit still shows the old names. It changes to " Bridge" only once
    // the read has ended.
    EXPECT_EQ(w->capEnableEdit->Text(), " Bridge,Router");
    ASSERT_TRUE(PumpUntil([&] { return w->capEnableEdit->Text() == " Bridge"; }));
}

// SystemNameHint puts at most 99 characters on a line. A length of 100 gives 99 and 1, 300 gives
// three full lines and 3, and an empty name gives one empty line.
TEST(LLDPLocalSystemName, HintLines) {
    const struct {
        size_t length;
        std::vector<size_t> lines;
    } cases[] = {{0, {0}}, {99, {99}}, {100, {99, 1}}, {250, {99, 99, 52}}, {300, {99, 99, 99, 3}}};
    for (const auto& c : cases) {
        const std::string hint = SystemNameHint(std::string(c.length, 'x'));
        std::vector<size_t> lines;
        // This uses the same newline split as the window test above, so each case yields the list
        // of line lengths.
        size_t from = 0;
        for (size_t at; (at = hint.find('\n', from)) != std::string::npos; from = at + 1)
            lines.push_back(at - from);
        lines.push_back(hint.size() - from);
        EXPECT_EQ(lines, c.lines) << c.length;
    }
}

} // namespace
