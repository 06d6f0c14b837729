// Main menus: the tree, names, visibility and clicks, the bar above the
// client area, and items going away with their parents or their form.
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const std::string& name,
                   const std::string& caption) {
    auto* item = new TMenuItem(owner);
    item->SetName(name);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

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

    EXPECT_EQ(menu->FindItemByName("vacm1"), vacm);
    EXPECT_EQ(form->FindComponent("VACM1"), vacm);
    EXPECT_EQ(menu->FindItemByName("Missing"), nullptr);
    EXPECT_EQ(file->Count(), 3);
    EXPECT_EQ(vacm->Parent(), file);
    EXPECT_EQ(vacm->MenuIndex(), 2);
    EXPECT_TRUE(file->Items(1)->Action()->isSeparator());
    EXPECT_THROW(file->Items(3), EListError);
    EXPECT_THROW(file->Add(open), EInvalidOperation);

    vacm->Action()->trigger(); // as the user choosing it
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, vacm);
    vacm->SetEnabled(false);
    vacm->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(vacm->Action()->isEnabled());
    vacm->SetVisible(false);
    EXPECT_FALSE(vacm->Visible());
    EXPECT_FALSE(vacm->Action()->isVisible());

    // An item freed goes from its parent; a parent takes its sub-items along.
    delete open;
    EXPECT_EQ(file->Count(), 2);
    delete file;
    EXPECT_EQ(menu->Items()->Count(), 0);
    EXPECT_EQ(form->FindComponent("VACM1"), nullptr);
}

TEST(Menus, ExceptionFromAClickGoesToTheExceptionBox) {
    std::unique_ptr<TForm, FormDeleter> form(Create<TForm>(Application));
    auto* menu = new TMainMenu(form.get());
    TMenuItem* item = AddItem(form.get(), menu->Items(), "Boom1", "Boom");
    item->OnClick = [](TObject*) { throw Exception("menu failed"); };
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
    const int height = form->Height();

    auto* menu = new TMainMenu(form.get());
    TMenuItem* system = AddItem(form.get(), menu->Items(), "System1", "&System");
    AddItem(form.get(), system, "Info1", "Information");
    AddItem(form.get(), menu->Items(), "Help1", "&Help");
    form->SetMenu(menu);
    EXPECT_EQ(form->Menu(), menu);
    EXPECT_EQ(form->ClientHeight(), 120);
    EXPECT_EQ(form->Height(), height + 20);
    EXPECT_EQ(label->Top(), 4);
    EXPECT_EQ(label->Widget()->geometry().top(), 24);
    EXPECT_EQ(menu->MenuBar()->parentWidget(), form->Widget());
    EXPECT_EQ(menu->MenuBar()->actions().size(), 2);

    form->Show();
    ASSERT_TRUE(vcl::WaitUntil([&] { return form->Widget()->isVisible(); }));
    QImage shot = form->Widget()->grab().toImage();
    EXPECT_EQ(shot.height(), 140);
    if (const char* out = std::getenv("VQR_TEST_OUTPUT")) shot.save(QString(out) + "/vcl_menu_form.png");

    form->SetMenu(nullptr);
    EXPECT_EQ(form->ClientHeight(), 120);
    EXPECT_EQ(label->Widget()->geometry().top(), 4);
    delete menu; // the form goes on without it
    EXPECT_EQ(form->Menu(), nullptr);
}

} // namespace
