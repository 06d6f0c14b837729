/*
 * Builds the main window's Configuration and Stacking menus in the order of the calls, with items
 * owned by the form. Only the System Information Settings item gets a click handler, which passes
 * the click to the form.
 */
#include "app/MainMenuTree.h"

#include "main/MainUnit.h"

#include <initializer_list>

namespace {

// Names and captions a new item, then appends it last under the parent, so the call order sets the
// sibling order.
TMenuItem* Item(TMainForm* form, TMenuItem* parent, const char* name, const char* caption) {
    auto* item = new TMenuItem(form);
    item->SetName(name);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

} // namespace

void LoadMainMenuTree(TMainForm* form, TMainMenu* menu) {
    TMenuItem* configuration = Item(form, menu->Items(), "Configuration1", "&Configuration");
    TMenuItem* information = Item(form, configuration, "Information3", "System Information Settings");
    information->OnClick = [form](TObject* sender) { form->Information3Click(sender); };
    Item(form, configuration, "VACM1", "SNMPv3");

    TMenuItem* stacking = Item(form, menu->Items(), "Stacking1", "&Stacking");
    Item(form, stacking, "Unitinformation1", "Unit Information");
    Item(form, stacking, "UnitTable1", "Unit Table");
}
