// The trunk window against the test agent: its refusals in their order
// (text, focus, nothing sent), the master port as unit and port, the member
// limits with stacking on and off, Add, Set and Delete on the wire.
#include "forms/l2/PortTrunk.h"
#include "gui/stackingPortUitFormUnit.h"
#include "platform/Beep.h"
#include "platform/SysUtils.h"
#include "tests/forms/window_fixture.h"
#include "tests/support/TestAgent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace vqrtest;
using formtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Root of the trunk table. A cell is this root, a column such as .3 or .7, then the group index.
const std::string Trunk = "1.3.6.1.4.1.171.11.118.5.2.9.3.1";

// Builds a 96-octet list for 768 ports, with port p as bit 0x80 >> ((p - 1) % 8) of octet (p - 1)
// / 8. For example, Ports({3, 4}) gives a first octet of 0x30, and port 65 sets the high bit of
// octet 8.
std::string Ports(std::initializer_list<int> flat) {
    std::string octets(96, '\0');
    for (int p : flat)
        octets[size_t((p - 1) / 8)] = char(uint8_t(octets[size_t((p - 1) / 8)]) | (0x80 >> ((p - 1) % 8)));
    return octets;
}

class PortTrunk : public ::testing::Test {
protected:
    void SetUp() override {
        // Group 1 has master 3 with members 3 and 4, and group 2 has master 64 with members 63 and
        // 64. Column 5 repeats the master, and column 7 holds 1 on both rows.
        const struct {
            int index, master;
            std::string members;
            int type;
        } rows[] = {{1, 3, Ports({3, 4}), 2}, {2, 64, Ports({63, 64}), 3}};
        for (const auto& r : rows) {
            const std::string i = "." + std::to_string(r.index);
            Agent.set(Trunk + ".3" + i, Value::Integer(r.master));
            Agent.set(Trunk + ".4" + i, Value::OctetString(r.members));
            Agent.set(Trunk + ".5" + i, Value::Integer(r.master));
            Agent.set(Trunk + ".6" + i, Value::Integer(r.type));
            Agent.set(Trunk + ".7" + i, Value::Integer(1));
        }
        // Column 7 is declared the row status. This is what the row counts after Add (four) and
        // Delete (one) rely on.
        Agent.declareRowStatus(Trunk, 7);
        Agent.start();
        formtest::UseAgent(Agent.port());
        // The form has read the table once shown. The log is cleared afterwards so each test sees
        // only its own PDUs.
        Window.reset(Create<TPortTrunkForm>(Application));
        W = static_cast<TPortTrunkForm*>(Window.get());
        W->Show();
        Agent.clearLog();
    }
    // Ticks member boxes by port number, where box p - 1 is port p.
    void Tick(std::initializer_list<int> flat) {
        for (int p : flat)
            W->MemberPorts->PortBoxes()[size_t(p - 1)]->SetChecked(true);
    }
    std::vector<ReceivedPdu> Sets() const { return Agent.log(PduType::Set); }
    static std::string Oid(const ReceivedPdu& p, size_t i = 0) { return formatOid(p.varbinds.at(i).oid); }

    formtest::StackState Stack;
    TestAgent Agent;
    kvtest::FormPtr Window;
    TPortTrunkForm* W = nullptr;
};

TEST_F(PortTrunk, ReadsAndShowsTheMasterAsUnitAndPort) {
    ASSERT_EQ(W->LV_PortTrunk->Items()->Count(), 2);
    EXPECT_EQ(W->StatusBar1->Panels()->Items(0)->Text().rfind("Get: Ok!", 0), 0u);
    vcl::testing::ClickListItem(W->LV_PortTrunk, 1);
    // Master 64 is shown as unit 1, port 64. With 64 ports to a unit, flat port 65 would be unit
    // 2, port 1.
    EXPECT_EQ(W->UnitEdit->Text(), "1");
    EXPECT_EQ(W->UnitPortEdit->Text(), "64");
    EXPECT_FALSE(W->ED_Index->Enabled()) << "the key of the selected group";
    // The row's state 1 shows as the first entry of ComboBox1.
    EXPECT_EQ(W->ComboBox1->ItemIndex(), 0);
    // With a group selected, SetBtn (write this group) is on and BT_Set (Add) is off.
    EXPECT_TRUE(W->SetBtn->Enabled());
    EXPECT_FALSE(W->BT_Set->Enabled());
    formtest::SavePng(W, "forms_l2_port_trunk");
}

