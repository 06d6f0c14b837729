// Report-style list views and status bars.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/VclTesting.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace vcl::testing;

namespace {

// Frees the form through Free, which also frees the components it owns, the list among them.
struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};

// A report-style list of three columns and three rows captioned 1 to 3, each with two sub-items;
// OnSelectItem and OnClick write to Log so each test can compare the order of events.
class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.reset(Create<TForm>(Application));
        List = new TListView(Form.get());
        List->SetParent(Form.get());
        List->SetViewStyle(vsReport);
        List->SetRowSelect(true);
        for (const char* caption : {"VID", "VLAN Name", "Ports"})
            List->Columns()->Add()->SetCaption(caption);
        for (int i = 0; i < 3; ++i) {
            TListItem* item = List->Items()->Add();
            item->SetCaption(std::to_string(i + 1));
            item->SubItems()->Add("vlan" + std::to_string(i + 1));
            item->SubItems()->Add("1-3[E0]");
        }
        // Logs "select" or "deselect" with the item's caption, after checking that the list itself
        // is the sender.
        List->OnSelectItem = [this](TObject* sender, TListItem* item, bool selected) {
            EXPECT_EQ(sender, List);
            Log.push_back((selected ? "select " : "deselect ") + item->Caption());
        };
        List->OnClick = [this](TObject*) { Log.push_back("click"); };
    }
    void TearDown() override { Form->Hide(); }
    QTableView* View() const { return static_cast<QTableView*>(List->Widget()); }
    int ViewRows() const { return View()->model()->rowCount(); }
    // Reads what the Qt model shows: column 0 is the item's caption, column n its sub-item n - 1.
    QString Cell(int row, int column) const { return View()->model()->index(row, column).data().toString(); }
    std::unique_ptr<TForm, FormDeleter> Form;
    TListView* List = nullptr;
    std::vector<std::string> Log;
};

TEST_F(ListViewTest, RowsShowCaptionAndSubItems) {
    ASSERT_EQ(List->Items()->Count(), 3);
    EXPECT_EQ(ViewRows(), 3);
    EXPECT_EQ(Cell(1, 0), "2");
    EXPECT_EQ(Cell(1, 2), "1-3[E0]");
    // Changing a sub-item reaches the view with no further call.
    List->Items()->Item(1)->SubItems()->Put(0, "renamed");
    EXPECT_EQ(Cell(1, 1), "renamed");
    EXPECT_EQ(List->Items()->Item(2)->Index(), 2);
    EXPECT_THROW(List->Items()->Item(3), EListError);
    int data = 5;
    List->Items()->Item(0)->Data = &data;
    EXPECT_EQ(List->Items()->Item(0)->Data, &data);
}

TEST_F(ListViewTest, SelectingFiresDeselectedThenSelectedThenClick) {
    Form->Show();
    ClickListItem(List, 0);
    ClickListItem(List, 2);
    // The second click deselects item 1 before selecting item 3, and each click is reported after
    // the selection it caused.
    EXPECT_EQ(Log, (std::vector<std::string>{"select 1", "click", "deselect 1", "select 3", "click"}));
    EXPECT_EQ(List->Selected(), List->Items()->Item(2));
    EXPECT_EQ(List->ItemIndex(), 2);
}

