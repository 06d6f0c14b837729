#pragma once
// Q-in-Q and VLAN translation.
#include "mibdefs/ModuleOptionLists.h"

void InitQinqOptionLists();
void FreeQinqOptionLists();
extern const KvOptionListSlot QinqOptionLists[];
