// Table windows against the test agent: the walk into the list, the Edit and
// Add dialogs, Delete, Stop, the number picker and the row hint, each with
// the exact PDUs the agent received.
#include "gui/GUIConfigForm.h"
#include "gui/GUIValidators.h"
#include "gui/MainUnitState.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "tests/kvsnmp/bind_pump.h"
#include "tests/support/TestAgent.h"
#include "vcl/VclTesting.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace vqrtest;
using namespace std::chrono_literals;
using bindtest::PumpUntil;
using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// The row-status options with their numbers; the Add Set below carries 4 for createAndGo and
// Delete carries 6 for destroy.
const KvOptionDef RowStatusRows[] = {{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                     {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                     {0, nullptr}};
// Shared by the Status def and by the status combo that the editor builds from it.
KvOptionList RowStatus(RowStatusRows, KvOptionList::vtInteger, 0);

// Base of the filter table's column OIDs: a cell is Entry, then the column, then unit and port,
// e.g. Entry + ".4.1.20".
const std::string Entry = "1.3.6.1.4.1.99.40.1";
// Two key columns (Unit, Port), four writable columns and one read-only column; Status takes its
// texts from RowStatus.
const KvSNMPVarDef FilterDefs[] = {
    {" ", "Unit", integer, notaccess},
    {" ", "Port", integer, notaccess},
    {"1.3.6.1.4.1.99.40.1.3", "Name", displaystr, readwrite},
    {"1.3.6.1.4.1.99.40.1.4", "Action", integer, readwrite},
    {"1.3.6.1.4.1.99.40.1.5", "Ports", octetstr, readwrite},
    {"1.3.6.1.4.1.99.40.1.6", "Status", integer, readwrite, &RowStatus},
    {"1.3.6.1.4.1.99.40.1.7", "Member Mask", octetstr, readonly},
    {nullptr, nullptr, 0, 0},
};
// Positions follow the order of FilterDefs and index both the var list and the editor's rows.
enum { Unit, Port, Name, Action, Ports, Status, Mask };

// Every RowStatus text in order, which the status combo holds whenever no Edit dialog is open.
const std::vector<std::string> AllStatuses = {"active",      "notInService",  "notReady",
                                              "createAndGo", "createAndWait", "destroy"};

// Pending messages are processed first so that queued paints are done before the grab; the file
// goes under VQR_TEST_OUTPUT or the current directory.
void SavePng(TForm* form, const std::string& name) {
    Application->ProcessMessages();
    const QImage image = form->Widget()->grab().toImage();
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/" + name + ".png")));
}

// The SNMP panel of a row dialog.
TSNMPPanel* DialogPanel(TForm* dialog) {
    for (int i = 0; i < dialog->ComponentCount(); ++i)
        if (auto* panel = dynamic_cast<TSNMPPanel*>(dialog->Components(i))) return panel;
    // Records a failure, naming the dialog, as well as returning nullptr.
    ADD_FAILURE() << "no panel in \"" << dialog->Caption() << "\"";
    return nullptr;
}

// Only direct children, in control order; the picker checks rely on that order, e.g. boxes[0] is
// the first number.
template <class T> std::vector<T*> ControlsOf(TWinControl* parent) {
    std::vector<T*> found;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (auto* c = dynamic_cast<T*>(parent->Controls(i))) found.push_back(c);
    return found;
}

// Returns the first button with that caption, or records a failure and returns nullptr.
TButton* ButtonOf(TForm* dialog, const std::string& caption) {
    for (TButton* b : ControlsOf<TButton>(dialog))
        if (b->Caption() == caption) return b;
    ADD_FAILURE() << "no button \"" << caption << "\"";
    return nullptr;
}

std::vector<std::string> Items(TComboBox* box) {
    std::vector<std::string> items;
    for (int i = 0; i < box->Items()->Count(); ++i)
        items.push_back(box->Items()->Strings(i));
    return items;
}

class TableWindow : public testing::Test {
protected:
    void SetUp() override {
        Application->SetTitle("VQR-7480-52P");
        AgentIpText = "127.0.0.1";
        // Three rows, keyed 1.10, 1.20 and 2.10.
        for (auto [unit, port] : {std::pair{1, 10}, {1, 20}, {2, 10}}) {
            const std::string i = "." + std::to_string(unit) + "." + std::to_string(port);
            // The name is "rule" followed by unit and port, e.g. "rule120" for row 1.20.
            Agent.set(Entry + ".3" + i,
                      Value::OctetString("rule" + std::to_string(unit) + std::to_string(port)));
            // Action is port / 10, so 1 for port 10 and 2 for port 20.
            Agent.set(Entry + ".4" + i, Value::Integer(port / 10));
            // Seven zero bytes, which the editor shows as fourteen zeros.
            Agent.set(Entry + ".5" + i, Value::OctetString(std::string(7, '\0')));
            // Every row starts as active (1).
            Agent.set(Entry + ".6" + i, Value::Integer(1));
            Agent.set(Entry + ".7" + i, Value::OctetString(std::string("\x40\x01", 2)));
        }
        Agent.set("1.3.6.1.4.1.99.41.0", Value::Integer(0));
        // Column 6 is declared as the agent's row-status column; the Add and Delete tests use it
        // to create and remove rows.
        Agent.declareRowStatus(Entry, 6);
        // Started only after every row is set, so the first walk sees all three.
        Agent.start();
        kvtest::UseV1Defaults(100);
        DefaultSNMPSettings.Device.Port = Agent.port();

        Form.reset(Create<TConfigForm>(Application));
        Req = std::make_unique<KvSNMPRequest2Edits>(Form.get());
        // Two key columns, Unit and Port.
        Req->Request.VarList = KvSNMPVarList(FilterDefs, MVT_FMV, 2);
        Req->Request.VarList.Title = "Filter Table";
        Config()->SetCaption("Filter Table: 127.0.0.1");
    }
    TConfigForm* Config() const { return static_cast<TConfigForm*>(Form.get()); }
    void OpenTable() {
        // Add writes "createAndGo" and Delete writes "destroy", both into the Status column.
        Panel = Config()->SetListViewPanel(Req.get(), Status, "createAndGo", Status, "destroy");
    }

    // Runs the window modally; script runs once the first walk has ended.
    void Run(const std::function<void()>& script) {
        ModalDriver modal;
        modal.Then([&](TForm* f) {
            // Exactly one walk has started and it has ended; clearing the log afterwards means
            // that script sees only its own PDUs, and WalksStarted counts only walks begun after
            // this point.
            ASSERT_TRUE(PumpUntil([&] { return WalksStarted() == 1 && !Req->Busy; }));
            Agent.clearLog();
            script();
            f->SetModalResult(mrOk);
        });
        Form->ShowModal();
    }
    // Walks begin with a GETNEXT of the bare column OIDs.
    size_t WalksStarted() const {
        size_t n = 0;
        for (const ReceivedPdu& p : Agent.log(PduType::GetNext))
            n += !p.varbinds.empty() && p.varbinds[0].oid == parseOid(Entry + ".3");
        return n;
    }
    TListView* View() const { return Panel->TableView->ListView; }
    TCtrlBtnPanel* Buttons() const { return Panel->BtnPanel; }
    TEditsPanel* Editor() const { return Panel->Editor; }
    std::string Line() const { return Panel->MsgPanel->StatusBar->SimpleText(); }
    // Each row as unit.port, taken from the caption and the first sub-item.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < View()->Items()->Count(); ++i) {
            TListItem* item = View()->Items()->Item(i);
            rows.push_back(item->Caption() + "." + item->SubItems()->Strings(0));
        }
        return rows;
    }
    // The cell of a column caption in row index.
    std::string Cell(int index, const std::string& caption) const {
        TListItem* item = View()->Items()->Item(index);
        for (int c = 0; c < View()->Columns()->Count(); ++c)
            if (View()->Columns()->Items(c)->Caption() == caption)
                return c == 0 ? item->Caption() : item->SubItems()->Strings(c - 1);
        // No column has that caption: a failure is recorded and an empty string returned.
        ADD_FAILURE() << "no column " << caption;
        return "";
    }
    void SelectRow(int index) {
        vcl::testing::ClickListItem(View(), index);
        // The click has selected exactly that row.
        ASSERT_EQ(View()->ItemIndex(), index);
    }
    std::vector<ReceivedPdu> Sets() const { return Agent.log(PduType::Set); }
    // The access bits of every var in order; the Edit and Delete tests compare these before and
    // after, to check that what the dialogs change on the vars is put back.
    std::vector<uint32_t> Access() const {
        std::vector<uint32_t> bits;
        for (int i = 0; i < Req->Request.VarList.GetCount(); ++i)
            bits.push_back(Req->Request.VarList.GetVar(i)->Access);
        return bits;
    }

    TestAgent Agent;
    std::unique_ptr<KvSNMPRequest2Edits> Req;    // outlives the window, as the menu's do
    std::unique_ptr<KvSNMPRequest2Edits> Second; // a second page's, likewise
    kvtest::FormPtr Form;
    TSNMPListViewPanel* Panel = nullptr;
};

