#pragma once
// The commands that are no window recipe: Refresh panel, Help, About, the Security
// menu's own handler and the main window's System Information Settings.
#include <string>
#include <vector>

class TMainForm;
class TObject;

using TSpecialCommand = void (*)(TMainForm* form, TObject* sender);

struct TSpecialCommandEntry {
    const char* Name;
    TSpecialCommand Run;
};

const std::vector<TSpecialCommandEntry>& SpecialCommandEntries();

void RefreshPanel1Click(TMainForm* form, TObject* sender);
void Help2Click(TMainForm* form, TObject* sender);
void About1Click(TMainForm* form, TObject* sender);
void SecurityManagement1Click(TMainForm* form, TObject* sender);

// The help file beside the executable.
extern const char* const HelpFileName;
