/*
 * Implements panels, shapes, splitters, radio groups and timers on Qt widgets. Panels and shapes
 * pair with private QWidget subclasses that hold a back-pointer to the control and paint from its
 * fields on every paintEvent, so the setters only store a value and Invalidate. The splitter's
 * widget turns left-button drags into pixel deltas for MoveBy, which resizes the adjacent sibling
 * that has the same alignment. The radio group rebuilds its QRadioButtons whenever its item list
 * changes and lays them out in columns. Timers wrap a QTimer and register in a process-wide list;
 * in manual mode only vcl::FireTimer makes them tick.
 */
#include "vcl/ExtCtrls.h"

#include "vcl/TestHooks.h"
#include "vcl/VclQt.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>
#include <algorithm>

// Paints in order: fill, outer bevel, a step in by the border width, inner bevel, then the caption
// in the rectangle that is left.
class TPanelWidget : public QWidget {
public:
    // Set by the TPanel constructor right after creation; painting does nothing while it is null.
    TPanel* Panel = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Panel) return;
        QPainter p(this);
        QRect r = rect();
        p.fillRect(r, vclqt::ToQColor(Panel->Color()));
        // Every cut except bvNone shrinks r by the bevel width, so bvSpace reserves room without
        // drawing. For example, bevel width 2, border 3 and both bevels set leave 100 - 2*(2+3+2)
        // = 86 px of a 100-px panel for the caption.
        auto frame = [&](TBevelCut cut) {
            if (cut == bvNone) return;
            if (cut != bvSpace) {
                QColor light = vclqt::ToQColor(clBtnHighlight);
                QColor dark = vclqt::ToQColor(clBtnShadow);
                // Raised bevels are light at the top left and dark at the bottom right; lowered
                // bevels reverse the two colors.
                QColor topLeft = cut == bvRaised ? light : dark;
                QColor bottomRight = cut == bvRaised ? dark : light;
                // Draws one single-pixel outline per unit of bevel width, each one pixel further
                // inside the last.
                for (int i = 0; i < Panel->FBevelWidth; ++i) {
                    QRect b = r.adjusted(i, i, -i, -i);
                    p.setPen(topLeft);
                    p.drawLine(b.topLeft(), b.topRight());
                    p.drawLine(b.topLeft(), b.bottomLeft());
                    p.setPen(bottomRight);
                    p.drawLine(b.bottomLeft(), b.bottomRight());
                    p.drawLine(b.topRight(), b.bottomRight());
                }
            }
            r.adjust(Panel->FBevelWidth, Panel->FBevelWidth, -Panel->FBevelWidth, -Panel->FBevelWidth);
        };
        frame(Panel->FBevelOuter);
        r.adjust(Panel->FBorderWidth, Panel->FBorderWidth, -Panel->FBorderWidth, -Panel->FBorderWidth);
        frame(Panel->FBevelInner);
        if (Panel->FCaption.empty()) return;
        p.setFont(font());
        p.setPen(vclqt::ToQColor(Panel->Font()->Color()));
        // taLeftJustify and taRightJustify map to their sides; every other value centers the
        // caption horizontally.
        Qt::Alignment align = Qt::AlignVCenter | (Panel->FAlignment == taLeftJustify    ? Qt::AlignLeft
                                                  : Panel->FAlignment == taRightJustify ? Qt::AlignRight
                                                                                        : Qt::AlignHCenter);
        p.drawText(r, static_cast<int>(align), vclqt::ToQ(Panel->FCaption));
    }
};

