// The pieces the settings windows share, against the test agent: ordered
// writes (one Set per step, skipped when empty, ended by the first refusal,
// synchronous and asynchronous), Set Checked of the ticked values, the
// settings layout, and the DateAndTime check.
#include "forms/DateAndTimeCheck.h"
#include "forms/FeatureFrame.h"
#include "forms/SettingsForm.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vqrtest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Base OID of the made-up group. Carried strips it from each binding.
const std::string Group = "1.3.6.1.4.1.99.41.1";

// The variables are indexed 0 to 3 in the Write steps. Uptime is read-only, and the null row ends
// the table.
const KvSNMPVarDef Defs[] = {
    {"1.3.6.1.4.1.99.41.1.1", "State", integer, readwrite},
    {"1.3.6.1.4.1.99.41.1.2", "Port", integer, readwrite},
    {"1.3.6.1.4.1.99.41.1.3", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.41.1.4", "Uptime", integer, readonly},
    {nullptr, nullptr, 0, 0},
};

// A test window built row by row through TSettingsShape. State and Port have tick boxes, Name has
// none, and Uptime is shown as text only.
class TSettingsWindow : public TForm {
public:
    explicit TSettingsWindow(TComponent* owner) : TForm(owner), Frame(this), Shape(this) {
        Shape.BeginGroup("GroupBox1", "Server");
        StateBox = Shape.RowBox("CheckBox1", "State");
        State = Shape.RowEdit("StateEdit", 60);
        PortBox = Shape.RowBox("CheckBox2", "Port");
        Port = Shape.RowEdit("PortEdit", 60);
        Shape.RowCaption("Label1", "Name");
        Name = Shape.RowEdit("NameEdit");
        Shape.BeginGroup("GroupBox2", "Information");
        Shape.RowCaption("Label2", "Uptime");
        Uptime = Shape.RowText("UptimeText");
        // Finish returns the buttons in the order given and fills Bar. The frame is pointed at Bar
        // only after Bar exists.
        Buttons = Shape.Finish(
            {{"GetButton", "Refresh"}, {"SetButton", "Set Checked"}, {"CloseButton", "Close"}}, &Bar);
        Frame.SetStatusBar(Bar);
    }
    // Building is kept apart from construction, so the mode of each test parameter is set on the
    // request before anything is bound. Only the first three variables get edits.
    KvSNMPRequest2Edits* Build(uint8_t mode) {
        Request = Frame.AddRequest(Defs, SVT_SV, 0);
        Request->Mode = mode;
        Request->BindEdits(0, "%i", State);
        Request->BindEdits(1, "%i", Port);
        Request->BindEdits(2, "%s", Name);
        Frame.ReportTo(Request);
        // Tying a box to a variable index lets SetChecked leave that variable out when its box is
        // not ticked or not enabled.
        Shape.BindBox(0, StateBox);
        Shape.BindBox(1, PortBox);
        return Request;
    }

    TFeatureFrame Frame;
    TSettingsShape Shape;
    TCheckBox* StateBox;
    TCheckBox* PortBox;
    TEdit* State;
    TEdit* Port;
    TEdit* Name;
    TStaticText* Uptime;
    std::vector<TButton*> Buttons;
    TStatusBar* Bar = nullptr;
    KvSNMPRequest2Edits* Request = nullptr;
};

// Each test runs once per request mode. Mode 0 is named Synchronous and mode 1 Asynchronous.
class SettingsWritesTest : public ::testing::TestWithParam<uint8_t> {
protected:
    void SetUp() override {
        // The library's error box takes this title as its caption, as the refusal test checks.
        Application->SetTitle("VQR-7480-52P");
        // The agent's values all differ from the edit texts set below (2 against 3, 23 against
        // 2323, sw against core). So each SET shows it carries the edits, not the switch.
        Agent.set(Group + ".1.0", Value::Integer(2));
        Agent.set(Group + ".2.0", Value::Integer(23));
        Agent.set(Group + ".3.0", Value::OctetString("sw"));
        Agent.set(Group + ".4.0", Value::Integer(7));
        Agent.start();
        kvtest::UseV1Defaults(100);
        DefaultSNMPSettings.Security.Version = 1;
        DefaultSNMPSettings.Device.Port = Agent.port();
        Window.reset(Create<TSettingsWindow>(Application));
        W = static_cast<TSettingsWindow*>(Window.get());
        W->Show();
        W->Build(GetParam());
        W->State->SetText("3");
        W->Port->SetText("2323");
        W->Name->SetText("core");
    }

    // Pumps until the request is no longer busy. In synchronous mode that holds at once.
    bool Idle() {
        return PumpUntil([&] { return !TFeatureFrame::IsBusy(W->Request); });
    }
    std::vector<ReceivedPdu> Sets() const { return Agent.log(PduType::Set); }
    // The OIDs (under the group) and values of one SET.
    static std::vector<std::string> Carried(const ReceivedPdu& p) {
        std::vector<std::string> out;
        for (const VarBind& vb : p.varbinds)
            out.push_back(formatOid(vb.oid).substr(Group.size() + 1) + "=" + vb.value.toString());
        return out;
    }
    // Writes leave variables out by setting the invalid bit in Access. After any write, no
    // variable may keep that mark.
    void ExpectMarksBack() {
        const KvSNMPVarList& list = W->Request->Request.VarList;
        for (int i = 0; i < list.GetCount(); ++i)
            EXPECT_EQ(list.GetVar(i)->Access & invalid, 0u) << "variable " << i;
    }

    TestAgent Agent;
    kvtest::FormPtr Window;
    TSettingsWindow* W = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Modes, SettingsWritesTest, ::testing::Values(uint8_t(0), uint8_t(1)),
                         [](const auto& info) { return info.param == 0 ? "Synchronous" : "Asynchronous"; });

// Step {3} holds only the read-only Uptime, so it sends nothing. The result is two SETs instead of
// three.
TEST_P(SettingsWritesTest, OrderedWritesSendEachStepAloneAndSkipEmptyOnes) {
    bool accepted = false;
    ASSERT_TRUE(W->Frame.Guard([&] {
        // The read-only Uptime alone is nothing to write: that step is skipped.
        accepted = W->Frame.Write(W->Request, TWrite::Ordered({{0}, {3}, {1, 2}}));
    }));
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(accepted);
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(Carried(sets[0]), (std::vector<std::string>{"1.0=" + Value::Integer(3).toString()}));
    EXPECT_EQ(Carried(sets[1]), (std::vector<std::string>{"2.0=" + Value::Integer(2323).toString(),
                                                          "3.0=" + Value::OctetString("core").toString()}));
    ExpectMarksBack();
    // The frame's ReadFinished flag is set once the ordered write has run.
    EXPECT_TRUE(W->Frame.ReadFinished);
}

// A mark placed by the window before the write must survive the steps. Variable 0 stays out, so
// step {0} is empty and skipped.
TEST_P(SettingsWritesTest, OrderedWritesKeepTheWindowsOwnMarks) {
    bool accepted = false;
    {
        // An unticked box left out beforehand stays out; its step is empty.
        TAccessMarkGuard marks(*W->Request);
        marks.Mark(0);
        accepted = W->Frame.Write(W->Request, TWrite::Ordered({{0}, {1}}));
    }
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(accepted);
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Carried(Sets()[0]), (std::vector<std::string>{"2.0=" + Value::Integer(2323).toString()}));
    // When the guard's scope is over, its mark is gone as well.
    ExpectMarksBack();
}

