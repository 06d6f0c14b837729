#pragma once
// One recipe per command family: builds, adjusts, captions and shows the
// window a command row describes, and takes it down again.
#include "menu/CommandRows.h"

#include <string>

class TMainForm;
class TConfigForm;

// Runs row's command for the main window form.
void RunCommandRow(TMainForm* form, const TCommandRow& row);

// Opens the window of a feature row as its command does; without a main
// window (form null) the window has no owner but the command.
void RunFeatureRow(TMainForm* form, const TCommandRow& row, const std::string& agentAddress);

// The caption a row gives its window: title and agent address, with ": "
// between them for a row that inserts it.
std::string CommandCaption(const TCommandRow& row, const std::string& agentAddress);

// Test hook: called with each generic window just before it is shown modally
// (after every adjustment), so a test can inspect or close it.
using TConfigFormShowHook = void (*)(TConfigForm* window);
void SetConfigFormShowHook(TConfigFormShowHook hook);
