// Scroll boxes: automatic ranges from the children, scroll bars taking
// client room, and scroll positions.
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace vcl::testing;

namespace {

// Lets the fixture's unique_ptr release the form through Free instead of delete.
struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};

// Each test starts with a 300x200 form holding a single scroll box; children are added through
// AddBox and measured through Shown.
class ScrollBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.reset(Create<TForm>(Application));
        Form->SetClientWidth(300);
        Form->SetClientHeight(200);
        Box = new TScrollBox(Form.get());
        Box->SetParent(Form.get());
        // The 4 pixels over the client size give a 2-pixel frame on each side, which is why a
        // child at (20, 4) shows at (22, 6).
        Box->SetBounds(10, 10, 204, 104); // client 200 x 100 inside the frame
    }
    // Only hides the form; the unique_ptr frees it, and with it the box and its children, after
    // this runs.
    void TearDown() override { Form->Hide(); }

    // Every box is 40x17 and is both owned and parented by the scroll box, so it counts toward the
    // box's scroll ranges.
    TCheckBox* AddBox(int left, int top) {
        auto* c = new TCheckBox(Box);
        c->SetParent(Box);
        c->SetBounds(left, top, 40, 17);
        return c;
    }
    // Where the child appears inside the scroll box's frame.
    QPoint Shown(TControl* c) const { return c->Widget()->mapTo(Box->Widget(), QPoint(0, 0)); }

    std::unique_ptr<TForm, FormDeleter> Form;
    TScrollBox* Box = nullptr;
};

TEST_F(ScrollBoxTest, ChildrenInsideTheClientAreaNeedNoBars) {
    EXPECT_EQ(Box->ClientWidth(), 200);
    EXPECT_EQ(Box->ClientHeight(), 100);
    TCheckBox* c = AddBox(20, 4);
    EXPECT_EQ(Shown(c), QPoint(22, 6)) << "children sit inside the frame";
    EXPECT_FALSE(Box->VertScrollBar()->IsScrollBarVisible());
    EXPECT_FALSE(Box->HorzScrollBar()->IsScrollBarVisible());
    Box->SetBorderStyle(bsNone);
    // With no border the 2-pixel frame on each side is gone: 200 + 2 + 2 = 204, and the child
    // shows at its own coordinates.
    EXPECT_EQ(Box->ClientWidth(), 204);
    EXPECT_EQ(Shown(c), QPoint(20, 4));
}

TEST_F(ScrollBoxTest, RangeFollowsVisibleChildrenAndBarsTakeRoom) {
    AddBox(20, 4);
    TCheckBox* low = AddBox(20, 200);
    Form->Show();
    // 217 is the bottom of the lowest visible child: top 200 + height 17.
    EXPECT_EQ(Box->VertScrollBar()->Range(), 217);
    EXPECT_TRUE(Box->VertScrollBar()->IsScrollBarVisible());
    EXPECT_FALSE(Box->HorzScrollBar()->IsScrollBarVisible());
    // The vertical bar takes 17 pixels of client width; the horizontal bar still is not needed.
    EXPECT_EQ(Box->ClientWidth(), 200 - 17);

    // Scrolling moves the view, not the children's coordinates.
    Box->VertScrollBar()->SetPosition(50);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 50);
    EXPECT_EQ(low->Top(), 200);
    // Frame 2 + child top 200 − scroll position 50 puts the child 152 pixels down in the frame.
    EXPECT_EQ(Shown(low), QPoint(22, 2 + 200 - 50));
    Box->VertScrollBar()->SetPosition(1000);
    // Positions are clamped to range − client height: 217 − 100 = 117.
    EXPECT_EQ(Box->VertScrollBar()->Position(), 217 - 100);

    // A hidden child no longer counts; the bar goes and the view returns.
    low->Hide();
    EXPECT_FALSE(Box->VertScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(Box->VertScrollBar()->Position(), 0);
    EXPECT_EQ(Box->ClientWidth(), 200);
    low->Show();
    low->SetLeft(300); // now both ways
    EXPECT_TRUE(Box->HorzScrollBar()->IsScrollBarVisible());
    EXPECT_EQ(Box->ClientHeight(), 100 - 17);
    // 340 is the right edge of the moved child: left 300 + width 40; the horizontal bar in turn
    // takes 17 pixels of client height.
    EXPECT_EQ(Box->HorzScrollBar()->Range(), 340);
}

TEST_F(ScrollBoxTest, WithoutAutoScrollOnlyAGivenRangeScrolls) {
    Box->SetAutoScroll(false);
    AddBox(20, 300);
    EXPECT_FALSE(Box->VertScrollBar()->IsScrollBarVisible());
    // With AutoScroll off the range is only what code sets; 400 exceeds the 100-pixel client
    // height, so the bar shows.
    Box->VertScrollBar()->SetRange(400);
    EXPECT_TRUE(Box->VertScrollBar()->IsScrollBarVisible());
    Box->SetAutoScroll(true);
    // Turning AutoScroll back on recomputes the range from the children, replacing 400 with 300 +
    // 17.
    EXPECT_EQ(Box->VertScrollBar()->Range(), 317);
}

TEST_F(ScrollBoxTest, UserScrollingMovesTheView) {
    TCheckBox* low = AddBox(20, 300);
    Form->Show();
    // The Qt scroll bars are direct children of the box's widget; setting the vertical one's value
    // mimics a user dragging it.
    QList<QScrollBar*> bars = Box->Widget()->findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly);
    QScrollBar* vbar = nullptr;
    for (QScrollBar* b : bars)
        if (b->orientation() == Qt::Vertical) vbar = b;
    ASSERT_TRUE(vbar);
    vbar->setValue(120);
    EXPECT_EQ(Box->VertScrollBar()->Position(), 120);
    // Frame 2 + top 300 − position 120 = 182.
    EXPECT_EQ(Shown(low).y(), 2 + 300 - 120);
    // A wheel turn over the box scrolls it (children pass wheel turns on).
    QPoint at(5, 5);
    // An angle delta of −120 on y is one wheel notch toward the bottom, so the position should
    // grow.
    QWheelEvent wheel(at, Box->Widget()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Box->Widget(), &wheel);
    EXPECT_GT(Box->VertScrollBar()->Position(), 120);
    Box->ScrollInView(low);
    // Scrolls just far enough that the child's bottom edge (300 + 17 = 317) meets the bottom of
    // the client area.
    EXPECT_EQ(Box->VertScrollBar()->Position(), 317 - Box->ClientHeight());
}

TEST_F(ScrollBoxTest, AlignedChildFillsTheClientArea) {
    auto* panel = new TScrollBox(Box); // any control will do
    panel->SetParent(Box);
    panel->SetAlign(alClient);
    // alClient sizes the child to exactly the 200x100 client area, so nothing reaches past it and
    // no bar appears.
    EXPECT_EQ(panel->Width(), 200);
    EXPECT_EQ(panel->Height(), 100);
    EXPECT_FALSE(Box->VertScrollBar()->IsScrollBarVisible());
}

} // namespace
