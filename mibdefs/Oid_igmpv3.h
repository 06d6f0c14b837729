#pragma once
// IGMPv3 and MLD router (MGMD).
#include "mibdefs/ModuleOptionLists.h"

void InitIgmpv3OptionLists();
void FreeIgmpv3OptionLists();
extern const KvOptionListSlot Igmpv3OptionLists[];
