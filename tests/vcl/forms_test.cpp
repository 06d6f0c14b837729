// Forms, modal loops, the application object, posted messages and the
// exception boundary.
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/VclTesting.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

using vcl::testing::BoxRecorder;
using vcl::testing::ModalDriver;

namespace {

// A form that logs its events in order.
class LoggingForm : public TForm {
public:
    // The handlers are assigned in the constructor; OnCreate still fires, because Create<> runs it
    // afterwards. AllowClose is OnCloseQuery's answer, and FreeOnClose makes OnClose request
    // caFree.
    explicit LoggingForm(TComponent* owner) : TForm(owner) {
        OnCreate = [this](TObject*) { Log.push_back("create"); };
        OnShow = [this](TObject*) { Log.push_back("show"); };
        OnActivate = [this](TObject*) { Log.push_back("activate"); };
        OnCloseQuery = [this](TObject*, bool& canClose) {
            Log.push_back("closequery");
            canClose = AllowClose;
        };
        OnClose = [this](TObject*, TCloseAction& action) {
            Log.push_back("close");
            if (FreeOnClose) action = caFree;
        };
        OnDestroy = [this](TObject*) { Log.push_back("destroy"); };
    }
    // Returns how many times an event name appears in Log, so tests can check that a handler ran
    // exactly once.
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(Log.begin(), Log.end(), what));
    }
    std::vector<std::string> Log;
    bool AllowClose = true;
    bool FreeOnClose = false;
};

// Lets std::unique_ptr release forms with Free() instead of plain delete.
struct FormDeleter {
    void operator()(TForm* f) const { f->Free(); }
};
using FormPtr = std::unique_ptr<TForm, FormDeleter>;

// Every test starts with the same application title. A BoxRecorder is in place for the test's
// lifetime, so boxes a test raises are recorded.
class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { Application->SetTitle("VQR-7480-52P"); }
    BoxRecorder Boxes;
};

// OnCreate sees the value the constructor body set, so it runs only after construction completes.
// It is reset to -1 to prove that ShowModal does not run it again.
TEST_F(FormsTest, OnCreateRunsOnceAfterConstruction) {
    struct Probe : TForm {
        explicit Probe(TComponent* o) : TForm(o) {
            Member = 7;
            OnCreate = [this](TObject*) { SeenInCreate = Member; };
        }
        int Member = 0;
        int SeenInCreate = -1;
    };
    auto* f = Create<Probe>(Application);
    EXPECT_EQ(f->SeenInCreate, 7);
    f->SeenInCreate = -1;
    ModalDriver driver;
    // The ModalDriver step runs while the form's modal loop is up. Setting a modal result is what
    // ends that loop.
    driver.Then([](TForm* form) { form->SetModalResult(mrOk); });
    f->ShowModal();
    EXPECT_EQ(f->SeenInCreate, -1) << "OnCreate ran again on ShowModal";
    f->Free();
}

TEST_F(FormsTest, CreateFormSetsReferenceBeforeConstructorBody) {
    struct Main : TForm {
        // Ref() returns a reference to a static pointer, so CreateForm can write the new form into
        // it. The constructor then compares that pointer with this.
        static Main*& Ref() {
            static Main* ref = nullptr;
            return ref;
        }
        explicit Main(TComponent* o) : TForm(o) { RefWasSelf = Ref() == this; }
        bool RefWasSelf = false;
    };
    Application->CreateForm(Main::Ref());
    ASSERT_NE(Main::Ref(), nullptr);
    EXPECT_TRUE(Main::Ref()->RefWasSelf);
    EXPECT_EQ(Main::Ref()->Owner(), Application);
    Main::Ref()->Free();
}

TEST_F(FormsTest, ButtonModalResultEndsModalLoopAfterCloseHandling) {
    FormPtr holder(Create<LoggingForm>(Application));
    auto* f = static_cast<LoggingForm*>(holder.get());
    auto* ok = new TButton(f);
    ok->SetParent(f);
    ok->SetModalResult(mrOk);
    ModalDriver driver;
    // Clicking the Qt button goes through the button's ModalResult. That makes ShowModal return
    // mrOk, with OnCloseQuery and OnClose each run once.
    driver.Then([ok](TForm*) { static_cast<QPushButton*>(ok->Widget())->click(); });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(f->Count("closequery"), 1);
    EXPECT_EQ(f->Count("close"), 1);
    EXPECT_FALSE(f->Visible());
    EXPECT_FALSE(f->Modal());
}

