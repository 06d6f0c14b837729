/*
 * Builds a menu tree from flat rows in one pass: each row makes an item, names, captions and binds
 * it, then adds it under the root or under an item an earlier row made.
 */
#include "menu/MainMenuTree.h"

#include "main/MainUnit.h"
#include "menu/MenuBinding.h"

#include <map>
#include <string>

void LoadMenuTree(TMainForm* form, TMainMenu* menu, std::span<const TMenuTreeRow> rows) {
    std::map<std::string, TMenuItem*> made;
    for (const TMenuTreeRow& row : rows) {
        TMenuItem* parent = menu->Items();
        if (row.Parent) {
            const auto found = made.find(row.Parent);
            // A parent named only by a later row is not yet in the map, so the load raises.
            if (found == made.end())
                throw Exception(std::string("Menu item ") + row.Name + " comes before its parent " +
                                row.Parent);
            parent = found->second;
        }
        auto* item = new TMenuItem(form);
        item->SetName(row.Name);
        item->SetCaption(row.Caption);
        if (!row.Visible) item->SetVisible(false);
        if (row.OnClick) item->OnClick = BindMenuHandler(form, row.OnClick);
        parent->Add(item);
        made.emplace(row.Name, item);
    }
}

void LoadMainMenuTree(TMainForm* form, TMainMenu* menu) {
    LoadMenuTree(form, menu, MainMenuTreeRows);
}
