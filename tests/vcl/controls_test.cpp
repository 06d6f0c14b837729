// Control geometry, parents, fonts, alignment and focus.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Lets std::unique_ptr release a form with Free() instead of plain delete.
struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};
using FormPtr = std::unique_ptr<TForm, FormDeleter>;

// Each test gets a form owned by Application, freed through FormDeleter when the FormPtr goes out
// of scope. Create<> is used rather than new; forms_test shows that Create<> runs OnCreate only
// after the constructor body has finished.
FormPtr NewForm() {
    return FormPtr(Create<TForm>(Application));
}

// Ownership and parenthood are kept apart. The form owns both the panel and the edit, so the form
// has two components. The edit's parent is the panel, so the form has one child control and the Qt
// widget tree follows the parents.
TEST(Controls, ParentIsSeparateFromOwner) {
    auto form = NewForm();
    auto panel = new TPanel(form.get());
    panel->SetParent(form.get());
    auto* edit = new TEdit(form.get());
    edit->SetParent(panel);
    EXPECT_EQ(edit->Owner(), form.get());
    EXPECT_EQ(edit->Parent(), panel);
    EXPECT_EQ(panel->ControlCount(), 1);
    // The edit does not count here even though the form owns it, because its parent is the panel.
    EXPECT_EQ(form->ControlCount(), 1);
    EXPECT_EQ(form->ComponentCount(), 2);
    EXPECT_EQ(edit->Widget()->parentWidget(), panel->Widget());
    // GetParentForm walks the parent chain (edit, panel, form), not the owner.
    EXPECT_EQ(GetParentForm(edit), form.get());
    // A control cannot be made its own parent.
    EXPECT_THROW(panel->SetParent(panel), EInvalidOperation);
}

// Bounds, text and enabled state set while the edit has no parent are kept and applied to the
// widget once it is parented and the form is shown.
TEST(Controls, PropertiesSetBeforeParentReachTheWidget) {
    auto form = NewForm();
    auto* edit = new TEdit(form.get());
    edit->SetBounds(10, 20, 30, 40);
    edit->SetText("preset");
    edit->SetEnabled(false);
    edit->SetParent(form.get());
    form->Show();
    EXPECT_EQ(edit->Widget()->geometry(), QRect(10, 20, 30, 40));
    EXPECT_EQ(static_cast<QLineEdit*>(edit->Widget())->text(), "preset");
    EXPECT_FALSE(edit->Widget()->isEnabled());
    // The edit was never hidden, so it becomes visible with its shown form.
    EXPECT_TRUE(edit->Widget()->isVisible());
    edit->SetVisible(false);
    EXPECT_FALSE(edit->Widget()->isVisible());
    form->Hide();
}

// Deleting the edit removes it from its parent's control list and from its owner's component list.
// Only the panel is left on the form: 0 controls on the panel and 1 component on the form.
TEST(Controls, DestroyedControlLeavesParentAndOwner) {
    auto form = NewForm();
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    auto* edit = new TEdit(form.get());
    edit->SetParent(panel);
    delete edit;
    EXPECT_EQ(panel->ControlCount(), 0);
    EXPECT_EQ(form->ComponentCount(), 1);
}

// Destroying a parent also destroys its child controls, even one owned by an unrelated component.
// The owner then loses that component, and the TComponentRef goes null.
TEST(Controls, DestroyingParentDestroysChildrenOwnedElsewhere) {
    auto form = NewForm();
    TComponent otherOwner(nullptr);
    auto* panel = new TPanel(form.get());
    panel->SetParent(form.get());
    auto* edit = new TEdit(&otherOwner);
    edit->SetParent(panel);
    // The TComponentRef observes the edit and tests false once the edit is destroyed, so the test
    // can check destruction without touching freed memory.
    TComponentRef<TEdit> ref = edit;
    delete panel;
    EXPECT_FALSE(ref);
    EXPECT_EQ(otherOwner.ComponentCount(), 0);
}

