/*
 * Implements VCL-style forms, plus the global application and screen objects, on top of top-level
 * Qt widgets. Application->Initialize creates the QApplication, and EnsureApp then routes Qt focus
 * changes through TFormFocus into each form's SetFocusedControl, which fires OnExit and OnEnter.
 * Every event handler runs inside Guarded, which counts dispatch depth so DisposeWidget can defer
 * deletions, and which passes exceptions to Application->HandleException. Forms register in
 * LiveForms for the lifetime of the object. ShowModal pushes onto ModalStack and ModalWatchdogs,
 * then spins HandleMessage until a modal result survives CloseModal. A form's outer Width and
 * Height include the frame, caption and menu bar, and the client area is derived by subtracting
 * them.
 */
#include "vcl/Forms.h"

#include "platform/Beep.h"
#include "vcl/Dialogs.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"
#include "vcl/TestHooks.h"
#include "vcl/VclQt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QFontInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The registries are never destroyed: forms may outlive static destruction.

// Forms in ShowModal, innermost last.
std::vector<TForm*>& ModalStack() {
    // ShowModal pushes here on entry and its Restore guard pops on exit, so nested modal loops
    // unwind innermost first.
    static auto& stack = *new std::vector<TForm*>;
    return stack;
}

// The watchdog action of each form in ShowModal, in step with ModalStack.
std::vector<std::function<void()>>& ModalWatchdogs() {
    // An entry stays an empty function unless a watchdog time was set, and FireModalWatchdog only
    // ever calls the last entry.
    static auto& watchdogs = *new std::vector<std::function<void()>>;
    return watchdogs;
}

// The offscreen platform is recognised by its name; SetVisible and Show skip raising the window
// there.
bool CanRaise() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Each TForm appends itself in its constructor and erases itself in its destructor, so
// TScreen::Forms indexes the live forms in creation order.
std::vector<TForm*>& LiveForms() {
    static auto& forms = *new std::vector<TForm*>;
    return forms;
}

// Owned here when the program did not create the Qt application itself.
QApplication* OwnQtApp = nullptr;
// QApplication holds on to the argc and argv it was given, so both live here rather than on
// Initialize's stack.
int QtArgc = 1;
std::vector<std::string> QtArgStore;
std::vector<char*> QtArgv;

void OnFocusChanged(QWidget*, QWidget* now);

} // namespace

// The focus manager: keeps each form's focused control and fires OnEnter and
// OnExit only for moves inside one form, never for activation changes.
class TFormFocus {
public:
    // Walks up from the focused Qt widget to the nearest windowed control and records it on its
    // form. A null widget, a control that cannot dispatch, or the form itself getting focus is
    // ignored, so switching windows fires no OnExit or OnEnter.
    static void Changed(QWidget* now) {
        if (!now) return;
        TControl* c = vclqt::ControlContaining(now);
        while (c && !dynamic_cast<TWinControl*>(c))
            c = c->Parent();
        auto* wc = static_cast<TWinControl*>(c);
        if (!wc || !wc->CanDispatch()) return;
        TForm* form = GetParentForm(wc);
        if (!form || form == wc) return;
        form->SetFocusedControl(wc);
    }
};

namespace {

void OnFocusChanged(QWidget*, QWidget* now) {
    TFormFocus::Changed(now);
}

// Lists c and its parents up to, but not including, form, innermost first; the list is empty for a
// null c. Example: an edit in a panel on the form gives {edit, panel}.
std::vector<TWinControl*> Chain(TWinControl* c, TForm* form) {
    std::vector<TWinControl*> chain;
    for (TWinControl* p = c; p && p != form; p = p->Parent())
        chain.push_back(p);
    return chain;
}

// Depth-first: each control is followed by its own tab list, so a panel's children come right
// after the panel and before the panel's next sibling.
void CollectTabOrder(const TWinControl* parent, std::vector<TWinControl*>& out) {
    for (TWinControl* c : parent->TabList()) {
        out.push_back(c);
        CollectTabOrder(c, out);
    }
}

} // namespace

