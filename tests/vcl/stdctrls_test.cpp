// Edits, memos, buttons, check boxes, combo boxes and radio groups, and the
// rules for when their events fire.
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <QCheckBox>
#include <QImage>
#include <QPixmap>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace vcl::testing;

namespace {

// Lets the fixture's unique_ptr release the form through Free instead of delete.
struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};

class StdCtrlsTest : public ::testing::Test {
protected:
    void SetUp() override { Form.reset(Create<TForm>(Application)); }
    void TearDown() override { Form->Hide(); }
    // Creates a control owned and parented by the fixture's form, so freeing the form frees it
    // too.
    template <class T> T* Add() {
        auto* c = new T(Form.get());
        c->SetParent(Form.get());
        return c;
    }
    std::unique_ptr<TForm, FormDeleter> Form;
};

// ---------------------------------------------------------------------- TEdit

TEST_F(StdCtrlsTest, EditOnChangeFiresForEveryTextChange) {
    auto* edit = Add<TEdit>();
    std::vector<std::string> seen;
    edit->OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, edit);
        seen.push_back(edit->Text());
    };
    // The repeated "12" is no change, so it adds nothing to seen.
    edit->SetText("12");
    edit->SetText("12");
    TypeText(edit, "3");
    PressKey(edit, Qt::Key_Backspace);
    edit->SetText("");
    // Trace: SetText "12", the typed "3" gives "123", Backspace gives "12" and SetText "" gives
    // "", so code and typing both fire, an unchanged text does not.
    EXPECT_EQ(seen, (std::vector<std::string>{"12", "123", "12", ""}));
}

TEST_F(StdCtrlsTest, OnChangeMayRewriteTheTextWhileTheUserTypes) {
    // As an input filter does: the rewrite raises OnChange again, nested.
    auto* edit = Add<TEdit>();
    std::vector<std::string> seen;
    edit->OnChange = [&](TObject*) {
        seen.push_back(edit->Text());
        std::string t = edit->Text();
        // Removes the first non-digit only; the SetText call re-enters this handler, which then
        // finds nothing left to remove.
        size_t bad = t.find_first_not_of("0123456789");
        if (bad != std::string::npos) edit->SetText(t.erase(bad, 1));
    };
    TypeText(edit, "12a3");
    EXPECT_EQ(edit->Text(), "123");
    EXPECT_EQ(static_cast<QLineEdit*>(edit->Widget())->text(), "123");
    // Typing 1, 2 and a fires for "1", "12" and "12a"; the rewrite fires a nested "12"; typing 3
    // fires "123".
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "12", "12a", "12", "123"}));
}

TEST_F(StdCtrlsTest, EditModifiedFollowsTheUserNotTheCode) {
    auto* edit = Add<TEdit>();
    EXPECT_FALSE(edit->Modified());
    edit->SetText("read");
    EXPECT_FALSE(edit->Modified());
    TypeText(edit, "x");
    EXPECT_TRUE(edit->Modified());
    // Filled again from code (a new read): the user's change is gone.
    edit->SetText("read");
    EXPECT_FALSE(edit->Modified());
    TypeText(edit, "y");
    // Clears the flag directly, while the typed "y" is still in the text.
    edit->SetModified(false);
    EXPECT_FALSE(edit->Modified());
    // Text set from code that happens to equal the typed text still clears it.
    PressKey(edit, Qt::Key_Backspace);
    EXPECT_TRUE(edit->Modified());
    // Writes back the same text; Modified is still cleared, although the text does not change.
    edit->SetText(edit->Text());
    EXPECT_FALSE(edit->Modified());
}

TEST_F(StdCtrlsTest, MaxLengthLimitsTypingOnly) {
    auto* edit = Add<TEdit>();
    edit->SetMaxLength(4);
    TypeText(edit, "123456");
    // Only the first four typed characters fit within MaxLength 4.
    EXPECT_EQ(edit->Text(), "1234");
    edit->SetText("abcdefgh");
    EXPECT_EQ(edit->Text(), "abcdefgh") << "text set from code is never cut";
    EXPECT_EQ(static_cast<QLineEdit*>(edit->Widget())->text(), "abcdefgh");
    // end(false) puts the cursor after the last character without selecting, so Backspace removes
    // one character.
    static_cast<QLineEdit*>(edit->Widget())->end(false);
    PressKey(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "abcdefg") << "an over-long text can still be shortened";
    TypeText(edit, "x");
    // At 7 characters the text is still longer than MaxLength 4, so typing adds nothing.
    EXPECT_EQ(edit->Text(), "abcdefg");
}

