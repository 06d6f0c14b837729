#pragma once
// Short hands for the controls of a feature window's designed layout: each
// is named, parented, placed and returned, as a form resource would make it.
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <string>

// Owned by the window (so FindComponent finds it by name), shown in parent.
template <class T>
T* PlaceControl(TForm* window, TWinControl* parent, const std::string& name, int left, int top, int width,
                int height) {
    auto* control = new T(window);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

inline TLabel* PlaceLabel(TForm* window, TWinControl* parent, const std::string& name,
                          const std::string& caption, int left, int top) {
    auto* label = PlaceControl<TLabel>(window, parent, name, left, top, 0, 13);
    label->SetCaption(caption);
    return label;
}

inline TButton* PlaceButton(TForm* window, TWinControl* parent, const std::string& name,
                            const std::string& caption, int left, int top, int width = 75, int height = 25) {
    auto* button = PlaceControl<TButton>(window, parent, name, left, top, width, height);
    button->SetCaption(caption);
    return button;
}

// The status bar of a feature window: one panel, not in simple mode.
inline TStatusBar* PlaceStatusBar(TForm* form, const std::string& name = "StatusBar1") {
    auto* bar = new TStatusBar(form);
    bar->SetName(name);
    bar->SetParent(form);
    bar->SetAlign(alBottom);
    bar->Panels()->Add()->SetWidth(50);
    return bar;
}
