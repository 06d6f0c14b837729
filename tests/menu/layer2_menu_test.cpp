// The Layer 2 and QoS commands against the test agent: the steps some of
// them take beyond their family, the bounds their rows put on values, and
// what reaches the agent.
#include "menu_fixture.h"

#include "forms/l2/LLDPDot3LinkAggTable.h"
#include "forms/l2/LLDPRemoteTable.h"
#include "forms/l2/LLDPdot1ConfigProtocolVLANUnit.h"
#include "forms/l2/LLDPdot1ConfigVLANNameUnit.h"
#include "forms/l2/McastProxyGroupFormUnit.h"
#include "forms/l2/STPInfo.h"
#include "gui/MainUnitState.h"
#include "main/MainUnit.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "menu/MenuBinding.h"
#include "mibdefs/Oid_mainunit.h"
#include "platform/Process.h"
#include "tests/support/SimulatedSwitch.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

using namespace menutest;
using namespace vqrtest;

namespace {

// Prefix the LLDP tests extend: "1.<n>.0" gives the configuration scalars the settings window
// edits, "2.<n>.0" the five statistics scalars, so "2.5.0" is the last statistic.
const std::string Lldp = "1.0.8802.1.1.2.1.";
// The object the main window's spanning-tree version request reads. Faults are pinned to it, and
// the first Gets of a test are compared with a read of it.
const std::string StpVersion = "1.3.6.1.4.1.171.12.15.1.2.0";

class Layer2Menu : public MenuFixture {
protected:
    // The main window's spanning-tree version request, made as its create
    // handler makes it, now that the session reaches the agent.
    void MakeVersionRequest() {
        // Builds a single-variable request over StpVersionVarDefs (SVT_SV) whose first value is
        // bound to ST_STPVersion. A successful read therefore rewrites that caption, which the
        // version tests check.
        auto* stp = new KvSNMPRequest2Edits(Form.get());
        stp->Request.VarList = KvSNMPVarList(StpVersionVarDefs, SVT_SV, 0);
        stp->Mode = 0;
        stp->BindStaticText(0, Form->ST_STPVersion);
        // The form's old request is deleted before the new one takes its place. The form then
        // holds only this request, the one the tests tune and fault.
        delete Form->StpVersionRequest;
        Form->StpVersionRequest = stp;
    }
    // A visible item as a user chooses it; a hidden one through its Click.
    void Choose(const char* name) {
        // Visibility picks the path: a visible item goes through the fixture's user-style choice,
        // and a hidden one is clicked directly. An unknown name stops the test at the assertion.
        TMenuItem* item = Item(name);
        ASSERT_NE(item, nullptr) << name;
        if (item->Visible())
            MenuFixture::Choose(item);
        else
            item->Click();
    }
    // Chooses item; script sees the window once its first read has ended
    // and must close it.
    void Open(const char* item, const std::function<void(TConfigForm*)>& script) {
        // The last argument asks for one window, and exactly one must be shown. ConfigFormsAlive
        // at zero then proves the window was destroyed once the script closed it.
        EXPECT_EQ(DriveWindow([&] { Choose(item); }, script, 1), 1) << item;
        EXPECT_EQ(ConfigFormsAlive(), 0);
    }
    // Types text into row's edit as a user does and moves on to the row's
    // check box, so the edit's exit check runs.
    static void TypeAndLeave(TEditsPanel* editor, int row, const std::string& text) {
        // The row's value control must be an edit; any other control stops the helper before it
        // types.
        auto* edit = dynamic_cast<TEdit*>(editor->Rows[size_t(row)].ValueCtrl);
        ASSERT_NE(edit, nullptr);
        // Focus is waited for before typing. Moving focus to the check box only counts as leaving
        // the edit, and so runs its exit check, if the edit really held focus.
        edit->SetFocus();
        ASSERT_TRUE(vcl::WaitUntil([edit] { return edit->Focused(); }));
        edit->SetText(text);
        editor->Rows[size_t(row)].CheckBox->SetFocus();
        // A few rounds of message processing let the focus change and any box the exit check
        // raises finish before the caller looks at boxes or text.
        for (int i = 0; i < 5; ++i)
            Application->ProcessMessages();
    }
    // Ticks row of a settings window and presses Set Checked.
    static void SetChecked(TConfigForm* w, int row) {
        // Ticking the row selects what Set Checked writes. In the tests only that row's object
        // reaches the agent.
        auto* panel = Find<TSNMPEditorPanel>(w);
        ASSERT_NE(panel, nullptr);
        panel->Editor->Rows[size_t(row)].CheckBox->SetChecked(true);
        panel->BtnPanel->SetCheckedBtn->Click();
        Application->ProcessMessages();
    }
};

// Each item must open a window whose most-derived type and caption match the case. typeid(*f)
// tells a TConfigForm apart from its subclasses in both directions.
TEST_F(Layer2Menu, MixedCaseLldpItemsOpenTheirWindows) {
    const struct {
        const char* item;
        const std::type_info& window;
        const char* caption;
    } cases[] = {
        {"RemoteTable1", typeid(TLLDPRemoteForm), "LLDP Remote Table: 127.0.0.1"},
        {"PortVLAN1", typeid(TConfigForm), "LLDP-Dot1 Port VLAN Status: 127.0.0.1"},
        {"VLANName1", typeid(TLLDPConfigVLANNameForm), "LLDP-Dot1 Configuration VLAN Name Table: 127.0.0.1"},
        {"ProtocolVLAN2", typeid(TLLDPConfigProtocolVLANForm),
         "LLDP-Dot1 Configuration Protocol VLAN  Table: 127.0.0.1"},
        {"VLANName2", typeid(TConfigForm), "LLDP-Dot1 Local VLAN Name: 127.0.0.1"},
        {"ProtocolVLAN3", typeid(TConfigForm), "LLDP-Dot1 Local Protocol VLAN Table: 127.0.0.1"},
        {"VLANName3", typeid(TConfigForm), "LLDP-Dot1 Remote VLAN Name Table: 127.0.0.1"},
        {"LinkAggregationTable1", typeid(TLLDPDot3LinkAggForm), "LLDP-Dot3 Local Link Aggregation Table: 127.0.0.1"},
    };
    // Unscripted boxes are recorded instead of failing, so a box raised while a window opens does
    // not end the loop.
    BoxRecorder boxes;
    boxes.AllowUnscripted();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            EXPECT_EQ(typeid(*f), c.window);
            EXPECT_EQ(f->Caption(), c.caption);
            f->SetModalResult(mrOk);
        });
        Choose(c.item);
        EXPECT_EQ(modal.Shown(), 1);
    }
    // After all eight windows have been opened and closed, none of them may still exist.
    EXPECT_EQ(ConfigFormsAlive(), 0);
}

