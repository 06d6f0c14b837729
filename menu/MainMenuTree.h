#pragma once
// The main window's menu tree, loaded the way its form file would load it.
#include <span>

class TMainForm;
class TMainMenu;

// One item: its parent's component name (null for a top-level item), its
// component name, caption as stored, Visible, and the name of its OnClick
// handler (null for none). A parent's row comes before its items' rows.
struct TMenuTreeRow {
    const char* Parent;
    const char* Name;
    const char* Caption;
    bool Visible;
    const char* OnClick;
};

extern const std::span<const TMenuTreeRow> MainMenuTreeRows;

// Builds the tree of rows under menu's root: items owned by the form, each
// bound to its handler by name (letter case ignored). Raises for a handler
// name that binds to nothing or a parent named by no earlier row, as a form
// loader raises for a bad resource.
void LoadMenuTree(TMainForm* form, TMainMenu* menu, std::span<const TMenuTreeRow> rows);
// The main menu's own rows.
void LoadMainMenuTree(TMainForm* form, TMainMenu* menu);
