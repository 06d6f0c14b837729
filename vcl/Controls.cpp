/*
 * Implements the control base classes over Qt widgets. Each TControl registers its widget in a
 * shared map so that widgets can be traced back to controls. It installs a bridge event filter
 * that turns mouse input into Click and OnDblClick, and it copies its stored geometry, visibility,
 * font, colour and hint onto the widget. TWinControl keeps its children both in insertion order
 * and in tab order, and lays out the aligned ones in Realign; SetBounds, SetVisible, SetAlign and
 * SetParent call Realign when alignment is involved. Teardown begins with BeginDestroy and
 * DetachWidget, after which CanDispatch blocks event handling for the control and for everything
 * inside it.
 */
#include "vcl/Controls.h"

#include "vcl/Forms.h"
#include "vcl/VclQt.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Filled in the TControl constructor and emptied in its destructor; ControlOf and
// ControlContaining read it.
QHash<const QWidget*, TControl*>& WidgetMap() {
    // Never destroyed: controls may outlive static destruction.
    static auto& map = *new QHash<const QWidget*, TControl*>;
    return map;
}

} // namespace

namespace vclqt {

// Null for any widget that no control registered.
TControl* ControlOf(const QWidget* widget) {
    return WidgetMap().value(widget, nullptr);
}

// Starts at w itself and climbs the Qt parent chain, so an inner widget of a composite control
// resolves to the nearest registered control.
TControl* ControlContaining(const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (TControl* c = ControlOf(w)) return c;
    return nullptr;
}

} // namespace vclqt

// Returning true keeps Qt from delivering the event any further. Nothing is dispatched while the
// control or any container of it is being torn down. ExtraFilter runs first and may consume the
// event outright.
bool TControlBridge::eventFilter(QObject* watched, QEvent* event) {
    if (!FControl->CanDispatch()) return false;
    // A handler may destroy the control, and with it this bridge: nothing of
    // either is touched after a handler ran unless the control still lives,
    // and an event whose control is gone counts as handled.
    TControl* control = FControl;
    std::weak_ptr<void> alive = control->AliveToken();
    if (ExtraFilter) {
        // The handler runs from a local copy because destroying the bridge would otherwise destroy
        // the very function object that is executing.
        std::function<bool(QEvent*)> extra = ExtraFilter;
        if (extra(event) || alive.expired()) return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        // A release counts as a click only for the left button and only when the pointer is still
        // over the widget, so dragging off before release cancels the click. ClickFromMouse lets
        // subclasses that have their own click signal opt out.
        auto* w = qobject_cast<QWidget*>(watched);
        if (me->button() == Qt::LeftButton && w && w->rect().contains(me->position().toPoint()) &&
            control->ClickFromMouse())
            vclqt::Guarded([control] { control->Click(); });
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && control->OnDblClick)
            vclqt::Guarded([control] { control->OnDblClick(control); });
        break;
    default:
        break;
    }
    // False lets the widget process the event normally; true when a handler destroyed the control.
    return alive.expired();
}

// ------------------------------------------------------------------ TControl

TControl::TControl(TComponent* AOwner, QWidget* widget) : TComponent(AOwner), FWidget(widget) {
    vclqt::EnsureApp();
    WidgetMap().insert(FWidget, this);
    auto* bridge = new TControlBridge(this);
    FBridge = bridge;
    FWidget->installEventFilter(bridge);
    // The widget starts hidden; ApplyVisible shows it only once the control has a parent.
    FWidget->hide();
    // A font change made while FFontFromParent is false counts as the control's own font, so it
    // clears ParentFont.
    FFont.OnChange = [this] {
        if (!FFontFromParent) FParentFont = false;
        ApplyFont();
    };
    // Only the base version can run here, because derived parts are not yet constructed.
    TControl::ApplyFont();
}

TControl::~TControl() {
    // Dispatch is stopped first so that no handler runs while the parent link and the widget are
    // being taken down.
    BeginDestroy();
    DetachWidget();
    if (FParent) {
        TWinControl* parent = FParent;
        parent->RemoveControl(this);
        FParent = nullptr;
        // Siblings are realigned only if this control took part in alignment, meaning it was
        // aligned and visible, and only if the parent is not being destroyed itself.
        if (FAlign != alNone && FVisible && !parent->Destroying()) parent->Realign();
    }
    // The map entry is removed before the widget is disposed, so lookups never return a dying
    // control.
    WidgetMap().remove(FWidget);
    vclqt::DisposeWidget(FWidget);
}

void TControl::DetachWidget() {
    delete FBridge;
    FBridge = nullptr;
}

