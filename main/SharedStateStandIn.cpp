/*
 * Defines shared window globals, null or empty at start; InitOwnModelName and FreeOwnModelName set
 * and clear the model name.
 */
#include "main/SharedStateStandIn.h"

TMainForm* MainForm = nullptr;
std::string AgentIpText;
std::string StackModeText;
TListView* StackUnitListView = nullptr;
int32_t StackUnitCount = 0;
std::string OwnModelName;
void InitOwnModelName() {
    OwnModelName = "VQR-7480-52P";
}
void FreeOwnModelName() {
    OwnModelName.clear();
}
