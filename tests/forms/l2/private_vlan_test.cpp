// The private VLAN, secondary VLAN and protocol VLAN group windows against
// the test agent: the exact SETs of Add, Edit and Delete, the re-read after
// the answer, and the refusals that send nothing.
#include "forms/l2/PrivateVLANUnit.h"
#include "forms/l2/ProtocolVLANUnit.h"
#include "forms/l2/SecondaryVLANUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/l2/l2_extra_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;

namespace {

// Roots of the three tables. A private VLAN row is keyed by its VID, a secondary one by the
// private VID then the secondary VID, and a protocol one by frame type, byte count and protocol
// bytes.
const std::string Private = "1.3.6.1.4.1.171.12.69.3.1.1";
const std::string Secondary = "1.3.6.1.4.1.171.12.69.3.2.1";
const std::string Protocol = "1.3.6.1.2.1.17.7.1.5.1.1";

class PrivateVlan : public WindowTest<TPrivateVLANForm> {
protected:
    void SetUp() override {
        // Private VLAN 100, named office, has promiscuous ports 1 and 2, trunk port 25 and status
        // 1. Column 5 is declared its row status.
        Agent.set(Private + ".2.100", Value::OctetString("office"));
        Agent.set(Private + ".3.100", Value::OctetString(Ports({1, 2})));
        Agent.set(Private + ".4.100", Value::OctetString(Ports({25})));
        Agent.set(Private + ".5.100", Value::Integer(1));
        Agent.declareRowStatus(Private, 5);
    }
    // Open starts an asynchronous read, and the window is returned only once that read is over.
    TPrivateVLANForm* OpenRead() {
        TPrivateVLANForm* w = Open("Private VLAN Configuration Table");
        EXPECT_TRUE(Idle(w->Request));
        return w;
    }
};

TEST_F(PrivateVlan, ListsTheVlansWithPortsUsableOnlyForASelectedRow) {
    TPrivateVLANForm* w = OpenRead();
    ASSERT_EQ(w->lvData->Items()->Count(), 1);
    EXPECT_EQ(w->txtCount->Caption(), "1");
    EXPECT_EQ(w->pgcData->PageCount(), 2);
    // Port boxes stay disabled until a row is selected.
    EXPECT_FALSE(w->PromiscuousPorts->PortBoxes()[0]->Enabled());
    EXPECT_FALSE(w->btnEdit->Enabled());

    vcl::testing::ClickListItem(w->lvData, 0);
    EXPECT_EQ(w->edtVID->Text(), "100");
    // A selected VLAN has its ID and name locked, so only its ports can change, and Edit rather
    // than Add is on.
    EXPECT_FALSE(w->edtVID->Enabled());
    EXPECT_FALSE(w->edtVLAN->Enabled());
    // Box 1 is port 2 of the promiscuous list.
    EXPECT_TRUE(w->PromiscuousPorts->PortBoxes()[1]->Checked());
    // Box 24 is port 25, the trunk port.
    EXPECT_TRUE(w->TrunkPorts->PortBoxes()[24]->Enabled());
    EXPECT_TRUE(w->btnEdit->Enabled());
    EXPECT_FALSE(w->btnSet->Enabled());
    formtest::SavePng(w, "forms_l2_private_vlan");
}

// Add creates the VLAN by name and status alone and reads the table once
// the agent has answered.
TEST_F(PrivateVlan, AddSendsNameAndCreateAndGoWithoutPortsThenWalks) {
    TPrivateVLANForm* w = OpenRead();
    Agent.clearLog();
    w->edtVID->SetText("101");
    w->edtVLAN->SetText("abc");
    // Add with ID 101 sends only the name column and 4 (createAndGo) for the status.
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].community, "private");
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Private + ".2.101", Value::OctetString("abc")),
                                                      vb(Private + ".5.101", Value::Integer(4))}));
    EXPECT_EQ(Agent.log().front().type, PduType::Set) << "nothing read before the answer";
    // Exactly one walk of the name column follows the SET.
    EXPECT_EQ(WalksAfterLastSet(Private + ".2"), 1u);
    // Row 100 plus the new row 101 makes two, and the read clears the ID edit.
    EXPECT_EQ(w->lvData->Items()->Count(), 2);
    EXPECT_EQ(w->edtVID->Text(), "");
}

TEST_F(PrivateVlan, EditSendsNameBothListsAndActive) {
    TPrivateVLANForm* w = OpenRead();
    vcl::testing::ClickListItem(w->lvData, 0);
    // Box 64 adds port 65, so the trunk list becomes Ports({25, 65}).
    w->TrunkPorts->PortBoxes()[64]->SetChecked(true);
    Agent.clearLog();
    w->btnEdit->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Edit also resends the unchanged name and promiscuous list, with status 1.
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Private + ".2.100", Value::OctetString("office")),
                                    vb(Private + ".3.100", Value::OctetString(Ports({1, 2}))),
                                    vb(Private + ".4.100", Value::OctetString(Ports({25, 65}))),
                                    vb(Private + ".5.100", Value::Integer(1))}));
    EXPECT_EQ(WalksAfterLastSet(Private + ".2"), 1u);
}

