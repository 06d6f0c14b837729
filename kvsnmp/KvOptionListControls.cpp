// The members of KvOptionList that fill and select toolkit controls; kept
// apart so that the list itself builds without the toolkit layer.
#include "kvsnmp/KvOptionList.h"

#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

void FillItems(const KvOptionList& list, TStrings* items) {
    items->BeginUpdate();
    try {
        items->Clear();
        for (int i = 0; i < list.Count; ++i)
            items->Add(list.ItemAt(i).Name);
    } catch (...) {
        items->EndUpdate();
        throw;
    }
    items->EndUpdate();
}

// Item index and entry index agree only when the control was filled from
// this list; an index the control does not hold clears the selection
// instead of failing.
int IndexFor(const KvOptionList& list, const std::string& text, int itemCount) {
    int index = list.IndexOfName(text);
    if (index < 0) index = list.IndexOfValue(text);
    return index < itemCount ? index : -1;
}

} // namespace

void KvOptionList::FillComboBox(TComboBox* box) const {
    FillItems(*this, box->Items());
}

void KvOptionList::FillRadioGroup(TRadioGroup* group) const {
    FillItems(*this, group->Items());
}

void KvOptionList::SelectComboBox(TComboBox* box, const std::string& text) const {
    box->SetItemIndex(IndexFor(*this, text, box->Items()->Count()));
}

void KvOptionList::SelectRadioGroup(TRadioGroup* group, const std::string& text) const {
    group->SetItemIndex(IndexFor(*this, text, group->Items()->Count()));
}
