// The static unicast and multicast filter, traffic segmentation and NLB
// multicast FDB windows against the test agent: rows keyed by VLAN and MAC,
// the receive port 0 of a new filter row, the confirmation before a filter
// is deleted, the unit/port text of a flat port and the one read after an
// NLB delete.
#include "forms/l2/MulticastFilterInformationFormUnit.h"
#include "forms/l2/NLBMulticastFDBFormUnit.h"
#include "forms/l2/StaticFilterRequest.h"
#include "forms/l2/TrafficForwardUnit1.h"
#include "forms/l2/UnicastFilterInformationFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/l2/l2_extra_fixture.h"
#include "vcl/Graphics.h"

#include <functional>

using namespace l2extra;
using vcl::testing::BoxRecorder;

namespace {

// These two are column prefixes for the unicast and multicast filter tables. A row's index is the
// VLAN, then the six MAC octets in decimal, then the receive port.
const std::string Unicast = "1.3.6.1.2.1.17.7.1.3.1.1";
const std::string Multicast = "1.3.6.1.2.1.17.7.1.3.2.1";
const std::string SegmentationEntry = "1.3.6.1.4.1.171.11.118.5.2.14.1.1";
const std::string Nlb = "1.3.6.1.4.1.171.12.77.3.2.1";
// The octets 00, 11, 22, 33, 44, 55 in hex are 0, 17, 34, 51, 68, 85 in decimal.
const char* const MacKey = "0.17.34.51.68.85"; // 001122334455

class UnicastFilter : public WindowTest<TUnicastFilterInformationForm> {
protected:
    void SetUp() override {
        // One unicast row at VLAN 1, MAC 001122334455 and receive port 0. It holds a port list
        // with port 7 in column 3 and status 3 in column 4.
        Agent.set(Unicast + ".3.1." + MacKey + ".0", Value::OctetString(Ports({7})));
        Agent.set(Unicast + ".4.1." + MacKey + ".0", Value::Integer(3));
    }
    // EXPECT is used here because gtest's ASSERT macros only work in functions that return void.
    TUnicastFilterInformationForm* OpenRead() {
        TUnicastFilterInformationForm* w = Open("802.1Q Unicast Filter Information Table");
        EXPECT_TRUE(Idle(w->Request));
        return w;
    }
};

TEST_F(UnicastFilter, AddRefusalsSendNothing) {
    TUnicastFilterInformationForm* w = OpenRead();
    ASSERT_EQ(w->LV_dot1qStaticUnicastEntry->Items()->Count(), 1);
    // The first four cases get the same box: an empty VLAN, an empty MAC, and MACs of 4 and 13 hex
    // digits. Then no port gets the port message, and VLAN 4095 falls outside 1 to 4094.
    const struct {
        const char* vid;
        const char* mac;
        bool port;
        const char* message;
    } cases[] = {
        {"", "001122334466", true, "Please input VLAN ID and MAC Address."},
        {"10", "", true, "Please input VLAN ID and MAC Address."},
        {"10", "0001", true, "Please input VLAN ID and MAC Address."},
        {"10", "0011223344556", true, "Please input VLAN ID and MAC Address."},
        {"10", "001122334466", false, "Please select a port to config,be sure the VLAN contains the port."},
        {"4095", "001122334466", true, " Please enter a number between 1 and 4094!"},
    };
    // Clearing after the opening read means the empty log at the end shows that no refused Add
    // sent a PDU.
    Agent.clearLog();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mac);
        w->ED_UnicastVID->SetText(c.vid);
        w->UnicastAddress->SetText(c.mac);
        // Box index 3 is port 4, as the next test's written port list shows.
        w->AllowedPorts->PortBoxes()[3]->SetChecked(c.port);
        BoxRecorder boxes;
        boxes.Expect(c.message);
        w->ADDBtn->Click();
        EXPECT_EQ(w->ED_UnicastVID->Text(), c.vid) << "a refused VLAN ID stays typed";
    }
    EXPECT_TRUE(Agent.log().empty());
}