TEST_F(TableWindow, WalkFillsTheRowsAndTheSampleCounter) {
    OpenTable();
    // Before any row is selected, Edit and Delete are visible but disabled, Set and Stop are
    // hidden, and the editor is hidden.
    EXPECT_TRUE(Buttons()->EditBtn->Visible());
    EXPECT_FALSE(Buttons()->EditBtn->Enabled());
    EXPECT_TRUE(Buttons()->AddBtn->Visible());
    EXPECT_TRUE(Buttons()->DeleteBtn->Visible());
    EXPECT_FALSE(Buttons()->DeleteBtn->Enabled());
    EXPECT_FALSE(Buttons()->SetCheckedBtn->Visible());
    EXPECT_FALSE(Buttons()->StopBtn->Visible());
    EXPECT_FALSE(Editor()->Visible());
    Run([&] {
        EXPECT_EQ(Rows(), (std::vector<std::string>{"1.10", "1.20", "2.10"}));
        EXPECT_EQ(Buttons()->SampleCounter->Caption(), "3");
        EXPECT_EQ(Line().rfind("Get: Ok! Request:Filter Table.", 0), 0u) << Line();
        EXPECT_TRUE(View()->GridLines());
        View()->Items()->Item(0)->MakeVisible(); // rows waiting to be drawn are drawn
        SavePng(Form.get(), "gui_table_window");

        // Refresh while nothing runs reads again; the counter follows.
        Agent.remove(Entry + ".3.2.10");
        Agent.remove(Entry + ".4.2.10");
        Agent.remove(Entry + ".5.2.10");
        Agent.remove(Entry + ".6.2.10");
        Agent.remove(Entry + ".7.2.10");
        Buttons()->RefreshBtn->Click();
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
        // One walk since the log was cleared in Run: the refresh read again exactly once.
        EXPECT_EQ(WalksStarted(), 1u);
        EXPECT_EQ(Buttons()->SampleCounter->Caption(), "2");
    });
}

