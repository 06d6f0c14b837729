// The feature-window frame against the test agent: the read gate and its
// flag, Stop then Refresh, the write descriptions (exact PDUs), set-then-reread,
// the handler guard, port pages, the sample counter and the close sequence
// with a walk still out.
#include "forms/FeatureFrame.h"
#include "forms/RowTransformRequest.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvOptionList.h"
#include "platform/SysUtils.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace vqrtest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Column n of row v lives at Entry + ".n.v". For example, Entry + ".2.10" is row 10's name.
const std::string Entry = "1.3.6.1.4.1.99.40.1.1";

// Both lists end with a {0, nullptr} entry. ShortRows keeps only values 1, 4 and 6, so createAndGo
// (4) is the fourth item in FullRows but the second in ShortRows.
const KvOptionDef FullRows[] = {{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                {0, nullptr}};
const KvOptionDef ShortRows[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
KvOptionList FullStatus(FullRows, KvOptionList::vtInteger, 0);
KvOptionList ShortStatus(ShortRows, KvOptionList::vtInteger, 0);

// The column order matches Build's bindings: 0 key, 1 name, 2 ports, 3 status. The key is
// notaccess, so a SET carries it only as the row index. The definitions differ from ShortDefs only
// in the status option list.
const KvSNMPVarDef FullDefs[] = {
    {" ", "ID", guage, notaccess},
    {"1.3.6.1.4.1.99.40.1.1.2", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.40.1.1.3", "Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.99.40.1.1.4", "Status", integer, readwrite, &FullStatus},
    {nullptr, nullptr, 0, 0},
};
const KvSNMPVarDef ShortDefs[] = {
    {" ", "ID", guage, notaccess},
    {"1.3.6.1.4.1.99.40.1.1.2", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.40.1.1.3", "Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.99.40.1.1.4", "Status", integer, readwrite, &ShortStatus},
    {nullptr, nullptr, 0, 0},
};

// A window with what the frame serves: list, key edit, name edit, hidden
// status combo, a port page, a counter and a one-panel status bar.
class TTestWindow : public TForm {
public:
    // The frame is built with this window. It is given the one-panel bar, where the tests read
    // reports from Panels()->Items(0).
    explicit TTestWindow(TComponent* owner) : TForm(owner), Frame(this) {
        SetClientWidth(600);
        SetClientHeight(420);
        List = new TListView(this);
        List->SetParent(this);
        List->SetBounds(0, 0, 600, 150);
        Key = new TEdit(this);
        Key->SetParent(this);
        Key->SetBounds(8, 160, 80, 21);
        Name = new TEdit(this);
        Name->SetParent(this);
        Name->SetBounds(100, 160, 120, 21);
        Status = new TComboBox(this);
        Status->SetParent(this);
        Status->SetVisible(false);
        Counter = new TStaticText(this);
        Counter->SetParent(this);
        Counter->SetBounds(240, 160, 40, 17);
        Pages = new TPageControl(this);
        Pages->SetParent(this);
        Pages->SetBounds(0, 190, 600, 200);
        Bar = new TStatusBar(this);
        Bar->SetParent(this);
        Bar->Panels()->Add()->SetWidth(600);
        Frame.SetStatusBar(Bar);
    }

    // AddRequest must come first because every binding names the request. The port page is bound
    // to column 2, the status combo to column 3. UseReadFlag is applied only when flag is set, and
    // the tests show it makes ReadFinished the gate for Admit and CloseQuery.
    KvSNMPRequest2Edits* Build(const KvSNMPVarDef* defs, bool flag) {
        Request = Frame.AddRequest(defs, MVT_UMV, 1);
        Request->BindListView(List, true);
        Request->BindEdits(0, "%i", Key);
        Request->BindEdits(1, "%s", Name);
        Request->BindComboBox(3, Status);
        Ports = Frame.AddPortPage("Member Ports", Pages, Request, 2);
        Frame.ReportTo(Request);
        Frame.BindSampleCounter(List, Counter);
        if (flag) Frame.UseReadFlag(Request);
        return Request;
    }

    TFeatureFrame Frame;
    TListView* List;
    TEdit* Key;
    TEdit* Name;
    TComboBox* Status;
    TStaticText* Counter;
    TPageControl* Pages;
    TStatusBar* Bar;
    // Stays null until Build runs.
    KvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* Ports = nullptr;
};

class FrameTest : public ::testing::Test {
protected:
    // Before the agent starts it holds rows 1, 10 and 20. Each row has name "vlanN", 96 zero bytes
    // of ports and status 1. Column 4 is declared as the row status, so created and destroyed rows
    // appear in later walks. The title is the caption tests expect on boxes.
    void SetUp() override {
        Application->SetTitle("VQR-7480-52P");
        for (int v : {1, 10, 20}) {
            Agent.set(Entry + ".2." + std::to_string(v), Value::OctetString("vlan" + std::to_string(v)));
            Agent.set(Entry + ".3." + std::to_string(v), Value::OctetString(std::string(96, '\0')));
            Agent.set(Entry + ".4." + std::to_string(v), Value::Integer(1));
        }
        Agent.declareRowStatus(Entry, 4);
        Agent.start();
        kvtest::UseV1Defaults(100);
        DefaultSNMPSettings.Security.Version = 1;
        DefaultSNMPSettings.Device.Port = Agent.port();
        StackModeText = "disabled";
        Window.reset(Create<TTestWindow>(Application));
        W = static_cast<TTestWindow*>(Window.get());
        W->Show();
    }
    // StackModeText is a global, so it is cleared to keep it from reaching later tests.
    void TearDown() override { StackModeText.clear(); }

    // Pumps messages until the request is no longer busy. The result is false if PumpUntil gave up
    // first.
    bool ReadDone() {
        return PumpUntil([&] { return !TFeatureFrame::IsBusy(W->Request); });
    }
    // The agent's SET PDUs in the order received.
    std::vector<ReceivedPdu> Sets() const { return Agent.log(PduType::Set); }
    static std::string OidOf(const ReceivedPdu& p, size_t i) { return formatOid(p.varbinds.at(i).oid); }

    TestAgent Agent;
    kvtest::FormPtr Window;
    TTestWindow* W = nullptr;
};

// Leading hex digits are read up to the first non-hex character, so "0A:3B" gives 10 and "ff ff"
// gives 255. No digits gives 0. "fffffffffffffffff" has 17 digits and stays at INT64_MAX.
TEST(FrameHelpers, HexPrefixToInt) {
    const struct {
        const char* text;
        int64_t value;
    } cases[] = {
        {"", 0},
        {"zz", 0},
        {"1F", 31},
        {"1f", 31},
        {"0A:3B", 10},
        {"ff ff", 255},
        {"7fffffffffffffff", INT64_MAX},
        {"fffffffffffffffff", INT64_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexPrefixToInt(c.text), c.value) << c.text;
}

// The caption is the title, ": ", AgentIpText, then " (Add)" or " (Edit)" by the flag. The global
// is cleared afterwards.
TEST(FrameHelpers, RowEditorCaption) {
    AgentIpText = "10.90.90.90";
    EXPECT_EQ(RowEditorCaption("DNS Relay Static Table", true), "DNS Relay Static Table: 10.90.90.90 (Add)");
    EXPECT_EQ(RowEditorCaption("IP Control Table", false), "IP Control Table: 10.90.90.90 (Edit)");
    AgentIpText.clear();
}

// While the flagged read is out, Admit with a message shows that message and refuses. CloseQuery
// shows the same box and refuses. Admit with "" refuses without a box. Once the read is done all
// three pass, and the counter shows the row count, 3.
TEST_F(FrameTest, ReadGateRefusesWhileReadingAndFollowsTheFlag) {
    W->Build(FullDefs, true);
    W->Frame.RefuseCloseWhileReading = true;
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    EXPECT_FALSE(W->Frame.ReadFinished);
    {
        BoxRecorder boxes;
        boxes.Expect("Get data not complete").Expect("Get data not complete");
        EXPECT_FALSE(W->Frame.Admit(W->Request, "Get data not complete"));
        EXPECT_FALSE(W->Frame.CloseQuery());
        EXPECT_FALSE(W->Frame.Admit(W->Request, "")) << "silence";
    }
    ASSERT_TRUE(ReadDone());
    EXPECT_TRUE(W->Frame.ReadFinished);
    EXPECT_TRUE(W->Frame.Admit(W->Request, "Get data not complete"));
    EXPECT_TRUE(W->Frame.CloseQuery());
    EXPECT_EQ(W->List->Items()->Count(), 3);
    EXPECT_EQ(W->Counter->Caption(), "3");
}

// Every PDU is dropped, so the read ends by time-out, yet ReadFinished is still set. The default
// report puts "Get: " on the bar, and the window may close.
TEST_F(FrameTest, FailedReadSetsTheFlagAndReportsTheFailure) {
    W->Build(FullDefs, true);
    W->Frame.RefuseCloseWhileReading = true;
    Agent.faults().add(Fault::drop().always());
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    ASSERT_TRUE(PumpUntil([&] { return W->Frame.ReadFinished; }));
    EXPECT_NE(W->Bar->Panels()->Items(0)->Text().find("Get: "), std::string::npos)
        << "the default report: " << W->Bar->Panels()->Items(0)->Text();
    EXPECT_TRUE(W->Frame.CloseQuery()) << "closable after a time-out";
}

// After Stop the walk ends at its next answer. A window without a flag of
// its own waits for it and then reads once; a window whose end-of-read
// handler sets its flag refuses until that answer is in, as while reading.
TEST_F(FrameTest, StopThenRefreshListsEachRowOnce) {
    const struct {
        const char* name;
        bool flag;
    } cases[] = {{"without a flag", false}, {"flag window", true}};
    // Each case gets a new window, and the reset deletes the previous one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window.reset(Create<TTestWindow>(Application));
        W = static_cast<TTestWindow*>(Window.get());
        W->Show();
        W->Build(FullDefs, c.flag);
        // Slow answers keep the walk out when Stop comes.
        Agent.faults().clear();
        Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(200)).on(PduType::GetNext).times(2));
        ASSERT_TRUE(W->Frame.StartRead(W->Request));
        // Stop does not end the walk at once. The request stays busy until its next answer.
        W->Frame.Stop(W->Request);
        EXPECT_TRUE(TFeatureFrame::IsBusy(W->Request));
        if (c.flag) {
            BoxRecorder boxes;
            boxes.Expect("Get data not complete");
            EXPECT_FALSE(W->Frame.Admit(W->Request, "Get data not complete"));
            EXPECT_FALSE(W->Frame.Admit(W->Request, "")) << "silence";
            ASSERT_TRUE(PumpUntil([&] { return W->Frame.ReadFinished; }));
        }
        // In the case without a flag nothing has pumped since Stop, so Admit itself must wait out
        // the stopped walk before passing.
        ASSERT_TRUE(W->Frame.Admit(W->Request, "Get data not complete")) << "the stopped walk is over";
        EXPECT_FALSE(TFeatureFrame::IsBusy(W->Request));
        ASSERT_TRUE(W->Frame.StartRead(W->Request));
        ASSERT_TRUE(ReadDone());
        // Three rows, not six: the stopped walk added none after the restart.
        ASSERT_EQ(W->List->Items()->Count(), 3);
        EXPECT_EQ(W->List->Items()->Item(0)->Caption(), "1");
        EXPECT_EQ(W->List->Items()->Item(2)->Caption(), "20");
    }
}

// Without a flag the refusal follows IsBusy, and the message is whichever text the caller passes.
TEST_F(FrameTest, BusyRefusalWithoutAFlag) {
    W->Build(FullDefs, false);
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(100)).on(PduType::GetNext));
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    {
        BoxRecorder boxes;
        boxes.Expect("Refresh Not Complete");
        EXPECT_FALSE(W->Frame.Admit(W->Request, "Refresh Not Complete"));
    }
    ASSERT_TRUE(ReadDone());
    EXPECT_TRUE(W->Frame.Admit(W->Request, "Refresh Not Complete"));
}

