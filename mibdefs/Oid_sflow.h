#pragma once
// SFlow.
#include "mibdefs/ModuleOptionLists.h"

void InitSflowOptionLists();
void FreeSflowOptionLists();
extern const KvOptionListSlot SflowOptionLists[];
