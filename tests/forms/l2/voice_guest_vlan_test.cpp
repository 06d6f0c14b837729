// The voice VLAN and the two guest VLAN windows against the test agent:
// their synchronous writes in order, the ID rules of the voice VLAN and the
// name left out of the 802.1X write when it did not change.
#include "forms/l2/GuestVlanFormUnit.h"
#include "forms/l2/MultipAuthGuestVlanFormUnit.h"
#include "forms/l2/VoiceVLANGlobalFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/l2/l2_extra_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;

namespace {

// Drives three configuration windows through their buttons while the fixture's test agent plays
// the switch, then checks the PDUs the agent logged. Each fixture seeds values under its own OID
// prefix before Open, so the window's first read finds them. Tests clear the log after opening, so
// Sets() and the log hold only what a click caused. Case loops close the window, stop the agent
// and clear its log or data at the end of every pass, so each case opens on its own seeded state.
const std::string Voice = "1.3.6.1.4.1.171.12.74";
const std::string Guest = "1.3.6.1.4.1.171.12.30.1";
const std::string Compound = "1.3.6.1.4.1.171.12.3.11.2.1";

// Tests call Device before Open because the window reads the agent when it opens.
class VoiceVlan : public WindowTest<TVoiceVLANGlobalForm> {
protected:
    // Seeds one device: the ID, the state (1 shows as enabled and 2 as disabled in the combo),
    // three settings fixed at 5, 720 and 2, and two port lists, ports 3, 4 and 71 at .2.1.0 and
    // port 4 at .2.2.0. Because the settings never vary, a Set click writes them back unchanged,
    // as Settings.
    void Device(int id, int state) {
        Agent.set(Voice + ".1.1.0", Value::Integer(id));
        Agent.set(Voice + ".1.2.0", Value::Integer(state));
        Agent.set(Voice + ".1.3.0", Value::Integer(5));
        Agent.set(Voice + ".1.4.0", Value::Integer(720));
        Agent.set(Voice + ".1.5.0", Value::Integer(2));
        Agent.set(Voice + ".2.1.0", Value::OctetString(Ports({3, 4, 71})));
        Agent.set(Voice + ".2.2.0", Value::OctetString(Ports({4})));
    }
    // The one SET expected for the three settings, in column order 3, 4, 5, with Device's values.
    const std::vector<VarBind> Settings{vb(Voice + ".1.3.0", Value::Integer(5)),
                                        vb(Voice + ".1.4.0", Value::Integer(720)),
                                        vb(Voice + ".1.5.0", Value::Integer(2))};
};

TEST_F(VoiceVlan, PortsAreReadOnlyWhileEnabled) {
    // State 1 must read and show the member ports, and state 2 must neither read them nor tick a
    // box.
    for (int state : {1, 2}) {
        SCOPED_TRACE(state);
        Device(20, state);
        TVoiceVLANGlobalForm* w = Open("Voice VLAN Global Settings");
        EXPECT_EQ(w->tepVIDEdit->Text(), "20");
        EXPECT_EQ(w->tempGlobalComboBox->Text(), state == 1 ? "enabled" : "disabled");
        EXPECT_EQ(w->agTimeEdit->Text(), "720");
        // Box 70 is zero-based, so it stands for port 71 of Device's list.
        EXPECT_EQ(w->MemberPorts->PortBoxes()[70]->Checked(), state == 1);
        EXPECT_FALSE(w->MemberPorts->PortBoxes()[70]->Enabled()) << "display only";
        bool portsRead = false;
        // The member list at .2.1.0 must appear among the reads only in the enabled pass.
        for (const ReceivedPdu& p : Agent.log())
            portsRead = portsRead || OidOf(p) == Voice + ".2.1.0";
        EXPECT_EQ(portsRead, state == 1);
        if (state == 1) formtest::SavePng(w, "forms_l2_voice_vlan");
        // Closing the window and clearing the log lets the second pass open on its own state and
        // log its own reads.
        Window.reset();
        Agent.stop();
        Agent.clearLog();
    }
}

TEST_F(VoiceVlan, WritesFollowTheDeviceState) {
    // Each case seeds a device, types an ID and a state, clicks Set and lists the expected SET
    // PDUs in order, one inner vector per PDU. A non-null message means a box containing that text
    // and no write at all.
    const struct {
        const char* name;
        int deviceId, deviceState;
        const char* id;
        const char* state;
        std::vector<std::vector<VarBind>> sets;
        const char* message; // a box instead of the writes
    } cases[] = {
        {"disabled to enabled with a new ID: ID, state, settings",
         0,
         2,
         "100",
         "enabled",
         {{vb(Voice + ".1.1.0", Value::Integer(100))}, {vb(Voice + ".1.2.0", Value::Integer(1))}, Settings},
         nullptr},
        {"disabled with ID 0: no ID written",
         0,
         2,
         "0",
         "enabled",
         {{vb(Voice + ".1.2.0", Value::Integer(1))}, Settings},
         nullptr},
        {"enabled, settings only", 20, 1, "20", "enabled", {Settings}, nullptr},
        {"enabled to disabled: the state alone",
         20,
         1,
         "20",
         "disabled",
         {{vb(Voice + ".1.2.0", Value::Integer(2))}},
         nullptr},
        {"enabled with a changed ID",
         20,
         1,
         "30",
         "enabled",
         {},
         "Voice VLAN ID cannot be changed as it is enabled."},
        {"an ID out of range is refused before any write", 0, 2, "5000", "enabled", {}, "4094"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Device(c.deviceId, c.deviceState);
        TVoiceVLANGlobalForm* w = Open("Voice VLAN Global Settings");
        // Drops the reads done by Open, so Sets() holds only what the click sent.
        Agent.clearLog();
        w->tepVIDEdit->SetText(c.id);
        // Selects the combo item by its text, so each case names the state as the user sees it.
        w->tempGlobalComboBox->SetItemIndex(w->tempGlobalComboBox->Items()->IndexOf(c.state));
        {
            BoxRecorder boxes;
            if (c.message) boxes.ExpectContaining(c.message);
            w->btnSet->Click();
        }
        const auto sets = Sets();
        // Asserting the count first keeps the loop below inside both lists; a refused case expects
        // zero SETs.
        ASSERT_EQ(sets.size(), c.sets.size());
        for (size_t i = 0; i < sets.size(); ++i)
            EXPECT_EQ(sets[i].varbinds, c.sets[i]) << i;
        // Whether the click wrote or was refused, no variable of the window's request keeps the
        // invalid access flag.
        for (int i = 0; i < w->VlanRequest->Request.VarList.GetCount(); ++i)
            EXPECT_FALSE(w->VlanRequest->Request.VarList.GetVar(i)->Access & invalid);
        Window.reset();
        Agent.stop();
        // clearData drops what the case wrote as well as the seeded values, not only the log.
        Agent.clearData();
    }
}

// Covers only the mapping from a value to port boxes for one model: the value goes straight into
// the ports request and ValuesToControls is applied, with no read from the agent.
TEST(VoiceVlanPorts, StandAloneIndexesCoverTheModelsPorts) {
    formtest::StackState stack("disabled");
    TestAgent agent;
    agent.start();
    formtest::UseAgent(agent.port());
    const std::string saved = OwnModelName;
    // OwnModelName is a global. It is set before Create, so the window is built for this model,
    // and restored at the end for later tests.
    OwnModelName = "VQR-7480-52P";
    kvtest::FormPtr window(Create<TVoiceVLANGlobalForm>(Application));
    auto* w = static_cast<TVoiceVLANGlobalForm*>(window.get());
    // Bit 51 is the last port shown; a set bit 52 stays unshown.
    w->PortsRequest->Request.VarList.GetVar(0)->Value = "0000000000003000";
    w->PortsRequest->ValuesToControls(0);
    EXPECT_TRUE(w->MemberPorts->PortBoxes()[51]->Checked());
    EXPECT_FALSE(w->MemberPorts->PortBoxes()[52]->Checked());
    window.reset();
    OwnModelName = saved;
}

// Seeds a name, member ports 20 and 21, and 1 in .3.0.
class GuestVlan : public WindowTest<TGuestVlanForm> {
protected:
    void SetUp() override {
        Agent.set(Guest + ".1.0", Value::OctetString("guests"));
        Agent.set(Guest + ".2.0", Value::OctetString(Ports({20, 21})));
        Agent.set(Guest + ".3.0", Value::Integer(1));
    }
};

TEST_F(GuestVlan, TheNameIsWrittenOnlyWhenItChanged) {
    TGuestVlanForm* w = Open("802.1X Guest VLAN");
    EXPECT_EQ(w->edtName->Text(), "guests");
    EXPECT_EQ(w->Edit1->Text(), "guests");
    EXPECT_EQ(w->GuestPorts->CountCheckedPorts(), 2);
    formtest::SavePng(w, "forms_l2_guest_vlan");

    Agent.clearLog();
    // Box 21 is port 22, so the list becomes 20, 21 and 22 while the name is untouched; the single
    // SET carries the ports alone.
    w->GuestPorts->PortBoxes()[21]->SetChecked(true);
    w->SetBtn->Click();
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Guest + ".2.0", Value::OctetString(Ports({20, 21, 22})))}));

    Agent.clearLog();
    // With a new name the same click sends one SET, with the name first and the still-ticked ports
    // after it.
    w->edtName->SetText("visitors");
    w->SetBtn->Click();
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Guest + ".1.0", Value::OctetString("visitors")),
                                    vb(Guest + ".2.0", Value::OctetString(Ports({20, 21, 22})))}));
    EXPECT_EQ(w->Edit1->Text(), "visitors") << "read again after the write";
}

