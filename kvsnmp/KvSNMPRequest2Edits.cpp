#include "kvsnmp/KvSNMPRequest2Edits.h"

#include "kvsnmp/KvNumList.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPOctets.h"
#include "kvsnmp/KvSNMPValue.h"
#include "kvsnmp/KvSNMPVarList.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

#include <algorithm>
#include <cstring>

namespace {

// Combo boxes and radio groups show the names of an option list; a prefix
// list would need a second control for the rest of the text.
void PrepareChoiceControl(TControl* control, KvOptionList* list) {
    auto* box = dynamic_cast<TComboBox*>(control);
    auto* group = dynamic_cast<TRadioGroup*>(control);
    if (!box && !group) return;
    if (!list) RaiseKvError(kvNoOptionList);
    if (box) {
        if (list->ValueType == KvOptionList::vtTextPrefix) RaiseKvError(kvTooFewControls);
        list->FillComboBox(box);
    } else {
        list->FillRadioGroup(group);
    }
}

// Edits the conversions of a format take, in order: one per "%" followed
// by a type letter.
size_t CountConversions(const std::string& format) {
    size_t count = 0;
    for (size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (std::strchr("shiufn", format[i + 1])) ++count;
        ++i;
    }
    return count;
}

} // namespace

KvSNMPRequest2Edits::KvSNMPRequest2Edits(TWinControl* owner)
    : KvSNMPRequest2Controls(owner), Constraint(std::make_unique<KvEditConstraint>(owner, true)) {}

KvSNMPRequest2Edits::~KvSNMPRequest2Edits() {
    // Nothing reaches the object while its members go.
    FLifetime.End();
}

void KvSNMPRequest2Edits::AddBinding(std::unique_ptr<KvControlBinding> binding) {
    binding->InstallRelays();
    Bindings.push_back(std::move(binding));
}

void KvSNMPRequest2Edits::BindControl(int varIndex, TControl* control) {
    KvSNMPVar* var = Request.VarList.GetVar(varIndex);
    PrepareChoiceControl(control, var->Options);
    AddBinding(std::make_unique<KvControlBinding>(varIndex, 0, int32_t(var->Syntax), nullptr,
                                                  std::vector<TControl*>{control}));
}

void KvSNMPRequest2Edits::BindStaticText(int varIndex, TStaticText* text) {
    BindControl(varIndex, text);
}

void KvSNMPRequest2Edits::BindComboBox(int varIndex, TComboBox* box) {
    box->SetStyle(csDropDownList);
    BindControl(varIndex, box);
}

void KvSNMPRequest2Edits::BindComboBoxPart(int varIndex, int byteOffset, int partSyntax,
                                           KvOptionList* options, TComboBox* box) {
    KvSNMPVar* var = Request.VarList.GetVar(varIndex);
    box->SetStyle(csDropDownList);
    const bool whole = byteOffset == 0 && uint32_t(partSyntax) == var->Syntax;
    PrepareChoiceControl(box, options ? options : whole ? var->Options : nullptr);
    AddBinding(std::make_unique<KvControlBinding>(varIndex, byteOffset, partSyntax, options,
                                                  std::vector<TControl*>{box}));
}

void KvSNMPRequest2Edits::BindEdit(int varIndex, const std::string& format, TEdit* edit,
                                   KvEditValidator validator) {
    BindEditList(varIndex, 0, -1, nullptr, format, {edit}, validator);
}

void KvSNMPRequest2Edits::BindEditList(int varIndex, int byteOffset, int partSyntax, KvOptionList* options,
                                       const std::string& format, const std::vector<TEdit*>& edits,
                                       KvEditValidator validator) {
    KvSNMPVar* var = Request.VarList.GetVar(varIndex);
    const size_t count = CountConversions(format);
    if (edits.size() < count) RaiseKvError(kvTooFewControls);
    std::vector<TEdit*> taken(edits.begin(), edits.begin() + std::ptrdiff_t(count));
    Constraint->AttachMulti(format, taken, validator);
    if (partSyntax < 0) partSyntax = int32_t(var->Syntax);
    AddBinding(std::make_unique<KvControlBinding>(varIndex, byteOffset, partSyntax, options,
                                                  std::vector<TControl*>(taken.begin(), taken.end())));
}