TEST_F(TableWindow, ShapeWithoutStatusRowsOrWritableColumns) {
    const KvSNMPVarDef readOnlyDefs[] = {
        {" ", "Unit", integer, notaccess},
        {"1.3.6.1.4.1.99.40.1.3", "Name", displaystr, readonly},
        {nullptr, nullptr, 0, 0},
    };
    // One key column and only read-only columns, with no status columns given: nothing can be
    // added, edited or deleted.
    Req->Request.VarList = KvSNMPVarList(readOnlyDefs, MVT_FMV, 1);
    Panel = Config()->SetListViewPanel(Req.get(), -1, nullptr, -1, nullptr);
    EXPECT_FALSE(Buttons()->AddBtn->Visible());
    EXPECT_FALSE(Buttons()->DeleteBtn->Visible());
    EXPECT_FALSE(Buttons()->EditBtn->Visible());
    EXPECT_TRUE(Buttons()->RefreshBtn->Visible());
    // A table var list is refused for an editor panel.
    EXPECT_THROW(Config()->SetEditorPanel(Req.get()), Exception);

    // A status text that is not one of the row's options fails the set-up.
    // The request outlives its window, whose end still reaches it.
    std::unique_ptr<KvSNMPRequest2Edits> req;
    kvtest::FormPtr other{Create<TConfigForm>(Application)};
    req = std::make_unique<KvSNMPRequest2Edits>(other.get());
    req->Request.VarList = KvSNMPVarList(FilterDefs, MVT_FMV, 2);
    try {
        // "create" is not one of the RowStatus texts, so the panel refuses it and names the value.
        static_cast<TConfigForm*>(other.get())->SetListViewPanel(req.get(), Status, "create", -1, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:create");
    }
    // The window names its requests when it goes, so it goes first.
    other.reset();
}

TEST_F(TableWindow, TablePanelIsAtMost450Wide) {
    // A bare panel owned by the form and parented to it, to hold the list panels measured below.
    TPanel* parent = new TPanel(Form.get());
    parent->SetParent(Form.get());
    const KvSNMPVarDef narrow[] = {
        {" ", "Port", integer, notaccess},
        {"1.3.6.1.4.1.99.40.1.3", "State", integer, readonly},
        {nullptr, nullptr, 0, 0},
    };
    KvSNMPRequest2Edits small(Form.get());
    small.Request.VarList = KvSNMPVarList(narrow, MVT_FMV, 1);
    auto* panel = new TListViewPanel(parent, &small);
    // Two narrow columns give a width of 72; the height is 350.
    EXPECT_EQ(panel->Width(), 8 * 9);
    EXPECT_EQ(panel->Height(), 350);
    KvSNMPRequest2Edits wide(Form.get());
    wide.Request.VarList = KvSNMPVarList(FilterDefs, MVT_FMV, 2);
    // A 60-character label makes the table too wide, so its width is clamped at 450.
    wide.Request.VarList.GetVar(Name)->Label = std::string(60, 'N');
    EXPECT_EQ((new TListViewPanel(parent, &wide))->Width(), 450);
}

TEST_F(TableWindow, EditWritesTheTickedColumnOfTheSelectedRowAndReadsAgain) {
    OpenTable();
    Run([&] {
        SelectRow(1);
        EXPECT_TRUE(Buttons()->EditBtn->Enabled());
        EXPECT_TRUE(Buttons()->DeleteBtn->Enabled());
        // Saved so that the bits after the dialog can be compared against them.
        const std::vector<uint32_t> access = Access();
        ModalDriver modal;
        modal.Then([&](TForm* dialog) {
            // The dialog's caption is the window's caption followed by " (Edit)".
            EXPECT_EQ(dialog->Caption(), "Filter Table: 127.0.0.1 (Edit)");
            TSNMPPanel* panel = DialogPanel(dialog);
            ASSERT_NE(panel, nullptr);
            // While the dialog is open the editor sits in its client panel; afterwards it returns
            // to the window.
            EXPECT_EQ(Editor()->Parent(), panel->ClientPanel);
            EXPECT_FALSE(panel->BtnPanel->RefreshBtn->Visible());
            // The dialog has no message panel and no Refresh button.
            EXPECT_EQ(panel->MsgPanel, nullptr);
            // Keys and read-only columns cannot be ticked; the status row is hidden.
            EXPECT_FALSE(Editor()->Rows[Unit].CheckBox->Visible());
            EXPECT_FALSE(Editor()->Rows[Status].ValueCtrl->Visible());
            // Row 1 is 1.20, whose name is "rule120".
            EXPECT_EQ(Editor()->GetRowText(Name), "rule120");
            // Nothing is ticked yet, so Set stays disabled until a row is ticked.
            EXPECT_FALSE(panel->BtnPanel->SetCheckedBtn->Enabled());
            SavePng(dialog, "gui_table_edit_dialog");
            Editor()->SetRowText(Action, "7");
            Editor()->Rows[Action].CheckBox->SetChecked(true);
            EXPECT_TRUE(panel->BtnPanel->SetCheckedBtn->Enabled());
            panel->BtnPanel->SetCheckedBtn->Click();
            EXPECT_EQ(dialog->ModalResult(), mrCancel) << "closed by the Set";
        });
        Buttons()->EditBtn->Click();
        EXPECT_EQ(modal.Shown(), 1);
        ASSERT_EQ(Sets().size(), 1u);
        // Only the ticked Action column, at row 1.20.
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Entry + ".4.1.20", Value::Integer(7))}));
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
        // The Set is followed by one walk, which brings the new value into the list.
        EXPECT_EQ(WalksStarted(), 1u);
        EXPECT_EQ(Cell(1, "Action"), "7");
        EXPECT_EQ(Access(), access);
        // The editor is back in the table window, hidden, and the dialog's
        // constraint messages belong to the window again.
        EXPECT_EQ(Editor()->Parent(), Panel->ClientPanel);
        EXPECT_FALSE(Editor()->Visible());
        EXPECT_FALSE(Buttons()->EditBtn->Enabled());
    });
}