TEST_F(StdCtrlsTest, TypingIsLimitedToEightBitCharacters) {
    auto* edit = Add<TEdit>();
    // U+20AC lies above 0xFF and is dropped; U+00E9 fits in one byte and is kept as 0xE9.
    TypeText(edit, QString::fromUtf8("a\u00e9\u20acb"));
    // The literal is split so that b is not read as another hex digit of the \xE9 escape.
    EXPECT_EQ(edit->Text(), "a\xE9"
                            "b");
}

TEST_F(StdCtrlsTest, KeyPressCanSwallowOrReplaceTheKey) {
    auto* edit = Add<TEdit>();
    std::vector<int> keys;
    // Setting key to 0 swallows the key; assigning another character inserts that one instead.
    edit->OnKeyPress = [&](TObject*, char& key) {
        keys.push_back(static_cast<unsigned char>(key));
        if (key == 'x') key = 0;
        if (key == 'a') key = 'A';
    };
    TypeText(edit, "bxa");
    PressKey(edit, Qt::Key_Backspace);
    PressKey(edit, Qt::Key_Return);
    EXPECT_EQ(edit->Text(), "b");
    // Backspace and Return also reach OnKeyPress, as 8 and 13; "b", a swallowed "x" and "A" give
    // "bA", and Backspace leaves "b".
    EXPECT_EQ(keys, (std::vector<int>{'b', 'x', 'a', 8, 13}));
    TypeText(edit, "a");
    EXPECT_EQ(edit->Text(), "bA");
}

TEST_F(StdCtrlsTest, EditPropertiesReachTheWidget) {
    auto* edit = Add<TEdit>();
    auto* le = static_cast<QLineEdit*>(edit->Widget());
    edit->SetPasswordChar('*');
    EXPECT_EQ(le->echoMode(), QLineEdit::Password);
    edit->SetReadOnly(true);
    TypeText(edit, "abc");
    // Read-only blocks typed text.
    EXPECT_EQ(edit->Text(), "");
    edit->SetText("hello");
    edit->SetSelStart(1);
    edit->SetSelLength(3);
    // SelStart 1 and SelLength 3 select the characters at indexes 1 to 3 of "hello".
    EXPECT_EQ(edit->SelText(), "ell");
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 3);
}

// --------------------------------------------------------------------- TMemo

TEST_F(StdCtrlsTest, MemoLinesAndWidgetStayInStep) {
    auto* memo = Add<TMemo>();
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    memo->Lines()->Add("Get: Ok! Receive at 10:00:00.");
    memo->Lines()->Add("second");
    auto* pte = static_cast<QPlainTextEdit*>(memo->Widget());
    EXPECT_EQ(pte->toPlainText(), "Get: Ok! Receive at 10:00:00.\nsecond");
    // Each Lines()->Add raises the memo's OnChange once.
    EXPECT_EQ(changes, 2);
    // Moves the caret to the end so the typed "!" goes onto the second line.
    pte->moveCursor(QTextCursor::End);
    TypeText(memo, "!");
    ASSERT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ((*memo->Lines())[1], "second!");
    // Text joins lines with \r\n and ends with \r\n, unlike the widget's \n-separated plain text.
    EXPECT_EQ(memo->Text(), "Get: Ok! Receive at 10:00:00.\r\nsecond!\r\n");
    memo->Clear();
    EXPECT_TRUE(pte->toPlainText().isEmpty());
}

TEST_F(StdCtrlsTest, MemoLinesHandlerThatFailsWhileTheUserTypes) {
    Application->SetTitle("VQR-7480-52P");
    auto* memo = Add<TMemo>();
    memo->Lines()->Add("abc");
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    memo->Lines()->OnChange = [](TObject*) { throw EConvertError("Lines failed"); };
    static_cast<QPlainTextEdit*>(memo->Widget())->moveCursor(QTextCursor::End);
    {
        // The recorder lives only for the block, so only the failure raised while typing here is
        // expected; the box text adds a full stop to the message.
        BoxRecorder boxes;
        boxes.Expect("Lines failed.");
        TypeText(memo, "d");
    }
    EXPECT_EQ(memo->Text(), "abcd\r\n");
    // The memo's own OnChange still fires once although the Lines handler threw.
    EXPECT_EQ(changes, 1);
    memo->Lines()->OnChange = nullptr;
    TypeText(memo, "e");
    EXPECT_EQ(memo->Text(), "abcde\r\n") << "typing still reaches the lines";
    EXPECT_EQ(changes, 2);
}

// ---------------------------------------------------------- TButton, TCheckBox

TEST_F(StdCtrlsTest, ButtonClickSetsFormModalResultBeforeOnClick) {
    auto* button = Add<TButton>();
    button->SetModalResult(mrYes);
    // −1 is no modal result, so a handler that never ran would leave the check failing.
    TModalResult seen = -1;
    button->OnClick = [&](TObject*) { seen = Form->ModalResult(); };
    Form->Show();
    ClickControl(button);
    // The handler reads mrYes, so the form's ModalResult is already set when OnClick runs.
    EXPECT_EQ(seen, mrYes);
}