// As a list view control: a click on the empty space below the rows drops
// the selection before the click is reported; Ctrl or Shift keep it.
TEST_F(ListViewTest, ClickBesideTheRowsDeselectsBeforeTheClick) {
    Form->Show();
    QWidget* viewport = View()->viewport();
    // Five pixels above the viewport's bottom edge, below the three rows; the ASSERT makes sure no
    // row lies there.
    const QPoint beside(5, viewport->height() - 5);
    ASSERT_FALSE(View()->indexAt(beside).isValid());
    ClickListItem(List, 1);
    Log.clear();
    // Pressed with Ctrl held beside the rows, the selection is kept.
    QMouseEvent ctrl(QEvent::MouseButtonPress, QPointF(beside), QPointF(viewport->mapToGlobal(beside)),
                     Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(viewport, &ctrl);
    EXPECT_EQ(List->Selected(), List->Items()->Item(1));
    // A plain click there deselects item 2 and only then reports the click.
    ClickAt(viewport, beside);
    EXPECT_EQ(Log, (std::vector<std::string>{"deselect 2", "click"}));
    EXPECT_EQ(List->Selected(), nullptr);
    ClickListItem(List, 2);
    EXPECT_EQ(List->Selected(), List->Items()->Item(2)) << "a row is still taken by a click";
}

TEST_F(ListViewTest, SelectionFromCodeFiresSelectItemButNoClick) {
    List->Items()->Item(1)->SetSelected(true);
    List->SetItemIndex(0);
    List->SetSelected(nullptr);
    // Selection made from code fires OnSelectItem only: SetItemIndex(0) first deselects item 2,
    // and SetSelected(nullptr) deselects item 1, leaving ItemIndex at -1.
    EXPECT_EQ(Log, (std::vector<std::string>{"select 2", "deselect 2", "select 1", "deselect 1"}));
    EXPECT_EQ(List->Selected(), nullptr);
    EXPECT_EQ(List->ItemIndex(), -1);
}

TEST_F(ListViewTest, OnChangeReportsStateAndTextChanges) {
    std::vector<std::string> changes;
    List->OnChange = [&](TObject*, TListItem* item, TItemChange change) {
        changes.push_back(std::string(change == ctState ? "state " : "text ") + item->Caption());
    };
    List->Items()->Item(0)->SetSelected(true);
    TListItem* added = List->Items()->Add();
    added->SetCaption("4");
    // Selecting reports ctState and setting a caption reports a text change; adding the item
    // itself reports nothing here.
    EXPECT_EQ(changes, (std::vector<std::string>{"state 1", "text 4"}));
}

TEST_F(ListViewTest, ClearAndDeleteAreQuietAndRenumber) {
    List->Items()->Item(1)->SetSelected(true);
    Log.clear();
    // Deleting row 0 renumbers the rest and keeps the selection on the item that was row 1, now
    // row 0, without firing OnSelectItem.
    List->Items()->Delete(0);
    EXPECT_EQ(List->Items()->Item(0)->Index(), 0);
    EXPECT_EQ(List->Items()->Item(0)->Caption(), "2");
    EXPECT_EQ(List->Selected(), List->Items()->Item(0));
    List->Items()->Clear();
    // Clear removes the selected item too, yet fires no deselection.
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(List->Selected(), nullptr);
    EXPECT_EQ(ViewRows(), 0);
    EXPECT_EQ(List->Columns()->Count(), 3) << "clearing rows keeps the columns";
}

TEST_F(ListViewTest, HandlerThatClearsTheListIsSafe) {
    List->Items()->Item(0)->SetSelected(true);
    List->OnSelectItem = [this](TObject*, TListItem*, bool selected) {
        if (!selected) List->Items()->Clear();
    };
    // Selecting item 1 first deselects item 0, and that handler clears every item while the
    // selection change is still under way; the list must come out empty.
    List->Items()->Item(1)->SetSelected(true);
    EXPECT_EQ(List->Items()->Count(), 0);
}

TEST_F(ListViewTest, ColumnWidths) {
    QFontMetrics header(View()->horizontalHeader()->font());
    QFontMetrics cells(View()->font());
    TListColumns* cols = List->Columns();
    cols->Items(0)->SetWidth(0);
    EXPECT_EQ(cols->Items(0)->Width(), 0);
    EXPECT_EQ(View()->horizontalHeader()->sectionSize(0), 0) << "a zero-width column carries hidden values";
    // -2 sizes a column to its header caption and -1 to its widest cell, here measured by vlan1,
    // each plus a margin of 12.
    cols->Items(1)->SetWidth(-2);
    EXPECT_EQ(cols->Items(1)->Width(), header.horizontalAdvance("VLAN Name") + 12);
    cols->Items(1)->SetWidth(-1);
    EXPECT_EQ(cols->Items(1)->Width(), cells.horizontalAdvance("vlan1") + 12);
    cols->Items(2)->SetWidth(80);
    EXPECT_EQ(View()->horizontalHeader()->sectionSize(2), 80);
    // On the last column -2 takes the room left: the list's width less both frame edges and the
    // other columns, column 0 adding nothing at width 0.
    cols->Items(2)->SetWidth(-2);
    EXPECT_EQ(cols->Items(2)->Width(), List->Width() - 2 * View()->frameWidth() - cols->Items(1)->Width())
        << "the last column takes the room left";
}

// What a desktop list view gives its user over cells longer than their
// column: the divider drags the column wider, a double-click on it fits the
// column to its widest cell, a cell cut short shows its whole text as its
// hint, and the list scrolls sideways. A zero-width column, which carries
// values the user is not shown, is not opened by its divider.
TEST_F(ListViewTest, LongCellsAreReadByDraggingFittingHintsAndScrolling) {
    const std::string mac = "00-11-22-33-44-55";
    const std::string ports = "1-24,65-112,129-152[FFFFFF000000000000FFFFFFFFFFFF0000FFFFFF000000]";
    // At 300 by 150, with column 0 shut and columns 1 and 2 sized to their captions, MAC and
    // Ports, both long cells of row 0 are cut.
    List->SetBounds(0, 0, 300, 150);
    List->Columns()->Items(1)->SetCaption("MAC");
    List->Items()->Item(0)->SubItems()->Put(0, mac);
    List->Items()->Item(0)->SubItems()->Put(1, ports);
    List->Columns()->Items(0)->SetWidth(0);
    List->Columns()->Items(1)->SetWidth(-2);
    List->Columns()->Items(2)->SetWidth(-2);
    Form->Show();
    // Section positions and the tooltip are read only once the view is on the screen.
    ASSERT_TRUE(vcl::WaitUntil([&] { return View()->isVisible(); }));
    QHeaderView* header = View()->horizontalHeader();
    QWidget* handles = header->viewport();
    const QFontMetrics cells(View()->font());
    TListColumn* column = List->Columns()->Items(1);
    const int narrow = column->Width();
    // The steps below rest on the MAC being wider than its column.
    ASSERT_LT(narrow, cells.horizontalAdvance(QString::fromStdString(mac)));

    // The hint of a cut cell is its text; a cell that fits has none, and a
    // list with a hint of its own shows that one.
    auto hint = [&](int row, int col) {
        // The cell's hint as the model gives it in the tooltip role.
        return View()->model()->index(row, col).data(Qt::ToolTipRole).toString().toStdString();
    };
    EXPECT_EQ(hint(0, 1), mac);
    EXPECT_EQ(hint(0, 2), ports);
    EXPECT_EQ(hint(1, 1), "") << "vlan2 fits";
    {
        const QRect cell = View()->visualRect(View()->model()->index(0, 1));
        // A tooltip event at the cell's centre shows the cut text as a real tooltip; hideText
        // keeps it from lingering into later steps.
        QHelpEvent help(QEvent::ToolTip, cell.center(), View()->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(View()->viewport(), &help);
        EXPECT_EQ(QToolTip::text().toStdString(), mac);
        QToolTip::hideText();
    }
    // With a hint of its own shown, the list gives its cells none; ShowHint is turned off again so
    // the cell hints come back for the steps below.
    List->SetHint("row hint");
    List->SetShowHint(true);
    EXPECT_EQ(hint(0, 1), "");
    List->SetShowHint(false);

    auto mouse = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        // Mouse events go to the header's viewport, half way down it, with the left button as the
        // one that changed.
        const QPointF at(x, handles->height() / 2);
        QMouseEvent e(type, at, QPointF(handles->mapToGlobal(at.toPoint())), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(handles, &e);
    };
    auto divider = [&](int index) {
        // The last pixel of the section, where the header takes a press as the start of a resize.
        return header->sectionViewportPosition(index) + header->sectionSize(index) - 1;
    };

    // Dragged 40 pixels wider; the column's Width follows.
    const int from = divider(1);
    // Press, a move of 20, a move of 40, release: the header follows the moves and the column's
    // Width reads the new section size.
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, from + 20, Qt::LeftButton);
    mouse(QEvent::MouseMove, from + 40, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, from + 40, Qt::NoButton);
    EXPECT_EQ(column->Width(), narrow + 40);
    EXPECT_EQ(header->sectionSize(1), narrow + 40);

    // A double-click on the divider fits the widest cell, every row's.
    mouse(QEvent::MouseButtonDblClick, divider(1), Qt::LeftButton);
    // The fitted width is the widest cell plus the same 12 as SetWidth(-1), so the MAC no longer
    // needs a hint.
    EXPECT_EQ(column->Width(), cells.horizontalAdvance(QString::fromStdString(mac)) + 12);
    EXPECT_EQ(hint(0, 1), "") << "the MAC is whole now";

    // The hidden column stays shut.
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Interactive);

    // The port list fitted runs past the list's right edge: the list scrolls sideways.
    mouse(QEvent::MouseButtonDblClick, divider(2), Qt::LeftButton);
    // The fitted port list is wider than the whole list.
    EXPECT_GT(List->Columns()->Items(2)->Width(), List->Width());
    QScrollBar* sideways = View()->horizontalScrollBar();
    // Lets the view update its scroll range before the maximum is read.
    Application->ProcessMessages();
    ASSERT_GT(sideways->maximum(), 0);
    sideways->setValue(sideways->maximum());
    EXPECT_EQ(header->offset(), sideways->maximum()) << "the header scrolls with the rows";
    // When VQR_TEST_OUTPUT names a directory, a picture of the form is saved there to be looked at
    // by eye.
    if (const char* out = std::getenv("VQR_TEST_OUTPUT"))
        Form->Widget()->grab().save(QString(out) + "/vcl_list_long_cells.png");
}