TEST_F(TableWindow, AFailingRowDialogStillGivesTheEditorBackAndReadsAgain) {
    OpenTable();
    // A list shorter than the editor's rows fails while the dialog is built.
    const KvSNMPVarDef shorter[] = {
        {" ", "Unit", integer, notaccess},
        {" ", "Port", integer, notaccess},
        {"1.3.6.1.4.1.99.40.1.3", "Name", displaystr, readwrite},
        {nullptr, nullptr, 0, 0},
    };
    Run([&] {
        // The same failure is run once through Add and once through Edit.
        for (const bool add : {true, false}) {
            SCOPED_TRACE(add ? "Add" : "Edit");
            Agent.clearLog();
            SelectRow(1);
            // The form count taken before the click shows that the failing dialog was destroyed.
            const int forms = Screen->FormCount();
            const KvSNMPVarList full = Req->Request.VarList;
            // Three vars against an editor of seven rows, which makes building the dialog throw.
            Req->Request.VarList = KvSNMPVarList(shorter, MVT_FMV, 2);
            bool thrown = false;
            try {
                if (add)
                    Panel->AddClick(nullptr);
                else
                    Panel->EditClick(nullptr);
            } catch (const std::exception&) {
                thrown = true;
            }
            EXPECT_TRUE(thrown);
            EXPECT_EQ(Screen->FormCount(), forms) << "the dialog is gone";
            EXPECT_EQ(Editor()->Parent(), Panel->ClientPanel);
            EXPECT_FALSE(Editor()->Visible());
            // The constraint messages belong to the table window again.
            EXPECT_EQ(Req->Constraint->OwnerWindow.Get(), Form.get());
            ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
            // The failing dialog still leads to a re-read, and writes nothing.
            EXPECT_EQ(WalksStarted(), 1u) << "read again";
            EXPECT_TRUE(Sets().empty());
            // The full list is restored and read again, so the next round starts with three rows.
            Req->Request.VarList = full;
            Buttons()->RefreshBtn->Click();
            ASSERT_TRUE(PumpUntil([&] { return !Req->Busy && View()->Items()->Count() == 3; }));
        }
    });
}

TEST_F(TableWindow, EditAndDeleteWithoutASelectedRowSendNothing) {
    OpenTable();
    Run([&] {
        SelectRow(2);
        // A re-read leaves the buttons as they were and no row selected.
        Buttons()->RefreshBtn->Click();
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
        // The buttons are enabled by hand so that their handlers run with no row selected.
        Buttons()->EditBtn->SetEnabled(true);
        Buttons()->DeleteBtn->SetEnabled(true);
        ASSERT_EQ(View()->Selected(), nullptr);
        Agent.clearLog();
        BoxRecorder boxes;
        // The message boxes are expected in this order: one from Edit, then one from Delete.
        boxes.Expect("Please select a entry ");
        boxes.Expect(NoRowToDeleteMessage);
        Buttons()->EditBtn->Click();
        Buttons()->DeleteBtn->Click();
        // Neither click sent any PDU.
        EXPECT_TRUE(Agent.log().empty());
    });
}

