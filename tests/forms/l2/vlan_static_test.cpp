// The static VLAN table window against the test agent: the five SETs of a
// Set in their order, Add and Delete, the empty-ID refusal, the VLAN ID
// left editable, a refused ID after the entry was cleared, refusals while reading, the close refusal and the
// designed size.
#include "forms/l2/VlanStaticFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/TestAgent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

using namespace vqrtest;
using formtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

const std::string Static = "1.3.6.1.2.1.17.7.1.4.3.1";

std::string Ports(std::initializer_list<int> flat) {
    std::string octets(96, '\0');
    for (int p : flat)
        octets[size_t((p - 1) / 8)] = char(uint8_t(octets[size_t((p - 1) / 8)]) | (0x80 >> ((p - 1) % 8)));
    return octets;
}

class VlanStatic : public ::testing::Test {
protected:
    void SetUp() override {
        for (int vid : {1, 10, 20}) {
            const std::string v = "." + std::to_string(vid);
            Agent.set(Static + ".1" + v, Value::OctetString(vid == 1    ? "default"
                                                            : vid == 10 ? "office"
                                                                        : "voice"));
            Agent.set(Static + ".2" + v, Value::OctetString(Ports({1, 2, 65})));
            Agent.set(Static + ".3" + v, Value::OctetString(Ports({})));
            Agent.set(Static + ".4" + v, Value::OctetString(Ports({1})));
            Agent.set(Static + ".5" + v, Value::Integer(1));
        }
        Agent.set("1.3.6.1.2.1.17.7.1.4.4.0", Value::Integer(21));
        Agent.declareRowStatus(Static, 5);
        Agent.start();
        formtest::UseAgent(Agent.port());
    }
    void TearDown() override {
        Window.reset();
        VlanStaticForm = nullptr;
    }
    TVlanStaticForm* Open() {
        Window.reset(Create<TVlanStaticForm>(Application));
        auto* w = static_cast<TVlanStaticForm*>(Window.get());
        VlanStaticForm = w;
        w->SetCaption("802.1Q Static VLAN Table: " + AgentIpText);
        w->Show();
        return w;
    }
    bool Idle(TVlanStaticForm* w) {
        return PumpUntil([&] { return w->Frame.ReadFinished && !TFeatureFrame::IsBusy(w->Request); });
    }
    TVlanStaticForm* OpenRead() {
        TVlanStaticForm* w = Open();
        EXPECT_TRUE(Idle(w));
        return w;
    }
    void Select(TVlanStaticForm* w, int row) { vcl::testing::ClickListItem(w->LV_dot1qVlanStaticEntry, row); }
    std::vector<ReceivedPdu> Sets() const { return Agent.log(PduType::Set); }
    static std::string Oid(const ReceivedPdu& p, size_t i = 0) { return formatOid(p.varbinds.at(i).oid); }

    formtest::StackState Stack;
    TestAgent Agent;
    kvtest::FormPtr Window;
};

TEST_F(VlanStatic, ReadsTheTableAndTheNextFreeIndexAsANumber) {
    TVlanStaticForm* w = OpenRead();
    ASSERT_EQ(w->LV_dot1qVlanStaticEntry->Items()->Count(), 3);
    EXPECT_EQ(w->ST_Count2->Caption(), "3");
    EXPECT_EQ(w->NextFreeLocalVlanIndex->Caption(), "21");
    EXPECT_FALSE(w->SetBtn->Enabled());
    EXPECT_FALSE(w->DeleteBtn->Enabled());
    EXPECT_TRUE(w->AddBtn->Enabled());
    EXPECT_EQ(w->PageControl1->PageCount(), 3);
    EXPECT_EQ(w->PageControl1->Pages(1)->Caption(), "Forbidden Egress Ports");

    Select(w, 1);
    EXPECT_EQ(w->ED_VLANID->Text(), "10");
    EXPECT_EQ(w->ED_VLANName->Text(), "office");
    // The VLAN ID stays editable with a row selected.
    EXPECT_TRUE(w->ED_VLANID->Enabled());
    EXPECT_FALSE(w->ED_VLANID->ReadOnly());
    EXPECT_TRUE(w->EgressPorts->PortBoxes()[64]->Checked());
    EXPECT_TRUE(w->UntaggedPorts->PortBoxes()[0]->Checked());
    EXPECT_FALSE(w->AddBtn->Enabled());
    formtest::SavePng(w, "forms_l2_vlan_static");
}