// Paints the TShape from its pen, brush and shape type, insetting the figure by half the pen width
// so the outline stays inside the widget.
class TShapeWidget : public QWidget {
public:
    TShape* Shape = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Shape) return;
        QPainter p(this);
        const TPen& pen = Shape->FPen;
        const TBrush& brush = Shape->FBrush;
        // A clear pen counts as width 0, so no outline is drawn and no room is kept for one.
        int pw = pen.Style() == psClear ? 0 : pen.Width();
        int x = pw / 2;
        int y = x;
        // For example, a 65x65 widget with pen width 3 gives x = y = 1 and w = h = 63.
        int w = width() - pw + 1;
        int h = height() - pw + 1;
        // With no pen the size comes back to exactly the widget's size, and the rectangle below
        // keeps it unreduced so the fill covers the whole widget.
        if (pw == 0) {
            --w;
            --h;
        }
        int s = std::min(w, h);
        TShapeType type = Shape->FShape;
        // Square variants use the shorter side and center along the longer one: a 100x60 widget
        // with pen width 1 gives w = 100, h = 60, s = 60, x = 20.
        if (type == stSquare || type == stRoundSquare || type == stCircle) {
            x += (w - s) / 2;
            y += (h - s) / 2;
            w = s;
            h = s;
        }
        p.setPen(pw > 0 ? QPen(vclqt::ToQColor(pen.Color()), pw) : QPen(Qt::NoPen));
        p.setBrush(brush.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(vclqt::ToQColor(brush.Color())));
        // GDI excludes the right and bottom edges; Qt's outline includes them.
        QRect r(x, y, std::max(0, w - 1), std::max(0, h - 1));
        if (pw == 0) r = QRect(x, y, std::max(0, w), std::max(0, h));
        switch (type) {
        case stRectangle:
        case stSquare:
            p.drawRect(r);
            break;
        case stRoundRect:
        case stRoundSquare:
            p.setRenderHint(QPainter::Antialiasing);
            // The corner radius is an eighth of the shorter side, measured before any squaring.
            p.drawRoundedRect(r, s / 8.0, s / 8.0);
            break;
        case stEllipse:
        case stCircle:
            p.setRenderHint(QPainter::Antialiasing);
            p.drawEllipse(r);
            break;
        }
    }
};

// -------------------------------------------------------------------- TPanel

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, vclqt::NewWidget<TPanelWidget>()) {
    static_cast<TPanelWidget*>(Widget())->Panel = this;
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetCaption(const std::string& caption) {
    FCaption = caption;
    Invalidate();
}

void TPanel::SetBevelInner(TBevelCut b) {
    FBevelInner = b;
    Invalidate();
    Realign();
}

void TPanel::SetBevelOuter(TBevelCut b) {
    FBevelOuter = b;
    Invalidate();
    Realign();
}

void TPanel::SetBevelWidth(int w) {
    FBevelWidth = w;
    Invalidate();
    Realign();
}

void TPanel::SetBorderWidth(int w) {
    FBorderWidth = w;
    Invalidate();
    Realign();
}

void TPanel::SetAlignment(TAlignment a) {
    FAlignment = a;
    Invalidate();
}

TRect TPanel::AlignClientRect() const {
    int inset = FBorderWidth;
    if (FBevelOuter != bvNone) inset += FBevelWidth;
    if (FBevelInner != bvNone) inset += FBevelWidth;
    return {inset, inset, Width() - inset, Height() - inset};
}

// -------------------------------------------------------------------- TShape

TShape::TShape(TComponent* AOwner) : TControl(AOwner, vclqt::NewWidget<TShapeWidget>()) {
    static_cast<TShapeWidget*>(Widget())->Shape = this;
    SetBounds(0, 0, 65, 65);
    FBrush.OnChange = [this] { Invalidate(); };
    FPen.OnChange = [this] { Invalidate(); };
}

void TShape::SetShape(TShapeType s) {
    FShape = s;
    Invalidate();
}

// ----------------------------------------------------------------- TSplitter

class TSplitterWidget : public QWidget {
public:
    // Set by the TSplitter constructor right after creation; drags do nothing while it is null.
    TSplitter* Splitter = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Global coordinates keep the deltas right while the splitter widget itself moves under
        // the cursor during the drag.
        if (e->button() == Qt::LeftButton) FLast = e->globalPosition().toPoint();
        FDragging = e->button() == Qt::LeftButton;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!FDragging || !Splitter || !Splitter->CanDispatch()) return;
        const QPoint now = e->globalPosition().toPoint();
        const bool vertical = Splitter->Align() == alTop || Splitter->Align() == alBottom;
        // Top and bottom splitters follow vertical motion, and every other alignment follows
        // horizontal motion.
        const int delta = vertical ? now.y() - FLast.y() : now.x() - FLast.x();
        // FLast moves on every event, so each MoveBy gets only the step since the previous event.
        FLast = now;
        if (delta != 0) vclqt::Guarded([this, delta] { Splitter->MoveBy(delta); });
    }
    void mouseReleaseEvent(QMouseEvent*) override { FDragging = false; }

private:
    QPoint FLast;
    bool FDragging = false;
};

// Defaults to a 3x100 bar aligned left, with a horizontal-resize cursor.
TSplitter::TSplitter(TComponent* AOwner) : TControl(AOwner, vclqt::NewWidget<TSplitterWidget>()) {
    static_cast<TSplitterWidget*>(Widget())->Splitter = this;
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    Widget()->setCursor(Qt::SplitHCursor);
}

