#ifndef VQR_VCL_VCLTESTING_H
#define VQR_VCL_VCLTESTING_H
// GoogleTest helpers over the toolkit's test seams. Header-only, for test
// executables. Including it also installs strict defaults for the whole
// test program: a message box nobody expected fails the test (and is
// answered with Cancel, No or OK), and a modal window that no script drives
// fails the test and is closed with mrCancel, so no test can hang on one.
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/TestHooks.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace vcl::testing {

inline const char* KindName(TBoxKind k) {
    switch (k) {
    case TBoxKind::MessageBox:
        return "MessageBox";
    case TBoxKind::ShowMessage:
        return "ShowMessage";
    case TBoxKind::MessageDlg:
        return "MessageDlg";
    default:
        return "exception box";
    }
}

// The answer a careful user gives to a box nobody expected.
inline int SafestAnswer(const TBoxRequest& r) {
    for (int a : {mrCancel, mrNo})
        for (int b : r.Buttons)
            if (a == b) return a;
    return r.Buttons.empty() ? mrOk : r.Buttons.front();
}

inline int UnexpectedBox(const TBoxRequest& r) {
    ADD_FAILURE() << "unexpected " << KindName(r.Kind) << " \"" << r.Text << "\" (caption \"" << r.Caption
                  << "\")";
    return SafestAnswer(r);
}

// Answers boxes from a script, in order, and keeps every box it saw.
class BoxRecorder {
public:
    BoxRecorder() {
        FPrevious = SetBoxHandler([this](const TBoxRequest& r) { return Handle(r); });
    }
    ~BoxRecorder() {
        SetBoxHandler(std::move(FPrevious));
        for (const Expectation& e : FScript)
            ADD_FAILURE() << "expected box \"" << e.Text << "\" was not shown";
    }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    // The next box must show exactly this text; it is answered with answer.
    BoxRecorder& Expect(std::string text, int answer = mrOk) {
        FScript.push_back({std::move(text), answer, false});
        return *this;
    }
    // As Expect, for a box whose text contains part.
    BoxRecorder& ExpectContaining(std::string part, int answer = mrOk) {
        FScript.push_back({std::move(part), answer, true});
        return *this;
    }
    // Boxes beyond the script are answered with the safest answer and do not fail.
    void AllowUnscripted(bool allow = true) { FAllowUnscripted = allow; }

    std::vector<TBoxRequest> Seen;
    bool AllShown() const { return FScript.empty(); }

private:
    struct Expectation {
        std::string Text;
        int Answer;
        bool Partial;
    };

    int Handle(const TBoxRequest& r) {
        Seen.push_back(r);
        if (FScript.empty()) return FAllowUnscripted ? SafestAnswer(r) : UnexpectedBox(r);
        Expectation e = FScript.front();
        FScript.pop_front();
        bool match = e.Partial ? r.Text.find(e.Text) != std::string::npos : r.Text == e.Text;
        EXPECT_TRUE(match) << "box \"" << r.Text << "\" shown where \"" << e.Text << "\" was expected";
        bool offered = false;
        for (int b : r.Buttons)
            offered = offered || b == e.Answer;
        EXPECT_TRUE(offered) << "answer " << e.Answer << " is not a button of box \"" << r.Text << "\"";
        return e.Answer;
    }

    TBoxHandler FPrevious;
    std::deque<Expectation> FScript;
    bool FAllowUnscripted = false;
};

// Runs one script per modal form shown, in order, inside the form's modal
// loop. A script ends the form by setting ModalResult (or by clicking a
// button); a form still open after the watchdog time is closed with mrCancel
// and fails the test.
class ModalDriver {
public:
    explicit ModalDriver(int watchdogMs = 10000) {
        TModalHooks hooks;
        hooks.WatchdogMs = watchdogMs;
        hooks.OnShown = [this](TForm* f) { Run(f); };
        hooks.OnWatchdog = [](TForm* f) {
            ADD_FAILURE() << "modal form \"" << f->Caption() << "\" still open; closed with mrCancel";
        };
        FPrevious = SetModalHooks(hooks);
    }
    ~ModalDriver() {
        SetModalHooks(std::move(FPrevious));
        if (!FScripts.empty()) ADD_FAILURE() << FScripts.size() << " modal script(s) never ran";
    }
    ModalDriver(const ModalDriver&) = delete;
    ModalDriver& operator=(const ModalDriver&) = delete;

    ModalDriver& Then(std::function<void(TForm*)> script) {
        FScripts.push_back(std::move(script));
        return *this;
    }
    int Shown() const { return FShown; }

private:
    void Run(TForm* f) {
        ++FShown;
        if (FScripts.empty()) {
            ADD_FAILURE() << "modal form \"" << f->Caption()
                          << "\" shown without a script; closed with mrCancel";
            f->SetModalResult(mrCancel);
            return;
        }
        auto script = std::move(FScripts.front());
        FScripts.pop_front();
        script(f);
    }

    TModalHooks FPrevious;
    std::deque<std::function<void(TForm*)>> FScripts;
    int FShown = 0;
};

// ------------------------------------------------------------ user input
// Events delivered as the window system would deliver them, so controls
// react as to a user (signals, filters, propagation to the form).

// Where typing goes for a control (the edit part of a drop-down combo box).
inline QWidget* KeyTarget(TControl* c) {
    if (auto* combo = qobject_cast<QComboBox*>(c->Widget()); combo && combo->lineEdit())
        return combo->lineEdit();
    return c->Widget();
}

inline void SendKey(QWidget* w, int key, const QString& text = QString(),
                    Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

inline void PressKey(TControl* c, int key) {
    SendKey(KeyTarget(c), key);
}

inline void TypeText(TControl* c, const QString& text) {
    for (QChar ch : text) {
        int key = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
        SendKey(KeyTarget(c), key, QString(ch));
    }
}

// Types 8-bit text, byte by byte.
inline void TypeText(TControl* c, const std::string& latin1) {
    TypeText(c, QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size())));
}
inline void TypeText(TControl* c, const char* latin1) {
    TypeText(c, std::string(latin1));
}