// Each case fills the editor from a clean one; Add then refuses with the
// text, focuses the control and sends nothing.
TEST_F(PortTrunk, AddRefusalsInTheirOrder) {
    struct Case {
        const char* name;
        const char* mode;
        std::function<void(TPortTrunkForm*)> fill;
        const char* text;
        const char* focus; // the control that gets the focus, if any
    };
    const auto fill = [](const char* index, const char* unit, const char* port, int type,
                         std::vector<int> members) {
        return [=](TPortTrunkForm* w) {
            w->ED_Index->SetText(index);
            w->UnitEdit->SetText(unit);
            w->UnitPortEdit->SetText(port);
            w->Combo_Type->SetItemIndex(type);
            for (int p : members)
                w->MemberPorts->PortBoxes()[size_t(p - 1)]->SetChecked(true);
        };
    };
    // The cases follow the order of the checks. Each case gives valid values for every field an
    // earlier case broke, so it fails only at its own check. Unit 13 port 1 maps to 769, past the
    // last box, and unit 0 maps below the first box.
    const Case cases[] = {
        {"empty index", "enabled", fill("", "1", "5", 0, {5, 6}), "The index should not be empty.",
         "ED_Index"},
        {"index in use", "enabled", fill("2", "1", "5", 0, {5, 6}), "The Index must be different.",
         "ED_Index"},
        {"empty unit", "enabled", fill("5", "", "5", 0, {5, 6}), "The Unit should not be empty.", "UnitEdit"},
        {"empty port", "enabled", fill("5", "1", "", 0, {5, 6}), "The Port should not be empty.",
         "UnitPortEdit"},
        {"index out of range", "enabled", fill("33", "1", "5", 0, {5, 6}),
         " Please enter a number between 1 and 32!", "ED_Index"},
        {"port 0", "enabled", fill("5", "1", "0", 0, {5, 6}), "set valid master port", nullptr},
        // The port number alone is checked: port 65 of unit 1 is the first
        // port of unit 2, whose box is not ticked here.
        {"port 65", "enabled", fill("5", "1", "65", 0, {5, 6}), "Master port must be checked.",
         "UnitPortEdit"},
        // Outside the 768 port boxes: refused where the box is looked up.
        {"unit 13", "enabled", fill("5", "13", "1", 0, {5, 6}), "set valid master port", nullptr},
        {"unit 0", "enabled", fill("5", "0", "1", 0, {5, 6}), "set valid master port", nullptr},
        {"no type", "enabled", fill("5", "1", "5", -1, {5, 6}), "Please choose trunk type.", "Combo_Type"},
        {"master in use", "enabled", fill("5", "1", "3", 0, {3, 6}), "The master port must be different.",
         "UnitEdit"},
        {"master unticked", "enabled", fill("5", "2", "1", 0, {5, 6}), "Master port must be checked.",
         "UnitPortEdit"},
        {"one member", "enabled", fill("5", "1", "5", 0, {5}), "You must choose at least two members.",
         nullptr},
        {"nine members", "enabled", fill("5", "1", "5", 0, {5, 6, 7, 8, 9, 10, 11, 12, 66}),
         "The trunk member can't over eight.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StackModeText = c.mode;
        // Get reloads the table and clears the editor before each case fills it.
        W->BT_GetClick(W);
        Agent.clearLog();
        c.fill(W);
        {
            BoxRecorder boxes;
            boxes.Expect(c.text);
            W->BT_Set->Click();
        }
        // A refusal sends no PDU at all.
        EXPECT_TRUE(Agent.log().empty());
        // Focus arrives through a message, so it is polled. The failure text names the control
        // that holds the focus instead.
        if (c.focus) {
            EXPECT_TRUE(PumpUntil([&] {
                return W->ActiveControl() && W->ActiveControl()->Name() == c.focus;
            })) << (W->ActiveControl() ? W->ActiveControl()->Name() : "no control");
        }
        if (std::string(c.name) == "index out of range") {
            EXPECT_EQ(W->ED_Index->Text(), "33") << "kept";
        }
    }
    // The ninth box in port order is unticked again.
    EXPECT_FALSE(W->MemberPorts->PortBoxes()[65]->Checked());
    // Eight boxes remain ticked, ports 5 to 12.
    EXPECT_EQ(W->MemberPorts->CountCheckedPorts(), 8);
}

TEST_F(PortTrunk, AddWritesTheGroupWithMasterFromUnitAndPort) {
    // Both stacking modes go through the same Add. Unit 2, port 1 becomes 65, and unit 2, port 2
    // becomes 66.
    for (const char* mode : {"enabled", "disabled"}) {
        SCOPED_TRACE(mode);
        StackModeText = mode;
        W->BT_GetClick(W);
        Agent.clearLog();
        const bool stacked = std::string(mode) == "enabled";
        W->ED_Index->SetText(stacked ? "5" : "6");
        W->UnitEdit->SetText("2");
        W->UnitPortEdit->SetText(stacked ? "1" : "2");
        W->Combo_Type->SetItemIndex(1); // lacp
        // Without stacking the member limits do not apply: one member is enough.
        if (stacked)
            Tick({65, 66});
        else
            Tick({66});
        W->BT_Set->Click();
        const auto sets = Sets();
        ASSERT_EQ(sets.size(), 1u);
        const std::string i = stacked ? ".5" : ".6";
        // Add writes master, member list, type and row status in that order, and column 5 is not
        // sent.
        ASSERT_EQ(sets[0].varbinds.size(), 4u);
        EXPECT_EQ(Oid(sets[0], 0), Trunk + ".3" + i);
        EXPECT_EQ(sets[0].varbinds[0].value, Value::Integer(stacked ? 65 : 66));
        EXPECT_EQ(Oid(sets[0], 1), Trunk + ".4" + i);
        EXPECT_EQ(sets[0].varbinds[1].value, Value::OctetString(stacked ? Ports({65, 66}) : Ports({66})));
        EXPECT_EQ(Oid(sets[0], 2), Trunk + ".6" + i);
        // Type index 1 goes out as 3.
        EXPECT_EQ(sets[0].varbinds[2].value, Value::Integer(3));
        EXPECT_EQ(Oid(sets[0], 3), Trunk + ".7" + i);
        // 4 is the RowStatus value createAndGo.
        EXPECT_EQ(sets[0].varbinds[3].value, Value::Integer(4));
        EXPECT_EQ(sets[0].community, "private");
        EXPECT_EQ(Agent.log().back().type, PduType::GetNext) << "read again";
    }
    // Two groups read at the start plus one per Add gives four rows.
    EXPECT_EQ(W->LV_PortTrunk->Items()->Count(), 4);
}

TEST_F(PortTrunk, SetWritesTheSelectedGroupWithTheChosenState) {
    vcl::testing::ClickListItem(W->LV_PortTrunk, 0);
    W->ComboBox1->SetItemIndex(1); // disable
    W->SetBtn->Click();
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 4u);
    EXPECT_EQ(Oid(sets[0], 0), Trunk + ".3.1");
    // The master is sent again as read (3). State index 1 is written as 2 in column 7, after the
    // two other columns.
    EXPECT_EQ(sets[0].varbinds[0].value, Value::Integer(3));
    EXPECT_EQ(Oid(sets[0], 3), Trunk + ".7.1");
    EXPECT_EQ(sets[0].varbinds[3].value, Value::Integer(2));

    // Without a selected group nothing is written, whatever the index edit holds.
    Agent.clearLog();
    // The read after the SET left no group selected, so both buttons refuse even with a valid
    // index, unit and port typed.
    W->ED_Index->SetText("1");
    W->UnitEdit->SetText("1");
    W->UnitPortEdit->SetText("3");
    {
        BoxRecorder boxes;
        boxes.Expect("Please select trunk group.").Expect("Please select trunk group.");
        W->SetBtn->Click();
        W->BT_Delete->Click();
    }
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(PortTrunk, DeleteSendsTheStateAloneAndPutsTheMarksBack) {
    vcl::testing::ClickListItem(W->LV_PortTrunk, 1);
    // Delete sends only column 7 of group 2, with 6 (destroy).
    W->BT_Delete->Click();
    ASSERT_EQ(Sets().size(), 1u);
    ASSERT_EQ(Sets()[0].varbinds.size(), 1u);
    EXPECT_EQ(Oid(Sets()[0]), Trunk + ".7.2");
    EXPECT_EQ(Sets()[0].varbinds[0].value, Value::Integer(6));
    EXPECT_EQ(W->LV_PortTrunk->Items()->Count(), 1);
    // Entries 1, 2 and 4 of the request's variable list must be writable again after Delete has
    // sent the state alone.
    const std::vector<uint32_t> writable = {1, 2, 4};
    for (int v : writable)
        EXPECT_EQ(W->Request->Request.VarList.GetVar(v)->Access, uint32_t(readwrite)) << v;

    // A write that raises: the marks are back all the same.
    vcl::testing::ClickListItem(W->LV_PortTrunk, 0);
    // The hook throws before the SET goes out. The exception text lands in the status bar, and the
    // marks are still restored.
    W->Request->BeforeSetHook = [] { throw Exception("cannot send"); };
    Agent.clearLog();
    W->BT_Delete->Click();
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(W->StatusBar1->Panels()->Items(0)->Text(), "cannot send");
    for (int v : writable)
        EXPECT_EQ(W->Request->Request.VarList.GetVar(v)->Access, uint32_t(readwrite)) << v;
    EXPECT_TRUE(W->BT_Set->Enabled());
}

TEST_F(PortTrunk, CloseFreesTheWindow) {
    W->Hide();
    TComponentRef<TForm> window(W);
    Window.release();
    vcl::testing::ModalDriver modal;
    modal.Then([](TForm* f) { static_cast<TPortTrunkForm*>(f)->BT_Close->Click(); });
    window.Get()->ShowModal();
    EXPECT_TRUE(PumpUntil([&] { return window.Get() == nullptr; }));
    if (TForm* left = window.Get()) delete left;
}

TEST_F(PortTrunk, UnitAndPortTakeDigitsOnly) {
    ResetBeepCount();
    // Beeps are counted with the sound switched off, and the saved sound is put back at the end.
    const BeepSound saved = SetBeepSound(nullptr);
    // The 'a' is dropped with one beep, and the digit stays.
    vcl::testing::TypeText(W->UnitEdit, "1a");
    EXPECT_EQ(W->UnitEdit->Text(), "1");
    EXPECT_EQ(BeepCount(), 1);
    SetBeepSound(saved);
}

} // namespace
