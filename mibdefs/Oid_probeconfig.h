#pragma once
// RMON probe configuration.
#include "mibdefs/ModuleOptionLists.h"

void InitProbeConfigOptionLists();
void FreeProbeConfigOptionLists();
extern const KvOptionListSlot ProbeConfigOptionLists[];
