// Form-bound requests against the test agent: Gets and Sets in both modes,
// their status lines, message boxes and events.
#include "tests/kvsnmp/controls_fixture.h"

#include "platform/Clock.h"

#include <chrono>

using namespace ctltest;
using namespace std::chrono_literals;
using vcl::testing::BoxRecorder;

namespace {

// This fixed wall-clock moment is installed by ScopedWallClock, so the "Receive at" part of every
// expected status line is constant.
const TDateTime At = EncodeDateTime(2024, 5, 6, 12, 34, 56, 0);

// Converts an SNMP error status into the library's own text through TranslateStatus, so
// expectations follow the library's wording; the code output is discarded.
std::string Message(int32_t status) {
    int32_t code = 0;
    std::string text;
    TranslateStatus(status, code, text);
    return text;
}

// In the default asynchronous mode, Get only starts the walk and returns true with Busy set. Rows,
// AfterGet and the status line come later, and WaitIdle waits until Busy clears.
TEST_F(ControlsTest, AsynchronousWalkShowsOkWhenDone) {
    ScopedWallClock clock(At);
    StartAgent();
    auto r = TableRequest();
    r->SetStatusPanel(Bar->Panels()->Items(0));
    ASSERT_TRUE(r->Get());
    EXPECT_TRUE(r->Busy);
    EXPECT_TRUE(r->Names.empty()) << "rows arrive from the pump, not inside Get";
    ASSERT_TRUE(WaitIdle(*r));

    EXPECT_EQ(r->Names, (std::vector<std::string>{"port1", "port2", "port3"}));
    // Busy stays true through every OnGetRow, so a row handler can tell the walk is still out.
    EXPECT_EQ(r->BusyInRow, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(r->RowCount, 3);
    EXPECT_EQ(r->Steps,
              (std::vector<std::string>{"BeforeGet", "OnGetRow", "OnGetRow", "OnGetRow", "AfterGet"}));
    EXPECT_EQ(Panel(), "Get: Ok! Request:T. Receive at 12:34:56.");

    // One GETNEXT per row carrying every readable column.
    auto log = Agent.log();
    // Three rows take four GETNEXTs. The first uses the bare column OIDs and each later one starts
    // from the previous row's index (.1, .2, .3); the fourth, sent from .3, gets the answer that
    // ends the walk.
    ASSERT_EQ(log.size(), 4u);
    const char* from[] = {"", ".1", ".2", ".3"};
    for (size_t i = 0; i < log.size(); ++i) {
        EXPECT_EQ(log[i].type, PduType::GetNext);
        EXPECT_EQ(log[i].community, "public");
        ASSERT_EQ(log[i].varbinds.size(), 2u);
        EXPECT_EQ(formatOid(log[i].varbinds[0].oid), E + ".2" + from[i]);
        EXPECT_EQ(formatOid(log[i].varbinds[1].oid), E + ".3" + from[i]);
    }
}

// The same walk is run against each kind of status sink. An empty title drops the "Request:..."
// part of the line.
TEST_F(ControlsTest, StatusLineGoesToEveryKindOfOutput) {
    ScopedWallClock clock(At);
    StartAgent();
    struct Case {
        const char* name;
        std::string title;
        std::function<void(KvSNMPRequest2Controls&)> bind;
        std::function<std::string()> shown;
    };
    const Case cases[] = {
        {"panel with title", "Ports", [&](auto& r) { r.SetStatusPanel(Bar->Panels()->Items(0)); },
         [&] { return Panel(); }},
        {"panel without title", "", [&](auto& r) { r.SetStatusPanel(Bar->Panels()->Items(0)); },
         [&] { return Panel(); }},
        {"status bar", "Ports", [&](auto& r) { r.SetStatusOutput(Bar); }, [&] { return Bar->SimpleText(); }},
        {"memo", "", [&](auto& r) { r.SetStatusOutput(Memo); },
         [&] { return Memo->Lines()->Count() ? Memo->Lines()->Strings(Memo->Lines()->Count() - 1) : ""; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = TableRequest(c.title);
        c.bind(*r);
        ASSERT_TRUE(r->Get());
        ASSERT_TRUE(WaitIdle(*r));
        EXPECT_EQ(c.shown(), c.title.empty() ? "Get: Ok! Receive at 12:34:56."
                                             : "Get: Ok! Request:" + c.title + ". Receive at 12:34:56.");
    }
    // Only the memo case wrote to Memo, so a count of one shows that a finished walk appends a
    // single line, not one per row.
    EXPECT_EQ(Memo->Lines()->Count(), 1) << "a memo gets one line per status";
}

// ShowStatus fills the template chosen by MessageIndex (0 the Get line, 1 the Set line). The cases
// pin the order of filling: the title goes in before [ERROR] is filled, so a title holding [ERROR]
// is filled too. Text inserted for [ERROR] is not searched for [ERROR] again but is still searched
// for [TIME].
TEST_F(ControlsTest, ShowStatusFillsTheTemplateOnce) {
    ScopedWallClock clock(At);
    struct Case {
        const char* name;
        std::vector<std::string> templates; // empty: the compiled ones
        int index;
        std::string title, text, expected;
    };
    const Case cases[] = {
        {"set template", {}, 1, "T", "Ok!", "Set: Ok! Request:T. Receive at 12:34:56."},
        {"set without title", {}, 1, "", "bad", "Set: bad Receive at 12:34:56."},
        {"title holding [ERROR] is filled too",
         {},
         0,
         "[ERROR]",
         "x",
         "Get: x Request:x. Receive at 12:34:56."},
        {"inserted text is not searched again",
         {},
         0,
         "T",
         "[ERROR]",
         "Get: [ERROR] Request:T. Receive at 12:34:56."},
        {"later steps fill the text too",
         {},
         0,
         "T",
         "[TIME]",
         "Get: 12:34:56 Request:T. Receive at 12:34:56."},
        {"template without [VARLIST]", {"At [TIME]: [ERROR]", "S"}, 0, "", "e", "At 12:34:56: e"},
        {"[VARLIST] before [ERROR] stays", {"[VARLIST] [ERROR]", "S"}, 0, "", "e", "[VARLIST] e"},
        {"every [ERROR] is replaced", {"[ERROR]/[ERROR] [VARLIST]!", "S"}, 0, "L", "e", "e/e L!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's templates replace the compiled ones only for that case. RestoreCompiled after
        // each case stops them reaching the next case.
        if (!c.templates.empty()) SnmpStatusTemplates.Replace(c.templates);
        auto r = TableRequest(c.title);
        r->SetStatusPanel(Bar->Panels()->Items(0));
        r->MessageIndex = c.index;
        r->ShowStatus(c.text);
        EXPECT_EQ(Panel(), c.expected);
        SnmpStatusTemplates.RestoreCompiled();
    }
    auto silent = TableRequest();
    silent->ShowStatus("nowhere"); // no output: nothing happens, no box
}

// Clearing Request.Active in a row handler stops the walk when the next answer is handled. The
// stop is reported with code 0 and its own text, and it counts as an end, so AfterGet and OnEndGet
// each run once.
TEST_F(ControlsTest, StoppingAWalkEndsItAtTheNextAnswer) {
    ScopedWallClock clock(At);
    StartAgent();
    auto r = TableRequest();
    r->SetStatusPanel(Bar->Panels()->Items(0));
    std::vector<KvSNMPError> ends;
    r->OnEndGet = [&](KvSNMPRequest2Controls*, const KvSNMPError* e) { ends.push_back(*e); };
    // Active is cleared while the second row is shown, after the third GETNEXT has left. That
    // request's row still arrives, so the agent sees 3 requests instead of the 4 a full walk
    // sends.
    r->RowHook = [&] {
        if (r->Names.size() == 2) r->Request.Active = false;
    };
    ASSERT_TRUE(r->Get());
    ASSERT_TRUE(WaitIdle(*r));
    EXPECT_EQ(Panel(), "Get: Stop, SNMP Request is not active. Request:T. Receive at 12:34:56.");
    // The third step went out before the second row was shown; its row is
    // the last one, and nothing is sent after it.
    EXPECT_EQ(r->RowCount, 3);
    EXPECT_EQ(r->Count("AfterGet"), 1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].Code, 0);
    EXPECT_EQ(Agent.log().size(), 3u) << "nothing is sent after the stop";
}

TEST_F(ControlsTest, StoppedWalkGoesToTheErrorCallbackWhenSet) {
    // The vector is static because the OnError lambda captures nothing. clear() resets it in case
    // the test is run again in the same process.
    static std::vector<KvSNMPError> seen;
    seen.clear();
    StartAgent();
    auto r = TableRequest();
    r->SetStatusPanel(Bar->Panels()->Items(0));
    // With Request.OnError set, the stop report goes there with code 0 and serial -1 instead of to
    // the status panel, which stays empty.
    r->Request.OnError = [](KvSNMPRequest*, KvSNMPError* e) { seen.push_back(*e); };
    r->RowHook = [&] { r->Request.Active = false; };
    ASSERT_TRUE(r->Get());
    ASSERT_TRUE(WaitIdle(*r));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Code, 0);
    EXPECT_EQ(seen[0].Message, "Stop, SNMP Request is not active.");
    EXPECT_EQ(seen[0].Serial, -1);
    EXPECT_EQ(Panel(), "");
}

// A successful walk with no status output finishes its steps but leaves OnEndGet uncalled. In the
// stop test above, the same event does fire.
TEST_F(ControlsTest, WalkWithoutStatusOutputEndsSilently) {
    StartAgent();
    auto r = TableRequest();
    int ends = 0;
    r->OnEndGet = [&](KvSNMPRequest2Controls*, const KvSNMPError*) { ++ends; };
    ASSERT_TRUE(r->Get());
    ASSERT_TRUE(WaitIdle(*r));
    EXPECT_EQ(r->RowCount, 3);
    EXPECT_EQ(r->Count("AfterGet"), 1);
    EXPECT_EQ(ends, 0);
}

// Windows name the two end events either way; both names are one handler.
TEST_F(ControlsTest, ResultEventsAreTheEndEventsByAnotherName) {
    using Event = KvRequestEndEvent& (*)(KvSNMPRequest2Controls&);
    // Each lambda returns a reference to one of the four event members, so a case can assign
    // through one name and fire through another.
    const Event endGet = [](KvSNMPRequest2Controls& r) -> KvRequestEndEvent& { return r.OnEndGet; };
    const Event getResult = [](KvSNMPRequest2Controls& r) -> KvRequestEndEvent& { return r.OnGetResult; };
    const Event endSet = [](KvSNMPRequest2Controls& r) -> KvRequestEndEvent& { return r.OnEndSet; };
    const Event setResult = [](KvSNMPRequest2Controls& r) -> KvRequestEndEvent& { return r.OnSetResult; };
    struct Case {
        const char* name;
        Event set, fire, other;
    };
    const Case cases[] = {
        {"OnGetResult fires as OnEndGet", getResult, endGet, endSet},
        {"OnEndGet fires as OnGetResult", endGet, getResult, setResult},
        {"OnSetResult fires as OnEndSet", setResult, endSet, endGet},
        {"OnEndSet fires as OnSetResult", endSet, setResult, getResult},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = TableRequest();
        KvSNMPRequest2Controls* seen = nullptr;
        // After an assignment under one name, the alias must be non-empty and the event of the
        // other kind must stay empty.
        c.set(*r) = [&](KvSNMPRequest2Controls* sender, const KvSNMPError*) { seen = sender; };
        EXPECT_FALSE(c.other(*r)) << "the other event stays unset";
        ASSERT_TRUE(c.fire(*r));
        const KvSNMPError ok;
        // The handler is fired directly with a default KvSNMPError. seen equal to r shows the
        // alias reached the same handler, with the request as sender.
        c.fire (*r)(r.get(), &ok);
        EXPECT_EQ(seen, r.get());
    }
}

// A scalar var list in either mode sends one GET for the .0 instance and yields one row, unlike
// the GETNEXT walk used for tables.
TEST_F(ControlsTest, ScalarReadIsOneGetAndOneRow) {
    ScopedWallClock clock(At);
    StartAgent();
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(int(mode));
        Agent.clearLog();
        auto r = ScalarRequest();
        r->Mode = mode;
        r->SetStatusPanel(Bar->Panels()->Items(0));
        // Clearing the panel keeps the second mode from passing on the first mode's text.
        Bar->Panels()->Items(0)->SetText("");
        ASSERT_TRUE(r->Get());
        ASSERT_TRUE(WaitIdle(*r));
        EXPECT_EQ(r->Names, std::vector<std::string>{"ops"});
        EXPECT_EQ(r->RowCount, 1);
        EXPECT_EQ(Panel(), "Get: Ok! Request:S. Receive at 12:34:56.");
        auto log = Agent.log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].type, PduType::Get);
        ASSERT_EQ(log[0].varbinds.size(), 1u);
        EXPECT_EQ(formatOid(log[0].varbinds[0].oid), "1.3.6.1.4.1.99.3.0");
    }
}

