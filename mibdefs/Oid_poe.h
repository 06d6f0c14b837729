#pragma once
// Power over Ethernet, LED mode.
#include "mibdefs/ModuleOptionLists.h"

void InitPoeOptionLists();
void FreePoeOptionLists();
extern const KvOptionListSlot PoeOptionLists[];
