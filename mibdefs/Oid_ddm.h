#pragma once
// Digital diagnostic monitoring of transceivers.
#include "mibdefs/ModuleOptionLists.h"

void InitDdmOptionLists();
void FreeDdmOptionLists();
extern const KvOptionListSlot DdmOptionLists[];