TEST_F(PrivateVlan, DeleteSendsDestroyAloneAndEveryColumnIsReadAgain) {
    TPrivateVLANForm* w = OpenRead();
    vcl::testing::ClickListItem(w->lvData, 0);
    Agent.clearLog();
    w->btnDel->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Delete sends 6 (destroy) on the status column alone.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Private + ".5.100", Value::Integer(6))}));
    EXPECT_EQ(w->lvData->Items()->Count(), 0);
    // No variable keeps the invalid mark, so the columns left out of the SET are read again too.
    for (int i = 0; i < w->Request->Request.VarList.GetCount(); ++i)
        EXPECT_FALSE(w->Request->Request.VarList.GetVar(i)->Access & invalid) << i;
}

TEST_F(PrivateVlan, RefusedAddIsNotReadAgain) {
    TPrivateVLANForm* w = OpenRead();
    // Every SET is answered with error 4, so the Add fails at the agent.
    Agent.faults().add(Fault::error(4 /* readOnly */).on(PduType::Set));
    Agent.clearLog();
    w->edtVID->SetText("102");
    w->edtVLAN->SetText("x");
    BoxRecorder boxes;
    // The error box comes from the library with its own text, so any box is accepted and counted.
    boxes.AllowUnscripted();
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    EXPECT_EQ(boxes.Seen.size(), 1u) << "the library's box";
    EXPECT_EQ(Agent.log().size(), 1u) << "the SET alone";
}

TEST_F(PrivateVlan, EmptyFieldsAreRefusedAndNothingIsSent) {
    TPrivateVLANForm* w = OpenRead();
    Agent.clearLog();
    // Each case leaves exactly one of the two fields empty.
    const struct {
        const char* vid;
        const char* name;
        const char* message;
    } cases[] = {{"", "abc", "Please input VLAN ID first."}, {"101", "", "Please input VLAN Name."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        w->edtVID->SetText(c.vid);
        w->edtVLAN->SetText(c.name);
        BoxRecorder boxes;
        boxes.Expect(c.message);
        w->btnSet->Click();
    }
    EXPECT_TRUE(Agent.log().empty());
}

// Once Refresh has emptied the entry, an ID out of range comes back to the
// empty text, not to the ID of the row selected before.
TEST_F(PrivateVlan, AnIdOutOfRangeAfterARefreshComesBackEmpty) {
    TPrivateVLANForm* w = OpenRead();
    vcl::testing::ClickListItem(w->lvData, 0);
    // Refresh empties the entry after a row was selected.
    w->btnRefresh->Click();
    ASSERT_TRUE(Idle(w->Request));
    // 5000 is above 4094. The box names the range, and the edit goes back to its earlier text,
    // which here is empty.
    TypeAndLeave(w, w->edtVID, w->edtVLAN, "5000", "between 2 and 4094");
    EXPECT_EQ(w->edtVID->Text(), "");
}

class SecondaryVlan : public WindowTest<TSecondaryVlanForm> {
protected:
    void SetUp() override {
        // Secondary VLANs 101 and 102 sit under private VLAN 100. 101 is type 1 and 102 is type 2,
        // and both have port 5.
        for (int vid : {101, 102}) {
            const std::string i = ".100." + std::to_string(vid);
            Agent.set(Secondary + ".2" + i, Value::Integer(vid == 101 ? 1 : 2));
            Agent.set(Secondary + ".3" + i, Value::OctetString(Ports({5})));
            Agent.set(Secondary + ".4" + i, Value::Integer(1));
        }
        Agent.declareRowStatus(Secondary, 4);
    }
};

TEST_F(SecondaryVlan, AddWithoutTypeIsRefusedThenAddSendsTypePortsAndStatus) {
    TSecondaryVlanForm* w = Open("Private VLAN Secondary VLAN Configuration Table");
    ASSERT_TRUE(Idle(w->Request));
    ASSERT_EQ(w->lvData->Items()->Count(), 2);
    // Type 2 shows as community in the second subitem.
    EXPECT_EQ(w->lvData->Items()->Item(1)->SubItems()->Strings(1), "community");
    Agent.clearLog();
    // With no type chosen, Add refuses before anything is sent.
    w->edtPrivateVID->SetText("100");
    w->edtSecondVID->SetText("103");
    {
        BoxRecorder boxes;
        boxes.Expect("Please selecct VLAN Type.");
        w->btnSet->Click();
    }
    EXPECT_TRUE(Agent.log().empty());

    // Type index 0 goes out as 1, and box 6 adds port 7.
    w->cbbVLANType->SetItemIndex(0);
    w->VlanPorts->PortBoxes()[6]->SetChecked(true);
    w->btnSet->Click();
    ASSERT_TRUE(Idle(w->Request));
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Secondary + ".2.100.103", Value::Integer(1)),
                                    vb(Secondary + ".3.100.103", Value::OctetString(Ports({7}))),
                                    vb(Secondary + ".4.100.103", Value::Integer(4))}));
    // The two rows read plus the new 100/103 make three.
    EXPECT_EQ(w->lvData->Items()->Count(), 3);
    formtest::SavePng(w, "forms_l2_secondary_vlan");
}

