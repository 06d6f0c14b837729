#pragma once
// VLAN counters.
#include "mibdefs/ModuleOptionLists.h"

void InitVlanCounterOptionLists();
void FreeVlanCounterOptionLists();
extern const KvOptionListSlot VlanCounterOptionLists[];