// Set writes egress, forbidden, untagged, status and name, one column per
// SET, for the selected VLAN, then walks the table once.
TEST_F(VlanStatic, SetSendsFiveSetsInOrderThenOneWalk) {
    TVlanStaticForm* w = OpenRead();
    Select(w, 1);
    w->EgressPorts->PortBoxes()[2]->SetChecked(true);
    Agent.clearLog();
    w->SetBtn->Click();
    ASSERT_TRUE(Idle(w));
    const std::vector<ReceivedPdu> sets = Sets();
    ASSERT_EQ(sets.size(), 5u);
    const struct {
        const char* column;
        Value value;
    } expected[] = {
        {".2.10", Value::OctetString(Ports({1, 2, 3, 65}))},
        {".3.10", Value::OctetString(Ports({}))},
        {".4.10", Value::OctetString(Ports({1}))},
        {".5.10", Value::Integer(1)},
        {".1.10", Value::OctetString("office")},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(sets[i].varbinds.size(), 1u);
        EXPECT_EQ(Oid(sets[i]), Static + expected[i].column);
        EXPECT_EQ(sets[i].varbinds[0].value, expected[i].value);
        EXPECT_EQ(sets[i].community, "private");
    }
    const auto log = Agent.log();
    ASSERT_GT(log.size(), 5u);
    for (size_t i = 5; i < log.size(); ++i)
        EXPECT_EQ(log[i].type, PduType::GetNext) << "one walk after the writes";
    EXPECT_EQ(w->LV_dot1qVlanStaticEntry->Items()->Count(), 3);
    EXPECT_EQ(w->ED_VLANID->Text(), "") << "entry fields cleared";
}

// One failure, one report: an Add whose first SET is refused or never
// answered says so once, sends no second SET, and the list keeps its rows
// while the box is up and through the read that follows.
TEST_F(VlanStatic, ARefusedAddIsSaidOnceAndTheListKeepsItsRows) {
    const struct {
        const char* Name;
        std::function<Fault()> Make;
        std::string Box;
    } cases[] = {
        {"refused", [] { return Fault::error(err::noSuchName, 1).on(PduType::Set).always(); },
         "(SNMP) Variable does not exist!"},
        {"unanswered", [] { return Fault::drop().on(PduType::Set).always(); },
         "(SNMPClass) SNMP request timed out!"},
    };
    formtest::UseAgent(Agent.port(), 20);
    TVlanStaticForm* w = OpenRead();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Agent.faults().clear();
        Agent.faults().add(c.Make());
        // The read after the write is slow: its rows come after the box.
        Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(100)).on(PduType::GetNext));
        Agent.clearLog();
        std::vector<std::pair<std::string, int>> boxes; // text, rows shown meanwhile
        auto previous = vcl::SetBoxHandler([&](const vcl::TBoxRequest& b) {
            boxes.push_back({b.Text, w->LV_dot1qVlanStaticEntry->Items()->Count()});
            return int(mrOk);
        });
        w->ED_VLANID->SetText("30");
        w->EgressPorts->PortBoxes()[0]->SetChecked(true);
        w->ForbiddenPorts->PortBoxes()[5]->SetChecked(true);
        w->AddBtn->Click();
        EXPECT_EQ(w->LV_dot1qVlanStaticEntry->Items()->Count(), 3) << "the read under way keeps the rows";
        ASSERT_TRUE(Idle(w));
        vcl::SetBoxHandler(previous);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].first, c.Box);
        EXPECT_EQ(boxes[0].second, 3);
        // One SET (and, unanswered, its retry): the forbidden ports' step is not sent.
        const auto sets = Sets();
        ASSERT_FALSE(sets.empty());
        for (const ReceivedPdu& s : sets) {
            EXPECT_EQ(s.requestId, sets[0].requestId);
            for (const VarBind& b : s.varbinds)
                EXPECT_NE(formatOid(b.oid), Static + ".3.30");
        }
        EXPECT_EQ(w->LV_dot1qVlanStaticEntry->Items()->Count(), 3);
        EXPECT_EQ(w->ST_Count2->Caption(), "3");
    }
}