// A new row goes to receive port 0 with its ports and the status permanent.
TEST_F(UnicastFilter, AddWritesPortsAndPermanentAtVlanMacAndReceivePortZero) {
    // The new row's index suffix is VLAN 10, MAC 00:11:22:33:44:66 (0x66 = 102) and receive port
    // 0.
    const std::string at = ".10.0.17.34.51.68.102.0";
    // The agent holds this row beforehand with an empty list and status 2. The Set's port 4 and
    // status 3 replace those values.
    Agent.set(Unicast + ".3" + at, Value::OctetString(Ports({})));
    Agent.set(Unicast + ".4" + at, Value::Integer(2));
    TUnicastFilterInformationForm* w = OpenRead();
    Agent.clearLog();
    w->ED_UnicastVID->SetText("10");
    w->UnicastAddress->SetText("001122334466");
    w->AllowedPorts->PortBoxes()[3]->SetChecked(true);
    w->ADDBtn->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Unicast + ".3" + at, Value::OctetString(Ports({4}))),
                                    vb(Unicast + ".4" + at, Value::Integer(3))}));
    // One walk of column 3 after the Set means the table is re-read exactly once.
    EXPECT_EQ(WalksAfterLastSet(Unicast + ".3"), 1u);
}

TEST_F(UnicastFilter, DeleteAsksThenWritesInvalidAloneAndReads) {
    TUnicastFilterInformationForm* w = OpenRead();
    // Cancel runs first on the same window, so OK then deletes a row that the cancelled attempt
    // left in place.
    for (int answer : {mrCancel, mrOk}) {
        SCOPED_TRACE(answer);
        // A click fills the MAC edit from the row key as twelve hex digits and locks the VLAN
        // edit.
        vcl::testing::ClickListItem(w->LV_dot1qStaticUnicastEntry, 0);
        EXPECT_TRUE(w->ED_UnicastVID->ReadOnly());
        EXPECT_EQ(w->UnicastAddress->Text(), "001122334455");
        if (answer == mrCancel) formtest::SavePng(w, "forms_l2_unicast_filter");
        Agent.clearLog();
        BoxRecorder boxes;
        boxes.Expect("Are you sure to delete it?", answer);
        w->DeleteBtn->Click();
        ASSERT_TRUE(Idle(w->Request));
        if (answer == mrCancel) {
            EXPECT_TRUE(Agent.log().empty());
            continue;
        }
        ASSERT_EQ(Sets().size(), 1u);
        // Delete writes only status 2 (invalid) to column 4. It does not write the port list.
        EXPECT_EQ(Sets()[0].varbinds,
                  (std::vector<VarBind>{vb(Unicast + ".4.1." + MacKey + ".0", Value::Integer(2))}));
        EXPECT_EQ(WalksAfterLastSet(Unicast + ".3"), 1u);
    }
}