// Returns the first visible sibling, in Controls order, with the same alignment whose edge touches
// the splitter's near side. For alLeft that is a sibling whose right edge equals the splitter's
// Left. Returns null when there is no parent or no match.
TControl* TSplitter::FindControl() const {
    TWinControl* parent = Parent();
    if (!parent) return nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        const bool adjacent = (Align() == alLeft && c->Left() + c->Width() == Left()) ||
                              (Align() == alRight && c->Left() == Left() + Width()) ||
                              (Align() == alTop && c->Top() + c->Height() == Top()) ||
                              (Align() == alBottom && c->Top() == Top() + Height());
        if (adjacent) return c;
    }
    return nullptr;
}

void TSplitter::MoveBy(int delta) {
    TControl* c = FindControl();
    if (!c) return;
    const bool vertical = Align() == alTop || Align() == alBottom;
    // Moving right (or down) grows a control on the left (or top) side.
    const int grow = (Align() == alLeft || Align() == alTop) ? delta : -delta;
    // Clamped only from below: with FMinSize 30, a 40-px control dragged 25 px smaller becomes 30,
    // not 15.
    const int size = std::max(FMinSize, (vertical ? c->Height() : c->Width()) + grow);
    if (vertical)
        c->SetHeight(size);
    else
        c->SetWidth(size);
    // Realigning the parent places the aligned siblings again, the splitter among them, around the
    // new size.
    if (TWinControl* parent = Parent()) parent->Realign();
    if (OnMoved) OnMoved(this);
}

// --------------------------------------------------------------- TRadioGroup

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner, vclqt::NewWidget<QGroupBox>()) {
    SetTabStop(true);
    // Any change to the item list rebuilds or relabels the buttons through ItemsChanged.
    FItems.ChangeHook = [this] { ItemsChanged(); };
}

TRadioGroup::~TRadioGroup() {
    // Cleared first so that the item list, which is destroyed after this body, cannot call
    // ItemsChanged on the group.
    FItems.ChangeHook = nullptr;
}

// Matches the button count to the item count by deleting from the end or appending, then relabels
// all buttons. Surviving buttons keep their positions, so the index each click lambda captured
// still matches its item.
void TRadioGroup::ItemsChanged() {
    if (!CanDispatch()) return;
    while (static_cast<int>(FButtons.size()) > FItems.Count()) {
        delete FButtons.back();
        FButtons.pop_back();
    }
    while (static_cast<int>(FButtons.size()) < FItems.Count()) {
        auto* b = new QRadioButton(FBox);
        // With auto-exclusivity off, CheckButton alone decides which button is checked.
        b->setAutoExclusive(false);
        b->setFocusPolicy(Qt::StrongFocus);
        int index = static_cast<int>(FButtons.size());
        QObject::connect(b, &QRadioButton::clicked, Bridge(), [this, index] {
            // FUpdating drops clicks that arrive while CheckButton is changing states.
            if (!CanDispatch() || FUpdating) return;
            // Clicking the current item has just unchecked it, because the buttons are not
            // auto-exclusive, so it is checked again without firing Click.
            if (index == FItemIndex) {
                CheckButton(index);
                return;
            }
            CheckButton(index);
            FItemIndex = index;
            vclqt::Guarded([this] { Click(); });
        });
        b->show();
        FButtons.push_back(b);
    }
    for (int i = 0; i < FItems.Count(); ++i)
        FButtons[static_cast<size_t>(i)]->setText(vclqt::ToQ(FItems[i]));
    // When the list shrinks past the selection, the selection moves to the last item, or to -1
    // when the list is empty; no Click fires here.
    if (FItemIndex >= FItems.Count()) FItemIndex = FItems.Count() - 1;
    CheckButton(FItemIndex);
    ArrangeButtons();
}

void TRadioGroup::CheckButton(int index) {
    // The flag and a per-button QSignalBlocker both keep setChecked from reaching the click
    // handler.
    FUpdating = true;
    for (size_t i = 0; i < FButtons.size(); ++i) {
        QSignalBlocker block(FButtons[i]);
        FButtons[i]->setChecked(static_cast<int>(i) == index);
    }
    FUpdating = false;
}

void TRadioGroup::SetItemIndex(int index) {
    // Out-of-range values are clamped: 5 on a 3-item group becomes 2, and with no items every
    // value becomes -1.
    index = std::clamp(index, -1, FItems.Count() - 1);
    if (index == FItemIndex) return;
    FItemIndex = index;
    CheckButton(index);
    if (index >= 0) Click();
}

