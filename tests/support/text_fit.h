// The text-fit check of the windows: every label, button, check box,
// radio button, group caption and list column header of a window, its
// text's width at the control's font against the room the control gives
// the text (as the style lays the control out). A text that does not fit
// is cut on the screen.
#pragma once

#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

namespace textfit {

struct Misfit {
    std::string Window;  // the window's class, or a generic window's title
    std::string Control; // component name, else its class
    std::string Text;
    int TextWidth = 0;
    int Room = 0;
};

inline std::ostream& operator<<(std::ostream& os, const Misfit& m) {
    return os << m.Window << " | " << m.Control << " | \"" << m.Text << "\" | " << m.TextWidth << " > "
              << m.Room;
}

// A text whose room the window's designed numbers fix below what the text
// needs: left as designed, with the reason.
struct Exception {
    const char* Window;
    const char* Control;
    const char* Text;
    const char* Why;
};

// Empty: every text that did not fit had room of our own choosing and was
// given what it needs.
inline const std::vector<Exception>& Exceptions() {
    static const std::vector<Exception> table;
    return table;
}

inline bool Excepted(const Misfit& m) {
    for (const Exception& e : Exceptions())
        if (m.Window == e.Window && m.Control == e.Control && m.Text == e.Text) return true;
    return false;
}

// The table once per run, so that a log shows what the check lets pass.
inline void PrintExceptions(std::ostream& os) {
    static bool printed = false;
    if (printed) return;
    printed = true;
    os << "[ TEXT FIT ] exceptions: " << Exceptions().size() << "\n";
    for (const Exception& e : Exceptions())
        os << "[ TEXT FIT ] " << e.Window << " | " << e.Control << " | \"" << e.Text << "\": " << e.Why
           << "\n";
}

inline std::string ClassName(const void* object, const std::type_info& type) {
    (void)object;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : type.name();
}

// The name a window goes by in the list: a feature window's class; a
// generic window's title, its caption up to the agent's address.
inline std::string WindowName(TForm* window) {
    const std::string cls = ClassName(window, typeid(*window));
    if (cls != "TConfigForm") return cls;
    const std::string& caption = window->Caption();
    const size_t colon = caption.rfind(':');
    return colon == std::string::npos ? caption : caption.substr(0, colon);
}

// What a button, check box or radio button shows: "&" marks the underlined
// letter and "&&" stands for "&".
inline QString Shown(const QString& text) {
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

class Checker {
public:
    explicit Checker(TForm* window) : FWindow(WindowName(window)) { Walk(window); }
    const std::vector<Misfit>& Misfits() const { return FMisfits; }

private:
    void Add(TControl* c, const QString& text, int width, int room) {
        if (text.isEmpty() || width <= room) return;
        const std::string name = c->Name().empty() ? ClassName(c, typeid(*c)) : c->Name();
        FMisfits.push_back({FWindow, name, text.toStdString(), width, room});
    }
    static int Width(const QWidget* w, const QString& text) {
        return QFontMetrics(w->font()).horizontalAdvance(text);
    }

    void Button(TControl* c, QAbstractButton* b, QStyle::SubElement contents) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const int room = b->style()->subElementRect(contents, &opt, b).width();
        Add(c, Shown(b->text()), Width(b, Shown(b->text())), room);
    }

    void Group(TControl* c, QGroupBox* g) {
        if (g->title().isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label =
            g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The caption starts inside the frame and must end as far inside it.
        Add(c, Shown(g->title()), Width(g, Shown(g->title())), g->width() - 2 * label.left());
        for (QRadioButton* r : g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (r->isVisible()) Button(c, r, QStyle::SE_RadioButtonContents);
    }

    void Columns(TListView* view) {
        auto* table = static_cast<QTableView*>(view->Widget());
        QHeaderView* header = table->horizontalHeader();
        if (header->isHidden()) return;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < view->Columns()->Count(); ++i) {
            const int width = header->sectionSize(i);
            if (width == 0) continue; // a hidden column
            const QString caption = QString::fromLatin1(view->Columns()->Items(i)->Caption().c_str());
            Add(view, caption, QFontMetrics(header->font()).horizontalAdvance(caption), width - 2 * margin);
        }
    }

    void Label(TControl* l, QLabel* q) {
        const QString text = q->text();
        if (!q->wordWrap()) {
            Add(l, text, Width(q, text), q->contentsRect().width());
            return;
        }
        // A wrapping label must hold its lines.
        const QRect lines = QFontMetrics(q->font()).boundingRect(q->contentsRect(), Qt::TextWordWrap, text);
        if (lines.height() > q->contentsRect().height())
            Add(l, text, lines.height(), q->contentsRect().height());
    }

    void Walk(TWinControl* parent) {
        for (int i = 0; i < parent->ControlCount(); ++i) {
            TControl* c = parent->Controls(i);
            // A page not selected is hidden until its tab is clicked; its
            // texts are checked as the user will see them.
            if (!c->Visible() && !dynamic_cast<TTabSheet*>(c)) continue;
            // Static texts are left out: they show values read from the
            // switch, whose length the window cannot know.
            if (dynamic_cast<TLabel*>(c)) {
                Label(c, static_cast<QLabel*>(c->Widget()));
            } else if (auto* b = qobject_cast<QPushButton*>(c->Widget())) {
                Button(c, b, QStyle::SE_PushButtonContents);
            } else if (auto* x = qobject_cast<QCheckBox*>(c->Widget())) {
                Button(c, x, QStyle::SE_CheckBoxContents);
            } else if (auto* r = qobject_cast<QRadioButton*>(c->Widget())) {
                Button(c, r, QStyle::SE_RadioButtonContents);
            } else if (auto* g = qobject_cast<QGroupBox*>(c->Widget())) {
                Group(c, g);
            } else if (auto* v = dynamic_cast<TListView*>(c)) {
                Columns(v);
            }
            if (auto* w = dynamic_cast<TWinControl*>(c)) Walk(w);
        }
    }

    std::string FWindow;
    std::vector<Misfit> FMisfits;
};

// The window's texts that do not fit, in control order.
inline std::vector<Misfit> Misfits(TForm* window) {
    return Checker(window).Misfits();
}

// Logs every text of the window that does not fit (and, once, the table of
// exceptions); returns those the table does not let pass.
inline std::vector<Misfit> Unexcepted(TForm* window, std::ostream& log) {
    PrintExceptions(log);
    std::vector<Misfit> failing;
    for (const Misfit& m : Misfits(window)) {
        log << "[ TEXT FIT ] " << m << (Excepted(m) ? " (excepted)" : "") << "\n";
        if (!Excepted(m)) failing.push_back(m);
    }
    return failing;
}

} // namespace textfit