class ProtocolVlan : public WindowTest<TProtocolVLANGroupForm> {
protected:
    void SetUp() override {
        // Group 1 covers frame type 1 with bytes 8 and 0, and group 2 covers bytes 134 and 221.
        // Column 4 is declared the row status.
        Agent.set(Protocol + ".3.1.2.8.0", Value::Integer(1));
        Agent.set(Protocol + ".4.1.2.8.0", Value::Integer(1));
        Agent.set(Protocol + ".3.1.2.134.221", Value::Integer(2));
        Agent.set(Protocol + ".4.1.2.134.221", Value::Integer(1));
        Agent.declareRowStatus(Protocol, 4);
    }
};

TEST_F(ProtocolVlan, AddKeysTheRowByFrameTypeAndCountedProtocolValue) {
    TProtocolVLANGroupForm* w = Open("Protocol VLAN Group Table");
    ASSERT_EQ(w->ListView1->Items()->Count(), 2) << "a synchronous read is over when the window is up";
    // The protocol bytes 134 and 221 are shown as 86DD.
    EXPECT_EQ(w->ListView1->Items()->Item(1)->SubItems()->Strings(0), "86DD");
    Agent.clearLog();
    w->TypeComboBox->SetItemIndex(w->TypeComboBox->Items()->IndexOf("ethernet"));
    w->ValueEdit->SetText("0800");
    // An empty group ID is refused before any PDU is sent.
    w->IDEdit->SetText("");
    {
        BoxRecorder boxes;
        boxes.Expect("Group ID must be set.");
        w->AddButton->Click();
    }
    EXPECT_TRUE(Agent.log().empty());

    // The existing 0800 row is removed so the Add creates it anew, and the table ends with two
    // rows again.
    Agent.remove(Protocol + ".3.1.2.8.0");
    Agent.remove(Protocol + ".4.1.2.8.0");
    w->IDEdit->SetText("3");
    w->AddButton->Click();
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Column 3 takes group ID 3, and column 4 takes createAndGo.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Protocol + ".3.1.2.8.0", Value::Integer(3)),
                                                      vb(Protocol + ".4.1.2.8.0", Value::Integer(4))}));
    EXPECT_EQ(WalksAfterLastSet(Protocol + ".3"), 1u);
    EXPECT_EQ(w->Static->Caption(), "2");
    EXPECT_EQ(w->IDEdit->Text(), "");
}

TEST_F(ProtocolVlan, SelectingLocksTheEntryAndDeleteSendsDestroyAlone) {
    TProtocolVLANGroupForm* w = Open("Protocol VLAN Group Table");
    vcl::testing::ClickListItem(w->ListView1, 1);
    // Selecting a group locks the key fields and offers Delete instead of Add.
    EXPECT_FALSE(w->IDEdit->Enabled());
    EXPECT_FALSE(w->TypeComboBox->Enabled());
    EXPECT_TRUE(w->DeleteButton->Enabled());
    EXPECT_FALSE(w->AddButton->Enabled());
    formtest::SavePng(w, "forms_l2_protocol_vlan");
    Agent.clearLog();
    w->DeleteButton->Click();
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Delete sends destroy on the status column under the selected row's key.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Protocol + ".4.1.2.134.221", Value::Integer(6))}));
    EXPECT_EQ(WalksAfterLastSet(Protocol + ".3"), 1u);
    EXPECT_EQ(w->ListView1->Items()->Count(), 1);
}

// Once Refresh has emptied the entry, a group ID out of range comes back to
// the empty text, not to the group of the row selected before.
TEST_F(ProtocolVlan, AGroupIdOutOfRangeAfterARefreshComesBackEmpty) {
    TProtocolVLANGroupForm* w = Open("Protocol VLAN Group Table");
    vcl::testing::ClickListItem(w->ListView1, 1);
    ASSERT_FALSE(w->IDEdit->Text().empty());
    // Get empties the entry before the out-of-range ID is typed.
    w->GetButton->Click();
    // 20 is past the group range of 1 to 16.
    TypeAndLeave(w, w->IDEdit, w->ValueEdit, "20", "between 1 and 16");
    EXPECT_EQ(w->IDEdit->Text(), "");
}

} // namespace
