/*
 * Base logic for the rule, profile and instance windows. BindComboField and BindEditField append
 * to two parallel lists, so position i holds a field's set check box and its value control.
 * MarkUncheckedSkip treats position i as variable index i, so the lists line up with the variables
 * only when fields are bound in variable order from 0. Tag enabling and disabling walks the same
 * positions. CreatePortSelector embeds the stacked-unit port selector, which CheckPortChosen later
 * requires at least one ticked box of.
 */
#include "gui/TBasicFormUnit.h"

#include <new>

#include "gui/AccessMarkGuard.h"
#include "gui/FieldRefusal.h"
#include "gui/FormScaling.h"
#include "gui/MainUnitState.h"
#include "gui/stackingPortUitFormUnit.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "kvsnmp/KvSNMPVarDef.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"

namespace {

// Returns empty for any other kind, so CheckRequired refuses such a non-null control.
std::string TextOf(TControl* c) {
    if (auto* e = dynamic_cast<TEdit*>(c)) return e->Text();
    if (auto* b = dynamic_cast<TComboBox*>(c)) return b->Text();
    return std::string();
}

// The main window's status line, found by name so that this unit needs no
// main-window header.
TStatusPanel* MainStatusPanel() {
    // There may be no main window or no panels, for example during start-up or shutdown; callers
    // then skip the status text.
    TForm* main = Application->MainForm();
    auto* bar = main ? dynamic_cast<TStatusBar*>(main->FindComponent("StatusBar")) : nullptr;
    return bar && bar->Panels()->Count() > 0 ? bar->Panels()->Items(0) : nullptr;
}

bool IsTickedAndEnabled(TControl* c) {
    if (auto* b = dynamic_cast<TCheckBox*>(c)) return b->Checked() && b->Enabled();
    if (auto* r = dynamic_cast<TRadioButton*>(c)) return r->Checked() && r->Enabled();
    // Returning true means such controls are treated as ticked and never leave their field out.
    return true; // other kinds are never marked
}

} // namespace

TBasicForm::TBasicForm(TComponent* AOwner) : TForm(AOwner) {
    SetPosition(poMainFormCenter);
    // The lists hold pointers only; the form owns the controls, so the destructor deletes just the
    // lists.
    FieldCheckBoxes = new TList;
    ValueControls = new TList;
}

void TBasicForm::AfterConstruction() {
    // Scaling runs before TForm::AfterConstruction, so handlers that run from it see the scaled
    // sizes.
    ScaleDesignedForm(this);
    TForm::AfterConstruction();
}

TBasicForm::~TBasicForm() {
    delete FieldCheckBoxes;
    delete ValueControls;
}

void TBasicForm::CreatePortSelector(TWinControl* panel, int columns) {
    try {
        PortSelector = Create<TStackingPortUitForm>(this);
    } catch (const std::bad_alloc&) {
        ShowMessage("Memory alloc problem!");
        Close();
        return;
    }
    if (StackModeText != "enabled") {
        // Passes kStackUnits as the row limit; FillPortSelector clamps it to the rows actually in
        // the table.
        FillPortSelector(PortSelector, panel, columns, kStackUnits);
        return;
    }
    // Only in stacked mode is a filling failure caught and shown on the main status line; the
    // window keeps the pages already added.
    try {
        FillPortSelector(PortSelector, panel, columns, kStackUnits);
    } catch (const std::exception& e) {
        if (TStatusPanel* status = MainStatusPanel()) status->SetText(e.what());
    }
}

bool TBasicForm::CheckPortChosen() {
    // Each box is repainted while scanning, and the scan stops at the first ticked box. A null
    // selector, or no ticked box, gives the message.
    if (PortSelector)
        for (TCheckBox* box : PortSelector->PortBoxes())
            if (box) {
                box->Repaint();
                if (box->Checked()) return true;
            }
    ShowMessage("You must choose at least 1 port!");
    return false;
}

void TBasicForm::DisableControl(TControl* c) {
    if (auto* e = dynamic_cast<TEdit*>(c)) {
        e->SetEnabled(false);
        e->SetColor(clMenu);
        // Edits also lose their text, combos keep their selection, and check and radio boxes are
        // unticked.
        e->SetText("");
    } else if (auto* b = dynamic_cast<TComboBox*>(c)) {
        b->SetEnabled(false);
        b->SetColor(clMenu);
    } else if (auto* x = dynamic_cast<TCheckBox*>(c)) {
        x->SetChecked(false);
        x->SetEnabled(false);
    } else if (auto* r = dynamic_cast<TRadioButton*>(c)) {
        r->SetChecked(false);
        r->SetEnabled(false);
    }
}

void TBasicForm::DisableControls(std::initializer_list<TControl*> controls) {
    for (TControl* c : controls)
        DisableControl(c);
}

