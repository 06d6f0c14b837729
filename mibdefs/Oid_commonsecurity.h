#pragma once
// Authentication mode.
#include "mibdefs/ModuleOptionLists.h"

void InitCommonSecurityOptionLists();
void FreeCommonSecurityOptionLists();
extern const KvOptionListSlot CommonSecurityOptionLists[];
