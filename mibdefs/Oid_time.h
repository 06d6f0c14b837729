#pragma once
// System time, SNTP and summer time.
#include "mibdefs/ModuleOptionLists.h"

void InitTimeOptionLists();
void FreeTimeOptionLists();
extern const KvOptionListSlot TimeOptionLists[];
