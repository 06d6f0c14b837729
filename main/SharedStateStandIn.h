#pragma once
// TEMPORARY stand-in for the main window's shared state until it is merged.
#include <cstdint>
#include <string>

class TMainForm;
class TListView;

extern TMainForm* MainForm;
extern std::string AgentIpText;
extern std::string StackModeText;
extern TListView* StackUnitListView;
extern int32_t StackUnitCount;
extern std::string OwnModelName;
void InitOwnModelName();
void FreeOwnModelName();