namespace vclqt {

// Creates the Qt application when none exists. Then, once per QApplication instance, it hooks
// focus tracking, the font and the beep; hooked remembers the hooked instance, so later calls
// return early.
void EnsureApp() {
    if (!QCoreApplication::instance()) Application->Initialize();
    // Also when the program made its own QApplication.
    static QCoreApplication* hooked = nullptr;
    // A non-GUI QCoreApplication casts to null, and then nothing is hooked.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || app == hooked) return;
    hooked = app;
    QObject::connect(app, &QApplication::focusChanged, app, &OnFocusChanged);
    // Menus, boxes and hints in the dialog font too, as on the desktop the
    // windows were designed for.
    QApplication::setFont(ToQFont(TFont()));
    // QFontInfo reports the family actually matched, which differs from DialogFace when that face
    // is missing; only a warning is printed.
    if (QFontInfo(QApplication::font()).family() != QLatin1String(DialogFace))
        std::fprintf(stderr,
                     "The font %s (Debian package fonts-freefont-ttf) is not installed: window texts "
                     "may not fit their controls. scripts/install-deps.sh installs it.\n",
                     DialogFace);
    SetBeepSound([] { QApplication::beep(); });
}

namespace {
// Counts nested Guarded calls; a nonzero value means code is running inside an event handler.
int DispatchDepth = 0;
} // namespace

bool InDispatch() {
    return DispatchDepth > 0;
}

// Inside a handler the widget may still be on the call stack, so it is hidden and left to the
// event loop to delete. Outside a handler, or with no Qt application, it is deleted at once.
void DisposeWidget(QWidget* widget) {
    if (!widget) return;
    if (InDispatch() && QCoreApplication::instance()) {
        widget->hide();
        widget->deleteLater();
    } else {
        delete widget;
    }
}

// Runs pending deferred deletes now; Run needs this because its event loop has already stopped and
// would never process them.
void FlushDisposedWidgets() {
    if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The Depth guard restores the counter even when fn throws. Exceptions go to HandleException
// instead of into Qt's event loop, and non-std exceptions are reported as a generic Exception.
void Guarded(const std::function<void()>& fn) {
    struct Depth {
        Depth() { ++DispatchDepth; }
        ~Depth() { --DispatchDepth; }
    } depth;
    try {
        fn();
    } catch (const std::exception& e) {
        Application->HandleException(e);
    } catch (...) {
        Application->HandleException(Exception("Unknown exception"));
    }
}

} // namespace vclqt

// Queues fn on the Qt event loop. With a target, a weak alive token is captured, so the call is
// dropped if the component has been freed or is being destroyed by the time it runs. Release
// depends on this.
void PostCall(TComponent* target, std::function<void()> fn) {
    vclqt::EnsureApp();
    std::weak_ptr<void> alive = target ? target->AliveToken() : std::weak_ptr<void>();
    bool hasTarget = target != nullptr;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [target, alive, hasTarget, fn = std::move(fn)] {
            // An empty weak_ptr always counts as expired, so hasTarget is what lets calls without
            // a target run at all.
            if (hasTarget && (alive.expired() || target->Destroying())) return;
            vclqt::Guarded(fn);
        },
        Qt::QueuedConnection);
}

// --------------------------------------------------------------------- TForm

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, vclqt::NewWidget<QWidget>(nullptr, Qt::Window)) {
    // The form starts hidden at 320x240 outer size. Example with the default bsSizeable frame:
    // ApplyBounds gives the widget a client area of 312x213 (320-2*4 by 240-2*4-19).
    LiveForms().push_back(this);
    FVisible = false;
    FParentFont = false;
    FLeft = 0;
    FTop = 0;
    FWidth = 320;
    FHeight = 240;
    ApplyBounds();
    ApplyWindowFlags();
    // Close events are decided by the filter below, so Qt must not delete the widget on its own.
    Widget()->setAttribute(Qt::WA_DeleteOnClose, false);
    // The Close case ignores the event and returns true, so the window stays up until Close has
    // chosen to hide, minimize, free or keep it.
    static_cast<TControlBridge*>(Bridge())->ExtraFilter = [this](QEvent* e) {
        switch (e->type()) {
        case QEvent::Close:
            e->ignore();
            vclqt::Guarded([this] { Close(); });
            return true;
        case QEvent::WindowActivate:
            // Activation reaches us late; a form hidden since, or one behind a
            // running modal form, is not the active one.
            if (TopLevel() && Visible() && (ModalStack().empty() || ModalStack().back() == this))
                Screen->SetActiveForm(this);
            return false;
        case QEvent::Resize:
            // Only resizes of a shown top-level window are written back into FWidth and FHeight,
            // with frame and caption added back; the widget already contains the bar. Example,
            // bsSizeable, widget 400x300: width 408, height 327. The inequality check keeps our
            // own resizes from firing OnResize.
            if (TopLevel() && Widget()->isVisible()) {
                QSize s = Widget()->size();
                int w = s.width() + 2 * FrameWidth();
                int h = s.height() + 2 * FrameWidth() + CaptionHeight();
                if (w != FWidth || h != FHeight) {
                    FWidth = w;
                    FHeight = h;
                    PlaceMenuBar();
                    Realign();
                    if (OnResize) vclqt::Guarded([this] { OnResize(this); });
                }
            }
            return false;
        // Escape clicks the first showing, enabled Cancel button in tab order, and Enter the first
        // such Default button, which consumes the key; without a match the key passes on.
        case QEvent::KeyPress: {
            auto* ke = static_cast<QKeyEvent*>(e);
            bool esc = ke->key() == Qt::Key_Escape;
            bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
            if (!esc && !enter) return false;
            std::vector<TWinControl*> all;
            CollectTabOrder(this, all);
            for (TWinControl* c : all) {
                auto* b = dynamic_cast<TButton*>(c);
                if (b && b->Showing() && b->Enabled() && (esc ? b->Cancel() : b->Default())) {
                    vclqt::Guarded([b] { b->Click(); });
                    return true;
                }
            }
            return false;
        }
        default:
            return false;
        }
    };
}

