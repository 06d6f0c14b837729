#ifndef VQR_VCL_CONTROLS_H
#define VQR_VCL_CONTROLS_H
// Visual control bases. Every control keeps its property values itself and
// forwards them to its Qt widget, so the order of assignments never matters.
// Geometry is absolute, in pixels, relative to the parent's client area.
#include "vcl/Classes.h"
#include "vcl/Graphics.h"
#include "vcl/WinApi.h"

#include <string>
#include <vector>

class QWidget;
class QObject;
class TWinControl;
class TForm;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// Keys and mouse buttons held during a mouse event.
enum TShiftStateFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
};
using TShiftState = unsigned;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Key is the virtual-key code (VK_F3 is 114); a handler may set it to 0 to
// swallow the key. Shift holds ssShift, ssAlt and ssCtrl as pressed.
using TKeyEvent = std::function<void(TObject* Sender, unsigned short& Key, TShiftState Shift)>;

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    virtual void SetClientWidth(int v) { SetWidth(v); }
    virtual void SetClientHeight(int v) { SetHeight(v); }

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible here and in every parent.
    bool Showing() const;

    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool enabled);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);

    TFont* Font() { return &FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool v);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool v);

    void BringToFront();
    void SendToBack();
    void Invalidate();
    void Repaint();
    void Refresh() { Repaint(); }
    void Update();

    // Runs OnClick as a user click would.
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    // The native widget; for tests and for the display edge only.
    QWidget* Widget() const { return FWidget; }

    // False once this control or a container of it is being destroyed.
    bool CanDispatch() const;

protected:
    TControl(TComponent* AOwner, QWidget* widget);

    // Applies the geometry to the widget; forms override it for frames.
    virtual void ApplyBounds();
    virtual void ApplyFont();
    virtual void ApplyColor();
    void ApplyVisible();
    // Width and height the control takes from its content (labels); the
    // base keeps what it has.
    virtual void AdjustSize() {}
    void RequestParentAlign();
    // Called for mouse clicks on widgets without a click signal of their own.
    virtual bool ClickFromMouse() const { return true; }
    // Stops Qt signals from reaching this object; the first step of teardown.
    void DetachWidget();
    QObject* Bridge() const { return FBridge; }
    void SetFontFromParent(const TFont& font);
    // The class's default colour: kept without touching the widget's palette.
    void InitColor(TColor color) { FColor = color; }

    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;

private:
    friend class TWinControl;
    friend class TForm;
    friend class TControlBridge;
    QWidget* FWidget = nullptr;
    QObject* FBridge = nullptr;
    TWinControl* FParent = nullptr;
    bool FVisible = true;
    bool FEnabled = true;
    TAlign FAlign = alNone;
    TFont FFont;
    bool FParentFont = true;
    bool FFontFromParent = false;
    TColor FColor = clBtnFace;
    std::string FHint;
    bool FShowHint = false;
};

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const;

    void SetFocus();
    bool Focused() const;
    bool CanFocus() const;
    int TabOrder() const;
    void SetTabOrder(int order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v);

    // Lays out aligned children in the client area.
    void Realign();
    // Client area available to aligned children, in this control's coordinates.
    virtual TRect AlignClientRect() const;
    // Where the client area starts inside the widget (below a form's menu bar).
    virtual int ClientOffsetY() const { return 0; }

    // Synchronous and posted window messages; a posted message to a control
    // destroyed in the meantime is dropped.
    intptr_t Perform(unsigned msg, intptr_t wParam = 0, intptr_t lParam = 0);
    void PostMessage(unsigned msg, intptr_t wParam = 0, intptr_t lParam = 0);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // Children in tab order.
    std::vector<TWinControl*> TabList() const { return FTabList; }

protected:
    TWinControl(TComponent* AOwner, QWidget* widget);
    // The widget the children's widgets go into (a scroll box's scrolled area).
    virtual QWidget* ClientWidget() const { return Widget(); }
    virtual void WndProc(TMessage& message);
    // Focus moved into (true) or out of (false) this control; fires OnEnter/OnExit.
    virtual void DoEnter();
    virtual void DoExit();
    void ApplyFont() override;

private:
    friend class TControl;
    friend class TForm;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    bool FTabStop = false;
    bool FAligning = false;
};

// The form a control sits on (the innermost one), or null.
TForm* GetParentForm(const TControl* control);

#endif // VQR_VCL_CONTROLS_H
