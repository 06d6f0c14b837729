// What the Layer-3 window tests share beyond the feature-window fixture: a
// picture of a list window with the rows it has read.
#pragma once

#include "tests/forms/l2/l2_extra_fixture.h"

namespace l3test {

// Rows appended to a shown list reach the view in batches: the picture is
// taken once they are all in.
inline void SaveListPng(TForm* window, TListView* view, const std::string& name) {
    if (view->Items()->Count() > 0) view->Items()->Item(0)->MakeVisible();
    formtest::SavePng(window, name);
}

} // namespace l3test