TForm::~TForm() {
    // Modality is cleared before hiding so that Qt's application modality ends with the form. The
    // menu's callback is cut so that later bar changes no longer reach a destroyed form.
    BeginDestroy();
    if (TMainMenu* menu = FMenu.Get()) menu->FOnBarChange = nullptr;
    if (FModal) Widget()->setWindowModality(Qt::NonModal);
    Widget()->hide();
    auto& forms = LiveForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
}

void TForm::AfterConstruction() {
    DoCreateOnce();
}

// FCreated makes OnCreate fire at most once, whichever of AfterConstruction, SetVisible or
// ShowModal gets here first.
void TForm::DoCreateOnce() {
    if (FCreated) return;
    FCreated = true;
    if (OnCreate) vclqt::Guarded([this] { OnCreate(this); });
}

void TForm::BeforeDestruction() {
    TWinControl::BeforeDestruction();
    // FDestroyFired keeps OnDestroy to a single call even when BeforeDestruction runs again.
    if (FDestroyFired) return;
    FDestroyFired = true;
    if (OnDestroy) vclqt::Guarded([this] { OnDestroy(this); });
}

void TForm::SetCaption(const std::string& caption) {
    FCaption = caption;
    Widget()->setWindowTitle(vclqt::ToQ(caption));
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == FBorderStyle) return;
    // Client size is measured with the old frame and the outer size rebuilt with the new one.
    // Example: bsSizeable client 312x213 switched to bsDialog becomes 318 wide and 213+6+19=238
    // high.
    int cw = ClientWidth();
    int ch = ClientHeight();
    FBorderStyle = style;
    ApplyWindowFlags();
    // The VCL keeps the client area when the frame changes.
    SetBounds(FLeft, FTop, cw + 2 * FrameWidth(), ch + 2 * FrameWidth() + CaptionHeight() + MenuHeight());
    ApplyBounds();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    FBorderIcons = icons;
    ApplyWindowFlags();
}

int TForm::FrameWidth() const {
    switch (FBorderStyle) {
    case bsNone:
        return 0;
    case bsSizeable:
    case bsSizeToolWin:
        return 4;
    default:
        return 3;
    }
}

int TForm::CaptionHeight() const {
    switch (FBorderStyle) {
    case bsNone:
        return 0;
    case bsToolWindow:
    case bsSizeToolWin:
        return 16;
    default:
        return 19;
    }
}

// Zero for a child form, whose bar is hidden. The height depends on the client width because the
// bar can wrap into more rows.
int TForm::MenuHeight() const {
    TMainMenu* menu = FMenu.Get();
    return menu && TopLevel() ? menu->BarHeight(ClientWidth()) : 0;
}

void TForm::SetMenu(TMainMenu* menu) {
    if (menu == FMenu.Get()) return;
    // The client height is taken before the swap and set again after it, so the outer height
    // absorbs the difference between bars. The old bar is only hidden, not destroyed.
    const int ch = ClientHeight();
    if (TMainMenu* old = FMenu.Get()) {
        old->FOnBarChange = nullptr;
        old->MenuBar()->hide();
    }
    FMenu = menu;
    if (menu) {
        menu->MenuBar()->setParent(Widget());
        menu->FOnBarChange = [this] { MenuBarChanged(); };
    }
    SetClientHeight(ch);
    ApplyBounds();
}