// Create picks createAndGo by its value in either status list; delete sends
// the status alone; the edit writes one column per SET.
TEST_F(FrameTest, WriteSequencesSendExactlyTheirColumns) {
    // Both status lists are run so that createAndGo is found by its value 4 although its item
    // position differs.
    for (const KvSNMPVarDef* defs : {FullDefs, ShortDefs}) {
        SCOPED_TRACE(defs == FullDefs ? "full list" : "short list");
        Agent.clearLog();
        Window.reset(Create<TTestWindow>(Application));
        W = static_cast<TTestWindow*>(Window.get());
        W->Show();
        W->Build(defs, true);
        ASSERT_TRUE(W->Frame.StartRead(W->Request));
        ASSERT_TRUE(ReadDone());

        W->Key->SetText("30");
        W->Name->SetText("lab");
        // Column 3 takes createAndGo from the Status combo. LeaveOut({2}) drops ports, so the SET
        // carries name and status for index 30 in one PDU, while the key only forms the index.
        ASSERT_TRUE(
            W->Frame.Guard([&] { W->Frame.Write(W->Request, TWrite::Create(3, W->Status).LeaveOut({2})); }));
        ASSERT_TRUE(ReadDone());
        ASSERT_EQ(Sets().size(), 1u);
        const ReceivedPdu create = Sets()[0];
        ASSERT_EQ(create.varbinds.size(), 2u);
        EXPECT_EQ(OidOf(create, 0), Entry + ".2.30");
        EXPECT_EQ(OidOf(create, 1), Entry + ".4.30");
        EXPECT_EQ(create.varbinds[1].value, Value::Integer(4));
        EXPECT_EQ(create.community, "private");
        EXPECT_EQ(W->List->Items()->Count(), 4);
        // The invalid bit is the leave-out mark, and every column must have it cleared after the
        // write.
        for (int i = 0; i < W->Request->Request.VarList.GetCount(); ++i)
            EXPECT_EQ(W->Request->Request.VarList.GetVar(i)->Access & invalid, 0u) << "marks put back";

        // Row 30 is item 3, after rows 1, 10 and 20.
        W->List->SetSelected(W->List->Items()->Item(3));
        ASSERT_TRUE(W->Frame.Guard([&] { W->Frame.Write(W->Request, TWrite::Delete(3, W->Status)); }));
        ASSERT_TRUE(ReadDone());
        ASSERT_EQ(Sets().size(), 2u);
        const ReceivedPdu del = Sets()[1];
        ASSERT_EQ(del.varbinds.size(), 1u);
        EXPECT_EQ(OidOf(del, 0), Entry + ".4.30");
        EXPECT_EQ(del.varbinds[0].value, Value::Integer(6));
        EXPECT_EQ(W->List->Items()->Count(), 3);

        W->List->SetSelected(W->List->Items()->Item(1));
        W->Name->SetText("office");
        // One SET per column in the given order, ports first then name, for row 10. The ports
        // value is still the 96 zero bytes read earlier.
        ASSERT_TRUE(W->Frame.Guard([&] { W->Frame.Write(W->Request, TWrite::EachColumn({2, 1})); }));
        ASSERT_TRUE(ReadDone());
        ASSERT_EQ(Sets().size(), 4u);
        EXPECT_EQ(Sets()[2].varbinds.size(), 1u);
        EXPECT_EQ(OidOf(Sets()[2], 0), Entry + ".3.10");
        EXPECT_EQ(Sets()[2].varbinds[0].value, Value::OctetString(std::string(96, '\0')));
        EXPECT_EQ(OidOf(Sets()[3], 0), Entry + ".2.10");
        EXPECT_EQ(Sets()[3].varbinds[0].value, Value::OctetString("office"));
    }
}