TEST_P(SettingsWritesTest, TheFirstRefusedStepEndsTheSequence) {
    // The first Set is answered with badValue, so the State step is refused.
    Agent.faults().add(Fault::error(3, 1).on(PduType::Set)); // badValue
    bool accepted = true;
    {
        BoxRecorder boxes;
        boxes.ExpectContaining("");
        ASSERT_TRUE(W->Frame.Guard([&] {
            accepted = W->Frame.Write(W->Request, TWrite::Ordered({{0}, {1}, {2}}));
        }));
        // In asynchronous mode the box appears only later, so the pump waits for both the box and
        // the end of the request.
        ASSERT_TRUE(PumpUntil([&] { return boxes.AllShown() && !TFeatureFrame::IsBusy(W->Request); }));
        EXPECT_EQ(boxes.Seen.at(0).Caption, "VQR-7480-52P") << "the library's report of the refusal";
    }
    EXPECT_FALSE(accepted);
    // Port and Name are never sent once State is refused.
    ASSERT_EQ(Sets().size(), 1u) << "nothing after the refused State";
    ExpectMarksBack();
    EXPECT_TRUE(W->Frame.ReadFinished);
}

// SendWith replaces the send of each step. Its false result at the first step ends the write, so
// it is called once and nothing reaches the agent.
TEST_P(SettingsWritesTest, ASendOfTheWindowDecidesEachStep) {
    int calls = 0;
    const bool accepted = W->Frame.Write(W->Request, TWrite::Ordered({{0}, {1}}).SendWith([&] {
        ++calls;
        return false; // the window's own check refused
    }));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Sets().empty());
}