// Called back by the menu when its bar changes. FPlacedMenuHeight is the bar height the form was
// last laid out for, so subtracting it recovers the unchanged client height. Example: FHeight 240,
// bsSizeable, bar from 20 to 40: client stays 193 and the height becomes 260.
void TForm::MenuBarChanged() {
    if (Destroying() || !TopLevel()) return;
    SetClientHeight(FHeight - 2 * FrameWidth() - CaptionHeight() - FPlacedMenuHeight);
    ApplyBounds();
}

void TForm::PlaceMenuBar() {
    const int height = MenuHeight();
    if (TMainMenu* menu = FMenu.Get()) {
        QWidget* bar = menu->MenuBar();
        bar->setVisible(TopLevel());
        bar->setGeometry(0, 0, ClientWidth(), height);
    }
    // Children need new bounds only when the bar height changed, because their vertical offset
    // includes it through ClientOffsetY.
    if (height == FPlacedMenuHeight) return;
    FPlacedMenuHeight = height;
    for (TControl* c : FControls)
        c->ApplyBounds();
}

void TForm::SetBounds(int left, int top, int width, int height) {
    // A new width can wrap the bar into more or fewer rows; the client area
    // keeps its height unless a new one is asked for too.
    if (width != FWidth && height == FHeight && FMenu && TopLevel()) {
        const int before = MenuHeight();
        height += FMenu->BarHeight(std::max(0, width - 2 * FrameWidth())) - before;
    }
    TWinControl::SetBounds(left, top, width, height);
}

int TForm::ClientWidth() const {
    // Clamped at zero for outer sizes smaller than the frame.
    return std::max(0, FWidth - 2 * FrameWidth());
}
int TForm::ClientHeight() const {
    return std::max(0, FHeight - 2 * FrameWidth() - CaptionHeight() - MenuHeight());
}
void TForm::SetClientWidth(int v) {
    SetWidth(v + 2 * FrameWidth());
}
void TForm::SetClientHeight(int v) {
    SetHeight(v + 2 * FrameWidth() + CaptionHeight() + MenuHeight());
}

void TForm::ApplyBounds() {
    QWidget* w = Widget();
    // The limits are reset first because an earlier setFixedSize would otherwise block the resize
    // below.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A child form's widget is placed where its client area would sit inside the frame. A
    // top-level widget gets the client height plus the menu height, because the bar lives inside
    // the widget.
    if (!TopLevel()) {
        w->setGeometry(FLeft + FrameWidth(), FTop + FrameWidth() + CaptionHeight(), ClientWidth(),
                       ClientHeight());
        PlaceMenuBar();
        return;
    }
    const int wh = ClientHeight() + MenuHeight();
    w->resize(ClientWidth(), wh);
    w->move(FLeft, FTop);
    PlaceMenuBar();
    // Only sizeable frames let the user resize the window.
    if (FBorderStyle != bsSizeable && FBorderStyle != bsSizeToolWin) w->setFixedSize(ClientWidth(), wh);
}

void TForm::ApplyWindowFlags() {
    QWidget* w = Widget();
    // Child forms keep the plain Qt::Widget flags set in SetParent. bsDialog drops the minimize
    // and maximize buttons, and biHelp has no effect here.
    if (!TopLevel()) return;
    Qt::WindowFlags f = Qt::Window;
    if (FBorderStyle == bsNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) f |= Qt::Tool;
        if (FBorderIcons & biSystemMenu) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if ((FBorderIcons & biMinimize) && FBorderStyle != bsDialog) f |= Qt::WindowMinimizeButtonHint;
        if ((FBorderIcons & biMaximize) && FBorderStyle != bsDialog) f |= Qt::WindowMaximizeButtonHint;
    }
    bool shown = w->isVisible();
    // setWindowFlags hides a visible window, so it is shown again.
    w->setWindowFlags(f);
    if (shown) w->show();
}

void TForm::SetParent(TWinControl* parent) {
    TWinControl::SetParent(parent);
    // Embedding makes the widget a plain child and restores its visibility from Visible, since
    // changing flags hid it. Detaching rebuilds the window flags from border style and icons.
    if (parent) {
        Widget()->setWindowFlags(Qt::Widget);
        ApplyBounds();
        Widget()->setVisible(Visible());
    } else {
        ApplyWindowFlags();
        ApplyBounds();
    }
}