TEST_F(TableWindow, AddSendsCreateAndGoWithTheTickedColumnsAtTheTypedKeys) {
    OpenTable();
    Run([&] {
        // A row is selected first; opening Add clears the selection, as the dialog checks.
        SelectRow(0);
        ModalDriver modal;
        modal.Then([&](TForm* dialog) {
            EXPECT_EQ(dialog->Caption(), "Filter Table: 127.0.0.1 (Add)");
            TSNMPPanel* panel = DialogPanel(dialog);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(View()->Selected(), nullptr);
            // The key rows are ticked and cannot be unticked, but they can be typed in and start
            // empty, so the new row's index comes from what is typed.
            for (int key : {Unit, Port}) {
                EXPECT_TRUE(Editor()->Rows[size_t(key)].CheckBox->Checked());
                EXPECT_FALSE(Editor()->Rows[size_t(key)].CheckBox->Enabled());
                EXPECT_FALSE(static_cast<TEdit*>(Editor()->Rows[size_t(key)].ValueCtrl)->ReadOnly());
                EXPECT_EQ(Editor()->GetRowText(key), "");
            }
            // The status row's label is hidden and its value is preset to the Add text.
            EXPECT_FALSE(Editor()->Rows[Status].Label->Visible());
            EXPECT_EQ(Editor()->GetRowText(Status), "createAndGo");
            SavePng(dialog, "gui_table_add_dialog");
            Editor()->SetRowText(Unit, "3");
            Editor()->SetRowText(Port, "30");
            Editor()->SetRowText(Name, "new");
            Editor()->Rows[Name].CheckBox->SetChecked(true);
            panel->BtnPanel->SetCheckedBtn->Click();
        });
        Buttons()->AddBtn->Click();
        ASSERT_EQ(Sets().size(), 1u);
        // The typed keys become the index 3.30; the varbinds carry the ticked Name and Status set
        // to 4, createAndGo, but not the keys themselves.
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Entry + ".3.3.30", Value::OctetString("new")),
                                                            vb(Entry + ".6.3.30", Value::Integer(4))}));
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
        // The walk after the Set finds the new row, and the counter shows four.
        EXPECT_EQ(Rows(), (std::vector<std::string>{"1.10", "1.20", "2.10", "3.30"}));
        EXPECT_EQ(Buttons()->SampleCounter->Caption(), "4");
    });
}

TEST_F(TableWindow, EditShowsAStatusRowTagged100WithoutCreateAndDestroy) {
    OpenTable();
    // With KeepStatusTag on the status control, the Edit dialog shows the status row, minus the
    // Add and Delete texts.
    Editor()->Rows[Status].ValueCtrl->Tag = KeepStatusTag;
    auto* status = static_cast<TComboBox*>(Editor()->Rows[Status].ValueCtrl);
    Run([&] {
        SelectRow(0);
        ModalDriver modal;
        modal.Then([&](TForm* dialog) {
            EXPECT_TRUE(status->Visible());
            EXPECT_TRUE(Editor()->Rows[Status].CheckBox->Visible());
            EXPECT_EQ(Items(status),
                      (std::vector<std::string>{"active", "notInService", "notReady", "createAndWait"}));
            // The combo shows the selected row's status, which is active.
            EXPECT_EQ(status->Text(), "active");
            dialog->SetModalResult(mrCancel);
        });
        Buttons()->EditBtn->Click();
        // After the dialog closes, the combo holds every status again.
        EXPECT_EQ(Items(status), AllStatuses);
        EXPECT_EQ(status->Text(), "active");
        EXPECT_TRUE(Sets().empty());
    });
}

TEST_F(TableWindow, EditEmptyingTheStatusListHidesTheRowAndShowsItAfterwards) {
    // A status list of the two texts alone.
    static const KvOptionDef twoRows[] = {{4, "createAndGo"}, {6, "destroy"}, {0, nullptr}};
    // Static, so it outlives the var list that points to it.
    static KvOptionList two(twoRows, KvOptionList::vtInteger, 0);
    // Set before OpenTable, so the editor is built from this list.
    Req->Request.VarList.GetVar(Status)->Options = &two;
    OpenTable();
    auto* status = static_cast<TComboBox*>(Editor()->Rows[Status].ValueCtrl);
    Run([&] {
        SelectRow(0);
        ModalDriver modal;
        modal.Then([&](TForm* dialog) {
            EXPECT_EQ(status->Items()->Count(), 0);
            // With no options left, the status var is marked hidden while the dialog is open, and
            // the bit is cleared afterwards.
            EXPECT_TRUE(Req->Request.VarList.GetVar(Status)->Access & hidden);
            dialog->SetModalResult(mrCancel);
        });
        Buttons()->EditBtn->Click();
        EXPECT_EQ(Items(status), (std::vector<std::string>{"createAndGo", "destroy"}));
        EXPECT_FALSE(Req->Request.VarList.GetVar(Status)->Access & hidden);
    });
}

