#pragma once
// The layout of both windows over the 802.1Q multicast forwarding database:
// the list, the port pages under it and the status bar; the button column
// is each window's own.
#include "forms/WindowLayout.h"

namespace fdblayout {

inline constexpr int FormWidth = 640;
inline constexpr int FormHeight = 440;

template <class Form>
void LayOut(Form* form, TListView*& list, const char* listName, TPageControl*& pages, TStatusBar*& bar) {
    using namespace layout;
    form->SetPosition(poScreenCenter);
    form->SetBorderStyle(bsSingle);
    form->SetWidth(FormWidth);
    form->SetHeight(FormHeight);
    const int inner = FormWidth - 104 - 16;
    list = ReportList(form, form, listName, 8, 8, inner, 140);
    pages = Place<TPageControl>(form, form, "PageControl1", 8, 156, inner, FormHeight - 156 - 52);
    bar = StatusBar(form, form);
}

} // namespace fdblayout
