#pragma once
// System log.
#include "mibdefs/ModuleOptionLists.h"

void InitSystemLogOptionLists();
void FreeSystemLogOptionLists();
extern const KvOptionListSlot SystemLogOptionLists[];