// Mode 0 is synchronous: every row is handled inside Get, Busy is true during the rows and false
// once Get returns.
TEST_F(ControlsTest, SynchronousWalkReadsEveryRowInsideGet) {
    ScopedWallClock clock(At);
    StartAgent();
    auto r = TableRequest();
    r->Mode = 0;
    r->SetStatusPanel(Bar->Panels()->Items(0));
    r->RowHook = [&] { EXPECT_TRUE(r->Busy); };
    EXPECT_TRUE(r->Get());
    EXPECT_FALSE(r->Busy);
    EXPECT_EQ(r->Names, (std::vector<std::string>{"port1", "port2", "port3"}));
    EXPECT_EQ(Panel(), "Get: Ok! Request:T. Receive at 12:34:56.");
}

// A failed blocking read is shown in the status line as an asynchronous one
// is; it still raises no end event. Without a status line the caller, which
// has the result at once, decides; an inactive request, which sends
// nothing, says nothing.
TEST_F(ControlsTest, FailedSynchronousGetIsReported) {
    ScopedWallClock clock(At);
    StartAgent();
    // Every GETNEXT is answered with error status 5, so each walk fails on its first step.
    Agent.faults().add(Fault::error(5).on(PduType::GetNext).always());
    const std::string text = Message(5);
    struct Case {
        const char* name;
        bool output, active;
        std::string panel;
    };
    const Case cases[] = {
        {"status output", true, true, "Get: " + text + " Request:T. Receive at 12:34:56."},
        {"no status output", false, true, ""},
        {"inactive", true, false, ""},
    };
    int ends = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bar->Panels()->Items(0)->SetText("");
        Agent.clearLog();
        BoxRecorder boxes; // no box either way
        auto r = TableRequest();
        r->Mode = 0;
        r->Request.Active = c.active;
        if (c.output) r->SetStatusPanel(Bar->Panels()->Items(0));
        r->OnEndGet = [&](KvSNMPRequest2Controls*, const KvSNMPError*) { ++ends; };
        // Get returns false in all three cases. The inactive request never reaches the agent, and
        // its panel stays empty even with an output bound.
        EXPECT_FALSE(r->Get());
        EXPECT_FALSE(r->Busy);
        EXPECT_EQ(r->RowCount, 0);
        EXPECT_EQ(Panel(), c.panel);
        // An active request logs exactly one GETNEXT, so the failed first step ends the walk with
        // no retry.
        EXPECT_EQ(Agent.log().size(), c.active ? 1u : 0u) << "a failed step is not repeated";
    }
    // The count covers every case: a synchronous Get never raises OnEndGet, whatever the outcome.
    EXPECT_EQ(ends, 0);
}

