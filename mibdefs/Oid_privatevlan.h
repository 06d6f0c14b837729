#pragma once
// Private VLAN.
#include "mibdefs/ModuleOptionLists.h"

void InitPrivateVlanOptionLists();
void FreePrivateVlanOptionLists();
extern const KvOptionListSlot PrivateVlanOptionLists[];
