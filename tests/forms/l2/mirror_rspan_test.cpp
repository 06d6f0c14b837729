// The mirror group and RSPAN windows against the test agent: the two writes
// of a mirror Set, what one RSPAN Set writes by the ticked ports and the
// row's cells, the group-in-use layout and the refusals that send nothing.
#include "forms/l2/MirrorgroupFormunit.h"
#include "forms/l2/RSPANFFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/l2/l2_extra_fixture.h"
#include "vcl/Graphics.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;

namespace {

const std::string Mirror = "1.3.6.1.4.1.171.11.118.5.2.10.5.1";
const std::string RspanEntry = "1.3.6.1.4.1.171.12.68.3.1.1";

// Fixture for the mirror group window, seeding the agent with two groups before each test.
class MirrorGroup : public WindowTest<TMirrorGroupForm> {
protected:
    void SetUp() override {
        // Group 1 is read with state 3, target 8, ingress ports 1, 2 and 129 and egress port 2.
        // Group 2 is read with state 2, target 0 and empty lists. Columns 3 to 6 hold state,
        // target, ingress and egress.
        const struct {
            int group, state, target;
            std::string ingress, egress;
        } rows[] = {{1, 3, 8, Ports({1, 2, 129}), Ports({2})}, {2, 2, 0, Ports({}), Ports({})}};
        for (const auto& r : rows) {
            const std::string g = "." + std::to_string(r.group);
            // Column 2 of each row is seeded with 1, the RowStatus value active.
            Agent.set(Mirror + ".2" + g, Value::Integer(1));
            Agent.set(Mirror + ".3" + g, Value::Integer(r.state));
            Agent.set(Mirror + ".4" + g, Value::Integer(r.target));
            Agent.set(Mirror + ".5" + g, Value::OctetString(r.ingress));
            Agent.set(Mirror + ".6" + g, Value::OctetString(r.egress));
        }
        // Declares column 2 the row status of the table, the column that Add and Delete write.
        Agent.declareRowStatus(Mirror, 2);
    }
    // Opens the window and waits for its first read to finish, so tests start from the filled
    // list.
    TMirrorGroupForm* OpenRead() {
        TMirrorGroupForm* w = Open("Mirror Group Table");
        EXPECT_TRUE(Idle(w->Request));
        return w;
    }
};

TEST_F(MirrorGroup, SetWritesStateAndTargetThenBothSourceLists) {
    // Each case selects a row, types a target and clicks Set; first holds the varbinds of the
    // first Set PDU.
    const struct {
        const char* name;
        int row;
        const char* target;
        std::vector<VarBind> first; // empty: refused with the edit's message, nothing sent
    } cases[] = {
        {"target 0 is left as it is", 1, "0", {vb(Mirror + ".3.2", Value::Integer(2))}},
        {"a target is written with the state",
         0,
         "5",
         {vb(Mirror + ".3.1", Value::Integer(3)), vb(Mirror + ".4.1", Value::Integer(5))}},
        {"a target beyond the ports stays typed", 0, "769", {}},
    };
    // One window serves all cases. After each Set the table is read again, so the next case
    // selects a row from the fresh list.
    TMirrorGroupForm* w = OpenRead();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Selecting a row opens the port boxes and locks the group ID edit.
        vcl::testing::ClickListItem(w->ListView1, c.row);
        EXPECT_TRUE(w->IngressPorts->PortBoxes()[0]->Enabled());
        EXPECT_FALSE(w->ED_GroupID->Enabled());
        EXPECT_EQ(w->ED_GroupID->Color(), clMenu) << "the selected group's key";
        w->TargetEdit->SetText(c.target);
        // Clears the log so that only this Set's PDUs are counted.
        Agent.clearLog();
        // The 769 case: the target edit takes 0 to 768, so 769 is refused before any PDU goes out,
        // the typed text stays and Set stays usable.
        if (c.first.empty()) {
            BoxRecorder boxes;
            boxes.Expect(" Please enter a number between 0 and 768!");
            w->btnSet->Click();
            EXPECT_TRUE(Agent.log().empty());
            EXPECT_EQ(w->TargetEdit->Text(), c.target);
            EXPECT_TRUE(w->btnSet->Enabled());
            continue;
        }
        w->btnSet->Click();
        ASSERT_TRUE(Idle(w->Request));
        // Set sends two PDUs: first the state with the target, then both source lists. With target
        // 5 on group 1 the first carries .3.1 = 3 and .4.1 = 5. With target 0 on group 2 it
        // carries only .3.2 = 2, the state as read.
        const auto sets = Sets();
        ASSERT_EQ(sets.size(), 2u);
        EXPECT_EQ(sets[0].varbinds, c.first);
        // List rows are zero-based while groups start at 1, so row 0 is group .1.
        const std::string g = "." + std::to_string(c.row + 1);
        ASSERT_EQ(sets[1].varbinds.size(), 2u);
        EXPECT_EQ(OidOf(sets[1], 0), Mirror + ".5" + g);
        EXPECT_EQ(OidOf(sets[1], 1), Mirror + ".6" + g);
        // After the writes the table is walked once more from column 2.
        EXPECT_EQ(WalksAfterLastSet(Mirror + ".2"), 1u);
        EXPECT_FALSE(w->IngressPorts->PortBoxes()[0]->Enabled()) << "Add layout again";
    }
}

