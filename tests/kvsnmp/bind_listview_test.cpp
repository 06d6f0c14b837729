// Table rows walked from the test agent into a report list view, and a
// selected row carried back into the bound controls and the next Set.
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPSession.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/SnmpsimServer.h"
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

namespace {

// Integer options: a row's 1 is shown as "enabled" and 2 as "disabled", both in the list cells and
// in the combo box.
const KvOptionDef EnabledRows[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
KvOptionList Enabled(EnabledRows, KvOptionList::vtInteger, 0);

// A column's OID is Entry plus "." and the column number; a row adds "." and its index, as in
// Entry + ".3.2" for Ports of row 2.
const std::string Entry = "1.3.6.1.4.1.99.7.1";
// Index is not read from the agent; the list fills it from the row's instance. Key is write-only:
// it is never walked, is shown as a hidden first column, and is sent on Set.
const KvSNMPVarDef TableDefs[] = {
    {" ", "Index", integer, notaccess},
    {"1.3.6.1.4.1.99.7.1.2", "Key", displaystr, writeonly},
    {"1.3.6.1.4.1.99.7.1.3", "Ports", bitlist, readwrite},
    {"1.3.6.1.4.1.99.7.1.4", "State", integer, readwrite, &Enabled},
    {"1.3.6.1.4.1.99.7.1.5", "Name", displaystr, readonly},
    {nullptr, nullptr, 0, 0},
};
enum { Index, Key, Ports, State, Name };

// The caption holds the first column and each sub-item holds one more, so the vector has one
// string per list column.
std::vector<std::string> Cells(TListItem* item) {
    std::vector<std::string> cells{item->Caption()};
    for (int i = 0; i < item->SubItems()->Count(); ++i)
        cells.push_back(item->SubItems()->Strings(i));
    return cells;
}

class ListViewTest : public testing::Test {
protected:
    void SetUp() override {
        // The views and controls are created fresh for each test, before any binding, so each test
        // sets its own handlers first.
        kvtest::UseV1Defaults(100);
        View = new TListView(Form.get());
        View->SetParent(Form.get());
        Combo = New<TComboBox>();
        PortsEdit = New<TEdit>();
        NameLabel = New<TLabel>();
    }
    void StartAgent(int rows) {
        // Row r uses entry (r-1)%3 of this table, two bytes long when r%3 is 2 and one byte
        // otherwise. Row 1 gets one byte, row 2 both bytes, row 3 a single zero byte. The explicit
        // length is needed because a zero byte would end a C string.
        static const char* const portBytes[] = {"\xE0", "\x01\x80", "\x00"};
        for (int r = 1; r <= rows; ++r) {
            const std::string i = "." + std::to_string(r);
            Agent.set(Entry + ".3" + i,
                      Value::OctetString(std::string(portBytes[(r - 1) % 3], r % 3 == 2 ? 2 : 1)));
            Agent.set(Entry + ".2" + i, Value::OctetString("secret"));
            // Odd rows hold 1 and even rows hold 2, so the list reads "enabled", "disabled", and
            // so on.
            Agent.set(Entry + ".4" + i, Value::Integer(r % 2 ? 1 : 2));
            Agent.set(Entry + ".5" + i, Value::OctetString("port" + std::to_string(r)));
        }
        // This object lies after the table's subtree, so the last GETNEXT of a walk has something
        // outside the table to return.
        Agent.set("1.3.6.1.4.1.99.8.0", Value::Integer(0));
        Agent.start();
        // Requests built after this point reach the local agent.
        DefaultSNMPSettings.Device.Port = Agent.port();
    }
    template <class T> T* New() {
        auto* c = new T(Form.get());
        c->SetParent(Form.get());
        return c;
    }
    void Bind(KvSNMPRequest2Edits& req) {
        // The list is replaced before the controls are bound, so each binding refers to this
        // table's variables.
        req.Request.VarList = KvSNMPVarList(TableDefs, MVT_FMV, 1);
        req.BindComboBox(State, Combo);
        req.BindControl(Ports, PortsEdit);
        req.BindControl(Name, NameLabel);
        // The true flag leaves the controls disabled until a row is selected; a later test binds
        // with false and they stay enabled.
        req.BindListView(View, true);
    }
    bool Walk(KvSNMPRequest2Edits& req) {
        // Get only starts the walk. The pump then runs the message loop until Busy drops, and both
        // must succeed.
        return req.Get() && PumpUntil([&] { return !req.Busy; });
    }

    TestAgent Agent;
    kvtest::FormPtr Form{Create<TForm>(Application)};
    TListView* View = nullptr;
    TComboBox* Combo = nullptr;
    TEdit* PortsEdit = nullptr;
    TLabel* NameLabel = nullptr;
};

TEST_F(ListViewTest, WalkFillsRowsWithHiddenColumnsFirst) {
    StartAgent(3);
    KvSNMPRequest2Edits req(Form.get());
    Bind(req);
    EXPECT_EQ(View->ViewStyle(), vsReport);
    EXPECT_TRUE(View->RowSelect());
    EXPECT_TRUE(View->ReadOnly());
    EXPECT_FALSE(View->HideSelection());
    EXPECT_TRUE(View->GridLines());
    ASSERT_TRUE(Walk(req));
    EXPECT_EQ(req.RowCount, 3);
    ASSERT_EQ(View->Columns()->Count(), 5);
    // Key comes first with width zero, so it is hidden, and Index follows with a visible width.
    const char* captions[] = {"Key", "Index", "Ports", "State", "Name"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(View->Columns()->Items(i)->Caption(), captions[i]);
    EXPECT_EQ(View->Columns()->Items(0)->Width(), 0);
    EXPECT_GT(View->Columns()->Items(1)->Width(), 0);
    ASSERT_EQ(View->Items()->Count(), 3);
    // The Key cell holds the variable's own value in every row, since the write-only column is
    // never read.
    const std::string key = req.Request.VarList.GetVar(Key)->Value;
    EXPECT_EQ(Cells(View->Items()->Item(0)),
              (std::vector<std::string>{key, "1", "1-3[E0]", "enabled", "port1"}));
    EXPECT_EQ(Cells(View->Items()->Item(1)),
              (std::vector<std::string>{key, "2", "8-9[0180]", "disabled", "port2"}));
    EXPECT_EQ(Cells(View->Items()->Item(2))[2], "0[00]");
    // A table window's controls wait for a row to be selected.
    EXPECT_FALSE(Combo->Enabled());
    EXPECT_FALSE(PortsEdit->Enabled());
}

TEST_F(ListViewTest, SelectedRowFillsControlsAndTheNextSetCarriesItsKeys) {
    StartAgent(3);
    KvSNMPRequest2Edits req(Form.get());
    std::vector<std::pair<int, bool>> ownCalls;
    std::string nameWhenOwnHandlerRan;
    // This handler is set before Bind, so the binding wraps it and calls it first.
    View->OnSelectItem = [&](TObject*, TListItem* item, bool selected) {
        ownCalls.emplace_back(item->Index(), selected);
        nameWhenOwnHandlerRan = NameLabel->Caption();
    };
    Bind(req);
    ASSERT_TRUE(Walk(req));
    View->Items()->Item(0)->SetSelected(true);
    // Selecting row 1 deselects row 0, so the handler sees row 0 twice, selected and then not.
    View->Items()->Item(1)->SetSelected(true);
    EXPECT_TRUE(Combo->Enabled());
    EXPECT_EQ(Combo->Text(), "disabled");
    EXPECT_EQ(PortsEdit->Text(), "8-9");
    EXPECT_EQ(NameLabel->Caption(), "port2");
    // The window's own handler runs first, for the deselected row as well.
    EXPECT_EQ(ownCalls, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}, {1, true}}));
    // When the handler ran for row 1, the label still showed row 0's name. This shows the handler
    // runs before the controls are filled.
    EXPECT_EQ(nameWhenOwnHandlerRan, "port1");

