#pragma once
// CPU protection engine.
#include "mibdefs/ModuleOptionLists.h"

void InitKerbisOptionLists();
void FreeKerbisOptionLists();
extern const KvOptionListSlot KerbisOptionLists[];
