#pragma once
// BRIDGE, P-BRIDGE and Q-BRIDGE MIBs.
#include "mibdefs/ModuleOptionLists.h"

void InitBridgeOptionLists();
void FreeBridgeOptionLists();
extern const KvOptionListSlot BridgeOptionLists[];