inline void ClickAt(QWidget* w, QPoint p) {
    QPointF local(p);
    QPointF global(w->mapToGlobal(p));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

inline void ClickControl(TControl* c) {
    ClickAt(c->Widget(), c->Widget()->rect().center());
}

// The second press of a double click, as the window system sends it.
inline void DoubleClickControl(TControl* c) {
    QWidget* w = c->Widget();
    QPointF local(w->rect().center());
    QPointF global(w->mapToGlobal(w->rect().center()));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dbl);
}

// Clicks row index of a list view (which must be shown).
inline void ClickListItem(TListView* lv, int index) {
    // Rows appended to a shown list reach the view in batches.
    lv->Items()->Item(index)->MakeVisible();
    auto* view = static_cast<QAbstractItemView*>(lv->Widget());
    QRect r = view->visualRect(view->model()->index(index, 0));
    ClickAt(view->viewport(), QPoint(r.left() + 4, r.center().y()));
}

class StrictDefaults : public ::testing::Environment {
public:
    void SetUp() override {
        SetBoxHandler(&UnexpectedBox);
        TModalHooks hooks;
        hooks.WatchdogMs = 10000;
        hooks.OnShown = [](TForm* f) {
            ADD_FAILURE() << "modal form \"" << f->Caption()
                          << "\" shown without a driver; closed with mrCancel";
            f->SetModalResult(mrCancel);
        };
        SetModalHooks(hooks);
    }
};

inline ::testing::Environment* const StrictDefaultsInstalled =
    ::testing::AddGlobalTestEnvironment(new StrictDefaults);

} // namespace vcl::testing

#endif // VQR_VCL_VCLTESTING_H
