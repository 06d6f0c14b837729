#pragma once
// MAC-based VLAN.
#include "mibdefs/ModuleOptionLists.h"

void InitMacVlanOptionLists();
void FreeMacVlanOptionLists();
extern const KvOptionListSlot MacVlanOptionLists[];
