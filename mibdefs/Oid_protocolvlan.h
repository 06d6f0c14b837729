#pragma once
// Protocol VLAN (Q-BRIDGE protocol groups and ports, enterprise group priority).
#include "mibdefs/ModuleOptionLists.h"

void InitProtocolVlanOptionLists();
void FreeProtocolVlanOptionLists();
extern const KvOptionListSlot ProtocolVlanOptionLists[];
