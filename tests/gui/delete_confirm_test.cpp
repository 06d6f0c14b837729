// Deleting the selected table row through its status column, against the
// test agent: what is asked, what is sent, and what the request looks like
// afterwards.
#include "gui/GUIValidators.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "platform/SysUtils.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vqrtest;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;

namespace {

// Status values with their texts; the all-null pair ends the list. ConfirmDeleteRow is passed
// "destroy", and the Set carries 6, that entry's number.
const KvOptionDef RowStatusRows[] = {{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                     {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                     {0, nullptr}};
KvOptionList RowStatus(RowStatusRows, KvOptionList::vtInteger, 0);

const std::string Entry = "1.3.6.1.4.1.99.11.1";
// The two columns with blank OIDs and no access hold the row index, Unit and Port. The Status
// column uses RowStatus, so its value reads as text, for example "active".
const KvSNMPVarDef FilterDefs[] = {
    {" ", "Unit", integer, notaccess},
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.99.11.1.3", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.11.1.4", "Action", integer, readwrite},
    {"1.3.6.1.4.1.99.11.1.5", "Status", integer, readwrite, &RowStatus},
    {nullptr, nullptr, 0, 0},
};
// Column positions in FilterDefs, used with GetVar and ConfirmDeleteRow.
enum { Unit, Port, Name, Action, Status };

const char* const Confirm = "Are you sure to delete it?";

class DeleteRow : public testing::Test {
protected:
    // Row N has index N.10N; for example, unit 2 gives ".2.20", the instance the first test
    // deletes.
    void SetUp() override {
        Application->SetTitle("VQR-7480-52P");
        for (int unit = 1; unit <= 3; ++unit) {
            const std::string i = "." + std::to_string(unit) + "." + std::to_string(10 * unit);
            Agent.set(Entry + ".3" + i, Value::OctetString("rule" + std::to_string(unit)));
            Agent.set(Entry + ".4" + i, Value::Integer(unit));
            Agent.set(Entry + ".5" + i, Value::Integer(1));
        }
        Agent.set("1.3.6.1.4.1.99.12.0", Value::Integer(0));
        Agent.declareRowStatus(Entry, 5);
        Agent.start();
        kvtest::UseV1Defaults(100);
        DefaultSNMPSettings.Device.Port = Agent.port();

        View = new TListView(Form.get());
        View->SetParent(Form.get());
        Req = std::make_unique<KvSNMPRequest2Edits>(Form.get());
        Req->Request.VarList = KvSNMPVarList(FilterDefs, MVT_FMV, 2);
        Req->BindListView(View, true);
        // The walk fills the list view with three rows. The log is cleared afterwards so each test
        // sees only its own PDUs.
        ASSERT_TRUE(Walk());
        ASSERT_EQ(View->Items()->Count(), 3);
        Agent.clearLog();
    }
    bool Walk() {
        // Get only starts the walk; the pump waits until the request is no longer busy.
        return Req->Get() && PumpUntil([&] { return !Req->Busy; });
    }
    std::vector<uint32_t> Access() const {
        std::vector<uint32_t> bits;
        for (int i = 0; i < Req->Request.VarList.GetCount(); ++i)
            bits.push_back(Req->Request.VarList.GetVar(i)->Access);
        return bits;
    }
    std::vector<std::string> Units() const {
        std::vector<std::string> units;
        for (int i = 0; i < View->Items()->Count(); ++i)
            units.push_back(View->Items()->Item(i)->Caption());
        return units;
    }

    TestAgent Agent;
    kvtest::FormPtr Form{Create<TForm>(Application)};
    TListView* View = nullptr;
    std::unique_ptr<KvSNMPRequest2Edits> Req;
};

TEST_F(DeleteRow, OkWritesOnlyTheStatusOfTheSelectedRowAndReadsTheTableAgain) {
    View->Items()->Item(1)->SetSelected(true);
    // A later read of the same request leaves another row's keys in the
    // variables; the selection still decides which row goes.
    Req->Request.VarList.GetVar(Unit)->Value = "3";
    Req->Request.VarList.GetVar(Port)->Value = "30";
    const std::vector<uint32_t> access = Access();
    BoxRecorder boxes;
    boxes.Expect(Confirm, mrOk);

    ConfirmDeleteRow(Req.get(), Status, "destroy");

    ASSERT_EQ(boxes.Seen.size(), 1u);
    // The confirmation offers Ok and Cancel.
    EXPECT_EQ(boxes.Seen[0].Buttons, (std::vector<int>{mrOk, mrCancel}));
    const auto sets = Agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].community, "private");
    // The instance .2.20 comes from the selected item 1, not from the 3 and 30 placed in the
    // variables, and the value is the number of "destroy".
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Entry + ".5.2.20", Value::Integer(6))}));
    EXPECT_EQ(Req->Mode, 1);
    EXPECT_EQ(Access(), access);
    // After the Set the table is read again; row 2 is gone, leaving units 1 and 3.
    ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
    EXPECT_EQ(Units(), (std::vector<std::string>{"1", "3"}));
}