TEST_F(VlanStatic, AddWithoutNameThenForbiddenAlone) {
    TVlanStaticForm* w = OpenRead();
    Agent.clearLog();
    w->ED_VLANID->SetText("30");
    w->EgressPorts->PortBoxes()[0]->SetChecked(true);
    w->ForbiddenPorts->PortBoxes()[5]->SetChecked(true);
    w->AddBtn->Click();
    ASSERT_TRUE(Idle(w));
    const std::vector<ReceivedPdu> sets = Sets();
    ASSERT_EQ(sets.size(), 2u);
    ASSERT_EQ(sets[0].varbinds.size(), 3u);
    EXPECT_EQ(Oid(sets[0], 0), Static + ".2.30");
    EXPECT_EQ(Oid(sets[0], 1), Static + ".4.30");
    EXPECT_EQ(Oid(sets[0], 2), Static + ".5.30");
    EXPECT_EQ(sets[0].varbinds[2].value, Value::Integer(4));
    ASSERT_EQ(sets[1].varbinds.size(), 1u);
    EXPECT_EQ(Oid(sets[1]), Static + ".3.30");
    EXPECT_EQ(sets[1].varbinds[0].value, Value::OctetString(Ports({6})));
    EXPECT_EQ(w->LV_dot1qVlanStaticEntry->Items()->Count(), 4);

    // With a name, the name travels in the first SET.
    Agent.clearLog();
    w->ED_VLANID->SetText("40");
    w->ED_VLANName->SetText("lab");
    w->AddBtn->Click();
    ASSERT_TRUE(Idle(w));
    ASSERT_EQ(Sets().size(), 2u);
    EXPECT_EQ(Oid(Sets()[0], 0), Static + ".1.40");
    EXPECT_EQ(Sets()[0].varbinds[0].value, Value::OctetString("lab"));
}

TEST_F(VlanStatic, RefusalsSendNothing) {
    TVlanStaticForm* w = OpenRead();
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("Please input VLAN ID.");
        w->AddBtn->Click();
    }
    // Set without a selected row does nothing, whatever the ID edit holds.
    w->ED_VLANID->SetText("20");
    w->SetBtn->SetEnabled(true);
    w->SetBtn->Click();
    EXPECT_TRUE(Agent.log().empty());

    // While the first read of a new window runs: writes refused, refresh silent.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    w = Open();
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        w->ED_VLANID->SetText("30");
        w->AddBtn->Click();
        w->RefreshBtn->Click();
    }
    ASSERT_TRUE(Idle(w));
    EXPECT_TRUE(Sets().empty());
}

