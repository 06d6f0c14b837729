#pragma once
// VRRP (VRRP-MIB).
#include "mibdefs/ModuleOptionLists.h"

void InitVrrpOptionLists();
void FreeVrrpOptionLists();
extern const KvOptionListSlot VrrpOptionLists[];
