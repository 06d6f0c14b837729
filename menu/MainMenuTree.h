#pragma once
// The main window's menu tree, loaded the way its form file would load it.
class TMainForm;
class TMainMenu;

// One item: its parent's row (-1 for a top-level item), component name,
// caption as stored, Visible, and the name of its OnClick handler (null for
// none).
struct TMenuTreeRow {
    int Parent;
    const char* Name;
    const char* Caption;
    bool Visible;
    const char* OnClick;
};

extern const TMenuTreeRow MainMenuTreeRows[];
extern const int MainMenuTreeRowCount;

// Builds the tree under menu's root: items owned by the form, each bound to
// its handler by name (letter case ignored). Raises for a handler name that
// binds to nothing, as a form loader does.
void LoadMainMenuTree(TMainForm* form, TMainMenu* menu);