TEST(Controls, VclDefaultSizes) {
    auto form = NewForm();
    struct Case {
        const char* name;
        std::function<TControl*(TComponent*)> make;
        int width;
        int height;
    };
    // Each row holds a name for the trace, a factory, and the width and height a fresh, unparented
    // control must report.
    const Case cases[] = {
        {"TEdit", [](TComponent* o) { return new TEdit(o); }, 121, 21},
        {"TButton", [](TComponent* o) { return new TButton(o); }, 75, 25},
        {"TCheckBox", [](TComponent* o) { return new TCheckBox(o); }, 97, 17},
        {"TComboBox", [](TComponent* o) { return new TComboBox(o); }, 145, 21},
        {"TMemo", [](TComponent* o) { return new TMemo(o); }, 185, 89},
        {"TPanel", [](TComponent* o) { return new TPanel(o); }, 185, 41},
        {"TGroupBox", [](TComponent* o) { return new TGroupBox(o); }, 185, 105},
        {"TRadioGroup", [](TComponent* o) { return new TRadioGroup(o); }, 185, 105},
        {"TShape", [](TComponent* o) { return new TShape(o); }, 65, 65},
        {"TListView", [](TComponent* o) { return new TListView(o); }, 250, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Controls are owned by the form but never parented, so the sizes come from construction
        // alone. The form frees them.
        TControl* control = c.make(form.get());
        EXPECT_EQ(control->Width(), c.width);
        EXPECT_EQ(control->Height(), c.height);
    }
    // A status bar is checked on its own: it has a default height but docks to the bottom, so its
    // width is not a fixed default.
    auto* bar = new TStatusBar(form.get());
    EXPECT_EQ(bar->Height(), 19);
    EXPECT_EQ(bar->Align(), alBottom);
}

TEST(Controls, DefaultFontIsEightPointAndFollowsParent) {
    auto form = NewForm();
    EXPECT_EQ(form->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(form->Font()->Size(), 8);
    // Font height is minus the pixel size, rounded to nearest as (points*ppi+36)/72. At 96 ppi
    // that is (768+36)/72 = 11, so -11.
    EXPECT_EQ(form->Font()->Height(), -((8 * Screen->PixelsPerInch() + 36) / 72));
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    // The new label still has ParentFont, so a style change on the form's font reaches it.
    form->Font()->SetStyle(fsBold);
    EXPECT_EQ(label->Font()->Style(), fsBold) << "ParentFont follows the parent";
    // Changing any attribute of the label's own font clears ParentFont, and later form font
    // changes stop reaching it.
    label->Font()->SetColor(clRed);
    EXPECT_FALSE(label->ParentFont());
    form->Font()->SetStyle(0);
    EXPECT_EQ(label->Font()->Style(), fsBold) << "an own font no longer follows";
    // The Qt widget gets a pixel size equal to the positive form of the negative Height.
    EXPECT_EQ(label->Widget()->font().pixelSize(), -form->Font()->Height());
}

// "MS Sans Serif" is drawn with one face on every machine, whatever else is
// installed, at close to that font's 8-point widths (52 letters span 323
// pixels, 13 a line): menus, boxes and hints too.
TEST(Controls, DialogFontIsOneFaceAtItsDesignedWidths) {
    auto form = NewForm();
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    // QFontInfo reports the face Qt actually resolved, not the family that was asked for.
    const QFontInfo face(label->Widget()->font());
    EXPECT_EQ(face.family(), "FreeSans") << "scripts/install-deps.sh installs fonts-freefont-ttf";
    // 11 pixels is what the 8-point formula gives at 96 pixels per inch.
    EXPECT_EQ(face.pixelSize(), 11);
    const QFontMetrics metrics(label->Widget()->font());
    const int letters = metrics.horizontalAdvance("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // A tolerance of 10 pixels either way allows for small glyph differences across installs.
    EXPECT_NEAR(letters, 323, 10);
    EXPECT_LE(metrics.height(), 13);
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "FreeSans");

    // A style change must keep the same mapped face rather than fall back to another family.
    label->Font()->SetStyle(fsBold);
    EXPECT_EQ(QFontInfo(label->Widget()->font()).family(), "FreeSans");
    EXPECT_TRUE(QFontInfo(label->Widget()->font()).bold());
    // Only the default dialog font name is remapped. Any other name is passed through to Qt.
    label->Font()->SetName("Courier");
    EXPECT_NE(QFontInfo(label->Widget()->font()).family(), "FreeSans") << "other names are left alone";
}

TEST(Controls, FontHeightFollowsPixelsPerInch) {
    // A TFont takes its height from Screen's pixels per inch when it is constructed. Later changes
    // do not resize fonts that already exist, so big keeps the 120-ppi height.
    Screen->SetPixelsPerInch(120);
    TFont big;
    Screen->SetPixelsPerInch(96);
    TFont normal;
    Screen->SetPixelsPerInch(0);
    // At 120 ppi: (8*120+36)/72 = 996/72 = 13, so -13, while Size stays 8 points.
    EXPECT_EQ(big.Height(), -13);
    EXPECT_EQ(big.Size(), 8);
    EXPECT_EQ(normal.Height(), -11);
}

// The host has no outer bevel, so the whole 200x100 area is available. The client panel is added
// first but still gets what is left, which shows that layout order follows the alignment kind, not
// insertion order.
TEST(Controls, AlignPassLaysOutInVclOrder) {
    auto form = NewForm();
    auto* host = new TPanel(form.get());
    host->SetParent(form.get());
    host->SetBevelOuter(bvNone);
    host->SetBounds(0, 0, 200, 100);
    auto add = [&](TAlign a, int w, int h) {
        auto* p = new TPanel(form.get());
        // Bounds are set before Align and parent so the align pass decides the final rectangles
        // from these sizes.
        p->SetBounds(0, 0, w, h);
        p->SetAlign(a);
        p->SetParent(host);
        return p;
    };
    TPanel* client = add(alClient, 10, 10);
    TPanel* top = add(alTop, 10, 20);
    TPanel* bottom = add(alBottom, 10, 19);
    TPanel* left = add(alLeft, 30, 10);
    TPanel* right = add(alRight, 40, 10);
    auto rect = [](TControl* c) { return std::vector<int>{c->Left(), c->Top(), c->Width(), c->Height()}; };
    EXPECT_EQ(rect(top), (std::vector<int>{0, 0, 200, 20}));
    // The bottom panel sits at 100-19 = 81. Top and bottom take the full width before the sides
    // are placed.
    EXPECT_EQ(rect(bottom), (std::vector<int>{0, 81, 200, 19}));
    // The sides fill the band between top and bottom: 100-20-19 = 61 high, starting at y 20.
    EXPECT_EQ(rect(left), (std::vector<int>{0, 20, 30, 61}));
    EXPECT_EQ(rect(right), (std::vector<int>{160, 20, 40, 61}));
    // The client panel gets the rest: x 30 and width 200-30-40 = 130.
    EXPECT_EQ(rect(client), (std::vector<int>{30, 20, 130, 61}));
    host->SetBounds(0, 0, 300, 200);
    // After resizing to 300x200 the width is 300-30-40 = 230 and the height is 200-20-19 = 161.
    EXPECT_EQ(rect(client), (std::vector<int>{30, 20, 230, 161})) << "resizing the parent realigns";
    top->SetVisible(false);
    // With the top panel hidden, the client panel starts at 0 and gets 200-19 = 181.
    EXPECT_EQ(rect(client), (std::vector<int>{30, 0, 230, 181})) << "hidden controls take no room";
    delete left;
    EXPECT_EQ(client->Left(), 0) << "a destroyed control gives its room back";
}

// The outer bevel stays at its default and the inner one is lowered. Together they inset aligned
// children by 2 on each side, so the width is 100-2-2 = 96.
TEST(Controls, AlignKeepsInsideBevels) {
    auto form = NewForm();
    auto* host = new TPanel(form.get());
    host->SetParent(form.get());
    host->SetBounds(0, 0, 100, 50);
    host->SetBevelInner(bvLowered);
    auto* inner = new TPanel(form.get());
    inner->SetAlign(alClient);
    inner->SetParent(host);
    EXPECT_EQ(inner->Left(), 2);
    EXPECT_EQ(inner->Width(), 96);
}

TEST(Controls, EightBitTextsRoundTripThroughWidgets) {
    auto form = NewForm();
    // The std::string holds single bytes above 0x7F. The test expects each to become the Unicode
    // code point of the same value, which is a Latin-1 mapping.
    const std::string text = "Caf\xE9 \xB5s \xFF";
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetText(text);
    EXPECT_EQ(edit->Text(), text);
    EXPECT_EQ(static_cast<QLineEdit*>(edit->Widget())->text(), QString::fromUtf8("Caf\u00e9 \u00b5s \u00ff"));
    auto* combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    // In drop-down-list style the combo's Text comes from the selected item, so selecting index 0
    // must give back the same bytes.
    combo->SetStyle(csDropDownList);
    combo->Items()->Add(text);
    combo->SetItemIndex(0);
    EXPECT_EQ(combo->Text(), text);
    form->SetCaption(text);
    EXPECT_EQ(form->Caption(), text);
    // toLatin1 turns the window title back into bytes, so the check confirms the mapping is
    // reversible.
    EXPECT_EQ(form->Widget()->windowTitle().toLatin1().toStdString(), text);
}

// ---------------------------------------------------------------------- focus

class FocusTest : public ::testing::Test {
protected:
    // Three edits are stacked 30 pixels apart. Their OnEnter and OnExit handlers append to Log, so
    // each test can compare the exact order of focus events.
    void SetUp() override {
        Form = NewForm();
        for (int i = 0; i < 3; ++i) {
            auto* e = new TEdit(Form.get());
            e->SetName("Edit" + std::to_string(i));
            e->SetTop(30 * i);
            e->SetParent(Form.get());
            // The handlers capture the edit itself and read its name when they fire.
            e->OnEnter = [this, e](TObject*) { Log.push_back("enter " + e->Name()); };
            e->OnExit = [this, e](TObject*) { Log.push_back("exit " + e->Name()); };
            Edits.push_back(e);
        }
    }
    // The form is hidden before the fixture frees it.
    void TearDown() override { Form->Hide(); }
    FormPtr Form;
    std::vector<TEdit*> Edits;
    std::vector<std::string> Log;
};

TEST_F(FocusTest, ShowFocusesFirstControlAndMovesFireExitThenEnter) {
    Form->Show();
    // Show gives the focus to the first edit and fires its OnEnter, which is the first log entry.
    EXPECT_TRUE(Edits[0]->Focused());
    EXPECT_EQ(Form->ActiveControl(), Edits[0]);
    Edits[2]->SetFocus();
    // The focus change arrives through queued events, so the pump runs before the log is read. It
    // must show exit before enter.
    Application->ProcessMessages();
    EXPECT_EQ(Log, (std::vector<std::string>{"enter Edit0", "exit Edit0", "enter Edit2"}));
    EXPECT_TRUE(Edits[2]->Focused());
}

// A preset ActiveControl wins over the first control, so Edit0 is never entered.
TEST_F(FocusTest, ActiveControlSetBeforeShowGetsTheFocus) {
    Form->SetActiveControl(Edits[1]);
    Form->Show();
    EXPECT_EQ(Log, (std::vector<std::string>{"enter Edit1"}));
}

TEST_F(FocusTest, LosingWindowActivationIsNoExit) {
    Form->Show();
    Edits[1]->SetFocus();
    Application->ProcessMessages();
    // Entries from Show and the first SetFocus are cleared, so only the effect of the window
    // switch is measured.
    Log.clear();
    QWidget other;
    other.show();
    other.activateWindow();
    QLineEdit otherEdit(&other);
    otherEdit.show();
    otherEdit.setFocus();
    Application->ProcessMessages();
    Form->Widget()->activateWindow();
    Application->ProcessMessages();
    // Log.front() is streamed only when the expectation fails, and then the log is not empty.
    EXPECT_TRUE(Log.empty()) << Log.front();
    EXPECT_TRUE(Edits[1]->Focused());
}

TEST_F(FocusTest, ExitHandlerCanSendTheFocusBackThroughAPostedMove) {
    Form->Show();
    // The replacement handler keeps the log entry and posts a focus move back to Edit0. The move
    // runs after the current move to Edit1 completes, which adds exit Edit1 and enter Edit0.
    Edits[0]->OnExit = [this](TObject*) {
        Log.push_back("exit Edit0");
        PostCall(Edits[0], [this] { Edits[0]->SetFocus(); });
    };
    Edits[1]->SetFocus();
    // WaitUntil runs the event loop until the posted move has landed, and fails the test if it
    // never does.
    ASSERT_TRUE(vcl::WaitUntil([&] { return Edits[0]->Focused(); }));
    EXPECT_EQ(Log, (std::vector<std::string>{"enter Edit0", "exit Edit0", "enter Edit1", "exit Edit1",
                                             "enter Edit0"}));
}

TEST_F(FocusTest, FocusingAHiddenOrDisabledControlRaises) {
    Form->Show();
    Edits[1]->SetEnabled(false);
    Edits[2]->SetVisible(false);
    EXPECT_THROW(Edits[1]->SetFocus(), EInvalidOperation);
    EXPECT_THROW(Edits[2]->SetFocus(), EInvalidOperation);
    // Starting from Edit0, Edit1 is disabled and Edit2 is hidden, so SelectNext finds no other
    // candidate and the focus stays put.
    Form->SelectNext(Edits[0]);
    EXPECT_TRUE(Edits[0]->Focused()) << "no other control can take the focus";
}

TEST_F(FocusTest, SelectNextFollowsTabOrder) {
    Form->Show();
    // Tab order 0 puts Edit2 first, giving the order Edit2, Edit0, Edit1. Moving forward from
    // Edit2 reaches Edit0, and moving backward (false) from Edit0 wraps to Edit2.
    Edits[2]->SetTabOrder(0);
    Edits[2]->SetFocus();
    Form->SelectNext(Edits[2]);
    EXPECT_TRUE(Edits[0]->Focused());
    Form->SelectNext(Edits[0], false);
    EXPECT_TRUE(Edits[2]->Focused());
}

} // namespace
