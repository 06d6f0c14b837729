/*
 * Holds edit-level checks for settings fields, helpers that clear, enable or disable the controls
 * a component owns, and the row-status write behind deleting a table row. Some validators show
 * their own message on failure. Silent ones only return a result, and SilentValidatorMessage
 * supplies their text. WriteSelectedRowStatus stops any running request, loads the selected row's
 * keys and sets the status column. ConfirmDeleteRow asks first, calls it, then reads the table
 * again.
 */
#include "gui/GUIValidators.h"

#include "gui/AccessMarkGuard.h"
#include "gui/RequestIdle.h"
#include "kvsnmp/KvSNMPError.h"
#include "kvsnmp/KvSNMPOctets.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "platform/NumberText.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The message goes up here; the Is*Edit variants below only return the result.
bool ValidateIPv4Edit(TEdit* edit) {
    if (IsIPv4Text(edit->Text())) return true;
    ShowMessage(InvalidIPv4Message);
    return false;
}

bool IsIPv4Edit(TEdit* edit) {
    return IsIPv4Text(edit->Text());
}

bool IsIPv4MulticastEdit(TEdit* edit) {
    return IsIPv4MulticastText(edit->Text());
}

bool IsNetmaskEdit(TEdit* edit) {
    return IsNetmaskText(edit->Text());
}

bool IsHex32Edit(TEdit* edit) {
    return IsHex32Text(edit->Text());
}

bool IsMacAddressEdit(TEdit* edit) {
    return IsMacAddressText(edit->Text());
}

// Empty text gets a different wording from malformed text.
bool IsMacEdit(TEdit* edit) {
    if (IsMacAddressText(edit->Text())) return true;
    ShowMessage(edit->Text().empty() ? "Please enter a valid MAC Address"
                                     : "Please enter a valid MAC address!");
    return false;
}

bool IsPlainMacEdit(TEdit* edit) {
    if (IsPlainMacText(edit->Text())) return true;
    ShowMessage("Please enter a valid MAC address!");
    return false;
}

bool IsMulticastMacEdit(TEdit* edit) {
    return IsMulticastMacText(edit->Text());
}

bool IsUnicastMacEdit(TEdit* edit) {
    return IsUnicastMacText(edit->Text());
}

// The edit's text is replaced only when normalizing succeeds; on failure it is left as typed and
// no message is shown.
bool NormalizeHex4Edit(TEdit* edit) {
    std::string normalized;
    if (!NormalizeHex4Text(edit->Text(), normalized)) return false;
    edit->SetText(normalized);
    return true;
}

bool ValidateZeroOr60To1000000Edit(TEdit* edit) {
    if (IsZeroOr60To1000000Text(edit->Text())) return true;
    ShowMessage("Pleaase Input a Number between 60 and 1000000 or 0.");
    return false;
}

bool ValidateZeroOr64To10240000Edit(TEdit* edit) {
    if (IsZeroOr64To10240000Text(edit->Text())) return true;
    ShowMessage("Pleaase Input a Number between 64-10240000 or 0.");
    return false;
}

// Maps a silent validator to the message its caller shows, found by comparing function pointers;
// an unlisted validator gives an empty string.
std::string SilentValidatorMessage(bool (*validator)(TEdit*)) {
    // Entries of the common messages.
    struct Known {
        bool (*Validator)(TEdit*);
        int Entry;
    };
    static const Known known[] = {
        {IsIPv4Edit, 19},       {IsIPv4MulticastEdit, 20}, {IsHex32Edit, 21},
        {IsMacAddressEdit, 23}, {IsMulticastMacEdit, 24},  {IsUnicastMacEdit, 25},
    };
    for (const Known& k : known)
        if (k.Validator == validator) return CommonMessages.Entry(k.Entry);
    if (validator == IsNetmaskEdit) return " Please enter a valid subnet mask!";
    if (validator == NormalizeHex4Edit)
        return FillPlaceholders(CommonMessages.Entry(6), {{"[MAXLEN]", "4"}}); // at most four hex digits
    return std::string();
}