TEST_F(FormsTest, CloseOnModalFormOnlySetsModalResult) {
    FormPtr holder(Create<LoggingForm>(Application));
    auto* f = static_cast<LoggingForm*>(holder.get());
    ModalDriver driver;
    int closesInsideScript = -1;
    int closesAfterNestedPump = -1;
    driver.Then([&](TForm*) {
        // On a modal form, Close only sets ModalResult to mrCancel. The handler counts taken right
        // after, and again after a nested pump, must both be 0. The close handling runs once, when
        // the modal loop ends.
        f->Close();
        closesInsideScript = f->Count("closequery") + f->Count("close");
        EXPECT_EQ(f->ModalResult(), mrCancel);
        // A nested message pump must not run the close handling either.
        Application->ProcessMessages();
        closesAfterNestedPump = f->Count("closequery") + f->Count("close");
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(closesInsideScript, 0);
    EXPECT_EQ(closesAfterNestedPump, 0);
    EXPECT_EQ(f->Count("closequery"), 1);
    EXPECT_EQ(f->Count("close"), 1);
}

TEST_F(FormsTest, CloseQueryVetoKeepsModalFormOpen) {
    FormPtr holder(Create<LoggingForm>(Application));
    auto* f = static_cast<LoggingForm*>(holder.get());
    f->AllowClose = false;
    ModalDriver driver;
    TModalResult afterVeto = -1;
    driver.Then([&](TForm*) {
        // Setting mrOk makes the loop run OnCloseQuery, which vetoes the close and resets
        // ModalResult to mrNone. The posted call runs after that, records mrNone, then allows the
        // close and asks for mrYes. That gives 2 close queries and 1 close.
        f->SetModalResult(mrOk);
        PostCall(f, [&] {
            afterVeto = f->ModalResult();
            f->AllowClose = true;
            f->SetModalResult(mrYes);
        });
    });
    EXPECT_EQ(f->ShowModal(), mrYes);
    EXPECT_EQ(afterVeto, mrNone);
    EXPECT_EQ(f->Count("closequery"), 2);
    EXPECT_EQ(f->Count("close"), 1);
}

TEST_F(FormsTest, CaFreeOnModalFormReleasesItLater) {
    // Not held in a FormPtr, because caFree makes the form free itself.
    auto* f = Create<LoggingForm>(Application);
    f->FreeOnClose = true;
    TComponentRef<TForm> ref = f;
    ModalDriver driver;
    driver.Then([](TForm* form) { form->SetModalResult(mrOk); });
    EXPECT_EQ(f->ShowModal(), mrOk);
    // With caFree the form is still alive when ShowModal returns. It is released later from the
    // event loop, which WaitUntil waits for.
    EXPECT_TRUE(ref) << "freed inside the modal loop";
    EXPECT_TRUE(vcl::WaitUntil([&] { return !ref; }));
}

TEST_F(FormsTest, OnActivateFiresOncePerShowModal) {
    FormPtr holder(Create<LoggingForm>(Application));
    auto* f = static_cast<LoggingForm*>(holder.get());
    QWidget other;
    ModalDriver driver;
    // The script sends activation to another window and back before ending the loop. The same
    // script runs for both ShowModal calls, and each call must add exactly one activate and one
    // show.
    auto script = [&](TForm* form) {
        // Activation going to another window and back is no new activation.
        other.show();
        other.activateWindow();
        Application->ProcessMessages();
        form->Widget()->activateWindow();
        Application->ProcessMessages();
        other.hide();
        form->SetModalResult(mrOk);
    };
    driver.Then(script).Then(script);
    f->ShowModal();
    EXPECT_EQ(f->Count("activate"), 1);
    f->ShowModal();
    EXPECT_EQ(f->Count("activate"), 2);
    EXPECT_EQ(f->Count("show"), 2);
}

TEST_F(FormsTest, PreviousFormIsActivatedAgainAfterModal) {
    FormPtr mainHolder(Create<LoggingForm>(Application));
    auto* main = static_cast<LoggingForm*>(mainHolder.get());
    main->Show();
    EXPECT_EQ(Screen->ActiveForm(), main);
    EXPECT_EQ(main->Count("activate"), 1);
    FormPtr dialog(Create<TForm>(Application));
    ModalDriver driver;
    TForm* activeDuringModal = nullptr;
    driver.Then([&](TForm* f) {
        // During the modal loop the dialog is Screen's active form. Afterwards main is active
        // again and gets a second OnActivate.
        activeDuringModal = Screen->ActiveForm();
        f->SetModalResult(mrOk);
    });
    dialog->ShowModal();
    EXPECT_EQ(activeDuringModal, dialog.get());
    EXPECT_EQ(Screen->ActiveForm(), main);
    EXPECT_EQ(main->Count("activate"), 2);
    main->Hide();
}

TEST_F(FormsTest, ShowModalOfVisibleFormRaises) {
    FormPtr f(Create<TForm>(Application));
    f->Show();
    // ShowModal refuses a form that is already visible.
    EXPECT_THROW(f->ShowModal(), EInvalidOperation);
    f->Hide();
}

TEST_F(FormsTest, NestedModalFormsUnwindInOrder) {
    FormPtr outer(Create<TForm>(Application));
    FormPtr inner(Create<TForm>(Application));
    ModalDriver driver;
    TModalResult innerResult = mrNone;
    driver
        .Then([&](TForm*) {
            // Ending the outer form while the inner one runs waits for the inner loop.
            innerResult = inner->ShowModal();
        })
        .Then([&](TForm* f) {
            // The second step runs on the inner form. Outer's result is set first, but outer's
            // ShowModal cannot return until the inner loop has returned mrNo.
            outer->SetModalResult(mrYes);
            f->SetModalResult(mrNo);
        });
    EXPECT_EQ(outer->ShowModal(), mrYes);
    EXPECT_EQ(innerResult, mrNo);
}

TEST_F(FormsTest, OnDestroyRunsWhenFreedOrDestroyedByOwner) {
    std::vector<std::string> log;
    auto* f = Create<LoggingForm>(Application);
    // This replaces LoggingForm's own OnDestroy. The log shows that both Free and deleting the
    // owner run the handler, in that order.
    f->OnDestroy = [&](TObject*) { log.push_back("freed"); };
    f->Free();
    auto* owner = new TComponent(nullptr);
    auto* owned = Create<LoggingForm>(owner);
    owned->OnDestroy = [&](TObject*) { log.push_back("owner"); };
    delete owner;
    EXPECT_EQ(log, (std::vector<std::string>{"freed", "owner"}));
}

// From BeforeDestruction on, the form and everything it owns get nothing:
// no posted call, timer tick or input event, even if its OnDestroy runs the
// event loop; what it does not own still gets its posted calls.
TEST_F(FormsTest, NothingReachesADestroyingFormOrWhatItOwns) {
    auto* f = Create<TForm>(Application);
    f->Show();
    auto* button = new TButton(f);
    button->SetParent(f);
    auto* timer = new TTimer(f);
    // Has no owner, so it is not part of f's destruction. The test deletes it itself at the end.
    auto* other = new TButton(nullptr);
    std::vector<std::string> reached;
    button->OnClick = [&](TObject*) { reached.push_back("click"); };
    timer->OnTimer = [&](TObject*) { reached.push_back("tick"); };
    PostCall(f, [&] { reached.push_back("posted to form"); });
    PostCall(button, [&] { reached.push_back("posted to button"); });
    bool otherRan = false;
    PostCall(other, [&] { otherRan = true; });
    f->OnDestroy = [&](TObject*) {
        // Inside OnDestroy the form and every component it owns report Destroying. The unowned
        // button does not.
        EXPECT_TRUE(f->Destroying());
        EXPECT_TRUE(button->Destroying());
        EXPECT_TRUE(timer->Destroying());
        EXPECT_FALSE(other->Destroying());
        // This pump could deliver the posted calls to f and the button; they must be dropped. The
        // timer must refuse to fire, and the click must reach no handler.
        Application->ProcessMessages();
        EXPECT_FALSE(vcl::FireTimer(timer));
        vcl::testing::ClickControl(button);
    };
    f->Free();
    // The unowned button's posted call must still have run by the time Free returns.
    EXPECT_TRUE(otherRan);
    EXPECT_EQ(reached, std::vector<std::string>{});
    delete other;
}

TEST_F(FormsTest, ClientSizeAndFrame) {
    FormPtr f(Create<TForm>(Application));
    // A new form is 320x240 overall.
    EXPECT_EQ(f->Width(), 320);
    EXPECT_EQ(f->Height(), 240);
    f->SetClientWidth(396);
    f->SetClientHeight(24);
    EXPECT_EQ(f->ClientWidth(), 396);
    EXPECT_EQ(f->ClientHeight(), 24);
    f->SetBorderStyle(bsSingle);
    // Changing the border style keeps the client size and recomputes the outer size around it.
    EXPECT_EQ(f->ClientWidth(), 396) << "changing the frame keeps the client area";
    EXPECT_EQ(f->ClientHeight(), 24);
    f->SetBorderStyle(bsNone);
    // With no border the outer size equals the 396x24 client area.
    EXPECT_EQ(f->Width(), 396);
    EXPECT_EQ(f->Height(), 24);
}

TEST_F(FormsTest, FormEmbeddedInAnotherFormIsAChildArea) {
    FormPtr host(Create<TForm>(Application));
    auto* view = Create<LoggingForm>(host.get());
    view->SetBorderStyle(bsNone);
    view->SetBounds(0, 0, 120, 80);
    view->SetAlign(alTop);
    // Parenting a form to another form makes its widget a child area instead of a top-level
    // window. alTop then stretches it to the host's client width and keeps its height of 80.
    view->SetParent(host.get());
    view->Show();
    host->Show();
    EXPECT_EQ(view->Widget()->parentWidget(), host->Widget());
    EXPECT_FALSE(view->Widget()->isWindow());
    EXPECT_TRUE(view->Widget()->isVisible());
    EXPECT_EQ(view->Width(), host->ClientWidth());
    EXPECT_EQ(view->Widget()->geometry(), QRect(0, 0, host->ClientWidth(), 80));
    EXPECT_EQ(view->Count("show"), 1);
    auto* edit = new TEdit(view);
    edit->SetParent(view);
    edit->SetFocus();
    // ActiveControl is tracked by the host, the form of the window, not by the embedded form that
    // owns the edit.
    EXPECT_EQ(host->ActiveControl(), edit) << "focus belongs to the window's form";
    host->Hide();
}

TEST_F(FormsTest, ScreenCentrePosition) {
    FormPtr f(Create<TForm>(Application));
    f->SetPosition(poScreenCenter);
    f->Show();
    // Integer centring: for example a 1024-wide screen and a 320-wide form give (1024-320)/2 =
    // 352.
    EXPECT_EQ(f->Left(), (Screen->Width() - f->Width()) / 2);
    EXPECT_EQ(f->Top(), (Screen->Height() - f->Height()) / 2);
    f->Hide();
}

// ------------------------------------------------------------ posted calls

class PostTarget : public TForm {
public:
    // Log points to a vector owned by the test and is not freed here.
    explicit PostTarget(TComponent* o, std::vector<intptr_t>* log) : TForm(o), Log(log) {}
    std::vector<intptr_t>* Log;

protected:
    // Records the WParam of the test's own message number, then passes every message on to the
    // base WndProc so normal handling continues.
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_APP + 1234) Log->push_back(m.WParam);
        TForm::WndProc(m);
    }
};