TEST_F(FrameTest, GuardPutsMarksBackAndShowsTheMessage) {
    W->Build(FullDefs, true);
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    ASSERT_TRUE(ReadDone());
    W->Key->SetText("30");
    // Emptying the combo leaves Create without a createAndGo item. Guard catches the error,
    // returns false and puts its message on the bar, no SET goes out, and ReadFinished keeps its
    // value.
    W->Status->Items()->Clear(); // no createAndGo item to pick
    EXPECT_FALSE(
        W->Frame.Guard([&] { W->Frame.Write(W->Request, TWrite::Create(3, W->Status).LeaveOut({1})); }));
    EXPECT_TRUE(W->Frame.ReadFinished);
    EXPECT_EQ(W->Bar->Panels()->Items(0)->Text(), "No row status 4 for Status");
    EXPECT_TRUE(Sets().empty());

    // A write that raises with marks set: they are back afterwards.
    W->Request->BeforeSetHook = [] { throw Exception("bad value"); };
    EXPECT_FALSE(W->Frame.Guard([&] { W->Frame.Write(W->Request, TWrite::Settings().LeaveOut({1, 2})); }));
    EXPECT_EQ(W->Bar->Panels()->Items(0)->Text(), "bad value");
    for (int i = 0; i < W->Request->Request.VarList.GetCount(); ++i)
        EXPECT_EQ(W->Request->Request.VarList.GetVar(i)->Access & invalid, 0u);
    EXPECT_TRUE(W->Frame.ReadFinished);
}