TEST_F(StdCtrlsTest, EnterAndEscapeClickDefaultAndCancelButtons) {
    auto* edit = Add<TEdit>();
    auto* ok = Add<TButton>();
    ok->SetDefault(true);
    auto* cancel = Add<TButton>();
    cancel->SetCancel(true);
    std::vector<std::string> log;
    ok->OnClick = [&](TObject*) { log.push_back("ok"); };
    cancel->OnClick = [&](TObject*) { log.push_back("cancel"); };
    Form->Show();
    edit->SetFocus();
    // With focus in the edit, Return clicks the Default button and Escape clicks the Cancel
    // button.
    PressKey(edit, Qt::Key_Return);
    PressKey(edit, Qt::Key_Escape);
    EXPECT_EQ(log, (std::vector<std::string>{"ok", "cancel"}));
}

TEST_F(StdCtrlsTest, CheckBoxOnClickFiresOnProgrammaticChange) {
    auto* box = Add<TCheckBox>();
    std::vector<bool> seen;
    box->OnClick = [&](TObject*) { seen.push_back(box->Checked()); };
    box->SetChecked(true);
    // The second call is no change and fires nothing.
    box->SetChecked(true);
    box->SetChecked(false);
    Form->Show();
    // Clicks 6 pixels in at half height, on the indicator; the box turns checked and OnClick fires
    // once more.
    ClickAt(box->Widget(), QPoint(6, box->Height() / 2));
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(static_cast<QCheckBox*>(box->Widget())->isChecked());
}

// A disabled control shows its caption grey, as a read-only port display
// relies on; its font colour counts only while it is enabled.
TEST_F(StdCtrlsTest, DisabledControlsDrawTheirCaptionsGrey) {
    // Darkest grey level right of a check box's indicator: the caption's ink.
    auto ink = [](TControl* c, int from) {
        // Grabs the control's current painting and returns its lowest grey level from column from
        // rightwards; a lower value means darker ink.
        QImage image = c->Widget()->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = from; x < image.width(); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        return darkest;
    };
    struct Case {
        const char* Name;
        TControl* Control;
        int From;
    };
    auto* box = Add<TCheckBox>();
    box->SetCaption("88");
    auto* label = Add<TLabel>();
    label->SetCaption("Ports");
    label->SetTop(30);
    auto* navy = Add<TLabel>();
    navy->SetCaption("Ports");
    navy->SetTop(60);
    navy->Font()->SetColor(clNavy);
    // From 16 skips the check box's indicator so only the caption counts; labels are scanned from
    // column 0.
    const Case cases[] = {{"check box", box, 16}, {"label", label, 0}, {"navy label", navy, 0}};
    Form->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int enabled = ink(c.Control, c.From);
        EXPECT_LT(enabled, 100);
        c.Control->SetEnabled(false);
        int disabled = ink(c.Control, c.From);
        // The disabled caption must be at least 60 grey levels lighter than the enabled one.
        EXPECT_GT(disabled, enabled + 60);
        c.Control->Font()->SetColor(clBlack); // a font change while disabled
        // A font colour set while disabled does not change the grey caption.
        EXPECT_EQ(ink(c.Control, c.From), disabled);
        c.Control->SetEnabled(true);
        // Once enabled again the caption is dark, now in the black font set while disabled.
        EXPECT_LT(ink(c.Control, c.From), 100);
    }
}

// ----------------------------------------------------------------- TComboBox

TEST_F(StdCtrlsTest, ComboOnChangeFiresForUserChangesOnly) {
    auto* combo = Add<TComboBox>();
    combo->SetStyle(csDropDownList);
    combo->Items()->Add("disabled");
    combo->Items()->Add("enabled");
    int changes = 0;
    combo->OnChange = [&](TObject*) { ++changes; };
    combo->SetItemIndex(1);
    combo->SetText("disabled");
    // The text matches item 0, so setting it from code selects that item.
    EXPECT_EQ(combo->ItemIndex(), 0);
    EXPECT_EQ(changes, 0) << "code never fires OnChange";
    PressKey(combo, Qt::Key_Down);
    EXPECT_EQ(changes, 1);
    // Down moves the selection from item 0 to item 1, and that user change fires OnChange once.
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(combo->Text(), "enabled");
}

