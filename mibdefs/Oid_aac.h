#pragma once
// Access authentication control (TACACS, RADIUS, login methods, server groups).
#include "mibdefs/ModuleOptionLists.h"

void InitAacOptionLists();
void FreeAacOptionLists();
extern const KvOptionListSlot AacOptionLists[];
