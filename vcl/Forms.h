#ifndef VQR_VCL_FORMS_H
#define VQR_VCL_FORMS_H
// Forms, the application object and the screen object.
#include "vcl/Controls.h"

#include <exception>
#include <functional>
#include <string>

class QEventLoop;
class TMainMenu;

enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;

enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TForm : public TWinControl {
public:
    // An empty form of the VCL's default size; subclasses build their
    // controls in their constructors. Construct forms with Create<T>(owner)
    // or Application->CreateForm so that OnCreate runs once construction is
    // complete (Show and ShowModal run it too if nobody has).
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);

    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition p) { FPosition = p; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);

    // Width and Height include the window frame; the client area is what the
    // controls see.
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int v) override;
    void SetClientHeight(int v) override;
    void SetParent(TWinControl* parent) override;
    void SetVisible(bool visible) override;

    // The control that has (or gets, once the form is shown) the focus.
    TWinControl* ActiveControl() const;
    void SetActiveControl(TWinControl* control);
    TWinControl* FocusedControl() const { return FFocused.Get(); }

    // The main menu shown in a bar above the client area. The client area
    // keeps its size when a menu comes or goes, and when the bar wraps into
    // more or fewer rows (new items, a new width): the window grows or
    // shrinks instead.
    TMainMenu* Menu() const { return FMenu.Get(); }
    void SetMenu(TMainMenu* menu);
    int ClientOffsetY() const override { return MenuHeight(); }
    void SetBounds(int left, int top, int width, int height) override;

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult r) { FModalResult = r; }
    bool Modal() const { return FModal; }
    bool Active() const;

    void Show();
    void Hide();
    TModalResult ShowModal();
    // On a modal form only sets ModalResult (the modal loop does the rest).
    void Close();
    bool CloseQuery();
    // Destroys the form later, from the event loop.
    void Release();

    // Focus to the next (or previous) control in tab order after current.
    void SelectNext(TWinControl* current, bool forward = true, bool checkTabStop = true);
    void SelectFirst();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnResize;

protected:
    void WndProc(TMessage& message) override;
    void ApplyBounds() override;
    virtual void DoClose(TCloseAction& action);

private:
    friend class TWinControl;
    friend class TScreen;
    friend class TFormFocus;
    void FocusControl(TWinControl* control);
    void SetFocusedControl(TWinControl* control);
    void FocusOnShow();
    void CloseModal();
    void DoCreateOnce();
    void ApplyWindowFlags();
    void PlaceOnShow();
    int FrameWidth() const;
    int CaptionHeight() const;
    int MenuHeight() const;
    // Places the bar and, when its height changed, the client area's controls.
    void PlaceMenuBar();
    void MenuBarChanged();
    bool TopLevel() const { return Parent() == nullptr; }

    std::string FCaption;
    TPosition FPosition = poDesigned;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TComponentRef<TWinControl> FActiveControl;
    TComponentRef<TWinControl> FFocused;
    TComponentRef<TMainMenu> FMenu;
    int FPlacedMenuHeight = 0;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FCreated = false;
    bool FDestroyFired = false;
};

class TScreen : public TComponent {
public:
    TScreen();
    // Pixels per logical inch of the display; a test may fix it (0 restores).
    int PixelsPerInch() const;
    void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }
    int Width() const;
    int Height() const;
    TForm* ActiveForm() const { return FActiveForm.Get(); }
    TWinControl* ActiveControl() const;
    int FormCount() const;
    TForm* Forms(int index) const;