// A status bar aligns itself to the bottom, 19 pixels high here, across the client width.
TEST(StatusBar, PanelsAndSimpleText) {
    std::unique_ptr<TForm, FormDeleter> form(Create<TForm>(Application));
    auto* bar = new TStatusBar(form.get());
    bar->SetParent(form.get());
    EXPECT_EQ(bar->Top(), form->ClientHeight() - 19) << "aligned to the bottom";
    EXPECT_EQ(bar->Width(), form->ClientWidth());
    TStatusPanel* p0 = bar->Panels()->Add();
    p0->SetWidth(400);
    p0->SetText("Get: Ok! Receive at 12:00:00.");
    bar->Panels()->Add()->SetText("second");
    EXPECT_EQ(bar->Panels()->Count(), 2);
    EXPECT_EQ(bar->Panels()->Items(0)->Text(), "Get: Ok! Receive at 12:00:00.");
    EXPECT_EQ((*bar->Panels())[1]->Index(), 1);
    // Panels count from 0, so with two of them Items(2) is out of range.
    EXPECT_THROW(bar->Panels()->Items(2), EListError);
    // In simple mode the bar shows SimpleText, which is read back unchanged.
    bar->SetSimplePanel(true);
    bar->SetSimpleText("simple");
    EXPECT_EQ(bar->SimpleText(), "simple");
    // Growing the client to 300 moves the bar to 281.
    form->SetClientHeight(300);
    EXPECT_EQ(bar->Top(), 300 - 19) << "follows the form's height";
}

