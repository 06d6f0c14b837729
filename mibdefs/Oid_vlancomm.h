#pragma once
// VLAN common settings of a model branch; no table of it is used.
#include "mibdefs/ModuleOptionLists.h"

void InitVlanCommOptionLists();
void FreeVlanCommOptionLists();
extern const KvOptionListSlot VlanCommOptionLists[];