void TRadioGroup::SetColumns(int n) {
    // Kept between 1 and 16, so the per-column division in ArrangeButtons never divides by zero.
    FColumns = std::clamp(n, 1, 16);
    ArrangeButtons();
}

void TRadioGroup::SetBounds(int left, int top, int width, int height) {
    TGroupBox::SetBounds(left, top, width, height);
    // The button geometry depends on the group's size, so the buttons are laid out again after
    // each resize.
    ArrangeButtons();
}

void TRadioGroup::ApplyFont() {
    TGroupBox::ApplyFont();
    for (QRadioButton* b : FButtons)
        b->setFont(Widget()->font());
    // The row height comes from the font, so the buttons are laid out again after a font change.
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    if (FButtons.empty()) return;
    // The VCL's arrangement: buttons fill columns top to bottom, spread over
    // the height below the caption.
    int count = static_cast<int>(FButtons.size());
    // For example, 5 buttons in 2 columns on a 200x100 group with 16-px text give perCol 3, width
    // 95, room 79, height 26 and topMargin 17; button 3 lands at (103, 17).
    int perCol = (count + FColumns - 1) / FColumns;
    int buttonWidth = (Width() - 10) / FColumns;
    int textHeight = QFontMetrics(Widget()->font()).height();
    int room = Height() - textHeight - 5;
    int buttonHeight = room / perCol;
    int topMargin = textHeight + 1 + (room % perCol) / 2;
    for (int i = 0; i < count; ++i) {
        QRadioButton* b = FButtons[static_cast<size_t>(i)];
        b->setFont(Widget()->font());
        b->setGeometry((i / perCol) * buttonWidth + 8, (i % perCol) * buttonHeight + topMargin,
                       std::max(0, buttonWidth), std::max(0, buttonHeight));
    }
}

// -------------------------------------------------------------------- TTimer

namespace {

// Holds every live TTimer in construction order; constructors append to it and destructors remove
// from it.
std::vector<TTimer*>& Timers() {
    // Never destroyed: timers may outlive static destruction.
    static auto& timers = *new std::vector<TTimer*>;
    return timers;
}

// While this is true, no QTimer runs and ticks come only from vcl::FireTimer.
bool ManualTimers = false;

} // namespace

// Stops every registered timer and restarts each one that is enabled with a nonzero interval,
// unless timers are manual.
void UpdateAllTimers() {
    for (TTimer* t : Timers())
        t->UpdateTimer();
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    vclqt::EnsureApp();
    // The QTimer has no parent; the destructor deletes it.
    FTimer = new QTimer;
    // The connection has no context object, so it lasts until the QTimer is deleted, and the
    // destructor does that before the TTimer goes away.
    QObject::connect(FTimer, &QTimer::timeout, [this] { Tick(); });
    Timers().push_back(this);
    UpdateTimer();
}

TTimer::~TTimer() {
    BeginDestroy();
    delete FTimer;
    auto& timers = Timers();
    timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void TTimer::SetEnabled(bool v) {
    if (v == FEnabled) return;
    FEnabled = v;
    UpdateTimer();
}

void TTimer::SetInterval(unsigned ms) {
    if (ms == FInterval) return;
    FInterval = ms;
    UpdateTimer();
}

void TTimer::UpdateTimer() {
    // Stopping first makes any change restart the count from zero; a disabled timer or a 0
    // interval stays stopped.
    FTimer->stop();
    if (FEnabled && FInterval > 0 && !ManualTimers) FTimer->start(static_cast<int>(FInterval));
}

bool TTimer::Tick() {
    // Returns false without calling OnTimer when the timer is disabled, being destroyed or has no
    // handler, so FireTimer reports whether OnTimer ran. Manual mode is not checked here.
    if (!FEnabled || Destroying() || !OnTimer) return false;
    vclqt::Guarded([this] { OnTimer(this); });
    return true;
}

namespace vcl {

bool FireTimer(TTimer* timer) {
    return timer && timer->Tick();
}

std::vector<TTimer*> LiveTimers() {
    // Returns a copy, so the caller can iterate it while timers are created or destroyed.
    return Timers();
}

void SetTimersManual(bool manual) {
    ManualTimers = manual;
    // Applies the new mode at once to every existing timer.
    UpdateAllTimers();
}

bool TimersManual() {
    return ManualTimers;
}

} // namespace vcl
