#include "menu/MainMenuTree.h"

#include "main/MainUnit.h"
#include "menu/MenuBinding.h"

#include <vector>

void LoadMainMenuTree(TMainForm* form, TMainMenu* menu) {
    std::vector<TMenuItem*> made;
    made.reserve(static_cast<size_t>(MainMenuTreeRowCount));
    for (int i = 0; i < MainMenuTreeRowCount; ++i) {
        const TMenuTreeRow& row = MainMenuTreeRows[i];
        auto* item = new TMenuItem(form);
        item->SetName(row.Name);
        item->SetCaption(row.Caption);
        if (!row.Visible) item->SetVisible(false);
        if (row.OnClick) item->OnClick = BindMenuHandler(form, row.OnClick);
        (row.Parent < 0 ? menu->Items() : made[static_cast<size_t>(row.Parent)])->Add(item);
        made.push_back(item);
    }
}
