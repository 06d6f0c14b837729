#pragma once
// Port security.
#include "mibdefs/ModuleOptionLists.h"

void InitPortSecurityOptionLists();
void FreePortSecurityOptionLists();
extern const KvOptionListSlot PortSecurityOptionLists[];