void TForm::PlaceOnShow() {
    // poMainFormCenter and poOwnerFormCenter centre on that form when it exists and is not this
    // one; otherwise they fall back to screen centring. Any other position keeps the bounds.
    // Example: 320x240 on a 1024x768 screen goes to 352,264.
    if (!TopLevel()) return;
    int sw = Screen->Width();
    int sh = Screen->Height();
    TForm* ref = nullptr;
    if (FPosition == poMainFormCenter) ref = Application->MainForm();
    if (FPosition == poOwnerFormCenter) ref = dynamic_cast<TForm*>(Owner());
    if (ref == this) ref = nullptr;
    if (ref && (FPosition == poMainFormCenter || FPosition == poOwnerFormCenter)) {
        SetBounds(ref->Left() + (ref->Width() - FWidth) / 2, ref->Top() + (ref->Height() - FHeight) / 2,
                  FWidth, FHeight);
    } else if (FPosition == poScreenCenter || FPosition == poDesktopCenter || FPosition == poMainFormCenter ||
               FPosition == poOwnerFormCenter) {
        SetBounds((sw - FWidth) / 2, (sh - FHeight) / 2, FWidth, FHeight);
    }
}

void TForm::SetVisible(bool visible) {
    // A child form follows TWinControl visibility and fires OnShow or OnHide only on a real
    // change.
    if (!TopLevel()) {
        bool changed = visible != Visible();
        TWinControl::SetVisible(visible);
        if (changed && visible && OnShow) vclqt::Guarded([this] { OnShow(this); });
        if (changed && !visible && OnHide) vclqt::Guarded([this] { OnHide(this); });
        return;
    }
    if (visible == FVisible) return;
    FVisible = visible;
    QWidget* w = Widget();
    if (visible) {
        // OnCreate, placement and OnShow all run before the window appears.
        DoCreateOnce();
        PlaceOnShow();
        if (OnShow) vclqt::Guarded([this] { OnShow(this); });
        // OnShow may have hidden the form again; FVisible records that, and then nothing is shown.
        if (!FVisible) return;
        w->show();
        if (CanRaise()) w->raise();
        w->activateWindow();
        Screen->SetActiveForm(this);
        FocusOnShow();
    } else {
        if (OnHide) vclqt::Guarded([this] { OnHide(this); });
        w->hide();
        // The active form is cleared directly, without firing OnDeactivate.
        if (Screen->ActiveForm() == this) Screen->FActiveForm = nullptr;
    }
}

void TForm::Show() {
    SetVisible(true);
    if (CanRaise()) BringToFront();
}

void TForm::Hide() {
    SetVisible(false);
}

bool TForm::Active() const {
    return Screen->ActiveForm() == this;
}

TWinControl* TForm::ActiveControl() const {
    // The control that really has focus wins. Until one does, the control requested through
    // SetActiveControl is returned.
    if (TWinControl* f = FFocused.Get()) return f;
    return FActiveControl.Get();
}

void TForm::SetActiveControl(TWinControl* control) {
    FActiveControl = control;
    // On a hidden form the control is only remembered, and FocusOnShow uses it when the form
    // appears.
    if (control && Showing() && control->CanFocus()) FocusControl(control);
}

void TForm::FocusControl(TWinControl* control) {
    FActiveControl = control;
    // Qt focus is set first. Then the form that GetParentForm gives for this one records the
    // control, if that is another form; otherwise this form records it.
    control->Widget()->setFocus(Qt::OtherFocusReason);
    if (TForm* top = GetParentForm(this); top && top != this)
        top->SetFocusedControl(control);
    else
        SetFocusedControl(control);
}

