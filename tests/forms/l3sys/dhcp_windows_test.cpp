// The DHCP offer permit window and the DHCP relay option 82 and 61 windows
// against the test agent: the exact SETs, the port test that counts only the
// usable ports of present units, and the text field that stays out of the
// write while its controlling value does not use it.
#include "forms/l3sys/DHCPOption82Form.h"
#include "forms/l3sys/DHCPRelayOption61Form.h"
#include "forms/l3sys/FilterDHCPPermitFormUnit.h"
#include "gui/stackingPortUitFormUnit.h"
#include "tests/forms/l3sys/l3_fixture.h"

using namespace l2extra;
using vcl::testing::BoxRecorder;

namespace {

// The permit table prefix; column 3 holds the port bitmap and column 4 the row status, which SetUp
// declares to the agent.
const std::string Permit = "1.3.6.1.4.1.171.12.37.1.1.1";
const std::string Row = ".10.1.1.1.0.1.2.3.4.5";
const std::string Option82 = "1.3.6.1.4.1.171.12.42.3.2";
const std::string Option61 = "1.3.6.1.4.1.171.12.42.3.4";

// Each test starts with one existing row on port 1, its status 1 (active in the standard RowStatus
// values).
class DhcpPermit : public WindowTest<TFilterDHCPPermitForm> {
protected:
    void SetUp() override {
        Agent.set(Permit + ".3" + Row, Value::OctetString(Ports({1})));
        Agent.set(Permit + ".4" + Row, Value::Integer(1));
        Agent.declareRowStatus(Permit, 4);
    }
    // Opens the window, checks the one row and its count caption, then clears the log so later
    // Sets() hold only the test's own writes.
    TFilterDHCPPermitForm* OpenRead() {
        TFilterDHCPPermitForm* w = Open("DHCP Offer Permit Table");
        EXPECT_EQ(w->ListView1->Items()->Count(), 1);
        EXPECT_EQ(w->StaticText1->Caption(), "1");
        Agent.clearLog();
        return w;
    }
};

TEST_F(DhcpPermit, AddSendsPortsAndCreateAndGoThenWaitsForAClickIntoTheList) {
    TFilterDHCPPermitForm* w = OpenRead();
    EXPECT_TRUE(w->btnAdd->Enabled());
    EXPECT_FALSE(w->btnEdit->Enabled());
    w->edtIpAddr->SetText("010.1.1.2");
    w->edtMacAddr->SetText("00aabbccddee");
    // PortBoxes is zero-based, so box 1 is port 2, the port that the expected bitmap holds.
    w->Ports->PortBoxes()[1]->SetChecked(true);
    formtest::SavePng(w, "forms_l3sys_dhcp_permit");
    w->btnAdd->Click();
    const std::string row = ".10.1.1.2.0.170.187.204.221.238";
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // One SET creates the row: the port bitmap together with row status 4, createAndGo in the
    // RowStatus standard.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Permit + ".3" + row, Value::OctetString(Ports({2}))),
                                                      vb(Permit + ".4" + row, Value::Integer(4))}));
    EXPECT_EQ(w->ListView1->Items()->Count(), 2);
    EXPECT_EQ(w->StaticText1->Caption(), "2");
    // After the add the fields are cleared and Add stays disabled until the list is clicked.
    EXPECT_FALSE(w->btnAdd->Enabled());
    EXPECT_EQ(w->edtIpAddr->Text(), "");
    EXPECT_EQ(w->Ports->CountCheckedPorts(), 0);
    // A click that leaves no row selected gives Add back.
    w->ListView1->SetSelected(nullptr);
    w->ListView1Click(w->ListView1);
    EXPECT_TRUE(w->btnAdd->Enabled());
}

