#pragma once
// The main window's menu tree, as its form file would load it.
class TMainForm;
class TMainMenu;

void LoadMainMenuTree(TMainForm* form, TMainMenu* menu);