// A click on a row makes the key edits read-only, in their own colour; a
// click on no row makes them editable again.
TEST_F(UnicastFilter, KeyEditsAfterAClick) {
    TUnicastFilterInformationForm* w = OpenRead();
    // The cases run in order on one window, so the no-row click must undo the locks the row click
    // left.
    const struct {
        int row; // -1: no row
        bool readOnly;
        bool addEnabled;
    } cases[] = {{0, true, false}, {-1, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        if (c.row < 0) {
            w->LV_dot1qStaticUnicastEntry->SetSelected(nullptr);
            w->LV_dot1qStaticUnicastEntry->OnClick(w->LV_dot1qStaticUnicastEntry);
        } else {
            vcl::testing::ClickListItem(w->LV_dot1qStaticUnicastEntry, c.row);
        }
        for (TEdit* key : {w->ED_UnicastVID, w->UnicastAddress}) {
            EXPECT_EQ(key->ReadOnly(), c.readOnly);
            // The key edits keep the clWindow colour whether locked or not.
            EXPECT_EQ(key->Color(), clWindow);
        }
        EXPECT_EQ(w->ADDBtn->Enabled(), c.addEnabled);
        EXPECT_EQ(w->DeleteBtn->Enabled(), !c.addEnabled);
    }
}

class MulticastFilter : public WindowTest<TMulticastFilterInformationForm> {
protected:
    void SetUp() override {
        // One multicast row at VLAN 1, MAC 01:00:5E:01:01:01 (0x5E = 94) and receive port 0, with
        // ports 9, 10 and 129. Its status sits in column 5, not column 4 as in the unicast table.
        Agent.set(Multicast + ".3.1.1.0.94.1.1.1.0", Value::OctetString(Ports({9, 10, 129})));
        Agent.set(Multicast + ".5.1.1.0.94.1.1.1.0", Value::Integer(3));
    }
};

TEST_F(MulticastFilter, AddWritesAnEmptyPortListAndPermanent) {
    TMulticastFilterInformationForm* w = Open("802.1Q Multicast Filter Information Table");
    ASSERT_TRUE(Idle(w->Request));
    Agent.clearLog();
    const struct {
        const char* vid;
        const char* mac;
        const char* message;
    } refused[] = {{"10", "0001", "Please input VLAN ID and MAC Address."},
                   {"4095", "01005E7F0001", " Please enter a number between 1 and 4094!"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.vid);
        BoxRecorder boxes;
        boxes.Expect(r.message);
        w->ED_MulticastVID->SetText(r.vid);
        w->ED_MACAddress->SetText(r.mac);
        w->AddBtn->Click();
        EXPECT_EQ(w->ED_MulticastVID->Text(), r.vid);
    }
    EXPECT_TRUE(Agent.log().empty());
    w->ED_MulticastVID->SetText("10");
    w->ED_MACAddress->SetText("01005E7F0001");
    BoxRecorder boxes;
    boxes.AllowUnscripted(); // the agent creates no row here
    w->AddBtn->Click();
    ASSERT_TRUE(Idle(w->Request));
    // The suffix is VLAN 10, MAC 01:00:5E:7F:00:01 (0x7F = 127) and receive port 0. The Add writes
    // an empty port list with status 3.
    const std::string at = ".10.1.0.94.127.0.1.0";
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Multicast + ".3" + at, Value::OctetString(Ports({}))),
                                    vb(Multicast + ".5" + at, Value::Integer(3))}));
}

TEST_F(MulticastFilter, SetWritesTheEgressPortsWithoutTheStatus) {
    TMulticastFilterInformationForm* w = Open("802.1Q Multicast Filter Information Table");
    ASSERT_TRUE(Idle(w->Request));
    vcl::testing::ClickListItem(w->LV_dot1qStaticMulticastEntry, 0);
    EXPECT_FALSE(w->ED_MACAddress->Enabled());
    formtest::SavePng(w, "forms_l2_multicast_filter");
    // Box index 10 is port 11, so the written list becomes 9, 10, 11 and 129. The status column is
    // left out of the Set.
    w->EgressPorts->PortBoxes()[10]->SetChecked(true);
    Agent.clearLog();
    w->SetBtn->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u) << w->StatusBar1->Panels()->Items(0)->Text();
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Multicast + ".3.1.1.0.94.1.1.1.0",
                                                           Value::OctetString(Ports({9, 10, 11, 129})))}));
    // After the Set, entry 4 of the request's variable list does not carry the invalid flag.
    EXPECT_FALSE(w->Request->Request.VarList.GetVar(4)->Access & invalid);
    EXPECT_EQ(WalksAfterLastSet(Multicast + ".3"), 1u);
}