    Combo->SetItemIndex(0);
    // The new port is written with the two-byte width of row 2's value: port 16 gives "0001".
    PortsEdit->SetText("16");
    auto* status = New<TStatusBar>();
    status->SetSimplePanel(true);
    req.SetStatusOutput(status);
    Agent.clearLog();
    ASSERT_TRUE(req.Set(false, true, "", nullptr));
    ASSERT_TRUE(PumpUntil([&] { return !req.Busy; }));
    const auto sets = Agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].community, "private");
    // Every varbind takes the selected row's instance .2. Name is read-only and Index is not a
    // column, so neither is sent.
    const std::vector<VarBind> expected = {
        vb(Entry + ".2.2", Value::OctetString(req.Request.VarList.GetVar(Key)->Value)),
        vb(Entry + ".3.2", Value::Hex("0001")),
        vb(Entry + ".4.2", Value::Integer(1)),
    };
    EXPECT_EQ(sets[0].varbinds, expected);
    // The status bar set with SetStatusOutput receives the outcome text.
    EXPECT_NE(status->SimpleText().find("Ok!"), std::string::npos) << status->SimpleText();
}

TEST_F(ListViewTest, DeselectingChangesNothing) {
    StartAgent(2);
    KvSNMPRequest2Edits req(Form.get());
    Bind(req);
    ASSERT_TRUE(Walk(req));
    View->Items()->Item(1)->SetSelected(true);
    View->Items()->Item(1)->SetSelected(false);
    // Deselecting leaves the last selected row's values in the controls, and the controls stay
    // enabled.
    EXPECT_EQ(NameLabel->Caption(), "port2");
    EXPECT_TRUE(Combo->Enabled());
}

