#pragma once
// The designed layout the Layer-3 list windows share: the list on the left,
// a button column on the right with the sample counter over "Samples", and
// the status bar below; and the rows of their small dialogs.
#include "forms/FrameControls.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace l3layout {

struct TButtonSpec {
    TButton** Button;
    const char* Name;
    const char* Caption;
};

// The button column (with the counter when counter is given) at the right
// of the client area.
inline TPanel* PlaceButtonColumn(TForm* window, TStaticText** counter,
                                 std::initializer_list<TButtonSpec> buttons, int width = 96) {
    auto* panel = PlaceControl<TPanel>(window, window, "Panel1", 0, 0, width, 300);
    panel->SetAlign(alRight);
    panel->SetBevelOuter(bvNone);
    int top = 12;
    if (counter) {
        *counter = PlaceControl<TStaticText>(window, panel, "StaticText1", (width - 70) / 2, top, 70, 20);
        (*counter)->SetAutoSize(false);
        (*counter)->SetAlignment(taCenter);
        (*counter)->SetBorderStyle(sbsSunken);
        (*counter)->SetCaption("0");
        PlaceLabel(window, panel, "SamplesLabel", "Samples", (width - 70) / 2 + 14, top + 24);
        top += 52;
    }
    for (const TButtonSpec& b : buttons) {
        *b.Button = PlaceButton(window, panel, b.Name, b.Caption, 10, top, width - 20);
        top += 32;
    }
    return panel;
}

// Widens list columns too narrow for an address.
inline void WidenColumns(TListView* view, int width) {
    for (int i = 0; i < view->Columns()->Count(); ++i)
        if (const int w = view->Columns()->Items(i)->Width(); w > 0 && w < width)
            view->Columns()->Items(i)->SetWidth(width);
}

// Row k of a dialog: a label at the left and the control beside it.
template <class T>
T* PlaceRow(TForm* dialog, int k, const std::string& labelName, const std::string& caption,
            const std::string& name, int controlWidth = 240, int labelWidth = 110) {
    PlaceLabel(dialog, dialog, labelName, caption, 12, 14 + 26 * k);
    return PlaceControl<T>(dialog, dialog, name, 12 + labelWidth, 10 + 26 * k, controlWidth, 21);
}

} // namespace l3layout