TEST_F(FrameTest, RefusedSetInAFlagWindowShowsTheBox) {
    W->Build(FullDefs, true);
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    ASSERT_TRUE(ReadDone());
    W->List->SetSelected(W->List->Items()->Item(0));
    // The agent answers the SET with an error. The box it leads to may have any text, and its
    // caption is the application title.
    Agent.faults().add(Fault::error(4, 1).on(PduType::Set));
    BoxRecorder boxes;
    boxes.ExpectContaining("");
    ASSERT_TRUE(W->Frame.Guard([&] { W->Frame.Write(W->Request, TWrite::EachColumn({1})); }));
    // The box comes only when the SET's answer arrives, so messages are pumped until it has been
    // shown.
    ASSERT_TRUE(PumpUntil([&] { return boxes.AllShown() && !TFeatureFrame::IsBusy(W->Request); }));
    EXPECT_EQ(boxes.Seen.at(0).Caption, "VQR-7480-52P");
}

// What a write's description leaves out, whether it waits for the answer and
// the request's mode afterwards; a write with nothing left sends nothing.
TEST_F(FrameTest, WriteDescriptionsSendWhatTheySay) {
    W->Build(FullDefs, false);
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    ASSERT_TRUE(ReadDone());
    // Each write must leave the request in this mode, including Blocked and Unawaited.
    const uint8_t asyncMode = W->Request->Mode;
    struct Case {
        const char* name;
        TWrite write;
        std::vector<std::string> carried; // empty: no SET at all
        bool outWhenReturned;
    };
    // Also hands the write's mark guard to a callback. Marking column 2 drops ports, so with
    // LeaveOut({3}) only the name .2.10 is carried.
    const auto leaveOutPorts = [](TAccessMarkGuard& marks) { marks.Mark(2); };
    const Case cases[] = {
        {"the window's own marks",
         TWrite::Settings().LeaveOut({3}).NoRead().Also(leaveOutPorts),
         {".2.10"},
         false},
        {"nothing left to write", TWrite::Settings().LeaveOut({1, 2, 3}).NoRead(), {}, false},
        {"blocking", TWrite::Settings().LeaveOut({2, 3}).NoRead().Blocked(), {".2.10"}, false},
        {"not awaited", TWrite::Settings().LeaveOut({2, 3}).NoRead().Unawaited(), {".2.10"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        W->List->SetSelected(W->List->Items()->Item(1));
        Agent.clearLog();
        ASSERT_TRUE(W->Frame.Guard([&] { W->Frame.Write(W->Request, c.write); }));
        // Only Unawaited returns with the SET still out, and Blocked returns after its answer.
        EXPECT_EQ(TFeatureFrame::IsBusy(W->Request), c.outWhenReturned);
        EXPECT_EQ(W->Request->Mode, asyncMode);
        ASSERT_TRUE(ReadDone());
        Application->ProcessMessages();
        if (c.carried.empty()) {
            EXPECT_TRUE(Sets().empty());
        } else {
            ASSERT_EQ(Sets().size(), 1u);
            ASSERT_EQ(Sets()[0].varbinds.size(), c.carried.size());
            for (size_t i = 0; i < c.carried.size(); ++i)
                EXPECT_EQ(OidOf(Sets()[0], i), Entry + c.carried[i]);
        }
        // Every case uses NoRead, so no GetNext may follow.
        EXPECT_TRUE(Agent.log(PduType::GetNext).empty());
        for (int i = 0; i < W->Request->Request.VarList.GetCount(); ++i)
            EXPECT_EQ(W->Request->Request.VarList.GetVar(i)->Access & invalid, 0u) << "marks put back";
    }
}

TEST_F(FrameTest, ReadIfSentWaitsForTheAnswerThenReadsOnce) {
    W->Build(FullDefs, false);
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    ASSERT_TRUE(ReadDone());
    W->List->SetSelected(W->List->Items()->Item(2));
    W->Name->SetText("voice");
    Agent.clearLog();
    // ReadIfSent starts the read only once the SET is answered, so the log holds the SET first and
    // then the GetNext.
    ASSERT_TRUE(W->Frame.Write(W->Request, TWrite::Settings().ReadIfSent()));
    ASSERT_TRUE(Agent.waitForPdus(2, std::chrono::seconds(2)));
    const auto log = Agent.log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].type, PduType::Set);
    EXPECT_EQ(log[1].type, PduType::GetNext) << "the read starts once the SET is answered";
    ASSERT_TRUE(ReadDone());
    EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
    EXPECT_EQ(W->List->Items()->Item(2)->SubItems()->Strings(0), "voice");
}