// Rows appended to a shown list reach the view together, so that the view
// updates once per batch rather than once per row.
class ShownListViewTest : public ListViewTest {
protected:
    void SetUp() override {
        // With manual timers the list's flush timer fires only through FireTimer, so the test
        // decides when waiting rows reach the view.
        vcl::SetTimersManual(true);
        const size_t before = vcl::LiveTimers().size();
        ListViewTest::SetUp();
        // The list's own timer is the one timer made with the window.
        const std::vector<TTimer*> timers = vcl::LiveTimers();
        ASSERT_EQ(timers.size(), before + 1);
        FlushTimer = timers.back();
        Form->Show();
        // Records every rowsInserted as its first and last row, so a test sees how many batches
        // the view received.
        QObject::connect(
            View()->model(), &QAbstractItemModel::rowsInserted,
            [this](const QModelIndex&, int first, int last) { Batches.emplace_back(first, last); });
    }
    void TearDown() override {
        ListViewTest::TearDown();
        // Timers go back to firing on their own after the form is hidden, for the tests that
        // follow.
        vcl::SetTimersManual(false);
    }
    // A row with a caption, a sub-item "vlan" plus the caption and a second sub-item; on the shown
    // list it waits for the flush timer.
    void Append(const std::string& caption) {
        TListItem* item = List->Items()->Add();
        item->SetCaption(caption);
        item->SubItems()->Add("vlan" + caption);
        item->SubItems()->Add("0[00]");
    }
    // ViewCaptions reads the view and ItemCaptions the items; equal lists mean no row was lost or
    // reordered.
    std::vector<std::string> ViewCaptions() const {
        std::vector<std::string> captions;
        for (int i = 0; i < ViewRows(); ++i)
            captions.push_back(Cell(i, 0).toStdString());
        return captions;
    }
    std::vector<std::string> ItemCaptions() const {
        std::vector<std::string> captions;
        for (int i = 0; i < List->Items()->Count(); ++i)
            captions.push_back(List->Items()->Item(i)->Caption());
        return captions;
    }

