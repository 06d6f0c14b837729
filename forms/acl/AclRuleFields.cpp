/*
 * Helpers that the rule windows call from their checks and field rules. Each check walks its
 * fields in the given order and stops at the first refused field, returning false after
 * RefuseField or the form's required-field check has spoken, so callers can chain checks with &&.
 * The enabling helpers differ: SetEnabledAll only flips Enabled, while the protocol rule goes
 * through the form's EnableControl and DisableControl.
 */
#include "forms/acl/AclRuleFields.h"

#include "forms/acl/AclChecks.h"
#include "gui/FieldRefusal.h"
#include "gui/GUIValidators.h"
#include "gui/TBasicFormUnit.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

void SetEnabledAll(bool on, std::initializer_list<TControl*> controls) {
    // Null entries are skipped, so optional controls can be passed as they are.
    for (TControl* c : controls)
        if (c) c->SetEnabled(on);
}

bool RequireTicked(TBasicForm* form, std::initializer_list<std::pair<TCheckBox*, TEdit*>> fields,
                   const std::string& message) {
    for (const auto& [box, edit] : fields)
        if (!form->CheckRequiredIfChecked(box, edit, message)) return false;
    return true;
}

bool CheckMacFields(std::initializer_list<std::pair<TCheckBox*, TEdit*>> fields) {
    for (const auto& [box, edit] : fields)
        if (box->Checked() && !IsMacEdit(edit)) return RefuseField(edit);
    return true;
}

bool CheckRanges(std::initializer_list<TAclRange> ranges) {
    for (const TAclRange& r : ranges)
        if (r.Box->Checked() && !AclIntegerInRange(r.Edit->Text(), r.Low, r.High))
            return RefuseField(r.Edit, r.Message);
    return true;
}

void ApplyAddressRule(TCheckBox* address, TCheckBox* mask, TEdit* addressEdit, TEdit* maskEdit) {
    const bool on = address->Checked();
    // A ticked address also enables its own box again; unticking leaves the box's enabled state
    // alone.
    if (on) address->SetEnabled(true);
    SetEnabledAll(on, {mask, addressEdit, maskEdit});
}

bool CheckAddressFields(TBasicForm* form, const TIPv4AddressFields& f, const std::string& emptyMessage) {
    if (!form->CheckRequiredIfChecked(f.cbxSourceIP, f.SourceIPEdit, emptyMessage)) return false;
    if (f.cbxSourceIP->Checked() && !IsIPv4Edit(f.SourceIPEdit)) return RefuseField(f.SourceIPEdit);
    for (const auto& [box, edit] :
         {std::pair{f.cbxSourceIPMask, f.SourceIPMaskEdit}, std::pair{f.cbxDestIPMask, f.DestIPMaskEdit}}) {
        if (!form->CheckRequiredIfChecked(box, edit, emptyMessage)) return false;
        if (box->Checked() && !IsNetmaskEdit(edit)) return RefuseField(edit);
    }
    return true;
}

void ApplyIPv4ProtocolRule(TBasicForm* form, int itemIndex, const TIPv4ProtocolFields& f) {
    enum { None, Icmp, Igmp, Tcp, Udp, ProtocolId };
    // An index outside 0 to 5, such as -1 for no selection, returns with nothing changed.
    if (itemIndex < None || itemIndex > ProtocolId) return;
    auto apply = [form](const std::vector<TControl*>& controls, bool on) {
        for (TControl* c : controls) {
            if (!c) continue;
            if (on)
                form->EnableControl(c);
            else
                form->DisableControl(c);
        }
    };
    // Example: item 3 (tcp) opens Ports, Flags and PortMasks and shuts Type, Code and ProtocolId.
    // A control listed in two groups is decided by the later call.
    apply(f.Type, itemIndex == Icmp || itemIndex == Igmp);
    apply(f.Code, itemIndex == Icmp);
    apply(f.Ports, itemIndex == Tcp || itemIndex == Udp);
    apply(f.Flags, itemIndex == Tcp);
    apply(f.PortMasks, itemIndex == Tcp || itemIndex == Udp);
    apply(f.ProtocolId, itemIndex == ProtocolId);
}