// OnExit fires innermost first up the old chain until it reaches a control shared with the new
// chain. OnEnter then fires outermost first down the new chain, skipping shared ancestors.
// Example: edit1 in panelA to edit2 in panelB gives exit edit1, exit panelA, enter panelB, enter
// edit2.
void TForm::SetFocusedControl(TWinControl* control) {
    TWinControl* old = FFocused.Get();
    if (old == control) return;
    FFocused = control;
    std::vector<TWinControl*> oldChain = Chain(old, this);
    std::vector<TWinControl*> newChain = Chain(control, this);
    auto inNew = [&](TWinControl* c) {
        return std::find(newChain.begin(), newChain.end(), c) != newChain.end();
    };
    auto inOld = [&](TWinControl* c) {
        return std::find(oldChain.begin(), oldChain.end(), c) != oldChain.end();
    };
    for (TWinControl* c : oldChain) {
        if (inNew(c)) break;
        if (c->CanDispatch()) vclqt::Guarded([c] { c->DoExit(); });
        // A handler that moved the focus elsewhere has the last word.
        if (FFocused.Get() != control) return;
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        TWinControl* c = *it;
        if (inOld(c)) continue;
        if (c->CanDispatch()) vclqt::Guarded([c] { c->DoEnter(); });
        if (FFocused.Get() != control) return;
    }
}

void TForm::FocusOnShow() {
    TWinControl* target = FActiveControl.Get();
    // Falls back to the first focusable tab stop in tab order when no usable active control was
    // set.
    if (!target || !target->CanFocus()) {
        target = nullptr;
        std::vector<TWinControl*> all;
        CollectTabOrder(this, all);
        for (TWinControl* c : all)
            if (c->TabStop() && c->CanFocus()) {
                target = c;
                break;
            }
    }
    if (target) FocusControl(target);
}

void TForm::SelectFirst() {
    std::vector<TWinControl*> all;
    CollectTabOrder(this, all);
    for (TWinControl* c : all)
        if (c->TabStop() && c->CanFocus()) {
            c->SetFocus();
            return;
        }
}

void TForm::SelectNext(TWinControl* current, bool forward, bool checkTabStop) {
    std::vector<TWinControl*> all;
    CollectTabOrder(this, all);
    if (all.empty()) return;
    // Reversing the list makes a backward search the same forward walk.
    if (!forward) std::reverse(all.begin(), all.end());
    auto start = std::find(all.begin(), all.end(), current);
    size_t n = all.size();
    // The walk starts after current and wraps modulo n, visiting every other control once, and
    // starts at the first control when current is absent. Example: four controls, current at index
    // 3, forward: tries 0, 1, 2.
    size_t first = start == all.end() ? 0 : static_cast<size_t>(start - all.begin()) + 1;
    for (size_t k = 0; k < n; ++k) {
        TWinControl* c = all[(first + k) % n];
        if (c == current) continue;
        if (c->CanFocus() && (!checkTabStop || c->TabStop())) {
            c->SetFocus();
            return;
        }
    }
}

void TForm::WndProc(TMessage& message) {
    switch (message.Msg) {
    case WM_NEXTDLGCTL:
        // With LParam 0 the focus moves by tab order, forward when WParam is 0. Otherwise WParam
        // holds a control's address, which is compared against this form's controls and never
        // dereferenced first.
        if (message.LParam == 0) {
            SelectNext(ActiveControl(), message.WParam == 0);
        } else {
            // The control may have been destroyed since the message was
            // posted: only one still on this form is used.
            std::vector<TWinControl*> all;
            CollectTabOrder(this, all);
            auto it = std::find_if(all.begin(), all.end(), [&](TWinControl* c) {
                return reinterpret_cast<intptr_t>(c) == message.WParam;
            });
            if (it != all.end() && (*it)->CanFocus()) (*it)->SetFocus();
        }
        break;
    case WM_CLOSE:
        Close();
        break;
    default:
        TWinControl::WndProc(message);
    }
}

bool TForm::CloseQuery() {
    bool canClose = true;
    // The handler may clear canClose to refuse the close.
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::DoClose(TCloseAction& action) {
    if (OnClose) OnClose(this, action);
}

void TForm::Close() {
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    // For a non-modal form caHide is the default. The main form ends the application for any
    // action except caNone, and caFree destroys the form later through Release.
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    if (Application->MainForm() == this)
        Application->Terminate();
    else if (action == caHide)
        Hide();
    else if (action == caMinimize)
        Widget()->showMinimized();
    else
        Release();
}

void TForm::Release() {
    PostCall(this, [this] { Free(); });
}

// Called by the modal loop once a result is set. A refused CloseQuery or caNone resets the result
// to mrNone, so the loop keeps waiting. caFree releases the form. caHide and caMinimize leave
// hiding to Restore.
void TForm::CloseModal() {
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone)
        FModalResult = mrNone;
    else if (action == caFree)
        Release();
}

