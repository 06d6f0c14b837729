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
    SelfDeleting(TWinControl* owner, int atRow, int* rows)
        : KvSNMPRequest2Controls(owner), AtRow(atRow), Rows(rows) {}
    void OnGetRow() override {
        if (++*Rows == AtRow) delete this;
    }
    int AtRow;
    int* Rows;
};

TEST_F(ControlsTest, DeletingARequestWithAnAnswerOutstanding) {
    StartAgent();
    for (bool windowFirst : {false, true}) {
        SCOPED_TRACE(windowFirst);
        NewForm();
        Agent.clearLog();
        Agent.faults().add(Fault::delayBy(150ms).on(PduType::GetNext));
        int rows = 0, ends = 0;
        auto r = TableRequest();
        r->SetStatusPanel(Bar->Panels()->Items(0));
        r->RowHook = [&] { ++rows; };
        r->OnEndGet = [&](KvSNMPRequest2Controls*, const KvSNMPError*) { ++ends; };
        ASSERT_TRUE(r->Get());
        if (windowFirst) Form.reset();
        r.reset();
        if (windowFirst) NewForm();
        LaterAnswerArrived();
        EXPECT_EQ(rows, 0);
        EXPECT_EQ(ends, 0);
        if (!windowFirst) {
            EXPECT_EQ(Panel(), "");
        }
        // The first step, then the probe's walk of three rows: nothing more.
        EXPECT_EQ(Agent.log().size(), 5u);
    }
}

// A destructor never runs the event loop: nothing posted before it runs
// during it, and the late answer is dropped when it comes.
TEST_F(ControlsTest, DeletionDoesNotWaitForTheAnswer) {
    StartAgent();
    Agent.faults().add(Fault::delayBy(300ms).on(PduType::GetNext));
    auto r = TableRequest();
    int rows = 0;
    r->RowHook = [&] { ++rows; };
    ASSERT_TRUE(r->Get());
    bool loopRan = false;
    PostCall(nullptr, [&] { loopRan = true; });
    r.reset();
    EXPECT_FALSE(loopRan);
    EXPECT_EQ(GlobalSnmp->PendingCalls(), 0);
    LaterAnswerArrived();
    EXPECT_EQ(rows, 0);
}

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
        EXPECT_EQ(r->Owner.Get(), nullptr);
        EXPECT_EQ(r->StatusOutput(), nullptr);
        ASSERT_TRUE(WaitIdle(*r));
        for (const auto& b : boxes.Seen)
            EXPECT_EQ(b.Parent, nullptr);
    }
}

TEST_F(ControlsTest, RequestDeletedInsideItsOwnRow) {
    StartAgent();
    for (int at : {1, 3}) {
        SCOPED_TRACE(at);
        Agent.clearLog();
        int rows = 0;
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
    EXPECT_EQ(Panel(), "");
}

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

// What reached a window, kept outside it so that it outlives it.
struct Reached {
    bool Destroyed = false;
    int Late = 0; // anything that reached the window after its destruction began
    int Rows = 0;
    int Ends = 0;
};

// A window that holds its requests as members, as the feature windows do.
class WalkingForm : public TForm {
public:
    WalkingForm(TComponent* owner, Reached* reached) : TForm(owner), R(reached), Walk(this), Scalar(this) {
        Walk.Request.VarList = KvSNMPVarList(TableDefs, MVT_FMV, 1);
        Scalar.Request.VarList = KvSNMPVarList(ScalarDefs, SVT_SV, 0);
        // The end events come with a status output.
        auto* bar = new TStatusBar(this);
        bar->SetParent(this);
        Walk.SetStatusPanel(bar->Panels()->Add());
        Scalar.SetStatusPanel(bar->Panels()->Add());
        Walk.RowHook = [this] { Note(); ++R->Rows; };
        Walk.OnEndGet = [this](KvSNMPRequest2Controls*, const KvSNMPError*) { Note(); ++R->Ends; };
        Tick = new TTimer(this); // ticks only when the test fires it
        Tick->OnTimer = [this](TObject*) { Note(); };
        OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
        OnDestroy = [this](TObject*) { R->Destroyed = true; };
    }
    ~WalkingForm() override { R->Destroyed = true; }
    // Touches the members a late arrival would use.
    void Note() {
        if (R->Destroyed) ++R->Late;
        Log.push_back(Walk.RowCount);
    }

    Reached* R;
    std::vector<int> Log;
    StepRecorder Walk;
    StepRecorder Scalar;
    TTimer* Tick = nullptr;
};

// Windows torn down with a slowed walk under way: freed with a posted call
// pending, closed from their own end event, closed from a timer. Nothing
// reaches them afterwards (the sanitizers catch what the counts miss).
TEST_F(ControlsTest, WindowTornDownWithAWalkInFlight) {
    StartAgent();
    enum class How { Free, EndEvent, Timer };
    for (How how : {How::Free, How::EndEvent, How::Timer}) {
        SCOPED_TRACE(static_cast<int>(how));
        Agent.faults().clear();
        Agent.faults().add(Fault::delayBy(300ms).on(PduType::GetNext));
        Reached reached;
        TComponentRef<TForm> ref = Create<WalkingForm>(Application, &reached);
        auto* f = static_cast<WalkingForm*>(ref.Get());
        ASSERT_TRUE(f->Walk.Get());
        PostCall(f, [f] { f->Note(); });
        switch (how) {
        case How::Free:
            f->Free();
            break;
        case How::EndEvent:
            f->Scalar.OnEndGet = [f](KvSNMPRequest2Controls*, const KvSNMPError*) { f->Close(); };
            ASSERT_TRUE(f->Scalar.Get());
            break;
        case How::Timer:
            f->Tick->OnTimer = [f](TObject*) { f->Close(); };
            EXPECT_TRUE(vcl::FireTimer(f->Tick));
            break;
        }
        ASSERT_TRUE(vcl::WaitUntil([&] { return !ref; }));
        EXPECT_TRUE(reached.Destroyed);
        LaterAnswerArrived();
        EXPECT_EQ(reached.Late, 0);
        EXPECT_EQ(reached.Rows, 0);
        EXPECT_EQ(reached.Ends, 0);
    }
}

} // namespace