void KvSNMPRequest2Edits::BindCheckBoxes(int varIndex, const std::string& bits,
                                         const std::vector<TCheckBox*>& boxes) {
    KvSNMPVar* var = Request.VarList.GetVar(varIndex);
    KvNumList<int> numbers;
    numbers.Delimiter = ',';
    numbers.Parse(bits);
    if (boxes.size() < size_t(numbers.Count)) RaiseKvError(kvTooFewControls);
    std::vector<int32_t> indexes(numbers.Values, numbers.Values + numbers.Count);
    std::vector<TControl*> controls(boxes.begin(), boxes.begin() + numbers.Count);
    AddBinding(
        std::make_unique<KvControlBinding>(varIndex, 0, int32_t(var->Syntax), nullptr, controls, &indexes));
}

void KvSNMPRequest2Edits::Unbind(int varIndex) {
    for (auto it = Bindings.begin(); it != Bindings.end();) {
        KvControlBinding& b = **it;
        if (b.VarIndex != varIndex) {
            ++it;
            continue;
        }
        for (const auto& c : b.Controls)
            if (auto* edit = dynamic_cast<TEdit*>(c.Get())) Constraint->Detach(edit);
        b.RestoreEvents();
        it = Bindings.erase(it);
    }
}

void KvSNMPRequest2Edits::SetConstraintOwner(TWinControl* window) {
    Constraint->SetOwner(window);
}

void KvSNMPRequest2Edits::ValuesToControls(int varIndex) {
    for (const auto& b : Bindings) {
        if (varIndex != -1 && b->VarIndex != varIndex) continue;
        const KvSNMPVar* var = Request.VarList.GetVar(b->VarIndex);
        if (var->Access & invalid) continue;
        b->ShowValue(*var);
        // What the request shows is the text a refused entry comes back to,
        // not one typed before it.
        for (const TComponentRef<TControl>& c : b->Controls)
            if (auto* edit = dynamic_cast<TEdit*>(c.Get())) Constraint->SaveLastGood(edit);
    }
}

void KvSNMPRequest2Edits::ControlsToValues(int varIndex) {
    KvSNMPVarList& list = Request.VarList;
    FRefusedVar = -1;
    for (int i = 0; i < list.GetCount(); ++i) {
        if (varIndex != -1 && i != varIndex) continue;
        if (!list.IsSettable(i)) continue;
        std::vector<const KvControlBinding*> mine;
        for (const auto& b : Bindings)
            if (b->VarIndex == i) mine.push_back(b.get());
        if (mine.empty()) continue;
        KvSNMPVar* var = list.GetVar(i);
        std::string portTemplate =
            var->Value.empty() && size_t(i) < FPreparedFrom.size() ? FPreparedFrom[size_t(i)] : var->Value;
        if (portTemplate.empty() && var->Syntax == bitlist) portTemplate = ReadPortListWidth(i);
        try {
            KvControlBinding::BuildValue(*var, mine, portTemplate);
        } catch (...) {
            FRefusedVar = i;
            throw;
        }
    }
}

void KvSNMPRequest2Edits::EnableControls(bool enabled) {
    for (const auto& b : Bindings)
        b->EnableControls(enabled);
}

void KvSNMPRequest2Edits::BeforeGet() {
    if (ListView) {
        BuildColumns();
        // The rows shown stay until the read brings new ones: a read that
        // fails or is slow leaves the list as it was.
        FClearPending = true;
        FSerialAtGet = Request.ErrorSerial;
    }
    if (BeforeGetHook) BeforeGetHook();
}

void KvSNMPRequest2Edits::ClearPendingRows() {
    if (!FClearPending) return;
    FClearPending = false;
    FRowValues.clear();
    TListView* view = ListView.Get();
    if (!view || view->Items()->Count() == 0) return;
    view->Items()->Clear();
    // Emptying the list fires no change of its own; the windows count the
    // rows they show on the list's change event.
    if (TLVChangeEvent changed = view->OnChange) changed(view, nullptr, ctState);
}

void KvSNMPRequest2Edits::BeforeSet() {
    if (BeforeSetHook) BeforeSetHook();
}