TEST_F(DeleteRow, CancelSendsNothing) {
    View->Items()->Item(0)->SetSelected(true);
    BoxRecorder boxes;
    boxes.Expect(Confirm, mrCancel);
    ConfirmDeleteRow(Req.get(), Status, "destroy");
    EXPECT_FALSE(Req->Busy);
    EXPECT_TRUE(Agent.log().empty());
    // Cancel sends nothing, and the status value still reads "active".
    EXPECT_EQ(Req->Request.VarList.GetVar(Status)->Value, "active");
    EXPECT_EQ(Units(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(DeleteRow, WithoutASelectionItSaysSoAndSendsNothing) {
    // The variables still hold the row that was selected last.
    View->Items()->Item(2)->SetSelected(true);
    View->Items()->Item(2)->SetSelected(false);
    BoxRecorder boxes;
    boxes.Expect(NoRowToDeleteMessage);
    ConfirmDeleteRow(Req.get(), Status, "destroy");
    ASSERT_EQ(boxes.Seen.size(), 1u);
    // The box uses the application title as its caption.
    EXPECT_EQ(boxes.Seen[0].Caption, "VQR-7480-52P");
    EXPECT_FALSE(Req->Busy);
    EXPECT_TRUE(Agent.log().empty());
}

TEST_F(DeleteRow, RefusedSetIsShownAndTheRequestIsRestored) {
    Req->Mode = 0;
    View->Items()->Item(0)->SetSelected(true);
    const std::vector<uint32_t> access = Access();
    // The agent refuses a Set with its read community.
    Req->Request.Security.WriteCommunity = "public";
    BoxRecorder boxes;
    boxes.Expect(Confirm, mrOk);
    // The error box's text is not scripted; the test only checks that it is not empty.
    boxes.AllowUnscripted();

    ConfirmDeleteRow(Req.get(), Status, "destroy");

    ASSERT_EQ(boxes.Seen.size(), 2u);
    EXPECT_EQ(boxes.Seen[1].Caption, "VQR-7480-52P");
    EXPECT_FALSE(boxes.Seen[1].Text.empty());
    EXPECT_EQ(boxes.Seen[1].Buttons, std::vector<int>{mrOk});
    EXPECT_EQ(Agent.log(PduType::Set).size(), 1u);
    // Mode is back to the 0 set before the delete.
    EXPECT_EQ(Req->Mode, 0);
    EXPECT_EQ(Access(), access);
    // Read again synchronously, in the mode the window had set.
    EXPECT_FALSE(Agent.log(PduType::GetNext).empty());
    EXPECT_EQ(Units(), (std::vector<std::string>{"1", "2", "3"}));
}

// An exception out of the Set, before or after the PDU goes out, lands in
// the status line; the request gets its marks and mode back either way.
TEST_F(DeleteRow, ExceptionFromTheSetGoesToTheStatusLineAndTheRequestIsRestored) {
    struct Case {
        const char* name;
        // Pointer to the hook member, so one loop can drive both the before-send and the
        // after-send hook.
        std::function<void()> KvSNMPRequest2Edits::*hook;
        size_t sets;
    };
    const Case cases[] = {
        {"before sending", &KvSNMPRequest2Edits::BeforeSetHook, 0},
        {"after sending", &KvSNMPRequest2Edits::AfterSetHook, 1},
    };
    // The bar becomes the request's status output, so the exception text lands on it instead of in
    // a box.
    auto* bar = new TStatusBar(Form.get());
    bar->SetParent(Form.get());
    bar->SetSimplePanel(true);
    Req->SetStatusOutput(bar);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Agent.clearLog();
        bar->SetSimpleText("");
        View->Items()->Item(0)->SetSelected(true);
        const std::vector<uint32_t> access = Access();
        (*Req).*c.hook = [] { throw EConvertError("'x' is not a valid integer value"); };
        BoxRecorder boxes;
        boxes.Expect(Confirm, mrOk);

        ConfirmDeleteRow(Req.get(), Status, "destroy");

        (*Req).*c.hook = nullptr;
        // The only box is the confirmation; the failure is not shown as a box.
        EXPECT_EQ(boxes.Seen.size(), 1u) << "the failure is not a message box";
        // Nothing is sent before sending; one Set is sent after.
        EXPECT_EQ(Agent.log(PduType::Set).size(), c.sets);
        EXPECT_NE(bar->SimpleText().find("'x' is not a valid integer value"), std::string::npos)
            << bar->SimpleText();
        EXPECT_EQ(Req->Mode, 1);
        EXPECT_EQ(Access(), access);
        // The table is read again all the same.
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
        EXPECT_FALSE(Agent.log(PduType::GetNext).empty());
    }
}

} // namespace