TEST_F(TableWindow, DeleteWritesDestroyToTheSelectedRowAloneThenWalks) {
    OpenTable();
    Run([&] {
        SelectRow(1);
        const std::vector<uint32_t> access = Access();
        {
            BoxRecorder boxes;
            boxes.Expect("Are you sure to delete it?", mrCancel);
            Buttons()->DeleteBtn->Click();
            EXPECT_TRUE(Agent.log().empty());
        }
        BoxRecorder boxes;
        boxes.Expect("Are you sure to delete it?", mrOk);
        Buttons()->DeleteBtn->Click();
        ASSERT_EQ(boxes.Seen.size(), 1u);
        // The confirmation offers OK and Cancel.
        EXPECT_EQ(boxes.Seen[0].Buttons, (std::vector<int>{mrOk, mrCancel}));
        ASSERT_EQ(Sets().size(), 1u);
        // Only Status set to 6, destroy, at row 1.20.
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Entry + ".6.1.20", Value::Integer(6))}));
        // Read again before the click returned.
        EXPECT_FALSE(Req->Busy);
        EXPECT_EQ(WalksStarted(), 1u);
        // The first logged PDU is the Set, so the re-read came after it.
        EXPECT_EQ(Agent.log()[0].type, PduType::Set);
        EXPECT_EQ(Rows(), (std::vector<std::string>{"1.10", "2.10"}));
        EXPECT_EQ(Req->Mode, 1);
        EXPECT_EQ(Access(), access);
    });
}

TEST_F(TableWindow, DeleteDuringASlowWalkLeavesOneWalksRowsOnce) {
    OpenTable();
    Run([&] {
        // The walk stalls after its second row; the first row is chosen
        // meanwhile without a click, so the walk is still out.
        Agent.faults().add(Fault::delayBy(400ms).on(PduType::GetNext).at(Entry + ".3.1.20"));
        Buttons()->RefreshBtn->Click();
        ASSERT_TRUE(PumpUntil([&] { return View()->Items()->Count() == 2; }));
        ASSERT_TRUE(Req->Busy);
        // Selected without a click, so nothing else runs while the walk is still out.
        View()->Items()->Item(0)->SetSelected(true);
        Buttons()->DeleteBtn->SetEnabled(true);
        BoxRecorder boxes;
        boxes.Expect("Are you sure to delete it?", mrOk);
        Buttons()->DeleteBtn->Click();
        ASSERT_EQ(Sets().size(), 1u);
        // destroy at row 1.10, the row selected while the walk was stalled.
        EXPECT_EQ(Sets()[0].varbinds, (std::vector<VarBind>{vb(Entry + ".6.1.10", Value::Integer(6))}));
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
        // Extra pumping lets any late replies of the first walk arrive before the rows are
        // counted.
        for (int i = 0; i < 20; ++i)
            Application->ProcessMessages();
        // Two walks: the refresh and the re-read after Delete; each remaining row appears once.
        EXPECT_EQ(WalksStarted(), 2u);
        EXPECT_EQ(Rows(), (std::vector<std::string>{"1.20", "2.10"}));
    });
}

TEST_F(TableWindow, EditWhoseWaitRanOutWritesOnlyAfterTheWalkEnded) {
    OpenTable();
    Run([&] {
        SelectRow(0);
        // A longer delay on the same GETNEXT, so the walk is still out while the Edit dialog is
        // open.
        Agent.faults().add(Fault::delayBy(1400ms).on(PduType::GetNext).at(Entry + ".3.1.20"));
        Buttons()->RefreshBtn->Click();
        ASSERT_TRUE(PumpUntil([&] { return View()->Items()->Count() == 2; }));
        View()->Items()->Item(1)->SetSelected(true);
        ModalDriver modal;
        modal.Then([&](TForm* dialog) {
            // The wait gave up with the walk still out.
            EXPECT_TRUE(Req->Busy);
            TSNMPPanel* panel = DialogPanel(dialog);
            ASSERT_NE(panel, nullptr);
            Editor()->SetRowText(Name, "edited");
            Editor()->Rows[Name].CheckBox->SetChecked(true);
            panel->BtnPanel->SetCheckedBtn->Click();
        });
        Buttons()->EditBtn->Click();
        ASSERT_EQ(Sets().size(), 1u);
        // The Set goes to the selected row 1.20 even though it was written while a walk was still
        // pending.
        EXPECT_EQ(Sets()[0].varbinds,
                  (std::vector<VarBind>{vb(Entry + ".3.1.20", Value::OctetString("edited"))}));
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
        // Two walks: the refresh and the re-read after the Set; the list still holds three rows.
        EXPECT_EQ(WalksStarted(), 2u);
        EXPECT_EQ(Rows(), (std::vector<std::string>{"1.10", "1.20", "2.10"}));
        EXPECT_EQ(Cell(1, "Name"), "edited");
    });
}