    TTimer* FlushTimer = nullptr;
    std::vector<std::pair<int, int>> Batches;
};

TEST_F(ShownListViewTest, MouseMovesReportPointsThatFindTheirItem) {
    List->SetBounds(0, 0, 300, 200);
    List->SetGridLines(true);
    EXPECT_TRUE(View()->showGrid());
    std::vector<std::tuple<TShiftState, int, int>> moves;
    // OnMouseMove gets the sender, the held buttons and keys as a TShiftState, and the point in
    // the list's coordinates.
    List->OnMouseMove = [&](TObject* sender, TShiftState shift, int x, int y) {
        EXPECT_EQ(sender, List);
        moves.emplace_back(shift, x, y);
    };
    QWidget* viewport = View()->viewport();
    auto move = [&](QPoint p, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(viewport->mapToGlobal(p)), Qt::NoButton, buttons,
                      mods);
        QCoreApplication::sendEvent(viewport, &e);
    };
    // The centre of row 2's second cell, in viewport coordinates.
    const QRect row2 = View()->visualRect(View()->model()->index(2, 1));
    move(row2.center(), Qt::NoButton, Qt::NoModifier);
    move(QPoint(5, viewport->height() - 5), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(moves.size(), 2u);
    // The handler's point is the viewport point mapped to the list, so it includes the header
    // above the rows.
    const QPoint inList = viewport->mapTo(View(), row2.center());
    EXPECT_EQ(moves[0], std::make_tuple(TShiftState(0), inList.x(), inList.y()));
    // The left button held together with Shift gives ssLeft | ssShift.
    EXPECT_EQ(std::get<0>(moves[1]), TShiftState(ssLeft | ssShift));
    // GetItemAt takes the same coordinates back to the item under them.
    EXPECT_EQ(List->GetItemAt(inList.x(), inList.y()), List->Items()->Item(2));
    EXPECT_EQ(List->GetItemAt(std::get<1>(moves[1]), std::get<2>(moves[1])), nullptr) << "below the rows";
    // The header is no row.
    EXPECT_EQ(List->GetItemAt(inList.x(), 2), nullptr);
}