// Any destroying container, or any container whose bridge has been detached, blocks dispatch for
// the whole subtree.
bool TControl::CanDispatch() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (c->Destroying() || !c->FBridge) return false;
    return true;
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent) return;
    // Walks up from the new parent; if this control is found among those ancestors, the assignment
    // would create a cycle and throws.
    for (TControl* p = parent; p; p = p->FParent)
        if (p == this) throw EInvalidOperation("A control cannot have itself as its parent");
    TWinControl* old = FParent;
    if (old) old->RemoveControl(this);
    FParent = parent;
    if (parent) parent->InsertControl(this);
    // The widget goes into the parent's ClientWidget, which can be an inner area such as a scroll
    // box's scrolled widget.
    FWidget->setParent(parent ? parent->ClientWidget() : nullptr);
    if (parent && FParentFont) SetFontFromParent(parent->FFont);
    // Bounds are reapplied because the vertical offset depends on the new parent's ClientOffsetY.
    ApplyBounds();
    ApplyVisible();
    if (FAlign != alNone) {
        if (old) old->Realign();
        if (parent) parent->Realign();
    }
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Returns early when nothing changed, which also ends the chain of layout calls once sizes
    // settle.
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
    bool resized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    ApplyBounds();
    if (resized)
        if (auto* self = dynamic_cast<TWinControl*>(this)) self->Realign();
    RequestParentAlign();
}

void TControl::ApplyBounds() {
    // For example, with a parent offset of 20 and Top of 10, the widget is placed at y 30.
    // Negative sizes are clamped to 0 for Qt.
    const int dy = FParent ? FParent->ClientOffsetY() : 0;
    FWidget->setGeometry(FLeft, FTop + dy, std::max(0, FWidth), std::max(0, FHeight));
}

void TControl::RequestParentAlign() {
    if (FAlign != alNone && FParent) FParent->Realign();
}

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->FParent) {
        if (!c->FVisible) return false;
        // A top-level control shows only if it is a form whose widget is actually visible.
        if (!c->FParent) return c->InheritsFrom<TForm>() && c->FWidget->isVisible();
    }
    return false;
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    ApplyVisible();
    if (FAlign != alNone && FParent) FParent->Realign();
}

void TControl::ApplyVisible() {
    // Without a parent, the widget stays hidden whatever FVisible says.
    if (FParent)
        FWidget->setVisible(FVisible);
    else
        FWidget->hide();
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    FWidget->setEnabled(enabled);
}

void TControl::SetAlign(TAlign align) {
    if (align == FAlign) return;
    FAlign = align;
    if (FParent) FParent->Realign();
}

void TControl::SetParentFont(bool v) {
    FParentFont = v;
    if (v && FParent) SetFontFromParent(FParent->FFont);
}

void TControl::SetFontFromParent(const TFont& font) {
    FFontFromParent = true;
    FFont = font;
    FFontFromParent = false;
}

void TControl::ApplyFont() {
    FWidget->setFont(vclqt::ToQFont(FFont));
    QPalette pal = FWidget->palette();
    QColor text = vclqt::ToQColor(FFont.Color());
    // A disabled control draws its text grey whatever its font colour.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, text);
        pal.setColor(group, QPalette::Text, text);
        pal.setColor(group, QPalette::ButtonText, text);
    }
    FWidget->setPalette(pal);
    // Runs after the font is applied, so that controls sized by their text can measure with the
    // new font.
    AdjustSize();
}

void TControl::SetColor(TColor color) {
    if (color == FColor) return;
    FColor = color;
    ApplyColor();
}

void TControl::ApplyColor() {
    QPalette pal = FWidget->palette();
    QColor c = vclqt::ToQColor(FColor);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    FWidget->setPalette(pal);
    // Without autofill, the Window colour set above would not be painted behind the widget.
    FWidget->setAutoFillBackground(true);
}

void TControl::SetHint(const std::string& hint) {
    FHint = hint;
    // The hint text is kept even when it is not shown, so SetShowHint(true) restores it.
    FWidget->setToolTip(FShowHint ? vclqt::ToQ(FHint) : QString());
}

void TControl::SetShowHint(bool v) {
    FShowHint = v;
    SetHint(FHint);
}

void TControl::BringToFront() {
    FWidget->raise();
}
void TControl::SendToBack() {
    FWidget->lower();
}
void TControl::Invalidate() {
    FWidget->update();
}
void TControl::Repaint() {
    FWidget->repaint();
}
void TControl::Update() {
    FWidget->update();
}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

// --------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner, QWidget* widget) : TControl(AOwner, widget) {}

