#pragma once
// Small factories for the controls of the hand-made layer-2 windows: each
// control is owned by the window, named as the window refers to it and
// placed in absolute coordinates of its parent.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

namespace l2layout {

template <class T>
T* Place(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height) {
    auto* c = new T(owner);
    c->SetName(name);
    c->SetParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
}

inline TLabel* Label(TComponent* owner, TWinControl* parent, const char* name, const std::string& caption,
                     int left, int top) {
    auto* l = new TLabel(owner);
    l->SetName(name);
    l->SetParent(parent);
    l->SetLeft(left);
    l->SetTop(top);
    l->SetCaption(caption);
    return l;
}

inline TEdit* Edit(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width) {
    auto* e = Place<TEdit>(owner, parent, name, left, top, width, 21);
    e->SetText("");
    return e;
}

inline TComboBox* Combo(TComponent* owner, TWinControl* parent, const char* name, int left, int top,
                        int width) {
    auto* c = Place<TComboBox>(owner, parent, name, left, top, width, 21);
    c->SetStyle(csDropDownList);
    return c;
}

inline TButton* Button(TComponent* owner, TWinControl* parent, const char* name, const std::string& caption,
                       int left, int top, int width = 75) {
    auto* b = Place<TButton>(owner, parent, name, left, top, width, 25);
    b->SetCaption(caption);
    return b;
}

inline TStaticText* Counter(TComponent* owner, TWinControl* parent, const char* name, int left, int top) {
    auto* t = Place<TStaticText>(owner, parent, name, left, top, 30, 17);
    t->SetCaption("0");
    return t;
}

// The status bar with its one panel across the window.
inline TStatusBar* StatusBar(TForm* form, const char* name) {
    auto* bar = new TStatusBar(form);
    bar->SetName(name);
    bar->SetParent(form);
    bar->SetAlign(alBottom);
    bar->SetHeight(19);
    bar->SetSimplePanel(false);
    bar->Panels()->Add()->SetWidth(2000);
    return bar;
}

inline TListView* ReportList(TComponent* owner, TWinControl* parent, const char* name, int left, int top,
                             int width, int height) {
    auto* v = Place<TListView>(owner, parent, name, left, top, width, height);
    v->SetViewStyle(vsReport);
    v->SetRowSelect(true);
    v->SetReadOnly(true);
    v->SetGridLines(true);
    v->SetHideSelection(false);
    return v;
}

// An edit or combo box made usable or not, coloured as the windows show it.
inline void Usable(TControl* c, bool usable, TColor off = clMenu) {
    c->SetEnabled(usable);
    c->SetColor(usable ? clWindow : off);
}

} // namespace l2layout
