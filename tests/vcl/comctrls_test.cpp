// Report-style list views and status bars.
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/VclTesting.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace vcl::testing;

namespace {

struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};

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
        List->OnSelectItem = [this](TObject* sender, TListItem* item, bool selected) {
            EXPECT_EQ(sender, List);
            Log.push_back((selected ? "select " : "deselect ") + item->Caption());
        };
        List->OnClick = [this](TObject*) { Log.push_back("click"); };
    }
    void TearDown() override { Form->Hide(); }
    QTreeWidget* Tree() const { return static_cast<QTreeWidget*>(List->Widget()); }
    std::unique_ptr<TForm, FormDeleter> Form;
    TListView* List = nullptr;
    std::vector<std::string> Log;
};

TEST_F(ListViewTest, RowsShowCaptionAndSubItems) {
    ASSERT_EQ(List->Items()->Count(), 3);
    EXPECT_EQ(Tree()->topLevelItemCount(), 3);
    EXPECT_EQ(Tree()->topLevelItem(1)->text(0), "2");
    EXPECT_EQ(Tree()->topLevelItem(1)->text(2), "1-3[E0]");
    List->Items()->Item(1)->SubItems()->Put(0, "renamed");
    EXPECT_EQ(Tree()->topLevelItem(1)->text(1), "renamed");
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
    EXPECT_EQ(Log, (std::vector<std::string>{"select 1", "click", "deselect 1", "select 3", "click"}));
    EXPECT_EQ(List->Selected(), List->Items()->Item(2));
    EXPECT_EQ(List->ItemIndex(), 2);
}

TEST_F(ListViewTest, SelectionFromCodeFiresSelectItemButNoClick) {
    List->Items()->Item(1)->SetSelected(true);
    List->SetItemIndex(0);
    List->SetSelected(nullptr);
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
    EXPECT_EQ(changes, (std::vector<std::string>{"state 1", "text 4"}));
}

TEST_F(ListViewTest, ClearAndDeleteAreQuietAndRenumber) {
    List->Items()->Item(1)->SetSelected(true);
    Log.clear();
    List->Items()->Delete(0);
    EXPECT_EQ(List->Items()->Item(0)->Index(), 0);
    EXPECT_EQ(List->Items()->Item(0)->Caption(), "2");
    EXPECT_EQ(List->Selected(), List->Items()->Item(0));
    List->Items()->Clear();
    EXPECT_TRUE(Log.empty());
    EXPECT_EQ(List->Selected(), nullptr);
    EXPECT_EQ(Tree()->topLevelItemCount(), 0);
    EXPECT_EQ(List->Columns()->Count(), 3) << "clearing rows keeps the columns";
}

TEST_F(ListViewTest, HandlerThatClearsTheListIsSafe) {
    List->Items()->Item(0)->SetSelected(true);
    List->OnSelectItem = [this](TObject*, TListItem*, bool selected) {
        if (!selected) List->Items()->Clear();
    };
    List->Items()->Item(1)->SetSelected(true);
    EXPECT_EQ(List->Items()->Count(), 0);
}

TEST_F(ListViewTest, ColumnWidths) {
    QFontMetrics header(Tree()->header()->font());
    QFontMetrics cells(Tree()->font());
    TListColumns* cols = List->Columns();
    cols->Items(0)->SetWidth(0);
    EXPECT_EQ(cols->Items(0)->Width(), 0);
    EXPECT_EQ(Tree()->header()->sectionSize(0), 0) << "a zero-width column carries hidden values";
    cols->Items(1)->SetWidth(-2);
    EXPECT_EQ(cols->Items(1)->Width(), header.horizontalAdvance("VLAN Name") + 12);
    cols->Items(1)->SetWidth(-1);
    EXPECT_EQ(cols->Items(1)->Width(), cells.horizontalAdvance("vlan1") + 12);
    cols->Items(2)->SetWidth(80);
    EXPECT_EQ(Tree()->header()->sectionSize(2), 80);
    cols->Items(2)->SetWidth(-2);
    EXPECT_EQ(cols->Items(2)->Width(), List->Width() - 2 * Tree()->frameWidth() - cols->Items(1)->Width())
        << "the last column takes the room left";
}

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
    EXPECT_THROW(bar->Panels()->Items(2), EListError);
    bar->SetSimplePanel(true);
    bar->SetSimpleText("simple");
    EXPECT_EQ(bar->SimpleText(), "simple");
    form->SetClientHeight(300);
    EXPECT_EQ(bar->Top(), 300 - 19) << "follows the form's height";
}

} // namespace
