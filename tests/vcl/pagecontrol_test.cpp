// Page controls and tab sheets: page bookkeeping, hidden tabs, tab rows and
// which changes fire OnChange.
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace vcl::testing;

namespace {

struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};

class PageControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.reset(Create<TForm>(Application));
        Form->SetClientWidth(400);
        Form->SetClientHeight(200);
        Pages = new TPageControl(Form.get());
        Pages->SetParent(Form.get());
        Pages->SetBounds(0, 0, 400, 200);
        Pages->OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, Pages);
            Changes.push_back(Pages->ActivePage() ? Pages->ActivePage()->Caption() : "(none)");
        };
    }
    void TearDown() override { Form->Hide(); }

    TTabSheet* AddPage(const std::string& caption, TComponent* owner = nullptr) {
        auto* sheet = new TTabSheet(owner ? owner : Form.get());
        sheet->SetPageControl(Pages);
        sheet->SetCaption(caption);
        return sheet;
    }
    // Clicks the middle of the tab of page, as a user would.
    void ClickTab(TTabSheet* page) {
        TRect r = Pages->TabRect(page->TabIndex());
        ASSERT_GT(r.Width(), 0) << "no tab for " << page->Caption();
        ClickAt(Pages->Widget(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    }

    std::unique_ptr<TForm, FormDeleter> Form;
    TPageControl* Pages = nullptr;
    std::vector<std::string> Changes;
};

TEST_F(PageControlTest, PagesAreCountedIndexedAndTheFirstBecomesActive) {
    TTabSheet* a = AddPage("Unit1");
    TTabSheet* b = AddPage("Unit2");
    TTabSheet* c = AddPage("Unit3");
    b->Tag = 7;
    ASSERT_EQ(Pages->PageCount(), 3);
    EXPECT_EQ(Pages->Pages(1), b);
    EXPECT_EQ(Pages->Pages(1)->Tag, 7);
    EXPECT_THROW(Pages->Pages(3), EListError);
    EXPECT_EQ(c->PageIndex(), 2);
    EXPECT_EQ(Pages->ActivePage(), a);
    EXPECT_TRUE(a->Visible());
    EXPECT_FALSE(b->Visible());
    // A page fills the area under the tab row.
    TRect r = Pages->DisplayRect();
    EXPECT_EQ(a->BoundsRect().Left, r.Left);
    EXPECT_EQ(a->BoundsRect().Top, r.Top);
    EXPECT_EQ(a->Width(), r.Width());
    EXPECT_EQ(a->Height(), r.Height());

    c->SetPageIndex(0);
    EXPECT_EQ(Pages->Pages(0), c);
    EXPECT_EQ(a->PageIndex(), 1);
    EXPECT_EQ(Pages->ActivePageIndex(), 1);
    EXPECT_TRUE(Changes.empty());
}

TEST_F(PageControlTest, OnChangeFiresForTheUserOnly) {
    TTabSheet* a = AddPage("General");
    TTabSheet* b = AddPage("Ports");
    Form->Show();
    Pages->SetActivePage(b);
    Pages->SetActivePageIndex(0);
    Pages->SetTabIndex(1);
    EXPECT_TRUE(Changes.empty());
    EXPECT_EQ(Pages->ActivePage(), b);

    ClickTab(a);
    EXPECT_EQ(Changes, (std::vector<std::string>{"General"}));
    EXPECT_TRUE(a->Visible());
    EXPECT_FALSE(b->Visible());
    ClickTab(a); // the selected tab again: no change
    Pages->SelectNextPage(true);
    EXPECT_EQ(Changes, (std::vector<std::string>{"General", "Ports"}));
    // Ctrl+Tab from a control on a page turns the pages too.
    auto* edit = new TEdit(Form.get());
    edit->SetParent(b);
    SendKey(edit->Widget(), Qt::Key_Tab, QString(), Qt::ControlModifier);
    EXPECT_EQ(Pages->ActivePage(), a);
    SendKey(Pages->Widget(), Qt::Key_Backtab, QString(), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Changes, (std::vector<std::string>{"General", "Ports", "General", "Ports"}));
}

// Ctrl+Tab inside a page control that sits on another's page turns the
// outer one, with or without tabs on the inner one.
TEST_F(PageControlTest, CtrlTabTurnsTheOutermostPageControl) {
    AddPage("General");
    TTabSheet* ports = AddPage("Egress Ports");
    auto* inner = new TPageControl(Form.get());
    inner->SetParent(ports);
    inner->SetAlign(alClient);
    std::vector<std::string> innerChanges;
    inner->OnChange = [&](TObject*) { innerChanges.push_back(inner->ActivePage()->Caption()); };
    std::vector<TTabSheet*> units;
    for (const char* caption : {"Unit1", "Unit2"}) {
        auto* sheet = new TTabSheet(Form.get());
        sheet->SetPageControl(inner);
        sheet->SetCaption(caption);
        units.push_back(sheet);
    }
    auto* box = new TCheckBox(Form.get());
    box->SetParent(units[0]);
    Form->Show();
    for (bool innerTabs : {true, false}) {
        SCOPED_TRACE(innerTabs ? "inner tabs shown" : "inner tabs hidden");
        Changes.clear();
        for (TTabSheet* u : units)
            u->SetTabVisible(innerTabs);
        inner->SetActivePage(units[0]);
        Pages->SetActivePage(ports);
        SendKey(box->Widget(), Qt::Key_Tab, QString(), Qt::ControlModifier);
        EXPECT_EQ(Changes, (std::vector<std::string>{"General"}));
        EXPECT_EQ(inner->ActivePage(), units[0]);
    }
    // The inner one still turns by itself when it has the key.
    for (TTabSheet* u : units)
        u->SetTabVisible(true);
    inner->SetActivePage(units[0]);
    Pages->SetActivePage(ports);
    inner->SelectNextPage(true);
    EXPECT_EQ(innerChanges, (std::vector<std::string>{"Unit2"}));
}

TEST_F(PageControlTest, ExceptionInOnChangeGoesToTheExceptionBox) {
    AddPage("A");
    TTabSheet* b = AddPage("B");
    Form->Show();
    Pages->OnChange = [](TObject*) { throw Exception("page change failed"); };
    BoxRecorder boxes;
    boxes.Expect("page change failed.");
    ClickTab(b);
    EXPECT_EQ(Pages->ActivePage(), b);
}

TEST_F(PageControlTest, HiddenTabs) {
    TTabSheet* a = AddPage("A");
    TTabSheet* b = AddPage("B");
    TTabSheet* c = AddPage("C");
    int oneRowTop = Pages->DisplayRect().Top;

    // Hiding the selected tab selects the tab that takes its place.
    a->SetTabVisible(false);
    EXPECT_EQ(Pages->ActivePage(), b);
    EXPECT_EQ(a->TabIndex(), -1);
    EXPECT_EQ(c->TabIndex(), 1);
    EXPECT_EQ(a->PageIndex(), 0);
    c->SetTabVisible(false);
    b->SetTabVisible(false);
    EXPECT_EQ(Pages->ActivePage(), nullptr);
    EXPECT_FALSE(b->Visible());
    // Without tabs the pages take the whole control.
    EXPECT_EQ(Pages->RowCount(), 0);
    EXPECT_LT(Pages->DisplayRect().Top, oneRowTop);

    // A page without a tab can still be shown, from code.
    Pages->SetActivePage(c);
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(Pages->TabIndex(), -1);
    // The first tab shown where none is selected becomes the active page.
    Pages->SetActivePage(nullptr);
    b->SetTabVisible(true);
    EXPECT_EQ(Pages->ActivePage(), b);
    a->SetTabVisible(true);
    EXPECT_EQ(Pages->ActivePage(), b);
    EXPECT_EQ(b->TabIndex(), 1);
    EXPECT_EQ(Pages->RowCount(), 1);
    EXPECT_EQ(Pages->DisplayRect().Top, oneRowTop);
    EXPECT_TRUE(Changes.empty());
}

TEST_F(PageControlTest, MultiLineTabsWrapAndFixedTabHeight) {
    Pages->SetWidth(200);
    for (int i = 1; i <= 12; ++i)
        AddPage("Egress Ports " + std::to_string(i));
    EXPECT_EQ(Pages->RowCount(), 1) << "single-line tabs scroll instead of wrapping";
    Pages->SetMultiLine(true);
    int rows = Pages->RowCount();
    EXPECT_GT(rows, 3);
    Pages->SetTabHeight(20);
    EXPECT_EQ(Pages->DisplayRect().Top, 2 + rows * 20 + 2);
    EXPECT_EQ(Pages->ActivePage()->Top(), Pages->DisplayRect().Top);
    // Wider: fewer rows, and the page follows.
    Pages->SetWidth(400);
    EXPECT_LT(Pages->RowCount(), rows);
    EXPECT_EQ(Pages->ActivePage()->Top(), Pages->DisplayRect().Top);
    EXPECT_EQ(Pages->ActivePage()->Width(), 400 - 8);

    // Every tab can be reached by the user, and its row moves next to the pages.
    Form->Show();
    for (int i = 0; i < 12; ++i) {
        TRect r = Pages->TabRect(i);
        EXPECT_GT(r.Width(), 0) << i;
        EXPECT_LE(r.Right, Pages->Width()) << i;
    }
    ClickTab(Pages->Pages(11));
    EXPECT_EQ(Pages->ActivePage(), Pages->Pages(11));
    EXPECT_EQ(Pages->TabRect(11).Bottom, Pages->DisplayRect().Top - 2);
    ClickTab(Pages->Pages(0));
    EXPECT_EQ(Pages->ActivePage(), Pages->Pages(0));
    EXPECT_EQ(Pages->TabRect(0).Bottom, Pages->DisplayRect().Top - 2);

    QImage image = Form->Widget()->grab().toImage();
    const char* dir = std::getenv("VQR_TEST_OUTPUT");
    EXPECT_TRUE(image.save(QString::fromStdString(std::string(dir ? dir : ".") + "/vcl_pagecontrol.png")));
}

TEST_F(PageControlTest, SingleLineTabsThatDoNotFitScroll) {
    Pages->SetWidth(200);
    for (int i = 1; i <= 8; ++i)
        AddPage("Member Ports " + std::to_string(i));
    Form->Show();
    EXPECT_EQ(Pages->RowCount(), 1);
    EXPECT_GT(Pages->TabRect(0).Width(), 0);
    EXPECT_EQ(Pages->TabRect(7).Width(), 0);
    // The right arrow at the end of the tab row moves the tabs along.
    QPoint right(Pages->Width() - 2 - 8, 2 + 8);
    for (int i = 0; i < 7; ++i)
        ClickAt(Pages->Widget(), right);
    EXPECT_EQ(Pages->TabRect(0).Width(), 0);
    EXPECT_GT(Pages->TabRect(7).Width(), 0);
    ClickTab(Pages->Pages(7));
    EXPECT_EQ(Changes, (std::vector<std::string>{"Member Ports 8"}));
    // A page selected by key or from code brings its tab into view.
    Pages->SelectNextPage(true);
    EXPECT_EQ(Pages->ActivePage(), Pages->Pages(0));
    EXPECT_GT(Pages->TabRect(0).Width(), 0);
    Pages->SetActivePage(Pages->Pages(6));
    EXPECT_GT(Pages->TabRect(6).Width(), 0);
    Pages->SelectNextPage(false);
    EXPECT_GT(Pages->TabRect(5).Width(), 0);
}

TEST_F(PageControlTest, DestroyingPagesAndTheControl) {
    TTabSheet* a = AddPage("A");
    TTabSheet* b = AddPage("B");
    auto* other = new TComponent(nullptr);
    TTabSheet* c = AddPage("C", other);
    auto* box = new TCheckBox(a);
    box->SetParent(a);
    a->Free();
    EXPECT_EQ(Pages->PageCount(), 2);
    EXPECT_EQ(Pages->ActivePage(), b);
    EXPECT_TRUE(b->Visible());
    c->SetPageControl(nullptr);
    EXPECT_EQ(Pages->PageCount(), 1);
    c->SetParent(Pages); // a page control as parent adds the page
    EXPECT_EQ(c->PageControl(), Pages);
    EXPECT_EQ(Pages->PageCount(), 2);
    // The control takes its pages with it, whoever owns them.
    Pages->Free();
    EXPECT_EQ(other->ComponentCount(), 0);
    delete other;
    EXPECT_TRUE(Changes.empty());
}

} // namespace