// A click on a row disables the key edits without locking them; Refresh, also
// while a read runs, gives the entry back for a new row.
TEST_F(MulticastFilter, EntryAfterAClickAndARefresh) {
    TMulticastFilterInformationForm* w = Open("802.1Q Multicast Filter Information Table");
    ASSERT_TRUE(Idle(w->Request));
    // The two cases share one window and run in order. Each ends waiting for the read, so the next
    // starts with no request running.
    const struct {
        const char* name;
        std::function<void(TestAgent&, TMulticastFilterInformationForm*)> act;
        bool keysEnabled;
        const char* macAfter;
    } cases[] = {
        {"a click on a row",
         [](TestAgent&, TMulticastFilterInformationForm* w) {
             vcl::testing::ClickListItem(w->LV_dot1qStaticMulticastEntry, 0);
         },
         false, "01005E010101"},
        {"Refresh while a read runs",
         [](TestAgent& agent, TMulticastFilterInformationForm* w) {
             // The 300 ms delay on GetNext keeps the walk busy when the second Refresh comes in.
             // That Refresh still enables the keys and clears the typed MAC.
             agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
             w->RefreshBtn->Click();
             ASSERT_TRUE(TFeatureFrame::IsBusy(w->Request));
             w->ED_MACAddress->SetText("01005E010102");
             w->RefreshBtn->Click();
         },
         true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(Agent, w);
        for (TEdit* key : {w->ED_MulticastVID, w->ED_MACAddress}) {
            EXPECT_EQ(key->Enabled(), c.keysEnabled);
            EXPECT_FALSE(key->ReadOnly());
            EXPECT_EQ(key->Color(), clWindow);
        }
        EXPECT_EQ(w->ED_MACAddress->Text(), c.macAfter);
        EXPECT_EQ(w->AddBtn->Enabled(), c.keysEnabled);
        ASSERT_TRUE(Idle(w->Request));
    }
}

TEST(TrafficSegmentationPorts, FlatPortShownAsUnitAndPort) {
    const struct {
        int flat;
        const char* unit;
        const char* port;
    } cases[] = {{1, "1", "1"},    {64, "1", "64"}, {65, "2", "1"},
                 {128, "2", "64"}, {0, "0", "0"},   {768, "12", "64"}};
    for (const auto& c : cases) {
        std::string unit, port;
        FlatPortToUnitPort(c.flat, unit, port);
        EXPECT_EQ(unit, c.unit) << c.flat;
        EXPECT_EQ(port, c.port) << c.flat;
    }
}

class Segmentation : public WindowTest<TTrafficSegmentationForm> {
protected:
    void SetUp() override {
        // These rows are the first and last ports of units 1 and 2. Flat 1 forwards to port 2 and
        // the others to port 1.
        for (int flat : {1, 64, 65, 128})
            Agent.set(SegmentationOid(flat), Value::OctetString(Ports({flat == 1 ? 2 : 1})));
    }
    static std::string SegmentationOid(int flat) { return SegmentationEntry + ".2." + std::to_string(flat); }
};

TEST_F(Segmentation, RowsShowUnitAndPortAndSetWritesTheSelectedPort) {
    TTrafficSegmentationForm* w = Open("Traffic Segmentation Table");
    {
        BoxRecorder boxes;
        // A Get pressed straight after opening is refused with this box.
        boxes.Expect("Refresh not complete");
        w->BT_Get->Click();
    }
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(w->LV_TrafficForward->Items()->Count(), 4);
    EXPECT_EQ(w->Caption(), "Traffic Segmentation Table: 127.0.0.1");
    const char* shown[][2] = {{"1", "1"}, {"1", "64"}, {"2", "1"}, {"2", "64"}};
    for (int i = 0; i < 4; ++i) {
        // Rows are clicked in order and the last one is flat 128. Its forward list has port 1,
        // which is box 0, so unchecking that box writes an empty list at flat 128.
        vcl::testing::ClickListItem(w->LV_TrafficForward, i);
        EXPECT_EQ(w->Combo_Unit->Text(), shown[i][0]) << i;
        EXPECT_EQ(w->Combo_Port->Text(), shown[i][1]) << i;
    }
    formtest::SavePng(w, "forms_l2_traffic_segmentation");
    EXPECT_TRUE(w->ForwardPorts->PortBoxes()[0]->Checked());
    w->ForwardPorts->PortBoxes()[0]->SetChecked(false);
    Agent.clearLog();
    w->BT_Set->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(SegmentationOid(128), Value::OctetString(Ports({})))}));
    EXPECT_EQ(WalksAfterLastSet(SegmentationEntry + ".2"), 1u);
    // After the Set, the unit text is cleared and Set is disabled until another row is chosen.
    EXPECT_EQ(w->Combo_Unit->Text(), "");
    EXPECT_FALSE(w->BT_Set->Enabled());
}

