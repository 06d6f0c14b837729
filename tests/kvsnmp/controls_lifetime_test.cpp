// Form-bound requests and windows deleted while answers are under way:
// nothing reaches a deleted request or window (run under the sanitizers).
#include "tests/kvsnmp/controls_fixture.h"

#include <chrono>
#include <ctime>

using namespace ctltest;
using namespace std::chrono_literals;
using vcl::testing::BoxRecorder;

namespace {

// Deletes itself at the given row or at the end of the walk.
class SelfDeleting : public KvSNMPRequest2Controls {
public:
    // Rows points at a counter owned by the test, so the count can still be read after this object
    // has deleted itself.
    SelfDeleting(TWinControl* owner, int atRow, int* rows)
        : KvSNMPRequest2Controls(owner), AtRow(atRow), Rows(rows) {}
    // Raises the shared count before comparing, so AtRow 1 deletes on the first row shown. After
    // delete this the method returns at once and reads no member.
    void OnGetRow() override {
        if (++*Rows == AtRow) delete this;
    }
    // The 1-based row at which the request deletes itself.
    int AtRow;
    int* Rows;
};

// An answer is still pending when the request is destroyed. The test runs twice, the second time
// deleting the window first, so the status panel is already gone when the request goes.
TEST_F(ControlsTest, DeletingARequestWithAnAnswerOutstanding) {
    StartAgent();
    for (bool windowFirst : {false, true}) {
        SCOPED_TRACE(windowFirst);
        NewForm();
        Agent.clearLog();
        // Holds each GetNext answer for 150 ms, so the first reply is still on its way when
        // r.reset() runs.
        Agent.faults().add(Fault::delayBy(150ms).on(PduType::GetNext));
        int rows = 0, ends = 0;
        auto r = TableRequest();
        r->SetStatusPanel(Bar->Panels()->Items(0));
        r->RowHook = [&] { ++rows; };
        r->OnEndGet = [&](KvSNMPRequest2Controls*, const KvSNMPError*) { ++ends; };
        ASSERT_TRUE(r->Get());
        if (windowFirst) Form.reset();
        r.reset();
        EXPECT_EQ(rows, 0);
        EXPECT_EQ(ends, 0);
        // Panel() is read only while the window that holds the status bar still exists.
        if (!windowFirst) {
            EXPECT_EQ(Panel(), "");
        }
        // The agent saw only the first step, so the walk did not go on after the request was
        // deleted.
        EXPECT_EQ(Agent.log().size(), 1u);
    }
}

TEST_F(ControlsTest, DeletionWaitsWithoutSpinning) {
    StartAgent();
    Agent.faults().add(Fault::delayBy(300ms).on(PduType::GetNext));
    auto r = TableRequest();
    ASSERT_TRUE(r->Get());
    const auto wall0 = std::chrono::steady_clock::now();
    // std::clock counts processor time used by the process, not elapsed time.
    const std::clock_t cpu0 = std::clock();
    r.reset();
    const double cpu = double(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    EXPECT_GE(wall, 0.2) << "the destructor waits for the answer";
    EXPECT_LT(cpu, wall / 2) << "the wait blocks instead of polling";
}

// Deletes the window after the first row, while later steps are still delayed, and then lets the
// walk finish. Only the case without a status panel is told to expect a box containing "General
// Error".
TEST_F(ControlsTest, WindowDeletedWhileTheWalkRuns) {
    StartAgent();
    struct Case {
        const char* name;
        bool output;
        bool fail;
    };
    for (const Case& c :
         {Case{"ok to a gone status bar", true, false}, Case{"failure with output", true, true},
          Case{"failure without output", false, true}}) {
        SCOPED_TRACE(c.name);
        NewForm();
        // The agent outlives each pass, so faults from the previous case are cleared first.
        Agent.faults().clear();
        Agent.faults().add(Fault::delayBy(100ms).on(PduType::GetNext).under(E + ".2.1"));
        if (c.fail) Agent.faults().add(Fault::error(5).on(PduType::GetNext).under(E + ".2.2"));
        BoxRecorder boxes;
        if (c.fail && !c.output) boxes.ExpectContaining("General Error");
        auto r = TableRequest();
        if (c.output) r->SetStatusPanel(Bar->Panels()->Items(0));
        ASSERT_TRUE(r->Get());
        ASSERT_TRUE(vcl::WaitUntil([&] { return r->RowCount == 1; }));
        Form.reset();
        // The owner link and the status output must both read null once the window is gone.
        EXPECT_EQ(r->Owner.Get(), nullptr);
        EXPECT_EQ(r->StatusOutput(), nullptr);
        // The walk runs to its end with no window, and every box it raised must have had no
        // parent.
        ASSERT_TRUE(WaitIdle(*r));
        for (const auto& b : boxes.Seen)
            EXPECT_EQ(b.Parent, nullptr);
    }
}

// The request deletes itself at row 1 and then at row 3. In each pass the agent logs at + 1
// GetNext requests: one per row shown, plus the step already sent.
TEST_F(ControlsTest, RequestDeletedInsideItsOwnRow) {
    StartAgent();
    for (int at : {1, 3}) {
        SCOPED_TRACE(at);
        Agent.clearLog();
        int rows = 0;
        // Made with plain new because the object deletes itself; the form is passed as its owner.
        auto* r = new SelfDeleting(Form.get(), at, &rows);
        r->Request.VarList = KvSNMPVarList(TableDefs, MVT_FMV, 1);
        r->SetStatusPanel(Bar->Panels()->Items(0));
        ASSERT_TRUE(r->Get());
        ASSERT_TRUE(vcl::WaitUntil([&] { return rows == at; }));
        // Only the step sent before the row was shown; its answer is dropped.
        Barrier();
        EXPECT_EQ(rows, at);
        EXPECT_EQ(Agent.log(PduType::GetNext).size(), size_t(at) + 1);
    }
    // After the self-deleting requests, the shared status panel text is empty.
    EXPECT_EQ(Panel(), "");
}

// The end handler deletes its own sender in three cases: end of a walk, a set that succeeds, and a
// set that fails. E + ".3.2" is made read-only for the failing case, which uses row 2.
TEST_F(ControlsTest, RequestDeletedByItsEndEvents) {
    StartAgent();
    Agent.declareReadOnly(E + ".3.2");
    struct Case {
        const char* name;
        bool set;
        int row;
    };
    for (const Case& c :
         {Case{"end of a walk", false, 0}, Case{"set succeeded", true, 1}, Case{"set failed", true, 2}}) {
        SCOPED_TRACE(c.name);
        bool deleted = false;
        // Released from the smart pointer because the handler, not the test, deletes it.
        auto* r = TableRequest().release();
        r->SetStatusPanel(Bar->Panels()->Items(0));
        auto bye = [&](KvSNMPRequest2Controls* sender, const KvSNMPError*) {
            delete sender;
            deleted = true;
        };
        if (c.set) {
            r->OnEndSet = bye;
            r->Request.VarList.GetVar(0)->Value = std::to_string(c.row);
            r->Request.VarList.GetVar(2)->Value = "5";
            ASSERT_TRUE(r->Set(true, false, ""));
        } else {
            r->OnEndGet = bye;
            ASSERT_TRUE(r->Get());
        }
        ASSERT_TRUE(vcl::WaitUntil([&] { return deleted; }));
    }
}

} // namespace