// A write left to its answer gives the flag back once the answer is in,
// read again or not; one that keeps the flag leaves it as it stands. The
// flag is looked at directly, as a window's own poll or refresh does.
TEST_F(FrameTest, AWriteLeftToItsAnswerGivesTheFlagBack) {
    // The SET is delayed 50 ms, so flagWhileOut is ReadFinished just after Guard returns. Only
    // KeepsFlag leaves it true, since the earlier read set it. A refused SET is not followed by a
    // read.
    const struct {
        const char* name;
        TWrite write;
        bool refused;
        bool flagWhileOut;
        bool reread;
    } cases[] = {
        {"re-read after success", TWrite::Settings().RereadOnSuccess(), false, false, true},
        {"refused, nothing read", TWrite::Settings().RereadOnSuccess(), true, false, false},
        {"not awaited", TWrite::Settings().NoRead().Unawaited(), false, false, false},
        {"flag kept", TWrite::Settings().RereadOnSuccess().KeepsFlag(), false, true, true},
    };
    W->Build(FullDefs, true);
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    ASSERT_TRUE(ReadDone());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Agent.faults().clear();
        Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(50)).on(PduType::Set));
        if (c.refused) Agent.faults().add(Fault::error(4, 1).on(PduType::Set));
        BoxRecorder boxes;
        if (c.refused) boxes.ExpectContaining("");
        W->List->SetSelected(W->List->Items()->Item(1));
        Agent.clearLog();
        ASSERT_TRUE(W->Frame.Guard([&] { W->Frame.Write(W->Request, c.write); }));
        EXPECT_EQ(W->Frame.ReadFinished, c.flagWhileOut);
        ASSERT_TRUE(PumpUntil([&] { return W->Frame.ReadFinished && !TFeatureFrame::IsBusy(W->Request); }));
        EXPECT_TRUE(boxes.AllShown());
        EXPECT_EQ(Agent.log(PduType::GetNext).empty(), !c.reread);
        EXPECT_EQ(W->List->Items()->Count(), 3);
    }
}

