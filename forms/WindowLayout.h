#pragma once
// How every feature window builds its designed layout, as a form resource
// would: each control is owned by the window (so FindComponent finds it by
// name), shown in its parent and placed in the parent's pixels. Beside the
// controls, the parts most windows have: the command buttons with the sample
// counter, the list area, rows of a label or check box with its field, the
// status bar and the page control the port sheets go on. The numbers are
// each window's design; only the way they are placed is shared.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace layout {

// ---- controls

template <class T>
T* Place(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width,
         int height) {
    auto* control = new T(owner);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

// Sized to its caption.
TLabel* Label(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption,
              int left, int top);
TEdit* Edit(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width);
// A drop-down list.
TComboBox* Combo(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                 int width);
TCheckBox* Box(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption,
               int left, int top, int width);
TButton* Button(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption,
                int left, int top, int width = 75, int height = 25);
// A value shown at a fixed size.
TStaticText* Shown(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                   int width, int height = 17);
// A count sized to its text, "0" until there is one.
TStaticText* Counter(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top);
// "Samples" at (left, top) and the count beside it at countLeft.
TStaticText* SampleCounter(TComponent* owner, TWinControl* parent, const std::string& labelName,
                           const std::string& name, int left, int countLeft, int top);
TGroupBox* Group(TComponent* owner, TWinControl* parent, const std::string& name, const std::string& caption,
                 int left, int top, int width, int height);
// Aligned (alNone keeps its bounds), without bevels unless given one.
TPanel* Panel(TComponent* owner, TWinControl* parent, const std::string& name, TAlign align, int height,
              TBevelCut bevel = bvNone);
// Rows in report style: whole rows selected, read-only, grid lines, the
// selection still shown when the list loses the focus.
TListView* ReportList(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                      int width, int height);
TListView* ReportList(TComponent* owner, TWinControl* parent, const std::string& name, TAlign align);
// Panel widths of the windows' status bars: wide enough for any window, or
// the toolkit's default (the last panel takes what the others leave either
// way); none leaves the bar to its simple text.
inline constexpr int kWidePanel = 2000;
inline constexpr int kDefaultPanel = 50;
inline constexpr int kNoPanel = 0;
// Along the bottom of parent, with one panel of the given width.
TStatusBar* StatusBar(TComponent* owner, TWinControl* parent, const std::string& name = "StatusBar1",
                      int panelWidth = kWidePanel);
// The page control the frame puts the port sheets on.
TPageControl* PortSheets(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
                         int width, int height);

// An edit or combo box made usable or not, coloured as the windows show it.
void Usable(TControl* control, bool usable, TColor off = clMenu);
// Widens list columns narrower than width (an address needs the room).
void WidenColumns(TListView* view, int width);

// ---- command buttons: button k of a column at (Left, Top + Step * k)

struct TColumnButton {
    TButton** Button;
    const char* Name;
    std::string Caption;
    TNotifyEvent OnClick = nullptr;
};

struct TButtonColumn {
    TComponent* Owner;
    TWinControl* Parent;
    int Left;
    int Top;
    int Step = 32;
    int Width = 75;

    int TopOf(int k) const { return Top + Step * k; }
    TButton* Button(int k, const std::string& name, const std::string& caption,
                    TNotifyEvent onClick = nullptr) const;
    // The buttons in slots first, first + 1, ...; the slot after the last.
    int Buttons(int first, const std::vector<TColumnButton>& buttons) const;
    // The sample count under the buttons: "Samples" at slot k, the count in
    // a sunken box below it.
    TStaticText* SampleBox(int k, const std::string& name) const;
};

// The panel of a window's buttons along its right edge.
TPanel* ColumnPanel(TForm* window, const std::string& name, int width, TBevelCut bevel = bvNone);

// A column on a panel along the right edge with the sample count in a
// sunken box at the top, "Samples" under it and the buttons below from 64.
struct TCountedColumnDesign {
    TBevelCut Bevel;
    int CountLeft, CountWidth, CountHeight;
    int SamplesLeft;
    int ButtonWidth;
};
// The designs of the list windows of layer 3 and of the ACL windows.
inline constexpr TCountedColumnDesign kLayer3Column{bvNone, 13, 70, 20, 27, 76};
inline constexpr TCountedColumnDesign kAclColumn{bvRaised, 10, 75, 19, 26, 75};

struct TCountedColumn {
    TPanel* Panel;
    TStaticText* Counter;
    TLabel* Samples;
    TButtonColumn Column;
};
// "Panel1" with the count named counterName; an empty samplesName leaves
// the label unnamed.
TCountedColumn CountedColumn(TForm* window, const TCountedColumnDesign& design,
                             const std::string& counterName, const std::string& samplesName,
                             const std::vector<TColumnButton>& buttons);

// ---- list area: "Panel2" filling the rest of the window, "ListView1" of
// the given height along its top and "StatusBar1" along its bottom

struct TListArea {
    TPanel* Panel;
    TListView* List;
    TStatusBar* Status;
};
TListArea ListArea(TForm* window, int listHeight);

// ---- field rows: row k's top at Top + Step * k; a field at the row's top,
// a check box 2 pixels and a label 4 pixels below it, so their text lines
// up. The labelled rows put the label at LabelLeft and the field at
// FieldLeft, FieldWidth wide unless the row says otherwise.

struct TFieldRows {
    TComponent* Owner;
    TWinControl* Parent;
    int Top;
    int Step;
    int LabelLeft = 0;
    int FieldLeft = 0;
    int FieldWidth = 0;

    int TopOf(int k) const { return Top + Step * k; }
    TLabel* Label(int k, const std::string& name, const std::string& caption, int left) const;
    TCheckBox* Box(int k, const std::string& name, const std::string& caption, int left, int width) const;
    TEdit* Edit(int k, const std::string& name, int left, int width) const;
    // A drop-down list.
    TComboBox* Combo(int k, const std::string& name, int left, int width) const;
    // The row's label, then its field (width 0: FieldWidth).
    TEdit* LabelledEdit(int k, const std::string& labelName, const std::string& caption,
                        const std::string& name, int width = 0) const;
    TComboBox* LabelledCombo(int k, const std::string& labelName, const std::string& caption,
                             const std::string& name, int width = 0) const;
};

} // namespace layout