TEST_F(DhcpPermit, PortTestCountsOnlyUsablePortsOfPresentUnits) {
    // Units 1-3 present (28, 52, 28 ports), stacking enabled: 26, 50, 26 usable.
    const struct {
        const char* name;
        // flat = (unit - 1) * 64 + port, and the box checked is flat - 1; so 64 + 50 is port 50 of
        // unit 2, and 3 * 64 + 1 is port 1 of the absent unit 4.
        int flat;
        bool accepted;
    } cases[] = {
        {"no port", 0, false},
        {"unit 4 is absent", 3 * 64 + 1, false},
        {"port 27 of a 26-port unit", 27, false},
        {"port 26 of unit 1", 26, true},
        {"port 50 of unit 2", 64 + 50, true},
        {"port 51 of unit 2", 64 + 51, false},
    };
    TFilterDHCPPermitForm* w = OpenRead();
    // Each case uses a new host address, so an accepted add never reuses the index of an earlier
    // row.
    int host = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->edtIpAddr->SetText("10.1.1." + std::to_string(host++));
        w->edtMacAddr->SetText("00AABBCCDDEE");
        // A flat of 0 checks no box at all.
        if (c.flat) w->Ports->PortBoxes()[size_t(c.flat - 1)]->SetChecked(true);
        {
            // The message is expected only for refused cases; the recorder's scope ends before the
            // Set count is checked.
            BoxRecorder boxes;
            if (!c.accepted) boxes.Expect("Please select at least one port to add.");
            w->btnAdd->Click();
        }
        EXPECT_EQ(Sets().size(), c.accepted ? 1u : 0u);
        // An accepted add leaves Add disabled, so the boxes are cleared and a click with no
        // selection gives Add back; the log is then cleared for the next count.
        w->Ports->UncheckAllPorts();
        w->ListView1Click(w->ListView1); // no row selected: Add again
        Agent.clearLog();
    }
    // Edit says so in its own words.
    vcl::testing::ClickListItem(w->ListView1, 0);
    // With a row selected, Add and the address field are disabled, so only Edit applies.
    EXPECT_FALSE(w->btnAdd->Enabled());
    EXPECT_FALSE(w->edtIpAddr->Enabled());
    w->Ports->UncheckAllPorts();
    {
        BoxRecorder boxes;
        boxes.Expect("Please select at least one port to edit.");
        w->btnEdit->Click();
    }
    // The refusal sends and reads nothing at all, not just no SET.
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(DhcpPermit, EditWritesPortsWithTheRowsStatusAndDeleteTheStatusAlone) {
    TFilterDHCPPermitForm* w = OpenRead();
    vcl::testing::ClickListItem(w->ListView1, 0);
    EXPECT_TRUE(w->btnEdit->Enabled());
    EXPECT_EQ(w->Ports->CountCheckedPorts(), 1);
    // Box 2 is port 3, added to the row's existing port 1.
    w->Ports->PortBoxes()[2]->SetChecked(true);
    w->btnEdit->Click();
    auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Edit sends the new bitmap with the row's current status 1, not a create.
    EXPECT_EQ(sets[0].varbinds,
              (std::vector<VarBind>{vb(Permit + ".3" + Row, Value::OctetString(Ports({1, 3}))),
                                    vb(Permit + ".4" + Row, Value::Integer(1))}));
    Agent.clearLog();
    vcl::testing::ClickListItem(w->ListView1, 0);
    w->btnDelete->Click();
    sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Delete sends only status 6 (destroy in RowStatus), and the row and its count then go away.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Permit + ".4" + Row, Value::Integer(6))}));
    EXPECT_EQ(w->ListView1->Items()->Count(), 0);
    EXPECT_EQ(w->StaticText1->Caption(), "0");
    // The request's variable at index 2 must not be left with the invalid flag after the delete.
    EXPECT_FALSE(w->Request->Request.VarList.GetVar(2)->Access & invalid);
}

// ---------------------------------------------------------------- relay options

template <class T> class RelayOption : public WindowTest<T> {
protected:
    // The row boxes all ticked or all clear: the write is the same.
    static void TickRows(T* w, bool ticked) {
        // Boxes the window has disabled are skipped, so a dependent row left out by its
        // controlling value stays clear either way.
        for (TCheckBox* box : w->RowBoxes)
            if (box->Enabled()) box->SetChecked(ticked);
    }
    static void Choose(TComboBox* combo, int item) {
        combo->SetItemIndex(item);
        // Calling OnChange after setting the index runs the window's handler, which enables or
        // disables the dependent field and its row box.
        combo->OnChange(combo); // as the user's choice
    }
};

using Option82Window = RelayOption<TDHCPOption82Form>;
using Option61Window = RelayOption<TDHCPRelayOption61Form>;