void TBasicForm::DisableControlsByTag(int tag) {
    for (int i = 0; i < FieldCheckBoxes->Count(); ++i) {
        auto* box = static_cast<TControl*>(FieldCheckBoxes->Items(i));
        // A null box entry skips the value control at the same position too, and positions past
        // ValueControls' end are ignored.
        if (!box) continue;
        if (box->Tag == tag) DisableControl(box);
        auto* value = i < ValueControls->Count() ? static_cast<TControl*>(ValueControls->Items(i)) : nullptr;
        if (value && value->Tag == tag) DisableControl(value);
    }
}

void TBasicForm::EnableControl(TControl* c) {
    // Only restores enabled state and colour; text and ticks cleared by DisableControl stay
    // cleared.
    if (dynamic_cast<TEdit*>(c) || dynamic_cast<TComboBox*>(c)) {
        c->SetEnabled(true);
        c->SetColor(clWindow);
    } else if (dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioButton*>(c)) {
        c->SetEnabled(true);
    }
}

void TBasicForm::EnableControls(std::initializer_list<TControl*> controls) {
    for (TControl* c : controls)
        EnableControl(c);
}

void TBasicForm::EnableControlsByTag(int tag) {
    for (int i = 0; i < FieldCheckBoxes->Count(); ++i) {
        auto* box = static_cast<TControl*>(FieldCheckBoxes->Items(i));
        if (!box) continue;
        if (box->Tag == tag) EnableControl(box);
        auto* value = i < ValueControls->Count() ? static_cast<TControl*>(ValueControls->Items(i)) : nullptr;
        if (value && value->Tag == tag) EnableControl(value);
    }
}

bool TBasicForm::CheckRequiredIfChecked(TCheckBox* box, TControl* control, const std::string& message) {
    // An unticked box passes without looking at the control.
    return !box->Checked() || CheckRequired(control, message);
}

bool TBasicForm::CheckRequired(TControl* control, const std::string& message) {
    // A null control counts as filled. A control that is not a TWinControl gives RequireField a
    // null focus target.
    return !control || RequireField(!TextOf(control).empty(), dynamic_cast<TWinControl*>(control), message);
}

void TBasicForm::ResetValueControls(TList* controls) {
    for (int i = 0; i < controls->Count(); ++i) {
        auto* c = static_cast<TControl*>(controls->Items(i));
        if (auto* b = dynamic_cast<TComboBox*>(c))
            b->SetItemIndex(0);
        else if (auto* e = dynamic_cast<TEdit*>(c))
            e->SetText("");
    }
}

void TBasicForm::UncheckBoxes(TList* controls) {
    for (int i = 0; i < controls->Count(); ++i)
        if (auto* x = dynamic_cast<TCheckBox*>(static_cast<TControl*>(controls->Items(i))))
            x->SetChecked(false);
}

void TBasicForm::CheckEnabledBoxes(TList* controls) {
    for (int i = 0; i < controls->Count(); ++i)
        if (auto* x = dynamic_cast<TCheckBox*>(static_cast<TControl*>(controls->Items(i))); x && x->Enabled())
            x->SetChecked(true);
}

void TBasicForm::SetReadOnly(TControl* c) {
    // Edits stay enabled but read-only; combos are disabled because they have no read-only state.
    if (auto* e = dynamic_cast<TEdit*>(c)) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(clBtnFace);
    } else if (auto* b = dynamic_cast<TComboBox*>(c)) {
        b->SetEnabled(false);
        b->SetTabStop(false);
        b->SetColor(clBtnFace);
    }
}

void TBasicForm::SetReadOnlyControls(std::initializer_list<TControl*> controls) {
    for (TControl* c : controls)
        SetReadOnly(c);
}

void TBasicForm::BindComboField(KvSNMPRequest2Edits* request, int varIndex, TComboBox* combo,
                                TControl* checkBox) {
    // The field's position is the number of binds made before it.
    request->BindComboBox(varIndex, combo);
    FieldCheckBoxes->Add(checkBox);
    ValueControls->Add(combo);
}

void TBasicForm::BindEditField(KvSNMPRequest2Edits* request, int varIndex, const std::string& format,
                               TEdit* edit, TControl* checkBox) {
    request->BindEdits(varIndex, format, edit);
    FieldCheckBoxes->Add(checkBox);
    ValueControls->Add(edit);
}

void TBasicForm::MarkUncheckedSkip(TAccessMarkGuard& marks) const {
    // Key fields below KeyCount and the row status field are never left out. FieldCount, not the
    // list size, bounds the loop, and positions past the list are skipped. For example, KeyCount
    // 2, FieldCount 6 and RowStatusIndex 5 examine fields 2, 3 and 4.
    for (int i = marks.KeyCount(); i < FieldCount; ++i) {
        auto* box =
            i < FieldCheckBoxes->Count() ? static_cast<TControl*>(FieldCheckBoxes->Items(i)) : nullptr;
        if (!box || i == RowStatusIndex) continue;
        if (!IsTickedAndEnabled(box)) marks.Mark(i);
    }
}
