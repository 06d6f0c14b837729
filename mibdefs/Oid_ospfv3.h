#pragma once
// OSPFv3 (OSPFV3-MIB).
#include "mibdefs/ModuleOptionLists.h"

void InitOspfv3OptionLists();
void FreeOspfv3OptionLists();
extern const KvOptionListSlot Ospfv3OptionLists[];
