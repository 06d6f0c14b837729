/*
 * Maps a mask-state combo item to which of the destination and source edits it uses, and enables
 * or disables each edit through the form. The VLAN rule opens its mask edit only on item 0.
 */
#include "forms/acl/AclRules.h"

#include "gui/TBasicFormUnit.h"

TMaskUse MaskUseOfItem(int itemIndex) {
    switch (itemIndex) {
    case 1:
        return TMaskUse::Destination;
    case 2:
        return TMaskUse::Source;
    case 3:
        return TMaskUse::Both;
    // Any other index, such as -1 for no selection or 4, gives None, so both edits are disabled.
    default:
        return TMaskUse::None;
    }
}

bool UsesDestination(TMaskUse use) { return use == TMaskUse::Destination || use == TMaskUse::Both; }
bool UsesSource(TMaskUse use) { return use == TMaskUse::Source || use == TMaskUse::Both; }

void ApplyMaskState(TBasicForm* form, int itemIndex, TControl* destination, TControl* source) {
    const TMaskUse use = MaskUseOfItem(itemIndex);
    if (UsesDestination(use))
        form->EnableControl(destination);
    else
        form->DisableControl(destination);
    if (UsesSource(use))
        form->EnableControl(source);
    else
        form->DisableControl(source);
}

void ApplyVlanRule(TBasicForm* form, TComboBox* vlan, TControl* mask) {
    if (vlan->ItemIndex() == 0)
        form->EnableControl(mask);
    else
        form->DisableControl(mask);
}
