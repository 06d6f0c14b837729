/*
 * Binds the standard controls to Qt widgets: each constructor creates its widget through
 * vclqt::NewWidget, sets defaults and connects Qt signals through Bridge() back to the VCL-style
 * events. Each class keeps its own state (caption, text, checked flag, item index) in fields. Qt
 * signals that only echo a change made by the program are held back with QSignalBlocker, FSyncing
 * flags, CanDispatch checks or equality tests. Edits and combo boxes convert between 8-bit strings
 * and QString in the font's character set, and TypingValidator limits what can be typed. TEdit and
 * TButton also handle keys through the bridge's ExtraFilter.
 */
#include "vcl/StdCtrls.h"

#include "vcl/Forms.h"
#include "vcl/VclQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QValidator>
#include <memory>

namespace {

// The Windows virtual-key code of a key event; 0 for keys it has none for.
unsigned short VirtualKeyOf(const QKeyEvent* e) {
    const int key = e->key();
    // F1 maps to 112, F2 to 113 and so on through F24.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<unsigned short>(112 + (key - Qt::Key_F1));
    // For letters and digits, the Qt key value is the same as the virtual-key code.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<unsigned short>(key);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

// Converts Shift, Alt and Ctrl into the TShiftState bits; other modifiers are dropped.
TShiftState ShiftStateOf(Qt::KeyboardModifiers mods) {
    TShiftState shift = 0;
    if (mods & Qt::ShiftModifier) shift |= ssShift;
    if (mods & Qt::AltModifier) shift |= ssAlt;
    if (mods & Qt::ControlModifier) shift |= ssCtrl;
    return shift;
}

// A caption as the VCL draws it: "&&" shows "&", a single "&" marks the
// accelerator and is not shown.
QString DisplayCaption(const std::string& caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return vclqt::ToQ(out);
}

// Every alignment keeps the text at the top; values other than right or centre align left.
Qt::Alignment QtAlign(TAlignment a) {
    switch (a) {
    case taRightJustify:
        return Qt::AlignRight | Qt::AlignTop;
    case taCenter:
        return Qt::AlignHCenter | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

// Typing is limited to Latin-1 characters (texts are 8-bit) and to the
// edit's MaxLength; text set by the program is never checked.
// last is the text before the edit being validated (the widget already
// holds the new one).
class TypingValidator : public QValidator {
public:
    TypingValidator(QObject* parent, const int* maxLength, const std::string* last, const TFont* font)
        : QValidator(parent), FMax(maxLength), FLast(last), FFont(font) {}
    State validate(QString& input, int&) const override {
        // Rejects input that cannot be typed in the font's character set, judged against the
        // previous text.
        if (!vclqt::Typable(input, FFont->Charset(), *FLast)) return Invalid;
        // The length limit applies only when the text grows beyond the previous one. So a longer
        // text set by the program can still be shortened: with MaxLength 5 and last "abcdefg", the
        // input "abcdef" is accepted.
        if (FMax && *FMax > 0 && input.size() > *FMax && input.size() > static_cast<qsizetype>(FLast->size()))
            return Invalid;
        return Acceptable;
    }

private:
    // Pointers into the owning control, read at each validation, so later changes to MaxLength or
    // the text apply without reinstalling. A null FMax means no length limit.
    const int* FMax;
    const std::string* FLast;
    const TFont* FFont;
};

} // namespace

// -------------------------------------------------------------------- TLabel

TLabel::TLabel(TComponent* AOwner)
    : TControl(AOwner, vclqt::NewWidget<QLabel>()), FLabel(static_cast<QLabel*>(Widget())) {
    // Plain text, so captions are never read as rich text.
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setAlignment(QtAlign(FAlignment));
    SetBounds(0, 0, 65, 17);
    // Resizes only when AutoSize is on; SetBounds above gives the size otherwise.
    AdjustSize();
}

void TLabel::SetCaption(const std::string& caption) {
    FCaption = caption;
    FLabel->setText(DisplayCaption(caption));
    AdjustSize();
}

void TLabel::SetAutoSize(bool v) {
    FAutoSize = v;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment a) {
    FAlignment = a;
    FLabel->setAlignment(QtAlign(a));
}

void TLabel::SetWordWrap(bool v) {
    FWordWrap = v;
    FLabel->setWordWrap(v);
    AdjustSize();
}

void TLabel::SetTransparent(bool v) {
    FTransparent = v;
    ApplyColor();
}

void TLabel::ApplyColor() {
    if (FTransparent) {
        // A transparent label does not fill its background, so the parent shows through.
        FLabel->setAutoFillBackground(false);
        return;
    }
    TControl::ApplyColor();
}

void TLabel::AdjustSize() {
    if (!FAutoSize) return;
    QFontMetrics fm(vclqt::ToQFont(*Font()));
    QString text = DisplayCaption(FCaption);
    if (FWordWrap) {
        // Word-wrapped labels keep their width and take the height the text needs within a very
        // tall box.
        QRect r = fm.boundingRect(QRect(0, 0, std::max(1, FWidth), 100000), Qt::TextWordWrap, text);
        SetBounds(FLeft, FTop, FWidth, r.height());
    } else {
        // Single-line labels fit the displayed text, with accelerator ampersands removed.
        SetBounds(FLeft, FTop, fm.horizontalAdvance(text), fm.height());
    }
}

// --------------------------------------------------------------- TStaticText

TStaticText::TStaticText(TComponent* AOwner)
    : TWinControl(AOwner, vclqt::NewWidget<QLabel>()), FLabel(static_cast<QLabel*>(Widget())) {
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setAlignment(QtAlign(FAlignment));
    SetBounds(0, 0, 65, 17);
    AdjustSize();
}

void TStaticText::SetCaption(const std::string& caption) {
    FCaption = caption;
    FLabel->setText(DisplayCaption(caption));
    AdjustSize();
}

void TStaticText::SetAutoSize(bool v) {
    FAutoSize = v;
    AdjustSize();
}

void TStaticText::SetAlignment(TAlignment a) {
    FAlignment = a;
    FLabel->setAlignment(QtAlign(a));
}

void TStaticText::SetBorderStyle(TStaticBorderStyle s) {
    FBorderStyle = s;
    switch (s) {
    case sbsNone:
        FLabel->setFrameStyle(QFrame::NoFrame);
        break;
    case sbsSingle:
        FLabel->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    case sbsSunken:
        FLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    }
    AdjustSize();
}

void TStaticText::AdjustSize() {
    if (!FAutoSize) return;
    QFontMetrics fm(vclqt::ToQFont(*Font()));
    // A framed text adds 2 pixels on each side, and the height adds 4 pixels above the font's line
    // height.
    int border = FBorderStyle == sbsNone ? 0 : 2;
    SetBounds(FLeft, FTop, fm.horizontalAdvance(DisplayCaption(FCaption)) + 2 * border,
              fm.height() + 4 + 2 * border);
}

// --------------------------------------------------------------------- TEdit

TEdit::TEdit(TComponent* AOwner)
    : TWinControl(AOwner, vclqt::NewWidget<QLineEdit>()), FEdit(static_cast<QLineEdit*>(Widget())) {
    InitColor(clWindow);
    SetTabStop(true);
    FEdit->setFocusPolicy(Qt::StrongFocus);
    // The validator reads FMaxLength and FText through pointers, so it follows later changes to
    // either.
    FEdit->setValidator(new TypingValidator(FEdit, &FMaxLength, &FText, Font()));
    SetBounds(0, 0, 121, 21);
    QObject::connect(FEdit, &QLineEdit::textChanged, Bridge(), [this](const QString& s) {
        // Text equal to FText is an echo of SetText or ApplyFont and is ignored. Only real user
        // edits set Modified and fire Change.
        if (!CanDispatch()) return;
        std::string t = vclqt::FromQ(s, Font()->Charset());
        if (t == FText) return;
        FText = t;
        FModified = true;
        vclqt::Guarded([this] { Change(); });
    });
    // Every key reaching the edit passes KeyPressFilter first, which runs OnKeyPress.
    static_cast<TControlBridge*>(Bridge())->ExtraFilter = [this](QEvent* e) { return KeyPressFilter(e); };
}

void TEdit::SetText(const std::string& text) {
    // Modified is cleared even when the text does not change. A program change still fires Change,
    // although the widget's own signal is blocked.
    FModified = false;
    if (text == FText) return;
    FText = text;
    {
        QSignalBlocker block(FEdit);
        FEdit->setText(vclqt::ToQ(text, Font()->Charset()));
    }
    vclqt::Guarded([this] { Change(); });
}

void TEdit::ApplyFont() {
    TWinControl::ApplyFont();
    // The same bytes, shown in the font's character set.
    const QString shown = vclqt::ToQ(FText, Font()->Charset());
    // Skips the reset when nothing changed, so the cursor and selection stay where they are.
    if (FEdit->text() == shown) return;
    QSignalBlocker block(FEdit);
    FEdit->setText(shown);
}

void TEdit::Change() {
    if (OnChange) OnChange(this);
}

bool TEdit::KeyPressFilter(QEvent* e) {
    // Only key presses are handled, and only when OnKeyPress is set; returning true consumes the
    // key.
    if (e->type() != QEvent::KeyPress || !OnKeyPress) return false;
    auto* ke = static_cast<QKeyEvent*>(e);
    char key = 0;
    switch (ke->key()) {
    case Qt::Key_Backspace:
        key = 8;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        key = 13;
        break;
    case Qt::Key_Escape:
        key = 27;
        break;
    default: {
        QString t = ke->text();
        // Only a single printable Latin-1 character without Ctrl is offered; other keys reach the
        // widget untouched.
        if (t.size() != 1 || t[0].unicode() < 32 || t[0].unicode() > 0xFF ||
            (ke->modifiers() & Qt::ControlModifier))
            return false;
        key = static_cast<char>(t[0].unicode());
    }
    }
    char original = key;
    vclqt::Guarded([this, &key] { OnKeyPress(this, key); });
    // If the handler sets the key to 0, the key is swallowed; if it leaves the key unchanged, the
    // widget handles it normally.
    if (key == 0) return true;
    if (key == original) return false;
    // A replaced printable key is inserted instead of the typed one, unless the edit is read-only,
    // and the original is consumed. For example, a handler turning 'a' into 'A' inserts 'A'. A
    // replaced control character is swallowed.
    if (static_cast<unsigned char>(key) >= 32 && !FEdit->isReadOnly())
        FEdit->insert(QString(QChar(static_cast<unsigned char>(key))));
    return true;
}

void TEdit::SetReadOnly(bool v) {
    FReadOnly = v;
    FEdit->setReadOnly(v);
}

void TEdit::SetPasswordChar(char c) {
    FPasswordChar = c;
    FEdit->setEchoMode(c ? QLineEdit::Password : QLineEdit::Normal);
}

int TEdit::SelStart() const {
    // With a selection this is its start; otherwise it is the cursor position.
    return FEdit->hasSelectedText() ? FEdit->selectionStart() : FEdit->cursorPosition();
}

void TEdit::SetSelStart(int pos) {
    FEdit->setCursorPosition(pos);
}

int TEdit::SelLength() const {
    return FEdit->hasSelectedText() ? static_cast<int>(FEdit->selectedText().size()) : 0;
}

void TEdit::SetSelLength(int len) {
    // Selects from SelStart, so SetSelStart followed by SetSelLength selects len characters from
    // that position.
    FEdit->setSelection(SelStart(), len);
}

std::string TEdit::SelText() const {
    // Font() is not const, hence the cast.
    return vclqt::FromQ(FEdit->selectedText(), const_cast<TEdit*>(this)->Font()->Charset());
}

void TEdit::SelectAll() {
    FEdit->selectAll();
}

// --------------------------------------------------------------------- TMemo

TMemo::TMemo(TComponent* AOwner)
    : TWinControl(AOwner, vclqt::NewWidget<QPlainTextEdit>()), FMemo(static_cast<QPlainTextEdit*>(Widget())) {
    InitColor(clWindow);
    SetTabStop(true);
    FMemo->setFocusPolicy(Qt::StrongFocus);
    SetBounds(0, 0, 185, 89);
    SetScrollBars(ssNone);
    // Changes to Lines reach the widget through LinesChanged.
    FLines.ChangeHook = [this] { LinesChanged(); };
    QObject::connect(FMemo, &QPlainTextEdit::textChanged, Bridge(), [this] { WidgetChanged(); });
}

TMemo::~TMemo() {
    // The hook is cleared, so nothing FLines does after this point reaches LinesChanged on a memo
    // being destroyed.
    FLines.ChangeHook = nullptr;
}

void TMemo::LinesChanged() {
    // FSyncing breaks the loop: setPlainText fires textChanged, and WidgetChanged then returns at
    // once.
    if (FSyncing || !CanDispatch()) return;
    FSyncing = true;
    std::string text;
    // Lines are joined with '\n', with no trailing newline.
    for (int i = 0; i < FLines.Count(); ++i) {
        if (i) text += '\n';
        text += FLines[i];
    }
    FMemo->setPlainText(vclqt::ToQ(text));
    // The cursor moves to the end so the last line stays in view.
    FMemo->moveCursor(QTextCursor::End);
    FMemo->ensureCursorVisible();
    FSyncing = false;
    if (OnChange) vclqt::Guarded([this] { OnChange(this); });
}

void TMemo::WidgetChanged() {
    if (FSyncing || !CanDispatch()) return;
    // The lines' change handler may destroy the memo; the token tells whether it still exists
    // before any member is touched again.
    std::weak_ptr<void> alive = AliveToken();
    FSyncing = true;
    // The lines' own OnChange runs from here, inside Qt's text handling.
    vclqt::Guarded([this] { FLines.SetText(vclqt::FromQ(FMemo->toPlainText())); });
    if (alive.expired()) return;
    FSyncing = false;
    if (OnChange) vclqt::Guarded([this] { OnChange(this); });
}

void TMemo::SetReadOnly(bool v) {
    FReadOnly = v;
    FMemo->setReadOnly(v);
}

void TMemo::SetWordWrap(bool v) {
    FWordWrap = v;
    FMemo->setLineWrapMode(v ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle s) {
    FScrollBars = s;
    // Bars are either always on or always off; no style shows them only when needed.
    bool h = s == ssHorizontal || s == ssBoth;
    bool v = s == ssVertical || s == ssBoth;
    FMemo->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    FMemo->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// ------------------------------------------------------------------- TButton

TButton::TButton(TComponent* AOwner)
    : TWinControl(AOwner, vclqt::NewWidget<QPushButton>()), FButton(static_cast<QPushButton*>(Widget())) {
    SetTabStop(true);
    FButton->setFocusPolicy(Qt::StrongFocus);
    // Auto-default is off, so the button becomes default only through SetDefault.
    FButton->setAutoDefault(false);
    SetBounds(0, 0, 75, 25);
    QObject::connect(FButton, &QPushButton::clicked, Bridge(), [this] {
        // Click runs only when events can be dispatched, and any exception is contained by
        // Guarded.
        if (CanDispatch()) vclqt::Guarded([this] { Click(); });
    });
    static_cast<TControlBridge*>(Bridge())->ExtraFilter = [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        auto* ke = static_cast<QKeyEvent*>(e);
        int key = ke->key();
        if (OnKeyDown) {
            unsigned short vk = VirtualKeyOf(ke);
            if (vk) {
                const std::weak_ptr<void> alive = AliveToken();
                // vk is passed by reference; a handler that sets it to 0 consumes the key.
                vclqt::Guarded([this, &vk, ke] { OnKeyDown(this, vk, ShiftStateOf(ke->modifiers())); });
                // Stops when the handler destroyed the button or zeroed the key.
                if (alive.expired() || vk == 0) return true;
            }
        }
        // Return or Enter on the focused button clicks it; other keys pass on to the widget.
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        vclqt::Guarded([this] { Click(); });
        return true;
    };
}

void TButton::SetCaption(const std::string& caption) {
    FCaption = caption;
    FButton->setText(vclqt::ToQ(caption));
}

void TButton::SetDefault(bool v) {
    FDefault = v;
    FButton->setDefault(v);
}

void TButton::Click() {
    // The parent form's ModalResult is set before OnClick runs.
    if (TForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
    TWinControl::Click();
}

// ----------------------------------------------------------------- TCheckBox

TCheckBox::TCheckBox(TComponent* AOwner)
    : TWinControl(AOwner, vclqt::NewWidget<QCheckBox>()), FBox(static_cast<QCheckBox*>(Widget())) {
    SetTabStop(true);
    FBox->setFocusPolicy(Qt::StrongFocus);
    SetBounds(0, 0, 97, 17);
    QObject::connect(FBox, &QCheckBox::toggled, Bridge(), [this](bool on) {
        // Echoes of a state already recorded are ignored.
        if (!CanDispatch() || on == FChecked) return;
        FChecked = on;
        vclqt::Guarded([this] { Click(); });
    });
}

void TCheckBox::SetCaption(const std::string& caption) {
    FCaption = caption;
    FBox->setText(vclqt::ToQ(caption));
}

void TCheckBox::SetChecked(bool v) {
    if (v == FChecked) return;
    FChecked = v;
    {
        QSignalBlocker block(FBox);
        FBox->setChecked(v);
    }
    // Unlike the radio button, Click runs on both checking and unchecking.
    Click();
}

// ----------------------------------------------------------------- TComboBox

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner, vclqt::NewWidget<QComboBox>()), FCombo(static_cast<QComboBox*>(Widget())) {
    InitColor(clWindow);
    SetTabStop(true);
    FCombo->setFocusPolicy(Qt::StrongFocus);
    FCombo->setInsertPolicy(QComboBox::NoInsert);
    FCombo->setMaxVisibleItems(FDropDownCount);
    SetBounds(0, 0, 145, 21);
    FItems.ChangeHook = [this] { ItemsChanged(); };
    // activated fires only for a choice made by the user, and the text follows the chosen item.
    QObject::connect(FCombo, &QComboBox::activated, Bridge(), [this](int index) {
        if (!CanDispatch() || FSyncing) return;
        FItemIndex = index;
        FEditText = index >= 0 && index < FItems.Count() ? FItems[index] : std::string();
        vclqt::Guarded([this] { Change(); });
    });
    // Runs last, so the line edit of the default editable style is hooked up.
    SetStyle(csDropDown);
}

TComboBox::~TComboBox() {
    FItems.ChangeHook = nullptr;
}

void TComboBox::SetStyle(TComboBoxStyle s) {
    FStyle = s;
    bool editable = s != csDropDownList;
    // An editable combo keeps its line edit, which is hooked up already.
    bool hookUp = editable && !FCombo->isEditable();
    FCombo->setEditable(editable);
    if (hookUp) {
        FCombo->setInsertPolicy(QComboBox::NoInsert);
        QLineEdit* le = FCombo->lineEdit();
        le->setValidator(new TypingValidator(le, nullptr, &FEditText, Font()));
        QObject::connect(le, &QLineEdit::textEdited, Bridge(), [this](const QString& t) {
            if (!CanDispatch() || FSyncing) return;
            FEditText = vclqt::FromQ(t, Font()->Charset());
            FItemIndex = -1;
            // Duplicate items resolve to the last match (SetText takes the first). Typed text
            // matching no item leaves the index at -1.
            for (int i = 0; i < FItems.Count(); ++i)
                if (FItems[i] == FEditText) FItemIndex = i;
            vclqt::Guarded([this] { Change(); });
        });
    } else if (!editable) {
        // Switching to a list-only style makes the text the selected item, or empty.
        FEditText = FItemIndex >= 0 ? FItems[FItemIndex] : std::string();
    }
    SyncWidget();
}

void TComboBox::SyncWidget() {
    // FSyncing, together with the blockers, keeps the activated and textEdited handlers out of
    // this programmatic update.
    FSyncing = true;
    {
        QSignalBlocker block(FCombo);
        FCombo->setCurrentIndex(FItemIndex);
        if (QLineEdit* le = FCombo->lineEdit()) {
            QSignalBlocker blockEdit(le);
            le->setText(vclqt::ToQ(FEditText, Font()->Charset()));
        }
    }
    FSyncing = false;
}

void TComboBox::ItemsChanged() {
    if (!CanDispatch()) return;
    // The index is kept only if the same index still holds the same text. For items A,B with B
    // selected, inserting Z at 0 puts A at index 1, so the index drops to -1. List style then also
    // clears the text, while editable styles keep what was typed.
    if (FItemIndex >= 0 && (FItemIndex >= FItems.Count() || FItems[FItemIndex] != FEditText)) {
        FItemIndex = -1;
        if (FStyle == csDropDownList) FEditText.clear();
    }
    {
        QSignalBlocker block(FCombo);
        // The widget's list is rebuilt from scratch on every change to Items.
        FCombo->clear();
        for (int i = 0; i < FItems.Count(); ++i)
            FCombo->addItem(vclqt::ToQ(FItems[i], Font()->Charset()));
    }
    SyncWidget();
}

void TComboBox::ApplyFont() {
    TWinControl::ApplyFont();
    // The same items and text, shown in the font's character set.
    const TFontCharset charset = Font()->Charset();
    bool changed = false;
    {
        QSignalBlocker block(FCombo);
        // Bounded by both counts, in case the widget's list and Items differ.
        for (int i = 0; i < FItems.Count() && i < FCombo->count(); ++i) {
            const QString shown = vclqt::ToQ(FItems[i], charset);
            if (FCombo->itemText(i) == shown) continue;
            FCombo->setItemText(i, shown);
            changed = true;
        }
    }
    const QLineEdit* le = FCombo->lineEdit();
    if (changed || (le && le->text() != vclqt::ToQ(FEditText, charset))) SyncWidget();
}

void TComboBox::SetItemIndex(int index) {
    // An out-of-range index clears the selection instead of throwing.
    if (index < -1 || index >= FItems.Count()) index = -1;
    FItemIndex = index;
    FEditText = index >= 0 ? FItems[index] : std::string();
    SyncWidget();
}

std::string TComboBox::Text() const {
    // In list style the text is always the selected item.
    if (FStyle == csDropDownList) return FItemIndex >= 0 ? FItems[FItemIndex] : std::string();
    return FEditText;
}

void TComboBox::SetText(const std::string& text) {
    if (FStyle == csDropDownList) {
        // In list style, text matching no item is ignored.
        int i = FItems.IndexOf(text);
        if (i >= 0) SetItemIndex(i);
        return;
    }
    FEditText = text;
    FItemIndex = -1;
    // The first matching item is selected; text matching none leaves the index at -1.
    for (int i = 0; i < FItems.Count(); ++i)
        if (FItems[i] == text) {
            FItemIndex = i;
            break;
        }
    SyncWidget();
}

void TComboBox::SetDropDownCount(int n) {
    FDropDownCount = n;
    FCombo->setMaxVisibleItems(n);
}

void TComboBox::Clear() {
    // Clearing Items runs ItemsChanged through the hook, and SetItemIndex(-1) then clears the
    // text.
    FItems.Clear();
    SetItemIndex(-1);
    FEditText.clear();
    SyncWidget();
}

void TComboBox::Change() {
    if (OnChange) OnChange(this);
}

// ----------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(TComponent* AOwner) : TGroupBox(AOwner, vclqt::NewWidget<QGroupBox>()) {}

// Lets a subclass pass in its own QGroupBox.
TGroupBox::TGroupBox(TComponent* AOwner, QGroupBox* box) : TWinControl(AOwner, box), FBox(box) {
    SetBounds(0, 0, 185, 105);
}

void TGroupBox::SetCaption(const std::string& caption) {
    FCaption = caption;
    FBox->setTitle(vclqt::ToQ(caption));
}

TRect TGroupBox::AlignClientRect() const {
    QFontMetrics fm(FBox->font());
    // Aligned children keep 2 pixels from each edge and stay below the title. For a font height of
    // 13, the top is 15.
    return {2, fm.height() + 2, Width() - 2, Height() - 2};
}