// What the user types and the constraint refuses comes back to what the
// window showed last: the selected row's key, or the empty text the window
// put there, never a text typed before either.
TEST_F(FrameTest, ARefusedKeyComesBackToWhatTheWindowShowedLast) {
    W->Build(FullDefs, true);
    // Rebinds the key edit with a constrained format. The refusal box checked below names the
    // range 2 to 4094.
    W->Request->BindEdits(0, "%i{n2x4094l4}", W->Key);
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    ASSERT_TRUE(ReadDone());
    // Focus changes need the window active.
    ASSERT_TRUE(vcl::WaitUntil([&] { return W->Active(); }));
    // Moving focus to Name makes the key edit's exit check run. The pumps deliver the focus
    // messages.
    const auto typeAndLeave = [&](const std::string& text) {
        W->Key->SetFocus();
        ASSERT_TRUE(vcl::WaitUntil([&] { return W->Key->Focused(); }));
        W->Key->SetText(text);
        W->Name->SetFocus();
        for (int i = 0; i < 5; ++i)
            Application->ProcessMessages();
    };
    // This "300" is the earlier text that neither case may restore.
    typeAndLeave("300"); // accepted: the last good text until the window shows another
    const struct {
        const char* name;
        std::function<void()> show;
        const char* restored;
    } cases[] = {
        {"a selected row", [&] { vcl::testing::ClickListItem(W->List, 1); }, "10"},
        {"emptied by the window", [&] { W->Frame.EmptyEdits({W->Key}); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        BoxRecorder boxes;
        boxes.ExpectContaining("between 2 and 4094");
        typeAndLeave("5000");
        EXPECT_TRUE(boxes.AllShown());
        EXPECT_EQ(W->Key->Text(), c.restored);
    }
}

// Close stops, waits for and deletes one request after the other: a second
// request's walk goes on while the first is waited for.
TEST_F(FrameTest, CloseWindsTheRequestsDownOneAfterTheOther) {
    // Only the first GetNext is delayed, and that is the first request's, since it starts first.
    // Close stops and waits on that request while the second walks all three rows and its end.
    // That makes four GetNexts from the second and one from the first, five in all.
    W->Build(FullDefs, false);
    KvSNMPRequest2Edits* second = W->Frame.AddRequest(FullDefs, MVT_UMV, 1);
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(100)).on(PduType::GetNext).times(1));
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    ASSERT_TRUE(W->Frame.StartRead(second));
    ASSERT_TRUE(Agent.waitForPdus(2, std::chrono::seconds(2)));
    W->Frame.Close(W->List);
    // Four steps of the second walk (three rows and its end), one of the first.
    EXPECT_EQ(Agent.log(PduType::GetNext).size(), 5u);
}

