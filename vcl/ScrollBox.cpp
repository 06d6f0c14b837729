/*
 * TScrollBox scrolls its children by moving an inner content widget inside a clipping viewport,
 * with two QScrollBars placed by hand along the right and bottom inside the border.
 * UpdateScrollBars is the central step. Property setters, resizes and, through TScrollBoxFilter,
 * changes to the children all rerun it to decide which bars show, clamp positions and place the
 * viewport, content and bars. A bar's own valueChanged only records the position and moves the
 * content. TControlScrollBar's Position and IsScrollBarVisible getters also run the update first,
 * so they return settled values.
 */
#include "vcl/Forms.h"
#include "vcl/VclQt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>

namespace {

// Width of a vertical (height of a horizontal) scroll bar at 96 dpi.
constexpr int kBarSize = 17;

} // namespace

class TScrollBoxWidget : public QWidget {
public:
    TScrollBox* Box = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        if (!Box) return;
        QPainter p(this);
        p.fillRect(rect(), vclqt::ToQColor(Box->Color()));
        // Borderless boxes stop after the background fill.
        if (Box->BorderStyle() == bsNone) return;
        // The sunken client edge: shadow and dark shadow outside-in on top
        // and left, highlight and face on bottom and right.
        QRect r = rect().adjusted(0, 0, -1, -1);
        auto edge = [&](QRect b, QColor topLeft, QColor bottomRight) {
            p.setPen(topLeft);
            p.drawLine(b.topLeft(), b.topRight());
            p.drawLine(b.topLeft(), b.bottomLeft());
            p.setPen(bottomRight);
            p.drawLine(b.bottomLeft(), b.bottomRight());
            p.drawLine(b.topRight(), b.bottomRight());
        };
        edge(r, vclqt::ToQColor(clBtnShadow), vclqt::ToQColor(clBtnHighlight));
        edge(r.adjusted(1, 1, -1, -1), palette().color(QPalette::Shadow), vclqt::ToQColor(clBtnFace));
    }
};