// An asynchronous failure goes to the status panel when one is bound. With no output it shows a
// box with the error text, captioned with the application title and parented to the form. With
// OnEndGet set, the event gets the code and neither panel nor box shows it. AfterGet never runs
// after a failure.
TEST_F(ControlsTest, FailedAsynchronousGetIsReported) {
    ScopedWallClock clock(At);
    StartAgent();
    Agent.faults().add(Fault::error(5).on(PduType::GetNext).always());
    const std::string text = Message(5);
    ASSERT_FALSE(text.empty());
    struct Case {
        const char* name;
        bool output, event;
        bool box;
        std::string panel;
    };
    const Case cases[] = {
        {"status output", true, false, false, "Get: " + text + " Request:T. Receive at 12:34:56."},
        {"no status output", false, false, true, ""},
        {"event replaces the report", true, true, false, ""},
        {"event without output", false, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bar->Panels()->Items(0)->SetText("");
        BoxRecorder boxes;
        if (c.box) boxes.Expect(text);
        auto r = TableRequest();
        if (c.output) r->SetStatusPanel(Bar->Panels()->Items(0));
        std::vector<int32_t> codes;
        if (c.event)
            r->OnEndGet = [&](KvSNMPRequest2Controls*, const KvSNMPError* e) { codes.push_back(e->Code); };
        ASSERT_TRUE(r->Get());
        ASSERT_TRUE(WaitIdle(*r));
        EXPECT_EQ(Panel(), c.panel);
        EXPECT_EQ(r->Count("AfterGet"), 0);
        EXPECT_EQ(codes.size(), c.event ? 1u : 0u);
        if (c.box) {
            ASSERT_EQ(boxes.Seen.size(), 1u);
            EXPECT_EQ(boxes.Seen[0].Caption, "VQR-7480-52P");
            EXPECT_EQ(boxes.Seen[0].Parent, Form.get());
        }
    }
}

// RowCount and the OnGetRow calls count only rows the filter passes: one filter matches one row,
// another matches none, and the empty filter passes all three. The status line is Ok in each case,
// so matching no rows is not an error.
TEST_F(ControlsTest, RowFilterCountsAcceptedRowsOnly) {
    ScopedWallClock clock(At);
    StartAgent();
    struct Case {
        const char* filter;
        int rows;
    };
    for (const Case& c : {Case{"$2=20", 1}, Case{"$2=99", 0}, Case{"", 3}}) {
        SCOPED_TRACE(c.filter);
        auto r = TableRequest();
        r->Request.RowFilter = c.filter;
        r->SetStatusPanel(Bar->Panels()->Items(0));
        ASSERT_TRUE(r->Get());
        ASSERT_TRUE(WaitIdle(*r));
        EXPECT_EQ(r->RowCount, c.rows);
        EXPECT_EQ(r->Count("OnGetRow"), c.rows);
        EXPECT_EQ(Panel(), "Get: Ok! Request:T. Receive at 12:34:56.");
    }
}

// An inactive request sends nothing and leaves Busy false. Get and Set return false in synchronous
// mode and true in asynchronous mode, and neither writes a status.
TEST_F(ControlsTest, InactiveRequestSendsNothing) {
    StartAgent();
    struct Case {
        uint8_t mode;
        bool result;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(int(c.mode));
        auto r = TableRequest();
        r->Mode = c.mode;
        r->SetStatusPanel(Bar->Panels()->Items(0));
        r->Request.Active = false;
        EXPECT_EQ(r->Get(), c.result);
        EXPECT_FALSE(r->Busy);
        EXPECT_EQ(r->Set(true, true, ""), c.result);
        EXPECT_FALSE(r->Busy);
    }
    // Once this blocking GET is answered, anything the inactive requests had sent would already be
    // logged, so the zero counts below mean something.
    Barrier();
    EXPECT_EQ(Agent.log(PduType::GetNext).size(), 0u);
    EXPECT_EQ(Agent.log(PduType::Set).size(), 0u);
    EXPECT_EQ(Panel(), "");
}

// SNMPv3 settings the library refuses before anything is sent: in
// asynchronous mode they are reported as a failed step of the same kind.
TEST_F(ControlsTest, RefusalsBeforeSendingAreReportedLikeFailedSteps) {
    // Each case starts from the same set of v3 settings and changes one field so the library
    // refuses the request before sending. The expected code is in the table, and its text comes
    // from KvErrorMessage.
    ScopedWallClock clock(At);
    StartAgent();
    struct Case {
        const char* Name;
        std::function<void(KvSNMPSecurity&)> Change;
        int32_t Code;
    };
    const Case cases[] = {
        {"IDEA privacy",
         [](KvSNMPSecurity& s) {
             s.SecurityLevel = 3;
             s.PrivProtocol = 9;
             s.PrivPassword = "privpass1";
         },
         -313},
        {"unknown auth protocol", [](KvSNMPSecurity& s) { s.AuthProtocol = 7; }, -312},
        {"empty auth pass phrase", [](KvSNMPSecurity& s) { s.AuthPassword.clear(); }, -307},
        {"security model 2", [](KvSNMPSecurity& s) { s.SecurityModel = 2; }, -201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string message = KvErrorMessage(c.Code);
        auto r = TableRequest();
        KvSNMPSecurity& s = r->Request.Security;
        s.Version = 3;
        s.SecurityModel = 3;
        s.SecurityName = "ops";
        s.SecurityLevel = 2;
        s.AuthProtocol = 2;
        s.AuthPassword = "authpass1";
        s.PrivProtocol = 1;
        c.Change(s);

        // Get: the status line, or the end event when it is set.
        r->SetStatusPanel(Bar->Panels()->Items(0));
        // Even in asynchronous mode the refusal comes back from Get at once: false, Busy never
        // set, and the status line filled as for a failed step.
        EXPECT_FALSE(r->Get());
        EXPECT_FALSE(r->Busy);
        EXPECT_EQ(Panel(), "Get: " + message + " Request:T. Receive at 12:34:56.");
        std::vector<KvSNMPError> ends;
        r->OnEndGet = [&](KvSNMPRequest2Controls*, const KvSNMPError* e) { ends.push_back(*e); };
        // With OnEndGet set, the second Get passes the refusal and its code to the event instead.
        EXPECT_FALSE(r->Get());
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].Code, c.Code);
        EXPECT_EQ(r->Count("AfterGet"), 0);

        // Set: the result report, a box for a failure.
        {
            BoxRecorder boxes;
            boxes.Expect(message);
            // The key and level columns get values so the Set reaches the security step; its
            // refusal returns false, shows one box with the message and selects the Set template
            // (MessageIndex 1).
            r->Request.VarList.GetVar(0)->Value = "1";
            r->Request.VarList.GetVar(2)->Value = "5";
            EXPECT_FALSE(r->Set(false, false, ""));
            EXPECT_FALSE(r->Busy);
            EXPECT_EQ(r->MessageIndex, 1);
        }
    }
    // No packet at all reached the agent, decodable or not, in any case.
    EXPECT_EQ(Agent.pduCount(), 0u);
    EXPECT_EQ(Agent.undecodableCount(), 0u);
}

