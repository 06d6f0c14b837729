// Clicks every item of the loaded menu that has a handler, as the menu
// commands' tests do: each window that opens is handed to a script (by
// default closed once its first read has ended), boxes are recorded, started
// programs recorded instead of started.
#pragma once

#include "menu/CommandRows.h"
#include "menu/MainMenuTree.h"
#include "menu/MenuBinding.h"
#include "platform/Process.h"
#include "vcl/Menus.h"
#include "vcl/VclTesting.h"

#include <QAction>

#include <functional>
#include <string>
#include <vector>

namespace menutest {

struct ClickedItem {
    std::string Name;
    std::string Handler;
    const TCommandRow* Row = nullptr; // null for special and main-window handlers
    int WindowsShown = 0;
    std::vector<std::string> Boxes;
};

// Chooses every item whose row passes select, through the item's native
// action; onWindow runs inside each modal window and must end it.
inline std::vector<ClickedItem> ClickEveryItem(TMainMenu* menu,
                                               const std::function<bool(const TCommandRow*)>& select,
                                               const std::function<void(TForm*)>& onWindow) {
    std::vector<ClickedItem> clicked;
    for (const TMenuTreeRow& r : MainMenuTreeRows) {
        if (!r.OnClick) continue;
        const TCommandRow* row = FindCommandRow(r.OnClick);
        if (!select(row)) continue;
        TMenuItem* item = menu->FindItemByName(r.Name);
        if (!item) continue;
        ClickedItem c{r.Name, r.OnClick, row, 0, {}};
        int shown = 0;
        vcl::TModalHooks hooks;
        hooks.WatchdogMs = 10000;
        hooks.OnShown = [&](TForm* f) {
            ++shown;
            onWindow(f);
        };
        vcl::TModalHooks previous = vcl::SetModalHooks(hooks);
        auto previousBox = vcl::SetBoxHandler([&](const vcl::TBoxRequest& b) {
            c.Boxes.push_back(b.Text);
            return vcl::testing::SafestAnswer(b);
        });
        {
            ProgramStartRecorder starts;
            item->Action()->trigger();
        }
        vcl::SetBoxHandler(previousBox);
        vcl::SetModalHooks(previous);
        c.WindowsShown = shown;
        clicked.push_back(std::move(c));
    }
    return clicked;
}

} // namespace menutest
