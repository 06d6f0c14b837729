#pragma once
// VLAN trunk of a model branch; its table is not used.
#include "mibdefs/ModuleOptionLists.h"

void InitVlanTrunkOptionLists();
void FreeVlanTrunkOptionLists();
extern const KvOptionListSlot VlanTrunkOptionLists[];