// A double click on Refresh during a slowed walk, and a Set sent beside it:
// one walk, each row once, and Busy until the last exchange is back.
TEST_F(ControlsTest, OneWalkPerRequest) {
    StartAgent();
    // A 30 ms delay on every GETNEXT keeps the walk out long enough for the repeated Get and the
    // Set to overlap it.
    Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(30)).on(PduType::GetNext).always());
    auto r = TableRequest();
    r->SetStatusPanel(Bar->Panels()->Items(0));
    std::vector<bool> secondGet;
    std::vector<bool> busyAtSetEnd;
    r->OnEndSet = [&](KvSNMPRequest2Controls*, const KvSNMPError* e) {
        EXPECT_EQ(e->Code, 0) << e->Message;
        busyAtSetEnd.push_back(r->Busy);
    };
    // Every row tries Get again, which must be refused. The first row also sends a Set restricted
    // to column "2".
    r->RowHook = [&] {
        secondGet.push_back(r->Get());
        if (r->Names.size() == 1) {
            EXPECT_TRUE(r->Set(false, false, "2"));
        }
    };
    ASSERT_TRUE(r->Get());
    // A Get while the walk is out returns false and sends nothing, which is why the test sees four
    // GETNEXTs, one BeforeGet and one AfterGet.
    EXPECT_FALSE(r->Get()) << "a second Refresh while the walk is out";
    ASSERT_TRUE(WaitIdle(*r));
    EXPECT_EQ(r->Names, (std::vector<std::string>{"port1", "port2", "port3"}));
    EXPECT_EQ(secondGet, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(r->Count("BeforeGet"), 1);
    EXPECT_EQ(r->Count("AfterGet"), 1);
    EXPECT_EQ(r->RowCount, 3);
    // The undelayed Set answer comes back while the walk is still out, so Busy is true in
    // OnEndSet. Busy clears only after the last exchange.
    EXPECT_EQ(busyAtSetEnd, std::vector<bool>{true}) << "the walk is still out when the Set's answer comes";
    EXPECT_EQ(Agent.log(PduType::GetNext).size(), 4u);
    EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
    // Once the walk has ended, Refresh works again.
    ASSERT_TRUE(r->Get());
    ASSERT_TRUE(WaitIdle(*r));
    EXPECT_EQ(r->Count("AfterGet"), 2);
}