TModalResult TForm::ShowModal() {
    if (FVisible || FModal) throw EInvalidOperation("Cannot make a visible window modal");
    DoCreateOnce();
    // These refs are read back through Get, which the loop checks for null, so a handler that
    // frees the form ends the loop with mrCancel.
    TComponentRef<TForm> previous = Screen->ActiveForm();
    TComponentRef<TForm> self = this;
    QWidget* w = Widget();
    FModal = true;
    FModalResult = mrNone;
    w->setWindowModality(Qt::ApplicationModal);

    // Restore runs on every way out, including exceptions. It deletes the timer, pops both stacks,
    // clears modality, hides the form and reactivates the previous form if that is still visible.
    struct Restore {
        TComponentRef<TForm> self;
        TComponentRef<TForm> previous;
        QTimer* watchdog = nullptr;
        ~Restore() {
            delete watchdog;
            ModalStack().pop_back();
            ModalWatchdogs().pop_back();
            if (TForm* f = self.Get()) {
                f->FModal = false;
                f->SetVisible(false);
                f->Widget()->setWindowModality(Qt::NonModal);
            }
            if (TForm* p = previous.Get(); p && p->Visible()) {
                p->Widget()->activateWindow();
                Screen->SetActiveForm(p);
            }
        }
    } restore{self, previous};
    ModalStack().push_back(this);
    ModalWatchdogs().emplace_back();

    // Reads the current hooks by swapping in empty ones and putting them straight back.
    vcl::TModalHooks hooks = vcl::SetModalHooks({});
    vcl::SetModalHooks(hooks);
    if (hooks.WatchdogMs > 0) {
        // The action is stored in ModalWatchdogs, where FireModalWatchdog can reach it, and is
        // also connected to a single-shot timer. It cancels the loop unless the form is gone or no
        // longer modal.
        ModalWatchdogs().back() = [self, hooks] {
            TForm* f = self.Get();
            if (!f || !f->FModal) return;
            if (hooks.OnWatchdog) hooks.OnWatchdog(f);
            f->FModalResult = mrCancel;
        };
        restore.watchdog = new QTimer;
        restore.watchdog->setSingleShot(true);
        QObject::connect(restore.watchdog, &QTimer::timeout, ModalWatchdogs().back());
        restore.watchdog->start(hooks.WatchdogMs);
    }

    Show();
    // Queued, so OnShown runs from inside the modal loop once the form is up.
    if (hooks.OnShown) PostCall(this, [this, hooks] { hooks.OnShown(this); });

    for (;;) {
        if (!self.Get()) return mrCancel;
        // Termination forces mrCancel. A result set by a button, Close or the watchdog passes
        // through CloseModal, which may reset it and keep the loop waiting. HandleMessage blocks
        // until events arrive.
        if (Application->Terminated())
            FModalResult = mrCancel;
        else if (FModalResult != mrNone)
            CloseModal();
        if (FModalResult != mrNone) break;
        Application->HandleMessage();
    }
    return FModalResult;
}

namespace vcl {

// Calls the innermost modal form's watchdog action without waiting for its timer. Returns false
// when no form is modal or that form has no watchdog time.
bool FireModalWatchdog() {
    if (ModalWatchdogs().empty() || !ModalWatchdogs().back()) return false;
    ModalWatchdogs().back()();
    return true;
}

} // namespace vcl

// ------------------------------------------------------------------- TScreen

TScreen::TScreen() : TComponent(nullptr) {}

int TScreen::PixelsPerInch() const {
    // A value fixed with SetPixelsPerInch wins. Otherwise the primary screen's logical vertical
    // DPI is used, rounded, and 96 when there is no GUI application or screen.
    if (FPixelsPerInch > 0) return FPixelsPerInch;
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* s = app->primaryScreen()) return static_cast<int>(std::lround(s->logicalDotsPerInchY()));
    return 96;
}

int TScreen::Width() const {
    // The primary screen's full geometry is used; 1024x768 when there is no GUI application or
    // screen.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* s = app->primaryScreen()) return s->geometry().width();
    return 1024;
}

int TScreen::Height() const {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (QScreen* s = app->primaryScreen()) return s->geometry().height();
    return 768;
}

TWinControl* TScreen::ActiveControl() const {
    TForm* f = ActiveForm();
    return f ? f->ActiveControl() : nullptr;
}

int TScreen::FormCount() const {
    return static_cast<int>(LiveForms().size());
}

