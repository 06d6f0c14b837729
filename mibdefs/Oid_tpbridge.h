#pragma once
// Transparent bridge port counters and forwarding database (BRIDGE-MIB).
#include "mibdefs/ModuleOptionLists.h"

void InitTpBridgeOptionLists();
void FreeTpBridgeOptionLists();
extern const KvOptionListSlot TpBridgeOptionLists[];