TEST_F(FormsTest, PostedMessageRunsLaterAndIsDroppedForDestroyedTarget) {
    std::vector<intptr_t> log;
    auto* live = Create<PostTarget>(Application, &log);
    auto* doomed = Create<PostTarget>(Application, &log);
    live->PostMessage(WM_APP + 1234, 1);
    doomed->PostMessage(WM_APP + 1234, 2);
    // PostMessage only queues, so nothing is logged before the event loop runs.
    EXPECT_TRUE(log.empty()) << "posted message ran at once";
    doomed->Free();
    bool marker = false;
    // The marker is posted after both messages. Once it has run, both have had their turn, and
    // only the live target's 1 must be in the log.
    PostCall(nullptr, [&] { marker = true; });
    ASSERT_TRUE(vcl::WaitUntil([&] { return marker; }));
    EXPECT_EQ(log, std::vector<intptr_t>{1});
    live->Free();
}

TEST_F(FormsTest, PostedNextControlMessageMovesFocus) {
    FormPtr f(Create<TForm>(Application));
    auto* a = new TEdit(f.get());
    a->SetParent(f.get());
    auto* b = new TEdit(f.get());
    b->SetParent(f.get());
    b->SetTop(30);
    f->Show();
    a->SetFocus();
    // WParam 0 and LParam 0 ask for the next control in tab order. The move is posted, so a keeps
    // the focus until the loop runs.
    f->PostMessage(WM_NEXTDLGCTL, 0, 0);
    EXPECT_TRUE(a->Focused());
    ASSERT_TRUE(vcl::WaitUntil([&] { return b->Focused(); }));
    f->Hide();
}