TForm* TScreen::Forms(int index) const {
    if (index < 0 || index >= FormCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return LiveForms()[static_cast<size_t>(index)];
}

void TScreen::SetActiveForm(TForm* form) {
    TForm* old = FActiveForm.Get();
    if (old == form) return;
    FActiveForm = form;
    // The old form is deactivated before the new one is activated, and a form that cannot dispatch
    // gets no event.
    if (old && old->CanDispatch() && old->OnDeactivate) vclqt::Guarded([old] { old->OnDeactivate(old); });
    if (form && form->CanDispatch() && form->OnActivate) vclqt::Guarded([form] { form->OnActivate(form); });
}

// -------------------------------------------------------------- TApplication

TApplication::TApplication() : TComponent(nullptr) {}

// Qt's own globals may be gone by the time static objects are destroyed, so
// neither widgets nor the Qt application object are touched here: Run
// destroys the forms while Qt is still whole, and components still owned
// here are let go, kept reachable but never destroyed.
TApplication::~TApplication() {
    static auto& abandoned = *new std::vector<TComponent*>;
    // Removing from the end keeps the index valid as the list shrinks.
    while (ComponentCount() > 0) {
        TComponent* c = Components(ComponentCount() - 1);
        RemoveComponent(c);
        abandoned.push_back(c);
    }
}

void TApplication::Initialize(int argc, char** argv) {
    if (QCoreApplication::instance()) return;
    // argv is copied into owned strings whose data pointers QtArgv hands to Qt. With no arguments
    // a fixed name fills argv[0], and a final null ends the array by argv convention. The early
    // return above keeps the store from changing under a live application.
    QtArgStore.clear();
    for (int i = 0; i < argc; ++i)
        QtArgStore.emplace_back(argv[i]);
    if (QtArgStore.empty()) QtArgStore.emplace_back("vqr7480");
    QtArgv.clear();
    for (std::string& s : QtArgStore)
        QtArgv.push_back(s.data());
    QtArgv.push_back(nullptr);
    QtArgc = static_cast<int>(QtArgStore.size());
    OwnQtApp = new QApplication(QtArgc, QtArgv.data());
    vclqt::EnsureApp();
}

void TApplication::SetTitle(const std::string& title) {
    FTitle = title;
    if (QCoreApplication::instance()) QCoreApplication::setApplicationName(vclqt::ToQ(title));
}

void TApplication::Run() {
    vclqt::EnsureApp();
    // Components owned by the application, including every form from CreateForm, are destroyed
    // after the loop while Qt is still whole. Then pending deferred deletes are run.
    if (TForm* main = MainForm(); main && ShowMainForm) main->Show();
    while (!FTerminated)
        HandleMessage();
    DestroyComponents();
    vclqt::FlushDisposedWidgets();
}

void TApplication::Terminate() {
    FTerminated = true;
    // The empty queued call wakes a HandleMessage that is blocked waiting for events, so its loop
    // sees FTerminated.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
}

void TApplication::ProcessMessages() {
    vclqt::EnsureApp();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::HandleMessage() {
    vclqt::EnsureApp();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// Errors while reporting are printed to stderr and not rethrown, so Guarded never throws.
void TApplication::HandleException(const std::exception& e) {
    try {
        if (OnException)
            OnException(this, e);
        else
            ShowException(e);
    } catch (const std::exception& inner) {
        std::fprintf(stderr, "exception while reporting an exception: %s\n", inner.what());
    } catch (...) {
        std::fprintf(stderr, "exception while reporting an exception\n");
    }
}

void TApplication::ShowException(const std::exception& e) {
    std::string msg = e.what();
    // A period is added unless the last byte is at or below '.'. Example: "File not found" gains
    // one, while "Done." and "Stop!" stay as they are.
    if (!msg.empty() && static_cast<unsigned char>(msg.back()) > '.') msg += '.';
    vcl::TBoxRequest r;
    r.Kind = vcl::TBoxKind::Exception;
    r.Text = msg;
    r.Caption = FTitle;
    r.Icon = MB_ICONSTOP;
    r.Buttons = {mrOk};
    r.Parent = Screen->ActiveForm();
    vcl::ShowBox(r);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    // The box is parented to the active form, if there is one.
    return ::MessageBox(Screen->ActiveForm(), text, caption, flags);
}

namespace {
// The screen outlives the application object, whose teardown destroys forms.
TScreen TheScreen;
TApplication TheApplication;
} // namespace

TApplication* Application = &TheApplication;
TScreen* Screen = &TheScreen;
