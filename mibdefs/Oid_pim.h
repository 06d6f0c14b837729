#pragma once
// PIM.
#include "mibdefs/ModuleOptionLists.h"

void InitPimOptionLists();
void FreePimOptionLists();
extern const KvOptionListSlot PimOptionLists[];