TEST_F(TableWindow, StopEndsTheWalkAndSaysSo) {
    OpenTable();
    // The Stop button is shown only on request.
    Panel->ShowStopButton();
    EXPECT_TRUE(Buttons()->StopBtn->Visible());
    Run([&] {
        // The walk is held at its first row, so it is still out when Stop is clicked.
        Agent.faults().add(Fault::delayBy(300ms).on(PduType::GetNext).at(Entry + ".3.1.10"));
        Buttons()->RefreshBtn->Click();
        ASSERT_TRUE(Req->Busy);
        // Refresh while the walk runs starts nothing.
        Buttons()->RefreshBtn->Click();
        Buttons()->StopBtn->Click();
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy; }));
        EXPECT_EQ(WalksStarted(), 1u);
        // The status line reports the stopped request.
        EXPECT_EQ(Line().rfind("Get: Stop, SNMP Request is not active.", 0), 0u) << Line();
        // At most the first row got in before the stop.
        EXPECT_LE(View()->Items()->Count(), 1);
    });
}

TEST_F(TableWindow, DoubleClickRunsTheEditButtonsHandlerShownOrNot) {
    OpenTable();
    int edits = 0;
    // The handler is replaced to count its runs, and the button is hidden to show that a
    // double-click runs it anyway.
    Buttons()->EditBtn->OnClick = [&](TObject*) { ++edits; };
    Buttons()->EditBtn->Hide();
    Run([&] {
        vcl::testing::DoubleClickControl(View());
        // With no row selected, a double-click does not run the handler.
        EXPECT_EQ(edits, 0) << "no row selected";
        SelectRow(2);
        vcl::testing::DoubleClickControl(View());
        EXPECT_EQ(edits, 1);
        // A failing handler is shown, as a click on the button would show it.
        Buttons()->EditBtn->OnClick = [](TObject*) { throw Exception("Edit failed"); };
        BoxRecorder boxes;
        // The box shows the exception's message with a full stop added.
        boxes.Expect("Edit failed.");
        vcl::testing::DoubleClickControl(View());
    });
}

TEST_F(TableWindow, HintOverARowListsEveryColumnWithItsCell) {
    const KvSNMPVarDef threeColumns[] = {
        {" ", "Unit", integer, notaccess},
        {" ", "Port", integer, notaccess},
        {"1.3.6.1.4.1.99.40.1.4", "State", integer, readonly},
        {nullptr, nullptr, 0, 0},
    };
    // Two key columns and one read-only column, with no status columns.
    Req->Request.VarList = KvSNMPVarList(threeColumns, MVT_FMV, 2);
    Panel = Config()->SetListViewPanel(Req.get(), -1, nullptr, -1, nullptr);
    ModalDriver modal;
    modal.Then([&](TForm* f) {
        ASSERT_TRUE(PumpUntil([&] { return !Req->Busy && View()->Items()->Count() == 3; }));
        View()->Items()->Item(1)->MakeVisible();
        auto* table = static_cast<QAbstractItemView*>(View()->Widget());
        // Row 1's State cell; the check below makes sure the point lands on row 1.
        const QRect r = table->visualRect(table->model()->index(1, 2));
        const QPoint p = table->viewport()->mapTo(table, r.center());
        ASSERT_EQ(View()->GetItemAt(p.x(), p.y()), View()->Items()->Item(1));
        Panel->ListMouseMove(View(), 0, p.x(), p.y());
        EXPECT_TRUE(View()->ShowHint());
        // One line per column: the label, the spacing, then the cell, e.g. Port 20 for row 1.20.
        EXPECT_EQ(View()->Hint(), "Unit\t  1\nPort\t  20\nState  2\n");
        // Below the last row there is no item.
        Panel->ListMouseMove(View(), 0, p.x(), View()->Height() - 3);
        EXPECT_FALSE(View()->ShowHint());
        f->SetModalResult(mrOk);
    });
    Form->ShowModal();
}