// Watches the scrolled children so the ranges follow them, and turns wheel
// turns over the box into vertical scrolling.
class TScrollBoxFilter : public QObject {
public:
    explicit TScrollBoxFilter(TScrollBox* box) : FBox(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Once the box is being destroyed, events pass through untouched.
        if (FBox->Destroying()) return false;
        switch (event->type()) {
        case QEvent::ChildAdded:
            if (watched == FBox->FContent) {
                auto* child = static_cast<QChildEvent*>(event)->child();
                // Each new widget child of the content gets this filter too, so its moves, resizes
                // and visibility changes reach the cases below.
                if (child->isWidgetType()) child->installEventFilter(this);
                FBox->UpdateScrollBars();
            }
            break;
        case QEvent::ChildRemoved:
            if (watched == FBox->FContent) {
                static_cast<QChildEvent*>(event)->child()->removeEventFilter(this);
                FBox->UpdateScrollBars();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Show:
            // The content itself is moved by scrolling, which does not change the ranges, so only
            // children trigger an update.
            if (watched != FBox->FContent) FBox->UpdateScrollBars();
            break;
        case QEvent::Wheel:
            if (watched == FBox->Widget() && FBox->FVert.FShown) {
                // Wheel turns over the box go to the vertical bar and are consumed. Without a
                // shown vertical bar they continue as usual.
                QCoreApplication::sendEvent(FBox->FVBar, event);
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    TScrollBox* FBox;
};

// --------------------------------------------------------- TControlScrollBar

int TControlScrollBar::Position() const {
    // Even this getter reruns the update, so a stored position outside the current range is
    // clamped first.
    FBox->UpdateScrollBars();
    return FPosition;
}

void TControlScrollBar::SetPosition(int pos) {
    FPosition = pos;
    FBox->UpdateScrollBars();
}

int TControlScrollBar::Range() const {
    // With AutoScroll the range comes from the children, and any value given to SetRange is kept
    // but not used.
    return FBox->FAutoScroll ? FBox->AutoRange(FKind) : FRange;
}

void TControlScrollBar::SetRange(int range) {
    FRange = std::max(0, range);
    FBox->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool v) {
    FVisible = v;
    FBox->UpdateScrollBars();
}

void TControlScrollBar::SetIncrement(int v) {
    // An increment below 1 becomes 1, so a single step always moves.
    FIncrement = std::max(1, v);
    FBox->UpdateScrollBars();
}

bool TControlScrollBar::IsScrollBarVisible() const {
    FBox->UpdateScrollBars();
    return FShown;
}

// ---------------------------------------------------------------- TScrollBox

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner, vclqt::NewWidget<TScrollBoxWidget>()) {
    static_cast<TScrollBoxWidget*>(Widget())->Box = this;
    // The viewport and the bars are children of the outer widget, and the content is a child of
    // the viewport, which clips it.
    FViewport = new QWidget(Widget());
    FContent = new QWidget(FViewport);
    FHBar = new QScrollBar(Qt::Horizontal, Widget());
    FVBar = new QScrollBar(Qt::Vertical, Widget());
    // The bars stay hidden until UpdateScrollBars decides they are needed.
    FHBar->hide();
    FVBar->hide();
    QObject::connect(FHBar, &QScrollBar::valueChanged, Bridge(), [this](int v) {
        // A bar's valueChanged only records the position and moves the content; UpdateScrollBars
        // blocks these signals while it sets the bars.
        FHorz.FPosition = v;
        ScrollChanged();
    });
    QObject::connect(FVBar, &QScrollBar::valueChanged, Bridge(), [this](int v) {
        FVert.FPosition = v;
        ScrollChanged();
    });
    FFilter = new TScrollBoxFilter(this);
    FContent->installEventFilter(FFilter);
    Widget()->installEventFilter(FFilter);
    SetBounds(0, 0, 185, 41);
    UpdateScrollBars();
}

TScrollBox::~TScrollBox() {
    BeginDestroy();
    // The filter is deleted before the widgets go, and BeginDestroy makes it ignore events until
    // then.
    delete FFilter;
    FFilter = nullptr;
}

QWidget* TScrollBox::ClientWidget() const {
    return FContent;
}

void TScrollBox::SetBorderStyle(TFormBorderStyle style) {
    // Any style other than bsNone becomes bsSingle.
    FBorderStyle = style == bsNone ? bsNone : bsSingle;
    Invalidate();
    UpdateScrollBars();
    Realign();
}

void TScrollBox::SetAutoScroll(bool v) {
    if (v == FAutoScroll) return;
    FAutoScroll = v;
    UpdateScrollBars();
}

int TScrollBox::ClientWidth() const {
    // Client width is the width minus the border on both sides and, when shown, the vertical bar.
    return std::max(0, Width() - 2 * Border() - (FVert.FShown ? kBarSize : 0));
}

int TScrollBox::ClientHeight() const {
    return std::max(0, Height() - 2 * Border() - (FHorz.FShown ? kBarSize : 0));
}

void TScrollBox::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    UpdateScrollBars();
}

int TScrollBox::AutoRange(TScrollBarKind kind) const {
    int range = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        // Only visible children without an alignment count, and the range is the farthest right or
        // bottom edge. For children at Left 10 Width 100 and Left 200 Width 50, the horizontal
        // range is 250.
        if (!c->Visible() || c->Align() != alNone) continue;
        range = std::max(range, kind == sbHorizontal ? c->Left() + c->Width() : c->Top() + c->Height());
    }
    return range;
}

int TScrollBox::ClientExtent(TScrollBarKind kind) const {
    return kind == sbHorizontal ? ClientWidth() : ClientHeight();
}

void TScrollBox::UpdateScrollBars() {
    // Guards against reentry from Realign and from event-filter calls. Guard resets the flag on
    // every way out.
    if (FUpdating || Destroying()) return;
    FUpdating = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{FUpdating};
    int outerW = std::max(0, Width() - 2 * Border());
    int outerH = std::max(0, Height() - 2 * Border());
    int hr = FHorz.Range();
    int vr = FVert.Range();
    bool h = false;
    bool v = false;
    // A bar takes room from the other direction; three passes settle it.
    for (int pass = 0; pass < 3; ++pass) {
        // Example: outer 100x100, hr 95, vr 120. Pass 1 gives h false and v true; pass 2 gives h
        // true (95 > 100 - 17) and v true; pass 3 repeats that.
        h = FHorz.FVisible && hr > outerW - (v ? kBarSize : 0);
        v = FVert.FVisible && vr > outerH - (h ? kBarSize : 0);
    }
    // The client area only changes when a bar appears or disappears.
    bool clientChanged = h != FHorz.FShown || v != FVert.FShown;
    FHorz.FShown = h;
    FVert.FShown = v;
    int cw = ClientWidth();
    int ch = ClientHeight();
    // Positions are clamped to range minus client size, and reset to 0 when their bar is hidden.
    // For vr 300, ch 100 and position 250, the result is 200.
    FHorz.FPosition = h ? std::clamp(FHorz.FPosition, 0, std::max(0, hr - cw)) : 0;
    FVert.FPosition = v ? std::clamp(FVert.FPosition, 0, std::max(0, vr - ch)) : 0;
    int b = Border();
    FViewport->setGeometry(b, b, cw, ch);
    // The content is at least as large as the client area, and its offset is the negative scroll
    // position.
    FContent->setGeometry(-FHorz.FPosition, -FVert.FPosition, std::max(cw, hr), std::max(ch, vr));
    auto place = [](QScrollBar* bar, bool shown, int range, int page, int pos, int step, QRect r) {
        // Signals are blocked so setting the value does not come back through valueChanged.
        QSignalBlocker block(bar);
        bar->setRange(0, std::max(0, range - page));
        bar->setPageStep(std::max(1, page));
        bar->setSingleStep(step);
        bar->setValue(pos);
        bar->setGeometry(r);
        bar->setVisible(shown);
    };
    place(FHBar, h, hr, cw, FHorz.FPosition, FHorz.FIncrement, QRect(b, b + ch, cw, kBarSize));
    place(FVBar, v, vr, ch, FVert.FPosition, FVert.FIncrement, QRect(b + cw, b, kBarSize, ch));
    // Aligned children are laid out again only when a bar came or went.
    if (clientChanged) Realign();
}

void TScrollBox::ScrollChanged() {
    FContent->move(-FHorz.FPosition, -FVert.FPosition);
}

void TScrollBox::ScrollInView(TControl* control) {
    if (!control || control->Parent() != this) return;
    // A control above the view scrolls to its start. A control below scrolls so its end meets the
    // bottom, but never past its start, so a control taller than the client shows its top. For pos
    // 0, client 100, start 150 and extent 30, the result is min(150, 80) = 80.
    auto fit = [](int pos, int start, int extent, int client) {
        if (start < pos) return start;
        if (start + extent > pos + client) return std::min(start, start + extent - client);
        return pos;
    };
    // Position() settles the bars before fit reads the current position.
    FHorz.FPosition = fit(FHorz.Position(), control->Left(), control->Width(), ClientWidth());
    FVert.FPosition = fit(FVert.Position(), control->Top(), control->Height(), ClientHeight());
    UpdateScrollBars();
}
