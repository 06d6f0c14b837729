// The main window's menu bar on the display it runs on: every top-level
// item has a place of its own inside the bar and opens its drop-down when
// clicked, and the client area starts below the bar. Runs offscreen with
// the other tests and again on a real X server (Xvfb).
#include "tests/menu/menu_fixture.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

using namespace menutest;
using vqrtest::Value;

class MainMenuBar : public MenuFixture {
protected:
    static void Click(QMenuBar* row, const QPoint& at) {
        const QPointF local(at);
        const QPointF global(row->mapToGlobal(at));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(row, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(row, &release);
        Application->ProcessMessages();
    }
};

TEST_F(MainMenuBar, EveryTopLevelItemSitsInTheBarAndOpensItsDropDown) {
    Agent.set("1.0.8802.1.1.1.1.1.1.0", Value::Integer(2)); // read when Security opens
    ShowMainWindow();
    TMainMenu* menu = Form->MainMenu1;
    QWidget* bar = menu->MenuBar();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(0, 0, Form->ClientWidth(), bar->height()));
    EXPECT_GE(bar->height(), 20);
    EXPECT_EQ(Form->ScrollBox1->Widget()->geometry().top(), bar->height()) << "the client area starts below";
    SaveWindow(Form.get(), "menu_bar_main_window");

    int shown = 0;
    for (int i = 0; i < menu->Items()->Count(); ++i) {
        TMenuItem* item = menu->Items()->Items(i);
        if (!item->Visible()) continue;
        ++shown;
        SCOPED_TRACE(item->Caption());
        QMenuBar* row = menu->BarRow(item);
        ASSERT_NE(row, nullptr);
        const QRect place = row->actionGeometry(item->Action());
        ASSERT_FALSE(place.isEmpty());
        EXPECT_TRUE(row->rect().contains(place));
        EXPECT_TRUE(bar->rect().contains(row->geometry()));
        if (item->Count() == 0) {
            // An item without a drop-down runs its command at once.
            BoxRecorder boxes;
            boxes.Expect("Refresh panel may take a long time. Are you sure?", mrCancel);
            Click(row, place.center());
            EXPECT_TRUE(boxes.AllShown());
            continue;
        }
        Click(row, place.center());
        ASSERT_NE(item->SubMenu(), nullptr);
        EXPECT_TRUE(PumpUntil([&] { return item->SubMenu()->isVisible(); }));
        EXPECT_EQ(row->activeAction(), item->Action());
        item->SubMenu()->close();
        Application->ProcessMessages();
    }
    EXPECT_EQ(shown, 12);
}

} // namespace