TEST_F(TableWindow, NumberPickerSetsTheBitsTheNextSetCarries) {
    OpenTable();
    // Ports gets a picker of 56 numbers, seven to a line, as the picker dialog checks; Mask gets
    // one of 16.
    Editor()->SetNumberPicker(Ports, 7, 56);
    Editor()->SetNumberPicker(Mask, 8, 16);
    try {
        // Status is an integer, and pickers are refused for anything but octet columns.
        Editor()->SetNumberPicker(Status, 7, 56);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "You can only assign Octet Item to a Edit!");
    }
    auto* ports = static_cast<TEdit*>(Editor()->Rows[Ports].ValueCtrl);
    Run([&] {
        SelectRow(0);
        ModalDriver modal;
        modal.Then([&](TForm* dialog) {
            TSNMPPanel* panel = DialogPanel(dialog);
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(ports->ReadOnly());
            // The picker makes the field read-only; seven zero bytes show as 14 hex digits.
            EXPECT_EQ(ports->Text(), "00000000000000");
            // Typing opens the picker and changes nothing; Cancel keeps the value.
            ModalDriver picker;
            // The first opening: one box is ticked, then Cancel, which leaves the text unchanged.
            picker.Then([&](TForm* p) {
                EXPECT_EQ(p->Caption(), "Ports");
                std::vector<TCheckBox*> boxes = ControlsOf<TCheckBox>(p);
                ASSERT_EQ(boxes.size(), 56u);
                boxes[0]->SetChecked(true);
                ButtonOf(p, "Cancel")->Click();
            });
            // The second opening starts unticked, since the Cancel changed nothing.
            picker.Then([&](TForm* p) {
                std::vector<TCheckBox*> boxes = ControlsOf<TCheckBox>(p);
                std::vector<TLabel*> labels = ControlsOf<TLabel>(p);
                ASSERT_EQ(boxes.size(), 56u);
                ASSERT_EQ(labels.size(), 56u);
                EXPECT_EQ(labels[55]->Caption(), "56");
                // Seven to a line, eight lines.
                EXPECT_EQ(boxes[7]->Left(), boxes[0]->Left());
                EXPECT_GT(boxes[7]->Top(), boxes[6]->Top());
                EXPECT_EQ(boxes[6]->Top(), boxes[0]->Top());
                EXPECT_GT(boxes[49]->Top(), boxes[42]->Top());
                for (TCheckBox* b : boxes)
                    EXPECT_FALSE(b->Checked());
                // Every button is inside the dialog.
                TButton* clear = ButtonOf(p, "Clear Checks");
                EXPECT_LE(clear->Left() + clear->Width(), p->ClientWidth());
                SavePng(p, "gui_number_picker");
                boxes[0]->SetChecked(true);
                boxes[8]->SetChecked(true);
                ButtonOf(p, "OK")->Click();
            });
            // Typing opens the picker (the first Then) but changes nothing.
            vcl::testing::TypeText(ports, "5");
            EXPECT_EQ(ports->Text(), "00000000000000");
            vcl::testing::ClickControl(ports);
            EXPECT_EQ(picker.Shown(), 2);
            // Boxes 1 and 9 are the top bits of the first and second bytes, giving 80 80 followed
            // by zeros.
            EXPECT_EQ(ports->Text(), "80800000000000");
            EXPECT_TRUE(Sets().empty()) << "the picker sends nothing";

            // A read-only picker: disabled boxes and OK alone.
            ModalDriver readOnly;
            // The read-only Mask picker: its stored bytes show as "4001", with boxes 2 and 16
            // ticked, following the same top-bit-first order.
            readOnly.Then([&](TForm* p) {
                std::vector<TCheckBox*> boxes = ControlsOf<TCheckBox>(p);
                ASSERT_EQ(boxes.size(), 16u);
                EXPECT_FALSE(boxes[0]->Enabled());
                EXPECT_TRUE(boxes[1]->Checked());
                EXPECT_TRUE(boxes[15]->Checked());
                EXPECT_FALSE(ButtonOf(p, "Cancel")->Visible());
                EXPECT_FALSE(ButtonOf(p, "Check All")->Visible());
                ButtonOf(p, "OK")->Click();
            });
            vcl::testing::ClickControl(Editor()->Rows[Mask].ValueCtrl);
            EXPECT_EQ(Editor()->GetRowText(Mask), "4001");

            // Only Ports is ticked, so the Set carries the picked bytes and nothing else.
            Editor()->Rows[Ports].CheckBox->SetChecked(true);
            panel->BtnPanel->SetCheckedBtn->Click();
        });
        Buttons()->EditBtn->Click();
        ASSERT_EQ(Sets().size(), 1u);
        EXPECT_EQ(Sets()[0].varbinds,
                  (std::vector<VarBind>{
                      vb(Entry + ".5.1.10", Value::OctetString(std::string("\x80\x80\0\0\0\0\0", 7)))}));
    });
}

TEST_F(TableWindow, PagedWindowAddsATablePage) {
    // In paged mode a plain table panel is refused; tables are added as pages instead.
    Config()->SetPagedMode();
    Second = std::make_unique<KvSNMPRequest2Edits>(Form.get());
    KvSNMPRequest2Edits& second = *Second;
    // A second request with the same defs, owned by the fixture so that it outlives the form.
    second.Request.VarList = KvSNMPVarList(FilterDefs, MVT_FMV, 2);
    EXPECT_THROW(Config()->SetListViewPanel(Req.get(), -1, nullptr, -1, nullptr), Exception);
    Panel = Config()->AddListViewPage("Filters", Req.get(), Status, "createAndGo", Status, "destroy");
    // A second page with no status columns for Add or Delete; both requests end up in the form's
    // request list.
    Config()->AddListViewPage("More", &second, -1, nullptr, -1, nullptr);
    ASSERT_EQ(Config()->RequestList->size(), 2u);
    EXPECT_EQ(Config()->PageControl->Align(), alClient);
    EXPECT_GE(Config()->ClientWidth(), Panel->Width());
    Run([&] {
        SelectRow(0);
        ModalDriver modal;
        modal.Then([&](TForm* dialog) {
            // The Edit dialog's caption uses the page's title, "Filters", not the form's caption.
            EXPECT_EQ(dialog->Caption(), "Filters: 127.0.0.1 (Edit)");
            dialog->SetModalResult(mrCancel);
        });
        Buttons()->EditBtn->Click();
    });
    // A form not in paged mode refuses table pages.
    kvtest::FormPtr plain{Create<TConfigForm>(Application)};
    try {
        static_cast<TConfigForm*>(plain.get())->AddListViewPage("x", &second, -1, nullptr, -1, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Can not add listview page to a none-page pannel!");
    }
}

} // namespace