void KvSNMPRequest2Edits::OnGetRow() {
    if (ListView) {
        AddListRow();
        // A blocking walk lets Stop and Close work here. Rows of the event
        // pump come in steps that give the window its messages between them
        // (every 2 ms at the latest) and the list draws its new rows every
        // 40 ms, so a pass per row would only slow the walk down.
        if (!GlobalSnmp || !GlobalSnmp->InEventStep()) Application->ProcessMessages();
    } else {
        ValuesToControls(-1);
    }
}

void KvSNMPRequest2Edits::PrepareSet() {
    KvSNMPVarList& list = Request.VarList;
    FPreparedFrom.clear();
    for (int i = 0; i < list.GetCount(); ++i) {
        KvSNMPVar* var = list.GetVar(i);
        FPreparedFrom.push_back(std::move(var->Value));
        var->Value.clear();
    }
    try {
        if (ListView) SelectedRowToValues();
        ControlsToValues(-1);
    } catch (...) {
        // Nothing is sent: the values stay as they were, so the next write
        // (a corrected port list takes its width from them) starts from them.
        for (size_t i = 0; i < FPreparedFrom.size(); ++i)
            list.GetVar(int(i))->Value = std::move(FPreparedFrom[i]);
        FPreparedFrom.clear();
        throw;
    }
    FPreparedFrom.clear();
}

void KvSNMPRequest2Edits::AfterGet() {
    // A read of no row empties the list; a blocking one that failed (its
    // failure raised the serial) ends here too and leaves it.
    if (Request.ErrorSerial == FSerialAtGet) ClearPendingRows();
    if (ListView && EnableOnSelect && Request.VarList.ItemType == MVT_FMV) EnableControls(false);
    if (AfterGetHook) AfterGetHook();
}

void KvSNMPRequest2Edits::AfterSet() {
    if (AfterSetHook) AfterSetHook();
}

void KvSNMPRequest2Edits::BindListView(TListView* view, bool enableOnSelect) {
    // Binding the view again must not wrap our own handler a second time: it
    // would call itself for ever.
    if (ListView.Get() != view) {
        if (TListView* previous = ListView.Get()) previous->OnSelectItem = SavedOnSelectItem;
        SavedOnSelectItem = view->OnSelectItem;
        // The list view may outlive this object; it then keeps its own handler.
        view->OnSelectItem = FLifetime.Bind<TObject*, TListItem*, bool>(
            [this](TObject* sender, TListItem* item, bool selected) {
                ListViewSelectItem(sender, item, selected);
            },
            SavedOnSelectItem);
        ListView = view;
    }
    view->SetReadOnly(true);
    view->SetRowSelect(true);
    view->SetHideSelection(false);
    view->SetGridLines(true);
    view->SetViewStyle(vsReport);
    EnableOnSelect = enableOnSelect;
    BuildColumns();
}

std::vector<int> KvSNMPRequest2Edits::ColumnVariables() const {
    const KvSNMPVarList& list = Request.VarList;
    std::vector<int> columns;
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.IsHiddenColumn(i)) columns.push_back(i);
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.IsVisibleColumn(i)) columns.push_back(i);
    return columns;
}

const std::vector<int>& KvSNMPRequest2Edits::ColumnOrder() {
    // An order that no longer fits the list (a list replaced since) is taken afresh.
    const int count = Request.VarList.GetCount();
    bool fits = !FColumnOrder.empty();
    for (int index : FColumnOrder)
        fits = fits && index < count;
    if (!fits) FColumnOrder = ColumnVariables();
    return FColumnOrder;
}

void KvSNMPRequest2Edits::BuildColumns() {
    TListView* view = ListView.Get();
    if (!view) return;
    const std::vector<int> columns = ColumnVariables();
    if (size_t(view->Columns()->Count()) >= columns.size()) {
        ColumnOrder();
        return;
    }
    FColumnOrder = columns;
    const int hidden = Request.VarList.CountHiddenColumns();
    view->Columns()->Clear();
    for (size_t pos = 0; pos < columns.size(); ++pos)
        view->Columns()->Add()->SetCaption(Request.VarList.GetVar(columns[pos])->Label);
    // Widths once every column is there: a column fitted while it was the
    // last one would take all the room left.
    for (size_t pos = 0; pos < columns.size(); ++pos)
        view->Columns()->Items(int(pos))->SetWidth(int(pos) < hidden ? 0 : -2);
}