namespace {

enum class ChildKind { None, Edit, ComboBox, CheckBox };

// The flags filter the kinds; a component of an unselected kind counts as None.
ChildKind KindOf(TComponent* component, bool edits, bool comboBoxes, bool checkBoxes) {
    if (edits && dynamic_cast<TEdit*>(component)) return ChildKind::Edit;
    if (comboBoxes && dynamic_cast<TComboBox*>(component)) return ChildKind::ComboBox;
    if (checkBoxes && dynamic_cast<TCheckBox*>(component)) return ChildKind::CheckBox;
    return ChildKind::None;
}

// Walks the components the owner owns, not its child controls. Edits and combo boxes also get the
// window colour when enabled and the button-face colour when disabled; check boxes keep their
// colour.
void SetChildrenEnabled(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes, bool enabled) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* component = owner->Components(i);
        ChildKind kind = KindOf(component, edits, comboBoxes, checkBoxes);
        if (kind == ChildKind::None) continue;
        auto* control = static_cast<TControl*>(component);
        control->SetEnabled(enabled);
        if (kind != ChildKind::CheckBox) control->SetColor(enabled ? clWindow : clBtnFace);
    }
}

} // namespace

bool WriteSelectedRowStatus(KvSNMPRequest2Edits* request, int statusIndex, const std::string& statusValue) {
    // A walk still out would refuse the re-read that follows the write, and
    // its rows would land in the list after it: it ends first.
    TWinControl* owner = request->Owner.Get();
    // Without an owner the guard watches this local pointer, which lives until the function
    // returns, so it cannot expire during the Set.
    const auto local = std::make_shared<int>(0);
    const std::weak_ptr<void> guard = owner ? owner->AliveToken() : std::weak_ptr<void>(local);
    // Returns false when the stop does not complete, and nothing is written.
    if (!StopRequestAndWait(request, guard)) return false;
    // After a walk the variables hold the last row read, not the one chosen:
    // the keys that address the row come from the selection.
    request->SelectedRowToValues();
    request->Request.Active = true;
    // Everything but the status column stays out of the Set; the marks and
    // the mode come back however the Set ends.
    TAccessMarkGuard marks(*request);
    KvSNMPVarList& list = request->Request.VarList;
    // Marking starts at KeyCount, so the key rows always stay in the Set and address the row.
    for (int i = list.KeyCount; i < list.GetCount(); ++i)
        if (i != statusIndex) marks.Mark(i);
    request->Mode = 0;
    list.GetVar(statusIndex)->Value = statusValue;
    try {
        request->Set(false, false, "", nullptr);
    } catch (const Exception& e) {
        request->ShowStatus(e.Message);
    }
    // False when the owner was destroyed during the Set, so callers must not touch the request's
    // window afterwards.
    return !guard.expired();
}

void ConfirmDeleteRow(KvSNMPRequest2Edits* request, int statusIndex, const std::string& deleteValue) {
    TListView* view = request->ListView.Get();
    if (!view || !view->Selected()) {
        ShowMessage(NoRowToDeleteMessage);
        return;
    }
    if (MessageDlg("Are you sure to delete it?", mtConfirmation, mbOKCancel) != mrOk) return;
    if (!WriteSelectedRowStatus(request, statusIndex, deleteValue)) return;
    // The table is read again only when the write returned true, so the deleted row leaves the
    // list.
    request->Get();
}

// Like SetChildrenEnabled, this only reaches components the owner owns.
void ResetChildControls(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* component = owner->Components(i);
        switch (KindOf(component, edits, comboBoxes, checkBoxes)) {
        case ChildKind::Edit:
            static_cast<TEdit*>(component)->SetText("");
            break;
        case ChildKind::ComboBox:
            static_cast<TComboBox*>(component)->SetText("");
            // The index is set after the text is cleared, so the box ends on its first item.
            static_cast<TComboBox*>(component)->SetItemIndex(0);
            break;
        case ChildKind::CheckBox:
            static_cast<TCheckBox*>(component)->SetChecked(false);
            break;
        case ChildKind::None:
            break;
        }
    }
}

void DisableChildControls(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes) {
    SetChildrenEnabled(owner, edits, comboBoxes, checkBoxes, false);
}

void EnableChildControls(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes) {
    SetChildrenEnabled(owner, edits, comboBoxes, checkBoxes, true);
}