TEST_F(Layer2Menu, LldpStatisticsAreOneRowOfScalars) {
    // Statistics scalars 1 to 5 get the values 10, 20, 30, 40 and 50.
    for (int i = 1; i <= 5; ++i)
        Agent.set(Lldp + "2." + std::to_string(i) + ".0", Value::Integer(10 * i));
    Open("StatisticsInfomation1", [&](TConfigForm* w) {
        auto* panel = Find<TSNMPListViewPanel>(w);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->TableView->ListView->Items()->Count(), 1);
    });
    // The five scalars must come in one Get, with 2.5.0 as its last varbind, and with no walk at
    // all.
    const auto gets = Agent.log(PduType::Get);
    ASSERT_EQ(gets.size(), 1u);
    ASSERT_EQ(gets[0].varbinds.size(), 5u);
    EXPECT_EQ(gets[0].varbinds[4].oid, parseOid(Lldp + "2.5.0"));
    EXPECT_TRUE(Agent.log(PduType::GetNext).empty());
}

TEST_F(Layer2Menu, MessageTxIntervalOutsideItsBoundsIsNotSent) {
    for (int i = 1; i <= 5; ++i)
        Agent.set(Lldp + "1." + std::to_string(i) + ".0", Value::Integer(30));
    // Refusals are counted through the recorder's Seen list, so unscripted boxes are allowed here.
    BoxRecorder boxes;
    boxes.AllowUnscripted();
    Open("ConfigInfomation1", [&](TConfigForm* w) {
        TEditsPanel* editor = Find<TSNMPEditorPanel>(w)->Editor;
        size_t refusals = 0;
        // 4 lies below the bound and 32769 above it. Each must add exactly one box, and each must
        // leave its text in the edit.
        for (const char* refused : {"4", "32769"}) {
            TypeAndLeave(editor, 0, refused);
            EXPECT_EQ(boxes.Seen.size(), ++refusals) << refused;
            EXPECT_EQ(editor->GetRowText(0), refused) << "the text stays to be corrected";
        }
        // While only refused values have been typed, nothing has been written.
        EXPECT_TRUE(Agent.log(PduType::Set).empty());
        // 32768 is accepted, and the box count stays at two.
        TypeAndLeave(editor, 0, "32768");
        EXPECT_EQ(boxes.Seen.size(), refusals);
        SetChecked(w, 0);
        // The write goes out asynchronously, so the test pumps until a Set is logged. It must
        // carry only row 0's object, with 32768, under the write community "private".
        ASSERT_TRUE(PumpUntil([&] { return !Agent.log(PduType::Set).empty(); }));
        const auto sets = Agent.log(PduType::Set);
        EXPECT_EQ(sets[0].community, "private");
        EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Lldp + "1.1.0", Value::Integer(32768))}));
    });
}