void KvSNMPRequest2Edits::AddListRow() {
    TListView* view = ListView.Get();
    if (!view) return;
    ClearPendingRows();
    TListItem* item = view->Items()->Add();
    const std::vector<int> columns = ColumnOrder();
    // The row's cells go to the view at once, not once per added cell.
    TStrings* cells = item->SubItems();
    struct Update {
        TStrings* Cells;
        ~Update() { Cells->EndUpdate(); }
    } update{cells};
    cells->BeginUpdate();
    std::vector<std::string> values;
    std::string made;
    for (size_t pos = 0; pos < columns.size(); ++pos) {
        const KvSNMPVar* var = Request.VarList.GetVar(columns[pos]);
        // Most cells show the value as it is, without a copy of their own.
        const std::string* cell = &var->Value;
        // A placeholder is shown as it is, not read as a bitmap.
        if (var->Syntax == bitlist && !KvIsPlaceholder(var->Value)) {
            made = BitmapToPortList(var->Value, true);
            cell = &made;
        }
        if (ListCellText) {
            values.push_back(*cell);
            made = ListCellText(columns[pos], values.back());
            cell = &made;
        }
        if (pos == 0)
            item->SetCaption(*cell);
        else
            cells->Add(*cell);
    }
    if (ListCellText) {
        std::vector<std::string>& kept = FRowValues[item];
        kept = std::move(values);
        item->Data = &kept;
    }
}

std::string KvSNMPRequest2Edits::ReadPortListWidth(int varIndex) {
    // The stack's flat port space (12 units of 64 ports) when no row says more.
    constexpr size_t StackPortNibbles = 12 * 64 / 4;
    size_t nibbles = 0;
    TListView* view = ListView.Get();
    const std::vector<int> columns = view ? ColumnOrder() : std::vector<int>();
    const auto at = std::find(columns.begin(), columns.end(), varIndex);
    if (at != columns.end()) {
        const size_t pos = size_t(at - columns.begin());
        for (int n = 0; n < view->Items()->Count() && nibbles == 0; ++n) {
            TListItem* item = view->Items()->Item(n);
            const auto found = FRowValues.find(item);
            if (found != FRowValues.end() && item->Data == &found->second && pos < found->second.size())
                nibbles = BitmapFromCell(found->second[pos]).size();
            else if (pos == 0)
                nibbles = BitmapFromCell(item->Caption()).size();
            else if (int(pos) - 1 < item->SubItems()->Count())
                nibbles = BitmapFromCell(item->SubItems()->Strings(int(pos) - 1)).size();
        }
    }
    return std::string(nibbles ? nibbles : StackPortNibbles, '0');
}

void KvSNMPRequest2Edits::SelectedRowToValues() {
    TListView* view = ListView.Get();
    TListItem* item = view ? view->Selected() : nullptr;
    if (!item) return;
    const std::vector<int> columns = ColumnOrder();
    const auto found = FRowValues.find(item);
    const std::vector<std::string>* kept =
        found != FRowValues.end() && item->Data == &found->second && found->second.size() == columns.size()
            ? &found->second
            : nullptr;
    for (size_t pos = 0; pos < columns.size(); ++pos) {
        KvSNMPVar* var = Request.VarList.GetVar(columns[pos]);
        const std::string& cell = kept       ? (*kept)[pos]
                                  : pos == 0 ? item->Caption()
                                             : item->SubItems()->Strings(int(pos) - 1);
        var->Value = var->Syntax == bitlist ? BitmapFromCell(cell) : cell;
    }
}

void KvSNMPRequest2Edits::ListViewSelectItem(TObject* sender, TListItem* item, bool selected) {
    if (SavedOnSelectItem) SavedOnSelectItem(sender, item, selected);
    if (!selected) return;
    if (EnableOnSelect) EnableControls(true);
    if (ListView) SelectedRowToValues();
    ValuesToControls(-1);
}
