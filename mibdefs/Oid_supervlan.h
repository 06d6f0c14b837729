#pragma once
// Super VLAN.
#include "mibdefs/ModuleOptionLists.h"

void InitSuperVlanOptionLists();
void FreeSuperVlanOptionLists();
extern const KvOptionListSlot SuperVlanOptionLists[];