// A toolkit Exception thrown from a row handler ends the walk. Its message goes to the status
// panel, or to a box when no output is bound, and AfterGet does not run.
TEST_F(ControlsTest, ExceptionInARowEndsTheWalkWithItsMessage) {
    ScopedWallClock clock(At);
    StartAgent();
    for (bool output : {true, false}) {
        SCOPED_TRACE(output);
        Agent.clearLog();
        BoxRecorder boxes;
        if (!output) boxes.Expect("row failed");
        auto r = TableRequest();
        if (output) r->SetStatusPanel(Bar->Panels()->Items(0));
        r->RowHook = [&] {
            if (r->Names.size() == 2) throw Exception("row failed");
        };
        ASSERT_TRUE(r->Get());
        ASSERT_TRUE(WaitIdle(*r));
        // The row whose handler threw is not counted, so only the first row remains.
        EXPECT_EQ(r->RowCount, 1);
        EXPECT_EQ(r->Count("AfterGet"), 0);
        // The step sent before the row was shown, and nothing after it.
        EXPECT_EQ(Agent.log().size(), 3u);
        if (output) {
            EXPECT_EQ(Panel(), "Get: row failed Request:T. Receive at 12:34:56.");
        }
    }
}

// An unresolvable address makes Get throw an Exception carrying -509 in HelpContext, in both
// modes. Busy is cleared before the exception leaves, and Set throws in the same way.
TEST_F(ControlsTest, ToolkitExceptionWhileSendingClearsBusy) {
    StartAgent();
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(int(mode));
        auto r = TableRequest();
        r->Mode = mode;
        r->Request.Device.Address = "no such host.invalid";
        try {
            r->Get();
            ADD_FAILURE() << "Get did not raise";
        } catch (const Exception& e) {
            EXPECT_EQ(e.HelpContext, -509);
            EXPECT_EQ(e.Message, "Invalid IP Address or DNS name!");
        }
        EXPECT_FALSE(r->Busy);
        EXPECT_THROW(r->Set(false, false, ""), Exception);
        EXPECT_FALSE(r->Busy);
    }
}