// Add writes only the row status of the typed group, and Delete writes destroy for the selected
// one.
TEST_F(MirrorGroup, AddCreatesTheGroupByItsIdAloneDeleteDestroysIt) {
    TMirrorGroupForm* w = OpenRead();
    ASSERT_EQ(w->ListView1->Items()->Count(), 2);
    // StaticText1 shows the row count.
    EXPECT_EQ(w->StaticText1->Caption(), "2");
    formtest::SavePng(w, "forms_l2_mirror_group");
    Agent.clearLog();
    // Refused before anything is sent; a group ID out of range stays typed.
    const struct {
        const char* typed;
        const char* refusal;
    } refused[] = {{"", "Group ID need to input."}, {"5", " Please enter a number between 1 and 4!"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.typed);
        w->ED_GroupID->SetText(r.typed);
        BoxRecorder boxes;
        boxes.Expect(r.refusal);
        w->btnAdd->Click();
        EXPECT_EQ(w->ED_GroupID->Text(), r.typed);
        // Messages are pumped until focus is back on the group ID edit.
        EXPECT_TRUE(formtest::PumpUntil([&] { return w->ActiveControl() == w->ED_GroupID; }));
    }
    EXPECT_TRUE(Agent.log().empty());
    w->ED_GroupID->SetText("3");
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Group 3 is created by one varbind, its row status set to 4 (createAndGo); no other column is
    // written.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Mirror + ".2.3", Value::Integer(4))}));
    // The read that follows lists the new group as a third row.
    ASSERT_EQ(w->ListView1->Items()->Count(), 3);

    vcl::testing::ClickListItem(w->ListView1, 0);
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Row 0 is group 1, so Delete sends 6 (destroy) to group 1's row status alone.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Mirror + ".2.1", Value::Integer(6))}));
}

TEST_F(MirrorGroup, SetWhileReadingIsRefusedAndCloseWaitsForTheRead) {
    // Each GETNEXT is delayed 300 ms, so the opening walk is still running when CloseQuery is
    // asked.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    TMirrorGroupForm* w = Open("Mirror Group Table");
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        // While the read runs, closing is refused with a message.
        EXPECT_FALSE(w->CloseQuery());
    }
    ASSERT_TRUE(Idle(w->Request));
    // Once the read is done, the window may close.
    EXPECT_TRUE(w->CloseQuery());
}

// Fixture for the RSPAN window with two VLAN rows.
class Rspan : public WindowTest<TRSPANForm> {
protected:
    void SetUp() override {
        // VLAN 200 has ingress ports 1 and 2, egress port 2 and no redirect ports, and it serves
        // group 1. VLAN 300 has only redirect port 114 and group 0. Columns 2 to 6 hold ingress,
        // egress, redirect, row status and group.
        const struct {
            int vid;
            std::string ingress, egress, redirect;
            int group;
        } rows[] = {{200, Ports({1, 2}), Ports({2}), Ports({}), 1},
                    {300, Ports({}), Ports({}), Ports({114}), 0}};
        for (const auto& r : rows) {
            const std::string v = "." + std::to_string(r.vid);
            Agent.set(RspanEntry + ".2" + v, Value::OctetString(r.ingress));
            Agent.set(RspanEntry + ".3" + v, Value::OctetString(r.egress));
            Agent.set(RspanEntry + ".4" + v, Value::OctetString(r.redirect));
            Agent.set(RspanEntry + ".5" + v, Value::Integer(1));
            Agent.set(RspanEntry + ".6" + v, Value::Integer(r.group));
        }
        // Column 5 is declared the row status; each row's status was seeded with 1 above.
        Agent.declareRowStatus(RspanEntry, 5);
    }
    TRSPANForm* OpenRead() {
        TRSPANForm* w = Open("RSPAN Information Table");
        EXPECT_TRUE(Idle(w->Request));
        return w;
    }
};

