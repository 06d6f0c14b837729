#pragma once
// Subnet VLAN.
#include "mibdefs/ModuleOptionLists.h"

void InitSubnetVlanOptionLists();
void FreeSubnetVlanOptionLists();
extern const KvOptionListSlot SubnetVlanOptionLists[];
