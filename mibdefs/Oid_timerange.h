#pragma once
// Time ranges of ACL rules.
#include "mibdefs/ModuleOptionLists.h"

void InitTimeRangeOptionLists();
void FreeTimeRangeOptionLists();
extern const KvOptionListSlot TimeRangeOptionLists[];