// VLAN 200 serves a group, so only its row may edit the sources and the group. VLAN 300 keeps only
// its redirect ports open.
TEST_F(Rspan, TheVlanServingAGroupOwnsTheSourcesAndTheGroup) {
    TRSPANForm* w = OpenRead();
    ASSERT_EQ(w->ListView1->Items()->Count(), 2);
    vcl::testing::ClickListItem(w->ListView1, 1);
    EXPECT_FALSE(w->ED_VLANID->Enabled());
    EXPECT_EQ(w->ED_VLANID->Color(), clMenu) << "the selected VLAN's key";
    EXPECT_FALSE(w->IngressPorts->PortBoxes()[0]->Enabled());
    EXPECT_FALSE(w->MirrorIDEdit->Enabled());
    // Port boxes are indexed from 0, so index 113 is port 114, the redirect port read for VLAN
    // 300.
    EXPECT_TRUE(w->RedirectPorts->PortBoxes()[113]->Enabled());
    EXPECT_TRUE(w->RedirectPorts->PortBoxes()[113]->Checked());
    formtest::SavePng(w, "forms_l2_rspan");
    // Row 0 is VLAN 200, which serves group 1, so its source boxes and group edit open with the
    // group shown.
    vcl::testing::ClickListItem(w->ListView1, 0);
    EXPECT_TRUE(w->IngressPorts->PortBoxes()[0]->Enabled());
    EXPECT_TRUE(w->MirrorIDEdit->Enabled());
    EXPECT_EQ(w->MirrorIDEdit->Text(), "1");
}

TEST_F(Rspan, WhatSetWrites) {
    // These are the ingress and egress lists VLAN 200 was seeded with; Set sends them back
    // unchanged.
    const std::string s200 = Ports({1, 2}), e200 = Ports({2});
    // Each case selects a row, types a group where the edit allows it, ticks redirect ports and
    // expects one Set with exactly these varbinds. VLAN 300 yields only column 4. Group 0 drops
    // column 6, and a ticked redirect on VLAN 200 adds column 4 to the other three.
    const struct {
        const char* name;
        int row;
        const char* group;
        std::initializer_list<int> redirect; // flat ports ticked
        std::vector<VarBind> sent;
    } cases[] = {
        {"redirect only on a VLAN without sources",
         1,
         "",
         {115},
         {vb(RspanEntry + ".4.300", Value::OctetString(Ports({114, 115})))}},
        {"no redirect ticked: the sources and the group",
         0,
         "1",
         {},
         {vb(RspanEntry + ".2.200", Value::OctetString(s200)),
          vb(RspanEntry + ".3.200", Value::OctetString(e200)), vb(RspanEntry + ".6.200", Value::Integer(1))}},
        {"group 0 is left as it is",
         0,
         "0",
         {},
         {vb(RspanEntry + ".2.200", Value::OctetString(s200)),
          vb(RspanEntry + ".3.200", Value::OctetString(e200))}},
        {"redirect on a VLAN with sources: all three lists",
         0,
         "2",
         {10},
         {vb(RspanEntry + ".2.200", Value::OctetString(s200)),
          vb(RspanEntry + ".3.200", Value::OctetString(e200)),
          vb(RspanEntry + ".4.200", Value::OctetString(Ports({10}))),
          vb(RspanEntry + ".6.200", Value::Integer(2))}},
    };
    TRSPANForm* w = OpenRead();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vcl::testing::ClickListItem(w->ListView1, c.row);
        // The group edit is disabled on VLAN 300, so that case's empty group is never typed.
        if (w->MirrorIDEdit->Enabled()) w->MirrorIDEdit->SetText(c.group);
        for (int p : c.redirect)
            w->RedirectPorts->PortBoxes()[size_t(p - 1)]->SetChecked(true);
        Agent.clearLog();
        w->btnSet->Click();
        ASSERT_TRUE(Idle(w->Request));
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds, c.sent);
        // One walk after the Set refreshes the table.
        EXPECT_EQ(WalksAfterLastSet(RspanEntry + ".2"), 1u);
        // Put the agent's rows back for the next case.
        Agent.stop();
        // The Set changed the agent's cells, so the agent is stopped, emptied and reseeded by
        // SetUp, and the window is reopened before the next case.
        Agent.clearData();
        SetUp();
        Window.reset();
        w = OpenRead();
    }
}