// Starts at type 2 with content "agent-1"; each pass of the loop, with boxes ticked and then
// clear, expects the same writes.
TEST_F(Option82Window, RemoteIdContentIsWrittenOnlyWithAUserDefinedType) {
    Agent.set(Option82 + ".1.0", Value::Integer(1));
    Agent.set(Option82 + ".2.0", Value::Integer(2));
    Agent.set(Option82 + ".3.0", Value::Integer(3));
    Agent.set(Option82 + ".4.0", Value::Integer(2));
    Agent.set(Option82 + ".5.0", Value::OctetString("agent-1"));
    // The three values sent unchanged in every SET of this test.
    const std::vector<VarBind> kept{vb(Option82 + ".1.0", Value::Integer(1)),
                                    vb(Option82 + ".2.0", Value::Integer(2)),
                                    vb(Option82 + ".3.0", Value::Integer(3))};
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "boxes ticked" : "boxes clear");
        TDHCPOption82Form* w = this->Open("DHCP Relay Option 82 State Settings");
        EXPECT_EQ(w->EditContent->Text(), "agent-1");
        EXPECT_TRUE(w->EditContent->Enabled());
        if (ticked) formtest::SavePng(w, "forms_l3sys_dhcp_option82");
        Agent.clearLog();
        TickRows(w, ticked);
        w->btnSet->Click();
        auto expected = kept;
        // With type 2 the content field is in use, so .4.0 and .5.0 both go out.
        expected.push_back(vb(Option82 + ".4.0", Value::Integer(2)));
        expected.push_back(vb(Option82 + ".5.0", Value::OctetString("agent-1")));
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds, expected);
        EXPECT_FALSE(Agent.log(PduType::Get).empty()) << "read again";

        // Index 0 means type 1; it disables the content field and its row box, so the next write
        // ends at .4.0.
        Choose(w->ComboBoxRemoteID, 0); // "default"
        EXPECT_FALSE(w->EditContent->Enabled());
        EXPECT_FALSE(w->RowBoxes.back()->Enabled());
        EXPECT_FALSE(w->RowBoxes.back()->Checked());
        Agent.clearLog();
        TickRows(w, ticked);
        w->btnSet->Click();
        expected = kept;
        expected.push_back(vb(Option82 + ".4.0", Value::Integer(1)));
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds, expected);
        EXPECT_FALSE(w->Request->Request.VarList.GetVar(4)->Access & invalid);
        EXPECT_FALSE(w->EditContent->Enabled()) << "after the read the type is still default";
        // The window is closed and the agent's type is set back to 2, so the second pass starts
        // from the same state as the first.
        this->Window.reset();
        Agent.stop();
        Agent.set(Option82 + ".4.0", Value::Integer(2));
    }
}

TEST_F(Option61Window, RelayIpIsLeftOutWhileTheDefaultModeDrops) {
    // Mode 1 with a relay address; the first write sends all three values.
    Agent.set(Option61 + ".1.0", Value::Integer(2));
    Agent.set(Option61 + ".2.0", Value::Integer(1));
    Agent.set(Option61 + ".3.0", Value::IpAddress("10.90.90.254"));
    TDHCPRelayOption61Form* w = this->Open("DHCP Relay Option 61 State Settings");
    EXPECT_EQ(w->EditRelayIP->Text(), "10.90.90.254");
    formtest::SavePng(w, "forms_l3sys_dhcp_option61");
    Agent.clearLog();
    w->btnSet->Click();
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds,
              (std::vector<VarBind>{vb(Option61 + ".1.0", Value::Integer(2)),
                                    vb(Option61 + ".2.0", Value::Integer(1)),
                                    vb(Option61 + ".3.0", Value::IpAddress("10.90.90.254"))}));

    // A bad address typed and never left is refused as on leaving the edit: said,
    // nothing sent or read, the last good address back.
    {
        BoxRecorder boxes;
        boxes.Expect("Please input a valid IP.");
        // The address is typed but focus never leaves the field, so the check happens only when
        // Set is clicked.
        w->EditRelayIP->SetText("300.1.1.1");
        Agent.clearLog();
        w->btnSet->Click();
        EXPECT_EQ(boxes.Seen.size(), 1u);
        EXPECT_TRUE(Sets().empty());
        EXPECT_TRUE(Agent.log(PduType::Get).empty());
        EXPECT_EQ(w->EditRelayIP->Text(), "10.90.90.254");
    }

    // The relay IP box is ticked before switching to drop, to show that the disabled field stays
    // out of the write even with its box ticked.
    w->RowBoxes.back()->SetChecked(true);
    // Index 1 is written as mode 2.
    Choose(w->ComboBoxDefaultMode, 1); // "drop"
    EXPECT_FALSE(w->EditRelayIP->Enabled());
    Agent.clearLog();
    w->btnSet->Click();
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Option61 + ".1.0", Value::Integer(2)),
                                                        vb(Option61 + ".2.0", Value::Integer(2))}));
    // After the read the switch drops: the relay IP stays disabled, its box clear.
    EXPECT_EQ(w->ComboBoxDefaultMode->Text(), "drop");
    EXPECT_FALSE(w->EditRelayIP->Enabled());
    EXPECT_FALSE(w->RowBoxes.back()->Enabled());
    EXPECT_FALSE(w->RowBoxes.back()->Checked());
}