TEST_F(ShownListViewTest, AppendedRowsArriveInOneBatch) {
    ASSERT_NE(FlushTimer, nullptr);
    // 97 rows, 4 to 100; messages are processed after each one, yet with the timer manual none
    // reaches the view.
    for (int i = 4; i <= 100; ++i) {
        Append(std::to_string(i));
        Application->ProcessMessages();
    }
    EXPECT_EQ(List->Items()->Count(), 100);
    EXPECT_EQ(List->Items()->Item(99)->Index(), 99);
    EXPECT_EQ(ViewRows(), 3);
    EXPECT_TRUE(Batches.empty());
    // One firing inserts all of them as a single batch, rows 3 to 99.
    ASSERT_TRUE(vcl::FireTimer(FlushTimer));
    EXPECT_EQ(Batches, (std::vector<std::pair<int, int>>{{3, 99}}));
    EXPECT_EQ(ViewCaptions(), ItemCaptions());
    EXPECT_EQ(Cell(99, 1), "vlan100");
    EXPECT_FALSE(vcl::FireTimer(FlushTimer)) << "nothing left to draw";
}

TEST_F(ShownListViewTest, RowsWaitingAreThereForSelectionFromCodeAndClicks) {
    Append("4");
    Append("5");
    // Item 4, captioned 5, is still waiting, yet selecting it from code works and is reported; the
    // same holds below for a click on row 5 and for SetItemIndex(6).
    List->Items()->Item(4)->SetSelected(true);
    EXPECT_EQ(Log, (std::vector<std::string>{"select 5"}));
    EXPECT_EQ(List->Selected(), List->Items()->Item(4));
    Append("6");
    ClickListItem(List, 5);
    EXPECT_EQ(Log, (std::vector<std::string>{"select 5", "deselect 5", "select 6", "click"}));
    EXPECT_EQ(List->ItemIndex(), 5);
    Append("7");
    List->SetItemIndex(6);
    EXPECT_EQ(List->Selected()->Caption(), "7");
    EXPECT_EQ(ViewCaptions(), ItemCaptions());
}

TEST_F(ShownListViewTest, DeleteInsertAndClearWithRowsWaiting) {
    Append("4");
    Append("5");
    // Deleting item 3, a waiting row, shows in the view at once: 1, 2, 3, 5.
    List->Items()->Delete(3);
    EXPECT_EQ(ViewCaptions(), (std::vector<std::string>{"1", "2", "3", "5"}));
    Append("6");
    // An insert at the front with row 6 waiting renumbers all rows, and the view already holds all
    // six.
    List->Items()->Insert(0)->SetCaption("0");
    EXPECT_EQ(ViewCaptions(), (std::vector<std::string>{"0", "1", "2", "3", "5", "6"}));
    EXPECT_EQ(List->Items()->Item(5)->Index(), 5);
    Append("7");
    List->Items()->Item(1)->SetSelected(true);
    Log.clear();
    // Clear also drops the waiting row 7, so the timer has nothing to fire until 8 is appended.
    List->Items()->Clear();
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(ViewRows(), 0);
    EXPECT_EQ(List->Selected(), nullptr);
    EXPECT_FALSE(vcl::FireTimer(FlushTimer));
    Append("8");
    ASSERT_TRUE(vcl::FireTimer(FlushTimer));
    EXPECT_EQ(ViewCaptions(), (std::vector<std::string>{"8"}));
}

TEST_F(ListViewTest, RowsAddedBetweenBeginAndEndUpdateArriveAtTheEnd) {
    std::vector<std::pair<int, int>> batches;
    QObject::connect(View()->model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { batches.emplace_back(first, last); });
    // Updates nest: rows added inside two BeginUpdate calls reach the view only at the outer
    // EndUpdate, in one batch, rows 3 to 5.
    List->Items()->BeginUpdate();
    List->Items()->BeginUpdate();
    for (int i = 4; i <= 6; ++i)
        List->Items()->Add()->SetCaption(std::to_string(i));
    List->Items()->EndUpdate();
    EXPECT_EQ(ViewRows(), 3) << "still inside the outer update";
    List->Items()->EndUpdate();
    EXPECT_EQ(batches, (std::vector<std::pair<int, int>>{{3, 5}}));
    EXPECT_EQ(Cell(5, 0), "6");
    // A hidden list outside an update takes rows at once.
    List->Items()->Add()->SetCaption("7");
    EXPECT_EQ(ViewRows(), 7);
}

} // namespace