class NlbFdb : public WindowTest<TNLBMulticastFDBForm> {
protected:
    void SetUp() override {
        // The suffix is VLAN 1, MAC 03:BF:0A:00:00:01 (0xBF = 191, 0x0A = 10). Column 4 is
        // declared as the row status of the NLB table.
        const std::string at = ".1.3.191.10.0.0.1";
        Agent.set(Nlb + ".3" + at, Value::OctetString(Ports({11, 12})));
        Agent.set(Nlb + ".4" + at, Value::Integer(1));
        Agent.declareRowStatus(Nlb, 4);
    }
    TNLBMulticastFDBForm* OpenRead() {
        TNLBMulticastFDBForm* w = Open("NLB Multicast FDB Table");
        EXPECT_TRUE(Idle(w->Request));
        return w;
    }
};

TEST_F(NlbFdb, AddWritesTheRowStatusAloneAtVlanAndSixMacOctets) {
    TNLBMulticastFDBForm* w = OpenRead();
    Agent.clearLog();
    const struct {
        const char* vid;
        const char* mac;
        TButton* button;
        const char* message;
    } refused[] = {{"20", "0001", w->AddBtn, "Please input VLAN ID and MAC Address."},
                   {"4095", "03BF0A000002", w->AddBtn, " Please enter a number between 1 and 4094!"},
                   {"4095", "03BF0A000001", w->DeleteBtn, " Please enter a number between 1 and 4094!"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.message);
        BoxRecorder boxes;
        boxes.Expect(r.message);
        w->ED_UnicastVID->SetText(r.vid);
        w->UnicastAddress->SetText(r.mac);
        r.button->SetEnabled(true);
        r.button->Click();
        EXPECT_EQ(w->ED_UnicastVID->Text(), r.vid);
    }
    EXPECT_TRUE(Agent.log().empty());
    w->ED_UnicastVID->SetText("20");
    w->UnicastAddress->SetText("03BF0A000002");
    // Checked box 4 does not enter the Add. Only status 4 (createAndGo) at VLAN 20 and MAC
    // ...:00:02 is written, and the created row makes the list two long.
    w->EgressPorts->PortBoxes()[4]->SetChecked(true);
    w->AddBtn->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Nlb + ".4.20.3.191.10.0.0.2", Value::Integer(4))}));
    EXPECT_EQ(w->LV_NLBMulticastFDBEntry->Items()->Count(), 2);
    EXPECT_FALSE(w->Request->Request.VarList.GetVar(2)->Access & invalid);
}

