#pragma once
// Historical packet, error and utilisation counters.
#include "mibdefs/ModuleOptionLists.h"

void InitHistoryOptionLists();
void FreeHistoryOptionLists();
extern const KvOptionListSlot HistoryOptionLists[];
