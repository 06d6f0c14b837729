// The port VLAN information window (one SET for the selected port, then a
// walk; refusals while a walk runs) and the read-only current VLAN window
// (the selected VLAN's ports on disabled pages), against the test agent.
#include "forms/l2/VLanCurrentTableFormUnit.h"
#include "forms/l2/VLanPortInfomationUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/TestAgent.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace vqrtest;
using formtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Prefix of the port VLAN table's columns; rows are indexed by port number.
const std::string PortVlan = "1.3.6.1.2.1.17.7.1.4.5.1";
// Prefix of the current VLAN table; rows are indexed ".0.<vid>".
const std::string Current = "1.3.6.1.2.1.17.7.1.4.2.1";

class VlanWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // Ports 1, 2 and 65. Port 65 has PVID 20 and the others 1, so the row of port 65 can be
        // told apart.
        for (uint32_t p : {1u, 2u, 65u}) {
            const std::string i = "." + std::to_string(p);
            Agent.set("1.3.6.1.2.1.17.1.4.1.1" + i, Value::Integer(p));
            Agent.set(PortVlan + ".1" + i, Value::Gauge32(p == 65 ? 20 : 1));
            Agent.set(PortVlan + ".2" + i, Value::Integer(1));
            Agent.set(PortVlan + ".3" + i, Value::Integer(2));
            Agent.set(PortVlan + ".4" + i, Value::Integer(2));
            Agent.set(PortVlan + ".5" + i, Value::Counter32(0));
            Agent.set(PortVlan + ".6" + i, Value::OctetString(std::string(6, '\0')));
        }
        // A 96-byte port list, most significant bit first. Byte 0 = 0xC0 sets flat ports 1 and 2;
        // byte 8 = 0x80 sets flat port 8*8+1 = 65, checked below as box 64.
        std::string egress(96, '\0');
        egress[0] = char(0xC0); // unit 1 ports 1 and 2
        egress[8] = char(0x80); // unit 2 port 1
        // VLANs 1 and 10 share this egress list and have no untagged ports.
        for (uint32_t vid : {1u, 10u}) {
            const std::string i = ".0." + std::to_string(vid);
            Agent.set(Current + ".3" + i, Value::Gauge32(vid));
            Agent.set(Current + ".4" + i, Value::OctetString(egress));
            Agent.set(Current + ".5" + i, Value::OctetString(std::string(96, '\0')));
            Agent.set(Current + ".6" + i, Value::Integer(2));
            Agent.set(Current + ".7" + i, Value::TimeTicks(100));
        }
        // A scalar of 7 that the current window shows in VlanNumDeletes.
        Agent.set("1.3.6.1.2.1.17.7.1.4.1.0", Value::Counter32(7));
        Agent.start();
        formtest::UseAgent(Agent.port());
    }
    // Resetting Window destroys any window opened before, so a second Open in a test replaces the
    // first.
    template <class T> T* Open() {
        Window.reset(Create<T>(Application));
        Window->Show();
        return static_cast<T*>(Window.get());
    }
    // Waits until the window's feature frame reports no request in flight.
    bool Idle() {
        return PumpUntil([&] { return TFeatureFrame::Of(Window.get())->Idle(); });
    }
    static std::string Oid(const ReceivedPdu& p, size_t i = 0) { return formatOid(p.varbinds.at(i).oid); }

    formtest::StackState Stack;
    TestAgent Agent;
    kvtest::FormPtr Window;
};

TEST_F(VlanWindows, PortVlanSetWritesTheSelectedPortThenWalks) {
    auto* w = Open<TVLanPortInfomationForm>();
    ASSERT_TRUE(Idle());
    ASSERT_EQ(w->LV_dot1qPortVlanEntry->Items()->Count(), 3);
    EXPECT_EQ(w->ST_Count->Caption(), "3");
    EXPECT_EQ(w->StatusBar1->SimpleText().rfind("Get: Ok!", 0), 0u) << w->StatusBar1->SimpleText();

    // Item 2 is port 65, whose PVID reads 20.
    vcl::testing::ClickListItem(w->LV_dot1qPortVlanEntry, 2);
    EXPECT_EQ(w->PortVLanID->Text(), "20");
    w->PortVLanID->SetText("30");
    w->GvrpStatus->SetItemIndex(0); // enabled
    Agent.clearLog();
    w->SetBtn->Click();
    ASSERT_TRUE(Idle());
    const auto sets = Agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    // Four varbinds, all for port 65: the PVID as Gauge32, then columns 2 and 3 as read. Column 4
    // is 1 because GVRP was set to enabled (index 0), though 2 was read.
    ASSERT_EQ(sets[0].varbinds.size(), 4u);
    EXPECT_EQ(Oid(sets[0], 0), PortVlan + ".1.65");
    EXPECT_EQ(sets[0].varbinds[0].value, Value::Gauge32(30));
    EXPECT_EQ(Oid(sets[0], 1), PortVlan + ".2.65");
    EXPECT_EQ(sets[0].varbinds[1].value, Value::Integer(1));
    EXPECT_EQ(Oid(sets[0], 2), PortVlan + ".3.65");
    EXPECT_EQ(sets[0].varbinds[2].value, Value::Integer(2));
    EXPECT_EQ(Oid(sets[0], 3), PortVlan + ".4.65");
    EXPECT_EQ(sets[0].varbinds[3].value, Value::Integer(1));
    EXPECT_EQ(sets[0].community, "private");
    const auto log = Agent.log();
    ASSERT_GT(log.size(), 1u);
    // log[0] is the SET; the walk starts right after its answer.
    EXPECT_EQ(log[1].type, PduType::GetNext) << "the walk follows the answer";
    EXPECT_EQ(w->LV_dot1qPortVlanEntry->Items()->Count(), 3);
}