// ---------------------------------------------------------------- Sets

class SetTest : public ControlsTest {
protected:
    void StartWithReadOnlyRow() {
        StartAgent();
        // The level of row 2 is read-only on the agent, so a Set on row 2 is refused.
        Agent.declareReadOnly(E + ".3.2");
    }
    // Row 2 selected: the key is 2, the level becomes 77.
    static void SelectRow(KvSNMPRequest2Controls& r, int row) {
        // GetVar(0) holds the row key and GetVar(2) the level to be written.
        r.Request.VarList.GetVar(0)->Value = std::to_string(row);
        r.Request.VarList.GetVar(2)->Value = "77";
    }
};

// An asynchronous Set with reread runs BeforeSet, PrepareSet and AfterSet, then starts a fresh
// walk whose Ok line replaces the Set's status.
TEST_F(SetTest, AsynchronousSetSendsTheRowAndRereads) {
    ScopedWallClock clock(At);
    StartWithReadOnlyRow();
    auto r = TableRequest();
    r->SetStatusPanel(Bar->Panels()->Items(0));
    SelectRow(*r, 1);
    ASSERT_TRUE(r->Set(true, true, ""));
    EXPECT_TRUE(r->Busy);
    // The wait also requires the reread's AfterGet, so the step order and the panel are checked
    // after the reread finishes.
    ASSERT_TRUE(vcl::WaitUntil([&] { return !r->Busy && r->Count("AfterGet") == 1; }));
    EXPECT_EQ(r->Steps[0], "BeforeSet");
    EXPECT_EQ(r->Steps[1], "PrepareSet");
    EXPECT_EQ(r->Steps[2], "AfterSet");
    EXPECT_EQ(r->Steps[3], "BeforeGet") << "a table is read again after a successful Set";
    EXPECT_EQ(Panel(), "Get: Ok! Request:T. Receive at 12:34:56.");

    auto sets = Agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    // The SET uses the "private" community and carries only the level of row 1. The agent then
    // holds 77, and the reread adds the usual four GETNEXTs.
    EXPECT_EQ(sets[0].community, "private");
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(formatOid(sets[0].varbinds[0].oid), E + ".3.1");
    EXPECT_EQ(Agent.get(E + ".3.1")->toString(), Value::Integer(77).toString());
    EXPECT_EQ(Agent.log(PduType::GetNext).size(), 4u);
}

