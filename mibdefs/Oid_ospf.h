#pragma once
// OSPF (OSPF-MIB).
#include "mibdefs/ModuleOptionLists.h"

void InitOspfOptionLists();
void FreeOspfOptionLists();
extern const KvOptionListSlot OspfOptionLists[];