// A write marks the columns it leaves out invalid before the selected row is
// read back; the cells must still go to their own variables.
TEST_F(ListViewTest, MarkedColumnsKeepTheirCells) {
    StartAgent(3);
    KvSNMPRequest2Edits req(Form.get());
    Bind(req);
    ASSERT_TRUE(Walk(req));
    View->Items()->Item(1)->SetSelected(true);
    KvSNMPVarList& list = req.Request.VarList;
    const std::string key = list.GetVar(Key)->Value;
    for (int marked : {State, Name}) {
        SCOPED_TRACE(list.GetVar(marked)->Label);
        // Only one column is marked per pass, and every value is emptied first. The row must still
        // fill each variable from its own cell.
        list.GetVar(marked)->Access |= invalid;
        for (int i = 0; i < list.GetCount(); ++i)
            list.GetVar(i)->Value.clear();
        req.SelectedRowToValues();
        std::vector<std::string> values;
        for (int i = 0; i < list.GetCount(); ++i)
            values.push_back(list.GetVar(i)->Value);
        // Values come in variable order, and Ports holds the raw hex "0180", not the cell text
        // "8-9[0180]".
        EXPECT_EQ(values, (std::vector<std::string>{"2", key, "0180", "disabled", "port2"}));
        // Clears the bit again so that the next pass marks only its own column.
        list.GetVar(marked)->Access &= ~uint32_t(invalid);
    }
}

TEST_F(ListViewTest, SecondWalkKeepsTheColumnsAndReplacesTheRows) {
    StartAgent(3);
    KvSNMPRequest2Edits req(Form.get());
    Bind(req);
    ASSERT_TRUE(Walk(req));
    // A width set by hand survives the second walk, which shows the columns are not rebuilt.
    View->Columns()->Items(2)->SetWidth(77);
    // Removing row 3's columns leaves two rows for the next walk.
    Agent.remove(Entry + ".3.3");
    Agent.remove(Entry + ".4.3");
    Agent.remove(Entry + ".5.3");
    ASSERT_TRUE(Walk(req));
    EXPECT_EQ(View->Columns()->Count(), 5);
    EXPECT_EQ(View->Columns()->Items(2)->Width(), 77);
    EXPECT_EQ(View->Items()->Count(), 2);
}