TEST_F(Layer2Menu, InnerTpidIsSentAsFourUpperCaseDigits) {
    Agent.set("1.3.6.1.4.1.171.12.57.1.1.0", Value::Integer(1));
    // Inner TPID starts as hex 8100. Row 1 of the settings editor is the TPID edit the test types
    // into.
    Agent.set("1.3.6.1.4.1.171.12.57.1.2.0", Value::Hex("8100"));
    BoxRecorder boxes; // no box: the text is accepted
    Open("QinQControlState1", [&](TConfigForm* w) {
        TEditsPanel* editor = Find<TSNMPEditorPanel>(w)->Editor;
        // Leaving the edit normalises "8a" to four upper-case digits, "008A". The Set then carries
        // that same hex value as SNMPv1 with "private".
        TypeAndLeave(editor, 1, "8a");
        EXPECT_EQ(editor->GetRowText(1), "008A");
        SetChecked(w, 1);
        ASSERT_TRUE(PumpUntil([&] { return !Agent.log(PduType::Set).empty(); }));
        const auto sets = Agent.log(PduType::Set);
        EXPECT_EQ(sets[0].version, Version::V1);
        EXPECT_EQ(sets[0].community, "private");
        EXPECT_EQ(sets[0].varbinds,
                  (std::vector<VarBind>{vb("1.3.6.1.4.1.171.12.57.1.2.0", Value::Hex("008A"))}));
    });
}

TEST_F(Layer2Menu, RxRateBelow64IsRefusedWithTheValidatorsMessage) {
    const std::string Entry = "1.3.6.1.4.1.171.12.61.3.1.1.";
    // Columns 2 to 5 of instance 1 are set to zero, which gives the bandwidth table exactly one
    // row to select before Edit.
    for (int column = 2; column <= 5; ++column)
        Agent.set(Entry + std::to_string(column) + ".1", Value::Integer(0));
    Open("BandwidthControlTable1", [&](TConfigForm* w) {
        auto* panel = Find<TSNMPListViewPanel>(w);
        ASSERT_NE(panel, nullptr);
        vcl::testing::ClickListItem(panel->TableView->ListView, 0);
        BoxRecorder boxes;
        // The expected text is matched exactly as the validator words it, spelling included.
        boxes.Expect("Pleaase Input a Number between 64-10240000 or 0.");
        ModalDriver dialog;
        dialog.Then([&](TForm* d) {
            EXPECT_NE(DialogPanel(d), nullptr);
            // The edit dialog is modal, so typing happens inside its script. 63 is one below the
            // lower bound of 64, and the box must appear before the dialog is cancelled.
            TypeAndLeave(panel->Editor, 1, "63");
            EXPECT_TRUE(boxes.AllShown());
            d->SetModalResult(mrCancel);
        });
        panel->BtnPanel->EditBtn->Click();
        EXPECT_EQ(dialog.Shown(), 1);
    });
    // A cancelled dialog after a refused value sends nothing.
    EXPECT_TRUE(Agent.log(PduType::Set).empty());
}

