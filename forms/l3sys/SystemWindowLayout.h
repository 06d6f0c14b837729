#pragma once
// The designed layout of the system list windows and their dialogs: a list
// view above the entry fields, a button column on the right with the
// "Samples" counter, a one-panel status bar at the bottom.
#include "forms/FrameControls.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

namespace syslayout {

inline TListView* ReportList(TForm* window, const std::string& name, int left, int top, int width,
                             int height) {
    auto* view = PlaceControl<TListView>(window, window, name, left, top, width, height);
    view->SetViewStyle(vsReport);
    view->SetRowSelect(true);
    view->SetReadOnly(true);
    view->SetGridLines(true);
    view->SetHideSelection(false);
    return view;
}

inline TEdit* Edit(TForm* window, TWinControl* parent, const std::string& name, int left, int top,
                   int width) {
    auto* edit = PlaceControl<TEdit>(window, parent, name, left, top, width, 21);
    edit->SetText("");
    return edit;
}

inline TComboBox* Combo(TForm* window, TWinControl* parent, const std::string& name, int left, int top,
                        int width) {
    auto* combo = PlaceControl<TComboBox>(window, parent, name, left, top, width, 21);
    combo->SetStyle(csDropDownList);
    return combo;
}

inline TCheckBox* Box(TForm* window, TWinControl* parent, const std::string& name, const std::string& caption,
                      int left, int top, int width) {
    auto* box = PlaceControl<TCheckBox>(window, parent, name, left, top, width, 17);
    box->SetCaption(caption);
    return box;
}

// The "Samples" label and its counter at (left, top).
inline TStaticText* SampleCounter(TForm* window, const std::string& name, int left, int top) {
    PlaceLabel(window, window, name + "Label", "Samples", left, top);
    auto* counter = PlaceControl<TStaticText>(window, window, name, left + 50, top, 40, 17);
    counter->SetCaption("0");
    return counter;
}

} // namespace syslayout