TEST_F(GuestVlan, DeleteWritesTheStartActionThenReadsAllThree) {
    TGuestVlanForm* w = Open("802.1X Guest VLAN");
    Agent.clearLog();
    w->DelBtn->Click();
    // The whole log is read rather than Sets(), because the order of the SET against the reads is
    // what is checked.
    const auto log = Agent.log();
    // At least four PDUs are required before indexing. The comparison below then makes it exactly
    // one SET followed by three reads.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0].type, PduType::Set);
    EXPECT_EQ(log[0].varbinds, (std::vector<VarBind>{vb(Guest + ".3.0", Value::Integer(2))}));
    std::vector<std::string> reads;
    // Each PDU after the SET is taken by its OID, in order: .1.0 twice, then .3.0.
    for (size_t i = 1; i < log.size(); ++i)
        reads.push_back(OidOf(log[i]));
    EXPECT_EQ(reads, (std::vector<std::string>{Guest + ".1.0", Guest + ".1.0", Guest + ".3.0"}));
}

// Seeds one row at index 30 with ports 22 and 105 and 1 in column 3, which is declared as the row
// status.
class CompoundGuestVlan : public WindowTest<TMultpAuthGuestVlanForm> {
protected:
    void SetUp() override {
        Agent.set(Compound + ".2.30", Value::OctetString(Ports({22, 105})));
        Agent.set(Compound + ".3.30", Value::Integer(1));
        Agent.declareRowStatus(Compound, 3);
    }
};