TEST_F(Layer2Menu, DoubleClickOpensEditOnlyWhereItWasLeft) {
    // Protocol VLAN port 3, group 2 in VLAN 10.
    Agent.set("1.3.6.1.2.1.17.7.1.5.2.1.2.3.2", Value::Integer(10));
    Agent.set("1.3.6.1.2.1.17.7.1.5.2.1.3.3.2", Value::Integer(1));
    // Subnet 10.1.1.0/24 in VLAN 20.
    const std::string Subnet = "1.3.6.1.4.1.171.12.75.3.2.1.";
    // The subnet row's instance is the address followed by its mask, 10.1.1.0.255.255.255.0.
    // Column 3, the VLAN, is 20, and columns 4 and 5 are 1.
    for (int column = 3; column <= 5; ++column)
        Agent.set(Subnet + std::to_string(column) + ".10.1.1.0.255.255.255.0",
                  Value::Integer(column == 3 ? 20 : 1));
    const struct {
        const char* item;
        bool opensEdit;
    } cases[] = {{"ProtocolVLANPort1", false}, {"VLANTable1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Open(c.item, [&](TConfigForm* w) {
            auto* panel = Find<TSNMPListViewPanel>(w);
            ASSERT_NE(panel, nullptr);
            EXPECT_FALSE(panel->BtnPanel->EditBtn->Visible());
            TListView* list = panel->TableView->ListView;
            ASSERT_EQ(list->Items()->Count(), 1);
            vcl::testing::ClickListItem(list, 0);
            ModalDriver dialog;
            // With no script given, the protocol-VLAN case expects zero dialogs. Any dialog would
            // leave Shown at one and fail the check below.
            if (c.opensEdit) dialog.Then([](TForm* d) {
                EXPECT_NE(d->Caption().find("(Edit)"), std::string::npos) << d->Caption();
                d->SetModalResult(mrCancel);
            });
            vcl::testing::DoubleClickControl(list);
            EXPECT_EQ(dialog.Shown(), c.opensEdit ? 1 : 0);
        });
    }
    EXPECT_TRUE(Agent.log(PduType::Set).empty());
}

// The session runs SNMPv1 (version 0), yet the Counter64 columns are walked. Every GetNext must
// carry v2c with "public".
TEST_F(Layer2Menu, VlanCounterSettingsReadsWithV2cUnderAnSnmpV1Session) {
    Agent.set("1.3.6.1.4.1.171.12.65.3.1.1.5.10.1.1.1", Value::Counter64(123456789012ULL));
    Agent.set("1.3.6.1.4.1.171.12.65.3.1.1.6.10.1.1.1", Value::Counter64(42));
    Agent.set("1.3.6.1.4.1.171.12.65.3.1.1.7.10.1.1.1", Value::Integer(1));
    Open("mniVLANCounterSettings1", [&](TConfigForm* w) {
        EXPECT_EQ(w->Caption(), "VLAN Counter Settings : 127.0.0.1");
        EXPECT_EQ(Find<TSNMPListViewPanel>(w)->TableView->ListView->Items()->Count(), 1);
    });
    const auto walks = Agent.log(PduType::GetNext);
    ASSERT_FALSE(walks.empty());
    ExpectEach(walks, Version::V2c, "public");
    // The shared settings must be back at version 0 once the window is gone.
    EXPECT_EQ(DefaultSNMPSettings.Security.Version, 0) << "put back once the window is gone";
}

