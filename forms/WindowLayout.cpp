/*
 * Creates each control with the window as owner and the given parent, naming it before placing it
 * in the parent's pixels. The single-control helpers build on Place. TButtonColumn and TFieldRows
 * turn a slot or row index k into a top of Top + Step * k. CountedColumn and ListArea put the
 * usual right-hand button panel and the client list area together from these helpers.
 */
#include "forms/WindowLayout.h"

namespace layout {

TLabel* Label(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption,
              int left, int top) {
    // Only the position is set, so the label keeps the size its caption gives it.
    auto* label = new TLabel(owner);
    label->SetName(name);
    label->SetParent(parent);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetCaption(caption);
    return label;
}

TEdit* Edit(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width) {
    return Place<TEdit>(owner, parent, name, left, top, width, 21);
}

TComboBox* Combo(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                 int width) {
    auto* combo = Place<TComboBox>(owner, parent, name, left, top, width, 21);
    combo->SetStyle(csDropDownList);
    return combo;
}

TCheckBox* Box(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption,
               int left, int top, int width) {
    auto* box = Place<TCheckBox>(owner, parent, name, left, top, width, 17);
    box->SetCaption(caption);
    return box;
}

TButton* Button(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption,
                int left, int top, int width, int height) {
    auto* button = Place<TButton>(owner, parent, name, left, top, width, height);
    button->SetCaption(caption);
    return button;
}

TStaticText* Shown(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                   int width, int height) {
    auto* text = new TStaticText(owner);
    text->SetName(name);
    text->SetParent(parent);
    // Auto-size is turned off before the bounds are set, so the text keeps the given size whatever
    // its caption; a single space stands until a value is shown.
    text->SetAutoSize(false);
    text->SetBounds(left, top, width, height);
    text->SetCaption(" ");
    return text;
}

TStaticText* Counter(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top) {
    auto* counter = Place<TStaticText>(owner, parent, name, left, top, 30, 17);
    counter->SetCaption("0");
    return counter;
}

TStaticText* SampleCounter(TComponent* owner, TWinControl* parent, const std::string& labelName,
                           const std::string& name, int left, int countLeft, int top) {
    Label(owner, parent, labelName, "Samples", left, top);
    return Counter(owner, parent, name, countLeft, top);
}

TGroupBox* Group(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption,
                 int left, int top, int width, int height) {
    auto* group = Place<TGroupBox>(owner, parent, name, left, top, width, height);
    group->SetCaption(caption);
    return group;
}

TPanel* Panel(TComponent* owner, TWinControl* parent, const std::string& name, TAlign align, int height,
              TBevelCut bevel) {
    auto* panel = new TPanel(owner);
    panel->SetName(name);
    panel->SetParent(parent);
    panel->SetBevelOuter(bevel);
    // The height is set before the alignment: with alNone the panel keeps it, and along a top or
    // bottom edge it stays the panel's height.
    panel->SetHeight(height);
    panel->SetAlign(align);
    return panel;
}

namespace {

void ShowRows(TListView* view) {
    view->SetViewStyle(vsReport);
    view->SetRowSelect(true);
    view->SetReadOnly(true);
    view->SetGridLines(true);
    view->SetHideSelection(false);
}

} // namespace

TListView* ReportList(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                      int width, int height) {
    auto* view = Place<TListView>(owner, parent, name, left, top, width, height);
    ShowRows(view);
    return view;
}

TListView* ReportList(TComponent* owner, TWinControl* parent, const std::string& name, TAlign align) {
    // This overload sets no bounds; its alignment gives the list its size.
    auto* view = new TListView(owner);
    view->SetName(name);
    view->SetParent(parent);
    ShowRows(view);
    view->SetAlign(align);
    return view;
}

TStatusBar* StatusBar(TComponent* owner, TWinControl* parent, const std::string& name, int panelWidth) {
    auto* bar = new TStatusBar(owner);
    bar->SetName(name);
    bar->SetParent(parent);
    bar->SetAlign(alBottom);
    // kNoPanel adds no panel, leaving the bar to its simple text; any other width adds one panel
    // that wide.
    if (panelWidth != kNoPanel) bar->Panels()->Add()->SetWidth(panelWidth);
    return bar;
}

TPageControl* PortSheets(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                         int width, int height) {
    return Place<TPageControl>(owner, parent, name, left, top, width, height);
}

void Usable(TControl* control, bool usable, TColor off) {
    control->SetEnabled(usable);
    // An unusable control also takes the off colour, clMenu unless the caller gives another.
    control->SetColor(usable ? clWindow : off);
}

void WidenColumns(TListView* view, int width) {
    for (int i = 0; i < view->Columns()->Count(); ++i)
        if (const int w = view->Columns()->Items(i)->Width(); w > 0 && w < width)
            view->Columns()->Items(i)->SetWidth(width);
}

// ---------------------------------------------------------------------------

TButton* TButtonColumn::Button(int k, const std::string& name, const std::string& caption,
                               TNotifyEvent onClick) const {
    TButton* button = layout::Button(Owner, Parent, name, caption, Left, TopOf(k), Width);
    // An empty handler leaves the button's OnClick as it was.
    if (onClick) button->OnClick = std::move(onClick);
    return button;
}

int TButtonColumn::Buttons(int first, const std::vector<TColumnButton>& buttons) const {
    int k = first;
    for (const TColumnButton& b : buttons)
        *b.Button = Button(k++, b.Name, b.Caption, b.OnClick);
    return k;
}

TStaticText* TButtonColumn::SampleBox(int k, const std::string& name) const {
    // The label sits 8 pixels into slot k and the sunken, 70-wide count 26 pixels in, both 2
    // pixels right of the buttons' left edge.
    layout::Label(Owner, Parent, name + "Label", "Samples", Left + 2, TopOf(k) + 8);
    TStaticText* count = Shown(Owner, Parent, name, Left + 2, TopOf(k) + 26, 70);
    count->SetBorderStyle(sbsSunken);
    count->SetCaption("0");
    return count;
}

TPanel* ColumnPanel(TForm* window, const std::string& name, int width, TBevelCut bevel) {
    auto* panel = new TPanel(window);
    panel->SetName(name);
    panel->SetParent(window);
    panel->SetBevelOuter(bevel);
    panel->SetWidth(width);
    panel->SetAlign(alRight);
    return panel;
}

TCountedColumn CountedColumn(TForm* window, const TCountedColumnDesign& design,
                             const std::string& counterName, const std::string& samplesName,
                             const std::vector<TColumnButton>& buttons) {
    TPanel* panel = ColumnPanel(window, "Panel1", 96, design.Bevel);
    TStaticText* counter =
        Shown(window, panel, counterName, design.CountLeft, 12, design.CountWidth, design.CountHeight);
    counter->SetAlignment(taCenter);
    counter->SetBorderStyle(sbsSunken);
    counter->SetCaption("0");
    TLabel* samples = Label(window, panel, samplesName, "Samples", design.SamplesLeft, 36);
    // The buttons start at left 10, top 64, in steps of 32. With kLayer3Column the third button (k
    // = 2) sits at 10, 128 and is 76 wide, below the count at y 12 and "Samples" at y 36.
    const TButtonColumn column{window, panel, 10, 64, 32, design.ButtonWidth};
    column.Buttons(0, buttons);
    // The column is returned so the window can add its own buttons or a SampleBox after the ones
    // given.
    return {panel, counter, samples, column};
}

TListArea ListArea(TForm* window, int listHeight) {
    TPanel* panel = Panel(window, window, "Panel2", alClient, 41);
    auto* list = ReportList(window, panel, "ListView1", alNone);
    // The height is set while the list is unaligned and is kept once the list is aligned to the
    // panel's top.
    list->SetHeight(listHeight);
    list->SetAlign(alTop);
    return {panel, list, StatusBar(window, panel, "StatusBar1", kDefaultPanel)};
}

// ---------------------------------------------------------------------------

TLabel* TFieldRows::Label(int k, const std::string& name, const std::string& caption, int left) const {
    // With Top 16 and Step 28, row 2 puts a field at 72, a check box at 74 and a label at 76.
    return layout::Label(Owner, Parent, name, caption, left, TopOf(k) + 4);
}

TCheckBox* TFieldRows::Box(int k, const std::string& name, const std::string& caption, int left,
                           int width) const {
    return layout::Box(Owner, Parent, name, caption, left, TopOf(k) + 2, width);
}

TEdit* TFieldRows::Edit(int k, const std::string& name, int left, int width) const {
    return layout::Edit(Owner, Parent, name, left, TopOf(k), width);
}

TComboBox* TFieldRows::Combo(int k, const std::string& name, int left, int width) const {
    return layout::Combo(Owner, Parent, name, left, TopOf(k), width);
}

TEdit* TFieldRows::LabelledEdit(int k, const std::string& labelName, const std::string& caption,
                                const std::string& name, int width) const {
    Label(k, labelName, caption, LabelLeft);
    // A width of 0 falls back to FieldWidth; the label always goes at LabelLeft and the field at
    // FieldLeft.
    return Edit(k, name, FieldLeft, width ? width : FieldWidth);
}

TComboBox* TFieldRows::LabelledCombo(int k, const std::string& labelName, const std::string& caption,
                                     const std::string& name, int width) const {
    Label(k, labelName, caption, LabelLeft);
    return Combo(k, name, FieldLeft, width ? width : FieldWidth);
}

} // namespace layout