// A read again keeps the rows shown until it brings its first row, or ends
// with none; one that fails leaves them, its failure said in the status
// line. The list's change event counts the emptied list too.
TEST_F(ListViewTest, RowsStayUntilTheReadBringsNewOnes) {
    StartAgent(3);
    TStatusBar* bar = New<TStatusBar>();
    // Mode 1 walks through the pump and mode 0 blocks inside Get. During is the row count right
    // after Get returns, After the count once the request is done, and Failed whether the status
    // lacks "Ok!".
    const struct {
        const char* Name;
        uint8_t Mode;
        std::function<void()> Prepare;
        int During, After;
        bool Failed;
    } cases[] = {
        {"slow read", 1,
         [&] { Agent.faults().add(Fault::delayBy(std::chrono::milliseconds(100)).on(PduType::GetNext)); }, 3,
         3, false},
        {"failed read", 1, [&] { Agent.faults().add(Fault::error(err::genErr, 1).on(PduType::GetNext)); }, 3,
         3, true},
        {"failed blocking read", 0,
         [&] { Agent.faults().add(Fault::error(err::genErr, 1).on(PduType::GetNext)); }, 3, 3, true},
        {"no row any more", 1,
         [&] {
             // Removing every cell leaves the table empty, so the new read ends with no rows.
             for (int r = 1; r <= 3; ++r)
                 for (int c = 2; c <= 5; ++c)
                     Agent.remove(Entry + "." + std::to_string(c) + "." + std::to_string(r));
         },
         3, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        KvSNMPRequest2Edits req(Form.get());
        Bind(req);
        req.SetStatusOutput(bar);
        ASSERT_TRUE(Walk(req));
        ASSERT_EQ(View->Items()->Count(), 3);
        int changes = 0;
        // Counting starts only after the first walk, so only changes made by the second read are
        // counted.
        View->OnChange = [&](TObject*, TListItem*, TItemChange) { ++changes; };
        // Faults from the previous case are dropped before this case adds its own.
        Agent.faults().clear();
        c.Prepare();
        req.Mode = c.Mode;
        req.Get();
        // Only a pump walk can be observed while it runs; a blocking Get has finished when it
        // returns.
        if (c.Mode == 1) {
            EXPECT_EQ(View->Items()->Count(), c.During);
        }
        ASSERT_TRUE(PumpUntil([&] { return !req.Busy; }));
        EXPECT_EQ(View->Items()->Count(), c.After);
        EXPECT_EQ(bar->SimpleText().find("Ok!") == std::string::npos, c.Failed) << bar->SimpleText();
        if (c.After == 0) {
            EXPECT_GE(changes, 1) << "the emptied list is counted";
        }
        View->OnChange = nullptr;
    }
}

TEST_F(ListViewTest, EmptyTableLeavesColumnsAndDisabledControls) {
    StartAgent(0);
    KvSNMPRequest2Edits req(Form.get());
    Bind(req);
    ASSERT_TRUE(Walk(req));
    EXPECT_EQ(View->Items()->Count(), 0);
    EXPECT_EQ(View->Columns()->Count(), 5);
    EXPECT_FALSE(Combo->Enabled());
    EXPECT_FALSE(NameLabel->Enabled());
}

// Records when a message posted while the first row is shown gets handled.
class RowWatcher : public KvSNMPRequest2Edits {
public:
    using KvSNMPRequest2Edits::KvSNMPRequest2Edits;
    void OnGetRow() override {
        // Only the first row posts the call; the call records how many rows the request had taken
        // in when the call actually ran.
        if (Rows++ == 0) PostCall(nullptr, [this] { HandledAtRow = RowCount; });
        KvSNMPRequest2Edits::OnGetRow();
    }
    int Rows = 0;
    int HandledAtRow = -1;
};

// A blocking walk lets the window's messages in after each row. The pump's
// walk gives them their turn between its steps, and a step ends when an
// answer keeps it waiting: a message posted at the first row is handled
// after that row, before the walk has ended.
TEST_F(ListViewTest, MessagesAreProcessedDuringTheWalk) {
    StartAgent(20);
    struct Case {
        const char* name;
        uint8_t mode;
        int firstRow, lastRow;
    };
    // Through the pump, the call must run after row 1 and by row 9, before the delayed answer
    // arrives. In blocking mode it is expected to see a RowCount of zero.
    for (const Case& c : {Case{"through the pump", 1, 1, 9}, Case{"blocking", 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // The answer with row 10 comes late.
        Agent.faults().add(
            Fault::delayBy(std::chrono::milliseconds(50)).on(PduType::GetNext).at(Entry + ".3.9"));
        // Each case uses a new request so that Rows and HandledAtRow start from zero.
        auto req = std::make_unique<RowWatcher>(Form.get());
        Bind(*req);
        req->Mode = c.mode;
        ASSERT_TRUE(c.mode == 0 ? req->Get() : Walk(*req));
        EXPECT_EQ(req->Rows, 20);
        EXPECT_GE(req->HandledAtRow, c.firstRow);
        EXPECT_LE(req->HandledAtRow, c.lastRow);
    }
}

TEST_F(ListViewTest, SelectionAfterTheRequestIsGoneReachesOnlyTheWindowsHandler) {
    StartAgent(1);
    int own = 0;
    View->OnSelectItem = [&](TObject*, TListItem*, bool) { ++own; };
    auto req = std::make_unique<KvSNMPRequest2Edits>(Form.get());
    Bind(*req);
    ASSERT_TRUE(Walk(*req));
    // Destroying the request must leave the view's handler working without it.
    req.reset();
    View->Items()->Item(0)->SetSelected(true);
    EXPECT_EQ(own, 1);
}

TEST_F(ListViewTest, BindingTheSameViewAgainWrapsTheWindowsHandlerOnce) {
    StartAgent(2);
    int own = 0;
    // Counts only calls for a selected row with an item.
    View->OnSelectItem = [&](TObject*, TListItem* item, bool selected) { own += selected && item; };
    KvSNMPRequest2Edits req(Form.get());
    Bind(req);
    // A second binding of the same view must not wrap the already wrapped handler again, or the
    // window's handler would run twice.
    req.BindListView(View, false);
    ASSERT_TRUE(Walk(req));
    View->Items()->Item(1)->SetSelected(true);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(NameLabel->Caption(), "port2");
    // The second binding's setting holds: controls stay enabled after a walk.
    EXPECT_TRUE(Combo->Enabled());
}

TEST_F(ListViewTest, BindingAnotherViewGivesTheFirstItsOwnHandlerBack) {
    StartAgent(2);
    int own = 0;
    View->OnSelectItem = [&](TObject*, TListItem*, bool) { ++own; };
    auto* other = new TListView(Form.get());
    other->SetParent(Form.get());
    KvSNMPRequest2Edits req(Form.get());
    Bind(req);
    req.BindListView(other, true);
    ASSERT_TRUE(Walk(req));
    EXPECT_EQ(other->Items()->Count(), 2);
    EXPECT_EQ(View->Items()->Count(), 0);
    // A row picked in the first view is the window's business only.
    View->Items()->Add()->SetSelected(true);
    EXPECT_EQ(own, 1);
    EXPECT_FALSE(Combo->Enabled());
    other->Items()->Item(1)->SetSelected(true);
    EXPECT_EQ(own, 1);
    // Only the view bound last feeds the controls.
    EXPECT_TRUE(Combo->Enabled());
    EXPECT_EQ(NameLabel->Caption(), "port2");
}

// A window timer keeps firing while a long table comes in: the walk gives the
// event loop back after every row instead of filling the list in one go.
TEST_F(ListViewTest, LongWalkLeavesTheWindowResponsive) {
    constexpr int rows = 5000;
    StartAgent(rows);
    Form->Show();
    KvSNMPRequest2Edits req(Form.get());
    Bind(req);
    auto* timer = new TTimer(Form.get());
    timer->SetInterval(20);
    std::vector<int> rowsAtTick;
    // Each tick records how many rows the list had at that moment.
    timer->OnTimer = [&](TObject*) { rowsAtTick.push_back(View->Items()->Count()); };
    Agent.clearLog();
    ASSERT_TRUE(req.Get());
    // The timer is fired between the pump's steps until the walk ends or the limit of 120000
    // passes.
    ASSERT_TRUE(PumpUntil([&] { return !req.Busy; }, [&] { vcl::FireTimer(timer); }, 120000));
    ASSERT_EQ(View->Items()->Count(), rows);
    EXPECT_EQ(req.RowCount, rows);
    EXPECT_EQ(Cells(View->Items()->Item(rows - 1))[4], "port" + std::to_string(rows));

    int during = 0;
    // A tick counts only if it saw a partly filled list with a count that changed since the
    // previous tick. Ten such ticks show the list grew in steps, not all at once.
    for (size_t i = 0; i < rowsAtTick.size(); ++i)
        during += rowsAtTick[i] > 0 && rowsAtTick[i] < rows && (i == 0 || rowsAtTick[i] != rowsAtTick[i - 1]);
    EXPECT_GE(during, 10) << "the timer fired at " << during << " points of the walk";

    // One GETNEXT per row plus the one that leaves the table, each asking for
    // the next row of every readable column (the write-only one is not read).
    const auto walks = Agent.log(PduType::GetNext);
    ASSERT_EQ(walks.size(), size_t(rows) + 1);
    // Builds one GETNEXT's varbinds: the three readable columns at the given instance, each with a
    // null value. The first request has no instance; the last asks after the final row.
    auto request = [](const std::string& instance) {
        std::vector<VarBind> binds;
        for (const char* column : {".3", ".4", ".5"})
            binds.push_back(vb(Entry + column + instance, Value::Null()));
        return binds;
    };
    EXPECT_EQ(walks[0].varbinds, request(""));
    EXPECT_EQ(walks[rows].varbinds, request("." + std::to_string(rows)));
}

// A row in which two cells never came: the list shows the placeholders as
// they are, and a Set of the row writes only the cell that holds a value.
TEST_F(ListViewTest, PlaceholderCellsAreShownAndNeverWritten) {
    // Row 2 has no Ports and no Name: both read "(NOTDONE)" in its row.
    Agent.set(Entry + ".3.1", Value::Hex("E0"));
    // Row 3's single byte 0x01 is shown as "8[01]".
    Agent.set(Entry + ".3.3", Value::Hex("01"));
    for (int r = 1; r <= 3; ++r) {
        Agent.set(Entry + ".2." + std::to_string(r), Value::OctetString("secret"));
        Agent.set(Entry + ".4." + std::to_string(r), Value::Integer(1));
    }
    Agent.set(Entry + ".5.1", Value::OctetString("port1"));
    Agent.set(Entry + ".5.3", Value::OctetString("port3"));
    Agent.set("1.3.6.1.4.1.99.8.0", Value::Integer(0));
    Agent.start();
    DefaultSNMPSettings.Device.Port = Agent.port();
    // Unlike Bind, this setup has no Name label.
    KvSNMPRequest2Edits req(Form.get());
    req.Request.VarList = KvSNMPVarList(TableDefs, MVT_FMV, 1);
    req.BindComboBox(State, Combo);
    req.BindControl(Ports, PortsEdit);
    req.BindListView(View, true);
    ASSERT_TRUE(Walk(req));
    ASSERT_EQ(View->Items()->Count(), 3);
    const std::string key = req.Request.VarList.GetVar(Key)->Value;
    // Row 2's missing cells show "(NOTDONE)" as text, while its other cells keep their values.
    EXPECT_EQ(Cells(View->Items()->Item(1)),
              (std::vector<std::string>{key, "2", "(NOTDONE)", "enabled", "(NOTDONE)"}));
    EXPECT_EQ(Cells(View->Items()->Item(2))[2], "8[01]");

    View->Items()->Item(1)->SetSelected(true);
    // The bound edit shows the placeholder text too.
    EXPECT_EQ(PortsEdit->Text(), "(NOTDONE)");
    auto* status = New<TStatusBar>();
    status->SetSimplePanel(true);
    req.SetStatusOutput(status);
    Agent.clearLog();
    ASSERT_TRUE(req.Set(false, true, "", nullptr));
    ASSERT_TRUE(PumpUntil([&] { return !req.Busy; }));
    const auto sets = Agent.log(PduType::Set);
    ASSERT_EQ(sets.size(), 1u);
    // Ports still holds the placeholder, so it is left out; only Key and State are written for
    // instance .2.
    EXPECT_EQ(sets[0].varbinds, (std::vector<VarBind>{vb(Entry + ".2.2", Value::OctetString(key)),
                                                      vb(Entry + ".4.2", Value::Integer(1))}));
}

// The five records of the IGMPv3 cache as snmpsim serves them: the Last
// Reporter column has no cell in the second row. Every list row equals
// snmpwalk's row of the same instance.
TEST_F(ListViewTest, SparseRowsFromSnmpsimKeepTheirOwnKeys) {
    // The three not-accessible columns are filled from each row's instance. The instance
    // 1.10.4.239.1.1.1 gives type 1, interface 10, and a four-octet address, 239.1.1.1.
    const KvSNMPVarDef CacheDefs[] = {
        {"1.3.6.1.4.1.171.12.18.1.6.1.1", "Address Type", integer, notaccess},
        {"1.3.6.1.4.1.171.12.18.1.6.1.2", "Cache Interface Index", integer, notaccess},
        {"1.3.6.1.4.1.171.12.18.1.6.1.3", "Address", inetaddress, notaccess},
        {"1.3.6.1.4.1.171.12.18.1.6.1.4", "Last Reporter", inetaddress, readonly},
        {"1.3.6.1.4.1.171.12.18.1.6.1.7", "State", integer, readonly},
        {nullptr, nullptr, 0, 0},
    };
    SnmpsimServer sim;
    sim.addData("public", "1.3.6.1.4.1.171.12.18.1.6.1.4.1.10.4.239.1.1.1|4x|0a000001\n"
                          "1.3.6.1.4.1.171.12.18.1.6.1.4.1.10.4.239.1.1.3|4x|0a000003\n"
                          "1.3.6.1.4.1.171.12.18.1.6.1.7.1.10.4.239.1.1.1|2|1\n"
                          "1.3.6.1.4.1.171.12.18.1.6.1.7.1.10.4.239.1.1.2|2|2\n"
                          "1.3.6.1.4.1.171.12.18.1.6.1.7.1.10.4.239.1.1.3|2|3\n");
    sim.start();
    DefaultSNMPSettings.Device.Port = sim.port();
    KvSNMPRequest2Edits req(Form.get());
    req.Request.VarList = KvSNMPVarList(CacheDefs, MVT_FMV, 3);
    req.BindListView(View, true);
    ASSERT_TRUE(Walk(req));
    ASSERT_EQ(View->Items()->Count(), 3);
    // The middle row keeps its own index values; its missing Last Reporter shows the placeholder,
    // and no cell is shifted from a neighbouring row.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "10", "239.1.1.1", "10.0.0.1", "1"},
        {"1", "10", "239.1.1.2", "(NOTDONE)", "2"},
        {"1", "10", "239.1.1.3", "10.0.0.3", "3"},
    };
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Cells(View->Items()->Item(i)), expected[size_t(i)]) << i;
}

} // namespace