TEST_F(Layer2Menu, StpInformationOpensAfterASilentVersionRead) {
    // The windows read the switch's spanning-tree settings; only the main
    // window's version read goes unanswered.
    Agent.loadSnmprecFile(SimulatedSwitch::dataFile());
    // The caption is preset, so an unanswered read can be seen to leave it as it was.
    Form->ST_STPVersion->SetCaption("RSTP");
    MakeVersionRequest();
    KvSNMPRequest& version = Form->StpVersionRequest->Request;
    // With Timeout 5 and Retries 1, one read makes two Gets. The fault drops exactly two requests
    // at StpVersion, so both the request and its retry go unanswered.
    version.Timeout = 5;
    version.Retries = 1;
    BoxRecorder boxes; // no box may appear
    for (const char* item : {"Information2", "PortTable"}) {
        SCOPED_TRACE(item);
        Agent.clearLog();
        // The log is cleared and the fault re-armed for each item, so each window faces its own
        // timed-out read.
        Agent.faults().add(Fault::drop().at(StpVersion).times(2));
        // The first status panel is captured, to show the timeout writes nothing there.
        const std::string status = Form->StatusBar->Panels()->Items(0)->Text();
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            // The version read has timed out (the request and its retry)
            // before the window was built.
            const auto gets = Agent.log(PduType::Get);
            ASSERT_GE(gets.size(), 2u);
            EXPECT_EQ(gets[0].varbinds, (std::vector<VarBind>{vb(StpVersion, Value::Null())}));
            EXPECT_EQ(gets[1].varbinds, gets[0].varbinds);
            if (std::string(item) == "Information2") {
                EXPECT_EQ(STP_Info, f);
                EXPECT_EQ(f->Caption(), "STP Information Settings: 127.0.0.1");
            } else {
                EXPECT_EQ(f->Caption(), "Spanning Tree Port Table: 127.0.0.1");
            }
            f->SetModalResult(mrOk);
        });
        Choose(item);
        EXPECT_EQ(modal.Shown(), 1);
        // The failed read leaves the caption and the status text as they were, and no box may
        // appear.
        EXPECT_EQ(Form->ST_STPVersion->Caption(), "RSTP");
        EXPECT_EQ(Form->StatusBar->Panels()->Items(0)->Text(), status);
    }
    EXPECT_EQ(STP_Info, nullptr);
}

TEST_F(Layer2Menu, StpVersionReadRefreshesTheMainWindowsText) {
    // The agent answers 2, which the request shows as "mstp".
    Agent.set(StpVersion, Value::Integer(2));
    MakeVersionRequest();
    ModalDriver modal;
    std::string seen;
    modal.Then([&](TForm* f) {
        // The caption is read inside the window's script. The version read has therefore finished
        // before the window was shown.
        seen = Form->ST_STPVersion->Caption();
        f->SetModalResult(mrOk);
    });
    Choose("PortTable");
    EXPECT_EQ(seen, "mstp") << "read before the window was built";
}

TEST_F(Layer2Menu, MldProxyGroupAfterIgmpShowsTheMldTable) {
    BoxRecorder boxes;
    boxes.AllowUnscripted();
    for (const char* item : {"GroupTable3", "GroupTable4"}) {
        // The log is cleared before each item, so the walks inspected after the loop belong to
        // GroupTable4 alone.
        Agent.clearLog();
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            EXPECT_EQ(McastProxyGroupForm, f);
            // Closing waits until a walk has started; the wait's result is not checked.
            PumpUntil([&] { return !Agent.log(PduType::GetNext).empty(); });
            f->SetModalResult(mrOk);
        });
        Choose(item);
        EXPECT_EQ(modal.Shown(), 1);
    }
    const auto walks = Agent.log(PduType::GetNext);
    ASSERT_FALSE(walks.empty());
    // Under GroupTable4, the first walk starts under 1.3.6.1.4.1.171.12.80.2.2, which the test
    // name calls the MLD table.
    EXPECT_TRUE(oidStartsWith(walks[0].varbinds[0].oid, parseOid("1.3.6.1.4.1.171.12.80.2.2")))
        << formatOid(walks[0].varbinds[0].oid);
    // McastProxyGroupType keeps the value 2 after its window closes, while the window's global
    // pointer is cleared.
    EXPECT_EQ(McastProxyGroupType, 2) << "the value stays";
    EXPECT_EQ(McastProxyGroupForm, nullptr);
}

TEST_F(Layer2Menu, BridgeItemsStartTheBridgeProgram) {
    for (const char* page : {"/TBridge_Port", "/TBridge_StaticFilter"}) {
        ProgramStartRecorder starts;
        // Each page picks its item: /TBridge_Port goes with PortTable1, /TBridge_StaticFilter with
        // StaticTable1.
        Choose(std::string(page) == "/TBridge_Port" ? "PortTable1" : "StaticTable1");
        ASSERT_EQ(starts.Starts.size(), 1u);
        EXPECT_EQ(starts.Starts[0].Program, "Bridge");
        // The started program's first argument names the switch address, and its last names the
        // page.
        EXPECT_EQ(starts.Starts[0].Args.front(), "/I127.0.0.1");
        EXPECT_EQ(starts.Starts[0].Args.back(), page);
    }
    // Starting the program sends no SNMP traffic.
    EXPECT_TRUE(Agent.log().empty());
}

} // namespace
