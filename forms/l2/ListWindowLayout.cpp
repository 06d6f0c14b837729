/*
 * Creates the controls of the designed window layout, each named, parented and placed in one call.
 * Each control is owned by the nearest form up its parent's chain. Panels nested inside panels
 * therefore still hand their controls to the form.
 */
#include "forms/l2/ListWindowLayout.h"

namespace listwindow {

namespace {

// Controls belong to the form they are shown on, whatever panel holds them.
TComponent* FormOf(TWinControl* parent) {
    // If no form is found up the chain, the parent itself becomes the owner. A null parent yields
    // null.
    TWinControl* p = parent;
    while (p && !dynamic_cast<TForm*>(p))
        p = p->Parent();
    return p ? p : parent;
}

template <class T> T* Place(T* c, TWinControl* parent, const std::string& name) {
    c->SetName(name);
    c->SetParent(parent);
    return c;
}

} // namespace

TStatusBar* AddStatusBar(TForm* form) {
    // The status bar and button column are owned by the form directly, since the form is their
    // parent.
    auto* bar = Place(new TStatusBar(form), form, "StatusBar1");
    bar->SetAlign(alBottom);
    bar->SetHeight(19);
    // The one panel is 2000 pixels wide, wider than any size given to the windows shown, so it
    // reaches the bar's right edge.
    bar->Panels()->Add()->SetWidth(2000);
    return bar;
}

TPanel* AddButtonColumn(TForm* form) {
    auto* column = Place(new TPanel(form), form, "ButtonPanel");
    column->SetBevelOuter(bvNone);
    column->SetWidth(100);
    column->SetAlign(alRight);
    return column;
}

TButton* AddColumnButton(TPanel* column, const std::string& name, const std::string& caption, int k) {
    auto* b = Place(new TButton(FormOf(column)), column, name);
    b->SetCaption(caption);
    // Buttons are 25 pixels tall and 32 apart from a top of 12. So k=0 sits at 12 and k=3 at 108,
    // ending at 133.
    b->SetBounds(12, 12 + 32 * k, 75, 25);
    return b;
}

TStaticText* AddSampleCounter(TPanel* column, const std::string& name, int k) {
    // With k=4 the label sits at 148 and the counter at 166, both under button 3.
    AddLabel(column, name + "Label", "Samples", 14, 20 + 32 * k);
    auto* counter = AddStaticText(column, name, 14, 38 + 32 * k, 70);
    counter->SetBorderStyle(sbsSunken);
    counter->SetCaption("0");
    return counter;
}

TListView* AddListView(TWinControl* parent, const std::string& name, TAlign align) {
    auto* view = Place(new TListView(FormOf(parent)), parent, name);
    view->SetViewStyle(vsReport);
    view->SetRowSelect(true);
    view->SetReadOnly(true);
    // With HideSelection off, the selected row stays highlighted when focus leaves the list.
    view->SetHideSelection(false);
    view->SetGridLines(true);
    view->SetAlign(align);
    return view;
}

TPanel* AddPanel(TWinControl* parent, const std::string& name, TAlign align, int height) {
    auto* p = Place(new TPanel(FormOf(parent)), parent, name);
    p->SetBevelOuter(bvNone);
    p->SetHeight(height);
    p->SetAlign(align);
    return p;
}

TLabel* AddLabel(TWinControl* parent, const std::string& name, const std::string& caption, int left,
                 int top) {
    auto* l = new TLabel(FormOf(parent));
    l->SetName(name);
    l->SetParent(parent);
    l->SetCaption(caption);
    l->SetLeft(left);
    l->SetTop(top);
    return l;
}

TStaticText* AddStaticText(TWinControl* parent, const std::string& name, int left, int top, int width) {
    auto* t = Place(new TStaticText(FormOf(parent)), parent, name);
    // AutoSize is off so the fixed width and 17-pixel height hold whatever the caption is; the
    // caption starts as a single space.
    t->SetAutoSize(false);
    t->SetBounds(left, top, width, 17);
    t->SetCaption(" ");
    return t;
}

TEdit* AddEdit(TWinControl* parent, const std::string& name, int left, int top, int width) {
    auto* e = Place(new TEdit(FormOf(parent)), parent, name);
    e->SetBounds(left, top, width, 21);
    return e;
}

TComboBox* AddComboBox(TWinControl* parent, const std::string& name, int left, int top, int width) {
    auto* c = Place(new TComboBox(FormOf(parent)), parent, name);
    // In csDropDownList style the user can only pick a listed item, not type one.
    c->SetStyle(csDropDownList);
    c->SetBounds(left, top, width, 21);
    return c;
}

TCheckBox* AddCheckBox(TWinControl* parent, const std::string& name, const std::string& caption, int left,
                       int top, int width) {
    auto* c = Place(new TCheckBox(FormOf(parent)), parent, name);
    c->SetCaption(caption);
    c->SetBounds(left, top, width, 17);
    return c;
}

} // namespace listwindow
