// Main menus: the tree, names, visibility and clicks, the bar above the
// client area, and items going away with their parents or their form.
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// Owner and parent are set separately. The owner makes the item findable through FindComponent,
// and Add makes it a sub-item of the given parent. The caption is set before Add.
TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const std::string& name,
                   const std::string& caption) {
    auto* item = new TMenuItem(owner);
    item->SetName(name);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

// Lets unique_ptr free the form with a plain delete when each test ends, including when an ASSERT
// returns early.
struct FormDeleter {
    void operator()(TForm* f) const { delete f; }
};

TEST(Menus, TreeIsFoundByNameAndClicksReachTheHandler) {
    std::unique_ptr<TForm, FormDeleter> form(Create<TForm>(Application));
    auto* menu = new TMainMenu(form.get());
    TMenuItem* file = AddItem(form.get(), menu->Items(), "File1", "&File");
    TMenuItem* open = AddItem(form.get(), file, "Open1", "Open");
    AddItem(form.get(), file, "N1", "-");
    TMenuItem* vacm = AddItem(form.get(), file, "VACM1", "SNMPv3");
    int clicks = 0;
    TObject* sender = nullptr;
    vacm->OnClick = [&](TObject* s) {
        ++clicks;
        sender = s;
    };

    // "vacm1" finds the item named "VACM1", so FindItemByName ignores case. The form finds the
    // same item because it is the item's owner.
    EXPECT_EQ(menu->FindItemByName("vacm1"), vacm);
    EXPECT_EQ(form->FindComponent("VACM1"), vacm);
    EXPECT_EQ(menu->FindItemByName("Missing"), nullptr);
    EXPECT_EQ(file->Count(), 3);
    EXPECT_EQ(vacm->Parent(), file);
    EXPECT_EQ(vacm->MenuIndex(), 2);
    // The caption "-" turns the item's QAction into a separator.
    EXPECT_TRUE(file->Items(1)->Action()->isSeparator());
    EXPECT_THROW(file->Items(3), EListError);
    // Adding an item that already sits in this menu throws EInvalidOperation.
    EXPECT_THROW(file->Add(open), EInvalidOperation);

    // Triggering the QAction reaches OnClick with the item itself as the sender.
    vacm->Action()->trigger(); // as the user choosing it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, vacm);
    vacm->SetEnabled(false);
    // Click on a disabled item does not reach the handler, so the count stays at 1. The enabled
    // state is mirrored onto the QAction.
    vacm->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(vacm->Action()->isEnabled());
    vacm->SetVisible(false);
    EXPECT_FALSE(vacm->Visible());
    EXPECT_FALSE(vacm->Action()->isVisible());

    // An item freed goes from its parent; a parent takes its sub-items along.
    delete open;
    EXPECT_EQ(file->Count(), 2);
    // Freeing File1 also frees its remaining sub-items, so the form can no longer find VACM1.
    delete file;
    EXPECT_EQ(menu->Items()->Count(), 0);
    EXPECT_EQ(form->FindComponent("VACM1"), nullptr);
}

TEST(Menus, ExceptionFromAClickGoesToTheExceptionBox) {
    std::unique_ptr<TForm, FormDeleter> form(Create<TForm>(Application));
    auto* menu = new TMainMenu(form.get());
    TMenuItem* item = AddItem(form.get(), menu->Items(), "Boom1", "Boom");
    item->OnClick = [](TObject*) { throw Exception("menu failed"); };
    // The exception does not escape trigger(). The recorder expects one box whose text is the
    // message followed by a period.
    vcl::testing::BoxRecorder boxes;
    boxes.Expect("menu failed.");
    item->Action()->trigger();
}

TEST(Menus, BarSitsAboveTheClientAreaWhichKeepsItsSize) {
    std::unique_ptr<TForm, FormDeleter> form(Create<TForm>(Application));
    form->SetBorderStyle(bsSingle);
    form->SetClientWidth(300);
    form->SetClientHeight(120);
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetBounds(8, 4, 100, 13);
    label->SetCaption("Client area top");
    // The height is taken before any menu exists, so the growth can be measured later.
    const int height = form->Height();

    auto* menu = new TMainMenu(form.get());
    TMenuItem* system = AddItem(form.get(), menu->Items(), "System1", "&System");
    AddItem(form.get(), system, "Info1", "Information");
    AddItem(form.get(), menu->Items(), "Help1", "&Help");
    form->SetMenu(menu);
    EXPECT_EQ(form->Menu(), menu);
    const int bar = menu->MenuBar()->height();
    EXPECT_GE(bar, 20);
    EXPECT_EQ(form->ClientHeight(), 120);
    // The bar adds to the window height rather than taking from the client area. With a 24-pixel
    // bar, the window grows by 24 and the client height stays 120.
    EXPECT_EQ(form->Height(), height + bar);
    EXPECT_EQ(label->Top(), 4);
    // In VCL terms the label's Top stays 4, but its Qt widget sits below the bar at 4 plus the bar
    // height.
    EXPECT_EQ(label->Widget()->geometry().top(), 4 + bar);
    EXPECT_EQ(menu->MenuBar()->parentWidget(), form->Widget());
    // BarRow gives the QMenuBar row that holds a top-level item. System and Help both fit in this
    // row at 300 pixels, so it holds 2 actions.
    ASSERT_NE(menu->BarRow(system), nullptr);
    EXPECT_EQ(menu->BarRow(system)->actions().size(), 2);

    form->Show();
    ASSERT_TRUE(vcl::WaitUntil([&] { return form->Widget()->isVisible(); }));
    QImage shot = form->Widget()->grab().toImage();
    // The grab covers the whole form widget, so its height is the client height plus the bar.
    EXPECT_EQ(shot.height(), 120 + bar);
    // A screenshot is saved only when VQR_TEST_OUTPUT names a directory.
    if (const char* out = std::getenv("VQR_TEST_OUTPUT")) shot.save(QString(out) + "/vcl_menu_form.png");

    // Detaching the menu moves the label's widget back to 4 without changing the client height.
    form->SetMenu(nullptr);
    EXPECT_EQ(form->ClientHeight(), 120);
    EXPECT_EQ(label->Widget()->geometry().top(), 4);
    delete menu; // the form goes on without it
    EXPECT_EQ(form->Menu(), nullptr);
}

// The top-level items of a main window's menu, in order.
const char* const TopCaptions[] = {"System", "Management", "Layer 2 ",  "Layer 3",
                                   "QoS ",   "ACL",        "Security ", "Network Application",
                                   "OAM",    "Monitoring", "Help",      "Refresh"};

// Builds a 300 by 120 client form with every caption of TopCaptions as a top-level item. Each item
// gets one "Settings" sub-item, and names Top1, Top2 and so on keep the components unique. Top
// holds the items in menu order for row lookups.
struct WrappingForm {
    std::unique_ptr<TForm, FormDeleter> Form{Create<TForm>(Application)};
    TMainMenu* Menu = nullptr;
    TLabel* Label = nullptr;
    std::vector<TMenuItem*> Top;

    WrappingForm() {
        Form->SetBorderStyle(bsSingle);
        Form->SetClientWidth(300);
        Form->SetClientHeight(120);
        Label = new TLabel(Form.get());
        Label->SetParent(Form.get());
        Label->SetBounds(8, 4, 100, 13);
        Label->SetCaption("Client area top");
        Menu = new TMainMenu(Form.get());
        int n = 0;
        for (const char* caption : TopCaptions) {
            const std::string name = "Top" + std::to_string(++n);
            TMenuItem* item = AddItem(Form.get(), Menu->Items(), name, caption);
            AddItem(Form.get(), item, name + "Sub", "Settings");
            Top.push_back(item);
        }
    }
    QWidget* Bar() const { return Menu->MenuBar(); }
    // The item's place in the bar's coordinates.
    QRect Place(TMenuItem* item) const {
        // A null row yields an empty rect. Otherwise the action's rect, local to its row, is
        // offset by the row's top-left corner.
        QMenuBar* row = Menu->BarRow(item);
        if (!row) return {};
        return row->actionGeometry(item->Action()).translated(row->geometry().topLeft());
    }
    // Counts distinct rows among visible items only, so a row that holds nothing but hidden items
    // is not counted.
    int Rows() const {
        std::vector<QMenuBar*> rows;
        for (TMenuItem* item : Top)
            if (item->Visible() && std::find(rows.begin(), rows.end(), Menu->BarRow(item)) == rows.end())
                rows.push_back(Menu->BarRow(item));
        return static_cast<int>(rows.size());
    }
};

// Every shown item has a place of its own inside the bar, in menu order:
// left to right, then row by row.
void ExpectEveryItemInTheBar(const WrappingForm& w) {
    QRect last;
    for (TMenuItem* item : w.Top) {
        // Hidden items are skipped and have no place to check.
        if (!item->Visible()) continue;
        const QRect place = w.Place(item);
        EXPECT_FALSE(place.isEmpty()) << item->Caption();
        EXPECT_TRUE(w.Bar()->rect().contains(place)) << item->Caption();
        // last is null only for the first shown item, which has nothing before it to compare
        // against.
        if (!last.isNull()) {
            EXPECT_TRUE(place.top() > last.top() ||
                        (place.top() == last.top() && place.left() > last.right()))
                << item->Caption();
        }
        last = place;
    }
}

TEST(Menus, BarWrapsIntoRowsAndTheClientAreaMovesDownByItsHeight) {
    WrappingForm w;
    const int height = w.Form->Height();
    w.Form->SetMenu(w.Menu);
    const int rows = w.Rows();
    // Twelve items cannot share 300 pixels in fewer than three rows.
    EXPECT_GE(rows, 3) << "twelve items do not fit 300 pixels";
    const int bar = w.Bar()->height();
    // Rows have equal height, so the bar is a whole multiple. For example, three rows of 24 make a
    // bar of 72.
    EXPECT_EQ(bar % rows, 0);
    EXPECT_GE(bar / rows, 20);
    ExpectEveryItemInTheBar(w);
    EXPECT_EQ(w.Form->ClientHeight(), 120);
    EXPECT_EQ(w.Form->Height(), height + bar);
    EXPECT_EQ(w.Label->Top(), 4);
    EXPECT_EQ(w.Label->Widget()->geometry().top(), 4 + bar);

    w.Form->Show();
    ASSERT_TRUE(vcl::WaitUntil([&] { return w.Form->Widget()->isVisible(); }));
    if (const char* out = std::getenv("VQR_TEST_OUTPUT"))
        w.Form->Widget()->grab().save(QString(out) + "/vcl_menu_wrapped.png");

    // Wide enough for one row: the window shrinks, the client area stays.
    w.Form->SetClientWidth(1200);
    EXPECT_EQ(w.Rows(), 1);
    ExpectEveryItemInTheBar(w);
    const int one = w.Bar()->height();
    EXPECT_EQ(w.Form->ClientHeight(), 120);
    EXPECT_EQ(w.Form->Height(), height + one);
    EXPECT_EQ(w.Label->Widget()->geometry().top(), 4 + one);

    // Narrow again, then items hidden and renamed: the rows follow.
    w.Form->SetClientWidth(300);
    EXPECT_EQ(w.Rows(), rows);
    // Hiding every item from the third on leaves Top1 and Top2, which share one row.
    for (size_t i = 2; i < w.Top.size(); ++i)
        w.Top[i]->SetVisible(false);
    EXPECT_EQ(w.Rows(), 1);
    EXPECT_EQ(w.Form->ClientHeight(), 120);
    EXPECT_EQ(w.Label->Widget()->geometry().top(), 4 + one);
    // A caption this long forces Top2 onto a row of its own.
    w.Top[1]->SetCaption("A caption much too long to share its row with another item");
    EXPECT_EQ(w.Rows(), 2);
    ExpectEveryItemInTheBar(w);
    EXPECT_EQ(w.Form->ClientHeight(), 120);
    EXPECT_EQ(w.Label->Widget()->geometry().top(), 4 + w.Bar()->height());

    // An item freed leaves its row.
    delete w.Top[1];
    // The freed pointer is erased from Top so that Rows and later checks never touch it.
    w.Top.erase(w.Top.begin() + 1);
    EXPECT_EQ(w.Rows(), 1);
    EXPECT_EQ(w.Form->ClientHeight(), 120);
}

TEST(Menus, ArrowKeysMoveAcrossTheRowsOfAWrappedBar) {
    WrappingForm w;
    w.Form->SetMenu(w.Menu);
    w.Form->Show();
    ASSERT_TRUE(vcl::WaitUntil([&] { return w.Form->Widget()->isVisible(); }));
    ASSERT_GE(w.Rows(), 2);
    // The last item of the first row and the first of the second.
    size_t end = 0;
    // Finds the last index in the first row. The ASSERT above guarantees a second row, so the walk
    // stops inside Top.
    while (w.Menu->BarRow(w.Top[end + 1]) == w.Menu->BarRow(w.Top[0]))
        ++end;
    TMenuItem* last = w.Top[end];
    TMenuItem* next = w.Top[end + 1];
    // Sends the key to one particular row, then processes events so that the popups open or close
    // before the checks.
    auto press = [&](QMenuBar* row, Qt::Key key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(row, &e);
        Application->ProcessMessages();
    };

    // Activating the last item of the first row opens its submenu.
    w.Menu->BarRow(last)->setActiveAction(last->Action());
    Application->ProcessMessages();
    ASSERT_TRUE(last->SubMenu()->isVisible());
    // Right from the end of a row crosses into the next QMenuBar. It opens that row's first
    // submenu and clears the old row's active action.
    press(w.Menu->BarRow(last), Qt::Key_Right);
    EXPECT_EQ(w.Menu->BarRow(next)->activeAction(), next->Action());
    EXPECT_TRUE(next->SubMenu()->isVisible());
    EXPECT_FALSE(last->SubMenu()->isVisible());
    EXPECT_EQ(w.Menu->BarRow(last)->activeAction(), nullptr);

    press(w.Menu->BarRow(next), Qt::Key_Left);
    EXPECT_EQ(w.Menu->BarRow(last)->activeAction(), last->Action());
    EXPECT_TRUE(last->SubMenu()->isVisible());

    // From the first item Left goes round to the last item of the last row.
    press(w.Menu->BarRow(last), Qt::Key_Escape);
    w.Menu->BarRow(w.Top[0])->setActiveAction(w.Top[0]->Action());
    Application->ProcessMessages();
    press(w.Menu->BarRow(w.Top[0]), Qt::Key_Left);
    EXPECT_EQ(w.Menu->BarRow(w.Top.back())->activeAction(), w.Top.back()->Action());
    // Closes the wrapped-round submenu so that no popup stays open when the form is freed.
    w.Top.back()->SubMenu()->hide();
}

} // namespace