// Delete destroys the VLAN the ID edit names: the selected row's, or the
// one typed when no row is selected.
TEST_F(VlanStatic, DeleteSendsTheStatusAlone) {
    const struct {
        const char* name;
        std::function<void(TVlanStaticForm*)> choose;
    } cases[] = {
        {"selected row", [this](TVlanStaticForm* w) { Select(w, 2); }},
        {"typed ID without a row",
         [](TVlanStaticForm* w) {
             w->ED_VLANID->SetText("20");
             w->DeleteBtn->SetEnabled(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        Agent.stop();
        SetUp();
        TVlanStaticForm* w = OpenRead();
        c.choose(w);
        Agent.clearLog();
        w->DeleteBtn->Click();
        ASSERT_TRUE(Idle(w));
        ASSERT_EQ(Sets().size(), 1u);
        ASSERT_EQ(Sets()[0].varbinds.size(), 1u);
        EXPECT_EQ(Oid(Sets()[0]), Static + ".5.20");
        EXPECT_EQ(Sets()[0].varbinds[0].value, Value::Integer(6));
        EXPECT_EQ(w->LV_dot1qVlanStaticEntry->Items()->Count(), 2);
        for (int i = 0; i < w->Request->Request.VarList.GetCount(); ++i)
            EXPECT_EQ(w->Request->Request.VarList.GetVar(i)->Access & invalid, 0u);
    }
}

// Once an action has cleared the entry, a VLAN ID out of range comes back to
// the empty text, never to the ID of the row selected before.
TEST_F(VlanStatic, ARefusedIdAfterTheEntryWasClearedComesBackEmpty) {
    TVlanStaticForm* w = OpenRead();
    ASSERT_TRUE(vcl::WaitUntil([&] { return w->Active(); }));
    const struct {
        const char* name;
        TButton* TVlanStaticForm::*button;
    } cases[] = {{"Delete", &TVlanStaticForm::DeleteBtn}, {"Refresh", &TVlanStaticForm::RefreshBtn}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(w, 1);
        ASSERT_FALSE(w->ED_VLANID->Text().empty());
        (w->*c.button)->Click();
        ASSERT_TRUE(Idle(w));
        w->ED_VLANID->SetFocus();
        ASSERT_TRUE(vcl::WaitUntil([&] { return w->ED_VLANID->Focused(); }));
        w->ED_VLANID->SetText("5000");
        BoxRecorder boxes;
        boxes.ExpectContaining("between 2 and 4094");
        w->ED_VLANName->SetFocus();
        for (int i = 0; i < 5; ++i)
            Application->ProcessMessages();
        EXPECT_TRUE(boxes.AllShown());
        EXPECT_EQ(w->ED_VLANID->Text(), "");
    }
}

TEST_F(VlanStatic, CloseRefusedWhileTheFirstReadRuns) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    TVlanStaticForm* w = Open();
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        EXPECT_FALSE(w->CloseQuery());
    }
    ASSERT_TRUE(Idle(w));
    EXPECT_TRUE(w->CloseQuery());

    // A read that times out leaves the window closable.
    Agent.faults().add(Fault::drop().always());
    w = Open();
    ASSERT_TRUE(Idle(w));
    EXPECT_TRUE(w->CloseQuery());
    Agent.faults().clear();
}

// After Stop the walk ends at its next answer; until then the flag is clear:
// Refresh does nothing and a write is refused. Then one read lists each row once.
TEST_F(VlanStatic, StopThenRefreshListsEachRowOnce) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext).times(2));
    TVlanStaticForm* w = Open();
    w->btnStop->Click();
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        w->RefreshBtn->Click();
        w->ED_VLANID->SetText("30");
        w->AddBtn->Click();
    }
    EXPECT_EQ(Agent.log(PduType::GetNext).size(), 1u) << "no second walk";
    ASSERT_TRUE(Idle(w));
    w->RefreshBtn->Click();
    ASSERT_TRUE(Idle(w));
    EXPECT_TRUE(Sets().empty());
    ASSERT_EQ(w->LV_dot1qVlanStaticEntry->Items()->Count(), 3);
    EXPECT_EQ(w->LV_dot1qVlanStaticEntry->Items()->Item(0)->Caption(), "1");
    EXPECT_EQ(w->LV_dot1qVlanStaticEntry->Items()->Item(2)->Caption(), "20");
}

TEST_F(VlanStatic, CloseMidWalkIsClean) {
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext).times(3));
    TVlanStaticForm* w = Open();
    TCloseAction action = caHide;
    w->FormClose(w, action);
    EXPECT_EQ(w->Request, nullptr);
    w->RefreshBtn->Click(); // ignored: the window is closing
    Window.reset();
    Application->ProcessMessages();
}

TEST_F(VlanStatic, DesignedSizeScalesAt120Dpi) {
    const int saved = Screen->PixelsPerInch();
    for (int dpi : {96, 120}) {
        Screen->SetPixelsPerInch(dpi);
        Window.reset(Create<TVlanStaticForm>(Application));
        EXPECT_EQ(Window->Width(), dpi == 96 ? 650 : 812);
        EXPECT_EQ(Window->Height(), dpi == 96 ? 455 : 568);
        ASSERT_TRUE(PumpUntil(
            [&] { return !TFeatureFrame::IsBusy(static_cast<TVlanStaticForm*>(Window.get())->Request); }));
    }
    Screen->SetPixelsPerInch(saved);
}

} // namespace