TEST_F(VlanWindows, PortVlanRefusesWhileAWalkRunsAndIgnoresSetWithoutARow) {
    auto* w = Open<TVLanPortInfomationForm>();
    ASSERT_TRUE(Idle());
    Agent.clearLog();
    w->PortVLanID->SetText("30");
    // With no row selected, Set sends nothing.
    w->SetBtn->Click(); // no row selected
    EXPECT_TRUE(Agent.log().empty());
    EXPECT_EQ(w->LV_dot1qPortVlanEntry->Selected(), nullptr);

    // Every GetNext is delayed, so the new window's first walk is still out when Refresh and Set
    // are clicked; each shows the box once.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    w = Open<TVLanPortInfomationForm>();
    {
        BoxRecorder boxes;
        boxes.Expect("Refresh Not Complete").Expect("Refresh Not Complete");
        w->RefreshBtn->Click();
        w->SetBtn->Click();
    }
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Agent.log(PduType::Set).empty());
    // Three rows after the refused Refresh: the single walk listed each port once.
    EXPECT_EQ(w->LV_dot1qPortVlanEntry->Items()->Count(), 3) << "one walk, each row once";
}

TEST_F(VlanWindows, CurrentVlanShowsTheSelectedPortsReadOnly) {
    auto* w = Open<TVLanCurrentTableForm>();
    ASSERT_TRUE(Idle());
    ASSERT_EQ(w->LV_dot1qVlanCurrentEntry->Items()->Count(), 2);
    EXPECT_EQ(w->ST_Count2->Caption(), "2");
    EXPECT_EQ(w->VlanNumDeletes->Caption(), "7");

    // Item 1 is VLAN 10; its egress list gives three checked boxes, 0, 1 and 64.
    vcl::testing::ClickListItem(w->LV_dot1qVlanCurrentEntry, 1);
    EXPECT_EQ(w->StaticText1->Caption(), "10");
    const std::vector<TCheckBox*> egress = w->EgressPorts->PortBoxes();
    EXPECT_TRUE(egress[0]->Checked());
    EXPECT_TRUE(egress[1]->Checked());
    EXPECT_TRUE(egress[64]->Checked());
    EXPECT_EQ(w->EgressPorts->CountCheckedPorts(), 3);
    // The port boxes are disabled, so the window shows the ports read-only.
    EXPECT_FALSE(egress[0]->Enabled());
    EXPECT_EQ(w->UntaggedPorts->CountCheckedPorts(), 0);
    formtest::SavePng(w, "forms_l2_vlan_current");

    // Clearing the selection empties the VID caption and every port box.
    w->LV_dot1qVlanCurrentEntry->SetSelected(nullptr);
    EXPECT_EQ(w->StaticText1->Caption(), "");
    EXPECT_EQ(w->EgressPorts->CountCheckedPorts(), 0);

    w->RefreshBtn->Click();
    w->RefreshBtn->Click(); // while the first is out: nothing, silently
    ASSERT_TRUE(Idle());
    EXPECT_EQ(w->LV_dot1qVlanCurrentEntry->Items()->Count(), 2);
    EXPECT_TRUE(Agent.log(PduType::Set).empty()) << "the window never writes";

    // A Refresh while a read is out starts none but still clears the details.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    w->RefreshBtn->Click();
    w->StaticText1->SetCaption("10");
    w->EgressPorts->PortBoxes()[0]->SetChecked(true);
    w->RefreshBtn->Click();
    EXPECT_EQ(w->StaticText1->Caption(), "");
    EXPECT_EQ(w->EgressPorts->CountCheckedPorts(), 0);
    ASSERT_TRUE(Idle());
}

} // namespace