TWinControl::~TWinControl() {
    BeginDestroy();
    DetachWidget();
    // Each child's Free removes it from FControls through its own destructor, so the list shrinks
    // until it is empty.
    while (!FControls.empty())
        FControls.back()->Free();
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FControls[static_cast<size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    // Only window controls take part in tab order; each is appended, so tab order starts as
    // insertion order.
    if (auto* w = dynamic_cast<TWinControl*>(control)) FTabList.push_back(w);
}

void TWinControl::RemoveControl(TControl* control) {
    FControls.erase(std::remove(FControls.begin(), FControls.end(), control), FControls.end());
    FTabList.erase(std::remove(FTabList.begin(), FTabList.end(), control), FTabList.end());
}

int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    const auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
    if (!Parent()) return;
    auto& list = Parent()->FTabList;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The position is clamped into range; with 3 other entries, an order of 10 becomes 3, which
    // places the control last.
    order = std::clamp(order, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + order, this);
}

void TWinControl::SetTabStop(bool v) {
    FTabStop = v;
    // Widgets with NoFocus stay unfocusable; TabStop switches the rest between StrongFocus, which
    // accepts both Tab and clicks, and ClickFocus.
    if (Widget()->focusPolicy() != Qt::NoFocus)
        Widget()->setFocusPolicy(v ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TWinControl::CanFocus() const {
    for (const TControl* c = this; c; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) return false;
        // The chain must end at a form; a control whose top ancestor is not a form cannot take
        // focus.
        if (!c->Parent() && !c->InheritsFrom<TForm>()) return false;
    }
    return true;
}

void TWinControl::SetFocus() {
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (TForm* form = GetParentForm(this))
        form->FocusControl(this);
    else
        Widget()->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    TForm* form = GetParentForm(this);
    if (form) return form->FocusedControl() == this;
    return Widget()->hasFocus();
}

TRect TWinControl::AlignClientRect() const {
    return {0, 0, ClientWidth(), ClientHeight()};
}

// FAligning blocks re-entry, because each child's SetBounds calls back into its parent's Realign.
// The guard clears the flag even if an exception is thrown.
void TWinControl::Realign() {
    if (FAligning || Destroying()) return;
    FAligning = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{FAligning};
    TRect r = AlignClientRect();
    auto collect = [this](TAlign a) {
        std::vector<TControl*> list;
        for (TControl* c : FControls)
            if (c->Align() == a && c->Visible()) list.push_back(c);
        return list;
    };
    auto top = collect(alTop);
    // Top-aligned children stack downward in order of their current Top; stable sorting keeps
    // insertion order on ties. For example, in a 300-high client area, children 30 and 20 high
    // land at 0 and 30, leaving r.Top at 50.
    std::stable_sort(top.begin(), top.end(), [](TControl* a, TControl* b) { return a->Top() < b->Top(); });
    for (TControl* c : top) {
        c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
        r.Top += c->Height();
    }
    auto bottom = collect(alBottom);
    // Bottom-aligned children are sorted with the lowest bottom edge first, so it sits against the
    // bottom. Left and right children then take only the height left between the top and bottom
    // stacks.
    std::stable_sort(bottom.begin(), bottom.end(), [](TControl* a, TControl* b) {
        return a->Top() + a->Height() > b->Top() + b->Height();
    });
    for (TControl* c : bottom) {
        c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
        r.Bottom -= c->Height();
    }
    auto left = collect(alLeft);
    std::stable_sort(left.begin(), left.end(),
                     [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
    for (TControl* c : left) {
        c->SetBounds(r.Left, r.Top, c->Width(), r.Height());
        r.Left += c->Width();
    }
    auto right = collect(alRight);
    std::stable_sort(right.begin(), right.end(), [](TControl* a, TControl* b) {
        return a->Left() + a->Width() > b->Left() + b->Width();
    });
    for (TControl* c : right) {
        c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
        r.Right -= c->Width();
    }
    // Every client-aligned child receives the same remaining rectangle.
    for (TControl* c : collect(alClient))
        c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
}

intptr_t TWinControl::Perform(unsigned msg, intptr_t wParam, intptr_t lParam) {
    // Result starts at 0 and stays 0 unless WndProc sets it.
    TMessage m{msg, wParam, lParam, 0};
    WndProc(m);
    return m.Result;
}

void TWinControl::PostMessage(unsigned msg, intptr_t wParam, intptr_t lParam) {
    PostCall(this, [this, msg, wParam, lParam] {
        // Checked again when the call runs, since teardown may have begun after the message was
        // posted.
        if (!CanDispatch()) return;
        TMessage m{msg, wParam, lParam, 0};
        WndProc(m);
    });
}

void TWinControl::WndProc(TMessage&) {}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}

void TWinControl::ApplyFont() {
    TControl::ApplyFont();
    // Passes the new font to each child that still follows its parent.
    for (TControl* c : FControls)
        if (c->ParentFont()) c->SetFontFromParent(*Font());
}

TForm* GetParentForm(const TControl* control) {
    TForm* found = nullptr;
    for (const TControl* c = control; c; c = c->Parent())
        if (auto* f = dynamic_cast<const TForm*>(c)) found = const_cast<TForm*>(f);
    return found;
}