TEST_F(CompoundGuestVlan, AddCreatesTheRowThenWritesItsPorts) {
    TMultpAuthGuestVlanForm* w = Open("Compound Authentication Guest VLAN Table");
    ASSERT_EQ(w->ListView1->Items()->Count(), 1);
    Agent.clearLog();
    w->VIDEdit->SetText("20");
    w->GuestPorts->PortBoxes()[0]->SetChecked(true);
    w->GuestPorts->PortBoxes()[1]->SetChecked(true);
    w->ADDButton->Click();
    const auto sets = Sets();
    // There are two separate SETs. The 4 in status column 3 creates row 20 first, and the ports 1
    // and 2 from boxes 0 and 1 follow in their own SET.
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Compound + ".3.20", Value::Integer(4))}));
    EXPECT_EQ(sets[1].varbinds,
              (std::vector<VarBind>{vb(Compound + ".2.20", Value::OctetString(Ports({1, 2})))}));
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
    EXPECT_EQ(w->txt1->Caption(), "2");
}

TEST_F(CompoundGuestVlan, EditWritesThePortsAloneWithoutReadingDeleteDestroysAndReads) {
    TMultpAuthGuestVlanForm* w = Open("Compound Authentication Guest VLAN Table");
    // Selecting the row disables the ID edit, so Set writes at index 30.
    vcl::testing::ClickListItem(w->ListView1, 0);
    EXPECT_FALSE(w->VIDEdit->Enabled());
    formtest::SavePng(w, "forms_l2_compound_guest_vlan");
    // Box 22 is port 23, which joins the row's 22 and 105.
    w->GuestPorts->PortBoxes()[22]->SetChecked(true);
    Agent.clearLog();
    w->SetBtn->Click();
    ASSERT_EQ(Agent.log().size(), 1u) << "no read after Edit";
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Compound + ".2.30", Value::OctetString(Ports({22, 23, 105})))}));

    // The row is selected again before Delete. The 6 in column 3 goes alone, and one walk of
    // column 2 after it empties the list.
    vcl::testing::ClickListItem(w->ListView1, 0);
    Agent.clearLog();
    w->DelBtn->Click();
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Compound + ".3.30", Value::Integer(6))}));
    EXPECT_EQ(WalksAfterLastSet(Compound + ".2"), 1u);
    EXPECT_EQ(w->ListView1->Items()->Count(), 0);
}

// A click on no row only turns the buttons back: the ID stays disabled until
// the entry is reset, and an ID out of range then comes back to the empty
// text, not to the row's.
TEST_F(CompoundGuestVlan, TheIdEditAfterADeselectionAndAReset) {
    TMultpAuthGuestVlanForm* w = Open("Compound Authentication Guest VLAN Table");
    vcl::testing::ClickListItem(w->ListView1, 0);
    // Clearing the selection and calling OnClick by hand stands for a click on no row.
    w->ListView1->SetSelected(nullptr);
    w->ListView1->OnClick(w->ListView1);
    EXPECT_FALSE(w->VIDEdit->Enabled());
    EXPECT_TRUE(w->ADDButton->Enabled());
    EXPECT_FALSE(w->DelBtn->Enabled());

    w->BT_Get->Click();
    EXPECT_TRUE(w->VIDEdit->Enabled());
    // Leaving the edit for BT_Close with 5000 raises the range box.
    TypeAndLeave(w, w->VIDEdit, w->BT_Close, "5000", "between 1 and 4094");
    EXPECT_EQ(w->VIDEdit->Text(), "");
}

} // namespace