TEST_F(StdCtrlsTest, DropDownComboTypingFiresOnChange) {
    auto* combo = Add<TComboBox>();
    combo->Items()->Add("public");
    combo->Items()->Add("private");
    std::vector<std::string> seen;
    combo->OnChange = [&](TObject*) { seen.push_back(combo->Text()); };
    // Setting the style it already has must not hook the typing up twice.
    combo->SetStyle(csDropDown);
    combo->SetText("priv");
    // "priv" only starts an item, so no item is selected.
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_TRUE(seen.empty());
    // Puts the cursor at the end without a selection, so the typed "x" appends.
    static_cast<QComboBox*>(combo->Widget())->lineEdit()->end(false);
    TypeText(combo, "x");
    EXPECT_EQ(seen, std::vector<std::string>{"privx"}) << "one OnChange per keystroke";
    combo->SetText("public");
    // An exact item text selects that item.
    EXPECT_EQ(combo->ItemIndex(), 0);
}

TEST_F(StdCtrlsTest, ComboTextAndIndexRules) {
    auto* combo = Add<TComboBox>();
    combo->SetStyle(csDropDownList);
    combo->Items()->SetCommaText("other,ipv4,ipv6");
    combo->SetText("IPV6");
    EXPECT_EQ(combo->ItemIndex(), 2) << "a drop-down list matches text without case";
    combo->SetText("nothing");
    EXPECT_EQ(combo->ItemIndex(), 2) << "an unknown text changes nothing";
    combo->SetItemIndex(7);
    // An out-of-range index selects nothing and empties the text, unlike a radio group, which
    // takes its last item.
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), "");
    combo->SetItemIndex(1);
    combo->Items()->Add("more");
    EXPECT_EQ(combo->ItemIndex(), 1) << "adding items keeps the selection";
    combo->Items()->Clear();
    EXPECT_EQ(combo->ItemIndex(), -1);
    // Clearing the items drops the selection and empties the Qt combo box as well.
    EXPECT_EQ(static_cast<QComboBox*>(combo->Widget())->count(), 0);
}

// --------------------------------------------------------------- TRadioGroup

TEST_F(StdCtrlsTest, RadioGroupOnClickFiresOnProgrammaticSelection) {
    auto* group = Add<TRadioGroup>();
    group->Items()->SetCommaText("none,md5,sha");
    std::vector<int> seen;
    group->OnClick = [&](TObject*) { seen.push_back(group->ItemIndex()); };
    // Code selection fires OnClick; the repeated 1 and the −1 add nothing to seen.
    group->SetItemIndex(1);
    group->SetItemIndex(1);
    group->SetItemIndex(-1);
    // 9 is past the three items, so the last one, index 2, is selected, and OnClick fires.
    group->SetItemIndex(9);
    EXPECT_EQ(group->ItemIndex(), 2) << "an index past the end selects the last item";
    Form->Show();
    auto buttons = group->Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    buttons[0]->click();
    // Clicking a button that is already checked adds nothing, so seen ends as 1, 2, 0.
    buttons[0]->click();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_FALSE(buttons[2]->isChecked());
    group->Items()->Add("sha256");
    // Adding an item keeps the selection on item 0.
    EXPECT_EQ(group->ItemIndex(), 0);
    EXPECT_EQ(seen.size(), 3u) << "changing items fires nothing";
}

TEST_F(StdCtrlsTest, RadioGroupArrangesButtonsInColumns) {
    auto* group = Add<TRadioGroup>();
    group->SetBounds(0, 0, 210, 60);
    // Three items in two columns: a and b fill the first column top to bottom, and c starts the
    // second.
    group->SetColumns(2);
    group->Items()->SetCommaText("a,b,c");
    auto buttons = group->Widget()->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 3);
    EXPECT_EQ(buttons[0]->x(), 8);
    // Each column is 100 wide starting at x 8, so the second column starts at 108.
    EXPECT_EQ(buttons[2]->x(), 8 + 100);
    EXPECT_EQ(buttons[0]->width(), 100);
    EXPECT_LT(buttons[0]->y(), buttons[1]->y());
    EXPECT_EQ(buttons[2]->y(), buttons[0]->y());
}

// -------------------------------------------------------------- labels, texts

TEST_F(StdCtrlsTest, LabelSizesItselfToItsCaption) {
    auto* label = Add<TLabel>();
    // The & marks an accelerator.
    label->SetCaption("&Port");
    int w = label->Width();
    EXPECT_GT(w, 0);
    EXPECT_GE(label->Height(), 11);
    label->SetCaption("&Port list");
    // With AutoSize on, a longer caption widens the label.
    EXPECT_GT(label->Width(), w);
    label->SetAutoSize(false);
    label->SetWidth(5);
    label->SetCaption("a longer caption");
    // With AutoSize off the width set from code stays, whatever the caption.
    EXPECT_EQ(label->Width(), 5);
}

} // namespace
