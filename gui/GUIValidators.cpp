#include "gui/GUIValidators.h"

#include "gui/AccessMarkGuard.h"
#include "kvsnmp/KvSNMPOctets.h"
#include "kvsnmp/KvSNMPRequest2Edits.h"
#include "platform/SysUtils.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

uint8_t PortListMap[PortMapSize];

namespace {

bool IsDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One number of a number list: decimal digits only, as large as 64 bits go.
uint64_t ReadListNumber(const std::string& text) {
    if (!IsDigits(text)) throw EConvertError("'" + text + "' is not a valid integer value");
    uint64_t value = 0;
    for (char c : text) {
        if (value > (std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(c - '0')) / 10)
            throw EConvertError("'" + text + "' is not a valid integer value");
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

void MarkNumber(uint64_t n) {
    if (n >= 1) PortListMap[(n - 1) % PortMapSize] = 1;
}
} // namespace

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

namespace {

enum class ChildKind { None, Edit, ComboBox, CheckBox };

ChildKind KindOf(TComponent* component, bool edits, bool comboBoxes, bool checkBoxes) {
    if (edits && dynamic_cast<TEdit*>(component)) return ChildKind::Edit;
    if (comboBoxes && dynamic_cast<TComboBox*>(component)) return ChildKind::ComboBox;
    if (checkBoxes && dynamic_cast<TCheckBox*>(component)) return ChildKind::CheckBox;
    return ChildKind::None;
}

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

void ConfirmDeleteRow(KvSNMPRequest2Edits* request, int statusIndex, const std::string& deleteValue) {
    TListView* view = request->ListView.Get();
    if (!view || !view->Selected()) {
        ShowMessage(NoRowToDeleteMessage);
        return;
    }
    if (MessageDlg("Are you sure to delete it?", mtConfirmation, mbOKCancel) != mrOk) return;
    // After a walk the variables hold the last row read, not the one chosen:
    // the keys that address the row come from the selection.
    request->SelectedRowToValues();
    request->Request.Active = true;
    {
        // Everything but the status column stays out of the delete's Set; the
        // marks and the mode come back however the Set ends.
        TAccessMarkGuard marks(*request);
        KvSNMPVarList& list = request->Request.VarList;
        for (int i = list.KeyCount; i < list.GetCount(); ++i)
            if (i != statusIndex) marks.Mark(i);
        request->Mode = 0;
        list.GetVar(statusIndex)->Value = deleteValue;
        try {
            request->Set(false, false, "", nullptr);
        } catch (const Exception& e) {
            request->ShowStatus(e.Message);
        }
    }
    request->Get();
}

void ResetChildControls(TComponent* owner, bool edits, bool comboBoxes, bool checkBoxes) {
    for (int i = 0; i < owner->ComponentCount(); ++i) {
        TComponent* component = owner->Components(i);
        switch (KindOf(component, edits, comboBoxes, checkBoxes)) {
        case ChildKind::Edit:
            static_cast<TEdit*>(component)->SetText("");
            break;
        case ChildKind::ComboBox:
            static_cast<TComboBox*>(component)->SetText("");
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

uint8_t PortBitsToByte(const int32_t entries[8]) {
    uint8_t byte = 0;
    for (int i = 0; i < 8; ++i)
        if (entries[i] == 1) byte |= static_cast<uint8_t>(0x80 >> i);
    return byte;
}

bool ParsePortListText(const std::string& text) {
    std::fill(std::begin(PortListMap), std::end(PortListMap), 0);
    for (size_t start = 0; start <= text.size();) {
        size_t comma = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, comma - start);
        start = comma + 1;
        if (item.empty()) continue;
        size_t dash = item.find('-');
        if (dash == std::string::npos) {
            MarkNumber(ReadListNumber(item));
            continue;
        }
        size_t secondDash = item.find('-', dash + 1);
        uint64_t first = ReadListNumber(item.substr(0, dash));
        uint64_t last = ReadListNumber(item.substr(
            dash + 1, secondDash == std::string::npos ? std::string::npos : secondDash - dash - 1));
        if (last < first) return false;
        if (first == 0) first = 1;
        if (last < first) continue;
        // A range covering a whole block sets every entry; no need to walk it.
        if (last - first >= PortMapSize - 1)
            std::fill(std::begin(PortListMap), std::end(PortListMap), 1);
        else
            for (uint64_t n = first; n <= last; ++n)
                MarkNumber(n);
    }
    return true;
}

void PortListToHex(std::string& text) {
    if (!ParsePortListText(text)) return;
    KvOctets bytes(PortMapSize / 8);
    for (int k = 0; k < PortMapSize / 8; ++k) {
        int32_t entries[8];
        for (int i = 0; i < 8; ++i)
            entries[i] = PortListMap[8 * k + i];
        bytes[k] = PortBitsToByte(entries);
    }
    text = OctetsToHexText(bytes);
}

std::string HexToPortList(const std::string& hex, int block, bool bracket) {
    std::string list = BitmapToNumberList(hex, int64_t{PortMapSize} * block + 1);
    if (bracket) list += '[' + hex + ']';
    return list;
}