// Name has no box, so it is carried in every case. A ticked box that is disabled counts as not
// ticked.
TEST_P(SettingsWritesTest, SetCheckedWritesOnlyTickedEnabledValues) {
    const struct {
        const char* name;
        bool stateTicked, stateEnabled, portTicked;
        std::vector<std::string> carried; // empty: nothing sent
    } cases[] = {
        {"state",
         true,
         true,
         false,
         {"1.0=" + Value::Integer(3).toString(), "3.0=" + Value::OctetString("core").toString()}},
        {"port",
         false,
         true,
         true,
         {"2.0=" + Value::Integer(2323).toString(), "3.0=" + Value::OctetString("core").toString()}},
        {"disabled box", true, false, false, {"3.0=" + Value::OctetString("core").toString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Agent.clearLog();
        W->StateBox->SetEnabled(c.stateEnabled);
        W->StateBox->SetChecked(c.stateTicked);
        W->PortBox->SetChecked(c.portTicked);
        bool sent = false;
        ASSERT_TRUE(W->Frame.Guard([&] { sent = W->Shape.SetChecked(W->Request); }));
        ASSERT_TRUE(Idle());
        EXPECT_TRUE(sent);
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Carried(Sets()[0]), c.carried);
        ExpectMarksBack();
    }
    // The window is left with the State box enabled, as Build made it.
    W->StateBox->SetEnabled(true);
}

// Once Name is read-only, the unticked boxes leave no variable for SetChecked to send. It then
// returns false.
TEST_P(SettingsWritesTest, SetCheckedWithNothingToWriteSendsNothing) {
    // The unboxed Name is left out too, so no value remains.
    W->Request->Request.VarList.GetVar(2)->Access = readonly;
    W->Shape.UntickAll();
    EXPECT_FALSE(W->Shape.AnyTicked());
    bool sent = true;
    ASSERT_TRUE(W->Frame.Guard([&] { sent = W->Shape.SetChecked(W->Request); }));
    EXPECT_FALSE(sent);
    // TickEnabled ticks every enabled box, and both boxes are enabled here.
    W->Shape.TickEnabled();
    EXPECT_TRUE(W->StateBox->Checked());
    EXPECT_TRUE(W->PortBox->Checked());
    Application->ProcessMessages();
    EXPECT_TRUE(Sets().empty());
    // The empty write still leaves no invalid mark on variable 0.
    EXPECT_EQ(W->Request->Request.VarList.GetVar(0)->Access & invalid, 0u);
}

// The groups stack without overlap, and the buttons sit below them inside the client area and
// above the status bar.
TEST(SettingsShape, RowsAndButtonsFitTheWindow) {
    kvtest::FormPtr window(Create<TSettingsWindow>(Application));
    auto* w = static_cast<TSettingsWindow*>(window.get());
    ASSERT_EQ(w->Buttons.size(), 3u);
    EXPECT_EQ(w->Buttons[0]->Caption(), "Refresh");
    EXPECT_EQ(w->Buttons[2]->Name(), "CloseButton");
    auto* second = static_cast<TControl*>(w->FindComponent("GroupBox2"));
    auto* first = static_cast<TControl*>(w->FindComponent("GroupBox1"));
    ASSERT_TRUE(first && second);
    EXPECT_GE(second->Top(), first->Top() + first->Height()) << "groups do not overlap";
    EXPECT_GE(w->Buttons[0]->Top(), second->Top() + second->Height());
    EXPECT_LE(w->Buttons[2]->Left() + w->Buttons[2]->Width(), w->ClientWidth());
    EXPECT_LE(w->Buttons[2]->Top() + w->Buttons[2]->Height(), w->ClientHeight() - w->Bar->Height());
    EXPECT_GT(w->Port->Top(), w->State->Top());
    EXPECT_LE(w->Name->Left() + w->Name->Width(), first->Width());
}

// Leap years follow the 4, 100 and 400 rule. A second of 60 is allowed as a leap second, the
// deci-second takes one digit, and the offset goes up to 14:59 with minutes below 60.
TEST(DateAndTimeCheck, RealDatesAndTimesOnly) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"2011-3-24,15:30:0.0", true},
        {"2011-3-24,15:30:0.0,-5:0", true},
        {"2011-3-24", true},
        {"2012-2-29,0:0:0.0", true},  // leap year
        {"2000-2-29,0:0:0.0", true},  // divisible by 400
        {"2011-2-29,0:0:0.0", false}, // not a leap year
        {"1900-2-29,0:0:0.0", false}, // divisible by 100 only
        {"2012-2-30,0:0:0.0", false},
        {"2011-4-31,0:0:0.0", false},
        {"2011-12-31,23:59:60.9", true}, // a leap second
        {"2011-13-1,0:0:0.0", false},
        {"2011-0-1,0:0:0.0", false},
        {"2011-1-0,0:0:0.0", false},
        {"2011-3-24,24:0:0.0", false},
        {"2011-3-24,23:60:0.0", false},
        {"2011-3-24,23:0:61.0", false},
        {"2011-3-24,23:0:0.10", false},
        {"2011-3-24,23:0:0.0,+14:59", true},
        {"2011-3-24,23:0:0.0,+15:0", false},
        {"2011-3-24,23:0:0.0,-0:60", false},
        {"2011-3-24,15:30", false},
        {"", false},
        {"2011/3/24", false},
    };
    // The check returns an optional, and only its presence is compared here.
    for (const auto& c : cases)
        EXPECT_EQ(CheckDateAndTimeText(c.text).has_value(), c.valid) << c.text;
}

} // namespace
