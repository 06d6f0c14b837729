#pragma once
// Placing the field rows of the ACL rule editors: a group box, a field's
// check box with its caption, and the value edit or combo beside it.
#include "forms/FrameControls.h"
#include "vcl/StdCtrls.h"

#include <string>

namespace aclfields {

inline TGroupBox* Group(TForm* form, TWinControl* parent, const std::string& name, const std::string& caption,
                        int left, int top, int width, int height) {
    auto* group = PlaceControl<TGroupBox>(form, parent, name, left, top, width, height);
    group->SetCaption(caption);
    return group;
}

inline TCheckBox* Box(TForm* form, TWinControl* parent, const std::string& name, const std::string& caption,
                      int left, int top, int width = 130, int tag = 0) {
    auto* box = PlaceControl<TCheckBox>(form, parent, name, left, top, width, 17);
    box->SetCaption(caption);
    box->Tag = tag;
    return box;
}

inline TEdit* Edit(TForm* form, TWinControl* parent, const std::string& name, int left, int top, int width,
                   int tag = 0) {
    auto* edit = PlaceControl<TEdit>(form, parent, name, left, top - 2, width, 21);
    edit->Tag = tag;
    return edit;
}

inline TComboBox* Combo(TForm* form, TWinControl* parent, const std::string& name, int left, int top,
                        int width, int tag = 0) {
    auto* combo = PlaceControl<TComboBox>(form, parent, name, left, top - 2, width, 21);
    combo->SetStyle(csDropDownList);
    combo->Tag = tag;
    return combo;
}

} // namespace aclfields