TEST_F(FormsTest, PostedNextControlMessageWithAControlUsesOnlyOneStillOnTheForm) {
    struct Case {
        const char* name;
        bool freeTarget;
        bool otherForm;
        bool focused;
    };
    const Case cases[] = {
        {"live control", false, false, true},
        {"control freed before the message runs", true, false, false},
        {"control on another form", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormPtr f(Create<TForm>(Application));
        FormPtr other(Create<TForm>(Application));
        auto* a = new TEdit(f.get());
        a->SetParent(f.get());
        TWinControl* host = c.otherForm ? other.get() : f.get();
        // b is a TComponentRef, so after Free it tests false instead of dangling.
        TComponentRef<TEdit> b = new TEdit(host);
        b->SetParent(host);
        b->SetTop(30);
        f->Show();
        if (c.otherForm) other->Show();
        a->SetFocus();
        // A nonzero LParam marks WParam as a specific control to focus. It is honoured only if
        // that control still exists and sits on this form.
        f->PostMessage(WM_NEXTDLGCTL, reinterpret_cast<intptr_t>(b.Get()), 1);
        if (c.freeTarget) b->Free();
        bool done = false;
        PostCall(nullptr, [&] { done = true; });
        ASSERT_TRUE(vcl::WaitUntil([&] { return done; }));
        // The && b part stops a freed control from counting as focused when b.Get() is null.
        EXPECT_EQ(f->ActiveControl() == b.Get() && b, c.focused);
        if (!c.focused) {
            EXPECT_EQ(f->ActiveControl(), a);
        }
        other->Hide();
        f->Hide();
    }
}

// ------------------------------------------------ handlers that free the form

TEST(HandlerFreesForm, FormFreedFromItsOwnInputGoesAwayCleanly) {
    using Fire = std::function<void()>;
    // Each arm puts a control on the form and wires its handler to freeForm. It returns the input
    // that triggers that handler.
    struct Case {
        const char* name;
        // Puts a control on form whose handler runs freeForm; returns the input that fires it.
        std::function<Fire(TForm* form, Fire freeForm)> arm;
    };
    const Case cases[] = {
        {"panel click",
         [](TForm* f, Fire freeForm) {
             auto* p = new TPanel(f);
             p->SetParent(f);
             p->OnClick = [freeForm](TObject*) { freeForm(); };
             // A synthetic mouse click on the panel fires OnClick.
             return Fire([p] { vcl::testing::ClickControl(p); });
         }},
        {"double click",
         [](TForm* f, Fire freeForm) {
             auto* p = new TPanel(f);
             p->SetParent(f);
             p->OnDblClick = [freeForm](TObject*) { freeForm(); };
             return Fire([p] { vcl::testing::DoubleClickControl(p); });
         }},
        {"enter key",
         [](TForm* f, Fire freeForm) {
             auto* b = new TButton(f);
             b->SetParent(f);
             // As the default button, it is clicked by Return sent to the form's widget.
             b->SetDefault(true);
             b->OnClick = [freeForm](TObject*) { freeForm(); };
             QWidget* w = f->Widget();
             return Fire([w] { vcl::testing::SendKey(w, Qt::Key_Return); });
         }},
        {"list view selection",
         [](TForm* f, Fire freeForm) {
             auto* lv = new TListView(f);
             lv->SetParent(f);
             lv->SetViewStyle(vsReport);
             lv->SetRowSelect(true);
             // A column and one item are needed so that row 0 exists for the click to select.
             lv->Columns()->Add()->SetCaption("VID");
             lv->Items()->Add()->SetCaption("1");
             lv->OnSelectItem = [freeForm](TObject*, TListItem*, bool) { freeForm(); };
             return Fire([lv] { vcl::testing::ClickListItem(lv, 0); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TComponentRef<TForm> form = Create<TForm>(Application);
        // The form is captured by TComponentRef and checked with Get(), so a second call after the
        // form is gone does nothing.
        Fire fire = c.arm(form.Get(), [form] {
            if (TForm* f = form.Get()) f->Free();
        });
        form->Show();
        // QPointer goes null when Qt deletes the widget. That happens after the handler returns,
        // not during Free.
        QPointer<QWidget> window = form->Widget();
        fire();
        EXPECT_FALSE(form) << "the handler freed the form";
        EXPECT_TRUE(vcl::WaitUntil([&] { return window.isNull(); })) << "the window is deleted afterwards";
    }
}

// --------------------------------------------------------- exception boundary

TEST(ExceptionBoundary, EveryDispatchPathShowsTheExceptionBox) {
    using namespace vcl::testing;
    Application->SetTitle("VQR-7480-52P");
    FormPtr f(Create<TForm>(Application));
    // The client height of 400 keeps the button placed at y 300 inside the form.
    f->SetClientHeight(400);
    auto* b = new TButton(f.get());
    b->SetParent(f.get());
    b->SetTop(300);
    b->SetDefault(true);
    b->OnClick = [](TObject*) { throw Exception("Button failed"); };
    auto* t = new TTimer(f.get());
    t->OnTimer = [](TObject*) { throw EConvertError("Timer failed."); };
    auto* panel = new TPanel(f.get());
    panel->SetParent(f.get());
    panel->OnClick = [](TObject*) { throw Exception("Panel click failed"); };
    panel->OnDblClick = [](TObject*) { throw Exception("Double click failed"); };
    auto* e1 = new TEdit(f.get());
    e1->SetParent(f.get());
    e1->SetTop(50);
    auto* e2 = new TEdit(f.get());
    e2->SetParent(f.get());
    e2->SetTop(80);
    auto* lv = new TListView(f.get());
    lv->SetParent(f.get());
    lv->SetBounds(0, 120, 200, 100);
    lv->SetViewStyle(vsReport);
    lv->Columns()->Add()->SetCaption("VID");
    lv->Items()->Add()->SetCaption("1");
    lv->OnSelectItem = [](TObject*, TListItem*, bool) { throw Exception("Selection failed"); };
    f->Show();
    // Builds a handler that throws an Exception with the given text. The OnEnter, OnExit and
    // typing cases install one only for their own step.
    auto fail = [](const char* what) { return [what](TObject*) { throw Exception(what); }; };
    struct Case {
        const char* name;
        std::function<void()> fire;
        std::string shown;
    };
    bool posted = false;
    std::vector<Case> cases = {
        {"signal", [&] { static_cast<QPushButton*>(b->Widget())->click(); }, "Button failed."},
        {"timer", [&] { vcl::FireTimer(t); }, "Timer failed."},
        {"posted call",
         [&] {
             // A std::runtime_error also reaches the box. posted is set before the throw so
             // WaitUntil can stop.
             PostCall(f.get(), [&] {
                 posted = true;
                 throw std::runtime_error("Posted failed");
             });
             vcl::WaitUntil([&] { return posted; });
         },
         "Posted failed."},
        {"mouse click", [&] { ClickControl(panel); }, "Panel click failed."},
        {"double click", [&] { DoubleClickControl(panel); }, "Double click failed."},
        {"enter key", [&] { SendKey(f->Widget(), Qt::Key_Return); }, "Button failed."},
        {"OnEnter",
         [&] {
             // e1 is focused first so that focusing e2 is a real move that fires e2's OnEnter.
             e1->SetFocus();
             e2->OnEnter = fail("Enter failed");
             e2->SetFocus();
             e2->OnEnter = nullptr;
         },
         "Enter failed."},
        {"OnExit",
         [&] {
             e1->SetFocus();
             e1->OnExit = fail("Exit failed");
             e2->SetFocus();
             e1->OnExit = nullptr;
         },
         "Exit failed."},
        {"list view selection", [&] { ClickListItem(lv, 0); }, "Selection failed."},
        {"typing",
         [&] {
             e1->OnChange = fail("Typing failed");
             TypeText(e1, "x");
             e1->OnChange = nullptr;
         },
         "Typing failed."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder per case means each dispatch path must produce exactly one box of its
        // own.
        BoxRecorder boxes;
        // Shown texts end with a period added to messages lacking one: "Button failed" becomes
        // "Button failed.", while "Timer failed." stays unchanged.
        boxes.Expect(c.shown);
        c.fire();
        ASSERT_EQ(boxes.Seen.size(), 1u);
        EXPECT_EQ(boxes.Seen[0].Kind, vcl::TBoxKind::Exception);
        EXPECT_EQ(boxes.Seen[0].Caption, "VQR-7480-52P");
        // Exception boxes use the stop icon and the application title.
        EXPECT_EQ(boxes.Seen[0].Icon, MB_ICONSTOP);
    }
}

TEST(ExceptionBoundary, OnExceptionReplacesTheBox) {
    std::string seen;
    // With OnException set, HandleException passes the exception to it. The handler is cleared
    // afterwards so later tests get the default handling.
    Application->OnException = [&](TObject*, const std::exception& e) { seen = e.what(); };
    Application->HandleException(Exception("quiet"));
    Application->OnException = nullptr;
    EXPECT_EQ(seen, "quiet");
}

// -------------------------------------------------------------- message boxes

TEST(MessageBoxes, ButtonsFollowFlagsAndAnswersComeBack) {
    Application->SetTitle("VQR-7480-52P");
    struct Case {
        unsigned flags;
        std::vector<int> buttons;
        int answer;
        int defaultButton;
    };
    const Case cases[] = {
        {MB_OK, {IDOK}, IDOK, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, {IDOK, IDCANCEL}, IDCANCEL, IDOK},
        {MB_YESNO | MB_ICONWARNING, {IDYES, IDNO}, IDYES, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, IDNO, IDNO},
        {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL, IDYES},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY, IDRETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        BoxRecorder boxes;
        // The recorder checks the text and answers with c.answer, which MessageBox must return
        // unchanged.
        boxes.Expect("Get data not complete", c.answer);
        EXPECT_EQ(Application->MessageBox("Get data not complete", "Caption", c.flags), c.answer);
        ASSERT_EQ(boxes.Seen.size(), 1u);
        EXPECT_EQ(boxes.Seen[0].Buttons, c.buttons);
        // The first button is the default unless MB_DEFBUTTON2 picks the second.
        EXPECT_EQ(boxes.Seen[0].DefaultButton, c.defaultButton);
        // The icon is whatever icon bits the flags carry, which is 0 when there are none.
        EXPECT_EQ(boxes.Seen[0].Icon, c.flags & MB_ICONMASK);
        EXPECT_EQ(boxes.Seen[0].Caption, "Caption");
    }
}

TEST(MessageBoxes, MessageDlgCaptionsAndButtons) {
    Application->SetTitle("VQR-7480-52P");
    struct Case {
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        const char* caption;
        std::vector<int> offered;
        int answer;
        // OK first, else Yes, else Retry, else the first button.
        int defaultButton;
    };
    // The caption comes from the dialog type, and mtCustom uses the application title. In the
    // mixed cases OK beats Yes even when listed last, Retry beats Abort, and Abort/Ignore falls
    // back to the first button.
    const Case cases[] = {
        {mtConfirmation, TMsgDlgButtons() << mbYes << mbNo, "Confirm", {mrYes, mrNo}, mrNo, mrYes},
        {mtWarning, mbOKCancel, "Warning", {mrOk, mrCancel}, mrOk, mrOk},
        {mtError, TMsgDlgButtons{mbOK}, "Error", {mrOk}, mrOk, mrOk},
        {mtInformation, mbYesNoCancel, "Information", {mrYes, mrNo, mrCancel}, mrCancel, mrYes},
        {mtCustom, TMsgDlgButtons{mbOK}, "VQR-7480-52P", {mrOk}, mrOk, mrOk},
        {mtConfirmation,
         TMsgDlgButtons() << mbYes << mbNo << mbOK,
         "Confirm",
         {mrYes, mrNo, mrOk},
         mrNo,
         mrOk},
        {mtError,
         TMsgDlgButtons() << mbAbort << mbRetry << mbIgnore,
         "Error",
         {mrAbort, mrRetry, mrIgnore},
         mrAbort,
         mrRetry},
        {mtWarning,
         TMsgDlgButtons() << mbAbort << mbIgnore,
         "Warning",
         {mrAbort, mrIgnore},
         mrIgnore,
         mrAbort},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Traced by index, since the rows carry no name.
        SCOPED_TRACE(i);
        BoxRecorder boxes;
        boxes.Expect("Refresh panel may take a long time. Are you sure?", c.answer);
        EXPECT_EQ(MessageDlg("Refresh panel may take a long time. Are you sure?", c.type, c.buttons, 0),
                  c.answer);
        ASSERT_EQ(boxes.Seen.size(), 1u);
        EXPECT_EQ(boxes.Seen[0].Caption, c.caption);
        EXPECT_EQ(boxes.Seen[0].Buttons, c.offered);
        EXPECT_EQ(boxes.Seen[0].DefaultButton, c.defaultButton);
    }
}

TEST(MessageBoxes, ShowMessageAndExceptionBox) {
    Application->SetTitle("VQR-7480-52P");
    BoxRecorder boxes;
    // Expect calls chain and are matched in order. "Bad value" gains a period, while texts already
    // ending in "." or "!" are left as they are.
    boxes.Expect("No parameter input").Expect("Bad value.").Expect("Ends with a dot.").Expect("Ends with !");
    ShowMessage("No parameter input");
    Application->ShowException(Exception("Bad value"));
    Application->ShowException(Exception("Ends with a dot."));
    Application->ShowException(Exception("Ends with !"));
    ASSERT_EQ(boxes.Seen.size(), 4u);
    EXPECT_EQ(boxes.Seen[0].Kind, vcl::TBoxKind::ShowMessage);
    EXPECT_EQ(boxes.Seen[0].Caption, "VQR-7480-52P");
    // ShowMessage boxes carry no icon.
    EXPECT_EQ(boxes.Seen[0].Icon, 0u);
    EXPECT_EQ(boxes.Seen[1].Kind, vcl::TBoxKind::Exception);
}

TEST(MessageBoxes, LatinOneBytesReachTheBoxUnchanged) {
    BoxRecorder boxes;
    std::string text = "caf\xE9 \xFF";
    // The only check is the recorder's Expect on the exact byte string, which is not converted on
    // the way.
    boxes.Expect(text);
    ShowMessage(text);
}

// ---------------------------------------------------------------------- timers

TEST(Timers, FireTimerRunsOnlyEnabledTimersWithHandler) {
    auto* owner = new TComponent(nullptr);
    auto* t = new TTimer(owner);
    int ticks = 0;
    // FireTimer reports whether a handler actually ran. It returns false with no handler and false
    // when the timer is disabled.
    EXPECT_FALSE(vcl::FireTimer(t)) << "no handler";
    t->OnTimer = [&](TObject* sender) {
        // The handler receives the timer itself as sender.
        EXPECT_EQ(sender, t);
        ++ticks;
    };
    EXPECT_TRUE(vcl::FireTimer(t));
    t->SetEnabled(false);
    EXPECT_FALSE(vcl::FireTimer(t));
    EXPECT_EQ(ticks, 1);
    auto live = vcl::LiveTimers();
    EXPECT_NE(std::find(live.begin(), live.end(), t), live.end());
    // Deleting the owner destroys the timer, which must then drop out of LiveTimers.
    delete owner;
    live = vcl::LiveTimers();
    EXPECT_EQ(std::find(live.begin(), live.end(), t), live.end()) << "destroyed with its owner";
}

TEST(Timers, ManualModeStopsRealTicks) {
    vcl::SetTimersManual(true);
    TTimer t(nullptr);
    // A 1 ms interval would tick many times during the pump if real ticks were running.
    t.SetInterval(1);
    int ticks = 0;
    t.OnTimer = [&](TObject*) { ++ticks; };
    bool marker = false;
    // Waiting for the posted marker, then pumping, gives real ticks a chance to arrive before the
    // count is checked.
    PostCall(nullptr, [&] { marker = true; });
    vcl::WaitUntil([&] { return marker; });
    Application->ProcessMessages();
    EXPECT_EQ(ticks, 0);
    vcl::FireTimer(&t);
    EXPECT_EQ(ticks, 1);
    vcl::SetTimersManual(false);
    // After manual mode is turned off, the 1 ms timer must tick on its own.
    EXPECT_TRUE(vcl::WaitUntil([&] { return ticks > 1; })) << "real ticks resume";
}

TEST(Timers, DefaultsAreVclDefaults) {
    TTimer t(nullptr);
    // A new timer is enabled with a 1000 ms interval.
    EXPECT_TRUE(t.Enabled());
    EXPECT_EQ(t.Interval(), 1000u);
}

} // namespace