TEST_F(FrameTest, PortPageIsBoundToItsColumnAndReleasedAtClose) {
    // 96 bytes give 768 boxes, one bit each from the top of the byte. 0x80 in byte 0 checks box 0,
    // and 0x40 in byte 66 checks box 66*8+1 = 529.
    Agent.set(Entry + ".3.10", Value::OctetString(std::string("\x80\x00", 2) + std::string(64, '\0') +
                                                  std::string("\x40", 1) + std::string(29, '\0')));
    W->Build(FullDefs, true);
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    ASSERT_TRUE(ReadDone());
    W->List->SetSelected(W->List->Items()->Item(1));
    const std::vector<TCheckBox*> boxes = W->Ports->PortBoxes();
    ASSERT_EQ(boxes.size(), 768u);
    EXPECT_TRUE(boxes[0]->Checked());
    EXPECT_TRUE(boxes[66 * 8 + 1]->Checked()) << "unit 9 port 19";
    EXPECT_EQ(W->Ports->CountCheckedPorts(), 2);
    EXPECT_EQ(W->Pages->PageCount(), 1);
    EXPECT_EQ(W->Pages->Pages(0)->Caption(), "Member Ports");
    // Clears every box on every port page.
    W->Frame.UncheckPortPages();
    EXPECT_EQ(W->Ports->CountCheckedPorts(), 0);
    W->Frame.Close(W->List);
    EXPECT_TRUE(W->Frame.PortPages().empty());
}