TEST_F(Option61Window, WindowKeepsItsDesignedSizeAtAnyDensity) {
    // The window is opened at 96 and then at 120 pixels per inch and must keep the same width and
    // height.
    Screen->SetPixelsPerInch(96);
    TDHCPRelayOption61Form* w = this->Open("DHCP Relay Option 61 State Settings");
    const int width = w->Width(), height = w->Height();
    // Closes the first window and stops the agent before reopening at the new density.
    this->Window.reset();
    Agent.stop();
    Screen->SetPixelsPerInch(120);
    w = this->Open("DHCP Relay Option 61 State Settings");
    EXPECT_EQ(w->Width(), width);
    EXPECT_EQ(w->Height(), height);
    // Resets the density set above before the test ends.
    Screen->SetPixelsPerInch(0);
}

// Refresh reads the switch again, and the dependent field follows what the
// switch now says, both ways.
TEST_F(Option82Window, RefreshFollowsTheRemoteIdTypeOnTheSwitch) {
    Agent.set(Option82 + ".1.0", Value::Integer(1));
    Agent.set(Option82 + ".2.0", Value::Integer(1));
    Agent.set(Option82 + ".3.0", Value::Integer(1));
    Agent.set(Option82 + ".4.0", Value::Integer(2));
    Agent.set(Option82 + ".5.0", Value::OctetString("agent-1"));
    TDHCPOption82Form* w = this->Open("DHCP Relay Option 82 State Settings");
    // Type 1 leaves the content field and its row box disabled and clear; type 2 enables them
    // again, and the box ticked before the refresh stays ticked.
    for (const auto& [type, used] : {std::pair{1, false}, std::pair{2, true}}) {
        SCOPED_TRACE(type);
        // The box is ticked before each refresh, so the checks show whether the refresh clears it.
        w->RowBoxes.back()->SetChecked(true);
        Agent.set(Option82 + ".4.0", Value::Integer(type));
        w->btnRefresh->Click();
        // The combo index is the switch's value minus one.
        EXPECT_EQ(w->ComboBoxRemoteID->ItemIndex(), type - 1);
        EXPECT_EQ(w->EditContent->Enabled(), used);
        EXPECT_EQ(w->RowBoxes.back()->Enabled(), used);
        EXPECT_EQ(w->RowBoxes.back()->Checked(), used);
    }
}

TEST_F(Option61Window, RefreshFollowsTheDefaultModeOnTheSwitch) {
    Agent.set(Option61 + ".1.0", Value::Integer(1));
    Agent.set(Option61 + ".2.0", Value::Integer(1));
    Agent.set(Option61 + ".3.0", Value::IpAddress("10.90.90.254"));
    TDHCPRelayOption61Form* w = this->Open("DHCP Relay Option 61 State Settings");
    // Mode 2 disables the relay IP and clears its box; mode 1 enables it again and leaves the box
    // ticked.
    for (const auto& [mode, used] : {std::pair{2, false}, std::pair{1, true}}) {
        SCOPED_TRACE(mode);
        w->RowBoxes.back()->SetChecked(true);
        Agent.set(Option61 + ".2.0", Value::Integer(mode));
        w->btnRefresh->Click();
        EXPECT_EQ(w->ComboBoxDefaultMode->ItemIndex(), mode - 1);
        EXPECT_EQ(w->EditRelayIP->Enabled(), used);
        EXPECT_EQ(w->RowBoxes.back()->Enabled(), used);
        EXPECT_EQ(w->RowBoxes.back()->Checked(), used);
    }
}

} // namespace
