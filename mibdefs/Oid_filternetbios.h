#pragma once
// NetBIOS filtering.
#include "mibdefs/ModuleOptionLists.h"

void InitFilterNetbiosOptionLists();
void FreeFilterNetbiosOptionLists();
extern const KvOptionListSlot FilterNetbiosOptionLists[];