// A window destroyed without its close step: the selector's two lists are
// freed with it all the same.
TEST_F(FrameTest, PortPageListsAreFreedWhenTheWindowGoesWithoutClose) {
    // Sets a flag owned by the test when deleted, so freeing can be observed.
    class TWatchedList : public TList {
    public:
        explicit TWatchedList(bool& freed) : FFreed(freed) {}
        ~TWatchedList() override { FFreed = true; }

    private:
        bool& FFreed;
    };
    W->Build(FullDefs, true);
    bool boxesFreed = false;
    bool sheetsFreed = false;
    // The selector's two lists are swapped for watched ones. Destroying the window without Close
    // must still delete both.
    auto* boxes = new TWatchedList(boxesFreed);
    for (int i = 0; i < W->Ports->PortBoxList->Count(); ++i)
        boxes->Add(W->Ports->PortBoxList->Items(i));
    delete W->Ports->PortBoxList;
    W->Ports->PortBoxList = boxes;
    auto* sheets = new TWatchedList(sheetsFreed);
    delete W->Ports->TabSheetList;
    W->Ports->TabSheetList = sheets;
    Window.reset();
    EXPECT_TRUE(boxesFreed);
    EXPECT_TRUE(sheetsFreed);
}

TEST_F(FrameTest, DialogsAreFreedAtCloseWithTheirGlobal) {
    // Static so its address can be given to AdoptDialog. Close must free the dialog and null this
    // global. TComponentRef reads false once the form is destroyed.
    static TForm* Editor = nullptr;
    Editor = Create<TForm>(W);
    TComponentRef<TForm> editor(Editor);
    W->Frame.AdoptDialog(Editor, &Editor);
    W->Frame.Close();
    EXPECT_EQ(Editor, nullptr);
    EXPECT_FALSE(editor);
}

// Three GetNexts are delayed, so Close finds the walk still out. After it, Closing() is true, and
// Guard refuses without running its callback. Late answers are pumped after the window is gone.
TEST_F(FrameTest, CloseMidWalkStopsWaitsAndIgnoresClicks) {
    W->Build(FullDefs, true);
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(150)).on(PduType::GetNext).times(3));
    ASSERT_TRUE(W->Frame.StartRead(W->Request));
    W->Frame.Close(W->List);
    EXPECT_TRUE(W->Frame.Closing());
    bool ran = false;
    EXPECT_FALSE(W->Frame.Guard([&] { ran = true; }));
    EXPECT_FALSE(ran) << "a closing window ignores clicks";
    EXPECT_FALSE(W->Frame.Admit(W->Request, "Get data not complete"));
    Window.reset();
    // Late answers reach nothing.
    Application->ProcessMessages();
}

TEST_F(FrameTest, RowTransformRewritesBeforeTheRowIsListed) {
    class TUpper : public TRowTransformRequest {
    public:
        using TRowTransformRequest::TRowTransformRequest;

    protected:
        // Upper-cases column 1 in place before the row is listed, so "vlan10" is listed as
        // "VLAN10". The unsigned char cast keeps toupper's argument in range.
        void TransformRow() override {
            std::string& name = Request.VarList.GetVar(1)->Value;
            for (char& c : name)
                c = char(toupper(static_cast<unsigned char>(c)));
        }
    };
    TUpper* request = W->Frame.AddRequest<TUpper>(FullDefs, MVT_UMV, 1);
    request->BindListView(W->List, true);
    ASSERT_TRUE(W->Frame.StartRead(request));
    ASSERT_TRUE(PumpUntil([&] { return !TFeatureFrame::IsBusy(request); }));
    ASSERT_EQ(W->List->Items()->Count(), 3);
    EXPECT_EQ(W->List->Items()->Item(1)->SubItems()->Strings(0), "VLAN10");
}

} // namespace