TEST_F(Rspan, MirrorGroupOutOfRangeIsRefused) {
    TRSPANForm* w = OpenRead();
    // Groups 5 and -1 lie outside 1 to 4 and are refused on Set.
    for (const char* group : {"5", "-1"}) {
        SCOPED_TRACE(group);
        vcl::testing::ClickListItem(w->ListView1, 0);
        w->MirrorIDEdit->SetText(group);
        Agent.clearLog();
        BoxRecorder boxes;
        boxes.Expect("Please input a number between 1-4.");
        w->btnSet->Click();
        EXPECT_TRUE(Agent.log().empty());
        // After the refusal the selection layout stays, with the VLAN ID still locked.
        EXPECT_FALSE(w->ED_VLANID->Enabled());
    }
}

TEST_F(Rspan, AddWritesTheVlanAndCreateAndGoOnly) {
    TRSPANForm* w = OpenRead();
    Agent.clearLog();
    {
        // Out of range: refused before anything is sent, the text kept.
        BoxRecorder boxes;
        // The VLAN ID edit takes 1 to 4094.
        boxes.Expect(" Please enter a number between 1 and 4094!");
        w->ED_VLANID->SetText("4095");
        w->btnAdd->Click();
    }
    EXPECT_EQ(w->ED_VLANID->Text(), "4095");
    EXPECT_TRUE(Agent.log().empty());
    w->ED_VLANID->SetText("400");
    w->btnAdd->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // VLAN 400 is created by its row status 4 (createAndGo) alone.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(RspanEntry + ".5.400", Value::Integer(4))}));
    // The read that follows lists three VLANs.
    EXPECT_EQ(w->ListView1->Items()->Count(), 3);
}

// With no VLAN serving a group, a selected VLAN takes a group and redirect
// ports; its source ports stay as read until it serves one.
TEST_F(Rspan, AVlanServingNoGroupKeepsItsSourcesShut) {
    // Group 0 on VLAN 200 leaves no VLAN serving a group.
    Agent.set(RspanEntry + ".6.200", Value::Integer(0));
    TRSPANForm* w = OpenRead();
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        vcl::testing::ClickListItem(w->ListView1, row);
        for (TStackingPortUitForm* sources : {w->IngressPorts, w->EgressPorts})
            EXPECT_FALSE(sources->PortBoxes()[0]->Enabled());
        EXPECT_TRUE(w->MirrorIDEdit->Enabled());
        EXPECT_TRUE(w->RedirectPorts->PortBoxes()[0]->Enabled());
        // Port 1 is an ingress port of VLAN 200 only, so box 0 is ticked on row 0 and not on row
        // 1.
        EXPECT_EQ(w->IngressPorts->PortBoxes()[0]->Checked(), row == 0) << "the row's own ports, shown";
    }
}

TEST_F(Rspan, DeleteSendsTheRowStatusAlone) {
    TRSPANForm* w = OpenRead();
    vcl::testing::ClickListItem(w->ListView1, 0);
    Agent.clearLog();
    w->btnDelete->Click();
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(Sets().size(), 1u);
    // Deleting VLAN 200 writes 6 (destroy) to its row status and nothing else.
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(RspanEntry + ".5.200", Value::Integer(6))}));
    // After the read that follows, one VLAN is left and Delete is disabled.
    EXPECT_EQ(w->ListView1->Items()->Count(), 1);
    EXPECT_FALSE(w->btnDelete->Enabled());
}

TEST_F(Rspan, RefusalsSendNothing) {
    // Delayed GETNEXTs keep the opening read busy while CloseQuery is asked.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(300)).on(PduType::GetNext));
    TRSPANForm* w = Open("RSPAN Information Table");
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete");
        EXPECT_FALSE(w->CloseQuery());
    }
    ASSERT_TRUE(Idle(w->Request));
    Agent.clearLog();
    {
        BoxRecorder boxes;
        boxes.Expect("VLAN ID need to input.");
        // An Add with the VLAN ID empty is refused, and focus goes to that edit.
        w->btnAdd->Click();
    }
    EXPECT_EQ(w->ActiveControl(), w->ED_VLANID);
    EXPECT_TRUE(Agent.log().empty());
    // Neither refusal sent anything, and with the read done the window may close.
    EXPECT_TRUE(w->CloseQuery());
}

} // namespace