TEST_F(NlbFdb, SetWritesPortsAndStatusDeleteDestroysWithOneRead) {
    TNLBMulticastFDBForm* w = OpenRead();
    vcl::testing::ClickListItem(w->LV_NLBMulticastFDBEntry, 0);
    EXPECT_EQ(w->UnicastAddress->Text(), "03BF0A000001");
    formtest::SavePng(w, "forms_l2_nlb_fdb");
    // Box 0 is port 1, so ports become 1, 11 and 12. Status 1 (active) is written with them.
    w->EgressPorts->PortBoxes()[0]->SetChecked(true);
    Agent.clearLog();
    w->SetBtn->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Nlb + ".3.1.3.191.10.0.0.1", Value::OctetString(Ports({1, 11, 12}))),
                                    vb(Nlb + ".4.1.3.191.10.0.0.1", Value::Integer(1))}));

    vcl::testing::ClickListItem(w->LV_NLBMulticastFDBEntry, 0);
    Agent.clearLog();
    w->DeleteBtn->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Status 6 is the row-status destroy. No read comes before the Set, one walk follows it, and
    // the list ends up empty.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Nlb + ".4.1.3.191.10.0.0.1", Value::Integer(6))}));
    EXPECT_EQ(Agent.log()[0].type, PduType::Set) << "nothing read before the answer";
    EXPECT_EQ(WalksAfterLastSet(Nlb + ".3"), 1u);
    EXPECT_EQ(w->LV_NLBMulticastFDBEntry->Items()->Count(), 0);
}

// What Delete writes and reads: the row the key edits name, selected or
// not, and one read after the agent's answer whether it took the write or
// not.
TEST_F(NlbFdb, DeleteWritesTheRowTheEditsNameAndReadsOnce) {
    const struct {
        const char* name;
        bool selectRow;
        bool refused;
    } cases[] = {
        {"a typed key, no row selected", false, false},
        {"a selected row the switch refuses to destroy", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the fixture by hand: agent stopped, faults dropped and rows reseeded.
        // So the second case still finds the row the first case destroyed.
        TearDown();
        Agent.stop();
        Agent.faults().clear();
        SetUp();
        TNLBMulticastFDBForm* w = OpenRead();
        if (c.selectRow) {
            vcl::testing::ClickListItem(w->LV_NLBMulticastFDBEntry, 0);
            // Unlike the unicast window, selecting a row here disables the MAC edit without making
            // it read-only.
            EXPECT_FALSE(w->UnicastAddress->Enabled());
            EXPECT_FALSE(w->UnicastAddress->ReadOnly());
        } else {
            w->ED_UnicastVID->SetText("1");
            w->UnicastAddress->SetText("03BF0A000001");
            // With no selection, Delete is enabled by hand, and the typed VLAN and MAC alone name
            // the row.
            w->DeleteBtn->SetEnabled(true);
        }
        if (c.refused) Agent.faults().add(Fault::error(5).on(PduType::Set));
        Agent.clearLog();
        {
            BoxRecorder boxes;
            if (c.refused) boxes.AllowUnscripted();
            w->DeleteBtn->Click();
            ASSERT_TRUE(Idle(w->Request));
        }
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds,
                  (std::vector<VarBind>{vb(Nlb + ".4.1.3.191.10.0.0.1", Value::Integer(6))}));
        EXPECT_EQ(WalksAfterLastSet(Nlb + ".3"), 1u);
        // A refused Set leaves the row in place. The table is still re-read once.
        EXPECT_EQ(w->LV_NLBMulticastFDBEntry->Items()->Count(), c.refused ? 1 : 0);
    }
}

// A first read that raises leaves Set as it was and disables Delete.
TEST_F(NlbFdb, FirstReadThatRaisesDisablesDeleteOnly) {
    Agent.start();
    formtest::UseAgent(Agent.port());
    // The bad address applies only while the window is built, so its first read fails. Restoring
    // loopback straight after keeps later windows on the test agent.
    DefaultSNMPSettings.Device.Address = "300.1.1.1";
    Window.reset(Create<TNLBMulticastFDBForm>(Application));
    DefaultSNMPSettings.Device.Address = "127.0.0.1";
    auto* w = static_cast<TNLBMulticastFDBForm*>(Window.get());
    EXPECT_NE(w->StatusBar1->Panels()->Items(0)->Text(), "");
    EXPECT_FALSE(w->DeleteBtn->Enabled());
    EXPECT_TRUE(w->SetBtn->Enabled());
}

} // namespace