private:
    friend class TForm;
    friend class TApplication;
    // Makes form the active one and fires its OnActivate when it was not.
    void SetActiveForm(TForm* form);
    int FPixelsPerInch = 0;
    TComponentRef<TForm> FActiveForm;
};

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Creates the Qt application object; argv is kept for ParamStr.
    void Initialize(int argc = 0, char** argv = nullptr);
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title);
    TForm* MainForm() const { return FMainForm.Get(); }

    // ref is set before the form's constructor body runs, so code called
    // from it can already reach the form through ref. The first form
    // created this way becomes the main form.
    template <class T> void CreateForm(T*& ref) {
        void* mem = ::operator new(sizeof(T));
        ref = static_cast<T*>(mem);
        T* form = nullptr;
        try {
            form = new (mem) T(this);
        } catch (...) {
            ::operator delete(mem);
            ref = nullptr;
            throw;
        }
        if (!FMainForm) FMainForm = form;
        form->AfterConstruction();
    }

    // Shows the main form and runs the message loop until Terminate; the
    // application's forms are destroyed when it returns.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    void ProcessMessages();
    // Waits for and handles one batch of messages.
    void HandleMessage();

    void HandleException(const std::exception& e);
    void ShowException(const std::exception& e);
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);

    bool ShowMainForm = true;
    std::function<void(TObject* Sender, const std::exception& E)> OnException;

private:
    std::string FTitle;
    TComponentRef<TForm> FMainForm;
    bool FTerminated = false;
};

extern TApplication* Application;
extern TScreen* Screen;

// ----------------------------------------------------------------- TScrollBox

class QScrollBar;
class TScrollBox;

enum TScrollBarKind { sbHorizontal, sbVertical };

// One scroll bar of a scroll box. Position is the pixel offset of the view
// into the scrolled area; children keep their Left and Top in that area.
class TControlScrollBar {
public:
    TScrollBarKind Kind() const { return FKind; }
    int Position() const;
    // Clamped to 0 .. Range - client extent.
    void SetPosition(int pos);
    // With AutoScroll the extent of the visible children; otherwise as set.
    int Range() const;
    void SetRange(int range);
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    int Increment() const { return FIncrement; }
    void SetIncrement(int v);
    // Whether the bar is shown now (there is something to scroll).
    bool IsScrollBarVisible() const;

private:
    friend class TScrollBox;
    friend class TScrollBoxFilter;
    TControlScrollBar(TScrollBox* box, TScrollBarKind kind) : FBox(box), FKind(kind) {}
    TScrollBox* FBox;
    TScrollBarKind FKind;
    int FRange = 0;
    int FPosition = 0;
    int FIncrement = 8;
    bool FVisible = true;
    bool FShown = false;
};

class TScrollBox : public TWinControl {
public:
    explicit TScrollBox(TComponent* AOwner);
    ~TScrollBox() override;

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    // bsSingle (a sunken frame) or bsNone.
    void SetBorderStyle(TFormBorderStyle style);
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool v);
    TControlScrollBar* HorzScrollBar() { return &FHorz; }
    TControlScrollBar* VertScrollBar() { return &FVert; }
    // Scrolls so that the control (a child) is in view.
    void ScrollInView(TControl* control);

    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetBounds(int left, int top, int width, int height) override;

protected:
    QWidget* ClientWidget() const override;

private:
    friend class TControlScrollBar;
    friend class TScrollBoxFilter;
    int Border() const { return FBorderStyle == bsNone ? 0 : 2; }
    // The scrolled area's extent from the visible unaligned children.
    int AutoRange(TScrollBarKind kind) const;
    int ClientExtent(TScrollBarKind kind) const;
    // Recomputes ranges, shows or hides the bars, clamps the positions and
    // places viewport, content and bars.
    void UpdateScrollBars();
    void ScrollChanged();
    QWidget* FViewport;
    QWidget* FContent;
    QScrollBar* FHBar;
    QScrollBar* FVBar;
    QObject* FFilter;
    TControlScrollBar FHorz{this, sbHorizontal};
    TControlScrollBar FVert{this, sbVertical};
    TFormBorderStyle FBorderStyle = bsSingle;
    bool FAutoScroll = true;
    bool FUpdating = false;
};

#endif // VQR_VCL_FORMS_H