TEST_F(SetTest, AsynchronousSetResultWithoutReread) {
    ScopedWallClock clock(At);
    StartWithReadOnlyRow();
    // A v1 agent refuses a read-only variable with noSuchName.
    const std::string readOnly = Message(2);
    struct Case {
        const char* name;
        int row;
        bool output, event, reread;
        std::string box, panel;
    };
    // Without the reread flag, success goes to the panel, or to an "Ok!" box when no output is
    // bound. A refused Set always opens a box with the error text and leaves the panel empty, even
    // with reread asked for. With OnEndSet set, the event takes the result in place of box and
    // panel.
    const Case cases[] = {
        {"success with output", 1, true, false, false, "", "Set: Ok! Request:T. Receive at 12:34:56."},
        {"success without output", 1, false, false, false, "Ok!", ""},
        {"failure with output", 2, true, false, true, readOnly, ""},
        {"failure without output", 2, false, false, true, readOnly, ""},
        {"failure to the event", 2, true, true, true, "", ""},
        {"success to the event", 1, false, true, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Agent.clearLog();
        Bar->Panels()->Items(0)->SetText("");
        BoxRecorder boxes;
        if (!c.box.empty()) boxes.Expect(c.box);
        auto r = TableRequest();
        if (c.output) r->SetStatusPanel(Bar->Panels()->Items(0));
        std::vector<KvSNMPError> events;
        if (c.event)
            r->OnEndSet = [&](KvSNMPRequest2Controls*, const KvSNMPError* e) { events.push_back(*e); };
        SelectRow(*r, c.row);
        ASSERT_TRUE(r->Set(c.reread, false, ""));
        ASSERT_TRUE(WaitIdle(*r));
        EXPECT_EQ(r->MessageIndex, 1);
        EXPECT_EQ(Panel(), c.panel);
        EXPECT_EQ(events.size(), c.event ? 1u : 0u);
        EXPECT_EQ(r->Count("AfterSet"), c.row == 1 ? 1 : 0);
        // No case rereads: the successes did not ask for it, and a failure suppresses it.
        EXPECT_EQ(Agent.log(PduType::GetNext).size(), 0u) << "no reread after a failure or when not asked";
        for (const auto& b : boxes.Seen)
            EXPECT_EQ(b.Caption, "VQR-7480-52P");
    }
}

// A synchronous Set always sends one SET and runs AfterSet even on failure, but never calls
// OnEndSet. Although reread is asked for, it happens only with a status output or after a failure,
// and that walk's Ok line ends up in the panel.
TEST_F(SetTest, SynchronousSet) {
    ScopedWallClock clock(At);
    StartWithReadOnlyRow();
    // A v1 agent refuses a read-only variable with noSuchName.
    const std::string readOnly = Message(2);
    struct Case {
        const char* name;
        int row;
        bool output;
        bool result;
        std::string box, panel;
        size_t rereadSteps;
    };
    const Case cases[] = {
        {"success without output: no reread", 1, false, true, "", "", 0},
        {"success with output: status and reread", 1, true, true, "",
         "Get: Ok! Request:T. Receive at 12:34:56.", 4},
        {"failure always opens a box and rereads", 2, true, false, readOnly,
         "Get: Ok! Request:T. Receive at 12:34:56.", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Agent.clearLog();
        Bar->Panels()->Items(0)->SetText("");
        BoxRecorder boxes;
        if (!c.box.empty()) boxes.Expect(c.box);
        auto r = TableRequest();
        r->Mode = 0;
        if (c.output) r->SetStatusPanel(Bar->Panels()->Items(0));
        int events = 0;
        r->OnEndSet = [&](KvSNMPRequest2Controls*, const KvSNMPError*) { ++events; };
        SelectRow(*r, c.row);
        EXPECT_EQ(r->Set(true, true, ""), c.result);
        EXPECT_FALSE(r->Busy);
        EXPECT_EQ(events, 0) << "synchronous Sets call no event";
        EXPECT_EQ(r->Count("AfterSet"), 1);
        EXPECT_EQ(Panel(), c.panel);
        EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
        EXPECT_EQ(Agent.log(PduType::GetNext).size(), c.rereadSteps);
    }
}

// With column list "2" and a value vector, the SET carries one varbind for row 3 holding 55 from
// the vector, not the 77 in the var list. PrepareSet is not called on this path.
TEST_F(SetTest, ColumnListAndValueSourceReachTheEngine) {
    StartAgent();
    auto r = TableRequest();
    r->Mode = 0;
    SelectRow(*r, 3);
    std::vector<std::string> values{"55"};
    EXPECT_TRUE(r->Set(false, false, "2", &values));
    auto sets = Agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].varbinds.size(), 1u);
    EXPECT_EQ(formatOid(sets[0].varbinds[0].oid), E + ".3.3");
    EXPECT_EQ(Agent.get(E + ".3.3")->toString(), Value::Integer(55).toString());
    EXPECT_EQ(r->Count("PrepareSet"), 0);
}

} // namespace
